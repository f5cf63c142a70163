#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// A picture size in pixels. Its text (1290×2796) is how every store-image message writes a size.
struct PixelSize {
    qint64 width = 0;
    qint64 height = 0;

    QString text() const;
    PixelSize turned() const { return {height, width}; }
    QJsonObject toJson() const;
    static std::optional<PixelSize> fromJson(const QJsonObject &json);

    friend bool operator==(const PixelSize &, const PixelSize &) = default;
};
size_t qHash(const PixelSize &size, size_t seed = 0) noexcept;

enum class ImageFitFormat { png, jpeg };
QString imageFitFormatName(ImageFitFormat format); // "png", "jpeg"

// How a picture is placed on its canvas. `fill` covers the canvas and cuts what overhangs, with
// the picture point (centerX, centerY), as fractions of its size, brought to the canvas centre;
// `fit` shows the whole picture on a background.
struct ImageFitMode {
    enum class Kind { fill, fit };
    Kind kind = Kind::fill;
    double zoom = 1.0; // below 1 acts as 1
    double centerX = 0.5;
    double centerY = 0.5;

    static ImageFitMode fill(double zoom = 1.0, double centerX = 0.5, double centerY = 0.5) {
        return {Kind::fill, zoom, centerX, centerY};
    }
    static ImageFitMode fit() { return {Kind::fit, 1.0, 0.5, 0.5}; }

    friend bool operator==(const ImageFitMode &, const ImageFitMode &) = default;
};

// What fills the canvas behind the picture. `transparent` leaves the canvas clear when the output
// keeps alpha and is white otherwise.
struct ImageFitBackground {
    enum class Kind { edge, white, black, custom, transparent };
    Kind kind = Kind::white;
    double red = 1.0; // 0…1 sRGB, read for `custom` only
    double green = 1.0;
    double blue = 1.0;

    static ImageFitBackground of(Kind kind) { return {kind, 1.0, 1.0, 1.0}; }
    static ImageFitBackground custom(double red, double green, double blue) { return {Kind::custom, red, green, blue}; }

    friend bool operator==(const ImageFitBackground &, const ImageFitBackground &) = default;
};

// What one kind of store picture requires.
struct ImageFitRule {
    struct Sizes {
        enum class Kind { exact, ratio, any };
        Kind kind = Kind::any;
        QList<PixelSize> exactSizes; // portrait; `exact` only
        bool rotates = false;        // a landscape picture is matched against the list turned
        qint64 minSide = 0;          // `ratio` only
        qint64 maxSide = 0;
        double maxAspect = 0.0; // 1 or less: square

        static Sizes exact(QList<PixelSize> sizes, bool rotates) {
            return {Kind::exact, std::move(sizes), rotates, 0, 0, 0.0};
        }
        static Sizes ratio(qint64 minSide, qint64 maxSide, double maxAspect) {
            return {Kind::ratio, {}, false, minSide, maxSide, maxAspect};
        }
        static Sizes any() { return {}; }

        friend bool operator==(const Sizes &, const Sizes &) = default;
    };

    QString name; // the kind's display name, quoted in messages
    Sizes sizes;
    bool allowsAlpha = false;
    bool requiresPNG = false;
    std::optional<qint64> maxBytes;
    bool isIPad = false; // only the fit sheet's warning reads it

    // The App Store screenshot display type as far as the rule needs it: the display-type table
    // of the listing model hands these four values over.
    struct DisplayType {
        QString apiName; // "APP_IPHONE_67"
        QString title;
        QList<PixelSize> sizes; // portrait, in table order
        bool rotates = false;   // iPhone and iPad types may be used turned to landscape
    };
    static ImageFitRule forDisplayType(const DisplayType &type);

    friend bool operator==(const ImageFitRule &, const ImageFitRule &) = default;
};

// The facts read from one picture file.
struct ImageFitInfo {
    PixelSize size;                    // as shown, EXIF orientation applied
    bool hasAlpha = false;             // the file declares an alpha channel
    bool hasTranslucentPixels = false; // worked out only when hasAlpha
    bool isPNG = false;
    qint64 fileSize = 0; // 0 when it cannot be read

    // None when the file is not a readable picture or has no pixels.
    static std::optional<ImageFitInfo> read(const QString &path);

    friend bool operator==(const ImageFitInfo &, const ImageFitInfo &) = default;
};

// One complete drawing order.
struct ImageFitJob {
    PixelSize size;
    ImageFitMode mode;
    ImageFitBackground background;
    bool keepsAlpha = false; // the canvas has alpha and starts transparent
    ImageFitFormat format = ImageFitFormat::png;

    friend bool operator==(const ImageFitJob &, const ImageFitJob &) = default;
};

// What the fit sheet needs to let the user decide one picture.
struct ImageFitEdit {
    QList<PixelSize> candidates;
    PixelSize suggested; // always one of the candidates
    QStringList notes;   // the reason for the review
    bool keepsAlpha = false;
    ImageFitFormat format = ImageFitFormat::png;
    bool fillsTransparency = false;

    friend bool operator==(const ImageFitEdit &, const ImageFitEdit &) = default;
};

struct ImageFitDecision {
    enum class Kind { keep, job, review };
    Kind kind = Kind::keep;
    ImageFitJob job;   // `job` only
    QString note;      // `job` only: one line on what was done
    ImageFitEdit edit; // `review` only

    static ImageFitDecision keep() { return {}; }
    static ImageFitDecision redraw(ImageFitJob job, QString note) {
        return {Kind::job, std::move(job), std::move(note), {}};
    }
    static ImageFitDecision review(ImageFitEdit edit) { return {Kind::review, {}, {}, std::move(edit)}; }

    friend bool operator==(const ImageFitDecision &, const ImageFitDecision &) = default;
};

// The picture now under review in the fit sheet.
struct ImageFitRequest {
    QUuid id;
    QString name; // the source file's name
    QString path; // the staged "original-" copy
    PixelSize originalSize;
    ImageFitEdit edit;
    ImageFitRule rule;
    int position = 1; // 1-based among the batch's pictures that needed review
    int total = 0;
    int remaining = 0;

    friend bool operator==(const ImageFitRequest &, const ImageFitRequest &) = default;
};
