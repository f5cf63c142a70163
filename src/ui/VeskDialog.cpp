#include "ui/FieldLength.h"
#include "ui/VeskDialog.h"

#include "kit/KitText.h"
#include "kit/VeskAppearance.h"
#include "kit/VeskColorTheme.h"
#include "kit/VeskSettings.h"
#include "kit/VeskTextScale.h"
#include "platform/Defaults.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPressable.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskTextSelection.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The one-line field: sunken fill, accent ring while focused.
class DialogFieldFrame : public QWidget {
public:
    explicit DialogFieldFrame(QLineEdit *edit, QWidget *parent) : QWidget(parent), m_edit(edit) {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(10, 0, 10, 0);
        layout->addWidget(edit);
        edit->setFrame(false);
        edit->setAttribute(Qt::WA_TranslucentBackground);
        edit->installEventFilter(this);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        VeskStyle::fitHeight(this, 30);
        VeskStyle::follow(this, [this] {
            m_edit->setFont(VeskFont::scaled(13));
            QPalette palette = m_edit->palette();
            palette.setColor(QPalette::Base, Qt::transparent);
            palette.setColor(QPalette::Text, VeskPalette::ink());
            palette.setColor(QPalette::PlaceholderText, VeskPalette::inkTertiary());
            m_edit->setPalette(palette);
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            update();
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        const bool focused = m_edit->hasFocus();
        const double inset = focused ? 0.75 : 0.5;
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 7),
                                 VeskPalette::sunken(), focused ? VeskPalette::accent() : VeskPalette::hairline(),
                                 focused ? 1.5 : 1.0);
    }

private:
    QLineEdit *m_edit;
};

} // namespace

VeskDialogAction VeskDialog::cancelAction(const QList<VeskDialogAction> &actions) {
    for (const VeskDialogAction &action : actions) {
        if (action.role == VeskDialogAction::Role::cancel)
            return action;
    }
    return {QCoreApplication::translate("VeskDialog", "취소"), VeskDialogAction::Role::cancel, {}};
}

QList<VeskDialogAction> VeskDialog::otherActions(const QList<VeskDialogAction> &actions) {
    QList<VeskDialogAction> others;
    for (const VeskDialogAction &action : actions) {
        if (action.role != VeskDialogAction::Role::cancel)
            others.append(action);
    }
    return others;
}

VeskDialog::VeskDialog(const QString &title, const std::optional<QString> &message,
                       const std::optional<VeskDialogField> &field, const QList<VeskDialogAction> &actions,
                       QWidget *parent)
    : QDialog(parent) {
    setWindowTitle(title);
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(22, 22, 22, 22);
    stack->setSpacing(14);

    auto *titleLabel = new VeskLabel(title, 15, QFont::Bold, VeskColor::ink, this);
    titleLabel->setWrap(true);
    titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stack->addWidget(titleLabel);

    if (message && !message->isEmpty()) {
        auto *text = new VeskSelectableText(*message, 12.5, QFont::Normal, VeskColor::inkSecondary, this);
        stack->addWidget(text);
    }

    if (field) {
        m_edit = new QLineEdit(this);
        FieldLength::hold(m_edit, FieldLength::name);
        m_edit->setText(field->text);
        m_edit->setPlaceholderText(field->placeholder);
        m_edit->setAccessibleName(field->placeholder);
        if (field->textChanged)
            connect(m_edit, &QLineEdit::textChanged, this, field->textChanged);
        stack->addWidget(new DialogFieldFrame(m_edit, this));
    }

    auto *buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 4, 0, 0);
    buttons->setSpacing(8);
    buttons->addStretch(1);
    const VeskDialogAction cancel = cancelAction(actions);
    m_cancelButton = new VeskOutlineButton(cancel.title, false, 32, this);
    connect(m_cancelButton, &QAbstractButton::clicked, this, [this, cancel] { choose(cancel); });
    buttons->addWidget(m_cancelButton);
    const QList<VeskDialogAction> others = otherActions(actions);
    for (qsizetype i = 0; i < others.size(); ++i) {
        const VeskDialogAction &action = others[i];
        VeskButtonBase *button = nullptr;
        const bool isLast = i + 1 == others.size();
        if (action.role == VeskDialogAction::Role::destructive) {
            button = new VeskOutlineButton(action.title, true, 32, this);
        } else if (isLast) {
            button = new VeskFilledButton(action.title, 32, this);
            m_defaultButton = button;
        } else {
            button = new VeskOutlineButton(action.title, false, 32, this);
        }
        connect(button, &QAbstractButton::clicked, this, [this, action] { choose(action); });
        buttons->addWidget(button);
        m_otherButtons.append(button);
    }
    stack->addLayout(buttons);

    VeskStyle::follow(this, [this] { fitToWidth(); });
}

