#pragma once

#include "kit/VeskPalette.h"
#include "play/PlayStoreDraft.h"
#include "play/PlayStoreModel.h"

#include "playlisting/PlayStoreReleaseParts.h"
#include "storeediting/views/StoreTextParts.h"

#include <QWidget>

#include <optional>
#include <utility>

class QAbstractButton;
class QLineEdit;
class QPlainTextEdit;
class VeskLabel;
class VeskSelectableText;

// One Google Play listing text of one language: the header (field or language, state tag,
// character counter, "되돌리기"), the text and, while Google Play changed the same text, the
// conflict box. Every keystroke goes into the controller's draft; the editor stays in place while
// the controller redraws, so the cursor and the undo history survive. Without a draft there is
// nowhere to keep a text: the editor is disabled rather than dropping what is typed.
class PlayStoreFieldEditor : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultMinHeight = 200;

    PlayStoreFieldEditor(const PlayStoreReleaseParts &parts, QString language, PlayStoreField field, bool showsLanguage,
                         QWidget *parent = nullptr);

    const QString &language() const { return m_language; }
    PlayStoreField field() const { return m_field; }
    // Takes the controller's state; the text only when it differs from what the control holds.
    void refresh();
    // The least height of the full description's editor.
    void setMinHeight(int height);

    QString shownText() const;
    QWidget *control() const;
    QLineEdit *lineEdit() const;
    QPlainTextEdit *textEdit() const;
    QString stateTagText() const { return m_tag->text(); }
    QString counterText() const;
    bool isCounterOver() const;
    QAbstractButton *undoButton() const { return m_undo; }
    QWidget *conflictBox() const { return m_conflict; }
    QAbstractButton *useGooglePlayButton() const { return m_useRemote; }
    QAbstractButton *keepMineButton() const { return m_keepMine; }
    VeskTint frameColor() const;

private:
    void typed(const QString &text);

    PlayStoreReleaseParts m_parts;
    QString m_language;
    PlayStoreField m_field;
    std::optional<StoreFieldSeen> m_seen;
    StoreTextInput *m_input = nullptr;
    QWidget *m_frame = nullptr;
    StoreStateTag *m_tag = nullptr;
    StoreLengthCounter *m_counter = nullptr;
    QAbstractButton *m_undo = nullptr;
    QWidget *m_conflict = nullptr;
    VeskSelectableText *m_conflictText = nullptr;
    QAbstractButton *m_useRemote = nullptr;
    QAbstractButton *m_keepMine = nullptr;
};
