#include "jobs/views/JobQueueParts.h"

#include "base/TextRules.h"
#include "inspection/ArtifactCheckController.h"
#include "inspection/views/InspectionMessageLine.h"
#include "jobs/IPAJobQueue.h"
#include "jobs/JobQueueFormat.h"
#include "jobs/views/JobQueueWidgets.h"
#include "kit/VeskTextScale.h"
#include "platform/BoundedImageReader.h"
#include "platform/OffThreadTask.h"
#include "platform/PlatformWords.h"
#include "ui/FlowLayout.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskTextSelection.h"
#include "ui/WidgetBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A box's header: a title line, and under it a line of buttons kept to the right. The buttons'
// words are long on Linux and in the longer languages; beside the title they would squeeze it,
// or widen the detail past its column at large text sizes.
struct TitleOverButtons {
    QHBoxLayout *title;
    QLayout *buttons;
};

TitleOverButtons titleOverButtons(QWidget *header) {
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto *title = new QHBoxLayout;
    title->setSpacing(8);
    column->addLayout(title);
    // Side by side where the column has room for them; where it has not (the longer languages at
    // the larger text sizes), one under another rather than wider than the column.
    auto *line = new QHBoxLayout;
    line->addStretch(1);
    auto *holder = new QWidget(header);
    auto *buttons = new FlowLayout(8, 6, FlowLayout::WidthReport::used, holder);
    line->addWidget(holder);
    column->addLayout(line);
    return {title, buttons};
}

// A plain button whose whole area reacts to clicks; what it shows are its children.
class PlainButton : public QAbstractButton {
public:
    explicit PlainButton(QWidget *parent = nullptr) : QAbstractButton(parent) {
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(); }
    QSize minimumSizeHint() const override { return layout() ? layout()->minimumSize() : QSize(); }

protected:
    void paintEvent(QPaintEvent *) override {
        if (!underMouse() && !isDown())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(VeskPalette::resolve(VeskColor::ink, isDown() ? 0.08 : 0.04));
        p.drawPath(VeskStyle::rounded(QRectF(rect()), 5));
    }
    void enterEvent(QEnterEvent *) override { update(); }
    void leaveEvent(QEvent *) override { update(); }
};

using JobQueueWidgets::outlineButton;

VeskLabel *label(const QString &text, double points, QFont::Weight weight, VeskColor color, QWidget *parent) {
    return new VeskLabel(text, points, weight, color, parent);
}

} // namespace

// ---- box and divider ---------------------------------------------------------------------------

JobQueueBox::JobQueueBox(VeskColor fill, double fillOpacity, std::optional<VeskColor> stroke, double strokeOpacity,
                         QMargins padding, int spacing, QWidget *parent)
    : QWidget(parent), m_fill(fill), m_fillOpacity(fillOpacity), m_stroke(stroke), m_strokeOpacity(strokeOpacity),
      m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(padding);
    m_layout->setSpacing(spacing);
    setAttribute(Qt::WA_TranslucentBackground);
    VeskStyle::follow(this);
}

void JobQueueBox::setCornerRadius(double radius) {
    m_radius = radius;
    update();
}

void JobQueueBox::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius);
    p.fillPath(shape, VeskPalette::resolve(m_fill, m_fillOpacity));
    if (m_stroke) {
        p.setPen(QPen(VeskPalette::resolve(*m_stroke, m_strokeOpacity), 1));
        p.drawPath(shape);
    }
}

JobQueueDivider::JobQueueDivider(QWidget *parent) : QWidget(parent) {
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    VeskStyle::follow(this);
}

void JobQueueDivider::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), VeskPalette::hairline());
}

// ---- QR thumbnail --------------------------------------------------------------------------------

JobQueueQRThumbnail::JobQueueQRThumbnail(const QString &path, double size, QWidget *parent)
    : QWidget(parent), m_path(path), m_size(size) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents); // a caller's button takes the clicks
    VeskStyle::follow(this);
}

JobQueueQRThumbnail::~JobQueueQRThumbnail() { cancelLoad(); }

QSize JobQueueQRThumbnail::sizeHint() const { return QSize(int(std::ceil(m_size)), int(std::ceil(m_size))); }

void JobQueueQRThumbnail::setPath(const QString &path) {
    if (path == m_path)
        return;
    m_path = path;
    update();
    if (isVisible())
        load();
}