VeskDialog *VeskDialog::present(QWidget *host, const QString &title, const std::optional<QString> &message,
                                const std::optional<VeskDialogField> &field, const QList<VeskDialogAction> &actions) {
    auto *dialog = new VeskDialog(title, message, field, actions, host ? host->window() : nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    return dialog;
}

void VeskDialog::choose(const VeskDialogAction &action) {
    if (m_chosen)
        return; // a second click while closing must not run a second handler
    m_chosen = true;
    // The handler runs before the sheet starts to close.
    if (action.handler)
        action.handler();
    if (action.role == VeskDialogAction::Role::cancel)
        reject();
    else
        accept();
}

void VeskDialog::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_cancelButton->click();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (m_defaultButton && m_defaultButton->isEnabled())
            m_defaultButton->click();
        return; // no default button: Return does nothing
    }
    QWidget::keyPressEvent(event);
}

void VeskDialog::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), VeskPalette::canvas());
}

void VeskDialog::fitToWidth() {
    // A fixed width, wider only where the row of buttons needs it (three choices in a language
    // with longer words), and the height its wrapped texts need at that width.
    const QMargins margins = layout()->contentsMargins();
    QLayoutItem *buttons = layout()->itemAt(layout()->count() - 1);
    if (buttons) buttons->invalidate(); // their widths at the text size just chosen
    const int buttonsWidth = buttons ? buttons->sizeHint().width() + margins.left() + margins.right() : 0;
    const int width = std::max(VeskTextScale::scaledHeight(400), buttonsWidth);
    setFixedWidth(width);
    layout()->invalidate();
    layout()->activate();
    setFixedHeight(std::max(layout()->minimumSize().height(), layout()->totalHeightForWidth(width)));
}

void VeskDialog::showEvent(QShowEvent *event) {
    fitToWidth();
    QDialog::showEvent(event);
    if (m_edit)
        m_edit->setFocus(Qt::OtherFocusReason);
}

// ---- AppearanceMenu

AppearanceMenu::AppearanceMenu(QWidget *parent) : QWidget(parent) {
    // Tab reaches it and Space or Return opens it, as a click does; a button before anything asks
    // a screen reader what it is.
    VeskPressable::apply(this, QCoreApplication::translate("AppearanceMenu", "테마"), [this] {
        rebuild();
        m_menu->popup(mapToGlobal(QPoint(0, height() + 2)));
    }, QAccessible::ButtonMenu);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_glyph = new VeskToolbarGlyph(glyphSymbol(), true, this);
    layout->addWidget(m_glyph);
    setCursor(Qt::PointingHandCursor);
    setToolTip(accessibleName());
    m_menu = new QMenu(this);
    rebuild();
    connect(&VeskSettings::instance(), &VeskSettings::settingChanged, this, [this](const QString &key) {
        if (key == VeskSettings::appearanceModeKey || key == VeskSettings::colorThemeKey)
            rebuild();
    });
}

