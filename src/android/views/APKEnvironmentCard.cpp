#include "android/views/APKEnvironmentCard.h"

#include "android/views/APKFormTexts.h"
#include "android/views/APKProjectCard.h"
#include "base/TextRules.h"
#include "ui/FieldLength.h"
#include "ui/FlowLayout.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"
#include "ui/WidgetBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>


namespace {

VeskLabel *environmentText(const QString &value, double points, VeskColor color, const QString &name, QWidget *parent,
                           bool monospaced = false) {
    auto *label = new VeskLabel(value, points, QFont::Normal, color, parent);
    label->setFontSpec(points, QFont::Normal, monospaced);
    label->setObjectName(name);
    return label;
}

} // namespace

bool APKEnvironmentCard::hasJVMHint(const AndroidProjectInspector::JVMHint &hint) {
    return hint.requiredMajor || hint.requiredName || hint.javaHome || hint.compileTarget || hint.gradleVersion;
}

QStringList APKEnvironmentCard::shownTasks(const QStringList &tasks) {
    if (tasks.size() < 7)
        return tasks;
    QStringList shown = tasks.mid(0, 6);
    shown << tr("… 외 %n개", nullptr, int(tasks.size() - 6));
    return shown;
}

APKEnvironmentCard::APKEnvironmentCard(const APKFormState &state, const Inputs &inputs, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("APKEnvironmentCard"));
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto addRow = [&](const QString &label, QWidget *content, bool divider, bool emphasised) {
        rows->addWidget(new FormRow(label, content, divider, emphasised, Qt::AlignVCenter, 0, this));
    };
    auto checkbox = [this](Option option, const QString &label, bool on, const QString &help, QWidget *parent) {
        auto *box = new QCheckBox(label, parent);
        box->setChecked(on);
        box->setToolTip(help);
        VeskStyle::follow(box, [box] { box->setFont(VeskFont::scaled(12)); });
        // Only a click writes: setting the box from the form never writes back.
        connect(box, &QCheckBox::clicked, this, [this, option](bool checked) { emit optionToggled(option, checked); });
        m_options.insert(static_cast<int>(option), box);
        return box;
    };

    // 1. The artifact kind.
    m_product = new QComboBox(this);
    m_product->setObjectName(QStringLiteral("productPicker"));
    m_product->addItem(QStringLiteral("APK (assemble)"), QStringLiteral("apk"));
    m_product->addItem(tr("AAB (bundle · Play 업로드)"), QStringLiteral("aab"));
    m_product->setCurrentIndex(state.product == APKBuildProduct::aab ? 1 : 0);
    VeskStyle::follow(m_product, [this] { m_product->setFont(VeskFont::scaled(12)); });
    connect(m_product, &QComboBox::activated, this, [this](int index) {
        if (const auto product = APKBuildProducts::fromRawValue(m_product->itemData(index).toString()))
            emit productChosen(*product);
    });
    VeskLabel *aabNote = nullptr;
    if (state.product == APKBuildProduct::apk && state.play.enabled) {
        aabNote = environmentText(tr("Play 업로드는 AAB 만"), 11, VeskColor::inkTertiary, QStringLiteral("aabNote"), this);
        aabNote->setToolTip(tr("Google Play 업로드는 AAB 에서만 합니다. AAB 를 고르면 업로드 설정이 나타납니다"));
    }
    addRow(tr("산출물"),
           WidgetBox::row(this, 10, {new PickerChrome(m_product, std::nullopt, std::nullopt, this), aabNote}),
           true, false);

    // 2. The JDK.
    auto *jdkColumn = new QVBoxLayout;
    QList<QWidget *> jdkParts;
    m_jdk = new QComboBox(this);
    m_jdk->setObjectName(QStringLiteral("jdkPicker"));
    m_jdk->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    VeskStyle::follow(m_jdk, [this] { m_jdk->setFont(VeskFont::scaled(12)); });
    if (state.installedJVMs.isEmpty())
        m_jdk->addItem(inputs.isLoadingJVMs ? tr("검색 중…") : tr("설치된 JDK 없음"), QString());
    for (const InstalledJVM &jvm : state.installedJVMs)
        m_jdk->addItem(jvm.displayName(), jvm.home);
    const int chosen = m_jdk->findData(state.selectedJavaHome);
    m_jdk->setCurrentIndex(chosen >= 0 ? chosen : (state.installedJVMs.isEmpty() ? 0 : -1));
    m_jdk->setEnabled(!state.installedJVMs.isEmpty());
    connect(m_jdk, &QComboBox::activated, this,
            [this](int index) { emit javaHomeChosen(m_jdk->itemData(index).toString()); });
    auto *jdkChrome = new PickerChrome(m_jdk, std::nullopt, VeskTint(VeskColor::bad), this);
    jdkChrome->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    jdkParts << jdkChrome;
    m_jdkAnchor = jdkChrome;
    if (const auto jvm = state.selectedJVM()) {
        auto *path = environmentText(jvm->home, 10.5, VeskColor::inkTertiary, QStringLiteral("jdkPath"), this, true);
        path->setElide(Qt::ElideMiddle);
        jdkParts << path;
    } else if (!inputs.isLoadingJVMs) {
        jdkParts << environmentText(tr("Android Studio 또는 Temurin 등 JDK 를 설치한 뒤 새로고침하세요."), 11, VeskColor::bad,
                                    QStringLiteral("jdkMissing"), this);
    }
    if (hasJVMHint(inputs.projectJVMHint)) {
        auto *hint = environmentText(tr("프로젝트: ") + inputs.projectJVMHint.summary(), 11, VeskColor::inkTertiary,
                                     QStringLiteral("jdkHint"), this);
        hint->setWrap(true);
        hint->setMaxLines(2);
        m_projectJDK = new VeskOutlineButton(tr("프로젝트 값으로"), false, 24, this);
        m_projectJDK->setObjectName(QStringLiteral("projectJDK"));
        m_projectJDK->setToolTip(tr("프로젝트 설정에서 고른 JDK 로 되돌립니다"));
        m_projectJDK->setEnabled(!inputs.projectJavaHome.isEmpty() && inputs.projectJavaHome != state.selectedJavaHome);
        connect(m_projectJDK, &QAbstractButton::clicked, this, &APKEnvironmentCard::projectJVMRequested);
        auto *hintRow = new QWidget(this);
        auto *hintLayout = new QHBoxLayout(hintRow);
        hintLayout->setContentsMargins(0, 0, 0, 0);
        hintLayout->setSpacing(8);
        hintLayout->setAlignment(Qt::AlignTop);
        hint->setParent(hintRow);
        m_projectJDK->setParent(hintRow);
        hintLayout->addWidget(hint, 1);
        hintLayout->addWidget(m_projectJDK, 0, Qt::AlignTop);
        jdkParts << hintRow;
    }
    if (!inputs.jdkCompatibilityNotice.isEmpty()) {
        auto *notice = environmentText(inputs.jdkCompatibilityNotice, 11, VeskColor::bad, QStringLiteral("jdkNotice"), this);
        notice->setWrap(true);
        jdkParts << notice;
    }
    QWidget *jdkBox = WidgetBox::inLayout(this, jdkColumn, 4, jdkParts);
    addRow(QStringLiteral("JDK"), jdkBox, true, true);

    // 3. Forcing the JDK on the compile targets.
    addRow(QStringLiteral("Kotlin/Java"),
           checkbox(Option::forceJvmToolchain, tr("선택한 JDK 로 toolchain·jvmTarget 강제"), state.forceJvmToolchain,
                    tr("프로젝트의 compileOptions/kotlinOptions 를 init-script 로 덮어씁니다"), this),
           true, false);

    // 4. The application id.
    const QString appID = TextRules::trimmed(state.applicationId);
    auto *appIDLabel = new VeskSelectableText(appID.isEmpty() ? QStringLiteral("—") : appID, 12, QFont::Normal,
                                              VeskTint(VeskColor::inkTertiary), this);
    appIDLabel->setFontSpec(12, QFont::Normal, true);
    appIDLabel->setObjectName(QStringLiteral("applicationId"));
    addRow(QStringLiteral("applicationId"), appIDLabel, true, false);

    // 5. The tasks the build runs.
    QList<QWidget *> taskLines;
    if (inputs.plannedTasks.isEmpty())
        taskLines << environmentText(QStringLiteral("—"), 12, VeskColor::inkTertiary, QStringLiteral("taskLine"), this, true);
    const QStringList shown = shownTasks(inputs.plannedTasks);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const bool more = inputs.plannedTasks.size() >= 7 && i == 6;
        auto *line = environmentText(shown[i], more ? 11.5 : 12, VeskColor::inkTertiary, QStringLiteral("taskLine"), this, !more);
        line->setElide(Qt::ElideMiddle);
        taskLines << line;
    }
    QWidget *tasks = WidgetBox::column(this, 2, taskLines);
    tasks->setObjectName(QStringLiteral("plannedTasks"));
    tasks->setToolTip(inputs.plannedTasks.join(QLatin1Char('\n')));
    addRow(tr("Gradle 작업"), tasks, true, false);

    // 6. Gradle options.
    QWidget *toggles = WidgetBox::row(this, 14,
        {checkbox(Option::cleanBeforeBuild, tr("clean 먼저"), state.cleanBeforeBuild, tr("assemble 전에 :모듈:clean 을 실행합니다"), this),
         checkbox(Option::offlineMode, QStringLiteral("offline"), state.offlineMode,
                  tr("--offline · 의존성을 내려받지 않고 캐시만 씁니다"), this),
         checkbox(Option::noDaemon, QStringLiteral("no-daemon"), state.noDaemon,
                  tr("--no-daemon · 데몬 없이 1회성 프로세스로 빌드합니다"), this)});
    m_heap = new QLineEdit(state.jvmMaxHeapMB, this);
    FieldLength::hold(m_heap, FieldLength::name);
    m_heap->setObjectName(QStringLiteral("jvmMaxHeapMB"));
    m_heap->setPlaceholderText(tr("프로젝트 값"));
    m_heap->setFrame(false);
    VeskStyle::follow(m_heap, [this] { m_heap->setFont(VeskFont::scaled(12)); });
    connect(m_heap, &QLineEdit::returnPressed, this, [this] { emit heapSubmitted(m_heap->text()); });
    auto *heapChrome = new VeskFieldChrome(m_heap, false, this);
    // Room for its placeholder (longer than any heap size in MB) in the field's font, past the
    // chrome's margins.
    VeskStyle::fitWidth(heapChrome, 90, m_heap->placeholderText(), [this] { return m_heap->font(); }, 30);
    auto *heapHint = environmentText(tr("MB · 비우면 gradle.properties 의 org.gradle.jvmargs 사용"), 11, VeskColor::inkTertiary,
                                     QStringLiteral("heapHint"), this);
    heapHint->setWrap(true);
    QWidget *heapRow = WidgetBox::row(this, 8,
        {environmentText(tr("JVM 최대 메모리"), 12, VeskColor::inkSecondary, QStringLiteral("heapLabel"), this), heapChrome, heapHint});
    addRow(tr("빌드 옵션"), WidgetBox::column(this, 6, {toggles, heapRow}), true, false);

    // 7. After the build.
    const QString word = APKFormTexts::productWord(state.product);
    auto *after = new QWidget(this);
    FlowLayout *afterFlow = newMatrixChipFlow(after, 14, 6);
    afterFlow->addWidget(checkbox(Option::keepDebugArtifacts, tr("mapping.txt·심볼 보관"), state.keepDebugArtifacts,
                                  tr("mapping.txt · native-debug-symbols.zip 이 만들어지면 산출물 옆에 <파일명>.mapping.txt · "
                                     "<파일명>.native-debug-symbols.zip 으로 복사합니다"),
                                  after));
    afterFlow->addWidget(checkbox(Option::inspectAfterBuild, tr("빌드 후 검사"), state.inspectAfterBuild,
                                  tr("%1 의 서명 · 패키지 · 버전을 확인해 <파일명>.inspection.json 으로 남깁니다").arg(word), after));
    afterFlow->addWidget(checkbox(Option::notify, tr("완료 알림"), state.notify, tr("작업이 끝나면 데스크톱 알림을 보냅니다"), after));
    afterFlow->addWidget(checkbox(Option::revealInFinder, tr("파일 관리자에서 보기"), state.revealInFinder,
                                  //: %1 is the kind of file with its particle: "APK 를".
                                  tr("성공하면 %1 파일 관리자에서 선택해 보여 줍니다 (앱이 앞에 있고 대기 작업이 없을 때)")
                                      .arg(TextRules::withParticle(word, TextRules::Particle::object)),
                                  after));
    addRow(tr("빌드 후"), after, true, false);

    // 8. The SDK.
    const bool found = state.sdk.exists && !state.sdk.path.isEmpty();
    auto *sdkIcon = new VeskSymbolView(found ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("exclamationmark.triangle.fill"),
                                       11, QFont::Medium, VeskTint(found ? VeskColor::ok : VeskColor::bad), true, 1.15, this);
    auto *sdkPath = environmentText(state.sdk.path.isEmpty() ? tr("찾지 못함") : state.sdk.path, 11.5, VeskColor::inkTertiary,
                                    QStringLiteral("sdkPath"), this, true);
    sdkPath->setElide(Qt::ElideMiddle);
    QList<QWidget *> sdkLines{WidgetBox::row(this, 6, {sdkIcon, sdkPath})};
    if (!inputs.sdkNotice.isEmpty()) {
        auto *notice = environmentText(inputs.sdkNotice, 11, VeskColor::bad, QStringLiteral("sdkNotice"), this);
        notice->setWrap(true);
        sdkLines << notice;
    }
    addRow(QStringLiteral("Android SDK"), WidgetBox::column(this, 3, sdkLines), true, false);

    // 9. Signing.
    auto *signing = environmentText(
        tr("프로젝트 Gradle 설정(signingConfigs)을 그대로 사용합니다. Release 키스토어가 프로젝트에 구성돼 있어야 합니다."), 11.5,
        VeskColor::inkTertiary, QStringLiteral("signingNote"), this);
    signing->setWrap(true);
    addRow(tr("서명"), signing, false, false);
}

QCheckBox *APKEnvironmentCard::optionBox(Option option) const { return m_options.value(static_cast<int>(option)); }

QString APKEnvironmentCard::shownText(const QString &name) const {
    if (const auto *label = findChild<VeskLabel *>(name))
        return label->text();
    if (const auto *selectable = findChild<VeskSelectableText *>(name))
        return selectable->text();
    return {};
}