void JobQueueQRThumbnail::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    load();
}

void JobQueueQRThumbnail::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    cancelLoad();
}

void JobQueueQRThumbnail::cancelLoad() { m_reads.invalidate(); }

void JobQueueQRThumbnail::load() {
    cancelLoad();
    const QString path = m_path;
    if (path.isEmpty()) {
        m_image = QImage();
        m_loadedPath.clear();
        update();
        return;
    }
    // The read runs off the GUI thread; a result that arrives after the path changed or the
    // view went away was made stale above and is dropped.
    const ResultGuard guard(this, m_reads);
    runOffThread([path] {
        // The QR picture the job wrote in its output folder: a few hundred pixels a side.
        return BoundedImageReader(path, 16).read().value_or(QImage());
    }).then(this, [this, guard, path](const Outcome<QImage> &image) {
        if (!guard.stillCurrent())
            return;
        m_image = image.valueOr(QImage());
        m_loadedPath = path;
        update();
        emit loaded();
    });
}

void JobQueueQRThumbnail::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF square(QPointF((width() - m_size) / 2, (height() - m_size) / 2), QSizeF(m_size, m_size));
    const QPainterPath shape = VeskStyle::rounded(square.adjusted(0.5, 0.5, -0.5, -0.5), 6);
    p.save();
    p.setClipPath(shape);
    if (showsImage()) {
        // Each QR module stays a sharp square when scaled.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QSizeF fitted = QSizeF(m_image.size()).scaled(square.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(square.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), m_image);
    } else {
        p.fillPath(shape, VeskPalette::sunken());
        const double side = VeskSymbol::sideFor(0.3 * m_size);
        VeskSymbol::paint(p, QStringLiteral("qrcode"), QRectF(square.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                          VeskPalette::inkTertiary());
    }
    p.restore();
    p.setPen(QPen(VeskPalette::hairline(), 1));
    p.drawPath(shape);
}

// ---- success box ---------------------------------------------------------------------------------

JobQueueSuccessBox::JobQueueSuccessBox(IPAJobQueue &queue, const IPAJob &job, bool installPopoverShown, QWidget *parent)
    : JobQueueBox(VeskColor::ok, 0.08, std::nullopt, 0, QMargins(12, 12, 12, 12), 10, parent), m_queue(queue), m_job(job),
      m_installPopoverShown(installPopoverShown) {
    setObjectName(QStringLiteral("jobSuccessBox"));
    build();
}

void JobQueueSuccessBox::build() {
    const std::optional<QString> reuse = m_job.artifactReuseWarning(m_queue.jobs());
    const QList<JobQueueFormat::FileEntry> files =
        JobQueueFormat::fileEntries(m_job.artifactPath, m_job.metadataPath, m_job.extraArtifactPaths, m_job.artifactSizes);
    contentLayout()->addWidget(headerRow(int(files.size()), reuse));
    auto *list = new QWidget(this);
    auto *listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(2);
    for (const JobQueueFormat::FileEntry &f : files)
        listLayout->addWidget(fileRow(f.path, f.symbol, f.name, f.kind, f.sizeText));
    contentLayout()->addWidget(list);
    if (!m_job.installLink.isEmpty()) {
        contentLayout()->addWidget(new JobQueueDivider(this));
        contentLayout()->addWidget(otaSection());
    }
    if (JobQueueFormat::uploadRow(m_job)) {
        contentLayout()->addWidget(new JobQueueDivider(this));
        contentLayout()->addWidget(uploadSection(reuse));
    }
    contentLayout()->addWidget(new JobQueueDivider(this));
    contentLayout()->addWidget(installSection(reuse));
}

