#include "portal/views/NewProfileSheet.h"

#include "base/DateText.h"
#include "base/TextRules.h"
#include "platform/Keychain.h"
#include "platform/PlatformWords.h"
#include "portal/NewProfileController.h"
#include "portal/views/PortalViewParts.h"
#include "provisioning/views/LibraryChips.h"
#include "ui/FieldLength.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <cmath>

using namespace ProfileSheetParts;

namespace {

using NewPhase = NewProfileController::PhaseKind;

// A kind chip: the accent fill marks the chosen one, also while it is disabled.
class ChoiceChip : public QAbstractButton {
public:
    ChoiceChip(const QString &text, QWidget *parent) : QAbstractButton(parent) {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        VeskStyle::follow(this);
    }
    void setSelected(bool selected) {
        m_selected = selected;
        update();
    }
    bool isSelected() const { return m_selected; }
    // Its title and a margin either side; 30 high as drawn, taller where the font's lines are.
    QSize sizeHint() const override {
        const QFont font = VeskFont::scaled(12, QFont::DemiBold);
        return {int(std::ceil(QFontMetricsF(font).horizontalAdvance(text()))) + 24,
                std::max(30, VeskStyle::textHeight(font, 8))};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (isDown()) p.setOpacity(0.85);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
        const QColor fill = m_selected    ? VeskPalette::resolve(VeskColor::accent)
                            : isEnabled() ? VeskPalette::resolve(VeskColor::surface)
                                          : VeskPalette::resolve(VeskColor::sunken);
        p.fillPath(shape, fill);
        if (!m_selected) p.strokePath(shape, QPen(VeskPalette::resolve(VeskColor::hairlineStrong), 1));
        p.setFont(VeskFont::scaled(12, m_selected ? QFont::DemiBold : QFont::Normal));
        p.setPen(m_selected    ? VeskPalette::resolve(VeskColor::onAccent)
                 : isEnabled() ? VeskPalette::resolve(VeskColor::ink)
                               : VeskPalette::resolve(VeskColor::inkTertiary));
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    bool m_selected = false;
};

QLineEdit *plainField(const QString &placeholder, const char *name, QWidget *parent) {
    auto *field = new QLineEdit(parent);
    FieldLength::hold(field, FieldLength::name);
    field->setObjectName(QString::fromLatin1(name));
    field->setFrame(false);
    field->setPlaceholderText(placeholder);
    // What it asks for is all the field says of itself.
    field->setAccessibleName(placeholder);
    return field;
}

QString certificateWord(ProvisioningKind kind) {
    return NewProfileController::certificateFamily(kind);
}

} // namespace

NewProfileSheet::NewProfileSheet(NewProfileController &controller, QString accountLabel,
                                 QSet<QString> identityFingerprints, QWidget *parent)
    : PortalSheet(QSize(980, 680), parent), m_controller(controller), m_fingerprints(std::move(identityFingerprints)) {
    setObjectName(QStringLiteral("newProfileSheet"));
    m_header->addWidget(m_title);
    m_header->addWidget(new VeskLabel(accountLabel, 12.5, QFont::Normal, VeskColor::inkSecondary, this));

    addReadPages(tr("번들 ID · 인증서를 불러오는 중…"), [this] {
        if (m_controller.phase().kind == NewPhase::loading) m_controller.load();
    });

    m_form = new QWidget(m_content);
    m_form->setObjectName(QStringLiteral("newProfileForm"));
    auto *form = LibraryParts::row(0);
    m_form->setLayout(form);
    auto *basicsScroll = new QScrollArea(m_form);
    basicsScroll->setFrameShape(QFrame::NoFrame);
    basicsScroll->setWidgetResizable(true);
    basicsScroll->setWidget(buildBasics(basicsScroll));
    form->addWidget(basicsScroll, 1);
    form->addWidget(LibraryParts::divider(m_form));
    form->addWidget(buildCertificates(m_form), 1);
    form->addWidget(LibraryParts::divider(m_form));
    form->addWidget(buildDevices(m_form), 1);
    m_pages->addWidget(m_form);
    m_overlay = new VeskLoadingOverlay(m_form);

    m_done = new QWidget(m_content);
    LibraryParts::column(m_done, 14, 24);
    m_pages->addWidget(m_done);

    connect(&m_controller, &NewProfileController::changed, this, &NewProfileSheet::scheduleRefresh);
    refresh();
}

QWidget *NewProfileSheet::buildBasics(QWidget *parent) {
    auto *column = new LibraryFill(VeskColor::surface, parent);
    auto *layout = LibraryParts::column(column, 14);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->addWidget(columnHeader(tr("1 · 기본"), column));

    auto *kinds = new QWidget(column);
    auto *kindsLayout = LibraryParts::column(kinds, 6);
    // Two to a row while both titles fit, one under the other where the column is too narrow.
    auto *grid = new FilterChipGrid(kinds, 2);
    QList<QWidget *> chips;
    for (const ProvisioningKind kind : ProvisioningKinds::allCases()) {
        auto *chip = new ChoiceChip(NewProfileController::kindLabel(kind), grid);
        chip->setObjectName(QStringLiteral("kindChip"));
        chip->setProperty("kind", ProvisioningKinds::rawValue(kind));
        connect(chip, &QAbstractButton::clicked, this, [this, kind] { m_controller.setKind(kind); });
        chips << chip;
        m_kindChips << chip;
    }
    grid->setChips(chips);
    kindsLayout->addWidget(grid);
    m_kindNote = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkTertiary, kinds);
    m_kindNote->setWrap(true);
    kindsLayout->addWidget(m_kindNote);
    layout->addWidget(labelled(tr("종류"), kinds, column));

