#include "appstoreconnect/views/AppleAPIKeyManagerView.h"

#include "appstoreconnect/AppleConnectProfiles.h"
#include "appstoreconnect/AppleConnectStore.h"
#include "appstoreconnect/views/AppleAPIKeyGuide.h"
#include "base/TextRules.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "platform/AppNotifications.h"
#include "platform/Defaults.h"
#include "platform/FileBookmark.h"
#include "platform/ResultGuard.h"
#include "platform/FileReveal.h"
#include "ui/FlowLayout.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskToast.h"
#include "ui/WidthCap.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

#include <QCoro/QCoroTask>

namespace {

struct AppleAPIKeyManagerViewTexts {
    Q_DECLARE_TR_FUNCTIONS(AppleAPIKeyManagerView)
};

using TextRules::TrimSet;

bool keyFileMissing(const AppleConnectCredentials &set) { return set.keyPath.isEmpty() || !QFileInfo::exists(set.keyPath); }

QString shownName(const AppleConnectCredentials &set) { return set.label.isEmpty() ? set.keyID : set.label; }

QString teamLine(const AppleConnectCredentials &set) {
    return set.teamName.isEmpty() ? set.teamID : set.teamName + QStringLiteral(" \u00B7 ") + set.teamID;
}

QString homeAbbreviated(const QString &path) {
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + path.mid(home.size());
    return path;
}

// Whether an App Store Connect failure means the key itself was not accepted.
bool isCredentialFailure(const std::exception &error) {
    const auto *client = dynamic_cast<const AppleConnectClient::ClientError *>(&error);
    if (!client)
        return false;
    using Kind = AppleConnectClient::ClientError::Kind;
    switch (client->kind()) {
    case Kind::tokenFailed:
    case Kind::missingCredentials:
    case Kind::keyUnreadable: return true;
    case Kind::http: return client->status() == 401 || client->status() == 403;
    case Kind::emptyProfileData:
    case Kind::listIncomplete: break;
    }
    return false;
}

void clearScrollBackground(QScrollArea *scroll) {
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent}"));
}

VeskLabel *wrapped(const QString &text, double points, QFont::Weight weight, VeskColor color, QWidget *parent) {
    auto *label = new VeskLabel(text, points, weight, color, parent);
    label->setWrap(true);
    return label;
}

// A rounded panel in the card colour holding a column, as the detail's three cards sit.
class Panel : public QWidget {
public:
    explicit Panel(QWidget *parent) : QWidget(parent) {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(20, 20, 20, 20);
        column->setSpacing(16);
    }
    QVBoxLayout *column() const { return static_cast<QVBoxLayout *>(layout()); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        VeskStyle::fillAndStroke(p, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14), VeskPalette::surface(),
                                 VeskPalette::hairline());
    }
};

// One key set in the list: a clickable rounded row whose colours tell its file's state.
class KeyRow : public QWidget {
public:
    KeyRow(const AppleConnectCredentials &set, bool active, bool focused, std::function<void()> onClick, QWidget *parent)
        : QWidget(parent), m_active(active), m_focused(focused), m_missing(keyFileMissing(set)),
          m_mismatch(set.keyFileNameMismatch()), m_onClick(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
        setToolTip(set.displayName().toHtmlEscaped());
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(12, 9, 12, 9);
        row->setSpacing(10);
        row->addWidget(new VeskSymbolView(active ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"), 14, QFont::Normal,
                                          active ? VeskColor::accent : VeskColor::inkTertiary, true, 1.0, this));
        auto *text = new QVBoxLayout;
        text->setSpacing(2);
        auto *title = new QHBoxLayout;
        title->setSpacing(6);
        auto *name = new VeskLabel(shownName(set), 12.5, QFont::DemiBold, VeskColor::ink, this);
        name->setElide(Qt::ElideRight);
        title->addWidget(name, 1);
        if (active)
            title->addWidget(new VeskBadge(AppleAPIKeyManagerViewTexts::tr("사용 중"), VeskBadge::Tone::ok, this));
        if (m_missing)
            title->addWidget(new VeskBadge(AppleAPIKeyManagerViewTexts::tr(".p8 없음"), VeskBadge::Tone::bad, this));
        else if (m_mismatch)
            title->addWidget(new VeskBadge(QStringLiteral("Key ID \u2260 .p8"), VeskBadge::Tone::bad, this));
        text->addLayout(title);
        if (!set.teamID.isEmpty()) {
            auto *team = new VeskLabel(teamLine(set), 11.5, QFont::Normal, VeskColor::inkSecondary, this);
            team->setElide(Qt::ElideRight);
            text->addWidget(team);
        }
        auto *key = new VeskLabel(AppleAPIKeyManagerViewTexts::tr("%1 · %2").arg(set.keyID, set.issuerID), 11.5,
                                  QFont::Normal, VeskColor::inkTertiary, this);
        key->setFontSpec(11.5, QFont::Normal, true);
        key->setElide(Qt::ElideMiddle);
        text->addWidget(key);
        row->addLayout(text, 1);
        row->addSpacing(4);
        row->addWidget(new VeskSymbolView(QStringLiteral("chevron.right"), 11, QFont::DemiBold,
                                          focused ? VeskColor::accent : VeskColor::inkTertiary, false, 1.0, this));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double width = m_focused ? 1.5 : 1;
        const QPainterPath shape = VeskStyle::rounded(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2), 8);
        p.fillPath(shape, VeskPalette::canvas());
        QColor fill = Qt::transparent;
        QColor border = VeskPalette::hairline();
        if (m_missing || m_mismatch) {
            const QColor tone = m_missing ? VeskPalette::bad() : VeskPalette::warn();
            fill = tone;
            fill.setAlphaF(0.08);
            border = tone;
            border.setAlphaF(0.4);
        } else if (m_active) {
            fill = VeskPalette::accentSoft();
        }
        if (m_active)
            border = VeskPalette::accent();
        VeskStyle::fillAndStroke(p, shape, fill, border, width);
    }
    void mouseReleaseEvent(QMouseEvent *event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onClick();
    }

