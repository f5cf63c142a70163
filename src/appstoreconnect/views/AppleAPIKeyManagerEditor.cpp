#include "appstoreconnect/views/AppleAPIKeyManagerView.h"

#include "appstoreconnect/AppleConnectProfiles.h"
#include "appstoreconnect/AppleConnectStore.h"
#include "appstoreconnect/views/AppleAPIKeyManagerParts.h"
#include "base/TextRules.h"
#include "platform/Defaults.h"
#include "platform/ResultGuard.h"
#include "ui/FieldLength.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QShortcut>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

// The key form of the API-keys tab: the draft as it is typed, the team choice, the save with its
// team detection, and the form's widgets.

namespace {

using namespace AppleAPIKeyManagerParts;
using TextRules::TrimSet;

} // namespace

void AppleAPIKeyManagerView::setDraftField(const QString &field, const QString &value) {
    if (field == QLatin1String("label")) {
        m_draft.label = value;
    } else if (field == QLatin1String("issuerID")) {
        m_draft.issuerID = AppleConnectCredentials::cleanID(value, true);
        if (m_form.issuerID && m_form.issuerID->text() != m_draft.issuerID)
            m_form.issuerID->setText(m_draft.issuerID);
    } else if (field == QLatin1String("keyID")) {
        m_draft.keyID = AppleConnectCredentials::cleanID(value, true);
        if (m_form.keyID && m_form.keyID->text() != m_draft.keyID)
            m_form.keyID->setText(m_draft.keyID);
    } else if (field == QLatin1String("teamID")) {
        if (m_draft.teamID != value)
            m_teamError.reset();
        m_draft.teamID = value;
    } else if (field == QLatin1String("teamName")) {
        m_draft.teamName = value;
    }
    refreshEditorState();
}

void AppleAPIKeyManagerView::chooseKeyFile() {
    if (!m_services.pickKeyFile)
        return;
    const QString path = m_services.pickKeyFile(this);
    if (path.isEmpty())
        return;
    m_draft.keyPath = path;
    m_draft.keyBookmark = m_services.makeBookmark ? m_services.makeBookmark(path) : std::nullopt;
    if (const auto fromName = AppleConnectCredentials::keyIDFromFileName(QFileInfo(path).fileName()))
        setDraftField(QStringLiteral("keyID"), *fromName);
    if (m_form.keyPath)
        m_form.keyPath->setText(path, false);
    refreshEditorState();
}

QList<AppleAPIKeyManagerView::TeamOption> AppleAPIKeyManagerView::teamOptions() const {
    QList<TeamOption> options;
    const QList<KnownTeam> teams = m_services.knownTeams ? m_services.knownTeams() : QList<KnownTeam>();
    for (const KnownTeam &team : teams) {
        if (team.teamID.isEmpty())
            continue;
        options << TeamOption{team.teamID, team.teamName.isEmpty() ? team.teamID : team.teamName + QStringLiteral(" (") + team.teamID + QLatin1Char(')')};
    }
    const QString typed = TextRules::trimmed(m_draft.teamID, TrimSet::whitespace);
    if (!typed.isEmpty() && std::none_of(options.cbegin(), options.cend(), [&](const TeamOption &o) { return o.id == typed; }))
        options << TeamOption{typed, m_draft.teamName.isEmpty() ? typed : m_draft.teamName + QStringLiteral(" (") + typed + QLatin1Char(')')};
    return options;
}

QString AppleAPIKeyManagerView::teamSelection() const {
    const QString typed = TextRules::trimmed(m_draft.teamID, TrimSet::whitespace);
    for (const TeamOption &o : teamOptions())
        if (o.id == typed)
            return typed;
    return {};
}

void AppleAPIKeyManagerView::setTeamSelection(const QString &teamID) {
    if (teamID.isEmpty()) {
        m_draft.teamName.clear();
        setDraftField(QStringLiteral("teamID"), QString());
    } else {
        const QList<KnownTeam> teams = m_services.knownTeams ? m_services.knownTeams() : QList<KnownTeam>();
        for (const KnownTeam &team : teams)
            if (team.teamID == teamID) {
                if (!team.teamName.isEmpty())
                    m_draft.teamName = team.teamName;
                break;
            }
        setDraftField(QStringLiteral("teamID"), teamID);
    }
    if (m_form.teamID && m_form.teamID->text() != m_draft.teamID)
        m_form.teamID->setText(m_draft.teamID);
    if (m_form.teamName && m_form.teamName->text() != m_draft.teamName)
        m_form.teamName->setText(m_draft.teamName);
}