    m_platform = new QComboBox(column);
    m_platform->setObjectName(QStringLiteral("profilePlatform"));
    m_platform->addItem(tr("iOS · iPadOS"), QStringLiteral("IOS"));
    m_platform->addItem(tr("macOS"), QStringLiteral("MAC_OS"));
    m_platform->addItem(tr("tvOS"), QStringLiteral("TVOS"));
    connect(m_platform, &QComboBox::activated, this,
            [this](int index) { m_controller.setPlatform(m_platform->itemData(index).toString()); });
    layout->addWidget(labelled(tr("플랫폼"), new PickerChrome(m_platform, 200, std::nullopt, column), column));

    auto *bundles = new QWidget(column);
    auto *bundlesLayout = LibraryParts::column(bundles, 6);
    m_bundleSearch = plainField(tr("번들 ID · 이름 검색"), "bundleSearch", bundles);
    connect(m_bundleSearch, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_controller.setBundleSearch(text); });
    bundlesLayout->addWidget(new VeskFieldChrome(m_bundleSearch, false, bundles));
    auto *box = new LibraryFill(QColor(Qt::transparent), bundles);
    box->setShape(7, VeskColor::hairline, 1);
    auto *boxLayout = LibraryParts::column(box, 0);
    boxLayout->setContentsMargins(1, 1, 1, 1);
    auto *scroll = scrollList(box, &m_bundleBox, 0);
    scroll->setFixedHeight(170);
    boxLayout->addWidget(scroll);
    bundlesLayout->addWidget(box);
    layout->addWidget(labelled(tr("번들 ID"), bundles, column));

    auto *name = new QWidget(column);
    auto *nameLayout = LibraryParts::column(name, 4);
    m_name = plainField(tr("프로파일 이름"), "profileName", name);
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString &text) { m_controller.setName(text); });
    m_nameOutline = new LibraryFill(QColor(Qt::transparent), name);
    auto *outlineLayout = LibraryParts::column(m_nameOutline, 0);
    outlineLayout->setContentsMargins(1, 1, 1, 1);
    outlineLayout->addWidget(new VeskFieldChrome(m_name, false, m_nameOutline));
    nameLayout->addWidget(m_nameOutline);
    m_nameHint = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkTertiary, name);
    m_nameHint->setWrap(true);
    nameLayout->addWidget(m_nameHint);
    layout->addWidget(labelled(tr("이름"), name, column));
    layout->addStretch(1);
    return column;
}

