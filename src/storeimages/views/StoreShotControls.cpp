#include "storeimages/views/StoreShotControls.h"

#include "kit/VeskPalette.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace {
struct StoreShotControlTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreShotControls)
};

// A language chip's label (code, count, a dot for a change not yet sent), measured and drawn the
// same on the chip and on the menu button that stands in for the chips.
QFont chipFont() { return VeskFont::scaled(12, QFont::DemiBold); }

QSize chipLabelSize(const QString &code, int count, bool edited) {
    const QFontMetrics metrics(chipFont());
    int width = 20 + metrics.horizontalAdvance(code) + 5 + metrics.horizontalAdvance(QString::number(count));
    if (edited) width += 5 + 6;
    return {width, std::max(28, metrics.height() + 10)};
}

// Draws the label from its left edge and gives the x just past its last part.
double paintChipLabel(QPainter &painter, const QRectF &area, const QString &code, int count, bool edited,
                      bool onAccent) {
    const QFont font = chipFont();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    double x = 10;
    painter.setPen(onAccent ? VeskPalette::onAccent() : VeskPalette::ink());
    painter.drawText(QRectF(x, 0, area.width(), area.height()), Qt::AlignLeft | Qt::AlignVCenter, code);
    x += metrics.horizontalAdvance(code) + 5;
    painter.setPen(onAccent ? VeskPalette::resolve(VeskColor::onAccent, 0.6) : VeskPalette::inkTertiary());
    const QString countText = QString::number(count);
    painter.drawText(QRectF(x, 0, area.width(), area.height()), Qt::AlignLeft | Qt::AlignVCenter, countText);
    x += metrics.horizontalAdvance(countText) + 5;
    if (edited) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(VeskPalette::orange());
        painter.drawEllipse(QRectF(x, area.height() / 2.0 - 3, 6, 6));
        x += 6;
    }
    return x;
}
} // namespace

StoreShotLocaleChip::StoreShotLocaleChip(QString code, int count, bool edited, bool current, QWidget *parent)
    : QAbstractButton(parent), m_code(std::move(code)), m_count(count), m_edited(edited), m_current(current) {
    setCursor(Qt::PointingHandCursor);
    // A screen reader hears what the chip shows, its code and its count, and the language shown
    // as the chip that stays chosen.
    setProperty("selected", m_current);
    setAccessibleName(spokenName());
    VeskStyle::follow(this);
}

QString StoreShotLocaleChip::spokenName() const {
    return StoreShotControlTexts::tr("%1, %n장", nullptr, m_count).arg(m_code);
}

void StoreShotLocaleChip::setState(int count, bool edited, bool current) {
    if (count == m_count && edited == m_edited && current == m_current)
        return;
    const bool wider = count != m_count || edited != m_edited;
    const bool chosen = current != m_current;
    m_count = count;
    m_edited = edited;
    m_current = current;
    setAccessibleName(spokenName());
    if (chosen) {
        setProperty("selected", m_current);
        VeskAccessible::chosenChanged(this);
    }
    if (wider)
        updateGeometry();
    update();
}

QSize StoreShotLocaleChip::sizeHint() const { return chipLabelSize(m_code, m_count, m_edited); }

void StoreShotLocaleChip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_current) {
        painter.fillPath(VeskStyle::rounded(box, 8), VeskPalette::accent());
    } else {
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(box, 8), VeskPalette::surface(),
                                 VeskPalette::hairlineStrong());
    }
    paintChipLabel(painter, rect(), m_code, m_count, m_edited, m_current);
}

// ---- Language menu button -----------------------------------------------------------------------

StoreLocaleMenuButton::StoreLocaleMenuButton(QWidget *parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    VeskStyle::follow(this);
}

void StoreLocaleMenuButton::setCurrent(const QString &code, int count, bool edited) {
    if (code == m_code && count == m_count && edited == m_edited) return;
    m_code = code;
    m_count = count;
    m_edited = edited;
    setAccessibleName(StoreShotControlTexts::tr("언어 %1").arg(code));
    updateGeometry();
    update();
}

QSize StoreLocaleMenuButton::sizeHint() const {
    const QSize label = chipLabelSize(m_code, m_count, m_edited);
    return {label.width() + 6 + int(std::ceil(VeskSymbol::sideFor(12))), label.height()};
}

void StoreLocaleMenuButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8), VeskPalette::accent());
    const double x = paintChipLabel(painter, rect(), m_code, m_count, m_edited, true) + (m_edited ? 6 : 1);
    const double side = VeskSymbol::sideFor(12);
    VeskSymbol::paint(painter, QStringLiteral("chevron.down"), QRectF(x, (height() - side) / 2, side, side),
                      VeskPalette::onAccent());
}

StoreShotRule::StoreShotRule(QWidget *parent) : QWidget(parent) {
    setFixedSize(1, 20);
}

void StoreShotRule::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), VeskPalette::hairlineStrong());
}

QWidget *storeShotReorderHint(const QString &text, QWidget *parent) {
    auto *hint = new QWidget(parent);
    auto *line = new QHBoxLayout(hint);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    line->addWidget(new VeskSymbolView(QStringLiteral("hand.draw"), 11.5, QFont::Normal, VeskColor::inkTertiary, true,
                                       1.15, hint));
    line->addWidget(new VeskLabel(text, 11.5, QFont::Normal, VeskColor::inkTertiary, hint));
    return hint;
}

// ---- Language chip row --------------------------------------------------------------------------

StoreLocaleChipRow::StoreLocaleChipRow(QHBoxLayout *row, QString editedHelp,
                                       std::function<void(const QString &code)> chosen)
    : QObject(row), m_row(row), m_editedHelp(std::move(editedHelp)), m_chosen(std::move(chosen)) {}

void StoreLocaleChipRow::show(const QList<Chip> &chips, const QString &current) {
    bool sameLanguages = chips.size() == m_chips.size();
    for (int i = 0; sameLanguages && i < chips.size(); ++i)
        sameLanguages = chips.at(i).code == m_chips.at(i)->code();
    if (!sameLanguages) {
        // Deleted later: one of them may be the chip whose click led here.
        for (StoreShotLocaleChip *chip : std::as_const(m_chips)) {
            chip->hide();
            chip->setParent(nullptr);
            chip->deleteLater();
        }
        m_chips.clear();
        m_buttons.clear();
        for (const Chip &wanted : chips) {
            auto *chip = new StoreShotLocaleChip(wanted.code, wanted.count, wanted.edited, wanted.code == current);
            const QString code = wanted.code;
            connect(chip, &QAbstractButton::clicked, this, [this, code] { m_chosen(code); });
            m_row->addWidget(chip);
            m_chips << chip;
            m_buttons << chip;
        }
    }
    for (int i = 0; i < chips.size(); ++i) {
        const Chip &wanted = chips.at(i);
        StoreShotLocaleChip *chip = m_chips.at(i);
        chip->setState(wanted.count, wanted.edited, wanted.code == current);
        const QString help = wanted.edited ? m_editedHelp : QString();
        if (chip->toolTip() != help)
            chip->setToolTip(help);
    }
}

void confirmStoreShotRemoveAll(QWidget *page, const QString &title, const QString &message,
                               std::function<void()> removeAll) {
    QPointer<QWidget> shown(page);
    VeskDialog::present(page, title, message, std::nullopt,
                        {{StoreShotControlTexts::tr("전체 삭제"), VeskDialogAction::Role::destructive,
                          [shown, removeAll = std::move(removeAll)] {
                              if (shown) removeAll();
                          }}});
}
