#include "news/views/NewsView.h"

#include "base/DateText.h"
#include "news/NewsStore.h"
#include "ui/DeferredContent.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

namespace {

QString baseName(NewsChannel channel) {
    switch (channel) {
    case NewsChannel::ios: return QStringLiteral("iOS");
    case NewsChannel::android: return QStringLiteral("Android");
    case NewsChannel::dovenrik: return QStringLiteral("Dovenrik");
    }
    return {};
}

int indexOf(NewsChannel channel) { return int(NewsChannels::allCases().indexOf(channel)); }

// The accent dot of an item that was unread when the user arrived.
class FreshDot : public QWidget {
public:
    explicit FreshDot(QWidget *parent) : QWidget(parent) {
        setFixedSize(7, 7);
        setToolTip(NewsView::tr("새 소식"));
        setObjectName(QStringLiteral("freshDot"));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(VeskPalette::accent());
        painter.drawEllipse(QRectF(rect()));
    }
};

// A wrapping, selectable text block whose height follows the width it is given.
VeskSelectableText *textBlock(const QString &text, double points, QFont::Weight weight, VeskColor color, QWidget *parent) {
    auto *label = new VeskSelectableText(text, points, weight, color, parent);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
    return label;
}

QHBoxLayout *hbox(QWidget *owner, int spacing) {
    auto *layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

void addGap(QBoxLayout *layout, int minimum) {
    layout->addSpacing(minimum);
    layout->addStretch(1);
}

} // namespace

NewsView::NewsView(NewsStore &store, UpdateCheck updateCheck, QWidget *parent)
    : QWidget(parent), m_store(store), m_updateCheck(std::move(updateCheck)),
      m_systemClock([] { return QDateTime::currentDateTimeUtc(); }),
      m_openLink([](const QUrl &url) { QDesktopServices::openUrl(url); }) {
    setAutoFillBackground(true);
    VeskStyle::follow(this, [this] {
        QPalette p = palette();
        p.setColor(QPalette::Window, VeskPalette::canvas());
        setPalette(p);
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_deferred = new DeferredContent(0, [this](QWidget *parent) { return build(parent); }, this);
    layout->addWidget(m_deferred);

    connect(&m_store, &NewsStore::feedChanged, this, [this] {
        if (m_active)
            markSeen();
        refresh();
    });
    for (auto signal : {&NewsStore::stateChanged, &NewsStore::lastFetchedChanged, &NewsStore::readIDsChanged,
                        &NewsStore::unreadCountChanged})
        connect(&m_store, signal, this, &NewsView::refresh);
}

QWidget *NewsView::content() const { return m_page; }

QWidget *NewsView::row(const QString &id) const {
    for (QWidget *r : m_rows)
        if (r->property("newsItemID").toString() == id)
            return r;
    return nullptr;
}

void NewsView::setChannel(NewsChannel channel) {
    if (m_channel == channel)
        return;
    m_channel = channel;
    if (m_active)
        markSeen();
    refresh();
}

void NewsView::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    if (!active)
        return;
    m_freshIDs.clear();
    markSeen();
    refresh();
    [](NewsView *view, ResultGuard guard) -> QCoro::Task<void> {
        co_await view->m_store.refreshIfDue();
        // Marking is for the page on screen: a download that ends after the user left marks nothing.
        if (guard.stillCurrent() && view->m_active) {
            view->markSeen();
            view->refresh();
        }
    }(this, ResultGuard(this));
}

void NewsView::markSeen() {
    for (const NewsItem &item : m_store.feed().items(m_channel))
        if (m_store.isUnread(item))
            m_freshIDs.insert(item.id);
    m_store.markAllRead(m_channel);
}

QString NewsView::channelLabel(NewsChannel channel) const {
    const int unread = channel == m_channel ? 0 : m_store.unreadCount(channel);
    return unread > 0 ? baseName(channel) + QLatin1Char(' ') + QString::number(unread) : baseName(channel);
}

QString NewsView::deadlineText(qint64 days) {
    if (days < 0)
        return tr("기한 지남");
    if (days == 0)
        return tr("오늘 마감");
    return tr("D-%n", "days left until the deadline", int(days));
}

void NewsView::updateCheckAvailabilityChanged() {
    const bool can = m_updateCheck.canCheck && m_updateCheck.canCheck();
    for (const QPointer<VeskButtonBase> &button : std::as_const(m_updateButtons))
        if (button)
            button->setEnabled(can);
}

QWidget *NewsView::build(QWidget *parent) {
    auto *page = new QWidget(parent);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QWidget *header = buildHeader(page);
    QWidget *bar = buildChannelBar(page);
    auto *divider = new QWidget(page);
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    VeskStyle::follow(divider, [divider] {
        QPalette p = divider->palette();
        p.setColor(QPalette::Window, VeskPalette::hairline());
        divider->setPalette(p);
    });
    auto *slot = new QWidget(page);
    m_contentSlot = new QVBoxLayout(slot);
    m_contentSlot->setContentsMargins(0, 0, 0, 0);
    column->addWidget(header);
    column->addWidget(bar);
    column->addWidget(divider);
    column->addWidget(slot, 1);
    VeskReveal::apply(header, 0);
    VeskReveal::apply(bar, 1);
    VeskReveal::apply(slot, 2);
    m_page = page;
    QMetaObject::invokeMethod(this, &NewsView::refreshNow, Qt::QueuedConnection);
    return page;
}

QWidget *NewsView::buildHeader(QWidget *parent) {
    auto *header = new QWidget(parent);
    auto *layout = hbox(header, 16);
    layout->setContentsMargins(28, 22, 28, 12);
    auto *texts = new QWidget(header);
    auto *textColumn = new QVBoxLayout(texts);
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(4);
    m_title = new VeskLabel(QString(), 22, QFont::DemiBold, VeskColor::ink, texts);
    m_description = new VeskLabel(QString(), 12.5, QFont::Normal, VeskColor::inkTertiary, texts);
    m_description->setWrap(true);
    textColumn->addWidget(m_title);
    textColumn->addWidget(m_description);
    layout->addWidget(texts, 1);
    layout->addSpacing(12);
    m_fetchedAt = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::inkTertiary, header);
    layout->addWidget(m_fetchedAt);
    m_refresh = new VeskOutlineButton(tr("새로고침"), false, 32, header);
    m_refresh->setSymbol(QStringLiteral("arrow.clockwise"));
    // While loading the label gives way to a small spinner drawn over the button.
    m_refreshSpinner = new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, m_refresh);
    m_refreshSpinner->hide();
    connect(m_refresh, &QAbstractButton::clicked, this, [this] {
        [](NewsView *view, ResultGuard guard) -> QCoro::Task<void> {
            co_await view->m_store.refresh();
            if (guard.stillCurrent()) {
                view->markSeen();
                view->refresh();
            }
        }(this, ResultGuard(this));
    });
    layout->addWidget(m_refresh);
    return header;
}

