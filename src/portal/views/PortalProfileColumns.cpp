#include "portal/views/PortalProfileColumns.h"
#include "portal/views/PortalViewParts.h"

#include "appstoreconnect/PortalProvisioning.h"
#include "base/ProfileCertKind.h"
#include "base/TextRules.h"
#include "kit/KitText.h"
#include "kit/RowFilterProxy.h"
#include "kit/VeskTextScale.h"
#include "portal/PortalProfileBrowser.h"
#include "provisioning/views/LibraryParts.h"
#include "ui/FieldLength.h"
#include "ui/ExpiryBadge.h"
#include "ui/ShellPage.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskRowList.h"
#include "ui/VeskStyle.h"
#include "ui/WidgetBox.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

QFont portalNameFont() {
    return VeskFont::scaled(12.5, QFont::DemiBold);
}
QFont portalInstalledFont() {
    return VeskFont::scaled(10, QFont::Medium);
}
QFont portalIdentifierFont() {
    return VeskFont::scaled(11, QFont::Normal, true);
}
QFont portalExpiryFont() {
    return VeskFont::scaled(11);
}
QFont portalRenewFont() {
    return VeskFont::scaled(12, QFont::Medium);
}

constexpr int portalListInset = 8;
constexpr int portalRowGap = 4;
enum PortalRowControl { noControl, renewControl };

// Where the lines of a profile's row lie: padded 10 across and 8 down, 4 between the lines.
struct PortalRowGeometry {
    QRectF card, first, second, third, renew;

    static double firstHeight() {
        return std::max(VeskLabel::lineHeight(portalNameFont()),
                        double(ProfileKindBadge::sizeFor(ProfileCertKind::development, 1).height()));
    }
    static double thirdHeight(bool renew) {
        const double line =
            std::max(VeskLabel::lineHeight(portalExpiryFont()), QFontMetricsF(VeskFont::scaled(10)).height() + 5);
        return renew ? std::max(line, renewHeight()) : line;
    }
    // The renew capsule: 22 high as drawn, taller where its word's font needs more.
    static double renewHeight() {
        return std::max(double(VeskTextScale::scaledHeight(22)), QFontMetricsF(portalRenewFont()).height() + 6);
    }
    static int height(bool first, bool renew) {
        return int(std::ceil((first ? portalListInset : 0) + 8 + firstHeight() + 4 +
                             VeskLabel::lineHeight(portalIdentifierFont()) + 4 + thirdHeight(renew) + 8 +
                             portalRowGap));
    }
    static QString renewText() { return PortalProfileList::tr("갱신"); }

    PortalRowGeometry(const QRect &rect, bool isFirst, bool hasRenew, double renewLeft = -1) {
        card = QRectF(rect).adjusted(portalListInset, isFirst ? portalListInset : 0, -portalListInset, -portalRowGap);
        const QRectF content = card.adjusted(10, 8, -10, -8);
        first = QRectF(content.left(), content.top(), content.width(), firstHeight());
        second =
            QRectF(content.left(), first.bottom() + 4, content.width(), VeskLabel::lineHeight(portalIdentifierFont()));
        third = QRectF(content.left(), second.bottom() + 4, content.width(), thirdHeight(hasRenew));
        if (hasRenew) {
            const double width = std::ceil(QFontMetricsF(portalRenewFont()).horizontalAdvance(renewText()) + 2 * 14);
            const double height = renewHeight();
            renew = QRectF(renewLeft, third.center().y() - height / 2, width, height);
        }
    }
};

// A profile on a rounded rectangle, accent-tinted while selected: name, kind and the installed
// mark; the bundle ID or UUID; the expiry, its badge and, for an unusable profile, "갱신".
class PortalProfileRowDelegate : public VeskRowDelegate {
public:
    // now: the browser's clock, which judges expiry.
    PortalProfileRowDelegate(std::function<QDateTime()> now, QObject *parent)
        : VeskRowDelegate(parent), m_now(std::move(now)) {}

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override {
        const PortalProfileListRow *row = KeyedListModel<PortalProfileListRow>::rowAt(index);
        if (!row) return {};
        // A row is one of four heights at a text size: measured once per size, not once per
        // profile, since the whole list is laid out again at a new width or text size.
        const double scale = VeskTextScale::factor();
        if (m_heightsScale != scale) {
            for (int first = 0; first < 2; ++first)
                for (int renew = 0; renew < 2; ++renew)
                    m_heights[first][renew] = PortalRowGeometry::height(first, renew);
            m_heightsScale = scale;
        }
        return {0, m_heights[index.row() == 0][row->unusable]};
    }

