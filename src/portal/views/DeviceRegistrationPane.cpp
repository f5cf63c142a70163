#include "portal/views/DeviceRegistrationPane.h"
#include "portal/views/ProfileSheetParts.h"

#include "base/TextRules.h"
#include "kit/KitText.h"
#include "platform/OffThreadTask.h"
#include "platform/PlatformWords.h"
#include "platform/ResultGuard.h"
#include "portal/AppleDevicesController.h"
#include "provisioning/views/LibraryParts.h"
#include "ui/FieldLength.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextBox.h"
#include "ui/WidgetBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Where the UDID of a device is found. The Mac shows it in Finder; elsewhere the connected-device
// reader asks libimobiledevice, whose idevice_id prints it too.
QString udidHelp() {
    if (PlatformWords::current() == PlatformWords::Desktop::mac)
        return DeviceRegistrationPane::tr(
                   "Mac 에 연결 → %1에서 기기 선택 → 기기 이름 아래 정보를 눌러 UDID 가 보이면 우클릭 › 복사. "
                   "Xcode › Window › Devices and Simulators 의 Identifier 도 같습니다.")
            .arg(PlatformWords::fileManagerName());
    return DeviceRegistrationPane::tr("기기를 USB 로 연결하고 「이 컴퓨터 신뢰」를 누른 뒤 아래 「연결된 기기에서 읽기」로 "
                                      "채우세요. 터미널의 idevice_id -l 이 보여 주는 UDID 를 붙여넣어도 됩니다.");
}

} // namespace

