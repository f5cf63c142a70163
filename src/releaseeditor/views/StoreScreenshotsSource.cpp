#include "releaseeditor/views/StoreScreenshotsSource.h"

#include "kit/VeskPalette.h"
#include "platform/PlatformWords.h"
#include "releaseeditor/views/StoreShotOtherLanguages.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseStatus.h"
#include "store/StoreRules.h"
#include "storeediting/LanguageChoice.h"
#include "storeimages/StoreImageStaging.h"
#include "storeimages/StorePreviewImages.h"
#include "storeimages/views/StoreImageTemplates.h"
#include "storeimages/views/StoreImagesPage.h"
#include "storeimages/views/StoreShotReorder.h"
#include "ui/BusyWait.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskSelection.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int shotsLimit = 10;

VeskLabel *shotsCaption(const QString &text, QWidget *parent) {
    return new VeskLabel(text, 12, QFont::DemiBold, VeskColor::inkSecondary, parent);
}

StoreImagesSource::Words screenshotWords() {
    StoreImagesSource::Words words;
    words.panelTitle = StoreScreenshotsSource::tr("%1 · %2 에 담을 스크린샷을 고르세요 (파일 이름 순서대로 담습니다)");
    words.removeAllTitle = [](int count) {
        return StoreScreenshotsSource::tr("%1 · %2 스크린샷 %n장을 모두 뺄까요?", nullptr, count);
    };
    words.removeAllMessage = [](int count) {
        return StoreScreenshotsSource::tr(
            "「적용」을 누르기 전까지는 App Store Connect 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.", nullptr,
            count);
    };
    words.refusedDrop = StoreScreenshotsSource::tr("더 담을 수 없습니다 (편집할 수 없는 상태이거나 10장입니다)");
    words.remoteRemoveHelp = StoreScreenshotsSource::tr("빼기 (적용할 때 App Store Connect 에서 지웁니다)");
    words.revertHelp = StoreScreenshotsSource::tr("이 언어 · 크기의 스크린샷 변경만 App Store Connect 상태로 되돌립니다");
    words.removeAllHelp = StoreScreenshotsSource::tr(
        "이 언어 · 크기의 스크린샷을 모두 뺍니다. 「적용」을 누를 때 App Store Connect 에서 지웁니다.");
    words.editedHelp = StoreScreenshotsSource::tr("적용하지 않은 스크린샷 변경이 있습니다");
    words.emptyText = StoreScreenshotsSource::tr(
        "이 언어 · 규격에는 스크린샷이 없습니다. 제출하려면 필요한 규격마다 1장 이상 있어야 합니다. 틀을 누르거나 %1에서 "
        "파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.");
    words.chipSpacing = 6;
    words.noticeSpacing = 8;
    return words;
}

} // namespace

StoreScreenshotsSource::StoreScreenshotsSource(const StoreReleaseParts &parts, StorePreviewImages &images)
    : StoreImagesSource(screenshotWords()), m_parts(parts), m_images(images) {
    connect(&parts.listing, &StoreReleaseListing::snapshotChanged, this, &StoreImagesSource::changed);
    connect(&parts.drafts, &StoreReleaseDrafts::draftsChanged, this, &StoreImagesSource::changed);
    connect(&parts.status, &StoreReleaseStatus::statusChanged, this, &StoreImagesSource::changed);
    connect(&images, &StorePreviewImages::loaded, this, [this] { refreshCompare(); });
}

StoreScreenshotsSource::~StoreScreenshotsSource() {
    // The comparison shows this page's language; it goes with the page.
    if (m_compare && StoreShotCompareWindow::current() == m_compare) StoreShotCompareWindow::dismiss();
}

StoreImagesPage *StoreScreenshotsSource::makePage(const StoreReleaseParts &parts, StorePreviewImages &images,
                                                  QWidget *parent) {
    return new StoreImagesPage(std::make_unique<StoreScreenshotsSource>(parts, images), images, parent);
}

StoreScreenshotsSource &StoreScreenshotsSource::of(const StoreImagesPage &page) {
    return static_cast<StoreScreenshotsSource &>(page.source());
}

// ---- What is shown ------------------------------------------------------------------------------

