#pragma once

#include "android/APKFormState.h"
#include "android/JVMHint.h"
#include "releaseform/FormFocusTarget.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class VeskLabel;
class VeskOutlineButton;

// The "빌드 환경" card of the Android form: artifact kind, JDK with the project's hint, toolchain
// forcing, application id, the Gradle tasks, Gradle options, post-build switches, the SDK and the
// signing note. Built from one reading of the form; edits go out as signals and the screen builds
// a new card when the form has changed.
class APKEnvironmentCard : public QWidget {
    Q_OBJECT
public:
    enum class Option {
        forceJvmToolchain,
        cleanBeforeBuild,
        offlineMode,
        noDaemon,
        keepDebugArtifacts,
        inspectAfterBuild,
        notify,
        revealInFinder,
    };

    struct Inputs {
        bool isLoadingJVMs = false;
        AndroidProjectInspector::JVMHint projectJVMHint;
        QString projectJavaHome;
        QString jdkCompatibilityNotice;
        QString sdkNotice;
        QStringList plannedTasks;
    };

    APKEnvironmentCard(const APKFormState &state, const Inputs &inputs, QWidget *parent = nullptr);

    // Whether the project's JDK hints say anything worth a line.
    static bool hasJVMHint(const AndroidProjectInspector::JVMHint &hint);
    // The task lines shown (at most six of seven or more) and the "… 외 n개" line, if any.
    static QStringList shownTasks(const QStringList &tasks);

    QWidget *anchor(FormFocusTarget target) const { return target == FormFocusTarget::jdk ? m_jdkAnchor.data() : nullptr; }
    QComboBox *productPicker() const { return m_product; }
    QComboBox *jdkPicker() const { return m_jdk; }
    VeskOutlineButton *projectJDKButton() const { return m_projectJDK; }
    QLineEdit *heapField() const { return m_heap; }
    QCheckBox *optionBox(Option option) const;
    // Texts shown, by object name ("jdkPath", "jdkHint", "aabNote", "sdkPath", …), for tests.
    QString shownText(const QString &name) const;

signals:
    void productChosen(APKBuildProduct product);
    void javaHomeChosen(const QString &home);
    void projectJVMRequested();
    void optionToggled(APKEnvironmentCard::Option option, bool on);
    void heapSubmitted(const QString &text);

private:
    QPointer<QWidget> m_jdkAnchor;
    QComboBox *m_product = nullptr;
    QComboBox *m_jdk = nullptr;
    VeskOutlineButton *m_projectJDK = nullptr;
    QLineEdit *m_heap = nullptr;
    QHash<int, QCheckBox *> m_options;
};
