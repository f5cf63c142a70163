#include "provisioning/views/ProfileDetailPane.h"

#include "base/CodeSignIdentity.h"
#include "base/TextRules.h"
#include "kit/VeskTextScale.h"
#include "platform/FileReveal.h"
#include "platform/PlatformWords.h"
#include "provisioning/ProfileLibraryController.h"
#include "provisioning/views/LibraryChips.h"
#include "provisioning/views/LibraryParts.h"
#include "ui/ExpiryBadge.h"
#include "ui/FlowLayout.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"
#include "ui/WidgetBox.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The "상세" row: a chevron, the title and what is known of the details; a click opens or closes.
class DetailDisclosure : public QAbstractButton {
public:
    explicit DetailDisclosure(QWidget *parent) : QAbstractButton(parent) {
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(); }
    QSize minimumSizeHint() const override { return layout() ? layout()->minimumSize() : QSize(); }

protected:
    void paintEvent(QPaintEvent *) override {}
};

VeskLabel *detailText(const QString &text, double points, VeskTint color, QWidget *parent) {
    return new VeskLabel(text, points, QFont::Normal, color, parent);
}

QString detailYesNo(bool value) { return value ? ProfileDetailPane::tr("예") : ProfileDetailPane::tr("아니오"); }

QString detailJoined(const QStringList &values) {
    return values.isEmpty() ? QStringLiteral("—") : values.join(QStringLiteral(", "));
}

} // namespace

ProfileDetailPane::ProfileDetailPane(ProfileLibraryController &library, const IPAProvisioningProfile &profile,
                                     Expansion expansion, QWidget *parent)
    : QWidget(parent), m_library(library), m_profile(profile), m_expansion(std::move(expansion)) {
    setObjectName(QStringLiteral("profileDetail"));
    auto *layout = WidgetBox::columnLayout(8, this);
    const QDateTime now = library.now();
    const bool expired = profile.expirationDate && *profile.expirationDate < now;

    // Header: name, badge, status and the compare pick.
    auto *header = WidgetBox::rowLayout(8);
    auto *name = new VeskLabel(TextRules::shownName(profile.name), 12.5, QFont::DemiBold, VeskColor::ink, this);
    name->setWrap(true);
    name->setMaxLines(2);
    header->addWidget(name, 1);
    // An expired profile's badge says "만료됨" already: the status beside it is for a valid one.
    header->addWidget(new ExpiryBadge(profile.expirationDate, now, this));
    if (!expired) header->addWidget(new VeskLabel(tr("유효"), 11, QFont::DemiBold, VeskColor::ok, this));
    const std::optional<QString> letter = library.compareLabel(profile.uuid);
    if (letter) {
        auto *button = new VeskFilledButton(tr("비교 %1").arg(*letter), 22, this);
        button->setToolTip(tr("비교 대상 %1 에서 빼기").arg(*letter));
        m_compare = button;
    } else {
        auto *button = new VeskOutlineButton(tr("비교"), false, 22, this);
        button->setToolTip(pickHelp(int(library.compareUUIDs().size())));
        m_compare = button;
    }
    m_compare->setObjectName(QStringLiteral("comparePick"));
    connect(m_compare, &QAbstractButton::clicked, this, [this] { m_library.toggleCompare(m_profile.uuid); });
    header->addWidget(m_compare);
    layout->addLayout(header);

    // Expiry, UUID and location.
    VeskColor expiryColor = VeskColor::ink;
    if (expired)
        expiryColor = VeskColor::bad;
    else if (CodeSignIdentity::isExpiringSoon(profile.expirationDate, now))
        expiryColor = VeskColor::warn;
    layout->addWidget(LibraryParts::infoRow(tr("만료일"), LibraryTexts::dateText(profile.expirationDate), false,
                                            expiryColor, this));
    layout->addWidget(LibraryParts::infoRow(QStringLiteral("UUID"), profile.uuid, true, VeskColor::ink, this));
    layout->addWidget(LibraryParts::infoRow(tr("위치"), profile.locationLabel(), false, VeskColor::ink, this));

    // The file actions: only requests; the screen confirms a deletion. The second goes under the
    // first where the pane is too narrow for both.
    auto *actionsBox = new QWidget(this);
    auto *actions = new FlowLayout(8, actionsBox);
    actions->setContentsMargins(0, 0, 0, 0);
    auto *reveal = new VeskOutlineButton(PlatformWords::fileManagerName(), false, 26, this);
    reveal->setObjectName(QStringLiteral("revealFile"));
    reveal->setSymbol(QStringLiteral("folder"));
    connect(reveal, &QAbstractButton::clicked, this, [path = profile.filePath] { FileReveal::instance().reveal({path}); });
    auto *remove = new VeskOutlineButton(tr("이 파일만 삭제"), true, 26, this);
    remove->setObjectName(QStringLiteral("deleteOne"));
    remove->setSymbol(QStringLiteral("trash"));
    connect(remove, &QAbstractButton::clicked, this, [this] { m_library.requestDelete({m_profile}); });
    actions->addWidget(reveal);
    actions->addWidget(remove);
    layout->addWidget(actionsBox);

    addDetails(layout);
}

