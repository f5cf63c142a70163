#pragma once

#include "dependencies/views/NativeLibraryRows.h"
#include "dependencymodel/ProjectDependency.h"
#include "dependencymodel/VendorNote.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;

// The README vendor note of the library selected in the dependency table: title, vendor, the
// note's sections and its file on the left, the change history on the right.
class VendorNotePane : public QWidget {
    Q_OBJECT
public:
    // projectFolder is the shown project's root; the README path reads relative to it.
    // nativeRows are the library's native-file lines (none on iOS).
    VendorNotePane(const VendorNote &note, const ProjectDependency &dependency, const QString &projectFolder,
                   const QList<DetailLine> &nativeRows = {}, QWidget *parent = nullptr);

    // One detail line: a 96-point label and a selectable value that wraps as far as it needs.
    static QWidget *detailRow(const QString &label, const QString &value, bool monospaced, QWidget *parent);
    // The same line with a value of the caller's (a link, say), made as a child of the row.
    static QWidget *detailRow(const QString &label, const std::function<QWidget *(QWidget *row)> &value,
                              QWidget *parent);
    // The "변경 내역" heading and the entries, newest first and marked.
    static QWidget *changeHistory(const VendorNote &note, QWidget *parent);
    // One line under a folder's header: what its README note says, that it has none (or one that
    // gave no note: readmeUnread), or for the remote libraries (empty folder) where they come from.
    static QWidget *folderReadmeSummary(const QString &folderPath, const std::optional<VendorNote> &note,
                                        QWidget *parent, bool readmeUnread = false);
    // The README's path with the project folder taken off; the full path outside the project.
    static QString readmeDisplayPath(const QString &path, const QString &projectFolder);

Q_SIGNALS:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *header(const VendorNote &note, const ProjectDependency &dependency);
};
