#include "releaseeditor/views/StoreScreenshotsSection.h"

#include "platform/PlatformWords.h"

#include "kit/VeskPalette.h"
#include "store/StoreRules.h"
#include "storeimages/StoreImageStaging.h"
#include "storeimages/views/StoreShotDropArea.h"
#include "releaseeditor/views/StoreShotGallery.h"
#include "storeimages/views/StoreShotList.h"
#include "storeimages/views/StoreShotReorder.h"
#include "storeimages/views/StoreShotListBar.h"
#include "storeimages/views/StoreShotPages.h"
#include "storeediting/LanguageChoice.h"
#include "storeediting/StagingFolder.h"
#include "storeimages/StorePreviewImages.h"
#include "storeimages/views/StoreImageImportViews.h"
#include "storeimages/views/StoreImageTemplates.h"
#include "storeimages/views/StoreShotControls.h"
#include "ui/BusyWait.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int shotsSide = 22;
constexpr int shotsLimit = 10;

VeskLabel *shotsCaption(const QString &text, QWidget *parent = nullptr) {
    return new VeskLabel(text, 12, QFont::DemiBold, VeskColor::inkSecondary, parent);
}

} // namespace

StoreScreenshotsSection::StoreScreenshotsSection(StoreReleaseController &controller, StorePreviewImages &images,
                                                 QWidget *parent)
    : QWidget(parent), m_controller(controller), m_images(images) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(12);

    auto *controls = new QWidget(this);
    auto *controlColumn = new QVBoxLayout(controls);
    controlColumn->setContentsMargins(shotsSide, 0, shotsSide, 0);
    controlColumn->setSpacing(10);
    controlColumn->addWidget(buildVersionRow());
    controlColumn->addWidget(buildListRow());
    outer->addWidget(controls);

    auto *notices = new QWidget(this);
    auto *noticeList = new QVBoxLayout(notices);
    noticeList->setContentsMargins(shotsSide, 0, shotsSide, 0);
    noticeList->setSpacing(8);
    m_notices = new StoreImageNotices(noticeList);
    outer->addWidget(notices);

    m_dropArea = new StoreShotDropArea([this] { return canAddShots(); },
                                       [this](bool acceptable) { return dropLabel(acceptable); }, this);
    connect(m_dropArea, &StoreShotDropArea::filesDropped, this, [this](const QStringList &paths) {
        if (!canAddShots()) return;
        m_controller.addDroppedFiles(paths, locale(), displayType());
    });
    m_content = new StoreShotPages(images, shotsSide, m_dropArea);
    m_dropArea->contentLayout()->addWidget(m_content);
    m_grid = m_content->grid();
    connect(m_grid, &StoreShotList::tapped, this, [this](int index) {
        setSelectedIndex(index);
        setMode(Mode::gallery);
    });
    connect(m_grid, &StoreShotList::removeRequested, this, &StoreScreenshotsSection::removeShot);
    connect(m_grid, &StoreShotList::dragEnded, this, [this](const QStringList &order, int selected) {
        if (selected >= 0) m_selectedIndex = selected;
        commitOrder(order);
    });

    m_gallery = new StoreShotGallery(*this, m_content);
    m_content->addGallery(m_gallery);
    outer->addWidget(m_dropArea, 1);

    connect(&m_controller, &StoreReleaseController::snapshotChanged, this, &StoreScreenshotsSection::refresh);
    connect(&m_controller, &StoreReleaseController::draftsChanged, this, &StoreScreenshotsSection::refresh);
    connect(&m_controller, &StoreReleaseController::statusChanged, this, &StoreScreenshotsSection::refresh);
    connect(&images, &StorePreviewImages::loaded, this, [this] { refreshCompare(); });
    m_shownLocale = locale();
    m_shownType = displayType();
    VeskStyle::follow(this);
    refresh();
}

StoreScreenshotsSection::~StoreScreenshotsSection() {
    // The comparison shows this page's language; it goes with the page.
    if (m_compare && StoreShotCompareWindow::current() == m_compare) StoreShotCompareWindow::dismiss();
}

// ---- Derived values -----------------------------------------------------------------------------