QString StoreScreenshotsSource::locale() const {
    if (m_parts.drafts.selectedLocale()) return *m_parts.drafts.selectedLocale();
    const std::optional<StoreSnapshot> &snapshot = m_parts.listing.snapshot();
    if (snapshot && !snapshot->localizations.isEmpty()) return snapshot->localizations.first().locale;
    return QString();
}

QString StoreScreenshotsSource::displayType() const {
    return m_parts.shots.currentDisplayType();
}

QList<StoreShotRow> StoreScreenshotsSource::rows() const {
    return m_parts.shots.shotRows(locale(), displayType());
}

StoreImagesTarget StoreScreenshotsSource::shown() const { return {locale(), displayType()}; }

QString StoreScreenshotsSource::kindTitle(const QString &kind) const { return StoreDisplayType::lookup(kind).title; }

QList<StoreShotEntry> StoreScreenshotsSource::entries() const {
    QList<StoreShotEntry> list;
    for (const StoreShotRow &row : rows())
        list << entryFor(row, m_parts.shots.staging().fitNotes());
    return list;
}

QList<StoreLocaleChipRow::Chip> StoreScreenshotsSource::chips() const {
    QList<StoreLocaleChipRow::Chip> chips;
    const std::optional<StoreSnapshot> &snapshot = m_parts.listing.snapshot();
    if (!snapshot) return chips;
    const QString type = displayType();
    for (const StoreLocale &localization : snapshot->localizations)
        chips << StoreLocaleChipRow::Chip{localization.locale,
                                          int(m_parts.shots.shotRows(localization.locale, type).size()),
                                          m_parts.shots.hasShotEdit(localization.locale, type)};
    return chips;
}

bool StoreScreenshotsSource::hasEdit() const {
    return m_parts.shots.hasShotEdit(locale(), displayType());
}

int StoreScreenshotsSource::limit() const { return shotsLimit; }

double StoreScreenshotsSource::aspect() const { return StoreDisplayType::lookup(displayType()).aspect(); }

bool StoreScreenshotsSource::isPortrait() const {
    return !StoreDisplayType::lookup(displayType()).sizes.isEmpty() && aspect() < 1;
}

bool StoreScreenshotsSource::canEdit() const {
    return showsRemoveButtons() && !m_parts.status.isBusy();
}

bool StoreScreenshotsSource::isBusy() const {
    return m_parts.status.isBusy();
}

bool StoreScreenshotsSource::showsRemoveButtons() const {
    const std::optional<StoreSnapshot> &snapshot = m_parts.listing.snapshot();
    return snapshot && StoreRules::isSubmittable(snapshot->version.state);
}

std::optional<StoreImageNotices::Notice> StoreScreenshotsSource::notice() const {
    const std::optional<StoreSnapshot> &snapshot = m_parts.listing.snapshot();
    if (!snapshot || !StoreRules::isSubmittable(snapshot->version.state))
        return StoreImageNotices::Notice{
            tr("%1 상태에서는 스크린샷을 바꿀 수 없습니다.").arg(snapshot ? snapshot->version.state.title() : QString()),
            VeskTone::warn};
    if (hasEdit() && !isBusy())
        return StoreImageNotices::Notice{
            tr("이 언어의 스크린샷 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 App Store Connect 에 반영됩니다."),
            VeskTone::neutral};
    return std::nullopt;
}

QString StoreScreenshotsSource::addHelp() const {
    const QString tip = tr("%1 규격으로 담습니다 — 크기가 다르면 맞춰서 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.");
    return tip.arg(StoreDisplayType::lookup(displayType()).title, PlatformWords::fileManagerNameIn(tip));
}

QWidget *StoreScreenshotsSource::makeTemplates(bool enabled, std::function<void()> action) const {
    const StoreDisplayType type = StoreDisplayType::lookup(displayType());
    const QString sizeLabel = type.sizes.isEmpty()
                                  ? type.apiName
                                  : QStringLiteral("%1×%2").arg(type.sizes.first().width).arg(type.sizes.first().height);
    return new StoreImageTemplates(
        aspect(), isPortrait() ? 3 : 2, 0.05, [](int n) { return tr("스크린샷 %1").arg(n); }, sizeLabel, enabled,
        std::move(action));
}

