#pragma once

#include "store/StoreListing.h"
#include "store/StoreReleaseNavigation.h"
#include "store/StoreReleaseParts.h"
#include "storeediting/views/StoreListingParts.h"

#include <QAbstractButton>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>

class StoreAddLanguageSheet;
class StoreFieldEditor;
class StoreLanguageSidebar;
class StoreTextPane;
class VeskCapsuleTabs;
class VeskLabel;

// The text page of the App Store editor: the listing texts of every language of the version,
// by language (every field of one language) or by field (one field of every language), and
// the languages that the draft adds. Mode, field and language live in the editor's parts; the page
// keeps only its measured width. Editors stay in place while the texts change and are made
// anew only when what they show changes (language, field, mode, the language list, the lock).
class StoreTextSection : public QWidget {
    Q_OBJECT
public:
    explicit StoreTextSection(const StoreReleaseParts &parts, QWidget *parent = nullptr);

    // The languages App Store Connect offers, in its own order.
    static const QStringList &appStoreLocales();
    // Columns of the by-field grid for a field at a pane width.
    static int gridColumns(StoreField field, int width);

    QStringList locales() const;
    QString currentLocale() const;
    QString primaryLocale() const;
    // App Store Connect takes no change of this field in the version's state.
    bool isLocked(StoreField field) const;
    bool canAddLanguage() const;

    QList<StoreFieldEditor *> editors() const;
    StoreFieldEditor *editor(const QString &locale, StoreField field) const;
    QList<StoreLanguageRow *> languageRows() const;
    QAbstractButton *addLanguageButton() const;
    VeskCapsuleTabs *modeTabs() const;
    VeskCapsuleTabs *fieldTabs() const { return m_fieldTabs; }
    QString lockNoticeText() const;
    int paneWidth() const;
    // Whether the description stands in a column of its own.
    bool showsTwoColumns() const;
    int shownGridColumns() const;
    StoreAddLanguageSheet *addLanguageSheet() const { return m_sheet; }
    void openAddLanguage();

private:
    struct Shape {
        StoreReleaseNavigation::TextMode mode;
        QString locale;
        StoreField field;
        QStringList locales;
        bool locked;
        friend bool operator==(const Shape &, const Shape &) = default;
    };
    QWidget *buildSidebar();
    QWidget *buildPane();
    Shape currentShape() const;
    void redraw();
    void rebuildRows();
    void rebuildEditors();
    void refreshSidebar();
    void refreshNotice();
    QStringList fieldTitles() const;

    // The parts are handed on to the editors.
    StoreReleaseParts m_parts;
    std::optional<Shape> m_shape;
    QStringList m_rowLocales;
    StoreLanguageSidebar *m_sidebar = nullptr;
    StoreTextPane *m_pane = nullptr;
    QWidget *m_notice = nullptr;
    QString m_noticeText;
    VeskCapsuleTabs *m_fieldTabs = nullptr;
    QPointer<StoreAddLanguageSheet> m_sheet;
};
