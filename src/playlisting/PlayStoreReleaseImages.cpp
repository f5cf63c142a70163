// The images half of the Play window's controller: the rows of a language and type, the files
// staged for them through the fit batch, another language's images brought over, and a Google
// Play image replaced by a file in its own slot.
#include "playlisting/PlayStoreReleaseController.h"

#include "base/TextRules.h"
#include "storeediting/DraftEdits.h"
#include "storeimages/StoreImageStaging.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <utility>

namespace {

struct PlayStoreImageTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayStoreReleaseController)
};

// tail: what follows the counts (the import adds how to make room).
QString playTooManyImages(PlayStoreImageType type, int current, const QString &tail) {
    const int limit = playStoreImageTypeMaxCount(type);
    //: %1 is the image kind with its particle: "휴대전화 스크린샷은".
    return PlayStoreImageTexts::tr("%1 최대 %2장까지입니다. 지금 %3장이라 %4장만 더 담을 수 있습니다")
               .arg(TextRules::withParticle(playStoreImageTypeTitle(type), TextRules::Particle::topic))
               .arg(limit)
               .arg(current)
               .arg(std::max(limit - current, 0)) +
           tail;
}

QString playNoListing() {
    return PlayStoreImageTexts::tr("이 언어에는 스토어 설명이 없어 이미지를 붙일 수 없습니다. 먼저 문구를 만드세요.");
}

} // namespace

PlayStoreImageType PlayStoreReleaseController::currentImageType() const {
    if (m_imageType)
        return *m_imageType;
    if (m_snapshot)
        for (PlayStoreImageType type : allPlayStoreImageTypes())
            if (m_snapshot->hasImages(type))
                return type;
    return PlayStoreImageType::phoneScreenshots;
}

QList<PlayStoreImageRow> PlayStoreReleaseController::imageRows(const QString &language, PlayStoreImageType type) const {
    const QList<PlayStoreImage> images = m_snapshot ? m_snapshot->imagesOf(language, type) : QList<PlayStoreImage>();
    const QStringList ids = m_snapshot ? m_snapshot->imageIDs(language, type) : QStringList();
    const QList<PlayStoreImageItem> items =
        m_draft ? m_draft->imageItems(language, type, ids) : StoreEditing::remoteItems<PlayStoreImageItem>(ids);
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

bool PlayStoreReleaseController::hasImageEdits(const QString &language, PlayStoreImageType type) const {
    return m_draft && m_draft->imageEdits && m_draft->imageEdits->contains(PlayStoreDraft::imageEditKey(language, type));
}

void PlayStoreReleaseController::setImageItems(const QList<PlayStoreImageItem> &items, const QString &language,
                                               PlayStoreImageType type) {
    const QStringList ids = m_snapshot ? m_snapshot->imageIDs(language, type) : QStringList();
    editDraft([&](PlayStoreDraft &draft) { draft.setImageItems(items, language, type, ids); });
}

QList<std::pair<QString, int>> PlayStoreReleaseController::imageLanguageRows(const QString &excluding,
                                                                           PlayStoreImageType type) const {
    QList<std::pair<QString, int>> choices;
    if (!m_snapshot)
        return choices;
    for (const QString &language : m_snapshot->languages())
        if (language != excluding)
            if (const int count = int(imageRows(language, type).size()); count > 0)
                choices.append({language, count});
    return choices;
}

QCoro::Task<void> PlayStoreReleaseController::addImageFiles(QStringList paths, QString language, PlayStoreImageType type,
                                                           bool replacing) {
    if (!m_draft)
        co_return;
    if (m_images->refuseWhileFitting()) co_return;
    if (!m_snapshot || !m_snapshot->listing(language)) {
        setError(playNoListing(), Section::images);
        co_return;
    }
    if (m_images->refuseOtherFiles(paths)) co_return;
    const int current = int(imageRows(language, type).size());
    if (int(paths.size()) + (replacing ? 0 : current) > playStoreImageTypeMaxCount(type)) {
        setError(playTooManyImages(type, current, QStringLiteral(".")), Section::images);
        co_return;
    }
    const PlayStoreFitDestination destination{trimmedPackageName(), language, type, replacing, std::nullopt};
    QCoro::Task<void> staging = m_images->start(paths, ImageFitRule::forPlayImageType(type), destination);
    co_await std::move(staging);
}

void PlayStoreReleaseController::placeFitted(const PlayStoreFitDestination &destination,
                                             const QList<ImageFitBatch::FinishedFile> &files, const QString &notice) {
    if (files.isEmpty())
        return;
    if (destination.package != trimmedPackageName() || !m_draft) {
        // Fitted for an app no longer shown: its draft went with the switch, and the pictures
        // must never join the draft of the app shown now.
        QStringList staged;
        for (const ImageFitBatch::FinishedFile &file : files)
            staged << file.path;
        m_images->discard(staged);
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
            m_images->discard(staged);
            return;
        }
        *slot = PlayStoreImageItem::restaged(*destination.remoteID, files.first().path, files.first().fileName);
    } else {
        if (destination.replacing) {
            QStringList staged;
            for (const PlayStoreImageItem &item : items)
                if (item.isStaged())
                    staged << item.path;
            m_images->discard(staged);
            items.clear();
        }
        for (const ImageFitBatch::FinishedFile &file : files)
            items << PlayStoreImageItem::local(file.path, file.fileName);
    }
    setImageItems(items, destination.language, destination.type);
    setToast(notice);
}

