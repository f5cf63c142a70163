#include "jobs/views/JobQueueView.h"

#include "history/HistoryTexts.h"
#include "jobs/BuildProgress.h"
#include "jobs/IPAJobQueue.h"
#include "jobs/JobQueueFormat.h"
#include "jobs/views/JobQueueInstallPopover.h"
#include "jobs/views/JobQueueList.h"
#include "jobs/views/JobQueueParts.h"
#include "jobs/views/JobQueueWidgets.h"
#include "platform/PlatformWords.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"
#include "ui/WidgetBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using JobQueueWidgets::outlineButton;

// A widget filled with one palette colour.
class Fill : public QWidget {
public:
    Fill(VeskColor color, QWidget *parent = nullptr) : QWidget(parent), m_color(color) { VeskStyle::follow(this); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), VeskPalette::resolve(m_color)); }

private:
    VeskColor m_color;
};

// The 6-point dot before a progress line.
class Dot : public QWidget {
public:
    Dot(VeskColor color, QWidget *parent) : QWidget(parent), m_color(color) {
        setFixedSize(6, 6);
        VeskStyle::follow(this);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(VeskPalette::resolve(m_color));
        p.drawEllipse(QRectF(rect()));
    }

private:
    VeskColor m_color;
};

QString versionOf(const IPAJob &job, bool build) {
    if (const IPAJobSpec *s = job.spec.ipa())
        return build ? s->buildVersion : s->marketingVersion;
    if (const APKJobSpec *s = job.spec.apk())
        return build ? s->versionCode : s->versionName;
    return {};
}

} // namespace

