#include "playlisting/views/PlayStoreFieldEditor.h"

#include "playlisting/PlayStoreReleaseDrafts.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/views/PlayStoreTextSection.h"
#include "storeediting/views/StoreListingParts.h"
#include "storeediting/views/StoreTextParts.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Over the limit is darker than a conflict's red, so the two read apart.
QColor darkRed() { return VeskPalette::resolve(VeskColor::bad).darker(135); }

// The editor's rounded field: the surface colour with an outline in the field state's colour.
class FieldFrame : public QWidget {
public:
    explicit FieldFrame(QWidget *control) {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(control);
    }
    void setOutline(VeskTint color) {
        if (m_outline == color)
            return;
        m_outline = color;
        update();
    }
    VeskTint outline() const { return m_outline; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        VeskStyle::fillAndStroke(p, VeskStyle::rounded(shape, 8), VeskPalette::surface(), m_outline.resolve(), 1);
    }

private:
    VeskTint m_outline = VeskColor::hairlineStrong;
};

// The conflict box's pale red fill.
class ConflictBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(VeskStyle::rounded(QRectF(rect()), 8), VeskPalette::resolve(VeskColor::bad, 0.08));
    }
};

void clearTextEditChrome(QWidget *control) {
    control->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    control->setPalette(palette);
    control->setAutoFillBackground(false);
}

} // namespace

PlayStoreFieldEditor::PlayStoreFieldEditor(const PlayStoreReleaseParts &parts, QString language, PlayStoreField field,
                                           bool showsLanguage, QWidget *parent)
    : QWidget(parent), m_parts(parts), m_language(std::move(language)), m_field(field) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    storeFieldHeading(header, showsLanguage, m_language, playStoreFieldTitle(m_field));
    m_tag = new StoreStateTag;
    header->addWidget(m_tag);
    header->addStretch(1);
    if (const std::optional<int> limit = playStoreFieldLimit(m_field)) {
        m_counter = new StoreLengthCounter(*limit, darkRed());
        header->addWidget(m_counter);
    }
    m_undo = new StorePlainButton(tr("되돌리기"), QString(), 12, QFont::Normal, VeskColor::accent);
    connect(m_undo, &QAbstractButton::clicked, this, [this] { m_parts.drafts.undoTextChange(m_language, m_field); });
    header->addWidget(m_undo);
    column->addLayout(header);

    // By field, a box for every language: only those in view take their texts.
    m_input = new StoreTextInput(m_field == PlayStoreField::fullDescription, playStoreFieldLimit(m_field),
                                 showsLanguage, playStoreFieldTitle(m_field),
                                 [this](const QString &text) { typed(text); }, this);
    QWidget *control = m_input->control();
    control->setAccessibleName(playStoreFieldTitle(m_field));
    clearTextEditChrome(control);
    auto *frame = new FieldFrame(control);
    if (QPlainTextEdit *box = m_input->box()) {
        setMinHeight(defaultMinHeight);
        box->viewport()->setAutoFillBackground(false);
        frame->layout()->setContentsMargins(6, 6, 6, 6);
    } else {
        m_input->line()->setFrame(false);
        frame->layout()->setContentsMargins(10, 0, 10, 0);
        VeskStyle::fitHeight(frame, 32);
    }
    m_frame = frame;
    m_input->followFont(m_field == PlayStoreField::video);
    column->addWidget(m_frame);

    m_conflict = new ConflictBox;
    auto *conflictColumn = new QVBoxLayout(m_conflict);
    conflictColumn->setContentsMargins(10, 10, 10, 10);
    conflictColumn->setSpacing(6);
    auto *changed = new VeskLabel(tr("Google Play 에서도 바뀌었습니다."), 12, QFont::Normal, VeskColor::bad);
    changed->setWrap(true);
    conflictColumn->addWidget(changed);
    m_conflictText = new VeskSelectableText(QString(), 12, QFont::Normal, VeskColor::inkSecondary);
    m_conflictText->setMaxLines(3);
    conflictColumn->addWidget(m_conflictText);
    const StoreConflictChoices choices = storeConflictChoices(tr("Google Play 값 쓰기"));
    m_useRemote = choices.useRemote;
    m_keepMine = choices.keepMine;
    connect(m_useRemote, &QAbstractButton::clicked, this,
            [this] { m_parts.drafts.useGooglePlayText(m_language, m_field); });
    connect(m_keepMine, &QAbstractButton::clicked, this, [this] { m_parts.drafts.keepMyText(m_language, m_field); });
    conflictColumn->addLayout(choices.row);
    column->addWidget(m_conflict);
    refresh();
}

