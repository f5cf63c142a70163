#include "storeediting/views/StoreTextParts.h"

#include "base/TextRules.h"
#include "storeediting/LanguageChoice.h"
#include "ui/FieldLength.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextBox.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

namespace {

struct StoreTextPartsTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreTextParts)
};

} // namespace

// ---- Deferred text ------------------------------------------------------------------------------

StoreDeferredText::StoreDeferredText(QPlainTextEdit *edit, bool waits) : QObject(edit), m_edit(edit), m_waits(waits) {
    m_edit->installEventFilter(this);
    m_edit->viewport()->installEventFilter(this);
    // Before the editor's own handler, which reads what was typed from here.
    connect(m_edit, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_setting)
            m_text = m_edit->toPlainText();
    });
}

void StoreDeferredText::setText(const QString &text) {
    if (!m_waits || isInView() || m_edit->hasFocus()) {
        m_pending = false;
        put(text);
        return;
    }
    // What the box held before is not to be seen for a turn before the new text comes in.
    if (!m_pending && !m_edit->document()->isEmpty())
        put(QString());
    m_pending = true;
    m_text = text;
}

void StoreDeferredText::put(const QString &text) {
    m_setting = true;
    m_edit->setPlainText(text);
    m_setting = false;
    m_text = text.isEmpty() ? text : m_edit->toPlainText();
}

bool StoreDeferredText::isInView() const {
    // Clipped by every scroll area above it: off the page the region is empty.
    return m_edit->isVisible() && !m_edit->visibleRegion().isEmpty();
}

void StoreDeferredText::fill() {
    if (!m_pending)
        return;
    m_pending = false;
    put(QString(m_text));
}

void StoreDeferredText::fillIfInView() {
    if (!isInView())
        return;
    takeSize();
    fill();
}

void StoreDeferredText::takeSize() {
    if (!m_sizePending)
        return;
    m_sizePending = false;
    // The box lays its frame and viewport out, then its text, as if resized only now.
    QResizeEvent resized(m_edit->size(), m_laidOutSize);
    m_takingSize = true;
    QCoreApplication::sendEvent(m_edit, &resized);
    m_takingSize = false;
}

void StoreDeferredText::watchScrolling() {
    if (m_watching)
        return;
    // The page's scroll area, not the box's own: found once the box is in its page.
    for (QWidget *up = m_edit->parentWidget(); up; up = up->parentWidget())
        if (auto *scroll = qobject_cast<QAbstractScrollArea *>(up)) {
            m_watching = true;
            // After the area has moved its content, so the box's place is the new one.
            connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &StoreDeferredText::fillIfInView);
            return;
        }
}

bool StoreDeferredText::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_edit) {
        switch (event->type()) {
        case QEvent::FocusIn:
            takeSize();
            fill();
            break;
        case QEvent::Show:
            watchScrolling();
            // Shown boxes are placed by their layouts in the turn after: looked at then.
            if (m_pending || m_sizePending)
                QTimer::singleShot(0, this, &StoreDeferredText::fillIfInView);
            break;
        case QEvent::Resize:
            if (m_takingSize)
                break;
            // Out of view the new size waits; the box keeps the place its layout gives it, and a
            // box being typed in always takes its size, so its caret stays in sight.
            if (m_waits && !m_edit->hasFocus() && !isInView()) {
                if (!m_sizePending)
                    m_laidOutSize = static_cast<QResizeEvent *>(event)->oldSize();
                m_sizePending = true;
                return true;
            }
            m_sizePending = false;
            if (m_pending)
                QTimer::singleShot(0, this, &StoreDeferredText::fillIfInView);
            break;
        case QEvent::Paint:
            // Come into view before its viewport is drawn: the frame is painted first.
            takeSize();
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::Paint && (m_pending || m_sizePending)) {
        // Come into view some other way (the editors above it taken away, the window made
        // taller): in the turn after this paint, not inside it.
        QTimer::singleShot(0, this, &StoreDeferredText::fillIfInView);
    }
    return QObject::eventFilter(watched, event);
}

// ---- Length counter -----------------------------------------------------------------------------

StoreLengthCounter::StoreLengthCounter(int limit, VeskTint overColor, QWidget *parent)
    : VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::inkTertiary, parent), m_limit(limit),
      m_overColor(overColor) {
    setFontSpec(11.5, QFont::Normal, true);
    count(QString());
}

