#pragma once

#include "testflight/TFRecords.h"
#include "testflight/views/TFReviewDetailSheet.h"
#include "testflight/views/TFWhatsNewCard.h"
#include "ui/VeskDialog.h"
#include "ui/VeskPrimitives.h"

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

#include <optional>

class QBoxLayout;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;
class StoreReleaseController;
class TestFlightController;

// The selected build on the builds page: its header with dates, steps and usage, the export
// compliance answer it may still lack, its what-to-test texts, the groups that have it and its
// beta review. Expiring, answering compliance and submitting act on App Store Connect at once,
// each after a confirmation; group changes and review details only go into the draft.
class TFBuildDetail : public QWidget {
    Q_OBJECT
public:
    TFBuildDetail(TestFlightController &controller, StoreReleaseController &store, QWidget *parent = nullptr);

    // "올림 …" with the upload time or "-", then "만료 …" when the build has an expiry date.
    static QString buildDatesText(const TFBuild &build);
    // What the review card says of the build; inExternalGroup: an edited group that has the
    // build is external.
    static QString reviewText(const TFBuild &build, bool inExternalGroup);

    // What tests look at; none while not shown.
    QWidget *placeholder() const { return m_placeholder; }
    VeskButtonBase *expireButton() const { return m_expire; }
    VeskButtonBase *complianceButton() const { return m_compliance; }
    VeskButtonBase *submitButton() const { return m_submit; }
    QToolButton *groupMenuButton() const { return m_groupMenu; }
    QWidget *groupsCard() const { return m_groupsCard; }
    QWidget *reviewCard() const { return m_reviewCard; }
    QAbstractButton *reviewDetailButton() const { return m_reviewButton; }
    TFWhatsNewCard *whatsNewCard() const { return m_whatsNew; }
    VeskDialog *dialog() const { return m_dialog; }
    TFReviewDetailSheet *reviewSheet() const { return m_sheet; }

    void confirmExpire();
    void confirmCompliance();
    void confirmSubmit();
    void openReviewDetail();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    // The group and review cards beside the what-to-test card where both fit at their own
    // widths, else below it.
    void arrangeCards();
    int sideCardsWidth() const;
    void rebuild(const TFBuild &build);
    QWidget *makeHeader(const TFBuild &build);
    QWidget *makeComplianceRow();
    QWidget *makeGroupsCard(const TFBuild &build);
    QWidget *makeReviewCard(const TFBuild &build);
    QStringList storeLocales() const;
    // Everything the detail shows but the what-to-test card, which follows the controller itself.
    QString shownState(const TFBuild &build) const;

    TestFlightController &m_controller;
    StoreReleaseController &m_store;
    QStackedLayout *m_stack;
    QWidget *m_placeholder;
    QScrollArea *m_scroll;
    QVBoxLayout *m_column = nullptr;
    QVBoxLayout *m_side = nullptr;
    QBoxLayout *m_cards = nullptr;
    QPointer<QBoxLayout> m_titleRow;
    QPointer<QBoxLayout> m_titleLead;
    QPointer<QWidget> m_sideHolder;
    QPointer<QWidget> m_body;
    QPointer<TFWhatsNewCard> m_whatsNew;
    QPointer<VeskButtonBase> m_expire;
    QPointer<VeskButtonBase> m_compliance;
    QPointer<VeskButtonBase> m_submit;
    QPointer<QToolButton> m_groupMenu;
    QPointer<QWidget> m_groupsCard;
    QPointer<QWidget> m_reviewCard;
    QPointer<QAbstractButton> m_reviewButton;
    QPointer<VeskDialog> m_dialog;
    QPointer<TFReviewDetailSheet> m_sheet;
    std::optional<QString> m_shownBuildID;
    QString m_shownState;
};
