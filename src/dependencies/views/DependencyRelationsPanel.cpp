#include "dependencies/views/DependencyRelationsPanel.h"

#include "ui/TextCut.h"

#include "base/TextRules.h"
#include "dependencies/views/PaneFill.h"
#include "kit/KitText.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "ui/FlowLayout.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr double chipGap = 4;
constexpr double chipPaddingX = 7;
constexpr double chipPaddingY = 3;

// A box with a faint rounded fill: one path, or the tree of the second tab.
QWidget *relationsBox(QWidget *parent) { return new PaneFill(VeskColor::hairline, 8, parent); }

QVBoxLayout *relationsStack(QWidget *host, int spacing) { return PaneFill::column(host, spacing); }

QScrollArea *relationsScroll(QWidget *parent, double maximumHeight, bool indicators) {
    auto *scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(indicators ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    scroll->setMaximumHeight(VeskTextScale::scaledHeight(maximumHeight));
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

// None for a library Gradle could not resolve: what it would pull in is not known.
std::optional<qsizetype> pulledInCount(const DependencyGraph &graph, const QString &key,
                                       const QList<DependencyGraph::TreeRow> &rows) {
    return graph.unresolved.contains(key) ? std::nullopt : std::optional<qsizetype>(rows.size());
}

} // namespace

DependencyRelationsPanel::DependencyRelationsPanel(const DependencyGraph &graph, const QString &key,
                                                   const QString &rootLabel, const QList<QStringList> &paths,
                                                   const QList<DependencyGraph::TreeRow> &rows,
                                                   const DependencyBadges &badges, QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("dependencyRelations"));
    auto *layout = relationsStack(this, 8);
    m_tabs = new VeskCapsuleTabs(tabTitles(paths.size(), pulledInCount(graph, key, rows)), 0, this);
    m_tabs->setAccessibleName(tr("보기 방식"));
    layout->addWidget(m_tabs, 0, Qt::AlignLeft);
    m_pathsPage = pathsPage(graph, rootLabel, paths, badges);
    m_pulledInPage = pulledInPage(graph, key, rows, badges);
    layout->addWidget(m_pathsPage);
    layout->addWidget(m_pulledInPage);
    m_pulledInPage->hide();
    connect(m_tabs, &VeskCapsuleTabs::selectionChanged, this,
            [this](int index) { setTab(index == 1 ? Tab::pulledIn : Tab::paths); });
}

void DependencyRelationsPanel::setTab(Tab tab) {
    m_tab = tab;
    m_tabs->setSelection(tab == Tab::pulledIn ? 1 : 0);
    m_pathsPage->setVisible(tab == Tab::paths);
    m_pulledInPage->setVisible(tab == Tab::pulledIn);
}

QList<QStringList> DependencyRelationsPanel::fromModule(const QList<QStringList> &chainsUp) {
    QList<QStringList> paths;
    for (QStringList chain : chainsUp) {
        std::reverse(chain.begin(), chain.end());
        paths << chain;
    }
    return paths;
}

QStringList DependencyRelationsPanel::tabTitles(qsizetype paths, std::optional<qsizetype> rows) {
    return {tr("끌어온 경로 %1").arg(paths),
            rows ? tr("딸려오는 라이브러리 %1").arg(*rows) : tr("딸려오는 라이브러리")};
}

QString DependencyRelationsPanel::pathSummary(const QList<QStringList> &paths) {
    if (paths.size() > 1)
        return tr("%n곳에서 끌어옵니다. 빼거나 버전을 바꾸려면 모든 경로의 부모를 함께 봐야 합니다.", nullptr, int(paths.size()));
    if (paths.size() == 1 && paths.first().size() == 2)
        return tr("build.gradle 에 직접 선언했습니다.");
    return tr("이 경로의 부모 라이브러리를 올리거나 exclude 하면 바뀝니다.");
}

QString DependencyRelationsPanel::pulledInLine(const QString &key, std::optional<qsizetype> rows) {
    if (!rows) return DirectDependencyTreeView::unresolvedText();
    if (*rows == 0) return tr("딸려오는 라이브러리가 없습니다.");
    //: %1 is the library with its particle: "retrofit 을".
    return tr("%1 넣으면 함께 들어오는 라이브러리입니다.")
        .arg(TextRules::withParticle(DependencyGraph::shortName(key), TextRules::Particle::object));
}

DependencyRelationsPanel::Chip DependencyRelationsPanel::pathChip(const DependencyGraph &graph, const QString &key,
                                                                  qsizetype index, qsizetype count,
                                                                  const QString &rootLabel,
                                                                  const DependencyBadges &badges) {
    Chip chip;
    chip.isLast = index == count - 1;
    chip.isRoot = key.isEmpty();
    const auto badge = badges.constFind(key);
    chip.warns = badge != badges.cend() && badge->tone == FindingTone::warn;
    chip.name = chip.isRoot ? rootLabel : DependencyGraph::shortName(key);
    chip.version = graph.versions.value(key);
    return chip;
}

