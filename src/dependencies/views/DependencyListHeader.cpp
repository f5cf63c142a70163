#include "dependencies/views/DependencyListHeader.h"

#include "dependencies/DependencyController.h"
#include "dependencies/DependencyReadme.h"
#include "dependencies/DependencyUpdates.h"
#include "kit/KitText.h"
#include "platform/PlatformWords.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/WidgetBox.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QMenu>

namespace {

// The header's texts are the library tab's.
struct DependencyListHeaderTexts {
    Q_DECLARE_TR_FUNCTIONS(DependencyListView)
};

} // namespace

DependencyListHeader::DependencyListHeader(AppPlatform platform, DependencyController &controller,
                                           std::function<QString()> exportTitle, std::function<void()> rescan,
                                           QWidget *parent)
    : QWidget(parent), m_platform(platform), m_controller(controller), m_exportTitle(std::move(exportTitle)),
      m_rescanRequest(std::move(rescan)) {
    build();
    // A new text size measures both lines afresh.
    VeskStyle::follow(this, [this] { m_stackedNeed = 0; });
}

void DependencyListHeader::build() {
    m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_layout->setContentsMargins(sidePadding, 22, sidePadding, 12);
    m_layout->setSpacing(16);
    m_titles = new QWidget(this);
    m_buttons = new QWidget(this);
    m_layout->addWidget(m_titles, 1);
    m_layout->addWidget(m_buttons, 0, Qt::AlignLeft);

    auto *titles = new QVBoxLayout(m_titles);
    titles->setContentsMargins({});
    titles->setSpacing(4);
    titles->addWidget(new VeskLabel(DependencyListHeaderTexts::tr("외부 라이브러리"), 22, QFont::DemiBold, VeskColor::ink, this));
    m_subtitle = new VeskLabel(QString(), 12.5, QFont::Normal, VeskColor::inkTertiary, this);
    // The hint before a project is chosen is long; at large text sizes it wraps rather than
    // pushing the buttons out of the window.
    m_subtitle->setWrap(true);
    titles->addWidget(m_subtitle);
    auto *headerRow = WidgetBox::rowLayout(16, m_buttons, {});
    // The copy notice, the README outcome and the update outcome each have a place of their own,
    // so a later outcome is never hidden behind an earlier one.
    m_copied = new VeskLabel(DependencyListHeaderTexts::tr("복사됨"), 11, QFont::DemiBold, VeskColor::ok, this);
    headerRow->addWidget(m_copied);
    m_readmeMessage = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::ok, this);
    m_message = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::ok, this);
    for (VeskLabel *label : {m_readmeMessage, m_message}) {
        label->setElide(Qt::ElideMiddle);
        // A long outcome (a path) is cut in its middle rather than pushing the buttons away; the
        // room it gets is in its own text's size.
        VeskStyle::follow(label, [label] { label->setMaximumWidth(VeskFont::lengthFor(VeskFont::scaled(11), 360, 11)); });
        headerRow->addWidget(label);
    }
    m_copyMarkdown = new VeskOutlineButton(DependencyListHeaderTexts::tr("Markdown 복사"), false, 32, this);
    m_copyMarkdown->setSymbol(QStringLiteral("doc.on.doc"));
    m_copyText = new VeskOutlineButton(DependencyListHeaderTexts::tr("텍스트 복사"), false, 32, this);
    m_copyText->setSymbol(QStringLiteral("text.alignleft"));
    m_lookup = new VeskOutlineButton(DependencyListHeaderTexts::tr("최신 버전 확인"), false, 32, this);
    m_lookup->setSymbol(QStringLiteral("arrow.triangle.2.circlepath"));
    m_lookup->setContextMenuPolicy(Qt::CustomContextMenu);
    m_rescan = new VeskOutlineButton(DependencyListHeaderTexts::tr("새로고침"), false, 32, this);
    m_rescan->setSymbol(QStringLiteral("arrow.clockwise"));
    for (QWidget *button : {static_cast<QWidget *>(m_copyMarkdown), static_cast<QWidget *>(m_copyText),
                            static_cast<QWidget *>(m_lookup), static_cast<QWidget *>(m_rescan)})
        headerRow->addWidget(button);

    connect(m_copyMarkdown, &QAbstractButton::clicked, this, [this] {
        m_controller.copyList(m_controller.visibleDependencies(m_platform),
                              //: %1 is the project's name: "App".
                              DependencyListHeaderTexts::tr("%1 외부 라이브러리").arg(m_exportTitle()), true);
    });
    connect(m_copyText, &QAbstractButton::clicked, this, [this] {
        m_controller.copyList(m_controller.visibleDependencies(m_platform), m_exportTitle(), false);
    });
    connect(m_lookup, &QAbstractButton::clicked, this, [this] {
        if (m_controller.lookups().latestProgress(m_platform))
            m_controller.lookups().cancelLatestLookup(m_platform);
        else
            m_controller.lookups().startLatestLookup(m_platform,
                                                     QApplication::keyboardModifiers().testFlag(Qt::AltModifier));
    });
    connect(m_lookup, &QWidget::customContextMenuRequested, this, &DependencyListHeader::showLookupMenu);
    connect(m_rescan, &QAbstractButton::clicked, this, [this] { m_rescanRequest(); });

    // Offline, every row would only say "조회 실패": the reason is said once, under the bars above
    // the list, where the page places it.
    m_unreachableHost = new QWidget(parentWidget());
    m_unreachableHost->setObjectName(QStringLiteral("lookupUnreachable"));
    WidgetBox::rowLayout(0, m_unreachableHost, {sidePadding, 0, sidePadding, 12});
    m_unreachableHost->hide();
}

