#pragma once

#include "platform/BusyGate.h"
#include "playlisting/PlayStoreReleaseNavigation.h"
#include "storeediting/EditorStatus.h"

#include <QString>

#include <optional>

// The Google Play window's status line: the editors' one (the busy gate and why a request was
// refused while it runs, the error line with its section, the toast), whose sections are the
// section bar's, so an error line can say which section raised it. Part of the Play window's
// controller.
class PlayStoreReleaseStatus : public EditorStatus {
    Q_OBJECT
public:
    using Section = PlayStoreReleaseNavigation::Section;

    explicit PlayStoreReleaseStatus(const PlayStoreReleaseNavigation &navigation, QObject *parent = nullptr);

    // Refused as a request of the section shown.
    bool refuseWhileBusy() { return EditorStatus::refuseWhileBusy(int(m_navigation.section())); }

    // The error line as the section shown says it: its own error as it is, another section's
    // with that section's name, so the line never seems to speak of what is on screen.
    QString shownErrorText() const;
    // An error of the section shown now, or of the given section (none: the whole window's: a
    // read of the listing, a save of the plan, the key).
    void setError(const QString &text) { setError(text, m_navigation.section()); }
    void setError(const QString &text, std::optional<Section> section) {
        EditorStatus::setError(text, section ? std::optional(int(*section)) : std::nullopt);
    }
    // A write starts from the section shown: the error line empties, and the write's failure will
    // be said in that section (setWriteError).
    void startWriteHere() {
        m_writeSection = m_navigation.section();
        clearError();
    }
    // A write of the whole window starts: its failure is said as the window's.
    void startWriteOfWindow() { m_writeSection.reset(); }
    void setWriteError(const QString &text) { setError(text, m_writeSection); }

private:
    const PlayStoreReleaseNavigation &m_navigation;
    std::optional<Section> m_writeSection;
};
