// The artifacts panel of the cleanup tab: the tool row, the table of built files with their
// companion files, and the empty state.
#include "cleanup/views/IPACleanupView.h"

#include "cleanup/views/CleanupArtifactTable.h"
#include "cleanup/views/CleanupCheckRow.h"
#include "cleanup/views/CleanupViewParts.h"
#include "kit/VeskTextScale.h"
#include "platform/ByteCountText.h"
#include "platform/FileReveal.h"
#include "platform/PlatformWords.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/WidgetBox.h"

#include <QVBoxLayout>

#include <algorithm>

using namespace CleanupViewParts;
using Artifact = IPACleanupController::Artifact;

void IPACleanupView::setUpArtifactTable() {
    connect(m_table, &CleanupArtifactTable::chosenChanged, this, [this](const QSet<QString> &chosen) {
        if (chosen != m_controller.selectedArtifactIDs()) m_controller.setSelectedArtifactIDs(chosen);
    });
    connect(m_table, &CleanupArtifactTable::revealRequested, this,
            [](const QString &path) { FileReveal::instance().reveal({path}); });
    // The table's height follows its rows at the text size.
    VeskStyle::follow(m_table, [this] { fillArtifactTable(); });
}

void IPACleanupView::fillArtifactTable() {
    const QList<Artifact> &artifacts = m_controller.artifacts();
    const bool empty = artifacts.isEmpty();
    m_table->setVisible(!empty);
    m_tableCaption->setVisible(!empty);
    m_artifactEmpty->setVisible(empty);
    const CleanupNeighbours::Forms forms = m_neighbours.forms();
    m_artifactEmptyText->setText(m_controller.isScanning() ? tr("읽는 중…")
                                 : !forms.iosOutputFolderPath.isEmpty() || !forms.androidOutputFolderPath.isEmpty()
                                     ? tr("저장 폴더에 IPA · APK · AAB 가 없습니다.")
                                     : tr("저장 폴더가 지정되지 않았습니다."));

    const int rows = static_cast<int>(artifacts.size());
    const int ideal = static_cast<int>(std::min(rows, 12)) * CleanupArtifactTable::rowHeight + 40;
    m_table->setFixedHeight(VeskTextScale::scaledHeight(std::clamp(ideal, 200, 420)));
    m_table->setArtifacts(artifacts);
    m_table->setChosen(m_controller.selectedArtifactIDs());
}

void IPACleanupView::fillArtifactTools(QVBoxLayout *layout) {
    IPACleanupController &c = m_controller;
    const bool hasRows = !c.artifacts().isEmpty();
    const bool busy = isArtifactSectionBusy();
    QWidget *summary = nullptr;
    if (!c.selectedArtifactIDs().isEmpty()) {
        const IPACleanupController::ChosenArtifacts chosen = c.chosenArtifacts();
        summary = text(tr("선택 %n개 · %1", nullptr, int(chosen.count)).arg(ByteCountText::file(chosen.bytes)), 11.5,
                       VeskColor::ink, QFont::Medium);
        summary->setObjectName(QStringLiteral("artifactSelection"));
    }
    auto *trash =
        VeskOutlineButton::make(tr("선택 항목 휴지통으로"), QStringLiteral("trash"), true, 26,
                                !c.selectedArtifactIDs().isEmpty() && !c.isWorking() && !busy,
                                busy ? tr("빌드 중에는 정리할 수 없습니다 (이 프로젝트 또는 저장 폴더에 쓰는 빌드)")
                                     : tr("선택한 산출물과 동반 파일(.txt, dSYM, OTA, QR …)을 휴지통으로 옮깁니다"),
                                [this] { confirm(Confirmation::artifacts); });
    trash->setObjectName(QStringLiteral("artifactsTrash"));
    QWidget *tools = choosingRow(
        {VeskOutlineButton::make(tr("전체 선택"), {}, false, 26, true, {}, [&c] { c.selectAllArtifacts(); }),
         VeskOutlineButton::make(tr("선택 해제"), {}, false, 26, true, {}, [&c] { c.setSelectedArtifactIDs({}); }),
         verticalDivider(18),
         VeskOutlineButton::make(
             tr("폴더별 최신 1개만 남기기"), {}, false, 26, true,
             tr("같은 앱_버전 폴더에서 종류(IPA · APK · AAB)별로 가장 최근 것만 남기고 선택합니다"),
             [&c] { c.setSelectedArtifactIDs(CleanupArtifacts::idsBeyondNewest(c.artifacts(), 1)); }),
         VeskOutlineButton::make(
             tr("폴더별 최신 3개만 남기기"), {}, false, 26, true,
             tr("같은 앱_버전 폴더에서 종류(IPA · APK · AAB)별로 최근 3개만 남기고 선택합니다"),
             [&c] { c.setSelectedArtifactIDs(CleanupArtifacts::idsBeyondNewest(c.artifacts(), 3)); }),
         VeskOutlineButton::make(tr("30일 이전"), {}, false, 26, true, {}, [&c] { c.selectArtifactsOlderThanDays(30); })},
        summary, trash);
    // With nothing listed the whole row is off, every button included.
    tools->setEnabled(hasRows);
    layout->addWidget(tools);
}
