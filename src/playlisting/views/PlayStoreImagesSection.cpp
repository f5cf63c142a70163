#include "playlisting/views/PlayStoreImagesSection.h"

#include "kit/VeskPalette.h"
#include "platform/PlatformWords.h"
#include "playlisting/views/PlayStoreImageGallery.h"
#include "storeediting/StagingFolder.h"
#include "storeimages/StoreImageStaging.h"
#include "storeimages/StorePreviewImages.h"
#include "storeimages/views/StoreImageImportViews.h"
#include "storeimages/views/StoreImageTemplates.h"
#include "storeimages/views/StoreShotControls.h"
#include "storeimages/views/StoreShotDropArea.h"
#include "storeimages/views/StoreShotList.h"
#include "storeimages/views/StoreShotReorder.h"
#include "storeimages/views/StoreShotListBar.h"
#include "storeimages/views/StoreShotPages.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int imagesSide = 22;

QWidget *padded(QWidget *content, int side) {
    auto *holder = new QWidget;
    auto *line = new QVBoxLayout(holder);
    line->setContentsMargins(side, 0, side, 0);
    line->addWidget(content);
    return holder;
}

} // namespace

// ---- Type tile ----------------------------------------------------------------------------------

PlayImageTypeTile::PlayImageTypeTile(PlayStoreImageType type, QWidget *parent) : QAbstractButton(parent), m_type(type) {
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(playStoreImageTypeTitle(type));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    VeskStyle::follow(this);
}

void PlayImageTypeTile::setState(int count, bool edited, bool current) {
    if (count == m_count && edited == m_edited && current == m_current) return;
    m_count = count;
    m_edited = edited;
    m_current = current;
    setToolTip(edited ? tr("적용하지 않은 이미지 변경이 있습니다") : QString());
    update();
}

QString PlayImageTypeTile::countText() const {
    return tr("%1 / %2").arg(m_count).arg(playStoreImageTypeMaxCount(m_type));
}

QSize PlayImageTypeTile::sizeHint() const {
    const QFontMetrics title(VeskFont::scaled(12.5, QFont::DemiBold));
    const QFontMetrics hint(VeskFont::scaled(10.5, QFont::Normal, true));
    // Wide enough for the title, the size hint, the edit dot and the fullest count, so a larger
    // text size widens the tile instead of cutting its title; never narrower than the column's
    // own 250 points leave it.
    const QFontMetricsF count(VeskFont::scaled(11, QFont::Normal, true));
    const int limit = playStoreImageTypeMaxCount(m_type);
    const double text = std::max(title.horizontalAdvance(playStoreImageTypeTitle(m_type)),
                                 hint.horizontalAdvance(playStoreImageTypeSizeHint(m_type)));
    const double need = 10 + text + 4 + 12 + count.horizontalAdvance(tr("%1 / %2").arg(limit).arg(limit)) + 10;
    return {std::max(228, int(std::ceil(need))), 16 + title.height() + 1 + hint.height()};
}

double PlayImageTypeTile::countLeft() const {
    return width() - 10 - QFontMetricsF(VeskFont::scaled(11, QFont::Normal, true)).horizontalAdvance(countText());
}

double PlayImageTypeTile::textWidth() const {
    return std::max(0.0, countLeft() - (m_edited ? 6 + 6 : 0) - 4 - 10);
}

QString PlayImageTypeTile::shownTitle() const {
    return QFontMetricsF(VeskFont::scaled(12.5, QFont::DemiBold))
        .elidedText(playStoreImageTypeTitle(m_type), Qt::ElideRight, textWidth());
}

