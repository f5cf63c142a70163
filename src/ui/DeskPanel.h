#pragma once

#include <QVBoxLayout>
#include <QWidget>

class VeskLabel;

// The titled panel of the build forms and tool pages: a sunken header with the title and an
// optional accessory at its trailing edge, a hairline, then the content padded 16 on every side,
// on the surface colour inside a one-point outline with corners of radius 8. It takes the width
// it is given.
class DeskPanel : public QWidget {
    Q_OBJECT
public:
    explicit DeskPanel(const QString &title, QWidget *accessory = nullptr, QWidget *parent = nullptr);
    // A panel around one content widget.
    static DeskPanel *wrapping(const QString &title, QWidget *accessory, QWidget *content, QWidget *parent = nullptr);

    QString title() const;
    VeskLabel *titleLabel() const { return m_title; }
    QVBoxLayout *contentLayout() const { return m_content; }
    void addContent(QWidget *widget) { m_content->addWidget(widget); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    VeskLabel *m_title = nullptr;
    QWidget *m_header = nullptr;
    QVBoxLayout *m_content = nullptr;
};
