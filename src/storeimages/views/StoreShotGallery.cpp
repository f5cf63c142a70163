#include "storeimages/views/StoreShotGallery.h"

#include "kit/VeskPalette.h"
#include "storeimages/StorePreviewImages.h"
#include "storeimages/views/StoreImagesPage.h"
#include "storeimages/views/StoreImagesSource.h"
#include "storeimages/views/StorePreviewImage.h"
#include "storeimages/views/StoreShotGalleryParts.h"
#include "storeimages/views/StoreShotList.h"
#include "storeimages/views/StoreShotTile.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The room of the large picture is filled by what it holds: the picture fitted inside it, and
// the hint over it where there is one.
void coverWithChildren(QWidget &room) {
    for (QWidget *child : room.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->setGeometry(room.rect());
}

// The large picture that opens something: the picture fitted into the room, with the "전체 화면"
// hint in its corner.
class StoreGalleryPreview : public QAbstractButton {
public:
    StoreGalleryPreview(StorePreviewImage *image, QWidget *parent) : QAbstractButton(parent) {
        image->setParent(this);
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        // It fills the room the button gets and fits the picture inside; its own height-for-width
        // says nothing here.
        image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        VeskStyle::follow(this);
    }
    QSize sizeHint() const override { return {320, 320}; }
    QSize minimumSizeHint() const override { return {120, 120}; }

protected:
    void resizeEvent(QResizeEvent *) override { coverWithChildren(*this); }
    void paintEvent(QPaintEvent *) override {}
};

// "전체 화면" on a dark capsule at the bottom-trailing corner of the picture.
class StoreGalleryHint : public QWidget {
public:
    StoreGalleryHint(StorePreviewImage *image, QWidget *parent) : QWidget(parent), m_image(image) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        VeskStyle::markLayer(this);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        const double aspect = m_image->shownAspect();
        QSizeF frame(width(), width() / aspect);
        if (frame.height() > height()) frame = QSizeF(height() * aspect, height());
        const QRectF box(QPointF((width() - frame.width()) / 2, (height() - frame.height()) / 2), frame);
        const QFont font = VeskFont::scaled(12, QFont::DemiBold);
        const QString text = StoreShotGallery::tr("전체 화면");
        const QFontMetricsF metrics(font);
        const double symbol = VeskSymbol::sideFor(12);
        const double capsuleWidth = 20 + symbol + 5 + metrics.horizontalAdvance(text);
        const double capsuleHeight = std::max(28.0, metrics.height() + 8);
        const QRectF capsule(box.right() - 12 - capsuleWidth, box.bottom() - 12 - capsuleHeight, capsuleWidth,
                             capsuleHeight);
        if (capsule.left() < box.left() || capsule.top() < box.top()) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(VeskStyle::capsule(capsule), QColor(0, 0, 0, 179));
        VeskSymbol::paint(painter, QStringLiteral("arrow.up.left.and.arrow.down.right"),
                          QRectF(capsule.left() + 10, capsule.center().y() - symbol / 2, symbol, symbol), Qt::white);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(capsule.left() + 15 + symbol, capsule.top(), capsuleWidth, capsuleHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
    }

private:
    StorePreviewImage *m_image;
};

// The room of a large picture that opens nothing: it takes what the row leaves and the picture
// fits inside it; the picture's own height-for-width says nothing here. It asks for little height
// of its own, so that the page's buttons and notices above it, on more lines in longer languages
// and larger text, still leave the page inside its window: the picture is what gives way.
class StoreGalleryPreviewRoom : public QWidget {
public:
    explicit StoreGalleryPreviewRoom(QWidget *parent) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    QSize sizeHint() const override { return {320, 240}; }
    QSize minimumSizeHint() const override { return {80, 80}; }

protected:
    void resizeEvent(QResizeEvent *) override { coverWithChildren(*this); }
};

} // namespace