QWidget *NewsView::buildChannelBar(QWidget *parent) {
    auto *bar = new QWidget(parent);
    auto *layout = hbox(bar, 12);
    layout->setContentsMargins(28, 0, 28, 12);
    QStringList titles;
    for (NewsChannel c : NewsChannels::allCases())
        titles << channelLabel(c);
    m_tabs = new VeskCapsuleTabs(titles, indexOf(m_channel), bar);
    m_tabs->setAccessibleName(tr("소식 분류"));
    connect(m_tabs, &VeskCapsuleTabs::selectionChanged, this, [this](int index) {
        const QList<NewsChannel> all = NewsChannels::allCases();
        if (index < 0 || index >= all.size())
            return;
        emit channelChosen(all.at(index));
        setChannel(all.at(index));
    });
    m_count = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::inkTertiary, bar);
    layout->addWidget(m_tabs);
    layout->addWidget(m_count);
    layout->addStretch(1);
    return bar;
}

void NewsView::refresh() {
    // Several store signals arrive together; one pass after them is enough.
    QMetaObject::invokeMethod(this, &NewsView::refreshNow, Qt::QueuedConnection);
}

void NewsView::refreshNow() {
    if (!m_page)
        return;
    const bool product = m_channel == NewsChannel::dovenrik;
    m_title->setText(product ? tr("Dovenrik 업데이트 내역") : tr("개발자 소식"));
    m_description->setText(product ? tr("버전마다 바뀐 점입니다. 지금 쓰는 버전은 %1 입니다.").arg(m_store.appVersion())
                                   : tr("Apple · Google 의 심사 · 정책 소식을 골라 짧게 정리했습니다. 자세한 내용은 원문에서 확인하세요."));
    const auto &fetched = m_store.lastFetched();
    m_fetchedAt->setVisible(fetched.has_value());
    if (fetched) {
        const QDateTime local = fetched->toLocalTime();
        m_fetchedAt->setText(
            tr("받은 시각 %1").arg(DateText::shortDate(local.date()) + QLatin1Char(' ') + DateText::shortTime(local.time())));
    }
    const bool loading = m_store.state() == NewsStore::LoadState::loading;
    m_refresh->setEnabled(!loading);
    m_refresh->setText(loading ? QString() : tr("새로고침"));
    m_refresh->setSymbol(loading ? QString() : QStringLiteral("arrow.clockwise"));
    m_refreshSpinner->setVisible(loading);
    if (loading) {
        const QSize s = m_refreshSpinner->sizeHint();
        m_refreshSpinner->setGeometry(QRect(QPoint((m_refresh->width() - s.width()) / 2, (m_refresh->height() - s.height()) / 2), s));
    }

    QStringList titles;
    for (NewsChannel c : NewsChannels::allCases())
        titles << channelLabel(c);
    if (m_tabs->titles() != titles)
        m_tabs->setTitles(titles);
    if (m_tabs->selection() != indexOf(m_channel))
        m_tabs->setSelection(indexOf(m_channel));
    const qsizetype count = m_store.feed().items(m_channel).size();
    m_count->setText(tr("%n건", nullptr, int(count)));

    const ContentKey key{m_channel, m_store.feed(), int(m_store.state()), m_freshIDs};
    if (m_builtFrom != key) {
        m_builtFrom = key;
        rebuildContent();
    }
    updateCheckAvailabilityChanged();
}

