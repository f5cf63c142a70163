#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QGridLayout;
class StorePreviewImages;
class StoreScreenshotsSource;

// The foot of the App Store gallery's panel: the shot at the shown position in every other
// language of the version, two to a row; a click on one shows that language.
class StoreShotOtherLanguages : public QWidget {
    Q_OBJECT
public:
    StoreShotOtherLanguages(StoreScreenshotsSource &source, StorePreviewImages &images, QWidget *parent = nullptr);

    // Shows the shots at this position.
    void show(int index);

    // One button per other language that has a shot at the shown position.
    QList<QAbstractButton *> buttons() const { return m_buttons; }

private:
    StoreScreenshotsSource &m_source;
    StorePreviewImages &m_images;
    QGridLayout *m_grid;
    QList<QWidget *> m_cells;
    QList<QAbstractButton *> m_buttons;
};
