#include "dependencies/DependencyController.h"

#include "dependencies/update/DependencyUpdate.h"
#include "dependencymodel/VendorNote.h"
#include "platform/OffThreadTask.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

const QStringList &DependencyController::readmeNames() {
    static const QStringList names{QStringLiteral("README.md"), QStringLiteral("readme.md"), QStringLiteral("README.MD"),
                                   QStringLiteral("Readme.md")};
    return names;
}

void DependencyController::openReadmeEditor(const QString &folder, const QList<ProjectDependency> &dependencies,
                                            std::optional<AppPlatform> askedBy) {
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
    const ResultGuard guard(this, m_readmeGeneration);
    runOffThread([folder, frameworks, version] {
        Opened opened;
        const QDir dir(folder);
        for (const QString &name : readmeNames()) {
            const QString path = dir.filePath(name);
            if (!QFileInfo(path).isFile())
                continue;
            try {
                opened.editor = ReadmeEditor{folder, path, DependencyUpdater::readText(path), false};
            } catch (const std::exception &error) {
                opened.refusal = DovenrikError::describe(error);
            }
            return opened;
        }
        const QString text = VendorNote::renderMarkdown(QFileInfo(folder).fileName(), frameworks, version,
                                                        QDate::currentDate());
        opened.editor = ReadmeEditor{folder, dir.filePath(QStringLiteral("README.md")), text, true};
        return opened;
    }).then(this, [this, guard, askedBy](const Outcome<Opened> &outcome) {
        if (!guard.stillCurrent())
            return;
        if (outcome && outcome->editor) {
            m_readmeEditor = outcome->editor;
            m_readmeAskedBy = askedBy;
        } else {
            m_readmeMessage = tr("README 를 열지 않았습니다: %1").arg(outcome ? outcome->refusal : outcome.errorText());
            m_readmeFailed = true;
        }
        Q_EMIT changed();
    });
}

void DependencyController::saveReadme(const QString &text) {
    if (!m_readmeEditor)
        return;
    m_readmeEditor->text = text;
    if (m_writes.isBusy()) {
        // The sheet stays open with the text, to be saved once the update has ended.
        m_readmeMessage = m_writes.refusal();
        m_readmeFailed = true;
        Q_EMIT changed();
        return;
    }
    const ReadmeEditor editor = *m_readmeEditor;
    const ResultGuard guard(this, m_readmeGeneration);
    auto hold = std::make_shared<BusyGate::Hold>(m_writes.begin(tr("README 저장 중")));
    runOffThread([editor] { DependencyUpdater::writeText(editor.text, editor.path); })
        .then(this, [this, guard, editor, hold](const Outcome<void> &outcome) {
            { const BusyGate::Hold ended = std::move(*hold); }
            if (!guard.stillCurrent())
                return;
            if (!outcome) {
                m_readmeMessage = tr("저장 실패: %1").arg(outcome.errorText());
                m_readmeFailed = true;
                Q_EMIT changed();
                return;
            }
            m_readmeMessage = (editor.isNew ? QStringLiteral("생성: ") : QStringLiteral("저장: ")) + editor.path;
            m_readmeFailed = false;
            m_readmeEditor.reset();
            Q_EMIT changed();
            Q_EMIT readmeSaved();
        });
}

void DependencyController::closeReadme() {
    m_readmeGeneration.invalidate();
    m_readmeEditor.reset();
    Q_EMIT changed();
}
