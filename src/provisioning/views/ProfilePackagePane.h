#pragma once

#include "base/CodeSignIdentity.h"
#include "provisioning/ProfileLibraryModel.h"
#include "provisioning/views/ProfileDetailPane.h"

#include <QSet>
#include <QWidget>

#include <optional>

class ProfileLibraryController;
class QHBoxLayout;
class QScrollArea;
class VeskLabel;

// The library's right column: the header with the copy and notice line and the details
// progress, and below it what the selection asks for: one package with all its profiles, a
// summary of several, or the keychain's signing certificates when nothing usable is chosen.
class ProfilePackagePane : public QWidget {
    Q_OBJECT
public:
    enum class Content { placeholder, single, multiple };

    ProfilePackagePane(ProfileLibraryController &library, ProfileDetailPane::Expansion expansion,
                       QWidget *parent = nullptr);
    void refresh();
    Content content() const { return m_content; }
    QWidget *contentWidget() const { return m_body; }

    // The compare tray's chips, hint and buttons for the picks, added to row.
    static void addCompareTray(QHBoxLayout *row, ProfileLibraryController &library, const QStringList &uuids,
                               QWidget *owner);

private:
    // Everything the body below the header shows: it is built again only when this changes, so a
    // toast or a notice, which only the header shows, leaves the body's widgets in place.
    struct Shown {
        Content content = Content::placeholder;
        QSet<QString> selected;
        std::optional<ProfilePackageGroup> group;
        int selectedProfiles = 0;
        qint64 detailsRevision = 0;
        QList<bool> reading; // per profile of the group
        QList<bool> open;
        QStringList compare;
        QList<CodeSignIdentity> identities;
        bool identitiesLoaded = false;
        bool loadingIdentities = false;
        bool canReadIdentities = false;
        qint64 minute = 0;
        bool operator==(const Shown &) const = default;
    };
    Shown shownNow();
    QWidget *buildSingle(const ProfilePackageGroup &group);
    QWidget *buildMultiple();
    QWidget *buildPlaceholder();
    void refreshHeader();

    ProfileLibraryController &m_library;
    ProfileDetailPane::Expansion m_expansion;
    QWidget *m_statusLine;
    VeskLabel *m_status;
    QWidget *m_progress;
    VeskLabel *m_progressText;
    QScrollArea *m_scroll;
    QWidget *m_body = nullptr;
    Content m_content = Content::placeholder;
    std::optional<Shown> m_shown;
};
