#include "playlisting/views/PlayStoreTrackReleasePane.h"

#include "base/TextRules.h"
#include "jobspec/PlayPublishConfig.h"
#include "kit/VeskPalette.h"
#include "play/PlayStoreHistory.h"
#include "play/PlayStoreReadiness.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleasePublishing.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "ui/FieldLength.h"
#include "ui/LayoutEmptying.h"
#include "ui/ReviewCards.h"
#include "ui/ShellPage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextBox.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {
using StatusKind = PlayStoreTrackStatus::Kind;

const QList<StatusKind> statusOrder{StatusKind::draft, StatusKind::inProgress, StatusKind::completed, StatusKind::halted};

bool carriesFraction(const PlayStoreTrackStatus &status) {
    return status.kind == StatusKind::inProgress || status.kind == StatusKind::halted;
}

VeskLabel *formLabel(const QString &text) { return new VeskLabel(text, 11.5, QFont::DemiBold, VeskColor::inkTertiary); }

QWidget *formField(const QString &label, const QList<QWidget *> &parts) {
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(5);
    column->addWidget(formLabel(label));
    for (QWidget *part : parts)
        column->addWidget(part, 0, part->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed ? Qt::AlignLeft : Qt::Alignment());
    return box;
}

VeskLabel *formText(const QString &text, double points, VeskColor color) {
    auto *label = new VeskLabel(text, points, QFont::Normal, color);
    label->setWrap(true);
    return label;
}

// A rounded field frame in the window background with a hairline, as the form's own fields use.
QWidget *formFrame(QWidget *inner, int horizontal, int vertical) {
    auto *frame = new ReviewBox(8, VeskColor::canvas);
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(horizontal, vertical, horizontal, vertical);
    // The field fills the frame's height, however much taller than its text the frame is.
    inner->setSizePolicy(inner->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    // A frameless line edit still paints its panel in the field colour, which covered the frame
    // between its rounded ends: it is see-through, the frame is the field.
    // Its text then takes the frame's inks, light or dark.
    if (auto *edit = qobject_cast<QLineEdit *>(inner)) {
        edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
        VeskStyle::follow(edit, [edit] {
            QPalette palette = edit->palette();
            palette.setColor(QPalette::Text, VeskPalette::ink());
            palette.setColor(QPalette::PlaceholderText, VeskPalette::inkTertiary());
            edit->setPalette(palette);
        });
    }
    layout->addWidget(inner);
    return frame;
}

// The fraction as the field shows it: at most four fraction digits, in the user's language.
QString fractionText(double fraction) {
    QString text = QLocale().toString(fraction, 'f', 4);
    const QString point = QLocale().decimalPoint();
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

// A stage of the picker: its whole row is the click target, as tall as its texts need.
class StageButton : public QAbstractButton {
public:
    StageButton() {
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(); }
    QSize minimumSizeHint() const override { return layout() ? layout()->minimumSize() : QSize(); }

protected:
    void paintEvent(QPaintEvent *) override {}
};

} // namespace

const QStringList PlayStoreTrackReleasePane::notesLanguages{QStringLiteral("ko-KR"), QStringLiteral("en-US"),
                                                            QStringLiteral("ja-JP"), QStringLiteral("zh-CN"),
                                                            QStringLiteral("zh-TW"), QStringLiteral("es-ES")};

PlayStoreTrackReleasePane::PlayStoreTrackReleasePane(const PlayStoreReleaseParts &parts, QString trackName,
                                                     PlayStoreReleaseForm &form,
                                                     std::function<void(const PlayStoreTrackChoice &)> selectStage,
                                                     QWidget *parent)
    : QWidget(parent), m_parts(parts), m_trackName(std::move(trackName)), m_form(form),
      m_selectStage(std::move(selectStage)) {
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(22, 14, 22, 22);
    column->setSpacing(16);
    column->addWidget(buildForm());
    column->addWidget(buildNotes());
    m_liveHolder = new QVBoxLayout;
    m_liveHolder->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_liveHolder);
    column->addStretch();
    scroll->setWidget(content);
    ShellPage::scrollUnderPageBottomBar(scroll);
    root->addWidget(scroll);
    // The notes language is the publish settings'; the button waits for the action that runs.
    connect(&parts.listing, &PlayStoreReleaseListing::appChanged, this, &PlayStoreTrackReleasePane::refresh);
    connect(&parts.status, &PlayStoreReleaseStatus::statusChanged, this, &PlayStoreTrackReleasePane::refresh);
    followSnapshot();
}

