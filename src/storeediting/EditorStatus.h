#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class BusyGate;

// A store editor's status line: the one action that runs (the busy gate) and why a request was
// refused while it runs, the error line with the section it belongs to, and the toast. The App
// Store, Google Play and TestFlight pages each have one; what only one of them shows (the App
// Store's upload count, the section names of Google Play) is in its own part on top of this.
// Failures reach the user here as texts, never as exceptions. Lives on the GUI thread.
class EditorStatus : public QObject {
    Q_OBJECT
public:
    // With a gate of its own, whose changes it tells.
    explicit EditorStatus(QObject *parent = nullptr);
    // With another line's gate (the App Store's, which the TestFlight pages share so their actions
    // and its writes never run together): that line tells the gate's changes.
    EditorStatus(std::shared_ptr<BusyGate> sharedGate, QObject *parent = nullptr);
    ~EditorStatus() override;

    // Empty while no action runs.
    QString busyAction() const;
    bool isBusy() const;
    // Shared, so an action that ends after the editor is gone releases a gate that still exists.
    const std::shared_ptr<BusyGate> &busyGate() const { return m_busy; }
    // While another action runs: says why in the error line and answers true, so a request the
    // user made is never dropped without a word, as an error of the section given. The reason
    // goes when that action ends.
    bool refuseWhileBusy(std::optional<int> section = std::nullopt);

    const QString &errorText() const { return m_errorText; }
    // The section whose action failed, as the editor numbers its sections; none for a failure of
    // the whole window.
    const std::optional<int> &errorSection() const { return m_errorSection; }
    void setError(const QString &text, std::optional<int> section = std::nullopt);
    // A read or a write starts: the error line empties, and says so even when it was empty.
    void clearError();

    const QString &toastMessage() const { return m_toastMessage; }
    void setToast(const QString &text);
    // The toast ran its time.
    void clearToast() { setToast(QString()); }

    // Changes made together, told once when the last batch taken ends (and only if anything
    // changed meanwhile).
    class Batch {
    public:
        explicit Batch(EditorStatus &status) : m_status(&status) { ++m_status->m_batches; }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
        ~Batch();

    private:
        EditorStatus *m_status;
    };

signals:
    void statusChanged();

protected:
    // Told now, or once the batch under way ends.
    void tell();

private:
    void gateChanged();

    std::shared_ptr<BusyGate> m_busy;
    QString m_errorText;
    std::optional<int> m_errorSection;
    // The refusal the error line shows while the action it names runs.
    QString m_refusal;
    QString m_toastMessage;
    int m_batches = 0;
    bool m_toldInBatch = false;
};
