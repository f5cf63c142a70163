#pragma once

#include <QAbstractButton>
#include <QDateTime>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>

class QHBoxLayout;
class QVBoxLayout;
class TestFlightController;
class VeskSymbolButton;

// The small pieces every TestFlight page uses.

// A titled card: the symbol and title with a trailing slot at the right end, then the content.
class TFCard : public QWidget {
    Q_OBJECT
public:
    TFCard(const QString &title, const QString &symbol, QWidget *parent = nullptr);
    // Where a button or menu goes at the right end of the title row.
    QHBoxLayout *trailingLayout() const { return m_trailing; }
    QVBoxLayout *contentLayout() const { return m_content; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QHBoxLayout *m_trailing;
    QVBoxLayout *m_content;
};

// Marks an item whose change waits in the draft.
class TFPendingDot : public QWidget {
    Q_OBJECT
public:
    explicit TFPendingDot(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {6, 6}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A small square symbol button on an outlined card-coloured shape; its label is its hover help
// and accessible name.
class TFIconButton : public QAbstractButton {
    Q_OBJECT
public:
    TFIconButton(const QString &symbol, const QString &label, std::function<void()> action, QWidget *parent = nullptr);
    const QString &symbol() const { return m_symbol; }
    // The colour the symbol is drawn in: muted while disabled.
    QColor symbolColor() const;
    QSize sizeHint() const override { return {28, 26}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
};

// A list row as a button: its content padded on a rounded card, accent-soft and accent-outlined
// while selected. The whole card takes the click.
class TFRowButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TFRowButton(QWidget *parent = nullptr);
    QVBoxLayout *contentLayout() const { return m_content; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_content;
    bool m_selected = false;
};

// The parts of the TestFlight controller a view is drawn from, each told by its own signal: the
// controller's page, lists, draft and loading, its status line, and the desks' states.
enum class TFShown { page, lists, draft, loading, status, buildView, groupChoice, testers, feedback };

// Calls redraw, while context lives, whenever one of the parts named tells a change; a view
// names only the parts it reads, and redraws on no other.
void tfRedrawOn(TestFlightController &controller, std::initializer_list<TFShown> parts, QObject *context,
                const std::function<void()> &redraw);

// Reads all TestFlight data of the app again; disabled while a read runs.
VeskSymbolButton *tfReloadButton(TestFlightController &controller, QWidget *parent = nullptr);