void PlayStoreTrackReleasePane::followSnapshot() {
    m_trackTag->setVisible(track() != nullptr);
    refreshVersions();
    refreshLiveRelease();
    refresh();
}

void PlayStoreTrackReleasePane::refreshVersions() {
    const std::optional<PlayStoreSnapshot> &snapshot = m_parts.listing.snapshot();
    const QList<PlayStoreBundle> bundles = snapshot ? snapshot->bundles : QList<PlayStoreBundle>();
    if (m_shownBundles == bundles) return;
    m_shownBundles = bundles;
    m_version->clear();
    m_version->addItem(tr("고르세요"), QString());
    for (const PlayStoreBundle &bundle : bundles)
        m_version->addItem(tr("versionCode %1").arg(bundle.versionCode), QString::number(bundle.versionCode));
    m_version->setVisible(!bundles.isEmpty());
    m_noBundles->setVisible(bundles.isEmpty());
}

void PlayStoreTrackReleasePane::refreshLiveRelease() {
    const PlayStoreTrack *open = track();
    const std::optional<PlayStoreRelease> live = open ? open->liveRelease() : std::nullopt;
    if (m_shownLive == live) return;
    m_shownLive = live;
    // The card holds no field: made again whole.
    LayoutEmptying::empty(m_liveHolder, LayoutEmptying::Disposal::now);
    if (live) m_liveHolder->addWidget(buildLiveRelease(*live));
}

const PlayStoreTrack *PlayStoreTrackReleasePane::track() const {
    const std::optional<PlayStoreSnapshot> &snapshot = m_parts.listing.snapshot();
    return snapshot ? snapshot->track(m_trackName) : nullptr;
}

PlayStoreReleaseDraft PlayStoreTrackReleasePane::draft() const {
    PlayStoreReleaseDraft draft;
    const std::optional<PlayStoreSnapshot> &snapshot = m_parts.listing.snapshot();
    draft.packageName = snapshot ? snapshot->packageName : QString();
    draft.track = track() ? m_trackName : QString();
    draft.versionCodes = playStoreReleaseVersionCodes(m_form.versionCode, track());
    draft.status = m_form.status;
    if (carriesFraction(m_form.status))
        draft.userFraction = m_form.rolloutFraction;
    draft.releaseName = m_form.releaseName;
    draft.notes = m_form.releaseNotes;
    draft.notesLanguage = m_parts.listing.config().releaseNotesLanguage;
    return draft;
}

std::optional<QString> PlayStoreTrackReleasePane::problem() const {
    const std::optional<PlayStoreSnapshot> &snapshot = m_parts.listing.snapshot();
    if (!track() || !snapshot)
        return tr("트랙을 고르세요.");
    return playStoreReleaseProblem(draft(), *snapshot);
}

