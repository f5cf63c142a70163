#include "testflight/views/TFGroupsPage.h"

#include "ui/TextCut.h"

#include "kit/KeyedListModel.h"
#include "kit/VeskPalette.h"
#include "testflight/TFGroupDesk.h"
#include "testflight/TFTesterDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/TFCommonViews.h"
#include "testflight/views/TFGroupDetail.h"
#include "testflight/views/TFGroupParts.h"
#include "testflight/views/TFNewGroupSheet.h"
#include "ui/ShellPage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskRowList.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbolButton.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QHelpEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolTip>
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

QFont groupNameFont() {
    return VeskFont::scaled(13.5, QFont::DemiBold);
}
QFont groupCountFont() {
    return VeskFont::scaled(11.5);
}

// A group on a row card: its kind tag, name and pending mark, its tester count at the far end (or
// under the name, see Geometry).
class GroupRowDelegate : public VeskRowDelegate {
public:
    using VeskRowDelegate::VeskRowDelegate;

    static QString kindText(bool internal) { return internal ? TFGroupsPage::tr("내부") : TFGroupsPage::tr("외부"); }
    static QStringList textsOf(const TFGroupListRow &row) {
        QStringList texts{kindText(row.internal), row.name};
        if (row.testerCount) texts << TFGroupsPage::tr("%n명", nullptr, int(*row.testerCount));
        return texts;
    }
    static int line() { return std::max(20, int(VeskLabel::lineHeight(groupNameFont()))); }

    static int countLine() { return int(VeskLabel::lineHeight(groupCountFont())); }
    static constexpr int countGap = 2; // between the name and a tester count under it

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        const TFGroupListRow *row = KeyedListModel<TFGroupListRow>::rowAt(index);
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        const int width = view ? view->viewport()->width() : groupsColumnWidth;
        const bool first = index.row() == 0;
        const bool below = row && geometry(*row, QRect(0, 0, width, 0), first).countBelow;
        return {0, (first ? 10 : 0) + 10 + line() + (below ? countGap + countLine() : 0) + 10 + 6};
    }

    // Where a row's pieces go in its card: the kind tag first, then the name with its pending mark,
    // the tester count at the far end. Where the name would not show whole beside the count, the
    // count goes under the name and the row grows by its line; only a name too long for the whole
    // line after the tag is cut, with "…" and its whole text under the pointer.
    struct Geometry {
        QRectF card, content, name, count;
        double tagWidth = 0;
        QString countText;
        bool countBelow = false;
        bool nameCut = false;
    };
    static Geometry geometry(const TFGroupListRow &row, const QRect &rect, bool first) {
        Geometry at;
        at.card = QRectF(rect).adjusted(10, first ? 10 : 0, -10, -6);
        at.content = at.card.adjusted(12, 10, -12, -10);
        at.tagWidth = VeskRowPaint::tagWidth(kindText(row.internal));
        at.countText = row.testerCount ? TFGroupsPage::tr("%n명", nullptr, int(*row.testerCount)) : QString();
        const double countWidth =
            at.countText.isEmpty() ? 0 : std::ceil(QFontMetricsF(groupCountFont()).horizontalAdvance(at.countText));
        const double left = at.content.left() + at.tagWidth + 8;
        const double dotRoom = row.pending ? 8 + 6 : 0;
        const double nameWidth = TextCut::lineAdvance(row.name, QFontMetricsF(groupNameFont()), TextCut::widestLine);
        const double line = GroupRowDelegate::line();
        const double beside = std::max(0.0, at.content.right() - left - dotRoom - (countWidth > 0 ? 4 + 8 + countWidth : 0));
        at.countBelow = countWidth > 0 && nameWidth > beside;
        const double room = at.countBelow ? std::max(0.0, at.content.right() - left - dotRoom) : beside;
        at.name = QRectF(left, at.content.top(), room, line);
        at.nameCut = nameWidth > room;
        if (at.countBelow)
            at.count = QRectF(left, at.name.bottom() + countGap, std::min(countWidth, at.content.right() - left), countLine());
        else if (countWidth > 0)
            at.count = QRectF(at.content.right() - countWidth, at.content.top(), countWidth, line);
        return at;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        const TFGroupListRow *row = KeyedListModel<TFGroupListRow>::rowAt(index);
        if (!row) return;
        const Geometry at = geometry(*row, option.rect, index.row() == 0);
        painter->save();
        VeskRowPaint::card(*painter, at.card, row->selected, (option.state & QStyle::State_HasFocus) != 0);
        const double centre = at.name.center().y();
        VeskRowPaint::tag(*painter, at.content.left(), centre, kindText(row->internal),
                          VeskPalette::resolve(row->internal ? VeskColor::inkSecondary : VeskColor::accent));
        const double nameWidth = VeskRowPaint::line(*painter, at.name, row->name, groupNameFont(), VeskPalette::ink());
        if (row->pending)
            VeskRowPaint::dot(*painter, at.name.left() + std::min(nameWidth, at.name.width()) + 8, centre, 6,
                              VeskPalette::orange());
        if (!at.countText.isEmpty())
            VeskRowPaint::line(*painter, at.count, at.countText, groupCountFont(), VeskPalette::inkTertiary(),
                               Qt::ElideNone);
        painter->restore();
    }

    // A name the row cuts short shows whole under the pointer.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override {
        const TFGroupListRow *row = KeyedListModel<TFGroupListRow>::rowAt(index);
        if (!row) return false;
        const Geometry at = geometry(*row, option.rect, index.row() == 0);
        if (at.nameCut && at.name.contains(event->pos()))
            // The user's own text, so never taken as markup.
            QToolTip::showText(event->globalPos(), row->name.toHtmlEscaped(), view);
        else
            QToolTip::hideText();
        return true;
    }
};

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
    // 44 high, taller where its texts' font needs it.
    headerBox->setMinimumHeight(44);
    headerBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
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
    m_reload = new TFIconButton(QStringLiteral("arrow.clockwise"), TestFlightController::reloadTitle(), [this] { m_controller.load(); });
    header->addWidget(m_reload);
    column->addWidget(headerBox);
    column->addWidget(new TFHairline(Qt::Horizontal));

    m_model = new TFGroupListModel(this);
    m_model->spokenText = [](const TFGroupListRow &row) { return row.name; };
    m_rows = new VeskRowList;
    m_rows->setItemDelegate(new GroupRowDelegate(m_rows));
    m_rows->setModel(m_model);
    ShellPage::scrollUnderPageBottomBar(m_rows);
    connect(m_rows, &VeskRowList::rowClicked, this, [this](const QModelIndex &index) {
        if (const TFGroupListRow *row = KeyedListModel<TFGroupListRow>::rowAt(index)) m_controller.groupDesk().selectGroup(row->id);
    });
    VeskStyle::follow(m_rows, [this] { m_rows->reset(); });
    column->addWidget(m_rows, 1);
    page->addWidget(left);
    page->addWidget(new TFHairline(Qt::Vertical));

    auto *detailArea = new QWidget;
    m_detailHolder = new QVBoxLayout(detailArea);
    m_detailHolder->setContentsMargins(0, 0, 0, 0);
    page->addWidget(detailArea, 1);

    tfRedrawOn(controller, {TFShown::lists, TFShown::draft, TFShown::loading, TFShown::groupChoice, TFShown::testers},
               this, [this] { refresh(); });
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

