#pragma once

#include "ui/KeptDrawing.h"
#include "ui/VeskLabel.h"

#include <QAbstractButton>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>

class StorePreviewImage;
class StorePreviewImages;

// What the screenshot views draw of one shot, whichever store it belongs to: the key that names
// it across the views and their drags, its pictures and file name, and where it stands.
struct StoreShotEntry {
    enum class State {
        staged,  // a file waiting to be uploaded
        applied,  // uploaded from a staged file by an earlier apply
        plain,    // any other picture on the store
        restaged, // a picture on the store that a staged file takes the place of
    };
    QString key;
    std::optional<QUrl> imageURL; // the small rendition tiles use
    std::optional<QUrl> largeURL; // the large one previews use
    QString fileName;
    State state = State::plain;
    bool unavailable = false;      // the store could not process it
    std::optional<QString> fitNote; // what fitting the file to its size did
    friend bool operator==(const StoreShotEntry &, const StoreShotEntry &) = default;
};

// One shot as a numbered card: the picture at its own shape (the caller's until it is known),
// a border telling staged and restaged (orange), applied (green) and plain shots apart, and the position badge
// ("01") in its top-leading corner. It takes the width it is given and is as tall as the shape
// asks, or the reverse when it is told its height.
class StoreShotTile : public QWidget {
    Q_OBJECT
public:
    StoreShotTile(const StoreShotEntry &entry, int number, double aspect, StorePreviewImages &images,
                  QWidget *parent = nullptr);

    const StoreShotEntry &entry() const { return m_entry; }
    int number() const { return m_number; }
    void setNumber(int number);
    static QString badgeText(int number);
    // Fixes the tile's width (grid) or height (strip); the other side follows the picture's shape.
    void setFixedTileWidth(int width);
    void setFixedTileHeight(int height);
    double shownAspect() const;
    // How tall the tile is at a fixed width.
    int heightForTileWidth(int width) const;
    // Drawn lifted and faded while it is the shot being dragged.
    void setDragged(bool dragged);
    bool isDragged() const { return m_dragged; }
    // A ring in the accent colour: the shot the gallery shows.
    void setRing(bool ring);
    // A button laid over the top-trailing corner, inset by the given points.
    void setCornerButton(QWidget *button, int inset);
    QWidget *cornerButton() const { return m_corner; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refit();

    StoreShotEntry m_entry;
    int m_number;
    double m_aspect;
    StorePreviewImages &m_images;
    StorePreviewImage *m_preview;
    QWidget *m_overlay;
    QWidget *m_corner = nullptr;
    int m_cornerInset = 0;
    std::optional<int> m_fixedWidth;
    std::optional<int> m_fixedHeight;
    bool m_dragged = false;
    bool m_ring = false;
    friend class StoreShotTileOverlay;
};

// A position number ("03") on a rounded fill, as the gallery and the comparison head their shot.
class StoreShotBadge : public VeskLabel {
    Q_OBJECT
public:
    StoreShotBadge(double points, VeskTint text, VeskTint fill, double radius, int padding, int height,
                   QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VeskTint m_fill;
    double m_radius;
    int m_padding;
    int m_height;
};

// The round "x" over a tile's corner that takes a shot out of its list.
class StoreShotRemoveButton : public QAbstractButton {
    Q_OBJECT
public:
    StoreShotRemoveButton(bool compact, QWidget *parent = nullptr);
    bool isCompact() const { return m_compact; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    bool m_compact;
    // Kept by its state (0 disabled, 1 up, 2 down): every tile's button is drawn again with the
    // whole window at each step of its edge.
    KeptDrawing<int> m_drawn;
};

// The line under a grid tile: the file name, cut in the middle, and the tags of its state
// ("맞춤", "추가 예정", "다시 올림", "적용 완료", "처리 실패").
class StoreShotCaption : public QWidget {
    Q_OBJECT
public:
    explicit StoreShotCaption(const StoreShotEntry &entry, QWidget *parent = nullptr);
    // The tag texts shown, in order.
    static QStringList tagTexts(const StoreShotEntry &entry);
};
