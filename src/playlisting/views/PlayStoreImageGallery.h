#pragma once

#include "storeimages/views/StoreShotGalleryParts.h"

#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QScrollArea;
class QVBoxLayout;
class PlayStoreImagesSource;
class StoreImagesPage;
class StorePreviewImage;
class StoreShotBadge;
class StoreShotList;
class VeskLabel;
class VeskOutlineButton;

// The Google Play images page's gallery: the shown image large between previous and next buttons (the
// arrow keys do the same), a strip of the whole list under it that can be reordered by dragging,
// and a panel that describes the image and offers to upload it again from a file, which is how
// an image moves on Google Play.
class PlayStoreImageGallery : public QWidget {
    Q_OBJECT
public:
    PlayStoreImageGallery(StoreImagesPage &page, PlayStoreImagesSource &source, QWidget *parent = nullptr);

    // Draws the page's rows at its shown position again.
    void refresh();

    StoreShotList *strip() const { return m_strip; }
    QAbstractButton *previousButton() const { return m_previous; }
    QAbstractButton *nextButton() const { return m_next; }
    // Present only for a Google Play image while images can be changed.
    QAbstractButton *reuploadButton() const { return m_reupload; }
    QString counterText() const;
    // The keys and values of the side panel's rows ("언어", "종류", "상태", "맞춤"), in order.
    QStringList detailKeys() const { return m_detailKeys; }
    QStringList detailValues() const { return m_detailValues; }

    void showPrevious();
    void showNext();

private:
    void refreshPanel();

    StoreImagesPage &m_page;
    PlayStoreImagesSource &m_source;
    QAbstractButton *m_previous;
    QAbstractButton *m_next;
    StorePreviewImage *m_preview;
    StoreShotList *m_strip;
    StoreShotGalleryStage m_stage;
    StoreShotBadge *m_badge;
    VeskLabel *m_counter;
    VeskLabel *m_fileName;
    QVBoxLayout *m_details;
    QStringList m_detailKeys;
    QStringList m_detailValues;
    QAbstractButton *m_reupload = nullptr;
};