StoreShotGallery::StoreShotGallery(StoreImagesPage &page, StoreImagesSource &source, Hooks hooks, QWidget *parent)
    : QWidget(parent), m_page(page), m_source(source), m_hooks(std::move(hooks)) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_preview = new StorePreviewImage(QUrl(), source.aspect(), &page.images());
    QWidget *stage = nullptr;
    StoreGalleryHint *hint = nullptr;
    if (m_hooks.open) {
        m_previewButton = new StoreGalleryPreview(m_preview, this);
        m_previewButton->setToolTip(m_hooks.openHelp);
        m_previewButton->setAccessibleName(m_hooks.openHelp);
        hint = new StoreGalleryHint(m_preview, m_previewButton);
        connect(&page.images(), &StorePreviewImages::loaded, hint, qOverload<>(&QWidget::update));
        connect(m_previewButton, &QAbstractButton::clicked, this, [this] { m_hooks.open(); });
        stage = m_previewButton;
    } else {
        stage = new StoreGalleryPreviewRoom(this);
        m_preview->setParent(stage);
        m_preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        auto *shadow = new QGraphicsDropShadowEffect(m_preview);
        shadow->setColor(QColor(0, 0, 0, 36));
        shadow->setBlurRadius(28);
        shadow->setOffset(0, 6);
        m_preview->setGraphicsEffect(shadow);
    }
    m_stage = buildStoreShotGalleryStage(stage, page.images(),
                                         {[this](int index) { m_page.setSelectedIndex(index); },
                                          [this](const QString &key) { m_page.removeShot(key); },
                                          [this](const QStringList &order) { m_page.commitOrder(order); }},
                                         this);
    if (hint) hint->raise();
    m_previous = m_stage.previous;
    m_next = m_stage.next;
    connect(m_previous, &QAbstractButton::clicked, this, &StoreShotGallery::showPrevious);
    connect(m_next, &QAbstractButton::clicked, this, &StoreShotGallery::showNext);
    m_strip = m_stage.strip;
    row->addWidget(m_stage.column, 1);

    auto *panel = new StoreShotGalleryPanel(this);
    QWidget *panelContent = panel;
    if (!m_hooks.makeFoot) {
        // At large text sizes the description scrolls rather than pushing the window taller.
        auto *panelFrame = new QVBoxLayout(panel);
        panelFrame->setContentsMargins(1, 0, 0, 0);
        auto *panelScroll = new QScrollArea(panel);
        panelScroll->setWidgetResizable(true);
        panelScroll->setFrameShape(QFrame::NoFrame);
        panelScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        panelScroll->viewport()->setAutoFillBackground(false);
        panelContent = new QWidget;
        panelContent->setAutoFillBackground(false);
        panelScroll->setWidget(panelContent);
        panelFrame->addWidget(panelScroll);
    }
    auto *panelColumn = new QVBoxLayout(panelContent);
    panelColumn->setContentsMargins(18, 18, 18, 18);
    panelColumn->setSpacing(12);
    const StoreShotGalleryHeading top = addStoreShotGalleryHeading(panelColumn, panelContent);
    m_badge = top.badge;
    m_counter = top.counter;
    m_fileName = top.fileName;
    m_details = new QVBoxLayout;
    m_details->setSpacing(m_hooks.rowSpacing);
    panelColumn->addLayout(m_details);
    if (m_hooks.makeFoot)
        panelColumn->addWidget(m_hooks.makeFoot(panelContent), 1);
    else
        panelColumn->addStretch(1);
    row->addWidget(panel);

    // The arrow keys step while the gallery or one of its parts has the focus, and leave the
    // rest of the window's arrow keys alone.
    for (const auto &[key, step] : {std::pair{Qt::Key_Left, -1}, std::pair{Qt::Key_Right, 1}}) {
        auto *shortcut = new QShortcut(QKeySequence(key), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { step < 0 ? showPrevious() : showNext(); });
    }
    // A click gives it the arrow keys; Tab stops on its preview, where the arrows answer too.
    setFocusPolicy(Qt::ClickFocus);
}

QString StoreShotGallery::counterText() const {
    return tr("%1 / %2").arg(m_page.shownIndex() + 1).arg(m_page.entries().size());
}

void StoreShotGallery::showPrevious() {
    const int count = int(m_page.entries().size());
    if (count == 0) return;
    const int index = m_page.shownIndex() - 1;
    m_page.setSelectedIndex(m_hooks.wraps ? (index + count) % count : std::max(0, index));
}

void StoreShotGallery::showNext() {
    const int count = int(m_page.entries().size());
    if (count == 0) return;
    const int index = m_page.shownIndex() + 1;
    m_page.setSelectedIndex(m_hooks.wraps ? index % count : std::min(index, count - 1));
}

void StoreShotGallery::refresh() {
    const QList<StoreShotEntry> entries = m_page.entries();
    const double aspect = m_source.aspect();
    showStoreShotStrip(m_stage, {entries, aspect, m_source.showsRemoveButtons(), !m_source.isBusy(),
                                 [page = &m_page](const StoreShotEntry &entry) { return page->removeHelp(entry); },
                                 m_page.stripHeight(), m_page.canReorder(), m_page.shownIndex()});
    const int index = m_page.shownIndex();
    if (!m_hooks.wraps) {
        m_previous->setEnabled(index > 0);
        m_next->setEnabled(index < int(entries.size()) - 1);
    }
    if (entries.isEmpty()) return;
    m_preview->setFallbackAspect(aspect);
    m_preview->setUrl(entries.at(index).largeURL.value_or(QUrl()));
    m_preview->update();
    refreshPanel();
}

void StoreShotGallery::refreshPanel() {
    const int index = m_page.shownIndex();
    m_badge->setText(StoreShotTile::badgeText(index + 1));
    m_counter->setText(counterText());
    m_fileName->setText(m_page.entries().at(index).fileName);

    clearStoreShotDetails(m_details);
    m_detailKeys.clear();
    m_detailValues.clear();
    for (const Detail &detail : m_hooks.details(index)) {
        m_detailKeys << detail.key;
        m_detailValues << detail.value;
        m_details->addWidget(new VeskKeyValueRow(detail.key, detail.value, detail.tone, false, 70));
    }
    if (m_hooks.actions) {
        for (QWidget *action : m_hooks.actions(index))
            m_details->addWidget(action);
    }
    if (m_hooks.showFoot) m_hooks.showFoot(index);
}
