#include "portal/views/AppleDevicesView.h"

#include "base/DateText.h"
#include "kit/VeskTextScale.h"
#include "portal/AppleDevicesController.h"
#include "portal/views/DeviceRegistrationPane.h"
#include "portal/views/PortalViewParts.h"
#include "provisioning/views/LibraryParts.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The column widths every row and the header share, so the columns line up.
constexpr int classWidth = 96;
constexpr int statusWidth = 52;
constexpr int dateWidth = 84;

// A column of the list: its width grows with the text size, so a date still fits at the largest.
class ColumnCell : public QWidget {
public:
    ColumnCell(QWidget *content, int width) : QWidget(content->parentWidget()), m_width(width) {
        auto *layout = LibraryParts::column(this, 0);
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
    auto *layout = LibraryParts::row(12);
    layout->addWidget(first, 1);
    layout->addWidget(new ColumnCell(second, classWidth));
    layout->addWidget(new ColumnCell(third, statusWidth));
    layout->addWidget(new ColumnCell(fourth, dateWidth));
    return layout;
}

bool isDisabled(const RemoteDevice &device) {
    return device.status.toUpper() == QLatin1String("DISABLED");
}

class DeviceRow : public LibraryFill {
public:
    DeviceRow(const RemoteDevice &device, bool fresh, QWidget *parent)
        : LibraryFill(fresh ? VeskTint(VeskTint(VeskColor::ok).resolve(0.08)) : VeskTint(VeskColor::canvas), parent),
          m_udid(device.udid) {
        setObjectName(QStringLiteral("portalDeviceRow"));
        setProperty("deviceID", device.id);
        setShape(8);
        const bool disabled = isDisabled(device);
        const VeskColor ink = disabled ? VeskColor::inkTertiary : VeskColor::ink;

        auto *first = new QWidget(this);
        auto *firstLayout = LibraryParts::column(first, 3);
        auto *nameRow = LibraryParts::row(6);
        auto *name = new VeskLabel(device.name, 12.5, fresh ? QFont::DemiBold : QFont::Medium, ink, first);
        name->setWrap(true);
        nameRow->addWidget(name, 1);
        if (fresh)
            nameRow->addWidget(new VeskTag(AppleDevicesView::tr("방금 등록"), VeskColor::ok, std::nullopt, first));
        firstLayout->addLayout(nameRow);
        auto *udid = new VeskLabel(device.udid, 11.5, QFont::Normal, VeskColor::inkSecondary, first);
        udid->setFontSpec(11.5, QFont::Normal, true);
        udid->setElide(Qt::ElideMiddle);
        udid->setToolTip(device.udid.toHtmlEscaped());
        firstLayout->addWidget(udid);

        auto *kind = new VeskLabel(device.deviceClassName(), 12.5, QFont::Normal, ink, this);
        auto *status =
            disabled ? new VeskLabel(AppleDevicesView::tr("비활성"), 12.5, QFont::Normal, VeskColor::inkTertiary, this)
                     : new VeskLabel(AppleDevicesView::tr("활성"), 12.5, QFont::Normal, VeskColor::ok, this);
        auto *date = new VeskLabel(device.addedDate ? DateText::day(*device.addedDate) : QStringLiteral("\u2014"), 12.5,
                                   QFont::Normal, VeskColor::inkSecondary, this);
        auto *layout = deviceRowLayout(first, kind, status, date);
        layout->setContentsMargins(14, 9, 14, 9);
        setLayout(layout);
    }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override {
        QMenu menu(this);
        menu.addAction(AppleDevicesView::tr("UDID 복사"), this,
                       [udid = m_udid] { QGuiApplication::clipboard()->setText(udid); });
        menu.exec(event->globalPos());
    }

private:
    QString m_udid;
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
    auto *layout = LibraryParts::column(capsule, 0);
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
    auto *outer = LibraryParts::column(this, 0);
    outer->addWidget(page);
    auto *frame = LibraryParts::row(16);
    page->setLayout(frame);
    frame->setContentsMargins(20, 16, 20, 16);

