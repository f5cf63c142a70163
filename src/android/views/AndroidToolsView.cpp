#include "android/views/AndroidToolsView.h"

#include "ui/TextCut.h"

#include "android/APKFormController.h"
#include "android/AndroidToolsPresentation.h"
#include "inspection/Bundletool.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "platform/ByteCountText.h"
#include "platform/FileReveal.h"
#include "platform/PlatformWords.h"
#include "ui/DeskPanel.h"
#include "ui/VeskAccessible.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskSymbolButton.h"
#include "ui/VeskTextSelection.h"
#include "ui/WidgetBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QShowEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace P = AndroidToolsPresentation;
using Tone = P::Styled::Tone;

namespace {

// The panel's rows: centred, a null entry in them the flexible gap; a leading row keeps its
// widgets to the start. Its columns keep their widgets to the left.
const WidgetBox::Setting toolRow{.alignment = Qt::AlignVCenter, .nullIsGap = true};
const WidgetBox::Setting leadingRow{.alignment = Qt::AlignVCenter, .nullIsGap = true, .endStretch = true};
const WidgetBox::Setting toolColumn{.alignment = Qt::AlignLeft};

VeskTint tint(Tone tone) {
    switch (tone) {
    case Tone::primary: return VeskColor::ink;
    case Tone::secondary: return VeskColor::inkSecondary;
    case Tone::muted: return VeskColor::inkTertiary;
    case Tone::danger: return VeskColor::bad;
    }
    return VeskColor::ink;
}

QString home() { return QDir::homePath(); }

VeskLabel *text(const QString &content, double points, VeskTint color, QFont::Weight weight = QFont::Normal,
                bool monospaced = false) {
    auto *label = new VeskLabel(content, points, weight, color);
    label->setFontSpec(points, weight, monospaced);
    return label;
}

VeskLabel *wrapped(const QString &content, double points, VeskTint color, QFont::Weight weight = QFont::Normal) {
    VeskLabel *label = text(content, points, color, weight);
    label->setWrap(true);
    return label;
}

// One line cut in the middle, the whole text as its tooltip.
VeskLabel *pathLine(const QString &content, double points, VeskTint color, const QString &help, bool monospaced = true) {
    VeskLabel *label = text(content, points, color, QFont::Normal, monospaced);
    label->setElide(Qt::ElideMiddle);
    // As wide as the text while there is room; cut in the middle only when the row is short.
    label->setMinimumWidth(40);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (!help.isEmpty())
        label->setToolTip(help.toHtmlEscaped());
    return label;
}

// A path on one line that can be selected and copied. It is cut in the middle when the row is
// short; the hidden middle cannot be selected then, so a copy from the cut line gives the whole
// path instead of one with "…" in it.
class SelectablePathLine : public VeskSelectableText {
public:
    SelectablePathLine(const QString &content, double points, VeskTint color, const QString &help)
        : VeskSelectableText(content, points, QFont::Normal, std::move(color)), m_full(content) {
        setFontSpec(points, QFont::Normal, true);
        setWordWrap(false);
        setMinimumWidth(40);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        if (!help.isEmpty())
            setToolTip(help.toHtmlEscaped());
    }

