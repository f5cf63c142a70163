#include "portal/views/ProvisioningHistoryView.h"

#include "base/DateText.h"
#include "platform/PlatformWords.h"
#include "portal/views/PortalViewParts.h"
#include "provisioning/views/LibraryParts.h"
#include "ui/FieldLength.h"
#include "ui/ShellPage.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/WidgetBox.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using Kind = ProvisioningActivity::Kind;

QString symbolFor(const ProvisioningActivity &entry) {
    if (!entry.succeeded) return QStringLiteral("exclamationmark.triangle.fill");
    switch (entry.kind) {
    case Kind::install:
        return QStringLiteral("arrow.down.circle");
    case Kind::addFile:
        return QStringLiteral("doc.badge.plus");
    case Kind::create:
        return QStringLiteral("plus.circle");
    case Kind::regenerate:
        return QStringLiteral("arrow.triangle.2.circlepath");
    case Kind::registerDevice:
        return QStringLiteral("iphone");
    case Kind::deleteLocal:
        break;
    }
    return QStringLiteral("trash");
}

class HistoryRow : public LibraryFill {
public:
    HistoryRow(const ProvisioningActivity &entry, QWidget *parent)
        : LibraryFill(entry.succeeded ? VeskTint(VeskTint(VeskColor::canvas).resolve(0.6))
                                      : VeskTint(VeskTint(VeskColor::bad).resolve(0.05)),
                      parent),
          m_copy(ProvisioningHistoryView::copyText(entry)) {
        setObjectName(QStringLiteral("historyRow"));
        setProperty("entryID", entry.id.toString(QUuid::WithoutBraces));
        setShape(8);
        auto *layout = WidgetBox::rowLayout(12);
        layout->setContentsMargins(12, 10, 12, 10);
        setLayout(layout);
        const bool danger = !entry.succeeded || entry.kind == Kind::deleteLocal;
        auto *icon = new VeskSymbolView(symbolFor(entry), 15, QFont::Normal, danger ? VeskColor::bad : VeskColor::ink,
                                        false, 1.15, this);
        icon->setFixedWidth(20);
        layout->addWidget(icon, 0, Qt::AlignTop);

        auto *text = WidgetBox::columnLayout(3, nullptr);
        auto *titleRow = WidgetBox::rowLayout(6);
        auto *title = new VeskLabel(entry.title.text(), 12.5, QFont::DemiBold, VeskColor::ink, this);
        title->setWrap(true);
        titleRow->addWidget(title, 0);
        const QString kind = ProvisioningActivities::title(entry.kind);
        titleRow->addWidget(entry.succeeded
                                ? new VeskTag(kind, VeskColor::inkSecondary, VeskColor::sunken, this)
                                : new VeskTag(ProvisioningHistoryView::tr("%1 실패").arg(kind), VeskColor::bad,
                                              VeskTint(VeskTint(VeskColor::bad).resolve(0.1)), this));
        titleRow->addStretch(1);
        text->addLayout(titleRow);
        if (!entry.subtitle.isEmpty()) {
            auto *subtitle = new VeskLabel(entry.subtitle.text(), 11.5, QFont::Normal, VeskColor::inkSecondary, this);
            subtitle->setFontSpec(11.5, QFont::Normal, true);
            subtitle->setElide(Qt::ElideMiddle);
            text->addWidget(subtitle);
        }
        if (!entry.detail.isEmpty()) {
            auto *detail = new VeskLabel(entry.detail.text(), 11, QFont::Normal, VeskColor::inkTertiary, this);
            detail->setWrap(true);
            text->addWidget(detail);
        }
        if (entry.failure) {
            auto *failure = new VeskLabel(entry.failure->text(), 11.5, QFont::Normal, VeskColor::bad, this);
            failure->setWrap(true);
            text->addWidget(failure);
        }
        layout->addLayout(text, 1);

        auto *right = WidgetBox::columnLayout(3, nullptr);
        auto *time = new VeskLabel(
            QLocale(QStringLiteral("ko_KR")).toString(entry.date.toLocalTime().time(), QStringLiteral("HH:mm")), 11.5,
            QFont::Normal, VeskColor::inkSecondary, this);
        time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        right->addWidget(time);
        if (!entry.account.isEmpty()) {
            auto *account = new VeskLabel(entry.account, 10.5, QFont::Normal, VeskColor::inkTertiary, this);
            account->setWrap(true);
            account->setMaximumWidth(200);
            account->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            right->addWidget(account);
        }
        right->addStretch(1);
        layout->addLayout(right);
    }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override {
        QMenu menu(this);
        menu.addAction(ProvisioningHistoryView::tr("내용 복사"), this,
                       [text = m_copy] { QGuiApplication::clipboard()->setText(text); });
        menu.exec(event->globalPos());
    }

private:
    QString m_copy;
};

} // namespace

