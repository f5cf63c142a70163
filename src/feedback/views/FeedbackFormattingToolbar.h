#pragma once

#include "feedback/views/FeedbackEditorController.h"
#include "kit/VeskPalette.h"

#include <QAbstractButton>
#include <QHash>
#include <QWidget>

class VeskLabel;

// One icon button of the formatting toolbar: a symbol in a 28 × 24 box (both grow with the text
// size) on a pale accent fill while its format is on.
class FeedbackToolbarIcon : public QAbstractButton {
    Q_OBJECT
public:
    FeedbackToolbarIcon(const QString &symbol, const QString &help, QWidget *parent = nullptr);
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // The colour while not active (secondary text unless set).
    void setIdleColor(VeskColor color);
    const QString &symbol() const { return m_symbol; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    bool m_active = false;
    VeskColor m_idle = VeskColor::inkSecondary;
};

// A preset width of the selected image; current when the image already has that width.
class FeedbackPresetButton : public QAbstractButton {
    Q_OBJECT
public:
    FeedbackPresetButton(FeedbackEditorController::ImageSize size, QWidget *parent = nullptr);
    FeedbackEditorController::ImageSize size() const { return m_size; }
    void setCurrent(bool current);
    bool isCurrent() const { return m_current; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FeedbackEditorController::ImageSize m_size;
    bool m_current = false;
};

// The row over the feedback body: bold, italic, underline, strike-through, the two lists,
// inserting an image and clearing formats, and, while one image is selected, its width.
class FeedbackFormattingToolbar : public QWidget {
    Q_OBJECT
public:
    explicit FeedbackFormattingToolbar(FeedbackEditorController &controller, QWidget *parent = nullptr);

    FeedbackToolbarIcon *icon(const QString &symbol) const { return m_icons.value(symbol); }
    QWidget *imageSizeBar() const { return m_sizeBar; }
    FeedbackToolbarIcon *minusButton() const { return m_minus; }
    FeedbackToolbarIcon *plusButton() const { return m_plus; }
    QList<FeedbackPresetButton *> presetButtons() const { return m_presets; }
    VeskLabel *widthLabel() const { return m_widthLabel; }
    static QString widthText(double width);

private:
    void refresh();
    FeedbackToolbarIcon *addIcon(const QString &symbol, const QString &help, std::function<void()> action);
    void addDivider();

    FeedbackEditorController &m_controller;
    QHash<QString, FeedbackToolbarIcon *> m_icons;
    QWidget *m_sizeBar = nullptr;
    FeedbackToolbarIcon *m_minus = nullptr;
    FeedbackToolbarIcon *m_plus = nullptr;
    QList<FeedbackPresetButton *> m_presets;
    VeskLabel *m_widthLabel = nullptr;
};
