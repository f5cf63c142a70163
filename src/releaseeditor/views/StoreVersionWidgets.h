#pragma once

#include "store/StoreListing.h"
#include "storeediting/views/StoreMenuLabel.h"

#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class StoreReleaseListing;
class StoreReleaseStatus;
struct StoreReleaseParts;
class VeskLabel;

// Where a version stands on its way through review: five connected steps, those behind it
// ticked, the one it is at filled with the accent. The editor's header shows a compact one.
class StoreProgressBar : public QWidget {
    Q_OBJECT
public:
    struct Step {
        QString title;
        bool done = false;
        bool current = false;
        friend bool operator==(const Step &, const Step &) = default;
    };
    StoreProgressBar(const StoreVersionState &state, bool compact, QWidget *parent = nullptr);

    void setState(const StoreVersionState &state);
    bool isCompact() const { return m_compact; }
    const QList<Step> &shownSteps() const { return m_steps; }
    static QList<Step> steps(const StoreVersionState &state);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void nameSteps();

    QList<Step> m_steps;
    bool m_compact;
};

// The version picker of the home section: the app name and version, and a menu of the app's
// other versions. It is disabled with fewer than two versions and while an action runs.
class StoreVersionMenu : public QWidget {
    Q_OBJECT
public:
    StoreVersionMenu(const StoreReleaseParts &parts, double fontSize, QWidget *parent = nullptr);
    void refresh();
    StoreMenuLabel *label() const { return m_label; }
    // The menu's item texts, in order; the selected one is checked.
    QStringList itemTexts() const;

private:
    void openMenu(QPoint at);

    StoreReleaseListing &m_listing;
    StoreReleaseStatus &m_status;
    StoreMenuLabel *m_label;
    VeskLabel *m_title;
};
