#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QLineEdit;
class VeskLabel;

// The one-line field for an app's package name, with its format message beside it. What is typed
// is handed on only when the user is done with it (Return or leaving the field), never per key:
// a new package name drops what belonged to the previous app.
class PlayPackageNameField : public QWidget {
    Q_OBJECT
public:
    explicit PlayPackageNameField(QWidget *parent = nullptr);

    // The placeholder and the example of the format message.
    static QString sample();
    // None for an empty text (blanks only) or a well-formed name.
    static std::optional<QString> validationMessage(const QString &text);

    QString text() const;
    // The text as it stands for the caller now; the field shows it and compares against it.
    void setCommittedText(const QString &text);
    QLineEdit *edit() const { return m_edit; }
    VeskLabel *messageLabel() const { return m_message; }

signals:
    // The user finished typing a text other than the committed one.
    void committed(const QString &text);

private:
    void refreshMessage();

    QWidget *m_frame = nullptr;
    QLineEdit *m_edit;
    VeskLabel *m_message;
    QString m_committed;
};
