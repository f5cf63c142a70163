#pragma once

#include "play/PlayStoreModel.h"

#include <QCoro/QCoroTask>

#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

class Defaults;
class PlayStoreReleaseHistory;
class PlayStoreReleaseListing;
class PlayStoreReleaseStatus;
namespace PlayStoreSetup {
enum class Step;
struct State;
} // namespace PlayStoreSetup

// The app setup guide of the Google Play window: the step shown, the steps marked done by hand
// for each app, the app's contact details, the data-safety form, and the notice such a write
// leaves. Part of the Play window's controller.
class PlayStoreReleaseSetup : public QObject {
    Q_OBJECT
public:
    static inline const QString setupDoneKey = QStringLiteral("Dovenrik.playStore.setupDone");

    PlayStoreReleaseSetup(Defaults &defaults, PlayStoreReleaseStatus &status, PlayStoreReleaseListing &listing,
                          PlayStoreReleaseHistory &history, QObject *parent = nullptr);

    const QSet<QString> &setupDone() const { return m_setupDone; }
    // The step the setup section shows; it outlives the section, so the user comes back to it.
    PlayStoreSetup::Step setupStep() const { return m_setupStep; }
    void setSetupStep(PlayStoreSetup::Step step);
    const std::optional<PlayStoreAppDetails> &contactDetails() const { return m_contactDetails; }
    const QString &setupNotice() const { return m_setupNotice; }
    void markSetupStep(PlayStoreSetup::Step step, bool done);
    PlayStoreSetup::State setupState(PlayStoreSetup::Step step) const;
    QCoro::Task<void> loadContactDetails();
    QCoro::Task<void> saveContactDetails(PlayStoreAppDetails details);
    QCoro::Task<void> uploadDataSafetyCSV(QString csv, QString fileName);

signals:
    void setupChanged();

private:
    // A setup mark of one app: stored for it, and shown when it is the app shown.
    void markSetupStepFor(const QString &package, PlayStoreSetup::Step step, bool done);
    // Another app: its marks, and nothing of the previous one's details. Tells nothing.
    void dropPackage();

    Defaults &m_defaults;
    PlayStoreReleaseStatus &m_status;
    PlayStoreReleaseListing &m_listing;
    PlayStoreReleaseHistory &m_history;
    PlayStoreSetup::Step m_setupStep; // set by the constructor, as the steps are not known here
    QSet<QString> m_setupDone;
    std::optional<PlayStoreAppDetails> m_contactDetails;
    QString m_setupNotice;
};