void AppleAPIKeyManagerView::saveEditor() {
    if (m_isDetectingTeam)
        return;
    if (!TextRules::trimmed(m_draft.teamID, TrimSet::whitespace).isEmpty()) {
        commitEditor();
        return;
    }
    AppleConnectCredentials copy = m_draft;
    copy.issuerID = AppleConnectCredentials::cleanID(copy.issuerID);
    copy.keyID = AppleConnectCredentials::cleanID(copy.keyID);
    m_isDetectingTeam = true;
    m_teamError.reset();
    refreshEditorState();
    // A result for an editor that was closed or opened anew in the meantime changes nothing.
    const ResultGuard view(this);
    const ResultGuard sameEditor = ResultGuard::current(this, m_teamDetection);
    [](AppleAPIKeyManagerView *self, ResultGuard view, ResultGuard sameEditor, AppleConnectCredentials copy,
       AppleConnectClient::Connection connection) -> QCoro::Task<void> {
        std::optional<DetectedTeam> team;
        QString error;
        try {
            team = co_await AppleConnectClient::detectTeam(copy, connection);
            if (!team)
                error = tr("이 계정에서 팀을 알 수 있는 프로파일 · 인증서를 찾지 못했습니다. 팀을 고르거나 Team ID 를 넣은 뒤 다시 저장하세요.");
        } catch (const std::exception &e) {
            error = isCredentialFailure(e)
                        ? tr("이 키로 Apple 에 연결하지 못했습니다. Issuer ID · Key ID · .p8 파일이 맞는지 확인하거나, 팀을 고른 뒤 다시 저장하세요.")
                        : tr("팀을 자동으로 읽지 못했습니다. %1 팀을 고르거나 Team ID 를 넣은 뒤 다시 저장하세요.")
                              .arg(failureReason(e));
        }
        if (!sameEditor.stillCurrent()) {
            if (view.stillCurrent())
                emit self->teamWorkFinished();
            co_return;
        }
        self->m_isDetectingTeam = false;
        if (team) {
            self->m_draft.teamID = team->teamID;
            if (TextRules::trimmed(self->m_draft.teamName, TrimSet::whitespace).isEmpty())
                self->m_draft.teamName = team->teamName;
            self->commitEditor();
        } else {
            self->m_teamError = error;
            self->refreshEditorState();
            // The keys go to what the notice asks for: the team.
            if (self->m_form.teamPickerHost)
                if (auto *picker = self->m_form.teamPickerHost->findChild<QWidget *>(QStringLiteral("teamPicker")))
                    picker->setFocus(Qt::OtherFocusReason);
        }
        emit self->teamWorkFinished();
    }(this, view, sameEditor, copy, m_services.connection);
}

void AppleAPIKeyManagerView::commitEditor() {
    AppleConnectCredentials saved;
    saved.issuerID = AppleConnectCredentials::cleanID(m_draft.issuerID);
    saved.keyID = AppleConnectCredentials::cleanID(m_draft.keyID);
    saved.keyPath = m_draft.keyPath;
    saved.label = TextRules::trimmed(m_draft.label, TrimSet::whitespace);
    saved.teamID = TextRules::trimmed(m_draft.teamID, TrimSet::whitespace);
    saved.teamName = TextRules::trimmed(m_draft.teamName, TrimSet::whitespace);
    saved.keyBookmark = m_draft.keyBookmark;
    const std::optional<Editor> editor = m_editor;
    const bool editing = editor && editor->kind == Editor::Kind::edit;
    const bool wasActive = editing && editor->keyID == m_activeKey.keyID;
    const bool select = !editor || editor->kind == Editor::Kind::add || wasActive || !m_activeKey.isComplete();
    if (!AppleConnectStore::store(saved, editing ? std::optional(editor->keyID) : std::nullopt, select,
                                  *m_services.defaults)) {
        // Nothing was written: the form stays open with what was typed, and says why.
        setStatus(tr("키를 저장하지 못했습니다 · %1").arg(m_services.defaults->writeError()));
        refreshEditorState();
        return;
    }
    resetTeamDetection();
    m_editor.reset();
    m_draft = AppleConnectCredentials{};
    m_focusedKeyID = saved.keyID;
    m_statusText.clear();
    m_focusRowOnRebuild = true;
    reload();
    showToast(ToastNote::make(tr("키를 저장했습니다 · ") + saved.displayName(), VeskColor::ok, QStringLiteral("checkmark.circle.fill")));
}

