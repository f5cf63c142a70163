#pragma once

#include <QWidget>

class VeskLabel;
class QVBoxLayout;

// The titled panel of the build screens: a sunken header with the title and an optional
// accessory at its trailing edge, a hairline, and the content padded 16 on every side, on the
// surface colour inside a rounded outline.
class DeskPanel : public QWidget {
    Q_OBJECT
public:
    DeskPanel(const QString &title, QWidget *accessory, QWidget *content, QWidget *parent = nullptr);
    QString title() const;
    QWidget *content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VeskLabel *m_title;
    QWidget *m_header;
    QWidget *m_content;
};