void PlayImageTypeTile::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(box, 9),
                             m_current ? VeskPalette::resolve(VeskColor::sunken) : VeskPalette::surface(),
                             m_current ? VeskPalette::hairlineStrong() : VeskPalette::hairline());
    const QFont countFont = VeskFont::scaled(11, QFont::Normal, true);
    const QString count = countText();
    const double countWidth = QFontMetricsF(countFont).horizontalAdvance(count);
    const double right = countLeft();
    painter.setFont(countFont);
    painter.setPen(VeskPalette::inkTertiary());
    painter.drawText(QRectF(right, 0, countWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, count);
    if (m_edited) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(VeskPalette::orange());
        painter.drawEllipse(QRectF(right - 6 - 6, height() / 2.0 - 3, 6, 6));
    }
    const double textWidth = this->textWidth();
    const QFont titleFont = VeskFont::scaled(12.5, QFont::DemiBold);
    const QFont hintFont = VeskFont::scaled(10.5, QFont::Normal, true);
    const QFontMetricsF titleMetrics(titleFont), hintMetrics(hintFont);
    const double top = (height() - titleMetrics.height() - 1 - hintMetrics.height()) / 2;
    painter.setFont(titleFont);
    painter.setPen(VeskPalette::ink());
    painter.drawText(QRectF(10, top, textWidth, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, shownTitle());
    painter.setFont(hintFont);
    painter.setPen(VeskPalette::inkTertiary());
    painter.drawText(QRectF(10, top + titleMetrics.height() + 1, textWidth, hintMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     hintMetrics.elidedText(playStoreImageTypeSizeHint(m_type), Qt::ElideRight, textWidth));
}

// ---- Section ------------------------------------------------------------------------------------

PlayStoreImagesSection::PlayStoreImagesSection(PlayStoreReleaseController &controller, StorePreviewImages &images,
                                               QWidget *parent)
    : QWidget(parent), m_controller(controller), m_images(images), m_shownType(controller.currentImageType()) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(buildTypeColumn(), 0);

    auto *column = new QWidget(this);
    auto *content = new QVBoxLayout(column);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(12);
    content->addWidget(buildHeader());

    auto *notices = new QWidget(column);
    auto *noticeList = new QVBoxLayout(notices);
    noticeList->setContentsMargins(imagesSide, 0, imagesSide, 0);
    noticeList->setSpacing(6);
    m_notices = new StoreImageNotices(noticeList);
    content->addWidget(notices);

    m_dropArea = new StoreShotDropArea([this] { return canAddImages() && !isFull(); },
                                       [this](bool acceptable) { return dropLabel(acceptable); }, column);
    connect(m_dropArea, &StoreShotDropArea::filesDropped, this, [this](const QStringList &paths) {
        // Refused before the files are read; the controller sorts, filters and fits them.
        if (!canAddImages() || isFull()) return;
        m_controller.addDroppedItems(paths, currentLanguage(), currentType());
    });
    m_content = new StoreShotPages(images, imagesSide, m_dropArea);
    m_dropArea->contentLayout()->addWidget(m_content);
    m_grid = m_content->grid();
    connect(m_grid, &StoreShotList::tapped, this, [this](int index) {
        m_selectedIndex = index;
        setMode(Mode::gallery);
    });
    connect(m_grid, &StoreShotList::removeRequested, this, &PlayStoreImagesSection::removeImage);
    connect(m_grid, &StoreShotList::dragEnded, this, [this](const QStringList &order, int) { commitOrder(order); });

    m_gallery = new PlayStoreImageGallery(*this, m_content);
    m_content->addGallery(m_gallery);
    content->addWidget(m_dropArea, 1);
    row->addWidget(column, 1);

    connect(&m_controller, &PlayStoreReleaseController::changed, this, &PlayStoreImagesSection::refresh);
    connect(&m_controller, &PlayStoreReleaseController::snapshotChanged, this, &PlayStoreImagesSection::refresh);
    m_shownLanguage = currentLanguage();
    VeskStyle::follow(this);
    refresh();
}

// ---- Derived values -----------------------------------------------------------------------------

QList<PlayStoreImageType> PlayStoreImagesSection::typeOrder() {
    using T = PlayStoreImageType;
    return {T::icon,           T::featureGraphic, T::phoneScreenshots, T::sevenInchScreenshots,
            T::tenInchScreenshots, T::tvScreenshots, T::wearScreenshots, T::tvBanner};
}