void DependencyListHeader::showLookupMenu(const QPoint &at) {
    const bool running = m_controller.lookups().latestProgress(m_platform).has_value();
    const bool loading = m_controller.state(m_platform).isLoading;
    const DependencyLookups::LookupTally tally = m_controller.lookups().lookupTally(m_platform);
    QMenu menu(this);
    QAction *fresh = menu.addAction(DependencyListHeaderTexts::tr("미확인 항목만 조회 (%1)").arg(tally.unchecked));
    fresh->setEnabled(!running && tally.unchecked > 0 && !loading);
    connect(fresh, &QAction::triggered, this, [this] { m_controller.lookups().startLatestLookup(m_platform, false); });
    QAction *all = menu.addAction(DependencyListHeaderTexts::tr("전부 다시 조회 (%1)").arg(tally.candidates));
    all->setEnabled(!running && tally.candidates > 0 && !loading);
    connect(all, &QAction::triggered, this, [this] { m_controller.lookups().startLatestLookup(m_platform, true); });
    if (running) {
        menu.addSeparator();
        connect(menu.addAction(DependencyListHeaderTexts::tr("조회 취소")), &QAction::triggered, this,
                [this] { m_controller.lookups().cancelLatestLookup(m_platform); });
    }
    menu.exec(m_lookup->mapToGlobal(at));
}

void DependencyListHeader::refresh(const QList<ProjectDependency> &visible) {
    const DependencyPlatformState state = m_controller.state(m_platform);
    m_subtitle->setText(state.projectLabel.isEmpty()
                            ? DependencyListHeaderTexts::tr("프로젝트를 고르면 표시됩니다. 기본은 앱 빌드 탭에서 고른 프로젝트입니다.")
                            : DependencyListHeaderTexts::tr("%1 · %2개").arg(state.projectLabel).arg(visible.size()));
    m_copied->setVisible(m_controller.copiedToast());
    const QString readme = m_controller.readme().readmeMessage();
    m_readmeMessage->setText(readme);
    m_readmeMessage->setColor(m_controller.readme().readmeFailed() ? VeskColor::bad : VeskColor::ok);
    m_readmeMessage->setToolTip(KitText::toolTipText(readme));
    m_readmeMessage->setVisible(!readme.isEmpty());
    const QString update = m_controller.updates().updateMessage();
    // The files the scan refused to read are said while no update speaks; their names come from
    // the project, one line each in the tooltip.
    const bool showsRefusals = update.isEmpty() && !state.refusedFiles.isEmpty();
    const QString refusals =
        state.refusedFiles.size() > 1
            ? DependencyListHeaderTexts::tr("%1 외 %n개", nullptr, int(state.refusedFiles.size() - 1)).arg(state.refusedFiles.first())
            : state.refusedFiles.value(0);
    m_message->setText(showsRefusals ? refusals : update);
    m_message->setColor(showsRefusals || m_controller.updates().updateFailed() ? VeskColor::bad : VeskColor::ok);
    m_message->setToolTip(showsRefusals ? KitText::toolTipText(state.refusedFiles.join(QLatin1Char('\n')))
                                        : KitText::toolTipText(m_controller.updates().updateError().value_or(update)));
    m_message->setVisible(showsRefusals || !update.isEmpty());
    m_copyMarkdown->setEnabled(!visible.isEmpty());
    m_copyText->setEnabled(!visible.isEmpty());
    refreshLookup(state.isLoading);
    m_rescan->setEnabled(!state.isLoading);
    m_rescan->setText(state.isLoading ? DependencyListHeaderTexts::tr("읽는 중…") : DependencyListHeaderTexts::tr("새로고침"));
}