void NewsView::rebuildContent() {
    if (m_content)
        m_content->deleteLater();
    m_rows.clear();
    m_updateButtons.clear();
    const QList<NewsItem> items = m_store.feed().items(m_channel);
    const NewsStore::LoadState state = m_store.state();
    QWidget *slot = m_contentSlot->parentWidget();

    if (!items.isEmpty()) {
        auto *scroll = new QScrollArea(slot);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->viewport()->setAutoFillBackground(false);
        auto *list = new QWidget(scroll);
        list->setAutoFillBackground(false);
        auto *column = new QVBoxLayout(list);
        column->setContentsMargins(28, 18, 28, 18);
        column->setSpacing(12);
        if (state == NewsStore::LoadState::failed)
            column->addWidget(new VeskNotice(tr("새 소식을 받아 오지 못해 마지막으로 받은 목록을 보여 줍니다."), FindingTone::warn, list));
        for (const NewsItem &item : items) {
            QWidget *r = buildRow(item, list);
            m_rows.append(r);
            column->addWidget(r);
        }
        column->addStretch(1);
        scroll->setWidget(list);
        m_content = scroll;
    } else {
        auto *empty = new QWidget(slot);
        auto *column = new QVBoxLayout(empty);
        column->setSpacing(14);
        column->addStretch(1);
        if (state == NewsStore::LoadState::loading) {
            column->addWidget(new VeskLoadingIndicator(std::nullopt, 44.0, VeskLoadingIndicator::ControlSize::regular, empty), 0,
                              Qt::AlignHCenter);
        } else if (state == NewsStore::LoadState::failed) {
            auto *notice = m_store.hasFeedAddress()
                               ? new VeskNotice(tr("소식을 받아 오지 못했습니다. 인터넷 연결을 확인한 뒤 「새로고침」 을 눌러 주세요."),
                                                FindingTone::warn, empty)
                               : new VeskNotice(tr("소식을 받아 올 주소가 정해지지 않은 빌드입니다. 받을 소식이 없습니다."),
                                                FindingTone::neutral, empty);
            notice->setMaximumWidth(520);
            auto *line = new QHBoxLayout();
            line->addStretch(1);
            line->addWidget(notice, 100);
            line->addStretch(1);
            column->addLayout(line);
        } else {
            column->addWidget(new VeskLabel(tr("아직 소식이 없습니다."), 13, QFont::Normal, VeskColor::inkTertiary, empty), 0,
                              Qt::AlignHCenter);
        }
        column->addStretch(1);
        m_content = empty;
    }
    m_contentSlot->addWidget(m_content);
}

