#pragma once

#include "store/StoreCustomerReview.h"

#include <QAbstractButton>
#include <QWidget>

class VeskLabel;

// The small pieces the reviews page draws: the star row, the rating bar, a filter chip and a
// review's row in the list.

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

// One review in the list: the new dot, stars, title and the response state, two lines of the
// text and the meta line, on a card that is highlighted when selected.
class StoreReviewRow : public QAbstractButton {
    Q_OBJECT
public:
    StoreReviewRow(const StoreCustomerReview &review, bool isNew, bool selected, QWidget *parent = nullptr);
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

// "(제목 없음)" for a review without a title.
QString storeReviewTitle(const StoreCustomerReview &review);
