#include "releaseeditor/views/StoreShotOtherLanguages.h"

#include "kit/VeskPalette.h"
#include "releaseeditor/views/StoreScreenshotsSource.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseShots.h"
#include "storeimages/StoreImageStaging.h"
#include "storeimages/views/StoreShotTile.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskLabel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGridLayout>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace {

struct StoreGalleryTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreShotGallery)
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

StoreShotOtherLanguages::StoreShotOtherLanguages(StoreScreenshotsSource &source, StorePreviewImages &images,
                                                 QWidget *parent)
    : QWidget(parent), m_source(source), m_images(images) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto *heading = new VeskLabel(StoreGalleryTexts::tr("다른 언어의 같은 순서"), 12, QFont::DemiBold,
                                  VeskColor::inkSecondary, this);
    heading->setContentsMargins(0, 6, 0, 0);
    heading->setWrap(true);
    column->addWidget(heading);
    auto *scroll = new StoreGalleryOthersScroll(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto *others = new QWidget;
    others->setAutoFillBackground(false);
    m_grid = new QGridLayout(others);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(8);
    m_grid->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    scroll->setWidget(others);
    column->addWidget(scroll, 1);
}

void StoreShotOtherLanguages::show(int index) {
    // Deleted later: the click on one of them may be what led here.
    LayoutEmptying::empty(m_grid, LayoutEmptying::Disposal::later);
    m_cells.clear();
    m_buttons.clear();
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
                StoreScreenshotsSource::entryFor(rows.at(index), m_source.parts().shots.staging().fitNotes()),
                index + 1, code, m_source.aspect(), m_images, cellWidth, nullptr);
            connect(button, &QAbstractButton::clicked, this,
                    [this, code] { m_source.parts().drafts.setSelectedLocale(code); });
            m_buttons << button;
            cell = button;
        } else {
            cell = new QWidget; // that language has no shot here
            cell->setFixedWidth(cellWidth);
        }
        m_grid->addWidget(cell, slot / 2, slot % 2);
        m_cells << cell;
        ++slot;
    }
}
