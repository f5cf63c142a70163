#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QHBoxLayout;
class QVBoxLayout;
class StoreReleaseController;
class TestFlightController;
class VeskCapsuleTabs;
class VeskLoadingOverlay;

// The TestFlight section of the App Store editor: the page tabs with the new-feedback tag, the
// controller's error, and the chosen page under a loading overlay. It keeps nothing of its own:
// whenever it is shown or the editor's app or key changes, it points the TestFlight controller at
// them and has it read what it has not read yet.
class StoreTestFlightSection : public QWidget {
    Q_OBJECT
public:
    StoreTestFlightSection(StoreReleaseController &store, TestFlightController &controller, QWidget *parent = nullptr);

    // The editor's app and key id joined by "|", each empty when none is chosen.
    static QString loadKey(const StoreReleaseController &store);
    VeskCapsuleTabs *tabs() const { return m_tabs; }
    QWidget *newFeedbackTag() const { return m_newFeedback; }
    QWidget *errorRow() const { return m_errorRow; }
    VeskLoadingOverlay *overlay() const { return m_overlay; }
    // The page shown now.
    QWidget *page() const { return m_page; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void configureAndLoad();
    void refresh();
    void refreshHeader();
    void refreshError();
    void refreshPage();

    StoreReleaseController &m_store;
    TestFlightController &m_controller;
    VeskCapsuleTabs *m_tabs = nullptr;
    QHBoxLayout *m_header = nullptr;
    QPointer<QWidget> m_newFeedback;
    int m_newFeedbackShown = 0;
    QVBoxLayout *m_errorHolder = nullptr;
    QPointer<QWidget> m_errorRow;
    QString m_errorShown;
    QWidget *m_pageArea = nullptr;
    QVBoxLayout *m_pageHolder = nullptr;
    QPointer<QWidget> m_page;
    int m_pageShown = -1;
    VeskLoadingOverlay *m_overlay = nullptr;
    std::optional<QString> m_loadedFor;
};
