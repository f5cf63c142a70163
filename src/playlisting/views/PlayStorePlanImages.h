#pragma once

#include "kit/VeskPalette.h"
#include "play/PlayStoreSync.h"
#include "playlisting/PlayStoreReleaseParts.h"
#include "storeediting/views/StoreListingParts.h"

#include <QAbstractButton>
#include <QFont>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class StorePreviewImage;
class StorePreviewImages;

// One picture of an image change: where it comes from, its caption, its place after applying
// (none for one that applying deletes) and what happens to it.
struct PlayPlanThumb {
    enum class Kind { remote, local, restaged, removed };
    QString id;
    std::optional<QUrl> url;
    QString label;
    std::optional<int> position;
    Kind kind = Kind::remote;
    friend bool operator==(const PlayPlanThumb &, const PlayPlanThumb &) = default;
};

namespace PlayPlanThumbs {
// The images in their order after applying, and the Google Play images that go.
QList<PlayPlanThumb> target(const PlayStoreSync::ImageChange &change, const QList<PlayStoreImage> &onGooglePlay);
QList<PlayPlanThumb> removed(const PlayStoreSync::ImageChange &change, const QList<PlayStoreImage> &onGooglePlay);
// The plan's own default shape of a type's pictures, and the row height that follows from it.
double defaultAspect(PlayStoreImageType type);
int height(PlayStoreImageType type);
} // namespace PlayPlanThumbs

// One thumbnail: the picture with its outline and badges, and its caption cut in the middle.
class PlayPlanThumbView : public QWidget {
    Q_OBJECT
public:
    PlayPlanThumbView(PlayPlanThumb thumb, int height, double aspect, StorePreviewImages &images,
                      QWidget *parent = nullptr);
    const PlayPlanThumb &thumb() const { return m_thumb; }
    // The picture's own shape once known, else the type's, times the height.
    int thumbWidth() const;

private:
    void resizeParts();

    PlayPlanThumb m_thumb;
    int m_height;
    double m_aspect;
    StorePreviewImages &m_images;
    StorePreviewImage *m_preview;
    QWidget *m_marks;
    QWidget *m_caption;
};

// One image change of a language card: its tags and counts, the undo button, the order after
// applying and the images that go.
class PlayPlanImageRow : public QWidget {
    Q_OBJECT
public:
    PlayPlanImageRow(const PlayStoreSync::ImageChange &change, const PlayStoreReleaseParts &parts,
                     StorePreviewImages &images, QWidget *parent = nullptr);
    QStringList tagTexts() const { return m_tags; }
    QString countText() const { return m_count; }
    QList<PlayPlanThumbView *> targetThumbs() const { return m_target; }
    QList<PlayPlanThumbView *> removedThumbs() const { return m_removed; }
    QAbstractButton *undoButton() const { return m_undo; }

private:
    QStringList m_tags;
    QString m_count;
    QList<PlayPlanThumbView *> m_target;
    QList<PlayPlanThumbView *> m_removed;
    QAbstractButton *m_undo = nullptr;
};
