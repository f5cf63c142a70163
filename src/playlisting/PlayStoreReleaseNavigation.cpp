#include "playlisting/PlayStoreReleaseNavigation.h"

#include "playlisting/PlayStoreReleaseTexts.h"

#include "platform/GuiThread.h"

PlayStoreReleaseNavigation::PlayStoreReleaseNavigation(QObject *parent) : QObject(parent) {}

QString PlayStoreReleaseNavigation::sectionName(Section section) {
    static const char *const names[] = {"home", "text", "images", "tracks", "reviews", "setup"};
    return QString::fromLatin1(names[static_cast<int>(section)]);
}

std::optional<PlayStoreReleaseNavigation::Section> PlayStoreReleaseNavigation::sectionFromName(const QString &name) {
    for (Section s : {Section::home, Section::text, Section::images, Section::tracks, Section::reviews, Section::setup})
        if (sectionName(s) == name) return s;
    return std::nullopt;
}

QString PlayStoreReleaseNavigation::sectionTitle(Section section) {
    switch (section) {
    case Section::home:
        return PlayStoreReleaseTexts::tr("홈");
    case Section::text:
        return PlayStoreReleaseTexts::tr("문구");
    case Section::images:
        return PlayStoreReleaseTexts::tr("이미지");
    case Section::tracks:
        return PlayStoreReleaseTexts::tr("트랙");
    case Section::reviews:
        return PlayStoreReleaseTexts::tr("리뷰");
    case Section::setup:
        return PlayStoreReleaseTexts::tr("앱 설정");
    }
    return {};
}

QString PlayStoreReleaseNavigation::textModeTitle(TextMode mode) {
    return mode == TextMode::byLanguage ? PlayStoreReleaseTexts::tr("언어별")
                                        : PlayStoreReleaseTexts::tr("필드별");
}

void PlayStoreReleaseNavigation::setSection(Section section) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (m_section == section) return;
    m_section = section;
    emit sectionChanged();
}

void PlayStoreReleaseNavigation::setTextMode(TextMode mode) {
    if (m_textMode == mode) return;
    m_textMode = mode;
    emit textLayoutChanged();
}

void PlayStoreReleaseNavigation::setSelectedField(PlayStoreField field) {
    if (m_selectedField == field) return;
    m_selectedField = field;
    emit textLayoutChanged();
}