double PlayStoreImagesSection::typeAspect(PlayStoreImageType type) {
    switch (type) {
    case PlayStoreImageType::icon:
    case PlayStoreImageType::wearScreenshots: return 1.0;
    case PlayStoreImageType::featureGraphic: return 1024.0 / 500.0;
    case PlayStoreImageType::phoneScreenshots:
    case PlayStoreImageType::sevenInchScreenshots:
    case PlayStoreImageType::tenInchScreenshots: return 0.5625;
    case PlayStoreImageType::tvScreenshots:
    case PlayStoreImageType::tvBanner: return 16.0 / 9.0;
    }
    return 1.0;
}

bool PlayStoreImagesSection::isPortrait(PlayStoreImageType type) {
    return type == PlayStoreImageType::phoneScreenshots || type == PlayStoreImageType::sevenInchScreenshots ||
           type == PlayStoreImageType::tenInchScreenshots;
}

QString PlayStoreImagesSection::currentLanguage() const {
    if (m_controller.selectedLanguage()) return *m_controller.selectedLanguage();
    const std::optional<PlayStoreSnapshot> &snapshot = m_controller.snapshot();
    if (snapshot && !snapshot->listings.isEmpty()) return snapshot->languages().first();
    return QString();
}

PlayStoreImageType PlayStoreImagesSection::currentType() const {
    return m_controller.currentImageType();
}

QList<PlayStoreImageRow> PlayStoreImagesSection::rows() const {
    return m_controller.imageRows(currentLanguage(), currentType());
}

StoreShotEntry PlayStoreImagesSection::entryFor(const PlayStoreImageRow &row, const std::optional<QString> &fitNote) {
    StoreShotEntry entry;
    entry.key = row.id();
    entry.imageURL = row.previewURL();
    entry.largeURL = row.previewURL();
    entry.fileName = row.item.displayName();
    entry.fitNote = fitNote;
    switch (row.item.kind) {
    case PlayStoreImageItem::Kind::local: entry.state = StoreShotEntry::State::staged; break;
    case PlayStoreImageItem::Kind::restaged: entry.state = StoreShotEntry::State::restaged; break;
    case PlayStoreImageItem::Kind::remote: entry.state = StoreShotEntry::State::plain; break;
    }
    return entry;
}

QList<StoreShotEntry> PlayStoreImagesSection::entries() const {
    QList<StoreShotEntry> list;
    for (const PlayStoreImageRow &row : rows())
        list << entryFor(row, m_controller.fitNote(row.item));
    return list;
}

QString PlayStoreImagesSection::removeHelp(const StoreShotEntry &entry) {
    return entry.state == StoreShotEntry::State::plain ? tr("빼기 (적용할 때 Google Play 에서 지웁니다)")
                                                       : tr("담아 둔 파일 빼기");
}

bool PlayStoreImagesSection::canAddImages() const {
    const std::optional<PlayStoreSnapshot> &snapshot = m_controller.snapshot();
    return m_controller.busyAction().isEmpty() && snapshot && !snapshot->listings.isEmpty();
}

bool PlayStoreImagesSection::canRevertImages() const {
    return m_controller.hasImageEdits(currentLanguage(), currentType()) && m_controller.busyAction().isEmpty();
}

bool PlayStoreImagesSection::showReorderHint() const {
    return canAddImages() && rows().size() > 1;
}

bool PlayStoreImagesSection::isFull() const {
    return rows().size() >= playStoreImageTypeMaxCount(currentType());
}

int PlayStoreImagesSection::columnCount() const {
    return isPortrait(currentType()) ? m_gridColumns + 3 : m_gridColumns;
}

double PlayStoreImagesSection::cellHeight(double contentWidth) const {
    const double width = std::max(480.0, contentWidth);
    const int columns = columnCount();
    return (width - 18.0 * (columns - 1)) / columns / typeAspect(currentType());
}