QString ProfileDetailPane::pickHelp(int pickCount) {
    return pickCount >= 2 ? tr("비교 대상으로 고르기 (먼저 고른 A 가 빠집니다)") : tr("비교 대상으로 고르기 (최대 2개)");
}

QString ProfileDetailPane::entitlementLines(const ProvisioningProfileDetails &details) {
    QStringList lines;
    for (const EntitlementEntry &entry : details.entitlements)
        lines << entry.key + QStringLiteral(" = ") + entry.value;
    return lines.join(QLatin1Char('\n'));
}

int ProfileDetailPane::deviceListHeight(int deviceCount) { return std::min(deviceCount * 18 + 16, 160); }

void ProfileDetailPane::addDetails(QVBoxLayout *layout) {
    const QString uuid = m_profile.uuid;
    const bool open = m_expansion.isOpen && m_expansion.isOpen(uuid);
    const auto found = m_library.details().constFind(uuid);
    const ProvisioningProfileDetails *details = found == m_library.details().cend() ? nullptr : &*found;
    const bool reading = m_library.isReadingDetails(uuid);

    auto *toggle = new DetailDisclosure(this);
    toggle->setObjectName(QStringLiteral("detailsToggle"));
    m_toggle = toggle;
    auto *label = new QHBoxLayout(toggle);
    label->setContentsMargins(0, 0, 0, 0);
    label->setSpacing(6);
    label->addWidget(new VeskSymbolView(open ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"), 10,
                                        QFont::DemiBold, VeskColor::inkSecondary, true, 1.15, toggle));
    label->addWidget(new VeskLabel(tr("상세"), 12, QFont::Medium, VeskColor::inkSecondary, toggle));
    if (details) {
        const QString devices = details->provisionsAllDevices ? tr("모두") : QString::number(details->devices.size());
        label->addWidget(detailText(tr("기기 %1 · 인증서 %2 · 엔타이틀먼트 %3")
                                       .arg(devices)
                                       .arg(details->certificates.size())
                                       .arg(details->entitlements.size()),
                                   11, VeskColor::inkTertiary, toggle));
    } else if (reading) {
        label->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::mini, toggle));
    }
    label->addStretch();
    connect(toggle, &QAbstractButton::clicked, this, [this, uuid, open] {
        if (m_expansion.setOpen)
            m_expansion.setOpen(uuid, !open);
        if (!open)
            m_library.startDetailsLoad({uuid});
    });
    layout->addWidget(toggle);
    if (!open)
        return;

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("detailsContent"));
    auto *body = WidgetBox::columnLayout(12, content);
    body->setContentsMargins(0, 8, 0, 0);
    if (details) {
        addDetailsBody(body, *details);
    } else if (reading) {
        auto *line = WidgetBox::rowLayout(8);
        line->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, content));
        line->addWidget(detailText(tr("상세를 읽는 중…"), 12, VeskColor::inkTertiary, content));
        line->addStretch();
        body->addLayout(line);
    } else {
        auto *line = WidgetBox::rowLayout(8);
        line->addWidget(detailText(tr("상세를 읽지 못했습니다."), 12, VeskColor::inkTertiary, content));
        auto *retry = new VeskOutlineButton(tr("다시 읽기"), false, 22, content);
        retry->setObjectName(QStringLiteral("retryDetails"));
        connect(retry, &QAbstractButton::clicked, this, [this, uuid] { m_library.startDetailsLoad({uuid}); });
        line->addWidget(retry);
        line->addStretch();
        body->addLayout(line);
    }
    layout->addWidget(content);
}

