#include "ios/views/ExportFormView.h"

#include "ios/IPAFormController.h"
#include "ios/views/ExportFormParts.h"
#include "ui/DeskPanel.h"
#include "ui/VeskFont.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/WidgetBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QVBoxLayout>

// The project step of the iOS build form: scheme, configuration and the two versions.

namespace {
using namespace ExportFormParts;
using WidgetBox::column;
using WidgetBox::flow;
using WidgetBox::row;
} // namespace

QWidget *ExportFormView::projectPanel() {
    auto *content = new QWidget;
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    const bool reading = m_form.state().isLoadingSchemes || m_form.state().isResolvingBundleID;

    if (!m_form.state().projectFilePath.isEmpty()) {
        const QString kind = m_form.state().isWorkspace ? QStringLiteral("workspace") : QStringLiteral("project");
        auto *kindText = text(kind + QStringLiteral("  ") + QFileInfo(m_form.state().projectFilePath).fileName(), 12,
                              VeskColor::inkTertiary, content);
        kindText->setFontSpec(12, QFont::Normal, true);
        rows->addWidget(new FormRow(tr("종류"), kindText, true, false));
    }

    // Scheme.
    auto *schemes = picker(content);
    schemes->setObjectName(QStringLiteral("schemePicker"));
    if (m_form.state().isLoadingSchemes)
        schemes->addItem(tr("불러오는 중…"), m_form.state().selectedScheme);
    else if (m_form.state().schemes.isEmpty())
        schemes->addItem(tr("없음"), QString());
    for (const QString &scheme : m_form.state().schemes)
        schemes->addItem(scheme, scheme);
    schemes->setCurrentIndex(
        m_form.state().isLoadingSchemes ? 0 : std::max(0, schemes->findData(m_form.state().selectedScheme)));
    schemes->setEnabled(!m_form.state().isLoadingSchemes && !m_form.state().schemes.isEmpty());
    connect(schemes, &QComboBox::activated, this, [this, schemes](int index) {
        m_form.setSelectedScheme(schemes->itemData(index).toString());
    });
    QList<QWidget *> schemeParts{new PickerChrome(schemes, std::nullopt, VeskTint(VeskColor::bad))};
    if (m_form.state().isLoadingSchemes)
        schemeParts << new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small);
    if (m_form.state().appSchemes.size() < m_form.state().allSchemes.size()) {
        const auto hidden = m_form.state().allSchemes.size() - m_form.state().appSchemes.size();
        auto *all = checkbox(tr("전체 스킴 보기 (%n개 숨김)", nullptr, int(hidden)), m_form.state().showAllSchemes, content,
                             [this](bool on) { m_form.setShowAllSchemes(on); });
        all->setToolTip(tr("기본은 이 프로젝트의 앱(.app)을 빌드하는 스킴만 보입니다. 켜면 프레임워크 · Pods · 앱 확장 "
                           "스킴까지 보입니다."));
        all->setFont(VeskFont::scaled(11.5));
        schemeParts << all;
    }
    QWidget *schemeRow = flow(content, 8, schemeParts);
    ring(schemeRow, m_highlighted == FormFocusTarget::scheme);
    m_anchors.insert(FormFocusTarget::scheme, schemeRow);
    rows->addWidget(new FormRow(tr("스킴"), schemeRow, true, true));

    // Configuration.
    auto *configurations = picker(content);
    configurations->setObjectName(QStringLiteral("configurationPicker"));
    if (m_form.state().configurations.isEmpty())
        configurations->addItem(reading ? tr("불러오는 중…") : tr("없음"), m_form.state().selectedConfiguration);
    for (const QString &configuration : m_form.state().configurations)
        configurations->addItem(configuration, configuration);
    configurations->setCurrentIndex(std::max(0, configurations->findData(m_form.state().selectedConfiguration)));
    configurations->setEnabled(!m_form.state().isLoadingSchemes && !m_form.state().configurations.isEmpty());
    connect(configurations, &QComboBox::activated, this, [this, configurations](int index) {
        const QString chosen = configurations->itemData(index).toString();
        if (chosen == m_form.state().selectedConfiguration) return;
        m_form.setSelectedConfiguration(chosen);
        m_form.configurationChanged(chosen);
    });
    QList<QWidget *> configurationLine{new PickerChrome(configurations, std::nullopt, VeskTint(VeskColor::bad))};
    if (m_form.state().configurations.isEmpty() && reading)
        configurationLine << new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small);
    QList<QWidget *> configurationParts{row(content, 12, configurationLine)};
    if (m_form.state().configurations.isEmpty() && !reading && !m_form.state().selectedScheme.isEmpty())
        configurationParts << text(tr("구성 목록을 읽지 못했습니다. 프로젝트를 다시 선택하세요."), 11, VeskColor::warn,
                                   content, true);
    if (!m_form.state().configurationWarning.isEmpty())
        configurationParts << text(m_form.state().configurationWarning, 11, VeskColor::warn, content, true);
    QWidget *configurationRow = column(content, 6, configurationParts);
    ring(configurationRow, m_highlighted == FormFocusTarget::configuration);
    m_anchors.insert(FormFocusTarget::configuration, configurationRow);
    rows->addWidget(new FormRow(QStringLiteral("Configuration"), configurationRow, true, true));

    // Versions.
    auto *version =
        lineEdit(m_form.state().marketingVersion, QStringLiteral("3.2.1"), QStringLiteral("marketingVersion"), content);
    version->setEnabled(!m_form.state().isResolvingBundleID);
    connect(version, &QLineEdit::textEdited, this, [this](const QString &value) { m_form.setMarketingVersion(value); });
    auto *versionChrome = new VeskFieldChrome(version, false, content);
    ring(versionChrome, m_highlighted == FormFocusTarget::version);
    m_anchors.insert(FormFocusTarget::version, versionChrome);
    rows->addWidget(new FormRow(QStringLiteral("Marketing"), row(content, 0, {versionChrome}), true, false));

    auto *build =
        lineEdit(m_form.state().buildVersion, QStringLiteral("3201"), QStringLiteral("buildVersion"), content);
    build->setEnabled(!m_form.state().isResolvingBundleID);
    connect(build, &QLineEdit::textEdited, this, [this](const QString &value) { m_form.setBuildVersion(value); });
    auto *reset = new VeskOutlineButton(tr("되돌리기"), false, 26, content);
    reset->setEnabled(!m_form.state().projectMarketingVersion.isEmpty() ||
                      !m_form.state().projectBuildVersion.isEmpty());
    connect(reset, &QAbstractButton::clicked, this, [this] { m_form.resetVersionsToProject(); });
    QList<QWidget *> buildParts{new VeskFieldChrome(build, false, content)};
    if (m_form.state().isResolvingBundleID)
        buildParts << new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::mini);
    buildParts << reset;
    rows->addWidget(new FormRow(QStringLiteral("Build"), row(content, 8, buildParts), false, false));
    return DeskPanel::wrapping(IPAFormSections::title(Section::project), nullptr, content);
}