void DependencyListHeader::refreshLookup(bool loading) {
    // Counted again only for other lists or other answers.
    const DependencyPlatformState &listed =
        m_platform == AppPlatform::ios ? m_controller.ios() : m_controller.android();
    if (!m_lookupCounts || !m_lookupCounts->declared.isSharedWith(listed.dependencies) ||
        !m_lookupCounts->resolved.isSharedWith(listed.resolvedEntries) ||
        m_lookupCounts->hasResolved != listed.hasResolved ||
        !m_lookupCounts->latest.isSharedWith(m_controller.lookups().latest())) {
        m_lookupCounts = LookupCounts{listed.dependencies, listed.resolvedEntries, listed.hasResolved,
                                      m_controller.lookups().latest(), m_controller.lookups().lookupTally(m_platform)};
    }
    const qsizetype candidateCount = m_lookupCounts->tally.candidates;
    const qint64 unchecked = m_lookupCounts->tally.unchecked;
    if (const auto progress = m_controller.lookups().latestProgress(m_platform)) {
        m_lookup->setText(DependencyListHeaderTexts::tr("%1/%2 취소").arg(progress->done).arg(progress->total));
        m_lookup->setEnabled(true);
        m_lookup->setToolTip(DependencyListHeaderTexts::tr("최신 버전 조회 중… %1/%2 · 클릭하면 조회를 취소합니다")
                                 .arg(progress->done)
                                 .arg(progress->total));
    } else {
        m_lookup->setText(DependencyListHeaderTexts::tr("최신 버전 확인"));
        m_lookup->setEnabled(candidateCount > 0 && !loading);
        m_lookup->setToolTip(candidateCount == 0
                                 ? DependencyListHeaderTexts::tr("조회할 원격 SPM · Gradle 항목이 없습니다")
                                 //: %3 is the modifier key of this desktop: "⌥" on the Mac, "Alt" elsewhere.
                                 : DependencyListHeaderTexts::tr("원격 SPM · Gradle · 플러그인 %n개의 최신 버전을 조회합니다 (미확인 %2개). "
                                             "%3-클릭하면 캐시를 무시하고 전부 다시 조회합니다.",
                                             nullptr, int(candidateCount))
                                       .arg(unchecked)
                                       .arg(PlatformWords::optionKey()));
    }
    const int unreachable = m_lookupCounts->tally.unreachable;
    if (unreachable != m_unreachableShown) {
        m_unreachableShown = unreachable;
        LayoutEmptying::empty(m_unreachableHost->layout(), LayoutEmptying::Disposal::now);
        if (unreachable > 0)
            m_unreachableHost->layout()->addWidget(
                new VeskNotice(DependencyListHeaderTexts::tr("최신 버전 조회 %n개가 저장소에 닿지 못했습니다. 인터넷 연결을 확인한 뒤 「최신 버전 "
                                         "확인」으로 다시 "
                                         "조회하세요.",
                                         nullptr, unreachable),
                               VeskTone::warn, m_unreachableHost));
        m_unreachableHost->setVisible(unreachable > 0);
    }
}

QSize DependencyListHeader::minimumSizeHint() const {
    const QMargins margins = m_layout->contentsMargins();
    const int width = std::max(m_titles->minimumSizeHint().width(), m_buttons->minimumSizeHint().width());
    return {width + margins.left() + margins.right(), QWidget::minimumSizeHint().height()};
}

void DependencyListHeader::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    const QMargins margins = m_layout->contentsMargins();
    const int sideBySide = m_titles->minimumSizeHint().width() + m_layout->spacing() + m_buttons->sizeHint().width() +
                           margins.left() + margins.right();
    // The titles' narrowest width depends on how they are laid out: once stacked, the header
    // goes back beside only at the width it stacked at, or the two layouts would hand the
    // width back and forth within one resize without end.
    const bool beside = m_layout->direction() == QBoxLayout::LeftToRight;
    const auto direction = width() >= (beside ? sideBySide : std::max(sideBySide, m_stackedNeed))
                               ? QBoxLayout::LeftToRight
                               : QBoxLayout::TopToBottom;
    if (beside && direction == QBoxLayout::TopToBottom) m_stackedNeed = sideBySide;
    if (m_layout->direction() != direction) {
        m_layout->setDirection(direction);
        m_layout->setSpacing(direction == QBoxLayout::LeftToRight ? 16 : 10);
        updateGeometry();
    }
}