QWidget *JobQueueSuccessBox::headerRow(int fileCount, const std::optional<QString> &reuse) {
    auto *w = new QWidget(this);
    const TitleOverButtons rows = titleOverButtons(w);
    QHBoxLayout *l = rows.title;
    QLayout *buttons = rows.buttons;
    l->addWidget(new VeskSymbolView(QStringLiteral("checkmark.circle.fill"), 13, QFont::Medium, VeskColor::ok, true, 1.15, w));
    auto *title = label(fileCount < 2 ? tr("빌드 성공") : tr("빌드 성공 · 파일 %n개", nullptr, int(fileCount)), 12.5, QFont::DemiBold,
                        VeskColor::ok, w);
    title->setElide(Qt::ElideRight);
    title->setToolTip(m_job.artifactPath);
    title->setObjectName(QStringLiteral("successTitle"));
    l->addWidget(title, 1);
    auto *inspect = outlineButton(tr("검사 탭에서 열기"), QStringLiteral("checklist"), false, w);
    inspect->setEnabled(!reuse);
    inspect->setToolTip(reuse ? *reuse : tr("이 산출물을 「산출물 검사」 탭에서 엽니다 (서명 · 권한 · 설정을 자세히 봅니다)"));
    const QString artifact = m_job.artifactPath;
    const AppPlatform platform = m_job.isAndroid() ? AppPlatform::android : AppPlatform::ios;
    connect(inspect, &QAbstractButton::clicked, this,
            [artifact, platform] { ArtifactCheckController::postOpenInInspector(artifact, platform); });
    buttons->addWidget(inspect);
    auto *finder = outlineButton(PlatformWords::revealInFileManager(), QStringLiteral("folder"), false, w);
    const QString selects = tr("산출물과 함께 남긴 파일을 모두 %1에서 선택합니다");
    finder->setToolTip(selects.arg(PlatformWords::fileManagerNameIn(selects)));
    connect(finder, &QAbstractButton::clicked, this, [this, id = m_job.id] { m_queue.revealJobFiles(id); });
    buttons->addWidget(finder);
    return w;
}

QWidget *JobQueueSuccessBox::fileRow(const QString &path, const QString &symbol, const QString &name, const QString &kind,
                                     const QString &sizeText) {
    auto *button = new PlainButton(this);
    button->setToolTip(path);
    auto *l = WidgetBox::rowLayout(8, button);
    l->setContentsMargins(4, 3, 4, 3);
    auto *icon = new VeskSymbolView(symbol, 11, QFont::Medium, VeskColor::inkSecondary, true, 1.15, button);
    icon->setFixedWidth(16);
    l->addWidget(icon);
    auto *nameLabel = label(name, 11.5, QFont::Normal, VeskColor::ink, button);
    nameLabel->setFontSpec(11.5, QFont::Normal, true);
    nameLabel->setElide(Qt::ElideMiddle);
    l->addWidget(nameLabel, 1);
    if (!kind.isEmpty())
        l->addWidget(label(kind, 10.5, QFont::Medium, VeskColor::inkTertiary, button));
    l->addSpacing(8);
    auto *size = label(sizeText, 11.5, QFont::Normal,
                       sizeText == QStringLiteral("—") ? VeskColor::inkTertiary : VeskColor::inkSecondary, button);
    size->setFontSpec(11.5, QFont::Normal, true);
    l->addWidget(size);
    connect(button, &QAbstractButton::clicked, this, [this, path] { m_queue.revealInFinder(path); });
    return button;
}

QWidget *JobQueueSuccessBox::otaSection() {
    auto *w = new QWidget(this);
    auto *l = WidgetBox::rowLayout(12, w);
    l->setAlignment(Qt::AlignTop);
    if (!m_job.otaQRPath.isEmpty()) {
        auto *button = new PlainButton(w);
        button->setObjectName(QStringLiteral("qrButton"));
        button->setToolTip(tr("QR 이미지 · %1").arg(m_job.otaQRPath));
        auto *bl = WidgetBox::rowLayout(0, button);
        bl->addWidget(new JobQueueQRThumbnail(m_job.otaQRPath, 72, button));
        connect(button, &QAbstractButton::clicked, this, [this, path = m_job.otaQRPath] { m_queue.revealInFinder(path); });
        l->addWidget(button, 0, Qt::AlignTop);
    }
    auto *column = new QWidget(w);
    auto *cl = new QVBoxLayout(column);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(6);
    cl->addWidget(label(tr("OTA 설치"), 12, QFont::DemiBold, VeskColor::ink, column));
    const QString page = !m_job.otaInstallPageURL.isEmpty() ? m_job.otaInstallPageURL : m_job.otaManifestURL;
    if (!page.isEmpty()) {
        auto *address = new VeskSelectableText(page, 11, QFont::Normal, VeskColor::inkSecondary, column);
        address->setFontSpec(11, QFont::Normal, true);
        address->setMaxLines(1);
        address->setToolTip(page);
        cl->addWidget(address);
    }
    auto *copy = outlineButton(tr("설치 링크 복사"), QStringLiteral("link"), false, column);
    copy->setToolTip(m_job.installLink);
    connect(copy, &QAbstractButton::clicked, this, [this, id = m_job.id] { m_queue.copyInstallLink(id); });
    cl->addWidget(copy, 0, Qt::AlignLeft);
    cl->addStretch();
    l->addWidget(column, 1);
    return w;
}

