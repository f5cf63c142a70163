#include "dependencies/views/DependencyTreeRows.h"

#include "ui/TextCut.h"

#include "base/TextRules.h"
#include "dependencies/views/PaneFill.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int treeRowPadding = 10;
constexpr int treeItemSpacing = 6;
constexpr int treeMinimumGap = 8;

struct TreeRowFonts {
    QFont prefix = VeskFont::scaled(12, QFont::Normal, true);
    QFont top = VeskFont::scaled(12, QFont::DemiBold);
    QFont name = VeskFont::scaled(12, QFont::Medium);
    QFont version = VeskFont::scaled(11, QFont::Normal, true);
    QFont repeat = VeskFont::scaled(10.5);
    QFont shared = VeskFont::scaled(11);
    QFont badge = VeskFont::scaled(11, QFont::Normal, true);
    QFont badgeWarn = VeskFont::scaled(11, QFont::DemiBold, true);
};

QString treeRepeatMark() { return DependencyTreeRows::tr("(위에서 펼침)"); }

// The texts left of the flexible space, with their fonts and colours, in drawing order.
struct TreePiece {
    QString text;
    QFont font;
    VeskColor color;
};
QList<TreePiece> treeLeadingPieces(const DependencyTreeRows::Line &line, const TreeRowFonts &fonts) {
    QList<TreePiece> pieces{{line.prefix, fonts.prefix, VeskColor::inkTertiary},
                        {line.name, line.isTop ? fonts.top : fonts.name, VeskColor::ink}};
    if (!line.version.isEmpty())
        pieces.append({line.version, fonts.version, VeskColor::inkSecondary});
    if (line.isRepeat)
        pieces.append({treeRepeatMark(), fonts.repeat, VeskColor::inkTertiary});
    return pieces;
}

} // namespace

DependencyTreeRows::Line DependencyTreeRows::line(const DependencyGraph &graph, const DependencyGraph::TreeRow &row,
                                                  const DependencyBadges &badges, const SharedLabel &sharedLabel) {
    Line line;
    line.prefix = row.prefix;
    line.name = DependencyGraph::shortName(row.id);
    line.isTop = row.prefix.isEmpty();
    line.version = graph.versions.value(row.id);
    line.isRepeat = row.isRepeat;
    if (sharedLabel)
        line.shared = sharedLabel(row.id);
    if (auto badge = badges.constFind(row.id); badge != badges.cend()) {
        line.badgeWarns = badge->tone == FindingTone::warn;
        line.badge = (line.badgeWarns ? QStringLiteral("✕ ") : QStringLiteral("✓ ")) + badge->text;
    }
    return line;
}

DependencyTreeRows::DependencyTreeRows(const DependencyGraph &graph, QList<DependencyGraph::TreeRow> rows,
                                       DependencyBadges badges, SharedLabel sharedLabel, QWidget *parent)
    : QWidget(parent), m_graph(graph), m_rows(std::move(rows)), m_badges(std::move(badges)),
      m_shared(std::move(sharedLabel)) {
    setObjectName(QStringLiteral("dependencyTreeRows"));
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    VeskStyle::follow(this);
}

int DependencyTreeRows::rowHeight() { return VeskTextScale::scaledHeight(24); }
int DependencyTreeRows::sharedWidth() { return VeskTextScale::scaledHeight(190); }
int DependencyTreeRows::badgeWidth() { return VeskTextScale::scaledHeight(110); }

QRect DependencyTreeRows::rowRect(qsizetype index) const {
    return {0, static_cast<int>(index) * rowHeight(), width(), rowHeight()};
}

QSize DependencyTreeRows::sizeHint() const {
    const TreeRowFonts fonts;
    double widest = 0;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        double used = 0;
        for (const TreePiece &piece : treeLeadingPieces(lineAt(i), fonts))
            used += TextCut::lineAdvance(piece.text, QFontMetricsF(piece.font), TextCut::widestLine) + treeItemSpacing;
        widest = std::max(widest, used);
    }
    int columns = badgeWidth() + treeMinimumGap;
    if (m_shared)
        columns += sharedWidth() + treeItemSpacing;
    return {static_cast<int>(std::ceil(widest)) + columns + 2 * treeRowPadding,
            static_cast<int>(m_rows.size()) * rowHeight()};
}

