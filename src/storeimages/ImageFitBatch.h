#pragma once

#include "storeimages/ImageFitModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>

// The pictures added to one store image kind in one go: each decided, and staged in a folder of
// its own as a kept copy, a fitted output, or a copy waiting for the user's review in the fit
// sheet. A plain value: the owner keeps it, works on a copy and writes that back. The file work
// is synchronous, so an owner on the GUI thread runs make() and apply() off that thread.
class ImageFitBatch {
public:
    struct Entry {
        enum class State { waiting, done, skipped };
        QUuid id;
        QString name; // the source's file name; names the outputs
        QString path; // the staged file: kept copy, fitted output or "original-" copy
        PixelSize originalSize;
        State state = State::done;
        ImageFitEdit edit;           // `waiting`
        std::optional<QString> note; // `done`: what was done; none for a source used as it is

        // Removes the entry's own folder; errors are ignored.
        void removeFolder() const;
    };

    struct FinishedFile {
        QString path;
        QString fileName; // may differ from the source's name by its extension
        std::optional<QString> note;
        friend bool operator==(const FinishedFile &, const FinishedFile &) = default;
    };

    ImageFitBatch(ImageFitRule rule, QList<Entry> entries);

    // Decides every file and stages it under directory. Throws ImageFitError::unreadable (with
    // nothing written) when a file is not a picture; any later failure removes every folder this
    // call made and throws. staged, when given, is told how many files are staged so far each time
    // one more is, on the thread that makes the batch.
    static ImageFitBatch make(const QStringList &paths, const ImageFitRule &rule, const QString &directory,
                              const std::function<void(int staged)> &staged = {});

    const QUuid &id() const { return m_id; }
    const ImageFitRule &rule() const { return m_rule; }
    const QList<Entry> &entries() const { return m_entries; }
    int reviewTotal() const { return m_reviewTotal; }

    static bool isWaiting(const Entry &entry) { return entry.state == Entry::State::waiting; }
    // The first waiting picture as the fit sheet shows it; none when nothing waits.
    std::optional<ImageFitRequest> currentRequest() const;
    // Fits the first waiting picture, or every waiting one, with the sheet's choice. The first
    // error ends the call: pictures done so far stay done, the failing one and the rest wait.
    void apply(const ImageFitJob &job, bool toRemaining);
    void skipCurrent();
    void skipRemaining();
    QList<FinishedFile> finishedFiles() const;

    // The staged name of a picture written in format: the source's name when its extension
    // already suits, else that name with ".png" or ".jpg".
    static QString outputName(const QString &name, ImageFitFormat format);

private:
    QList<qsizetype> waitingIndices() const;
    void applyTo(Entry &entry, const ImageFitJob &job);

    QUuid m_id;
    ImageFitRule m_rule;
    QList<Entry> m_entries;
    int m_reviewTotal = 0;
};