void AppleAPIKeyManagerView::cancelEditor() {
    if (!m_editor)
        return;
    // The keys go back where the form was opened from, if they were in it.
    const QWidget *focus = QApplication::focusWidget();
    const bool keysInForm = focus && m_detail && m_detail->isAncestorOf(focus);
    const bool adding = m_editor->kind == Editor::Kind::add;
    m_focusRowOnRebuild = keysInForm && !adding;
    closeEditor();
    if (keysInForm && adding)
        m_newKeyButton->setFocus(Qt::OtherFocusReason);
}

QWidget *AppleAPIKeyManagerView::buildEditor() {
    auto *card = new Panel(m_detailArea);
    auto *column = card->column();
    m_form = {};
    column->addWidget(new VeskOverline(m_editor->kind == Editor::Kind::add ? tr("키 추가") : tr("키 편집"), card));
    column->addWidget(wrapped(tr("App Store Connect API 키로 개발자 계정의 프로파일을 받아 설치합니다."), 12.5, QFont::Normal, VeskColor::inkTertiary, card));

    const auto fieldGroup = [&](const QString &caption, const QString &placeholder, const QString &value, const QString &field,
                                const QString &hint) {
        auto *group = new QVBoxLayout;
        group->setSpacing(4);
        group->addWidget(new VeskLabel(caption, 11, QFont::Medium, VeskColor::inkSecondary, card));
        auto *edit = new QLineEdit(value, card);
        FieldLength::hold(edit, FieldLength::name);
        edit->setPlaceholderText(placeholder);
        edit->setAccessibleName(caption);
        // The hint under the field is what a reader hears after its name.
        if (!hint.isEmpty())
            edit->setAccessibleDescription(hint);
        edit->setObjectName(field);
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString &text) { setDraftField(field, text); });
        group->addWidget(new VeskFieldChrome(edit, false, card));
        if (!hint.isEmpty())
            group->addWidget(wrapped(hint, 11, QFont::Normal, VeskColor::inkTertiary, card));
        column->addLayout(group);
        return edit;
    };
    m_form.label = fieldGroup(tr("이름"), tr("예: 회사 계정 · 개인 계정 (선택)"), m_draft.label, QStringLiteral("label"), QString());
    m_form.issuerID = fieldGroup(QStringLiteral("Issuer ID"), QStringLiteral("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx"), m_draft.issuerID,
                                 QStringLiteral("issuerID"), tr("통합 › App Store Connect API › 팀 키 목록 위쪽 「Issuer ID」 (하이픈이 든 36자)"));
    m_form.keyID = fieldGroup(QStringLiteral("Key ID"), QStringLiteral("ABCDE12345"), m_draft.keyID, QStringLiteral("keyID"),
                              tr("팀 키 목록의 「키 ID」 열 (10자). .p8 파일을 고르면 파일 이름에서 자동으로 채웁니다."));

    auto *keyGroup = new QVBoxLayout;
    keyGroup->setSpacing(4);
    keyGroup->addWidget(new VeskLabel(tr(".p8 키 파일"), 11, QFont::Medium, VeskColor::inkSecondary, card));
    m_form.keyPath = new FileInputField(m_draft.keyPath.isEmpty() ? tr("AuthKey_….p8 파일을 선택하세요") : m_draft.keyPath, m_draft.keyPath.isEmpty(), card);
    connect(m_form.keyPath, &FileInputField::activated, this, &AppleAPIKeyManagerView::chooseKeyFile);
    keyGroup->addWidget(m_form.keyPath);
    keyGroup->addWidget(wrapped(tr("키를 만들 때 한 번만 받을 수 있는 AuthKey_<Key ID>.p8 파일. 보통 「다운로드」 폴더에 있습니다."), 11, QFont::Normal,
                                VeskColor::inkTertiary, card));
    m_form.mismatchHost = new QWidget(card);
    auto *mismatch = new QVBoxLayout(m_form.mismatchHost);
    mismatch->setContentsMargins(0, 0, 0, 0);
    keyGroup->addWidget(m_form.mismatchHost);
    column->addLayout(keyGroup);

    auto *teamGroup = new QVBoxLayout;
    teamGroup->setSpacing(4);
    m_form.teamCaption = new VeskLabel(tr("팀 (선택)"), 11, QFont::Medium, VeskColor::inkSecondary, card);
    teamGroup->addWidget(m_form.teamCaption);
    // The picker has a line of its own: team names are long, and the card may be only 420 wide.
    m_form.teamPickerHost = new QWidget(card);
    auto *pickerHost = new QHBoxLayout(m_form.teamPickerHost);
    pickerHost->setContentsMargins(0, 0, 0, 0);
    teamGroup->addWidget(m_form.teamPickerHost);
    auto *teamRow = new QHBoxLayout;
    teamRow->setSpacing(8);
    m_form.teamID = new QLineEdit(m_draft.teamID, card);
    FieldLength::hold(m_form.teamID, FieldLength::name);
    m_form.teamID->setPlaceholderText(QStringLiteral("Team ID"));
    m_form.teamID->setObjectName(QStringLiteral("teamID"));
    m_form.teamID->setAccessibleName(QStringLiteral("Team ID"));
    connect(m_form.teamID, &QLineEdit::textEdited, this, [this](const QString &t) { setDraftField(QStringLiteral("teamID"), t); });
    auto *teamIDChrome = new VeskFieldChrome(m_form.teamID, false, card);
    teamIDChrome->setMaximumWidth(180);
    teamIDChrome->setMinimumWidth(96);
    teamRow->addWidget(teamIDChrome);
    m_form.teamName = new QLineEdit(m_draft.teamName, card);
    FieldLength::hold(m_form.teamName, FieldLength::name);
    m_form.teamName->setPlaceholderText(tr("팀 이름"));
    m_form.teamName->setObjectName(QStringLiteral("teamName"));
    m_form.teamName->setAccessibleName(tr("팀 이름"));
    connect(m_form.teamName, &QLineEdit::textEdited, this, [this](const QString &t) { setDraftField(QStringLiteral("teamName"), t); });
    auto *teamNameChrome = new VeskFieldChrome(m_form.teamName, false, card);
    teamNameChrome->setMinimumWidth(96);
    teamRow->addWidget(teamNameChrome, 1);
    teamGroup->addLayout(teamRow);
    m_form.teamNoteHost = new QWidget(card);
    auto *teamNote = new QVBoxLayout(m_form.teamNoteHost);
    teamNote->setContentsMargins(0, 0, 0, 0);
    teamGroup->addWidget(m_form.teamNoteHost);
    column->addLayout(teamGroup);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    if (m_editor->kind == Editor::Kind::edit) {
        auto *remove = new VeskOutlineButton(tr("이 키 삭제"), true, 32, card);
        const QString stored = m_editor->keyID;
        connect(remove, &QAbstractButton::clicked, this, [this, stored] { requestDelete(stored); });
        buttons->addWidget(remove);
    }
    buttons->addStretch(1);
    auto *cancel = new VeskOutlineButton(tr("취소"), false, 32, card);
    connect(cancel, &QAbstractButton::clicked, this, &AppleAPIKeyManagerView::cancelEditor);
    buttons->addWidget(cancel);
    // Escape cancels the form as its button does; queued, since cancelling deletes the form and
    // the shortcut with it. An open drop-down takes its Escape first.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), card, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &AppleAPIKeyManagerView::cancelEditor, Qt::QueuedConnection);
    m_form.save = new VeskFilledButton(tr("저장"), 32, card);
    m_form.save->setObjectName(QStringLiteral("save"));
    connect(m_form.save, &QAbstractButton::clicked, this, &AppleAPIKeyManagerView::saveEditor);
    buttons->addWidget(m_form.save);
    column->addLayout(buttons);
    refreshEditorState();
    return card;
}

