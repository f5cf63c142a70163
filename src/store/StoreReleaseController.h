#pragma once

#include "platform/GuiThread.h"

#include <QObject>
#include <QString>

class Defaults;

// The model of the App Store release editor, as far as the main window reads it: whether a
// listing snapshot is loaded, the editor section, and the once-only start.
class StoreReleaseController : public QObject {
    Q_OBJECT
public:
    enum class Section { home, text, screenshots, submit, testflight, reviews };

    explicit StoreReleaseController(Defaults &defaults, QObject *parent = nullptr)
        : QObject(parent), m_defaults(defaults) {}

    static QString sectionName(Section section) {
        static const char *const names[] = {"home", "text", "screenshots", "submit", "testflight", "reviews"};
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

    // The first call loads keys and apps and starts the review check; later calls do nothing.
    void start() {
        DOVENRIK_ASSERT_GUI_THREAD();
        if (m_started)
            return;
        m_started = true;
        ++m_startCount;
    }
    int startCount() const { return m_startCount; }

signals:
    void snapshotChanged();
    void sectionChanged();

private:
    Defaults &m_defaults;
    bool m_hasSnapshot = false;
    Section m_section = Section::home;
    bool m_started = false;
    int m_startCount = 0;
};