private:
    bool m_active, m_focused, m_missing, m_mismatch;
    std::function<void()> m_onClick;
};

// Holds the guide, asking for no more width than it needs: beside the detail, the detail has
// the first claim on the row up to its maximum and the guide takes what is left.
class KeyGuideCap : public WidthCap {
public:
    using WidthCap::WidthCap;
    QSize sizeHint() const override {
        const int width = minimumSizeHint().width();
        return {width, heightForWidth(width)};
    }
};

} // namespace

AppleKeyScreenServices AppleKeyScreenServices::withSystemPickers(Defaults &defaults, KeySetupCheck::Probes probes) {
    AppleKeyScreenServices s;
    s.defaults = &defaults;
    s.connection.defaults = &defaults;
    s.probes = std::move(probes);
    s.pickKeyFile = [](QWidget *parent) {
        QFileDialog dialog(parent, AppleAPIKeyManagerViewTexts::tr("App Store Connect API .p8 키 파일을 선택하세요"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(AppleAPIKeyManagerViewTexts::tr("App Store Connect API 키 (*.p8)"));
        dialog.setLabelText(QFileDialog::Accept, AppleAPIKeyManagerViewTexts::tr("선택"));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first() : QString();
    };
    s.revealFile = [](const QString &path) { FileReveal::instance().reveal({path}); };
    s.knownTeams = [] { return QList<KnownTeam>(); };
    s.makeBookmark = [](const QString &path) { return FileBookmark::make(path); };
    return s;
}

QList<AppleAPIKeyManagerView::KeyUse> AppleAPIKeyManagerView::keyUses() {
    return {{tr("프로파일 다운로드"), tr("Apple 에 있는 프로파일을 불러와 이 Mac 에 설치합니다. 만료된 프로파일도 같은 설정으로 갱신합니다."),
             QStringLiteral("arrow.down.circle")},
            {tr("새 프로파일 만들기"), tr("번들 ID · 인증서 · 기기를 골라 Apple 에 새 프로파일을 만듭니다."),
             QStringLiteral("plus.rectangle.on.rectangle")},
            {tr("기기 등록"), tr("테스트 기기의 UDID 를 개발자 계정에 등록합니다."), QStringLiteral("iphone")},
            {tr("App Store 업로드"), tr("만든 IPA 를 App Store Connect 에 올립니다."), QStringLiteral("icloud.and.arrow.up")}};
}

AppleAPIKeyManagerView::AppleAPIKeyManagerView(AppleKeyScreenServices services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)) {
    if (!m_services.connection.defaults)
        m_services.connection.defaults = m_services.defaults;
    m_keySets = AppleConnectStore::loadKeySets(*m_services.defaults);
    m_activeKey = AppleConnectStore::selectedCredentials(*m_services.defaults);
    m_guideExpandedStacked = m_keySets.isEmpty();

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_panes = new QSplitter(Qt::Horizontal, this);
    m_panes->setChildrenCollapsible(false);
    // A hairline to look at; the splitter widens what the pointer can grab on its own.
    m_panes->setHandleWidth(1);
    VeskStyle::follow(m_panes, [panes = m_panes] {
        panes->setStyleSheet(QStringLiteral("QSplitter::handle{background:%1}").arg(VeskPalette::hairline().name(QColor::HexArgb)));
    });
    outer->addWidget(m_panes);

    auto *listScroll = new QScrollArea(m_panes);
    clearScrollBackground(listScroll);
    listScroll->setMinimumWidth(listPaneMinimum);
    listScroll->setMaximumWidth(listPaneMaximum);
    auto *listContent = new QWidget(listScroll);
    auto *list = new QVBoxLayout(listContent);
    list->setContentsMargins(20, 20, 20, 20);
    list->setSpacing(8);
    auto *header = new QHBoxLayout;
    m_countLabel = new VeskOverline(QString(), listContent);
    header->addWidget(m_countLabel);
    header->addStretch(1);
    m_newKeyButton = new VeskOutlineButton(tr("새 키"), false, 26, listContent);
    m_newKeyButton->setSymbol(QStringLiteral("plus"));
    connect(m_newKeyButton, &QAbstractButton::clicked, this, &AppleAPIKeyManagerView::startAdd);
    header->addWidget(m_newKeyButton);
    list->addLayout(header);
    m_emptyNote = wrapped(tr("아직 저장된 키가 없습니다. 「새 키」로 추가하세요."), 12, QFont::Normal, VeskColor::inkTertiary, listContent);
    list->addWidget(m_emptyNote);
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(8);
    list->addLayout(m_rows);
    m_status = wrapped(QString(), 12, QFont::Normal, VeskColor::ink, listContent);
    m_status->hide();
    m_statusEffect = new QGraphicsOpacityEffect(m_status);
    m_statusEffect->setOpacity(0);
    m_status->setGraphicsEffect(m_statusEffect);
    m_statusFade = new QPropertyAnimation(m_statusEffect, "opacity", this);
    m_statusFade->setDuration(statusFadeMs);
    m_statusFade->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_statusFade, &QPropertyAnimation::finished, this, [this] {
        if (!m_statusShown) {
            m_status->hide();
            m_status->setText(QString());
        }
        // Drawn without the effect once settled: an effect renders its widget through a pixmap.
        m_statusEffect->setEnabled(!m_statusShown);
    });
    list->addWidget(m_status);
    list->addStretch(1);
    listScroll->setWidget(listContent);
    listContent->setAutoFillBackground(false);
    m_panes->addWidget(listScroll);

    auto *detailScroll = new QScrollArea(m_panes);
    m_detailScroll = detailScroll;
    clearScrollBackground(detailScroll);
    detailScroll->setMinimumWidth(520);
    // The arrangement follows the pane's width and what the detail and the guide need.
    detailScroll->installEventFilter(this);
    m_detailArea = new QWidget(detailScroll);
    m_detailArea->installEventFilter(this);
    auto *detailOuter = new QVBoxLayout(m_detailArea);
    detailOuter->setContentsMargins(24, 24, 24, 24);
    m_detailLayout = new QBoxLayout(QBoxLayout::LeftToRight);
    m_detailLayout->setSpacing(20);
    detailOuter->addLayout(m_detailLayout);
    detailOuter->addStretch(1);
    detailScroll->setWidget(m_detailArea);
    m_detailArea->setAutoFillBackground(false);
    m_panes->addWidget(detailScroll);
    m_panes->setStretchFactor(1, 1);
    connect(m_panes, &QSplitter::splitterMoved, this, [this] { m_listPaneMoved = true; });

    m_toast = new ToastOverlay(this, 3);
    connect(&AppNotifications::instance(), &AppNotifications::appleConnectStoreDidChange, this, &AppleAPIKeyManagerView::reload);
    connect(&AppNotifications::instance(), &AppNotifications::appleAPIKeyAddRequest, this,
            [this](const QVariantMap &) { handleAddKeyRequest(); });
    // Larger text widens the list up to its maximum, so a name beside its badges stays whole,
    // until the user sets the width with the divider.
    VeskStyle::follow(this, [this] {
        if (m_listPaneMoved)
            return;
        const int list = listPaneWidth(VeskTextScale::factor());
        m_panes->setSizes({list, m_panes->isVisible() ? std::max(1, m_panes->width() - list - m_panes->handleWidth()) : 1280});
    });
    rebuildList();
    rebuildDetail();
}

