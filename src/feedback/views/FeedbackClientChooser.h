#pragma once

#include "feedback/FeedbackMail.h"

#include <QAbstractButton>
#include <QHash>
#include <QWidget>

// One way of sending in the chooser: icon, name and a line on what happens, marked when it is
// the one used last.
class FeedbackClientRow : public QAbstractButton {
    Q_OBJECT
public:
    FeedbackClientRow(FeedbackMail::MailClient client, QWidget *parent = nullptr);
    FeedbackMail::MailClient client() const { return m_client; }
    void setCurrent(bool current);
    bool isCurrent() const { return m_current; }
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FeedbackMail::MailClient m_client;
    bool m_current = false;
    QWidget *m_check;
};

// The popover of the send button: "where do you write the mail?" and the four ways.
class FeedbackClientChooser : public QWidget {
    Q_OBJECT
public:
    explicit FeedbackClientChooser(QWidget *parent = nullptr);
    void setCurrentClient(FeedbackMail::MailClient client);
    FeedbackClientRow *row(FeedbackMail::MailClient client) const { return m_rows.value(client); }
    // Shows the popover under anchor, its arrow side on top.
    void popUp(QWidget *anchor);

signals:
    void chosen(FeedbackMail::MailClient client);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QHash<FeedbackMail::MailClient, FeedbackClientRow *> m_rows;
};
