#pragma once

#include "storeimages/ImageFitModel.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

// What the fit sheet holds while the user settles one picture: the chosen size, fill or fit,
// zoom and framing, background; and what follows from them: the preview canvas, the placement,
// the output scale, the warnings and the drawing order the sheet hands back. Starts afresh for
// every picture.
class ImageFitSheetState {
public:
    enum class Mode { fill, fit };
    enum class BackgroundChoice { edge, white, black, custom, transparent };

    explicit ImageFitSheetState(ImageFitRequest request);

    static QString modeCaption(Mode mode);
    static QString backgroundCaption(BackgroundChoice choice);
    // "투명" first when the output keeps alpha, else without it.
    QList<BackgroundChoice> offeredBackgrounds() const;

    const ImageFitRequest &request() const { return m_request; }
    PixelSize targetSize() const { return m_targetSize; }
    Mode mode() const { return m_mode; }
    double zoom() const { return m_zoom; }
    double centerX() const { return m_centerX; }
    double centerY() const { return m_centerY; }
    BackgroundChoice background() const { return m_background; }
    QColor customColor() const { return m_customColor; }
    bool applyToRemaining() const { return m_applyToRemaining; }

    // Size and zoom changes frame the picture again so it still covers the canvas.
    void setTargetSize(PixelSize size);
    void setZoom(double zoom);
    void setMode(Mode mode) { m_mode = mode; }
    void setBackground(BackgroundChoice choice) { m_background = choice; }
    void setCustomColor(const QColor &color) { m_customColor = color; }
    void setApplyToRemaining(bool on) { m_applyToRemaining = on && m_request.remaining > 0; }
    void setEdgeColor(const QColor &color) { m_edgeColor = color; }
    QColor edgeColor() const { return m_edgeColor; }

    // translation: the whole movement since the drag began, in canvas points. Only in fill mode.
    void drag(QPointF translation);
    void endDrag() { m_dragStart.reset(); }

    // The target's shape, reaching 540 wide or 430 high.
    QSizeF canvasSize() const;
    ImageFitMode fitMode() const;
    // Where the picture lies on the canvas.
    QRectF placement() const;
    // Output pixels per source pixel.
    double outputScale() const;
    QStringList warnings() const;
    bool showsZoom() const { return m_mode == Mode::fill; }
    bool showsBackground() const { return m_mode == Mode::fit || m_request.edit.fillsTransparency; }
    // The canvas's fill under the picture; none: the checkerboard of a transparent output.
    std::optional<QColor> previewFill() const;
    ImageFitJob job() const;

private:
    ImageFitBackground chosenBackground() const;
    QColor customInSRGB() const;
    void reanchor();

    ImageFitRequest m_request;
    PixelSize m_targetSize;
    Mode m_mode = Mode::fill;
    double m_zoom = 1.0;
    double m_centerX = 0.5;
    double m_centerY = 0.5;
    std::optional<QPointF> m_dragStart;
    BackgroundChoice m_background;
    QColor m_customColor = QColor(Qt::white);
    bool m_applyToRemaining = false;
    QColor m_edgeColor = QColor(Qt::white);
};
