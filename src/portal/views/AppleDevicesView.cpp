#include "portal/views/AppleDevicesView.h"

#include "base/DateText.h"
#include "kit/KitText.h"
#include "kit/RowFilterProxy.h"
#include "kit/VeskTextScale.h"
#include "portal/AppleDevicesController.h"
#include "portal/views/DeviceRegistrationPane.h"
#include "portal/views/PortalViewParts.h"
#include "provisioning/views/LibraryParts.h"
#include "ui/FieldLength.h"
#include "ui/FlowLayout.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFitScroll.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskRowList.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"
#include "ui/WidgetBox.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QHash>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolTip>
#include <QVBoxLayout>

#include <optional>

namespace {

// The column widths every row and the header share, so the columns line up.
constexpr int classWidth = 96;
constexpr int statusWidth = 52;
constexpr int dateWidth = 84;
constexpr int deviceColumnGap = 12;

// A column of the header: its width grows with the text size, so a date still fits at the largest.
class ColumnCell : public QWidget {
public:
    ColumnCell(QWidget *content, int width) : QWidget(content->parentWidget()), m_width(width) {
        auto *layout = WidgetBox::columnLayout(0, this);
        layout->addWidget(content);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override {
        const QSize content = layout()->sizeHint();
        return {std::max(VeskTextScale::scaledHeight(m_width), content.width()), content.height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int m_width;
};

QHBoxLayout *deviceRowLayout(QWidget *first, QWidget *second, QWidget *third, QWidget *fourth) {
    auto *layout = WidgetBox::rowLayout(deviceColumnGap);
    layout->addWidget(first, 1);
    layout->addWidget(new ColumnCell(second, classWidth));
    layout->addWidget(new ColumnCell(third, statusWidth));
    layout->addWidget(new ColumnCell(fourth, dateWidth));
    return layout;
}

bool isDisabled(const RemoteDevice &device) {
    return device.status.toUpper() == QLatin1String("DISABLED");
}

QFont deviceNameFont(bool fresh) {
    return VeskFont::scaled(12.5, fresh ? QFont::DemiBold : QFont::Medium);
}
QFont deviceUdidFont() {
    return VeskFont::scaled(11.5, QFont::Normal, true);
}
QFont deviceCellFont() {
    return VeskFont::scaled(12.5);
}
QString freshTagText() {
    return AppleDevicesView::tr("방금 등록");
}
QString deviceStatusText(const RemoteDevice &device) {
    return isDisabled(device) ? AppleDevicesView::tr("비활성") : AppleDevicesView::tr("활성");
}
QString deviceDateText(const RemoteDevice &device) {
    return device.addedDate ? DateText::day(*device.addedDate) : QStringLiteral("\u2014");
}

constexpr int deviceListSide = 12;
constexpr int deviceListEnds = 8;
constexpr int deviceRowGap = 2;

// The fonts a device's row is drawn in and the widths of its column texts, made once for the
// rows of a list rather than for each row: a list of hundreds measures every row as it opens.
// Made again for another text size.
class DeviceRowFonts {
public:
    DeviceRowFonts()
        : m_name(deviceNameFont(false)), m_freshName(deviceNameFont(true)), m_udid(deviceUdidFont()),
          m_cell(deviceCellFont()), m_cellMetrics(m_cell), m_nameLine(VeskLabel::lineHeight(m_name)),
          m_freshNameLine(VeskLabel::lineHeight(m_freshName)), m_udidLine(VeskLabel::lineHeight(m_udid)),
          m_tagWidth(VeskRowPaint::tagWidth(freshTagText())) {}

    const QFont &name(bool fresh) const { return fresh ? m_freshName : m_name; }
    const QFont &udid() const { return m_udid; }
    const QFont &cell() const { return m_cell; }
    double nameLine(bool fresh) const { return fresh ? m_freshNameLine : m_nameLine; }
    double udidLine() const { return m_udidLine; }
    double tagWidth() const { return m_tagWidth; }

    // A column at least points wide at the normal text size, and as wide as its text; the few
    // texts a column holds (kinds, states, days) are measured once each.
    double columnWidth(int points, const QString &text) const {
        auto width = m_textWidths.constFind(text);
        if (width == m_textWidths.constEnd())
            width = m_textWidths.insert(text, std::ceil(m_cellMetrics.horizontalAdvance(text)));
        return std::max(double(VeskTextScale::scaledHeight(points)), *width);
    }

    // A name that fits its width is one line, found by its advance alone; only a longer one is
    // broken into lines.
    QList<VeskLabel::Line> nameLines(const QString &text, bool fresh, double width) const {
        if (!text.contains(QLatin1Char('\n'))) {
            const double advance = QFontMetricsF(name(fresh)).horizontalAdvance(text);
            if (advance <= width) {
                QString line = text;
                while (line.endsWith(QLatin1Char(' '))) line.chop(1);
                return {{line, advance}};
            }
        }
        return VeskLabel::shownLines(text, name(fresh), width, true, 0, Qt::ElideNone);
    }

private:
    QFont m_name, m_freshName, m_udid, m_cell;
    QFontMetricsF m_cellMetrics;
    double m_nameLine, m_freshNameLine, m_udidLine, m_tagWidth;
    mutable QHash<QString, double> m_textWidths;
};

// Where the parts of a device's row lie, for a row of this width: the card padded 14 across and
// 9 down, the name (wrapping) with its tag and the UDID under it, then the three columns.
struct DeviceRowLayout {
    QRectF card;
    QRectF name, tag, udid, kind, status, date;
    QList<VeskLabel::Line> nameLines;
    int height = 0;

    DeviceRowLayout(const DeviceListRow &row, const QRect &rect, bool first, bool last, const DeviceRowFonts &fonts) {
        const double top = rect.top() + (first ? deviceListEnds : 0);
        const double width = rect.width() - 2 * deviceListSide;
        const double dateColumn = fonts.columnWidth(dateWidth, deviceDateText(row.device));
        const double statusColumn = fonts.columnWidth(statusWidth, deviceStatusText(row.device));
        const double kindColumn = fonts.columnWidth(classWidth, row.device.deviceClassName());
        const double inner = width - 28;
        const double firstColumn = std::max(0.0, inner - 3 * deviceColumnGap - kindColumn - statusColumn - dateColumn);
        const double tagWidth = row.fresh ? fonts.tagWidth() : 0;
        const double nameWidth = std::max(0.0, firstColumn - (row.fresh ? tagWidth + 6 : 0));
        nameLines = fonts.nameLines(row.device.name, row.fresh, nameWidth);
        const double nameHeight = std::max<double>(1, nameLines.size()) * fonts.nameLine(row.fresh);
        const double lineHeight = std::max(nameHeight, row.fresh ? 20.0 : 0.0);
        const double contentHeight = lineHeight + 3 + fonts.udidLine();
        card = QRectF(rect.left() + deviceListSide, top, width, contentHeight + 18);
        const double left = card.left() + 14;
        const double y = card.top() + 9;
        name = QRectF(left, y, nameWidth, lineHeight);
        tag = QRectF(left + firstColumn - tagWidth, y, tagWidth, lineHeight);
        udid = QRectF(left, y + lineHeight + 3, firstColumn, fonts.udidLine());
        double x = left + firstColumn + deviceColumnGap;
        kind = QRectF(x, y, kindColumn, contentHeight);
        x += kindColumn + deviceColumnGap;
        status = QRectF(x, y, statusColumn, contentHeight);
        x += statusColumn + deviceColumnGap;
        date = QRectF(x, y, dateColumn, contentHeight);
        height = int(std::ceil(card.bottom() - rect.top() + (last ? deviceListEnds : deviceRowGap)));
    }
};

// A device on its row: tinted green when it was just registered, faded when disabled.
class DeviceRowDelegate : public VeskRowDelegate {
public:
    using VeskRowDelegate::VeskRowDelegate;

    // A list relayouts every row it shows when a search or filter changes: each row's height comes
    // from the card heights kept for that width, and only a row of texts not seen before measures
    // its name again.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        const DeviceListRow *row = KeyedListModel<DeviceListRow>::rowAt(index);
        if (!row) return {};
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        const int width = view ? view->viewport()->width() : 600;
        if (width != m_heightsWidth) {
            m_heights.clear();
            m_heightsWidth = width;
        }
        const QString key = heightKey(*row);
        auto card = m_heights.constFind(key);
        if (card == m_heights.constEnd()) {
            // Laid out as a middle row: no end above it, the gap below.
            const int middle = DeviceRowLayout(*row, QRect(0, 0, width, 0), false, false, fonts()).height;
            card = m_heights.insert(key, middle - deviceRowGap);
        }
        const bool first = index.row() == 0;
        const bool last = isLast(index);
        return {0, (first ? deviceListEnds : 0) + *card + (last ? deviceListEnds : deviceRowGap)};
    }
    // The text size changed: every card is measured again, in the new fonts.
    void forgetHeights() {
        m_heights.clear();
        m_fonts.reset();
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        const DeviceListRow *row = KeyedListModel<DeviceListRow>::rowAt(index);
        if (!row) return;
        const DeviceRowFonts &fonts = this->fonts();
        const DeviceRowLayout at(*row, option.rect, index.row() == 0, isLast(index), fonts);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QColor fill = row->fresh ? VeskTint(VeskColor::ok).resolve(0.08) : VeskPalette::canvas();
        VeskStyle::fillAndStroke(*painter, VeskStyle::rounded(at.card, 8), fill,
                                 option.state & QStyle::State_HasFocus ? VeskPalette::resolve(VeskColor::accent, 0.35)
                                                                       : QColor(Qt::transparent));
        const bool disabled = isDisabled(row->device);
        const QColor ink = disabled ? VeskPalette::inkTertiary() : VeskPalette::ink();
        VeskLabel::paintLines(*painter, at.name, at.nameLines, fonts.name(row->fresh), ink,
                              Qt::AlignLeft | Qt::AlignVCenter);
        if (row->fresh)
            VeskRowPaint::tag(*painter, at.tag.left(), at.tag.center().y(), freshTagText(), VeskPalette::ok());
        VeskRowPaint::line(*painter, at.udid, row->device.udid, fonts.udid(), VeskPalette::inkSecondary(),
                           Qt::ElideMiddle);
        VeskRowPaint::line(*painter, at.kind, row->device.deviceClassName(), fonts.cell(), ink, Qt::ElideNone);
        VeskRowPaint::line(*painter, at.status, deviceStatusText(row->device), fonts.cell(),
                           disabled ? VeskPalette::inkTertiary() : VeskPalette::ok(), Qt::ElideNone);
        VeskRowPaint::line(*painter, at.date, deviceDateText(row->device), fonts.cell(), VeskPalette::inkSecondary(),
                           Qt::ElideNone);
        painter->restore();
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override {
        const DeviceListRow *row = KeyedListModel<DeviceListRow>::rowAt(index);
        if (row && DeviceRowLayout(*row, option.rect, index.row() == 0, isLast(index), fonts())
                       .udid.contains(event->pos())) {
            QToolTip::showText(event->globalPos(), KitText::toolTipText(row->device.udid), view);
            return true;
        }
        QToolTip::hideText();
        return true;
    }

private:
    const DeviceRowFonts &fonts() const {
        if (!m_fonts) m_fonts.emplace();
        return *m_fonts;
    }
    static bool isLast(const QModelIndex &index) { return index.row() + 1 == index.model()->rowCount(); }
    // Everything a card's height follows but the width, as the device holds it: the texts made
    // from it (a day in local time above all) cost more than the key, and are made on a miss only.
    static QString heightKey(const DeviceListRow &row) {
        const RemoteDevice &d = row.device;
        return d.name + QChar(0x1f) + d.deviceClass + QChar(0x1f) + d.platform + QChar(0x1f) + d.status + QChar(0x1f) +
               (d.addedDate ? QString::number(d.addedDate->toMSecsSinceEpoch()) : QString()) +
               (row.fresh ? u'+' : u'-');
    }

    mutable QHash<QString, int> m_heights; // card heights by heightKey, at m_heightsWidth
    mutable int m_heightsWidth = -1;
    mutable std::optional<DeviceRowFonts> m_fonts;
};

QWidget *slotCapsule(const DeviceSlots::Usage &usage, QWidget *parent) {
    const bool exhausted = PortalDeviceList::slotsExhausted(usage);
    auto *capsule =
        new LibraryFill(exhausted ? VeskTint(VeskTint(VeskColor::bad).resolve(0.1)) : VeskColor::sunken, parent);
    capsule->setObjectName(QStringLiteral("deviceSlotCapsule"));
    capsule->setProperty("exhausted", exhausted);
    const QString text =
        AppleDevicesView::tr("%1 %2 / %3").arg(usage.title).arg(usage.count).arg(PortalDeviceList::slotLimit);
    capsule->setProperty("text", text);
    auto *layout = WidgetBox::columnLayout(0, capsule);
    layout->setContentsMargins(8, 3, 8, 3);
    auto *label = new VeskLabel(text, 11.5, QFont::Normal, exhausted ? VeskColor::bad : VeskColor::ink, capsule);
    layout->addWidget(label);
    capsule->setShape(10);
    return capsule;
}

VeskLabel *deviceListNote(const QString &text, QWidget *parent) {
    auto *label = new VeskLabel(text, 12.5, QFont::Normal, VeskColor::inkTertiary, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

AppleDevicesView::AppleDevicesView(AppleDevicesController &controller,
                                   std::function<AppleConnectCredentials()> credentials, Registered onRegistered,
                                   ConnectedDeviceReader readConnected, QWidget *parent)
    : QWidget(parent), m_controller(controller) {
    setObjectName(QStringLiteral("appleDevicesView"));
    auto *page = new LibraryFill(VeskColor::canvas, this);
    auto *outer = WidgetBox::columnLayout(0, this);
    outer->addWidget(page);
    auto *frame = WidgetBox::rowLayout(16);
    page->setLayout(frame);
    frame->setContentsMargins(20, 16, 20, 16);

    auto *card = new LibraryFill(VeskColor::surface, page);
    card->setObjectName(QStringLiteral("deviceListCard"));
    card->setShape(12, VeskColor::hairline, 1);
    auto *cardLayout = WidgetBox::columnLayout(0, card);
    cardLayout->setContentsMargins(1, 1, 1, 1);

    auto *searchRow = WidgetBox::rowLayout(10);
    searchRow->setContentsMargins(14, 14, 14, 14);
    m_search = new QLineEdit(card);
    FieldLength::hold(m_search, FieldLength::search);
    m_search->setObjectName(QStringLiteral("deviceSearch"));
    m_search->setFrame(false);
    m_search->setPlaceholderText(tr("이름, UDID 검색"));
    // A search field has no label: what it searches for names it.
    m_search->setAccessibleName(m_search->placeholderText());
    connect(m_search, &QLineEdit::textChanged, this, [this] {
        m_shown->refilter();
        refreshList();
    });
    searchRow->addWidget(new VeskFieldChrome(m_search, false, card), 1);
    QStringList chipTitles;
    for (PortalDeviceList::Filter filter : PortalDeviceList::allFilters())
        chipTitles << PortalDeviceList::title(filter);
    m_chips = new VeskCapsuleTabs(chipTitles, 0, card);
    m_chips->setAccessibleName(tr("기기 필터"));
    m_chips->setObjectName(QStringLiteral("deviceFilterChips"));
    connect(m_chips, &VeskCapsuleTabs::selectionChanged, this, [this](int index) {
        const QList<PortalDeviceList::Filter> filters = PortalDeviceList::allFilters();
        if (index >= 0 && index < filters.size()) setFilter(filters.at(index));
    });
    searchRow->addWidget(m_chips);
    cardLayout->addLayout(searchRow);

    auto *header = new QWidget(card);
    auto header4 = [header](const QString &text) {
        return new VeskLabel(text, 11, QFont::DemiBold, VeskColor::inkTertiary, header);
    };
    auto *headerLayout =
        deviceRowLayout(header4(tr("이름 · UDID")), header4(tr("종류")), header4(tr("상태")), header4(tr("등록일")));
    headerLayout->setContentsMargins(26, 8, 26, 8);
    header->setLayout(headerLayout);
    cardLayout->addWidget(header);
    cardLayout->addWidget(LibraryParts::divider(card));

    // The rows are a list model painted by a delegate; the search and the class filter pick the
    // rows shown on a proxy. The notes of an empty or loading list stand in the list's place.
    auto *bodyBox = new LibraryFill(VeskColor::surface, card);
    m_stack = new QStackedLayout(bodyBox);
    m_body = new QWidget(bodyBox);
    m_bodyLayout = WidgetBox::columnLayout(2, m_body);
    m_bodyLayout->setContentsMargins(12, 8, 12, 8);
    m_stack->addWidget(m_body);
    m_model = new KeyedListModel<DeviceListRow>(this);
    m_model->spokenText = [](const DeviceListRow &row) { return row.device.name; };
    m_shown = new RowFilterProxy(this);
    m_shown->setSourceModel(m_model);
    m_shown->setTest(
        [this](int row) { return PortalDeviceList::matches(m_model->at(row).device, m_filter, m_search->text()); });
    m_rows = new VeskRowList(bodyBox);
    m_rows->setObjectName(QStringLiteral("portalDeviceRows"));
    auto *delegate = new DeviceRowDelegate(m_rows);
    m_rows->setItemDelegate(delegate);
    m_rows->setModel(m_shown);
    m_rows->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_rows->viewport()->setCursor(Qt::ArrowCursor);
    connect(m_rows, &VeskRowList::rowMenuRequested, this, [this](const QModelIndex &index, const QPoint &at) {
        const DeviceListRow *row = KeyedListModel<DeviceListRow>::rowAt(index);
        if (!row) return;
        QMenu menu(this);
        menu.addAction(tr("UDID 복사"), this,
                       [udid = row->device.udid] { QGuiApplication::clipboard()->setText(udid); });
        menu.exec(at);
    });
    VeskStyle::follow(m_rows, [this, delegate] {
        delegate->forgetHeights();
        m_rows->reset();
    });
    m_stack->addWidget(m_rows);
    cardLayout->addWidget(bodyBox, 1);
    cardLayout->addWidget(LibraryParts::divider(card));

    m_footer = new QWidget(card);
    auto *footerLayout = WidgetBox::rowLayout(6);
    footerLayout->setContentsMargins(16, 12, 16, 12);
    m_footer->setLayout(footerLayout);
    footerLayout->addWidget(new VeskLabel(tr("기기 한도"), 11.5, QFont::DemiBold, VeskColor::inkSecondary, m_footer));
    // One capsule per kind of device: they go on to a second line where one is too short.
    auto *slotBox = new QWidget(m_footer);
    slotBox->setObjectName(QStringLiteral("deviceSlots"));
    m_slotLayout = new FlowLayout(6, slotBox);
    m_slotLayout->setContentsMargins(0, 0, 0, 0);
    footerLayout->addWidget(slotBox, 1);
    auto *info = new VeskSymbolView(QStringLiteral("info.circle"), 12, QFont::Normal, VeskColor::inkTertiary, true,
                                    1.15, m_footer);
    info->setToolTip(tr("Apple 개발자 계정은 멤버십 1년마다 기기 종류별로 %1대까지 등록할 수 있습니다. 비활성으로 바꾼 "
                        "기기도 멤버십을 갱신할 때까지 자리를 차지합니다.")
                         .arg(PortalDeviceList::slotLimit));
    footerLayout->addWidget(info);
    cardLayout->addWidget(m_footer);
    m_overlay = new VeskLoadingOverlay(card);
    frame->addWidget(card, 1);

    auto *registrationCard = new LibraryFill(VeskColor::surface, page);
    registrationCard->setObjectName(QStringLiteral("deviceRegistrationCard"));
    registrationCard->setShape(12, VeskColor::hairline, 1);
    auto *registrationLayout = WidgetBox::columnLayout(0, registrationCard);
    registrationLayout->setContentsMargins(1, 1, 1, 1);
    // At the largest text sizes the pane is taller than the window: it scrolls inside its card.
    // 360 wide, wider where a line of the pane (a button at a large text size) needs more.
    auto *registrationScroll = new VeskColumnScroll(360, registrationCard);
    registrationScroll->setFrameShape(QFrame::NoFrame);
    registrationScroll->viewport()->setAutoFillBackground(false);
    m_registration = new DeviceRegistrationPane(controller, std::move(credentials), std::move(onRegistered),
                                                std::move(readConnected), registrationScroll);
    registrationScroll->setWidget(m_registration);
    registrationLayout->addWidget(registrationScroll);
    registrationCard->setSizePolicy(QSizePolicy::Fixed, registrationCard->sizePolicy().verticalPolicy());
    frame->addWidget(registrationCard);

    connect(&m_controller, &AppleDevicesController::changed, this, &AppleDevicesView::scheduleRefresh);
    refresh();
}

// The controller outlives the view and may report changes while the view is taken down.
AppleDevicesView::~AppleDevicesView() {
    disconnect(&m_controller, nullptr, this, nullptr);
}

QList<RemoteDevice> AppleDevicesView::filteredDevices() const {
    return PortalDeviceList::filtered(m_controller.devices(), m_filter, m_search->text());
}

void AppleDevicesView::setFilter(PortalDeviceList::Filter filter) {
    m_filter = filter;
    m_chips->setSelection(int(PortalDeviceList::allFilters().indexOf(filter)));
    m_shown->refilter();
    refreshList();
}

QStringList AppleDevicesView::shownDeviceIDs() const {
    QStringList ids;
    if (m_stack->currentWidget() != m_rows) return ids;
    for (int i = 0; i < m_shown->rowCount(); ++i)
        if (const DeviceListRow *row = KeyedListModel<DeviceListRow>::rowAt(m_shown->index(i, 0)))
            ids << row->device.id;
    return ids;
}

QList<QWidget *> AppleDevicesView::slotCapsules() const {
    QList<QWidget *> capsules;
    for (int i = 0; i < m_slotLayout->count(); ++i)
        if (QWidget *w = m_slotLayout->itemAt(i)->widget()) capsules << w;
    return capsules;
}

void AppleDevicesView::scheduleRefresh() {
    if (m_refreshQueued) return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(
        this, [this] { refresh(); }, Qt::QueuedConnection);
}

void AppleDevicesView::refresh() {
    m_refreshQueued = false;
    // A reload keeps the list and dims it; the first load replaces it with an indicator.
    m_overlay->setActive(m_controller.isLoading() && m_controller.hasLoaded(), tr("기기 목록을 불러오는 중…"));
    PortalViewParts::clear(m_slotLayout);
    for (const DeviceSlots::Usage &usage : DeviceSlots::usage(m_controller.devices()))
        m_slotLayout->addWidget(slotCapsule(usage, m_footer));
    refreshList();
    m_registration->refresh();
}

void AppleDevicesView::refreshList() {
    PortalViewParts::clear(m_bodyLayout);
    if (m_controller.isLoading() && !m_controller.hasLoaded()) {
        m_bodyLayout->addStretch(1);
        m_bodyLayout->addWidget(new VeskLoadingIndicator(tr("기기 목록을 불러오는 중…"), std::nullopt,
                                                         VeskLoadingIndicator::ControlSize::regular, m_body),
                                0, Qt::AlignHCenter);
        m_bodyLayout->addStretch(1);
        m_stack->setCurrentWidget(m_body);
        return;
    }
    // Every device in the controller's order; the filter's own rule picks the rows shown.
    const QSet<QString> &fresh = m_controller.justRegisteredIDs();
    QList<DeviceListRow> rows;
    rows.reserve(m_controller.devices().size());
    for (const RemoteDevice &device : m_controller.devices())
        rows.append({device, fresh.contains(device.id)});
    m_model->setRows(std::move(rows));
    if (m_shown->rowCount() == 0) {
        m_bodyLayout->addStretch(1);
        m_bodyLayout->addWidget(deviceListNote(m_controller.devices().isEmpty() ? tr("등록된 기기가 없습니다.")
                                                                                : tr("조건에 맞는 기기가 없습니다."),
                                               m_body));
        m_bodyLayout->addStretch(1);
        m_stack->setCurrentWidget(m_body);
        return;
    }
    m_stack->setCurrentWidget(m_rows);
}
