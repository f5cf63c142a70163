#include "appstoreconnect/views/AppleAPIKeyManagerView.h"

#include "appstoreconnect/AppleConnectProfiles.h"
#include "appstoreconnect/AppleConnectStore.h"
#include "appstoreconnect/views/AppleAPIKeyGuide.h"
#include "appstoreconnect/views/AppleAPIKeyManagerParts.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "platform/AppNotifications.h"
#include "platform/Defaults.h"
#include "platform/FileBookmark.h"
#include "platform/FileReveal.h"
#include "platform/PlatformWords.h"
#include "platform/ResultGuard.h"
#include "ui/LayoutEmptying.h"
#include "ui/ShellPage.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskToast.h"
#include "ui/WidthCap.h"
#include "ui/VeskPressable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

#include <QCoro/QCoroTask>

// The API-keys tab: its panes, the list of key sets and what the buttons do. The detail's key
// card and introduction are built in AppleAPIKeyManagerCards.cpp, the key form in
// AppleAPIKeyManagerEditor.cpp.

namespace {

using namespace AppleAPIKeyManagerParts;

struct AppleAPIKeyManagerViewTexts {
    Q_DECLARE_TR_FUNCTIONS(AppleAPIKeyManagerView)
};

void clearScrollBackground(QScrollArea *scroll) {
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent}"));
}

// One key set in the list: a clickable rounded row whose colours tell its file's state.
class KeyRow : public QWidget {
public:
    KeyRow(const AppleConnectCredentials &set, bool active, bool focused, std::function<void()> onClick, QWidget *parent)
        : QWidget(parent), m_active(active), m_focused(focused), m_missing(keyFileMissing(set)),
          m_mismatch(set.keyFileNameMismatch()), m_onClick(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
        setToolTip(set.displayName().toHtmlEscaped());
        // Tab reaches every saved key, so another can be chosen by the keys.
        VeskPressable::apply(this, QString(), [this] { m_onClick(); });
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
    return {{tr("프로파일 다운로드"),
             //: %1 is this computer with its particle: "이 컴퓨터에".
             tr("Apple 에 있는 프로파일을 불러와 %1 설치합니다. 만료된 프로파일도 같은 설정으로 갱신합니다.")
                 .arg(PlatformWords::thisComputer(PlatformWords::Particle::at)),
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
    // The count takes a second line rather than push the button past the pane's narrowest width.
    m_countLabel->setWrap(true);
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
    // Both panes reach the page's lower edge and scroll under its bottom bar.
    ShellPage::scrollUnderPageBottomBar(listScroll);

    auto *detailScroll = new QScrollArea(m_panes);
    m_detailScroll = detailScroll;
    ShellPage::scrollUnderPageBottomBar(detailScroll);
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
    // The keys go to the form's first field, not round the toolbar and the guide.
    if (m_form.label)
        m_form.label->setFocus(Qt::OtherFocusReason);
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
    if (!AppleConnectStore::remove(keyID, *m_services.defaults)) {
        // The key stays listed and stored: said, never shown as deleted.
        setStatus(tr("%1 · 키를 삭제하지 못했습니다 · %2").arg(name, m_services.defaults->writeError()));
        return;
    }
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
    if (!AppleConnectStore::selectKeyID(keySet.keyID, *m_services.defaults)) {
        setStatus(tr("%1 · 이 키로 바꾸지 못했습니다 · %2").arg(keySet.displayName(), m_services.defaults->writeError()));
        return;
    }
    m_statusText.clear();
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
            const AppleConnectStore::StoredTeam read = co_await AppleConnectStore::detectAndStoreTeam(keySet, connection);
            if (!read.team)
                error = tr("이 계정에서 팀을 알 수 있는 프로파일 · 인증서를 찾지 못했습니다. 「편집」에서 팀을 고르세요.");
            else if (read.unsaved) {
                // The key keeps what it had, and says the read team did not stick.
                AppleConnectCredentials withTeam = keySet;
                withTeam.teamID = read.team->teamID;
                withTeam.teamName = read.team->teamName;
                //: %1 is the team read from Apple ("Acme · ABCDE12345"), %2 the system's reason.
                error = tr("팀 %1 · Apple 에서 읽었지만 저장하지 못했습니다 · %2").arg(teamLine(withTeam), *read.unsaved);
            }
        } catch (const std::exception &e) {
            error = isCredentialFailure(e) ? tr("이 키로 Apple 에 연결하지 못했습니다. 「편집」에서 키 정보를 확인하거나 팀을 고르세요.")
                                           : tr("팀을 읽지 못했습니다. %1 「편집」에서 팀을 고르세요.").arg(failureReason(e));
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
    // A row the keys were on is built anew: the keys stay on the focused key's row.
    const QWidget *focus = QApplication::focusWidget();
    const bool keysOnRow = std::any_of(m_rowWidgets.cbegin(), m_rowWidgets.cend(),
                                       [focus](const QWidget *row) { return focus && (row == focus || row->isAncestorOf(focus)); });
    LayoutEmptying::empty(m_rows, LayoutEmptying::Disposal::now);
    m_rowWidgets.clear();
    const auto focused = focusedKey();
    for (const AppleConnectCredentials &set : std::as_const(m_keySets)) {
        const QString id = set.keyID;
        const bool isFocused = !(m_editor && m_editor->kind == Editor::Kind::add) && focused && focused->keyID == id;
        auto *row = new KeyRow(set, id == m_activeKey.keyID, isFocused, [this, id] { selectKey(id); }, m_rows->parentWidget());
        m_rowWidgets.insert(id, row);
        m_rows->addWidget(row);
    }
    if (keysOnRow || m_focusRowOnRebuild) {
        m_focusRowOnRebuild = false;
        if (const auto key = focusedKey(); key && m_rowWidgets.contains(key->keyID)) {
            // A row just added shows only once its layout gets round to it; a hidden row takes no focus.
            QWidget *row = m_rowWidgets.value(key->keyID);
            row->show();
            row->setFocus(Qt::OtherFocusReason);
        }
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

void AppleAPIKeyManagerView::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), VeskPalette::canvas());
    // The list pane sits on the card colour, as the other key screens' lists do.
    if (auto *first = layout()->itemAt(0)->widget())
        p.fillRect(first->geometry(), VeskPalette::surface());
}
