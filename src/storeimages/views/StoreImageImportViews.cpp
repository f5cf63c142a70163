#include "storeimages/views/StoreImageImportViews.h"

#include "kit/KitText.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "ui/FlowLayout.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QEvent>
#include <QHelpEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QToolTip>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr double labelInset = 14;
constexpr double labelSpacing = 6;
const QString importSymbol = QStringLiteral("square.on.square");
} // namespace

ImportMenuLabel::ImportMenuLabel(QWidget *parent) : QAbstractButton(parent) {
    setText(tr("다른 언어에서 가져오기"));
    setCursor(Qt::PointingHandCursor);
    // A crowded row takes from the title first: it shortens to an ellipsis, symbols kept.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    VeskStyle::follow(this, [this] {
        updateGeometry();
        update();
    });
}

double ImportMenuLabel::widthAround() const {
    return labelInset + VeskSymbol::sideFor(13.5) + labelSpacing + labelSpacing + VeskSymbol::sideFor(9) + labelInset;
}

QSize ImportMenuLabel::sizeHint() const {
    const QFontMetricsF metrics(VeskFont::scaled(13.5, QFont::Medium));
    return {int(std::ceil(widthAround() + metrics.horizontalAdvance(text()))),
            int(std::lround(30 * VeskTextScale::factor()))};
}

QSize ImportMenuLabel::minimumSizeHint() const {
    const QFontMetricsF metrics(VeskFont::scaled(13.5, QFont::Medium));
    return {int(std::ceil(widthAround() + metrics.horizontalAdvance(QStringLiteral("…")))), sizeHint().height()};
}

bool ImportMenuLabel::isShortened() const {
    return width() < sizeHint().width();
}

bool ImportMenuLabel::event(QEvent *event) {
    // Shortened, the title is read whole in the tooltip, ahead of what the menu does.
    if (event->type() == QEvent::ToolTip && isShortened() && !toolTip().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text() + QLatin1Char('\n') + toolTip(), this);
        return true;
    }
    return QAbstractButton::event(event);
}

void ImportMenuLabel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::EnabledChange) update();
    QAbstractButton::changeEvent(event);
}

void ImportMenuLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool enabled = isEnabled();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(VeskPalette::resolve(enabled ? VeskColor::hairlineStrong : VeskColor::hairline), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(VeskStyle::rounded(box, 10));

    painter.setOpacity(enabled ? 1.0 : 0.4);
    const QColor ink = VeskPalette::resolve(VeskColor::ink);
    const QFont font = VeskFont::scaled(13.5, QFont::Medium);
    const QFontMetricsF metrics(font);
    const double symbol = VeskSymbol::sideFor(13.5);
    const double chevron = VeskSymbol::sideFor(9);
    double x = labelInset;
    const double middle = height() / 2.0;
    VeskSymbol::paint(painter, importSymbol, QRectF(x, middle - symbol / 2, symbol, symbol), ink);
    x += symbol + labelSpacing;
    painter.setFont(font);
    painter.setPen(ink);
    const double room = std::max(0.0, width() - widthAround());
    const QString shown = metrics.horizontalAdvance(text()) <= room ? text() : metrics.elidedText(text(), Qt::ElideRight, room);
    const double textWidth = metrics.horizontalAdvance(shown);
    painter.drawText(QRectF(x, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
    x += textWidth + labelSpacing;
    VeskSymbol::paint(painter, QStringLiteral("chevron.down"), QRectF(x, middle - chevron / 2, chevron, chevron), ink,
                      QFont::DemiBold);
}

StoreImageImportMenu::StoreImageImportMenu(QList<StoreImportChoice> choices, QString targetName, int existingCount,
                                           int maxCount, bool isEnabled, ImportAction onImport, QWidget *parent)
    : QWidget(parent), m_choices(std::move(choices)), m_targetName(std::move(targetName)),
      m_existingCount(existingCount), m_maxCount(maxCount), m_onImport(std::move(onImport)) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new ImportMenuLabel(this);
    layout->addWidget(m_label);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // The explanation stays while the menu is disabled: it says what the menu would do.
    m_label->setToolTip(m_choices.isEmpty() ? tr("이 종류의 이미지가 있는 다른 언어가 없습니다")
                                            : tr("다른 언어에 있는 이미지를 이 언어에 그대로 담습니다. 크기가 다르면 맞춰서 담습니다."));
    m_label->setEnabled(isEnabled && !m_choices.isEmpty());
    connect(m_label, &QAbstractButton::clicked, this, [this] {
        auto *menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (const StoreImportChoice &choice : std::as_const(m_choices))
            menu->addAction(KitText::menuText(tr("%1 · %2장").arg(choice.locale).arg(choice.count)), this, [this, choice] { choose(choice); });
        menu->popup(m_label->mapToGlobal(QPoint(0, m_label->height() + 4)));
    });
}

bool StoreImageImportMenu::appendingFits(int existingCount, int pendingCount, int maxCount) {
    return maxCount >= existingCount + pendingCount;
}

QString StoreImageImportMenu::confirmationTitle() const {
    if (!m_pending) return {};
    return tr("%1 의 이미지 %n장을 %2 에 가져올까요?", nullptr, m_pending->count).arg(m_pending->locale, m_targetName);
}

QString StoreImageImportMenu::confirmationMessage() const {
    QString message = tr("%1 에는 이미 %n장이 있습니다. 「바꾸기」는 지금 있는 것을 빼고 가져온 것으로 채우고, 「뒤에 붙이기」는 "
                         "지금 있는 것 뒤에 담습니다. 보내기 전까지는 「이 언어 되돌리기」로 되살릴 수 있습니다.",
                         nullptr, int(m_existingCount))
                          .arg(m_targetName);
    if (!appendingFits(m_existingCount, m_pending ? m_pending->count : 0, m_maxCount))
        message += QLatin1Char('\n') + tr("뒤에 붙이면 %1장을 넘어 「바꾸기」만 할 수 있습니다.").arg(m_maxCount);
    return message;
}

VeskDialog *StoreImageImportMenu::confirmation() const { return m_confirmation; }

void StoreImageImportMenu::choose(const StoreImportChoice &choice) {
    if (m_existingCount == 0) {
        if (m_onImport) m_onImport(choice.locale, false);
        return;
    }
    m_pending = choice;
    const ImportAction onImport = m_onImport;
    const QString locale = choice.locale;
    QList<VeskDialogAction> actions{{tr("바꾸기"), VeskDialogAction::Role::destructive, [onImport, locale] {
                                         if (onImport) onImport(locale, true);
                                     }}};
    if (appendingFits(m_existingCount, choice.count, m_maxCount))
        actions.append({tr("뒤에 붙이기"), VeskDialogAction::Role::normal, [onImport, locale] {
                            if (onImport) onImport(locale, false);
                        }});
    m_confirmation = VeskDialog::present(this, confirmationTitle(), confirmationMessage(), std::nullopt, actions);
    connect(m_confirmation, &QDialog::finished, this, [this] { m_pending.reset(); });
}

StoreImageImportSuggestion::StoreImageImportSuggestion(const QList<StoreImportChoice> &choices, bool isEnabled,
                                                       std::function<void(const QString &)> onImport, QWidget *parent)
    : QWidget(parent) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(22 + 12, 12, 22 + 12, 12);
    outer->setSpacing(8);
    auto *title = new QWidget;
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(6);
    titleRow->addWidget(new VeskSymbolView(importSymbol, 12.5, QFont::DemiBold, VeskColor::ink));
    auto *text = new VeskLabel(tr("다른 언어에 이미 있는 이미지를 그대로 가져올 수 있습니다"), 12.5, QFont::DemiBold, VeskColor::ink);
    text->setWrap(true);
    titleRow->addWidget(text, 1);
    outer->addWidget(title);
    auto *buttons = new QWidget;
    auto *flow = new FlowLayout(8, buttons);
    for (const StoreImportChoice &choice : choices) {
        auto *button = new VeskOutlineButton(tr("%1 에서 %n장 가져오기", nullptr, choice.count).arg(choice.locale), false, 28);
        button->setEnabled(isEnabled);
        const QString locale = choice.locale;
        connect(button, &QAbstractButton::clicked, this, [onImport, locale] {
            if (onImport) onImport(locale);
        });
        flow->addWidget(button);
        m_buttons << button;
    }
    outer->addWidget(buttons);
}