ProvisioningHistoryView::ProvisioningHistoryView(ProvisioningActivityLog &log, std::function<QDateTime()> now,
                                                 QWidget *parent)
    : QWidget(parent), m_log(log), m_now(std::move(now)) {
    setObjectName(QStringLiteral("provisioningHistory"));
    auto *page = new LibraryFill(VeskColor::canvas, this);
    auto *outer = WidgetBox::columnLayout(0, this);
    outer->addWidget(page);
    auto *pageLayout = WidgetBox::columnLayout(0, page);
    // The card runs down to the page's lower edge, its list under the bottom bar.
    pageLayout->setContentsMargins(20, 16, 20, 0);
    auto *card = new LibraryFill(VeskColor::surface, page);
    card->setShape(12, VeskColor::hairline, 1);
    pageLayout->addWidget(card);
    auto *cardLayout = WidgetBox::columnLayout(0, card);
    cardLayout->setContentsMargins(1, 1, 1, 1);

    auto *header = WidgetBox::rowLayout(10);
    header->setContentsMargins(14, 14, 14, 14);
    m_search = new QLineEdit(card);
    FieldLength::hold(m_search, FieldLength::search);
    m_search->setObjectName(QStringLiteral("historySearch"));
    m_search->setFrame(false);
    m_search->setPlaceholderText(tr("이름, 번들 ID, UUID, UDID 검색"));
    // A search field has no label: what it searches for names it.
    m_search->setAccessibleName(m_search->placeholderText());
    connect(m_search, &QLineEdit::textChanged, this, &ProvisioningHistoryView::scheduleRefresh);
    auto *searchChrome = new VeskFieldChrome(m_search, false, card);
    searchChrome->setMaximumWidth(320);
    header->addWidget(searchChrome, 1);
    QStringList titles;
    for (ProvisioningActivity::Group group : ProvisioningActivities::allGroups())
        titles << ProvisioningActivities::title(group);
    m_chips = new VeskCapsuleTabs(titles, 0, card);
    m_chips->setAccessibleName(tr("기록 필터"));
    m_chips->setObjectName(QStringLiteral("historyGroups"));
    connect(m_chips, &VeskCapsuleTabs::selectionChanged, this, [this](int index) {
        const auto groups = ProvisioningActivities::allGroups();
        if (index >= 0 && index < groups.size()) setGroup(groups.at(index));
    });
    header->addWidget(m_chips);
    header->addSpacing(8);
    header->addStretch(1);
    auto *clear = new VeskOutlineButton(tr("기록 지우기"), true, 28, card);
    clear->setObjectName(QStringLiteral("clearHistory"));
    connect(clear, &QAbstractButton::clicked, this, &ProvisioningHistoryView::confirmClear);
    m_clear = clear;
    header->addWidget(clear);
    cardLayout->addLayout(header);
    cardLayout->addWidget(LibraryParts::divider(card));

    auto *scroll = new QScrollArea(card);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_body = new LibraryFill(VeskColor::surface, scroll);
    m_bodyLayout = WidgetBox::columnLayout(14, m_body, QMargins(12, 12, 12, 12));
    scroll->setWidget(m_body);
    ShellPage::scrollUnderPageBottomBar(scroll);
    cardLayout->addWidget(scroll, 1);

    connect(&m_log, &ProvisioningActivityLog::entriesChanged, this, &ProvisioningHistoryView::scheduleRefresh);
    refresh();
}

