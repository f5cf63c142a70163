#pragma once

#include <QDateTime>
#include <QWidget>

class QPainter;

#include <optional>

// A small "D-n" or "만료됨" badge for a profile or certificate that expires within 30 days or has
// expired; it shows nothing (and takes no room) otherwise. Its tooltip is the expiry date.
class ExpiryBadge : public QWidget {
    Q_OBJECT
public:
    ExpiryBadge(const std::optional<QDateTime> &expiry, const QDateTime &now, QWidget *parent = nullptr);
    // The badge text, or none when nothing is shown.
    const std::optional<QString> &text() const { return m_text; }
    bool isExpired() const { return m_expired; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The badge drawn into a list row's painter as the widget draws itself, left edge at x and
    // centred on centreY; returns its width (0 when there is nothing to show).
    static double paint(QPainter &painter, double x, double centreY, const std::optional<QDateTime> &expiry,
                        const QDateTime &now);
    // The width paint() takes; 0 when there is nothing to show.
    static double widthFor(const std::optional<QDateTime> &expiry, const QDateTime &now);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QString> m_text;
    bool m_expired = false;
};
