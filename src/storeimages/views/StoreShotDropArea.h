#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QVBoxLayout;

// Where files from the file manager can be dropped onto a shot list. While files are dragged
// over it, a dashed frame tells whether they would be taken (accent) or not (danger) and where
// they would go; a drop that cannot be taken is refused. Drags of anything but local files are
// left alone, so the shot lists inside keep their own reorder drags.
class StoreShotDropArea : public QWidget {
    Q_OBJECT
public:
    // acceptable: whether a drop would be taken now; label: the overlay's text for that answer.
    StoreShotDropArea(std::function<bool()> acceptable, std::function<QString(bool acceptable)> label,
                      QWidget *parent = nullptr);

    QVBoxLayout *contentLayout() const { return m_content; }
    bool isTargeted() const { return m_targeted; }
    QWidget *overlay() const { return m_overlay; }
    QString overlayText() const;
    bool overlayAcceptable() const;

    // The file panel beside the drop: PNG and JPEG files, several or one, chosen for the list
    // shown when it opened; chosen is told the files (never none) while parent still exists.
    static void openFilePanel(QWidget *parent, const QString &title, bool several,
                              std::function<void(const QStringList &paths)> chosen);

signals:
    // The dropped local files, in drop order.
    void filesDropped(const QStringList &paths);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setTargeted(bool targeted);

    std::function<bool()> m_acceptable;
    std::function<QString(bool)> m_label;
    QVBoxLayout *m_content;
    QWidget *m_overlay;
    bool m_targeted = false;
};