int PlayStoreImagesSection::stripHeight() const {
    return isPortrait(currentType()) ? 120 : 80;
}

QString PlayStoreImagesSection::dropLabel(bool acceptable) const {
    if (!acceptable) return tr("더 담을 수 없습니다 (편집할 수 없거나 최대 장수입니다)");
    return tr("여기에 놓으면 %1 · %2 에 담습니다").arg(currentLanguage(), playStoreImageTypeTitle(currentType()));
}

QString PlayStoreImagesSection::removeAllTitle() const {
    return tr("%1 · %2 이미지 %3장을 모두 뺄까요?")
        .arg(currentLanguage(), playStoreImageTypeTitle(currentType()))
        .arg(rows().size());
}

QStringList PlayStoreImagesSection::sortByFileName(QStringList paths) {
    StagingFolder::sortAsListed(paths);
    return paths;
}

QWidget *PlayStoreImagesSection::emptyState() const {
    return m_content->emptyState();
}

QWidget *PlayStoreImagesSection::shownContent() const {
    return m_content->currentWidget();
}

// ---- State --------------------------------------------------------------------------------------

void PlayStoreImagesSection::setMode(Mode mode) {
    if (m_mode == mode) return;
    m_mode = mode;
    refresh();
}

void PlayStoreImagesSection::setGridColumns(int columns) {
    if (m_gridColumns == columns) return;
    m_gridColumns = columns;
    refresh();
}

int PlayStoreImagesSection::shownIndex() const {
    const int count = int(rows().size());
    return std::min(std::max(count - 1, 0), m_selectedIndex);
}

void PlayStoreImagesSection::setSelectedIndex(int index) {
    m_selectedIndex = std::max(0, index);
    refresh();
}

// ---- Actions ------------------------------------------------------------------------------------

void PlayStoreImagesSection::chooseImageFiles() {
    if (!canAddImages() || isFull()) return;
    const QString language = currentLanguage();
    const PlayStoreImageType type = currentType();
    StoreShotDropArea::openFilePanel(this,
                                     tr("%1 · %2 에 담을 이미지를 고르세요 (파일 이름 순서대로 담습니다)")
                                         .arg(language, playStoreImageTypeTitle(type)),
                                     true, [this, language, type](const QStringList &paths) {
                                         m_controller.addImageFiles(sortByFileName(paths), language, type, false);
                                     });
}

void PlayStoreImagesSection::addChosenFiles(const QStringList &paths) {
    if (paths.isEmpty()) return;
    m_controller.addImageFiles(sortByFileName(paths), currentLanguage(), currentType(), false);
}

void PlayStoreImagesSection::importFromLanguage(const QString &source, bool replacing) {
    m_selectedIndex = 0;
    m_controller.importImages(source, currentLanguage(), currentType(), replacing);
    refresh();
}

void PlayStoreImagesSection::confirmRemoveAll() {
    const QString language = currentLanguage();
    const PlayStoreImageType type = currentType();
    confirmStoreShotRemoveAll(
        this, removeAllTitle(),
        tr("「적용」을 누르기 전까지는 Google Play 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다."),
        [this, language, type] {
            m_controller.removeAllImages(language, type);
            setSelectedIndex(0);
        });
}

void PlayStoreImagesSection::removeImage(const QString &key) {
    for (const PlayStoreImageRow &row : rows()) {
        if (row.id() != key) continue;
        m_controller.removeImage(row.item, currentLanguage(), currentType());
        return;
    }
}

void PlayStoreImagesSection::chooseReuploadFile(const QString &key) {
    if (!canAddImages()) return;
    StoreShotDropArea::openFilePanel(this, PlayStoreReleaseController::reuploadPrompt(currentType()), false,
                                     [this, key](const QStringList &paths) { reuploadWith(key, paths.first()); });
}

void PlayStoreImagesSection::reuploadWith(const QString &key, const QString &path) {
    for (const PlayStoreImageRow &row : rows()) {
        if (row.id() != key) continue;
        m_controller.reupload(row.item, path, currentLanguage(), currentType());
        return;
    }
}

