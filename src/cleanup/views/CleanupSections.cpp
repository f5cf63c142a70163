// The folder panels of the cleanup tab: the project's work folders and DerivedData, the project
// caches with their roots, this app's archives, and the Xcode and tool folders with the
// simulators.
#include "cleanup/views/IPACleanupView.h"

#include "cleanup/CleanupTexts.h"
#include "cleanup/views/CleanupCheckRow.h"
#include "cleanup/views/CleanupViewParts.h"
#include "kit/VeskTextScale.h"
#include "platform/ByteCountText.h"
#include "platform/FileReveal.h"
#include "platform/PlatformWords.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSymbolButton.h"
#include "ui/WidgetBox.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

using namespace CleanupViewParts;
using BuildLeftover = IPACleanupController::BuildLeftover;
using XcodeFolder = IPACleanupController::XcodeFolder;

namespace {

void revealOne(const QString &path) {
    FileReveal::instance().reveal({path});
}

// Adds or removes one path of a selection.
QSet<QString> withChoice(QSet<QString> ids, const QString &id, bool on) {
    if (on)
        ids.insert(id);
    else
        ids.remove(id);
    return ids;
}

} // namespace

void IPACleanupView::fillLeftovers(QVBoxLayout *layout) {
    fillBuildColumn(layout, m_controller.leftovers(), tr("취소·강제 종료로 남은 build/Dovenrik 작업 폴더"),
                    Confirmation::leftovers, QStringLiteral("leftoversTrash"));
}

void IPACleanupView::fillDerivedData(QVBoxLayout *layout) {
    // Off a Mac no Xcode writes there: an empty card says why, as the Xcode rows below it do.
    fillBuildColumn(layout, m_controller.derivedData(), tr("~/Library/Developer/Xcode/DerivedData 의 이 프로젝트 폴더"),
                    Confirmation::derivedData, QStringLiteral("derivedDataTrash"), !m_controller.cachePlaces().mac);
}

void IPACleanupView::fillBuildColumn(QVBoxLayout *layout, const QList<BuildLeftover> &items, const QString &subtitle,
                                     Confirmation confirmation, const QString &buttonName, bool macOnly) {
    layout->addWidget(wrapped(subtitle, 11.5, VeskColor::inkTertiary));
    if (items.isEmpty()) {
        const QString none = macOnly                                           ? PlatformWords::macWithXcodeNeeded()
                             : m_neighbours.forms().projectFilePath.isEmpty() ? tr("프로젝트를 선택하면 확인합니다.")
                                                                              : tr("정리할 항목이 없습니다.");
        layout->addWidget(wrapped(none, 12, VeskColor::inkTertiary));
        return;
    }
    auto *rows = new QWidget;
    auto *rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(4);
    for (const BuildLeftover &item : items) {
        const QString path = item.path;
        rowsLayout->addWidget(
            WidgetBox::row(nullptr, 8,
                           {cutLine(item.label, 11.5, VeskColor::inkSecondary, true, path), nullptr,
                            text(ByteCountText::file(item.size), 11.5, VeskColor::ink, QFont::Normal, true),
                            VeskSymbolButton::make(QStringLiteral("folder"), 11, QFont::Normal, true,
                                                   PlatformWords::revealInFileManager(), [path] { revealOne(path); })},
                           cardLine));
    }
    layout->addWidget(rows);
    const bool building = isBuildingCurrentProject();
    auto *trash = VeskOutlineButton::make(tr("휴지통으로"), QStringLiteral("trash"), true, 26,
                                          !m_controller.isWorking() && !building,
                                          building ? tr("이 프로젝트 빌드 중에는 정리할 수 없습니다") : QString(),
                                          [this, confirmation] { confirm(confirmation); });
    trash->setObjectName(buttonName);
    layout->addWidget(WidgetBox::row(nullptr, 6,
                                     {text(tr("합계 %1").arg(ByteCountText::file(ProjectLeftovers::totalSize(items))),
                                           12, VeskColor::ink, QFont::DemiBold),
                                      nullptr, trash},
                                     cardLine));
}