QWidget *NewProfileSheet::buildCertificates(QWidget *parent) {
    auto *column = new QWidget(parent);
    auto *layout = LibraryParts::column(column, 10);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->addWidget(columnHeader(tr("2 · 인증서"), column));
    m_certificateRule = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkTertiary, column);
    m_certificateRule->setWrap(true);
    layout->addWidget(m_certificateRule);

    auto *help = new LibraryFill(VeskTint(VeskTint(VeskColor::bad).resolve(0.08)), column);
    help->setObjectName(QStringLiteral("noCertificateHelp"));
    help->setShape(8);
    auto *helpLayout = LibraryParts::column(help, 6, 12);
    m_certificateHelpTitle = new VeskLabel(QString(), 12.5, QFont::DemiBold, VeskColor::bad, help);
    // Wrapped, so that at a large text size the column does not take its width from the basics'.
    m_certificateHelpTitle->setWrap(true);
    helpLayout->addWidget(m_certificateHelpTitle);
    m_certificateHelpText = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::inkSecondary, help);
    m_certificateHelpText->setWrap(true);
    helpLayout->addWidget(m_certificateHelpText);
    auto *reload = new VeskOutlineButton(tr("인증서 새로고침"), false, 26, help);
    reload->setObjectName(QStringLiteral("reloadCertificates"));
    connect(reload, &QAbstractButton::clicked, this, [this] { m_controller.load(); });
    helpLayout->addWidget(reload, 0, Qt::AlignLeft);
    m_certificateHelp = help;
    layout->addWidget(help);

    layout->addWidget(scrollList(column, &m_certificateList, 2), 1);
    m_certificateFootnote = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkTertiary, column);
    m_certificateFootnote->setWrap(true);
    layout->addWidget(m_certificateFootnote);
    return column;
}

QWidget *NewProfileSheet::buildDevices(QWidget *parent) {
    auto *host = new QWidget(parent);
    m_deviceColumn = new QStackedLayout(host);

    auto *section = new QWidget(host);
    auto *layout = LibraryParts::column(section, 10);
    layout->setContentsMargins(22, 18, 22, 18);
    auto *header = LibraryParts::row(8);
    header->addWidget(columnHeader(tr("3 · 기기"), section));
    m_deviceCount = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::inkSecondary, section);
    header->addWidget(m_deviceCount);
    header->addStretch(1);
    auto *all = new VeskOutlineButton(tr("모두 선택"), false, 24, section);
    all->setObjectName(QStringLiteral("selectAllDevices"));
    connect(all, &QAbstractButton::clicked, this, [this] { m_controller.selectAllDevices(); });
    header->addWidget(all);
    layout->addLayout(header);
    m_deviceSearch = plainField(tr("이름, UDID 검색"), "profileDeviceSearch", section);
    connect(m_deviceSearch, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_controller.setDeviceSearch(text); });
    layout->addWidget(new VeskFieldChrome(m_deviceSearch, false, section));
    m_deviceListHost = nullptr;
    auto *scroll = scrollList(section, &m_deviceListHost, 2);
    scroll->setObjectName(QStringLiteral("deviceScroll"));
    layout->addWidget(scroll, 1);
    m_noDevicesText = new VeskLabel(tr("이 플랫폼에 등록된 기기가 없습니다. 기기 탭에서 먼저 등록하세요."), 12,
                                    QFont::Normal, VeskColor::inkTertiary, section);
    m_noDevicesText->setWrap(true);
    layout->addWidget(m_noDevicesText);
    layout->addStretch(0);
    layout->addWidget(
        new VeskLabel(tr("비활성 기기는 목록에 나오지 않습니다"), 11, QFont::Normal, VeskColor::inkTertiary, section));
    m_deviceColumn->addWidget(section);

    auto *none = new LibraryFill(VeskColor::canvas, host);
    none->setObjectName(QStringLiteral("noDevicesNote"));
    auto *noneLayout = LibraryParts::column(none, 10);
    noneLayout->setContentsMargins(22, 18, 22, 18);
    noneLayout->addWidget(columnHeader(tr("3 · 기기"), none));
    m_deviceColumn->addWidget(none);
    return host;
}

QString NewProfileSheet::title() const {
    return m_controller.phase().kind == NewPhase::done ? tr("만들었습니다") : tr("새 프로파일 만들기");
}

