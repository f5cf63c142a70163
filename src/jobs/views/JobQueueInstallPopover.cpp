#include "jobs/views/JobQueueInstallPopover.h"

#include "jobs/IPAJobQueue.h"
#include "jobs/JobQueueFormat.h"
#include "jobs/views/JobQueueParts.h"
#include "jobs/views/JobQueueWidgets.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"
#include "ui/WidgetBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPainter>
#include <QScreen>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

constexpr int installPanelWidth = 440;

VeskLabel *installPanelText(const QString &text, double points, QFont::Weight weight, VeskColor color, QWidget *parent,
                            bool wraps = false) {
    auto *label = new VeskLabel(text, points, weight, color, parent);
    label->setWrap(wraps);
    return label;
}

QWidget *installPanelColumn(int spacing, QWidget *parent, QVBoxLayout **layout) {
    auto *w = new QWidget(parent);
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    *layout = l;
    return w;
}

// A symbol and a wrapping text, both in the danger colour.
QWidget *installWarningLine(const QString &text, QWidget *parent) {
    auto *w = new QWidget(parent);
    auto *l = WidgetBox::rowLayout(6, w);
    l->addWidget(new VeskSymbolView(QStringLiteral("exclamationmark.triangle.fill"), 11.5, QFont::Medium, VeskColor::warn,
                                    true, 1.15, w),
                 0, Qt::AlignTop);
    l->addWidget(installPanelText(text, 11.5, QFont::Normal, VeskColor::warn, w, true), 1);
    w->setObjectName(QStringLiteral("installWarning"));
    return w;
}

// The job fields the panel shows.
bool sameInstallFacts(const std::optional<IPAJob> &a, const std::optional<IPAJob> &b) {
    if (a.has_value() != b.has_value())
        return false;
    if (!a)
        return true;
    return a->id == b->id && a->status == b->status && a->artifactPath == b->artifactPath &&
           a->installOutput == b->installOutput && a->isInstalling == b->isInstalling &&
           a->installSucceeded == b->installSucceeded && a->installAvailability == b->installAvailability;
}

} // namespace

// ---- panel ---------------------------------------------------------------------------------------

bool JobQueueInstallPanel::Values::operator==(const Values &other) const {
    return sameInstallFacts(job, other.job) && platform == other.platform && devices == other.devices &&
           isLoadingDevices == other.isLoadingDevices && deviceListError == other.deviceListError &&
           artifactWarning == other.artifactWarning && selectedDeviceID == other.selectedDeviceID;
}

JobQueueInstallPanel::JobQueueInstallPanel(QWidget *parent) : QWidget(parent), m_layout(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("installPanel"));
    m_layout->setContentsMargins(16, 16, 16, 16);
    m_layout->setSpacing(0);
    setFixedWidth(installPanelWidth);
    rebuild();
}

void JobQueueInstallPanel::setValues(Values values) {
    if (values == m_values)
        return;
    m_values = std::move(values);
    rebuild();
}

std::optional<DeviceInfo> JobQueueInstallPanel::selectedDevice() const {
    if (!m_values.selectedDeviceID)
        return std::nullopt;
    for (const DeviceInfo &d : m_values.devices)
        if (d.id == *m_values.selectedDeviceID)
            return d;
    return std::nullopt;
}

QString JobQueueInstallPanel::installHelp() const {
    if (m_values.artifactWarning)
        return *m_values.artifactWarning;
    const InstallAvailability availability =
        m_values.job ? m_values.job->installAvailability : InstallAvailability::checking();
    switch (availability.kind) {
    case InstallAvailability::Kind::checking: return tr("설치 가능 여부를 확인하는 중입니다");
    case InstallAvailability::Kind::unavailable: return availability.reason;
    case InstallAvailability::Kind::available: break;
    }
    const std::optional<DeviceInfo> device = selectedDevice();
    if (!device)
        return tr("설치할 기기를 선택하세요");
    if (const std::optional<QString> state = device->stateText())
        return *state;
    return tr("%1 에 설치합니다").arg(device->name);
}