std::optional<QString> PlayStoreReleaseController::fitNote(const PlayStoreImageItem &item) const {
    if (!item.isStaged())
        return std::nullopt;
    return m_images->fitNote(item.path);
}

QCoro::Task<void> PlayStoreReleaseController::addDroppedItems(QStringList paths, QString language, PlayStoreImageType type) {
    // Files dropped on one app's images never go to another's.
    const ResultGuard sameApp = ResultGuard(this).whileSame([this] { return trimmedPackageName(); });
    QCoro::Task<std::optional<QStringList>> reading =
        m_images->readDropped(paths, sameApp, PlayStoreImageTexts::tr("놓은 항목에 PNG · JPEG 이미지가 없습니다."));
    const std::optional<QStringList> taken = co_await std::move(reading);
    if (!taken) co_return;
    co_await addImageFiles(*taken, language, type, false);
}

QString PlayStoreReleaseController::reuploadPrompt(PlayStoreImageType type) {
    return PlayStoreImageTexts::tr(
               "%1 의 이 자리를 대신할 이미지를 고르세요 (Play 는 순서 변경 API 가 없어 지우고 다시 올립니다)")
        .arg(playStoreImageTypeTitle(type));
}

QCoro::Task<void> PlayStoreReleaseController::reupload(PlayStoreImageItem item, QString chosenPath, QString language,
                                                      PlayStoreImageType type) {
    if (item.kind == PlayStoreImageItem::Kind::local || chosenPath.isEmpty())
        co_return;
    if (!ImageFitRun::isPictureFile(chosenPath)) {
        setError(PlayStoreImageTexts::tr("고른 파일을 이 종류에 쓸 수 없습니다. PNG 또는 JPEG 이미지를 고르세요."),
                 Section::images);
        co_return;
    }
    // Named, not built inside the co_await: g++ 12 miscompiles braced temporaries there.
    const QStringList files{chosenPath};
    const PlayStoreFitDestination slot{trimmedPackageName(), language, type, false, item.remoteID};
    QCoro::Task<void> staging = m_images->start(files, ImageFitRule::forPlayImageType(type), slot);
    co_await std::move(staging);
}

void PlayStoreReleaseController::showImportProgress(int done, int total, const QString &label) {
    m_busy->update(PlayStoreImageTexts::tr("%1 이미지를 받는 중… %2 / %3").arg(label).arg(done).arg(total));
}