QString NewProfileSheet::contentPage() const {
    if (const QString read = readPage(); !read.isEmpty()) return read;
    QWidget *current = m_pages->currentWidget();
    if (current == m_form) return QStringLiteral("form");
    if (current == m_done) return QStringLiteral("done");
    return QStringLiteral("loading");
}

QString NewProfileSheet::statusSummary() const {
    const ProvisioningKind kind = m_controller.kind();
    QStringList parts{NewProfileController::kindLabel(kind)};
    const auto bundle = m_controller.selectedBundle();
    parts << (bundle ? bundle->identifier : QStringLiteral("\u2014"));
    parts << tr("인증서 %1").arg(m_controller.selectedCertificateIDs().size());
    if (ProvisioningKinds::needsDevices(kind)) parts << tr("기기 %1").arg(m_controller.selectedDeviceIDs().size());
    parts << tr("만료 예상 %1").arg(DateText::day(m_controller.projectedExpiry()));
    return parts.join(QStringLiteral(" · "));
}

PortalSheet::Stage NewProfileSheet::stage() const {
    const NewProfileController::Phase &phase = m_controller.phase();
    // Closing while the portal creates the profile would leave the user unaware of its outcome.
    return Stage::of(phase.kind == NewPhase::loading, phase.kind == NewPhase::loadFailed, phase.message.text(),
                     phase.kind == NewPhase::creating);
}

void NewProfileSheet::refreshPages() {
    const NewProfileController::Phase &phase = m_controller.phase();
    switch (phase.kind) {
    case NewPhase::loading:
    case NewPhase::loadFailed:
        break;
    case NewPhase::ready:
    case NewPhase::creating:
    case NewPhase::failed:
        refreshBasics();
        refreshCertificates();
        refreshDevices();
        m_form->setEnabled(phase.kind != NewPhase::creating && !m_controller.created());
        m_pages->setCurrentWidget(m_form);
        break;
    case NewPhase::done:
        refreshResult();
        m_pages->setCurrentWidget(m_done);
        break;
    }
}

void NewProfileSheet::refreshBasics() {
    const ProvisioningKind current = m_controller.kind();
    for (QAbstractButton *button : m_kindChips) {
        auto *chip = static_cast<ChoiceChip *>(button);
        const auto kind = ProvisioningKinds::fromRawValue(chip->property("kind").toString());
        chip->setSelected(kind == current);
        chip->setEnabled(kind && ProvisioningKinds::ascProfileType(m_controller.platform(), *kind).has_value());
    }
    m_kindNote->setText(
        current == ProvisioningKind::enterprise
            ? tr("Enterprise 는 Enterprise 계정의 키에서만 만들 수 있습니다. 아니면 Apple 이 거절합니다.")
            : tr("macOS 에는 Ad Hoc · Enterprise 가 없습니다"));
    m_platform->setCurrentIndex(std::max(0, m_platform->findData(m_controller.platform())));
    if (m_bundleSearch->text() != m_controller.bundleSearch()) m_bundleSearch->setText(m_controller.bundleSearch());
    if (m_name->text() != m_controller.name()) m_name->setText(m_controller.name());

    PortalViewParts::clear(m_bundleBox->layout());
    const QList<RemoteBundleID> visible = m_controller.visibleBundleIDs();
    if (visible.isEmpty()) {
        auto *empty =
            new VeskLabel(tr("이 플랫폼의 번들 ID 가 없습니다. Apple Developer › Identifiers 에서 먼저 만드세요."),
                          11.5, QFont::Normal, VeskColor::inkTertiary, m_bundleBox);
        empty->setWrap(true);
        empty->setContentsMargins(10, 10, 10, 10);
        m_bundleBox->layout()->addWidget(empty);
    }
    for (const RemoteBundleID &bundle : visible) {
        const bool selected = m_controller.selectedBundleID() == bundle.id;
        auto *row = clickRow(bundle.identifier, [this, id = bundle.id] { m_controller.setSelectedBundleID(id); },
                             m_bundleBox);
        row->setObjectName(QStringLiteral("bundleRow"));
        row->setProperty("bundleID", bundle.id);
        if (selected) row->setFill(VeskColor::accentSoft);
        auto *rowLayout = LibraryParts::column(row, 1);
        rowLayout->setContentsMargins(10, 6, 10, 6);
        auto *identifier =
            new VeskLabel(bundle.identifier, 12, selected ? QFont::DemiBold : QFont::Normal, VeskColor::ink, row);
        identifier->setFontSpec(12, selected ? QFont::DemiBold : QFont::Normal, true);
        identifier->setWrap(true);
        rowLayout->addWidget(identifier);
        const QString second =
            bundle.identifier.endsWith(QLatin1Char('*'))
                ? tr("와일드카드 · 푸시 등 일부 기능 안 됨")
                : tr("%1 · 명시적").arg(bundle.name.isEmpty() ? QStringLiteral("\u2014") : bundle.name);
        auto *secondLabel = new VeskLabel(second, 10.5, QFont::Normal, VeskColor::inkTertiary, row);
        secondLabel->setWrap(true);
        rowLayout->addWidget(secondLabel);
        m_bundleBox->layout()->addWidget(row);
    }
    static_cast<QVBoxLayout *>(m_bundleBox->layout())->addStretch(1);

    const bool taken = m_controller.isNameTaken();
    m_nameOutline->setShape(8, taken ? VeskTint(VeskColor::bad) : VeskTint(QColor(Qt::transparent)), 1);
    m_nameHint->setText(
        taken ? tr("같은 이름의 프로파일이 이미 있습니다. 다른 이름을 쓰거나 기존 것을 「다시 만들기」 하세요.")
              : tr("번들 ID 와 종류로 자동 제안 · 고칠 수 있음"));
    m_nameHint->setColor(taken ? VeskColor::bad : VeskColor::inkTertiary);
}