void JobQueueInstallPanel::rebuild() {
    if (m_content) {
        m_layout->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    QVBoxLayout *l = nullptr;
    m_content = installPanelColumn(12, this, &l);
    l->addWidget(header(m_content));
    if (!m_values.job) {
        auto *gone = installPanelText(tr("작업이 대기열에서 사라졌습니다."), 12.5, QFont::Normal, VeskColor::inkTertiary,
                                      m_content, true);
        gone->setObjectName(QStringLiteral("jobGone"));
        l->addWidget(gone);
    } else {
        const IPAJob &job = *m_values.job;
        l->addWidget(deviceSection(m_content));
        if (m_values.artifactWarning && !job.isInstalling)
            l->addWidget(installWarningLine(*m_values.artifactWarning, m_content));
        if (job.installAvailability.kind == InstallAvailability::Kind::unavailable)
            l->addWidget(installWarningLine(job.installAvailability.reason, m_content));
        if (const std::optional<QString> note = JobQueueFormat::aabInstallNote(job.artifactPath)) {
            auto *text = installPanelText(*note, 11, QFont::Normal, VeskColor::inkTertiary, m_content, true);
            text->setObjectName(QStringLiteral("aabNote"));
            l->addWidget(text);
        }
        const QStringList lines = JobQueueFormat::lastLines(job.installOutput, 8);
        if (!lines.isEmpty())
            l->addWidget(installLog(lines, m_content));
        l->addWidget(actionRow(m_content));
    }
    m_layout->addWidget(m_content);
}

QWidget *JobQueueInstallPanel::header(QWidget *parent) {
    auto *w = new QWidget(parent);
    auto *l = WidgetBox::rowLayout(8, w);
    QVBoxLayout *cl = nullptr;
    QWidget *column = installPanelColumn(2, w, &cl);
    cl->addWidget(installPanelText(tr("기기에 설치"), 14, QFont::DemiBold, VeskColor::ink, column));
    if (m_values.job && !m_values.job->artifactPath.isEmpty()) {
        const QString path = m_values.job->artifactPath;
        auto *file = installPanelText(QFileInfo(path).fileName(), 11, QFont::Normal, VeskColor::inkTertiary, column);
        file->setFontSpec(11, QFont::Normal, true);
        file->setElide(Qt::ElideMiddle);
        file->setToolTip(path);
        file->setObjectName(QStringLiteral("artifactName"));
        cl->addWidget(file);
    }
    l->addWidget(column, 1);
    l->addSpacing(8);
    auto *refresh = new VeskOutlineButton(QString(), false, 26, w);
    refresh->setObjectName(QStringLiteral("refreshDevices"));
    refresh->setAccessibleName(tr("새로고침"));
    refresh->setSymbol(QStringLiteral("arrow.clockwise"));
    refresh->setToolTip(tr("연결된 기기 목록을 다시 읽습니다"));
    if (m_values.isLoadingDevices) {
        // The indicator takes the symbol's place; the button keeps its size.
        refresh->setFixedSize(refresh->sizeHint());
        refresh->setSymbol(QString());
        auto *bl = WidgetBox::rowLayout(0, refresh);
        bl->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, refresh),
                      0, Qt::AlignCenter);
        refresh->setEnabled(false);
    }
    connect(refresh, &QAbstractButton::clicked, this, &JobQueueInstallPanel::refreshRequested);
    l->addWidget(refresh, 0, Qt::AlignVCenter);
    return w;
}

