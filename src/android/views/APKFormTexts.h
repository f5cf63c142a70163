#pragma once

#include "base/APKBuildProduct.h"
#include "jobspec/PlayPublishConfig.h"
#include "kit/VeskPalette.h"
#include "play/PlayStoreTrackChoice.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The words of the Android build form that follow from the form's state: the build button and
// its help, the status box, the variant summary and the Play track texts. Plain functions of
// values, so every state the screen can be in is a row of a test table.
namespace APKFormTexts {

// "APK" or "AAB".
QString productWord(APKBuildProduct product);

// What the header reads of the form and the queue.
struct HeaderState {
    APKBuildProduct product = APKBuildProduct::apk;
    int variantCount = 0;
    bool canEnqueue = false;
    QString validationMessage;
    bool playUploadActive = false;
    QString track;
    QString gradleRootPath;
    bool isLoadingProject = false;
    bool isInspectingModule = false;
    bool isLoadingJVMs = false;
    bool analysisFailed = false;
    QString discoverError;
    QString notice;
    int running = 0;
    int queued = 0;
    // Jobs this page started that have failed; the status box opens the queue that shows them.
    int failed = 0;

    bool isBusy() const { return isLoadingProject || isInspectingModule || isLoadingJVMs; }
};

// "AAB 생성", or "AAB 3개 생성" for several variants.
QString buildButtonTitle(APKBuildProduct product, int variantCount);
QString buildButtonHelp(const HeaderState &state);
QString statusTitle(const HeaderState &state);
QString statusDetail(const HeaderState &state);
VeskColor statusColor(const HeaderState &state);
// "작업 3개를 대기열에 추가했습니다."
QString enqueuedNotice(int count);

// The line under the build-type chips.
struct SelectionSummary {
    QString lead;      // the count and "개 변형 선택됨", or the no-selection sentence
    QString taskName;  // the first task's short name, set in the fixed-width face; may be empty
    QString tail;      // " 외 2개"; may be empty
    bool isEmpty = false; // nothing selected: shown in the danger colour
    QString help;
    QString text() const { return lead + taskName + tail; }
};
SelectionSummary selectionSummary(int variantCount, const QStringList &plannedTasks, const QString &validationMessage);

// ── Play track and release status ──
bool isTrackOutsideLoadedList(const QStringList &loadedNames, const QString &track);
QList<PlayStoreTrackChoice> trackMenuChoices(const QStringList &loadedNames);
// The menu box's text: the kind's title, or a closed track's name as stored.
QString trackMenuLabel(const QString &track);
QString trackMenuHelp(const QStringList &loadedNames);
QString releaseStatusDescription(PlayPublishConfig::ReleaseStatus::Kind kind);

// The line under the track menu, first that applies.
struct TrackStatusInputs {
    QString busyMessage;                 // a job holds the Play edit session
    std::optional<QString> sourceMessage; // the last load's message for this key and package
    bool sourceFailed = false;
    QStringList loadedNames;
    QString track;
};
struct TrackStatusLine {
    QString text;
    VeskColor color = VeskColor::inkTertiary;
    bool selectable = false;
};
TrackStatusLine trackStatusLine(const TrackStatusInputs &inputs);

} // namespace APKFormTexts