void NewProfileSheet::refreshCertificates() {
    const ProvisioningKind kind = m_controller.kind();
    const QString word = certificateWord(kind);
    //: %1 is the kind of profile with its particle: "App Store 는".
    m_certificateRule->setText(tr("%1 %2 인증서만 넣을 수 있습니다")
                                   .arg(TextRules::withParticle(NewProfileController::kindLabel(kind), TextRules::Particle::topic), word));
    m_certificateHelp->setVisible(!m_controller.hasUsableCertificate());
    m_certificateHelpTitle->setText(tr("쓸 수 있는 %1 인증서가 없습니다").arg(word));
    m_certificateHelpText->setText(
        //: %1 is where certificates are made, with its particle: "Xcode › 설정 › 계정 › 인증서 관리에서"; %2 is
        //: the certificate's name in brackets with its particle: "「Apple Distribution」 을".
        tr("%1 %2 새로 만든 뒤 「인증서 새로고침」 하세요.")
            .arg(PlatformWords::certificateMakingPlace(),
                 //: the certificate's name as the sentence quotes it; %1 is "Distribution" or "Development".
                 TextRules::withParticle(tr("「Apple %1」").arg(word), TextRules::Particle::object)));

    PortalViewParts::clear(m_certificateList->layout());
    const QList<RemoteProfileCertificate> eligible = m_controller.eligibleCertificates();
    for (const RemoteProfileCertificate &certificate : eligible) {
        CertificateLook look;
        look.certificate = certificate;
        look.isSelected = m_controller.selectedCertificateIDs().contains(certificate.id);
        look.isExpired = m_controller.isExpired(certificate);
        look.isOnThisComputer = m_fingerprints.contains(certificate.sha1.toUpper());
        if (certificate.id == eligible.first().id && !look.isExpired) look.note = tr("가장 최근");
        m_certificateList->layout()->addWidget(certificateLine(
            look,
            [this, id = certificate.id] {
                QSet<QString> ids = m_controller.selectedCertificateIDs();
                if (!ids.remove(id)) ids.insert(id);
                m_controller.setSelectedCertificateIDs(ids);
            },
            m_certificateList));
    }
    static_cast<QVBoxLayout *>(m_certificateList->layout())->addStretch(1);
    // The keychain is the Mac's word; elsewhere the text names only the key.
    const bool mac = PlatformWords::current() == PlatformWords::Desktop::mac;
    if (m_fingerprints.isEmpty()) {
        m_certificateFootnote->setText(
            mac ? tr("이 프로파일로 서명하려면 그 인증서의 개인 키가 서명할 Mac 의 %1에 있어야 합니다.").arg(Keychain::shortName())
                : tr("이 프로파일로 서명하려면 그 인증서의 개인 키가 서명할 Mac 에 있어야 합니다."));
        return;
    }
    m_certificateFootnote->setText(PlatformWords::onlyStoredCertificatesSignHere());
}