    QSize sizeHint() const override {
        const QMargins margins = contentsMargins();
        return {fontMetrics().horizontalAdvance(m_full) + margins.left() + margins.right() + 1,
                VeskSelectableText::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return {minimumWidth(), sizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent *event) override {
        VeskSelectableText::resizeEvent(event);
        fit();
    }
    void changeEvent(QEvent *event) override {
        VeskSelectableText::changeEvent(event);
        if (event->type() == QEvent::FontChange) {
            fit();
            updateGeometry();
        }
    }
    void keyPressEvent(QKeyEvent *event) override {
        if (event->matches(QKeySequence::Copy) && text() != m_full && hasSelectedText()) {
            QApplication::clipboard()->setText(m_full);
            return;
        }
        VeskSelectableText::keyPressEvent(event);
    }
    void contextMenuEvent(QContextMenuEvent *event) override {
        if (text() == m_full) {
            VeskSelectableText::contextMenuEvent(event);
            return;
        }
        QMenu menu;
        menu.addAction(QCoreApplication::translate("AndroidToolsView", "경로 복사"),
                       [full = m_full] { QApplication::clipboard()->setText(full); });
        menu.exec(event->globalPos());
    }

private:
    void fit() {
        const QMargins margins = contentsMargins();
        const QString shown =
            TextCut::elidedLine(m_full, QFontMetricsF(font()), width() - margins.left() - margins.right(), Qt::ElideMiddle);
        if (shown != text())
            setText(shown);
    }

    QString m_full;
};

VeskSelectableText *selectable(const QString &content, double points, VeskTint color, bool monospaced = false) {
    auto *label = new VeskSelectableText(content, points, QFont::Normal, color);
    label->setFontSpec(points, QFont::Normal, monospaced);
    return label;
}

// A thin progress bar at most 320 points wide; a sliding segment while the total is unknown.
class ProgressLine : public QWidget {
public:
    explicit ProgressLine(std::optional<double> fraction) : m_fraction(fraction) {
        setFixedHeight(6);
        setMaximumWidth(320);
        setMinimumWidth(160);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        if (!fraction) {
            connect(&m_tick, &QTimer::timeout, this, [this] {
                m_phase = std::fmod(m_phase + 0.02, 1.0);
                update();
            });
            m_tick.start(30);
        }
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF track(0, 0, width(), height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(VeskPalette::sunken());
        painter.drawPath(VeskStyle::capsule(track));
        painter.setBrush(VeskPalette::accent());
        if (m_fraction) {
            if (*m_fraction > 0)
                painter.drawPath(VeskStyle::capsule(QRectF(0, 0, std::max(track.height(), track.width() * *m_fraction), track.height())));
        } else {
            const double segment = track.width() * 0.3;
            painter.drawPath(VeskStyle::capsule(QRectF((track.width() + segment) * m_phase - segment, 0, segment, track.height())));
        }
    }

private:
    std::optional<double> m_fraction;
    QTimer m_tick;
    double m_phase = 0;
};

// The log's text on a rounded, subtly filled block.
class LogBlock : public QWidget {
public:
    explicit LogBlock(const P::Styled &content) {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(12, 12, 12, 12);
        auto *label = new VeskSelectableText(content.text, 11.5, QFont::Normal, tint(content.tone));
        label->setFontSpec(11.5, QFont::Normal, true);
        label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        layout->addWidget(label);
        setMinimumHeight(60);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        VeskStyle::follow(this);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(VeskPalette::sunken());
        painter.drawPath(VeskStyle::rounded(QRectF(rect()), 6));
    }
};

// A busy spinner where a button's label would be.
QWidget *spinner(VeskLoadingIndicator::ControlSize size) { return new VeskLoadingIndicator(std::nullopt, std::nullopt, size); }

// The open panel of the choose actions: a sheet on the view's window, answered when the user
// confirms; a view gone by then leaves the panel without a parent.
AndroidToolsController::Picker systemPicker(QWidget *view) {
    return [owner = QPointer<QWidget>(view)](const AndroidToolsController::PickRequest &request,
                                             std::function<void(const QString &)> onChosen) {
        auto *dialog = new QFileDialog(owner ? owner->window() : nullptr, request.message, request.startFolder);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::WindowModal);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        if (request.kind == AndroidToolsController::PickRequest::Kind::folder) {
            dialog->setFileMode(QFileDialog::Directory);
            dialog->setOption(QFileDialog::ShowDirsOnly);
        } else {
            dialog->setFileMode(QFileDialog::ExistingFile);
            if (!request.nameFilters.isEmpty())
                dialog->setNameFilters(request.nameFilters);
        }
        if (!request.buttonTitle.isEmpty())
            dialog->setLabelText(QFileDialog::Accept, request.buttonTitle);
        QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [onChosen = std::move(onChosen)](const QString &path) {
            if (!path.isEmpty())
                onChosen(path);
        });
        dialog->open();
    };
}

} // namespace

QString AndroidToolsView::rawValue(Section section) {
    switch (section) {
    case Section::versions: return QStringLiteral("versions");
    case Section::gradle: return QStringLiteral("gradle");
    case Section::sdk: return QStringLiteral("sdk");
    case Section::cleanup: return QStringLiteral("cleanup");
    case Section::log: return QStringLiteral("log");
    }
    return {};
}

std::optional<AndroidToolsView::Section> AndroidToolsView::sectionFromRawValue(const QString &raw) {
    for (const Section section : {Section::versions, Section::gradle, Section::sdk, Section::cleanup, Section::log})
        if (rawValue(section) == raw)
            return section;
    return std::nullopt;
}

AndroidToolsView::AndroidToolsView(AndroidToolsController &tools, APKFormController &form, AndroidToolsNeighbours &neighbours,
                                   std::optional<Section> section, QWidget *parent)
    : QWidget(parent), m_tools(tools), m_form(form), m_neighbours(neighbours), m_section(section) {
    if (!tools.hasPicker())
        tools.setPicker(systemPicker(this));
    m_redraw.setSingleShot(true);
    m_redraw.setInterval(0);
    connect(&m_redraw, &QTimer::timeout, this, &AndroidToolsView::redraw);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(buildPage());

    connect(&tools, &AndroidToolsController::changed, this, &AndroidToolsView::scheduleRedraw);
    connect(&neighbours, &AndroidToolsNeighbours::changed, this, &AndroidToolsView::scheduleRedraw);
    for (auto signal : {&APKFormController::gradleRootPathChanged, &APKFormController::selectedModuleChanged,
                        &APKFormController::selectedJavaHomeChanged, &APKFormController::outputFolderPathChanged,
                        &APKFormController::installedJVMsChanged})
        connect(&form, signal, this, &AndroidToolsView::scheduleRedraw);
    // A new project or module is read at once (once, however many views show it); only
    // reloadTab checks the jar again.
    for (auto signal : {&APKFormController::gradleRootPathChanged, &APKFormController::selectedModuleChanged})
        connect(&form, signal, this, [this] { m_tools.ensureToolchain(m_form.state().gradleRootPath, m_form.state().selectedModule); });
    // The build form uses the jar this tab settles on.
    connect(&tools, &AndroidToolsController::bundletoolResolutionChanged, this,
            [this](const AndroidToolsController::BundletoolResolution &resolution) {
                if (resolution.isReady)
                    m_form.applyBundletoolJar(resolution.customPath, resolution.jarPath);
            });
    redrawNow();
}

void AndroidToolsView::reload(AndroidToolsController &tools, const APKFormController &form) {
    tools.refreshToolchain(form.state().gradleRootPath, form.state().selectedModule);
    tools.refreshBundletool(form.state().selectedJavaHome, false);
}

void AndroidToolsView::ensureLoaded(AndroidToolsController &tools, const APKFormController &form) {
    tools.ensureToolchain(form.state().gradleRootPath, form.state().selectedModule);
    tools.ensureBundletool(form.state().selectedJavaHome);
}

void AndroidToolsView::reloadTab() { reload(m_tools, m_form); }

void AndroidToolsView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The form makes its views again on every redraw: what one of them read already stands.
    ensureLoaded(m_tools, m_form);
}

