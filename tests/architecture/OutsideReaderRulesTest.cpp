#include "SourceFiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

// Outside bytes come in through the bounded readers only: files from projects, bundles, archives
// and tools through OutsideFile (capped, FIFOs and devices refused, never waited on), pictures
// through BoundedImageReader (raster formats only: an SVG reads the files it names). A plain open
// or a decoder of Qt's own is the shortcut that keeps coming back, each time with a FIFO, a
// /dev/zero link or a picture that reads a local file behind it.
namespace {

// The areas that read what projects, bundles, archives and tools hold.
const QStringList outsideAreas{"android",  "cleanup", "dependencies", "dependencymodel", "devices",
                               "feedback", "git",     "hosttools",    "inspection",      "ios",
                               "ota",      "provisioning", "storeimages"};

// A line a rule lets through, and why: the program's own files, and buffers over bytes already
// read. Matched by file and a piece of the line, so that a new open in the same file is caught.
struct Allowed {
    const char *file;
    const char *line;
    const char *why;
};

const Allowed ownFiles[] = {
    {"devices/DeviceInstaller.cpp", "file.open(", "the JSON devicectl wrote to a path in the program's private temporary folder"},
    {"devices/DeviceInstallerFlows.cpp", "resultFile.open(", "the same, for an install's result"},
    {"feedback/FeedbackMail.cpp", "file.open(", "the program's own stored drafts"},
    {"ota/OTAInstallPage.cpp", "file.open(", "page templates from the program's resources"},
    {"provisioning/ProvisioningActivityLog.cpp", "file.open(", "the program's own activity log"},
    {"inspection/ListingIconImage.cpp", "input.open(", "a buffer over the icon's bytes, already read"},
    {"feedback/FeedbackImages.cpp", "buffer.open(", "a buffer the picture is encoded into"},
};

const Allowed ownPictures[] = {
    {"ui/VeskSymbol.cpp", "QSvgRenderer", "the program's own symbols, from its resources"},
    {"ui/VeskLoading.cpp", "loadFromData(", "the program's own animation, from its resources (rlottie, no picture)"},
};

bool isComment(const QString &line) { return line.startsWith(QLatin1String("//")); }

bool allowed(const QString &relative, const QString &line, const Allowed *begin, const Allowed *end) {
    return std::any_of(begin, end, [&](const Allowed &a) {
        return relative == QLatin1String(a.file) && line.contains(QLatin1String(a.line));
    });
}

// Every open for reading in the areas that read outside files, but for the allowed lines.
QStringList plainOpens(const QString &srcRoot) {
    static const QRegularExpression open(QStringLiteral("\\.open\\s*\\([^;]*\\b(?:ReadOnly|ReadWrite)\\b"));
    return matchingLines(srcRoot, open, [](const QString &relative, const QString &line) {
        const QString area = relative.section(QLatin1Char('/'), 0, 0);
        return isComment(line) || !outsideAreas.contains(area) ||
               allowed(relative, line, std::begin(ownFiles), std::end(ownFiles));
    });
}

// Every decoder of pictures but BoundedImageReader's, anywhere.
QStringList otherDecoders(const QString &srcRoot) {
    static const QRegularExpression decoder(QStringLiteral(
        "\\bQImageReader\\s+\\w+\\s*[({;]|\\bQImageReader\\s*\\(|\\bQImageReader::supportedImageFormats\\b"
        "|\\bQImage(?:Reader)?::fromData\\b|\\bloadFromData\\s*\\(|\\bQSvgRenderer\\b"
        "|\\bQ(?:Image|Pixmap|Icon)\\s*(?:\\w+\\s*)?\\(\\s*\\w*(?:[Pp]ath|[Ff]ile)\\w*\\s*\\)"
        "|\\.load\\(\\s*\\w*(?:[Pp]ath|[Ff]ile)\\w*\\s*[,)]"));
    return matchingLines(srcRoot, decoder, [](const QString &relative, const QString &line) {
        return isComment(line) || relative.startsWith(QLatin1String("platform/BoundedImageReader.")) ||
               allowed(relative, line, std::begin(ownPictures), std::end(ownPictures));
    });
}

} // namespace

TEST(OutsideReaderRules, OutsideFilesAreReadThroughOutsideFile) {
    const QStringList found = plainOpens(QStringLiteral(DOVENRIK_SOURCE_DIR "/src"));
    EXPECT_TRUE(found.isEmpty()) << "read through OutsideFile (platform/OutsideFile.h) instead:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

TEST(OutsideReaderRules, PicturesAreDecodedThroughBoundedImageReader) {
    const QStringList found = otherDecoders(QStringLiteral(DOVENRIK_SOURCE_DIR "/src"));
    EXPECT_TRUE(found.isEmpty()) << "decode through BoundedImageReader (platform/BoundedImageReader.h) instead:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

TEST(OutsideReaderRules, FindsEveryFormAndOnlyThere) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    TestSupport::writeFile(src + "/ios/Project.cpp", "void read() {\n"
                                                     "    if (!file.open(QIODevice::ReadOnly)) return;\n"
                                                     "    plist.open(QFile::ReadOnly | QIODevice::Text);\n"
                                                     "    out.open(QIODevice::WriteOnly);\n"
                                                     "    // file.open(QIODevice::ReadOnly) in a comment\n"
                                                     "    const OutsideFile::Result r = OutsideFile::read(path, cap);\n"
                                                     "}\n");
    TestSupport::writeFile(src + "/history/Store.cpp", "file.open(QIODevice::ReadOnly);\n");
    TestSupport::writeFile(src + "/feedback/FeedbackMail.cpp", "file.open(QIODevice::ReadOnly);\n"
                                                               "other.open(QIODevice::ReadOnly);\n");
    EXPECT_EQ(plainOpens(src), QStringList({
                                   "feedback/FeedbackMail.cpp:2: other.open(QIODevice::ReadOnly);",
                                   "ios/Project.cpp:2: if (!file.open(QIODevice::ReadOnly)) return;",
                                   "ios/Project.cpp:3: plist.open(QFile::ReadOnly | QIODevice::Text);",
                               }));

    TestSupport::writeFile(src + "/store/Icons.cpp", "QImageReader reader(&buffer);\n"
                                                     "QImageReader &header = bounded.reader();\n"
                                                     "const QImage a = QImage::fromData(bytes);\n"
                                                     "image.loadFromData(bytes);\n"
                                                     "return QImage(path);\n"
                                                     "QPixmap icon(filePath);\n"
                                                     "picture.load(iconPath, \"PNG\");\n"
                                                     "QSvgRenderer renderer(svg);\n"
                                                     "QImage copy(image);\n"
                                                     "BoundedImageReader(bytes, 16).read();\n");
    TestSupport::writeFile(src + "/platform/BoundedImageReader.cpp", "QImageReader reader(&buffer);\n");
    EXPECT_EQ(otherDecoders(src), QStringList({
                                      "store/Icons.cpp:1: QImageReader reader(&buffer);",
                                      "store/Icons.cpp:3: const QImage a = QImage::fromData(bytes);",
                                      "store/Icons.cpp:4: image.loadFromData(bytes);",
                                      "store/Icons.cpp:5: return QImage(path);",
                                      "store/Icons.cpp:6: QPixmap icon(filePath);",
                                      "store/Icons.cpp:7: picture.load(iconPath, \"PNG\");",
                                      "store/Icons.cpp:8: QSvgRenderer renderer(svg);",
                                  }));
}
