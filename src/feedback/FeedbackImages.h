#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QTextCharFormat>
#include <QTextImageFormat>

#include <optional>

class QTextCursor;
class QTextDocument;

// Images inside a feedback body. An image is one object character whose image format names a
// resource of the document holding the image file's bytes (PNG or JPEG after normalising). The
// resource name ends in the image's file name, which carries the display width ("image-2~w480.jpg"),
// so an image keeps its width through a stored draft; the part before it is unique per image.
namespace FeedbackMail {

inline constexpr int maximumImages = 5;
inline constexpr double smallestImageWidth = 60;
inline constexpr double largestNewImageWidth = 400;
inline constexpr int normalizedLongestSide = 2400;
inline constexpr qint64 largestPNGBytes = 3LL * 1024 * 1024;
// Decoding refuses images larger than this in memory (a few times the largest screenshot).
inline constexpr int decodeAllocationLimitMB = 512;

// A file dropped, pasted or picked larger than this is no screenshot; it is not read into memory.
inline constexpr qint64 largestImageFile = 256LL * 1024 * 1024;

// The bytes of a picture file the user brought in, read as an outside file (never a FIFO or a
// device, at most largestImageFile); nothing when it could not be read.
std::optional<QByteArray> readImageFile(const QString &path);

// One image found in a body.
struct EmbeddedImage {
    int position = 0;      // where its character stands
    int length = 1;
    QByteArray data;       // the image file's bytes
    QString fileExtension; // lower case; "png" when the name has none
    QString resourceName;  // what its character's format names
    bool operator==(const EmbeddedImage &) const = default;
};

// An image ready to go into a body: its bytes, the name it is registered under, and its display
// size when the bytes are an image.
struct ImageAttachment {
    QString resourceName;
    QString fileName;
    QByteArray data;
    std::optional<QSize> size;

    // The format of its character; the caller merges the surrounding text attributes in.
    QTextImageFormat format() const;
};

struct NormalizedImage {
    QByteArray data;
    QString fileExtension; // "png" or "jpg"
};

// Every incoming image: orientation applied, at most 2400 pixels on the longest side, PNG when
// that is at most 3 MiB, else JPEG at quality 0.8. Nothing when the bytes are no image.
std::optional<NormalizedImage> normalizedImage(const QByteArray &data);

double defaultImageWidth(double width, double height, double maxWidth);
// Rounded half away from zero, then at least 60 and at most max(maxWidth, 60).
int clampedImageWidth(double width, double maxWidth);

// A new image: base name "image-<number>" unless baseName is given; the width requested or the
// default one. Bytes that are no image give an attachment without size or width in its name.
ImageAttachment makeImageAttachment(const QByteArray &data, const QString &fileExtension, int number,
                                    const std::optional<QString> &baseName, double maxWidth,
                                    std::optional<double> width = std::nullopt);
// The image at a character rebuilt at another width (or the width its name carries); nothing
// when the document holds no bytes for it.
std::optional<ImageAttachment> resizedImageAttachment(const QTextDocument &document, const QTextImageFormat &image,
                                                      double width, bool widthFromName, double maxWidth);

// Registers the attachment's bytes with the cursor's document and inserts its character with the
// given surrounding attributes.
void insertImage(QTextCursor &cursor, const ImageAttachment &attachment, const QTextCharFormat &surrounding = {});

std::optional<double> imageWidth(const QTextImageFormat &image);
std::optional<int> widthFromFileName(const std::optional<QString> &name);
QString baseFileName(const std::optional<QString> &name);
// The file name an image format names (the last part of its resource name).
QString imageFileName(const QTextImageFormat &image);

// The images in document order between from and to (the whole text by default); images whose
// bytes the document does not hold are left out.
QList<EmbeddedImage> embeddedImages(const QTextDocument &document, int from = 0, int to = -1);
// The bytes of one image: the registered resource, or the data of a "data:" address.
std::optional<QByteArray> imageBytes(const QTextDocument &document, const QString &name);

// The image at position: an object character in an image format. A letter can carry an image
// format too (typed right after a selected image) and is still a letter.
std::optional<QTextImageFormat> imageAt(const QTextDocument &document, int position);

// The attributes of the character at position (an empty format past the end).
QTextCharFormat characterFormat(const QTextDocument &document, int position);

// The format with its image parts removed, so text inserted in its place keeps only the text attributes.
QTextCharFormat attributesWithoutAttachment(const QTextCharFormat &format);

} // namespace FeedbackMail
