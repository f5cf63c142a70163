#pragma once

#include <QDialog>

class QLabel;

// "Dovenrik 정보": the program's icon, name and version. The box is as large as its content at
// the current text size, and wide enough that the window title is never cut short.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(const QString &versionDescription, QWidget *parent = nullptr);
    QLabel *versionLabel() const { return m_version; }

private:
    void fitToContent();

    QLabel *m_version;
};