void PlayStoreImagesSection::commitOrder(const QStringList &order) {
    // The rows as they stand now: one added or removed meanwhile leaves the order short and
    // nothing is written.
    if (const std::optional<QList<PlayStoreImageItem>> items = StoreShotReorder::reordered(rows(), order))
        m_controller.setImageItems(*items, currentLanguage(), currentType());
    else
        refresh();
}

// ---- Building -----------------------------------------------------------------------------------

QWidget *PlayStoreImagesSection::buildTypeColumn() {
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(imagesSide, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new VeskLabel(tr("종류"), 11.5, QFont::DemiBold, VeskColor::inkTertiary, column));
    auto *scroll = new QScrollArea(column);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto *list = new QWidget;
    list->setAutoFillBackground(false);
    auto *tiles = new QVBoxLayout(list);
    tiles->setContentsMargins(0, 0, 0, 0);
    tiles->setSpacing(6);
    for (const PlayStoreImageType type : typeOrder()) {
        auto *tile = new PlayImageTypeTile(type, list);
        connect(tile, &QAbstractButton::clicked, this, [this, type] { m_controller.setImageType(type); });
        tiles->addWidget(tile);
        m_typeTiles << tile;
    }
    tiles->addStretch(1);
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);
    // 250 points, or what the widest tile needs at the text size, with room for the scroll bar
    // that a short window brings.
    VeskStyle::follow(column, [this, column, scroll] {
        int widest = 0;
        for (const PlayImageTypeTile *tile : std::as_const(m_typeTiles))
            widest = std::max(widest, tile->sizeHint().width());
        const int need = imagesSide + widest + scroll->verticalScrollBar()->sizeHint().width();
        column->setFixedWidth(widest > 228 ? std::max(250, need) : 250);
    });
    return column;
}

QWidget *PlayStoreImagesSection::buildHeader() {
    auto *header = new QWidget(this);
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(imagesSide, 0, imagesSide, 0);
    column->setSpacing(10);

    auto *first = new QHBoxLayout;
    first->setSpacing(10);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    m_typeTitle = new VeskLabel(QString(), 15, QFont::DemiBold, VeskColor::ink, header);
    m_requirement = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkTertiary, header);
    m_requirement->setWrap(true);
    m_requirement->setMaxLines(2);
    m_requirement->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titles->addWidget(m_typeTitle);
    titles->addWidget(m_requirement);
    first->addLayout(titles, 1);
    first->addSpacing(8);
    m_revert = new VeskOutlineButton(tr("이 언어 되돌리기"), false, 30, header);
    m_revert->setToolTip(tr("이 언어 · 종류의 이미지 변경만 Google Play 상태로 되돌립니다").toHtmlEscaped());
    connect(m_revert, &QAbstractButton::clicked, this,
            [this] { m_controller.revertImages(currentLanguage(), currentType()); });
    first->addWidget(m_revert);
    m_removeAll = new VeskOutlineButton(tr("전체 삭제"), true, 30, header);
    m_removeAll->setSymbol(QStringLiteral("trash"));
    m_removeAll->setToolTip(
        tr("이 언어 · 종류의 이미지를 모두 뺍니다. 「적용」을 누를 때 Google Play 에서 지웁니다.").toHtmlEscaped());
    connect(m_removeAll, &QAbstractButton::clicked, this, &PlayStoreImagesSection::confirmRemoveAll);
    first->addWidget(m_removeAll);
    m_add = new VeskFilledButton(tr("파일 추가…"), 30, header);
    m_add->setSymbol(QStringLiteral("plus"));
    connect(m_add, &QAbstractButton::clicked, this, &PlayStoreImagesSection::chooseImageFiles);
    first->addWidget(m_add);
    column->addLayout(first);

    auto *second = new QHBoxLayout;
    second->setSpacing(10);
    StoreShotListBar::Setup setup;
    setup.chipSpacing = 10;
    setup.editedHelp = tr("적용하지 않은 이미지 변경이 있습니다");
    setup.reorderHelp = tr("Play 는 순서 변경 API 가 없어 지운 뒤 파일로 다시 올려야 합니다. 옮길 자리는 「이 파일로 다시 "
                           "올리기」를 눌러 주세요.");
    setup.hidesWithoutChips = true;
    setup.languageChosen = [this](const QString &code) { m_controller.setSelectedLanguage(code); };
    setup.galleryChosen = [this](bool gallery) { setMode(gallery ? Mode::gallery : Mode::grid); };
    setup.columnsChosen = [this](int columns) { setGridColumns(columns); };
    m_listBar = new StoreShotListBar(second, header, std::move(setup));
    column->addLayout(second);
    return header;
}

