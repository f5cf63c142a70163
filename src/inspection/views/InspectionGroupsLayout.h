#pragma once

#include "inspection/AndroidDetailsPresentation.h"
#include "inspection/ArtifactInspection.h"
#include "inspection/InspectionGroup.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class AndroidInspectionDetailsView;
class Defaults;
class QHBoxLayout;
class QVBoxLayout;
class VeskLabel;
class VeskStatusIcon;

// One tab of the group column: symbol, title, the bad-and-warn count and the tone mark, with
// the group's headline under the title.
class InspectionGroupTab : public QAbstractButton {
    Q_OBJECT
public:
    InspectionGroupTab(const InspectionGroupSummary &summary, bool android, bool selected, QWidget *parent = nullptr);

    InspectionGroup group() const { return m_group; }
    bool isSelectedTab() const { return m_selected; }
    // The bad + warn number, absent when both are 0.
    VeskLabel *countLabel() const { return m_count; }
    VeskStatusIcon *toneIcon() const { return m_icon; }
    VeskLabel *headlineLabel() const { return m_headline; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    InspectionGroup m_group;
    bool m_keyboardFocus = false;
    bool m_selected;
    VeskLabel *m_title;
    VeskLabel *m_count = nullptr;
    VeskStatusIcon *m_icon = nullptr;
    VeskLabel *m_headline = nullptr;
};

// One inspection as four group cards: a column of group tabs on the left and, on the right,
// the selected group's sections of rows (each key explainable) with the platform's detail
// sections. The selected group is kept per platform in a stored setting.
class InspectionGroupsLayout : public QWidget {
    Q_OBJECT
public:
    using DownloadSizeState = AndroidDetailsPresentation::DownloadSizeState;

    // storeInfoRows are the rows of the store listing card, where the caller has one.
    InspectionGroupsLayout(ArtifactInspection inspection, std::optional<DownloadSizeState> downloadSizeState,
                           std::function<void()> onEstimateDownloadSize, Defaults &defaults,
                           QList<ArtifactInspection::Row> storeInfoRows = {}, QWidget *parent = nullptr);

    // "Dovenrik.inspect.group." + "ios" or "android".
    static QString storedGroupKey(AppPlatform platform);
    // A stored group when it is one, else the first group with a bad row, then with a warn
    // row, else app. The derived choice is not stored.
    static InspectionGroup selectedGroup(const QString &storedGroup, const QList<InspectionGroupSummary> &summaries);
    // round(260 × text scale)
    static int groupColumnWidth(double textScale);

    InspectionGroup selectedGroup() const;
    QList<InspectionGroupSummary> summaries() const;
    QList<InspectionGroupTab *> tabs() const;
    InspectionGroupTab *tab(InspectionGroup group) const;
    QWidget *groupColumn() const { return m_groupColumn; }
    QWidget *contentColumn() const { return m_content; }
    // What a tab click does: stores the group's raw value and shows it.
    void chooseGroup(InspectionGroup group);

signals:
    // The tabs and the shown group were made anew (a group chosen): they joined the window's Tab
    // order at its end, and the page puts them back in reading order.
    void rebuilt();

private:
    void rebuild();
    QWidget *sectionCard(const InspectionGroupSummary::Section &section) const;
    void addSectionCards(const InspectionGroupSummary &summary);
    void addIOSContent(const InspectionGroupSummary &summary);
    void addAndroidContent(const InspectionGroupSummary &summary);

    ArtifactInspection m_inspection;
    std::optional<DownloadSizeState> m_downloadSizeState;
    std::function<void()> m_onEstimateDownloadSize;
    Defaults &m_defaults;
    QList<ArtifactInspection::Row> m_storeInfoRows;
    QWidget *m_groupColumn;
    QVBoxLayout *m_tabsLayout;
    QWidget *m_content;
    QVBoxLayout *m_contentLayout;
    QPointer<AndroidInspectionDetailsView> m_androidDetails;
};
