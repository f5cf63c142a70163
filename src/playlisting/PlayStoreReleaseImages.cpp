#include "playlisting/PlayStoreReleaseImages.h"

#include "base/TextRules.h"
#include "platform/AppPaths.h"
#include "playlisting/PlayImageFitRule.h"
#include "playlisting/PlayStoreReleaseDrafts.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "playlisting/PlayStoreReleaseTexts.h"
#include "storeediting/DraftEdits.h"
#include "storeimages/StoreImageStaging.h"

#include <QDir>

#include <algorithm>
#include <utility>

namespace {
// tail: what follows the counts (the import adds how to make room).
QString playTooManyImages(PlayStoreImageType type, int current, const QString &tail) {
    const int limit = playStoreImageTypeMaxCount(type);
    //: %1 is the image kind with its particle: "휴대전화 스크린샷은".
    return PlayStoreReleaseTexts::tr("%1 최대 %2장까지입니다. 지금 %3장이라 %4장만 더 담을 수 있습니다")
               .arg(TextRules::withParticle(playStoreImageTypeTitle(type), TextRules::Particle::topic))
               .arg(limit)
               .arg(current)
               .arg(std::max(limit - current, 0)) +
           tail;
}

QString playNoListing() {
    return PlayStoreReleaseTexts::tr("이 언어에는 스토어 설명이 없어 이미지를 붙일 수 없습니다. 먼저 문구를 만드세요.");
}

QStringList imageIDs(const std::optional<PlayStoreSnapshot> &snapshot, const QString &language,
                     PlayStoreImageType type) {
    return snapshot ? snapshot->imageIDs(language, type) : QStringList();
}

} // namespace

PlayStoreReleaseImages::PlayStoreReleaseImages(PlayStoreReleaseStatus &status, PlayStoreReleaseListing &listing,
                                               PlayStoreReleaseDrafts &drafts, const QString &stagingDirectory,
                                               QObject *parent)
    : QObject(parent), m_status(status), m_listing(listing), m_drafts(drafts),
      m_staging(std::make_unique<StoreImageStaging<PlayStoreFitDestination>>(
          this,
          stagingDirectory.isEmpty() ? QDir(AppPaths::applicationSupport()).filePath(QStringLiteral("PlayStoreStaging"))
                                     : stagingDirectory,
          StoreImageStagingCore::Seam{[this](const QString &text) {
                                          if (text.isEmpty())
                                              m_status.clearError();
                                          else
                                              m_status.setError(text, PlayStoreReleaseNavigation::Section::images);
                                      },
                                      [this] { emit imagesChanged(); }},
          [this](const PlayStoreFitDestination &destination, const QList<ImageFitBatch::FinishedFile> &files,
                 const QString &notice) { placeFitted(destination, files, notice); })) {
    // Drafts live in memory only: whatever the staging folder holds now belongs to no draft (a
    // session that ended, a crash, a package changed while a save ran).
    m_staging->sweep({});
}

PlayStoreReleaseImages::~PlayStoreReleaseImages() = default;

void PlayStoreReleaseImages::setImageType(const std::optional<PlayStoreImageType> &type) {
    if (m_imageType == type) return;
    m_imageType = type;
    emit imagesChanged();
}

PlayStoreImageType PlayStoreReleaseImages::currentImageType() const {
    if (m_imageType)
        return *m_imageType;
    if (const std::optional<PlayStoreSnapshot> &snapshot = m_listing.snapshot())
        for (PlayStoreImageType type : allPlayStoreImageTypes())
            if (snapshot->hasImages(type)) return type;
    return PlayStoreImageType::phoneScreenshots;
}

QList<PlayStoreImageRow> PlayStoreReleaseImages::imageRows(const QString &language, PlayStoreImageType type) const {
    const std::optional<PlayStoreSnapshot> &snapshot = m_listing.snapshot();
    const std::optional<PlayStoreDraft> &draft = m_drafts.draft();
    const QList<PlayStoreImage> images = snapshot ? snapshot->imagesOf(language, type) : QList<PlayStoreImage>();
    const QStringList ids = imageIDs(snapshot, language, type);
    const QList<PlayStoreImageItem> items =
        draft ? draft->imageItems(language, type, ids) : StoreEditing::remoteItems<PlayStoreImageItem>(ids);
    QList<PlayStoreImageRow> rows;
    for (const PlayStoreImageItem &item : items) {
        PlayStoreImageRow row{item, std::nullopt};
        if (const std::optional<QString> reference = item.remoteReference())
            for (const PlayStoreImage &image : images)
                if (image.id == *reference) {
                    row.remote = image;
                    break;
                }
        rows << row;
    }
    return rows;
}

