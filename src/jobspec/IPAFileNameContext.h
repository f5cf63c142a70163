#pragma once

#include <QDateTime>
#include <QString>

// Output file naming shared by the iOS and Android builds.
namespace IPAArchiveExporter {

// The values a file-name template can refer to; each field is also a token ("{job}").
struct FileNameContext {
    QString scheme;
    QString version;
    QString build;
    QString job;
    QString config;
    QString bundle;
    QString app;
    QString section;
    QString method;
    QDateTime date = QDateTime::currentDateTime();

    static QString defaultTemplate() { return QStringLiteral("{job}_{version}_{build}"); }

    // A file-system-safe base name without extension; never empty. The preview flag only
    // matters to the forms' previews, which render the same way.
    static QString render(const QString &templateText, const FileNameContext &context, bool preview = false);
};

} // namespace IPAArchiveExporter
