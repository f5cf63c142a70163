#include "jobs/views/JobQueueList.h"

#include "ui/TextCut.h"

#include "jobs/IPAJobQueue.h"
#include "kit/VeskPalette.h"
#include "ui/VeskFont.h"
#include "ui/VeskStyle.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

namespace {


constexpr double rowPadding = 10;
constexpr double lineSpacing = 4;
constexpr double rowGap = 6; // between two rows

double lineHeight(const QFont &font) { return QFontMetricsF(font).height(); }

QFont titleFont() { return VeskFont::scaled(12.5, QFont::DemiBold); }
QFont smallFont(QFont::Weight weight = QFont::Normal) { return VeskFont::scaled(11, weight); }
QFont badgeFont() { return VeskFont::scaled(9, QFont::Bold); }

} // namespace

JobQueueListModel::JobQueueListModel(IPAJobQueue &queue, QObject *parent) : KeyedListModel(parent), m_queue(queue) {
    connect(&queue, &IPAJobQueue::jobsChanged, this, &JobQueueListModel::sync);
    connect(&queue, &IPAJobQueue::selectedJobIDChanged, this, &JobQueueListModel::sync);
    sync();
}

QVariant JobQueueListModel::data(const QModelIndex &index, int role) const {
    const IPAJob *job = jobAt(index.row());
    if (!job)
        return {};
    switch (role) {
    case Qt::DisplayRole: return job->spec.displayTitle();
    case Qt::ToolTipRole: return job->spec.kindLabel();
    case selectedRole: return at(index.row()).highlighted;
    default: return KeyedListModel::data(index, role);
    }
}

const IPAJob *JobQueueListModel::jobAt(int row) const {
    return row >= 0 && row < rowCount() ? &at(row).job : nullptr;
}

void JobQueueListModel::sync() {
    const QList<IPAJob> &jobs = m_queue.jobs();
    // With nothing selected the newest job stands highlighted; a selection naming no job
    // highlights nothing.
    std::optional<QUuid> highlighted = m_queue.selectedJobID();
    if (!highlighted && !jobs.isEmpty())
        highlighted = jobs.last().id;
    QList<JobQueueRow> rows;
    rows.reserve(jobs.size());
    for (auto job = jobs.crbegin(); job != jobs.crend(); ++job)
        rows.append({*job, highlighted == job->id});
    m_highlighted = highlighted;
    setRows(std::move(rows));
}

// ---- delegate ----------------------------------------------------------------------------------

VeskColor JobQueueRowDelegate::statusColor(IPAJobStatus status) {
    switch (status) {
    case IPAJobStatus::queued: return VeskColor::inkTertiary;
    case IPAJobStatus::running: return VeskColor::accent;
    case IPAJobStatus::succeeded: return VeskColor::ok;
    case IPAJobStatus::failed: return VeskColor::bad;
    case IPAJobStatus::cancelled: return VeskColor::warn;
    }
    return VeskColor::inkTertiary;
}

bool JobQueueRowDelegate::showsBusyMark(const IPAJob &job) {
    return job.status == IPAJobStatus::running || job.isInspecting || job.isInstalling || job.isUploading ||
           job.isResigning;
}

static bool uploadFailedMark(const IPAJob &job) {
    return job.status == IPAJobStatus::succeeded && job.uploadSucceeded == false && !job.isUploading;
}

QString JobQueueRowDelegate::phaseText(const IPAJob &job) {
    const QString title = IPABuildPhases::localizedTitle(job.phase);
    return uploadFailedMark(job) ? tr("%1 · 업로드 실패").arg(title) : title;
}

VeskColor JobQueueRowDelegate::phaseColor(const IPAJob &job) {
    return uploadFailedMark(job) ? VeskColor::warn : statusColor(job.status);
}

QSize JobQueueRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    const double h = rowPadding * 2 + std::max(lineHeight(titleFont()), 12.0) + lineSpacing * 2 +
                     lineHeight(smallFont()) + lineHeight(smallFont(QFont::Medium));
    return QSize(option.rect.width() > 0 ? option.rect.width() : 240, int(std::ceil(h + rowGap)));
}

void JobQueueRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const auto *model = qobject_cast<const JobQueueListModel *>(index.model());
    const IPAJob *job = model ? model->jobAt(index.row()) : nullptr;
    if (!job)
        return;
    const bool selected = index.data(JobQueueListModel::selectedRole).toBool();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(option.rect).adjusted(0.5, rowGap / 2 + 0.5, -0.5, -rowGap / 2 - 0.5);
    VeskStyle::fillAndStroke(*painter, VeskStyle::rounded(card, 10),
                             VeskPalette::resolve(selected ? VeskColor::accentSoft : VeskColor::surface),
                             VeskPalette::resolve(selected ? VeskColor::accent : VeskColor::hairline));
    const QRectF inner = card.adjusted(rowPadding, rowPadding, -rowPadding, -rowPadding);

    // Title line: mark, badge, title.
    const double titleH = std::max(lineHeight(titleFont()), 12.0);
    const QRectF mark(inner.left(), inner.top() + (titleH - 12) / 2, 12, 12);
    if (showsBusyMark(*job)) {
        // A still arc: rows repaint only when their job changes, so the mark shows work going on
        // without a timer repainting every row.
        QPen pen(VeskPalette::accent(), 1.6);
        pen.setCapStyle(Qt::RoundCap);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(mark.adjusted(1.5, 1.5, -1.5, -1.5));
        pen.setColor(VeskPalette::surface());
        painter->setPen(pen);
        painter->drawArc(mark.adjusted(1.5, 1.5, -1.5, -1.5), 30 * 16, 100 * 16);
    } else {
        painter->setPen(Qt::NoPen);
        painter->setBrush(VeskPalette::resolve(statusColor(job->status)));
        painter->drawEllipse(QRectF(mark.center() - QPointF(4, 4), QSizeF(8, 8)));
    }
    double x = mark.right() + 6;
    const QString badge = job->isAndroid() ? QStringLiteral("APK") : QStringLiteral("IPA");
    const QFontMetricsF bm(badgeFont());
    const QRectF badgeRect(x, inner.top() + (titleH - bm.height() - 2) / 2, bm.horizontalAdvance(badge) + 8, bm.height() + 2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(VeskPalette::resolve(job->isAndroid() ? VeskColor::inkSecondary : VeskColor::accent));
    painter->drawPath(VeskStyle::capsule(badgeRect));
    painter->setFont(badgeFont());
    painter->setPen(VeskPalette::onAccent());
    painter->drawText(badgeRect, Qt::AlignCenter, badge);
    x = badgeRect.right() + 6;

    auto line = [&](const QString &text, const QFont &font, const QColor &color, double top, double left, double h) {
        painter->setFont(font);
        painter->setPen(color);
        const QRectF r(left, top, inner.right() - left, h);
        painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter,
                          TextCut::elidedLine(text, QFontMetricsF(font), r.width(), Qt::ElideRight));
    };
    line(job->spec.displayTitle(), titleFont(), VeskPalette::ink(), inner.top(), x, titleH);
    double y = inner.top() + titleH + lineSpacing;
    line(job->spec.kindLabel(), smallFont(), VeskPalette::inkTertiary(), y, inner.left(), lineHeight(smallFont()));
    y += lineHeight(smallFont()) + lineSpacing;
    line(phaseText(*job), smallFont(QFont::Medium), VeskPalette::resolve(phaseColor(*job)), y, inner.left(),
         lineHeight(smallFont(QFont::Medium)));
    painter->restore();
}

// ---- view --------------------------------------------------------------------------------------

JobQueueListView::JobQueueListView(IPAJobQueue &queue, QWidget *parent)
    : QListView(parent), m_model(new JobQueueListModel(queue, this)) {
    setObjectName(QStringLiteral("jobQueueList"));
    setModel(m_model);
    setItemDelegate(new JobQueueRowDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setUniformItemSizes(true);
    setMouseTracking(true);
    setViewportMargins(12, 12 - int(rowGap / 2), 12, 12 - int(rowGap / 2));
    VeskStyle::follow(this, [this] {
        QPalette p = palette();
        p.setColor(QPalette::Base, VeskPalette::canvas());
        p.setColor(QPalette::Window, VeskPalette::canvas());
        setPalette(p);
        setAutoFillBackground(true);
        doItemsLayout();
    });
    connect(this, &QListView::clicked, this, [this, &queue](const QModelIndex &index) {
        if (const IPAJob *job = m_model->jobAt(index.row()))
            queue.setSelectedJobID(job->id);
    });
}
