#pragma once

#include "storeediting/views/StoreListingParts.h"

#include <QList>
#include <QWidget>

#include <functional>

class QGridLayout;
class QStackedWidget;
class QVBoxLayout;

// The editors' side of a text section, the same in both stores: the notices above, then either
// one language's editors in one or two columns, or one field's editor in every language in a
// grid whose columns follow the width. Which editors to show, and what they are, is the section's;
// the pane holds them, lays them out as it is resized and, by field, makes them a few at a time
// so that choosing a field never holds the window.
class StoreTextPane : public QWidget {
    Q_OBJECT
public:
    struct Look {
        // The scroll bar of the by-language page.
        Qt::ScrollBarPolicy languageScroll = Qt::ScrollBarAsNeeded;
        // Whether the width the layouts follow is the one inside the pane's side margins.
        bool widthInsideMargins = false;
    };
    // fieldChooser heads the by-field page: the field's tabs or chips.
    StoreTextPane(QWidget *fieldChooser, Look look, QWidget *parent = nullptr);

    // Where the section puts its notices, above either page.
    QVBoxLayout *notices() const { return m_notices; }

    // One language's editors, all at once. On a wide pane alone (one of them, or none) stands in
    // a second column; fitAlone is told whether it does, so it can take the height that suits.
    void showLanguage(QList<QWidget *> editors, QWidget *alone, std::function<void(bool wide)> fitAlone);
    // One field in every language: an editor a piece, the first screenful at once and the rest a
    // few per turn, laid out in the columns that columnsAt gives for the pane's width.
    void showField(const QList<std::function<QWidget *()>> &pieces, std::function<int(int width)> columnsAt);

    // The editors shown or being made, in order.
    const QList<QWidget *> &editors() const { return m_editors; }
    // The same, as the section's own editor class, which made them all.
    template <typename Editor>
    QList<Editor *> editorsAs() const {
        QList<Editor *> list;
        list.reserve(m_editors.size());
        for (QWidget *editor : m_editors)
            list << static_cast<Editor *>(editor);
        return list;
    }
    int paneWidth() const { return m_paneWidth; }
    bool showsTwoColumns() const { return m_twoColumns; }
    int shownGridColumns() const { return m_gridColumns; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool fitsTwoColumns() const;
    enum class Shown { nothing, language, field };
    void retireEditors();
    void place();

    Look m_look;
    Shown m_shown = Shown::nothing;
    QList<QWidget *> m_editors;
    QWidget *m_alone = nullptr;
    std::function<void(bool)> m_fitAlone;
    std::function<int(int)> m_columnsAt;
    QVBoxLayout *m_notices = nullptr;
    QStackedWidget *m_modes = nullptr;
    StoreLanguageColumns m_byLanguage{};
    QGridLayout *m_grid = nullptr;
    StoreGridLength *m_gridLength = nullptr;
    StoreBatches *m_batches = nullptr;
    int m_paneWidth = 0;
    bool m_twoColumns = false;
    int m_gridColumns = 1;
    // The by-field editors of every language are made one a turn after the first row; each takes
    // its long text only once it is in view.
    static constexpr int editorsAtOnce = 2;
    static constexpr int editorsPerTurn = 1;
};
