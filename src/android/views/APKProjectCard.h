#pragma once

#include "android/APKFormState.h"
#include "releaseform/FormFocusTarget.h"

#include <QAbstractButton>
#include <QHash>
#include <QPointer>
#include <QWidget>

class FlowLayout;
class QComboBox;
class QLineEdit;
class VeskLabel;
class VeskOutlineButton;

// A chip of the build-type × flavour matrix: a capsule, filled when selected. A click toggles
// it; with Alt (or Ctrl, since many Linux window managers keep Alt+click for moving windows) it
// becomes the only selected chip of its row.
class APKMatrixChip : public QAbstractButton {
    Q_OBJECT
public:
    APKMatrixChip(const QString &title, bool selected, QWidget *parent = nullptr);
    bool isSelectedChip() const { return m_selected; }
    QSize sizeHint() const override;

signals:
    // exclusive: the modifier was held at the click.
    void toggledChip(bool exclusive);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_selected;
    Qt::KeyboardModifiers m_clickModifiers;
    bool m_fromMouse = false;
};

// The chips of one matrix row, wrapped onto further lines when the row is narrow; as wide as the
// chips need, not as the row.
FlowLayout *newMatrixChipFlow(QWidget *parent, int spacing = 6, std::optional<int> lineSpacing = std::nullopt);

// The "프로젝트" card of the Android form: the Gradle launcher, the module, one chip row per
// flavour dimension, the build types with the selection summary, and the two version fields.
// Built from one reading of the form; every edit goes out as a signal, and the screen builds a
// new card when the form has changed.
class APKProjectCard : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        bool isLoadingProject = false;
        bool isInspectingModule = false;
        QString validationMessage;
        QStringList plannedTasks;
    };

    APKProjectCard(const APKFormState &state, const Inputs &inputs, QWidget *parent = nullptr);

    // The module row and the version-name field; none for other targets.
    QWidget *anchor(FormFocusTarget target) const;
    QLineEdit *versionNameField() const { return m_versionName; }
    QLineEdit *versionCodeField() const { return m_versionCode; }
    QComboBox *modulePicker() const { return m_module; }
    VeskOutlineButton *restoreButton() const { return m_restore; }
    VeskLabel *summary() const { return m_summary; }
    // The build-type chips, and the flavour chips of one dimension, in order.
    QList<APKMatrixChip *> buildTypeChips() const { return m_buildTypeChips; }
    QList<APKMatrixChip *> flavorChips(const QString &dimension) const { return m_flavorChips.value(dimension); }
    // The row labels in order, as shown.
    QStringList rowLabels() const { return m_rowLabels; }

signals:
    void buildTypeToggled(const QString &name, bool exclusive);
    void flavorToggled(const QString &name, const QString &dimension, bool exclusive);
    void moduleChosen(const QString &module);
    void versionNameEdited(const QString &text);
    void versionCodeEdited(const QString &text);
    void restoreVersionRequested();

private:
    QHash<FormFocusTarget, QPointer<QWidget>> m_anchors;
    QComboBox *m_module = nullptr;
    QLineEdit *m_versionName = nullptr;
    QLineEdit *m_versionCode = nullptr;
    VeskOutlineButton *m_restore = nullptr;
    VeskLabel *m_summary = nullptr;
    QList<APKMatrixChip *> m_buildTypeChips;
    QHash<QString, QList<APKMatrixChip *>> m_flavorChips;
    QStringList m_rowLabels;
};
