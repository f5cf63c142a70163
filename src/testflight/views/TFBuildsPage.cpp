#include "testflight/views/TFBuildsPage.h"

#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/TFBuildDetail.h"
#include "testflight/views/TFBuildRows.h"
#include "testflight/views/TFCommonViews.h"
#include "testflight/views/TFRelativeDate.h"
#include "ui/ShellPage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbolButton.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>

namespace {
// A one-point line in the hairline colour, across or down.
class BuildListDivider : public QWidget {
public:
    explicit BuildListDivider(Qt::Orientation orientation) {
        if (orientation == Qt::Horizontal) setFixedHeight(1);
        else setFixedWidth(1);
        VeskStyle::follow(this);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), VeskPalette::hairline());
    }
};

// The list column on the page background.
class BuildListColumn : public QWidget {
public:
    BuildListColumn() { VeskStyle::follow(this); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), VeskPalette::canvas());
    }
};

int buildGroupCount(const QList<TFGroup> &groups, const QString &buildID) {
    int count = 0;
    for (const TFGroup &group : groups)
        if (TestFlightController::groupContainsBuild(group, buildID)) ++count;
    return count;
}
} // namespace

TFBuildList::TFBuildList(TestFlightController &controller, QWidget *parent) : QWidget(parent), m_controller(controller) {
    auto *background = new BuildListColumn;
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(background);
    auto *column = new QVBoxLayout(background);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QWidget;
    header->setFixedHeight(44);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(14, 0, 14, 0);
    headerRow->setSpacing(8);
    m_count = new VeskLabel(QString(), 13, QFont::Bold, VeskColor::ink);
    headerRow->addWidget(m_count);
    headerRow->addWidget(tfReloadButton(controller));
    headerRow->addStretch(1);
    m_hideExpired = new QCheckBox(tr("만료 숨기기"));
    VeskStyle::follow(m_hideExpired, [box = m_hideExpired] {
        box->setFont(VeskFont::scaled(12));
        VeskStyle::setTextColor(box, VeskPalette::inkSecondary());
    });
    connect(m_hideExpired, &QCheckBox::clicked, this, [this](bool on) { m_controller.setHideExpired(on); });
    headerRow->addWidget(m_hideExpired);
    column->addWidget(header);
    column->addWidget(new BuildListDivider(Qt::Horizontal));

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    m_rowsHost = new QWidget;
    m_rowsLayout = new QVBoxLayout(m_rowsHost);
    m_rowsLayout->setContentsMargins(10, 10, 10, 10);
    m_rowsLayout->setSpacing(6);
    m_rowsLayout->addStretch(1);
    scroll->setWidget(m_rowsHost);
    ShellPage::scrollUnderPageBottomBar(scroll);
    m_rowsHost->setAutoFillBackground(false); // the scroll area turned it on
    column->addWidget(scroll, 1);

    connect(&m_controller, &TestFlightController::changed, this, &TFBuildList::refresh);
    refresh();
}

