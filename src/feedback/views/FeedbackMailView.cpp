#include "feedback/views/FeedbackMailView.h"

#include "base/TextRules.h"
#include "feedback/FeedbackMailFormats.h"
#include "feedback/views/FeedbackClientChooser.h"
#include "feedback/views/FeedbackEditorController.h"
#include "feedback/views/FeedbackFormattingToolbar.h"
#include "feedback/views/FeedbackRichTextEditor.h"
#include "feedback/views/FeedbackTextView.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "platform/Defaults.h"
#include "ui/FieldLength.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

using namespace FeedbackMail;

namespace {

const QString kindKey = QStringLiteral("feedbackMail.kind");
const QString clientKey = QStringLiteral("feedbackMail.client");

// The compose card: the inset fill in a rounded rectangle with a hairline border.
class ComposeCard : public QWidget {
public:
    explicit ComposeCard(QWidget *parent) : QWidget(parent) { VeskStyle::follow(this); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10),
                                 VeskPalette::canvas(), VeskPalette::hairlineStrong());
    }
};

QWidget *divider(QWidget *parent) {
    auto *line = new QWidget(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    VeskStyle::follow(line, [line] {
        QPalette p = line->palette();
        p.setColor(QPalette::Window, VeskPalette::hairline());
        line->setPalette(p);
    });
    return line;
}

// "메일 열기" with a chevron after it, on the filled accent button.
class SendButton : public VeskFilledButton {
public:
    explicit SendButton(QWidget *parent) : VeskFilledButton(QString(), 36, parent) {
        setAccessibleName(FeedbackMailView::tr("메일 열기"));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(18, 0, 18, 0);
        row->setSpacing(6);
        row->addStretch(1);
        m_label = new VeskLabel(FeedbackMailView::tr("메일 열기"), 13, QFont::DemiBold, VeskColor::onAccent, this);
        row->addWidget(m_label);
        auto *chevron = new VeskSymbolView(QStringLiteral("chevron.down"), 10, QFont::DemiBold, VeskColor::onAccent, false, 1.15, this);
        row->addWidget(chevron);
        row->addStretch(1);
        for (QWidget *part : {static_cast<QWidget *>(m_label), static_cast<QWidget *>(chevron)})
            part->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QSize sizeHint() const override {
        return {std::max(VeskFilledButton::sizeHint().width(), layout()->sizeHint().width()), VeskFilledButton::sizeHint().height()};
    }

protected:
    void changeEvent(QEvent *event) override {
        VeskFilledButton::changeEvent(event);
        if (event->type() == QEvent::EnabledChange)
            m_label->setOpacity(isEnabled() ? 1 : 0.6);
    }

private:
    VeskLabel *m_label;
};

} // namespace

FeedbackMailView::FeedbackMailView(Defaults &defaults, MailEnvironment environment, QString draftsFolder, QWidget *parent)
    : QDialog(parent), m_defaults(defaults), m_environment(std::move(environment)), m_draftsFolder(std::move(draftsFolder)),
      m_editor(new FeedbackEditorController(this)) {
    m_kind = m_defaults.string(kindKey) == QLatin1String("feature") ? Kind::feature : Kind::issue;
    m_drafts = loadDrafts(m_draftsFolder, m_defaults);
    for (auto it = m_drafts.cbegin(); it != m_drafts.cend(); ++it)
        if (!it.value().isEmpty())
            m_restoredKinds.insert(it.key());
    m_client = clientFromRawValue(m_defaults.string(clientKey)).value_or(MailClient::mailApp);

    setWindowTitle(tr("문의 · 제안 보내기"));
    setMaximumSize(1100, 1400);
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(saveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, [this] {
        if (!m_pendingSave)
            return;
        const auto [kind, draft] = *m_pendingSave;
        m_pendingSave.reset();
        saveDraft(draft, kind, m_draftsFolder, m_defaults);
    });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(26, 26, 26, 26);
    column->setSpacing(16);
    column->addWidget(buildHeader());
    QStringList kinds;
    for (Kind k : allKinds())
        kinds << label(k);
    m_kindTabs = new VeskCapsuleTabs(kinds, int(allKinds().indexOf(m_kind)), this);
    m_kindTabs->setAccessibleName(tr("메일 종류"));
    connect(m_kindTabs, &VeskCapsuleTabs::selectionChanged, this, [this](int index) {
        if (index >= 0 && index < allKinds().size())
            setKind(allKinds().at(index));
    });
    column->addWidget(m_kindTabs, 0, Qt::AlignLeft);
    m_restoredNotice = new VeskNotice(tr("지난번에 쓰던 내용입니다. 이미 보냈다면 「새로 쓰기」로 비워 주세요."), FindingTone::neutral, this);
    column->addWidget(m_restoredNotice);
    column->addWidget(buildComposeCard(), 1);
    m_hint = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkTertiary, this);
    m_hint->setWrap(true);
    column->addWidget(m_hint);
    auto *statusHolder = new QWidget(this);
    m_statusSlot = new QVBoxLayout(statusHolder);
    m_statusSlot->setContentsMargins(0, 0, 0, 0);
    column->addWidget(statusHolder);
    column->addWidget(buildButtons());

    m_chooser = new FeedbackClientChooser(this);
    m_chooser->hide();
    connect(m_chooser, &FeedbackClientChooser::chosen, this, &FeedbackMailView::chooseClient);
    connect(m_editor, &FeedbackEditorController::changed, this, &FeedbackMailView::refresh);
    VeskStyle::follow(this);
    makeEditor();
    refresh();
    // At least 680 × 760, and never smaller than the content needs at the current text size.
    layout()->activate();
    resize(QSize(720, 800).expandedTo(minimumSizeHint()).boundedTo(maximumSize()));
}