bool AndroidToolsView::isBuildingThisProject() const {
    return P::isBuildingThisProject(m_neighbours.jobs(), m_form.state().gradleRootPath);
}

bool AndroidToolsView::cleanTargetsMatchProject() const { return m_tools.projectCleanRoot() == m_form.state().gradleRootPath; }

QStringList AndroidToolsView::protectedOutputFolders() const {
    return P::protectedOutputFolders(m_form.state().outputFolderPath, m_neighbours.iosOutputFolderPath(), m_neighbours.jobs());
}

QString AndroidToolsView::buildFolderCleanMessage() const {
    return P::buildFolderCleanMessage(m_tools.projectCleanTargets(), protectedOutputFolders(), m_form.state().gradleRootPath);
}

void AndroidToolsView::confirmCacheClean() {
    if (m_dialog)
        return;
    const QString root = m_form.state().gradleRootPath;
    m_dialog = VeskDialog::present(
        this, tr("Gradle 캐시를 휴지통으로 옮길까요?"), P::cacheConfirmationMessage(AndroidToolchain::gradleUserHome(), home()),
        std::nullopt,
        {VeskDialogAction{tr("휴지통으로 이동"), VeskDialogAction::Role::destructive, [this] {
                              // The build state as it is when the user agrees, not when the dialog opened.
                              m_tools.cleanGradleCaches(m_form.state().gradleRootPath, P::anyJobRunning(m_neighbours.jobs()));
                          }}});
}

void AndroidToolsView::confirmBuildFolderClean() {
    if (m_dialog)
        return;
    m_dialog = VeskDialog::present(this, tr("프로젝트 빌드 폴더를 휴지통으로 옮길까요?"), buildFolderCleanMessage(), std::nullopt,
                                   {VeskDialogAction{tr("휴지통으로 이동"), VeskDialogAction::Role::destructive, [this] {
                                                         m_tools.cleanProjectBuildFolders(m_form.state().gradleRootPath,
                                                                                          protectedOutputFolders(),
                                                                                          isBuildingThisProject());
                                                     }}});
}

void AndroidToolsView::scheduleRedraw() {
    if (!m_redraw.isActive())
        m_redraw.start();
}

void AndroidToolsView::redraw() {
    // Never pull a button out from under a press: wait for the release.
    if (QApplication::mouseButtons() != Qt::NoButton && underMouse()) {
        m_redraw.start(80);
        return;
    }
    redrawNow();
}

void AndroidToolsView::redrawNow() {
    m_redraw.stop();
    if (m_headerLayout) {
        LayoutEmptying::empty(m_headerLayout, LayoutEmptying::Disposal::now);
        m_headerLayout->addWidget(header());
    }
    for (const Area &area : std::as_const(m_areas)) {
        LayoutEmptying::empty(area.layout, LayoutEmptying::Disposal::now);
        (this->*area.fill)(area.layout);
    }
    updateBundletoolCheckButton();
    arrangePair();
}

bool AndroidToolsView::eventFilter(QObject *watched, QEvent *event) {
    if (m_scroll && watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        arrangePair();
    return QWidget::eventFilter(watched, event);
}

void AndroidToolsView::arrangePair() {
    if (!m_pair || !m_scroll)
        return;
    // Gradle and the SDK sit side by side while both fit at their natural width; at large text
    // sizes or in a narrow window the SDK panel goes under the Gradle panel instead of cutting paths.
    int natural = m_pair->spacing() + 56;
    for (int i = 0; i < m_pair->count(); ++i)
        if (QWidget *panel = m_pair->itemAt(i)->widget())
            natural += panel->sizeHint().width();
    const auto direction = m_scroll->viewport()->width() >= natural ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_pair->direction() != direction)
        m_pair->setDirection(direction);
}

