#pragma once

#include "kit/VeskPalette.h"
#include "play/PlayStoreDraft.h"
#include "play/PlayStoreModel.h"
#include "playlisting/PlayStoreReleaseNavigation.h"
#include "playlisting/PlayStoreReleaseParts.h"

#include <QAbstractButton>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <utility>

class PlayStoreFieldEditor;
class StoreAddLanguageSheet;
class StoreLanguageRow;
class StoreLanguageSidebar;
class StoreTextPane;
class VeskCapsuleTabs;
class VeskLabel;

// One field's chip in the by-field layout: its title and, in orange, how many languages have it
// edited.
class PlayStoreFieldChip : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(bool selected READ isSelected)
public:
    PlayStoreFieldChip(PlayStoreField field, QWidget *parent = nullptr);
    PlayStoreField field() const { return m_field; }
    void setState(bool selected, int count);
    int count() const { return m_count; }
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PlayStoreField m_field;
    bool m_selected = false;
    int m_count = 0;
};

// The Play window's editor of the four store texts of every listing language: by language (every
// field of one language) or by field (one field of every language), and the languages the draft
// adds. Mode, field and language live in the controller; the section keeps only its measured
// width. Editors stay in place while the texts change and are made anew only when what they show
// changes (mode, language, field, the language list).
class PlayStoreTextSection : public QWidget {
    Q_OBJECT
public:
    PlayStoreTextSection(const PlayStoreReleaseParts &parts, PlayStoreSnapshot snapshot, QWidget *parent = nullptr);

    // The languages a Google Play listing can have, in Google Play's order.
    static const QStringList &listingLanguageCatalogue();
    // The tag beside a field's title for its state: text and colour, none while unchanged.
    static std::optional<std::pair<QString, VeskTint>> fieldStateTag(const PlayStoreFieldState &state);
    // Columns of the by-field grid for a field at a pane width, at the current text size.
    static int gridColumns(PlayStoreField field, int width);

    // The snapshot's listing languages, then the draft's added languages it does not list.
    QStringList languages() const;
    QString currentLanguage() const;
    // The language of the first listing: "원문", and the proposed copy source.
    QString baseLanguage() const;

    QList<PlayStoreFieldEditor *> editors() const;
    PlayStoreFieldEditor *editor(const QString &language, PlayStoreField field) const;
    QList<StoreLanguageRow *> languageRows() const;
    QList<PlayStoreFieldChip *> fieldChips() const { return m_chips; }
    QAbstractButton *addLanguageButton() const;
    VeskCapsuleTabs *modeTabs() const;
    QString hintText() const;
    int paneWidth() const;
    bool showsTwoColumns() const;
    int shownGridColumns() const;
    StoreAddLanguageSheet *addLanguageSheet() const { return m_sheet; }
    void openAddLanguage();

private:
    using TextMode = PlayStoreReleaseNavigation::TextMode;
    struct Shape {
        TextMode mode;
        QString language;
        PlayStoreField field;
        QStringList languages;
        friend bool operator==(const Shape &, const Shape &) = default;
    };
    QWidget *buildSidebar();
    QWidget *buildPane();
    Shape currentShape() const;
    void redraw();
    void rebuildRows();
    void rebuildEditors();
    void refreshSidebar();

    PlayStoreReleaseParts m_parts;
    PlayStoreSnapshot m_snapshot;
    std::optional<Shape> m_shape;
    QStringList m_rowLanguages;
    QList<PlayStoreFieldChip *> m_chips;
    StoreLanguageSidebar *m_sidebar = nullptr;
    StoreTextPane *m_pane = nullptr;
    QPointer<StoreAddLanguageSheet> m_sheet;
};
