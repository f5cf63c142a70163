#pragma once

#include "kit/KeyedListModel.h"

#include "testflight/TFRecords.h"
#include "testflight/views/TFCommonViews.h"
#include "testflight/views/TFRelativeDate.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QHBoxLayout;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class TestFlightController;
class TFFeedbackDetail;
class VeskLabel;

// A filter choice of the feedback list: an accent capsule while chosen, an inset one otherwise.
class TFFeedbackChip : public QAbstractButton {
    Q_OBJECT
public:
    explicit TFFeedbackChip(const QString &text, QWidget *parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_selected = false;
};

// A borderless accent text button ("모두 읽음").
class TFFeedbackTextButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TFFeedbackTextButton(const QString &text, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

// What one row of the feedback list says, worked out from the controller's state. It holds the
// date, not its wording, so time passing changes no row.
struct TFFeedbackRowModel {
    QString id;
    TFFeedback::Kind kind = TFFeedback::Kind::screenshot;
    std::optional<QString> buildID; // what the build filter looks at
    QString title;   // the kind, " · ", the tester
    bool unseen = false;
    std::optional<QDateTime> createdDate;
    QString comment; // no line when empty
    QString detail;  // build, device and OS joined by " · "
    bool selected = false;
    QString key() const { return id; }
    // The age as the row words it now; empty without a date.
    QString age(const QDateTime &now = QDateTime::currentDateTime()) const;
    friend bool operator==(const TFFeedbackRowModel &, const TFFeedbackRowModel &) = default;

    // The rows of all the controller's feedback, newest first; the page's filter picks from them.
    static QList<TFFeedbackRowModel> rows(const TestFlightController &controller);
};

// The rows as a list model.
class TFFeedbackListModel : public KeyedListModel<TFFeedbackRowModel> {
public:
    using KeyedListModel::KeyedListModel;
};

class RowFilterProxy;
class VeskRowList;

// The feedback page of the TestFlight section: the list column (count, reload, mark-all-read,
// kind chips and build picker over the filtered items) beside the current item's detail. It keeps
// nothing of its own: filter, selection and seen marks are the controller's, so they survive
// switching pages.
class TFFeedbackPage : public QWidget {
    Q_OBJECT
public:
    explicit TFFeedbackPage(TestFlightController &controller, QWidget *parent = nullptr);

    VeskLabel *titleLabel() const { return m_title; }
    // Null while every loaded item is seen.
    QAbstractButton *markAllButton() const { return m_markAll; }
    // "전체", "스크린샷", "충돌".
    const QList<TFFeedbackChip *> &chips() const { return m_chips; }
    QComboBox *buildPicker() const { return m_buildPicker; }
    // The rows shown, top to bottom.
    QList<TFFeedbackRowModel> rows() const;
    // Where an item's row is in the list's viewport, scrolled into sight; empty when not shown.
    QRect rowRect(const QString &feedbackID) const;
    VeskRowList *rowList() const { return m_rows; }
    // The text shown instead of the list; empty while the list is shown.
    QString emptyText() const;
    TFFeedbackDetail *detail() const { return m_detail; }

private:
    QWidget *buildColumn();
    void refresh();
    void refreshHeader();
    void refreshPicker();
    void refreshList();

    TestFlightController &m_controller;
    VeskLabel *m_title = nullptr;
    QHBoxLayout *m_titleRow = nullptr;
    QPointer<TFFeedbackTextButton> m_markAll;
    QList<TFFeedbackChip *> m_chips;
    QComboBox *m_buildPicker = nullptr;
    QList<std::pair<QString, QString>> m_pickerBuilds; // id, title, as the picker lists them
    QStackedWidget *m_listStack = nullptr;
    VeskRowList *m_rows = nullptr;
    TFFeedbackListModel *m_model = nullptr;
    RowFilterProxy *m_filter = nullptr;
    std::optional<TFFeedbackFilter> m_filterShown;
    // What the count and the rows were made from: a change elsewhere (a toast, a tester) sorts
    // and words a thousand items again for nothing.
    struct Made {
        QList<TFFeedback> feedback;
        QList<TFBuild> builds;
        QSet<QString> seen;
        std::optional<QString> selected;
        TFFeedbackFilter filter;
        bool sameAs(const Made &other) const {
            return feedback.isSharedWith(other.feedback) && builds.isSharedWith(other.builds) && seen == other.seen &&
                   selected == other.selected && filter == other.filter;
        }
    };
    std::optional<Made> m_rowsMade;
    std::optional<Made> m_countMade;
    qsizetype m_filteredCount = 0;
    VeskLabel *m_empty = nullptr;
    TFFeedbackDetail *m_detail = nullptr;
    // The moment the ages are worded as: the rows are measured from it, not from the clock.
    TFRelativeClock m_clock;
};
