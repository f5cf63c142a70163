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

// A line a rule lets through, and why: the program's own files, what the system keeps about its
// processes, and buffers over bytes already read. Matched by file and a piece of the line, so
// that a new open in the same file is caught. Where a file is read says nothing: any area may
// read a project's, a bundle's or a tool's file, and the rule holds for every one.
struct Allowed {
    const char *file;
    const char *line;
    const char *why;
};

const Allowed ownFiles[] = {
    {"devices/DeviceInstaller.cpp", "file.open(",
     "the JSON devicectl wrote to a path in the program's private temporary folder"},
    {"devices/DeviceInstallerFlows.cpp", "resultFile.open(", "the same, for an install's result"},
    {"feedback/FeedbackMail.cpp", "file.open(", "the program's own stored drafts"},
    {"ota/OTAInstallPage.cpp", "file.open(", "page templates from the program's resources"},
    {"provisioning/ProvisioningActivityLog.cpp", "file.open(", "the program's own activity log"},
    {"inspection/ListingIconImage.cpp", "input.open(", "a buffer over the icon's bytes, already read"},
    {"feedback/FeedbackImages.cpp", "buffer.open(", "a buffer the picture is encoded into"},
    {"jobs/JobQueueFile.cpp", "file.open(", "the program's own queue file"},
    {"jobs/IPAJobQueue.cpp", "f.open(", "a job's log, which the program wrote"},
    {"history/BuildHistoryStore.cpp", "file.open(", "the program's own history"},
    {"history/BuildHistoryStore.cpp", "f.open(", "a record's log, which the program wrote"},
    {"history/BuildHistoryFiles.cpp", "file.open(", "the program's own history file"},
    {"news/NewsStore.cpp", "file.open(", "the program's own news cache, its size checked"},
    {"store/StoreIconCache.cpp", "file.open(", "the program's own icon cache, its size checked"},
    {"store/StoreListingWrites.cpp", "file.open(", "a picture staged in the program's own staging folder"},
    {"platform/DraftFolder.cpp", "file.open(", "the program's own drafts, their size checked"},
    {"platform/Defaults.cpp", "file.open(", "the program's own settings"},
    {"platform/AtomicFile.cpp", "first.open(", "a file the program keeps aside and its own, compared while small"},
    {"platform/SoftwareUpdater.cpp", "file.open(", "an update the program downloaded into its own folder"},
    {"platform/ToolSessions.cpp", "stat.open(", "the kernel's record of one of the user's processes"},
    {"platform/ToolSessions.cpp", "file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)",
     "the kernel's record of a process's environment, read to a bound"},
    {"platform/AppPaths.cpp", "stat.open(", "the kernel's record of a process"},
    {"platform/OutsideFile.cpp", "file->open(fd,", "the bounded reader itself, on a descriptor it checked"},
    {"platform/ZipArchive.cpp", "file.open(", "the archive reader, once OutsideFile has found a regular file there"},
    {"platform/BoundedImageReader.cpp", "m_buffer.open(", "a buffer over the picture's bytes, already read"},
    {"ui/VeskSymbol.cpp", "file.open(", "the program's own symbols, from its resources"},
    {"ui/VeskLoading.cpp", "file.open(", "the program's own animation, from its resources"},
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

// Every open for reading, anywhere, but for the allowed lines.
QStringList plainOpens(const QString &srcRoot) {
    static const QRegularExpression open(QStringLiteral("(?:\\.|->)\\s*open\\s*\\([^;]*\\b(?:ReadOnly|ReadWrite)\\b"));
    return matchingLines(srcRoot, open, [](const QString &relative, const QString &line) {
        return isComment(line) || allowed(relative, line, std::begin(ownFiles), std::end(ownFiles));
    });
}

// Every decoder of pictures but BoundedImageReader's, anywhere.
QStringList otherDecoders(const QString &srcRoot) {
    static const QRegularExpression decoder(QStringLiteral(
        "\\bQImageReader\\s+\\w+\\s*[({;]|\\bQImageReader\\s*\\(|\\bQImageReader::supportedImageFormats\\b"
        "|\\bQImage(?:Reader)?::fromData\\b|\\bloadFromData\\s*\\(|\\bQSvgRenderer\\b"
        // A picture made from one text, a path or an address, whatever it is named: one argument
        // that is a name or a call on one, and not a picture, icon or size already made.
        "|\\bQ(?:Image|Pixmap|Icon)\\s*(?:\\w+\\s*)?\\(\\s*(?![\\w.>-]*(?:[Ii]mage|[Pp]ixmap|[Pp]icture|[Ii]con|[Ss]"
        "ize)\\s*\\))"
        "[A-Za-z_][\\w.>-]*(?:\\(\\))?\\s*\\)"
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
    TestSupport::writeFile(src + "/play/Upload.cpp", "if (!file.open(QIODevice::ReadOnly))\n"
                                                     "if (!bundle->open(QIODevice::ReadOnly))\n");
    TestSupport::writeFile(src + "/feedback/FeedbackMail.cpp", "file.open(QIODevice::ReadOnly);\n"
                                                               "other.open(QIODevice::ReadOnly);\n");
    EXPECT_EQ(plainOpens(src), QStringList({
                                   "feedback/FeedbackMail.cpp:2: other.open(QIODevice::ReadOnly);",
                                   "ios/Project.cpp:2: if (!file.open(QIODevice::ReadOnly)) return;",
                                   "ios/Project.cpp:3: plist.open(QFile::ReadOnly | QIODevice::Text);",
                                   "play/Upload.cpp:1: if (!file.open(QIODevice::ReadOnly))",
                                   "play/Upload.cpp:2: if (!bundle->open(QIODevice::ReadOnly))",
                               }));

    TestSupport::writeFile(src + "/store/Icons.cpp", "QImageReader reader(&buffer);\n"
                                                     "QImageReader &header = bounded.reader();\n"
                                                     "const QImage a = QImage::fromData(bytes);\n"
                                                     "image.loadFromData(bytes);\n"
                                                     "return QImage(path);\n"
                                                     "QPixmap icon(filePath);\n"
                                                     "QImage picture(location);\n"
                                                     "QPixmap shown(url.toLocalFile());\n"
                                                     "QIcon symbol(entry->source);\n"
                                                     "return QIcon(pixmap);\n"
                                                     "QPixmap preview(size);\n"
                                                     "QPixmap frame(double ratio) const {\n"
                                                     "QImage onWhite(const QImage &image) {\n"
                                                     "picture.load(iconPath, \"PNG\");\n"
                                                     "QSvgRenderer renderer(svg);\n"
                                                     "QImage copy(image);\n"
                                                     "BoundedImageReader(bytes, 16).read();\n");
    TestSupport::writeFile(src + "/platform/BoundedImageReader.cpp", "QImageReader reader(&buffer);\n");
    QStringList decoders{
        "store/Icons.cpp:1: QImageReader reader(&buffer);",
        "store/Icons.cpp:3: const QImage a = QImage::fromData(bytes);",
        "store/Icons.cpp:4: image.loadFromData(bytes);",
        "store/Icons.cpp:5: return QImage(path);",
        "store/Icons.cpp:6: QPixmap icon(filePath);",
        "store/Icons.cpp:7: QImage picture(location);",
        "store/Icons.cpp:8: QPixmap shown(url.toLocalFile());",
        "store/Icons.cpp:9: QIcon symbol(entry->source);",
        "store/Icons.cpp:14: picture.load(iconPath, \"PNG\");",
        "store/Icons.cpp:15: QSvgRenderer renderer(svg);",
    };
    decoders.sort();
    EXPECT_EQ(otherDecoders(src), decoders);
}
