#include "app/AppLanguage.h"
#include "platform/Defaults.h"
#include "support/TestFonts.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>

#include <cstdio>

// Starts as the program does as far as its fonts go: the application object, then the display
// language of the settings file named by the first argument told to fontconfig, then the first
// text laid out. Prints the face a Han character of the application font is drawn in. Its own
// process, because fontconfig reads the language once, when the first text is laid out, and a
// test process has laid out text long before its test runs.
int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestFonts::choose();
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SETTINGS_FILE\n", argv[0]);
        return 2;
    }
    Defaults defaults(QString::fromLocal8Bit(argv[1]));
    AppLanguages::applyFontLanguage(defaults);
    QTextLayout layout(QStringLiteral("證"), QGuiApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns())
        std::printf("han-face=%s\n", qPrintable(run.rawFont().familyName()));
    return 0;
}