int AppleAPIKeyManagerView::listPaneWidth(double textScale) {
    return std::clamp(int(std::lround(listPaneIdeal * textScale)), listPaneMinimum, listPaneMaximum);
}

std::optional<ToastNote> AppleAPIKeyManagerView::toast() const { return m_toast->note(); }

std::optional<AppleConnectCredentials> AppleAPIKeyManagerView::focusedKey() const {
    const auto find = [&](const QString &id) -> std::optional<AppleConnectCredentials> {
        for (const AppleConnectCredentials &set : m_keySets)
            if (set.keyID == id)
                return set;
        return std::nullopt;
    };
    if (m_focusedKeyID)
        if (auto set = find(*m_focusedKeyID))
            return set;
    if (auto set = find(m_activeKey.keyID))
        return set;
    return m_keySets.isEmpty() ? std::nullopt : std::optional(m_keySets.first());
}

std::optional<AppleConnectCredentials> AppleAPIKeyManagerView::guideCredentials() const {
    return m_editor ? std::optional(m_draft) : focusedKey();
}

void AppleAPIKeyManagerView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (m_services.loadKnownTeams)
        m_services.loadKnownTeams();
    handleAddKeyRequest();
}

void AppleAPIKeyManagerView::knownTeamsChanged() { refreshEditorState(); }

void AppleAPIKeyManagerView::handleAddKeyRequest() {
    if (m_services.takeAddRequest && m_services.takeAddRequest())
        startAdd();
}

void AppleAPIKeyManagerView::reload() {
    m_keySets = AppleConnectStore::loadKeySets(*m_services.defaults);
    m_activeKey = AppleConnectStore::selectedCredentials(*m_services.defaults);
    rebuildList();
    rebuildDetail();
}

void AppleAPIKeyManagerView::resetTeamDetection() {
    m_teamDetection.invalidate();
    m_isDetectingTeam = false;
    m_teamError.reset();
}

void AppleAPIKeyManagerView::startAdd() {
    resetTeamDetection();
    m_statusText.clear();
    m_draft = AppleConnectCredentials{};
    m_editor = Editor{Editor::Kind::add, {}};
    rebuildList();
    rebuildDetail();
}

void AppleAPIKeyManagerView::closeEditor() {
    resetTeamDetection();
    m_editor.reset();
    m_draft = AppleConnectCredentials{};
    rebuildList();
    rebuildDetail();
}