QCoro::Task<void> PlayStoreReleaseController::importImages(QString sourceLanguage, QString language,
                                                          PlayStoreImageType type, bool replacing) {
    if (!m_draft || isBusy() || sourceLanguage == language) co_return;
    if (m_images->refuseWhileFitting()) co_return;
    m_images->clearImportNotice();
    if (!m_snapshot || !m_snapshot->listing(language)) {
        setError(playNoListing(), Section::images);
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
        setError(PlayStoreImageTexts::tr("%1 의 이미지는 받을 주소가 없어 가져올 수 없습니다. 다시 읽은 뒤 해 보세요.")
                     .arg(sourceLanguage),
                 Section::images);
        co_return;
    }
    const int current = int(imageRows(language, type).size());
    if (int(sources.size()) + (replacing ? 0 : current) > playStoreImageTypeMaxCount(type)) {
        setError(
            playTooManyImages(type, current, PlayStoreImageTexts::tr(" — 「바꾸기」로 가져오거나 몇 장을 빼세요.")),
            Section::images);
        co_return;
    }
    const std::optional<Write> write =
        m_session.beginWrite(PlayStoreImageTexts::tr("%1 이미지를 받는 중…").arg(sourceLanguage));
    if (!write) co_return;
    m_errorText.clear();
    emit changed();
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
        sources, progress, ResultGuard(this).whileSame([this] { return trimmedPackageName(); }), stage);
    const StoreImageImport::Brought brought = co_await std::move(bringing);
    if (!write->stillSelected()) co_return;
    if (brought.kind == StoreImageImport::Brought::Kind::failed) {
        setError(PlayStoreImageTexts::tr("이미지를 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요."),
                 Section::images);
        co_return;
    }
    if (brought.kind != StoreImageImport::Brought::Kind::staged || !m_errorText.isEmpty()) co_return;
    const StoreImageImport::Result &result = brought.result;
    const int count = int(sources.size());
    QStringList notes;
    if (result.unverifiedCount > 0)
        notes << PlayStoreImageTexts::tr(
            "%n장은 Google Play 의 원본과 같은 파일인지 확인하지 못했습니다. 원본보다 작게 받았을 수 있으니, "
            "원본 파일이 있으면 그것으로 바꿔 담으세요.",
            nullptr, int(result.unverifiedCount));
    if (skipped > 0) notes << PlayStoreImageTexts::tr("%n장은 받을 주소가 없어 뺐습니다.", nullptr, int(skipped));
    if (!notes.isEmpty()) {
        m_images->setImportNotice(
            StoreImportNotice{language, playStoreImageTypeKey(type),
                              PlayStoreImageTexts::tr("%1 에서 %n장을 가져왔습니다.", nullptr, count).arg(sourceLanguage) +
                                  QLatin1Char(' ') + notes.join(QLatin1Char(' '))});
    }
    if (!m_images->fitBatch() && m_toastMessage.isEmpty())
        setToast(PlayStoreImageTexts::tr("%1 에서 %n장을 가져왔습니다. 「저장 및 검토」를 누를 때 올립니다.", nullptr, count)
                     .arg(sourceLanguage));
}

void PlayStoreReleaseController::removeImage(const PlayStoreImageItem &item, const QString &language,
                                             PlayStoreImageType type) {
    QList<PlayStoreImageItem> items;
    for (const PlayStoreImageRow &row : imageRows(language, type))
        if (row.item != item)
            items << row.item;
    setImageItems(items, language, type);
    // A staged file of either kind, a new picture or one restaged in a Google Play image's place.
    if (const std::optional<QString> staged = item.stagedPath()) m_images->discard({*staged});
}

void PlayStoreReleaseController::removeAllImages(const QString &language, PlayStoreImageType type) {
    QList<PlayStoreImageItem> items;
    for (const PlayStoreImageRow &row : imageRows(language, type))
        items << row.item;
    m_images->discard(PlayStoreImageItem::stagedPaths(items));
    setImageItems({}, language, type);
}

void PlayStoreReleaseController::revertImages(const QString &language, PlayStoreImageType type) {
    if (m_draft && m_draft->imageEdits)
        m_images->discard(m_draft->imageEdits->value(PlayStoreDraft::imageEditKey(language, type)).stagedPaths());
    const QStringList ids = m_snapshot ? m_snapshot->imageIDs(language, type) : QStringList();
    setImageItems(StoreEditing::remoteItems<PlayStoreImageItem>(ids), language, type);
}

std::optional<QUrl> PlayStoreReleaseController::playConsoleURL() const {
    const QString package = trimmedPackageName();
    if (package.isEmpty())
        return std::nullopt;
    QUrl url(QStringLiteral("https://play.google.com"));
    url.setPath(QStringLiteral("/console/developers/application/") + package + QStringLiteral("/overview"));
    return url;
}

