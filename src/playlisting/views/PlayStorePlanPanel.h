#pragma once

#include "play/PlayStoreSync.h"

#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class QVBoxLayout;
class PlayStoreReleaseController;
class StorePreviewImages;
class Timers;
class VeskFilledButton;
class VeskOutlineButton;

// "적용할 변경": what the draft would change on Google Play, one card per language with every
// change undoable alone, the problems that block saving, and the buttons that save and send for
// review (through the page's confirmation), open Play Console or throw everything away. It
// computes nothing of its own: it reads the controller's plan on every redraw.
class PlayStorePlanPanel : public QWidget {
    Q_OBJECT
public:
    PlayStorePlanPanel(PlayStoreReleaseController &controller, StorePreviewImages &images, std::function<void()> onClose,
                       std::function<void()> onDiscardAll, QWidget *parent = nullptr);

    // The languages that get a card: Google Play's in its order, then new ones by code.
    static QStringList languageOrder(const PlayStoreSync::Plan &plan, const QStringList &snapshotLanguages);
    // A text is long over 160 characters or with a line break; only long rows fold.
    static bool isLong(const QString &before, const QString &after);
    // The card's heading beside the code: the language's name, marked when it is new.
    static QString displayName(const QString &language, bool isNew);

    PlayStoreSync::Plan currentPlan() const;
    bool isPlanEmpty() const;
    const QSet<QString> &expandedKeys() const { return m_expanded; }
    void toggleExpanded(const QString &key);
    // The timers the delayed request runs on; Qt's unless a test hands others.
    void setTimers(std::shared_ptr<Timers> timers);
    // "저장 및 검토": closes the panel and asks the page for its confirmation a moment later.
    void saveAndReview();

    // ---- Parts, for tests --------------------------------------------------------------------
    VeskFilledButton *saveButton() const { return m_save; }
    VeskOutlineButton *consoleButton() const { return m_console; }
    VeskOutlineButton *discardButton() const { return m_discard; }
    bool showsEmptyState() const { return m_showsEmpty; }
    const QStringList &summaryTags() const { return m_summaryTags; }
    const QStringList &cardLanguages() const { return m_cardLanguages; }
    QStringList problemTexts() const;
    QList<QAbstractButton *> undoButtons() const;
    QList<QAbstractButton *> toggleButtons() const;

private:
    void scheduleRebuild();
    void rebuild();
    QWidget *summary(const PlayStoreSync::Plan &plan, int languages);
    QWidget *languageCard(const QString &language, const PlayStoreSync::Plan &plan, const QStringList &known);
    QWidget *textRow(const QString &key, const QString &title, const QString &before, const QString &after,
                     std::function<void()> undo);

    PlayStoreReleaseController &m_controller;
    StorePreviewImages &m_images;
    std::function<void()> m_onClose;
    std::function<void()> m_onDiscardAll;
    std::shared_ptr<Timers> m_timers;
    QSet<QString> m_expanded;
    QVBoxLayout *m_column;
    QWidget *m_body = nullptr;
    VeskFilledButton *m_save = nullptr;
    VeskOutlineButton *m_console = nullptr;
    VeskOutlineButton *m_discard = nullptr;
    bool m_showsEmpty = false;
    bool m_rebuildPending = false;
    QStringList m_summaryTags;
    QStringList m_cardLanguages;
    QStringList m_problems;
};