QWidget *JobQueueInstallPanel::deviceSection(QWidget *parent) {
    const QString error = m_values.deviceListError.value_or(QString());
    auto errorText = [&error](QWidget *p) {
        auto *t = new VeskSelectableText(error, 11.5, QFont::Normal, VeskColor::bad, p);
        t->setObjectName(QStringLiteral("deviceListError"));
        return t;
    };
    QVBoxLayout *l = nullptr;
    if (!m_values.devices.isEmpty()) {
        QWidget *section = installPanelColumn(6, parent, &l);
        l->addWidget(picker(section));
        const std::optional<DeviceInfo> device = selectedDevice();
        const bool anyAvailable = std::any_of(m_values.devices.begin(), m_values.devices.end(),
                                              [](const DeviceInfo &d) { return d.isAvailable; });
        if (!device && !anyAvailable) {
            auto *t = installPanelText(tr("연결된 기기가 모두 설치할 수 없는 상태입니다. %1")
                                           .arg(JobQueueFormat::noDeviceHint(m_values.platform)),
                                       11.5, QFont::Normal, VeskColor::inkTertiary, section, true);
            t->setObjectName(QStringLiteral("allUnavailable"));
            l->addWidget(t);
        } else if (device) {
            if (const std::optional<QString> hint = JobQueueFormat::deviceStateHint(*device)) {
                auto *t = installPanelText(*hint, 11.5, QFont::Normal, VeskColor::warn, section, true);
                t->setObjectName(QStringLiteral("deviceStateHint"));
                l->addWidget(t);
            }
            if (const std::optional<QString> reason = device->unavailableReason())
                l->addWidget(installWarningLine(*reason, section));
        }
        if (!error.isEmpty())
            l->addWidget(errorText(section));
        return section;
    }
    if (m_values.isLoadingDevices) {
        auto *w = new QWidget(parent);
        w->setObjectName(QStringLiteral("loadingDevices"));
        w->setMinimumHeight(44);
        auto *rl = WidgetBox::rowLayout(8, w);
        rl->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, w));
        rl->addWidget(installPanelText(tr("기기 목록을 불러오는 중…"), 12.5, QFont::Normal, VeskColor::inkSecondary, w), 1);
        return w;
    }
    QWidget *section = installPanelColumn(4, parent, &l);
    section->setObjectName(QStringLiteral("noDevices"));
    l->addWidget(installPanelText(tr("사용 가능한 기기 없음"), 12.5, QFont::DemiBold, VeskColor::ink, section));
    if (!error.isEmpty())
        l->addWidget(errorText(section));
    l->addWidget(installPanelText(JobQueueFormat::noDeviceHint(m_values.platform), 11.5, QFont::Normal,
                                  VeskColor::inkTertiary, section, true));
    return section;
}

QWidget *JobQueueInstallPanel::picker(QWidget *parent) {
    auto *w = new QWidget(parent);
    auto *l = WidgetBox::rowLayout(8, w);
    auto *title = installPanelText(tr("기기"), 12, QFont::Medium, VeskColor::inkSecondary, w);
    title->setMinimumWidth(32);
    l->addWidget(title);

    auto *combo = new QComboBox(w);
    combo->setObjectName(QStringLiteral("devicePicker"));
    combo->setAccessibleName(tr("기기"));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(8);
    const std::optional<DeviceInfo> selected = selectedDevice();
    // The "choose" entry stands for no choice and goes once a device is chosen.
    const bool placeholder = !selected;
    if (placeholder)
        combo->addItem(tr("기기를 선택하세요"));
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    for (const DeviceInfo &d : m_values.devices) {
        combo->addItem(d.label(), d.id);
        if (!d.isAvailable && model)
            model->item(combo->count() - 1)->setEnabled(false);
    }
    int current = 0;
    if (selected) {
        for (int i = 0; i < m_values.devices.size(); ++i)
            if (m_values.devices[i].id == selected->id)
                current = i;
    }
    combo->setCurrentIndex(current);
    const bool installing = m_values.job && m_values.job->isInstalling;
    combo->setEnabled(!installing);
    combo->setToolTip(installing ? tr("설치 중에는 기기를 바꿀 수 없습니다") : tr("설치할 기기를 고르세요"));
    connect(combo, &QComboBox::activated, this, [this, combo, placeholder](int index) {
        const int device = placeholder ? index - 1 : index;
        const std::optional<QString> id =
            device >= 0 && device < m_values.devices.size() ? std::optional(m_values.devices[device].id) : std::nullopt;
        Q_UNUSED(combo)
        emit selectionChanged(id);
    });
    l->addWidget(new PickerChrome(combo, QWIDGETSIZE_MAX, std::nullopt, w), 1);
    return w;
}

