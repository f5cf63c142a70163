#pragma once

#include <QVBoxLayout>
#include <QWidget>

class VeskLabel;

// A titled panel of the build forms: the title and an optional accessory at the far end of its
// header, a hairline, then the padded content; the surface colour, a one-point outline and
// corners of radius 8. It takes the width it is given.
class DeskPanel : public QWidget {
    Q_OBJECT
public:
    explicit DeskPanel(const QString &title, QWidget *accessory = nullptr, QWidget *parent = nullptr);
    QVBoxLayout *contentLayout() const { return m_content; }
    void addContent(QWidget *widget) { m_content->addWidget(widget); }
    VeskLabel *titleLabel() const { return m_title; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VeskLabel *m_title;
    QWidget *m_divider;
    QVBoxLayout *m_content;
};
