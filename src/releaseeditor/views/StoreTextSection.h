#pragma once

#include "store/StoreListing.h"
#include "store/StoreReleaseController.h"
#include "storeediting/views/StoreListingParts.h"

#include <QAbstractButton>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QGridLayout;
class QStackedWidget;
class QVBoxLayout;
class StoreAddLanguageSheet;
class StoreBatches;
class StoreGridLength;
class StoreFieldEditor;
class StoreLanguageSidebar;
class VeskCapsuleTabs;
class VeskLabel;

// The text page of the App Store editor: the listing texts of every language of the version,
// by language (every field of one language) or by field (one field of every language), and
// the languages that the draft adds. Mode, field and language live in the controller; the page
// keeps only its measured width. Editors stay in place while the texts change and are made
// anew only when what they show changes (language, field, mode, the language list, the lock).
class StoreTextSection : public QWidget {
    Q_OBJECT
public:
    explicit StoreTextSection(StoreReleaseController &controller, QWidget *parent = nullptr);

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

    QList<StoreFieldEditor *> editors() const { return m_editors; }
    StoreFieldEditor *editor(const QString &locale, StoreField field) const;
    QList<StoreLanguageRow *> languageRows() const;
    QAbstractButton *addLanguageButton() const;
    VeskCapsuleTabs *modeTabs() const;
    VeskCapsuleTabs *fieldTabs() const { return m_fieldTabs; }
    QString lockNoticeText() const;
    int paneWidth() const { return m_paneWidth; }
    // Whether the description stands in a column of its own.
    bool showsTwoColumns() const { return m_twoColumns; }
    int shownGridColumns() const { return m_gridColumns; }
    StoreAddLanguageSheet *addLanguageSheet() const { return m_sheet; }
    void openAddLanguage();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Shape {
        StoreReleaseController::TextMode mode;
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
    void placeEditors();
    void refreshSidebar();
    void refreshNotice();
    QStringList fieldTitles() const;

    StoreReleaseController &m_controller;
    std::optional<Shape> m_shape;
    QStringList m_rowLocales;
    QList<StoreFieldEditor *> m_editors;
    StoreLanguageSidebar *m_sidebar = nullptr;
    QWidget *m_pane = nullptr;
    QVBoxLayout *m_noticeHolder = nullptr;
    QWidget *m_notice = nullptr;
    QString m_noticeText;
    QStackedWidget *m_modes = nullptr;
    QWidget *m_languageLeft = nullptr;
    QWidget *m_languageRight = nullptr;
    VeskCapsuleTabs *m_fieldTabs = nullptr;
    QGridLayout *m_grid = nullptr;
    StoreGridLength *m_gridLength = nullptr;
    int m_paneWidth = 0;
    bool m_twoColumns = false;
    int m_gridColumns = 1;
    QPointer<StoreAddLanguageSheet> m_sheet;
    // The by-field editors of every language are made one a turn after the first row; each takes its
    // long text only once it is in view.
    StoreBatches *m_batches = nullptr;
    static constexpr int editorsAtOnce = 2;
    static constexpr int editorsPerTurn = 1;
};
