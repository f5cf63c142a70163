#include "android/views/APKFormPlayPanel.h"

#include "android/APKFormController.h"
#include "android/APKFormPlay.h"

#include "android/views/APKFormTexts.h"
#include "android/views/APKPlayTrackControls.h"
#include "base/TextRules.h"
#include "kit/VeskTextScale.h"
#include "ui/FieldLength.h"
#include "ui/DeskPanel.h"
#include "ui/VeskFont.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/WidgetBox.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

int playPanelScaled(double points) { return static_cast<int>(std::lround(points * VeskTextScale::factor())); }

VeskLabel *playPanelCaption(const QString &text, VeskColor color, QWidget *parent, QFont::Weight weight = QFont::Normal) {
    auto *label = new VeskLabel(text, 11, weight, color, parent);
    label->setWrap(true);
    return label;
}


QFrame *playPanelDivider(QWidget *parent) {
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    return line;
}

} // namespace

QString APKFormPlayPanel::badgeText(const APKFormController &form) {
    const PlayPublishConfig &play = form.state().play;
    if (!play.enabled)
        return tr("꺼짐");
    if (form.state().playSettingsProblem())
        return tr("설정 필요");
    const QString track = TextRules::trimmed(play.track, TextRules::TrimSet::whitespace);
    if (APKFormTexts::isTrackOutsideLoadedList(form.googlePlay().playTrackOptions(), play.track))
        return tr("%1 · 목록에 없음").arg(track);
    return track;
}

