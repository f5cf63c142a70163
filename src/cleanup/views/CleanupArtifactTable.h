#pragma once

#include "cleanup/CleanupArtifacts.h"
#include "kit/KeyedListModel.h"

#include <QSet>
#include <QStyledItemDelegate>
#include <QTableView>

// One built file as its row shows it.
struct CleanupArtifactRow {
    CleanupArtifacts::Artifact artifact;
    QString key() const { return artifact.id(); }
    friend bool operator==(const CleanupArtifactRow &, const CleanupArtifactRow &) = default;
};

// The built files as table rows: file, kind, folder, size, date and the reveal button.
class CleanupArtifactModel : public KeyedTableModel<CleanupArtifactRow> {
    Q_OBJECT
public:
    enum Column { fileColumn, kindColumn, folderColumn, sizeColumn, dateColumn, revealColumn, columnCount_ };
    enum Role { ArtifactIdRole = Qt::UserRole + 1 };

    explicit CleanupArtifactModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The tooltip of the file column: the name, or the companions that go with it.
    static QString companionHelp(const CleanupArtifacts::Artifact &artifact);
};

// Paints the file column (the name, cut in the middle, with its companion badges at the cell's
// end) and the reveal column's folder symbol; the other columns are text the model gives.
class CleanupArtifactDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The table of built files with extended selection. The controller keeps which files are chosen:
// a change of the user's selection is reported, and setChosen() shows the controller's.
// A click on a row's folder symbol, or Return on its reveal cell, shows the file in the file
// manager.
class CleanupArtifactTable : public QTableView {
    Q_OBJECT
public:
    explicit CleanupArtifactTable(QWidget *parent = nullptr);
    // A row's height at the normal text size.
    static constexpr int rowHeight = 28;

    CleanupArtifactModel *artifactModel() const { return m_model; }
    void setArtifacts(const QList<CleanupArtifacts::Artifact> &artifacts);
    void setChosen(const QSet<QString> &ids);
    // The ids of the rows selected in the table.
    QSet<QString> selectedIDs() const;
    // Where a row's folder symbol is, in the viewport's coordinates.
    QRect revealRect(int row) const;

signals:
    void chosenChanged(const QSet<QString> &ids);
    void revealRequested(const QString &path);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void restyle();

    CleanupArtifactModel *m_model;
    bool m_applying = false;
    // The list the rows were made from: a redraw for another choice or a toast hands the same
    // list again, and comparing thousands of rows finds nothing.
    QList<CleanupArtifacts::Artifact> m_artifactsShown;
};
