#pragma once

#include "play/PlayStoreDraft.h"
#include "play/PlayStoreModel.h"
#include "storeimages/ImageFitBatch.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>
#include <utility>

class PlayStoreReleaseDrafts;
class PlayStoreReleaseListing;
class PlayStoreReleaseStatus;
template <typename Destination> class StoreImageStaging;

// One row of the images editor: the wanted item and the Google Play image it shows.
struct PlayStoreImageRow {
    PlayStoreImageItem item;
    std::optional<PlayStoreImage> remote;
    QString id() const { return item.id(); }
    // The staged file for a file item; Google Play's address for one of its images.
    std::optional<QUrl> previewURL() const {
        if (item.isStaged()) return QUrl::fromLocalFile(item.path);
        return remote ? remote->url : std::nullopt;
    }
    friend bool operator==(const PlayStoreImageRow &, const PlayStoreImageRow &) = default;
};

// Where the pictures of a fit batch go: behind the rows of a language and type (or in place of
// them), or into the slot of one Google Play image.
struct PlayStoreFitDestination {
    QString package; // the app whose draft takes them
    QString language;
    PlayStoreImageType type = PlayStoreImageType::phoneScreenshots;
    bool replacing = false;
    std::optional<QString> remoteID; // set: the slot of this image
};

// The images of the Google Play window: the rows of a language and type, the files staged for
// them through the fit batch, another language's images brought over, and a Google Play image
// replaced by a file in its own slot; the image type the images section shows. The edits go into
// the drafts part's draft. Part of the Play window's controller.
class PlayStoreReleaseImages : public QObject {
    Q_OBJECT
public:
    // stagingDirectory: "Dovenrik/PlayStoreStaging" in the application folder when empty.
    PlayStoreReleaseImages(PlayStoreReleaseStatus &status, PlayStoreReleaseListing &listing,
                           PlayStoreReleaseDrafts &drafts, const QString &stagingDirectory, QObject *parent = nullptr);
    ~PlayStoreReleaseImages() override;

    // The staging folder, the fit batch and the fit sheet's answers, the fit notes and the
    // import notice.
    StoreImageStaging<PlayStoreFitDestination> &staging() { return *m_staging; }
    const StoreImageStaging<PlayStoreFitDestination> &staging() const { return *m_staging; }

    const std::optional<PlayStoreImageType> &imageType() const { return m_imageType; }
    void setImageType(const std::optional<PlayStoreImageType> &type);
    PlayStoreImageType currentImageType() const;
    QList<PlayStoreImageRow> imageRows(const QString &language, PlayStoreImageType type) const;
    bool hasImageEdits(const QString &language, PlayStoreImageType type) const;
    void setImageItems(const QList<PlayStoreImageItem> &items, const QString &language, PlayStoreImageType type);
    // Stages PNG and JPEG files for the language and type, fitted to its sizes, behind its rows (or
    // in place of every row); pictures that need the user's choice wait in the fit batch for the
    // fit sheet. Refuses other files, more than the type takes and a language Google Play has no
    // listing of.
    QCoro::Task<void> addImageFiles(QStringList paths, QString language, PlayStoreImageType type, bool replacing);
    // The other listing languages that hold images of the type, with how many.
    QList<std::pair<QString, int>> imageLanguageRows(const QString &excluding, PlayStoreImageType type) const;
    // Files and the direct files of folders, sorted by name as people sort them; nothing is
    // added when anything dropped is no PNG or JPEG.
    QCoro::Task<void> addDroppedItems(QStringList paths, QString language, PlayStoreImageType type);
    // Another language's images of the type, downloaded where they are only on Google Play, staged
    // for this language.
    QCoro::Task<void> importImages(QString sourceLanguage, QString language, PlayStoreImageType type, bool replacing);
    // A file chosen to take the place of a Google Play image (remote or restaged item) in its slot.
    QCoro::Task<void> reupload(PlayStoreImageItem item, QString chosenPath, QString language, PlayStoreImageType type);
    static QString reuploadPrompt(PlayStoreImageType type);
    void removeImage(const PlayStoreImageItem &item, const QString &language, PlayStoreImageType type);
    void removeAllImages(const QString &language, PlayStoreImageType type);
    void revertImages(const QString &language, PlayStoreImageType type);
    std::optional<QString> fitNote(const PlayStoreImageItem &item) const;

signals:
    void imagesChanged();

private:
    // Places the pictures of a finished batch.
    void placeFitted(const PlayStoreFitDestination &destination, const QList<ImageFitBatch::FinishedFile> &files,
                     const QString &notice);
    void showImportProgress(int done, int total, const QString &label);

    PlayStoreReleaseStatus &m_status;
    PlayStoreReleaseListing &m_listing;
    PlayStoreReleaseDrafts &m_drafts;
    // Declared ahead only: the pages that include this header never compile it.
    std::unique_ptr<StoreImageStaging<PlayStoreFitDestination>> m_staging;
    std::optional<PlayStoreImageType> m_imageType;
};