APKFormPlayPanel::APKFormPlayPanel(APKFormController &form, std::optional<PlayField> highlighted, KeyFileChooser chooseKeyFile,
                                   QWidget *parent)
    : QWidget(parent), m_form(form), m_chooseKeyFile(std::move(chooseKeyFile)) {
    setObjectName(QStringLiteral("APKForm.playUpload"));
    const PlayPublishConfig &play = form.state().play;
    const std::optional<PlayField> issue = form.googlePlay().playSettingsIssue();
    const QString problem = form.state().playSettingsProblem().value_or(QString());
    auto problemFor = [&](PlayField field) { return issue == field ? problem : QString(); };

    const VeskBadge::Tone tone = !play.enabled ? VeskBadge::Tone::neutral
                                 : (form.state().playSettingsProblem() ||
                                    APKFormTexts::isTrackOutsideLoadedList(form.googlePlay().playTrackOptions(), play.track))
                                     ? VeskBadge::Tone::bad
                                     : VeskBadge::Tone::ok;
    m_badge = new VeskBadge(badgeText(form), tone);
    auto *panel = new DeskPanel(tr("Google Play 업로드"), m_badge, this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
    auto *content = new QWidget(panel);
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    panel->addContent(content);

    // Upload on or off.
    m_enabled = new QCheckBox(tr("빌드 후 Play Console에 업로드"), content);
    m_enabled->setObjectName(QStringLiteral("playEnabled"));
    m_enabled->setChecked(play.enabled);
    m_enabled->setToolTip(tr("AAB 빌드가 성공하면 Google Play Developer API 로 지정한 트랙에 올립니다"));
    VeskStyle::follow(m_enabled, [this] { m_enabled->setFont(VeskFont::scaled(12)); });
    connect(m_enabled, &QCheckBox::clicked, this, [this](bool on) { edit([on](PlayPublishConfig &c) { c.enabled = on; }); });
    const QString uploadNote = play.enabled
                                   ? tr("업로드에 실패해도 빌드는 성공으로 남고, 작업 대기열에서 「다시 업로드」할 수 있습니다.")
                                   : tr("켜면 AAB 빌드가 끝난 뒤 서비스 계정으로 Play Console 트랙에 올립니다.");
    rows->addWidget(new FormRow(tr("업로드"),
                                WidgetBox::column(content, 3, {m_enabled, playPanelCaption(uploadNote, VeskColor::inkTertiary, content)}),
                                play.enabled, false, Qt::AlignVCenter, 0, content));
    if (!play.enabled)
        return;

    const double inset = 8;
    auto pair = [&](QWidget *left, QWidget *right) {
        auto *holder = new QWidget(content);
        auto *layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(24);
        left->setParent(holder);
        layout->addWidget(left, 1, Qt::AlignTop);
        if (right) {
            right->setParent(holder);
            layout->addWidget(right, 1, Qt::AlignTop);
        } else {
            layout->addStretch(1);
        }
        rows->addWidget(holder);
    };
    auto fieldRow = [&](PlayField field, const QString &label, QWidget *body, double topInset) {
        auto *row = new FormRow(label, body, false, false, Qt::AlignTop, topInset, content);
        m_rows.insert(static_cast<int>(field), body);
        if (highlighted == field)
            row->setProperty("highlighted", true);
        return row;
    };

    // Key and release status.
    QList<QWidget *> keyParts{keyChooser(content)};
    if (issue == PlayField::serviceAccount) {
        keyParts << playPanelCaption(problem, VeskColor::bad, content);
    } else if (const auto note = form.googlePlay().playServiceAccountNote()) {
        keyParts << playPanelCaption(*note, VeskColor::warn, content);
    } else {
        keyParts << playPanelCaption(tr("고른 키는 시스템 키링에 넣어 둡니다. 원본 JSON 을 지워도·옮겨도 계속 쓸 수 있습니다."),
                                     VeskColor::inkTertiary, content);
    }
    m_status = new APKReleaseStatusColumn({play.releaseStatus, play.userFraction,
                                           APKFormPlay::rolloutPercentText(play.userFraction),
                                           problemFor(PlayField::rollout)},
                                          content);
    connect(m_status, &APKReleaseStatusColumn::releaseKindChosen, this,
            [this](PlayPublishConfig::ReleaseStatus::Kind kind) { edit([kind](PlayPublishConfig &c) { c.setReleaseKind(kind); }); });
    connect(m_status, &APKReleaseStatusColumn::fractionEdited, this, [this](double f) { m_form.googlePlay().setRolloutFraction(f); });
    pair(fieldRow(PlayField::serviceAccount, tr("서비스 계정 JSON"), WidgetBox::column(content, 4, keyParts), inset - 1),
         fieldRow(PlayField::rollout, tr("릴리스 상태"), m_status, inset - 2));
    rows->addWidget(playPanelDivider(content));

    // Package and release name.
    m_package = new QLineEdit(play.packageName, content);
    FieldLength::hold(m_package, FieldLength::name);
    m_package->setObjectName(QStringLiteral("playPackage"));
    m_package->setFrame(false);
    m_package->setPlaceholderText(form.state().applicationId.isEmpty() ? QStringLiteral("com.example.myapp") : form.state().applicationId);
    VeskStyle::follow(m_package, [this] { m_package->setFont(VeskFont::scaled(12, QFont::Normal, true)); });
    connect(m_package, &QLineEdit::textEdited, this,
            [this](const QString &text) { edit([text](PlayPublishConfig &c) { c.packageName = text; }); });
    QList<QWidget *> packageParts{new VeskFieldChrome(m_package, false, content),
                                  playPanelCaption(tr("비우면 변형마다 applicationId 로 올립니다."), VeskColor::inkTertiary, content)};
    if (issue == PlayField::packageName)
        packageParts << playPanelCaption(problem, VeskColor::bad, content);
    auto *releaseName = new QLineEdit(play.releaseName, content);
    FieldLength::hold(releaseName, FieldLength::name);
    releaseName->setObjectName(QStringLiteral("playReleaseName"));
    releaseName->setFrame(false);
    releaseName->setPlaceholderText(tr("비우면 Play 가 versionName 으로 정합니다"));
    VeskStyle::follow(releaseName, [releaseName] { releaseName->setFont(VeskFont::scaled(12)); });
    connect(releaseName, &QLineEdit::textEdited, this,
            [this](const QString &text) { edit([text](PlayPublishConfig &c) { c.releaseName = text; }); });
    pair(fieldRow(PlayField::packageName, tr("패키지명"), WidgetBox::column(content, 3, packageParts), inset),
         new FormRow(tr("릴리스 이름 (선택)"), new VeskFieldChrome(releaseName, false, content), false, false, Qt::AlignTop, inset,
                     content));
    rows->addWidget(playPanelDivider(content));

    // Track.
    APKTrackColumn::Inputs track;
    track.track = play.track;
    track.loadedNames = form.googlePlay().playTrackOptions();
    track.isLoadingAnyTracks = form.googlePlay().isLoadingPlayTracks();
    track.isLoadingForCurrentSource = form.googlePlay().isLoadingPlayTracksForCurrentSource();
    if (const auto holder = APKFormPlay::playEditHolderJob(form.queueJobs()))
        track.busyMessage = APKFormPlay::playEditBusyMessage(*holder).value_or(QString());
    track.pickerHint = form.googlePlay().playTrackPickerHint();
    if (const auto summary = form.googlePlay().playTrackSourceSummary()) {
        track.sourceMessage = summary->first;
        track.sourceFailed = summary->second;
    }
    track.packageName = form.googlePlay().effectivePlayPackageName().packageName;
    track.problem = problemFor(PlayField::track);
    m_track = new APKTrackColumn(track, content);
    connect(m_track, &APKTrackColumn::trackChosen, this,
            [this](const QString &name) { edit([name](PlayPublishConfig &c) { c.track = name; }); });
    connect(m_track, &APKTrackColumn::loadRequested, this, [this] { m_form.googlePlay().loadPlayTracks(); });
    connect(m_track, &APKTrackColumn::cancelRequested, this, [this] { m_form.googlePlay().cancelPlayTrackLoading(true); });
    pair(fieldRow(PlayField::track, tr("트랙"), m_track, inset), nullptr);
    rows->addWidget(playPanelDivider(content));

    // Options.
    auto option = [&](const QString &label, bool on, const QString &help, std::function<void(PlayPublishConfig &, bool)> apply) {
        auto *box = new QCheckBox(label, content);
        box->setChecked(on);
        box->setToolTip(help);
        VeskStyle::follow(box, [box] { box->setFont(VeskFont::scaled(12)); });
        connect(box, &QCheckBox::clicked, this, [this, apply](bool checked) {
            edit([apply, checked](PlayPublishConfig &c) { apply(c, checked); });
        });
        return box;
    };
    rows->addWidget(new FormRow(
        tr("옵션"),
        WidgetBox::column(content, 5,
                        {option(tr("mapping.txt 업로드 (AGP 4.1 이전 프로젝트만)"), play.uploadMapping,
                                tr("AGP 4.1 이상으로 만든 AAB 는 Play 가 매핑 파일을 자동으로 추출합니다. 「mapping.txt·심볼 보관」이 "
                                   "켜져 있어야 올립니다"),
                                [](PlayPublishConfig &c, bool on) { c.uploadMapping = on; }),
                         option(tr("심사 자동 제출 안 함 (changesNotSentForReview)"), play.changesNotSentForReview,
                                tr("커밋은 하지만 변경 사항을 심사에 보내지 않습니다. Play Console 에서 직접 「검토를 위해 전송」해야 "
                                   "합니다"),
                                [](PlayPublishConfig &c, bool on) { c.changesNotSentForReview = on; })}),
        false, false, Qt::AlignTop, 1, content));

    // Warnings for this upload.
    const QList<APKFormPlay::PlayNotice> notices = form.googlePlay().playUploadWarnings();
    if (!notices.isEmpty()) {
        QList<QWidget *> lines;
        for (const APKFormPlay::PlayNotice &notice : notices) {
            using Level = APKFormPlay::PlayNotice::Level;
            const QString text = notice.level == Level::info ? notice.text : QStringLiteral("⚠ ") + notice.text;
            const VeskColor color = notice.level == Level::info ? VeskColor::inkTertiary
                                    : notice.level == Level::warning ? VeskColor::warn
                                                                     : VeskColor::bad;
            lines << playPanelCaption(text, color, content, notice.level == Level::error ? QFont::Medium : QFont::Normal);
        }
        QWidget *list = WidgetBox::column(content, 3, lines);
        list->setObjectName(QStringLiteral("playNotices"));
        list->layout()->setContentsMargins(0, 10, 0, 0);
        rows->addWidget(list);
    }
}

QWidget *APKFormPlayPanel::row(PlayField field) const { return m_rows.value(static_cast<int>(field)); }

void APKFormPlayPanel::edit(const std::function<void(PlayPublishConfig &)> &change) {
    PlayPublishConfig config = m_form.state().play;
    change(config);
    m_form.googlePlay().setPlay(config);
}

QWidget *APKFormPlayPanel::keyChooser(QWidget *parent) {
    const PlayPublishConfig &play = m_form.state().play;
    const QList<KeyVaultEntry> entries = m_form.googlePlay().googleServiceAccountEntries();
    const std::optional<KeyVaultEntry> selected = m_form.googlePlay().selectedPlayKeyEntry();
    auto *holder = new QWidget(parent);
    auto *line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    auto importKey = [this] {
        const QString path = m_chooseKeyFile ? m_chooseKeyFile() : QString();
        m_form.googlePlay().useChosenServiceAccountFile(path);
    };
    if (entries.isEmpty()) {
        // The vault holds no Play key yet: a click picks the JSON file, and the field says so.
        auto *field = new FileInputField(tr("서비스 계정 JSON 파일 고르기…"), true, holder);
        field->setToolTip(tr("Google Cloud 콘솔 > 서비스 계정 > 키에서 만든 JSON 키"));
        connect(field, &FileInputField::activated, this, importKey);
        line->addWidget(field);
    }
    m_keyMenu = new QToolButton(holder);
    m_keyMenu->setObjectName(QStringLiteral("playKeyMenu"));
    m_keyMenu->setPopupMode(QToolButton::InstantPopup);
    m_keyMenu->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    const QString legacyName = play.serviceAccountPath.isEmpty() ? QString() : QFileInfo(play.serviceAccountPath).fileName();
    const QString label = selected ? selected->displayName() : (!legacyName.isEmpty() ? legacyName : tr("고르세요"));
    m_keyMenu->setText(label);
    m_keyMenu->setToolTip(selected ? selected->displayName() : tr("등록된 키"));
    const bool filled = selected || !play.serviceAccountPath.isEmpty();
    // 28 high as drawn, taller where the font's lines are; the key's name is cut at the width.
    m_keyMenu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    VeskStyle::fitHeight(m_keyMenu, 28);
    VeskStyle::follow(m_keyMenu, [this, filled] {
        m_keyMenu->setFont(VeskFont::scaled(12));
        m_keyMenu->setFixedWidth(playPanelScaled(230));
        QPalette palette = m_keyMenu->palette();
        palette.setColor(QPalette::ButtonText, VeskPalette::resolve(filled ? VeskColor::ink : VeskColor::inkTertiary));
        m_keyMenu->setPalette(palette);
    });
    auto *menu = new QMenu(m_keyMenu);
    for (const KeyVaultEntry &entry : entries) {
        QAction *action = menu->addAction(entry.displayName());
        action->setCheckable(true);
        action->setChecked(entry.id == play.serviceAccountEntryID);
        const QString id = entry.id;
        connect(action, &QAction::triggered, this, [this, id] { m_form.googlePlay().useServiceAccountEntry(id); });
    }
    if (!play.serviceAccountPath.isEmpty()) {
        menu->addSeparator();
        menu->addAction(tr("옛 방식(경로만 저장됨): %1").arg(legacyName))->setEnabled(false);
    }
    menu->addSeparator();
    connect(menu->addAction(tr("JSON 파일에서 키 추가…")), &QAction::triggered, this, importKey);
    m_keyMenu->setMenu(menu);
    line->addWidget(m_keyMenu);
    if (!play.serviceAccountPath.isEmpty() || selected) {
        auto *clear = new QToolButton(holder);
        clear->setObjectName(QStringLiteral("playKeyClear"));
        clear->setAutoRaise(true);
        clear->setToolTip(tr("선택 해제"));
        clear->setIcon(VeskSymbol::icon(QStringLiteral("xmark.circle"), VeskPalette::resolve(VeskColor::inkTertiary), 12));
        connect(clear, &QToolButton::clicked, this, [this] { m_form.googlePlay().clearServiceAccount(); });
        line->addWidget(clear);
    }
    line->addStretch();
    return holder;
}
