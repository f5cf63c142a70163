#include "playlisting/PlayStoreReleaseStatus.h"

#include "playlisting/PlayStoreReleaseTexts.h"

PlayStoreReleaseStatus::PlayStoreReleaseStatus(const PlayStoreReleaseNavigation &navigation, QObject *parent)
    : EditorStatus(parent), m_navigation(navigation) {}

QString PlayStoreReleaseStatus::shownErrorText() const {
    const std::optional<int> &section = errorSection();
    if (errorText().isEmpty() || !section || *section == int(m_navigation.section())) return errorText();
    //: %1 is the section whose action failed, as the section bar names it: "이미지".
    return PlayStoreReleaseTexts::tr("「%1」에서: %2")
        .arg(PlayStoreReleaseNavigation::sectionTitle(Section(*section)), errorText());
}
