#pragma once

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QVBoxLayout;
class StoreReleaseController;
class TFBuildDetail;
class TFRowButton;
class TestFlightController;
class VeskLabel;

// The left column of the builds page: the visible builds grouped by app version, each row with
// its state, pending mark, upload time, group count and days left.
class TFBuildList : public QWidget {
    Q_OBJECT
public:
    explicit TFBuildList(TestFlightController &controller, QWidget *parent = nullptr);

    VeskLabel *countLabel() const { return m_count; }
    QCheckBox *hideExpiredBox() const { return m_hideExpired; }
    // The row of a build, none when it is not listed.
    TFRowButton *row(const QString &buildID) const { return m_rows.value(buildID); }
    // The version headings, top to bottom.
    const QStringList &headings() const { return m_headings; }

private:
    void refresh();

    TestFlightController &m_controller;
    VeskLabel *m_count;
    QCheckBox *m_hideExpired;
    QVBoxLayout *m_rowsLayout;
    QWidget *m_rowsHost;
    QHash<QString, TFRowButton *> m_rows;
    QStringList m_headings;
    QStringList m_shown;
};

// The builds page: the list beside the selected build's detail, or a hint where to upload from
// while the app has no build and nothing is being read.
class TFBuildsPage : public QWidget {
    Q_OBJECT
public:
    TFBuildsPage(TestFlightController &controller, StoreReleaseController &store, QWidget *parent = nullptr);

    QWidget *emptyState() const { return m_empty; }
    TFBuildList *list() const { return m_list; }
    TFBuildDetail *detail() const { return m_detail; }

private:
    void refresh();

    TestFlightController &m_controller;
    QWidget *m_empty;
    QWidget *m_content;
    TFBuildList *m_list;
    TFBuildDetail *m_detail;
};
