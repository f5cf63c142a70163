#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QList>
#include <QWidget>

#include <optional>

class QGridLayout;
class StoreReleaseListing;
struct StoreReleaseParts;
class VeskLabel;

// One app of the picker: its icon (or the first letter of its name), name and bundle id.
class StoreAppCard : public QAbstractButton {
    Q_OBJECT
public:
    StoreAppCard(const QString &name, const QString &bundleID, const std::optional<QImage> &icon,
                 QWidget *parent = nullptr);
    QSize sizeHint() const override;
    // The icon arrived or changed; none shows the first letter.
    void setIcon(const std::optional<QImage> &icon);
    bool showsIcon() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    class Icon;
    Icon *m_icon;
};

// "어느 앱을 배포할까요?": the apps the chosen key can see as a grid of cards; pressing one selects
// that app. The window shows it while no app is chosen.
class StoreAppPicker : public QWidget {
    Q_OBJECT
public:
    explicit StoreAppPicker(const StoreReleaseParts &parts, QWidget *parent = nullptr);
    void refresh();
    QList<StoreAppCard *> cards() const { return m_cards; }
    VeskLabel *subtitle() const { return m_subtitle; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeCards();

    StoreReleaseListing &m_listing;
    VeskLabel *m_subtitle;
    QWidget *m_grid;
    QGridLayout *m_gridLayout;
    QList<StoreAppCard *> m_cards;
    QStringList m_shownIDs;
    int m_columns = 0;
};