void IPACleanupView::fillCaches(QVBoxLayout *layout) {
    IPACleanupController &c = m_controller;
    const QString projectFolder = m_neighbours.forms().projectFolderPath;
    layout->addWidget(wrapped(
        tr("현재 프로젝트 폴더와 추가한 루트 아래(4단계까지)에서 build · .gradle · node_modules · Pods · .build · "
           "DerivedData · .dart_tool · .cxx · dist · .next · .expo 폴더를 찾습니다."),
        11.5, VeskColor::inkTertiary));

    auto *roots = new QWidget;
    auto *rootsLayout = new QVBoxLayout(roots);
    rootsLayout->setContentsMargins(0, 0, 0, 0);
    rootsLayout->setSpacing(4);
    if (!projectFolder.isEmpty())
        rootsLayout->addWidget(WidgetBox::row(nullptr, 8,
                                              {cutLine(CleanupTexts::abbreviatedPath(projectFolder, homeFolder()), 11.5,
                                                       VeskColor::inkSecondary, true, projectFolder),
                                               text(tr("현재 프로젝트"), 10.5, VeskColor::inkTertiary), nullptr},
                                              cardLine));
    for (const QString &root : c.extraRoots()) {
        auto *remove = VeskOutlineButton::make(tr("제거"), {}, false, 26, true,
                                               tr("이 루트를 목록에서 뺍니다 (폴더는 지우지 않습니다)"),
                                               [&c, root] { c.removeRoot(root); });
        remove->setObjectName(QStringLiteral("removeRoot"));
        rootsLayout->addWidget(WidgetBox::row(
            nullptr, 8,
            {cutLine(CleanupTexts::abbreviatedPath(root, homeFolder()), 11.5, VeskColor::inkSecondary, true, root),
             nullptr, remove},
            cardLine));
    }
    auto *add = VeskOutlineButton::make(
        tr("루트 추가…"), QStringLiteral("folder.badge.plus"), false, 26, true,
        tr("캐시 폴더를 찾을 프로젝트 루트(여러 프로젝트를 담은 상위 폴더도 가능)를 추가합니다"),
        [this] { addRoots(); });
    add->setObjectName(QStringLiteral("addRoot"));
    rootsLayout->addWidget(add, 0, Qt::AlignLeft);
    layout->addWidget(roots);

    const QList<BuildLeftover> &caches = c.projectCaches();
    if (caches.isEmpty()) {
        layout->addWidget(text(c.isScanningCaches() ? tr("찾는 중…")
                               : !projectFolder.isEmpty() || !c.extraRoots().isEmpty()
                                   ? tr("찾은 캐시 폴더가 없습니다.")
                                   : tr("프로젝트를 선택하거나 루트를 추가하면 확인합니다."),
                               12, VeskColor::inkTertiary));
        return;
    }
    QList<QWidget *> rows;
    for (const BuildLeftover &cache : caches) {
        CleanupCheckRow::Setup setup;
        const QString id = cache.id();
        setup.isOn = c.selectedCacheIDs().contains(id);
        setup.setOn = [&c, id](bool on) { c.setSelectedCacheIDs(withChoice(c.selectedCacheIDs(), id, on)); };
        setup.title = cache.label;
        setup.subtitle = CleanupTexts::abbreviatedPath(cache.path, homeFolder());
        setup.sizeText = ByteCountText::file(cache.size);
        setup.isEnabled = !cache.containsOutputFolder;
        if (cache.containsOutputFolder) setup.badge = tr("저장 폴더 포함 · 선택 불가");
        setup.disabledHelp = tr("IPA · APK 저장 폴더가 이 폴더 안에 있어 캐시로 지울 수 없습니다 (산출물과 dSYM · "
                                "mapping 은 다시 만들 수 없음)");
        setup.showsDivider = cache.path != caches.last().path;
        setup.onReveal = [id] { revealOne(id); };
        rows << new CleanupCheckRow(std::move(setup));
    }
    layout->addWidget(WidgetBox::column(nullptr, 0, rows, {}));

    QString summary = tr("합계 %1").arg(ByteCountText::file(c.cachesTotalSize()));
    const QList<BuildLeftover> chosen = c.selectedCaches();
    if (!c.selectedCacheIDs().isEmpty())
        summary +=
            tr(" · 선택 %n개 %1", nullptr, int(chosen.size())).arg(ByteCountText::file(ProjectLeftovers::totalSize(chosen)));
    const bool building = isBuildingSelectedCacheProject();
    auto *trash = VeskOutlineButton::make(tr("선택 항목 휴지통으로"), QStringLiteral("trash"), true, 26,
                                          !chosen.isEmpty() && !c.isWorking() && !building,
                                          building ? tr("선택한 폴더의 프로젝트를 빌드 중이라 정리할 수 없습니다")
                                                   : tr("선택한 캐시 폴더를 휴지통으로 옮깁니다"),
                                          [this] { confirm(Confirmation::projectCaches); });
    trash->setObjectName(QStringLiteral("cachesTrash"));
    VeskLabel *summaryLabel = text(summary, 11.5, VeskColor::ink, QFont::Medium);
    summaryLabel->setObjectName(QStringLiteral("cacheSelection"));
    layout->addWidget(choosingRow(
        {VeskOutlineButton::make(tr("전체 선택"), {}, false, 26, true, {}, [&c] { c.selectAllCaches(); }),
         VeskOutlineButton::make(tr("선택 해제"), {}, false, 26, true, {}, [&c] { c.setSelectedCacheIDs({}); })},
        summaryLabel, trash));
}