QWidget *PlayStoreTrackReleasePane::buildForm() {
    auto *card = new VeskSurface(QMargins(20, 18, 20, 18), 14);
    // Shown while Google Play lists the track.
    m_trackTag = new VeskTag(m_trackName + QStringLiteral(" · ") +
                                 PlayStoreTrackChoice::title(PlayStoreTrackChoice::fromTrackName(m_trackName).kind),
                             VeskColor::accent);
    card->addContent(new VeskSectionTitle(tr("릴리스 만들기"), QStringLiteral("paperplane"), m_trackTag));
    card->addContent(formText(tr("여기서 고른 값은 실제 사용자에게 나갑니다. 반영하면 되돌릴 수 없으니 Play Console 을 먼저 "
                                "확인하세요."),
                             12, VeskColor::bad));

    m_stages = new QWidget;
    m_stageHolder = new QVBoxLayout(m_stages);
    m_stageHolder->setContentsMargins(0, 0, 0, 0);
    m_stageHolder->setSpacing(3);
    card->addContent(formField(tr("릴리스를 만들 트랙"), {m_stages}));

    // The bundles' menu, or while Google Play lists none, the line saying so.
    m_version = new QComboBox;
    VeskStyle::followText(m_version, 12, std::nullopt);
    m_version->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_version->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_version->setAccessibleName(tr("버전"));
    connect(m_version, &QComboBox::activated, this, [this](int index) {
        m_form.versionCode = m_version->itemData(index).toString();
        refresh();
    });
    m_noBundles = new VeskLabel(tr("이 앱에 올라간 번들이 없습니다."), 12.5, QFont::Normal, VeskColor::bad);
    card->addContent(formField(tr("버전"), {m_version, m_noBundles}));

    m_status = new QComboBox;
    VeskStyle::followText(m_status, 12, std::nullopt);
    m_status->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_status->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_status->setAccessibleName(tr("상태"));
    for (StatusKind kind : statusOrder)
        m_status->addItem(PlayStoreTrackStatus::of(kind).title(), PlayStoreTrackStatus::of(kind).rawValue());
    connect(m_status, &QComboBox::activated, this, [this](int index) {
        m_form.status = PlayStoreTrackStatus::of(statusOrder.value(index, StatusKind::draft));
        // A halt stops the release users get now: the version shown is the one the halt names.
        if (m_form.status.kind == StatusKind::halted)
            if (const PlayStoreTrack *open = track())
                if (const std::optional<PlayStoreRelease> live = open->liveRelease();
                    live && live->status.kind == StatusKind::inProgress && !live->versionCodes.isEmpty())
                    m_form.versionCode = live->versionCodes.first();
        refresh();
    });
    m_statusNote = formText(QString(), 11, VeskColor::inkTertiary);
    card->addContent(formField(tr("상태"), {m_status, m_statusNote}));

    m_rolloutPart = new QWidget;
    auto *rolloutColumn = new QVBoxLayout(m_rolloutPart);
    rolloutColumn->setContentsMargins(0, 0, 0, 0);
    rolloutColumn->setSpacing(5);
    auto *rolloutRow = new QHBoxLayout;
    rolloutRow->setSpacing(8);
    rolloutRow->addWidget(formLabel(tr("단계적 출시 비율")));
    m_rollout = new QLineEdit;
    FieldLength::hold(m_rollout, FieldLength::name);
    m_rollout->setFrame(false);
    m_rollout->setPlaceholderText(QStringLiteral("0.1"));
    m_rollout->setAccessibleName(tr("단계적 출시 비율"));
    m_rollout->setText(m_form.rolloutText.isEmpty() ? fractionText(m_form.rolloutFraction) : m_form.rolloutText);
    QWidget *rolloutFrame = formFrame(m_rollout, 8, 0);
    VeskStyle::fitHeight(rolloutFrame, 28);
    // As wide as the longest fraction the field shows ("0.0001") in its own font, never narrower
    // than drawn: a wider monospace font widens it rather than cutting the digits.
    VeskStyle::follow(m_rollout, [this, rolloutFrame] {
        m_rollout->setFont(VeskFont::scaled(12, QFont::Normal, true));
        // The line edit's own margins and its cursor take 6 more, the frame 8 on each side.
        const int digits = QFontMetrics(m_rollout->font()).horizontalAdvance(fractionText(0.0001)) + 6;
        rolloutFrame->setFixedWidth(std::max(80, digits + 16));
    });
    connect(m_rollout, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_form.rolloutText = text;
        bool ok = false;
        const double value = QLocale().toDouble(text.trimmed(), &ok);
        if (ok) {
            m_form.rolloutFraction = value;
            refresh();
        }
    });
    rolloutRow->addWidget(rolloutFrame);
    m_percent = new VeskLabel(QString(), 12.5, QFont::DemiBold, VeskColor::ink);
    rolloutRow->addWidget(m_percent);
    rolloutRow->addStretch();
    rolloutColumn->addLayout(rolloutRow);
    rolloutColumn->addWidget(
        formText(tr("0보다 크고 1보다 작아야 합니다. 비율은 Play Console 에서도 늘릴 수 있습니다."), 11, VeskColor::inkTertiary));
    card->addContent(m_rolloutPart);

    auto *name = new QLineEdit(m_form.releaseName);
    FieldLength::hold(name, FieldLength::name);
    name->setFrame(false);
    name->setPlaceholderText(tr("비우면 Play 가 정합니다"));
    name->setAccessibleName(tr("릴리스 이름 (선택)"));
    VeskStyle::follow(name, [name] { name->setFont(VeskFont::scaled(12.5)); });
    connect(name, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_form.releaseName = text;
        refresh();
    });
    QWidget *nameFrame = formFrame(name, 10, 0);
    VeskStyle::fitHeight(nameFrame, 32);
    card->addContent(formField(tr("릴리스 이름 (선택)"), {nameFrame}));

    // Never the Return default: applying cannot be undone, and the window asks first.
    m_apply = new VeskFilledButton(tr("이 릴리스 반영"), 40);
    m_apply->setSymbol(QStringLiteral("paperplane.fill"));
    m_apply->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_apply, &QAbstractButton::clicked, this, &PlayStoreTrackReleasePane::apply);
    card->addContent(m_apply);
    m_problem = formText(QString(), 11.5, VeskColor::inkSecondary);
    card->addContent(m_problem);
    return card;
}

