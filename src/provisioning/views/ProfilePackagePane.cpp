#include "provisioning/views/ProfilePackagePane.h"

#include "base/CodeSignIdentity.h"
#include "base/TextRules.h"
#include "kit/VeskKindColor.h"
#include "kit/VeskTextScale.h"
#include "platform/Keychain.h"
#include "platform/PlatformWords.h"
#include "provisioning/ProfileLibraryController.h"
#include "provisioning/views/LibraryChips.h"
#include "provisioning/views/LibraryParts.h"
#include "provisioning/views/ProfilePackageList.h"
#include "ui/ExpiryBadge.h"
#include "ui/FlowLayout.h"
#include "ui/ShellPage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbolButton.h"
#include "ui/WidgetBox.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A kind's section of the package view: a card with a faint outline in the kind's colour.
class KindSectionCard : public VeskCard {
public:
    KindSectionCard(ProfileCertKind kind, QWidget *parent) : VeskCard(ProfileCertKinds::displayName(kind), parent), m_kind(kind) {}

protected:
    void paintEvent(QPaintEvent *event) override {
        VeskCard::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(VeskPalette::resolve(VeskPalette::kindColor(m_kind, 1), 0.35), 1.5));
        painter.drawPath(VeskStyle::rounded(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 14));
    }

private:
    ProfileCertKind m_kind;
};

// The package's stat tiles: all of them side by side, or two by two, or one above another, as
// many to a row as fit without a tile narrower than its value, the row's tiles sharing its width.
class StatTilesLayout : public QLayout {
public:
    explicit StatTilesLayout(int spacing) { setSpacing(spacing); }
    ~StatTilesLayout() override { qDeleteAll(m_items); }

    void addItem(QLayoutItem *item) override { m_items.append(item); }
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override { return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr; }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arranged(width, nullptr); }
    QSize minimumSize() const override { return {widest(), 0}; }
    QSize sizeHint() const override {
        int width = 0;
        for (const QLayoutItem *item : m_items)
            width = std::max(width, item->sizeHint().width());
        width = int(m_items.size()) * width + std::max<int>(0, int(m_items.size()) - 1) * spacing();
        return {width, arranged(width, nullptr)};
    }
    void setGeometry(const QRect &rect) override {
        QLayout::setGeometry(rect);
        arranged(rect.width(), &rect);
    }

private:
    int widest() const {
        int widest = 0;
        for (const QLayoutItem *item : m_items)
            widest = std::max(widest, item->minimumSize().width());
        return widest;
    }
    // Tiles to a row at this width: the most that divide the tiles evenly and fit.
    int columns(int width) const {
        const int n = int(m_items.size());
        for (int c = n; c > 1; --c)
            if (n % c == 0 && c * widest() + (c - 1) * spacing() <= width) return c;
        return 1;
    }
    // The height at this width; with a rectangle, the tiles are put in it.
    int arranged(int width, const QRect *rect) const {
        if (m_items.isEmpty()) return 0;
        const int c = columns(width);
        const int tile = std::max(1, (width - (c - 1) * spacing()) / c);
        int y = 0;
        for (qsizetype start = 0; start < m_items.size(); start += c) {
            int row = 0;
            for (qsizetype i = start; i < std::min<qsizetype>(start + c, m_items.size()); ++i) {
                const QLayoutItem *item = m_items[i];
                row = std::max(row, item->hasHeightForWidth() ? item->heightForWidth(tile) : item->sizeHint().height());
            }
            if (rect)
                for (qsizetype i = start; i < std::min<qsizetype>(start + c, m_items.size()); ++i)
                    m_items[i]->setGeometry(
                        QRect(rect->x() + int(i - start) * (tile + spacing()), rect->y() + y, tile, row));
            y += row + spacing();
        }
        return y - spacing();
    }

    QList<QLayoutItem *> m_items;
};

