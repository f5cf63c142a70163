#include "app/views/LanguageMenu.h"

#include "app/AppContext.h"
#include "app/views/QuitGuard.h"
#include "kit/KitText.h"
#include "platform/Defaults.h"
#include "ui/VeskDialog.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

LanguageMenu::LanguageMenu(AppContext &context, QWidget *parent) : QToolButton(parent), m_context(context) {
    auto *glyph = new VeskToolbarGlyph(QStringLiteral("globe"), true, this);
    glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The button follows its glyph, which follows the text size.
    VeskStyle::follow(this, [this, glyph] {
        setFixedSize(glyph->sizeHint() + QSize(8, 6));
        glyph->setGeometry(4, 3, glyph->sizeHint().width(), glyph->sizeHint().height());
    });
    setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    setAccessibleName(tr("언어"));
    setToolTip(tr("표시 언어를 바꿉니다 (바꾸려면 다시 시작해야 합니다)"));
    setPopupMode(QToolButton::InstantPopup);
    setAutoRaise(true);
    setMenu(new QMenu(this));
    connect(menu(), &QMenu::aboutToShow, this, &LanguageMenu::rebuildMenu);
    rebuildMenu();
    confirm = [this](const QString &title, const QString &message) {
        bool restart = false;
        confirmationDialog(title, message, [&restart] { restart = true; }, window())->exec();
        return restart;
    };
    quit = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };
    warn = [this](const QString &title, const QString &message) { warningBox(title, message, window())->exec(); };
}

std::unique_ptr<VeskDialog> LanguageMenu::confirmationDialog(const QString &title, const QString &message,
                                                             std::function<void()> restart, QWidget *parent) {
    return std::make_unique<VeskDialog>(title, message, std::nullopt,
                                        QList<VeskDialogAction>{{tr("취소"), VeskDialogAction::Role::cancel, {}},
                                                                {tr("지금 다시 시작"), VeskDialogAction::Role::normal, std::move(restart)}},
                                        parent);
}

std::unique_ptr<QMessageBox> LanguageMenu::warningBox(const QString &title, const QString &message, QWidget *parent) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, title, message, QMessageBox::Ok, parent);
    VeskTextSelection::breakAtPhrases(*box);
    return box;
}

QStringList LanguageMenu::rowLabels() const {
    const QString stored = m_context.defaults().string(QString::fromLatin1(AppLanguages::choiceKey), QStringLiteral("system"));
    QStringList rows;
    for (AppLanguage language : AppLanguages::allCases()) {
        const QString name = AppLanguages::displayName(language);
        rows << (AppLanguages::rawValue(language) == stored ? QStringLiteral("✓ ") + name : name);
    }
    return rows;
}

void LanguageMenu::rebuildMenu() {
    menu()->clear();
    const QString stored = m_context.defaults().string(QString::fromLatin1(AppLanguages::choiceKey), QStringLiteral("system"));
    for (AppLanguage language : AppLanguages::allCases()) {
        QAction *action = menu()->addAction(KitText::menuText(AppLanguages::displayName(language)));
        action->setCheckable(true);
        action->setChecked(AppLanguages::rawValue(language) == stored);
        connect(action, &QAction::triggered, this, [this, language] { pick(language); });
    }
}

QString LanguageMenu::confirmationMessage(AppLanguage language) {
    return tr("%1 화면으로 바꾸고 앱을 다시 시작합니다. 지금 하던 작업은 그대로 남아 있습니다.").arg(AppLanguages::displayName(language));
}

void LanguageMenu::pick(AppLanguage language) {
    LanguageSwitch languageSwitch(m_context.defaults(), launcher);
    if (!languageSwitch.needsConfirmation(language))
        return;
    m_pending = language;
    const bool accepted = confirm && confirm(tr("언어를 바꾸려면 다시 시작해야 합니다"), confirmationMessage(language));
    if (accepted)
        confirmRestart();
    else
        clearPending();
}

void LanguageMenu::confirmRestart() {
    if (!m_pending)
        return;
    // Restarting ends the builds of this instance: ask first when any is queued or running.
    if (!QuitGuard::mayQuit(m_context, window())) {
        clearPending();
        return;
    }
    LanguageSwitch languageSwitch(m_context.defaults(), launcher);
    const auto outcome = languageSwitch.confirm(*m_pending);
    if (outcome == LanguageSwitch::Outcome::relaunched) {
        if (quit)
            quit();
        return;
    }
    clearPending();
    if (!warn)
        return;
    if (outcome == LanguageSwitch::Outcome::notSaved)
        warn(tr("언어를 바꾸지 못했습니다"),
             //: %1 is why: "디스크 공간이 부족합니다".
             tr("설정을 디스크에 저장하지 못해 다시 시작하지 않고 지금 언어로 둡니다: %1").arg(languageSwitch.failure()));
    else if (outcome == LanguageSwitch::Outcome::launchFailed)
        warn(tr("다시 시작하지 못했습니다"),
             tr("새 창을 열지 못해 지금 창을 그대로 둡니다. 바꾼 언어는 다음에 앱을 열 때 적용됩니다."));
}
