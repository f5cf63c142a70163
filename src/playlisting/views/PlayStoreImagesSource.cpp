#include "playlisting/views/PlayStoreImagesSource.h"

#include "kit/VeskPalette.h"
#include "platform/PlatformWords.h"
#include "playlisting/PlayStoreReleaseDrafts.h"
#include "playlisting/PlayStoreReleaseImages.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "storeediting/LanguageChoice.h"
#include "storeimages/StoreImageStaging.h"
#include "storeimages/StorePreviewImages.h"
#include "storeimages/views/StoreImageTemplates.h"
#include "storeimages/views/StoreImagesPage.h"
#include "storeimages/views/StoreShotDropArea.h"
#include "storeimages/views/StoreShotReorder.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int imagesSide = 22;

StoreImagesSource::Words imageWords() {
    StoreImagesSource::Words words;
    words.panelTitle = PlayStoreImagesSource::tr("%1 · %2 에 담을 이미지를 고르세요 (파일 이름 순서대로 담습니다)");
    words.removeAllTitle = [](int count) {
        return PlayStoreImagesSource::tr("%1 · %2 이미지 %n장을 모두 뺄까요?", nullptr, count);
    };
    words.removeAllMessage = [](int count) {
        return PlayStoreImagesSource::tr(
            "「적용」을 누르기 전까지는 Google Play 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.", nullptr, count);
    };
    words.refusedDrop = PlayStoreImagesSource::tr("더 담을 수 없습니다 (편집할 수 없거나 최대 장수입니다)");
    words.remoteRemoveHelp = PlayStoreImagesSource::tr("빼기 (적용할 때 Google Play 에서 지웁니다)");
    words.revertHelp = PlayStoreImagesSource::tr("이 언어 · 종류의 이미지 변경만 Google Play 상태로 되돌립니다");
    words.removeAllHelp =
        PlayStoreImagesSource::tr("이 언어 · 종류의 이미지를 모두 뺍니다. 「적용」을 누를 때 Google Play 에서 지웁니다.");
    words.editedHelp = PlayStoreImagesSource::tr("적용하지 않은 이미지 변경이 있습니다");
    words.reorderHelp = PlayStoreImagesSource::tr(
        "Play 는 순서 변경 API 가 없어 지운 뒤 파일로 다시 올려야 합니다. 옮길 자리는 「이 파일로 다시 올리기」를 눌러 주세요.");
    words.emptyText = PlayStoreImagesSource::tr(
        "이 언어 · 종류에는 이미지가 없습니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 "
        "맞춰서 담습니다.");
    words.chipSpacing = 10;
    words.noticeSpacing = 6;
    words.hidesChipsWithoutLanguages = true;
    return words;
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
    const QColor fill = m_current ? VeskPalette::resolve(VeskColor::sunken) : VeskPalette::surface();
    const QColor stroke = m_current ? VeskPalette::hairlineStrong() : VeskPalette::hairline();
    const QFont countFont = VeskFont::scaled(11, QFont::Normal, true);
    const QFont titleFont = VeskFont::scaled(12.5, QFont::DemiBold);
    const QFont hintFont = VeskFont::scaled(10.5, QFont::Normal, true);
    const Drawn from{m_count,
                     m_edited,
                     m_current,
                     {fill.rgba(), stroke.rgba(), VeskPalette::inkTertiary().rgba(), VeskPalette::ink().rgba(),
                      VeskPalette::orange().rgba()},
                     countFont.key() + titleFont.key() + hintFont.key(),
                     {countText(), playStoreImageTypeTitle(m_type), playStoreImageTypeSizeHint(m_type)}};
    m_drawn.paint(*this, from, [&](QPainter &painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(box, 9), fill, stroke);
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
        const QFontMetricsF titleMetrics(titleFont), hintMetrics(hintFont);
        const double top = (height() - titleMetrics.height() - 1 - hintMetrics.height()) / 2;
        painter.setFont(titleFont);
        painter.setPen(VeskPalette::ink());
        painter.drawText(QRectF(10, top, textWidth, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         shownTitle());
        painter.setFont(hintFont);
        painter.setPen(VeskPalette::inkTertiary());
        painter.drawText(QRectF(10, top + titleMetrics.height() + 1, textWidth, hintMetrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         hintMetrics.elidedText(playStoreImageTypeSizeHint(m_type), Qt::ElideRight, textWidth));
    });
}

// ---- Source -------------------------------------------------------------------------------------

PlayStoreImagesSource::PlayStoreImagesSource(const PlayStoreReleaseParts &parts)
    : StoreImagesSource(imageWords()), m_parts(parts) {
    connect(&m_parts.images, &PlayStoreReleaseImages::imagesChanged, this, &StoreImagesSource::changed);
    connect(&m_parts.drafts, &PlayStoreReleaseDrafts::draftsChanged, this, &StoreImagesSource::changed);
    connect(&m_parts.status, &PlayStoreReleaseStatus::statusChanged, this, &StoreImagesSource::changed);
    connect(&m_parts.listing, &PlayStoreReleaseListing::snapshotChanged, this, &StoreImagesSource::changed);
}

StoreImagesPage *PlayStoreImagesSource::makePage(const PlayStoreReleaseParts &parts, StorePreviewImages &images,
                                                 QWidget *parent) {
    return new StoreImagesPage(std::make_unique<PlayStoreImagesSource>(parts), images, parent);
}

PlayStoreImagesSource &PlayStoreImagesSource::of(const StoreImagesPage &page) {
    return static_cast<PlayStoreImagesSource &>(page.source());
}

QList<PlayStoreImageType> PlayStoreImagesSource::typeOrder() {
    using T = PlayStoreImageType;
    return {T::icon,           T::featureGraphic, T::phoneScreenshots, T::sevenInchScreenshots,
            T::tenInchScreenshots, T::tvScreenshots, T::wearScreenshots, T::tvBanner};
}

double PlayStoreImagesSource::typeAspect(PlayStoreImageType type) {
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

bool PlayStoreImagesSource::isPortrait(PlayStoreImageType type) {
    return type == PlayStoreImageType::phoneScreenshots || type == PlayStoreImageType::sevenInchScreenshots ||
           type == PlayStoreImageType::tenInchScreenshots;
}

StoreShotEntry PlayStoreImagesSource::entryFor(const PlayStoreImageRow &row, const std::optional<QString> &fitNote) {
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

QString PlayStoreImagesSource::currentLanguage() const {
    if (m_parts.drafts.selectedLanguage()) return *m_parts.drafts.selectedLanguage();
    const std::optional<PlayStoreSnapshot> &snapshot = m_parts.listing.snapshot();
    if (snapshot && !snapshot->listings.isEmpty()) return snapshot->languages().first();
    return QString();
}

PlayStoreImageType PlayStoreImagesSource::currentType() const {
    return m_parts.images.currentImageType();
}

QList<PlayStoreImageRow> PlayStoreImagesSource::rows() const {
    return m_parts.images.imageRows(currentLanguage(), currentType());
}

// ---- What is shown ------------------------------------------------------------------------------

namespace {
PlayStoreImageType typeOf(const StoreImagesTarget &target, PlayStoreImageType fallback) {
    return playStoreImageTypeFromKey(target.kind).value_or(fallback);
}
} // namespace

StoreImagesTarget PlayStoreImagesSource::shown() const {
    return {currentLanguage(), playStoreImageTypeKey(currentType())};
}

QString PlayStoreImagesSource::kindTitle(const QString &kind) const {
    return playStoreImageTypeTitle(playStoreImageTypeFromKey(kind).value_or(currentType()));
}

QList<StoreShotEntry> PlayStoreImagesSource::entries() const {
    QList<StoreShotEntry> list;
    for (const PlayStoreImageRow &row : rows())
        list << entryFor(row, m_parts.images.fitNote(row.item));
    return list;
}

QList<StoreLocaleChipRow::Chip> PlayStoreImagesSource::chips() const {
    QList<StoreLocaleChipRow::Chip> chips;
    const PlayStoreImageType type = currentType();
    if (const std::optional<PlayStoreSnapshot> &snapshot = m_parts.listing.snapshot())
        for (const QString &code : snapshot->languages())
            chips << StoreLocaleChipRow::Chip{code, int(m_parts.images.imageRows(code, type).size()),
                                              m_parts.images.hasImageEdits(code, type)};
    return chips;
}

bool PlayStoreImagesSource::hasEdit() const {
    return m_parts.images.hasImageEdits(currentLanguage(), currentType());
}

int PlayStoreImagesSource::limit() const { return playStoreImageTypeMaxCount(currentType()); }

double PlayStoreImagesSource::aspect() const { return typeAspect(currentType()); }

bool PlayStoreImagesSource::isPortrait() const { return isPortrait(currentType()); }

bool PlayStoreImagesSource::canEdit() const {
    const std::optional<PlayStoreSnapshot> &snapshot = m_parts.listing.snapshot();
    return !isBusy() && snapshot && !snapshot->listings.isEmpty();
}

bool PlayStoreImagesSource::isBusy() const {
    return !m_parts.status.busyAction().isEmpty();
}

std::optional<StoreImageNotices::Notice> PlayStoreImagesSource::notice() const {
    const std::optional<PlayStoreSnapshot> &snapshot = m_parts.listing.snapshot();
    if (!snapshot || snapshot->listings.isEmpty())
        return StoreImageNotices::Notice{
            tr("이 패키지에는 스토어 설명(언어)이 없습니다. 이미지는 언어가 있어야 붙일 수 있습니다 — Play Console 에서 "
               "먼저 만들어 주세요."),
            VeskTone::warn};
    if (hasEdit() && !isBusy())
        return StoreImageNotices::Notice{
            tr("이 언어의 이미지 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 Google Play 에 "
               "반영됩니다."),
            VeskTone::neutral};
    return std::nullopt;
}

QString PlayStoreImagesSource::addHelp() const {
    const QString tip = tr("%1 파일만 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.");
    return tip.arg(playStoreImageTypeTitle(currentType()), PlatformWords::fileManagerNameIn(tip));
}

QWidget *PlayStoreImagesSource::makeTemplates(bool enabled, std::function<void()> action) const {
    const PlayStoreImageType type = currentType();
    int frames = 1;
    if (isPortrait(type)) frames = 4;
    else if (type == PlayStoreImageType::tvScreenshots || type == PlayStoreImageType::wearScreenshots) frames = 2;
    const bool screenshots = playStoreImageTypeMaxCount(type) > 1;
    return new StoreImageTemplates(
        typeAspect(type), frames, type == PlayStoreImageType::icon ? 0.2 : 0.05,
        [screenshots, type](int n) { return screenshots ? tr("스크린샷 %1").arg(n) : playStoreImageTypeTitle(type); },
        playStoreImageTypeSizeHint(type), enabled, std::move(action));
}

StoreImageStagingCore &PlayStoreImagesSource::staging() const {
    return m_parts.images.staging();
}

std::optional<StoreImagesTarget> PlayStoreImagesSource::fitTarget() const {
    const std::optional<PlayStoreFitDestination> &destination = m_parts.images.staging().destination();
    if (!destination || destination->package != m_parts.listing.packageName()) return std::nullopt;
    return StoreImagesTarget{destination->language, playStoreImageTypeKey(destination->type)};
}

// ---- Edits --------------------------------------------------------------------------------------

void PlayStoreImagesSource::chooseLanguage(const QString &code) {
    m_parts.drafts.setSelectedLanguage(code);
}

void PlayStoreImagesSource::addFiles(const QStringList &paths, const StoreImagesTarget &target) {
    m_parts.images.addImageFiles(paths, target.language, typeOf(target, currentType()), false);
}

void PlayStoreImagesSource::addDropped(const QStringList &paths, const StoreImagesTarget &target) {
    m_parts.images.addDroppedItems(paths, target.language, typeOf(target, currentType()));
}

void PlayStoreImagesSource::remove(const QString &key, const StoreImagesTarget &target) {
    const PlayStoreImageType type = typeOf(target, currentType());
    for (const PlayStoreImageRow &row : m_parts.images.imageRows(target.language, type)) {
        if (row.id() != key) continue;
        m_parts.images.removeImage(row.item, target.language, type);
        return;
    }
}

void PlayStoreImagesSource::removeAll(const StoreImagesTarget &target) {
    m_parts.images.removeAllImages(target.language, typeOf(target, currentType()));
}

void PlayStoreImagesSource::revert(const StoreImagesTarget &target) {
    m_parts.images.revertImages(target.language, typeOf(target, currentType()));
}

void PlayStoreImagesSource::importFrom(const QString &sourceLanguage, const StoreImagesTarget &target, bool replace) {
    m_parts.images.importImages(sourceLanguage, target.language, typeOf(target, currentType()), replace);
}

bool PlayStoreImagesSource::reorder(const QStringList &order, const StoreImagesTarget &target) {
    const PlayStoreImageType type = typeOf(target, currentType());
    const std::optional<QList<PlayStoreImageItem>> items =
        StoreShotReorder::reordered(m_parts.images.imageRows(target.language, type), order);
    if (!items) return false;
    m_parts.images.setImageItems(*items, target.language, type);
    return true;
}

void PlayStoreImagesSource::chooseReuploadFile(const QString &key) {
    if (!canEdit() || !page()) return;
    QPointer<PlayStoreImagesSource> self(this);
    StoreShotDropArea::openFilePanel(page(), PlayStoreReleaseImages::reuploadPrompt(currentType()), false,
                                     [self, key](const QStringList &paths) {
                                         if (self) self->reuploadWith(key, paths.first());
                                     });
}

void PlayStoreImagesSource::reuploadWith(const QString &key, const QString &path) {
    for (const PlayStoreImageRow &row : rows()) {
        if (row.id() != key) continue;
        m_parts.images.reupload(row.item, path, currentLanguage(), currentType());
        return;
    }
}

// ---- The store's own parts ----------------------------------------------------------------------

QWidget *PlayStoreImagesSource::makeSide(QWidget *parent) {
    auto *column = new QWidget(parent);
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
        connect(tile, &QAbstractButton::clicked, this, [this, type] { m_parts.images.setImageType(type); });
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

void PlayStoreImagesSource::addHeading(QHBoxLayout *line, QWidget *parent) {
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    m_typeTitle = new VeskLabel(QString(), 15, QFont::DemiBold, VeskColor::ink, parent);
    // The title stays whole on its line (the page's buttons move under it where it needs the
    // room); the requirement stops after two lines above a gallery that keeps its room, and in
    // longer languages and larger text its whole text is in its tooltip.
    m_requirement = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkTertiary, parent);
    m_requirement->setWrap(true);
    m_requirement->setMaxLines(2);
    m_requirement->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titles->addWidget(m_typeTitle);
    titles->addWidget(m_requirement);
    line->addLayout(titles, 1);
}

namespace {
// The gallery's words for Google Play, under the context their translations have always had.
struct GalleryWords {
    Q_DECLARE_TR_FUNCTIONS(PlayStoreImageGallery)
};
} // namespace

StoreShotGallery::Hooks PlayStoreImagesSource::galleryHooks() {
    StoreShotGallery::Hooks hooks;
    hooks.details = [this](int index) {
        const PlayStoreImageItem item = rows().at(index).item;
        QList<StoreShotGallery::Detail> details;
        details.append({GalleryWords::tr("언어"),
                        item.kind == PlayStoreImageItem::Kind::local ? GalleryWords::tr("새 파일")
                                                                     : LanguageChoice::displayName(currentLanguage()),
                        std::nullopt});
        details.append({GalleryWords::tr("종류"), playStoreImageTypeTitle(currentType()), std::nullopt});
        switch (item.kind) {
        case PlayStoreImageItem::Kind::remote:
            details.append({GalleryWords::tr("상태"), GalleryWords::tr("Google Play 에 있음"), VeskTone::ok});
            break;
        case PlayStoreImageItem::Kind::local:
            details.append({GalleryWords::tr("상태"), GalleryWords::tr("추가 예정 (적용할 때 올림)"), VeskTone::warn});
            break;
        case PlayStoreImageItem::Kind::restaged:
            details.append({GalleryWords::tr("상태"), GalleryWords::tr("원본 파일로 다시 올림"), VeskTone::warn});
            break;
        }
        if (const std::optional<QString> note = m_parts.images.fitNote(item))
            details.append({GalleryWords::tr("맞춤"), *note, std::nullopt});
        return details;
    };
    // A Google Play image moves by being uploaded again, so its panel offers that.
    hooks.actions = [this](int index) -> QList<QWidget *> {
        m_reupload = nullptr;
        const PlayStoreImageRow row = rows().at(index);
        if (!row.item.isRemote() || !canEdit()) return {};
        auto *button = VeskOutlineButton::make(
            GalleryWords::tr("이 파일로 다시 올리기"), QStringLiteral("arrow.triangle.2.circlepath"), false, 32, true,
            GalleryWords::tr("Play 에는 스크린샷 순서 변경 API 가 없습니다. 순서를 바꾸려면 이 자리를 이 파일로 지우고 "
                             "다시 올려야 합니다."),
            [this, key = row.id()] { chooseReuploadFile(key); });
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_reupload = button;
        return {button};
    };
    hooks.wraps = false;
    hooks.rowSpacing = 12;
    return hooks;
}

StoreShotGallery *PlayStoreImagesSource::gallery() const {
    return page() ? page()->gallery() : nullptr;
}

void PlayStoreImagesSource::refreshOwn() {
    const QString language = currentLanguage();
    const PlayStoreImageType type = currentType();
    for (PlayImageTypeTile *tile : std::as_const(m_typeTiles))
        tile->setState(int(m_parts.images.imageRows(language, tile->type()).size()),
                       m_parts.images.hasImageEdits(language, tile->type()), tile->type() == type);
    m_typeTitle->setText(playStoreImageTypeTitle(type));
    m_requirement->setText(playStoreImageTypeRequirement(type));
    m_requirement->setToolTip(m_requirement->text().toHtmlEscaped());
}
