#include "releaseeditor/views/StoreVersionWidgets.h"

#include "base/TextRules.h"
#include "kit/KitText.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseParts.h"
#include "store/StoreReleaseStatus.h"
#include "ui/BusyWait.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace {
struct Metrics {
    double line, dot, gap, title, check, inner, ring;
};
Metrics metrics(bool compact) {
    return compact ? Metrics{1.5, 13, 4, 10, 7, 5, 1.5} : Metrics{2, 20, 6, 12, 10, 7, 2};
}
} // namespace

StoreProgressBar::StoreProgressBar(const StoreVersionState &state, bool compact, QWidget *parent)
    : QWidget(parent), m_steps(steps(state)), m_compact(compact) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The steps are read as one element, in order, each with how far it is.
    VeskAccessible::setRole(this, QAccessible::StaticText);
    nameSteps();
    VeskStyle::follow(this, [this] { updateGeometry(); });
}

void StoreProgressBar::setState(const StoreVersionState &state) {
    const QList<Step> next = steps(state);
    if (next == m_steps) return;
    m_steps = next;
    nameSteps();
    update();
}

void StoreProgressBar::nameSteps() {
    QStringList parts;
    for (const Step &step : std::as_const(m_steps))
        parts << (step.current ? tr("%1 진행 중").arg(step.title) : step.done ? tr("%1 완료").arg(step.title) : step.title);
    setAccessibleName(parts.join(QStringLiteral(", ")));
}

QList<StoreProgressBar::Step> StoreProgressBar::steps(const StoreVersionState &state) {
    using K = StoreVersionState::Kind;
    // How many steps lie behind the version, and whether it is at the next one.
    int done = 0;
    switch (state.kind()) {
    case K::waitingForReview: done = 1; break;
    case K::inReview: done = 2; break;
    case K::pendingDeveloperRelease:
    case K::processingForDistribution: done = 3; break;
    case K::readyForDistribution: done = 5; break;
    default: done = 0; break;
    }
    const QStringList titles{tr("제출 준비"), tr("심사 대기"), tr("심사 중"), tr("승인"), tr("판매 중")};
    QList<Step> list;
    for (int i = 0; i < titles.size(); ++i)
        list.append({titles[i], i < done, i == done && i < titles.size() - 1});
    return list;
}

QSize StoreProgressBar::sizeHint() const {
    const Metrics m = metrics(m_compact);
    const QFontMetricsF fm(VeskFont::scaled(m.title, QFont::DemiBold));
    double widest = 0;
    for (const Step &step : m_steps) widest = std::max(widest, fm.horizontalAdvance(step.title));
    return {int(std::ceil((widest + 8) * m_steps.size())), int(std::ceil(m.dot + m.gap + fm.height()))};
}

// Narrower than the titles ask, each title takes a second line rather than running into its
// neighbours; every word still fits its step.
QSize StoreProgressBar::minimumSizeHint() const {
    const QFontMetricsF fm(VeskFont::scaled(metrics(m_compact).title, QFont::DemiBold));
    double widest = 0;
    for (const Step &step : m_steps)
        for (const QString &word : step.title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, fm.horizontalAdvance(word));
    const int width = int(std::ceil((widest + 8) * m_steps.size()));
    return {width, heightForWidth(width)};
}

int StoreProgressBar::heightForWidth(int width) const {
    const Metrics m = metrics(m_compact);
    const QFontMetricsF fm(VeskFont::scaled(m.title, QFont::DemiBold));
    const double stepWidth = double(width) / std::max<qsizetype>(1, m_steps.size());
    double titles = fm.height();
    for (const Step &step : m_steps)
        if (fm.horizontalAdvance(step.title) + 8 > stepWidth)
            titles = std::max(titles, fm.boundingRect(QRectF(0, 0, stepWidth, 1e6), Qt::AlignHCenter | Qt::TextWordWrap,
                                                      step.title).height());
    return int(std::ceil(m.dot + m.gap + titles));
}

