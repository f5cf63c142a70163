#include "playlisting/views/PlayStoreTracksSection.h"

#include "jobspec/PlayPublishConfig.h"
#include "play/PlayStoreHistory.h"
#include "play/PlayStoreReadiness.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleasePublishing.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "ui/FieldLength.h"
#include "ui/LayoutEmptying.h"
#include "ui/ReviewCards.h"
#include "ui/ShellPage.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/WidgetBox.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>

#include <cmath>

namespace {
using StatusKind = PlayStoreTrackStatus::Kind;

VeskLabel *trackText(const QString &text, double points, VeskColor color) {
    auto *label = new VeskLabel(text, points, QFont::Normal, color);
    label->setWrap(true);
    return label;
}

QScrollArea *trackScroll(QWidget *content) {
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    ShellPage::scrollUnderPageBottomBar(scroll);
    return scroll;
}

// The list pane: the surface colour with a hairline along its trailing edge.
class TrackListPane : public QWidget {
public:
    TrackListPane() { VeskStyle::follow(this); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), VeskPalette::surface());
        painter.fillRect(QRect(width() - 1, 0, 1, height()), VeskPalette::hairline());
    }
};

// A track's card: the whole rounded rectangle is the click target.
class TrackCard : public QAbstractButton {
public:
    explicit TrackCard(bool selected) : m_selected(selected) {
        setCursor(Qt::PointingHandCursor);
        // Its height follows its width: the tags take a further line in a narrow list.
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        VeskStyle::follow(this);
    }
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double inset = m_selected ? 0.75 : 0.5;
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 10),
                                 m_selected ? VeskPalette::accentSoft() : VeskPalette::canvas(),
                                 m_selected ? VeskPalette::accent() : VeskPalette::hairline(), m_selected ? 1.5 : 1);
    }

private:
    bool m_selected;
};

QString fractionPercent(const PlayStoreRelease &release) { return rolloutPercentText(release.userFraction.value_or(1.0)); }
} // namespace

PlayStoreTracksSection::PlayStoreTracksSection(const PlayStoreReleaseParts &parts, QWidget *parent)
    : QWidget(parent), m_parts(parts) {
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    connect(&parts.listing, &PlayStoreReleaseListing::snapshotChanged, this, &PlayStoreTracksSection::followSnapshot);
    connect(&parts.listing, &PlayStoreReleaseListing::appChanged, this, &PlayStoreTracksSection::refreshState);
    connect(&parts.status, &PlayStoreReleaseStatus::statusChanged, this, &PlayStoreTracksSection::refreshState);
    rebuild();
}

void PlayStoreTracksSection::followSnapshot() {
    const std::optional<PlayStoreSnapshot> &snapshot = m_parts.listing.snapshot();
    if (m_listedTracks != (snapshot ? snapshot->tracks : QList<PlayStoreTrack>())) rebuildList();
    if (m_pane)
        m_pane->followSnapshot();
    else
        refreshBundles();
    refreshState();
}

void PlayStoreTracksSection::rebuildList() {
    QWidget *list = buildTrackList();
    delete m_row->replaceWidget(m_list, list);
    delete m_list;
    m_list = list;
    m_list->show();
}

void PlayStoreTracksSection::refreshBundles() {
    const std::optional<PlayStoreSnapshot> &snapshot = m_parts.listing.snapshot();
    if (!m_bundlesHolder || m_shownBundles == (snapshot ? snapshot->bundles : QList<PlayStoreBundle>())) return;
    LayoutEmptying::empty(m_bundlesHolder, LayoutEmptying::Disposal::now);
    m_bundlesHolder->addWidget(buildBundles());
}

void PlayStoreTracksSection::rebuild() {
    QWidget *list = buildTrackList();
    QWidget *right = nullptr;
    if (m_selectedTrackName) {
        m_pane = new PlayStoreTrackReleasePane(m_parts, *m_selectedTrackName, m_form,
                                               [this](const PlayStoreTrackChoice &stage) { selectStage(stage); });
        connect(m_pane, &PlayStoreTrackReleasePane::releaseRequested, this, &PlayStoreTracksSection::releaseRequested);
        right = m_pane;
    } else {
        right = trackScroll(buildOverview());
    }
    if (m_list) {
        delete m_row->replaceWidget(m_list, list);
        delete m_list;
        delete m_row->replaceWidget(m_right, right);
        delete m_right;
    } else {
        m_row->addWidget(list);
        m_row->addWidget(right, 1);
    }
    m_list = list;
    m_right = right;
    m_list->show();
    m_right->show();
    refreshState();
}