void IPACleanupView::fillArchives(QVBoxLayout *layout) {
    IPACleanupController &c = m_controller;
    const bool mac = PlatformWords::current() == PlatformWords::Desktop::mac;
    const QString bundle = m_neighbours.forms().bundleIdentifier;
    layout->addWidget(wrapped(
        bundle.isEmpty()
            ? tr("Xcode Archives 폴더에서 이 앱(Bundle ID)의 .xcarchive 를 찾습니다. 앱 빌드 탭에서 프로젝트를 "
                 "선택하세요.")
            : (mac ? tr("Xcode Archives 폴더의 %1 아카이브입니다. 지우면 Organizer 에서도 사라지고 dSYM 도 함께 "
                        "없어집니다.")
                   : tr("Xcode Archives 폴더의 %1 아카이브입니다. 지우면 아카이브 안의 dSYM 도 함께 없어집니다."))
                  .arg(bundle),
        11.5, VeskColor::inkTertiary));
    // Xcode's Organizer, which lists these archives, is a Mac's: elsewhere the row says so.
    VeskLabel *note = text(mac ? tr("Organizer 는 이 폴더의 아카이브를 보여 줍니다 — Xcode 의 Window › Organizer › Archives")
                               : tr("이 폴더의 아카이브는 Mac 의 Xcode 에서 Organizer 로 봅니다"),
                           11, VeskColor::inkTertiary);
    note->setElide(Qt::ElideRight);
    note->setMinimumWidth(40);
    note->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    if (mac) note->setToolTip(tr("Xcode 메뉴 막대의 Window › Organizer 를 열고 Archives 탭을 고르세요.").toHtmlEscaped());
    const QString reveals = mac ? tr("선택한 .xcarchive (없으면 Archives 폴더)를 %1에서 보여 줍니다. Xcode 를 열지는 않습니다.")
                                : tr("선택한 .xcarchive (없으면 Archives 폴더)를 %1에서 보여 줍니다.");
    auto *show = VeskOutlineButton::make(tr("Archives 폴더 보기"), QStringLiteral("folder"), false, 26, true,
                                         reveals.arg(PlatformWords::fileManagerNameIn(reveals)),
                                         [this] { revealArchives(); });
    show->setObjectName(QStringLiteral("revealArchives"));
    layout->addWidget(WidgetBox::row(nullptr, 8, {show, note}, cardLine));

    const QList<BuildLeftover> &archives = c.archives();
    if (archives.isEmpty()) {
        if (c.isScanningCaches() || !bundle.isEmpty())
            layout->addWidget(text(c.isScanningCaches() ? tr("찾는 중…") : tr("이 앱의 아카이브가 없습니다."), 12,
                                   VeskColor::inkTertiary));
        return;
    }
    QList<QWidget *> rows;
    for (const BuildLeftover &archive : archives) {
        CleanupCheckRow::Setup setup;
        const QString id = archive.id();
        setup.isOn = c.selectedArchiveIDs().contains(id);
        setup.setOn = [&c, id](bool on) { c.setSelectedArchiveIDs(withChoice(c.selectedArchiveIDs(), id, on)); };
        setup.title = archive.label;
        setup.subtitle = QFileInfo(archive.path).fileName();
        setup.sizeText = ByteCountText::file(archive.size);
        setup.showsDivider = archive.path != archives.last().path;
        setup.onReveal = [id] { revealOne(id); };
        rows << new CleanupCheckRow(std::move(setup));
    }
    layout->addWidget(WidgetBox::column(nullptr, 0, rows, {}));

    const QList<BuildLeftover> chosen = c.selectedArchives();
    QWidget *summary = nullptr;
    if (!c.selectedArchiveIDs().isEmpty())
        summary =
            text(tr("선택 %n개 · %1", nullptr, int(chosen.size())).arg(ByteCountText::file(ProjectLeftovers::totalSize(chosen))),
                 11.5, VeskColor::ink, QFont::Medium);
    const bool building = isBuildingCurrentProject();
    auto *trash = VeskOutlineButton::make(tr("선택 항목 휴지통으로"), QStringLiteral("trash"), true, 26,
                                          !c.selectedArchiveIDs().isEmpty() && !c.isWorking() && !building,
                                          building ? tr("빌드 중에는 정리할 수 없습니다")
                                                   : tr("선택한 .xcarchive 를 휴지통으로 옮깁니다"),
                                          [this] { confirm(Confirmation::archives); });
    trash->setObjectName(QStringLiteral("archivesTrash"));
    layout->addWidget(choosingRow(
        {VeskOutlineButton::make(tr("전체 선택"), {}, false, 26, true, {}, [&c] { c.selectAllArchives(); }),
         VeskOutlineButton::make(tr("선택 해제"), {}, false, 26, true, {}, [&c] { c.setSelectedArchiveIDs({}); })},
        summary, trash));
}

