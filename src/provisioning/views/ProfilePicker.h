#pragma once

#include <QFileDialog>
#include <QStringList>

class QPushButton;

// The library's open panel for profiles: profile files and folders alike, several at a time.
// Qt's own dialog opens a folder where the user meant to pick it, and renames its button "열기"
// while one is selected; this one keeps "추가" and takes the selection as it stands, files and
// folders, while a double click still opens a folder.
class ProfilePicker : public QFileDialog {
    Q_OBJECT
public:
    explicit ProfilePicker(QWidget *parent = nullptr);

    // What the user picked; empty when the panel was cancelled.
    static QStringList pick(QWidget *parent);

    QPushButton *addButton() const { return m_add; }
    const QStringList &picked() const { return m_picked; }

    void accept() override;

private:
    void updateAddButton();

    QPushButton *m_add;
    QStringList m_picked;
};
