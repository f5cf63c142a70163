#include "inspection/views/ArtifactCheckView.h"

#include "inspection/StoreListingRows.h"
#include "inspection/views/InspectionGroupsLayout.h"
#include "platform/PlatformWords.h"
#include "kit/ToastNote.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "ui/DeferredContent.h"
#include "ui/FileDropZone.h"
#include "ui/FlowLayout.h"
#include "ui/KeysAcrossRebuild.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"
#include "ui/VeskToast.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

using Tone = ArtifactInspection::Tone;
using State = ArtifactCheckController::State;

namespace {

VeskLabel *text(const QString &value, double points, QFont::Weight weight, VeskTint color, bool wrap = false) {
    auto *label = new VeskLabel(value, points, weight, color);
    label->setWrap(wrap);
    return label;
}

QHBoxLayout *hbox(QWidget *owner, int spacing) {
    auto *layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QVBoxLayout *vbox(QWidget *owner, int spacing) {
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

VeskSurface *surface() { return new VeskSurface(QMargins(20, 18, 20, 18), 14); }

} // namespace

// ---- the tab ---------------------------------------------------------------------------------

QString ArtifactCheckView::extensionsText(AppPlatform platform) {
    QStringList upper;
    for (const QString &extension : ArtifactCheckController::extensions(platform))
        upper << extension.toUpper();
    return upper.join(QStringLiteral(" \u00b7 "));
}

ArtifactCheckView::AskingTexts ArtifactCheckView::askingTexts(AppPlatform platform) {
    if (platform == AppPlatform::ios)
        return {tr("IPA 파일을 여기에 끌어다 놓으세요"), tr("앱 빌드로 만든 IPA 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)"),
                tr("검사할 IPA 파일을 고릅니다 (%1)"), tr("검사할 IPA 파일을 선택하세요")};
    return {tr("APK · AAB 파일을 여기에 끌어다 놓으세요"),
            tr("앱 빌드로 만든 APK · AAB 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)"),
            tr("검사할 APK · AAB 파일을 고릅니다 (%1)"), tr("검사할 APK · AAB 파일을 선택하세요")};
}

ArtifactCheckView::ArtifactCheckView(ArtifactCheckController &controller, RecentBuilds recentBuilds, AppPlatform platform,
                                     Defaults &defaults, QWidget *parent)
    : QWidget(parent), m_controller(controller), m_recentBuilds(std::move(recentBuilds)), m_platform(platform),
      m_defaults(defaults) {
    auto *outer = vbox(this, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(m_scroll);
    auto *content = new QWidget;
    m_scroll->setWidget(content);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(28, 22, 28, 22);
    m_column->setSpacing(16);

    // Heading.
    auto *heading = new QWidget;
    auto *headingLayout = vbox(heading, 4);
    headingLayout->addWidget(text(tr("산출물 검사"), 20, QFont::DemiBold, VeskColor::ink));
    headingLayout->addWidget(text(
        platform == AppPlatform::ios
            ? tr("IPA 의 서명 인증서 · 프로비저닝 프로파일(종류 · 만료 · 기기 수) · 번들 ID · 버전 · 권한(entitlements)을 확인합니다.")
            : tr("APK · AAB 의 서명(스킴 · 인증서 지문 · 만료) · 패키지명 · 버전 · SDK(Play 기준) · 권한 분류 · 기기 기능 · "
                 "매니페스트 보안 설정 · 16KB 페이지 크기 · 구성을 확인합니다. Android SDK build-tools 와 JDK 를 자동으로 찾습니다."),
        12.5, QFont::Normal, VeskColor::inkSecondary, true));
    m_column->addWidget(heading);

    // Drop zone.
    m_dropZone = new FileDropZone(10, FileDropZone::Outline::solid);
    auto *zone = hbox(m_dropZone, 16);
    zone->setContentsMargins(18, 18, 18, 18);
    auto *symbol = new VeskSymbolView(QStringLiteral("arrow.down.doc"), 28, QFont::Medium, VeskColor::accent);
    symbol->setFixedSize(44, 44);
    zone->addWidget(symbol);
    auto *texts = new QWidget;
    auto *textsLayout = vbox(texts, 3);
    textsLayout->addWidget(text(askingTexts(platform).drop, 14, QFont::DemiBold, VeskColor::ink, true));
    textsLayout->addWidget(text(tr("파일은 읽기만 합니다. 검사 결과 파일(%1)을 옆에 쓰지 않습니다.").arg(QStringLiteral("inspection.json")),
                                11.5, QFont::Normal, VeskColor::inkTertiary, true));
    zone->addWidget(texts, 1);
    zone->addSpacing(12);

    auto *recent = new VeskOutlineButton(tr("만든 파일 열기"), false, 34);
    recent->setSymbol(QStringLiteral("clock.arrow.circlepath"));
    recent->setToolTip(askingTexts(platform).recentTip);
    m_recentMenu = new QMenu(recent);
    connect(m_recentMenu, &QMenu::aboutToShow, this, &ArtifactCheckView::fillRecentMenu);
    connect(recent, &QAbstractButton::clicked, this, [this, recent] {
        m_recentMenu->popup(recent->mapToGlobal(QPoint(0, recent->height())));
    });
    zone->addWidget(recent, 0, Qt::AlignVCenter);

    auto *picker = new VeskFilledButton(tr("파일 선택…"), 34);
    m_picker = picker;
    picker->setSymbol(QStringLiteral("folder"));
    picker->setToolTip(askingTexts(platform).pickerTip.arg(PlatformWords::shortcut(QKeySequence::Open)));
    connect(picker, &QAbstractButton::clicked, this, &ArtifactCheckView::chooseFile);
    // While the page is on screen, also from the bars under it.
    auto *shortcut = new QShortcut(QKeySequence::Open, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &ArtifactCheckView::chooseFile);
    zone->addWidget(picker, 0, Qt::AlignVCenter);
    connect(m_dropZone, &FileDropZone::fileDropped, this,
            [this](const QString &path) { m_controller.inspect(path, m_platform); });
    m_column->addWidget(m_dropZone);
    m_column->addStretch(1);

    m_toast = new ToastOverlay(this, ArtifactCheckController::toastDuration.count() / 1000.0);
    connect(&m_controller, &ArtifactCheckController::toastChanged, this, [this](const QString &message) {
        if (message.isEmpty())
            m_toast->clear();
        else
            m_toast->setNote(ToastNote::make(message, VeskColor::accent, QStringLiteral("exclamationmark.circle.fill")));
    });
    m_wasRunning = m_controller.state(m_platform).kind == State::Kind::running;
    connect(&m_controller, &ArtifactCheckController::stateChanged, this, [this](AppPlatform p) {
        if (p != m_platform)
            return;
        // An inspection that ends is said, wherever the focus waited meanwhile.
        const State state = m_controller.state(m_platform);
        if (m_wasRunning && state.kind != State::Kind::running)
            VeskAccessible::announce(this, resultWords(state));
        m_wasRunning = state.kind == State::Kind::running;
        rebuildResult();
    });
    connect(&m_controller, &ArtifactCheckController::downloadSizeStateChanged, this, [this] {
        if (m_platform == AppPlatform::android)
            rebuildResult();
    });
    rebuildResult();
}

void ArtifactCheckView::chooseFile() {
    QStringList patterns;
    for (const QString &extension : ArtifactCheckController::extensions(m_platform))
        patterns << QStringLiteral("*.") + extension;
    const QString title = askingTexts(m_platform).pickTitle;
    auto *dialog = new QFileDialog(this, title);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(extensionsText(m_platform) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    dialog->setLabelText(QFileDialog::Accept, tr("검사"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &path) {
        if (!path.isEmpty())
            m_controller.inspect(path, m_platform);
    });
    dialog->open();
}

void ArtifactCheckView::reinspect() {
    const State state = m_controller.state(m_platform);
    if (state.kind == State::Kind::running)
        return;
    if (const auto path = state.path())
        m_controller.inspect(*path, m_platform);
}

void ArtifactCheckView::fillRecentMenu() {
    m_recentMenu->clear();
    const QList<RecentBuild> builds = m_recentBuilds ? m_recentBuilds() : QList<RecentBuild>();
    if (builds.isEmpty()) {
        m_recentMenu->addAction(tr("남아 있는 %1 산출물이 없습니다").arg(extensionsText(m_platform)))->setEnabled(false);
        return;
    }
    for (const RecentBuild &build : builds) {
        const QString path = build.path;
        m_recentMenu->addAction(build.title, this, [this, path] { m_controller.inspect(path, m_platform); });
    }
}

QWidget *ArtifactCheckView::fileHeader(const QString &path, const ArtifactInspection *inspection) {
    auto *header = new QWidget;
    auto *layout = hbox(header, 20);
    auto *left = new QWidget;
    auto *leftLayout = vbox(left, 6);
    auto *nameRow = new QWidget;
    auto *nameLayout = hbox(nameRow, 8);
    auto *name = text(QFileInfo(path).fileName(), 17, QFont::DemiBold, VeskColor::ink);
    name->setElide(Qt::ElideMiddle);
    name->setToolTip(path.toHtmlEscaped());
    nameLayout->addWidget(name, 1);
    nameLayout->addWidget(new VeskTag(QFileInfo(path).suffix().toUpper(), VeskColor::inkSecondary, VeskTint(VeskColor::sunken)));
    leftLayout->addWidget(nameRow);
    if (inspection) {
        auto *identity = new VeskSelectableText(inspection->identityLines(), 12.5, QFont::Normal, VeskColor::inkSecondary);
        identity->setWordWrap(true);
        leftLayout->addWidget(identity);
    }
    // The buttons wrap under each other on a narrow window or at large text sizes.
    auto *buttons = new QWidget;
    auto *buttonsLayout = new FlowLayout(8, buttons);
    buttonsLayout->setContentsMargins(0, 4, 0, 0);
    QSizePolicy flowPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    flowPolicy.setHeightForWidth(true);
    buttons->setSizePolicy(flowPolicy);
    auto *reveal = new VeskOutlineButton(PlatformWords::revealInFileManager(), false, 28);
    reveal->setObjectName(QStringLiteral("revealArtifact"));
    reveal->setSymbol(QStringLiteral("folder"));
    connect(reveal, &QAbstractButton::clicked, this, [this] { m_controller.revealInFileManager(m_platform); });
    buttonsLayout->addWidget(reveal);
    if (inspection) {
        auto *copy = new VeskOutlineButton(tr("원본 출력 복사"), false, 28);
        copy->setObjectName(QStringLiteral("copyRawOutput"));
        copy->setSymbol(QStringLiteral("doc.on.doc"));
        copy->setEnabled(!inspection->rawOutputs.isEmpty());
        copy->setToolTip(inspection->rawOutputs.isEmpty()
                             ? tr("복사할 도구 원문이 없습니다")
                             : tr("검사 도구 원문 (%1) 을 복사합니다").arg(inspection->rawOutputs.keys().join(QStringLiteral(" \u00b7 "))));
        connect(copy, &QAbstractButton::clicked, this, [this] { m_controller.copyRawOutput(m_platform); });
        buttonsLayout->addWidget(copy);
    }
    auto *again = new VeskOutlineButton(tr("다시 검사"), false, 28);
    again->setObjectName(QStringLiteral("inspectAgain"));
    again->setSymbol(QStringLiteral("arrow.clockwise"));
    again->setEnabled(!m_controller.isRunning(m_platform));
    connect(again, &QAbstractButton::clicked, this, &ArtifactCheckView::reinspect);
    buttonsLayout->addWidget(again);
    leftLayout->addWidget(buttons);
    layout->addWidget(left, 1, Qt::AlignTop);
    if (inspection) {
        const ArtifactInspection::Counts counts = inspection->counts();
        auto *tiles = new QWidget;
        auto *tilesLayout = hbox(tiles, 8);
        tilesLayout->addWidget(new VeskCountTile(tr("문제"), counts.problems, VeskColor::bad));
        tilesLayout->addWidget(new VeskCountTile(tr("경고"), counts.warnings, VeskColor::warn));
        tilesLayout->addWidget(new VeskCountTile(tr("통과"), counts.passed, VeskColor::ok));
        tiles->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        layout->addWidget(tiles, 0, Qt::AlignTop);
    }
    return header;
}

InspectionGroupsLayout *ArtifactCheckView::findings(const ArtifactInspection &inspection) {
    std::optional<InspectionGroupsLayout::DownloadSizeState> size;
    if (inspection.platform == AppPlatform::android) {
        using Kind = ArtifactCheckController::DownloadSizeState::Kind;
        using Phase = InspectionGroupsLayout::DownloadSizeState::Phase;
        const auto &state = m_controller.downloadSizeState();
        size.emplace();
        size->phase = state.kind == Kind::estimating ? Phase::estimating
                      : state.kind == Kind::failed   ? Phase::failed
                                                     : Phase::idle;
        size->message = state.message;
    }
    return new InspectionGroupsLayout(inspection, size, [this] { m_controller.estimateDownloadSize(); }, m_defaults,
                                      StoreListingRows::infoRows(inspection));
}

QString ArtifactCheckView::resultWords(const State &state) {
    if (state.kind == State::Kind::failed)
        return tr("검사 실패 · ") + state.message;
    if (state.kind != State::Kind::finished || !state.inspection)
        return {};
    const ArtifactInspection &inspection = *state.inspection;
    QString words = tr("%1 검사 완료").arg(QFileInfo(inspection.artifactPath).fileName());
    if (!inspection.errors.isEmpty())
        words += QStringLiteral(" · ") + tr("오류 %n개", nullptr, int(inspection.errors.size()));
    if (!inspection.warnings.isEmpty())
        words += QStringLiteral(" · ") + tr("경고 %n개", nullptr, int(inspection.warnings.size()));
    return words;
}

void ArtifactCheckView::rebuildResult() {
    const int scroll = m_scroll->verticalScrollBar() ? m_scroll->verticalScrollBar()->value() : 0;
    // The control the keys were on goes with the old result: they go to its like in the new one.
    const QWidget *focus = window()->focusWidget();
    const bool keysInResult = m_result && focus && m_result->isAncestorOf(focus);
    const QString wanted = !keysInResult                                          ? QString()
                           : focus == m_keysParked && !m_keysAfterRun.isEmpty() ? m_keysAfterRun
                                                                                 : focus->objectName();
    if (m_result) {
        m_column->removeWidget(m_result);
        m_result->deleteLater();
        m_result = nullptr;
    }
    const State state = m_controller.state(m_platform);
    if (state.kind == State::Kind::idle) {
        if (keysInResult)
            landKeys(wanted);
        return;
    }
    m_result = new QWidget;
    auto *layout = vbox(m_result, 16);
    auto *card = surface();
    if (state.kind == State::Kind::running) {
        card->addContent(fileHeader(state.filePath, nullptr));
        auto *running = new QWidget;
        auto *runningLayout = hbox(running, 8);
        runningLayout->addWidget(new VeskLoadingIndicator(std::nullopt, 16));
        runningLayout->addWidget(text(tr("서명 · 버전 · 권한을 확인하는 중…"), 12.5, QFont::Normal, VeskColor::inkSecondary), 1);
        card->addContent(running);
        layout->addWidget(card);
    } else if (state.kind == State::Kind::failed) {
        card->addContent(fileHeader(state.filePath, nullptr));
        card->addContent(new VeskNotice(tr("검사 실패 · ") + state.message, Tone::bad));
        layout->addWidget(card);
    } else {
        const ArtifactInspection &inspection = *state.inspection;
        card->addContent(fileHeader(inspection.artifactPath, &inspection));
        if (!inspection.errors.isEmpty() || !inspection.warnings.isEmpty()) {
            auto *notices = new QWidget;
            auto *noticesLayout = vbox(notices, 6);
            for (const StoredText &error : inspection.errors)
                noticesLayout->addWidget(new VeskNotice(error.text(), Tone::bad));
            for (const StoredText &warning : inspection.warnings)
                noticesLayout->addWidget(new VeskNotice(warning.text(), Tone::warn));
            card->addContent(notices);
        }
        layout->addWidget(card);
        InspectionGroupsLayout *groups = findings(inspection);
        connect(groups, &InspectionGroupsLayout::rebuilt, this, &ArtifactCheckView::orderTabs);
        layout->addWidget(groups);
    }
    m_column->insertWidget(m_column->count() - 1, m_result);
    m_result->show();
    orderTabs();
    if (keysInResult)
        landKeys(wanted);
    if (m_scroll->verticalScrollBar())
        m_scroll->verticalScrollBar()->setValue(scroll);
}

void ArtifactCheckView::orderTabs() {
    // A control joins the window's Tab order at its end when it is made: a result made after the
    // window's toolbar came after it, and Tab went from 「파일 선택…」 to the toolbar first. The
    // result's controls follow the picker in the order the eye reads them.
    if (!m_result)
        return;
    QList<QWidget *> order{m_picker};
    const std::function<void(const QWidget *)> collect = [&](const QWidget *part) {
        for (QObject *child : part->children())
            if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow()) {
                if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                    order << w;
                collect(w);
            }
    };
    collect(m_result);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void ArtifactCheckView::landKeys(const QString &wanted) {
    const auto takes = [this](QWidget *w) {
        return w && w->isEnabled() && (!m_result || w->isVisibleTo(m_result)) && (w->focusPolicy() & Qt::TabFocus);
    };
    QWidget *target = m_result && !wanted.isEmpty() ? m_result->findChild<QWidget *>(wanted) : nullptr;
    if (takes(target)) {
        m_keysAfterRun.clear();
        m_keysParked.clear();
    } else {
        // Until the control comes back, the keys wait on the result's first control, else on the
        // picker.
        target = m_result ? KeysAcrossRebuild::firstControl(m_result) : nullptr;
        if (!takes(target))
            target = m_picker;
        m_keysAfterRun = wanted;
        m_keysParked = target;
    }
    target->setFocus(Qt::OtherFocusReason);
}