QList<QAbstractButton *> PlayStoreImagesSection::languageChips() const { return m_listBar->chips(); }
QWidget *PlayStoreImagesSection::importMenu() const { return m_listBar->importMenu()->menu(); }
VeskCapsuleTabs *PlayStoreImagesSection::modeTabs() const { return m_listBar->modeTabs(); }
VeskCapsuleTabs *PlayStoreImagesSection::sizeTabs() const { return m_listBar->sizeTabs(); }
QWidget *PlayStoreImagesSection::reorderHint() const { return m_listBar->reorderHint(); }
QStringList PlayStoreImagesSection::noticeTexts() const { return m_notices->texts(); }

// ---- Refresh ------------------------------------------------------------------------------------

void PlayStoreImagesSection::refresh() {
    if (m_refreshing) return;
    m_refreshing = true;
    // Another language or type starts inside its own list, and a drag over the old one ends
    // without writing anything.
    if (currentLanguage() != m_shownLanguage || currentType() != m_shownType) {
        m_shownLanguage = currentLanguage();
        m_shownType = currentType();
        const int count = int(rows().size());
        m_selectedIndex = std::min(m_selectedIndex, std::max(count - 1, 0));
    }
    refreshTypes();
    refreshHeader();
    refreshNotices();
    refreshContent();
    m_refreshing = false;
}

void PlayStoreImagesSection::refreshTypes() {
    const QString language = currentLanguage();
    for (PlayImageTypeTile *tile : std::as_const(m_typeTiles))
        tile->setState(int(m_controller.imageRows(language, tile->type()).size()),
                       m_controller.hasImageEdits(language, tile->type()), tile->type() == currentType());
}

void PlayStoreImagesSection::refreshHeader() {
    const PlayStoreImageType type = currentType();
    const QString language = currentLanguage();
    const int count = int(rows().size());
    const int limit = playStoreImageTypeMaxCount(type);
    m_typeTitle->setText(playStoreImageTypeTitle(type));
    m_requirement->setText(playStoreImageTypeRequirement(type));
    m_revert->setVisible(canRevertImages());
    m_removeAll->setEnabled(canAddImages() && count > 0);
    m_add->setEnabled(canAddImages() && count < limit);
    const QString addTip = tr("%1 파일만 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.");
    m_add->setToolTip(addTip.arg(playStoreImageTypeTitle(type), PlatformWords::fileManagerNameIn(addTip)).toHtmlEscaped());

    QList<StoreLocaleChipRow::Chip> chips;
    if (const std::optional<PlayStoreSnapshot> &snapshot = m_controller.snapshot())
        for (const QString &code : snapshot->languages())
            chips << StoreLocaleChipRow::Chip{code, int(m_controller.imageRows(code, type).size()),
                                              m_controller.hasImageEdits(code, type)};
    m_listBar->show({chips, language, m_mode == Mode::gallery, m_gridColumns, showReorderHint()});

    QList<StoreImportChoice> choices;
    for (const auto &[code, images] : m_controller.imageLanguageRows(language, type))
        choices << StoreImportChoice{code, images};
    QPointer<PlayStoreImagesSection> self(this);
    m_listBar->importMenu()->show(choices, language, count, limit, canAddImages(), [self](const QString &source, bool replacing) {
        if (self) self->importFromLanguage(source, replacing);
    });
}

