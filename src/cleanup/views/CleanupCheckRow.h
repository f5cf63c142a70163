#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class VeskLabel;
class VeskSymbolButton;

// A box on the inset fill with corners of radius 6 and the given padding: the log and the empty
// states sit on it.
class CleanupInsetBox : public QWidget {
    Q_OBJECT
public:
    CleanupInsetBox(QWidget *content, int padding, int minimumHeight, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// One row of the checkable folder lists (project caches, archives): a checkbox, the title with
// an optional red note, the path under it, the size at the trailing edge and a button that
// shows the folder in the file manager; a hairline under every row but the last.
class CleanupCheckRow : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        bool isOn = false;
        std::function<void(bool)> setOn;
        QString title;
        QString subtitle;
        QString sizeText;
        bool isEnabled = true;
        std::optional<QString> badge;
        QString disabledHelp;
        bool showsDivider = false;
        std::function<void()> onReveal;
    };

    explicit CleanupCheckRow(Setup setup, QWidget *parent = nullptr);

    QCheckBox *checkBox() const { return m_check; }
    VeskLabel *titleLabel() const { return m_title; }
    VeskLabel *badgeLabel() const { return m_badge; }
    VeskSymbolButton *revealButton() const { return m_reveal; }
    bool showsDivider() const { return m_divider; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCheckBox *m_check = nullptr;
    VeskLabel *m_title = nullptr;
    VeskLabel *m_badge = nullptr;
    VeskSymbolButton *m_reveal = nullptr;
    bool m_divider = false;
};
