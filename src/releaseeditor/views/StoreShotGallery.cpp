#include "releaseeditor/views/StoreShotGallery.h"

#include "kit/VeskPalette.h"
#include "releaseeditor/views/StoreScreenshotsSource.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreRules.h"
#include "storeediting/LanguageChoice.h"
#include "storeimages/StoreImageStaging.h"
#include "storeimages/StorePreviewImages.h"
#include "storeimages/views/StoreImagesPage.h"
#include "storeimages/views/StorePreviewImage.h"
#include "storeimages/views/StoreShotGalleryParts.h"
#include "storeimages/views/StoreShotList.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace {

struct StoreGalleryTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreShotGallery)
};

// The large shot: the picture fitted into the room, with the "전체 화면" hint in its corner.
class StoreGalleryPreview : public QAbstractButton {
public:
    StoreGalleryPreview(StorePreviewImage *image, QWidget *parent) : QAbstractButton(parent), m_image(image) {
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
    // The picture and the hint over it cover the whole button.
    void resizeEvent(QResizeEvent *) override {
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            child->setGeometry(rect());
    }
    void paintEvent(QPaintEvent *) override {}

private:
    StorePreviewImage *m_image;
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
        const QString text = StoreGalleryTexts::tr("전체 화면");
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

// Another language's shot at the same position, with its code under it.
class StoreGalleryLocaleButton : public QAbstractButton {
public:
    StoreGalleryLocaleButton(const StoreShotEntry &entry, int number, const QString &locale, double aspect,
                             StorePreviewImages &images, int width, QWidget *parent)
        : QAbstractButton(parent) {
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(locale);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(3);
        auto *tile = new StoreShotTile(entry, number, aspect, images, this);
        tile->setAttribute(Qt::WA_TransparentForMouseEvents);
        tile->setFixedTileWidth(width);
        column->addWidget(tile);
        auto *code = new VeskLabel(locale, 11, QFont::DemiBold, VeskColor::ink, this);
        code->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(code);
    }

protected:
    void paintEvent(QPaintEvent *) override {}
};

// The other languages' shots take what room the panel has left and scroll; asking for the room
// they would fill would make the panel as tall as all of them.
class StoreGalleryOthersScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return {QScrollArea::sizeHint().width(), 80}; }
};

} // namespace

StoreShotGallery::StoreShotGallery(StoreImagesPage &page, StoreScreenshotsSource &source, QWidget *parent)
    : QWidget(parent), m_page(page), m_source(source) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_previewImage = new StorePreviewImage(QUrl(), source.aspect(), &page.images());
    m_preview = new StoreGalleryPreview(m_previewImage, this);
    m_preview->setToolTip(tr("전체 화면에서 언어별로 보기"));
    auto *hint = new StoreGalleryHint(m_previewImage, m_preview);
    connect(&page.images(), &StorePreviewImages::loaded, hint, qOverload<>(&QWidget::update));
    connect(m_preview, &QAbstractButton::clicked, this, [this] { m_source.openCompare(); });
    m_stage = buildStoreShotGalleryStage(m_preview, page.images(),
                                         {[this](int index) { m_page.setSelectedIndex(index); },
                                          [this](const QString &key) { m_page.removeShot(key); },
                                          [this](const QStringList &order) { m_page.commitOrder(order); }},
                                         this);
    hint->raise();
    m_previous = m_stage.previous;
    m_next = m_stage.next;
    connect(m_previous, &QAbstractButton::clicked, this, &StoreShotGallery::showPrevious);
    connect(m_next, &QAbstractButton::clicked, this, &StoreShotGallery::showNext);
    m_strip = m_stage.strip;
    m_stage.stripScroll->setFixedHeight(page.stripHeight() + 10 + 12);
    row->addWidget(m_stage.column, 1);

    auto *panel = new StoreShotGalleryPanel(this);
    auto *panelColumn = new QVBoxLayout(panel);
    panelColumn->setContentsMargins(18, 18, 18, 18);
    panelColumn->setSpacing(12);
    const StoreShotGalleryHeading top = addStoreShotGalleryHeading(panelColumn, panel);
    m_badge = top.badge;
    m_counter = top.counter;
    m_fileName = top.fileName;
    m_details = new QVBoxLayout;
    m_details->setSpacing(6);
    panelColumn->addLayout(m_details);
    auto *heading = new VeskLabel(tr("다른 언어의 같은 순서"), 12, QFont::DemiBold, VeskColor::inkSecondary, panel);
    heading->setContentsMargins(0, 6, 0, 0);
    heading->setWrap(true);
    panelColumn->addWidget(heading);
    auto *othersScroll = new StoreGalleryOthersScroll(panel);
    othersScroll->setWidgetResizable(true);
    othersScroll->setFrameShape(QFrame::NoFrame);
    othersScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    othersScroll->viewport()->setAutoFillBackground(false);
    auto *others = new QWidget;
    others->setAutoFillBackground(false);
    m_others = new QGridLayout(others);
    m_others->setContentsMargins(0, 0, 0, 0);
    m_others->setSpacing(8);
    m_others->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    othersScroll->setWidget(others);
    panelColumn->addWidget(othersScroll, 1);
    row->addWidget(panel);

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
    m_page.setSelectedIndex((m_page.shownIndex() - 1 + count) % count);
}

