#pragma once

#include "ui/KeptDrawing.h"

#include <QUrl>
#include <QWidget>

class StorePreviewImages;

// One store picture, local or on the store, drawn at its own width-to-height ratio on the inset
// fill; until its ratio is known it takes the one the caller gives (the store image kind's).
// It starts the picture's load when it comes on screen and whenever its address changes. What it
// draws is kept at the size drawn until the size, the picture or the fill changes: a full-size
// phone picture scaled on every paint made each scroll step and each repaint of a tile cost as
// much as its first drawing.
class StorePreviewImage : public QWidget {
    Q_OBJECT
public:
    StorePreviewImage(QUrl url, double aspect, StorePreviewImages *images = nullptr, QWidget *parent = nullptr);

    void setUrl(const QUrl &url);
    const QUrl &url() const { return m_url; }
    // The ratio to draw until the picture's own is known.
    void setFallbackAspect(double aspect);
    // The ratio drawn now: the picture's own when known, else the caller's.
    double shownAspect() const;
    bool showsImage() const;
    // Rounds the corners of what it draws (without a mask: its holder draws the border over them).
    void setCornerRadius(double radius);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // What the kept drawing was made from.
    struct Drawn {
        qint64 picture = 0;
        QRgb fill = 0;
        double aspect = 0;
        double radius = 0;
        friend bool operator==(const Drawn &, const Drawn &) = default;
    };

    // The picture scaled down near the size it is drawn at, or the picture itself.
    const QImage &reducedFor(const QImage &image, QSize device);

    struct Reduced {
        qint64 picture = 0;
        QImage image;
    };

    QUrl m_url;
    double m_aspect;
    StorePreviewImages *m_images;
    double m_radius = 0;
    KeptDrawing<Drawn> m_drawn;
    Reduced m_reduced;
};
