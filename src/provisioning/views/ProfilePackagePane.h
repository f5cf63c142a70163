#pragma once

#include "provisioning/ProfileLibraryModel.h"
#include "provisioning/views/ProfileDetailPane.h"

#include <QWidget>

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
};