QWidget *DependencyRelationsPanel::pathsPage(const DependencyGraph &graph, const QString &rootLabel,
                                             const QList<QStringList> &paths, const DependencyBadges &badges) {
    auto *page = new QWidget(this);
    auto *layout = relationsStack(page, 6);
    m_summary = new VeskLabel(pathSummary(paths), 11.5, QFont::Normal, VeskColor::inkSecondary, page);
    m_summary->setObjectName(QStringLiteral("pathSummary"));
    m_summary->setWrap(true);
    layout->addWidget(m_summary);
    auto *scroll = relationsScroll(page, 170, paths.size() >= 5);
    auto *list = new QWidget(scroll);
    auto *listColumn = relationsStack(list, 6);
    listColumn->setAlignment(Qt::AlignTop);
    for (const QStringList &path : paths) {
        QWidget *box = relationsBox(list);
        box->setObjectName(QStringLiteral("pathBox"));
        auto *flow = new FlowLayout(5, box);
        flow->setContentsMargins(8, 8, 8, 8);
        for (qsizetype i = 0; i < path.size(); ++i) {
            auto *step = new QWidget(box);
            auto *stepRow = new QHBoxLayout(step);
            stepRow->setContentsMargins({});
            stepRow->setSpacing(5);
            const QString key = path.at(i);
            auto *chip = new DependencyPathChip(pathChip(graph, key, i, path.size(), rootLabel, badges), step);
            stepRow->addWidget(chip, 0, Qt::AlignVCenter);
            if (chip->chip().tappable())
                connect(chip, &QAbstractButton::clicked, this, [this, key] { emit selected(key); });
            if (i + 1 < path.size())
                stepRow->addWidget(new VeskLabel(QStringLiteral("›"), 12, QFont::Normal, VeskColor::inkTertiary, step), 0,
                                   Qt::AlignVCenter);
            flow->addWidget(step);
        }
        listColumn->addWidget(box);
    }
    scroll->setWidget(list);
    list->setAutoFillBackground(false);
    layout->addWidget(scroll);
    return page;
}

QWidget *DependencyRelationsPanel::pulledInPage(const DependencyGraph &graph, const QString &key,
                                                const QList<DependencyGraph::TreeRow> &rows,
                                                const DependencyBadges &badges) {
    auto *page = new QWidget(this);
    auto *layout = relationsStack(page, 6);
    auto *line = new VeskLabel(pulledInLine(key, pulledInCount(graph, key, rows)), 11.5, QFont::Normal,
                               VeskColor::inkSecondary, page);
    line->setObjectName(QStringLiteral("pulledInLine"));
    line->setWrap(true);
    layout->addWidget(line);
    if (rows.isEmpty())
        return page;
    QWidget *box = relationsBox(page);
    auto *boxColumn = relationsStack(box, 0);
    auto *scroll = relationsScroll(box, 190, rows.size() >= 9);
    m_rows = new DependencyTreeRows(graph, rows, badges, {});
    auto *body = new QWidget(scroll);
    auto *bodyColumn = relationsStack(body, 0);
    bodyColumn->setContentsMargins(0, 4, 0, 4);
    bodyColumn->addWidget(m_rows);
    scroll->setWidget(body);
    body->setAutoFillBackground(false);
    boxColumn->addWidget(scroll);
    layout->addWidget(box);
    connect(m_rows, &DependencyTreeRows::selected, this, &DependencyRelationsPanel::selected);
    return page;
}

DependencyPathChip::DependencyPathChip(const DependencyRelationsPanel::Chip &chip, QWidget *parent)
    : QAbstractButton(parent), m_chip(chip) {
    setObjectName(QStringLiteral("pathChip"));
    setText(chip.name);
    setEnabled(true);
    if (chip.tappable())
        setCursor(Qt::PointingHandCursor);
    else
        setFocusPolicy(Qt::NoFocus);
    setToolTip(KitText::toolTipText(chip.version.isEmpty() ? chip.name : chip.name + QLatin1Char(' ') + chip.version));
    VeskStyle::follow(this);
}

namespace {
QFont chipNameFont(const DependencyRelationsPanel::Chip &chip) {
    return VeskFont::scaled(11.5, chip.isLast ? QFont::DemiBold : QFont::Normal);
}
QFont chipVersionFont() { return VeskFont::scaled(10.5, QFont::Normal, true); }
} // namespace

QSize DependencyPathChip::sizeHint() const {
    const QFontMetricsF name(chipNameFont(m_chip));
    double width = TextCut::lineAdvance(m_chip.name, name, TextCut::widestLine);
    double height = name.height();
    if (!m_chip.version.isEmpty()) {
        const QFontMetricsF version(chipVersionFont());
        width += chipGap + TextCut::lineAdvance(m_chip.version, version, TextCut::widestLine);
        height = std::max(height, version.height());
    }
    return {static_cast<int>(std::ceil(width + 2 * chipPaddingX)), static_cast<int>(std::ceil(height + 2 * chipPaddingY))};
}

void DependencyPathChip::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6);
    const QColor ink = VeskPalette::resolve(VeskColor::ink);
    VeskStyle::fillAndStroke(p, shape, m_chip.isLast ? ink : VeskPalette::resolve(VeskColor::surface),
                             m_chip.isLast ? ink : VeskPalette::resolve(VeskColor::hairline));
    const QColor text = m_chip.isLast ? VeskPalette::resolve(VeskColor::surface)
                                      : VeskPalette::resolve(m_chip.warns ? VeskColor::bad : VeskColor::ink);
    const QFont nameFont = chipNameFont(m_chip);
    p.setFont(nameFont);
    p.setPen(text);
    const QRectF inner = QRectF(rect()).adjusted(chipPaddingX, 0, -chipPaddingX, 0);
    const QString name = TextCut::elidedLine(m_chip.name, QFontMetricsF(nameFont), inner.width(), Qt::ElideRight);
    p.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, name);
    if (!m_chip.version.isEmpty()) {
        QColor faded = text;
        faded.setAlphaF(faded.alphaF() * 0.7);
        p.setFont(chipVersionFont());
        p.setPen(faded);
        const double left = QFontMetricsF(nameFont).horizontalAdvance(name) + chipGap;
        p.drawText(inner.adjusted(left, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   TextCut::elidedLine(m_chip.version, QFontMetricsF(chipVersionFont()), inner.width() - left, Qt::ElideRight));
    }
}
