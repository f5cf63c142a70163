#pragma once

#include "platform/GuiThread.h"
#include "play/PlayStoreOperations.h"

#include <QObject>
#include <QString>

class Defaults;

// The model of the Google Play release window, as far as the main window reads it.
class PlayStoreReleaseController : public QObject {
    Q_OBJECT
public:
    enum class Section { home, text, images, tracks, reviews, setup };

    // Every Google Play request of the window goes through api; the application hands in the
    // live one, tests another set.
    explicit PlayStoreReleaseController(Defaults &defaults, PlayStoreAPI api = {}, QObject *parent = nullptr)
        : QObject(parent), m_defaults(defaults), m_api(std::move(api)) {}

    const PlayStoreAPI &api() const { return m_api; }

    static QString sectionName(Section section) {
        static const char *const names[] = {"home", "text", "images", "tracks", "reviews", "setup"};
        return QString::fromLatin1(names[static_cast<int>(section)]);
    }

    bool hasSnapshot() const { return m_hasSnapshot; }
    void setHasSnapshot(bool has) {
        DOVENRIK_ASSERT_GUI_THREAD();
        if (m_hasSnapshot == has)
            return;
        m_hasSnapshot = has;
        emit snapshotChanged();
    }
    Section section() const { return m_section; }
    void setSection(Section section) {
        DOVENRIK_ASSERT_GUI_THREAD();
        if (m_section == section)
            return;
        m_section = section;
        emit sectionChanged();
    }

signals:
    void snapshotChanged();
    void sectionChanged();

private:
    Defaults &m_defaults;
    PlayStoreAPI m_api;
    bool m_hasSnapshot = false;
    Section m_section = Section::home;
};
