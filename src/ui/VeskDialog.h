#pragma once

#include "kit/VeskPalette.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>

class QLineEdit;
class VeskButtonBase;

// One button of a kit dialog.
struct VeskDialogAction {
    enum class Role { normal, destructive, cancel };
    QString title;
    Role role = Role::normal;
    std::function<void()> handler;
};

// The dialog's optional one-line text field. The text lives with the caller: every edit is
// handed to textChanged, so nothing typed is lost when the dialog closes.
struct VeskDialogField {
    QString placeholder;
    QString text;
    std::function<void(const QString &)> textChanged;
};

// The kit's confirmation sheet: title, optional message and field, and a row of buttons with the
// cancel button first. Return triggers only the default button (the last other action when its
// role is normal); Escape the cancel action. A destructive last action is never the default.
// A chosen button runs its handler first, then closes the dialog.
class VeskDialog : public QDialog {
    Q_OBJECT
public:
    VeskDialog(const QString &title, const std::optional<QString> &message, const std::optional<VeskDialogField> &field,
               const QList<VeskDialogAction> &actions, QWidget *parent = nullptr);

    // Opens a window-modal dialog over host's window; it deletes itself when closed.
    static VeskDialog *present(QWidget *host, const QString &title, const std::optional<QString> &message,
                               const std::optional<VeskDialogField> &field, const QList<VeskDialogAction> &actions);

    // The first cancel-role action, or a made-up "취소" that does nothing.
    static VeskDialogAction cancelAction(const QList<VeskDialogAction> &actions);
    // Every action that is not cancel-role, in order.
    static QList<VeskDialogAction> otherActions(const QList<VeskDialogAction> &actions);

    VeskButtonBase *cancelButton() const { return m_cancelButton; }
    QList<VeskButtonBase *> otherButtons() const { return m_otherButtons; }
    VeskButtonBase *defaultButton() const { return m_defaultButton; }
    QLineEdit *fieldEdit() const { return m_edit; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void choose(const VeskDialogAction &action);
    void fitToWidth();

    VeskButtonBase *m_cancelButton = nullptr;
    QList<VeskButtonBase *> m_otherButtons;
    VeskButtonBase *m_defaultButton = nullptr;
    QLineEdit *m_edit = nullptr;
    bool m_chosen = false;
};

// A form sheet of one fixed width painted in one colour. Its height follows its content (larger
// text sizes, wrapped lines, a notice coming and going); Return and Enter submit the form.
class VeskFormSheet : public QDialog {
    Q_OBJECT
public:
    VeskFormSheet(int width, VeskTint background, QWidget *parent = nullptr);

protected:
    virtual void submit() = 0;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    VeskTint m_background;
};

class VeskToolbarGlyph;
class QMenu;

// The toolbar menu where the user picks the colour theme and light, dark or automatic appearance.
// It only writes "Dovenrik.colorTheme" and "appearanceMode"; everything drawn follows the change.
class AppearanceMenu : public QWidget {
    Q_OBJECT
public:
    explicit AppearanceMenu(QWidget *parent = nullptr);
    QMenu *menu() const { return m_menu; }
    // The glyph's symbol: "moon" for a stored dark appearance, "sun.max" otherwise.
    QString glyphSymbol() const;
    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void rebuild();

    VeskToolbarGlyph *m_glyph;
    QMenu *m_menu;
};