StoreImageStagingCore &StoreScreenshotsSource::staging() const {
    return m_parts.shots.staging();
}

std::optional<StoreImagesTarget> StoreScreenshotsSource::fitTarget() const {
    const std::optional<StoreFitDestination> &destination = m_parts.shots.staging().destination();
    const std::optional<StoreSnapshot> &snapshot = m_parts.listing.snapshot();
    if (!destination || !snapshot || destination->versionID != snapshot->version.id) return std::nullopt;
    return StoreImagesTarget{destination->locale, destination->displayType};
}

StoreShotEntry StoreScreenshotsSource::entryFor(const StoreShotRow &row, const QMap<QString, QString> &fitNotes) {
    StoreShotEntry entry;
    entry.key = row.id();
    entry.imageURL = row.imageURL();
    entry.largeURL = row.thumbnailURL();
    entry.fileName = row.fileName();
    if (const StoreShotItem::Local *local = row.item.localFile()) {
        entry.state = StoreShotEntry::State::staged;
        if (fitNotes.contains(local->path)) entry.fitNote = fitNotes.value(local->path);
    } else if (row.applied) {
        entry.state = StoreShotEntry::State::applied;
    }
    entry.unavailable = row.isUnavailable();
    return entry;
}

QStringList StoreScreenshotsSource::platforms() const {
    QStringList list;
    for (const StoreVersion &version : m_parts.listing.versions())
        if (!list.contains(version.platform)) list << version.platform;
    if (list.isEmpty() && m_parts.listing.snapshot()) list << m_parts.listing.snapshot()->version.platform;
    return list;
}

std::optional<QString> StoreScreenshotsSource::latestVersionID(const QList<StoreVersion> &versions,
                                                               const QString &platform) {
    const StoreVersion *latest = nullptr;
    for (const StoreVersion &version : versions) {
        if (version.platform != platform) continue;
        if (!latest || (version.createdDate && (!latest->createdDate || *version.createdDate > *latest->createdDate)))
            latest = &version;
    }
    return latest ? std::optional<QString>(latest->id) : std::nullopt;
}

QList<StoreShotCompareColumn> StoreScreenshotsSource::compareColumns(const QString &type) const {
    QList<StoreShotCompareColumn> columns;
    const std::optional<StoreSnapshot> &snapshot = m_parts.listing.snapshot();
    if (!snapshot) return columns;
    for (const StoreLocale &localization : snapshot->localizations) {
        StoreShotCompareColumn column;
        column.locale = localization.locale;
        const QString name = LanguageChoice::displayName(localization.locale);
        column.name = name == localization.locale ? QString() : name;
        for (const StoreShotRow &row : m_parts.shots.shotRows(localization.locale, type))
            column.shots << entryFor(row, m_parts.shots.staging().fitNotes());
        columns << column;
    }
    return columns;
}

// ---- Edits --------------------------------------------------------------------------------------

void StoreScreenshotsSource::chooseLanguage(const QString &code) {
    m_parts.drafts.setSelectedLocale(code);
}

void StoreScreenshotsSource::addFiles(const QStringList &paths, const StoreImagesTarget &target) {
    m_parts.shots.addShotFiles(paths, target.language, target.kind, false);
}

void StoreScreenshotsSource::addDropped(const QStringList &paths, const StoreImagesTarget &target) {
    m_parts.shots.addDroppedFiles(paths, target.language, target.kind);
}

void StoreScreenshotsSource::remove(const QString &key, const StoreImagesTarget &target) {
    for (const StoreShotRow &row : m_parts.shots.shotRows(target.language, target.kind)) {
        if (row.id() != key) continue;
        m_parts.shots.removeShot(row.item, target.language, target.kind);
        return;
    }
}

void StoreScreenshotsSource::removeAll(const StoreImagesTarget &target) {
    m_parts.shots.removeAllShots(target.language, target.kind);
}

void StoreScreenshotsSource::revert(const StoreImagesTarget &target) {
    m_parts.shots.revertShots(target.language, target.kind);
}