QWidget *JobQueueSuccessBox::uploadSection(const std::optional<QString> &reuse) {
    const JobQueueFormat::UploadRow upload = *JobQueueFormat::uploadRow(m_job);
    auto *w = new QWidget(this);
    auto *l = WidgetBox::rowLayout(8, w);
    QWidget *mark = nullptr;
    switch (upload.state) {
    case JobQueueFormat::UploadState::uploaded:
        mark = new VeskSymbolView(QStringLiteral("checkmark.circle.fill"), 12, QFont::Medium, VeskColor::ok, true, 1.15, w);
        break;
    case JobQueueFormat::UploadState::failed:
        mark = new VeskSymbolView(QStringLiteral("xmark.octagon.fill"), 12, QFont::Medium, VeskColor::bad, true, 1.15, w);
        break;
    case JobQueueFormat::UploadState::uploading:
        mark = new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::mini, w);
        break;
    case JobQueueFormat::UploadState::notUploaded:
        mark = label(QStringLiteral("—"), 12, QFont::DemiBold, VeskColor::inkTertiary, w);
        break;
    }
    mark->setFixedWidth(16);
    l->addWidget(mark);
    const QString target = upload.target == JobUploadTarget::play ? QStringLiteral("Google Play") : QStringLiteral("App Store");
    l->addWidget(label(target, 12, QFont::DemiBold, VeskColor::ink, w));
    auto *summary = label(upload.summary, 12, QFont::Normal,
                          upload.state == JobQueueFormat::UploadState::notUploaded ? VeskColor::inkSecondary : VeskColor::ink, w);
    summary->setWrap(true);
    summary->setMaxLines(2);
    summary->setToolTip(upload.summary);
    summary->setObjectName(QStringLiteral("uploadSummary"));
    l->addWidget(summary, 1);
    l->addSpacing(8);
    if (upload.isUploading) {
        auto *cancel = outlineButton(tr("취소"), QStringLiteral("stop.fill"), true, w);
        cancel->setToolTip(tr("진행 중인 %1 업로드를 취소합니다 (기기 설치는 계속됩니다)").arg(target));
        connect(cancel, &QAbstractButton::clicked, this,
                [this, id = m_job.id] { m_queue.cancelPostProcessing({id, IPAJobQueue::PostKind::upload}); });
        l->addWidget(cancel);
    } else if (upload.actionTitle) {
        auto *start = outlineButton(*upload.actionTitle, QStringLiteral("icloud.and.arrow.up"), false, w);
        start->setEnabled(!reuse);
        start->setToolTip(reuse ? *reuse : upload.targetDescription);
        connect(start, &QAbstractButton::clicked, this, [this, id = m_job.id] { m_queue.startUpload(id); });
        l->addWidget(start);
    }
    return w;
}

