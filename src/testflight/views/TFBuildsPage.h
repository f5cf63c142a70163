#pragma once

#include "kit/KeyedListModel.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

#include "testflight/TFDraft.h"
#include "testflight/TFRecords.h"
#include "testflight/views/TFRelativeDate.h"

class QCheckBox;
class QVBoxLayout;
class VeskRowList;
class StoreReleaseController;
class TFBuildDetail;
class TestFlightController;
class VeskLabel;

// One row of the build list: a version's heading or a build. It holds the dates, not texts made
// from them, so a change elsewhere in the controller leaves every row as it is; the list words
// the times for its clock (TFBuildList::shownTexts).
struct TFBuildListRow {
    QString id; // the build's, or "#" and the version for a heading
    bool heading = false;
    bool first = false;
    QString title; // the heading's text or the build number
    TFBuildStatus status = TFBuildStatus::processing;
    TFBuild build; // the dates and state the row words
    bool pending = false;
    int groupCount = 0;
    bool selected = false;
    QString key() const { return id; }
    friend bool operator==(const TFBuildListRow &, const TFBuildListRow &) = default;
    // The rows of the controller's visible builds, grouped by version.
    static QList<TFBuildListRow> rows(const TestFlightController &controller);
};

// The rows as a list model.
class TFBuildListModel : public KeyedListModel<TFBuildListRow> {
public:
    using KeyedListModel::KeyedListModel;
};

// The left column of the builds page: the visible builds grouped by app version, each row with
// its state, pending mark, upload time, group count and days left.
class TFBuildList : public QWidget {
    Q_OBJECT
public:
    explicit TFBuildList(TestFlightController &controller, QWidget *parent = nullptr);

    VeskLabel *countLabel() const { return m_count; }
    QCheckBox *hideExpiredBox() const { return m_hideExpired; }
    VeskRowList *rowList() const { return m_rows; }
    // The row of a build, none when it is not listed.
    const TFBuildListRow *row(const QString &buildID) const;
    // The texts a build's row shows now: number, state, upload time, then the detail line.
    QStringList rowTexts(const QString &buildID) const;
    // Where a build's row is in the list's viewport, scrolled into sight; empty when not listed.
    QRect rowRect(const QString &buildID) const;
    // The version headings, top to bottom.
    QStringList headings() const;
    TFBuildListModel *model() const { return m_model; }
    // What a row says: for a build its number, state, upload time and detail line as of now.
    static QStringList textsOf(const TFBuildListRow &row, const QDateTime &now);
    // What a row says as of the list's clock: worded once for each tick of it and kept, so the
    // rows are measured from texts made once, not from the clock and the time zone at each.
    const QStringList &shownTexts(const TFBuildListRow &row) const;
    // The clock the upload times follow and the timers that tick it: the system's unless a test
    // gives its own.
    void setClock(std::function<QDateTime()> now, std::shared_ptr<Timers> timers);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // What the rows were last made from. A key in a what-to-test text changes the draft but none
    // of this, and remaking a thousand rows for it would cost more than a frame per key.
    struct MadeFrom {
        QList<TFBuild> builds;
        QList<TFGroup> groups;
        QMap<QString, TFAutoNotifyDraft> autoNotify;
        QMap<QString, TFGroupBuildDraft> groupBuilds;
        QMap<QString, TFGroupSettingsDraft> groupSettings;
        QSet<QString> reworded;
        std::optional<QString> selected;
        bool hideExpired = false;
        bool isSameAs(const MadeFrom &other) const;
    };
    MadeFrom currentInputs() const;
    void refresh();
    // The clock has moved on: every row is worded anew and the rows in sight drawn again. What
    // the list measured stays; a row drawn where it was laid out taller keeps its height.
    void reword();
    bool hasFreshUpload(const QDateTime &now) const;

    TestFlightController &m_controller;
    VeskLabel *m_count;
    QCheckBox *m_hideExpired;
    VeskRowList *m_rows;
    TFBuildListModel *m_model;
    std::optional<MadeFrom> m_madeFrom;
    TFRelativeClock m_clock;
    mutable QHash<QString, QStringList> m_texts; // by row, as of the clock's now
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
