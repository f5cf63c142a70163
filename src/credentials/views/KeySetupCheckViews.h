#pragma once

#include "credentials/KeySetupCheck.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class KeySetupChecker;
class QHBoxLayout;
class QVBoxLayout;
class VeskClickField;
class VeskFilledButton;
class VeskLabel;
class VeskSelectableText;
class VeskStatusIcon;

namespace KeySetupCheckText {
// The words, tone and colour a state is shown with.
QString text(const KeySetupCheck::State &state);
} // namespace KeySetupCheckText

// The button that runs the live check of one key, followed by the last report's count and time.
class KeySetupCheckBar : public QWidget {
    Q_OBJECT
public:
    KeySetupCheckBar(KeySetupChecker &checker, KeySetupCheck::Source source, int stepCount, QWidget *parent = nullptr);

    void setSource(KeySetupCheck::Source source) { m_source = std::move(source); }
    VeskFilledButton *button() const { return m_button; }
    VeskLabel *hint() const { return m_hint; }
    VeskLabel *countLine() const { return m_count; }
    VeskLabel *timeLine() const { return m_time; }

private:
    void refresh();

    QPointer<KeySetupChecker> m_checker;
    KeySetupCheck::Source m_source;
    int m_stepCount;
    VeskFilledButton *m_button;
    VeskLabel *m_hint;
    VeskLabel *m_count;
    VeskLabel *m_time;
    bool m_wasChecking = false;
};

// A small tinted box saying in words how one step stands.
class KeySetupStepStatus : public QWidget {
    Q_OBJECT
public:
    explicit KeySetupStepStatus(KeySetupCheck::State state, QWidget *parent = nullptr);
    const KeySetupCheck::State &state() const { return m_state; }
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KeySetupCheck::State m_state;
    VeskSelectableText *m_text;
};

// One numbered step of a key guide: opens and closes on a click on its header (one step of a
// guide is open at a time) and shows the step's detail, link and check state while open.
class KeyGuideStepRow : public QWidget {
    Q_OBJECT
public:
    struct Binding {
        std::function<std::optional<int>()> get;
        std::function<void(std::optional<int>)> set;
    };

    KeyGuideStepRow(int number, QString title, QString summary, QString detail, std::optional<QUrl> link,
                    std::optional<QString> linkTitle, std::optional<KeySetupCheck::State> status, Binding expandedStep,
                    QWidget *parent = nullptr);

    int number() const { return m_number; }
    bool isOpen() const;
    // Re-reads the binding (the guide calls it after any step changed it).
    void sync();
    void setStatus(std::optional<KeySetupCheck::State> status);
    void clickHeader();
    // The step's title line, which opens and closes it.
    VeskClickField *header() const { return m_header; }
    QWidget *badge() const { return m_badge; }
    QWidget *body() const { return m_body; }
    QWidget *linkButton() const { return m_linkButton; }
    KeySetupStepStatus *statusView() const { return m_statusView; }

signals:
    void expandedStepChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuildBadge();

    int m_number;
    std::optional<KeySetupCheck::State> m_status;
    Binding m_binding;
    VeskClickField *m_header;
    QHBoxLayout *m_headerLayout;
    QWidget *m_badge = nullptr;
    QWidget *m_chevron;
    QWidget *m_body;
    QVBoxLayout *m_bodyLayout;
    KeySetupStepStatus *m_statusView = nullptr;
    QWidget *m_linkButton = nullptr;
};

enum class VeskColor;
class QLabel;

// The guides' chevron: points right, and turns a quarter clockwise while its part is open.
class KeyGuideChevron : public QWidget {
public:
    KeyGuideChevron(double points, VeskColor color, QWidget *parent);
    void setOpen(bool open);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_points;
    VeskColor m_color;
    bool m_open = false;
};

// The one-point line in the hairline colour between the parts of a guide.
QWidget *keyGuideDivider(QWidget *parent);

// A wrapping rich-text label for our own guide texts, following the text scale and theme.
QLabel *keyGuideRichLabel(const QString &html, double points, VeskColor color, QWidget *parent);

// Our own guide texts with **bold** and `code` marks, as rich text with everything else escaped.
QString keyGuideMarkdown(const QString &text);
