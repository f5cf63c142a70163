#pragma once

#include "base/AppPlatform.h"

#include <QWidget>

#include <functional>
#include <optional>

class AppContext;
class QLabel;

// The start screen: one large card per platform. A click hands the platform to onSelect; under
// the cards one line reports jobs still in the queue.
class PlatformPickerView : public QWidget {
    Q_OBJECT
public:
    PlatformPickerView(AppContext &context, std::function<void(AppPlatform)> onSelect, QWidget *parent = nullptr);

    std::optional<AppPlatform> hoveredPlatform() const { return m_hovered; }
    // Hover changes as the pointer enters and leaves a card; a leave only clears its own card.
    void hoverEntered(AppPlatform platform);
    void hoverLeft(AppPlatform platform);
    QString queueNotice() const;
    void choose(AppPlatform platform);
    // The two cards, iOS first: buttons the keyboard reaches.
    QList<QWidget *> cards() const;
    void focusOtherCard(QWidget *card);
    // Gives both cards the size of the larger one's content (at least 320 × 300).
    void matchCardSizes();

    static QString queueNoticeText(int running, int queued);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refreshQueueNotice();

    AppContext &m_context;
    std::function<void(AppPlatform)> m_onSelect;
    std::optional<AppPlatform> m_hovered;
    QLabel *m_notice = nullptr;
    QList<QWidget *> m_cards;
};