QList<ProvisioningHistoryView::Day> ProvisioningHistoryView::days(const QList<ProvisioningActivity> &entries,
                                                                  const QDateTime &now) {
    const QDate today = now.toLocalTime().date();
    QList<Day> days;
    for (const ProvisioningActivity &entry : entries) {
        const QDate date = entry.date.toLocalTime().date();
        const QString title = date == today               ? tr("오늘")
                              : date == today.addDays(-1) ? tr("어제")
                                                          : DateText::day(entry.date);
        if (days.isEmpty() || days.last().title != title) days.append(Day{title, {}});
        days.last().entries << entry;
    }
    return days;
}

QString ProvisioningHistoryView::copyText(const ProvisioningActivity &entry) {
    QStringList parts;
    for (const QString &part : {entry.title.text(), entry.subtitle.text(), entry.detail.text(),
                                entry.failure.value_or(StoredText()).text()})
        if (!part.isEmpty()) parts << part;
    return parts.join(QLatin1Char('\n'));
}

void ProvisioningHistoryView::setGroup(ProvisioningActivity::Group group) {
    m_group = group;
    m_chips->setSelection(int(ProvisioningActivities::allGroups().indexOf(group)));
    refresh();
}

QStringList ProvisioningHistoryView::dayTitles() const {
    QStringList titles;
    for (int i = 0; i < m_bodyLayout->count(); ++i)
        if (QWidget *w = m_bodyLayout->itemAt(i)->widget(); w && w->objectName() == QLatin1String("historyDay"))
            titles << w->property("title").toString();
    return titles;
}

QList<QWidget *> ProvisioningHistoryView::rows() const {
    return m_body->findChildren<QWidget *>(QStringLiteral("historyRow"));
}

QString ProvisioningHistoryView::emptyText() const {
    return m_emptyText;
}

void ProvisioningHistoryView::scheduleRefresh() {
    if (m_refreshQueued) return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(
        this, [this] { refresh(); }, Qt::QueuedConnection);
}

void ProvisioningHistoryView::refresh() {
    m_refreshQueued = false;
    m_clear->setEnabled(!m_log.entries().isEmpty());
    PortalViewParts::clear(m_bodyLayout);
    const QList<ProvisioningActivity> shown = m_log.filtered(m_group, m_search->text());
    if (shown.isEmpty()) {
        m_emptyText = m_log.entries().isEmpty()
                          ? tr("아직 기록이 없습니다.\n프로파일을 받거나 만들고 지우면 여기에 남습니다.")
                          : tr("조건에 맞는 기록이 없습니다.");
        m_bodyLayout->addStretch(1);
        m_bodyLayout->addWidget(new VeskSymbolView(QStringLiteral("clock.arrow.circlepath"), 28, QFont::Normal,
                                                   VeskColor::inkTertiary, false, 1.15, m_body),
                                0, Qt::AlignHCenter);
        auto *text = new VeskLabel(m_emptyText, 12.5, QFont::Normal, VeskColor::inkTertiary, m_body);
        text->setObjectName(QStringLiteral("historyEmpty"));
        text->setAlignment(Qt::AlignCenter);
        m_bodyLayout->addWidget(text);
        m_bodyLayout->addStretch(1);
        return;
    }
    m_emptyText.clear();
    for (const Day &day : days(shown, m_now())) {
        auto *section = new QWidget(m_body);
        section->setObjectName(QStringLiteral("historyDay"));
        section->setProperty("title", day.title);
        auto *layout = WidgetBox::columnLayout(4, section);
        auto *title = new VeskLabel(day.title, 11, QFont::Bold, VeskColor::inkTertiary, section);
        title->setLetterSpacing(0.4);
        title->setContentsMargins(4, 0, 4, 0);
        layout->addWidget(title);
        for (const ProvisioningActivity &entry : day.entries)
            layout->addWidget(new HistoryRow(entry, section));
        m_bodyLayout->addWidget(section);
    }
    m_bodyLayout->addStretch(1);
}

void ProvisioningHistoryView::confirmClear() {
    VeskDialog::present(
        this, tr("기록 지우기"),
        //: %1 is this computer with its particle: "이 컴퓨터에".
        tr("%1 남긴 작업 기록만 지웁니다. 프로파일 · 기기는 그대로입니다.").arg(PlatformWords::thisComputer(PlatformWords::Particle::at)),
        std::nullopt,
        {VeskDialogAction{tr("모두 지우기"), VeskDialogAction::Role::destructive, [this] { m_log.clear(); }}});
}
