#pragma once

#include "storeimages/views/StoreShotGalleryParts.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QGridLayout;
class QScrollArea;
class QVBoxLayout;
class StorePreviewImage;
class StoreImagesPage;
class StoreScreenshotsSource;
class StoreShotList;
class VeskLabel;

// The screenshots page's gallery: the shown shot large between previous and next buttons (the
// arrow keys do the same, wrapping at both ends), a strip of the whole list under it that can be
// reordered by dragging, and a panel that describes the shot and shows the same position in
// every other language. A click on the large shot opens the comparison of all languages.
class StoreShotGallery : public QWidget {
    Q_OBJECT
public:
    StoreShotGallery(StoreImagesPage &page, StoreScreenshotsSource &source, QWidget *parent = nullptr);

    // Draws the page's list at its shown position again.
    void refresh();

    StoreShotList *strip() const { return m_strip; }
    QAbstractButton *previousButton() const { return m_previous; }
    QAbstractButton *nextButton() const { return m_next; }
    QAbstractButton *previewButton() const { return m_preview; }
    // One button per other language that has a shot at the shown position.
    QList<QAbstractButton *> otherLocaleButtons() const { return m_otherButtons; }
    QString counterText() const;
    // The values of the side panel's rows ("언어", "크기", "상태", "맞춤"), in order.
    QStringList detailValues() const { return m_detailValues; }

    void showPrevious();
    void showNext();

private:
    void refreshPanel();

    StoreImagesPage &m_page;
    StoreScreenshotsSource &m_source;
    QAbstractButton *m_previous;
    QAbstractButton *m_next;
    QAbstractButton *m_preview;
    StorePreviewImage *m_previewImage;
    StoreShotList *m_strip;
    StoreShotGalleryStage m_stage;
    VeskLabel *m_badge;
    VeskLabel *m_counter;
    VeskLabel *m_fileName;
    QVBoxLayout *m_details;
    QStringList m_detailValues;
    QGridLayout *m_others;
    QList<QWidget *> m_otherCells;
    QList<QAbstractButton *> m_otherButtons;
};