QWidget *AndroidToolsView::buildPage() {
    const auto panel = [this](const QString &title, void (AndroidToolsView::*fill)(QVBoxLayout *), int spacing,
                              QWidget *accessory = nullptr) {
        auto *desk = new DeskPanel(title, accessory);
        auto *area = new QWidget;
        auto *layout = new QVBoxLayout(area);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(spacing);
        desk->addContent(area);
        m_areas.append({layout, fill});
        return desk;
    };
    const auto bundletoolPanel = [&] {
        auto *check =
            new VeskSymbolButton(QStringLiteral("arrow.clockwise"), 12, QFont::DemiBold, VeskColor::inkSecondary);
        check->setObjectName(QStringLiteral("bundletoolCheck"));
        connect(check, &QAbstractButton::clicked, this, [this] { m_tools.refreshBundletool(m_form.state().selectedJavaHome, false); });
        m_bundletoolCheck = check;
        return panel(QStringLiteral("bundletool"), &AndroidToolsView::fillBundletool, 0, check);
    };

    auto *content = new QWidget;
    auto *stack = new QVBoxLayout(content);
    stack->setSpacing(16);
    if (m_section) {
        stack->setContentsMargins(0, 0, 0, 0);
        switch (*m_section) {
        case Section::versions: stack->addWidget(panel(tr("사용 중인 버전"), &AndroidToolsView::fillVersions, 12)); break;
        case Section::gradle: stack->addWidget(panel(QStringLiteral("Gradle"), &AndroidToolsView::fillGradle, 0)); break;
        case Section::sdk:
            stack->addWidget(panel(QStringLiteral("Android SDK"), &AndroidToolsView::fillSDK, 0));
            stack->addWidget(bundletoolPanel());
            break;
        case Section::cleanup: stack->addWidget(panel(tr("프로젝트 정리"), &AndroidToolsView::fillCleanup, 10)); break;
        case Section::log: stack->addWidget(panel(tr("작업 기록"), &AndroidToolsView::fillLog, 0)); break;
        }
        stack->addStretch(1);
        return content;
    }

    stack->setContentsMargins(28, 22, 28, 22);
    m_headerArea = new QWidget;
    m_headerLayout = new QVBoxLayout(m_headerArea);
    m_headerLayout->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_headerArea);
    stack->addWidget(panel(tr("사용 중인 버전"), &AndroidToolsView::fillVersions, 12));
    m_pair = new QBoxLayout(QBoxLayout::LeftToRight);
    m_pair->setSpacing(16);
    m_pair->addWidget(panel(QStringLiteral("Gradle"), &AndroidToolsView::fillGradle, 0), 1, Qt::AlignTop);
    m_pair->addWidget(panel(QStringLiteral("Android SDK"), &AndroidToolsView::fillSDK, 0), 1, Qt::AlignTop);
    stack->addLayout(m_pair);
    stack->addWidget(bundletoolPanel());
    stack->addWidget(panel(tr("프로젝트 정리"), &AndroidToolsView::fillCleanup, 10));
    stack->addWidget(panel(tr("작업 기록"), &AndroidToolsView::fillLog, 0));
    stack->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("androidToolsPage"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidget(content);
    m_scroll = scroll;
    scroll->viewport()->installEventFilter(this);
    VeskStyle::follow(scroll, [scroll, content] {
        QPalette palette = scroll->palette();
        palette.setColor(QPalette::Window, VeskPalette::canvas());
        scroll->setPalette(palette);
        scroll->viewport()->setAutoFillBackground(true);
        scroll->viewport()->setPalette(palette);
        content->setAutoFillBackground(false);
    });
    return scroll;
}

QWidget *AndroidToolsView::header() {
    auto *title = text(tr("빌드 환경"), 22, VeskColor::ink, QFont::DemiBold);
    const QString root = m_form.state().gradleRootPath;
    auto *subtitle = pathLine(P::headerSubtitle(root), 12.5, VeskColor::inkTertiary, root, false);
    QWidget *refresh = nullptr;
    auto *reload = VeskOutlineButton::make(tr("새로고침"), QStringLiteral("arrow.clockwise"), false, 32,
                                           !m_tools.isRefreshing(), {}, [this] { reloadTab(); });
    reload->setObjectName(QStringLiteral("refreshButton"));
    if (m_tools.isRefreshing()) {
        // The spinner takes the label's place; the button keeps its width. Its height stays the
        // kit's, so a text-size change while the page refreshes still gives it the room it needs.
        const QSize size = reload->sizeHint();
        reload->setText(QString());
        reload->setSymbol(QString());
        reload->setMinimumWidth(size.width());
        auto *inside = new QHBoxLayout(reload);
        inside->setContentsMargins(0, 0, 0, 0);
        inside->addWidget(spinner(VeskLoadingIndicator::ControlSize::small), 0, Qt::AlignCenter);
    }
    refresh = reload;
    auto *line = WidgetBox::row(
        nullptr, 16, {WidgetBox::column(nullptr, 4, {title, subtitle}, toolColumn), nullptr, refresh}, toolRow);
    line->layout()->setContentsMargins(4, 0, 4, 4);
    return line;
}

