#pragma once

#include "kit/ToastNote.h"
#include "platform/DelayTimer.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

class VeskLabel;

// One toast: symbol and message (at most two lines) on the surface with a tinted border. Whoever
// shows a new one says it (VeskAccessible::announce), as ToastOverlay does: a view made again for
// the same toast says nothing new.
class ToastView : public QWidget {
    Q_OBJECT
public:
    ToastView(const QString &message, VeskTint color, const QString &icon, QWidget *parent = nullptr);
    VeskLabel *messageLabel() const { return m_message; }
    // The size to place it at by hand in room points of width: its own width where that fits,
    // else the room, and the height its message takes at that width.
    QSize sizeWithin(int room) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VeskTint m_color;
    QString m_icon;
    VeskLabel *m_message;
};

// A toast for a long operation: loading indicator, title, optional detail and progress bar. It has
// no timer; the screen that shows it decides when it goes.
class ProgressToastView : public QWidget {
    Q_OBJECT
public:
    ProgressToastView(const QString &title, std::optional<QString> detail = std::nullopt,
                      std::optional<double> progress = std::nullopt, QWidget *parent = nullptr);
    // The text of the work under way, which a long run moves on ("… 2 / 5").
    void setTitle(const QString &title);
    QString title() const;
    void setDetail(std::optional<QString> detail);
    void setProgress(std::optional<double> progress);
    // The bar's value now: progress clamped to 0…1 (the bar animates towards it).
    std::optional<double> shownProgress() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VeskLabel *m_title;
    VeskLabel *m_detail;
    QWidget *m_bar;
    std::optional<double> m_progress;
    QVariantAnimation m_barAnimation;
    double m_barValue = 0;
};

// Shows the note it holds at the top of its host, sliding in, and clears it after the duration
// (seconds) unless it was replaced or cleared meanwhile. Each new note restarts the timer.
class ToastOverlay : public QWidget {
    Q_OBJECT
public:
    explicit ToastOverlay(QWidget *host, double durationSeconds = 3);

    void setNote(const std::optional<ToastNote> &note);
    std::optional<ToastNote> note() const { return m_note; }
    void clear() { setNote(std::nullopt); }
    ToastView *view() const { return m_view; }

signals:
    // The note changed, by the screen or by the timer (then to none).
    void noteChanged(const std::optional<ToastNote> &note);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    void slide(bool in);

    QPointer<QWidget> m_host;
    int m_durationMs;
    std::optional<ToastNote> m_note;
    ToastView *m_view = nullptr;
    ToastView *m_leaving = nullptr;
    DelayTimer m_timer;
    QVariantAnimation m_slide;
    bool m_clearingByTimer = false;
};
