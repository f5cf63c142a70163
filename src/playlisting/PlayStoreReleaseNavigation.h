#pragma once

#include "play/PlayStoreModel.h"

#include <QObject>
#include <QString>

#include <optional>

// Where the Google Play window is: the section shown, and how the text section lays the listing
// out (by language, or one field in every language). Part of the Play window's controller.
class PlayStoreReleaseNavigation : public QObject {
    Q_OBJECT
public:
    enum class Section { home, text, images, tracks, reviews, setup };
    enum class TextMode { byLanguage, byField };

    explicit PlayStoreReleaseNavigation(QObject *parent = nullptr);

    static QString sectionName(Section section);
    static std::optional<Section> sectionFromName(const QString &name);
    static QString sectionTitle(Section section);
    static QString textModeTitle(TextMode mode);

    Section section() const { return m_section; }
    void setSection(Section section);
    TextMode textMode() const { return m_textMode; }
    void setTextMode(TextMode mode);
    // The field the by-field layout shows in every language.
    PlayStoreField selectedField() const { return m_selectedField; }
    void setSelectedField(PlayStoreField field);

signals:
    void sectionChanged();
    // The text layout or its field.
    void textLayoutChanged();

private:
    Section m_section = Section::home;
    TextMode m_textMode = TextMode::byLanguage;
    PlayStoreField m_selectedField = PlayStoreField::fullDescription;
};