FeedbackMailView::~FeedbackMailView() = default;

QSize FeedbackMailView::minimumSizeHint() const { return QDialog::minimumSizeHint().expandedTo(QSize(680, 760)); }

QWidget *FeedbackMailView::buildHeader() {
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new VeskLabel(tr("문의 · 제안 보내기"), 17, QFont::DemiBold, VeskColor::ink, header));
    row->addStretch(1);
    auto *closeButton = new FeedbackToolbarIcon(QStringLiteral("xmark"), tr("닫기"), header);
    closeButton->setIdleColor(VeskColor::inkTertiary);
    connect(closeButton, &QAbstractButton::clicked, this, &FeedbackMailView::close);
    row->addWidget(closeButton);
    return header;
}

QWidget *FeedbackMailView::buildComposeCard() {
    auto *card = new ComposeCard(this);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    auto labeledRow = [card](const QString &title, QWidget *content) {
        auto *row = new QWidget(card);
        auto *layout = new QHBoxLayout(row);
        // The row's height and the label column grow with the text, so a larger text size keeps
        // the room above and below the line and never cuts a label off. The height is asked of
        // the label, not set on the row: a row's own minimum would let the window squeeze a
        // taller line (a wrapped notice) against its edges.
        layout->setContentsMargins(12, 6, 12, 6);
        layout->setSpacing(10);
        auto *label = new VeskLabel(title, 12.5, QFont::Normal, VeskColor::inkTertiary, row);
        VeskStyle::follow(label, [label] { label->setMinimumHeight(VeskTextScale::scaledHeight(36) - 12); });
        VeskStyle::fitWidth(label, 70, title, [label] { return label->currentFont(); }, 1);
        layout->addWidget(label);
        content->setParent(row);
        layout->addWidget(content, 1, Qt::AlignVCenter);
        nameFieldByLabel(content, title);
        return row;
    };

    // Without the maker's address there is nobody to mail: the row says so, and sending is off
    // while copying the text stays possible.
    const QString recipientText = m_environment.settings.hasAddress()
                                      ? m_environment.settings.address
                                      : tr("받는 주소가 정해지지 않은 빌드입니다. 「복사」 로 내용을 옮겨 보내 주세요.");
    auto *recipient = new VeskSelectableText(recipientText, 13, QFont::Normal, VeskColor::inkSecondary, card);
    recipient->setObjectName(QStringLiteral("recipient"));
    QWidget *recipientRow = labeledRow(tr("받는 사람"), recipient);
    static_cast<QHBoxLayout *>(recipientRow->layout())->addStretch(0);
    column->addWidget(recipientRow);
    column->addWidget(divider(card));

    auto *titleContent = new QWidget(card);
    auto *titleLine = new QHBoxLayout(titleContent);
    titleLine->setContentsMargins(0, 0, 0, 0);
    titleLine->setSpacing(6);
    m_subjectPrefix = new VeskLabel(QString(), 13, QFont::Medium, VeskColor::inkTertiary, titleContent);
    titleLine->addWidget(m_subjectPrefix);
    m_titleField = new QLineEdit(titleContent);
    FieldLength::hold(m_titleField, FieldLength::line);
    m_titleField->setFrame(false);
    m_titleField->setPlaceholderText(tr("한 줄로 요약해 주세요"));
    VeskStyle::follow(m_titleField, [field = m_titleField] {
        field->setFont(VeskFont::scaled(13));
        QPalette p = field->palette();
        p.setColor(QPalette::Base, Qt::transparent);
        p.setColor(QPalette::Text, VeskPalette::ink());
        p.setColor(QPalette::PlaceholderText, VeskPalette::inkTertiary());
        field->setPalette(p);
    });
    titleLine->addWidget(m_titleField, 1);
    connect(m_titleField, &QLineEdit::textEdited, this, &FeedbackMailView::setTitle);
    column->addWidget(labeledRow(tr("제목"), titleContent));
    column->addWidget(divider(card));

    // Its height comes from its buttons, which grow with the text.
    m_toolbar = new FeedbackFormattingToolbar(*m_editor, card);
    column->addWidget(m_toolbar);
    column->addWidget(divider(card));

    auto *editorArea = new QWidget(card);
    editorArea->setMinimumHeight(300);
    m_editorSlot = new QVBoxLayout(editorArea);
    m_editorSlot->setContentsMargins(0, 0, 0, 0);
    m_placeholder = new VeskLabel(QString(), 13, QFont::Normal, VeskColor::inkTertiary, editorArea);
    m_placeholder->setWrap(true);
    m_placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The prompt lies over the empty editor on purpose, as a text field's placeholder does.
    VeskStyle::markLayer(m_placeholder);
    editorArea->installEventFilter(this);
    column->addWidget(editorArea, 1);
    column->addWidget(divider(card));

    auto *footer = new QWidget(card);
    footer->setToolTip(tr("버전 · 운영체제 정보가 본문 아래에 자동으로 붙습니다."));
    auto *footerColumn = new QVBoxLayout(footer);
    footerColumn->setContentsMargins(12, 8, 12, 8);
    footerColumn->setSpacing(2);
    for (const QString &text : QStringList{QStringLiteral("---")} + m_environment.footer().split(QLatin1Char('\n'))) {
        auto *line = new VeskLabel(text, 11, QFont::Normal, VeskColor::inkTertiary, footer);
        line->setWrap(true);
        footerColumn->addWidget(line);
    }
    column->addWidget(footer);
    return card;
}

