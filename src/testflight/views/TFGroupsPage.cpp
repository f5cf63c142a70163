#include "testflight/views/TFGroupsPage.h"

#include "kit/VeskPalette.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/TFCommonViews.h"
#include "testflight/views/TFGroupDetail.h"
#include "testflight/views/TFGroupParts.h"
#include "testflight/views/TFNewGroupSheet.h"
#include "ui/ShellPage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbolButton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int groupsColumnWidth = 280;

// The explanation of the two kinds of group, under the info button; a click elsewhere closes it.
class KindInfoPopover : public QFrame {
public:
    explicit KindInfoPopover(QWidget *parent) : QFrame(parent, Qt::Popup) {
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_NoMouseReplay);
        setFixedWidth(320);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(12);
        column->addWidget(new VeskLabel(TFGroupsPage::tr("내부 · 외부 그룹"), 13, QFont::Bold, VeskColor::ink));
        const auto line = [column](bool internal, const QString &text) {
            auto *row = new QHBoxLayout;
            row->setSpacing(8);
            row->addWidget(TFGroupParts::kindTag(internal), 0, Qt::AlignTop);
            auto *label = new VeskLabel(text, 12, QFont::Normal, VeskColor::inkSecondary);
            label->setWrap(true);
            row->addWidget(label, 1);
            column->addLayout(row);
        };
        line(true, TFGroupsPage::tr("이 팀의 App Store Connect 사용자만 넣을 수 있습니다. 베타 앱 심사 없이 바로 빌드를 받습니다."));
        line(false, TFGroupsPage::tr("누구나 이메일로 초대하거나 공개 링크로 받을 수 있습니다. 베타 앱 심사를 통과한 빌드만 받습니다."));
        VeskStyle::follow(this, [this] { adjustSize(); });
    }

    void showUnder(QWidget *anchor) {
        adjustSize();
        move(anchor->mapToGlobal(QPoint(0, anchor->height() + 4)));
        show();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), VeskPalette::surface());
        painter.setPen(QPen(VeskPalette::hairlineStrong(), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

TFRowButton *groupRow(TestFlightController &controller, const TFGroup &group) {
    auto *row = new TFRowButton;
    row->setObjectName(group.id);
    row->setAccessibleName(group.name);
    row->setSelected(controller.selectedGroupID() == group.id);
    auto *line = new QHBoxLayout;
    line->setSpacing(8);
    line->addWidget(TFGroupParts::kindTag(group.isInternalGroup));
    auto *name = new VeskLabel(group.name, 13.5, QFont::DemiBold, VeskColor::ink);
    name->setElide(Qt::ElideRight);
    line->addWidget(name);
    if (controller.hasPendingGroupChanges(group.id)) line->addWidget(new TFPendingDot);
    line->addStretch(1);
    line->addSpacing(4);
    const auto testers = controller.testers().constFind(group.id);
    if (testers != controller.testers().constEnd())
        line->addWidget(new VeskLabel(TFGroupsPage::tr("%1명").arg(testers->size()), 11.5, QFont::Normal, VeskColor::inkTertiary));
    row->contentLayout()->addLayout(line);
    QObject::connect(row, &QAbstractButton::clicked, row, [c = &controller, id = group.id] { c->selectGroup(id); });
    return row;
}
} // namespace

TFGroupsPage::TFGroupsPage(TestFlightController &controller, QWidget *parent) : QWidget(parent), m_controller(controller) {
    setObjectName(TestFlightController::rawValue(TestFlightController::Page::groups));
    auto *page = new QHBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    auto *left = new QWidget;
    left->setFixedWidth(groupsColumnWidth);
    auto *column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *headerBox = new QWidget;
    headerBox->setFixedHeight(44);
    auto *header = new QHBoxLayout(headerBox);
    header->setContentsMargins(14, 0, 14, 0);
    header->setSpacing(8);
    m_info = VeskSymbolButton::make(QStringLiteral("info.circle"), 12, QFont::DemiBold, true, tr("내부 · 외부 그룹"),
                                    [this] { toggleKindInfo(); });
    m_info->setAccessibleName(tr("내부 · 외부 그룹"));
    header->addWidget(m_info);
    header->addWidget(new VeskLabel(tr("그룹"), 13, QFont::Bold, VeskColor::ink));
    header->addStretch(1);
    header->addSpacing(8);
    m_newGroup = new TFIconButton(QStringLiteral("plus"), tr("새 그룹"), [this] { openNewGroupSheet(); });
    header->addWidget(m_newGroup);
    m_reload = new TFIconButton(QStringLiteral("arrow.clockwise"), tr("TestFlight 다시 읽기"), [this] { m_controller.load(); });
    header->addWidget(m_reload);
    column->addWidget(headerBox);
    column->addWidget(new TFHairline(Qt::Horizontal));

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *listBox = new QWidget;
    listBox->setAutoFillBackground(false);
    m_list = new QVBoxLayout(listBox);
    m_list->setContentsMargins(10, 10, 10, 10);
    m_list->setSpacing(0);
    m_list->addStretch(1);
    scroll->setWidget(listBox);
    ShellPage::scrollUnderPageBottomBar(scroll);
    scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    page->addWidget(left);
    page->addWidget(new TFHairline(Qt::Vertical));

    auto *detailArea = new QWidget;
    m_detailHolder = new QVBoxLayout(detailArea);
    m_detailHolder->setContentsMargins(0, 0, 0, 0);
    page->addWidget(detailArea, 1);

    connect(&controller, &TestFlightController::changed, this, &TFGroupsPage::refresh);
    VeskStyle::follow(this);
    refresh();
}

void TFGroupsPage::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), VeskPalette::canvas());
}