    // Where the renew button of a row starts: after the expiry text and its badge.
    static double renewLeft(QPainter *painter, const PortalRowGeometry &at, const PortalProfileListRow &row,
                            const QDateTime &now) {
        const QString expiry = PortalProfileList::tr("만료 %1").arg(row.profile.expiryText());
        double x = at.third.left() + std::ceil(QFontMetricsF(portalExpiryFont()).horizontalAdvance(expiry)) + 6;
        if (painter) {
            const double badge =
                ExpiryBadge::paint(*painter, x, at.third.center().y(), row.profile.expirationDate, now);
            return x + (badge > 0 ? badge + 6 : 0);
        }
        const double badge = ExpiryBadge::widthFor(row.profile.expirationDate, now);
        return x + (badge > 0 ? badge + 6 : 0);
    }

    static PortalRowGeometry geometryOf(const QRect &rect, const QModelIndex &index, const PortalProfileListRow &row,
                                        const QDateTime &now) {
        const bool renew = row.unusable;
        PortalRowGeometry at(rect, index.row() == 0, false);
        return PortalRowGeometry(rect, index.row() == 0, renew, renew ? renewLeft(nullptr, at, row, now) : -1);
    }

    int controlAt(const QRect &rowRect, const QModelIndex &index, const QPoint &pos) const override {
        const PortalProfileListRow *row = KeyedListModel<PortalProfileListRow>::rowAt(index);
        if (!row || !row->canRenew) return noControl;
        const PortalRowGeometry at = geometryOf(rowRect, index, *row, m_now());
        return at.renew.contains(pos) ? renewControl : noControl;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        const PortalProfileListRow *row = KeyedListModel<PortalProfileListRow>::rowAt(index);
        if (!row) return;
        const QDateTime now = m_now();
        const bool renew = row->unusable;
        const PortalRowGeometry plain(option.rect, index.row() == 0, false);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (row->selected)
            VeskStyle::fillAndStroke(*painter, VeskStyle::rounded(plain.card.adjusted(0.5, 0.5, -0.5, -0.5), 8),
                                     VeskPalette::accentSoft(), VeskPalette::resolve(VeskColor::accent, 0.35));
        else if (option.state & QStyle::State_HasFocus)
            VeskStyle::fillAndStroke(*painter, VeskStyle::rounded(plain.card.adjusted(0.5, 0.5, -0.5, -0.5), 8),
                                     Qt::transparent, VeskPalette::resolve(VeskColor::accent, 0.35));
        // First line: the name takes what the kind badge and the installed mark leave.
        const QSize badge = ProfileKindBadge::sizeFor(row->profile.kind(), 1);
        const QString installed = PortalProfileList::tr("설치됨");
        const double installedWidth =
            row->installed ? std::ceil(QFontMetricsF(portalInstalledFont()).horizontalAdvance(installed)) + 6 : 0;
        const double nameRoom = std::max(0.0, plain.first.width() - 6 - badge.width() - installedWidth);
        VeskRowPaint::line(*painter, QRectF(plain.first.left(), plain.first.top(), nameRoom, plain.first.height()),
                           TextRules::shownName(row->profile.name), portalNameFont(), VeskPalette::ink());
        double x = plain.first.left() + nameRoom + 6;
        ProfileKindBadge::paint(*painter, QPointF(x, plain.first.center().y() - badge.height() / 2.0),
                                row->profile.kind(), 1);
        if (row->installed)
            VeskRowPaint::line(*painter,
                               QRectF(x + badge.width() + 6, plain.first.top(), installedWidth, plain.first.height()),
                               installed, portalInstalledFont(), VeskPalette::inkSecondary(), Qt::ElideNone);
        VeskRowPaint::line(*painter, plain.second,
                           row->profile.bundleIdentifier.isEmpty() ? row->profile.uuid : row->profile.bundleIdentifier,
                           portalIdentifierFont(), VeskPalette::inkTertiary(), Qt::ElideMiddle);
        const PortalRowGeometry at(option.rect, index.row() == 0, renew);
        const bool active = row->profile.isActive();
        VeskRowPaint::line(*painter, at.third, PortalProfileList::tr("만료 %1").arg(row->profile.expiryText()),
                           portalExpiryFont(), VeskPalette::resolve(active ? VeskColor::inkSecondary : VeskColor::bad),
                           Qt::ElideNone);
        const double left = renewLeft(painter, at, *row, now);
        if (renew) {
            const PortalRowGeometry withButton(option.rect, index.row() == 0, true, left);
            painter->setOpacity(row->canRenew ? 1.0 : 0.4);
            VeskStyle::fillAndStroke(*painter, VeskStyle::rounded(withButton.renew.adjusted(0.5, 0.5, -0.5, -0.5), 10),
                                     Qt::transparent,
                                     row->canRenew ? VeskPalette::hairlineStrong() : VeskPalette::hairline());
            painter->setFont(portalRenewFont());
            painter->setPen(VeskPalette::ink());
            painter->drawText(withButton.renew, Qt::AlignCenter, PortalRowGeometry::renewText());
        }
        painter->restore();
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override {
        if (controlAt(option.rect, index, event->pos()) == renewControl) {
            QToolTip::showText(event->globalPos(), PortalProfileList::tr("같은 설정으로 새로 만들어 만료일을 늘립니다"),
                               view);
            return true;
        }
        QToolTip::hideText();
        return true;
    }

private:
    std::function<QDateTime()> m_now;
    mutable double m_heightsScale = 0; // the text size m_heights were measured at
    mutable int m_heights[2][2] = {};   // by first row, then by renew button
};

using PortalViewParts::clear;

VeskLabel *centredNote(const QString &text, double points, QWidget *parent) {
    auto *label = new VeskLabel(text, points, QFont::Normal, VeskColor::inkTertiary, parent);
    label->setWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void showStatus(VeskLabel *label, const PortalProfileBrowser &browser) {
    label->setVisible(!browser.statusText().isEmpty());
    label->setText(browser.statusText());
    label->setColor(browser.statusIsError() ? VeskColor::bad : VeskColor::ink);
}

} // namespace

PortalProfileList::PortalProfileList(PortalProfileBrowser &browser, QWidget *parent)
    : QWidget(parent), m_browser(browser) {
    setObjectName(QStringLiteral("portalProfileList"));
    auto *layout = WidgetBox::columnLayout(0, this);
    auto *header = new LibraryFill(VeskColor::surface, this);
    auto *headerLayout = WidgetBox::columnLayout(10, header, QMargins(16, 16, 16, 16));
    m_counts = new VeskLabel(QString(), 12, QFont::DemiBold, VeskColor::ink, header);
    headerLayout->addWidget(m_counts);
    auto *keyRow = WidgetBox::rowLayout(6);
    m_key = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkSecondary, header);
    m_key->setElide(Qt::ElideMiddle);
    keyRow->addWidget(m_key, 1);
    m_keyInUse = new VeskLabel(QString(), 11, QFont::DemiBold, VeskColor::accent, header);
    keyRow->addWidget(m_keyInUse);
    headerLayout->addLayout(keyRow);
    m_hideInstalled = new QCheckBox(tr("이미 설치된 항목 숨기기"), header);
    VeskStyle::followText(m_hideInstalled, 12);
    connect(m_hideInstalled, &QCheckBox::toggled, this, [this](bool on) { m_browser.setHideInstalled(on); });
    headerLayout->addWidget(m_hideInstalled);
    m_search = new QLineEdit(header);
    FieldLength::hold(m_search, FieldLength::search);
    m_search->setObjectName(QStringLiteral("portalProfileSearch"));
    m_search->setFrame(false);
    m_search->setPlaceholderText(tr("이름, 번들 ID, UUID 검색"));
    // A search field has no label: what it searches for names it.
    m_search->setAccessibleName(m_search->placeholderText());
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString &text) { m_browser.setSearchText(text); });
    headerLayout->addWidget(new VeskFieldChrome(m_search, false, header));
    m_status = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::ink, header);
    m_status->setWrap(true);
    headerLayout->addWidget(m_status);
    layout->addWidget(header);
    layout->addWidget(LibraryParts::divider(this));

    auto *bodyBox = new LibraryFill(VeskColor::canvas, this);
    m_stack = new QStackedLayout(bodyBox);
    m_body = new QWidget(bodyBox);
    m_bodyLayout = WidgetBox::columnLayout(4, m_body, QMargins(8, 8, 8, 8));
    m_stack->addWidget(m_body);
    m_model = new PortalProfileListModel(this);
    m_model->spokenText = [](const PortalProfileListRow &row) { return row.profile.name; };
    m_filter = new RowFilterProxy(this);
    m_filter->setSourceModel(m_model);
    m_rows = new VeskRowList(bodyBox);
    m_rows->setItemDelegate(new PortalProfileRowDelegate([browser = &m_browser] { return browser->now(); }, m_rows));
    m_rows->setModel(m_filter);
    m_rows->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(m_rows, &VeskRowList::rowClicked, this, [this](const QModelIndex &index) {
        if (const PortalProfileListRow *row = KeyedListModel<PortalProfileListRow>::rowAt(index))
            m_browser.setSelectedID(row->profile.id);
    });
    connect(m_rows, &VeskRowList::controlClicked, this, [this](const QModelIndex &index, int control) {
        const PortalProfileListRow *row = KeyedListModel<PortalProfileListRow>::rowAt(index);
        if (!row || control != renewControl) return;
        for (const RemoteProvisioningProfile &profile : m_browser.remoteProfiles())
            if (profile.id == row->profile.id) {
                m_browser.startRegenerate(profile);
                return;
            }
    });
    VeskStyle::follow(m_rows, [this] { m_rows->reset(); });
    m_stack->addWidget(m_rows);
    // Both columns reach the page's lower edge and scroll under its bottom bar.
    ShellPage::scrollUnderPageBottomBar(m_rows);
    layout->addWidget(bodyBox, 1);
    refresh();
}

