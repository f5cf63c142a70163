#include "releaseeditor/views/StoreNewVersionSheet.h"

#include "kit/VeskPalette.h"
#include "platform/PlatformWords.h"
#include "platform/ResultGuard.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseParts.h"
#include "store/StoreReleasePublishing.h"
#include "store/StoreReleaseStatus.h"
#include "store/StoreRules.h"
#include "ui/FieldLength.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include <QCoro/QCoroTask>

StoreNewVersionSheet::StoreNewVersionSheet(const StoreReleaseParts &parts, QWidget *parent)
    : VeskFormSheet(460, VeskColor::surface, parent), m_status(parts.status), m_listing(parts.listing),
      m_publishing(parts.publishing) {
    setWindowTitle(tr("새 버전 만들기"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(14);
    column->addWidget(new VeskLabel(tr("새 버전 만들기"), 17, QFont::DemiBold, VeskColor::ink));
    m_subtitle = new VeskLabel(QString(), 12.5, QFont::Normal, VeskColor::inkSecondary);
    m_subtitle->setWrap(true);
    column->addWidget(m_subtitle);

    auto *group = new QVBoxLayout;
    group->setSpacing(5);
    group->addWidget(new VeskLabel(tr("버전"), 11.5, QFont::Normal, VeskColor::inkTertiary));
    m_field = new QLineEdit;
    FieldLength::hold(m_field, FieldLength::name);
    m_field->setFont(VeskFont::scaled(14, QFont::Normal, true));
    m_field->setAccessibleName(tr("버전"));
    group->addWidget(new VeskFieldChrome(m_field));
    m_error = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::bad);
    m_error->setWrap(true);
    group->addWidget(m_error);
    column->addLayout(group);

    auto *lines = new QVBoxLayout;
    lines->setSpacing(6);
    for (const QString &text : {tr("이전 버전의 언어별 문구와 스크린샷을 그대로 이어받습니다."),
                                tr("「새로운 기능」은 비어 있습니다. 만든 뒤 바로 채우는 화면으로 갑니다."),
                                PlatformWords::current() == PlatformWords::Desktop::mac
                                    ? tr("빌드는 Xcode 에서 올린 뒤 연결합니다.")
                                    : tr("빌드는 Xcode 가 설치된 Mac 의 「IPA 생성」에서 App Store Connect 로 올린 뒤 연결합니다.")}) {
        auto *line = new QHBoxLayout;
        line->setSpacing(6);
        line->addWidget(new VeskSymbolView(QStringLiteral("checkmark"), 12, QFont::Normal, VeskColor::inkSecondary), 0,
                        Qt::AlignTop);
        auto *label = new VeskLabel(text, 12, QFont::Normal, VeskColor::inkSecondary);
        label->setWrap(true);
        line->addWidget(label, 1);
        lines->addLayout(line);
    }
    column->addLayout(lines);

    m_blockedHolder = new QWidget;
    auto *holder = new QVBoxLayout(m_blockedHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_blockedHolder);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = new VeskOutlineButton(tr("취소"), false, 30);
    connect(m_cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    buttons->addWidget(m_cancel);
    m_create = new VeskFilledButton(tr("만들기"), 30);
    connect(m_create, &QAbstractButton::clicked, this, &StoreNewVersionSheet::create);
    buttons->addWidget(m_create);
    column->addLayout(buttons);

    connect(m_field, &QLineEdit::textChanged, this, &StoreNewVersionSheet::refresh);
    connect(&m_listing, &StoreReleaseListing::snapshotChanged, this, &StoreNewVersionSheet::refresh);
    connect(&m_status, &StoreReleaseStatus::statusChanged, this, &StoreNewVersionSheet::refresh);
    VeskStyle::follow(this);
    refresh();
}

QString StoreNewVersionSheet::versionToCreate() const {
    return m_field->text().isEmpty()
               ? StoreRules::suggestedNextVersion(m_listing.versions(), m_listing.currentPlatform())
               : m_field->text();
}

void StoreNewVersionSheet::refresh() {
    const QList<StoreVersion> &versions = m_listing.versions();
    const QString platform = m_listing.currentPlatform();
    const std::optional<StoreApp> app = m_listing.selectedApp();
    m_subtitle->setText((app ? app->name : QString()) + QStringLiteral(" · ")
                        + (versions.isEmpty() ? QString() : versions.first().platformTitle()));
    m_field->setPlaceholderText(StoreRules::suggestedNextVersion(versions, platform));
    const std::optional<QString> error =
        m_field->text().isEmpty() ? std::nullopt : StoreRules::validateVersionString(m_field->text(), versions, platform);
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
    const std::optional<QString> blocked = StoreRules::newVersionBlockedMessage(versions, platform);
    if (blocked != m_blockedShown) {
        LayoutEmptying::empty(m_blockedHolder->layout(), LayoutEmptying::Disposal::now);
        if (blocked) m_blockedHolder->layout()->addWidget(new VeskNotice(*blocked, VeskTone::warn));
        m_blockedShown = blocked;
    }
    m_blockedHolder->setVisible(blocked.has_value());
    m_create->setEnabled(!error && !blocked && m_status.busyAction().isEmpty() && !m_creating);
}

void StoreNewVersionSheet::create() {
    if (!m_create->isEnabled()) return;
    m_creating = true;
    refresh();
    const QString version = versionToCreate();
    const std::optional<QString> before = m_listing.selectedVersionID();
    [](StoreNewVersionSheet *sheet, ResultGuard guard, StoreReleasePublishing *publishing, QString version,
       std::optional<QString> before) -> QCoro::Task<void> {
        co_await publishing->createVersion(version);
        if (!guard.stillCurrent()) co_return;
        sheet->m_creating = false;
        // The controller selects the version it made; a failure leaves the selection and shows
        // its error text.
        if (sheet->m_listing.selectedVersionID() != before)
            sheet->accept();
        else
            sheet->refresh();
    }(this, ResultGuard(this), &m_publishing, version, before);
}