void TFGroupsPage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    m_shown = true;
    m_testersAskedFor.reset();
    refresh();
}

QList<TFRowButton *> TFGroupsPage::rows() const {
    return m_listContent ? m_listContent->findChildren<TFRowButton *>(Qt::FindDirectChildrenOnly) : QList<TFRowButton *>();
}

TFGroupDetail *TFGroupsPage::detail() const { return m_detail; }

TFNewGroupSheet *TFGroupsPage::newGroupSheet() const { return m_sheet; }

QString TFGroupsPage::hint() const { return m_hint ? m_hintText : QString(); }

void TFGroupsPage::refresh() {
    m_newGroup->setEnabled(m_controller.appID().has_value());
    m_reload->setEnabled(!m_controller.isLoading());
    refreshList();
    refreshDetail();
    // The chosen group's testers are read once; the controller skips a group it has already read.
    const std::optional<QString> &selected = m_controller.selectedGroupID();
    if (m_shown && selected != m_testersAskedFor) {
        m_testersAskedFor = selected;
        if (selected) m_controller.loadTestersIfNeeded(*selected);
    }
}

void TFGroupsPage::refreshList() {
    const QList<TFGroup> groups = m_controller.effectiveGroups();
    QString signature;
    for (const TFGroup &group : groups) {
        const auto testers = m_controller.testers().constFind(group.id);
        signature += QStringLiteral("%1|%2|%3|%4|%5|%6\n")
                         .arg(group.id, group.name)
                         .arg(group.isInternalGroup)
                         .arg(m_controller.hasPendingGroupChanges(group.id))
                         .arg(testers == m_controller.testers().constEnd() ? -1 : testers->size())
                         .arg(m_controller.selectedGroupID() == group.id);
    }
    if (m_listContent && signature == m_listSignature) return;
    m_listSignature = signature;
    // A row's click may be what asked for this: the old rows go once it has been handled.
    if (m_listContent) {
        m_list->removeWidget(m_listContent);
        m_listContent->hide();
        m_listContent->deleteLater();
    }
    m_listContent = new QWidget;
    auto *rows = new QVBoxLayout(m_listContent);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    for (const TFGroup &group : groups)
        rows->addWidget(groupRow(m_controller, group));
    m_list->insertWidget(0, m_listContent);
}

void TFGroupsPage::refreshDetail() {
    const std::optional<TFGroup> selected = m_controller.selectedGroup();
    if (selected) {
        if (m_hint) delete m_hint;
        // Another group gets a fresh detail, so its fields and search start empty.
        if (m_detail && m_detail->group().id == selected->id) {
            m_detail->setGroup(*selected);
            return;
        }
        if (m_detail) {
            m_detailHolder->removeWidget(m_detail);
            m_detail->hide();
            m_detail->deleteLater();
        }
        m_detail = new TFGroupDetail(m_controller, *selected);
        m_detailHolder->addWidget(m_detail);
        return;
    }
    if (m_detail) {
        m_detailHolder->removeWidget(m_detail);
        m_detail->hide();
        m_detail->deleteLater();
        m_detail = nullptr;
    }
    const QString text = m_controller.groups().isEmpty() ? tr("베타 그룹이 없습니다. 왼쪽에서 새 그룹을 만드세요.")
                                                         : tr("왼쪽에서 그룹을 고르세요.");
    if (m_hint && text == m_hintText) return;
    delete m_hint;
    m_hintText = text;
    auto *label = new VeskLabel(text, 13, QFont::Normal, VeskColor::inkTertiary);
    label->setAlignment(Qt::AlignCenter);
    label->setWrap(true);
    m_hint = label;
    m_detailHolder->addWidget(label);
}

void TFGroupsPage::openNewGroupSheet() {
    if (m_sheet && m_sheet->isVisible()) return;
    QPointer<TFGroupsPage> self(this);
    auto *sheet = new TFNewGroupSheet(m_controller, [self] {
        if (self && self->m_sheet) self->m_sheet->close();
    }, window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    m_sheet = sheet;
    sheet->show();
}

void TFGroupsPage::toggleKindInfo() {
    if (m_kindInfo && m_kindInfo->isVisible()) {
        m_kindInfo->close();
        return;
    }
    auto *popover = new KindInfoPopover(this);
    m_kindInfo = popover;
    popover->showUnder(m_info);
}
