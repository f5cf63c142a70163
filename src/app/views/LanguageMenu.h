#pragma once

#include "app/AppLanguage.h"

#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>

class AppContext;
class QMessageBox;
class VeskDialog;

// The globe menu of the toolbars: the display languages with a checkmark on the stored choice.
// Choosing another asks for confirmation, then stores it and restarts the program — after asking
// again when builds are queued or running, and only once the new instance has started.
class LanguageMenu : public QToolButton {
    Q_OBJECT
public:
    explicit LanguageMenu(AppContext &context, QWidget *parent = nullptr);

    std::optional<AppLanguage> pendingLanguage() const { return m_pending; }
    // The row texts in menu order, the checked one marked.
    QStringList rowLabels() const;
    void pick(AppLanguage language);
    void clearPending() { m_pending.reset(); }
    void confirmRestart();

    static QString confirmationMessage(AppLanguage language);
    // The dialogs confirm and warn show, not yet shown: restart runs when the restart is chosen.
    static std::unique_ptr<VeskDialog> confirmationDialog(const QString &title, const QString &message,
                                                          std::function<void()> restart, QWidget *parent);
    static std::unique_ptr<QMessageBox> warningBox(const QString &title, const QString &message, QWidget *parent);

    // Tests replace the dialogs and the launch.
    std::function<bool(const QString &title, const QString &message)> confirm;
    // Why the language stays as it is (the launch, or the settings, failed).
    std::function<void(const QString &title, const QString &message)> warn;
    LanguageSwitch::Launcher launcher = &LanguageSwitch::launchNewInstance;
    std::function<void()> quit;

private:
    void rebuildMenu();

    AppContext &m_context;
    std::optional<AppLanguage> m_pending;
};
