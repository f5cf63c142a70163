#pragma once

#include "kit/VeskPalette.h"
#include "store/StoreListing.h"
#include "store/StoreSync.h"
#include "storeediting/views/StoreListingParts.h"

#include <QAbstractButton>
#include <QHash>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class StorePreviewImage;
class StorePreviewImages;

// One screenshot of a set as it stands after the apply, or one the apply deletes.
struct StorePlanThumb {
    enum class Kind { existing, added, removed };
    QString id;
    std::optional<QUrl> url;
    QString name;
    std::optional<int> number;
    Kind kind = Kind::existing;
    friend bool operator==(const StorePlanThumb &, const StorePlanThumb &) = default;
};

namespace StorePlanThumbs {
using Lookup = QHash<QString, StoreScreenshot>;
QList<StorePlanThumb> afterApply(const StoreSync::ShotChange &change, const Lookup &lookup);
QList<StorePlanThumb> removed(const StoreSync::ShotChange &change, const Lookup &lookup);
// Portrait sets get taller thumbnails; not scaled with the text.
int height(double displayAspect);
} // namespace StorePlanThumbs

// One thumbnail: the preview with its border and marks, and the file name under it.
class StorePlanThumbView : public QWidget {
    Q_OBJECT
public:
    StorePlanThumbView(StorePlanThumb thumb, int height, double displayAspect, StorePreviewImages &images,
                       QWidget *parent = nullptr);
    const StorePlanThumb &thumb() const { return m_thumb; }
    int thumbWidth() const;
    QString numberText() const;

private:
    void resizePreview();

    StorePlanThumb m_thumb;
    int m_height;
    double m_aspect;
    StorePreviewImages &m_images;
    QWidget *m_frame = nullptr;
    StorePreviewImage *m_preview = nullptr;
    QWidget *m_marks = nullptr;
    QWidget *m_caption = nullptr;
};

// The thumbnails side by side, scrolling sideways without bars.
QWidget *storePlanThumbStrip(const QList<StorePlanThumb> &thumbs, int height, double displayAspect,
                             StorePreviewImages &images);