QWidget *JobQueueInstallPanel::installLog(const QStringList &lines, QWidget *parent) {
    auto *box = new JobQueueBox(VeskColor::sunken, 1, VeskColor::hairline, 1, QMargins(10, 10, 10, 10), 2, parent);
    box->setCornerRadius(8);
    box->setObjectName(QStringLiteral("installLog"));
    // The log's status marks are drawn as the kit's symbols: the emoji glyphs need a font the
    // desktop may lack.
    static const QList<std::pair<QString, QString>> marks{
        {QStringLiteral("✅"), QStringLiteral("checkmark.circle.fill")},
        {QStringLiteral("❌"), QStringLiteral("xmark.octagon.fill")},
        {QStringLiteral("⚠️"), QStringLiteral("exclamationmark.triangle.fill")},
        {QStringLiteral("⚠"), QStringLiteral("exclamationmark.triangle.fill")},
        {QStringLiteral("⏹"), QStringLiteral("stop.fill")},
    };
    for (const QString &line : lines) {
        const VeskColor color = line.startsWith(QStringLiteral("❌"))    ? VeskColor::bad
                                : line.startsWith(QStringLiteral("⚠️")) ? VeskColor::warn
                                                                        : VeskColor::inkSecondary;
        auto *r = new QWidget(box);
        auto *rl = WidgetBox::rowLayout(4, r);
        QString text = line;
        for (const auto &[mark, symbol] : marks) {
            if (line.startsWith(mark)) {
                text = line.mid(mark.size()).trimmed();
                rl->addWidget(new VeskSymbolView(symbol, 11, QFont::Medium, color, true, 1.15, r), 0, Qt::AlignTop);
                break;
            }
        }
        auto *t = installPanelText(text, 11, QFont::Normal, color, r, true);
        t->setFontSpec(11, QFont::Normal, true);
        t->setMaxLines(2);
        t->setElide(Qt::ElideMiddle);
        t->setToolTip(line);
        rl->addWidget(t, 1);
        r->setToolTip(line);
        box->contentLayout()->addWidget(r);
    }
    return box;
}

QWidget *JobQueueInstallPanel::actionRow(QWidget *parent) {
    const IPAJob &job = *m_values.job;
    auto *w = new QWidget(parent);
    auto *l = WidgetBox::rowLayout(8, w);
    if (job.isInstalling) {
        l->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, w));
        l->addWidget(installPanelText(tr("설치 중…"), 12, QFont::Normal, VeskColor::inkSecondary, w));
    } else if (job.installSucceeded) {
        const bool ok = *job.installSucceeded;
        auto *mark = new VeskSymbolView(ok ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("xmark.octagon.fill"), 12,
                                        QFont::Medium, ok ? VeskColor::ok : VeskColor::bad, true, 1.15, w);
        l->addWidget(mark, 0, Qt::AlignTop);
        // The panel's width is fixed: at large text sizes the outcome wraps beside the button
        // instead of pushing it out of the panel.
        auto *text = installPanelText(ok ? tr("설치 완료") : tr("설치 실패 · 로그를 확인하세요"), 12, QFont::Medium,
                                      ok ? VeskColor::ink : VeskColor::bad, w, true);
        text->setObjectName(QStringLiteral("installResult"));
        l->addWidget(text, 1);
    }
    if (!job.installSucceeded || job.isInstalling)
        l->addStretch(1);
    l->addSpacing(8);
    if (job.isInstalling) {
        auto *cancel = new VeskOutlineButton(tr("취소"), true, 30, w);
        cancel->setObjectName(QStringLiteral("cancelInstall"));
        cancel->setSymbol(QStringLiteral("stop.fill"));
        cancel->setToolTip(tr("진행 중인 기기 설치를 취소합니다 (업로드는 계속됩니다)"));
        connect(cancel, &QAbstractButton::clicked, this, &JobQueueInstallPanel::cancelRequested);
        l->addWidget(cancel);
    } else {
        auto *install = new VeskFilledButton(tr("설치"), 30, w);
        install->setObjectName(QStringLiteral("installOnDevice"));
        install->setSymbol(QStringLiteral("arrow.down.circle"));
        const std::optional<DeviceInfo> device = selectedDevice();
        install->setEnabled(JobQueueFormat::canInstall(job, device, m_values.artifactWarning));
        install->setToolTip(installHelp());
        connect(install, &QAbstractButton::clicked, this, [this] {
            if (const std::optional<DeviceInfo> chosen = selectedDevice())
                emit installRequested(*chosen);
        });
        l->addWidget(install);
    }
    return w;
}

// ---- popover -------------------------------------------------------------------------------------