QWidget *PlayStoreTrackReleasePane::buildNotes() {
    auto *card = new VeskSurface(QMargins(20, 18, 20, 18), 14);
    m_counter = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::inkTertiary);
    m_counter->setFontSpec(11.5, QFont::Normal, true);
    card->addContent(new VeskSectionTitle(tr("릴리스 노트"), QStringLiteral("text.bubble"), m_counter));
    card->addContent(formText(tr("iOS 의 「이 버전의 새로운 기능」에 해당합니다. Google Play 에는 버전이 없어 트랙의 릴리스에 "
                                "붙습니다."),
                             11.5, VeskColor::inkTertiary));
    m_notes = new VeskTextBox(FieldLength::box(notesLimit), m_form.releaseNotes);
    m_notes->setFrameShape(QFrame::NoFrame);
    m_notes->viewport()->setAutoFillBackground(false);
    m_notes->setMinimumHeight(180);
    m_notes->setAccessibleName(tr("릴리스 노트"));
    VeskStyle::follow(m_notes, [this] { m_notes->setFont(VeskFont::scaled(12.5)); });
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] {
        if (m_refreshing)
            return;
        m_form.releaseNotes = m_notes->toPlainText();
        refresh();
    });
    card->addContent(formFrame(m_notes, 6, 6));
    m_language = new QComboBox;
    VeskStyle::followText(m_language, 12, std::nullopt);
    m_language->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_language->setToolTip(tr("릴리스 노트의 언어"));
    m_language->setAccessibleName(tr("릴리스 노트의 언어"));
    for (const QString &code : notesLanguages)
        m_language->addItem(code, code);
    connect(m_language, &QComboBox::activated, this,
            [this](int index) { m_parts.publishing.setReleaseNotesLanguage(m_language->itemData(index).toString()); });
    card->contentLayout()->addWidget(m_language, 0, Qt::AlignLeft);
    return card;
}

QWidget *PlayStoreTrackReleasePane::buildLiveRelease(const PlayStoreRelease &release) {
    auto *card = new VeskSurface(QMargins(20, 18, 20, 18), 14);
    card->addContent(new VeskSectionTitle(tr("지금 나가고 있는 버전"), QStringLiteral("info.circle")));
    card->addContent(new VeskKeyValueRow(tr("버전"), release.versionCodes.isEmpty() ? QStringLiteral("-") : release.versionCodes.first(),
                                         std::nullopt, true, 120));
    card->addContent(new VeskKeyValueRow(tr("상태"), release.status.title(), std::nullopt, false, 120));
    if (carriesFraction(release.status))
        card->addContent(new VeskKeyValueRow(tr("비율"), rolloutPercentText(release.userFraction.value_or(1.0)),
                                             std::nullopt, false, 120));
    if (!release.name.isEmpty())
        card->addContent(new VeskKeyValueRow(tr("이름"), release.name, std::nullopt, false, 120));
    card->addContent(formText(tr("중단 상태로 올리면 새 사용자에게 더 이상 배포되지 않습니다."), 11.5, VeskColor::inkTertiary));
    return card;
}

