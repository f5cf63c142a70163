#pragma once

#include <optional>

#include "history/BuildRecord.h"

#include <QAbstractButton>
#include <QWidget>

#include <optional>


#include "ui/VeskPrimitives.h"

// Small pieces of the history screen.

// The result badge's text and tone: 성공 success, 실패 failure, 취소 neutral.
namespace HistoryBadge {
VeskBadge::Tone tone(BuildRecord::Result result);
QString text(BuildRecord::Result result);
} // namespace HistoryBadge

// A filter chip: a capsule with a title and a count, accent-filled when selected.
class HistoryChip : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(bool selected READ isSelected)
public:
    HistoryChip(const QString &title, QWidget *parent = nullptr);
    // None when the records it would count could not be read: drawn as "?", never as 0.
    void setCount(std::optional<int> count);
    std::optional<int> count() const { return m_count; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override;
    // The title as the chip draws it: a long project title shortened in its middle.
    QString shownTitle() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont titleFont() const;
    QString countText() const;
    std::optional<int> m_count = 0;
    bool m_selected = false;
    // The title as last shortened, with what it was shortened for: asked at every size hint and
    // paint, and a project from outside may name itself with anything.
    struct Shown {
        QString title;
        QFont font;
        int width = 0;
        QString shown;
    };
    mutable std::optional<Shown> m_shown;
};

// A capsule with accent text on the soft accent fill (the subtitle chip, the unread badge).
class HistoryCapsuleLabel : public QWidget {
    Q_OBJECT
public:
    enum class Look { soft, filled };
    explicit HistoryCapsuleLabel(Look look, QWidget *parent = nullptr);
    void setText(const QString &text);
    const QString &text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
    QString m_text;
};