// ---- Versions -----------------------------------------------------------------------------------

void AndroidToolsView::fillVersions(QVBoxLayout *layout) {
    const auto versions = m_tools.versions();
    if (const auto message = P::versionsMessage(m_form.state().gradleRootPath, versions, m_tools.isRefreshing())) {
        layout->addWidget(text(*message, 12, VeskColor::inkTertiary));
        return;
    }
    auto *grid = new QWidget;
    auto *cells = new QGridLayout(grid);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setHorizontalSpacing(16);
    cells->setVerticalSpacing(10);
    const auto table = P::versionGrid(*versions, m_form.state().selectedJVM(), m_tools.sdk());
    for (int r = 0; r < table.size(); ++r)
        for (int c = 0; c < table[r].size(); ++c)
            cells->addWidget(new MetaCell(table[r][c].label, table[r][c].value, true, false, std::nullopt, 2), r, c);
    layout->addWidget(grid);
    if (const auto plugins = P::otherPluginsText(*versions)) {
        auto *plugged = selectable(*plugins, 11.5, VeskColor::inkTertiary, true);
        auto *others = WidgetBox::column(
            nullptr, 4, {text(tr("그 외 플러그인"), 11, VeskColor::inkSecondary, QFont::Medium)}, toolColumn);
        // The plugin list takes the panel's width and wraps there, not at its own first word.
        others->layout()->addWidget(plugged);
        layout->addWidget(others);
    }
    if (const auto warning = P::jdkWarning(m_form.state().selectedJVM(), versions, m_tools.wrapperVersion()))
        layout->addWidget(wrapped(*warning, 11, VeskColor::bad));
    // The versions the catalog would have given are missing from the grid; this says why.
    if (!versions->catalogFault.isEmpty()) {
        VeskLabel *fault = wrapped(versions->catalogFault, 11, VeskColor::bad);
        // A screen reader reads it as the text it is.
        VeskAccessible::setRole(fault, QAccessible::StaticText);
        fault->setAccessibleName(versions->catalogFault);
        layout->addWidget(fault);
    }
}

// ---- Gradle -------------------------------------------------------------------------------------

void AndroidToolsView::fillGradle(QVBoxLayout *layout) {
    const QString root = m_form.state().gradleRootPath;
    const bool building = isBuildingThisProject();
    const bool anyRunning = P::anyJobRunning(m_neighbours.jobs());

    const P::Styled wrapper = P::wrapperText(m_tools.wrapperVersion(), root, !m_tools.gradleInstalls().isEmpty());
    QList<QWidget *> wrapperParts{text(wrapper.text, 12.5, tint(wrapper.tone), QFont::Medium, true)};
    if (const auto range = P::wrapperRangeText(m_tools.wrapperVersion()))
        wrapperParts << text(*range, 11, VeskColor::inkTertiary);
    layout->addWidget(
        new FormRow(QStringLiteral("Wrapper"), WidgetBox::row(nullptr, 8, wrapperParts, leadingRow), true));

    QWidget *installs = nullptr;
    if (!m_tools.gradleInstalls().isEmpty()) {
        QList<QWidget *> lines;
        for (const AndroidToolchain::GradleInstall &install : m_tools.gradleInstalls()) {
            auto *version = text(install.version, 12, VeskColor::ink, QFont::DemiBold, true);
            VeskStyle::fitWidth(version, 56, QStringLiteral("8.10.2"), [version] { return version->currentFont(); });
            const QString path = install.path;
            lines << WidgetBox::row(
                nullptr, 8,
                {version,
                 text(AndroidToolchain::GradleInstall::displayName(install.source), 11, VeskColor::inkSecondary),
                 pathLine(path, 10.5, VeskColor::inkTertiary, path), nullptr,
                 VeskSymbolButton::make(QStringLiteral("folder"), 11, QFont::Normal, true,
                                        PlatformWords::revealInFileManager(),
                                        [path] { FileReveal::instance().reveal({path}); })},
                toolRow);
        }
        installs = WidgetBox::column(nullptr, 6, lines, toolColumn);
    } else {
        installs = wrapped(P::noInstallationsText(m_tools.isRefreshing()), 12, VeskColor::inkTertiary);
    }
    layout->addWidget(new FormRow(tr("설치된 Gradle"), installs, true));

    const P::Styled daemons = P::daemonCountText(m_tools.daemonCount());
    auto *stop = VeskOutlineButton::make(
        tr("gradlew --stop"), QStringLiteral("stop.circle"), false, 26,
        P::canStopDaemons(root, m_tools.isWorking(), building), P::stopDaemonsHelp(building),
        [this] { m_tools.stopGradleDaemons(m_form.state().gradleRootPath, m_form.state().selectedJavaHome); });
    stop->setObjectName(QStringLiteral("stopDaemons"));
    layout->addWidget(new FormRow(
        tr("데몬"), WidgetBox::row(nullptr, 10, {text(daemons.text, 12.5, tint(daemons.tone)), nullptr, stop}, toolRow),
        true));

    const QString caches = AndroidToolchain::gradleUserHome() + QStringLiteral("/caches");
    auto *clean = VeskOutlineButton::make(
        tr("캐시 휴지통으로"), QStringLiteral("trash"), true, 26, !m_tools.isWorking() && !anyRunning,
        P::cleanCacheHelp(anyRunning, caches, home()), [this] { confirmCacheClean(); });
    clean->setObjectName(QStringLiteral("cleanCaches"));
    auto *size = WidgetBox::column(
        nullptr, 2,
        {text(P::cacheSizeText(m_tools.cacheSizeKnown(), m_tools.cacheSize()), 12.5, VeskColor::ink, QFont::Medium),
         pathLine(caches, 10.5, VeskColor::inkTertiary, caches)},
        toolColumn);
    size->setMinimumWidth(40);
    layout->addWidget(new FormRow(tr("캐시"), WidgetBox::row(nullptr, 10, {size, nullptr, clean}, toolRow), false));
}