    auto *card = new LibraryFill(VeskColor::surface, page);
    card->setObjectName(QStringLiteral("deviceListCard"));
    card->setShape(12, VeskColor::hairline, 1);
    auto *cardLayout = LibraryParts::column(card, 0);
    cardLayout->setContentsMargins(1, 1, 1, 1);

    auto *searchRow = LibraryParts::row(10);
    searchRow->setContentsMargins(14, 14, 14, 14);
    m_search = new QLineEdit(card);
    m_search->setObjectName(QStringLiteral("deviceSearch"));
    m_search->setFrame(false);
    m_search->setPlaceholderText(tr("이름, UDID 검색"));
    connect(m_search, &QLineEdit::textChanged, this, [this] { refreshList(); });
    searchRow->addWidget(new VeskFieldChrome(m_search, false, card), 1);
    QStringList chipTitles;
    for (PortalDeviceList::Filter filter : PortalDeviceList::allFilters())
        chipTitles << PortalDeviceList::title(filter);
    m_chips = new VeskCapsuleTabs(chipTitles, 0, card);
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

    m_scroll = new QScrollArea(card);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_body = new LibraryFill(VeskColor::surface, m_scroll);
    m_bodyLayout = LibraryParts::column(m_body, 2);
    m_bodyLayout->setContentsMargins(12, 8, 12, 8);
    m_scroll->setWidget(m_body);
    cardLayout->addWidget(m_scroll, 1);
    cardLayout->addWidget(LibraryParts::divider(card));

    m_footer = new QWidget(card);
    auto *footerLayout = LibraryParts::row(6);
    footerLayout->setContentsMargins(16, 12, 16, 12);
    m_footer->setLayout(footerLayout);
    footerLayout->addWidget(new VeskLabel(tr("기기 한도"), 11.5, QFont::DemiBold, VeskColor::inkSecondary, m_footer));
    auto *slotRow = LibraryParts::row(6);
    footerLayout->addLayout(slotRow);
    m_slotLayout = slotRow;
    footerLayout->addStretch(1);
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
    registrationCard->setFixedWidth(360);
    auto *registrationLayout = LibraryParts::column(registrationCard, 0);
    registrationLayout->setContentsMargins(1, 1, 1, 1);
    // At the largest text sizes the pane is taller than the window: it scrolls inside its card.
    auto *registrationScroll = new QScrollArea(registrationCard);
    registrationScroll->setFrameShape(QFrame::NoFrame);
    registrationScroll->setWidgetResizable(true);
    registrationScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    registrationScroll->viewport()->setAutoFillBackground(false);
    m_registration = new DeviceRegistrationPane(controller, std::move(credentials), std::move(onRegistered),
                                                std::move(readConnected), registrationScroll);
    registrationScroll->setWidget(m_registration);
    registrationLayout->addWidget(registrationScroll);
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
    refreshList();
}

QList<QWidget *> AppleDevicesView::rows() const {
    QList<QWidget *> rows;
    for (int i = 0; i < m_bodyLayout->count(); ++i)
        if (QWidget *w = m_bodyLayout->itemAt(i)->widget(); w && w->objectName() == QLatin1String("portalDeviceRow"))
            rows << w;
    return rows;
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
        return;
    }
    const QList<RemoteDevice> shown = filteredDevices();
    if (shown.isEmpty()) {
        m_bodyLayout->addStretch(1);
        m_bodyLayout->addWidget(deviceListNote(m_controller.devices().isEmpty() ? tr("등록된 기기가 없습니다.")
                                                                                : tr("조건에 맞는 기기가 없습니다."),
                                               m_body));
        m_bodyLayout->addStretch(1);
        return;
    }
    const QSet<QString> &fresh = m_controller.justRegisteredIDs();
    for (const RemoteDevice &device : shown)
        m_bodyLayout->addWidget(new DeviceRow(device, fresh.contains(device.id), m_body));
    m_bodyLayout->addStretch(1);
}
