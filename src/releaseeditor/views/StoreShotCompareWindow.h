#pragma once

#include "storeimages/views/StoreShotTile.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QAbstractButton;
class QGridLayout;
class QStackedWidget;
class StorePreviewImages;
class VeskLabel;

// One language's shots of the display type compared, in list order.
struct StoreShotCompareColumn {
    QString locale;
    QString name; // the language's name for people; empty when there is none
    QList<StoreShotEntry> shots;
    friend bool operator==(const StoreShotCompareColumn &, const StoreShotCompareColumn &) = default;
};

// A black window over the whole screen that shows the shot at one position in every language
// side by side, so the user can see that each tells the same story. The arrow keys step through
// the positions (wrapping at both ends), a click enlarges one language, Escape goes back to the
// grid and then closes. Only one exists at a time: opening another closes the first. Closing
// hands the position (and, for "이 언어 편집하기", the language) to the opener's handler; the
// window is hidden at once and deleted later, so handlers running inside it finish first.
// It changes nothing itself; its owner feeds it the languages again whenever they change.
class StoreShotCompareWindow : public QWidget {
    Q_OBJECT
public:
    using CloseHandler = std::function<void(int index, const std::optional<QString> &locale)>;

    // Opens the window over the screen anchor's window is on.
    static StoreShotCompareWindow *open(QWidget *anchor, int initialIndex, const QString &editingLocale,
                                        CloseHandler onClose, StorePreviewImages &images);
    // The open window; none once it is closed.
    static StoreShotCompareWindow *current();
    // Hides the open window and lets it go.
    static void dismiss();

    // aspect: the display type's shape, used until a shot's own is known.
    void setColumns(const QList<StoreShotCompareColumn> &columns, double aspect);
    const QList<StoreShotCompareColumn> &columns() const { return m_columns; }

    int positionCount() const;
    int currentIndex() const;
    const std::optional<QString> &focusedLocale() const { return m_focused; }
    QString titleText() const;
    QString hintText() const;
    double shotAspect() const;
    void showPrevious();
    void showNext();
    // Enlarges a language; nothing when it has no shot at the position shown.
    void focusLocale(const QString &locale);
    void requestClose(const std::optional<QString> &locale);

    QAbstractButton *previousButton() const { return m_previous; }
    QAbstractButton *nextButton() const { return m_next; }
    QAbstractButton *closeButton() const { return m_close; }
    QAbstractButton *editButton() const { return m_edit; }
    // The clickable shot of each language in the grid, in order.
    QList<QAbstractButton *> gridShots() const { return m_gridShots; }
    // How many pictures (each at one size) the window has asked the loader for.
    int pictureRequests() const { return m_askCount; }

    struct GridLayout {
        int columns = 1;
        double width = 0;
        friend bool operator==(const GridLayout &, const GridLayout &) = default;
    };
    // The column count that gives n shots of this shape, each with a caption of that height under
    // it, the widest tiles in the area, and that width; the smaller count wins a tie.
    static GridLayout gridLayout(int n, QSizeF area, double aspect, double caption = 30);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    StoreShotCompareWindow(int initialIndex, QString editingLocale, CloseHandler onClose, StorePreviewImages &images);
    using Ask = std::function<void(const QUrl &url, int side)>;
    void refresh();
    void rebuildGrid();
    void layoutGrid();
    Ask askPicture();
    std::optional<StoreShotEntry> shotOf(const StoreShotCompareColumn &column) const;

    int m_initialIndex;
    QString m_editingLocale;
    CloseHandler m_onClose;
    StorePreviewImages &m_images;
    QList<StoreShotCompareColumn> m_columns;
    double m_aspect = 1.6;
    int m_position = -1;
    std::optional<QString> m_focused;
    bool m_closing = false;
    bool m_hiddenWhileInactive = false;

    VeskLabel *m_badge;
    VeskLabel *m_title;
    VeskLabel *m_hint;
    QAbstractButton *m_edit;
    QAbstractButton *m_previous;
    QAbstractButton *m_next;
    QAbstractButton *m_close;
    QStackedWidget *m_pages;
    QWidget *m_grid;
    QAbstractButton *m_enlarged;
    QList<QAbstractButton *> m_gridShots;
    QList<QWidget *> m_gridCells;
    QList<QWidget *> m_gridCaptions;
    QList<VeskLabel *> m_gridFiles;
    // The language and name of each cell, as the cells were made.
    QList<std::pair<QString, QString>> m_gridLanguages;
    double m_gridAspect = 0;
    // Every picture and size asked for: a picture is never asked for again, whatever arrives.
    QSet<std::pair<QUrl, int>> m_asked;
    int m_askCount = 0;

    static QPointer<StoreShotCompareWindow> s_open;
};