JobQueueInstallPopover::JobQueueInstallPopover(IPAJobQueue &queue, const QUuid &jobID, AppPlatform platform,
                                               QWidget *parent)
    : QFrame(parent, Qt::Popup), m_queue(queue), m_jobID(jobID), m_platform(platform),
      m_panel(new JobQueueInstallPanel(this)) {
    setObjectName(QStringLiteral("installPopover"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The press that closes the popover is not replayed, so pressing the opening button again
    // closes it instead of opening it anew.
    setAttribute(Qt::WA_NoMouseReplay);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
    VeskStyle::follow(this);

    connect(&queue, &IPAJobQueue::jobsChanged, this, &JobQueueInstallPopover::syncFromQueue);
    // The panel shows the installer's output as it comes.
    connect(&queue, &IPAJobQueue::logAppended, this, [this](const QUuid &jobID) {
        if (jobID == m_jobID) syncFromQueue();
    });
    connect(&queue, &IPAJobQueue::devicesChanged, this, &JobQueueInstallPopover::syncFromQueue);
    connect(m_panel, &JobQueueInstallPanel::refreshRequested, this, &JobQueueInstallPopover::refreshDevices);
    connect(m_panel, &JobQueueInstallPanel::installRequested, this,
            [this](const DeviceInfo &device) { m_queue.installOnDevice(m_jobID, device); });
    connect(m_panel, &JobQueueInstallPanel::cancelRequested, this,
            [this] { m_queue.cancelPostProcessing({m_jobID, IPAJobQueue::PostKind::install}); });
    connect(m_panel, &JobQueueInstallPanel::selectionChanged, this, [this](const std::optional<QString> &id) {
        m_selectedDeviceID = id;
        syncFromQueue();
    });
    syncFromQueue();
}

void JobQueueInstallPopover::refreshDevices() {
    // The listing publishes itself through the queue; nothing here waits for it.
    m_queue.loadDevices(m_platform);
}

void JobQueueInstallPopover::syncFromQueue() {
    JobQueueInstallPanel::Values values;
    values.job = m_queue.job(m_jobID);
    values.platform = m_platform;
    values.devices = m_queue.deviceList(m_platform);
    values.isLoadingDevices = m_queue.isListingDevices(m_platform);
    values.deviceListError = m_queue.deviceListError(m_platform);
    values.artifactWarning = values.job ? values.job->artifactReuseWarning(m_queue.jobs()) : std::nullopt;
    // A new device list chooses again, so a device that went away or became unusable is never
    // left chosen; the first showing chooses in showEvent.
    if (isVisible() && values.devices != m_panel->values().devices)
        m_selectedDeviceID = JobQueueFormat::preferredDeviceID(m_selectedDeviceID, values.devices);
    values.selectedDeviceID = m_selectedDeviceID;
    m_panel->setValues(std::move(values));
}

void JobQueueInstallPopover::showEvent(QShowEvent *event) {
    QFrame::showEvent(event);
    m_selectedDeviceID = JobQueueFormat::preferredDeviceID(m_selectedDeviceID, m_queue.deviceList(m_platform));
    syncFromQueue();
    m_queue.refreshInstallAvailability(m_jobID);
    refreshDevices();
}

void JobQueueInstallPopover::showFor(QWidget *anchor) {
    m_anchor = anchor;
    ensurePolished();
    if (layout())
        layout()->activate();
    fitHeight();
    if (anchor) {
        const QRect area = anchor->screen() ? anchor->screen()->availableGeometry() : QRect();
        QPoint at = anchor->mapToGlobal(QPoint(anchor->width() / 2 - width() / 2, anchor->height() + 4));
        if (area.isValid()) {
            if (at.y() + height() > area.bottom())
                at.setY(std::max(area.top(), anchor->mapToGlobal(QPoint(0, 0)).y() - height() - 4));
            at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        }
        move(at);
    }
    show();
}

void JobQueueInstallPopover::fitHeight() {
    QLayout *l = layout();
    if (!l)
        return;
    const int h = l->hasHeightForWidth() ? l->totalHeightForWidth(installPanelWidth) : l->totalSizeHint().height();
    if (size() != QSize(installPanelWidth, h))
        resize(installPanelWidth, h);
}

bool JobQueueInstallPopover::event(QEvent *event) {
    const bool handled = QFrame::event(event);
    // The content grows and shrinks with the queue's state; the window follows it.
    if (event->type() == QEvent::LayoutRequest)
        fitHeight();
    return handled;
}

void JobQueueInstallPopover::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), VeskPalette::surface());
    p.setPen(QPen(VeskPalette::hairlineStrong(), 1));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
