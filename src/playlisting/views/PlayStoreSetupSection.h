#pragma once

#include "play/PlayStoreSetup.h"
#include "playlisting/PlayStoreReleaseParts.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class PlayPackageNameField;
class PlayStoreSetupInApp;
class QCheckBox;
class QProgressBar;
class QScrollArea;
class QVBoxLayout;
class VeskButtonBase;
class VeskLabel;

// The symbol of a setup step's state: a green check for done (by hand or found), a half circle
// for partly done, an empty grey circle otherwise.
class PlayStoreSetupStateIcon : public QWidget {
    Q_OBJECT
public:
    PlayStoreSetupStateIcon(const PlayStoreSetup::State &state, double size, QWidget *parent = nullptr);
    static QString symbol(const PlayStoreSetup::State &state);
    const PlayStoreSetup::State &state() const { return m_state; }

private:
    PlayStoreSetup::State m_state;
};

// The right pane of the setup section: a step's guide, its state, what can be done here, the
// Play Console link, the hand-made done mark and the next step.
class PlayStoreSetupDetail : public QWidget {
    Q_OBJECT
public:
    PlayStoreSetupDetail(PlayStoreSetup::Step step, const PlayStoreReleaseParts &parts,
                         std::function<void(const QString &)> commitPackageName, bool *keyGuideExpanded = nullptr,
                         QWidget *parent = nullptr);

    PlayStoreSetup::Step step() const { return m_step; }
    QCheckBox *doneBox() const { return m_done; }
    VeskButtonBase *nextButton() const { return m_next; }
    PlayStoreSetupInApp *inApp() const { return m_inApp; }
    // The guide box titles shown, in order, for tests.
    QStringList boxTitles() const { return m_boxTitles; }
    // The state notice's text; empty when none is shown.
    QString noticeText() const { return m_noticeText; }
    void refresh();

private:
    PlayStoreSetup::Step m_step;
    PlayStoreReleaseParts m_parts;
    QVBoxLayout *m_stateHolder = nullptr;
    QVBoxLayout *m_iconHolder = nullptr;
    QCheckBox *m_done = nullptr;
    VeskButtonBase *m_next = nullptr;
    PlayStoreSetupInApp *m_inApp = nullptr;
    QStringList m_boxTitles;
    QString m_noticeText;
    std::optional<PlayStoreSetup::State> m_shownState;
};

// The first-time setup of a Google Play app: the 22 steps by group with the count of those done,
// and the chosen step's guide beside them. The chosen step and the marks live in the controller.
class PlayStoreSetupSection : public QWidget {
    Q_OBJECT
public:
    // keyGuideExpanded, when given, is the page's flag for the inline key guide (shared with its
    // key prompt); otherwise the section keeps its own.
    PlayStoreSetupSection(const PlayStoreReleaseParts &parts, std::function<void(const QString &)> commitPackageName,
                          bool *keyGuideExpanded = nullptr, QWidget *parent = nullptr);

    // Steps counted as done (by hand or found done), of 22.
    static int doneCount(const PlayStoreReleaseParts &parts);
    VeskLabel *countLabel() const { return m_count; }
    QProgressBar *progress() const { return m_progress; }
    PlayStoreSetupDetail *detail() const { return m_detail; }
    PlayPackageNameField *packageField() const;
    // The step rows, in checklist order.
    QList<QWidget *> stepRows() const { return m_rows; }

private:
    void refresh();
    void rebuildRows();

    PlayStoreReleaseParts m_parts;
    std::function<void(const QString &)> m_commitPackageName;
    VeskLabel *m_count = nullptr;
    QProgressBar *m_progress = nullptr;
    QWidget *m_packagePart = nullptr;
    PlayPackageNameField *m_headerField = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    QList<QWidget *> m_rows;
    QScrollArea *m_detailScroll = nullptr;
    QPointer<PlayStoreSetupDetail> m_detail;
    QString m_rowsKey;
    QString m_shownPackage;
    // Whether the key guide of the connection step is unfolded, across the step panes.
    bool m_ownKeyGuideExpanded = false;
    bool *m_keyGuideExpanded;
};
