#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>

// A window as the height guard sees it. Frames are in screen coordinates with y growing
// downwards, so the top edge is y.
class GuardedWindow : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QRectF frame() const = 0;
    virtual void setFrame(const QRectF &frame) = 0;
    virtual bool inLiveResize() const = 0;
    virtual bool isFullScreen() const = 0;
    virtual bool isZoomed() const = 0;
    // The larger of the window's minimum frame height and the frame height of its minimum content.
    virtual double minimumFrameHeight() const = 0;
};

// Undoes growth in window height that a page change causes by itself: for 4 s after each page
// change a height growth at unchanged width is taken back, at most three times within any 2 s.
// The user's own resizes and every growth after that time stay.
class WindowHeightGuard : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<qint64()>;  // milliseconds
    using LogSink = std::function<void(const QString &line)>;

    explicit WindowHeightGuard(QObject *parent = nullptr);

    static WindowHeightGuard &shared();

    void setClock(Clock clock) { m_now = std::move(clock); }
    void setLogSink(LogSink sink) { m_log = std::move(sink); }

    void arm(const QString &screenName);
    void attach(GuardedWindow *window);
    GuardedWindow *window() const { return m_window.data(); }

    // Window events, delivered by the window's adapter.
    void acceptFrame();
    void windowDidMove();
    void windowDidResize();
    void fullScreenWillChange() { m_isInFullScreenTransition = true; }
    void fullScreenDidChange();

    const QRectF &settledFrame() const { return m_settledFrame; }
    const QString &screenName() const { return m_screenName; }
    int attachCount() const { return m_attachCount; }

    static constexpr qint64 armedDurationMs = 4000;
    static constexpr qint64 restoreWindowMs = 2000;

private:
    QPointer<GuardedWindow> m_window;
    QRectF m_settledFrame;
    QString m_screenName;
    qint64 m_armedUntil;
    QList<qint64> m_restoreTimes;
    bool m_isApplyingFrame = false;
    bool m_isInFullScreenTransition = false;
    int m_attachCount = 0;
    Clock m_now;
    LogSink m_log;
};