QString AppearanceMenu::glyphSymbol() const {
    const QString stored =
        VeskSettings::instance().store().string(VeskSettings::appearanceModeKey, QStringLiteral("system"));
    return stored == QLatin1String("dark") ? QStringLiteral("moon") : QStringLiteral("sun.max");
}

QSize AppearanceMenu::sizeHint() const {
    return m_glyph->sizeHint();
}

void AppearanceMenu::rebuild() {
    m_glyph->setSystemImage(glyphSymbol());
    m_menu->clear();
    Defaults &store = VeskSettings::instance().store();

    m_menu->addSection(KitText::menuText(QCoreApplication::translate("AppearanceMenu", "메인 테마")));
    const VeskColorTheme theme =
        VeskColorThemes::fromRawValue(store.string(VeskSettings::colorThemeKey, QStringLiteral("dovenrik")))
            .value_or(VeskColorTheme::dovenrik);
    auto *themes = new QActionGroup(m_menu);
    for (VeskColorTheme option : VeskColorThemes::allCases()) {
        QAction *action = m_menu->addAction(KitText::menuText(VeskColorThemes::displayName(option)));
        action->setCheckable(true);
        action->setChecked(option == theme);
        action->setData(VeskColorThemes::rawValue(option));
        themes->addAction(action);
        connect(action, &QAction::triggered, this, [raw = VeskColorThemes::rawValue(option)] {
            // Behind, as every choice of the appearance is: the window restyles at once.
            VeskSettings::instance().store().setString(VeskSettings::colorThemeKey, raw, Defaults::Write::Behind);
        });
    }

    m_menu->addSection(KitText::menuText(QCoreApplication::translate("AppearanceMenu", "시스템 설정")));
    const QString mode = store.string(VeskSettings::appearanceModeKey, QStringLiteral("system"));
    struct Entry {
        const char *title;
        const char *symbol;
        const char *value;
    };
    const Entry entries[] = {{QT_TRANSLATE_NOOP("AppearanceMenu", "자동"), "circle.lefthalf.filled", "system"},
                             {QT_TRANSLATE_NOOP("AppearanceMenu", "라이트"), "sun.max", "light"},
                             {QT_TRANSLATE_NOOP("AppearanceMenu", "다크"), "moon", "dark"}};
    auto *modes = new QActionGroup(m_menu);
    for (const Entry &entry : entries) {
        const QString value = QString::fromLatin1(entry.value);
        QAction *action = m_menu->addAction(
            VeskSymbol::icon(QString::fromLatin1(entry.symbol), VeskPalette::ink()),
            KitText::menuText(QCoreApplication::translate("AppearanceMenu", entry.title)));
        action->setCheckable(true);
        // Checked only for an exact stored value; an unknown one checks nothing.
        action->setChecked(mode == value);
        action->setData(value);
        modes->addAction(action);
        connect(action, &QAction::triggered, this,
                [value] {
                    VeskSettings::instance().store().setString(VeskSettings::appearanceModeKey, value,
                                                               Defaults::Write::Behind);
                });
    }
}

void AppearanceMenu::mousePressEvent(QMouseEvent *event) {
    QWidget::mousePressEvent(event);
    rebuild();
    m_menu->popup(mapToGlobal(QPoint(0, height() + 2)));
}

// ---- Form sheet ---------------------------------------------------------------------------------

VeskFormSheet::VeskFormSheet(int width, VeskTint background, QWidget *parent)
    : QDialog(parent), m_background(std::move(background)) {
    setFixedWidth(width);
}

bool VeskFormSheet::event(QEvent *event) {
    const bool handled = QDialog::event(event);
    if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) && layout()) {
        QLayout *column = layout();
        const int height = column->hasHeightForWidth() ? column->totalHeightForWidth(width()) : column->totalSizeHint().height();
        if (height != this->height())
            setFixedHeight(height);
    }
    return handled;
}

void VeskFormSheet::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        submit();
        return;
    }
    QDialog::keyPressEvent(event);
}

void VeskFormSheet::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), m_background.resolve());
}
