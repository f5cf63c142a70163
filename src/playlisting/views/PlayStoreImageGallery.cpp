#include "playlisting/views/PlayStoreImageGallery.h"

#include "kit/VeskPalette.h"
#include "playlisting/PlayStoreReleaseImages.h"
#include "playlisting/views/PlayStoreImagesSource.h"
#include "storeediting/LanguageChoice.h"
#include "storeimages/StoreImageStaging.h"
#include "storeimages/StorePreviewImages.h"
#include "storeimages/views/StoreImagesPage.h"
#include "storeimages/views/StorePreviewImage.h"
#include "storeimages/views/StoreShotGalleryParts.h"
#include "storeimages/views/StoreShotList.h"
#include "storeimages/views/StoreShotTile.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The room of the large image: it takes what the row leaves and the picture fits inside it; the
// picture's own height-for-width says nothing here. It asks for little height of its own, so
// that the page's buttons and notices above it, on more lines in longer languages and larger
// text, still leave the page inside its window: the picture is what gives way.
class PlayGalleryPreviewRoom : public QWidget {
public:
    explicit PlayGalleryPreviewRoom(QWidget *parent) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    QSize sizeHint() const override { return {320, 240}; }
    QSize minimumSizeHint() const override { return {80, 80}; }

protected:
    void resizeEvent(QResizeEvent *) override {
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            child->setGeometry(rect());
    }
};

} // namespace

PlayStoreImageGallery::PlayStoreImageGallery(StoreImagesPage &page, PlayStoreImagesSource &source, QWidget *parent)
    : QWidget(parent), m_page(page), m_source(source) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto *room = new PlayGalleryPreviewRoom(this);
    m_preview = new StorePreviewImage(QUrl(), source.aspect(), &page.images(), room);
    m_preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *shadow = new QGraphicsDropShadowEffect(m_preview);
    shadow->setColor(QColor(0, 0, 0, 36));
    shadow->setBlurRadius(28);
    shadow->setOffset(0, 6);
    m_preview->setGraphicsEffect(shadow);
    m_stage = buildStoreShotGalleryStage(room, page.images(),
                                         {[this](int index) { m_page.setSelectedIndex(index); },
                                          [this](const QString &key) { m_page.removeShot(key); },
                                          [this](const QStringList &order) { m_page.commitOrder(order); }},
                                         this);
    m_previous = m_stage.previous;
    m_next = m_stage.next;
    m_previous->setShortcut(QKeySequence(Qt::Key_Left));
    m_next->setShortcut(QKeySequence(Qt::Key_Right));
    connect(m_previous, &QAbstractButton::clicked, this, &PlayStoreImageGallery::showPrevious);
    connect(m_next, &QAbstractButton::clicked, this, &PlayStoreImageGallery::showNext);
    m_strip = m_stage.strip;
    row->addWidget(m_stage.column, 1);

    auto *panel = new StoreShotGalleryPanel(this);
    auto *panelFrame = new QVBoxLayout(panel);
    panelFrame->setContentsMargins(1, 0, 0, 0);
    // At large text sizes the description scrolls rather than pushing the window taller.
    auto *panelScroll = new QScrollArea(panel);
    panelScroll->setWidgetResizable(true);
    panelScroll->setFrameShape(QFrame::NoFrame);
    panelScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelScroll->viewport()->setAutoFillBackground(false);
    auto *panelContent = new QWidget;
    panelContent->setAutoFillBackground(false);
    panelScroll->setWidget(panelContent);
    panelFrame->addWidget(panelScroll);
    auto *panelColumn = new QVBoxLayout(panelContent);
    panelColumn->setContentsMargins(18, 18, 18, 18);
    panelColumn->setSpacing(12);
    const StoreShotGalleryHeading top = addStoreShotGalleryHeading(panelColumn, panelContent);
    m_badge = top.badge;
    m_counter = top.counter;
    m_fileName = top.fileName;
    m_details = new QVBoxLayout;
    m_details->setSpacing(12);
    panelColumn->addLayout(m_details);
    panelColumn->addStretch(1);
    row->addWidget(panel);
}

QString PlayStoreImageGallery::counterText() const {
    return tr("%1 / %2").arg(m_page.shownIndex() + 1).arg(m_page.entries().size());
}

// Steps stop at both ends.
void PlayStoreImageGallery::showPrevious() {
    m_page.setSelectedIndex(std::max(0, m_page.shownIndex() - 1));
}

void PlayStoreImageGallery::showNext() {
    const int count = int(m_page.entries().size());
    m_page.setSelectedIndex(std::min(m_page.shownIndex() + 1, std::max(count - 1, 0)));
}

void PlayStoreImageGallery::refresh() {
    const QList<StoreShotEntry> entries = m_page.entries();
    const double aspect = m_source.aspect();
    showStoreShotStrip(m_stage, {entries, aspect, m_source.canEdit(), true,
                                 [page = &m_page](const StoreShotEntry &entry) { return page->removeHelp(entry); },
                                 m_page.stripHeight(), m_page.canReorder(), m_page.shownIndex()});
    const int index = m_page.shownIndex();
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index < int(entries.size()) - 1);
    if (entries.isEmpty()) return;
    m_preview->setFallbackAspect(aspect);
    m_preview->setUrl(entries.at(index).largeURL.value_or(QUrl()));
    m_preview->update();
    refreshPanel();
}

void PlayStoreImageGallery::refreshPanel() {
    const QList<PlayStoreImageRow> rows = m_source.rows();
    const int index = m_page.shownIndex();
    const PlayStoreImageRow &row = rows.at(index);
    m_badge->setText(StoreShotTile::badgeText(index + 1));
    m_counter->setText(counterText());
    m_fileName->setText(row.item.displayName());

    clearStoreShotDetails(m_details);
    m_reupload = nullptr;
    m_detailKeys.clear();
    m_detailValues.clear();
    const auto addRow = [this](const QString &key, const QString &value, std::optional<VeskTone> tone) {
        m_detailKeys << key;
        m_detailValues << value;
        m_details->addWidget(new VeskKeyValueRow(key, value, tone, false, 70));
    };
    const PlayStoreImageItem &item = row.item;
    addRow(tr("언어"),
           item.kind == PlayStoreImageItem::Kind::local ? tr("새 파일")
                                                        : LanguageChoice::displayName(m_source.currentLanguage()),
           std::nullopt);
    addRow(tr("종류"), playStoreImageTypeTitle(m_source.currentType()), std::nullopt);
    switch (item.kind) {
    case PlayStoreImageItem::Kind::remote: addRow(tr("상태"), tr("Google Play 에 있음"), VeskTone::ok); break;
    case PlayStoreImageItem::Kind::local: addRow(tr("상태"), tr("추가 예정 (적용할 때 올림)"), VeskTone::warn); break;
    case PlayStoreImageItem::Kind::restaged: addRow(tr("상태"), tr("원본 파일로 다시 올림"), VeskTone::warn); break;
    }
    if (const std::optional<QString> note = m_source.parts().images.fitNote(item))
        addRow(tr("맞춤"), *note, std::nullopt);
    if (item.isRemote() && m_source.canEdit()) {
        auto *button = VeskOutlineButton::make(
            tr("이 파일로 다시 올리기"), QStringLiteral("arrow.triangle.2.circlepath"), false, 32, true,
            tr("Play 에는 스크린샷 순서 변경 API 가 없습니다. 순서를 바꾸려면 이 자리를 이 파일로 지우고 다시 올려야 합니다."),
            [source = &m_source, key = row.id()] { source->chooseReuploadFile(key); });
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_details->addWidget(button);
        m_reupload = button;
    }
}