QWidget *FeedbackMailView::buildButtons() {
    auto *buttons = new QWidget(this);
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    m_startOver = new VeskOutlineButton(tr("새로 쓰기"), false, 36, buttons);
    m_startOver->setToolTip(tr("지금 종류의 제목 · 내용 · 이미지를 비웁니다"));
    connect(m_startOver, &QAbstractButton::clicked, this, &FeedbackMailView::startOver);
    row->addWidget(m_startOver);
    row->addStretch(1);
    auto *cancel = new VeskOutlineButton(tr("취소"), false, 36, buttons);
    connect(cancel, &QAbstractButton::clicked, this, &FeedbackMailView::close);
    row->addWidget(cancel);
    m_copy = new VeskOutlineButton(tr("복사"), false, 36, buttons);
    m_copy->setToolTip(tr("받는 주소 · 제목 · 내용을 서식 · 이미지째 복사합니다 (웹 메일 등 메일 앱 없이 보낼 때)"));
    connect(m_copy, &QAbstractButton::clicked, this, &FeedbackMailView::copyAll);
    row->addWidget(m_copy);
    m_send = new SendButton(buttons);
    connect(m_send, &QAbstractButton::clicked, this, &FeedbackMailView::openClientChooser);
    row->addWidget(m_send);
    return buttons;
}

Draft FeedbackMailView::currentDraft() const { return m_drafts.value(m_kind); }

bool FeedbackMailView::canSend() const {
    const Draft draft = currentDraft();
    return !TextRules::trimmed(draft.title).isEmpty() && hasText(draft.body);
}

bool FeedbackMailView::showsRestoredNotice() const { return m_restoredKinds.contains(m_kind) && !currentDraft().isEmpty(); }

void FeedbackMailView::makeEditor() {
    if (m_bodyEditor)
        m_bodyEditor->deleteLater();
    m_bodyEditor = new FeedbackRichTextEditor(currentDraft().body, *m_editor, [this](const FeedbackRichText &body) { setBody(body); },
                                              m_editorSlot->parentWidget());
    m_bodyEditor->setObjectName(QStringLiteral("%1-%2").arg(rawValue(m_kind)).arg(m_editorGeneration));
    m_editorSlot->addWidget(m_bodyEditor);
    m_placeholder->raise();
    placePlaceholder();
}

void FeedbackMailView::setKind(Kind kind) {
    if (m_kind == kind)
        return;
    const Kind from = m_kind;
    m_kind = kind;
    kindDidChange(from);
}