QStringList PortalProfileList::shownIDs() const {
    QStringList ids;
    if (m_stack->currentWidget() != m_rows) return ids;
    for (int i = 0; i < m_filter->rowCount(); ++i)
        if (const PortalProfileListRow *row = KeyedListModel<PortalProfileListRow>::rowAt(m_filter->index(i, 0)))
            ids << row->profile.id;
    return ids;
}

QRect PortalProfileList::rowRect(const QString &profileID) const {
    const int at = m_model->rowOf(profileID);
    const QModelIndex index = at < 0 ? QModelIndex() : m_filter->mapFromSource(m_model->index(at));
    if (!index.isValid()) return {};
    m_rows->scrollTo(index);
    return m_rows->visualRect(index);
}

QRect PortalProfileList::renewRect(const QString &profileID) const {
    const QRect rect = rowRect(profileID);
    const int at = m_model->rowOf(profileID);
    if (rect.isEmpty() || at < 0) return {};
    const QModelIndex index = m_filter->mapFromSource(m_model->index(at));
    return PortalProfileRowDelegate::geometryOf(rect, index, m_model->at(at), m_browser.now()).renew.toAlignedRect();
}

void PortalProfileList::refresh() {
    const qsizetype visible = m_browser.visibleCount();
    m_counts->setText(tr("원격 %1 · 없음 %2").arg(visible).arg(m_browser.installableCount()));
    const AppleConnectCredentials &key = m_browser.credentials();
    m_key->setText(key.displayName());
    m_key->setToolTip(KitText::toolTipText(key.displayName() + QLatin1Char('\n') + key.keyPath));
    const std::optional<QString> inUse = m_browser.keyInUseText();
    m_keyInUse->setVisible(inUse.has_value());
    m_keyInUse->setText(inUse ? QStringLiteral("· ") + *inUse : QString());
    m_hideInstalled->setChecked(m_browser.hideInstalled());
    if (m_search->text() != m_browser.searchText()) m_search->setText(m_browser.searchText());
    showStatus(m_status, m_browser);

    const bool canRenew = !m_browser.isLoading() && !m_browser.isBusy();
    // In UTC, as the store's expiry dates are: comparing with a local time converts it per row.
    const QDateTime now = m_browser.now().toUTC();
    // The rows are made again only when what they show changed: a key typed in the search or a
    // status line changes none of them, and making two thousand rows and comparing them with the
    // shown ones costs a good part of a frame.
    RowsShown shown{m_browser.remoteProfiles(), m_browser.library().profilesRevision(), m_browser.selectedID(),
                    canRenew, {}};
    if (!m_rowsShown || !m_rowsShown->sameAs(shown) || (m_rowsShown->nextExpiry && now >= *m_rowsShown->nextExpiry)) {
        QList<PortalProfileListRow> rows;
        rows.reserve(m_browser.remoteProfiles().size());
        QSet<QString> installed;
        for (const RemoteProvisioningProfile &profile : m_browser.remoteProfiles()) {
            PortalProfileListRow row;
            row.profile = profile;
            row.profile.profileContent.reset();
            row.installed = m_browser.library().isInstalled(profile.uuid);
            if (row.installed) installed.insert(profile.id);
            row.selected = m_browser.selectedID() == profile.id;
            row.canRenew = canRenew;
            row.unusable = profile.isUnusable(now);
            // The rows hold until the first profile still usable now expires.
            if (!row.unusable && profile.expirationDate && (!shown.nextExpiry || *profile.expirationDate < *shown.nextExpiry))
                shown.nextExpiry = profile.expirationDate;
            rows << std::move(row);
        }
        m_rowsShown = std::move(shown);
        m_model->setRows(std::move(rows));
        if (installed != m_installedShown) {
            m_installedShown = std::move(installed);
            m_filterShown.reset();
        }
    }
    // The browser's own rule picks the rows; a new query or checkbox, or another set of
    // installed profiles, asks it again.
    const std::pair<QString, bool> filter{m_browser.searchText(), m_browser.hideInstalled()};
    if (m_filterShown != filter) {
        m_filterShown = filter;
        m_filter->setTest([this](int row) { return m_browser.matchesFilter(m_model->at(row).profile); });
    }
    const int selected = m_browser.selectedID() ? m_model->rowOf(*m_browser.selectedID()) : -1;
    m_rows->setCurrentRow(selected < 0 ? QModelIndex() : m_filter->mapFromSource(m_model->index(selected)));

    clear(m_bodyLayout);
    if (m_browser.isLoading() && m_browser.remoteProfiles().isEmpty()) {
        m_bodyLayout->addStretch(1);
        m_bodyLayout->addWidget(new VeskLoadingIndicator(tr("불러오는 중…"), std::nullopt,
                                                         VeskLoadingIndicator::ControlSize::regular, m_body),
                                0, Qt::AlignHCenter);
        m_bodyLayout->addStretch(1);
        m_stack->setCurrentWidget(m_body);
        return;
    }
    if (visible == 0) {
        m_bodyLayout->addStretch(1);
        m_bodyLayout->addWidget(
            centredNote(m_browser.remoteProfiles().isEmpty()
                            ? tr("불러온 프로파일이 없습니다.\n불러오기를 눌러 Apple에서 목록을 가져오세요.")
                            : tr("검색 결과가 없습니다."),
                        12.5, m_body));
        m_bodyLayout->addStretch(1);
        m_stack->setCurrentWidget(m_body);
        return;
    }
    m_stack->setCurrentWidget(m_rows);
}