void TFBuildList::refresh() {
    const QList<TFBuild> visible = m_controller.visibleBuilds();
    m_count->setText(tr("빌드 %1").arg(visible.size()));
    m_hideExpired->setChecked(m_controller.hideExpired());

    const QList<TestFlightController::BuildRow> sections = m_controller.buildListRows();
    const QList<TFGroup> groups = m_controller.effectiveGroups();
    const QDateTime now = QDateTime::currentDateTime();
    // What the rows show, so a change elsewhere in the controller rebuilds nothing.
    QStringList shown;
    for (const TestFlightController::BuildRow &section : sections) {
        shown << QStringLiteral("#") + section.version;
        for (const TFBuild &build : section.builds)
            shown << QStringList{build.id, build.buildNumber, QString::number(int(build.status())),
                                 QString::number(m_controller.hasPendingBuildChanges(build.id)),
                                 relativeDateText(build.uploadedDate, now),
                                 TFBuildRows::detailText(build, buildGroupCount(groups, build.id), now),
                                 QString::number(m_controller.selectedBuildID() == build.id)}
                         .join(QChar(0x1f));
    }
    if (shown == m_shown) return;
    m_shown = shown;

    while (m_rowsLayout->count() > 1) {
        QLayoutItem *item = m_rowsLayout->takeAt(0);
        // The clicked row itself may be what is being replaced.
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_rows.clear();
    m_headings.clear();
    int at = 0;
    for (const TestFlightController::BuildRow &section : sections) {
        const QString heading = section.version.isEmpty() ? tr("버전 모름") : section.version;
        auto *holder = new QWidget;
        auto *line = new QVBoxLayout(holder);
        line->setContentsMargins(4, at == 0 ? 0 : 8, 0, 0);
        line->addWidget(new VeskLabel(heading, 11, QFont::DemiBold, VeskColor::inkTertiary));
        m_rowsLayout->insertWidget(at++, holder);
        m_headings << heading;
        for (const TFBuild &build : section.builds) {
            auto *row = new TFRowButton;
            row->setSelected(m_controller.selectedBuildID() == build.id);
            row->setAccessibleName(tr("빌드 %1").arg(build.buildNumber));
            auto *top = new QHBoxLayout;
            top->setSpacing(8);
            const bool expired = build.status() == TFBuildStatus::expired;
            top->addWidget(new VeskLabel(tr("빌드 %1").arg(build.buildNumber), 13.5, QFont::Bold,
                                         expired ? VeskColor::inkTertiary : VeskColor::ink));
            top->addWidget(new VeskTag(title(build.status()), TFBuildRows::statusColor(build.status()),
                                       VeskTint(QColor(Qt::transparent))));
            if (m_controller.hasPendingBuildChanges(build.id)) top->addWidget(new TFPendingDot);
            top->addStretch(1);
            top->addSpacing(4);
            // At large text sizes the upload time gives way first, so the row keeps to the column.
            auto *uploaded = new VeskLabel(relativeDateText(build.uploadedDate, now), 11, QFont::Normal, VeskColor::inkTertiary);
            uploaded->setElide(Qt::ElideRight);
            uploaded->setMinimumWidth(0);
            top->addWidget(uploaded, 0, Qt::AlignRight);
            row->contentLayout()->addLayout(top);
            auto *detail = new VeskLabel(TFBuildRows::detailText(build, buildGroupCount(groups, build.id), now), 11.5,
                                         QFont::Normal, VeskColor::inkSecondary);
            detail->setElide(Qt::ElideRight);
            detail->setMinimumWidth(0);
            row->contentLayout()->addWidget(detail);
            connect(row, &QAbstractButton::clicked, this, [this, id = build.id] { m_controller.selectBuild(id); });
            m_rowsLayout->insertWidget(at++, row);
            m_rows.insert(build.id, row);
        }
    }
}

TFBuildsPage::TFBuildsPage(TestFlightController &controller, StoreReleaseController &store, QWidget *parent)
    : QWidget(parent), m_controller(controller) {
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    m_empty = new QWidget;
    auto *emptyColumn = new QVBoxLayout(m_empty);
    emptyColumn->addStretch(1);
    auto *first = new VeskLabel(tr("아직 올린 빌드가 없습니다."), 13, QFont::Normal, VeskColor::inkSecondary);
    first->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(first, 0, Qt::AlignHCenter);
    emptyColumn->addSpacing(8);
    auto *second = new VeskLabel(tr("Xcode 나 「빌드 › 내보내기」에서 App Store Connect 로 올리면 여기 나타납니다."), 12,
                                 QFont::Normal, VeskColor::inkTertiary);
    second->setAlignment(Qt::AlignCenter);
    second->setWrap(true);
    emptyColumn->addWidget(second);
    emptyColumn->addStretch(1);
    stack->addWidget(m_empty);

    m_content = new QWidget;
    auto *row = new QHBoxLayout(m_content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_list = new TFBuildList(controller);
    // Wider at the large text sizes, so a row's number, state and upload time keep one line;
    // never narrower than at the normal size.
    VeskStyle::follow(m_list, [list = m_list] { list->setFixedWidth(std::max(300, VeskTextScale::scaledHeight(300))); });
    row->addWidget(m_list);
    row->addWidget(new BuildListDivider(Qt::Vertical));
    m_detail = new TFBuildDetail(controller, store);
    row->addWidget(m_detail, 1);
    stack->addWidget(m_content);

    connect(&m_controller, &TestFlightController::changed, this, &TFBuildsPage::refresh);
    refresh();
}

void TFBuildsPage::refresh() {
    // While a read runs the list and detail stay, under the section's loading overlay.
    const bool empty = m_controller.builds().isEmpty() && !m_controller.isLoading();
    m_empty->setVisible(empty);
    m_content->setVisible(!empty);
}