void NewProfileSheet::refreshDevices() {
    const ProvisioningKind kind = m_controller.kind();
    if (!ProvisioningKinds::needsDevices(kind)) {
        QWidget *note = m_deviceColumn->widget(1);
        auto *layout = static_cast<QVBoxLayout *>(note->layout());
        LayoutEmptying::empty(layout, LayoutEmptying::Disposal::now, 1);
        auto *card = new LibraryFill(VeskColor::surface, note);
        card->setShape(8);
        auto *cardLayout = LibraryParts::column(card, 6, 12);
        cardLayout->addWidget(
            new VeskLabel(tr("기기를 넣지 않는 종류입니다"), 12.5, QFont::DemiBold, VeskColor::ink, card));
        auto *text =
            new VeskLabel(kind == ProvisioningKind::appStore
                              ? tr("App Store 프로파일은 스토어 · TestFlight 업로드용이라 기기 목록이 없습니다. 기기에 "
                                   "바로 설치하려면 Ad Hoc 이나 Development 를 고르세요.")
                              : tr("Enterprise 프로파일은 기기 제한 없이 조직 안에 배포합니다."),
                          11.5, QFont::Normal, VeskColor::inkSecondary, card);
        text->setWrap(true);
        cardLayout->addWidget(text);
        layout->addWidget(card);
        layout->addStretch(1);
        m_deviceColumn->setCurrentIndex(1);
        return;
    }
    m_deviceColumn->setCurrentIndex(0);
    const QList<RemoteDevice> eligible = m_controller.eligibleDevices();
    m_deviceCount->setText(tr("%1 / %2 선택").arg(m_controller.selectedDeviceIDs().size()).arg(eligible.size()));
    if (m_deviceSearch->text() != m_controller.deviceSearch()) m_deviceSearch->setText(m_controller.deviceSearch());
    m_noDevicesText->setVisible(eligible.isEmpty());
    m_deviceListHost->parentWidget()->parentWidget()->setVisible(!eligible.isEmpty());
    PortalViewParts::clear(m_deviceListHost->layout());
    for (const RemoteDevice &device : m_controller.visibleDevices()) {
        const bool selected = m_controller.selectedDeviceIDs().contains(device.id);
        auto *row = clickRow(device.name, [this, id = device.id] { m_controller.toggleDevice(id); }, m_deviceListHost);
        row->setObjectName(QStringLiteral("deviceRow"));
        row->setProperty("deviceID", device.id);
        row->setProperty("selected", selected);
        auto *rowLayout = LibraryParts::row(10);
        rowLayout->setContentsMargins(10, 7, 10, 7);
        row->setLayout(rowLayout);
        rowLayout->addWidget(checkSymbol(selected, false, row));
        auto *name =
            new VeskLabel(device.name, 12.5, QFont::Normal, selected ? VeskColor::ink : VeskColor::inkSecondary, row);
        name->setWrap(true);
        // A device's name is the user's own ("QA APPLE_WATCH 3"): split inside a word it reads as two.
        name->setWholeWords(true);
        rowLayout->addWidget(name, 1);
        rowLayout->addWidget(new VeskLabel(device.deviceClassName(), 11, QFont::Normal, VeskColor::inkTertiary, row));
        m_deviceListHost->layout()->addWidget(row);
    }
    static_cast<QVBoxLayout *>(m_deviceListHost->layout())->addStretch(1);
}