void StoreShotGallery::showNext() {
    const int count = int(m_page.entries().size());
    if (count == 0) return;
    m_page.setSelectedIndex((m_page.shownIndex() + 1) % count);
}

void StoreShotGallery::refresh() {
    const QList<StoreShotEntry> entries = m_page.entries();
    showStoreShotStrip(m_stage, {entries, m_source.aspect(), m_source.showsRemoveButtons(), !m_source.isBusy(),
                                 [page = &m_page](const StoreShotEntry &entry) { return page->removeHelp(entry); },
                                 m_page.stripHeight(), m_page.canReorder(), m_page.shownIndex()});
    if (entries.isEmpty()) return;
    const StoreShotEntry &shown = entries.at(m_page.shownIndex());
    m_previewImage->setUrl(shown.largeURL.value_or(QUrl()));
    m_previewImage->update();
    refreshPanel();
}

void StoreShotGallery::refreshPanel() {
    const QList<StoreShotEntry> entries = m_page.entries();
    const int index = m_page.shownIndex();
    const StoreShotEntry &shown = entries.at(index);
    m_badge->setText(StoreShotTile::badgeText(index + 1));
    m_counter->setText(counterText());
    m_fileName->setText(shown.fileName);

    clearStoreShotDetails(m_details);
    m_detailValues.clear();
    const auto addRow = [this](const QString &key, const QString &value, std::optional<VeskTone> tone) {
        m_detailValues << value;
        m_details->addWidget(new VeskKeyValueRow(key, value, tone, false, 70));
    };
    addRow(tr("언어"), LanguageChoice::displayName(m_source.locale()), std::nullopt);
    addRow(tr("크기"), StoreDisplayType::lookup(m_source.displayType()).title, std::nullopt);
    if (shown.state == StoreShotEntry::State::staged)
        addRow(tr("상태"), tr("추가 예정 (적용할 때 올림)"), VeskTone::warn);
    else if (shown.state == StoreShotEntry::State::applied)
        addRow(tr("상태"), tr("적용 완료"), shown.unavailable ? VeskTone::bad : VeskTone::ok);
    else
        addRow(tr("상태"), shown.unavailable ? tr("처리 실패") : tr("처리 완료"),
               shown.unavailable ? VeskTone::bad : VeskTone::ok);
    if (shown.state == StoreShotEntry::State::staged && shown.fitNote) addRow(tr("맞춤"), *shown.fitNote, std::nullopt);

    LayoutEmptying::removeEach(m_others, m_otherCells, LayoutEmptying::Disposal::later);
    m_otherCells.clear();
    m_otherButtons.clear();
    const std::optional<StoreSnapshot> &snapshot = m_source.parts().listing.snapshot();
    if (!snapshot) return;
    int slot = 0;
    // Two columns in the panel's width less its margins, their gap and the scroll bar's room: the
    // list scrolls as soon as the rows above it take more height (a larger text size, a font with
    // taller lines), and its bar then takes from the width.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int cellWidth = (320 - 36 - 8 - bar) / 2;
    for (const StoreLocale &localization : snapshot->localizations) {
        const QString code = localization.locale;
        if (code == m_source.locale()) continue;
        const QList<StoreShotRow> rows = m_source.parts().shots.shotRows(code, m_source.displayType());
        QWidget *cell = nullptr;
        if (index < rows.size()) {
            auto *button = new StoreGalleryLocaleButton(
                StoreScreenshotsSource::entryFor(rows.at(index), m_source.parts().shots.staging().fitNotes()), index + 1,
                code, m_source.aspect(), m_page.images(), cellWidth, nullptr);
            connect(button, &QAbstractButton::clicked, this,
                    [this, code] { m_source.parts().drafts.setSelectedLocale(code); });
            m_otherButtons << button;
            cell = button;
        } else {
            cell = new QWidget; // that language has no shot here
            cell->setFixedWidth(cellWidth);
        }
        m_others->addWidget(cell, slot / 2, slot % 2);
        m_otherCells << cell;
        ++slot;
    }
}
