#pragma once

#include "base/AppPlatform.h"
#include "dependencies/DependencyLookups.h"
#include "dependencies/views/DependencyTreeRows.h"
#include "dependencies/views/NativeLibraryRows.h"
#include "dependencymodel/ProjectDependency.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>

class VeskOutlineButton;

// The pane under the library table for a selected library without a vendor note: where it is
// declared and which version the project asks for, which is in use, the latest one, its native
// files on Android; on the right the Gradle relations or the log of its last update.
class DependencyDetailPane : public QWidget {
    Q_OBJECT
public:
    // Everything the pane shows, gathered by the screen; the pane is built again only when this
    // changes, so a text selected in it survives the controller's other changes.
    struct Model {
        AppPlatform platform = AppPlatform::ios;
        ProjectDependency dependency;
        DependencyLookups::LatestStatus status;
        std::optional<QUrl> repository;
        std::optional<DependencyGraph> graph; // only while the Android list shows the Gradle run
        bool hasResolved = false;
        QString projectRoot;
        QString module;
        QList<DetailLine> nativeRows;
        // The update log and this library's part in the one update that may run.
        bool showsLog = false;
        bool isUpdating = false;
        bool anotherUpdating = false;
        QString updateLog;
        std::optional<QString> updateError;
        std::optional<QString> updateBlocked;
        QString updateHelp;
        // The relations panel's values; filled only when it shows.
        QList<QStringList> paths;
        QList<DependencyGraph::TreeRow> subtree;
        DependencyBadges badges;
        bool operator==(const Model &) const = default;
    };

    explicit DependencyDetailPane(const Model &model, QWidget *parent = nullptr);

    // The texts of the "현재 버전" and "최신 버전" rows.
    static QString pinnedText(const ProjectDependency &dependency);
    static QString lookupStatusText(const DependencyLookups::LatestStatus &status);
    // A path inside the project folder without that folder; any other path whole.
    static QString relativePath(const QString &path, const QString &root);
    // The rows of the details column under the header, in order.
    static QList<DetailLine> rows(const Model &model);
    // Whether the right-hand side shows the Gradle relations rather than the update log.
    static bool showsRelations(const Model &model);

    VeskOutlineButton *updateButton() const { return m_update; }
    VeskOutlineButton *repositoryButton() const { return m_repository; }

Q_SIGNALS:
    void closeRequested();
    void updateRequested();
    void selectKey(const QString &key);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *header(const Model &model);
    QWidget *updateLogPanel(const Model &model);

    VeskOutlineButton *m_update = nullptr;
    VeskOutlineButton *m_repository = nullptr;
};