void StoreScreenshotsSource::importFrom(const QString &sourceLanguage, const StoreImagesTarget &target, bool replace) {
    m_parts.shots.importImages(sourceLanguage, target.language, target.kind, replace);
}

bool StoreScreenshotsSource::reorder(const QStringList &order, const StoreImagesTarget &target) {
    const std::optional<QList<StoreShotItem>> items =
        StoreShotReorder::reordered(m_parts.shots.shotRows(target.language, target.kind), order);
    if (!items) return false;
    m_parts.shots.setShotRows(*items, target.language, target.kind);
    return true;
}

void StoreScreenshotsSource::choosePlatform(const QString &platform) {
    const std::optional<StoreSnapshot> &snapshot = m_parts.listing.snapshot();
    if (snapshot && snapshot->version.platform == platform) return;
    // The help promises the newest version of that platform, whatever order the list has.
    if (const std::optional<QString> id = latestVersionID(m_parts.listing.versions(), platform))
        m_parts.listing.selectVersion(*id);
}

// ---- The comparison -----------------------------------------------------------------------------

void StoreScreenshotsSource::openCompare() {
    StoreImagesPage *shownPage = page();
    if (!shownPage) return;
    const int count = int(rows().size());
    m_compareType = displayType();
    QPointer<StoreScreenshotsSource> self(this);
    m_compare = StoreShotCompareWindow::open(
        shownPage, std::min(shownPage->selectedIndex(), std::max(count - 1, 0)), locale(),
        [self](int index, const std::optional<QString> &locale) {
            if (self) self->closeCompare(index, locale);
        },
        m_images);
    refreshCompare();
}

void StoreScreenshotsSource::closeCompare(int index, const std::optional<QString> &chosen) {
    // The position first: another language chosen starts from it, kept inside its own list.
    if (page()) page()->setSelectedIndex(index);
    if (chosen) m_parts.drafts.setSelectedLocale(*chosen);
    if (m_compare && StoreShotCompareWindow::current() == m_compare) StoreShotCompareWindow::dismiss();
    m_compare.clear();
    if (page()) page()->refresh();
}

void StoreScreenshotsSource::refreshCompare() {
    if (m_compare) m_compare->setColumns(compareColumns(m_compareType), StoreDisplayType::lookup(m_compareType).aspect());
}

// ---- The store's own parts ----------------------------------------------------------------------

void StoreScreenshotsSource::addHeading(QHBoxLayout *heading, QWidget *parent) {
    // The controls on one line, what the chosen size asks for under them across their width:
    // beside them it had only what the buttons left, which in longer languages and larger text
    // is nothing at all.
    auto *line = new QHBoxLayout;
    line->setSpacing(heading->spacing());
    line->addWidget(shotsCaption(tr("대상 OS"), parent));
    m_platformTabs = new VeskCapsuleTabs({}, 0, parent);
    m_platformTabs->setAccessibleName(tr("대상 OS"));
    connect(m_platformTabs, &VeskCapsuleTabs::selectionChanged, this, [this](int index) {
        if (index >= 0 && index < m_shownPlatforms.size()) choosePlatform(m_shownPlatforms.at(index));
    });
    line->addWidget(m_platformTabs);
    line->addWidget(new StoreShotRule(parent));
    line->addWidget(shotsCaption(tr("크기"), parent));
    m_typePicker = new QComboBox;
    m_typePicker->setAccessibleName(tr("크기"));
    connect(m_typePicker, &QComboBox::activated, this, [this](int index) {
        const QString name = m_typePicker->itemData(index).toString();
        if (!name.isEmpty() && name != displayType()) m_parts.shots.setShotDisplayType(name);
    });
    line->addWidget(new PickerChrome(m_typePicker, std::nullopt, std::nullopt, parent));
    line->addStretch(1);
    m_sizeText = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkTertiary, parent);
    m_sizeText->setFontSpec(11, QFont::Normal, true);
    m_sizeText->setWrap(true);
    m_sizeText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *column = new QVBoxLayout;
    column->setSpacing(4);
    column->addLayout(line);
    column->addWidget(m_sizeText);
    heading->addLayout(column, 1);
}

namespace {
// The gallery's words for the App Store, under the gallery's own context.
struct GalleryWords {
    Q_DECLARE_TR_FUNCTIONS(StoreShotGallery)
};
} // namespace