QSize DependencyTreeRows::minimumSizeHint() const { return {0, sizeHint().height()}; }

qsizetype DependencyTreeRows::rowAt(const QPoint &point) const {
    if (point.y() < 0 || !rect().contains(point))
        return -1;
    const qsizetype index = point.y() / rowHeight();
    return index < m_rows.size() ? index : -1;
}

void DependencyTreeRows::paintEvent(QPaintEvent *event) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const TreeRowFonts fonts;
    const int height = rowHeight();
    const qsizetype first = std::max(0, event->rect().top() / height);
    const qsizetype last = std::min<qsizetype>(m_rows.size() - 1, event->rect().bottom() / height);
    const int badgeLeft = width() - treeRowPadding - badgeWidth();
    const int sharedLeft = badgeLeft - treeItemSpacing - sharedWidth();
    const int leadingLimit = (m_shared ? sharedLeft : badgeLeft) - treeMinimumGap;
    for (qsizetype i = first; i <= last; ++i) {
        const QRect row = rowRect(i);
        if (i == m_hovered)
            p.fillRect(row, VeskPalette::resolve(VeskColor::hairline, 0.5));
        const Line line = lineAt(i);
        double x = treeRowPadding;
        for (const TreePiece &piece : treeLeadingPieces(line, fonts)) {
            if (x >= leadingLimit)
                break;
            p.setFont(piece.font);
            p.setPen(VeskPalette::resolve(piece.color));
            const QFontMetricsF metrics(piece.font);
            const QString text = TextCut::elidedLine(piece.text, metrics, leadingLimit - x, Qt::ElideRight);
            p.drawText(QRectF(x, row.top(), leadingLimit - x, row.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
            x += TextCut::lineAdvance(piece.text, metrics, leadingLimit - x) + treeItemSpacing;
        }
        if (line.shared) {
            p.setFont(fonts.shared);
            p.setPen(VeskPalette::resolve(VeskColor::inkTertiary));
            const QString text = TextCut::elidedLine(*line.shared, QFontMetricsF(fonts.shared), sharedWidth(), Qt::ElideRight);
            p.drawText(QRect(sharedLeft, row.top(), sharedWidth(), row.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        if (!line.badge.isEmpty()) {
            const QFont &font = line.badgeWarns ? fonts.badgeWarn : fonts.badge;
            p.setFont(font);
            p.setPen(VeskPalette::resolve(line.badgeWarns ? VeskColor::bad : VeskColor::ink));
            const QString text = TextCut::elidedLine(line.badge, QFontMetricsF(font), badgeWidth(), Qt::ElideRight);
            p.drawText(QRect(badgeLeft, row.top(), badgeWidth(), row.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }
}

void DependencyTreeRows::mouseMoveEvent(QMouseEvent *event) {
    const qsizetype hovered = rowAt(event->position().toPoint());
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
}

void DependencyTreeRows::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (const qsizetype index = rowAt(event->position().toPoint()); index >= 0)
        emit selected(m_rows.at(index).id);
}

void DependencyTreeRows::leaveEvent(QEvent *) {
    m_hovered = -1;
    update();
}

// --- Direct-dependency tree ----------------------------------------------------------------------

QStringList DirectDependencyTreeView::uniqueUnsupportedNames(const DependencyGraph &graph, const QString &directKey,
                                                             const QHash<QString, QStringList> &sharedWith,
                                                             const DependencyBadges &badges) {
    QStringList names;
    for (const QString &key : graph.descendants.value(directKey))
        if (!sharedWith.contains(key))
            if (auto badge = badges.constFind(key); badge != badges.cend() && badge->tone == FindingTone::warn)
                names << DependencyGraph::shortName(key);
    std::sort(names.begin(), names.end());
    return names;
}

QString DirectDependencyTreeView::sharedLabel(const QString &directKey, const QHash<QString, QStringList> &sharedWith,
                                              const QString &key) {
    if (key == directKey)
        return {};
    if (auto others = sharedWith.constFind(key); others != sharedWith.cend()) {
        QStringList names;
        for (const QString &other : *others)
            names << DependencyGraph::shortName(other);
        return tr("함께 사용: ") + names.join(QStringLiteral(", "));
    }
    return tr("이 라이브러리에서만");
}

QString DirectDependencyTreeView::countsText(qsizetype brought, qsizetype shared) {
    return tr("함께 들어오는 라이브러리 %n개 · 다른 직접 의존성과 겹치는 것 %1개", nullptr, int(brought)).arg(shared);
}

QString DirectDependencyTreeView::unresolvedText() {
    return tr("Gradle 이 받지 못해 딸려오는 라이브러리를 알 수 없습니다.");
}

QString DirectDependencyTreeView::footerText(const QStringList &unsupported, const QString &directKey) {
    if (unsupported.isEmpty())
        return tr("「이 라이브러리에서만」 딸려오는 라이브러리는 이것을 빼거나 버전을 올리면 함께 바뀝니다. 행을 누르면 "
                  "상세로 이동합니다.");
    //: %1 is the libraries with their particle: "libfoo.so 는".
    return tr("16KB 미지원인 %1 %2 에서만 들어옵니다 — 이 라이브러리를 올리거나 exclude 해야 해결됩니다.")
        .arg(TextRules::withParticle(unsupported.join(QStringLiteral(", ")), TextRules::Particle::topic),
             DependencyGraph::shortName(directKey));
}

namespace {

QFrame *treeHairline(QWidget *parent) {
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, VeskPalette::resolve(VeskColor::hairline));
    line->setPalette(palette);
    VeskStyle::follow(line, [line] {
        QPalette themed = line->palette();
        themed.setColor(QPalette::Window, VeskPalette::resolve(VeskColor::hairline));
        line->setPalette(themed);
    });
    return line;
}

} // namespace

DirectDependencyTreeView::DirectDependencyTreeView(const DependencyGraph &graph, const QString &directKey,
                                                   const QList<DependencyGraph::TreeRow> &rows,
                                                   const QHash<QString, QStringList> &sharedWith,
                                                   const DependencyBadges &badges, QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("directDependencyTree"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);

    auto *header = new PaneFill(VeskColor::surface, 0, this);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 12, 20, 12);
    headerRow->setSpacing(10);
    auto *title = new VeskLabel(tr("%1 %2").arg(DependencyGraph::shortName(directKey), graph.versions.value(directKey)),
                                14, QFont::DemiBold, VeskColor::ink, header);
    title->setObjectName(QStringLiteral("directTreeTitle"));
    headerRow->addWidget(title);
    const qsizetype brought = graph.descendants.value(directKey).size();
    auto *counts =
        new VeskLabel(graph.unresolved.contains(directKey) ? unresolvedText() : countsText(brought, sharedWith.size()),
                      12, QFont::Normal, VeskColor::inkSecondary, header);
    counts->setObjectName(QStringLiteral("directTreeCounts"));
    // Beside the name and the details button the counts take a second line rather than lose
    // their end in longer languages and larger text.
    counts->setWrap(true);
    headerRow->addWidget(counts, 1);
    headerRow->addSpacing(8);
    auto *details = new VeskOutlineButton(tr("상세 보기"), false, 26, header);
    details->setSymbol(QStringLiteral("info.circle"));
    details->setObjectName(QStringLiteral("directTreeDetails"));
    headerRow->addWidget(details);
    layout->addWidget(header);
    layout->addWidget(treeHairline(this));

    QList<DependencyGraph::TreeRow> all{{directKey, 0, QString(), false}};
    all.append(rows);
    m_rows = new DependencyTreeRows(graph, all, badges, [directKey, sharedWith](const QString &key) {
        return sharedLabel(directKey, sharedWith, key);
    });
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *body = new PaneFill(VeskColor::surface, 0, scroll);
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(10, 6, 10, 6);
    bodyColumn->addWidget(m_rows);
    bodyColumn->addStretch(1);
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);
    layout->addWidget(treeHairline(this));

    const QStringList unsupported = uniqueUnsupportedNames(graph, directKey, sharedWith, badges);
    auto *footer = new VeskLabel(footerText(unsupported, directKey), 12, QFont::Normal,
                                 unsupported.isEmpty() ? VeskColor::inkSecondary : VeskColor::bad, this);
    footer->setObjectName(QStringLiteral("directTreeFooter"));
    footer->setWrap(true);
    footer->setContentsMargins(20, 12, 20, 12);
    layout->addWidget(footer);

    connect(details, &QAbstractButton::clicked, this, [this, directKey] { emit selected(directKey); });
    connect(m_rows, &DependencyTreeRows::selected, this, &DirectDependencyTreeView::selected);
}
