#include "releaseeditor/views/StoreFieldEditor.h"

#include "base/TextRules.h"
#include "kit/VeskTextScale.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseParts.h"
#include "storeediting/views/StoreTextParts.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QString escapedTip(const QString &text) { return text.isEmpty() ? QString() : text.toHtmlEscaped(); }

} // namespace

// ---- Read-only box ------------------------------------------------------------------------------

StoreReadOnlyTextBox::StoreReadOnlyTextBox(const QString &text, int minHeight, std::optional<int> maxHeight,
                                           QWidget *parent)
    : QWidget(parent) {
    m_text = new VeskSelectableText(QString(), 12.5, QFont::Normal, VeskColor::inkSecondary);
    m_text->setContentsMargins(5, 8, 5, 8);
    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(m_text);
    m_scroll->setMinimumHeight(minHeight);
    if (maxHeight)
        m_scroll->setMaximumHeight(*maxHeight);
    auto *chrome = new VeskFieldChrome(m_scroll);
    chrome->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chrome);
    setText(text);
}

void StoreReadOnlyTextBox::setText(const QString &text) {
    // An empty text keeps one blank line, so the box does not collapse.
    m_text->setText(text.isEmpty() ? QStringLiteral(" ") : text);
}

QString StoreReadOnlyTextBox::text() const { return m_text->text() == QLatin1String(" ") ? QString() : m_text->text(); }

// ---- Field editor -------------------------------------------------------------------------------

StoreFieldEditor::StoreFieldEditor(const StoreReleaseParts &parts, QString locale, StoreField field, Options options,
                                   QWidget *parent)
    : QWidget(parent), m_listing(parts.listing), m_drafts(parts.drafts), m_locale(std::move(locale)), m_field(field),
      m_options(options) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    storeFieldHeading(header, m_options.showsLanguage, m_locale, storeFieldTitle(m_field));
    if (m_options.locked) {
        auto *badge = new QWidget;
        auto *badgeRow = new QHBoxLayout(badge);
        badgeRow->setContentsMargins(0, 0, 0, 0);
        badgeRow->setSpacing(3);
        badgeRow->addWidget(new VeskSymbolView(QStringLiteral("lock.fill"), 9, QFont::Bold, VeskColor::inkSecondary, false));
        badgeRow->addWidget(new VeskTag(tr("잠김"), VeskColor::inkSecondary));
        badge->setToolTip(escapedTip(lockText()));
        header->addWidget(badge);
    } else {
        m_tag = new StoreStateTag;
        header->addWidget(m_tag);
    }
    header->addStretch(1);
    if (const std::optional<int> limit = storeFieldLimit(m_field)) {
        m_counter = new StoreLengthCounter(*limit, VeskColor::bad);
        header->addWidget(m_counter);
    }
    if (!m_options.locked) {
        m_revert = new StorePlainButton(tr("되돌리기"), QString(), 12, QFont::Normal, VeskColor::accent);
        connect(m_revert, &QAbstractButton::clicked, this, [this] {
            std::optional<StoreDraft> draft = m_drafts.currentDraft();
            if (!draft)
                return;
            draft->revertText(m_locale, m_field);
            m_drafts.saveDraft(*draft);
        });
        header->addWidget(m_revert);
    }
    column->addLayout(header);

    const bool monospaced = m_field == StoreField::keywords || storeFieldIsURL(m_field);
    if (storeFieldIsLongText(m_field) && m_options.locked) {
        m_readOnly = new StoreReadOnlyTextBox(QString(), textHeight(),
                                              m_field == StoreField::description ? std::nullopt : std::optional<int>(260));
        m_readOnly->setToolTip(escapedTip(lockText()));
        column->addWidget(m_readOnly);
    } else {
        // By field, a box for every language: only those in view take their texts.
        m_input = new StoreTextInput(storeFieldIsLongText(m_field), storeFieldLimit(m_field), m_options.showsLanguage,
                                     storeFieldTitle(m_field), [this](const QString &text) { typed(text); }, this);
        if (QPlainTextEdit *box = m_input->box()) {
            // As many lines at every text size: the height is given at 100 %.
            VeskStyle::followTextSize(box, [this, box] { box->setFixedHeight(VeskTextScale::scaledHeight(textHeight())); });
        } else {
            m_input->line()->setEnabled(!m_options.locked);
            m_input->line()->setToolTip(m_options.locked ? escapedTip(lockText()) : QString());
        }
        m_frame = new VeskFieldChrome(m_input->control());
        column->addWidget(m_frame);
        // After the chrome's own font, which has no monospaced form.
        m_input->followFont(monospaced && m_input->line());
    }

    m_conflict = new QWidget;
    auto *conflictColumn = new QVBoxLayout(m_conflict);
    conflictColumn->setContentsMargins(0, 0, 0, 0);
    conflictColumn->setSpacing(6);
    m_conflictText = new VeskSelectableText(QString(), 12, QFont::Normal, VeskColor::bad);
    m_conflictText->setMaxLines(3);
    auto *notice = new VeskSurface(QMargins(10, 10, 10, 10), 6);
    notice->addContent(m_conflictText);
    const StoreConflictChoices choices = storeConflictChoices(tr("App Store Connect 값 쓰기"));
    connect(choices.useRemote, &QAbstractButton::clicked, this, [this] { m_drafts.useRemoteText(m_locale, m_field); });
    connect(choices.keepMine, &QAbstractButton::clicked, this, [this] { m_drafts.keepLocalText(m_locale, m_field); });
    notice->contentLayout()->addLayout(choices.row);
    conflictColumn->addWidget(notice);
    column->addWidget(m_conflict);

    if (m_field == StoreField::keywords) {
        m_keywords = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::orange);
        m_keywords->setWrap(true);
        column->addWidget(m_keywords);
    }
    refresh();
}

