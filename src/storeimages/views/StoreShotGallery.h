#pragma once

#include "storeimages/views/StoreShotGalleryParts.h"
#include "ui/VeskDisplay.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QVBoxLayout;
class StoreImagesPage;
class StoreImagesSource;
class StorePreviewImage;
class StoreShotList;
class VeskLabel;

// The images page's gallery, the same for both stores: the shown picture large between previous
// and next buttons (the arrow keys do the same), a strip of the whole list under it that can be
// reordered by dragging, and a panel that describes the picture. The store decides what the
// panel says, what a click on the large picture opens and whether stepping wraps at the ends.
class StoreShotGallery : public QWidget {
    Q_OBJECT
public:
    // One row of the describing panel.
    struct Detail {
        QString key;
        QString value;
        std::optional<VeskTone> tone;
    };
    // What the store decides in its gallery.
    struct Hooks {
        // The rows that describe the picture at this position, in order.
        std::function<QList<Detail>(int index)> details;
        // The store's own widgets under the rows, made anew with them (a button that works on
        // the shown picture); none by default.
        std::function<QList<QWidget *>(int index)> actions;
        // What a click on the large picture opens, and its help. A picture that opens nothing is
        // no button: it lies on the page with a shadow.
        std::function<void()> open;
        QString openHelp;
        // Whether the steps go round at the ends; otherwise they stop there, and the button that
        // would go past an end is disabled.
        bool wraps = false;
        int rowSpacing = 6;
        // A part of the store's own under the rows that takes the rest of the panel and scrolls
        // by itself (the same position in the other languages), made once and shown again with
        // the rows. Without one the panel's rows scroll as a whole at large text sizes.
        std::function<QWidget *(QWidget *parent)> makeFoot;
        std::function<void(int index)> showFoot;
    };

    StoreShotGallery(StoreImagesPage &page, StoreImagesSource &source, Hooks hooks, QWidget *parent = nullptr);

    // Draws the page's list at its shown position again.
    void refresh();

    StoreShotList *strip() const { return m_strip; }
    QAbstractButton *previousButton() const { return m_previous; }
    QAbstractButton *nextButton() const { return m_next; }
    // The large picture as a button; none when a click on it opens nothing.
    QAbstractButton *previewButton() const { return m_previewButton; }
    QString counterText() const;
    // The keys and values of the panel's rows, in order.
    QStringList detailKeys() const { return m_detailKeys; }
    QStringList detailValues() const { return m_detailValues; }

    void showPrevious();
    void showNext();

private:
    void refreshPanel();

    StoreImagesPage &m_page;
    StoreImagesSource &m_source;
    Hooks m_hooks;
    QAbstractButton *m_previous;
    QAbstractButton *m_next;
    QAbstractButton *m_previewButton = nullptr;
    StorePreviewImage *m_preview;
    StoreShotList *m_strip;
    StoreShotGalleryStage m_stage;
    StoreShotBadge *m_badge;
    VeskLabel *m_counter;
    VeskLabel *m_fileName;
    QVBoxLayout *m_details;
    QStringList m_detailKeys;
    QStringList m_detailValues;
};