void IPACleanupView::fillXcodeAccessory(QVBoxLayout *layout) {
    IPACleanupController &c = m_controller;
    if (!c.xcodeSizesKnown() && !c.xcodeFolders().isEmpty()) {
        layout->addWidget(WidgetBox::row(
            nullptr, 8,
            {new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::mini),
             text(tr("용량 계산 중…"), 11, VeskColor::inkTertiary)},
            cardLine));
    } else if (c.xcodeSizesKnown()) {
        VeskLabel *sizes =
            text(tr("정리 가능 %1 · 전체 %2")
                     .arg(ByteCountText::file(c.xcodeReclaimableSize()), ByteCountText::file(c.xcodeTotalSize())),
                 11.5, VeskColor::inkSecondary);
        sizes->setToolTip(
            tr("정리 가능: 체크할 수 있는 폴더의 합 · 전체: 용량만 표시하는 Gradle 캐시 · 시뮬레이터 기기 포함")
                .toHtmlEscaped());
        sizes->setObjectName(QStringLiteral("xcodeSizes"));
        layout->addWidget(sizes);
    }
}

void IPACleanupView::fillXcode(QVBoxLayout *layout) {
    IPACleanupController &c = m_controller;
    layout->addWidget(wrapped(
        PlatformWords::current() == PlatformWords::Desktop::mac
            ? tr("Xcode·패키지 관리자가 자동으로 만드는 폴더입니다. 지워도 다음 빌드·연결 때 다시 만들어지지만, Archives 는 "
                 "Organizer 의 아카이브라 신중히 지우세요. 회색 항목은 용량만 보여 주며 다른 곳에서 정리합니다. 프로젝트 "
                 "선택과 무관하게 항상 조회됩니다.")
            : tr("Xcode·패키지 관리자가 자동으로 만드는 폴더입니다. 지워도 다음 빌드·연결 때 다시 만들어지지만, Archives 에는 "
                 "빌드한 아카이브가 있으니 신중히 지우세요. 회색 항목은 용량만 보여 주며 다른 곳에서 정리합니다. 프로젝트 "
                 "선택과 무관하게 항상 조회됩니다."),
        11.5, VeskColor::inkTertiary));
    const bool known = c.xcodeSizesKnown();
    QList<QWidget *> rows;
    const QList<XcodeFolder> &folders = c.xcodeFolders();
    for (const XcodeFolder &folder : folders) {
        const bool live = folder.exists && folder.deletable;
        const bool enabled = live && (folder.size > 0 || !known);
        const VeskTint ink = live ? VeskTint(VeskColor::ink) : VeskTint(VeskColor::inkTertiary);
        const QString id = folder.id();

        auto *check = new QCheckBox;
        check->setAccessibleName(folder.title);
        check->setChecked(c.selectedXcodeIDs().contains(id));
        check->setEnabled(enabled);
        if (!folder.deletable) check->setToolTip(tr("여기서는 지울 수 없습니다 (용량만 표시)").toHtmlEscaped());
        QObject::connect(check, &QCheckBox::clicked, check,
                         [&c, id](bool on) { c.setSelectedXcodeIDs(withChoice(c.selectedXcodeIDs(), id, on)); });

        QList<QWidget *> titleLine{text(folder.title, 12.5, ink, QFont::Medium)};
        if (folder.exists && folder.itemCount >= 1)
            titleLine << text(tr("%n개 항목", nullptr, int(folder.itemCount)), 10.5, VeskColor::inkTertiary);
        else if (!folder.exists && folder.macOnly)
            titleLine << text(PlatformWords::macWithXcodeNeeded(), 10.5, VeskColor::inkTertiary);
        else if (!folder.exists)
            titleLine << text(tr("없음"), 10.5, VeskColor::inkTertiary);
        if (!folder.deletable) titleLine << new VeskBadge(tr("용량만"), VeskBadge::Tone::neutral);
        titleLine << nullptr;
        auto *lines = new QWidget;
        auto *linesLayout = new QVBoxLayout(lines);
        linesLayout->setContentsMargins(0, 0, 0, 0);
        linesLayout->setSpacing(2);
        linesLayout->addWidget(WidgetBox::row(nullptr, 6, titleLine, cardLine));
        linesLayout->addWidget(cutLine(folder.detail, 11, VeskColor::inkTertiary, false, folder.detail));
        linesLayout->addWidget(cutLine(CleanupTexts::abbreviatedPath(folder.path, homeFolder()), 10.5, VeskColor::inkTertiary,
                                       true, folder.path));
        lines->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

        VeskLabel *size = text(!folder.exists ? QStringLiteral("—")
                               : known        ? ByteCountText::file(folder.size)
                                              : QStringLiteral("…"),
                               12, ink, QFont::Medium, true);
        size->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        VeskStyle::fitWidth(size, 90, CleanupTexts::widestSize(), [size] { return size->currentFont(); });
        auto *open = VeskSymbolButton::make(QStringLiteral("folder"), 11, QFont::Normal, true, PlatformWords::revealInFileManager(),
                                            [id] { revealOne(id); });
        // Told apart by the folder it shows, as each row's box is named by it.
        open->setAccessibleDescription(folder.title);
        open->setEnabled(folder.exists);

        QWidget *line = WidgetBox::row(nullptr, 10, {check, lines, size, open}, cardLine);
        line->setObjectName(QStringLiteral("xcodeFolder"));
        line->setProperty("path", id);
        line->layout()->setContentsMargins(0, 7, 0, 7);
        rows << line;
        if (folder.path != folders.last().path) rows << hairline();
    }
    layout->addWidget(WidgetBox::column(nullptr, 0, rows, {}));

    const bool running = isAnyJobRunning();
    // Off a Mac with Xcode there is no xcrun: the row says so in place of a count, and offers no
    // question whose answer could only fail.
    const bool simulatorsHere = c.canManageSimulators();
    auto *simulators = VeskOutlineButton::make(
        tr("사용 불가 시뮬레이터 삭제"), QStringLiteral("iphone.slash"), true, 26,
        simulatorsHere && !c.isWorking() && !running,
        !simulatorsHere ? PlatformWords::macWithXcodeNeeded()
        : running       ? tr("빌드 중에는 실행할 수 없습니다")
                  : tr("xcrun simctl delete unavailable — 런타임이 사라진 시뮬레이터 기기 데이터를 지웁니다"),
        [this] { confirm(Confirmation::simulators); });
    simulators->setObjectName(QStringLiteral("simulatorsDelete"));
    if (c.isDeletingSimulators()) {
        auto *inside = new QHBoxLayout(simulators);
        inside->setContentsMargins(6, 0, 0, 0);
        inside->addWidget(
            new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small), 0,
            Qt::AlignLeft | Qt::AlignVCenter);
    }
    const std::optional<int> count = c.unavailableSimulatorCount();
    const QString status = !simulatorsHere            ? PlatformWords::macWithXcodeNeeded()
                           : c.isDeletingSimulators() ? tr("삭제 중…")
                           : !count     ? (c.isCountingSimulators() ? tr("확인 중…") : tr("확인 실패"))
                           : *count > 0 ? tr("사용 불가 %n개", nullptr, int(*count))
                                        : tr("사용 불가 시뮬레이터 없음");
    VeskLabel *statusLabel = text(status, 11.5, VeskColor::inkTertiary);
    statusLabel->setObjectName(QStringLiteral("simulatorStatus"));
    // The sentence that says a Mac is needed stands beside its button, over a second line only
    // when it is long.
    statusLabel->setWrap(true);
    QWidget *summary = nullptr;
    if (!c.selectedXcodeIDs().isEmpty()) {
        const QList<XcodeFolder> chosen = c.selectedXcodeFolders();
        summary =
            text(tr("선택 %n개 · %1", nullptr, int(chosen.size())).arg(ByteCountText::file(XcodeCatalogue::totalSize(chosen))),
                 11.5, VeskColor::ink, QFont::Medium);
    }
    auto *trash = VeskOutlineButton::make(tr("선택 항목 휴지통으로"), QStringLiteral("trash"), true, 26,
                                          !c.selectedXcodeIDs().isEmpty() && !c.isWorking() && !running,
                                          running ? tr("빌드 중에는 정리할 수 없습니다")
                                                  : tr("선택한 폴더를 휴지통으로 옮깁니다"),
                                          [this] { confirm(Confirmation::xcodeFolders); });
    trash->setObjectName(QStringLiteral("xcodeTrash"));
    auto *selectAll =
        VeskOutlineButton::make(tr("전체 선택"), {}, false, 26, known, {}, [&c] { c.selectAllXcodeFolders(); });
    selectAll->setObjectName(QStringLiteral("xcodeSelectAll"));
    layout->addWidget(choosingRow(
        {selectAll,
         VeskOutlineButton::make(tr("선택 해제"), {}, false, 26, true, {}, [&c] { c.setSelectedXcodeIDs({}); }),
         verticalDivider(18), simulators, statusLabel},
        summary, trash));
}
