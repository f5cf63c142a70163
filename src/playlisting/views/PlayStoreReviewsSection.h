#pragma once

#include "playlisting/PlayStoreReleaseParts.h"
#include "storeediting/views/ReviewsSection.h"

class PlayStoreReviewDetail;

// The reviews of the Play window: the shared reviews page over the window's desk, in Google
// Play's words (languages, the week the API shows), with the chosen review's detail on the right.
// It never talks to Google Play itself: loads, choices and filters all go through the controller.
class PlayStoreReviewsSection : public ReviewsSection {
    Q_OBJECT
public:
    explicit PlayStoreReviewsSection(const PlayStoreReleaseParts &parts, QWidget *parent = nullptr);

    PlayStoreReviewDetail *detail() const { return m_detail; }
    QComboBox *languageMenu() const { return groupMenu(); }
    // The three "다시 읽기" actions: always a load of the current package.
    void readAgain() { reload(); }

private:
    PlayStoreReviewDetail *m_detail;
};