QWidget *JobQueueSuccessBox::installSection(const std::optional<QString> &reuse) {
    auto *w = new QWidget(this);
    auto *l = WidgetBox::rowLayout(8, w);
    auto *install = outlineButton(tr("기기에 설치…"), m_job.isAndroid() ? QStringLiteral("candybarphone") : QStringLiteral("iphone"),
                                  false, w);
    install->setObjectName(QStringLiteral("installButton"));
    install->setEnabled(!reuse && m_job.installAvailability.kind == InstallAvailability::Kind::available && !m_job.isInstalling);
    install->setToolTip(JobQueueFormat::installHelpText(m_job, reuse));
    connect(install, &QAbstractButton::clicked, this, [this, install] { emit installPopoverRequested(install); });
    l->addWidget(install);

    auto *status = new QWidget(w);
    auto *sl = WidgetBox::rowLayout(6, status);
    if (m_job.isInstalling) {
        sl->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, status));
        const QStringList last = JobQueueFormat::lastLines(m_job.installOutput, 1);
        const QString text = last.isEmpty() ? tr("설치 중…") : last.first();
        auto *t = label(text, 11.5, QFont::Normal, VeskColor::inkSecondary, status);
        t->setElide(Qt::ElideRight);
        t->setToolTip(text);
        sl->addWidget(t, 1);
    } else if (m_job.installSucceeded) {
        const bool ok = *m_job.installSucceeded;
        sl->addWidget(new VeskSymbolView(ok ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("xmark.octagon.fill"), 11.5,
                                         QFont::Medium, ok ? VeskColor::ok : VeskColor::bad, true, 1.15, status));
        sl->addWidget(label(ok ? tr("설치 완료") : tr("설치 실패"), 11.5, QFont::Medium, ok ? VeskColor::ink : VeskColor::bad, status), 1);
    } else if (m_job.installAvailability.kind == InstallAvailability::Kind::unavailable) {
        auto *t = label(m_job.installAvailability.reason, 11.5, QFont::Normal, VeskColor::inkTertiary, status);
        t->setWrap(true);
        t->setMaxLines(2);
        t->setToolTip(m_job.installAvailability.reason);
        t->setObjectName(QStringLiteral("installStatus"));
        sl->addWidget(t, 1);
    }
    l->addWidget(status, 1);
    if (!m_job.installOutput.isEmpty() && !m_installPopoverShown) {
        auto *log = outlineButton(tr("설치 로그"), QStringLiteral("text.alignleft"), false, w);
        log->setObjectName(QStringLiteral("installLogButton"));
        log->setToolTip(tr("마지막 설치 로그를 봅니다"));
        // The popover hangs off the install button whichever button opened it.
        connect(log, &QAbstractButton::clicked, this, [this, install] { emit installPopoverRequested(install); });
        l->addWidget(log);
    }
    if (m_job.isInstalling) {
        auto *cancel = outlineButton(tr("취소"), QStringLiteral("stop.fill"), true, w);
        cancel->setToolTip(tr("진행 중인 기기 설치를 취소합니다 (업로드는 계속됩니다)"));
        connect(cancel, &QAbstractButton::clicked, this,
                [this, id = m_job.id] { m_queue.cancelPostProcessing({id, IPAJobQueue::PostKind::install}); });
        l->addWidget(cancel);
    }
    return w;
}

// ---- inspection card -----------------------------------------------------------------------------