void AppleAPIKeyManagerView::refreshEditorState() {
    if (!m_editor || !m_form.save)
        return;
    // The mismatch notice.
    auto *mismatchLayout = m_form.mismatchHost->layout();
    LayoutEmptying::empty(mismatchLayout, LayoutEmptying::Disposal::now);
    if (m_draft.keyFileNameMismatch()) {
        const QString fromName = AppleConnectCredentials::keyIDFromFileName(QFileInfo(m_draft.keyPath).fileName()).value_or(QString());
        mismatchLayout->addWidget(
            new VeskNotice(tr("Key ID(%1)와 .p8 파일(%2)이 서로 다른 키입니다. 이대로면 Apple 이 401 로 거절합니다.")
                               .arg(TextRules::trimmed(m_draft.keyID, TrimSet::whitespace), fromName),
                           VeskTone::warn, m_form.mismatchHost));
    }
    m_form.mismatchHost->setVisible(m_draft.keyFileNameMismatch());

    // The team picker follows the known teams and the typed team. It is made anew only when its
    // choices change: every keystroke in the form made it anew, and a screen reader read the new
    // drop-down out in the middle of the typing.
    const QList<TeamOption> options = teamOptions();
    auto *shown = m_form.teamPickerHost->findChild<QComboBox *>(QStringLiteral("teamPicker"));
    bool same = shown && shown->count() == options.size() + 1;
    for (qsizetype i = 0; same && i < options.size(); ++i)
        same = shown->itemData(int(i + 1)).toString() == options[i].id && shown->itemText(int(i + 1)) == options[i].label;
    if (same)
        shown->setCurrentIndex(std::max(0, shown->findData(teamSelection())));
    else
        rebuildTeamPicker(options);
    if (auto *picker = m_form.teamPickerHost->findChild<QComboBox *>(QStringLiteral("teamPicker")))
        picker->setAccessibleDescription(m_teamError ? *m_teamError : teamNote());

    m_form.teamCaption->setColor(m_teamError ? VeskColor::bad : VeskColor::inkSecondary);
    auto *noteLayout = m_form.teamNoteHost->layout();
    LayoutEmptying::empty(noteLayout, LayoutEmptying::Disposal::now);
    if (m_teamError)
        noteLayout->addWidget(new VeskNotice(*m_teamError, VeskTone::warn, m_form.teamNoteHost));
    else
        noteLayout->addWidget(wrapped(teamNote(), 11, QFont::Normal, VeskColor::inkTertiary, m_form.teamNoteHost));

    const bool complete = m_draft.isComplete();
    m_form.save->setText(m_isDetectingTeam ? tr("팀 확인 중…") : tr("저장"));
    // While the team is read the button says so and takes no press (saveEditor waits for the
    // read); it keeps the keys it has: greyed, it handed them on to the guide's 「연결 점검」 and a
    // screen reader announced that before the saved key's row.
    m_form.save->setEnabled(complete && (!m_isDetectingTeam || m_form.save->hasFocus()));
    m_form.save->setToolTip(complete ? QString() : tr("Issuer ID, Key ID, .p8 파일을 모두 지정하세요"));
    if (m_guide)
        m_guide->setCredentials(guideCredentials());
}