QString StoreScreenshotsSection::locale() const {
    if (m_controller.selectedLocale()) return *m_controller.selectedLocale();
    const std::optional<StoreSnapshot> &snapshot = m_controller.snapshot();
    if (snapshot && !snapshot->localizations.isEmpty()) return snapshot->localizations.first().locale;
    return QString();
}

QString StoreScreenshotsSection::displayType() const {
    return m_controller.currentDisplayType();
}

QList<StoreShotRow> StoreScreenshotsSection::rows() const {
    return m_controller.shotRows(locale(), displayType());
}

QList<StoreShotEntry> StoreScreenshotsSection::entries() const {
    QList<StoreShotEntry> list;
    for (const StoreShotRow &row : rows())
        list << entryFor(row, m_controller.images().fitNotes());
    return list;
}

bool StoreScreenshotsSection::canEditShots() const {
    const std::optional<StoreSnapshot> &snapshot = m_controller.snapshot();
    return snapshot && StoreRules::isSubmittable(snapshot->version.state) && !m_controller.isBusy();
}

bool StoreScreenshotsSection::showsRemoveButtons() const {
    const std::optional<StoreSnapshot> &snapshot = m_controller.snapshot();
    return snapshot && StoreRules::isSubmittable(snapshot->version.state);
}

QString StoreScreenshotsSection::removeHelp(const StoreShotEntry &entry) {
    return entry.state == StoreShotEntry::State::staged ? tr("담아 둔 파일 빼기")
                                                        : tr("빼기 (적용할 때 App Store Connect 에서 지웁니다)");
}

bool StoreScreenshotsSection::canReorder() const {
    return canEditShots() && rows().size() > 1;
}

bool StoreScreenshotsSection::hasUnappliedEdit() const {
    return m_controller.hasShotEdit(locale(), displayType()) && !m_controller.isBusy();
}

bool StoreScreenshotsSection::canAddShots() const {
    return canEditShots() && rows().size() < shotsLimit;
}

double StoreScreenshotsSection::displayAspect() const {
    return StoreDisplayType::lookup(displayType()).aspect();
}

bool StoreScreenshotsSection::isPortrait() const {
    return !StoreDisplayType::lookup(displayType()).sizes.isEmpty() && displayAspect() < 1;
}

int StoreScreenshotsSection::stripHeight() const {
    return isPortrait() ? 120 : 80;
}

int StoreScreenshotsSection::columnCount() const {
    return isPortrait() ? m_thumbnailColumns + 3 : m_thumbnailColumns;
}

int StoreScreenshotsSection::shownIndex() const {
    const int count = int(rows().size());
    return count == 0 ? 0 : std::clamp(m_selectedIndex, 0, count - 1);
}