QWidget *statTile(const QString &title, const QStringList &values, VeskTint color, QWidget *parent) {
    auto *tile = new LibraryFill(VeskColor::surface, parent);
    tile->setShape(10, VeskTint(VeskColor::hairline));
    tile->setObjectName(QStringLiteral("statTile"));
    auto *layout = WidgetBox::columnLayout(3, tile);
    layout->setContentsMargins(13, 11, 13, 11);
    auto *caption = new VeskLabel(title, 11, QFont::Normal, VeskColor::inkSecondary, tile);
    caption->setWrap(true);
    layout->addWidget(caption);
    // Each value keeps its words whole, a line of its own when there are several ("Developer",
    // "Ad Hoc"): the tiles go two by two before a word would break.
    for (const QString &value : values) {
        auto *shown = new VeskLabel(value, 15, QFont::DemiBold, color, tile);
        shown->setToolTip(value.toHtmlEscaped());
        layout->addWidget(shown);
    }
    layout->addStretch(1);
    return tile;
}

QWidget *kindBadges(const ProfilePackageGroup &group, QWidget *parent) {
    auto *badges = new QWidget(parent);
    // Badges go on to a second line rather than widening the card past its column.
    auto *row = new FlowLayout(5, badges);
    row->setContentsMargins(0, 0, 0, 0);
    for (ProfileCertKind kind : group.certKinds())
        row->addWidget(new ProfileKindBadge(kind, group.count(kind), badges));
    return badges;
}

QStringList packageKindNames(const ProfilePackageGroup &group) {
    QStringList names;
    for (ProfileCertKind kind : group.certKinds())
        names << ProfileCertKinds::displayName(kind);
    return names;
}

} // namespace

ProfilePackagePane::ProfilePackagePane(ProfileLibraryController &library, ProfileDetailPane::Expansion expansion,
                                       QWidget *parent)
    : QWidget(parent), m_library(library), m_expansion(std::move(expansion)) {
    setObjectName(QStringLiteral("packagePane"));
    auto *layout = WidgetBox::columnLayout(0, this);

    const LibraryParts::HeaderBar bar = LibraryParts::headerBar(this, QStringLiteral("packagePaneHeader"), 10);
    QWidget *header = bar.bar;
    bar.leading->addWidget(new VeskOverline(tr("상세"), header));
    m_progress = new QWidget(header);
    auto *progressRow = new QHBoxLayout(m_progress);
    progressRow->setContentsMargins(0, 0, 0, 0);
    progressRow->setSpacing(6);
    progressRow->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, m_progress));
    m_progressText = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::inkSecondary, m_progress);
    progressRow->addWidget(m_progressText);
    bar.trailing->addWidget(m_progress);
    layout->addWidget(header);
    // The notice goes under the bar, wrapped over the pane's width: the file a folder's add
    // passed over is named at the end of it, where a cut in the middle of one line lost it.
    m_statusLine = new LibraryFill(VeskColor::surface, this);
    auto *statusRow = WidgetBox::columnLayout(0, m_statusLine);
    statusRow->setContentsMargins(16, 0, 16, 10);
    m_status = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::accent, m_statusLine);
    m_status->setObjectName(QStringLiteral("paneStatus"));
    m_status->setWrap(true);
    statusRow->addWidget(m_status);
    layout->addWidget(m_statusLine);
    layout->addWidget(LibraryParts::divider(this));

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("packagePaneScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ShellPage::scrollUnderPageBottomBar(m_scroll);
    layout->addWidget(m_scroll, 1);
    refresh();
}

void ProfilePackagePane::refreshHeader() {
    if (m_library.copiedToast()) {
        m_status->setText(tr("복사됨"));
        m_status->setFontSpec(11.5, QFont::DemiBold);
    } else {
        m_status->setText(m_library.notice());
        m_status->setFontSpec(11.5, QFont::Normal);
    }
    m_status->setToolTip(m_status->text().toHtmlEscaped());
    m_statusLine->setVisible(!m_status->text().isEmpty());
    const auto &progress = m_library.detailsProgress();
    m_progress->setVisible(progress.has_value());
    if (progress) {
        const QString figures = QString::number(progress->done) + QLatin1Char('/') + QString::number(progress->total);
        m_progressText->setText(figures);
        m_progress->setToolTip(tr("상세를 읽는 중입니다 (%1)").arg(figures));
    }
}

