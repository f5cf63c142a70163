#pragma once

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// What `ninja update_translations` makes of the committed catalogues: lupdate run over the
// sources with the options of the catalogue target (CMakeLists.txt), into copies of the
// catalogues, so a test can compare them with what is committed.
namespace CatalogueRefresh {

// The helpers lupdate reads as tr(), as translations/tr-functions.txt names them.
inline QStringList listedTranslationHelpers(const QString &text) {
    QStringList names;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString name = line.trimmed();
        if (!name.isEmpty() && !name.startsWith(QLatin1Char('#')) && !names.contains(name)) names << name;
    }
    return names;
}

inline QString readText(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

struct Refreshed {
    bool ran = false;
    QString log;
    QString folder;
    QStringList names; // the catalogues' file names, in folder and in translations/
};

enum class Kind {
    // As the catalogue target writes them: no source lines, vanished entries kept.
    asTheTargetWrites,
    // Every text with its absolute source line and nothing the sources no longer ask for: for
    // finding where a text comes from.
    withSourceLines,
};

inline Refreshed run(const QString &folder, Kind kind) {
    Refreshed r;
    r.folder = folder;
    const QDir translations(QStringLiteral(DOVENRIK_SOURCE_DIR "/translations"));
    QStringList arguments;
    if (kind == Kind::withSourceLines)
        arguments << QStringLiteral("-locations") << QStringLiteral("absolute") << QStringLiteral("-no-obsolete");
    else
        arguments << QStringLiteral("-locations") << QStringLiteral("none");
    QStringList aliases;
    for (const QString &name : listedTranslationHelpers(readText(translations.filePath(QStringLiteral("tr-functions.txt")))))
        aliases << QStringLiteral("tr+=") + name;
    if (!aliases.isEmpty()) arguments << QStringLiteral("-tr-function-alias") << aliases.join(QLatin1Char(','));
    for (const char *heuristic : {"sametext", "similartext", "number"})
        arguments << QStringLiteral("-disable-heuristic") << QString::fromLatin1(heuristic);
    arguments << QStringLiteral("-I") << QStringLiteral(DOVENRIK_SOURCE_DIR "/src")
              << QStringLiteral(DOVENRIK_SOURCE_DIR "/src") << QStringLiteral("-ts");
    QDir().mkpath(folder);
    const QDir target(folder);
    for (const QString &name : translations.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
        QFile::remove(target.filePath(name));
        QFile::copy(translations.filePath(name), target.filePath(name));
        QFile::setPermissions(target.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
        r.names << name;
        arguments << target.filePath(name);
    }
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate"), arguments);
    // lupdate reads the whole tree in well under a second; one that runs on has lost its way in
    // some construct of a source (a template argument inside a numerus call once did).
    const bool finished = lupdate.waitForFinished(120000);
    if (!finished) {
        lupdate.kill();
        lupdate.waitForFinished();
    }
    r.ran = finished && lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0;
    r.log = QString::fromUtf8(lupdate.readAll());
    if (!finished) r.log.prepend(QStringLiteral("lupdate did not finish within two minutes\n"));
    return r;
}

// One refresh of each kind a test process, made when first asked for.
inline const Refreshed &refreshed(Kind kind) {
    static QTemporaryDir dir;
    if (kind == Kind::asTheTargetWrites) {
        static const Refreshed asWritten = run(dir.filePath(QStringLiteral("as-written")), kind);
        return asWritten;
    }
    static const Refreshed located = run(dir.filePath(QStringLiteral("located")), kind);
    return located;
}

} // namespace CatalogueRefresh