bool PlayStoreReleaseImages::hasImageEdits(const QString &language, PlayStoreImageType type) const {
    const std::optional<PlayStoreDraft> &draft = m_drafts.draft();
    return draft && draft->imageEdits && draft->imageEdits->contains(PlayStoreDraft::imageEditKey(language, type));
}

void PlayStoreReleaseImages::setImageItems(const QList<PlayStoreImageItem> &items, const QString &language,
                                           PlayStoreImageType type) {
    const QStringList ids = imageIDs(m_listing.snapshot(), language, type);
    m_drafts.editDraft([&](PlayStoreDraft &draft) { draft.setImageItems(items, language, type, ids); });
}

QList<std::pair<QString, int>> PlayStoreReleaseImages::imageLanguageRows(const QString &excluding,
                                                                         PlayStoreImageType type) const {
    QList<std::pair<QString, int>> choices;
    const std::optional<PlayStoreSnapshot> &snapshot = m_listing.snapshot();
    if (!snapshot) return choices;
    for (const QString &language : snapshot->languages())
        if (language != excluding)
            if (const int count = int(imageRows(language, type).size()); count > 0)
                choices.append({language, count});
    return choices;
}

QCoro::Task<void> PlayStoreReleaseImages::addImageFiles(QStringList paths, QString language, PlayStoreImageType type,
                                                        bool replacing) {
    if (!m_drafts.draft()) co_return;
    if (m_staging->refuseWhileFitting()) co_return;
    if (!m_listing.snapshot() || !m_listing.snapshot()->listing(language)) {
        m_status.setError(playNoListing(), PlayStoreReleaseNavigation::Section::images);
        co_return;
    }
    if (m_staging->refuseOtherFiles(paths)) co_return;
    const int current = int(imageRows(language, type).size());
    if (int(paths.size()) + (replacing ? 0 : current) > playStoreImageTypeMaxCount(type)) {
        m_status.setError(playTooManyImages(type, current, QStringLiteral(".")),
                          PlayStoreReleaseNavigation::Section::images);
        co_return;
    }
    const PlayStoreFitDestination destination{m_listing.trimmedPackageName(), language, type, replacing, std::nullopt};
    QCoro::Task<void> staging = m_staging->start(paths, playImageFitRule(type), destination);
    co_await std::move(staging);
}

void PlayStoreReleaseImages::placeFitted(const PlayStoreFitDestination &destination,
                                         const QList<ImageFitBatch::FinishedFile> &files, const QString &notice) {
    if (files.isEmpty())
        return;
    if (destination.package != m_listing.trimmedPackageName() || !m_drafts.draft()) {
        // Fitted for an app no longer shown: its draft went with the switch, and the pictures
        // must never join the draft of the app shown now.
        QStringList staged;
        for (const ImageFitBatch::FinishedFile &file : files)
            staged << file.path;
        m_staging->discard(staged);
        return;
    }
    QList<PlayStoreImageItem> items;
    for (const PlayStoreImageRow &row : imageRows(destination.language, destination.type))
        items << row.item;
    if (destination.remoteID) {
        const auto slot = std::find_if(items.begin(), items.end(), [&](const PlayStoreImageItem &item) {
            return item.kind != PlayStoreImageItem::Kind::local && item.remoteID == *destination.remoteID;
        });
        if (slot == items.end()) {
            // The image left the list while the sheet was open: its replacement has no place.
            QStringList staged;
            for (const ImageFitBatch::FinishedFile &file : files)
                staged << file.path;
            m_staging->discard(staged);
            return;
        }
        *slot = PlayStoreImageItem::restaged(*destination.remoteID, files.first().path, files.first().fileName);
    } else {
        if (destination.replacing) {
            QStringList staged;
            for (const PlayStoreImageItem &item : items)
                if (item.isStaged())
                    staged << item.path;
            m_staging->discard(staged);
            items.clear();
        }
        for (const ImageFitBatch::FinishedFile &file : files)
            items << PlayStoreImageItem::local(file.path, file.fileName);
    }
    setImageItems(items, destination.language, destination.type);
    m_status.setToast(notice);
}