ProfilePackagePane::Shown ProfilePackagePane::shownNow() {
    Shown shown;
    shown.selected = m_library.selectedIDs();
    shown.compare = m_library.compareUUIDs();
    shown.minute = ProfileLibraryModel::minuteOf(m_library.now());
    if (shown.selected.size() >= 2) {
        shown.content = Content::multiple;
        shown.selectedProfiles = int(m_library.selectedPackageProfiles().size());
    } else if ((shown.group = m_library.selectedPackage())) {
        shown.content = Content::single;
        shown.detailsRevision = m_library.detailsRevision();
        for (const IPAProvisioningProfile &profile : shown.group->profiles) {
            shown.reading << m_library.isReadingDetails(profile.uuid);
            shown.open << (m_expansion.isOpen && m_expansion.isOpen(profile.uuid));
        }
    } else {
        shown.identities = m_library.identities();
        shown.identitiesLoaded = m_library.identitiesLoaded();
        shown.loadingIdentities = m_library.isLoadingIdentities();
        shown.canReadIdentities = m_library.canReadIdentities();
    }
    return shown;
}

void ProfilePackagePane::refresh() {
    refreshHeader();
    Shown shown = shownNow();
    if (m_shown == shown) return;
    const int scrolled = m_scroll->verticalScrollBar()->value();
    m_content = shown.content;
    QWidget *body = nullptr;
    if (m_content == Content::multiple)
        body = buildMultiple();
    else if (m_content == Content::single)
        body = buildSingle(*shown.group);
    else
        body = buildPlaceholder();
    m_shown = std::move(shown);
    auto *page = new LibraryFill(VeskColor::canvas);
    auto *pageLayout = WidgetBox::columnLayout(0, page);
    pageLayout->addWidget(body);
    if (m_content != Content::multiple)
        pageLayout->addStretch();
    delete m_scroll->takeWidget();
    m_scroll->setWidget(page);
    m_body = body;
    m_scroll->verticalScrollBar()->setValue(scrolled);
}

QWidget *ProfilePackagePane::buildMultiple() {
    auto *summary = new QWidget;
    summary->setObjectName(QStringLiteral("multiSelection"));
    auto *layout = WidgetBox::columnLayout(16, summary, QMargins(20, 20, 20, 20));
    layout->addStretch();
    layout->addWidget(new VeskSymbolView(QStringLiteral("checkmark.circle"), 28, QFont::Normal, VeskColor::accent, true,
                                         1.15, summary),
                      0, Qt::AlignHCenter);
    auto *count = new VeskLabel(tr("%n개 패키지 선택됨", nullptr, int(m_library.selectedIDs().size())), 16, QFont::DemiBold,
                                VeskColor::ink, summary);
    count->setAlignment(Qt::AlignCenter);
    layout->addWidget(count);
    //: %1 is the clicks with their particle: "Ctrl+클릭 · Shift+클릭으로".
    const QString hintText = tr("프로파일 %n개 · %1 여러 개를 고를 수 있습니다.", nullptr,
                                int(m_library.selectedPackageProfiles().size()))
                                 .arg(TextRules::withParticle(PlatformWords::selectionClicks(), TextRules::Particle::toward));
    auto *hint = new VeskLabel(hintText,
                               12, QFont::Normal, VeskColor::inkTertiary, summary);
    hint->setWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    layout->addWidget(hint);
    auto *remove = new VeskOutlineButton(tr("선택한 패키지 삭제"), true, 36, summary);
    remove->setObjectName(QStringLiteral("deleteSelected"));
    remove->setSymbol(QStringLiteral("trash"));
    connect(remove, &QAbstractButton::clicked, this, [this] { m_library.requestDeleteSelection(); });
    layout->addWidget(remove, 0, Qt::AlignHCenter);
    layout->addStretch();
    return summary;
}

