#include "android/views/APKProjectCard.h"

#include "android/views/APKFormTexts.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "ui/FieldLength.h"
#include "ui/FlowLayout.h"
#include "ui/VeskFont.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/WidgetBox.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace {

int projectCardScaled(double points) { return static_cast<int>(std::lround(points * VeskTextScale::factor())); }

bool isRowModifier(Qt::KeyboardModifiers modifiers) {
    return modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::ControlModifier);
}


QLineEdit *projectCardEdit(const QString &value, const QString &caption, const QString &placeholder, const QString &name,
                           QWidget *parent) {
    auto *edit = new QLineEdit(value, parent);
    FieldLength::hold(edit, FieldLength::line);
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    // The placeholder is an example, not what the field is: a screen reader hears the row's label
    // as the field's name and the example after it, as the key form's hints are heard.
    edit->setAccessibleName(caption);
    edit->setAccessibleDescription(APKProjectCard::tr("예: ") + placeholder);
    edit->setFrame(false);
    VeskStyle::follow(edit, [edit] { edit->setFont(VeskFont::scaled(12)); });
    return edit;
}

} // namespace

// ---- chips -----------------------------------------------------------------------------------------

APKMatrixChip::APKMatrixChip(const QString &title, bool selected, QWidget *parent)
    : QAbstractButton(parent), m_selected(selected) {
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setToolTip(selected ? tr("클릭: 선택 해제 · Alt(또는 Ctrl)+클릭: 이것만 선택")
                        : tr("클릭: 선택 · Alt(또는 Ctrl)+클릭: 이것만 선택"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    VeskStyle::follow(this, [this] {
        setFont(VeskFont::scaled(11.5, m_selected ? QFont::DemiBold : QFont::Medium));
        updateGeometry();
        update();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        // A mouse click carries its own modifiers; the keyboard (Space) reads them now.
        const Qt::KeyboardModifiers modifiers = m_fromMouse ? m_clickModifiers : QGuiApplication::keyboardModifiers();
        m_fromMouse = false;
        emit toggledChip(isRowModifier(modifiers));
    });
}

QSize APKMatrixChip::sizeHint() const {
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(text()) + 20, metrics.height() + 10);
}

void APKMatrixChip::mouseReleaseEvent(QMouseEvent *event) {
    m_clickModifiers = event->modifiers();
    m_fromMouse = true;
    QAbstractButton::mouseReleaseEvent(event);
    m_fromMouse = false;
}

void APKMatrixChip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath capsule;
    capsule.addRoundedRect(box, box.height() / 2, box.height() / 2);
    const double dim = isEnabled() ? 1.0 : 0.5;
    painter.setOpacity(dim);
    painter.fillPath(capsule, VeskPalette::resolve(m_selected ? VeskColor::accent : VeskColor::sunken));
    painter.setPen(QPen(VeskPalette::resolve(m_selected ? VeskColor::accent : VeskColor::hairline), 1));
    painter.drawPath(capsule);
    painter.setPen(VeskPalette::resolve(m_selected ? VeskColor::onAccent : VeskColor::inkSecondary));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

FlowLayout *newMatrixChipFlow(QWidget *parent, int spacing, std::optional<int> lineSpacing) {
    return new FlowLayout(spacing, lineSpacing, FlowLayout::WidthReport::used, parent);
}

// ---- the card --------------------------------------------------------------------------------------

APKProjectCard::APKProjectCard(const APKFormState &state, const Inputs &inputs, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("APKProjectCard"));
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto addRow = [&](const QString &label, QWidget *content, bool divider, bool emphasised) {
        rows->addWidget(new FormRow(label, content, divider, emphasised, Qt::AlignVCenter, 0, this));
        m_rowLabels << label;
    };

    // Which Gradle runs the build.
    if (!state.gradleRootPath.isEmpty()) {
        const QString launcher = state.usesWrapper ? QStringLiteral("gradlew  ") : QStringLiteral("gradle  ");
        auto *line = new VeskLabel(launcher + QFileInfo(state.gradleRootPath).fileName(), 12, QFont::Normal,
                                   VeskColor::inkTertiary, this);
        line->setFontSpec(12, QFont::Normal, true);
        line->setObjectName(QStringLiteral("launcherLine"));
        addRow(tr("종류"), line, true, false);
    }

    // The module.
    m_module = new QComboBox(this);
    m_module->setObjectName(QStringLiteral("modulePicker"));
    m_module->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    VeskStyle::follow(m_module, [this] { m_module->setFont(VeskFont::scaled(12)); });
    if (inputs.isLoadingProject)
        m_module->addItem(tr("불러오는 중…"), state.selectedModule);
    else if (state.modules.isEmpty())
        m_module->addItem(tr("없음"), QString());
    for (const QString &module : state.modules)
        m_module->addItem(module, module);
    // The first item matching the module is the one shown: while loading, the placeholder.
    const int current = m_module->findData(state.selectedModule);
    m_module->setCurrentIndex(current >= 0 ? current : 0);
    m_module->setEnabled(!inputs.isLoadingProject && !state.modules.isEmpty());
    connect(m_module, &QComboBox::activated, this, [this](int index) {
        const QString module = m_module->itemData(index).toString();
        emit moduleChosen(module);
    });
    auto *moduleChrome = new PickerChrome(m_module, std::nullopt, std::nullopt, this);
    QWidget *spinner = nullptr;
    if (inputs.isLoadingProject || inputs.isInspectingModule)
        spinner = new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, this);
    QWidget *moduleRow = WidgetBox::row(this, 8, {moduleChrome, spinner});
    m_anchors.insert(FormFocusTarget::module, moduleRow);
    addRow(tr("모듈"), moduleRow, true, false);

    // One chip row per flavour dimension that has flavours.
    for (const QString &dimension : state.flavorDimensions) {
        const QStringList flavors = state.flavorsByDimension.value(dimension);
        if (flavors.isEmpty())
            continue;
        auto *holder = new QWidget(this);
        FlowLayout *flow = newMatrixChipFlow(holder);
        const QSet<QString> chosen = state.selectedFlavorsByDimension.value(dimension);
        QList<APKMatrixChip *> chips;
        for (const QString &flavor : flavors) {
            auto *chip = new APKMatrixChip(flavor, chosen.contains(flavor), holder);
            connect(chip, &APKMatrixChip::toggledChip, this,
                    [this, flavor, dimension](bool exclusive) { emit flavorToggled(flavor, dimension, exclusive); });
            flow->addWidget(chip);
            chips << chip;
        }
        holder->setEnabled(!inputs.isInspectingModule);
        m_flavorChips.insert(dimension, chips);
        addRow(dimension.isEmpty() ? QStringLiteral("Flavor") : QStringLiteral("Flavor · ") + dimension, holder, true, false);
    }

    // The build types and what the matrix selects.
    auto *buildTypes = new QWidget(this);
    auto *buildTypesColumn = new QVBoxLayout(buildTypes);
    buildTypesColumn->setContentsMargins(0, 0, 0, 0);
    buildTypesColumn->setSpacing(6);
    auto *chipHolder = new QWidget(buildTypes);
    FlowLayout *flow = newMatrixChipFlow(chipHolder);
    for (const QString &buildType : state.buildTypes) {
        auto *chip = new APKMatrixChip(buildType, state.selectedBuildTypes.contains(buildType), chipHolder);
        connect(chip, &APKMatrixChip::toggledChip, this,
                [this, buildType](bool exclusive) { emit buildTypeToggled(buildType, exclusive); });
        flow->addWidget(chip);
        m_buildTypeChips << chip;
    }
    chipHolder->setEnabled(!inputs.isInspectingModule);
    buildTypesColumn->addWidget(chipHolder);
    const APKFormTexts::SelectionSummary summary =
        APKFormTexts::selectionSummary(static_cast<int>(state.selectedVariants().size()), inputs.plannedTasks,
                                       inputs.validationMessage);
    auto *summaryRow = new QWidget(buildTypes);
    auto *summaryLayout = new QHBoxLayout(summaryRow);
    summaryLayout->setContentsMargins(0, 0, 0, 0);
    summaryLayout->setSpacing(0);
    const VeskColor summaryColor = summary.isEmpty ? VeskColor::bad : VeskColor::inkTertiary;
    m_summary = new VeskLabel(summary.text(), 11.5, QFont::Normal, summaryColor, summaryRow);
    m_summary->setObjectName(QStringLiteral("selectionSummary"));
    m_summary->setElide(Qt::ElideRight);
    m_summary->setToolTip(summary.help);
    summaryLayout->addWidget(m_summary, 1);
    buildTypesColumn->addWidget(summaryRow);
    // The label takes the error tone only while nothing is chosen, as the summary under it does.
    addRow(tr("Build Type"), buildTypes, true, summary.isEmpty);

    // The versions the build will carry.
    const QString versionNameCaption = tr("Version Name");
    m_versionName = projectCardEdit(state.versionName, versionNameCaption, QStringLiteral("3.2.1"), QStringLiteral("versionName"), this);
    m_versionName->setEnabled(!inputs.isInspectingModule);
    connect(m_versionName, &QLineEdit::textEdited, this, &APKProjectCard::versionNameEdited);
    auto *nameChrome = new VeskFieldChrome(m_versionName, false, this);
    VeskStyle::follow(nameChrome, [nameChrome] { nameChrome->setMaximumWidth(projectCardScaled(320)); });
    m_anchors.insert(FormFocusTarget::version, nameChrome);
    addRow(versionNameCaption, nameChrome, true, false);

    const QString versionCodeCaption = tr("Version Code");
    m_versionCode = projectCardEdit(state.versionCode, versionCodeCaption, QStringLiteral("3201"), QStringLiteral("versionCode"), this);
    m_versionCode->setEnabled(!inputs.isInspectingModule);
    connect(m_versionCode, &QLineEdit::textEdited, this, &APKProjectCard::versionCodeEdited);
    auto *codeChrome = new VeskFieldChrome(m_versionCode, false, this);
    // Room for the largest versionCode Google Play takes in the field's font, past the chrome's margins.
    VeskStyle::fitWidth(codeChrome, 160, QStringLiteral("2100000000"), [this] { return m_versionCode->font(); }, 30);
    QWidget *codeSpinner = inputs.isInspectingModule
                               ? new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::mini, this)
                               : nullptr;
    m_restore = new VeskOutlineButton(tr("되돌리기"), false, 26, this);
    m_restore->setObjectName(QStringLiteral("restoreVersion"));
    m_restore->setEnabled(!state.projectVersionName.isEmpty() || !state.projectVersionCode.isEmpty());
    connect(m_restore, &QAbstractButton::clicked, this, &APKProjectCard::restoreVersionRequested);
    addRow(versionCodeCaption, WidgetBox::row(this, 8, {codeChrome, codeSpinner, m_restore}), false, false);
}

QWidget *APKProjectCard::anchor(FormFocusTarget target) const { return m_anchors.value(target); }