// ---- SDK ----------------------------------------------------------------------------------------

void AndroidToolsView::fillSDK(QVBoxLayout *layout) {
    const QString root = m_form.state().gradleRootPath;
    const AndroidToolchain::SDKInfo &sdk = m_tools.sdk();
    const bool found = P::sdkFound(sdk);
    auto *mark = new VeskSymbolView(found ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("exclamationmark.triangle.fill"), 12,
                                    QFont::Medium, found ? VeskColor::ok : VeskColor::bad);
    const P::Styled source = P::sdkSourceText(sdk);
    auto *path = new SelectablePathLine(P::sdkLocationText(sdk), 12, VeskColor::ink, sdk.path);
    path->setObjectName(QStringLiteral("sdkPath"));
    auto *location = WidgetBox::row(nullptr, 8, {mark, path}, toolRow);
    layout->addWidget(new FormRow(
        tr("SDK 경로"),
        WidgetBox::column(nullptr, 4, {location, wrapped(source.text, 11, tint(source.tone))}, toolColumn), true));

    for (const auto &[label, entries] : {std::pair{QStringLiteral("Platforms"), sdk.platforms},
                                         std::pair{QStringLiteral("Build-tools"), sdk.buildTools}}) {
        auto *list = text(P::listText(entries), 11.5, VeskColor::inkSecondary, QFont::Normal, true);
        list->setWrap(true);
        list->setMaxLines(2);
        layout->addWidget(new FormRow(label, list, true));
    }

    const P::Styled status = P::localPropertiesStatus(root, sdk);
    auto *write = VeskOutlineButton::make(tr("sdk.dir 쓰기"), QStringLiteral("doc.badge.plus"), false, 26,
                                          P::canWriteDiscoveredSDKDir(root, sdk),
                                          tr("감지된 SDK 경로로 local.properties 의 sdk.dir 을 씁니다"),
                                          [this] { m_tools.writeDiscoveredSDKDir(m_form.state().gradleRootPath); });
    write->setObjectName(QStringLiteral("writeSdkDir"));
    auto *choose =
        VeskOutlineButton::make(tr("SDK 폴더 직접 지정…"), QStringLiteral("folder"), false, 26, !root.isEmpty(), {},
                                [this] { m_tools.chooseSDKFolder(m_form.state().gradleRootPath); });
    choose->setObjectName(QStringLiteral("chooseSdkFolder"));
    layout->addWidget(new FormRow(QStringLiteral("local.properties"),
                                  WidgetBox::column(nullptr, 6,
                                                    {wrapped(status.text, 12, tint(status.tone)),
                                                     WidgetBox::row(nullptr, 8, {write, choose}, leadingRow)},
                                                    toolColumn),
                                  false));
}

// ---- bundletool ---------------------------------------------------------------------------------

void AndroidToolsView::updateBundletoolCheckButton() {
    if (!m_bundletoolCheck)
        return;
    const bool downloading = m_tools.isDownloadingBundletool(), checking = m_tools.isCheckingBundletool();
    m_bundletoolCheck->setEnabled(!downloading && !checking);
    P::BundletoolView view;
    view.downloading = downloading;
    view.checking = checking;
    m_bundletoolCheck->setToolTip(P::bundletoolCheckHelp(view));
}

