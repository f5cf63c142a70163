#include "ui/MenuTypeAhead.h"

#include "base/SearchQuery.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace {

// An item's text as it reads: "&&" is a shown "&", a lone "&" marks a shortcut letter.
QString shownText(const QString &text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

class TypeAhead : public QObject {
public:
    explicit TypeAhead(QMenu *menu) : QObject(menu), m_menu(menu) { menu->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != m_menu)
            return false;
        if (event->type() == QEvent::Show) {
            m_typed.clear();
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint() || (key->modifiers() & ~Qt::ShiftModifier & ~Qt::KeypadModifier))
            return false;
        if (!m_lastKey.isValid() || m_lastKey.elapsed() > QApplication::keyboardInputInterval())
            m_typed.clear();
        m_lastKey.start();
        m_typed += text;
        return choose();
    }

private:
    bool choose() {
        QList<QAction *> items;
        for (QAction *item : m_menu->actions())
            if (item->isVisible() && item->isEnabled() && !item->isSeparator())
                items << item;
        if (items.isEmpty())
            return false;
        // One letter typed again and again steps through the items it begins; more letters look
        // for the items they begin, from the highlighted one on.
        const bool oneLetter = std::all_of(m_typed.cbegin(), m_typed.cend(), [&](QChar c) { return c == m_typed.front(); });
        const QString wanted = SearchQuery::folded(oneLetter ? m_typed.left(1) : m_typed);
        const qsizetype active = items.indexOf(m_menu->activeAction());
        const qsizetype first = active < 0 ? 0 : (oneLetter ? active + 1 : active);
        for (qsizetype step = 0; step < items.size(); ++step) {
            QAction *item = items.at((first + step) % items.size());
            if (SearchQuery::folded(shownText(item->text())).startsWith(wanted)) {
                m_menu->setActiveAction(item);
                return true;
            }
        }
        return false;
    }

    QMenu *m_menu;
    QString m_typed;
    QElapsedTimer m_lastKey;
};

} // namespace

void MenuTypeAhead::install(QMenu *menu) {
    new TypeAhead(menu);
}