JobQueueInspectionCard::JobQueueInspectionCard(IPAJobQueue &queue, const IPAJob &job, QWidget *parent)
    : JobQueueBox(VeskColor::surface, 1, VeskColor::hairlineStrong, 1, QMargins(14, 14, 14, 14), 10, parent),
      m_queue(queue), m_job(job) {
    setObjectName(QStringLiteral("inspectionCard"));
    using Kind = JobQueueFormat::InspectionDisplay::Kind;
    const JobQueueFormat::InspectionDisplay display = JobQueueFormat::inspectionDisplay(job);
    const std::optional<QString> reuse = job.artifactReuseWarning(queue.jobs());

    auto *header = new QWidget(this);
    const TitleOverButtons rows = titleOverButtons(header);
    QHBoxLayout *titleRow = rows.title;
    QLayout *hl = rows.buttons;
    titleRow->addWidget(new VeskSymbolView(QStringLiteral("checklist"), 12.5, QFont::DemiBold, VeskColor::ink, true, 1.15, header));
    titleRow->addWidget(label(tr("산출물 검사"), 12.5, QFont::DemiBold, VeskColor::ink, header));
    if (display.kind == Kind::inspected) {
        // The result at a glance, counted as the inspect tab counts it.
        const ArtifactInspection::ProblemSummary summary = display.inspection->problemSummary();
        auto *badge = new VeskTag(summary.text, VeskTones::color(summary.tone), std::nullopt, header);
        badge->setObjectName(QStringLiteral("inspectionBadge"));
        titleRow->addWidget(badge);
    }
    titleRow->addStretch(1);
    auto reinspectButton = [&](const QString &title) {
        auto *b = outlineButton(job.isInspecting ? tr("검사 중…") : title, QStringLiteral("arrow.clockwise"), false, header);
        b->setEnabled(!job.isInspecting && !reuse);
        b->setToolTip(job.isInspecting ? tr("검사가 진행 중입니다")
                      : reuse          ? *reuse
                                       //: %1 is the file with its particle: "inspection.json 을".
                                       : tr("산출물의 서명 · 버전 · 권한을 다시 확인하고 %1 새로 씁니다")
                                             .arg(TextRules::withParticle(QStringLiteral("inspection.json"),
                                                                          TextRules::Particle::object)));
        connect(b, &QAbstractButton::clicked, this, [this, id = job.id] { m_queue.reinspect(id); });
        hl->addWidget(b);
    };
    if (display.kind == Kind::inspected) {
        auto *copy = outlineButton(tr("원본 출력 복사"), QStringLiteral("doc.on.doc"), false, header);
        const QStringList tools = display.inspection->rawOutputs.keys(); // QMap keys come sorted
        copy->setEnabled(!tools.isEmpty());
        copy->setToolTip(tools.isEmpty() ? tr("복사할 도구 원문이 없습니다")
                                         : tr("검사 도구 원문(%1)을 복사합니다").arg(TextRules::listInSentence(tools)));
        connect(copy, &QAbstractButton::clicked, this, [this, id = job.id] { m_queue.copyRawOutput(id); });
        hl->addWidget(copy);
        reinspectButton(tr("다시 검사"));
    } else if (display.kind == Kind::missing) {
        reinspectButton(tr("검사"));
    } else if (display.kind == Kind::failed) {
        reinspectButton(tr("다시 검사"));
    }
    contentLayout()->addWidget(header);

    auto messageLine = [this](const QString &marker, const QString &text, VeskColor color) {
        contentLayout()->addWidget(new InspectionMessageLine(marker, text, color, this));
    };
    auto wrapped = [this](const QString &text, double points, VeskColor color) {
        auto *t = label(text, points, QFont::Normal, color, this);
        t->setWrap(true);
        contentLayout()->addWidget(t);
        return t;
    };
    switch (display.kind) {
    case Kind::missing: wrapped(display.text, 12, VeskColor::inkTertiary); break;
    case Kind::failed:
        messageLine(QStringLiteral("❌"), tr("검사 실패 · %1").arg(display.text), VeskColor::bad);
        wrapped(tr("원인을 고친 뒤 「다시 검사」로 확인할 수 있습니다."), 11.5, VeskColor::inkTertiary);
        break;
    case Kind::inspecting: {
        auto *w = new QWidget(this);
        auto *l = WidgetBox::rowLayout(8, w);
        l->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, w));
        l->addWidget(label(tr("서명 · 버전 · 권한을 확인하는 중…"), 12.5, QFont::Normal, VeskColor::inkSecondary, w), 1);
        contentLayout()->addWidget(w);
        break;
    }
    case Kind::inspected: {
        if (const auto failure = JobQueueFormat::reinspectFailureText(job))
            messageLine(QStringLiteral("⚠️"), *failure, VeskColor::warn);
        const ArtifactInspection &inspection = *display.inspection;
        if (!inspection.summaryLine.isEmpty())
            contentLayout()->addWidget(new VeskSelectableText(inspection.summaryLine.text(), 12, QFont::Normal, VeskColor::inkSecondary, this));
        for (const ArtifactInspection::Row &r : inspection.rows) {
            const QString text = TextRules::labelled(r.labelText(), r.valueText());
            auto *t = label(text, 11.5, QFont::Normal,
                            r.tone == ArtifactInspection::Tone::neutral ? VeskColor::ink : VeskTones::color(r.tone), this);
            t->setWrap(true);
            t->setToolTip(text);
            contentLayout()->addWidget(t);
        }
        for (const StoredText &w : inspection.warnings)
            messageLine(QStringLiteral("⚠️"), w.text(), VeskColor::warn);
        for (const StoredText &e : inspection.errors)
            messageLine(QStringLiteral("❌"), e.text(), VeskColor::bad);
        contentLayout()->addWidget(label(tr("검사 시각 %1 · %2")
                                             .arg(JobQueueFormat::clockText(IsoDate::fromDateTime(inspection.inspectedAt)),
                                                  QStringLiteral("inspection.json")),
                                         10.5, QFont::Normal, VeskColor::inkTertiary, this));
        break;
    }
    }
}