QWidget *NewsView::buildRow(const NewsItem &item, QWidget *parent) {
    auto *surface = new VeskSurface(QMargins(20, 16, 20, 16), 8, parent);
    // Wrapped texts take their height from the row's width only when the column fills the card.
    surface->contentLayout()->setAlignment(Qt::Alignment());
    surface->setProperty("newsItemID", item.id);
    surface->addContent(buildHeaderLine(item, surface));
    const QStringList languages = NewsFeed::displayLanguages();
    const QString title = NewsFeed::localizedText(item.title, languages).value_or(item.id);
    auto *titleLabel = textBlock(title, 15, QFont::DemiBold, VeskColor::ink, surface);
    titleLabel->setObjectName(QStringLiteral("newsTitle"));
    surface->addContent(titleLabel);
    const QString summary = NewsFeed::localizedText(item.summary, languages).value_or(QString());
    if (!item.version) {
        if (!summary.isEmpty()) {
            auto *summaryLabel = textBlock(summary, 12.5, QFont::Normal, VeskColor::inkSecondary, surface);
            summaryLabel->setObjectName(QStringLiteral("newsSummary"));
            surface->addContent(summaryLabel);
        }
        return surface;
    }
    const QStringList lines = NewsFeed::summaryLines(summary);
    if (lines.isEmpty())
        return surface;
    auto *block = new QWidget(surface);
    block->setObjectName(QStringLiteral("newsLines"));
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (const QString &line : lines) {
        auto *bullet = new QWidget(block);
        auto *layout = hbox(bullet, 7);
        auto *dot = new VeskLabel(QStringLiteral("•"), 12.5, QFont::Normal, VeskColor::inkTertiary, bullet);
        layout->addWidget(dot, 0, Qt::AlignTop);
        layout->addWidget(textBlock(line, 12.5, QFont::Normal, VeskColor::inkSecondary, bullet), 1);
        column->addWidget(bullet);
    }
    surface->addContent(block);
    return surface;
}

QWidget *NewsView::buildHeaderLine(const NewsItem &item, QWidget *parent) {
    auto *line = new QWidget(parent);
    auto *layout = hbox(line, 8);
    if (m_freshIDs.contains(item.id))
        layout->addWidget(new FreshDot(line), 0, Qt::AlignVCenter);
    const int c = item.version ? NewsFeed::compareVersions(*item.version, m_store.appVersion()) : -2;
    if (!item.version && !item.source.isEmpty())
        layout->addWidget(new VeskTag(item.source, VeskColor::inkSecondary, std::nullopt, line));
    if (c == 0)
        layout->addWidget(new VeskTag(tr("지금 버전"), VeskColor::accent, std::nullopt, line));
    if (c == 1)
        layout->addWidget(new VeskTag(tr("새 버전"), VeskColor::onAccent, VeskTint(VeskColor::accent), line));
    auto *day = new VeskLabel(item.published.formatted(DateText::displayLocale()), 11.5, QFont::Normal, VeskColor::inkTertiary, line);
    day->setObjectName(QStringLiteral("newsPublished"));
    layout->addWidget(day);
    addGap(layout, 8);
    if (!item.version && item.deadline) {
        const qint64 days = *item.daysUntilDeadline(CalendarDay::fromDate(m_systemClock()));
        layout->addWidget(deadlineTag(days, *item.deadline, line));
    }
    if (c == 1) {
        auto *update = new VeskFilledButton(tr("업데이트 확인…"), 28, line);
        update->setObjectName(QStringLiteral("updateCheck"));
        update->setSymbol(QStringLiteral("arrow.down.circle"));
        update->setEnabled(m_updateCheck.canCheck && m_updateCheck.canCheck());
        connect(update, &QAbstractButton::clicked, this, [this] {
            if (m_updateCheck.check)
                m_updateCheck.check();
        });
        m_updateButtons.append(update);
        layout->addWidget(update);
    }
    layout->addWidget(linkButton(item, item.version ? tr("변경 사항 보기") : tr("원문 보기"), line));
    return line;
}

QWidget *NewsView::deadlineTag(qint64 days, const CalendarDay &deadline, QWidget *parent) {
    VeskColor color = VeskColor::inkSecondary;
    if (days < 0)
        color = VeskColor::inkTertiary;
    else if (days <= 30)
        color = VeskColor::warn;
    auto *tag = new VeskTag(deadlineText(days), color, std::nullopt, parent);
    tag->setObjectName(QStringLiteral("deadlineTag"));
    tag->setProperty("deadlineColor", int(color));
    tag->setToolTip(tr("기한 %1").arg(deadline.formatted(DateText::displayLocale())));
    return tag;
}

QWidget *NewsView::linkButton(const NewsItem &item, const QString &title, QWidget *parent) {
    const QUrl url = item.link(NewsFeed::displayLanguages());
    auto *button = new VeskOutlineButton(title, false, 28, parent);
    button->setObjectName(QStringLiteral("newsLink"));
    button->setSymbol(QStringLiteral("arrow.up.right.square"));
    // Shown as rich text, so an "&" in the address reads as itself.
    button->setToolTip(QStringLiteral("<p style='white-space:pre'>%1</p>").arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped()));
    connect(button, &QAbstractButton::clicked, this, [this, url] { m_openLink(url); });
    return button;
}