void ProfileDetailPane::addDetailsBody(QVBoxLayout *body, const ProvisioningProfileDetails &d) {
    QWidget *owner = body->parentWidget();
    const QDateTime now = m_library.now();
    const QList<std::pair<QString, QString>> rows{
        {tr("팀"), detailJoined(d.teamIdentifiers)},
        {QStringLiteral("App ID Prefix"), detailJoined(d.appIDPrefixes)},
        {tr("플랫폼"), detailJoined(d.platforms)},
        {tr("생성일"), LibraryTexts::dateText(d.creationDate)},
        {tr("버전"), d.version ? QString::number(*d.version) : QStringLiteral("—")},
        {QStringLiteral("TTL"), d.timeToLive ? tr("%n일", nullptr, int(*d.timeToLive)) : QStringLiteral("—")},
        {tr("Xcode 관리"), detailYesNo(d.isXcodeManaged)},
        {tr("DER 포함"), detailYesNo(d.hasDEREncodedProfile)},
    };
    QStringList column;
    for (const auto &row : rows) column << row.first;
    for (qsizetype i = 0; i < rows.size(); ++i) // the team and the prefixes are identifiers
        body->addWidget(LibraryParts::infoRow(rows.at(i).first, rows.at(i).second, i < 2, VeskColor::ink, owner, column));

    // Devices.
    auto *devices = WidgetBox::columnLayout(6, nullptr);
    auto *deviceHeader = WidgetBox::rowLayout(8);
    deviceHeader->addWidget(new VeskOverline(d.provisionsAllDevices ? tr("기기 · 모든 기기")
                                                                    : tr("기기 %1").arg(d.devices.size()),
                                             owner));
    deviceHeader->addStretch();
    if (!d.devices.isEmpty()) {
        auto *copy = new VeskOutlineButton(tr("UDID 복사"), false, 22, owner);
        copy->setObjectName(QStringLiteral("copyUDIDs"));
        copy->setToolTip(tr("UDID %n개를 줄바꿈으로 복사", nullptr, int(d.devices.size())));
        connect(copy, &QAbstractButton::clicked, this, [this, uuid = d.uuid] { m_library.copyDeviceUDIDs(uuid); });
        deviceHeader->addWidget(copy);
    }
    devices->addLayout(deviceHeader);
    if (d.devices.isEmpty()) {
        devices->addWidget(detailText(d.provisionsAllDevices ? tr("기기 목록 없이 모든 기기에서 동작합니다.")
                                                             : tr("등록된 기기가 없습니다."),
                                     12, VeskColor::inkTertiary, owner));
    } else {
        auto *well = new LibraryFill(VeskColor::sunken, owner);
        well->setShape(8);
        auto *wellLayout = WidgetBox::columnLayout(0, well);
        auto *scroll = new QScrollArea(well);
        scroll->setObjectName(QStringLiteral("deviceList"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->viewport()->setAutoFillBackground(false);
        auto *list = new QWidget;
        list->setAutoFillBackground(false);
        auto *lines = WidgetBox::columnLayout(2, list, QMargins(8, 8, 8, 8));
        auto *udids = new VeskSelectableText(d.devices.join(QLatin1Char('\n')), 11.5, QFont::Normal, VeskColor::ink, list);
        udids->setFontSpec(11.5, QFont::Normal, true);
        lines->addWidget(udids);
        scroll->setWidget(list);
        const int count = int(d.devices.size());
        VeskStyle::follow(scroll, [scroll, count] {
            scroll->setFixedHeight(VeskTextScale::scaledHeight(ProfileDetailPane::deviceListHeight(count)));
        });
        wellLayout->addWidget(scroll);
        devices->addWidget(well);
    }
    body->addLayout(devices);

    // Certificates.
    auto *certificates = WidgetBox::columnLayout(6, nullptr);
    certificates->addWidget(new VeskOverline(tr("인증서 %1").arg(d.certificates.size()), owner));
    if (d.certificates.isEmpty())
        certificates->addWidget(detailText(tr("인증서를 읽지 못했습니다."), 12, VeskColor::inkTertiary, owner));
    for (const ProfileCertificate &certificate : d.certificates) {
        auto *line = new QWidget(owner);
        line->setObjectName(QStringLiteral("certificateRow"));
        auto *row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        auto *summary = new VeskLabel(certificate.summary.isEmpty() ? tr("(이름 없음)") : certificate.summary, 12,
                                      QFont::Normal, VeskColor::ink, line);
        summary->setElide(Qt::ElideMiddle);
        summary->setToolTip((QStringLiteral("SHA-1 ") + certificate.sha1 + QStringLiteral("\nSHA-256 ") + certificate.sha256
                             + tr("\n일련번호 ") + certificate.serial)
                                .toHtmlEscaped());
        auto *prefix = new VeskLabel(certificate.sha1.left(8), 11.5, QFont::Normal, VeskColor::inkTertiary, line);
        prefix->setFontSpec(11.5, QFont::Normal, true);
        prefix->setToolTip(certificate.sha1);
        const bool certificateExpired = certificate.notAfter && *certificate.notAfter < now;
        row->addWidget(summary, 1);
        row->addWidget(prefix);
        row->addSpacing(4);
        row->addWidget(detailText(certificate.expiryText(), 11, certificateExpired ? VeskColor::bad : VeskColor::inkSecondary,
                                 line));
        row->addWidget(new ExpiryBadge(certificate.notAfter, now, line));
        line->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(line, &QWidget::customContextMenuRequested, this, [this, line, certificate](const QPoint &at) {
            QMenu menu(line);
            menu.addAction(tr("SHA-1 복사"), this, [this, sha = certificate.sha1] { m_library.copyToPasteboard(sha); });
            menu.addAction(tr("SHA-256 복사"), this,
                           [this, sha = certificate.sha256] { m_library.copyToPasteboard(sha); });
            menu.exec(line->mapToGlobal(at));
        });
        certificates->addWidget(line);
    }
    body->addLayout(certificates);

    // Entitlements.
    auto *entitlements = WidgetBox::columnLayout(6, nullptr);
    auto *entitlementHeader = WidgetBox::rowLayout(8);
    entitlementHeader->addWidget(new VeskOverline(tr("엔타이틀먼트 %1").arg(d.entitlements.size()), owner));
    entitlementHeader->addStretch();
    if (!d.entitlements.isEmpty()) {
        auto *copy = new VeskOutlineButton(tr("복사"), false, 22, owner);
        copy->setObjectName(QStringLiteral("copyEntitlements"));
        connect(copy, &QAbstractButton::clicked, this,
                [this, text = entitlementLines(d)] { m_library.copyToPasteboard(text); });
        entitlementHeader->addWidget(copy);
    }
    entitlements->addLayout(entitlementHeader);
    if (d.entitlements.isEmpty()) {
        entitlements->addWidget(detailText(tr("엔타이틀먼트가 없습니다."), 12, VeskColor::inkTertiary, owner));
    } else {
        auto *well = new LibraryFill(VeskColor::sunken, owner);
        well->setShape(8);
        auto *rows = WidgetBox::columnLayout(3, well, QMargins(8, 8, 8, 8));
        for (const EntitlementEntry &entry : d.entitlements) {
            auto *row = WidgetBox::rowLayout(6);
            auto *key = new VeskSelectableText(entry.key, 11.5, QFont::Normal, VeskColor::inkSecondary, well);
            key->setFontSpec(11.5, QFont::Normal, true);
            auto *equals = new VeskLabel(QStringLiteral("="), 11.5, QFont::Normal, VeskColor::inkTertiary, well);
            equals->setFontSpec(11.5, QFont::Normal, true);
            auto *value = new VeskSelectableText(entry.value, 11.5, QFont::Normal, VeskColor::ink, well);
            value->setFontSpec(11.5, QFont::Normal, true);
            value->setMaxLines(3);
            value->setToolTip(entry.value.toHtmlEscaped());
            row->addWidget(key, 0, Qt::AlignTop);
            row->addWidget(equals, 0, Qt::AlignTop);
            row->addWidget(value, 1, Qt::AlignTop);
            rows->addLayout(row);
        }
        entitlements->addWidget(well);
    }
    body->addLayout(entitlements);
}
