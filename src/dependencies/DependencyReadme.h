#pragma once

#include "base/AppPlatform.h"
#include "dependencymodel/ProjectDependency.h"
#include "platform/ResultGuard.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class DependencyController;

// The README vendor notes of the library folders: which folders hold one, the editor sheet's
// file opened off the GUI thread, and its save into the project under the controller's
// one-write gate. The dependency controller owns one and says readmeSaved() after a save.
class DependencyReadme {
    // Its texts stay in the controller's catalogue context.
    Q_DECLARE_TR_FUNCTIONS(DependencyController)
public:
    struct ReadmeEditor {
        QString folder;
        QString path;
        QString text;
        bool isNew = false;
        // The project the folder belongs to: the file is written only while it lies inside.
        QString root;
        bool operator==(const ReadmeEditor &) const = default;
    };

    explicit DependencyReadme(DependencyController &owner);

    static const QStringList &readmeNames();

    const std::optional<ReadmeEditor> &readmeEditor() const { return m_readmeEditor; }
    // The library page that asked for the open editor: both platforms' pages share this
    // controller, and only that one shows the sheet. None: whichever page is shown.
    std::optional<AppPlatform> readmeAskedBy() const { return m_readmeAskedBy; }
    const QString &readmeMessage() const { return m_readmeMessage; }
    // The last README open or save failed.
    bool readmeFailed() const { return m_readmeFailed; }

    // Opens the folder's README, or a new one from the template; an existing README that is not
    // UTF-8 is not opened, so that saving can never replace it with a template.
    // askedBy: the library page whose sheet it is. projectFolder: the shown project's root; a
    // README that is a link leading out of it is neither read nor written. The folder itself
    // when none is given.
    void openReadmeEditor(const QString &folder, const QList<ProjectDependency> &dependencies,
                          std::optional<AppPlatform> askedBy = std::nullopt, const QString &projectFolder = {});
    // Whether folder holds a README the editor would open (readable or not), so that the button
    // offers to edit it rather than to make a new one; none until a look off the GUI thread has
    // answered, with changed() once it has. Looked at again after a scan or a save.
    std::optional<bool> folderHasReadme(const QString &folder);
    // Writes the text; on success the editor closes and readmeSaved() follows.
    void saveReadme(const QString &text);
    void closeReadme();
    // Forgets which folders hold a README: a scan reads the project again.
    void forgetReadmeFolders();

private:
    DependencyController &m_owner;
    std::optional<ReadmeEditor> m_readmeEditor;
    std::optional<AppPlatform> m_readmeAskedBy;
    QString m_readmeMessage;
    bool m_readmeFailed = false;
    Generation m_readmeGeneration;
    QHash<QString, bool> m_readmeFolders;
    QSet<QString> m_readmeFoldersAsked;
    Generation m_readmeFolderGeneration;
};
