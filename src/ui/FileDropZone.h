#pragma once

#include <QWidget>

// The rounded box a file is dropped on: it lights up in the accent while a file hovers over it
// and hands the first dropped file on (what kind of file it takes is the receiver's to judge).
// Its outline is solid, or dashed until a file is chosen (setHasFile).
class FileDropZone : public QWidget {
    Q_OBJECT
public:
    enum class Outline { solid, dashedUntilFilled };

    FileDropZone(double cornerRadius, Outline outline, QWidget *parent = nullptr);
    void setHasFile(bool hasFile);
    bool hasFile() const { return m_hasFile; }
    bool isDropTargeted() const { return m_targeted; }

signals:
    void fileDropped(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setTargeted(bool targeted);

    double m_cornerRadius;
    Outline m_outline;
    bool m_hasFile = false;
    bool m_targeted = false;
};
