#pragma once

#include "kit/VeskPalette.h"

#include <QAbstractButton>
#include <QWidget>

#include <optional>

class VeskLabel;

// The pieces both stores' reviews pages draw: the star row, the rating bar, a filter chip and a
// review's card in the list.

// Five stars, the first rating of them amber; its symbols keep their size whatever the text scale.
class StoreStars : public QWidget {
    Q_OBJECT
public:
    StoreStars(int rating, double size, QWidget *parent = nullptr);
    void setRating(int rating);
    int rating() const { return m_rating; }
    QSize sizeHint() const override;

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

// What one review's card shows: the new dot, stars, a headline and a tag on the first line, two
// lines of the text, then the meta line.
struct ReviewCardContent {
    QString id;
    int rating = 0;
    QString headline;
    QString body;
    QString meta;
    bool isNew = false;
    std::optional<std::pair<QString, VeskColor>> tag;
};

// One review in a list, on a card that is highlighted when selected.
class ReviewCard : public QAbstractButton {
    Q_OBJECT
public:
    ReviewCard(const ReviewCardContent &content, bool selected, QWidget *parent = nullptr);
    const QString &reviewID() const { return m_id; }
    bool isSelected() const { return m_selected; }
    // The texts shown, in order, for tests and accessibility.
    QStringList shownTexts() const;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_id;
    bool m_selected;
    QList<VeskLabel *> m_labels;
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
