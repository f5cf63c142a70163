#pragma once

#include "base/FindingTone.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <optional>

class VeskLabel;

// One step of the sidebar: its id, number or symbol, title, one-line summary and status tone.
struct ExportSidebarItem {
    QString id;
    std::optional<int> number;
    QString icon;
    QString title;
    QString detail;
    std::optional<FindingTone> tone;
    bool isProblem = false;

    bool operator==(const ExportSidebarItem &) const = default;
};

struct ExportSidebarGroup {
    QString title;
    QList<ExportSidebarItem> items;

    bool operator==(const ExportSidebarGroup &) const = default;
};

// The step list beside the build form: titled groups of step rows; the chosen step is filled,
// the step that holds the form's first problem shows its summary in the warning colour.
class ExportStepSidebar : public QWidget {
    Q_OBJECT
public:
    ExportStepSidebar(const QList<ExportSidebarGroup> &groups, const QString &selectedID,
                      std::function<void(const QString &)> onSelect, QWidget *parent = nullptr);
    // The row of a step, for tests and for the keyboard.
    QAbstractButton *row(const QString &id) const;
    // Whether the list shows these steps with this one chosen, as it was made.
    bool shows(const QList<ExportSidebarGroup> &groups, const QString &selectedID) const {
        return groups == m_groups && selectedID == m_selectedID;
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QPair<QString, QAbstractButton *>> m_rows;
    QList<ExportSidebarGroup> m_groups;
    QString m_selectedID;
};

// "다음: <step>" at the trailing edge under a step's panel.
class ExportNextStepButton : public QWidget {
    Q_OBJECT
public:
    ExportNextStepButton(const QString &title, std::function<void()> action, QWidget *parent = nullptr);
    QAbstractButton *button() const { return m_button; }

private:
    QAbstractButton *m_button;
};
