#pragma once

#include "base/AppPlatform.h"
#include "inspection/ArtifactCheckController.h"
#include "ui/FileDropZone.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class Defaults;
class InspectionGroupsLayout;
class QScrollArea;
class QVBoxLayout;
class ToastOverlay;

// The inspect tab of one platform: a drop zone with the file picker and the recent builds, and
// below it what the controller reports: nothing yet, an inspection under way, a failure, or the
// finished inspection with its counts, messages and rows.
class ArtifactCheckView : public QWidget {
    Q_OBJECT
public:
    // One entry of the recent-builds menu: the artifact and its menu title.
    struct RecentBuild {
        QString path;
        QString title;
    };
    // The recent builds, asked each time the menu opens; the build history lies above this view.
    using RecentBuilds = std::function<QList<RecentBuild>()>;

    // defaults keeps the group card each platform last showed.
    ArtifactCheckView(ArtifactCheckController &controller, RecentBuilds recentBuilds, AppPlatform platform,
                      Defaults &defaults, QWidget *parent = nullptr);

    // "IPA" or "APK · AAB".
    static QString extensionsText(AppPlatform platform);
    // The sentences that ask for a file, one whole sentence per platform: a language that puts an
    // article or a conjunction before the file kind ("an IPA", "an APK or AAB") cannot take it
    // from a placeholder. pickerTip keeps a %1 for the shortcut.
    struct AskingTexts {
        QString drop, recentTip, pickerTip, pickTitle;
    };
    static AskingTexts askingTexts(AppPlatform platform);

    QScrollArea *scrollArea() const { return m_scroll; }
    FileDropZone *dropZone() const { return m_dropZone; }
    // Opens the file picker (the ⌘O / Ctrl+O button).
    void chooseFile();
    // Inspects the shown file again; nothing while one runs or when there is no file.
    void reinspect();

private:
    using State = ArtifactCheckController::State;
    // What a screen reader is told when an inspection ends.
    static QString resultWords(const State &state);
    void rebuildResult();
    void orderTabs();
    void landKeys(const QString &wanted);
    QWidget *fileHeader(const QString &path, const ArtifactInspection *inspection);
    InspectionGroupsLayout *findings(const ArtifactInspection &inspection);
    void fillRecentMenu();

    ArtifactCheckController &m_controller;
    RecentBuilds m_recentBuilds;
    AppPlatform m_platform;
    Defaults &m_defaults;
    QScrollArea *m_scroll;
    FileDropZone *m_dropZone;
    QWidget *m_result = nullptr;
    QVBoxLayout *m_column;
    ToastOverlay *m_toast;
    class QMenu *m_recentMenu;
    QWidget *m_picker;
    bool m_wasRunning = false;
    // The control the keys were on when a result without it took its place (「다시 검사」 is off
    // while the inspection runs), and the control they wait on meanwhile.
    QString m_keysAfterRun;
    QPointer<QWidget> m_keysParked;
};