void AppleAPIKeyManagerView::selectKey(const QString &keyID) {
    m_focusedKeyID = keyID;
    m_statusText.clear();
    closeEditor();
}

void AppleAPIKeyManagerView::requestDelete(const QString &keyID) {
    m_pendingDeleteKeyID = keyID;
    QString message = tr("저장된 키 정보를 제거합니다. .p8 파일은 지우지 않습니다.");
    for (const AppleConnectCredentials &set : std::as_const(m_keySets))
        if (set.keyID == keyID) {
            message = set.displayName() + QStringLiteral("\n\n") + message;
            break;
        }
    VeskDialog::present(this, tr("API 키 삭제"), message, std::nullopt,
                        {VeskDialogAction{tr("취소"), VeskDialogAction::Role::cancel, [this] { m_pendingDeleteKeyID.reset(); }},
                         VeskDialogAction{tr("삭제"), VeskDialogAction::Role::destructive, [this] {
                                              if (const auto id = m_pendingDeleteKeyID)
                                                  deleteKey(*id);
                                              m_pendingDeleteKeyID.reset();
                                          }}});
}

void AppleAPIKeyManagerView::deleteKey(const QString &keyID) {
    QString name = keyID;
    for (const AppleConnectCredentials &set : std::as_const(m_keySets))
        if (set.keyID == keyID) {
            name = set.displayName();
            break;
        }
    AppleConnectStore::remove(keyID, *m_services.defaults);
    if (m_editor && m_editor->kind == Editor::Kind::edit && m_editor->keyID == keyID) {
        resetTeamDetection();
        m_editor.reset();
        m_draft = AppleConnectCredentials{};
    }
    if (m_focusedKeyID == keyID)
        m_focusedKeyID.reset();
    m_statusText.clear();
    reload();
    showToast(ToastNote::make(tr("키를 삭제했습니다 · %1").arg(name), VeskColor::ok, QStringLiteral("checkmark.circle.fill")));
}

void AppleAPIKeyManagerView::useKey(const AppleConnectCredentials &keySet) {
    if (!keySet.isComplete()) {
        setStatus(tr("%1 · .p8 파일을 찾을 수 없어 이 키로 바꾸지 않았습니다. 키 관리에서 파일을 다시 지정하세요.").arg(keySet.displayName()));
        return;
    }
    m_statusText.clear();
    AppleConnectStore::selectKeyID(keySet.keyID, *m_services.defaults);
    m_focusedKeyID = keySet.keyID;
    reload();
}

void AppleAPIKeyManagerView::startEdit(const AppleConnectCredentials &keySet) {
    resetTeamDetection();
    m_statusText.clear();
    m_draft = keySet;
    m_focusedKeyID = keySet.keyID;
    m_editor = Editor{Editor::Kind::edit, keySet.keyID};
    rebuildList();
    rebuildDetail();
}

void AppleAPIKeyManagerView::readTeam(const AppleConnectCredentials &keySet) {
    if (m_teamReadKeyID)
        return;
    const QString keyID = keySet.keyID;
    m_teamReadKeyID = keyID;
    m_teamReadErrors.remove(keyID);
    rebuildDetail();
    [](AppleAPIKeyManagerView *self, ResultGuard guard, AppleConnectCredentials keySet, QString keyID,
       AppleConnectClient::Connection connection) -> QCoro::Task<void> {
        QString error;
        try {
            const auto team = co_await AppleConnectStore::detectAndStoreTeam(keySet, connection);
            if (!team)
                error = tr("이 계정에서 팀을 알 수 있는 프로파일 · 인증서를 찾지 못했습니다. 「편집」에서 팀을 고르세요.");
        } catch (const std::exception &e) {
            error = isCredentialFailure(e) ? tr("이 키로 Apple 에 연결하지 못했습니다. 「편집」에서 키 정보를 확인하거나 팀을 고르세요.")
                                           : tr("팀을 읽지 못했습니다. 「편집」에서 팀을 고르세요.");
        }
        if (!guard.stillCurrent())
            co_return;
        if (!error.isEmpty())
            self->m_teamReadErrors.insert(keyID, error);
        self->m_teamReadKeyID.reset();
        self->reload();
        emit self->teamWorkFinished();
    }(this, ResultGuard(this), keySet, keyID, m_services.connection);
}

// --- The key form ---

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
                        : tr("팀을 자동으로 읽지 못했습니다. 팀을 고르거나 Team ID 를 넣은 뒤 다시 저장하세요.");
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
    bool wasActive = false;
    if (editor && editor->kind == Editor::Kind::edit) {
        wasActive = editor->keyID == m_activeKey.keyID;
        // A changed Key ID is a new identity: the old entry must not survive beside it.
        if (AppleConnectCredentials::cleanID(editor->keyID) != saved.keyID)
            AppleConnectStore::remove(editor->keyID, *m_services.defaults);
    }
    const bool select = !editor || editor->kind == Editor::Kind::add || wasActive || !m_activeKey.isComplete();
    resetTeamDetection();
    m_editor.reset();
    m_draft = AppleConnectCredentials{};
    m_focusedKeyID = saved.keyID;
    m_statusText.clear();
    if (select)
        AppleConnectStore::saveAndSelect(saved, *m_services.defaults);
    else
        AppleConnectStore::upsert(saved, *m_services.defaults);
    reload();
    showToast(ToastNote::make(tr("키를 저장했습니다 · ") + saved.displayName(), VeskColor::ok, QStringLiteral("checkmark.circle.fill")));
}