void PlayStoreTracksSection::refreshState() {
    if (m_loading) m_loading->setVisible(m_parts.listing.isLoading());
    if (m_create) {
        const std::optional<QString> problem = m_parts.publishing.closedTrackNameProblem(m_newTrackName);
        m_create->setEnabled(!problem && m_parts.status.busyAction().isEmpty());
        m_newTrackProblem->setText(problem.value_or(QString()));
        m_newTrackProblem->setVisible(problem && !m_newTrackName.isEmpty());
    }
}

QWidget *PlayStoreTracksSection::buildTrackList() {
    auto *pane = new TrackListPane;
    pane->setFixedWidth(300);
    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 12, 1, 0);
    column->setSpacing(8);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(14, 0, 14, 0);
    header->addWidget(new VeskLabel(tr("트랙"), 13, QFont::DemiBold, VeskColor::ink));
    header->addStretch();
    m_loading = new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small);
    header->addWidget(m_loading);
    column->addLayout(header);
    const std::optional<PlayStoreSnapshot> &snapshot = m_parts.listing.snapshot();
    const QList<PlayStoreTrack> tracks = snapshot ? snapshot->tracks : QList<PlayStoreTrack>();
    m_listedTracks = tracks;
    if (tracks.isEmpty()) {
        auto *none = new QWidget;
        auto *noneColumn = new QVBoxLayout(none);
        noneColumn->setContentsMargins(14, 0, 14, 0);
        noneColumn->setSpacing(6);
        noneColumn->addWidget(new VeskLabel(tr("이 앱에 트랙이 없습니다."), 12.5, QFont::Normal, VeskColor::inkTertiary));
        noneColumn->addWidget(trackText(tr("Play Console 에서 트랙을 만들면 여기에 나타납니다."), 11.5, VeskColor::inkTertiary));
        column->addWidget(none);
    }
    auto *cards = new QWidget;
    auto *cardColumn = new QVBoxLayout(cards);
    cardColumn->setContentsMargins(10, 0, 10, 8);
    cardColumn->setSpacing(6);
    m_cards.clear();
    for (const PlayStoreTrack &track : tracks)
        cardColumn->addWidget(buildTrackCard(track));
    cardColumn->addStretch();
    QScrollArea *scroll = trackScroll(cards);
    scroll->viewport()->setAutoFillBackground(false);
    cards->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    return pane;
}