PortalProfileDetail::PortalProfileDetail(PortalProfileBrowser &browser, QWidget *parent)
    : QWidget(parent), m_browser(browser) {
    setObjectName(QStringLiteral("portalProfileDetail"));
    auto *layout = WidgetBox::columnLayout(0, this);
    auto *header = new LibraryFill(VeskColor::surface, this);
    auto *headerLayout = WidgetBox::rowLayout(8);
    header->setLayout(headerLayout);
    headerLayout->setContentsMargins(16, 12, 16, 12);
    headerLayout->addWidget(new VeskOverline(tr("상세"), header));
    headerLayout->addStretch(1);
    m_keyInUse = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::accent, header);
    headerLayout->addWidget(m_keyInUse);
    layout->addWidget(header);
    layout->addWidget(LibraryParts::divider(this));
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    m_body = new LibraryFill(VeskColor::canvas, scroll);
    m_bodyLayout = WidgetBox::columnLayout(16, m_body, QMargins(20, 20, 20, 20));
    scroll->setWidget(m_body);
    // Both columns reach the page's lower edge and scroll under its bottom bar.
    ShellPage::scrollUnderPageBottomBar(scroll);
    layout->addWidget(scroll, 1);
    refresh();
}

void PortalProfileDetail::refresh() {
    const std::optional<QString> inUse = m_browser.keyInUseText();
    m_keyInUse->setVisible(inUse.has_value());
    m_keyInUse->setText(inUse.value_or(QString()));
    const std::optional<RemoteProvisioningProfile> shown = m_browser.selectedProfile();
    // The card is made again only for another profile or another state of its buttons: a key in
    // the search or a status line leaves it as it stands.
    Shown now;
    if (shown) {
        now.profile = *shown;
        now.installed = m_browser.library().isInstalled(shown->uuid);
        now.busy = m_browser.isBusy() || m_browser.isLoading();
        now.installing = m_browser.installingID() == shown->id;
        now.unusable = shown->isUnusable(m_browser.now());
    }
    if (m_shown == now) return;
    m_shown = now;
    clear(m_bodyLayout);
    if (!shown) {
        m_bodyLayout->addStretch(1);
        m_bodyLayout->addWidget(centredNote(tr("왼쪽에서 프로파일을 선택하세요"), 13, m_body));
        m_bodyLayout->addStretch(1);
        return;
    }
    const RemoteProvisioningProfile profile = *shown;
    const bool installed = m_browser.library().isInstalled(profile.uuid);
    const bool active = profile.isActive();
    const auto orDash = [](const QString &text) { return text.isEmpty() ? QStringLiteral("—") : text; };
    auto *card = new VeskCard(TextRules::shownName(profile.name), m_body);
    card->setObjectName(QStringLiteral("portalProfileCard"));
    const struct {
        QString label;
        QString value;
        bool fixed;
        VeskColor color;
    } fields[] = {
        {tr("종류"), ProfileCertKinds::displayName(profile.kind()), false, VeskColor::ink},
        {tr("상태"), active ? QStringLiteral("ACTIVE") : profile.profileState, false,
         active ? VeskColor::ink : VeskColor::bad},
        {tr("패키지"), orDash(profile.bundleIdentifier), true, VeskColor::ink},
        {QStringLiteral("UUID"), orDash(profile.uuid), true, VeskColor::ink},
        {tr("플랫폼"), profile.platformTitle(), false, VeskColor::ink},
        {tr("만료일"), profile.expiryText(), false, VeskColor::ink},
        {tr("로컬"), installed ? tr("설치됨") : tr("없음"), false, VeskColor::ink},
    };
    QStringList column;
    for (const auto &field : fields) column << field.label;
    for (const auto &field : fields)
        card->contentLayout()->addWidget(
            LibraryParts::infoRow(field.label, field.value, field.fixed, field.color, card, column));
    m_bodyLayout->addWidget(card);

    auto *buttons = WidgetBox::rowLayout(8);
    const bool busy = m_browser.isBusy() || m_browser.isLoading();
    if (m_browser.installingID() == profile.id) {
        buttons->addWidget(
            new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, m_body));
    } else {
        auto *install = new VeskFilledButton(installed ? tr("다시 설치") : tr("이 프로파일 설치"), 36, m_body);
        install->setSymbol(QStringLiteral("arrow.down.app"));
        install->setObjectName(QStringLiteral("installProfile"));
        install->setEnabled(!busy);
        connect(install, &QAbstractButton::clicked, this, [this, profile] { m_browser.install({profile}); });
        buttons->addWidget(install);
    }
    const bool carriesDevices = ProvisioningKinds::profileTypeNeedsDevices(profile.profileType);
    if (carriesDevices || profile.isUnusable(m_browser.now())) {
        auto *regenerate = new VeskOutlineButton(carriesDevices ? tr("다시 만들기 (기기 넣기 · 빼기)") : tr("갱신"),
                                                 false, 36, m_body);
        regenerate->setSymbol(QStringLiteral("arrow.triangle.2.circlepath"));
        regenerate->setObjectName(QStringLiteral("regenerateProfile"));
        regenerate->setToolTip(tr("Apple 에서 지우고 같은 이름 · 번들 ID · 인증서로 새로 만듭니다 (UUID 가 바뀝니다)"));
        regenerate->setEnabled(!busy);
        connect(regenerate, &QAbstractButton::clicked, this, [this, profile] { m_browser.startRegenerate(profile); });
        buttons->addWidget(regenerate);
    }
    buttons->addStretch(1);
    m_bodyLayout->addLayout(buttons);
    m_bodyLayout->addStretch(1);
}