std::optional<QString> PlayStoreReleaseImages::fitNote(const PlayStoreImageItem &item) const {
    if (!item.isStaged())
        return std::nullopt;
    return m_staging->fitNote(item.path);
}

QCoro::Task<void> PlayStoreReleaseImages::addDroppedItems(QStringList paths, QString language,
                                                          PlayStoreImageType type) {
    // Files dropped on one app's images never go to another's.
    const ResultGuard sameApp = ResultGuard(this).whileSame([this] { return m_listing.trimmedPackageName(); });
    QCoro::Task<std::optional<QStringList>> reading =
        m_staging->readDropped(paths, sameApp, PlayStoreReleaseTexts::tr("놓은 항목에 PNG · JPEG 이미지가 없습니다."));
    const std::optional<QStringList> taken = co_await std::move(reading);
    if (!taken) co_return;
    co_await addImageFiles(*taken, language, type, false);
}

QString PlayStoreReleaseImages::reuploadPrompt(PlayStoreImageType type) {
    return PlayStoreReleaseTexts::tr(
               "%1 의 이 자리를 대신할 이미지를 고르세요 (Play 는 순서 변경 API 가 없어 지우고 다시 올립니다)")
        .arg(playStoreImageTypeTitle(type));
}

QCoro::Task<void> PlayStoreReleaseImages::reupload(PlayStoreImageItem item, QString chosenPath, QString language,
                                                   PlayStoreImageType type) {
    if (item.kind == PlayStoreImageItem::Kind::local || chosenPath.isEmpty())
        co_return;
    if (!ImageFitRun::isPictureFile(chosenPath)) {
        m_status.setError(
            PlayStoreReleaseTexts::tr("고른 파일을 이 종류에 쓸 수 없습니다. PNG 또는 JPEG 이미지를 고르세요."),
            PlayStoreReleaseNavigation::Section::images);
        co_return;
    }
    // Named, not built inside the co_await: g++ 12 miscompiles braced temporaries there.
    const QStringList files{chosenPath};
    const PlayStoreFitDestination slot{m_listing.trimmedPackageName(), language, type, false, item.remoteID};
    QCoro::Task<void> staging = m_staging->start(files, playImageFitRule(type), slot);
    co_await std::move(staging);
}

void PlayStoreReleaseImages::showImportProgress(int done, int total, const QString &label) {
    m_status.busyGate()->update(
        PlayStoreReleaseTexts::tr("%1 이미지를 받는 중… %2 / %3").arg(label).arg(done).arg(total));
}