void AndroidToolsView::fillBundletool(QVBoxLayout *layout) {
    P::BundletoolView view;
    view.jarPath = m_tools.bundletoolJarPath();
    view.version = m_tools.bundletoolVersion();
    view.customPath = m_tools.bundletoolCustomPath();
    view.customIssue = m_tools.bundletoolCustomIssue();
    view.downloadError = m_tools.bundletoolDownloadError();
    view.managedJar = Bundletool::managedJarPath();
    view.toolsDirectory = Bundletool::toolsDirectory();
    view.checked = m_tools.bundletoolChecked();
    view.checking = m_tools.isCheckingBundletool();
    view.downloading = m_tools.isDownloadingBundletool();
    view.received = m_tools.bundletoolDownloadReceived();
    view.total = m_tools.bundletoolDownloadTotal();
    const bool hasJar = !view.jarPath.isEmpty();
    const QString javaHome = m_form.state().selectedJavaHome;

    // State
    QWidget *state = nullptr;
    if (!view.checked || view.checking) {
        state = WidgetBox::row(
            nullptr, 6,
            {spinner(VeskLoadingIndicator::ControlSize::mini), text(tr("확인 중…"), 12, VeskColor::inkTertiary)},
            leadingRow);
    } else {
        QList<QWidget *> line;
        if (hasJar)
            line << new VeskSymbolView(QStringLiteral("checkmark.circle.fill"), 12.5, QFont::Medium, VeskColor::ok);
        else if (view.downloading)
            line << new VeskSymbolView(QStringLiteral("arrow.down.circle"), 12.5, QFont::Medium, VeskColor::inkTertiary);
        else
            line << new VeskSymbolView(QStringLiteral("exclamationmark.triangle.fill"), 12.5, QFont::Medium, VeskColor::bad);
        if (!hasJar) {
            line << text(tr("없음"), 12.5, view.downloading ? VeskColor::inkTertiary : VeskColor::bad, QFont::Medium) << nullptr;
        } else {
            const QString jar = view.jarPath;
            line << pathLine(P::homeRelative(jar, home()), 12, VeskColor::ink, AndroidToolsController::bundletoolStatusText(jar, view.version));
            line << text(view.version.isEmpty() ? tr("버전 확인 실패") : view.version, 11.5,
                         view.version.isEmpty() ? VeskColor::bad : VeskColor::inkSecondary, QFont::DemiBold, !view.version.isEmpty());
            line << nullptr;
            line << VeskSymbolButton::make(QStringLiteral("folder"), 11, QFont::Normal, true, PlatformWords::revealInFileManager(),
                                           [jar] { FileReveal::instance().reveal({jar}); });
        }
        const P::Styled explanation = P::bundletoolExplanation(view);
        state = WidgetBox::column(
            nullptr, 3,
            {WidgetBox::row(nullptr, 8, line, toolRow), wrapped(explanation.text, 11, tint(explanation.tone))},
            toolColumn);
    }
    layout->addWidget(new FormRow(tr("상태"), state, true));

    // Download
    auto *download = VeskOutlineButton::make(P::downloadButtonTitle(view),
                                             view.downloading ? QString() : QStringLiteral("arrow.down.circle"), false,
                                             26, !view.downloading, P::downloadButtonHelp(view, home()),
                                             [this, javaHome] { m_tools.downloadBundletool(javaHome); });
    download->setObjectName(QStringLiteral("downloadBundletool"));
    if (view.downloading) {
        // The spinner stands before the title, where the symbol was.
        auto *inside = new QHBoxLayout(download);
        inside->setContentsMargins(8, 0, 0, 0);
        inside->addWidget(spinner(VeskLoadingIndicator::ControlSize::mini), 0, Qt::AlignLeft | Qt::AlignVCenter);
        inside->addStretch(1);
    }
    QList<QWidget *> downloadLine{download};
    if (view.downloading) {
        auto *cancel = VeskOutlineButton::make(tr("취소"), {}, false, 26, true,
                                               tr("내려받기를 멈춥니다 (이미 받아 둔 jar 는 그대로 둡니다)"),
                                               [this] { m_tools.cancelBundletoolDownload(); });
        cancel->setObjectName(QStringLiteral("cancelDownload"));
        downloadLine << cancel;
    }
    QWidget *below = nullptr;
    if (view.downloading) {
        auto *progressText = text(P::downloadProgressLine(view), 11, VeskColor::inkTertiary);
        progressText->setFontSpec(11, QFont::Normal);
        below = WidgetBox::column(nullptr, 2, {new ProgressLine(P::downloadFraction(view)), progressText}, toolColumn);
    } else {
        const P::Styled note = P::downloadNote(view, home());
        if (!view.downloadError.isEmpty()) {
            auto *error = selectable(note.text, 11, VeskColor::bad);
            below = error;
        } else if (P::usesManagedBundletool(view)) {
            below = text(note.text, 11, tint(note.tone));
        } else {
            below = pathLine(note.text, 11, tint(note.tone), view.managedJar, false);
        }
    }
    layout->addWidget(new FormRow(
        tr("내려받기"),
        WidgetBox::column(nullptr, 5, {WidgetBox::row(nullptr, 10, downloadLine, leadingRow), below}, toolColumn),
        true));

    // Custom jar
    auto *choose = VeskOutlineButton::make(
        tr("직접 지정…"), QStringLiteral("doc.badge.gearshape"), false, 26, !view.downloading,
        view.downloading ? tr("내려받는 중에는 바꿀 수 없습니다")
                         : tr("java -jar 로 실행되는 bundletool-all jar 를 고릅니다 (복사하지 않습니다)"),
        [this, javaHome] { m_tools.chooseBundletoolJar(javaHome); });
    choose->setObjectName(QStringLiteral("chooseBundletool"));
    QList<QWidget *> customLine{choose, pathLine(P::customJarText(view), 11.5,
                                                 view.customPath.isEmpty() ? VeskColor::inkTertiary : VeskColor::ink,
                                                 view.customPath, !view.customPath.isEmpty())};
    if (!view.customPath.isEmpty()) {
        auto *clearChoice =
            VeskSymbolButton::make(QStringLiteral("xmark.circle"), 12, QFont::Normal, !view.downloading,
                                   view.downloading ? tr("내려받는 중에는 바꿀 수 없습니다") : tr("직접 지정 해제"),
                                   [this, javaHome] { m_tools.setBundletoolCustomPath(QString(), javaHome); });
        clearChoice->setObjectName(QStringLiteral("clearBundletool"));
        customLine << clearChoice;
    }
    QList<QWidget *> custom{WidgetBox::row(nullptr, 6, customLine, toolRow)};
    if (const auto issue = P::customIssueText(view))
        custom << wrapped(*issue, 11, VeskColor::bad);
    layout->addWidget(new FormRow(tr("직접 지정"), WidgetBox::column(nullptr, 4, custom, toolColumn), false));
    updateBundletoolCheckButton();
}

