#pragma once

#include "base/IPAProvisioningProfile.h"

#include <QWidget>

#include <functional>

class ProfileLibraryController;
struct ProvisioningProfileDetails;
class QVBoxLayout;
class VeskButtonBase;

// One installed profile inside the package pane: name, status and compare pick, expiry, UUID and
// location, the file actions, and a "상세" section that reads the profile's full contents when
// opened. Built afresh whenever the library changes; which sections are open lives with the
// screen, so a rebuild keeps them.
class ProfileDetailPane : public QWidget {
    Q_OBJECT
public:
    struct Expansion {
        std::function<bool(const QString &uuid)> isOpen;
        std::function<void(const QString &uuid, bool open)> setOpen;
    };

    ProfileDetailPane(ProfileLibraryController &library, const IPAProvisioningProfile &profile, Expansion expansion,
                      QWidget *parent = nullptr);

    VeskButtonBase *compareButton() const { return m_compare; }
    QWidget *detailsToggle() const { return m_toggle; }
    // The compare button's tooltip for a profile not picked.
    static QString pickHelp(int pickCount);
    // The entitlements as the copy button puts them on the clipboard.
    static QString entitlementLines(const ProvisioningProfileDetails &details);
    // The height cap of the device list.
    static int deviceListHeight(int deviceCount);

private:
    void addDetails(QVBoxLayout *layout);
    void addDetailsBody(QVBoxLayout *layout, const ProvisioningProfileDetails &details);

    ProfileLibraryController &m_library;
    IPAProvisioningProfile m_profile;
    Expansion m_expansion;
    VeskButtonBase *m_compare = nullptr;
    QWidget *m_toggle = nullptr;
};