int StoreFieldEditor::defaultHeight(StoreField field, bool expanded) {
    if (field == StoreField::description)
        return expanded ? 360 : 260;
    return expanded ? 150 : 90;
}

int StoreFieldEditor::textHeight() const { return m_options.height.value_or(defaultHeight(m_field, m_options.expanded)); }

void StoreFieldEditor::setTextHeight(std::optional<int> height) {
    m_options.height = height;
    if (QPlainTextEdit *box = textEdit())
        box->setFixedHeight(VeskTextScale::scaledHeight(textHeight()));
}

QString StoreFieldEditor::lockText() const {
    const QString state = m_listing.snapshot() ? m_listing.snapshot()->version.state.title() : QString();
    return tr("%1 상태에서는 App Store Connect 가 이 필드를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.").arg(state);
}

QString StoreFieldEditor::shownText() const { return m_input ? m_input->text() : m_readOnly->text(); }

QLineEdit *StoreFieldEditor::lineEdit() const { return m_input ? m_input->line() : nullptr; }

QPlainTextEdit *StoreFieldEditor::textEdit() const { return m_input ? m_input->box() : nullptr; }

bool StoreFieldEditor::isCounterOver() const { return m_counter && m_counter->isOver(); }

QWidget *StoreFieldEditor::control() const {
    if (m_input)
        return m_input->control();
    return m_readOnly;
}

void StoreFieldEditor::typed(const QString &text) {
    // Enabled only with a draft; the check stays for a keystroke that races its removal.
    if (!m_drafts.currentDraft()) return;
    m_drafts.setText(text, m_locale, m_field);
}

void StoreFieldEditor::refresh() {
    const std::optional<StoreDraft> draft = m_drafts.currentDraft();
    const std::optional<StoreSnapshot> &snapshot = m_listing.snapshot();
    StoreFieldSeen seen;
    seen.hasDraft = draft.has_value();
    if (draft) {
        seen.text = draft->text(m_locale, m_field);
        seen.edited = draft->edits.value(m_locale).contains(m_field);
        seen.base = draft->base.value(m_locale).value(m_field);
    }
    QString subtitle;
    QString appName;
    if (snapshot) {
        if (const StoreLocale *remote = snapshot->localization(m_locale))
            seen.remote = remote->fields.value(m_field);
        if (m_keywords)
            appName = snapshot->app.name;
    }
    if (m_keywords) {
        if (draft)
            subtitle = draft->text(m_locale, StoreField::subtitle);
        seen.others = {subtitle, appName};
    }
    const QString &text = seen.text;
    // Only a text that really differs is put in: the text the user just typed stays as it is,
    // with its cursor and undo history.
    const bool sameText = storeTextsEqual(shownText(), text);
    if (sameText && m_seen == seen)
        return;
    m_seen = seen;
    if (!sameText) {
        if (m_input)
            m_input->setText(text);
        else
            m_readOnly->setText(text);
    }
    if (m_frame)
        m_frame->setEnabled(!m_options.locked && draft.has_value());

    const std::optional<StoreSync::FieldIssue> issue = m_drafts.fieldIssue(m_locale, m_field);
    const bool edited = draft && draft->edits.value(m_locale).contains(m_field);
    std::optional<std::pair<QString, VeskTint>> tag;
    if (issue && std::holds_alternative<StoreSync::Conflict>(*issue))
        tag = std::pair<QString, VeskTint>{tr("충돌"), VeskColor::bad};
    else if (issue && std::holds_alternative<StoreSync::OverLimit>(*issue))
        tag = std::pair<QString, VeskTint>{tr("초과"), VeskColor::bad};
    else if (edited)
        tag = std::pair<QString, VeskTint>{tr("수정함"), VeskColor::orange};
    if (m_tag)
        m_tag->setTag(tag);

    if (m_counter)
        m_counter->count(shownText());
    if (m_revert)
        m_revert->setVisible(edited);

    const auto *conflict = issue ? std::get_if<StoreSync::Conflict>(&*issue) : nullptr;
    m_conflict->setVisible(!m_options.locked && conflict);
    if (conflict)
        m_conflictText->setText(tr("App Store Connect 에서도 바뀌었습니다: %1").arg(conflict->remoteText));

    if (m_keywords) {
        const QStringList overlap = keywordOverlap(shownText(), subtitle, appName);
        m_keywords->setText(overlap.isEmpty() ? QString() : tr("이름 · 부제와 겹침: %1").arg(overlap.join(QStringLiteral(", "))));
        m_keywords->setVisible(!overlap.isEmpty());
    }
}

QString StoreFieldEditor::stateTag() const { return m_tag ? m_tag->text() : QString(); }

QString StoreFieldEditor::counterText() const { return m_counter ? m_counter->text() : QString(); }

QString StoreFieldEditor::keywordWarning() const {
    return m_keywords && m_keywords->isVisibleTo(this) ? m_keywords->text() : QString();
}

QStringList StoreFieldEditor::keywordOverlap(const QString &keywords, const QString &subtitle, const QString &appName) {
    const QString lowSubtitle = subtitle.toLower();
    const QString lowName = appName.toLower();
    QStringList overlap;
    for (const QString &piece : keywords.toLower().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString word = TextRules::trimmed(piece, TextRules::TrimSet::whitespaceAndNewlines);
        if (word.isEmpty())
            continue;
        if (lowSubtitle.contains(word) || lowName.contains(word))
            overlap << word;
    }
    return overlap;
}
