#pragma once

#include "kit/KeyedListModel.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QVBoxLayout;
class TFGroupDetail;
class TFIconButton;
class TFNewGroupSheet;
class TestFlightController;
class VeskLabel;
class VeskRowList;
class VeskSymbolButton;

// One row of the groups column: the group's kind and name, whether the draft changes it, and its
// tester count once its testers were read.
struct TFGroupListRow {
    QString id;
    QString name;
    bool internal = false;
    bool pending = false;
    std::optional<qsizetype> testerCount;
    bool selected = false;
    QString key() const { return id; }
    friend bool operator==(const TFGroupListRow &, const TFGroupListRow &) = default;
};

// The rows as a list model.
class TFGroupListModel : public KeyedListModel<TFGroupListRow> {
public:
    using KeyedListModel::KeyedListModel;
};

// The groups-and-testers page: the app's beta groups in a column on the left, each marked when
// the draft holds a change for it, and the chosen group's detail on the right. Everything shown
// comes from the controller; the page keeps only whether its sheet and popover are open.
class TFGroupsPage : public QWidget {
    Q_OBJECT
public:
    explicit TFGroupsPage(TestFlightController &controller, QWidget *parent = nullptr);

    TFIconButton *newGroupButton() const { return m_newGroup; }
    TFIconButton *reloadButton() const { return m_reload; }
    VeskSymbolButton *kindInfoButton() const { return m_info; }
    // The group rows in list order.
    const QList<TFGroupListRow> &rows() const;
    // The texts a group's row shows, left to right; empty when it is not listed.
    QStringList rowTexts(const QString &groupID) const;
    // Where a group's row is in the list's viewport, scrolled into sight.
    QRect rowRect(const QString &groupID) const;
    VeskRowList *rowList() const { return m_rows; }
    TFGroupDetail *detail() const;
    // The hint shown instead of a detail, empty while a detail shows.
    QString hint() const;
    TFNewGroupSheet *newGroupSheet() const;
    QWidget *kindInfo() const { return m_kindInfo; }
    void openNewGroupSheet();
    void toggleKindInfo();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void refreshList();
    void refreshDetail();

    TestFlightController &m_controller;
    TFIconButton *m_newGroup;
    TFIconButton *m_reload;
    VeskSymbolButton *m_info;
    VeskRowList *m_rows;
    TFGroupListModel *m_model;
    QVBoxLayout *m_detailHolder;
    QPointer<TFGroupDetail> m_detail;
    QPointer<QWidget> m_hint;
    QString m_hintText;
    QPointer<TFNewGroupSheet> m_sheet;
    QPointer<QWidget> m_kindInfo;
    std::optional<QString> m_testersAskedFor;
    bool m_shown = false;
};
