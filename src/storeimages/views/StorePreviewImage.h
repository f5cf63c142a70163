#pragma once

#include <QUrl>
#include <QWidget>

class StorePreviewImages;

// One store picture, local or on the store, drawn at its own width-to-height ratio on the inset
// fill; until its ratio is known it takes the one the caller gives (the store image kind's).
// It starts the picture's load when it comes on screen and whenever its address changes.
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

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QUrl m_url;
    double m_aspect;
    StorePreviewImages *m_images;
};
