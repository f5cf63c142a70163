#pragma once

#include "inspection/InspectionExplanation.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

// The content of an explanation: title, optional code, summary, bullet lines and a caution,
// in a 380-point column that scrolls beyond 460 points.
class InspectionExplanationView : public QWidget {
    Q_OBJECT
public:
    explicit InspectionExplanationView(const InspectionExplanation &explanation, QWidget *parent = nullptr);
};

// The small (i) beside a section title. Pressing it opens the explanation in a popover under
// the button; pressing again, or anywhere else, closes it.
class ExplainInfoButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ExplainInfoButton(InspectionExplanation explanation, QWidget *parent = nullptr);

    bool isPresented() const { return m_popover && m_popover->isVisible(); }
    QWidget *popover() const { return m_popover; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void toggle();

    InspectionExplanation m_explanation;
    QPointer<QWidget> m_popover;
};
