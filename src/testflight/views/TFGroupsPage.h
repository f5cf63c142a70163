#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QVBoxLayout;
class TFGroupDetail;
class TFIconButton;
class TFNewGroupSheet;
class TFRowButton;
class TestFlightController;
class VeskLabel;
class VeskSymbolButton;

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
    // The group rows in list order, each named by its group id.
    QList<TFRowButton *> rows() const;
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
    QVBoxLayout *m_list;
    QWidget *m_listContent = nullptr;
    QString m_listSignature;
    QVBoxLayout *m_detailHolder;
    QPointer<TFGroupDetail> m_detail;
    QPointer<QWidget> m_hint;
    QString m_hintText;
    QPointer<TFNewGroupSheet> m_sheet;
    QPointer<QWidget> m_kindInfo;
    std::optional<QString> m_testersAskedFor;
    bool m_shown = false;
};