QCoro::Task<void> PlayStoreReleaseImages::importImages(QString sourceLanguage, QString language,
                                                       PlayStoreImageType type, bool replacing) {
    if (!m_drafts.draft() || m_status.isBusy() || sourceLanguage == language) co_return;
    if (m_staging->refuseWhileFitting()) co_return;
    m_staging->clearImportNotice();
    if (!m_listing.snapshot() || !m_listing.snapshot()->listing(language)) {
        m_status.setError(playNoListing(), PlayStoreReleaseNavigation::Section::images);
        co_return;
    }
    QList<StoreImageImport::Source> sources;
    int skipped = 0;
    int number = 0;
    for (const PlayStoreImageRow &row : imageRows(sourceLanguage, type)) {
        ++number;
        if (row.item.isStaged())
            sources << StoreImageImport::Source::file(row.item.path);
        else if (row.remote && row.remote->url)
            sources << StoreImageImport::Source::remote(
                StoreImageImport::fullSizeGoogleImageURL(*row.remote->url),
                row.remote->sha256.isEmpty() ? std::nullopt : std::optional<QString>(row.remote->sha256),
                sourceLanguage + QLatin1Char('-') + QString::number(number), false);
        else
            ++skipped;
    }
    if (sources.isEmpty()) {
        m_status.setError(
            PlayStoreReleaseTexts::tr("%1 의 이미지는 받을 주소가 없어 가져올 수 없습니다. 다시 읽은 뒤 해 보세요.")
                .arg(sourceLanguage),
            PlayStoreReleaseNavigation::Section::images);
        co_return;
    }
    const int current = int(imageRows(language, type).size());
    if (int(sources.size()) + (replacing ? 0 : current) > playStoreImageTypeMaxCount(type)) {
        m_status.setError(
            playTooManyImages(type, current, PlayStoreReleaseTexts::tr(" — 「바꾸기」로 가져오거나 몇 장을 빼세요.")),
            PlayStoreReleaseNavigation::Section::images);
        co_return;
    }
    const std::optional<PlayStoreReleaseListing::Write> write =
        m_listing.session().beginWrite(PlayStoreReleaseTexts::tr("%1 이미지를 받는 중…").arg(sourceLanguage));
    if (!write) co_return;
    m_status.clearError();
    emit imagesChanged();
    const ResultGuard alive(this);
    // Named, not a temporary inside the co_await: g++ 12 would destroy the lambda twice.
    const StoreImageImport::Progress progress = [this, alive, sourceLanguage](int done, int total) {
        if (alive.ownerAlive()) showImportProgress(done, total, sourceLanguage);
    };
    // The busy text stays while the downloaded files are staged.
    const std::function<QCoro::Task<void>(QStringList)> stage = [&](QStringList files) {
        return addImageFiles(std::move(files), language, type, replacing);
    };
    QCoro::Task<StoreImageImport::Brought> bringing = StoreImageImport::bringOver(
        sources, progress, ResultGuard(this).whileSame([this] { return m_listing.trimmedPackageName(); }), stage);
    const StoreImageImport::Brought brought = co_await std::move(bringing);
    if (!write->stillSelected()) co_return;
    if (brought.kind == StoreImageImport::Brought::Kind::failed) {
        m_status.setError(PlayStoreReleaseTexts::tr("이미지를 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요."),
                          PlayStoreReleaseNavigation::Section::images);
        co_return;
    }
    if (brought.kind != StoreImageImport::Brought::Kind::staged || !m_status.errorText().isEmpty()) co_return;
    const StoreImageImport::Result &result = brought.result;
    const int count = int(sources.size());
    QStringList notes;
    if (result.unverifiedCount > 0)
        notes << PlayStoreReleaseTexts::tr(
            "%n장은 Google Play 의 원본과 같은 파일인지 확인하지 못했습니다. 원본보다 작게 받았을 수 있으니, "
            "원본 파일이 있으면 그것으로 바꿔 담으세요.",
            nullptr, int(result.unverifiedCount));
    if (skipped > 0) notes << PlayStoreReleaseTexts::tr("%n장은 받을 주소가 없어 뺐습니다.", nullptr, int(skipped));
    if (!notes.isEmpty()) {
        m_staging->setImportNotice(StoreImportNotice{
            language, playStoreImageTypeKey(type),
            PlayStoreReleaseTexts::tr("%1 에서 %n장을 가져왔습니다.", nullptr, count).arg(sourceLanguage) +
                QLatin1Char(' ') + notes.join(QLatin1Char(' '))});
    }
    if (!m_staging->fitBatch() && m_status.toastMessage().isEmpty())
        m_status.setToast(
            PlayStoreReleaseTexts::tr("%1 에서 %n장을 가져왔습니다. 「저장 및 검토」를 누를 때 올립니다.", nullptr, count)
                .arg(sourceLanguage));
}

void PlayStoreReleaseImages::removeImage(const PlayStoreImageItem &item, const QString &language,
                                         PlayStoreImageType type) {
    QList<PlayStoreImageItem> items;
    for (const PlayStoreImageRow &row : imageRows(language, type))
        if (row.item != item)
            items << row.item;
    setImageItems(items, language, type);
    // A staged file of either kind, a new picture or one restaged in a Google Play image's place.
    if (const std::optional<QString> staged = item.stagedPath()) m_staging->discard({*staged});
}

void PlayStoreReleaseImages::removeAllImages(const QString &language, PlayStoreImageType type) {
    QList<PlayStoreImageItem> items;
    for (const PlayStoreImageRow &row : imageRows(language, type))
        items << row.item;
    m_staging->discard(PlayStoreImageItem::stagedPaths(items));
    setImageItems({}, language, type);
}

void PlayStoreReleaseImages::revertImages(const QString &language, PlayStoreImageType type) {
    if (const std::optional<PlayStoreDraft> &draft = m_drafts.draft(); draft && draft->imageEdits)
        m_staging->discard(draft->imageEdits->value(PlayStoreDraft::imageEditKey(language, type)).stagedPaths());
    const QStringList ids = imageIDs(m_listing.snapshot(), language, type);
    setImageItems(StoreEditing::remoteItems<PlayStoreImageItem>(ids), language, type);
}