QWidget *PlayStoreTracksSection::buildTrackCard(const PlayStoreTrack &track) {
    const bool selected = m_selectedTrackName == track.name;
    auto *card = new TrackCard(selected);
    card->setToolTip(tr("이 트랙의 릴리스 만들기"));
    card->setAccessibleName(track.name);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(5);
    auto *name = new VeskLabel(track.name, 12, QFont::Normal, VeskColor::ink);
    name->setFontSpec(12, QFont::Normal, true);
    name->setElide(Qt::ElideRight);
    column->addWidget(name);
    const std::optional<PlayStoreRelease> live = track.liveRelease();
    // The kind and the state side by side, the state on a line of its own where the list is too
    // narrow for both at a large text size.
    column->addWidget(WidgetBox::flow(
        card, 6,
        {new VeskTag(PlayStoreTrackChoice::title(PlayStoreTrackChoice::fromTrackName(track.name).kind),
                     live ? VeskColor::ok : VeskColor::inkSecondary),
         live ? new VeskTag(live->status.title(), live->status.kind == StatusKind::inProgress ? VeskColor::orange : VeskColor::ok)
              : new VeskTag(tr("배포 없음"), VeskColor::inkSecondary)}));
    if (live) {
        QString line = QStringLiteral("versionCode ") + (live->versionCodes.isEmpty() ? QStringLiteral("-") : live->versionCodes.first());
        if (live->status.kind == StatusKind::inProgress || live->status.kind == StatusKind::halted)
            line += QStringLiteral("  · ") + fractionPercent(*live);
        auto *facts = new VeskLabel(line, 11, QFont::Normal, VeskColor::inkTertiary);
        facts->setFontSpec(11, QFont::Normal, true);
        facts->setObjectName(QStringLiteral("trackFacts"));
        column->addWidget(facts);
    }
    for (QWidget *child : card->findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QString trackName = track.name;
    connect(card, &QAbstractButton::clicked, this, [this, trackName] {
        // The click rebuilds the list, card included: not while its own signal runs.
        QMetaObject::invokeMethod(this, [this, trackName] { clickTrack(trackName); }, Qt::QueuedConnection);
    });
    m_cards << card;
    return card;
}

void PlayStoreTracksSection::clickTrack(const QString &name) {
    if (m_selectedTrackName == name) {
        m_selectedTrackName.reset();
        rebuild();
        return;
    }
    selectTrack(name);
}

void PlayStoreTracksSection::selectTrack(const QString &name) {
    m_parts.publishing.setConfiguredUploadTrack(PlayStoreTrackChoice::fromTrackName(name));
    m_selectedTrackName = name;
    const std::optional<PlayStoreSnapshot> &snapshot = m_parts.listing.snapshot();
    const PlayStoreTrack *track = snapshot ? snapshot->track(name) : nullptr;
    const PlayStoreReleaseFormDefaults defaults = m_parts.publishing.releaseFormDefaults(track);
    m_form.versionCode = defaults.versionCode;
    m_form.status = defaults.status;
    m_form.rolloutFraction = defaults.userFraction.value_or(0.1);
    m_form.rolloutText.clear();
    m_form.releaseName.clear();
    m_form.releaseNotes.clear();
    if (track)
        if (const std::optional<PlayStoreRelease> live = track->liveRelease())
            m_form.releaseNotes = live->releaseNotes.value(m_parts.listing.config().releaseNotesLanguage);
    rebuild();
}

void PlayStoreTracksSection::selectStage(const PlayStoreTrackChoice &stage) { selectTrack(stage.trackName()); }

QWidget *PlayStoreTracksSection::buildOverview() {
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(22, 14, 22, 22);
    column->setSpacing(16);
    m_bundlesHolder = new QVBoxLayout;
    m_bundlesHolder->setContentsMargins(0, 0, 0, 0);
    m_bundlesHolder->addWidget(buildBundles());
    column->addLayout(m_bundlesHolder);

    auto *pointer = new VeskSurface(QMargins(20, 18, 20, 18), 14);
    pointer->addContent(new VeskSectionTitle(tr("왼쪽에서 트랙을 고르세요"), QStringLiteral("hand.tap")));
    pointer->addContent(trackText(tr("트랙에 릴리스를 만들면 그 트랙의 사용자에게 버전이 전달됩니다. Google Play 는 심사에 내는 "
                                   "화면이 따로 없고, 변경을 커밋하면 검토로 나갑니다."),
                                12.5, VeskColor::inkSecondary));
    column->addWidget(pointer);

    auto *limits = new VeskSurface(QMargins(20, 18, 20, 18), 14);
    limits->addContent(new VeskSectionTitle(tr("이 화면에서 할 수 없는 것"), QStringLiteral("exclamationmark.bubble")));
    for (const QString &item : {tr("국가 지정(countryTargeting) — 프로덕션 트랙의 단계적 출시에서만 쓸 수 있습니다"),
                                tr("이미지 · 스크린샷 순서 변경 — 지운 뒤 파일로 다시 올려야 합니다"),
                                tr("트랙을 지우는 것 — 비활성(inactive)으로 낮출 수는 있어도 되돌릴 수 없습니다"),
                                tr("콘텐츠 등급 · 데이터 안전 · 앱 보호 — 전부 Play Console 전용")}) {
        auto *line = new QWidget;
        auto *row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(new VeskLabel(QStringLiteral("·"), 12, QFont::Normal, VeskColor::inkTertiary), 0, Qt::AlignTop);
        row->addWidget(trackText(item, 12, VeskColor::inkSecondary), 1);
        limits->addContent(line);
    }
    column->addWidget(limits);
    column->addWidget(buildClosedTrackCard());
    column->addStretch();
    return content;
}

QWidget *PlayStoreTracksSection::buildBundles() {
    const std::optional<PlayStoreSnapshot> &snapshot = m_parts.listing.snapshot();
    const QList<PlayStoreBundle> bundles = snapshot ? snapshot->bundles : QList<PlayStoreBundle>();
    m_shownBundles = bundles;
    auto *card = new VeskSurface(QMargins(20, 18, 20, 18), 14);
    auto *count = new VeskLabel(tr("%n개", nullptr, int(bundles.size())), 11.5, QFont::Normal, VeskColor::inkTertiary);
    count->setFontSpec(11.5, QFont::Normal, true);
    card->addContent(new VeskSectionTitle(tr("이 앱에 올라간 번들"), QStringLiteral("shippingbox"), count));
    if (bundles.isEmpty()) {
        card->addContent(trackText(tr("이 앱에 AAB 가 한 번도 올라간 적이 없습니다. Play 는 최소 1회 업로드된 앱만 API 로 다룰 수 "
                                    "있습니다 — 먼저 Play Console 에서 직접 올리세요."),
                                 12.5, VeskColor::bad));
        return card;
    }
    for (int i = 0; i < std::min<int>(12, bundles.size()); ++i) {
        auto *line = new QWidget;
        auto *row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        auto *code = new VeskLabel(tr("versionCode %1").arg(bundles[i].versionCode), 12.5, QFont::Normal, VeskColor::ink);
        code->setFontSpec(12.5, QFont::Normal, true);
        row->addWidget(code);
        if (!bundles[i].sha256.isEmpty()) {
            auto *hash = new VeskLabel(QStringLiteral("sha256 ") + bundles[i].sha256.left(16) + QStringLiteral("…"), 11,
                                       QFont::Normal, VeskColor::inkTertiary);
            hash->setFontSpec(11, QFont::Normal, true);
            row->addWidget(hash);
        }
        row->addStretch();
        card->addContent(line);
    }
    if (bundles.size() > 12)
        card->addContent(new VeskLabel(tr("외 %1개 더 있음").arg(bundles.size() - 12), 11.5, QFont::Normal, VeskColor::inkTertiary));
    return card;
}

QWidget *PlayStoreTracksSection::buildClosedTrackCard() {
    auto *card = new VeskSurface(QMargins(20, 18, 20, 18), 14);
    card->addContent(new VeskSectionTitle(tr("비공개 테스트 트랙 만들기"), QStringLiteral("plus.rectangle.on.rectangle")));
    card->addContent(trackText(tr("비공개 테스트 트랙은 이 화면에서 바로 만들 수 있습니다. 공개 테스트 · 프로덕션은 Play 가 자동으로 "
                                "만듭니다."),
                             12, VeskColor::inkSecondary));
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 2, 0, 0);
    row->setSpacing(8);
    m_newTrackField = new QLineEdit(m_newTrackName);
    FieldLength::hold(m_newTrackField, FieldLength::name);
    m_newTrackField->setFrame(false);
    m_newTrackField->setPlaceholderText(tr("새 트랙 이름 (예: QA 서버)"));
    m_newTrackField->setAccessibleName(tr("새 트랙 이름"));
    VeskStyle::follow(m_newTrackField, [field = m_newTrackField] { field->setFont(VeskFont::scaled(12)); });
    connect(m_newTrackField, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_newTrackName = text;
        refreshState();
    });
    connect(m_newTrackField, &QLineEdit::returnPressed, this, &PlayStoreTracksSection::requestNewTrack);
    auto *chrome = new VeskFieldChrome(m_newTrackField, false);
    chrome->setMaximumWidth(260);
    row->addWidget(chrome, 1);
    m_create = new VeskOutlineButton(tr("만들기"), false, 28);
    connect(m_create, &QAbstractButton::clicked, this, &PlayStoreTracksSection::requestNewTrack);
    row->addWidget(m_create);
    row->addStretch();
    card->addContent(line);
    m_newTrackProblem = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::bad);
    m_newTrackProblem->setWrap(true);
    card->addContent(m_newTrackProblem);
    card->addContent(new VeskNotice(tr("만들면 되돌릴 수 없습니다. 커밋할 때 Play Console 에 쌓여 있던 검토 대기 변경까지 함께 검토로 "
                                       "나갑니다."),
                                    VeskTone::warn));
    return card;
}

void PlayStoreTracksSection::requestNewTrack() {
    if (m_parts.publishing.closedTrackNameProblem(m_newTrackName) || m_confirm) return;
    // Return in the name field reaches here while the button is disabled: say why.
    if (m_parts.status.refuseWhileBusy()) return;
    const QString name = m_newTrackName;
    PlayStoreReleaseStatus *status = &m_parts.status;
    PlayStoreReleasePublishing *publishing = &m_parts.publishing;
    // Creating cannot be undone, so the button that does it is never the Return default.
    m_confirm = VeskDialog::present(this, tr("비공개 테스트 트랙을 만들까요?"),
                                    tr("「%1」 비공개 테스트 트랙을 만듭니다. 되돌릴 수 없으며, 커밋할 때 Play Console "
                                       "에 쌓여 있던 검토 대기 변경까지 함께 "
                                       "검토로 나갑니다.")
                                        .arg(name),
                                    std::nullopt,
                                    {{tr("취소"), VeskDialogAction::Role::cancel, {}},
                                     {tr("만들기"), VeskDialogAction::Role::destructive, [status, publishing, name] {
                                          if (!status->refuseWhileBusy()) publishing->createClosedTrack(name);
                                      }}});
}
