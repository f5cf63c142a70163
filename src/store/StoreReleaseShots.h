#pragma once

#include "store/StoreListing.h"
#include "store/StoreSync.h"
#include "storeimages/ImageFitBatch.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <utility>

class StoreReleaseDrafts;
class StoreReleaseListing;
class StoreReleaseStatus;
struct StoreReleaseEnvironment;
template <typename Destination> class StoreImageStaging;

// A screenshot the running apply has just uploaded: the staged file it came from, shown until
// the snapshot lists the new screenshot.
struct StoreAppliedShot {
    QString path;
    QString fileName;
    friend bool operator==(const StoreAppliedShot &, const StoreAppliedShot &) = default;
};

// Where the pictures of a fit batch go once the fit sheet is done with them: a set of the version
// they were added to, whatever version is selected when the sheet is done.
struct StoreFitDestination {
    QString locale;
    QString displayType;
    bool replacing = false;
    QString versionID;
    QStringList remoteIDs; // the set's App Store Connect screenshots when the pictures were added
    friend bool operator==(const StoreFitDestination &, const StoreFitDestination &) = default;
};

// One row of a screenshot set in the editor: the list entry and what it shows.
struct StoreShotRow {
    StoreShotItem item;
    std::optional<StoreScreenshot> remote;
    std::optional<StoreAppliedShot> applied;

    QString id() const;
    QString fileName() const;
    std::optional<QUrl> thumbnailURL() const;
    std::optional<QUrl> imageURL() const;
    // App Store Connect could not process the image.
    bool isUnavailable() const { return remote && remote->state == QLatin1String("FAILED"); }
    friend bool operator==(const StoreShotRow &, const StoreShotRow &) = default;
};

// The screenshot sets of the version being edited: each set's rows as the draft orders them over
// the snapshot, the display type shown, the pictures staged for the sets (dropped, picked or
// brought over from another language, fitted to their display type), and the screenshots a
// running apply has uploaded so far.
class StoreReleaseShots : public QObject {
    Q_OBJECT
public:
    // The staging folder is swept here of what the drafts no longer hold. The others outlive it.
    StoreReleaseShots(const StoreReleaseEnvironment &env, StoreReleaseListing &listing, StoreReleaseDrafts &drafts,
                      StoreReleaseStatus &status, QObject *parent = nullptr);
    ~StoreReleaseShots() override;

    const std::optional<QString> &shotDisplayType() const { return m_shotDisplayType; }
    void setShotDisplayType(const std::optional<QString> &displayType);
    QList<StoreDisplayType> displayTypes() const;
    QString currentDisplayType() const;
    QList<StoreScreenshot> remoteShots(const QString &locale, const QString &displayType) const;
    QList<StoreShotRow> shotRows(const QString &locale, const QString &displayType) const;
    bool hasShotEdit(const QString &locale, const QString &displayType) const;
    QList<std::pair<QString, int>> shotCountsByLocale(const QString &excludedLocale, const QString &displayType) const;
    void setShotRows(const QList<StoreShotItem> &items, const QString &locale, const QString &displayType);
    void removeShot(const StoreShotItem &item, const QString &locale, const QString &displayType);
    void removeAllShots(const QString &locale, const QString &displayType);
    void revertShots(const QString &locale, const QString &displayType);
    // Files and folders dropped on a set: the PNG and JPEG files in them, in name order.
    QCoro::Task<void> addDroppedFiles(QStringList paths, QString locale, QString displayType);
    // Stages the files for the set, fitted to its display type; pictures that need the user's
    // choice wait in fitBatch for the fit sheet.
    QCoro::Task<void> addShotFiles(QStringList paths, QString locale, QString displayType, bool replacing);
    // The screenshots of another language of this version, downloaded where needed and staged.
    QCoro::Task<void> importImages(QString sourceLocale, QString targetLocale, QString displayType, bool replacing);
    // The staging folder, the fit batch and the fit sheet's answers, the fit notes and the
    // import notice; a batch's destination is the set it was added to.
    StoreImageStaging<StoreFitDestination> &staging() { return *m_staging; }
    const StoreImageStaging<StoreFitDestination> &staging() const { return *m_staging; }

    // ---- The uploads of a running apply --------------------------------------------------------
    // A fit batch runs for a set the plan sends.
    bool fitRunsFor(const StoreSync::Plan &plan) const;
    const QMap<QString, StoreAppliedShot> &appliedShots() const { return m_appliedShots; }
    // The upload stage starts: none is shown from its file yet.
    void beginUploads() { m_appliedShots.clear(); }
    // Shown from its file until the listing is read again.
    void uploaded(const QString &screenshotID, const StoreAppliedShot &shot) {
        m_appliedShots.insert(screenshotID, shot);
    }
    // The apply is done with its uploads: their staged files go, and the rows show the listing.
    void endUploads();

signals:
    // The display type, the staging or the uploads shown changed; the rows are redrawn from here
    // as from the drafts.
    void shotsChanged();

private:
    bool canEditShots() const;
    // The busy text of an import, with how many of its screenshots are in.
    void reportShotDownload(int done, int total, const QString &label);
    // Hands the finished pictures of a batch to the set they were added to.
    void placeFitted(const StoreFitDestination &destination, const QList<ImageFitBatch::FinishedFile> &finished,
                     const QString &notice);

    const StoreReleaseEnvironment &m_env;
    StoreReleaseListing &m_listing;
    StoreReleaseDrafts &m_drafts;
    StoreReleaseStatus &m_status;
    std::optional<QString> m_shotDisplayType;
    std::unique_ptr<StoreImageStaging<StoreFitDestination>> m_staging;
    QMap<QString, StoreAppliedShot> m_appliedShots;
};