void PlayStoreFieldEditor::setMinHeight(int height) {
    // Never below the height the editor asks for: a grid short of room lays its editors out at
    // their least height and gives them the asked-for one back when room comes, and each of those
    // resizes lays the whole text out again (every editor of forty languages, as rows were added).
    if (QPlainTextEdit *box = textEdit())
        box->setMinimumHeight(std::max({0, height - 12, box->sizeHint().height()}));
}

QString PlayStoreFieldEditor::shownText() const { return m_input->text(); }

bool PlayStoreFieldEditor::isCounterOver() const { return m_counter && m_counter->isOver(); }

QWidget *PlayStoreFieldEditor::control() const { return m_input->control(); }

QLineEdit *PlayStoreFieldEditor::lineEdit() const { return m_input->line(); }

QPlainTextEdit *PlayStoreFieldEditor::textEdit() const { return m_input->box(); }

QString PlayStoreFieldEditor::counterText() const { return m_counter ? m_counter->text() : QString(); }

VeskTint PlayStoreFieldEditor::frameColor() const { return static_cast<FieldFrame *>(m_frame)->outline(); }

void PlayStoreFieldEditor::typed(const QString &text) {
    if (!m_parts.drafts.draft()) return;
    m_parts.drafts.replaceText(text, m_language, m_field);
}

void PlayStoreFieldEditor::refresh() {
    const std::optional<PlayStoreDraft> &draft = m_parts.drafts.draft();
    StoreFieldSeen seen;
    seen.hasDraft = draft.has_value();
    if (draft) {
        seen.text = draft->value(m_language, m_field).value_or(QString());
        seen.edited = draft->edits.value(m_language).contains(m_field);
        seen.base = draft->base.value(m_language).value(m_field);
    }
    if (const PlayStoreListing *listing =
            m_parts.listing.snapshot() ? m_parts.listing.snapshot()->listing(m_language) : nullptr)
        seen.remote = listing->texts.value(m_field);
    const QString &text = seen.text;
    // Only a text that really differs is put in: what the user just typed stays as it is, with its
    // cursor and undo history.
    const bool sameText = shownText() == text;
    if (sameText && m_seen == seen)
        return;
    m_seen = seen;
    if (!sameText)
        m_input->setText(text);
    m_frame->setEnabled(draft.has_value());

    const PlayStoreFieldState state = m_parts.drafts.fieldState(m_language, m_field);
    const std::optional<std::pair<QString, VeskTint>> tag = PlayStoreTextSection::fieldStateTag(state);
    m_tag->setTag(tag);

    VeskTint outline = VeskColor::hairlineStrong;
    if (std::holds_alternative<PlayStoreFieldState::Conflict>(state.value))
        outline = VeskColor::bad;
    else if (std::holds_alternative<PlayStoreFieldState::OverLimit>(state.value))
        outline = darkRed();
    else if (std::holds_alternative<PlayStoreFieldState::Edited>(state.value))
        outline = VeskColor::orange;
    static_cast<FieldFrame *>(m_frame)->setOutline(outline);

    if (m_counter)
        m_counter->count(shownText());
    m_undo->setVisible(seen.edited);

    const auto *conflict = std::get_if<PlayStoreFieldState::Conflict>(&state.value);
    m_conflict->setVisible(conflict != nullptr);
    if (conflict)
        m_conflictText->setText(conflict->remoteText);
}
