#pragma once

#include "testflight/TFRecords.h"
#include "testflight/views/TFCommonViews.h"

#include <QAbstractButton>
#include <QList>
#include <QSet>

class QLineEdit;
class VeskFitScroll;
class QVBoxLayout;
class TFExternalTesterFields;
class TFTesterDesk;
class VeskButtonBase;
class VeskLabel;

// One user of the account as a tickable row: the box, the name over the login.
class TFUserRow : public QAbstractButton {
    Q_OBJECT
public:
    TFUserRow(const TFUser &user, QWidget *parent = nullptr);
    const QString &userID() const { return m_id; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_id;
};

// "사용자에서 추가" of an internal group: users of the App Store Connect account ticked and put
// into the draft as pending testers. When the account's users cannot be read, the e-mail fields
// take the list's place under a warning.
class TFInternalTesterPicker : public TFCard {
    Q_OBJECT
public:
    TFInternalTesterPicker(TFTesterDesk &desk, const TFGroup &group, QWidget *parent = nullptr);

    enum class State { loading, failed, list, nobody };
    State state() const { return m_state; }
    void setGroup(const TFGroup &group);
    // The users the list shows now, in order.
    QList<TFUserRow *> rows() const { return m_rows; }
    const QSet<QString> &selection() const { return m_selection; }
    QLineEdit *searchField() const { return m_search; }
    VeskLabel *countLabel() const { return m_count; }
    VeskButtonBase *addButton() const { return m_add; }
    TFExternalTesterFields *fallbackFields() const { return m_fields; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void rebuildBody(State state);
    void refreshRows();
    void refreshFooter();
    void addSelected();
    QList<TFUser> shownUsers(const QList<TFUser> &offered) const;

    TFTesterDesk &m_desk;
    TFGroup m_group;
    State m_state = State::loading;
    bool m_built = false;
    bool m_asked = false;
    QSet<QString> m_selection;
    QString m_searchText;
    QVBoxLayout *m_body;
    QWidget *m_content = nullptr;
    QLineEdit *m_search = nullptr;
    VeskFitScroll *m_scroll = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    QList<TFUserRow *> m_rows;
    QStringList m_rowIDs;
    VeskLabel *m_count = nullptr;
    VeskButtonBase *m_add = nullptr;
    TFExternalTesterFields *m_fields = nullptr;
};
