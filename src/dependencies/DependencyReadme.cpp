#include "dependencies/DependencyReadme.h"

#include "dependencies/DependencyController.h"
#include "dependencies/update/DependencyUpdate.h"
#include "dependencymodel/VendorNote.h"
#include "platform/OffThreadTask.h"
#include "platform/OutsideFile.h"
#include "platform/ProjectFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

const QStringList &DependencyReadme::readmeNames() {
    static const QStringList names{QStringLiteral("README.md"), QStringLiteral("readme.md"), QStringLiteral("README.MD"),
                                   QStringLiteral("Readme.md")};
    return names;
}

DependencyReadme::DependencyReadme(DependencyController &owner) : m_owner(owner) {}

namespace {

// Something stands at path: a file, a folder, a FIFO or a link, dangling or not.
bool isPresent(const QString &path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

void DependencyReadme::openReadmeEditor(const QString &folder, const QList<ProjectDependency> &dependencies,
                                            std::optional<AppPlatform> askedBy, const QString &projectFolder) {
    if (folder.isEmpty())
        return;
    QStringList frameworks;
    QString version;
    for (const ProjectDependency &dependency : dependencies) {
        frameworks.append(QFileInfo(dependency.detail).fileName());
        if (version.isEmpty())
            version = dependency.version;
    }
    struct Opened {
        std::optional<ReadmeEditor> editor;
        QString refusal;
    };
    const QString root = projectFolder.isEmpty() ? folder : projectFolder;
    const ResultGuard guard(&m_owner, m_readmeGeneration);
    runOffThread([folder, root, frameworks, version] {
        Opened opened;
        const QDir dir(folder);
        for (const QString &name : readmeNames()) {
            const QString path = dir.filePath(name);
            // Whatever stands there is the README: a file that cannot be read is never replaced
            // by a new one.
            if (!isPresent(path))
                continue;
            // A cloned project may ship a README that is a link to a file elsewhere: the editor
            // would show that file and its save overwrite it.
            if (!ProjectFile::staysInside(path, root)) {
                opened.refusal = ProjectFile::leadsOutside(path);
                return opened;
            }
            // No larger than the scan reads: a note is a page or two, and the editor holds it whole.
            OutsideFile::TextResult file = OutsideFile::readUtf8(path, VendorNote::largestReadmeBytes);
            if (file.status == OutsideFile::Status::ok)
                opened.editor = ReadmeEditor{folder, path, std::move(file.text), false, root};
            else
                opened.refusal = OutsideFile::refusal(name, file.status, VendorNote::largestReadmeBytes);
            return opened;
        }
        const QString text = VendorNote::renderMarkdown(QFileInfo(folder).fileName(), frameworks, version,
                                                        QDate::currentDate());
        opened.editor = ReadmeEditor{folder, dir.filePath(QStringLiteral("README.md")), text, true, root};
        return opened;
    }).then(&m_owner, [this, guard, askedBy](const Outcome<Opened> &outcome) {
        if (!guard.stillCurrent())
            return;
        if (outcome && outcome->editor) {
            m_readmeEditor = outcome->editor;
            m_readmeAskedBy = askedBy;
        } else {
            m_readmeMessage = tr("README 를 열지 않았습니다: %1").arg(outcome ? outcome->refusal : outcome.errorText());
            m_readmeFailed = true;
        }
        Q_EMIT m_owner.changed();
    });
}

std::optional<bool> DependencyReadme::folderHasReadme(const QString &folder) {
    if (const auto known = m_readmeFolders.constFind(folder); known != m_readmeFolders.cend())
        return *known;
    if (folder.isEmpty() || m_readmeFoldersAsked.contains(folder))
        return std::nullopt;
    m_readmeFoldersAsked.insert(folder);
    const ResultGuard guard = ResultGuard::current(&m_owner, m_readmeFolderGeneration);
    runOffThread([folder] {
        const QDir dir(folder);
        const QStringList &names = readmeNames();
        return std::any_of(names.cbegin(), names.cend(), [&](const QString &name) { return isPresent(dir.filePath(name)); });
    }).then(&m_owner, [this, guard, folder](const Outcome<bool> &present) {
        if (!guard.stillCurrent())
            return;
        m_readmeFolders.insert(folder, present.valueOr(false));
        Q_EMIT m_owner.changed();
    });
    return std::nullopt;
}

void DependencyReadme::forgetReadmeFolders() {
    m_readmeFolderGeneration.invalidate();
    m_readmeFolders.clear();
    m_readmeFoldersAsked.clear();
}

void DependencyReadme::saveReadme(const QString &text) {
    if (!m_readmeEditor)
        return;
    m_readmeEditor->text = text;
    if (m_owner.m_writes.isBusy()) {
        // The sheet stays open with the text, to be saved once the update has ended.
        m_readmeMessage = m_owner.m_writes.refusal();
        m_readmeFailed = true;
        Q_EMIT m_owner.changed();
        return;
    }
    const ReadmeEditor editor = *m_readmeEditor;
    const ResultGuard guard(&m_owner, m_readmeGeneration);
    auto hold = std::make_shared<BusyGate::Hold>(m_owner.m_writes.begin(tr("README 저장 중")));
    // Asked again as it is written: a link may have been put there since the file was read.
    runOffThread([editor] { DependencyUpdater::writeText(editor.text, editor.path, editor.root); })
        .then(&m_owner, [this, guard, editor, hold](const Outcome<void> &outcome) {
            { const BusyGate::Hold ended = std::move(*hold); }
            if (!guard.stillCurrent())
                return;
            if (!outcome) {
                m_readmeMessage = tr("저장 실패: %1").arg(outcome.errorText());
                m_readmeFailed = true;
                Q_EMIT m_owner.changed();
                return;
            }
            m_readmeMessage = (editor.isNew ? tr("생성: %1") : tr("저장: %1")).arg(editor.path);
            m_readmeFailed = false;
            m_readmeEditor.reset();
            forgetReadmeFolders();
            Q_EMIT m_owner.changed();
            Q_EMIT m_owner.readmeSaved();
        });
}

void DependencyReadme::closeReadme() {
    m_readmeGeneration.invalidate();
    m_readmeEditor.reset();
    Q_EMIT m_owner.changed();
}
