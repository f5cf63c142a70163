#include "android/views/AndroidNativeOverview.h"

#include "android/AndroidNativeOverviewContent.h"
#include "android/AndroidNativeScanState.h"
#include "inspection/InspectionExplanation.h"
#include "inspection/views/ExplainInfoButton.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/WidgetBox.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

using Content = AndroidNativeOverviewContent;

VeskLabel *label(const QString &text, double points, QFont::Weight weight, VeskTint color, bool monospaced = false) {
    auto *l = new VeskLabel(text, points, weight, color);
    l->setFontSpec(points, weight, monospaced);
    return l;
}

QWidget *rows(const QList<Content::Row> &rows) {
    QList<QWidget *> widgets;
    for (const Content::Row &row : rows)
        widgets << new VeskKeyValueRow(row.key, row.value, row.tone, row.monospaced, 150);
    return WidgetBox::column(nullptr, 0, widgets, {});
}

VeskLabel *note(const QString &text) {
    auto *l = label(text, 11, QFont::Normal, VeskColor::inkTertiary);
    l->setWrap(true);
    return l;
}

VeskSurface *card(const QString &title, const QString &symbol, QWidget *trailing = nullptr) {
    auto *surface = new VeskSurface(QMargins(20, 18, 20, 18), 10);
    surface->addContent(new VeskSectionTitle(title, symbol, trailing));
    return surface;
}

QWidget *libraryRow(const Content::LibraryRow &row, const std::function<void(const ProjectDependency &)> &onSelect) {
    auto *button = new NativeLibraryRowButton;
    button->setToolTip(QObject::tr("전체 목록에서 이 라이브러리 보기"));
    auto *layout = new QHBoxLayout(button);
    layout->setContentsMargins(0, 7, 0, 7 + 1);
    layout->setSpacing(10);

    // The mark's centre sits 4 points above the first text line's baseline.
    auto *icon = new VeskStatusIcon(row.iconTone, 16);
    auto *iconCell = new QWidget;
    auto *iconLayout = new QVBoxLayout(iconCell);
    const double baseline = QFontMetricsF(VeskFont::scaled(12.5, QFont::Medium)).ascent();
    iconLayout->setContentsMargins(0, std::max(0, int(std::lround(baseline - 4 - 8))), 0, 0);
    iconLayout->addWidget(icon);
    iconLayout->addStretch(1);
    layout->addWidget(iconCell, 0, Qt::AlignTop);

    auto *nameLine = new QWidget;
    auto *nameLayout = new QHBoxLayout(nameLine);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->setSpacing(6);
    nameLayout->addWidget(label(row.dependency.name, 12.5, QFont::Medium, VeskColor::ink), 0, Qt::AlignVCenter);
    nameLayout->addWidget(label(row.dependency.version, 11.5, QFont::Normal, VeskColor::inkTertiary, true), 0,
                          Qt::AlignVCenter);
    nameLayout->addStretch(1);
    auto *files = label(row.fileNames, 11, QFont::Normal, VeskColor::inkSecondary, true);
    files->setWrap(true);
    layout->addWidget(WidgetBox::column(nullptr, 2, {nameLine, files}, {}), 1, Qt::AlignTop);
    layout->addSpacing(8);

    auto *abis = label(row.abis, 11, QFont::Normal, VeskColor::inkTertiary, true);
    layout->addWidget(abis, 0, Qt::AlignTop);
    auto *badge = label(row.badge, 11.5, QFont::Normal, row.badgeWarns ? VeskColor::warn : VeskColor::ink, true);
    badge->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VeskStyle::follow(badge, [badge] { badge->setMinimumWidth(int(std::lround(110 * VeskTextScale::factor()))); });
    layout->addWidget(badge, 0, Qt::AlignTop);

    const ProjectDependency dependency = row.dependency;
    QObject::connect(button, &QAbstractButton::clicked, button, [onSelect, dependency] {
        if (onSelect)
            onSelect(dependency);
    });
    return button;
}

} // namespace

