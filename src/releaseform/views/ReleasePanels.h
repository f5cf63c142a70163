#pragma once

#include "releaseform/FormFocusTarget.h"

#include <QWidget>

#include <functional>
#include <optional>

class ReleaseFormModel;
class FileInputField;
class MetaCell;

// The two release-step panels both build screens show. They read the form only through
// ReleaseFormModel and are built afresh whenever what they show changes.

// "배포 정보": the four release values a build will carry (the resolved metadata).
class ReleaseMetaPanel : public QWidget {
    Q_OBJECT
public:
    ReleaseMetaPanel(const ReleaseFormModel &model, std::optional<FormFocusTarget> focus, QWidget *parent = nullptr);
    // The cell a refused build points at: appName, version or packageId; none for others.
    QWidget *anchor(FormFocusTarget target) const;
    // The shown value of each cell, in the order app name, version, package ID, build number.
    QStringList shownValues() const;

private:
    QList<MetaCell *> m_cells;
};

// "저장": the output folder, the fixed file-name rule and the tree one build writes.
class OutputPanel : public QWidget {
    Q_OBJECT
public:
    OutputPanel(const ReleaseFormModel &model, const QString &folderPath, std::function<void()> chooseFolder,
                std::optional<FormFocusTarget> focus, QWidget *parent = nullptr);
    FileInputField *folderField() const { return m_field; }
    QWidget *anchor(FormFocusTarget target) const;
    // The tree lines as shown: prefix, name and note joined.
    QStringList treeLines() const { return m_lines; }

private:
    FileInputField *m_field;
    QStringList m_lines;
};