QWidget *ProfilePackagePane::buildSingle(const ProfilePackageGroup &group) {
    const QDateTime now = m_library.now();
    const bool allExpired = ProfilePackageDelegate::isAllExpired(group, now);
    const std::optional<QDateTime> nearest = group.nearestExpiry(now);
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("singlePackage"));
    auto *layout = WidgetBox::columnLayout(16, view, QMargins(20, 20, 20, 20));

    // Stat tiles.
    auto *tiles = new StatTilesLayout(10);
    const int days = nearest ? LibraryTexts::daysBetween(now, *nearest) : 0;
    const auto [daysText, daysColor] = LibraryTexts::daysLeftText(days, !nearest, group.profiles, now);
    tiles->addWidget(statTile(tr("가장 빠른 만료까지"), {daysText}, daysColor, view));
    tiles->addWidget(statTile(tr("프로파일"), {tr("%n개", nullptr, int(group.profiles.size()))}, VeskColor::ink, view));
    tiles->addWidget(statTile(tr("종류"), packageKindNames(group), VeskColor::ink, view));
    tiles->addWidget(statTile(tr("상태"), {allExpired ? tr("모두 만료") : tr("유효")}, allExpired ? VeskColor::bad : VeskColor::ink,
                              view));
    layout->addLayout(tiles);

    // Info card.
    auto *card = new VeskCard(std::nullopt, view);
    card->contentLayout()->setSpacing(10);
    auto *cardHeader = new QWidget(card);
    auto *headerRow = new QHBoxLayout(cardHeader);
    headerRow->setContentsMargins(0, 0, 0, 6);
    headerRow->setSpacing(8);
    auto *title = new VeskOverline(group.title(), cardHeader);
    title->setElide(Qt::ElideMiddle);
    title->setToolTip(group.title().toHtmlEscaped());
    headerRow->addWidget(title, nearest ? 0 : 1);
    if (nearest) {
        const VeskColor color = allExpired ? VeskColor::bad : (group.hasExpiringSoon(now) ? VeskColor::warn : VeskColor::inkSecondary);
        // Its day goes under its words where the package's name needs the room.
        auto *expiry = new VeskLabel(tr("가장 빠른 만료 %1").arg(group.expiryText(now)), 11.5, QFont::Normal, color, cardHeader);
        expiry->setWrap(true);
        expiry->setWholeWords(true);
        expiry->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        headerRow->addWidget(expiry, 1);
        headerRow->addWidget(new ExpiryBadge(nearest, now, cardHeader));
    }
    card->addContent(cardHeader);
    card->addContent(LibraryParts::infoRow(tr("패키지"), group.id, true, VeskColor::ink, card));
    card->addContent(LibraryParts::infoRow(tr("팀"), group.teamLabel(), false, VeskColor::ink, card));
    card->addContent(LibraryParts::infoRow(tr("계정"), group.hasEnterprise() ? QStringLiteral("Enterprise") : QStringLiteral("AppStore"),
                                           false, VeskColor::ink, card));
    auto *kindLine = new QWidget(card);
    auto *kindRow = new QHBoxLayout(kindLine);
    kindRow->setContentsMargins(0, 0, 0, 0);
    kindRow->setSpacing(12);
    auto *kindLabel = new VeskLabel(tr("종류"), 12, QFont::Medium, VeskColor::inkSecondary, kindLine);
    VeskStyle::follow(kindLabel, [kindLabel] { kindLabel->setFixedWidth(VeskTextScale::scaledHeight(88)); });
    kindRow->addWidget(kindLabel, 0, Qt::AlignTop);
    kindRow->addWidget(kindBadges(group, kindLine), 1);
    card->addContent(kindLine);
    card->addContent(LibraryParts::infoRow(tr("상태"), allExpired ? tr("모두 만료") : tr("유효 프로파일 있음"), false,
                                           allExpired ? VeskColor::bad : VeskColor::ok, card));
    layout->addWidget(card);

    // One card per kind, newest expiry first within it.
    for (const auto &[kind, profiles] : group.profilesByKind()) {
        auto *section = new KindSectionCard(kind, view);
        section->contentLayout()->setSpacing(12);
        for (const IPAProvisioningProfile &profile : profiles) {
            section->addContent(new ProfileDetailPane(m_library, profile, m_expansion, section));
            if (profile.uuid != profiles.last().uuid)
                section->addContent(LibraryParts::divider(section));
        }
        layout->addWidget(section);
    }

    auto *remove = new VeskOutlineButton(tr("이 패키지 전체 삭제"), true, 36, view);
    remove->setObjectName(QStringLiteral("deletePackage"));
    remove->setSymbol(QStringLiteral("trash"));
    connect(remove, &QAbstractButton::clicked, this, [this, profiles = group.profiles] { m_library.requestDelete(profiles); });
    layout->addWidget(remove, 0, Qt::AlignLeft);
    return view;
}

