#include "testflight/views/TFReviewDetailSheet.h"

#include "kit/VeskPalette.h"
#include "testflight/TFBuildDesk.h"
#include "testflight/views/TFCommonViews.h"
#include "testflight/views/TFWhatsNewCard.h"
#include "ui/FieldLength.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFitScroll.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSheetFit.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedLayout>

namespace {
// A section of the form: its title over a rounded card holding the section's content.
class ReviewFormBox : public QWidget {
public:
    ReviewFormBox() { VeskStyle::follow(this); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10),
                                 VeskPalette::surface(), VeskPalette::hairline());
    }
};

QVBoxLayout *addReviewSection(QVBoxLayout *form, const QString &title) {
    auto *section = new QVBoxLayout;
    section->setSpacing(8);
    section->addWidget(new VeskLabel(title, 12.5, QFont::DemiBold, VeskColor::inkSecondary));
    auto *box = new ReviewFormBox;
    auto *content = new QVBoxLayout(box);
    content->setContentsMargins(14, 14, 14, 14);
    content->setSpacing(10);
    section->addWidget(box);
    form->addLayout(section);
    return content;
}
} // namespace

TFReviewDetailSheet::TFReviewDetailSheet(TFBuildDesk &desk, QWidget *parent) : QDialog(parent), m_desk(desk) {
    setWindowTitle(tr("베타 앱 심사 정보"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(16);

    auto *header = new QVBoxLayout;
    header->setSpacing(6);
    auto *title = new VeskLabel(tr("베타 앱 심사 정보"), 17, QFont::Bold, VeskColor::ink);
    // Some languages name it at more than the sheet's width at the larger text sizes.
    title->setWrap(true);
    header->addWidget(title);
    auto *about = new VeskLabel(tr("외부 테스트 빌드를 심사할 때 Apple 이 연락하거나 로그인할 때 씁니다. 앱마다 하나입니다."), 12,
                                QFont::Normal, VeskColor::inkSecondary);
    about->setWrap(true);
    header->addWidget(about);
    column->addLayout(header);

    auto *bodyHost = new QWidget;
    m_stack = new QStackedLayout(bodyHost);
    auto *loading = new QWidget;
    auto *loadingColumn = new QVBoxLayout(loading);
    loadingColumn->addWidget(new VeskLoadingIndicator(std::nullopt, 40.0), 0, Qt::AlignCenter);
    loading->setMinimumHeight(240);
    m_stack->addWidget(loading);
    auto *failed = new QWidget;
    auto *failedColumn = new QVBoxLayout(failed);
    failedColumn->setContentsMargins(0, 0, 0, 0);
    failedColumn->addWidget(new VeskNotice(tr("심사 정보를 읽지 못했습니다."), VeskTone::bad));
    failedColumn->addStretch(1);
    m_stack->addWidget(failed);
    column->addWidget(bodyHost, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto *hint = new VeskLabel(tr("완료하면 위쪽 「적용할 변경」에 담깁니다."), 11.5, QFont::Normal, VeskColor::inkTertiary);
    // The hint is the only word on what "완료" does, so it takes another line rather than lose its end.
    hint->setWrap(true);
    hint->setMinimumWidth(0);
    buttons->addWidget(hint, 1);
    m_cancel = new VeskOutlineButton(tr("취소"), false, 32);
    connect(m_cancel, &QAbstractButton::clicked, this, &TFReviewDetailSheet::reject);
    buttons->addWidget(m_cancel);
    m_done = new VeskFilledButton(tr("완료"), 32);
    connect(m_done, &QAbstractButton::clicked, this, &TFReviewDetailSheet::save);
    buttons->addWidget(m_done);
    column->addLayout(buttons);

    tfRedrawOn(m_desk.owner(), {TFShown::draft, TFShown::buildView}, this, [this] { edited(); });
    VeskStyle::follow(this);
    edited();
    m_fit = new VeskSheetFit(this, 540, 620, nullptr);
    load(this, ResultGuard(this), &m_desk);
}

QCoro::Task<void> TFReviewDetailSheet::load(TFReviewDetailSheet *sheet, ResultGuard guard, TFBuildDesk *desk) {
    // The record already read is used as it is; the sheet only reads when nothing was.
    if (!desk->reviewDetail()) co_await desk->loadReviewDetail();
    if (!guard.stillCurrent()) co_return;
    sheet->m_editing = desk->effectiveReviewDetail();
    sheet->m_loading = false;
    sheet->showBody();
}

void TFReviewDetailSheet::showBody() {
    if (m_editing) {
        m_body = Body::form;
        auto *page = new QWidget;
        auto *pageColumn = new QVBoxLayout(page);
        pageColumn->setContentsMargins(0, 0, 0, 0);
        pageColumn->setSpacing(14);
        QWidget *form = makeForm();
        if (!m_desk.reviewDetail()) {
            // The draft's record shows, but a change is made against the record App Store
            // Connect holds, which did not read: say so instead of an edit that goes nowhere.
            // Above the form in the same scroll, so the sheet keeps its size where the screen
            // leaves it no more room.
            m_unsavable = new VeskNotice(tr("App Store Connect 의 심사 정보를 읽지 못해 고친 내용을 담을 수 없습니다. "
                                            "창을 닫고 다시 열어 읽은 뒤 고치세요."),
                                         VeskTone::warn);
            pageColumn->addWidget(m_unsavable);
            form->setEnabled(false);
        }
        pageColumn->addWidget(form, 1);
        // The sheet grows to the whole form; where the screen is too short, the form scrolls.
        auto *scroll = new VeskFitScroll(page, QWIDGETSIZE_MAX, VeskFitScroll::Shrink::toScroll);
        m_stack->addWidget(scroll);
        m_stack->setCurrentWidget(scroll);
        m_fit->setBody(scroll);
    } else {
        m_body = m_loading ? Body::loading : Body::failed;
        m_stack->setCurrentIndex(m_loading ? 0 : 1);
    }
    edited();
}

QWidget *TFReviewDetailSheet::makeField(const QString &label, const QString &placeholder,
                                        QString TFReviewDetail::*member, bool secure) {
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new VeskLabel(label, 11.5, QFont::DemiBold, VeskColor::inkSecondary));
    auto *edit = new QLineEdit((*m_editing).*member);
    FieldLength::hold(edit, FieldLength::line);
    edit->setPlaceholderText(placeholder);
    edit->setAccessibleName(label);
    edit->setFrame(false);
    if (secure) edit->setEchoMode(QLineEdit::Password);
    auto *box = new TFTextBox(edit, 7, QMargins(10, 0, 10, 0));
    VeskStyle::fitHeight(box, 30);
    VeskStyle::follow(edit, [edit] {
        edit->setFont(VeskFont::scaled(13));
        VeskStyle::setTextColor(edit, VeskPalette::ink());
    });
    connect(edit, &QLineEdit::textEdited, this, [this, member](const QString &text) {
        if (!m_editing) return;
        (*m_editing).*member = text;
        edited();
    });
    column->addWidget(box);
    m_fields.insert(label, edit);
    return holder;
}

QWidget *TFReviewDetailSheet::makeForm() {
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 4, 0);
    column->setSpacing(18);

    QVBoxLayout *contact = addReviewSection(column, tr("연락처"));
    auto *names = new QHBoxLayout;
    names->setSpacing(10);
    names->addWidget(makeField(tr("이름"), QString(), &TFReviewDetail::contactFirstName));
    names->addWidget(makeField(tr("성"), QString(), &TFReviewDetail::contactLastName));
    contact->addLayout(names);
    contact->addWidget(makeField(tr("전화번호"), QStringLiteral("+82 10-0000-0000"), &TFReviewDetail::contactPhone));
    contact->addWidget(makeField(tr("이메일"), QStringLiteral("name@example.com"), &TFReviewDetail::contactEmail));

    QVBoxLayout *demo = addReviewSection(column, tr("데모 계정"));
    m_demoRequired = new QCheckBox(tr("로그인이 필요합니다"));
    m_demoRequired->setChecked(m_editing->demoAccountRequired);
    VeskStyle::follow(m_demoRequired, [box = m_demoRequired.data()] {
        box->setFont(VeskFont::scaled(12.5));
        VeskStyle::setTextColor(box, VeskPalette::ink());
    });
    demo->addWidget(m_demoRequired);
    m_demoRow = new QWidget;
    auto *account = new QHBoxLayout(m_demoRow);
    account->setContentsMargins(0, 0, 0, 0);
    account->setSpacing(10);
    account->addWidget(makeField(tr("아이디"), QString(), &TFReviewDetail::demoAccountName));
    account->addWidget(makeField(tr("비밀번호"), QString(), &TFReviewDetail::demoAccountPassword, true));
    demo->addWidget(m_demoRow);
    m_demoRow->setVisible(m_editing->demoAccountRequired);
    // Switched off, the account stays in the record: only its fields hide.
    connect(m_demoRequired, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_editing) return;
        m_editing->demoAccountRequired = on;
        m_demoRow->setVisible(on);
        edited();
    });

    QVBoxLayout *notes = addReviewSection(column, tr("노트"));
    m_notes = new VeskTextBox(FieldLength::page, m_editing->notes);
    m_notes->setAccessibleName(tr("노트"));
    m_notes->setTabChangesFocus(true);
    auto *notesBox = new TFTextBox(m_notes, 8, QMargins(8, 8, 8, 8));
    notesBox->setMinimumHeight(110);
    VeskStyle::follow(m_notes, [edit = m_notes.data()] {
        edit->setFont(VeskFont::scaled(13));
        VeskStyle::setTextColor(edit, VeskPalette::ink());
    });
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_editing) return;
        m_editing->notes = m_notes->toPlainText();
        edited();
    });
    notes->addWidget(notesBox);
    column->addStretch(1);
    return form;
}

void TFReviewDetailSheet::edited() {
    // Only a record that was read can be the base of a change: a draft left from before a failed
    // read is shown, but "완료" waits until App Store Connect's own record is here.
    const std::optional<TFReviewDetail> current = m_desk.effectiveReviewDetail();
    m_done->setEnabled(!m_loading && m_editing && m_desk.reviewDetail() && m_editing != current);
}

void TFReviewDetailSheet::save() {
    if (!m_done->isEnabled()) return;
    TFBuildDesk &desk = m_desk;
    if (m_editing && desk.reviewDetail()) desk.updateReviewDetail(*desk.reviewDetail(), *m_editing);
    accept();
}

void TFReviewDetailSheet::keyPressEvent(QKeyEvent *event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        save();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFReviewDetailSheet::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), VeskPalette::canvas());
}
