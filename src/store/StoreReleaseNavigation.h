#pragma once

#include "store/StoreListing.h"

#include <QList>
#include <QObject>
#include <QString>

// Where the App Store editor is: the section shown and, in the text section, the layout and the
// field the by-field layout shows. The pages choose through it; the main window's navigation
// follows it.
class StoreReleaseNavigation : public QObject {
    Q_OBJECT
public:
    enum class Section { home, text, screenshots, submit, testflight, reviews };
    enum class TextMode { byLanguage, byField };

    explicit StoreReleaseNavigation(QObject *parent = nullptr);

    static const QList<Section> &allSections();
    static QString sectionName(Section section);
    static QString sectionTitle(Section section);
    static QString textModeName(TextMode mode);

    Section section() const { return m_section; }
    void setSection(Section section);
    TextMode textMode() const { return m_textMode; }
    void setTextMode(TextMode mode);
    StoreField selectedField() const { return m_selectedField; }
    void setSelectedField(StoreField field);

signals:
    void sectionChanged();

private:
    Section m_section = Section::home;
    TextMode m_textMode = TextMode::byLanguage;
    StoreField m_selectedField = StoreField::whatsNew;
};
