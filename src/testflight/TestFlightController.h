#pragma once

#include "appstoreconnect/AppleConnectCredentials.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <variant>

class Defaults;

// The TestFlight changes waiting to be applied for one app.
struct TFDraft {
    // Zero when there is nothing to apply.
    int changeCount() const { return 0; }
    friend bool operator==(const TFDraft &, const TFDraft &) = default;
};

// One group of the pending TestFlight changes as the plan panel lists them.
struct TFPlanSection {
    enum class Tone { added, removed, changed };
    struct Change {
        QString id;
        QString label;
        QString from;
        QString to;
        friend bool operator==(const Change &, const Change &) = default;
    };
    struct Info {
        QString id;
        QString label;
        QString detail;
        Tone tone = Tone::changed;
        friend bool operator==(const Info &, const Info &) = default;
    };
    using Item = std::variant<Change, Info>;

    QString id;
    QString title;
    QString subtitle;
    QList<Item> items;
    friend bool operator==(const TFPlanSection &, const TFPlanSection &) = default;
};

// The TestFlight pages' model for the app and key chosen in the App Store editor. For now it
// holds no builds, groups or testers and never has anything to apply; the editor already reads
// its draft, plan and busy state so the two plans are shown and applied side by side.
class TestFlightController : public QObject {
    Q_OBJECT
public:
    explicit TestFlightController(Defaults &defaults, QObject *parent = nullptr);

    // Switches to another app or key; the state of the previous app is dropped.
    void configure(const std::optional<QString> &appID, const std::optional<AppleConnectCredentials> &credentials);
    const std::optional<QString> &appID() const { return m_appID; }

    // Called after an action changed something on App Store Connect, for the editor's history:
    // action id, title, subject and an optional count.
    std::function<void(const QString &, const QString &, const QString &, std::optional<int>)> onRecord;

    const TFDraft &draft() const { return m_draft; }
    // Empty while no action runs.
    const QString &busyAction() const { return m_busyAction; }
    const QString &toastMessage() const { return m_toastMessage; }

    QList<TFPlanSection> planSections() const;
    // What keeps the draft from being applied.
    QStringList draftProblems() const;
    QCoro::Task<void> apply();
    // Drops the change behind one plan item (its id is the item's plan key) and saves the draft.
    void discardPlanItems(const QString &planKey);
    void discardDraft();

Q_SIGNALS:
    void changed();

private:
    [[maybe_unused]] Defaults &m_defaults;
    std::optional<QString> m_appID;
    std::optional<AppleConnectCredentials> m_credentials;
    TFDraft m_draft;
    QString m_busyAction;
    QString m_toastMessage;
};