void FeedbackMailView::setTitle(const QString &title) {
    Draft draft = m_drafts.value(m_kind);
    if (draft.title == title)
        return;
    draft.title = title;
    m_drafts.insert(m_kind, draft);
    draftsDidChange();
}

void FeedbackMailView::setBody(const FeedbackRichText &body) {
    Draft draft = m_drafts.value(m_kind);
    if (draft.body == body)
        return;
    draft.body = body;
    m_drafts.insert(m_kind, draft);
    draftsDidChange();
}

void FeedbackMailView::draftsDidChange() {
    m_copied = false;
    if (m_drafts.contains(m_kind)) {
        // At most one save waits; each change starts the wait again with the draft as it is now.
        m_saveTimer.stop();
        m_pendingSave = std::make_pair(m_kind, m_drafts.value(m_kind));
        m_saveTimer.start();
    }
    refresh();
}

void FeedbackMailView::kindDidChange(Kind from) {
    m_saveTimer.stop();
    m_pendingSave.reset();
    if (m_drafts.contains(from))
        saveDraft(m_drafts.value(from), from, m_draftsFolder, m_defaults);
    m_defaults.setString(kindKey, rawValue(m_kind));
    m_copied = false;
    m_openResult.reset();
    m_editor->setMessage(std::nullopt);
    makeEditor();
    refresh();
}

void FeedbackMailView::startOver() {
    m_drafts.insert(m_kind, Draft{});
    ++m_editorGeneration;
    m_restoredKinds.remove(m_kind);
    m_openResult.reset();
    m_editor->setMessage(std::nullopt);
    makeEditor();
    draftsDidChange();
}

void FeedbackMailView::copyAll() {
    const Draft draft = currentDraft();
    const QString footer = m_environment.footer();
    const QString address = m_environment.settings.address;
    if (m_environment.copyToPasteboard)
        m_environment.copyToPasteboard(copyableRichText(m_kind, draft.title, draft.body, address, footer),
                                       copyablePlainText(m_kind, draft.title, draft.body, address, footer));
    m_copied = true;
    refresh();
}

void FeedbackMailView::openClientChooser() {
    m_chooser->setCurrentClient(m_client);
    m_chooser->popUp(m_send);
}

void FeedbackMailView::chooseClient(MailClient client) {
    m_chooser->hide();
    if (!isWebClient(client)) {
        openMail(client);
        return;
    }
    // After the popover has closed: the confirmation is a sheet of its own.
    QMetaObject::invokeMethod(this, [this, client] {
        m_pendingWebClient = client;
        showConfirmation(client);
    }, Qt::QueuedConnection);
}

void FeedbackMailView::showConfirmation(MailClient client) {
    const QString name = label(client);
    const QList<VeskDialogAction> actions{
        {tr("%1 열기").arg(name), VeskDialogAction::Role::normal, [this, client] { openMail(client); }}};
    m_confirmation = VeskDialog::present(this, tr("본문을 클립보드에 복사합니다"),
                                         //: %2 is the paste shortcut with its particle: "Ctrl+V 로".
                                         tr("%1 새 메일 창에 받는 사람 · 제목이 채워져 열립니다. 본문은 서식 · 이미지째 클립보드에 복사해 두니, "
                                            "창이 열리면 본문 칸을 누르고 %2 붙여 넣으세요.")
                                             .arg(name, pasteKeysToward()),
                                         std::nullopt, actions);
    connect(m_confirmation, &QDialog::finished, this, [this] { m_pendingWebClient.reset(); });
}

void FeedbackMailView::openMail(MailClient client) {
    m_client = client;
    m_defaults.setString(clientKey, rawValue(client));
    const Draft draft = currentDraft();
    const QString footer = m_environment.footer();
    const auto url = webComposeURL(m_environment.settings.address, subject(m_kind, draft.title), client, m_environment.settings);
    if (!url) {
        const OpenResult result = openInMailApp(m_kind, draft.title, draft.body, m_environment);
        if (result == OpenResult::composed() || result == OpenResult::mailto(false)) {
            close();
            return;
        }
        m_openResult = result;
        refresh();
        return;
    }
    if (m_environment.copyToPasteboard)
        m_environment.copyToPasteboard(mailBody(draft.body, false, footer), plainBody(draft.body, footer));
    const bool opened = m_environment.openURL && m_environment.openURL(*url);
    m_openResult = opened ? OpenResult::webCompose(client) : OpenResult::failure();
    refresh();
}