NativeLibraryRowButton::NativeLibraryRowButton(QWidget *parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize NativeLibraryRowButton::sizeHint() const { return layout() ? layout()->sizeHint() : QSize(); }
QSize NativeLibraryRowButton::minimumSizeHint() const { return layout() ? layout()->minimumSize() : QSize(); }
bool NativeLibraryRowButton::hasHeightForWidth() const { return layout() && layout()->hasHeightForWidth(); }
int NativeLibraryRowButton::heightForWidth(int width) const {
    return layout() ? layout()->totalHeightForWidth(width) : -1;
}

void NativeLibraryRowButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(QRectF(0, height() - 1, width(), 1), VeskPalette::hairline());
}

AndroidNativeOverview::AndroidNativeOverview(AndroidNativeScanState &state, QList<ProjectDependency> dependencies,
                                             std::function<void(const ProjectDependency &)> onSelect, QWidget *parent)
    : QWidget(parent), m_state(&state), m_dependencies(std::move(dependencies)), m_onSelect(std::move(onSelect)) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    m_cards = new QVBoxLayout(page);
    m_cards->setContentsMargins(20, 20, 20, 20);
    m_cards->setSpacing(16);
    scroll->setWidget(page);
    VeskStyle::follow(scroll, [scroll] {
        scroll->viewport()->setStyleSheet(QStringLiteral("background: %1;").arg(VeskPalette::canvas().name()));
    });
    outer->addWidget(scroll);
    connect(&state, &AndroidNativeScanState::changed, this, &AndroidNativeOverview::rebuild);
    rebuild();
}

void AndroidNativeOverview::setDependencies(QList<ProjectDependency> dependencies) {
    m_dependencies = std::move(dependencies);
    rebuild();
}

void AndroidNativeOverview::rebuild() {
    LayoutEmptying::empty(m_cards, LayoutEmptying::Disposal::later);
    if (!m_state)
        return;
    const Content content = Content::build(*m_state, m_dependencies);

    VeskSurface *project = card(tr("프로젝트 NDK · AGP"), QStringLiteral("hammer"));
    if (content.projectRows) {
        project->addContent(rows(*content.projectRows));
    } else {
        auto *message = label(content.projectMessage, 12, QFont::Normal, VeskColor::inkSecondary);
        message->setWrap(true);
        project->addContent(message);
    }
    m_cards->addWidget(project);

    auto *trailing = new QWidget;
    auto *trailingLayout = new QHBoxLayout(trailing);
    trailingLayout->setContentsMargins(0, 0, 0, 0);
    trailingLayout->setSpacing(6);
    if (content.scanning)
        trailingLayout->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt,
                                                           VeskLoadingIndicator::ControlSize::small));
    trailingLayout->addWidget(new ExplainInfoButton(InspectionExplanation::pageSize16KB()));
    VeskSurface *pageSize = card(tr("16KB 페이지 크기"), QStringLiteral("memorychip"), trailing);
    pageSize->addContent(rows(content.pageSizeRows));
    pageSize->addContent(note(tr("의존성 aar/jar 의 64비트 .so (arm64-v8a · x86_64) ELF LOAD 정렬을 읽습니다. 앱이 직접 "
                                 "빌드하는 .so 는 산출물 검사(APK · AAB)에서 확인하세요.")));
    m_cards->addWidget(pageSize);

    if (!content.libraries.isEmpty()) {
        VeskSurface *ndk = card(tr("라이브러리 빌드 NDK"), QStringLiteral("wrench.and.screwdriver"));
        ndk->addContent(rows(content.ndkGroups));
        ndk->addContent(note(tr("각 .so 의 .note.android.ident 에 기록된 NDK 버전입니다. NDK r28 이상은 기본으로 16KB 정렬로 "
                                "빌드하고, 그보다 낮은 NDK 는 빌드 옵션을 줬을 때만 16KB 입니다 — 실제 지원 여부는 위 16KB "
                                "판정을 보세요.")));
        m_cards->addWidget(ndk);

        VeskSurface *libraries = card(tr("네이티브 라이브러리 %1개").arg(content.libraries.size()), QStringLiteral("cpu"));
        QList<QWidget *> libraryRows;
        for (const Content::LibraryRow &row : content.libraries)
            libraryRows << libraryRow(row, m_onSelect);
        libraries->addContent(WidgetBox::column(nullptr, 0, libraryRows, {}));
        m_cards->addWidget(libraries);
    }
    m_cards->addStretch(1);
}