const QList<TFGroupListRow> &TFGroupsPage::rows() const {
    return m_model->rows();
}

QStringList TFGroupsPage::rowTexts(const QString &groupID) const {
    const int at = m_model->rowOf(groupID);
    return at < 0 ? QStringList() : GroupRowDelegate::textsOf(m_model->at(at));
}

QRect TFGroupsPage::rowRect(const QString &groupID) const {
    const int at = m_model->rowOf(groupID);
    if (at < 0) return {};
    m_rows->scrollTo(m_model->index(at));
    return m_rows->visualRect(m_model->index(at));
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
    const std::optional<QString> &selected = m_controller.groupDesk().selectedGroupID();
    if (m_shown && selected != m_testersAskedFor) {
        m_testersAskedFor = selected;
        if (selected) m_controller.testerDesk().loadTestersIfNeeded(*selected);
    }
}

void TFGroupsPage::refreshList() {
    QList<TFGroupListRow> rows;
    for (const TFGroup &group : m_controller.groupDesk().effectiveGroups()) {
        TFGroupListRow row;
        row.id = group.id;
        row.name = group.name;
        row.internal = group.isInternalGroup;
        row.pending = m_controller.groupDesk().hasPendingGroupChanges(group.id);
        const auto testers = m_controller.testerDesk().testers().constFind(group.id);
        if (testers != m_controller.testerDesk().testers().constEnd()) row.testerCount = testers->size();
        row.selected = m_controller.groupDesk().selectedGroupID() == group.id;
        rows << row;
    }
    m_model->setRows(std::move(rows));
    const std::optional<QString> &chosen = m_controller.groupDesk().selectedGroupID();
    const int selected = chosen ? m_model->rowOf(*chosen) : -1;
    m_rows->setCurrentRow(selected < 0 ? QModelIndex() : m_model->index(selected));
}

void TFGroupsPage::refreshDetail() {
    const std::optional<TFGroup> selected = m_controller.groupDesk().selectedGroup();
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
