#include "feedback/views/FeedbackClientChooser.h"

#include "kit/VeskPalette.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int chooserWidth = 340;
}

FeedbackClientRow::FeedbackClientRow(FeedbackMail::MailClient client, QWidget *parent)
    : QAbstractButton(parent), m_client(client) {
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(FeedbackMail::label(client));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(10);
    auto *icon = new VeskSymbolView(FeedbackMail::isWebClient(client) ? QStringLiteral("globe") : QStringLiteral("envelope"), 14,
                                    QFont::Normal, VeskColor::accent, false, 18.0 / 14.0, this);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *texts = new QWidget(this);
    auto *column = new QVBoxLayout(texts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *name = new VeskLabel(FeedbackMail::label(client), 13, QFont::Medium, VeskColor::ink, texts);
    auto *detail = new VeskLabel(FeedbackMail::detail(client), 11, QFont::Normal, VeskColor::inkTertiary, texts);
    detail->setWrap(true);
    column->addWidget(name);
    column->addWidget(detail);
    row->addWidget(texts, 1);
    m_check = new VeskSymbolView(QStringLiteral("checkmark"), 11, QFont::DemiBold, VeskColor::accent, false, 1.15, this);
    m_check->hide();
    row->addWidget(m_check, 0, Qt::AlignTop);
    // The whole row is one button: its parts let the clicks through.
    for (QWidget *part : {static_cast<QWidget *>(icon), texts, m_check})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    VeskStyle::follow(this);
}

void FeedbackClientRow::setCurrent(bool current) {
    m_current = current;
    m_check->setVisible(current);
    update();
}

QSize FeedbackClientRow::sizeHint() const { return {chooserWidth - 20, heightForWidth(chooserWidth - 20)}; }

int FeedbackClientRow::heightForWidth(int width) const { return layout()->heightForWidth(width); }

void FeedbackClientRow::paintEvent(QPaintEvent *) {
    if (!m_current)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()), 8), VeskPalette::accentSoft(), Qt::transparent);
}

FeedbackClientChooser::FeedbackClientChooser(QWidget *parent) : QWidget(parent, Qt::Popup) {
    setFixedWidth(chooserWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(4);
    auto *heading = new VeskLabel(tr("어디서 메일을 쓸까요?"), 12, QFont::DemiBold, VeskColor::inkSecondary, this);
    heading->setContentsMargins(10, 0, 10, 2);
    column->addWidget(heading);
    for (FeedbackMail::MailClient client : FeedbackMail::allClients()) {
        auto *row = new FeedbackClientRow(client, this);
        connect(row, &QAbstractButton::clicked, this, [this, client] { emit chosen(client); });
        m_rows.insert(client, row);
        column->addWidget(row);
    }
    VeskStyle::follow(this);
}

void FeedbackClientChooser::setCurrentClient(FeedbackMail::MailClient client) {
    for (auto it = m_rows.begin(); it != m_rows.end(); ++it)
        it.value()->setCurrent(it.key() == client);
}

void FeedbackClientChooser::popUp(QWidget *anchor) {
    adjustSize();
    const QPoint below = anchor->mapToGlobal(QPoint(anchor->width() / 2 - width() / 2, anchor->height() + 6));
    QRect area = QRect(below, size());
    if (const QScreen *screen = anchor->screen()) {
        const QRect available = screen->availableGeometry();
        area.moveLeft(std::clamp(area.left(), available.left(), std::max(available.left(), available.right() - area.width())));
        if (area.bottom() > available.bottom())
            area.moveBottom(anchor->mapToGlobal(QPoint(0, 0)).y() - 6);
    }
    move(area.topLeft());
    show();
}

void FeedbackClientChooser::paintEvent(QPaintEvent *) {
    // An opaque popover: without a compositor a see-through corner would show black.
    QPainter painter(this);
    painter.fillRect(rect(), VeskPalette::surface());
    painter.setPen(QPen(VeskPalette::hairlineStrong(), 1));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