void StoreProgressBar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Metrics m = metrics(m_compact);
    const int n = int(m_steps.size());
    const double stepWidth = double(width()) / std::max(1, n);
    const QFont font = VeskFont::scaled(m.title, QFont::DemiBold);
    p.setFont(font);
    const QFontMetricsF fm(font);
    for (int i = 0; i < n; ++i) {
        const Step &step = m_steps[i];
        const double left = i * stepWidth;
        const double mid = left + stepWidth / 2;
        const double lineY = m.dot / 2 - m.line / 2;
        // The line between two steps turns green once the earlier one is done.
        if (i > 0)
            p.fillRect(QRectF(left, lineY, stepWidth / 2, m.line),
                       m_steps[i - 1].done ? VeskPalette::ok() : VeskPalette::hairline());
        if (i < n - 1)
            p.fillRect(QRectF(mid, lineY, stepWidth / 2, m.line), step.done ? VeskPalette::ok() : VeskPalette::hairline());
        const QRectF dot(mid - m.dot / 2, 0, m.dot, m.dot);
        p.setPen(Qt::NoPen);
        if (step.done) {
            p.setBrush(VeskPalette::ok());
            p.drawEllipse(dot);
            const double side = m.check * 1.2;
            VeskSymbol::paint(p, QStringLiteral("checkmark"), QRectF(mid - side / 2, m.dot / 2 - side / 2, side, side),
                              Qt::white, QFont::Bold);
        } else if (step.current) {
            p.setBrush(VeskPalette::accent());
            p.drawEllipse(dot);
            p.setBrush(VeskPalette::onAccent());
            p.drawEllipse(QPointF(mid, m.dot / 2), m.inner / 2, m.inner / 2);
        } else {
            p.setBrush(VeskPalette::sunken());
            p.drawEllipse(dot);
            p.setPen(QPen(VeskPalette::hairlineStrong(), m.ring));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(dot.adjusted(m.ring / 2, m.ring / 2, -m.ring / 2, -m.ring / 2));
        }
        p.setPen(step.done || step.current ? VeskPalette::ink() : VeskPalette::inkTertiary());
        p.drawText(QRectF(left, m.dot + m.gap, stepWidth, height() - m.dot - m.gap),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, step.title);
    }
}

StoreVersionMenu::StoreVersionMenu(const StoreReleaseParts &parts, double fontSize, QWidget *parent)
    : QWidget(parent), m_listing(parts.listing), m_status(parts.status), m_label(new StoreMenuLabel(this)),
      m_title(new VeskLabel(QString(), fontSize, QFont::DemiBold, VeskColor::ink)) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    m_label->row()->setSpacing(5);
    m_label->row()->addWidget(m_title);
    auto *chevron = new VeskSymbolView(QStringLiteral("chevron.up.chevron.down"), fontSize * 0.62, QFont::DemiBold,
                                       VeskColor::inkSecondary, false);
    m_label->row()->addWidget(chevron);
    for (QWidget *child : {static_cast<QWidget *>(m_title), static_cast<QWidget *>(chevron)})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_label, &StoreMenuLabel::menuRequested, this, &StoreVersionMenu::openMenu);
    refresh();
}

void StoreVersionMenu::refresh() {
    const std::optional<StoreSnapshot> &snapshot = m_listing.snapshot();
    m_title->setText(snapshot ? TextRules::shownName(snapshot->app.name) + QLatin1Char(' ') + snapshot->version.versionString
                              : QString());
    BusyWait::follow(m_label, *m_status.busyGate(), m_listing.versions().size() >= 2, tr("버전 고르기"));
}

QStringList StoreVersionMenu::itemTexts() const {
    QStringList texts;
    for (const StoreVersion &version : m_listing.versions())
        texts << version.platformTitle() + QLatin1Char(' ') + version.versionString + QStringLiteral(" · ")
                     + version.state.title();
    return texts;
}

void StoreVersionMenu::openMenu(QPoint at) {
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QStringList texts = itemTexts();
    StoreReleaseListing *listing = &m_listing;
    for (int i = 0; i < texts.size(); ++i) {
        const StoreVersion version = m_listing.versions().at(i);
        QAction *item = menu->addAction(KitText::menuText(texts[i]), this,
                                        [listing, id = version.id] { listing->selectVersion(id); });
        item->setCheckable(true);
        item->setChecked(m_listing.selectedVersionID() == version.id);
    }
    menu->popup(at);
}
