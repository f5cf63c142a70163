#include "testflight/views/TFWhatsNewCard.h"

#include "base/TextRules.h"
#include "kit/VeskPalette.h"
#include "platform/PlatformWords.h"
#include "testflight/TFBuildDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/TFCommonViews.h"
#include "ui/FieldLength.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSidewaysScroll.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextBox.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>
#include <utility>

TFLocaleChip::TFLocaleChip(const QString &locale, bool selected, Mark mark, QWidget *parent)
    : QAbstractButton(parent), m_selected(selected), m_mark(mark) {
    setText(locale);
    setAccessibleName(locale);
    setCursor(Qt::PointingHandCursor);
    VeskStyle::follow(this, [this] { updateGeometry(); });
}

QFont TFLocaleChip::chipFont() const {
    return VeskFont::scaled(12, m_selected ? QFont::DemiBold : QFont::Normal, true);
}

QSize TFLocaleChip::sizeHint() const {
    const QFontMetricsF metrics(chipFont());
    const double mark = m_mark == Mark::none ? 0 : 4 + 6;
    return {int(std::ceil(10 + metrics.horizontalAdvance(text()) + mark + 10)), 26};
}

void TFLocaleChip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_selected ? VeskPalette::accent() : VeskPalette::sunken());
    painter.drawPath(VeskStyle::capsule(QRectF(rect())));
    painter.setFont(chipFont());
    painter.setPen(m_selected ? VeskPalette::onAccent() : VeskPalette::inkSecondary());
    const QFontMetricsF metrics(chipFont());
    const double textWidth = metrics.horizontalAdvance(text());
    painter.drawText(QRectF(10, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    const QRectF dot(10 + textWidth + 4, (height() - 6) / 2.0, 6, 6);
    if (m_mark == Mark::pending) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(VeskPalette::orange());
        painter.drawEllipse(dot);
    } else if (m_mark == Mark::empty) {
        painter.setPen(QPen(VeskPalette::inkTertiary(), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(dot.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

TFTextBox::TFTextBox(QWidget *field, double radius, QMargins padding, QWidget *parent)
    : QWidget(parent), m_radius(radius) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding);
    layout->addWidget(field);
    field->setAutoFillBackground(false);
    if (auto *edit = qobject_cast<QAbstractScrollArea *>(field)) {
        edit->setFrameShape(QFrame::NoFrame);
        edit->viewport()->setAutoFillBackground(false);
    }
    field->setStyleSheet(QStringLiteral("background: transparent;"));
    VeskStyle::follow(this);
}

void TFTextBox::setOverLimit(bool over) {
    if (over == m_over) return;
    m_over = over;
    update();
}

void TFTextBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double stroke = m_over ? 1.5 : 1;
    const double inset = stroke / 2;
    VeskStyle::fillAndStroke(painter,
                             VeskStyle::rounded(QRectF(rect()).adjusted(inset, inset, -inset, -inset), m_radius),
                             VeskPalette::sunken(), m_over ? VeskPalette::bad() : VeskPalette::hairline(), stroke);
}

TFWhatsNewCard::TFWhatsNewCard(TestFlightController &controller, const TFBuild &build, const QStringList &storeLocales,
                               QWidget *parent)
    : TFCard(tr("테스트할 내용"), QStringLiteral("text.badge.checkmark"), parent), m_controller(controller),
      m_build(build), m_storeLocales(storeLocales) {
    m_import = VeskOutlineButton::make(tr("이전 빌드에서 가져오기"), QString(), false, 26, true, QString(),
                                       [this] { importPrevious(); });
    trailingLayout()->addWidget(m_import);

    QVBoxLayout *content = contentLayout();
    content->setSpacing(12);
    // As tall as its chips in their font; a row longer than the card scrolls sideways.
    auto *chipHost = new QWidget;
    m_chipRow = new QHBoxLayout(chipHost);
    m_chipRow->setContentsMargins(0, 0, 0, 0);
    m_chipRow->setSpacing(4);
    m_chipRow->addStretch(1);
    auto *chipScroll = new VeskSidewaysScroll(chipHost);
    m_chipScroll = chipScroll;
    content->addWidget(chipScroll);

    m_editor = new VeskTextBox(FieldLength::box(limit));
    m_editor->setTabChangesFocus(true);
    m_box = new TFTextBox(m_editor, 10, QMargins(10, 10, 10, 10));
    m_box->setMinimumHeight(180);
    content->addWidget(m_box);
    VeskStyle::follow(m_editor, [editor = m_editor] {
        editor->setFont(VeskFont::scaled(13.5));
        VeskStyle::setTextColor(editor, VeskPalette::ink());
    });
    connect(m_editor, &QPlainTextEdit::textChanged, this, &TFWhatsNewCard::typed);

    auto *footer = new QHBoxLayout;
    footer->setSpacing(10);
    m_autoNotify = new QCheckBox(tr("테스터에게 자동 알림"));
    m_autoNotify->setToolTip(tr("새 빌드가 그룹에 배포되면 테스터에게 알림을 보냅니다"));
    VeskStyle::follow(m_autoNotify, [box = m_autoNotify] {
        box->setFont(VeskFont::scaled(12));
        VeskStyle::setTextColor(box, VeskPalette::inkSecondary());
    });
    connect(m_autoNotify, &QCheckBox::clicked, this, [this](bool on) {
        // A build without beta details has nowhere to keep the choice.
        if (m_build.buildBetaDetailID) m_controller.buildDesk().setAutoNotify(on, m_build);
        refresh();
    });
    footer->addWidget(m_autoNotify);
    m_notifyDot = new TFPendingDot;
    footer->addWidget(m_notifyDot);
    footer->addStretch(1);
    m_counter = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::inkTertiary);
    footer->addWidget(m_counter);
    m_revert = VeskOutlineButton::make(tr("되돌리기"), QString(), false, 30, true, QString(),
                                       [this] { m_controller.buildDesk().revertWhatsNew(m_build.id); });
    footer->addWidget(m_revert);
    content->addLayout(footer);

    auto *note = new VeskLabel(tr("고친 내용은 위쪽 「적용할 변경」에 모였다가 다른 변경과 함께 적용됩니다 (%1).")
                                   .arg(PlatformWords::shortcut(QKeySequence(Qt::CTRL | Qt::Key_S))),
                               11.5, QFont::Normal, VeskColor::inkTertiary);
    note->setWrap(true);
    content->addWidget(note);

    tfRedrawOn(m_controller, {TFShown::lists, TFShown::draft, TFShown::buildView}, this, [this] { refresh(); });
    refresh();
}

void TFWhatsNewCard::setBuild(const TFBuild &build) {
    if (build == m_build) return;
    m_build = build;
    refresh();
}

void TFWhatsNewCard::setStoreLocales(const QStringList &locales) {
    if (locales == m_storeLocales) return;
    m_storeLocales = locales;
    refresh();
}

QStringList TFWhatsNewCard::locales() const {
    // With neither store nor build locales there are no chips; the text then goes to "en-US".
    if (m_storeLocales.isEmpty() && m_build.localizations.isEmpty()) return {};
    return m_build.whatsNewLocales(m_storeLocales);
}

QString TFWhatsNewCard::selectedLocale() const {
    const QStringList list = locales();
    if (list.contains(m_controller.buildDesk().whatsNewLocale())) return m_controller.buildDesk().whatsNewLocale();
    return list.isEmpty() ? QStringLiteral("en-US") : list.first();
}

void TFWhatsNewCard::refresh() {
    const bool expired = m_build.status() == TFBuildStatus::expired;
    const QString locale = selectedLocale();
    const QString text = m_controller.buildDesk().whatsNewText(m_build, locale);
    refreshChips();

    // The editor is only written when the text differs from what it holds, so typing keeps the
    // cursor where it is.
    if (m_editor->toPlainText() != text) {
        m_settingText = true;
        m_editor->setPlainText(text);
        m_settingText = false;
    }
    m_editor->setReadOnly(expired);
    m_editor->setEnabled(!expired);
    m_editor->setAccessibleName(tr("테스트할 내용 (%1)").arg(locale));
    m_import->setEnabled(!expired);

    const int count = TextRules::graphemeCount(text);
    const bool over = count > limit;
    m_box->setOverLimit(over);
    m_counter->setText(tr("%1 / %2").arg(count).arg(limit));
    m_counter->setColor(over ? VeskColor::bad : VeskColor::inkTertiary);

    m_autoNotify->setChecked(m_controller.buildDesk().autoNotify(m_build));
    m_autoNotify->setEnabled(m_build.buildBetaDetailID.has_value() && !expired);
    m_notifyDot->setVisible(m_controller.buildDesk().hasPendingAutoNotify(m_build));
    m_revert->setVisible(!m_controller.buildDesk().draftedWhatsNewLocales(m_build).isEmpty());
}

void TFWhatsNewCard::refreshChips() {
    const QStringList list = locales();
    const QString selected = selectedLocale();
    const QStringList pending = m_controller.buildDesk().draftedWhatsNewLocales(m_build);
    QStringList shown;
    QList<TFLocaleChip::Mark> marks;
    for (const QString &locale : list) {
        const QString text = m_controller.buildDesk().whatsNewText(m_build, locale);
        const TFLocaleChip::Mark mark = pending.contains(locale) ? TFLocaleChip::Mark::pending
                                        : text.isEmpty()         ? TFLocaleChip::Mark::empty
                                                                 : TFLocaleChip::Mark::none;
        marks << mark;
        shown << locale + QLatin1Char('|') + QString::number(locale == selected) + QLatin1Char('|')
                     + QString::number(int(mark)) + QLatin1Char('|') + text;
    }
    m_chipScroll->setVisible(!list.isEmpty());
    if (shown == m_chipsShown) return;
    m_chipsShown = shown;
    // The clicked chip itself may be among those replaced.
    LayoutEmptying::removeEach(m_chipRow, m_chips, LayoutEmptying::Disposal::later);
    m_chips.clear();
    for (int i = 0; i < list.size(); ++i) {
        const QString &locale = list.at(i);
        auto *chip = new TFLocaleChip(locale, locale == selected, marks.at(i));
        const QString text = m_controller.buildDesk().whatsNewText(m_build, locale);
        chip->setToolTip(marks.at(i) == TFLocaleChip::Mark::pending ? tr("적용하지 않은 변경")
                         : text.isEmpty()                           ? tr("비어 있음")
                                                                    : text.toHtmlEscaped());
        connect(chip, &QAbstractButton::clicked, this,
                [this, locale] { m_controller.buildDesk().setWhatsNewLocale(locale); });
        m_chipRow->insertWidget(i, chip);
        m_chips.insert(locale, chip);
    }
}

void TFWhatsNewCard::typed() {
    if (m_settingText) return;
    m_controller.buildDesk().setWhatsNew(m_editor->toPlainText(), m_build, selectedLocale());
}

void TFWhatsNewCard::importPrevious() {
    if (!m_controller.buildDesk().copyWhatsNewFromPreviousBuild(m_build)) m_controller.setToastMessage(tr("가져올 이전 내용이 없습니다"));
}