// ---- Clean-up and log ---------------------------------------------------------------------------

void AndroidToolsView::fillCleanup(QVBoxLayout *layout) {
    const QString root = m_form.state().gradleRootPath;
    const QStringList targets = m_tools.projectCleanTargets();
    if (const auto message = P::cleanupMessage(root, m_tools.projectCleanRoot(), targets)) {
        layout->addWidget(text(*message, 12, VeskColor::inkTertiary));
        return;
    }
    const QSet<QString> skipped = P::skippedTargets(targets, protectedOutputFolders());
    QList<QWidget *> lines;
    for (const QString &target : targets) {
        const bool skip = skipped.contains(target);
        QList<QWidget *> parts{text(P::relativeToRoot(target, root), 11.5, skip ? VeskColor::inkTertiary : VeskColor::inkSecondary,
                                    QFont::Normal, true)};
        if (skip) {
            VeskLabel *mark = text(tr("저장 폴더 포함 · 건너뜀"), 11, VeskColor::bad);
            mark->setToolTip(tr("앱 빌드(iOS · Android)의 저장 폴더나 대기열 작업의 산출물 폴더가 이 안에 있어 휴지통으로 옮기지 "
                                "않습니다 (산출물 · mapping.txt 는 다시 만들 수 없습니다)"));
            parts << mark;
        }
        lines << WidgetBox::row(nullptr, 8, parts, leadingRow);
    }
    const auto total = P::cleanupByteTotal(targets, skipped, m_tools.projectBuildSizeKnown(), m_tools.projectBuildSize(),
                                           m_tools.projectCleanTargetSizes());
    const P::CleanButton state = P::cleanButton(m_tools.canCleanProjectBuildFolders(root), isBuildingThisProject(),
                                                m_tools.isRefreshing(), !targets.isEmpty() && skipped.size() == targets.size());
    auto *clean = VeskOutlineButton::make(tr("빌드 폴더 휴지통으로"), QStringLiteral("trash"), true, 26, state.enabled,
                                          state.help, [this] { confirmBuildFolderClean(); });
    clean->setObjectName(QStringLiteral("cleanBuildFolders"));
    const QString sizeText = total                              ? ByteCountText::file(*total)
                             : m_tools.projectBuildSizeKnown() ? P::unknownSizeText()
                                                               : tr("계산 중…");
    auto *size = text(sizeText, 13, VeskColor::ink, QFont::DemiBold);
    size->setObjectName(QStringLiteral("cleanupSize"));
    auto *side = WidgetBox::column(nullptr, 6, {size, clean}, {.alignment = Qt::AlignRight});
    layout->addWidget(WidgetBox::row(nullptr, 16, {WidgetBox::column(nullptr, 4, lines, toolColumn), nullptr, side},
                                     {.alignment = Qt::AlignTop, .nullIsGap = true}));
}

void AndroidToolsView::fillLog(QVBoxLayout *layout) { layout->addWidget(new LogBlock(P::logText(m_tools.log()))); }
