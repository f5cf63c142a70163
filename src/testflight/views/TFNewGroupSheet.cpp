#include "testflight/views/TFNewGroupSheet.h"

#include "base/TextRules.h"
#include "kit/VeskPalette.h"
#include "platform/ResultGuard.h"
#include "testflight/TFGroupDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/TFCommonViews.h"
#include "testflight/views/TFGroupParts.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QEvent>
#include <QRadioButton>

#include <algorithm>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

TFNewGroupSheet::TFNewGroupSheet(TestFlightController &controller, std::function<void()> onClose, QWidget *parent)
    : VeskFormSheet(420, VeskColor::canvas, parent), m_controller(controller), m_onClose(std::move(onClose)) {
    setWindowTitle(tr("새 베타 그룹"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(14);
    column->addWidget(new VeskLabel(tr("새 베타 그룹"), 17, QFont::Bold, VeskColor::ink));
    m_name = TFGroupParts::field(tr("그룹 이름"), 13);
    column->addWidget(TFGroupParts::framed(m_name));

    m_external = new QRadioButton(tr("외부 — 이메일 · 공개 링크로 누구나"));
    m_internal = new QRadioButton(tr("내부 — App Store Connect 사용자만"));
    auto *kinds = new QButtonGroup(this);
    auto *choices = new QVBoxLayout;
    choices->setSpacing(6);
    for (QRadioButton *choice : {m_external, m_internal}) {
        kinds->addButton(choice);
        VeskStyle::follow(choice, [choice] {
            choice->setFont(VeskFont::scaled(12.5));
            VeskStyle::setTextColor(choice, VeskPalette::ink());
        });
        choices->addWidget(choice);
    }
    m_external->setChecked(true);
    column->addLayout(choices);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = new VeskOutlineButton(tr("취소"), false, 32);
    // Closing does not stop a creation under way: it still finishes and selects the group.
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { m_onClose(); });
    buttons->addWidget(m_cancel);
    m_create = new VeskFilledButton(tr("만들기"), 32);
    connect(m_create, &QAbstractButton::clicked, this, &TFNewGroupSheet::create);
    buttons->addWidget(m_create);
    column->addLayout(buttons);

    connect(m_name, &QLineEdit::textChanged, this, &TFNewGroupSheet::refresh);
    tfRedrawOn(controller, {TFShown::status}, this, [this] { refresh(); });
    VeskStyle::follow(this);
    refresh();
}

bool TFNewGroupSheet::isInternal() const { return m_internal->isChecked(); }

void TFNewGroupSheet::refresh() {
    const bool blank = TextRules::trimmed(m_name->text(), TextRules::TrimSet::spacesAndTabs).isEmpty();
    m_create->setEnabled(!blank && m_controller.busyAction().isEmpty());
}

void TFNewGroupSheet::create() {
    if (!m_create->isEnabled()) return;
    [](TFNewGroupSheet *sheet, ResultGuard guard, TestFlightController *controller, QString name,
       bool internal) -> QCoro::Task<void> {
        const bool created = co_await controller->groupDesk().createGroup(name, internal);
        // A sheet closed meanwhile has nothing left to close; a failure keeps name and kind.
        if (created && guard.stillCurrent()) sheet->m_onClose();
    }(this, ResultGuard(this), &m_controller, m_name->text(), isInternal());
}

bool TFNewGroupSheet::event(QEvent *event) {
    // Before the sheet fits its height to the width: a new text size reaches the buttons first.
    if (event->type() == QEvent::LayoutRequest && layout()) {
        const int width = std::max(420, layout()->totalMinimumSize().width());
        if (width != this->width() || width != minimumWidth()) setFixedWidth(width);
    }
    return VeskFormSheet::event(event);
}

void TFNewGroupSheet::keyPressEvent(QKeyEvent *event) {
    // Escape goes the way of "취소", which the page that opened the sheet decides.
    if (event->key() == Qt::Key_Escape) {
        m_onClose();
        return;
    }
    VeskFormSheet::keyPressEvent(event);
}