DeviceRegistrationPane::DeviceRegistrationPane(AppleDevicesController &controller,
                                               std::function<AppleConnectCredentials()> credentials,
                                               std::function<void(const QList<RemoteDevice> &)> onRegistered,
                                               ConnectedDeviceReader readConnected, QWidget *parent)
    : QWidget(parent), m_controller(controller), m_credentials(std::move(credentials)),
      m_onRegistered(std::move(onRegistered)), m_readConnected(std::move(readConnected)) {
    setObjectName(QStringLiteral("deviceRegistrationPane"));
    setAutoFillBackground(false);
    auto *layout = WidgetBox::columnLayout(14, this, QMargins(16, 16, 16, 16));
    layout->addWidget(new VeskOverline(tr("기기 추가"), this));

    m_modes = new VeskCapsuleTabs({PortalDeviceList::title(PortalDeviceList::AddMode::one),
                                   PortalDeviceList::title(PortalDeviceList::AddMode::paste)},
                                  0, this);
    m_modes->setAccessibleName(tr("추가 방법"));
    connect(m_modes, &VeskCapsuleTabs::selectionChanged, this, [this](int index) {
        setMode(index == 1 ? PortalDeviceList::AddMode::paste : PortalDeviceList::AddMode::one);
    });
    layout->addWidget(m_modes, 0, Qt::AlignLeft);

    // The two modes' inputs stand in one column with only the current one shown: a stacked
    // layout would keep the taller paste box's height under the single device's two fields.
    auto *inputs = new QWidget(this);
    auto *inputsLayout = WidgetBox::columnLayout(0, inputs);
    auto *one = new QWidget(inputs);
    auto *oneLayout = WidgetBox::columnLayout(14, one);
    m_name = new QLineEdit(one);
    FieldLength::hold(m_name, FieldLength::name);
    m_name->setObjectName(QStringLiteral("deviceName"));
    m_name->setFrame(false);
    m_name->setPlaceholderText(tr("예: QA iPhone 15"));
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_form.name = text;
        refresh();
    });
    oneLayout->addWidget(ProfileSheetParts::labelled(tr("이름"), new VeskFieldChrome(m_name, false, one), one));
    auto *udidBox = new QWidget(one);
    auto *udidLayout = WidgetBox::columnLayout(4, udidBox);
    m_udid = new QLineEdit(udidBox);
    FieldLength::hold(m_udid, FieldLength::name);
    m_udid->setObjectName(QStringLiteral("deviceUDID"));
    m_udid->setFrame(false);
    m_udid->setPlaceholderText(QStringLiteral("00008130-000A1B2C3D4E5F60"));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(12);
    m_udid->setFont(mono);
    connect(m_udid, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_form.udid = text;
        refresh();
    });
    udidLayout->addWidget(new VeskFieldChrome(m_udid, false, udidBox));
    m_udidCheck = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::ok, udidBox);
    m_udidCheck->setWrap(true);
    udidLayout->addWidget(m_udidCheck);
    oneLayout->addWidget(ProfileSheetParts::labelled(QStringLiteral("UDID"), udidBox, one));
    inputsLayout->addWidget(one);
    m_oneInputs = one;

    auto *paste = new QWidget(inputs);
    auto *pasteLayout = WidgetBox::columnLayout(4, paste);
    m_bulk = new VeskTextBox(FieldLength::page, paste);
    m_bulk->setObjectName(QStringLiteral("deviceLines"));
    m_bulk->setFrameShape(QFrame::NoFrame);
    QFont bulkFont = mono;
    bulkFont.setPointSizeF(11.5);
    m_bulk->setFont(bulkFont);
    m_bulk->setFixedHeight(120);
    connect(m_bulk, &QPlainTextEdit::textChanged, this, [this] {
        m_form.bulkText = m_bulk->toPlainText();
        refresh();
    });
    pasteLayout->addWidget(new VeskFieldChrome(m_bulk, false, paste));
    m_summary = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkTertiary, paste);
    m_summary->setWrap(true);
    pasteLayout->addWidget(m_summary);
    m_pasteInputs =
        ProfileSheetParts::labelled(tr("한 줄에 한 대 · 이름과 UDID (탭 · 쉼표로 구분, 순서 무관)"), paste, inputs);
    inputsLayout->addWidget(m_pasteInputs);
    layout->addWidget(inputs);

    m_platform = new QComboBox(this);
    m_platform->setObjectName(QStringLiteral("devicePlatform"));
    m_platform->addItem(QStringLiteral("iOS · iPadOS"), QStringLiteral("IOS"));
    m_platform->addItem(QStringLiteral("macOS"), QStringLiteral("MAC_OS"));
    connect(m_platform, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_form.platform = m_platform->itemData(index).toString(); });
    layout->addWidget(
        ProfileSheetParts::labelled(tr("플랫폼"), new PickerChrome(m_platform, 200, std::nullopt, this), this));

    auto *help = new LibraryFill(VeskColor::canvas, this);
    help->setShape(8);
    auto *helpLayout = WidgetBox::columnLayout(6, help, QMargins(12, 12, 12, 12));
    helpLayout->addWidget(new VeskLabel(tr("UDID 찾는 법"), 12, QFont::DemiBold, VeskColor::ink, help));
    auto *helpText = new VeskLabel(udidHelp(), 11.5, QFont::Normal, VeskColor::inkSecondary, help);
    helpText->setWrap(true);
    helpLayout->addWidget(helpText);
    auto *readRow = WidgetBox::rowLayout(8);
    auto *read = new VeskOutlineButton(tr("연결된 기기에서 읽기"), false, 26, help);
    read->setObjectName(QStringLiteral("readConnectedDevices"));
    connect(read, &QAbstractButton::clicked, this, &DeviceRegistrationPane::readConnectedDevices);
    m_read = read;
    readRow->addWidget(read);
    m_connectedMenu = new QToolButton(help);
    m_connectedMenu->setObjectName(QStringLiteral("connectedDevicesMenu"));
    m_connectedMenu->setPopupMode(QToolButton::InstantPopup);
    m_connectedMenu->setMenu(new QMenu(m_connectedMenu));
    readRow->addWidget(m_connectedMenu);
    readRow->addStretch(1);
    helpLayout->addLayout(readRow);
    m_readErrorLabel = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::bad, help);
    m_readErrorLabel->setWrap(true);
    helpLayout->addWidget(m_readErrorLabel);
    layout->addWidget(help);

    m_noticeHost = new QWidget(this);
    WidgetBox::columnLayout(0, m_noticeHost);
    layout->addWidget(m_noticeHost);
    layout->addStretch(1);

    m_pickProfile = new QCheckBox(this);
    m_pickProfile->setChecked(true);
    connect(m_pickProfile, &QCheckBox::toggled, this, [this](bool on) { m_form.pickProfileAfterRegistering = on; });
    layout->addWidget(ProfileSheetParts::wrappedCheck(m_pickProfile, tr("등록 후 이 기기를 넣을 프로파일 고르기"), 11, this));
    auto *registerButton = new VeskFilledButton(QString(), 36, this);
    registerButton->setObjectName(QStringLiteral("registerDevices"));
    connect(registerButton, &QAbstractButton::clicked, this, &DeviceRegistrationPane::startRegistration);
    m_register = registerButton;
    layout->addWidget(registerButton);
    refresh();
}

void DeviceRegistrationPane::setMode(PortalDeviceList::AddMode mode) {
    m_form.mode = mode;
    refresh();
}

