#pragma once

#include "kit/VeskPalette.h"
#include "ui/PlacingRow.h"

#include <QAbstractButton>
#include <QWidget>

#include <QMap>

#include <functional>
#include <optional>

class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;
class VeskLabel;
class VeskLoadingOverlay;

// The pieces both stores' reviews pages draw: the star row, the rating bar, a filter chip and the
// parts of the summary and the detail; the list of cards is ReviewList.

// Five stars, the first rating of them amber; its symbols keep their size whatever the text scale.
class StoreStars : public QWidget {
    Q_OBJECT
public:
    StoreStars(int rating, double size, QWidget *parent = nullptr);
    void setRating(int rating);
    int rating() const { return m_rating; }
    QSize sizeHint() const override;
    // The row's size and its drawing, for rows a delegate paints.
    static QSize sizeFor(double size);
    static void paint(QPainter &painter, QPoint topLeft, int height, int rating, double size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_rating;
    double m_size;
};

// A sunken capsule across the width with an amber one over count / total of it.
class StoreRatingBar : public QWidget {
    Q_OBJECT
public:
    explicit StoreRatingBar(QWidget *parent = nullptr);
    void setCounts(int count, int total);
    QSize sizeHint() const override { return {60, 6}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_count = 0;
    int m_total = 0;
};

// A filter choice of the sidebar: accent-filled when selected, outlined otherwise.
class StoreReviewChip : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(bool selected READ isSelected)
public:
    explicit StoreReviewChip(const QString &text, QWidget *parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_selected = false;
};

// A rounded box filled with one palette colour and outlined in another: the reply box, the
// editor's frame and the fact chips of a review's detail.
class ReviewBox : public QWidget {
    Q_OBJECT
public:
    ReviewBox(double radius, VeskColor fill, QWidget *parent = nullptr);
    void setStroke(VeskColor color, double width);
    VeskColor stroke() const { return m_stroke; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_radius;
    VeskColor m_fill;
    VeskColor m_stroke = VeskColor::hairline;
    double m_width = 1;
};

// A one-point line in the hairline colour between the parts of a reviews page.
QWidget *reviewsHairline(Qt::Orientation orientation);
// A plain widget filled with one palette colour, following the style.
QWidget *reviewsFilledPage(VeskColor color);
// The caption over each group of the summary column.
VeskLabel *reviewsCaption(const QString &text);

// The head of the summary column: the captioned average with its stars, the line saying how many
// reviews it counts, and a bar with its count for each rating from five down.
class ReviewRatingSummary : public QWidget {
public:
    explicit ReviewRatingSummary(const QString &caption, QWidget *parent = nullptr);
    // byStars holds only the ratings that occur; countLine is the page's own wording of count.
    void setSummary(double average, int count, const QMap<int, int> &byStars, const QString &countLine);
    VeskLabel *average() const { return m_average; }

private:
    VeskLabel *m_average = nullptr;
    StoreStars *m_stars = nullptr;
    VeskLabel *m_countLine = nullptr;
    QList<StoreRatingBar *> m_bars;
    QList<VeskLabel *> m_barCounts;
};

// The page a reviews page shows while a load failed and nothing is loaded: the error's notice over
// the retry button. A new error text gets a new notice, as a notice takes its text once.
class ReviewsErrorPage : public QWidget {
public:
    explicit ReviewsErrorPage(const QString &retryText, QWidget *parent = nullptr);
    QAbstractButton *retryButton() const { return m_retry; }
    void setError(const QString &error);

private:
    QWidget *m_holder = nullptr;
    QString m_shown;
    QAbstractButton *m_retry = nullptr;
};

// The three columns of a loaded reviews page under a hairline, with hairlines between them; the
// loading overlay made over them goes to overlay.
QWidget *reviewsColumns(QWidget *summary, QWidget *list, QWidget *detail, VeskLoadingOverlay **overlay);

// The large indicator over its line, shown while the first load runs.
QWidget *reviewsLoadingLine(const QString &text);

// The head of a review's detail: its stars with the new tag (none when newTag is empty), the
// headline and the text, added to part.
void addReviewDetailHead(QVBoxLayout *part, int rating, const QString &newTag, const QString &headline, const QString &body);

// One fact about a review (its author, place, date…) in a small rounded chip.
QWidget *reviewFactChip(const QString &text);

// The box that shows a posted reply; its text label goes to text.
ReviewBox *reviewReplyBox(VeskLabel **text);

// The sunken box around the reply editor; the editor, named for accessibility and holding room for
// a reply of limit characters and past it, goes to editor.
ReviewBox *reviewReplyEditorBox(const QString &accessibleName, int limit, QPlainTextEdit **editor);

// What a rating is called where it stands for the stars ("별점 3"), as a review's row is heard.
QString reviewStarsName(int rating);

// A row of filter chips of which one is chosen; a click hands the chip's index to choose. The
// chips share the row's width; where it is too narrow for all of them at their text, the rest
// go on a further line, which they share in the same way.
class ReviewChipRow : public PlacingRow {
public:
    ReviewChipRow(const QStringList &titles, std::function<void(int)> choose, QWidget *parent = nullptr);
    // No chip is chosen for an index outside the row.
    void setChosen(int index);
    // What a screen reader hears for each chip whose text alone says too little (a bare "3" for
    // three stars); a chip without a name here is heard by its text.
    void setSpokenNames(const QStringList &names);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void place() override;

private:
    QList<QSize> chipSizes() const;

    QList<StoreReviewChip *> m_chips;
};

// The bar over a reviews list: the count, the unseen-reviews tag with the button that marks them
// all read, the reload button and the search field. The page connects their actions.
class ReviewListToolbar : public QWidget {
public:
    // What differs between the pages: their texts and a few touches of their own.
    struct Look {
        QString markAllText;
        QString reloadText;
        QString searchPlaceholder;
        int reloadIconSize = 14;
        bool accentMarkAll = false;
        bool clearButton = false;
        int tagSpacing = -1; // the layout's own when negative
    };
    explicit ReviewListToolbar(const Look &look, QWidget *parent = nullptr);
    VeskLabel *count() const { return m_count; }
    QToolButton *markAll() const { return m_markAll; }
    QToolButton *reload() const { return m_reload; }
    QLineEdit *search() const { return m_search; }
    // newTag empty shows neither the tag nor the mark-all button; the search takes searchText
    // only when it differs, so typing keeps its cursor.
    void refresh(const QString &countText, const QString &newTag, bool loading, const QString &searchText);

private:
    VeskLabel *m_count = nullptr;
    QWidget *m_newTag = nullptr;
    QString m_newTagText;
    QToolButton *m_markAll = nullptr;
    QToolButton *m_reload = nullptr;
    QLineEdit *m_search = nullptr;
};