void StoreLengthCounter::count(const QString &text) {
    if (m_count >= 0 && text == m_counted)
        return;
    m_counted = text;
    m_count = TextRules::graphemeCount(text);
    setText(QStringLiteral("%1 / %2").arg(m_count).arg(m_limit));
    setColor(isOver() ? m_overColor : VeskTint(VeskColor::inkTertiary));
}

// ---- Text input ---------------------------------------------------------------------------------

StoreTextInput::StoreTextInput(bool longText, std::optional<int> limit, bool waits, const QString &title,
                               std::function<void(const QString &)> typed, QObject *parent)
    : QObject(parent) {
    if (longText) {
        m_box = new VeskTextBox(limit ? FieldLength::box(*limit) : FieldLength::page);
        m_box->setFrameShape(QFrame::NoFrame);
        m_box->setTabChangesFocus(true);
        m_box->setAccessibleName(title);
        m_deferred = new StoreDeferredText(m_box, waits);
        connect(m_box, &QPlainTextEdit::textChanged, this, [this, typed] {
            if (!m_setting && !m_deferred->isSetting())
                typed(m_deferred->text());
        });
    } else {
        m_line = new QLineEdit;
        FieldLength::hold(m_line, FieldLength::line);
        m_line->setPlaceholderText(title);
        m_line->setAccessibleName(title);
        connect(m_line, &QLineEdit::textEdited, this, [this, typed](const QString &text) {
            if (!m_setting)
                typed(text);
        });
    }
}

QWidget *StoreTextInput::control() const {
    if (m_line)
        return m_line;
    return m_box;
}

QString StoreTextInput::text() const { return m_line ? m_line->text() : m_deferred->text(); }

void StoreTextInput::setText(const QString &text) {
    m_setting = true;
    if (m_line)
        m_line->setText(text);
    else
        m_deferred->setText(text);
    m_setting = false;
}

void StoreTextInput::followFont(bool monospaced) {
    QWidget *control = this->control();
    if (auto *chrome = qobject_cast<VeskFieldChrome *>(control->parentWidget()))
        chrome->leaveFontToField();
    const auto apply = [control, monospaced] { control->setFont(VeskFont::scaled(12.5, QFont::Normal, monospaced)); };
    // Setting the font lays a long text out again: only for another text size, and for a box out
    // of sight when it is next shown. A box's height is given, not read from its font, so one
    // scrolled off the page keeps its place in the layout while it waits; a line's is its font's.
    if (m_box)
        VeskStyle::followTextSizeInView(control, apply);
    else
        VeskStyle::followTextSize(control, apply);
}

// ---- Header and state ---------------------------------------------------------------------------

void storeFieldHeading(QHBoxLayout *header, bool showsLanguage, const QString &locale, const QString &fieldTitle) {
    // The title takes a second line rather than be cut: beside the tag, the counter and the
    // revert button a column has no room for it on one line in longer languages and larger text.
    if (showsLanguage) {
        auto *name = new VeskLabel(LanguageChoice::displayName(locale), 13, QFont::DemiBold, VeskColor::ink);
        name->setWrap(true);
        name->setWholeWords(true);
        header->addWidget(name);
        auto *code = new VeskLabel(locale, 11, QFont::Normal, VeskColor::inkTertiary);
        code->setFontSpec(11, QFont::Normal, true);
        header->addWidget(code);
    } else {
        auto *title = new VeskLabel(fieldTitle, 12.5, QFont::DemiBold, VeskColor::ink);
        title->setWrap(true);
        title->setWholeWords(true);
        header->addWidget(title);
    }
}

StoreStateTag::StoreStateTag(QWidget *parent) : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
}

void StoreStateTag::setTag(const std::optional<std::pair<QString, VeskTint>> &tag) {
    const QString text = tag ? tag->first : QString();
    if (text != m_text) {
        m_text = text;
        LayoutEmptying::empty(layout(), LayoutEmptying::Disposal::now);
        if (tag)
            layout()->addWidget(new VeskTag(tag->first, tag->second));
    }
    setVisible(tag.has_value());
}

StoreConflictChoices storeConflictChoices(const QString &useRemoteTitle) {
    StoreConflictChoices choices;
    choices.useRemote = new VeskOutlineButton(useRemoteTitle, false, 26);
    choices.keepMine = new VeskOutlineButton(StoreTextPartsTexts::tr("내가 고친 값 유지"), false, 26);
    choices.row = new QHBoxLayout;
    choices.row->setSpacing(8);
    choices.row->addWidget(choices.useRemote);
    choices.row->addWidget(choices.keepMine);
    choices.row->addStretch(1);
    return choices;
}