// --- Building the panes ---

void AppleAPIKeyManagerView::setStatus(const QString &text) {
    m_statusText = text;
    const bool show = !text.isEmpty();
    if (show)
        m_status->setText(text);
    if (show == m_statusShown)
        return;
    // The line fades in and out; a fade-out keeps the old text until the line is gone.
    m_statusShown = show;
    m_statusEffect->setEnabled(true);
    if (show)
        m_status->show();
    m_statusFade->stop();
    m_statusFade->setStartValue(m_statusEffect->opacity());
    m_statusFade->setEndValue(show ? 1.0 : 0.0);
    m_statusFade->start();
}

bool AppleAPIKeyManagerView::isStatusSettled() const {
    return m_statusFade->state() == QAbstractAnimation::Stopped && m_status->isVisibleTo(m_status->parentWidget()) == m_statusShown;
}

void AppleAPIKeyManagerView::showToast(const ToastNote &note) { m_toast->setNote(note); }

void AppleAPIKeyManagerView::rebuildList() {
    m_countLabel->setText(tr("저장된 키 %1").arg(m_keySets.size()));
    m_newKeyButton->setEnabled(!(m_editor && m_editor->kind == Editor::Kind::add));
    m_emptyNote->setVisible(m_keySets.isEmpty());
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_rowWidgets.clear();
    const auto focused = focusedKey();
    for (const AppleConnectCredentials &set : std::as_const(m_keySets)) {
        const QString id = set.keyID;
        const bool isFocused = !(m_editor && m_editor->kind == Editor::Kind::add) && focused && focused->keyID == id;
        auto *row = new KeyRow(set, id == m_activeKey.keyID, isFocused, [this, id] { selectKey(id); }, m_rows->parentWidget());
        m_rowWidgets.insert(id, row);
        m_rows->addWidget(row);
    }
    setStatus(m_statusText);
}

void AppleAPIKeyManagerView::rebuildDetail() {
    // The guide keeps its checker and open step while only the detail beside it changes.
    if (m_detailCap) {
        m_detailLayout->removeWidget(m_detailCap);
        delete m_detailCap;
    }
    if (m_editor)
        m_detail = buildEditor();
    else if (const auto focused = focusedKey())
        m_detail = buildCard(*focused);
    else
        m_detail = buildIntro();
    // The cap hands the detail's own re-layouts (a text-size change rewraps its rows) to the row
    // it sits in, at the width the detail really has.
    m_detailCap = new WidthCap(m_detail, QWIDGETSIZE_MAX, m_detailArea);
    m_detailCap->setKeepsChildMinimum(true);
    m_detailLayout->insertWidget(0, m_detailCap, 1);
    if (!m_guide) {
        m_guide = new AppleAPIKeyGuide(m_stacked ? m_guideExpandedStacked : m_guideExpanded, guideCredentials(), m_services.probes, m_detailArea);
        m_guideCap = new KeyGuideCap(m_guide, QWIDGETSIZE_MAX, m_detailArea);
        m_guideCap->setKeepsChildMinimum(true);
        connect(m_guide, &AppleAPIKeyGuide::expandedChanged, this, [this](bool open) {
            (m_stacked ? m_guideExpandedStacked : m_guideExpanded) = open;
        });
        m_detailLayout->addWidget(m_guideCap);
    } else {
        m_guide->setCredentials(guideCredentials());
    }
    applyArrangement();
    arrangeDetail();
}

bool AppleAPIKeyManagerView::sideBySideFits() const {
    // What the two parts need at the present text size: the detail's and the open guide's own
    // minimum, never less than their side-by-side floors. The guide is measured open, so the
    // choice does not flip when the guide opens or closes with it.
    const int detail = std::max(detailMinimum, m_detail->minimumSizeHint().width());
    const int guide = std::max(guideMinimum, m_guide->openMinimumWidth());
    // The pane's content width, leaving room for a vertical scroll bar so its coming and going
    // cannot flip the arrangement either.
    const QMargins margins = m_detailArea->layout()->contentsMargins();
    const int available = m_detailScroll->width() - m_detailScroll->verticalScrollBar()->sizeHint().width() - margins.left() - margins.right();
    return detail <= detailMaximum && guide <= guideMaximum && detail + sideBySideSpacing + guide <= available;
}

void AppleAPIKeyManagerView::arrangeDetail() {
    // Until the pane is on screen its width is not yet its own: there is nothing to measure.
    if (!m_guide || !m_detailScroll->isVisible())
        return;
    const bool stacked = !sideBySideFits();
    if (stacked == m_stacked)
        return;
    m_stacked = stacked;
    m_guide->setExpanded(stacked ? m_guideExpandedStacked : m_guideExpanded);
    applyArrangement();
}