void NewProfileSheet::refreshResult() {
    auto *layout = static_cast<QVBoxLayout *>(m_done->layout());
    PortalViewParts::clear(layout);
    if (const auto &outcome = m_controller.outcome()) {
        auto *card = new VeskCard(outcome->profile.name, m_done);
        card->setObjectName(QStringLiteral("newProfileResult"));
        const auto bundle = m_controller.selectedBundle();
        //: %1 is this computer with its particle: "이 컴퓨터의".
        const QString installedIn = tr("%1 Provisioning Profiles 폴더").arg(PlatformWords::thisComputer(PlatformWords::Particle::of));
        const QList<std::pair<QString, QString>> rows{
            {tr("종류"), NewProfileController::kindLabel(m_controller.kind())},
            {tr("번들 ID"), bundle ? bundle->identifier : QStringLiteral("\u2014")},
            {QStringLiteral("UUID"), outcome->profile.uuid},
            {tr("만료"), outcome->profile.expiryText()},
            {tr("설치"), outcome->installed ? installedIn : QStringLiteral("\u2014")},
        };
        QStringList column;
        for (const auto &row : rows) column << row.first;
        for (const auto &[label, value] : rows)
            card->addContent(LibraryParts::infoRow(label, value, false, VeskColor::ink, card, column));
        layout->addWidget(card);
    }
    layout->addStretch(1);
}

void NewProfileSheet::refreshFooter() {
    // The overlay over the form follows the phase as the footer does, whatever page shows.
    m_overlay->setActive(m_controller.phase().kind == NewPhase::creating, tr("만들고 설치하는 중…"), 0);
    PortalViewParts::clear(m_footer);
    setDefaultAction({});
    QWidget *bar = m_footer->parentWidget();
    const NewProfileController::Phase &phase = m_controller.phase();
    switch (phase.kind) {
    case NewPhase::failed: {
        auto *message = new VeskLabel(phase.message.text(), 12, QFont::Normal, VeskColor::bad, bar);
        message->setObjectName(QStringLiteral("sheetStatus"));
        message->setWrap(true);
        message->setMaxLines(3);
        m_footer->addWidget(message, 1);
        addFooterButton(new VeskOutlineButton(tr("닫기"), false, 34, bar), "sheetClose", [this] { dismiss(); });
        // The portal has the profile already: the form cannot change it any more, so the way on is
        // installing it again, not correcting the form.
        if (m_controller.canInstallAgain())
            addFooterButton(new VeskFilledButton(tr("다시 설치"), 34, bar), "sheetInstallAgain",
                      [this] { m_controller.installAgain(); });
        else if (!m_controller.created())
            addFooterButton(new VeskFilledButton(tr("고쳐서 다시"), 34, bar), "sheetRetry",
                      [this] { m_controller.returnToForm(); });
        return;
    }
    case NewPhase::done: {
        const auto &outcome = m_controller.outcome();
        addFinishedFooter(outcome && outcome->installed ? std::optional(outcome->installed->filePath) : std::nullopt);
        return;
    }
    case NewPhase::loading:
    case NewPhase::loadFailed:
    case NewPhase::ready:
    case NewPhase::creating:
        break;
    }
    const QStringList issues = m_controller.validationIssues();
    const bool showIssue = !issues.isEmpty() && phase.kind != NewPhase::creating;
    auto *status = new VeskLabel(showIssue ? issues.first() : statusSummary(), 12, QFont::Normal,
                                 showIssue ? VeskColor::bad : VeskColor::inkSecondary, bar);
    status->setObjectName(QStringLiteral("sheetStatus"));
    status->setElide(Qt::ElideMiddle);
    m_footer->addWidget(status, 1);
    auto *cancel = addFooterButton(new VeskOutlineButton(tr("취소"), false, 34, bar), "sheetCancel", [this] { dismiss(); });
    cancel->setEnabled(canDismiss());
    auto *create = addFooterButton(new VeskFilledButton(tr("만들고 설치"), 34, bar), "sheetCreate", [this] {
        // Closed at once: a second press before the redraw must not start a second run.
        if (QAbstractButton *button = qobject_cast<QAbstractButton *>(sender())) button->setEnabled(false);
        m_controller.createAndInstall();
    });
    create->setEnabled(phase.kind == NewPhase::ready && issues.isEmpty());
    create->setToolTip(issues.join(QLatin1Char('\n')).toHtmlEscaped());
}