StoreShotEntry StoreScreenshotsSection::entryFor(const StoreShotRow &row, const QMap<QString, QString> &fitNotes) {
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

QStringList StoreScreenshotsSection::platforms() const {
    QStringList list;
    for (const StoreVersion &version : m_controller.versions())
        if (!list.contains(version.platform)) list << version.platform;
    if (list.isEmpty() && m_controller.snapshot()) list << m_controller.snapshot()->version.platform;
    return list;
}

std::optional<QString> StoreScreenshotsSection::latestVersionID(const QList<StoreVersion> &versions,
                                                                const QString &platform) {
    const StoreVersion *latest = nullptr;
    for (const StoreVersion &version : versions) {
        if (version.platform != platform) continue;
        if (!latest || (version.createdDate && (!latest->createdDate || *version.createdDate > *latest->createdDate)))
            latest = &version;
    }
    return latest ? std::optional<QString>(latest->id) : std::nullopt;
}

QStringList StoreScreenshotsSection::sortedByName(QStringList paths) {
    StagingFolder::sortAsListed(paths);
    return paths;
}

QString StoreScreenshotsSection::dropLabel(bool acceptable) const {
    if (!acceptable) return tr("더 담을 수 없습니다 (편집할 수 없는 상태이거나 10장입니다)");
    return tr("여기에 놓으면 %1 · %2 에 담습니다").arg(locale(), StoreDisplayType::lookup(displayType()).title);
}

QList<StoreShotCompareColumn> StoreScreenshotsSection::compareColumns(const QString &type) const {
    QList<StoreShotCompareColumn> columns;
    const std::optional<StoreSnapshot> &snapshot = m_controller.snapshot();
    if (!snapshot) return columns;
    for (const StoreLocale &localization : snapshot->localizations) {
        StoreShotCompareColumn column;
        column.locale = localization.locale;
        const QString name = LanguageChoice::displayName(localization.locale);
        column.name = name == localization.locale ? QString() : name;
        for (const StoreShotRow &row : m_controller.shotRows(localization.locale, type))
            column.shots << entryFor(row, m_controller.images().fitNotes());
        columns << column;
    }
    return columns;
}

QWidget *StoreScreenshotsSection::emptyState() const { return m_content->emptyState(); }
QList<QAbstractButton *> StoreScreenshotsSection::localeChips() const { return m_listBar->chips(); }
QStringList StoreScreenshotsSection::noticeTexts() const { return m_notices->texts(); }
QAbstractButton *StoreScreenshotsSection::addButton() const { return m_add; }
QAbstractButton *StoreScreenshotsSection::removeAllButton() const { return m_removeAll; }
QAbstractButton *StoreScreenshotsSection::revertButton() const { return m_revert; }

// ---- State --------------------------------------------------------------------------------------

void StoreScreenshotsSection::setMode(Mode mode) {
    if (m_mode == mode) return;
    m_mode = mode;
    refresh();
}

void StoreScreenshotsSection::setThumbnailColumns(int columns) {
    if (m_thumbnailColumns == columns) return;
    m_thumbnailColumns = columns;
    refresh();
}

void StoreScreenshotsSection::setSelectedIndex(int index) {
    m_selectedIndex = std::max(0, index);
    refresh();
}

void StoreScreenshotsSection::resetSelection() {
    const int count = int(rows().size());
    m_selectedIndex = std::min(m_selectedIndex, std::max(count - 1, 0));
}

// ---- Actions ------------------------------------------------------------------------------------

void StoreScreenshotsSection::openCompare() {
    const int count = int(rows().size());
    m_compareType = displayType();
    QPointer<StoreScreenshotsSection> self(this);
    m_compare = StoreShotCompareWindow::open(
        this, std::min(m_selectedIndex, std::max(count - 1, 0)), locale(),
        [self](int index, const std::optional<QString> &locale) {
            if (self) self->closeCompare(index, locale);
        },
        m_images);
    refreshCompare();
}

void StoreScreenshotsSection::closeCompare(int index, const std::optional<QString> &chosen) {
    m_selectedIndex = std::max(0, index);
    if (chosen) m_controller.setSelectedLocale(*chosen);
    if (m_compare && StoreShotCompareWindow::current() == m_compare) StoreShotCompareWindow::dismiss();
    m_compare.clear();
    refresh();
}

void StoreScreenshotsSection::refreshCompare() {
    if (m_compare) m_compare->setColumns(compareColumns(m_compareType), StoreDisplayType::lookup(m_compareType).aspect());
}

void StoreScreenshotsSection::importFrom(const QString &sourceLocale, bool replace) {
    m_selectedIndex = 0;
    m_controller.importImages(sourceLocale, locale(), displayType(), replace);
    refresh();
}

void StoreScreenshotsSection::choosePlatform(const QString &platform) {
    const std::optional<StoreSnapshot> &snapshot = m_controller.snapshot();
    if (snapshot && snapshot->version.platform == platform) return;
    // The help promises the newest version of that platform, whatever order the list has.
    if (const std::optional<QString> id = latestVersionID(m_controller.versions(), platform))
        m_controller.selectVersion(*id);
}

void StoreScreenshotsSection::openFilePanel() {
    if (!canAddShots()) return;
    const QString targetLocale = locale();
    const QString targetType = displayType();
    StoreShotDropArea::openFilePanel(this,
                                     tr("%1 · %2 에 담을 스크린샷을 고르세요 (파일 이름 순서대로 담습니다)")
                                         .arg(targetLocale, StoreDisplayType::lookup(targetType).title),
                                     true, [this, targetLocale, targetType](const QStringList &paths) {
                                         m_controller.addShotFiles(sortedByName(paths), targetLocale, targetType, false);
                                     });
}

void StoreScreenshotsSection::addFiles(const QStringList &paths) {
    if (paths.isEmpty()) return;
    m_controller.addShotFiles(sortedByName(paths), locale(), displayType(), false);
}

void StoreScreenshotsSection::confirmRemoveAll() {
    const QString targetLocale = locale();
    const QString targetType = displayType();
    confirmStoreShotRemoveAll(
        this,
        tr("%1 · %2 스크린샷 %3장을 모두 뺄까요?")
            .arg(targetLocale, StoreDisplayType::lookup(targetType).title)
            .arg(rows().size()),
        tr("「적용」을 누르기 전까지는 App Store Connect 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다."),
        [this, targetLocale, targetType] {
            m_controller.removeAllShots(targetLocale, targetType);
            setSelectedIndex(0);
        });
}

void StoreScreenshotsSection::removeShot(const QString &key) {
    for (const StoreShotRow &row : rows()) {
        if (row.id() != key) continue;
        m_controller.removeShot(row.item, locale(), displayType());
        return;
    }
}

void StoreScreenshotsSection::commitOrder(const QStringList &order) {
    // The list as it stands now: a shot added meanwhile leaves the order short and writes nothing.
    if (const std::optional<QList<StoreShotItem>> items = StoreShotReorder::reordered(rows(), order))
        m_controller.setShotRows(*items, locale(), displayType());
    else
        refresh();
}

// ---- Building -----------------------------------------------------------------------------------

QWidget *StoreScreenshotsSection::buildVersionRow() {
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    line->addWidget(shotsCaption(tr("대상 OS")));
    m_platformTabs = new VeskCapsuleTabs({}, 0, row);
    connect(m_platformTabs, &VeskCapsuleTabs::selectionChanged, this, [this](int index) {
        if (index >= 0 && index < m_shownPlatforms.size()) choosePlatform(m_shownPlatforms.at(index));
    });
    line->addWidget(m_platformTabs);
    line->addWidget(new StoreShotRule(row));
    line->addWidget(shotsCaption(tr("크기")));
    m_typePicker = new QComboBox;
    connect(m_typePicker, &QComboBox::activated, this, [this](int index) {
        const QString name = m_typePicker->itemData(index).toString();
        if (!name.isEmpty() && name != displayType()) m_controller.setShotDisplayType(name);
    });
    line->addWidget(new PickerChrome(m_typePicker, std::nullopt, std::nullopt, row));
    m_sizeText = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkTertiary, row);
    m_sizeText->setFontSpec(11, QFont::Normal, true);
    m_sizeText->setElide(Qt::ElideRight);
    m_sizeText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    line->addWidget(m_sizeText, 1);
    line->addSpacing(8);
    m_revert = new VeskOutlineButton(tr("이 언어 되돌리기"), false, 30, row);
    m_revert->setToolTip(tr("이 언어 · 크기의 스크린샷 변경만 App Store Connect 상태로 되돌립니다").toHtmlEscaped());
    connect(m_revert, &QAbstractButton::clicked, this, [this] { m_controller.revertShots(locale(), displayType()); });
    line->addWidget(m_revert);
    m_removeAll = new VeskOutlineButton(tr("전체 삭제"), true, 30, row);
    m_removeAll->setSymbol(QStringLiteral("trash"));
    m_removeAll->setToolTip(
        tr("이 언어 · 크기의 스크린샷을 모두 뺍니다. 「적용」을 누를 때 App Store Connect 에서 지웁니다.").toHtmlEscaped());
    connect(m_removeAll, &QAbstractButton::clicked, this, &StoreScreenshotsSection::confirmRemoveAll);
    line->addWidget(m_removeAll);
    m_add = new VeskFilledButton(tr("파일 추가…"), 30, row);
    m_add->setSymbol(QStringLiteral("plus"));
    connect(m_add, &QAbstractButton::clicked, this, &StoreScreenshotsSection::openFilePanel);
    line->addWidget(m_add);
    return row;
}