void PlayStoreImagesSection::refreshNotices() {
    const std::optional<PlayStoreSnapshot> &snapshot = m_controller.snapshot();
    std::optional<StoreImageNotices::Notice> page;
    if (!snapshot || snapshot->listings.isEmpty())
        page = StoreImageNotices::Notice{
            tr("이 패키지에는 스토어 설명(언어)이 없습니다. 이미지는 언어가 있어야 붙일 수 있습니다 — Play Console 에서 "
               "먼저 만들어 주세요."),
            VeskTone::warn};
    else if (canRevertImages())
        page = StoreImageNotices::Notice{
            tr("이 언어의 이미지 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 Google Play 에 "
               "반영됩니다."),
            VeskTone::neutral};
    const std::optional<StoreImportNotice> &notice = m_controller.images().importNotice();
    const bool importShown =
        notice && notice->locale == currentLanguage() && notice->kind == playStoreImageTypeKey(currentType());
    QPointer<PlayStoreReleaseController> controller(&m_controller);
    m_notices->show(page, importShown ? std::optional<QString>(notice->message) : std::nullopt, [controller] {
        if (controller) controller->images().clearImportNotice();
    });
}

QWidget *PlayStoreImagesSection::buildEmptyState() {
    const PlayStoreImageType type = currentType();
    auto *empty = new QWidget;
    auto *column = new QVBoxLayout(empty);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    int frames = 1;
    if (isPortrait(type)) frames = 4;
    else if (type == PlayStoreImageType::tvScreenshots || type == PlayStoreImageType::wearScreenshots) frames = 2;
    const bool screenshots = playStoreImageTypeMaxCount(type) > 1;
    QPointer<PlayStoreImagesSection> self(this);
    column->addWidget(new StoreImageTemplates(
        typeAspect(type), frames, type == PlayStoreImageType::icon ? 0.2 : 0.05,
        [screenshots, type](int n) { return screenshots ? tr("스크린샷 %1").arg(n) : playStoreImageTypeTitle(type); },
        playStoreImageTypeSizeHint(type), canAddImages(), [self] {
            if (self) self->chooseImageFiles();
        }));
    const QString none = tr("이 언어 · 종류에는 이미지가 없습니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — "
                            "크기가 다르면 맞춰서 담습니다.");
    auto *text = new VeskLabel(none.arg(PlatformWords::fileManagerNameIn(none)), 12, QFont::Normal, VeskColor::inkSecondary);
    text->setWrap(true);
    column->addWidget(padded(text, imagesSide));
    QList<StoreImportChoice> choices;
    for (const auto &[code, count] : m_controller.imageLanguageRows(currentLanguage(), type))
        choices << StoreImportChoice{code, count};
    if (!choices.isEmpty()) {
        column->addWidget(padded(new StoreImageImportSuggestion(choices, canAddImages(),
                                                                [self](const QString &source) {
                                                                    if (self) self->importFromLanguage(source, false);
                                                                }),
                                 imagesSide));
    }
    column->addStretch(1);
    return empty;
}

void PlayStoreImagesSection::refreshContent() {
    if (rows().isEmpty()) {
        m_content->showEmptyState(buildEmptyState());
        m_grid->setEntries({}, typeAspect(currentType()));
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
        m_grid->setRemoval(canAddImages(), true, &PlayStoreImagesSection::removeHelp);
        m_grid->setEntries(entries(), typeAspect(currentType()));
    }
    m_grid->setColumnCount(columnCount());
    m_grid->setCanReorder(showReorderHint());
    m_grid->setSelectedIndex(shownIndex());
    m_grid->setHelp(showReorderHint() ? tr("누르면 크게 보기 · 끌어서 순서 바꾸기") : tr("크게 보기"));
    m_content->showGrid();
}