void FeedbackMailView::saveCurrentDraftNow() {
    m_saveTimer.stop();
    m_pendingSave.reset();
    saveDraft(currentDraft(), m_kind, m_draftsFolder, m_defaults);
}

void FeedbackMailView::close() { done(QDialog::Rejected); }

void FeedbackMailView::hideEvent(QHideEvent *event) {
    // However the window goes, the draft as it is now is kept.
    saveCurrentDraftNow();
    m_chooser->hide();
    QDialog::hideEvent(event);
}

QString FeedbackMailView::statusText() const {
    if (!m_openResult)
        return {};
    switch (m_openResult->kind) {
    case OpenResult::Kind::composedInMail:
        return {};
    case OpenResult::Kind::openedMailto:
        return m_openResult->droppedImages ? tr("기본 메일 앱에는 글만 넘어갔습니다. 이미지는 「복사」로 복사해 메일 본문에 붙여 넣어 주세요.")
                                           : QString();
    case OpenResult::Kind::openedWebCompose:
        //: %2 is the paste shortcut with its particle: "Ctrl+V 로".
        return tr("%1 새 메일 창을 열었습니다. 본문은 클립보드에 복사해 두었으니 본문 칸을 누르고 %2 붙여 넣으세요.")
            .arg(label(m_openResult->client), pasteKeysToward());
    case OpenResult::Kind::failed:
        return tr("메일 앱을 열지 못했습니다. 「복사」로 받는 주소 · 제목 · 내용을 복사해 쓰시는 메일에 붙여 넣어 주세요.");
    }
    return {};
}

void FeedbackMailView::refresh() {
    const Draft draft = currentDraft();
    const int tab = int(allKinds().indexOf(m_kind));
    if (m_kindTabs->selection() != tab)
        m_kindTabs->setSelection(tab);
    m_subjectPrefix->setText(subjectPrefix(m_kind));
    if (m_titleField->text() != draft.title)
        m_titleField->setText(draft.title);
    m_restoredNotice->setVisible(showsRestoredNotice());
    m_placeholder->setText(bodyPrompt(m_kind));
    m_placeholder->setVisible(draft.body.length() == 0);
    placePlaceholder();

    const auto &message = m_editor->message();
    m_hint->setText(message.value_or(
        //: %1 is the paste shortcut with its particle: "Ctrl+V 로".
        tr("스크린샷은 %1 붙여 넣거나 끌어다 놓으세요 · 최대 5장. 이미지를 누르면 크기를 바꾸거나 끌어 옮길 수 있습니다.")
            .arg(pasteKeysToward())));
    m_hint->setColor(message ? VeskColor::bad : VeskColor::inkTertiary);

    if (m_status)
        m_status->deleteLater();
    const QString status = statusText();
    if (!status.isEmpty()) {
        FindingTone tone = FindingTone::bad;
        if (m_openResult->kind == OpenResult::Kind::openedWebCompose)
            tone = FindingTone::ok;
        else if (m_openResult->kind == OpenResult::Kind::openedMailto)
            tone = FindingTone::warn;
        m_status = new VeskNotice(status, tone, m_statusSlot->parentWidget());
        m_status->setObjectName(QStringLiteral("statusNotice"));
        m_statusSlot->addWidget(m_status);
    }

    m_startOver->setEnabled(!draft.isEmpty());
    m_copy->setText(m_copied ? tr("복사했습니다") : tr("복사"));
    m_copy->updateGeometry();
    m_copy->setEnabled(canSend());
    m_send->setEnabled(canSend() && m_environment.settings.hasAddress());
}

void FeedbackMailView::placePlaceholder() {
    QWidget *area = m_editorSlot->parentWidget();
    const int width = std::max(0, area->width() - 18);
    m_placeholder->setGeometry(9, 8, width, m_placeholder->heightForWidth(width));
}

bool FeedbackMailView::event(QEvent *event) {
    const bool handled = QDialog::event(event);
    // Wrapped texts (a notice, the hint at a large text size) can need more height at this width
    // than the window's minimum says: the window grows to hold them rather than cutting them.
    if (event->type() == QEvent::LayoutRequest && layout() && layout()->hasHeightForWidth()) {
        const int needed = std::min(layout()->totalHeightForWidth(width()), maximumHeight());
        if (needed > height())
            resize(width(), needed);
    }
    return handled;
}

bool FeedbackMailView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_editorSlot->parentWidget() && event->type() == QEvent::Resize)
        placePlaceholder();
    return QDialog::eventFilter(watched, event);
}

void FeedbackMailView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), VeskPalette::surface());
}