void AppleAPIKeyManagerView::applyArrangement() {
    // Side by side: a row of the detail (420 to 600, taking what is left) and the guide (280 to
    // 520), both kept at least as wide as their content needs; stacked: a column without limits.
    // The floors are the caps' minimum hints, so larger text still raises them.
    m_detailLayout->setDirection(m_stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_detailLayout->setSpacing(m_stacked ? 16 : sideBySideSpacing);
    m_detailCap->setFloorWidth(m_stacked ? 0 : detailMinimum);
    m_detailCap->setCapWidth(m_stacked ? QWIDGETSIZE_MAX : detailMaximum);
    m_detailCap->setMaximumWidth(m_stacked ? QWIDGETSIZE_MAX : detailMaximum);
    m_guideCap->setFloorWidth(m_stacked ? 0 : guideMinimum);
    m_guideCap->setCapWidth(m_stacked ? QWIDGETSIZE_MAX : guideMaximum);
    m_guideCap->setMaximumWidth(m_stacked ? QWIDGETSIZE_MAX : guideMaximum);
    m_detailLayout->setAlignment(m_detailCap, Qt::AlignTop);
    m_detailLayout->setAlignment(m_guideCap, Qt::AlignTop);
}

bool AppleAPIKeyManagerView::eventFilter(QObject *watched, QEvent *event) {
    // The pane coming on screen or taking a new width, or a part that needs a different width (a
    // text-size change restyles them, a report fills the guide), may call for the other
    // arrangement.
    const bool paneChanged = watched == m_detailScroll && (event->type() == QEvent::Show || event->type() == QEvent::Resize);
    if (paneChanged || (watched == m_detailArea && event->type() == QEvent::LayoutRequest))
        arrangeDetail();
    return QWidget::eventFilter(watched, event);
}

QWidget *AppleAPIKeyManagerView::buildCard(const AppleConnectCredentials &set) {
    const bool active = set.keyID == m_activeKey.keyID;
    const bool missing = keyFileMissing(set);
    const bool mismatch = set.keyFileNameMismatch();
    const bool reading = m_teamReadKeyID == set.keyID;
    auto *card = new Panel(m_detailArea);
    auto *column = card->column();

    auto *header = new QVBoxLayout;
    header->setSpacing(6);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    auto *title = new VeskLabel(shownName(set), 18, QFont::DemiBold, VeskColor::ink, card);
    title->setElide(Qt::ElideRight);
    titleRow->addWidget(title);
    if (active)
        titleRow->addWidget(new VeskBadge(tr("사용 중"), VeskBadge::Tone::ok, card));
    titleRow->addStretch(1);
    header->addLayout(titleRow);
    header->addWidget(wrapped(active ? tr("지금 쓰는 키입니다. 아래 기능이 이 키로 Apple 에 연결합니다.")
                                     : tr("저장만 해 둔 키입니다. 「이 키 사용」을 누르면 아래 기능이 이 키로 바뀝니다."),
                              12.5, QFont::Normal, VeskColor::inkSecondary, card));
    column->addLayout(header);

    auto *facts = new QVBoxLayout;
    facts->setSpacing(0);
    const QString team = !set.teamID.isEmpty() ? teamLine(set) : reading ? tr("Apple 에서 팀을 읽는 중…") : tr("아직 모름");
    facts->addWidget(new VeskKeyValueRow(tr("이름"), set.label.isEmpty() ? QStringLiteral("\u2014") : set.label, std::nullopt, false, 110, nullptr, card));
    facts->addWidget(new VeskKeyValueRow(QStringLiteral("Issuer ID"), set.issuerID, std::nullopt, true, 110, nullptr, card));
    facts->addWidget(new VeskKeyValueRow(QStringLiteral("Key ID"), set.keyID, mismatch ? std::optional(VeskTone::warn) : std::nullopt, true, 110,
                                         nullptr, card));
    facts->addWidget(new VeskKeyValueRow(tr(".p8 키 파일"), set.keyPath.isEmpty() ? QStringLiteral("\u2014") : homeAbbreviated(set.keyPath),
                                         missing ? VeskTone::bad : VeskTone::ok, false, 110, nullptr, card));
    facts->addWidget(new VeskKeyValueRow(tr("팀"), team, set.teamID.isEmpty() ? std::optional(VeskTone::warn) : std::nullopt, false, 110,
                                         nullptr, card));
    column->addLayout(facts);

    if (missing)
        column->addWidget(new VeskNotice(tr(".p8 파일을 찾을 수 없어 이 키로 Apple 에 연결할 수 없습니다. 「편집」에서 파일을 다시 고르세요."),
                                         VeskTone::bad, card));
    else if (mismatch)
        column->addWidget(new VeskNotice(tr("Key ID 와 .p8 파일 이름(AuthKey_<Key ID>.p8)이 다릅니다. 「편집」에서 맞춰 주세요."), VeskTone::warn, card));

    const QString trimmedTeam = set.teamID.trimmed();
    if (trimmedTeam.isEmpty() && !missing) {
        auto *prompt = new QVBoxLayout;
        prompt->setSpacing(8);
        const QString error = m_teamReadErrors.value(set.keyID);
        prompt->addWidget(new VeskNotice(error.isEmpty() ? tr("팀이 비어 있습니다. 「팀 읽기」로 Apple 에서 읽거나, 「편집」에서 팀을 고르세요.") : error,
                                         VeskTone::warn, card));
        auto *read = new VeskOutlineButton(reading ? tr("Apple 에서 팀을 읽는 중…") : tr("팀 읽기"), false, 28, card);
        read->setObjectName(QStringLiteral("readTeam"));
        read->setSymbol(QStringLiteral("person.2.badge.gearshape"));
        read->setEnabled(!m_teamReadKeyID);
        connect(read, &QAbstractButton::clicked, this, [this, set] { readTeam(set); });
        prompt->addWidget(read, 0, Qt::AlignLeft);
        column->addLayout(prompt);
    }

    auto *uses = new QVBoxLayout;
    uses->setSpacing(8);
    uses->addWidget(new VeskOverline(tr("이 키를 쓰는 기능"), card));
    // The tags wrap onto further lines rather than squeeze when the card is narrow.
    auto *tagsHost = new QWidget(card);
    auto *tags = new FlowLayout(6, tagsHost);
    for (const KeyUse &use : keyUses())
        tags->addWidget(new VeskTag(use.title, VeskColor::inkSecondary, std::nullopt, tagsHost));
    uses->addWidget(tagsHost);
    column->addLayout(uses);

    // The leading buttons wrap too, before any of them loses its title; "삭제" keeps the far end.
    auto *actions = new QHBoxLayout;
    actions->setSpacing(0);
    auto *leadingHost = new QWidget(card);
    auto *leading = new FlowLayout(8, leadingHost);
    if (!active) {
        auto *use = new VeskFilledButton(tr("이 키 사용"), 32, leadingHost);
        use->setObjectName(QStringLiteral("useKey"));
        use->setEnabled(!missing);
        if (missing)
            use->setToolTip(tr(".p8 파일을 찾을 수 없어 사용할 수 없습니다. 「편집」에서 파일을 한 번 다시 고르면 다음 실행부터 기억합니다."));
        connect(use, &QAbstractButton::clicked, this, [this, set] { useKey(set); });
        leading->addWidget(use);
    }
    auto *edit = new VeskOutlineButton(tr("편집"), false, 32, leadingHost);
    edit->setSymbol(QStringLiteral("pencil"));
    connect(edit, &QAbstractButton::clicked, this, [this, set] { startEdit(set); });
    leading->addWidget(edit);
    if (!missing) {
        auto *reveal = new VeskOutlineButton(tr("Finder에서 보기"), false, 32, leadingHost);
        reveal->setObjectName(QStringLiteral("reveal"));
        reveal->setSymbol(QStringLiteral("folder"));
        const QString path = set.keyPath;
        connect(reveal, &QAbstractButton::clicked, this, [this, path] {
            if (m_services.revealFile)
                m_services.revealFile(path);
        });
        leading->addWidget(reveal);
    }
    actions->addWidget(leadingHost, 1);
    actions->addSpacing(8);
    auto *remove = new VeskOutlineButton(tr("삭제"), true, 32, card);
    const QString id = set.keyID;
    connect(remove, &QAbstractButton::clicked, this, [this, id] { requestDelete(id); });
    actions->addWidget(remove, 0, Qt::AlignTop);
    column->addLayout(actions);
    return card;
}

QWidget *AppleAPIKeyManagerView::buildIntro() {
    auto *card = new Panel(m_detailArea);
    auto *column = card->column();
    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(new VeskSymbolView(QStringLiteral("key"), 18, QFont::DemiBold, VeskColor::accent, true, 1.0, card));
    header->addWidget(wrapped(tr("App Store Connect API 키를 추가하세요"), 17, QFont::DemiBold, VeskColor::ink, card), 1);
    column->addLayout(header);
    column->addWidget(wrapped(tr("Dovenrik 는 Apple 계정 암호 대신 App Store Connect API 키로 개발자 계정에 연결합니다. 키가 있어야 아래 기능을 쓸 수 "
                                 "있습니다."),
                              12.5, QFont::Normal, VeskColor::inkSecondary, card));
    auto *features = new VeskSurface(QMargins(14, 14, 14, 14), 12, card);
    // Unaligned, the box's column gives each row the height its wrapped detail needs at the
    // row's real width; aligned to the top, it would keep the heights of its one-line ideal.
    features->contentLayout()->setAlignment(Qt::Alignment());
    for (const KeyUse &use : keyUses()) {
        // Each use is a widget of its own, so its wrapped detail asks for its height at the
        // width the row really has.
        auto *line = new QWidget(features);
        auto *row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        auto *symbol = new VeskSymbolView(use.symbol, 13, QFont::DemiBold, VeskColor::accent, true, 1.0, line);
        symbol->setFixedWidth(20);
        row->addWidget(symbol, 0, Qt::AlignTop);
        auto *textBox = new QWidget(line);
        auto *text = new QVBoxLayout(textBox);
        text->setContentsMargins(0, 0, 0, 0);
        text->setSpacing(2);
        text->addWidget(new VeskLabel(use.title, 12.5, QFont::DemiBold, VeskColor::ink, textBox));
        text->addWidget(wrapped(use.detail, 11.5, QFont::Normal, VeskColor::inkSecondary, textBox));
        row->addWidget(textBox, 1);
        features->contentLayout()->addWidget(line);
    }
    column->addWidget(features);
    column->addWidget(wrapped(tr("키 정보는 이 Mac 에만 저장되고, .p8 파일은 고른 자리에서 읽기만 합니다. 필요 없어지면 App Store Connect 에서 언제든 "
                                 "폐기할 수 있습니다."),
                              11.5, QFont::Normal, VeskColor::inkTertiary, card));
    auto *add = new VeskFilledButton(tr("새 키 추가"), 32, card);
    add->setSymbol(QStringLiteral("plus"));
    connect(add, &QAbstractButton::clicked, this, &AppleAPIKeyManagerView::startAdd);
    column->addWidget(add, 0, Qt::AlignLeft);
    return card;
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
        edit->setPlaceholderText(placeholder);
        edit->setObjectName(field);
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString &text) { setDraftField(field, text); });
        group->addWidget(new VeskFieldChrome(edit, false, card));
        if (!hint.isEmpty())
            group->addWidget(wrapped(hint, 11, QFont::Normal, VeskColor::inkTertiary, card));
        column->addLayout(group);
        return edit;
    };
    fieldGroup(tr("이름"), tr("예: 회사 계정 · 개인 계정 (선택)"), m_draft.label, QStringLiteral("label"), QString());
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
    auto *teamRow = new QHBoxLayout;
    teamRow->setSpacing(8);
    m_form.teamPickerHost = new QWidget(card);
    auto *pickerHost = new QHBoxLayout(m_form.teamPickerHost);
    pickerHost->setContentsMargins(0, 0, 0, 0);
    // The card may be only 420 wide: the picker gives way so both fields stay usable.
    m_form.teamPickerHost->setMaximumWidth(200);
    teamRow->addWidget(m_form.teamPickerHost, 1);
    m_form.teamID = new QLineEdit(m_draft.teamID, card);
    m_form.teamID->setPlaceholderText(QStringLiteral("Team ID"));
    m_form.teamID->setObjectName(QStringLiteral("teamID"));
    connect(m_form.teamID, &QLineEdit::textEdited, this, [this](const QString &t) { setDraftField(QStringLiteral("teamID"), t); });
    auto *teamIDChrome = new VeskFieldChrome(m_form.teamID, false, card);
    teamIDChrome->setMaximumWidth(180);
    teamIDChrome->setMinimumWidth(96);
    teamRow->addWidget(teamIDChrome);
    m_form.teamName = new QLineEdit(m_draft.teamName, card);
    m_form.teamName->setPlaceholderText(tr("팀 이름"));
    m_form.teamName->setObjectName(QStringLiteral("teamName"));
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
    connect(cancel, &QAbstractButton::clicked, this, &AppleAPIKeyManagerView::closeEditor);
    buttons->addWidget(cancel);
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
    while (QLayoutItem *item = mismatchLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_draft.keyFileNameMismatch()) {
        const QString fromName = AppleConnectCredentials::keyIDFromFileName(QFileInfo(m_draft.keyPath).fileName()).value_or(QString());
        mismatchLayout->addWidget(new VeskNotice(tr("Key ID(") + TextRules::trimmed(m_draft.keyID, TrimSet::whitespace) + tr(")와 .p8 파일(") +
                                                     fromName + tr(")이 서로 다른 키입니다. 이대로면 Apple 이 401 로 거절합니다."),
                                                 VeskTone::warn, m_form.mismatchHost));
    }
    m_form.mismatchHost->setVisible(m_draft.keyFileNameMismatch());

    // The team picker follows the known teams and the typed team.
    auto *pickerLayout = m_form.teamPickerHost->layout();
    while (QLayoutItem *item = pickerLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto *picker = new QComboBox;
    picker->setObjectName(QStringLiteral("teamPicker"));
    picker->addItem(tr("직접 입력 / 자동 감지"), QString());
    for (const TeamOption &option : teamOptions())
        picker->addItem(option.label, option.id);
    picker->setCurrentIndex(std::max(0, picker->findData(teamSelection())));
    connect(picker, &QComboBox::activated, this, [this, picker](int index) {
        const QString id = picker->itemData(index).toString();
        QMetaObject::invokeMethod(this, [this, id] { setTeamSelection(id); }, Qt::QueuedConnection);
    });
    picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker->setMinimumContentsLength(8);
    pickerLayout->addWidget(new PickerChrome(picker, 320, std::nullopt, m_form.teamPickerHost));

    m_form.teamCaption->setColor(m_teamError ? VeskColor::bad : VeskColor::inkSecondary);
    auto *noteLayout = m_form.teamNoteHost->layout();
    while (QLayoutItem *item = noteLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_teamError)
        noteLayout->addWidget(new VeskNotice(*m_teamError, VeskTone::warn, m_form.teamNoteHost));
    else
        noteLayout->addWidget(wrapped(tr("비워 두면 저장할 때 Apple 에서 팀을 읽어 채웁니다 (못 읽으면 팀을 골라 달라고 알려 드립니다). 프로젝트 팀과 같은 키는 "
                                         "자동으로 선택됩니다."),
                                      11, QFont::Normal, VeskColor::inkTertiary, m_form.teamNoteHost));

    const bool complete = m_draft.isComplete();
    m_form.save->setText(m_isDetectingTeam ? tr("팀 확인 중…") : tr("저장"));
    m_form.save->setEnabled(complete && !m_isDetectingTeam);
    m_form.save->setToolTip(complete ? QString() : tr("Issuer ID, Key ID, .p8 파일을 모두 지정하세요"));
    if (m_guide)
        m_guide->setCredentials(guideCredentials());
}

void AppleAPIKeyManagerView::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), VeskPalette::canvas());
    // The list pane sits on the card colour, as the other key screens' lists do.
    if (auto *first = layout()->itemAt(0)->widget())
        p.fillRect(first->geometry(), VeskPalette::surface());
}