QString AppleAPIKeyManagerView::teamNote() {
    return tr("비워 두면 저장할 때 Apple 에서 팀을 읽어 채웁니다 (못 읽으면 팀을 골라 달라고 알려 드립니다). 프로젝트 팀과 같은 키는 "
              "자동으로 선택됩니다.");
}

void AppleAPIKeyManagerView::rebuildTeamPicker(const QList<TeamOption> &options) {
    auto *pickerLayout = m_form.teamPickerHost->layout();
    LayoutEmptying::empty(pickerLayout, LayoutEmptying::Disposal::now);
    auto *picker = new QComboBox;
    picker->setObjectName(QStringLiteral("teamPicker"));
    picker->setAccessibleName(m_form.teamCaption->text());
    picker->addItem(tr("직접 입력 / 자동 감지"), QString());
    for (const TeamOption &option : options)
        picker->addItem(option.label, option.id);
    picker->setCurrentIndex(std::max(0, picker->findData(teamSelection())));
    connect(picker, &QComboBox::activated, this, [this, picker](int index) {
        const QString id = picker->itemData(index).toString();
        QMetaObject::invokeMethod(this, [this, id] { setTeamSelection(id); }, Qt::QueuedConnection);
    });
    picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker->setMinimumContentsLength(8);
    auto *pickerRow = static_cast<QHBoxLayout *>(pickerLayout);
    pickerRow->addWidget(new PickerChrome(picker, 320, std::nullopt, m_form.teamPickerHost), 1);
    pickerRow->addStretch(0);
    // Made anew after the fields, the picker takes its place in the Tab order: after the key file,
    // before the team's ID.
    QWidget::setTabOrder(m_form.keyPath->browseButton(), picker);
    QWidget::setTabOrder(picker, m_form.teamID);
}
