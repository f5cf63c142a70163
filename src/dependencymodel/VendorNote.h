#pragma once

#include <QList>
#include <QString>
#include <QDate>
#include <QStringList>

#include <optional>

// What a README.md kept beside a library says about it: who supplies it, what it is for and
// what changed when.
struct VendorNote {
    // The largest README read as a note, by the scans and the editor alike.
    static constexpr qint64 largestReadmeBytes = 4 * 1024 * 1024;

    struct Section {
        QString title;
        QStringList lines;
        bool operator==(const Section &) const = default;
    };

    QString title;
    QString vendor;
    QString summary;      // the framework-information lines, joined with " / "
    QStringList changelog; // newest date first
    QList<Section> sections;
    QString sourcePath;

    bool operator==(const VendorNote &) const = default;

    // nullopt when the text has no vendor, framework-information or change-history content.
    static std::optional<VendorNote> parseMarkdown(const QString &text, const QString &path);
    // A new README.md: title, empty vendor and framework-information lines, the frameworks it
    // lists (when any) and one change line dated `date`.
    static QString renderMarkdown(const QString &title, const QStringList &frameworks, const QString &change,
                                  const QDate &date);
    // The first version written after a colon in the change history, newest line first ("v" kept).
    std::optional<QString> changelogVersion() const;
    // Lines ordered newest date first; lines with equal or no dates keep their order.
    static QStringList sortChangelog(const QStringList &lines);
    // The first date in the line as year × 10000 + month × 100 + day, or -1.
    static int dateKey(const QString &line);
};