JobQueueView::JobQueueView(IPAJobQueue &queue, QWidget *parent) : QWidget(parent), m_queue(queue) {
    setObjectName(QStringLiteral("jobQueueView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new Fill(VeskColor::surface, this);
    auto *hl = WidgetBox::rowLayout(8, header);
    hl->setContentsMargins(16, 12, 16, 12);
    hl->addWidget(new VeskOverline(tr("작업 대기열"), header));
    m_running = new VeskLabel(QString(), 11, QFont::Medium, VeskColor::accent, header);
    m_queued = new VeskLabel(QString(), 11, QFont::Medium, VeskColor::inkSecondary, header);
    hl->addWidget(m_running);
    hl->addWidget(m_queued);
    hl->addStretch(1);
    m_clear = outlineButton(tr("끝난 작업 지우기"), QString(), false, header);
    m_clear->setObjectName(QStringLiteral("clearFinished"));
    connect(m_clear, &QAbstractButton::clicked, this, [this] { m_queue.clearFinished(); });
    hl->addWidget(m_clear);
    layout->addWidget(header);
    layout->addWidget(new JobQueueDivider(this));

    m_body = new QStackedWidget(this);
    m_body->addWidget(emptyState(m_body));
    m_split = new QSplitter(Qt::Horizontal, m_body);
    m_split->setChildrenCollapsible(false);
    m_list = new JobQueueListView(queue, m_split);
    m_list->setMinimumWidth(220);
    m_list->setMaximumWidth(320);
    m_split->addWidget(m_list);
    m_detailStack = new QStackedWidget(m_split);
    m_detailStack->setMinimumWidth(280);
    m_detailEmpty = emptyState(m_detailStack);
    m_detailStack->addWidget(m_detailEmpty);
    m_split->addWidget(m_detailStack);
    m_split->setStretchFactor(1, 1);
    m_split->setSizes({260, 600});
    m_body->addWidget(m_split);
    layout->addWidget(m_body, 1);

    connect(&queue, &IPAJobQueue::jobsChanged, this, &JobQueueView::refresh);
    connect(&queue, &IPAJobQueue::selectedJobIDChanged, this, &JobQueueView::refresh);
    // The detail shows the progress lines, the install output and whether a log is there.
    connect(&queue, &IPAJobQueue::logAppended, this, [this](const QUuid &jobID) {
        if (m_shownJob && m_shownJob->id == jobID) refreshDetail();
    });
    refresh();
}

JobQueueView::~JobQueueView() {
    // An open popover goes first, while the panel it reports its closing to still exists.
    if (m_installPopover) {
        m_installPopover->disconnect(this);
        delete m_installPopover.data();
    }
}

JobQueueInstallPopover *JobQueueView::installPopover() const { return m_installPopover; }

void JobQueueView::setResignOpener(ResignOpener opener) {
    m_resignOpener = std::move(opener);
    m_shownJob.reset(); // redraw the detail with or without the button
    refreshDetail();
}

std::optional<QUuid> JobQueueView::detailedJobID() const {
    return m_shownJob ? std::optional(m_shownJob->id) : std::nullopt;
}

VeskColor JobQueueView::lineColor(const QString &line) {
    // The mark the program put before its own line says what the line is; its words are those of
    // the language shown, or a tool's, and say nothing the colour could rely on.
    if (line.startsWith(QStringLiteral("❌")))
        return VeskColor::bad;
    if (line.startsWith(QStringLiteral("✅")))
        return VeskColor::ok;
    if (line.startsWith(QStringLiteral("⚠")) || line.startsWith(QStringLiteral("⏹"))) // "⚠️" and the bare sign
        return VeskColor::warn;
    // "※" marks a note (an optional file that was not made, a step taken again), not a warning:
    // in the warning's red it read as a fault on a job that succeeded.
    if (line.startsWith(QStringLiteral("※")))
        return VeskColor::inkTertiary;
    return VeskColor::accent;
}

namespace {

// The detail shows whether a job has a log, never the log itself: output that changes nothing
// else leaves it standing. A tool printing a flood of lines would otherwise have the whole
// detail rebuilt for every batch of them.
bool jobQueueViewShowsSame(const std::optional<IPAJob> &a, const std::optional<IPAJob> &b) {
    if (!a || !b)
        return a.has_value() == b.has_value();
    if (a->logText.isEmpty() != b->logText.isEmpty())
        return false;
    IPAJob left = *a;
    IPAJob right = *b;
    left.logText.clear();
    right.logText.clear();
    return left == right;
}

} // namespace

void JobQueueView::refresh() {
    refreshHeader();
    m_body->setCurrentIndex(m_queue.jobs().isEmpty() ? 0 : 1);
    refreshDetail();
}

void JobQueueView::refreshHeader() {
    const int running = m_queue.runningJobs();
    const int queued = m_queue.queuedJobs();
    m_running->setText(tr("실행 %1").arg(running));
    m_running->setVisible(running > 0);
    m_queued->setText(tr("대기 %1").arg(queued));
    m_queued->setVisible(queued > 0);
    m_clear->setEnabled(JobQueueFormat::hasClearableJobs(m_queue.jobs()));
    m_clear->setToolTip(JobQueueFormat::clearFinishedLabel(m_queue.jobs()));
}

void JobQueueView::refreshDetail() {
    const std::optional<IPAJob> job = m_queue.selectedJob();
    // The success box asks whether the artifact installs once per job and artifact while it
    // is on screen; other changes of the job leave the answer standing.
    const bool showsSuccessBox = job && job->status == IPAJobStatus::succeeded && !job->artifactPath.isEmpty();
    if (!showsSuccessBox) {
        m_installCheckKey.reset();
    } else if (const std::pair key{job->id, job->artifactPath}; m_installCheckKey != key) {
        m_installCheckKey = key;
        m_queue.refreshInstallAvailability(job->id);
    }
    const bool withPopover = !m_installPopover.isNull();
    if (jobQueueViewShowsSame(job, m_shownJob) && withPopover == m_shownWithPopover &&
        (job || m_detailStack->currentWidget() == m_detailEmpty))
        return;
    m_shownWithPopover = withPopover;
    const int scroll = m_detailScroll && m_shownJob && job && m_shownJob->id == job->id
                           ? m_detailScroll->verticalScrollBar()->value()
                           : 0;
    m_shownJob = job;
    if (m_detail) {
        m_detailStack->removeWidget(m_detail);
        m_detail->deleteLater();
        m_detail = nullptr;
        m_detailScroll = nullptr;
    }
    if (!job) {
        m_detailStack->setCurrentWidget(m_detailEmpty);
        return;
    }
    m_detail = new Fill(VeskColor::surface, m_detailStack);
    m_detail->setObjectName(QStringLiteral("jobDetail"));
    auto *l = new QVBoxLayout(m_detail);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(detailHeader(*job, m_detail));
    l->addWidget(new JobQueueDivider(m_detail));
    m_detailScroll = new QScrollArea(m_detail);
    m_detailScroll->setFrameShape(QFrame::NoFrame);
    m_detailScroll->setWidgetResizable(true);
    m_detailScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_detailScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_detailScroll->viewport()->setAutoFillBackground(false);
    m_detailScroll->setWidget(detailBody(*job, m_detailScroll));
    l->addWidget(m_detailScroll, 1);
    m_detailStack->addWidget(m_detail);
    m_detailStack->setCurrentWidget(m_detail);
    if (scroll > 0) {
        m_detail->layout()->activate();
        m_detailScroll->widget()->adjustSize();
        m_detailScroll->verticalScrollBar()->setValue(scroll);
    }
}

QWidget *JobQueueView::emptyState(QWidget *parent) const {
    auto *w = new Fill(VeskColor::surface, parent);
    auto *l = new QVBoxLayout(w);
    l->setSpacing(10);
    l->addStretch(1);
    l->addWidget(new VeskSymbolView(QStringLiteral("arrow.down.app"), 28, QFont::Normal, VeskColor::inkTertiary, true, 1.15, w), 0,
                 Qt::AlignHCenter);
    // One text of two lines, each centred.
    for (const QString &line : tr("IPA / APK 생성을 시작하면\n여기에 작업이 쌓입니다.").split(u'\n')) {
        auto *text = new VeskLabel(line, 13, QFont::Normal, VeskColor::inkTertiary, w);
        text->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        l->addWidget(text);
    }
    l->addStretch(1);
    return w;
}

QWidget *JobQueueView::detailHeader(const IPAJob &job, QWidget *parent) {
    auto *w = new QWidget(parent);
    auto *l = WidgetBox::rowLayout(8, w);
    l->setContentsMargins(16, 12, 16, 12);
    l->addWidget(new VeskOverline(tr("진행 상태"), w));
    l->addStretch(1);
    if (const auto activity = JobQueueFormat::activityText(job))
        l->addWidget(new VeskLabel(*activity, 11, QFont::Medium, VeskColor::accent, w));
    if (job.logCopied)
        l->addWidget(new VeskLabel(tr("복사됨"), 11, QFont::DemiBold, VeskColor::ok, w));
    if (!job.toastMessage.isEmpty())
        l->addWidget(new VeskLabel(job.toastMessage, 11, QFont::DemiBold, VeskColor::ok, w));
    auto *copy = outlineButton(tr("로그 복사"), QStringLiteral("doc.on.doc"), false, w);
    copy->setObjectName(QStringLiteral("copyLog"));
    copy->setEnabled(!job.logText.isEmpty() || !job.errorMessage.isEmpty());
    connect(copy, &QAbstractButton::clicked, this, [this, id = job.id] { m_queue.copyLog(id); });
    l->addWidget(copy);
    if (job.status == IPAJobStatus::queued || job.status == IPAJobStatus::running) {
        auto *cancel = outlineButton(tr("취소"), QStringLiteral("stop.fill"), true, w);
        cancel->setObjectName(QStringLiteral("cancelJob"));
        connect(cancel, &QAbstractButton::clicked, this, [this, id = job.id] { m_queue.cancel(id); });
        l->addWidget(cancel);
    }
    return w;
}

QWidget *JobQueueView::detailBody(const IPAJob &job, QWidget *parent) {
    auto *w = new Fill(VeskColor::surface, parent);
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(16, 16, 16, 16);
    l->setSpacing(12);

    auto *summary = new QWidget(w);
    auto *sl = new QVBoxLayout(summary);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(6);
    auto *title = new VeskLabel(job.spec.displayTitle(), 14, QFont::DemiBold, VeskColor::ink, summary);
    title->setWrap(true);
    sl->addWidget(title);
    const QString version = versionOf(job, false);
    const QString build = versionOf(job, true);
    auto *versionLine = new VeskLabel(tr("%1 · %2 (%3)").arg(job.spec.kindLabel(), version.isEmpty() ? tr("버전 프로젝트값") : version,
                                                             build.isEmpty() ? QStringLiteral("-") : build),
                                      12, QFont::Normal, VeskColor::inkTertiary, summary);
    versionLine->setWrap(true);
    versionLine->setObjectName(QStringLiteral("versionLine"));
    sl->addWidget(versionLine);
    if (const auto range = JobQueueFormat::timeRangeText(job.startedAt, job.finishedAt, job.status)) {
        auto *times = new VeskLabel(*range, 11.5, QFont::Normal, VeskColor::inkSecondary, summary);
        times->setFontSpec(11.5, QFont::Normal, true);
        QStringList tip{tr("대기열 추가 %1").arg(JobQueueFormat::clockText(job.createdAt))};
        if (job.startedAt)
            tip << tr("시작 %1").arg(historyDateText(job.startedAt));
        if (job.finishedAt)
            tip << tr("종료 %1").arg(historyDateText(job.finishedAt));
        times->setToolTip(tip.join(QStringLiteral(" · ")));
        sl->addWidget(times);
    }
    l->addWidget(summary);
    l->addWidget(progressBox(job, w));
    if (job.status == IPAJobStatus::failed && !job.errorMessage.isEmpty())
        l->addWidget(failureBox(job, w));
    if (job.isIOS() && !job.archivePath.isEmpty())
        l->addWidget(resignSection(job, w));
    if (job.status == IPAJobStatus::succeeded && !job.artifactPath.isEmpty()) {
        auto *success = new JobQueueSuccessBox(m_queue, job, !m_installPopover.isNull(), w);
        connect(success, &JobQueueSuccessBox::installPopoverRequested, this,
                [this, job](QWidget *anchor) { openInstallPopover(job, anchor); });
        l->addWidget(success);
        l->addWidget(new JobQueueInspectionCard(m_queue, job, w));
    }
    auto *foot = new VeskLabel(tr("상세 로그는 「로그 복사」로 확인할 수 있습니다. 끝난 작업의 전체 로그는 히스토리 탭에 저장됩니다."), 11,
                               QFont::Normal, VeskColor::inkTertiary, w);
    foot->setWrap(true);
    l->addWidget(foot);
    l->addStretch(1);
    return w;
}

void JobQueueView::openInstallPopover(const IPAJob &job, QWidget *anchor) {
    if (m_installPopover)
        m_installPopover->close();
    // The popover belongs to the panel, not to the success box: the box is drawn anew at every
    // change of the job, and the popover stays open through the install it starts.
    auto *popover = new JobQueueInstallPopover(m_queue, job.id, job.isAndroid() ? AppPlatform::android : AppPlatform::ios, this);
    m_installPopover = popover;
    // A widget reports its end before the guard lets go of it.
    connect(popover, &QObject::destroyed, this, [this, popover] {
        if (m_installPopover.data() == popover)
            m_installPopover.clear();
        refreshDetail();
    });
    popover->showFor(anchor);
    refreshDetail(); // the box hides its log button while the popover shows the log
}

QWidget *JobQueueView::progressBox(const IPAJob &job, QWidget *parent) const {
    auto *box = new JobQueueBox(VeskColor::sunken, 1, VeskColor::hairline, 1, QMargins(14, 14, 14, 14), 8, parent);
    box->setObjectName(QStringLiteral("progressBox"));
    box->setMinimumHeight(100);
    if (job.progressLines.isEmpty()) {
        const QString text = job.status == IPAJobStatus::running  ? tr("빌드 준비 중…")
                             : job.status == IPAJobStatus::queued ? tr("앞선 작업이 끝나면 시작됩니다.")
                                                                  : tr("진행 기록이 없습니다.");
        box->contentLayout()->addWidget(new VeskLabel(text, 13, QFont::Normal, VeskColor::inkTertiary, box));
    } else {
        for (const QString &line : BuildProgress::shownLines(job.progressLines)) {
            const VeskColor color = lineColor(line);
            auto *r = new QWidget(box);
            auto *rl = WidgetBox::rowLayout(8, r);
            rl->addWidget(new Dot(color, r));
            auto *text = new VeskLabel(JobQueueFormat::stripStatusPrefix(line), 13, QFont::Normal,
                                       color == VeskColor::bad ? VeskColor::bad : VeskColor::ink, r);
            text->setElide(Qt::ElideRight);
            text->setToolTip(line);
            rl->addWidget(text, 1);
            box->contentLayout()->addWidget(r);
        }
    }
    box->contentLayout()->addStretch(1);
    return box;
}

QWidget *JobQueueView::failureBox(const IPAJob &job, QWidget *parent) {
    auto *box = new JobQueueBox(VeskColor::bad, 0.08, VeskColor::bad, 0.35, QMargins(14, 14, 14, 14), 8, parent);
    box->setObjectName(QStringLiteral("failureBox"));
    auto *title = new QWidget(box);
    auto *tl = WidgetBox::rowLayout(6, title);
    tl->addWidget(new VeskSymbolView(QStringLiteral("exclamationmark.triangle.fill"), 12.5, QFont::DemiBold, VeskColor::bad, true,
                                     1.15, title));
    tl->addWidget(new VeskLabel(tr("빌드 실패"), 12.5, QFont::DemiBold, VeskColor::bad, title), 1);
    box->contentLayout()->addWidget(title);
    box->contentLayout()->addWidget(new VeskSelectableText(job.errorMessage.text(), 12, QFont::Normal, VeskColor::ink, box));
    auto *copy = new VeskFilledButton(tr("에러 로그 전체 복사"), 32, box);
    copy->setSymbol(QStringLiteral("doc.on.doc.fill"));
    connect(copy, &QAbstractButton::clicked, this, [this, id = job.id] { m_queue.copyLog(id); });
    box->contentLayout()->addWidget(copy, 0, Qt::AlignLeft);
    return box;
}

QWidget *JobQueueView::resignSection(const IPAJob &job, QWidget *parent) {
    auto *box = new JobQueueBox(VeskColor::sunken, 1, VeskColor::hairline, 1, QMargins(14, 14, 14, 14), 8, parent);
    box->setObjectName(QStringLiteral("resignSection"));
    const bool exists = QFileInfo::exists(job.archivePath);
    auto *title = new QWidget(box);
    auto *tl = WidgetBox::rowLayout(8, title);
    tl->addWidget(new VeskSymbolView(QStringLiteral("archivebox"), 12.5, QFont::DemiBold, VeskColor::ink, true, 1.15, title));
    tl->addWidget(new VeskLabel(tr("아카이브"), 12.5, QFont::DemiBold, VeskColor::ink, title));
    tl->addStretch(1);
    tl->addSpacing(8);
    auto *finder = outlineButton(PlatformWords::revealInFileManager(), QStringLiteral("folder"), false, title, 26);
    finder->setEnabled(exists);
    finder->setToolTip(exists ? job.archivePath : tr("아카이브가 없습니다 (지웠거나 옮김)"));
    connect(finder, &QAbstractButton::clicked, this, [this, path = job.archivePath] { m_queue.revealInFinder(path); });
    tl->addWidget(finder);
    box->contentLayout()->addWidget(title);
    auto *path = new VeskSelectableText(job.archivePath, 11.5, QFont::Normal, exists ? VeskColor::inkSecondary : VeskColor::inkTertiary, box);
    path->setFontSpec(11.5, QFont::Normal, true);
    path->setMaxLines(2);
    box->contentLayout()->addWidget(path);
    if (job.isResigning) {
        auto *r = new QWidget(box);
        auto *rl = WidgetBox::rowLayout(8, r);
        rl->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, r));
        rl->addWidget(new VeskLabel(tr("프로파일을 바꿔 다시 서명하는 중입니다…"), 12, QFont::Normal, VeskColor::ink, r), 1);
        rl->addSpacing(8);
        auto *cancel = outlineButton(tr("다시 서명 취소"), QString(), true, r, 26);
        connect(cancel, &QAbstractButton::clicked, this,
                [this, id = job.id] { m_queue.cancelPostProcessing({id, IPAJobQueue::PostKind::resign}); });
        rl->addWidget(cancel);
        box->contentLayout()->addWidget(r);
    } else if (job.canResign()) {
        auto *explain = new VeskLabel(tr("아카이브는 끝났고 서명(Export)에서 멈췄습니다. 프로파일만 다시 골라 서명하면 아카이브부터 다시 하지 않아도 됩니다."),
                                      12, QFont::Normal, VeskColor::inkSecondary, box);
        explain->setWrap(true);
        box->contentLayout()->addWidget(explain);
        if (m_resignOpener) {
            const std::optional<QString> block = m_queue.archiveForResign(job.id);
            auto *resign = new VeskFilledButton(tr("프로파일 골라 다시 서명…"), 32, box);
            resign->setObjectName(QStringLiteral("resignButton"));
            resign->setSymbol(QStringLiteral("signature"));
            resign->setEnabled(!block);
            resign->setToolTip(block ? *block : tr("아카이브 안의 앱 · 확장마다 프로파일을 골라 IPA 를 다시 만듭니다."));
            connect(resign, &QAbstractButton::clicked, this, [this, id = job.id] {
                if (m_resignOpener)
                    m_resignOpener(id, window());
            });
            box->contentLayout()->addWidget(resign, 0, Qt::AlignLeft);
        }
    }
    return box;
}