QWidget *StoreScreenshotsSection::buildListRow() {
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    StoreShotListBar::Setup setup;
    setup.chipSpacing = 6;
    setup.editedHelp = tr("적용하지 않은 스크린샷 변경이 있습니다");
    setup.languageChosen = [this](const QString &code) { m_controller.setSelectedLocale(code); };
    setup.galleryChosen = [this](bool gallery) { setMode(gallery ? Mode::gallery : Mode::grid); };
    setup.columnsChosen = [this](int columns) { setThumbnailColumns(columns); };
    m_listBar = new StoreShotListBar(line, row, std::move(setup));
    return row;
}

// ---- Refresh ------------------------------------------------------------------------------------

void StoreScreenshotsSection::refresh() {
    if (m_refreshing) return;
    m_refreshing = true;
    // Another language or display type starts from a position inside its own list.
    if (locale() != m_shownLocale || displayType() != m_shownType) {
        m_shownLocale = locale();
        m_shownType = displayType();
        resetSelection();
    }
    refreshVersionRow();
    refreshListRow();
    refreshNotices();
    refreshContent();
    refreshCompare();
    m_refreshing = false;
}

void StoreScreenshotsSection::refreshVersionRow() {
    const std::optional<StoreSnapshot> &snapshot = m_controller.snapshot();
    const QString platform = snapshot ? snapshot->version.platform : QString();
    m_shownPlatforms = platforms();
    QStringList titles;
    for (const QString &p : m_shownPlatforms)
        titles << storePlatformTitle(p);
    if (m_platformTabs->titles() != titles) m_platformTabs->setTitles(titles);
    m_platformTabs->setSelection(std::max(0, int(m_shownPlatforms.indexOf(platform))));
    // Another platform is another version: it waits while a write runs, saying why.
    BusyWait::follow(
        m_platformTabs, *m_controller.busyGate(), m_shownPlatforms.size() >= 2,
        (m_shownPlatforms.size() < 2
             ? tr("이 앱은 %1 버전만 있습니다. 다른 OS 는 App Store Connect 에서 플랫폼을 추가한 뒤 새 버전을 만드세요.")
                   .arg(storePlatformTitle(platform))
             : tr("고르면 그 OS 의 최신 버전으로 바뀝니다"))
            .toHtmlEscaped());

    const QString type = displayType();
    const QString shownLocale = locale();
    m_typePicker->blockSignals(true);
    m_typePicker->clear();
    for (const StoreDisplayType &option : m_controller.displayTypes())
        m_typePicker->addItem(tr("%1 · %2").arg(option.title).arg(m_controller.shotRows(shownLocale, option.apiName).size()),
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
    const int count = int(rows().size());
    m_revert->setVisible(hasUnappliedEdit());
    m_revert->setEnabled(!m_controller.isBusy());
    m_removeAll->setEnabled(canEditShots() && count > 0);
    m_add->setEnabled(canEditShots() && count <= shotsLimit - 1);
    const QString addTip = tr("%1 규격으로 담습니다 — 크기가 다르면 맞춰서 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.");
    m_add->setToolTip(addTip.arg(described.title, PlatformWords::fileManagerNameIn(addTip)).toHtmlEscaped());
}

void StoreScreenshotsSection::refreshListRow() {
    const std::optional<StoreSnapshot> &snapshot = m_controller.snapshot();
    const QString shown = locale();
    const QString type = displayType();
    // Each language's shots counted once, for its chip and for the import menu.
    QList<StoreLocaleChipRow::Chip> chips;
    QList<StoreImportChoice> choices;
    if (snapshot)
        for (const StoreLocale &localization : snapshot->localizations) {
            const QString &code = localization.locale;
            const int count = int(m_controller.shotRows(code, type).size());
            chips << StoreLocaleChipRow::Chip{code, count, m_controller.hasShotEdit(code, type)};
            if (code != shown && count > 0)
                choices << StoreImportChoice{code, count};
        }
    m_listBar->show({chips, shown, m_mode == Mode::gallery, m_thumbnailColumns, canReorder()});

    QPointer<StoreScreenshotsSection> self(this);
    m_listBar->importMenu()->show(choices, shown, int(rows().size()), shotsLimit, canEditShots(),
                       [self](const QString &source, bool replace) {
                           if (self) self->importFrom(source, replace);
                       });
}

void StoreScreenshotsSection::refreshNotices() {
    const std::optional<StoreSnapshot> &snapshot = m_controller.snapshot();
    std::optional<StoreImageNotices::Notice> page;
    if (!snapshot || !StoreRules::isSubmittable(snapshot->version.state))
        page = StoreImageNotices::Notice{
            tr("%1 상태에서는 스크린샷을 바꿀 수 없습니다.").arg(snapshot ? snapshot->version.state.title() : QString()),
            VeskTone::warn};
    else if (hasUnappliedEdit())
        page = StoreImageNotices::Notice{
            tr("이 언어의 스크린샷 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 App Store Connect 에 반영됩니다."),
            VeskTone::neutral};
    const std::optional<StoreImportNotice> &notice = m_controller.images().importNotice();
    const bool importShown = notice && notice->locale == locale() && notice->kind == displayType();
    QPointer<StoreReleaseController> controller(&m_controller);
    m_notices->show(page, importShown ? std::optional<QString>(notice->message) : std::nullopt, [controller] {
        if (controller) controller->images().clearImportNotice();
    });
}

void StoreScreenshotsSection::refreshContent() {
    const QList<StoreShotRow> list = rows();
    if (list.isEmpty()) {
        auto *empty = new QWidget;
        auto *column = new QVBoxLayout(empty);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        const StoreDisplayType type = StoreDisplayType::lookup(displayType());
        const QString sizeLabel = type.sizes.isEmpty()
                                      ? type.apiName
                                      : QStringLiteral("%1×%2").arg(type.sizes.first().width).arg(type.sizes.first().height);
        QPointer<StoreScreenshotsSection> self(this);
        column->addWidget(new StoreImageTemplates(
            displayAspect(), isPortrait() ? 3 : 2, 0.05, [](int n) { return tr("스크린샷 %1").arg(n); }, sizeLabel,
            canAddShots(), [self] {
                if (self) self->openFilePanel();
            }));
        const QString none = tr("이 언어 · 규격에는 스크린샷이 없습니다. 제출하려면 필요한 규격마다 1장 이상 있어야 합니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.");
        auto *text = new VeskLabel(none.arg(PlatformWords::fileManagerNameIn(none)), 12, QFont::Normal, VeskColor::inkSecondary);
        text->setWrap(true);
        auto *padded = new QWidget;
        auto *pad = new QVBoxLayout(padded);
        pad->setContentsMargins(shotsSide, 0, shotsSide, 0);
        pad->addWidget(text);
        column->addWidget(padded);
        QList<StoreImportChoice> choices;
        for (const auto &[code, count] : m_controller.shotCountsByLocale(locale(), displayType()))
            choices << StoreImportChoice{code, count};
        if (!choices.isEmpty()) {
            auto *suggestion = new StoreImageImportSuggestion(choices, canEditShots(), [self](const QString &source) {
                if (self) self->importFrom(source, false);
            });
            auto *holder = new QWidget;
            auto *holderLine = new QVBoxLayout(holder);
            holderLine->setContentsMargins(shotsSide, 0, shotsSide, 0);
            holderLine->addWidget(suggestion);
            column->addWidget(holder);
        }
        column->addStretch(1);
        m_content->showEmptyState(empty);
        m_grid->setEntries({}, displayAspect());
        m_gallery->refresh();
        return;
    }
    if (m_mode == Mode::gallery) {
        m_gallery->refresh();
        m_content->showGallery();
        return;
    }
    // A drag keeps its tiles: the list is handed over again once it ends.
    if (!m_grid->reorder().isDragging()) {
        m_grid->setRemoval(showsRemoveButtons(), !m_controller.isBusy(), &StoreScreenshotsSection::removeHelp);
        m_grid->setEntries(entries(), displayAspect());
    }
    m_grid->setColumnCount(columnCount());
    m_grid->setCanReorder(canReorder());
    m_grid->setSelectedIndex(m_selectedIndex);
    m_grid->setHelp(canReorder() ? tr("누르면 크게 보기 · 끌어서 순서 바꾸기") : tr("크게 보기"));
    m_content->showGrid();
}
