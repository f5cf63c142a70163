#pragma once

#include "testflight/TFPlanSection.h"
#include "kit/KeyedListModel.h"
#include "ui/VeskRowList.h"

#include <QList>

// One one-line TestFlight change, known by its plan key.
struct StorePlanInfoRow : TFPlanSection::Info {
    QString key() const { return id; }
    friend bool operator==(const StorePlanInfoRow &, const StorePlanInfoRow &) = default;
};

// The one-line TestFlight changes of one plan card (testers to invite or to remove, builds, group
// settings), in the order the plan gives them, keyed by their plan keys: a tester marked among
// seven thousand inserts one row, and a change of one row redraws that row alone.
class StorePlanInfoModel : public KeyedListModel<StorePlanInfoRow> {
public:
    using KeyedListModel<StorePlanInfoRow>::KeyedListModel;

    void setRows(const QList<TFPlanSection::Info> &rows);
    // Whether the rows' reverts act; they fade while a write runs.
    void setRevertsEnabled(bool enabled);
    bool revertsEnabled() const { return m_revertsEnabled; }

    QVariant data(const QModelIndex &index, int role) const override;

private:
    bool m_revertsEnabled = true;
};

// A card's one-line TestFlight changes as painted rows: the tag, the change, and "되돌리기",
// which reports the row's plan key. As tall as its rows up to a limit, then it scrolls in place.
// Delete or Backspace takes back the current row too.
class StorePlanInfoList : public VeskRowList {
    Q_OBJECT
public:
    explicit StorePlanInfoList(QWidget *parent = nullptr);

    StorePlanInfoModel *rows() const { return m_model; }
    // The area of a row's "되돌리기", in the viewport's coordinates; for tests.
    QRect revertRect(int row) const;

signals:
    void revertRequested(const QString &planKey);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void revert(const QModelIndex &index);

    StorePlanInfoModel *m_model = nullptr;
};