QWidget *PlayStoreTrackReleasePane::buildStages() {
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    const std::optional<PlayStoreSnapshot> &snapshot = m_parts.listing.snapshot();
    const QList<PlayStoreTrackChoice> stages = playStoreTrackStages(snapshot ? &*snapshot : nullptr);
    if (stages.isEmpty()) {
        column->addWidget(formText(tr("트랙을 불러오면 종류별로 고를 수 있습니다."), 11.5, VeskColor::inkTertiary));
        return box;
    }
    const PlayStoreTrackChoice configured = m_parts.publishing.configuredUploadTrack();
    for (const PlayStoreTrackChoice &stage : stages) {
        const bool chosen = stage.kind == configured.kind &&
                            (stage.kind != PlayStoreTrackChoice::Kind::closed || stage.closedName == configured.closedName);
        auto *button = new StageButton;
        button->setToolTip(tr("이 트랙에 릴리스를 만듭니다"));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto *row = new QHBoxLayout(button);
        row->setContentsMargins(2, 2, 2, 2);
        row->setSpacing(7);
        row->addWidget(new VeskSymbolView(chosen ? QStringLiteral("largecircle.fill.circle") : QStringLiteral("circle"), 11,
                                          QFont::Normal, chosen ? VeskColor::accent : VeskColor::inkTertiary));
        auto *text = new VeskLabel(stage.menuTitle(), 12, chosen ? QFont::DemiBold : QFont::Normal,
                                   chosen ? VeskColor::ink : VeskColor::inkSecondary);
        text->setObjectName(QStringLiteral("stageTitle"));
        row->addWidget(text);
        if (stage.trackName() == m_trackName)
            row->addWidget(new VeskLabel(tr("편집 중"), 10.5, QFont::Normal, VeskColor::inkTertiary));
        row->addStretch();
        for (QWidget *child : button->findChildren<QWidget *>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(button, &QAbstractButton::clicked, this, [this, stage] {
            // Opening a stage rebuilds the section and this pane: not while the click runs.
            const auto select = m_selectStage;
            QMetaObject::invokeMethod(this, [select, stage] { select(stage); }, Qt::QueuedConnection);
        });
        column->addWidget(button);
    }
    return box;
}

void PlayStoreTrackReleasePane::refresh() {
    if (m_refreshing)
        return;
    m_refreshing = true;
    // The stages follow the configured upload track, which the controller may change.
    QWidget *stages = buildStages();
    LayoutEmptying::empty(m_stageHolder, LayoutEmptying::Disposal::now);
    m_stageHolder->addWidget(stages);
    m_version->setCurrentIndex(m_version->findData(m_form.versionCode));
    const int statusIndex = int(statusOrder.indexOf(m_form.status.kind));
    m_status->setCurrentIndex(m_form.status.kind == StatusKind::other ? -1 : statusIndex);
    switch (m_form.status.kind) {
    case StatusKind::draft: m_statusNote->setText(tr("사용자에게 배포되지 않습니다. Play Console 에서 검토 후 배포합니다.")); break;
    case StatusKind::inProgress: m_statusNote->setText(tr("비율만큼의 사용자에게만 배포하고, 나머지는 다음 단계로 넘어갑니다.")); break;
    case StatusKind::completed: m_statusNote->setText(tr("트랙의 모든 사용자에게 배포합니다.")); break;
    case StatusKind::halted: m_statusNote->setText(tr("더 이상 배포하지 않습니다. 이미 받은 사용자는 그대로입니다.")); break;
    case StatusKind::other: m_statusNote->setText(m_form.status.rawValue()); break;
    }
    m_rolloutPart->setVisible(carriesFraction(m_form.status));
    m_percent->setText(rolloutPercentText(m_form.rolloutFraction));
    const int count = TextRules::graphemeCount(m_form.releaseNotes);
    m_counter->setText(tr("%1 / %2").arg(count).arg(notesLimit));
    m_counter->setColor(count > notesLimit ? VeskColor::bad : VeskColor::inkTertiary);
    if (m_notes->toPlainText() != m_form.releaseNotes)
        m_notes->setPlainText(m_form.releaseNotes);
    m_language->setCurrentIndex(int(notesLanguages.indexOf(m_parts.listing.config().releaseNotesLanguage)));
    const std::optional<QString> problem = this->problem();
    m_apply->setEnabled(!problem && m_parts.status.busyAction().isEmpty());
    m_problem->setText(problem.value_or(QString()));
    m_problem->setVisible(problem.has_value());
    m_refreshing = false;
}

void PlayStoreTrackReleasePane::apply() {
    // The button is off while anything runs; a click that slips through still sends nothing.
    if (problem() || !m_parts.status.busyAction().isEmpty()) return;
    emit releaseRequested(draft());
}