QWidget *ProfilePackagePane::buildPlaceholder() {
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("packagePlaceholder"));
    auto *layout = WidgetBox::columnLayout(16, view, QMargins(20, 20, 20, 20));
    auto *card = new VeskCard(tr("인증서"), view);
    const QList<CodeSignIdentity> &identities = m_library.identities();
    if (identities.isEmpty() && (m_library.isLoadingIdentities() || !m_library.identitiesLoaded())) {
        auto *loading = new QWidget(card);
        auto *row = new QHBoxLayout(loading);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, loading));
        //: %1 is the keychain with its particle: "키체인을".
        row->addWidget(new VeskLabel(tr("%1 읽는 중…").arg(TextRules::withParticle(Keychain::shortName(), TextRules::Particle::object)),
                                     12, QFont::Normal, VeskColor::inkTertiary, loading));
        row->addStretch();
        card->addContent(loading);
    } else if (identities.isEmpty()) {
        // Off a Mac no refresh can list one: the card says what the list needs instead.
        const QString text =
            m_library.canReadIdentities()
                ? tr("%1에 코드 서명 인증서가 없습니다. 새로고침으로 다시 읽을 수 있습니다.").arg(Keychain::shortName())
                : tr("코드 서명 인증서 목록은 macOS 의 security 도구로 읽습니다. %1")
                      .arg(PlatformWords::macWithXcodeNeeded());
        auto *none = new VeskLabel(text, 12, QFont::Normal, VeskColor::inkTertiary, card);
        none->setWrap(true);
        card->addContent(none);
    }
    const QDateTime now = m_library.now();
    for (const CodeSignIdentity &identity : identities) {
        auto *line = new QWidget(card);
        line->setObjectName(QStringLiteral("identityRow"));
        auto *row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        const bool expired = identity.expiry && *identity.expiry < now;
        const QColor dotColor = expired ? VeskPalette::bad()
                                        : (CodeSignIdentity::isExpiringSoon(identity.expiry, now) ? VeskPalette::warn()
                                                                                                  : VeskPalette::ok());
        auto *dot = new LibraryFill(dotColor, line);
        dot->setShape(3.5);
        dot->setFixedSize(7, 7);
        row->addWidget(dot, 0, Qt::AlignVCenter);
        auto *texts = WidgetBox::columnLayout(2, nullptr);
        auto *name = new VeskLabel(identity.name, 12.5, QFont::Medium, VeskColor::ink, line);
        name->setElide(Qt::ElideMiddle);
        name->setToolTip(identity.name.toHtmlEscaped());
        texts->addWidget(name);
        auto *facts = WidgetBox::rowLayout(6);
        auto *sha = new VeskLabel(identity.sha1.left(8), 11.5, QFont::Normal, VeskColor::inkTertiary, line);
        sha->setFontSpec(11.5, QFont::Normal, true);
        sha->setToolTip(identity.sha1);
        facts->addWidget(sha);
        const QString team = identity.teamID.value_or(CodeSignIdentity::nameTeamID(identity.name).value_or(QString()));
        if (!team.isEmpty()) {
            auto *teamLabel = new VeskLabel(team, 11.5, QFont::Normal, VeskColor::inkTertiary, line);
            teamLabel->setFontSpec(11.5, QFont::Normal, true);
            facts->addWidget(teamLabel);
        }
        facts->addStretch();
        texts->addLayout(facts);
        row->addLayout(texts, 1);
        row->addWidget(new VeskLabel(identity.expiry ? tr("만료 %1").arg(CodeSignIdentity::expiryDateText(*identity.expiry))
                                                     : tr("만료일 없음"),
                                     11.5, QFont::Normal, expired ? VeskColor::bad : VeskColor::inkSecondary, line));
        row->addWidget(new ExpiryBadge(identity.expiry, now, line));
        line->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(line, &QWidget::customContextMenuRequested, this, [this, line, identity](const QPoint &at) {
            QMenu menu(line);
            menu.addAction(tr("SHA-1 복사"), this, [this, sha = identity.sha1] { m_library.copyToPasteboard(sha); });
            menu.addAction(tr("이름 복사"), this, [this, name = identity.name] { m_library.copyToPasteboard(name); });
            menu.exec(line->mapToGlobal(at));
        });
        card->addContent(line);
        if (identity.sha1 != identities.last().sha1)
            card->addContent(LibraryParts::divider(card));
    }
    layout->addWidget(card);
    auto *hint = new VeskLabel(tr("왼쪽에서 프로파일을 선택하세요"), 13, QFont::Normal, VeskColor::inkTertiary, view);
    hint->setAlignment(Qt::AlignCenter);
    hint->setContentsMargins(0, 24, 0, 0);
    layout->addWidget(hint);
    return view;
}

