#include "store/StoreReleaseNavigation.h"

#include "platform/GuiThread.h"
#include "store/StoreReleaseTexts.h"

StoreReleaseNavigation::StoreReleaseNavigation(QObject *parent) : QObject(parent) {}

const QList<StoreReleaseNavigation::Section> &StoreReleaseNavigation::allSections() {
    static const QList<Section> sections{Section::home,   Section::text,       Section::screenshots,
                                         Section::submit, Section::testflight, Section::reviews};
    return sections;
}

QString StoreReleaseNavigation::sectionName(Section section) {
    static const char *const names[] = {"home", "text", "screenshots", "submit", "testflight", "reviews"};
    return QString::fromLatin1(names[static_cast<int>(section)]);
}

QString StoreReleaseNavigation::sectionTitle(Section section) {
    switch (section) {
    case Section::home: return StoreReleaseTexts::tr("홈");
    case Section::text: return StoreReleaseTexts::tr("문구");
    case Section::screenshots: return StoreReleaseTexts::tr("스크린샷");
    case Section::submit: return StoreReleaseTexts::tr("심사 제출");
    case Section::testflight: return QStringLiteral("TestFlight");
    case Section::reviews: return StoreReleaseTexts::tr("리뷰");
    }
    return {};
}

QString StoreReleaseNavigation::textModeName(TextMode mode) {
    return mode == TextMode::byLanguage ? QStringLiteral("byLanguage") : QStringLiteral("byField");
}

void StoreReleaseNavigation::setSection(Section section) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (m_section == section) return;
    m_section = section;
    emit sectionChanged();
}

void StoreReleaseNavigation::setTextMode(TextMode mode) {
    if (m_textMode == mode) return;
    m_textMode = mode;
    emit sectionChanged();
}

void StoreReleaseNavigation::setSelectedField(StoreField field) {
    if (m_selectedField == field) return;
    m_selectedField = field;
    emit sectionChanged();
}
