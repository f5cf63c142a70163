#pragma once

#include "platform/BusyGate.h"
#include "playlisting/PlayStoreReleaseNavigation.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// The Google Play window's frame: the one action at a time (the busy gate) and why a request
// was refused while it runs, the error line and the section it belongs to, and the toast. It
// tells its own changes only. Part of the Play window's controller.
class PlayStoreReleaseStatus : public QObject {
    Q_OBJECT
public:
    using Section = PlayStoreReleaseNavigation::Section;

    explicit PlayStoreReleaseStatus(const PlayStoreReleaseNavigation &navigation, QObject *parent = nullptr);

    QString busyAction() const { return m_busy->busyAction(); }
    bool isBusy() const { return m_busy->isBusy(); }
    // The one-write-at-a-time rule of the window.
    const std::shared_ptr<BusyGate> &busyGate() const { return m_busy; }
    // While another action runs: says why in the error line and answers true, so a request the
    // user made is never dropped without a word.
    bool refuseWhileBusy();

    const QString &errorText() const { return m_errorText; }
    // The section whose action failed, or none for a failure of the whole window (a read of the
    // listing, a save of the plan, the key).
    const std::optional<Section> &errorSection() const { return m_errorSection; }
    // The error line as the section shown says it: its own error as it is, another section's
    // with that section's name, so the line never seems to speak of what is on screen.
    QString shownErrorText() const;
    // An error of the section shown now, or of the given section (none: the whole window's).
    void setError(const QString &text);
    void setError(const QString &text, std::optional<Section> section);
    // A read or a write starts: the error line empties.
    void clearError();
    // A write starts from the section shown: the error line empties, and the write's failure will
    // be said in that section (setWriteError).
    void startWriteHere() {
        m_writeSection = m_navigation.section();
        clearError();
    }
    // A write of the whole window starts: its failure is said as the window's.
    void startWriteOfWindow() { m_writeSection.reset(); }
    void setWriteError(const QString &text) { setError(text, m_writeSection); }

    const QString &toastMessage() const { return m_toastMessage; }
    void setToast(const QString &text);
    // The window's toast ran its time.
    void clearToastMessage() { setToast(QString()); }

    // Changes made together, told once when the last batch taken ends (and only if anything
    // changed meanwhile).
    class Batch {
    public:
        explicit Batch(PlayStoreReleaseStatus &status) : m_status(&status) { ++m_status->m_batches; }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
        ~Batch();

    private:
        PlayStoreReleaseStatus *m_status;
    };

signals:
    void statusChanged();

private:
    // Told now, or once the batch under way ends.
    void tell();

    const PlayStoreReleaseNavigation &m_navigation;
    std::shared_ptr<BusyGate> m_busy;
    QString m_errorText;
    std::optional<Section> m_errorSection;
    std::optional<Section> m_writeSection;
    // The refusal the error line shows while the action it names runs.
    QString m_refusal;
    QString m_toastMessage;
    int m_batches = 0;
    bool m_toldInBatch = false;
};