void StoreImageImportSuggestion::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(22.5, 0.5, -22.5, -0.5);
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(box, 10), VeskPalette::surface(),
                             VeskPalette::resolve(VeskColor::hairline));
}

StoreImportNoticeView::StoreImportNoticeView(const QString &message, std::function<void()> onClose, QWidget *parent)
    : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new VeskNotice(message, VeskTone::warn), 1, Qt::AlignTop);
    auto *close = new QToolButton;
    close->setAutoRaise(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setToolTip(tr("안내 닫기"));
    close->setAccessibleName(tr("안내 닫기"));
    close->setIcon(VeskSymbol::icon(QStringLiteral("xmark"), VeskPalette::resolve(VeskColor::inkTertiary), 12));
    close->setContentsMargins(0, 8, 0, 0);
    connect(close, &QAbstractButton::clicked, this, [onClose] {
        if (onClose) onClose();
    });
    auto *closeColumn = new QVBoxLayout;
    closeColumn->setContentsMargins(0, 8, 0, 0);
    closeColumn->addWidget(close);
    closeColumn->addStretch(1);
    row->addLayout(closeColumn);
    m_close = close;
}

// ---- Import menu holder -------------------------------------------------------------------------

StoreImportMenuHolder::StoreImportMenuHolder(QHBoxLayout *holder) : QObject(holder), m_holder(holder) {}

void StoreImportMenuHolder::show(const QList<StoreImportChoice> &choices, const QString &targetName, int existingCount,
                                 int maxCount, bool isEnabled, const StoreImageImportMenu::ImportAction &onImport) {
    Shown shown{choices, targetName, existingCount, maxCount, isEnabled};
    if (m_menu && m_shown == shown)
        return;
    m_shown = shown;
    if (m_menu) {
        // Deleted later: its own confirmation may be what led here.
        m_menu->hide();
        m_menu->setParent(nullptr);
        m_menu->deleteLater();
    }
    m_menu = new StoreImageImportMenu(choices, targetName, existingCount, maxCount, isEnabled, onImport);
    m_holder->addWidget(m_menu);
}

// ---- Notices ------------------------------------------------------------------------------------

StoreImageNotices::StoreImageNotices(QVBoxLayout *list) : QObject(list), m_list(list) {}

void StoreImageNotices::show(const std::optional<Notice> &page, const std::optional<QString> &import,
                             std::function<void()> closeImport) {
    QStringList texts;
    if (page)
        texts << page->text;
    if (import)
        texts << *import;
    m_list->parentWidget()->setVisible(!texts.isEmpty());
    if (m_shown && texts == m_texts)
        return;
    // A notice that comes while the list shows (a change not yet sent, what an import did) is
    // said as it comes, wherever the keys are; the ones the list opened with are read with it.
    if (m_shown && m_list->parentWidget()->isVisible())
        for (const QString &text : std::as_const(texts))
            if (!m_texts.contains(text)) VeskAccessible::announce(m_list->parentWidget(), text);
    m_shown = true;
    m_texts = texts;
    LayoutEmptying::empty(m_list, LayoutEmptying::Disposal::detached);
    if (page)
        m_list->addWidget(new VeskNotice(page->text, page->tone));
    if (import)
        m_list->addWidget(new StoreImportNoticeView(*import, std::move(closeImport)));
}