void DeviceRegistrationPane::refresh() {
    const bool paste = m_form.mode == PortalDeviceList::AddMode::paste;
    if (m_modes->selection() != (paste ? 1 : 0)) m_modes->setSelection(paste ? 1 : 0);
    m_oneInputs->setVisible(!paste);
    m_pasteInputs->setVisible(paste);

    const auto check = m_form.udidCheckLine(m_controller);
    m_udidCheck->setVisible(check.has_value());
    if (check) {
        m_udidCheck->setText(check->text);
        m_udidCheck->setColor(check->isError ? VeskColor::bad : VeskColor::ok);
    }
    const DeviceRegistrationForm::Line summary = m_form.pasteSummary(m_controller);
    m_summary->setText(summary.text);
    m_summary->setColor(summary.isError ? VeskColor::bad : VeskColor::inkTertiary);

    m_read->setEnabled(!m_isReadingDevices && m_readConnected);
    m_connectedMenu->setVisible(!m_connectedDevices.isEmpty());
    m_connectedMenu->setText(tr("기기 %n대", nullptr, int(m_connectedDevices.size())));
    m_readErrorLabel->setVisible(!m_readError.isEmpty());
    m_readErrorLabel->setText(m_readError);

    if (m_controller.notice() != m_shownNotice || m_controller.noticeIsError() != m_shownNoticeIsError || !m_notice) {
        m_shownNotice = m_controller.notice();
        m_shownNoticeIsError = m_controller.noticeIsError();
        delete m_notice;
        m_notice = nullptr;
        if (!m_shownNotice.isEmpty()) {
            m_notice = new VeskNotice(m_shownNotice, m_shownNoticeIsError ? VeskTone::bad : VeskTone::ok, m_noticeHost);
            m_noticeHost->layout()->addWidget(m_notice);
        }
    }

    const std::optional<QString> blocked = m_form.blockReason(m_controller);
    m_register->setText(m_form.registerButtonTitle());
    m_register->setEnabled(!blocked);
    m_register->setToolTip(blocked ? *blocked : tr("API 키 역할이 Admin 이어야 등록할 수 있습니다"));
}

void DeviceRegistrationPane::startRegistration() {
    if (m_form.blockReason(m_controller)) return;
    registerPending(m_form.pendingEntries(), m_form.platform);
}

// The run finishes even when the pane goes away; its result then stays in the controller only.
QCoro::Task<void> DeviceRegistrationPane::registerPending(QList<DeviceUDID::BulkEntry> entries, QString platform) {
    const ResultGuard guard(this);
    const QList<RemoteDevice> registered =
        co_await m_controller.registerDevices(std::move(entries), std::move(platform), m_credentials());
    if (!guard.stillCurrent() || registered.isEmpty()) co_return;
    m_form.clearShownInputs();
    const QSignalBlocker blockName(m_name), blockUDID(m_udid), blockBulk(m_bulk);
    m_name->setText(m_form.name);
    m_udid->setText(m_form.udid);
    m_bulk->setPlainText(m_form.bulkText);
    refresh();
    if (m_form.pickProfileAfterRegistering && m_onRegistered) m_onRegistered(registered);
}

void DeviceRegistrationPane::readConnectedDevices() {
    if (m_isReadingDevices || !m_readConnected) return;
    m_isReadingDevices = true;
    m_readError.clear();
    refresh();
    runOffThread([read = m_readConnected] {
        return read();
    }).then(this, [this](const Outcome<QList<ConnectedDevice>> &outcome) {
        m_isReadingDevices = false;
        m_connectedDevices.clear();
        if (!outcome) {
            m_readError = outcome.errorText();
        } else {
            for (const ConnectedDevice &device : *outcome)
                if (!device.udid.isEmpty()) m_connectedDevices << device;
            if (m_connectedDevices.size() == 1)
                applyConnectedDevice(m_connectedDevices.first());
            else if (m_connectedDevices.isEmpty())
                m_readError =
                    tr("연결된 기기가 없습니다. USB 로 연결하고 「이 컴퓨터 신뢰」 를 누른 뒤 다시 시도하세요.");
        }
        QMenu *menu = m_connectedMenu->menu();
        menu->clear();
        for (const ConnectedDevice &device : m_connectedDevices)
            // The name is whatever the device's owner typed on it.
            menu->addAction(KitText::menuText(TextRules::shownName(device.name) + QStringLiteral(" · ") +
                                              device.udid.right(6)),
                            this,
                            [this, device] { applyConnectedDevice(device); });
        refresh();
    });
}

void DeviceRegistrationPane::applyConnectedDevice(const ConnectedDevice &device) {
    m_form.mode = PortalDeviceList::AddMode::one;
    m_name->setText(device.name);
    m_udid->setText(device.udid);
    m_platform->setCurrentIndex(0);
    m_form.platform = QStringLiteral("IOS");
    refresh();
}
