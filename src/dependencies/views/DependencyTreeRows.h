#pragma once

#include "android/AndroidNativeScan.h"
#include "dependencies/graph/DependencyGraph.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// Gradle keys to their 16 KB page-size badge.
using DependencyBadges = QHash<QString, NativePageSizeBadge>;

// Part of an Android module's Gradle tree as tappable rows: box-drawing indentation, short name,
// version, a mark for a library already expanded above, an optional column naming the other
// direct dependencies that bring the library too, and its 16 KB badge. Trees run to hundreds of
// rows, so the rows are painted rather than made of widgets: only those in view cost anything.
class DependencyTreeRows : public QWidget {
    Q_OBJECT
public:
    using SharedLabel = std::function<QString(const QString &key)>;

    // What one row shows; the drawing is a function of it alone.
    struct Line {
        QString prefix;
        QString name;
        bool isTop = false; // no indentation: drawn semibold
        QString version;    // empty when the graph has none
        bool isRepeat = false;
        std::optional<QString> shared; // only with a sharing column
        QString badge;                 // empty without a badge
        bool badgeWarns = false;
        bool operator==(const Line &) const = default;
    };
    static Line line(const DependencyGraph &graph, const DependencyGraph::TreeRow &row, const DependencyBadges &badges,
                     const SharedLabel &sharedLabel);

    DependencyTreeRows(const DependencyGraph &graph, QList<DependencyGraph::TreeRow> rows, DependencyBadges badges,
                       SharedLabel sharedLabel, QWidget *parent = nullptr);

    qsizetype rowCount() const { return m_rows.size(); }
    Line lineAt(qsizetype index) const { return line(m_graph, m_rows.at(index), m_badges, m_shared); }
    // The area of one row, padding included; tests press inside it.
    QRect rowRect(qsizetype index) const;
    static int rowHeight();
    static int sharedWidth();
    static int badgeWidth();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void selected(const QString &key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    qsizetype rowAt(const QPoint &point) const;

    DependencyGraph m_graph;
    QList<DependencyGraph::TreeRow> m_rows;
    DependencyBadges m_badges;
    SharedLabel m_shared;
    qsizetype m_hovered = -1;
};

// The main pane for a direct dependency of the Android module picked in the sidebar: what adding
// it brings, which of those only it brings, and which unsupported 16 KB libraries only it brings
// (so only raising or excluding it fixes them).
class DirectDependencyTreeView : public QWidget {
    Q_OBJECT
public:
    DirectDependencyTreeView(const DependencyGraph &graph, const QString &directKey,
                             const QList<DependencyGraph::TreeRow> &rows, const QHash<QString, QStringList> &sharedWith,
                             const DependencyBadges &badges, QWidget *parent = nullptr);

    // The short names of the unsupported libraries only this one brings, in ascending order.
    static QStringList uniqueUnsupportedNames(const DependencyGraph &graph, const QString &directKey,
                                              const QHash<QString, QStringList> &sharedWith,
                                              const DependencyBadges &badges);
    static QString sharedLabel(const QString &directKey, const QHash<QString, QStringList> &sharedWith,
                               const QString &key);
    static QString countsText(qsizetype brought, qsizetype shared);
    // What stands for the count of a library Gradle could not resolve: what it pulls in is unknown.
    static QString unresolvedText();
    static QString footerText(const QStringList &unsupported, const QString &directKey);

    DependencyTreeRows *rows() const { return m_rows; }

Q_SIGNALS:
    void selected(const QString &key);

private:
    DependencyTreeRows *m_rows = nullptr;
};
