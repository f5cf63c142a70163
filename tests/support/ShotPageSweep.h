#pragma once

#include "storeimages/views/StoreShotTile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class StorePreviewImages;
class StoreShotList;

// A screenshot page of either listing editor as the sweeps over its sizes drive it: its language
// chips, the file panel's choice, and the grid of the language shown. Each step is announced on
// the standard output first, so the parent of a sweep run in a child names the step a crash ended.
struct ShotPageSweep {
    std::function<QList<QAbstractButton *>()> chips;
    std::function<QString()> language;
    std::function<void(const QStringList &)> addFiles;
    std::function<QList<StoreShotEntry>()> entries;
    StoreShotList *grid = nullptr;
    StorePreviewImages *images = nullptr;

    static void announce(const QString &step);
    // count copies of a picture in a folder of the user's own, as the file panel hands them over.
    static QStringList pictures(const QString &folder, const QByteArray &png, int count);

    // Each language in turn as a user stages it: its chip, then files chosen in the panel. The
    // page has to come to rest after each (fails the test otherwise).
    void stageEveryLanguage(const QStringList &languages, const QString &folder, const QByteArray &png, int files,
                            const QString &label) const;
    // Waits for the language shown to show files tiles with their pictures, then for the page to
    // come to rest; fails the test with the step otherwise.
    void settle(const QString &step, int files) const;

private:
    bool choose(const QString &code) const;
    // Every tile of the language shown, with its picture in: a tile takes its picture's shape then.
    bool tilesShown(int count) const;
};