StoreShotGallery::Hooks StoreScreenshotsSource::galleryHooks() {
    StoreShotGallery::Hooks hooks;
    hooks.details = [this](int index) {
        const StoreShotEntry shown = page()->entries().at(index);
        QList<StoreShotGallery::Detail> rows;
        rows.append({GalleryWords::tr("언어"), LanguageChoice::displayName(locale()), std::nullopt});
        rows.append({GalleryWords::tr("크기"), StoreDisplayType::lookup(displayType()).title, std::nullopt});
        if (shown.state == StoreShotEntry::State::staged)
            rows.append({GalleryWords::tr("상태"), GalleryWords::tr("추가 예정 (적용할 때 올림)"), VeskTone::warn});
        else if (shown.state == StoreShotEntry::State::applied)
            rows.append({GalleryWords::tr("상태"), GalleryWords::tr("적용 완료"),
                         shown.unavailable ? VeskTone::bad : VeskTone::ok});
        else
            rows.append({GalleryWords::tr("상태"),
                         shown.unavailable ? GalleryWords::tr("처리 실패") : GalleryWords::tr("처리 완료"),
                         shown.unavailable ? VeskTone::bad : VeskTone::ok});
        if (shown.state == StoreShotEntry::State::staged && shown.fitNote)
            rows.append({GalleryWords::tr("맞춤"), *shown.fitNote, std::nullopt});
        return rows;
    };
    hooks.open = [this] { openCompare(); };
    hooks.openHelp = GalleryWords::tr("전체 화면에서 언어별로 보기");
    hooks.wraps = true;
    hooks.rowSpacing = 6;
    hooks.makeFoot = [this](QWidget *parent) {
        m_others = new StoreShotOtherLanguages(*this, m_images, parent);
        return m_others;
    };
    hooks.showFoot = [this](int index) { m_others->show(index); };
    return hooks;
}

StoreShotGallery *StoreScreenshotsSource::gallery() const {
    return page() ? page()->gallery() : nullptr;
}

void StoreScreenshotsSource::refreshOwn() {
    const std::optional<StoreSnapshot> &snapshot = m_parts.listing.snapshot();
    const QString platform = snapshot ? snapshot->version.platform : QString();
    m_shownPlatforms = platforms();
    QStringList titles;
    for (const QString &p : m_shownPlatforms)
        titles << storePlatformTitle(p);
    if (m_platformTabs->titles() != titles) m_platformTabs->setTitles(titles);
    m_platformTabs->setSelection(std::max(0, int(m_shownPlatforms.indexOf(platform))));
    // Another platform is another version: it waits while a write runs, saying why.
    BusyWait::follow(m_platformTabs, *m_parts.status.busyGate(), m_shownPlatforms.size() >= 2,
                     (m_shownPlatforms.size() < 2 ? tr("이 앱은 %1 버전만 있습니다. 다른 OS 는 App Store Connect 에서 "
                                                       "플랫폼을 추가한 뒤 새 버전을 만드세요.")
                                                        .arg(storePlatformTitle(platform))
                                                  : tr("고르면 그 OS 의 최신 버전으로 바뀝니다"))
                         .toHtmlEscaped());

    const QString type = displayType();
    const QString shownLocale = locale();
    m_typePicker->blockSignals(true);
    m_typePicker->clear();
    for (const StoreDisplayType &option : m_parts.shots.displayTypes())
        m_typePicker->addItem(
            tr("%1 · %2").arg(option.title).arg(m_parts.shots.shotRows(shownLocale, option.apiName).size()),
            option.apiName);
    int current = m_typePicker->findData(type);
    if (current < 0) {
        m_typePicker->addItem(StoreDisplayType::lookup(type).title, type);
        current = m_typePicker->count() - 1;
    }
    m_typePicker->setCurrentIndex(current);
    m_typePicker->blockSignals(false);

    const StoreDisplayType described = StoreDisplayType::lookup(type);
    m_sizeText->setText(described.sizes.isEmpty() ? type
                                                  : tr("%1 · 알파 없음 · 10장까지").arg(described.sizesText()));
    refreshCompare();
}