void ProfilePackagePane::addCompareTray(QHBoxLayout *row, ProfileLibraryController &library, const QStringList &uuids,
                                        QWidget *owner) {
    for (int i = 0; i < uuids.size(); ++i) {
        const QString letter = i == 0 ? QStringLiteral("A") : QStringLiteral("B");
        QString name = uuids[i];
        for (const IPAProvisioningProfile &p : library.profiles())
            if (p.uuid == uuids[i]) {
                name = p.name;
                break;
            }
        auto *chip = new LibraryFill(VeskColor::accentSoft, owner);
        chip->setObjectName(QStringLiteral("compareChip"));
        chip->setShape(8);
        auto *chipRow = new QHBoxLayout(chip);
        chipRow->setContentsMargins(10, 5, 10, 5);
        chipRow->setSpacing(6);
        chipRow->addWidget(new VeskLabel(letter, 11, QFont::Bold, VeskColor::accent, chip));
        auto *nameLabel = new VeskLabel(TextRules::shownName(name), 12, QFont::Medium, VeskColor::ink, chip);
        nameLabel->setElide(Qt::ElideMiddle);
        nameLabel->setMaximumWidth(180);
        chipRow->addWidget(nameLabel);
        auto *remove = new VeskSymbolButton(QStringLiteral("xmark.circle.fill"), 12, QFont::Normal, VeskColor::inkTertiary, chip);
        remove->setObjectName(QStringLiteral("compareChipRemove"));
        remove->setToolTip(ProfilePackagePane::tr("비교 대상 %1 에서 빼기").arg(letter));
        remove->setCursor(Qt::PointingHandCursor);
        QObject::connect(remove, &QAbstractButton::clicked, &library, [lib = &library, uuid = uuids[i]] { lib->toggleCompare(uuid); });
        chipRow->addWidget(remove);
        row->addWidget(chip);
    }
    if (uuids.size() <= 1)
        row->addWidget(new VeskLabel(ProfilePackagePane::tr("비교할 프로파일 B 를 하나 더 고르세요"), 11.5, QFont::Normal,
                                     VeskColor::inkSecondary, owner));
    auto *compare = new VeskFilledButton(ProfilePackagePane::tr("비교"), 28, owner);
    compare->setObjectName(QStringLiteral("compareOpen"));
    compare->setSymbol(QStringLiteral("rectangle.on.rectangle"));
    compare->setEnabled(uuids.size() >= 2);
    QObject::connect(compare, &QAbstractButton::clicked, &library, [lib = &library] { lib->presentCompare(); });
    row->addWidget(compare);
    auto *cancel = new VeskOutlineButton(ProfilePackagePane::tr("취소"), false, 28, owner);
    cancel->setObjectName(QStringLiteral("compareCancel"));
    QObject::connect(cancel, &QAbstractButton::clicked, &library, [lib = &library] { lib->clearCompare(); });
    row->addWidget(cancel);
}
