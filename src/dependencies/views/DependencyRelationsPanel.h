#pragma once

#include "dependencies/views/DependencyTreeRows.h"

#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class VeskCapsuleTabs;
class VeskLabel;

// The Gradle relations of one library of the Android module, in two tabs: every chain by which
// the module reaches it, as rows of chips whose middle ones open that library, and the tree of
// what it brings along.
class DependencyRelationsPanel : public QWidget {
    Q_OBJECT
public:
    enum class Tab { paths, pulledIn };

    // paths run from the module (the empty key) to key, shortest first; rows are key's subtree.
    DependencyRelationsPanel(const DependencyGraph &graph, const QString &key, const QString &rootLabel,
                             const QList<QStringList> &paths, const QList<DependencyGraph::TreeRow> &rows,
                             const DependencyBadges &badges, QWidget *parent = nullptr);

    // The graph walks chains from a library up to the module; the panel reads them downwards.
    static QList<QStringList> fromModule(const QList<QStringList> &chainsUp);
    // rows is none for a library Gradle could not resolve: what it pulls in is unknown.
    static QStringList tabTitles(qsizetype paths, std::optional<qsizetype> rows);
    static QString pathSummary(const QList<QStringList> &paths);
    static QString pulledInLine(const QString &key, std::optional<qsizetype> rows);

    // How one key of a path is drawn: the library itself at the end, the module at the start, a
    // library with a 16 KB problem in red; only the ones in between can be tapped.
    struct Chip {
        QString name;
        QString version; // empty when the graph has none
        bool isLast = false;
        bool isRoot = false;
        bool warns = false;
        bool tappable() const { return !isLast && !isRoot; }
        bool operator==(const Chip &) const = default;
    };
    static Chip pathChip(const DependencyGraph &graph, const QString &key, qsizetype index, qsizetype count,
                         const QString &rootLabel, const DependencyBadges &badges);

    Tab tab() const { return m_tab; }
    void setTab(Tab tab);
    VeskCapsuleTabs *tabs() const { return m_tabs; }
    VeskLabel *summary() const { return m_summary; }
    DependencyTreeRows *treeRows() const { return m_rows; }

Q_SIGNALS:
    void selected(const QString &key);

private:
    QWidget *pathsPage(const DependencyGraph &graph, const QString &rootLabel, const QList<QStringList> &paths,
                       const DependencyBadges &badges);
    QWidget *pulledInPage(const DependencyGraph &graph, const QString &key, const QList<DependencyGraph::TreeRow> &rows,
                          const DependencyBadges &badges);

    Tab m_tab = Tab::paths;
    VeskCapsuleTabs *m_tabs = nullptr;
    VeskLabel *m_summary = nullptr;
    DependencyTreeRows *m_rows = nullptr;
    QWidget *m_pathsPage = nullptr;
    QWidget *m_pulledInPage = nullptr;
};

// One chip of a path: name and version on a rounded fill.
class DependencyPathChip : public QAbstractButton {
    Q_OBJECT
public:
    DependencyPathChip(const DependencyRelationsPanel::Chip &chip, QWidget *parent = nullptr);
    const DependencyRelationsPanel::Chip &chip() const { return m_chip; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DependencyRelationsPanel::Chip m_chip;
};
