#pragma once

#include <QWidget>

class PortalProfileBrowser;
class QCheckBox;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class VeskLabel;

// The list column of the portal page: counts, the key in use, the filters and one row per
// profile shown. Rebuilt from the page state after every change, except the search field,
// which keeps its focus and cursor while the user types.
class PortalProfileList : public QWidget {
    Q_OBJECT
public:
    explicit PortalProfileList(PortalProfileBrowser &browser, QWidget *parent = nullptr);
    void refresh();
    QLineEdit *searchField() const { return m_search; }
    QCheckBox *hideInstalledBox() const { return m_hideInstalled; }
    // The rows, in list order.
    QList<QWidget *> rows() const;

private:
    PortalProfileBrowser &m_browser;
    VeskLabel *m_counts = nullptr;
    VeskLabel *m_key = nullptr;
    VeskLabel *m_keyInUse = nullptr;
    QCheckBox *m_hideInstalled = nullptr;
    QLineEdit *m_search = nullptr;
    VeskLabel *m_status = nullptr;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_bodyLayout = nullptr;
};

// The detail column: the fields of the profile shown and its install and regenerate buttons.
class PortalProfileDetail : public QWidget {
    Q_OBJECT
public:
    explicit PortalProfileDetail(PortalProfileBrowser &browser, QWidget *parent = nullptr);
    void refresh();

private:
    PortalProfileBrowser &m_browser;
    VeskLabel *m_keyInUse = nullptr;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_bodyLayout = nullptr;
};
