#pragma once

#include "credentials/KeySetupCheck.h"

#include <QList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class KeyGuideStepRow;
class KeySetupCheckBar;
class KeySetupChecker;
class QVBoxLayout;
class VeskClickField;
class VeskLabel;

// The collapsible guide to making a store's API key: a header that opens and closes it, the live
// check of the key shown (with the store's own fields above its bar), the numbered steps of which
// one is open at a time, and the store's notes and links under them. A new finished check opens
// the first step that needs attention. Each store gives its texts, steps and notes and says which
// key is shown.
class KeyGuide : public QWidget {
    Q_OBJECT
public:
    struct Step {
        int number = 0;
        QString title;
        QString summary;
        QString detail;
        std::optional<QUrl> link;
        std::optional<QString> linkTitle;
    };
    struct Content {
        QString title;
        QList<Step> steps;
        // Adds the store's notes and links under the steps, into body.
        std::function<void(QVBoxLayout *body, QWidget *parent)> closing;
    };

    KeyGuide(bool expanded, Content content, KeySetupCheck::Probes probes, QWidget *parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // How narrow the guide can be with its steps open, whether or not they are open now: a
    // screen deciding where the guide goes must not change its mind when the guide opens.
    int openMinimumWidth();
    KeySetupChecker &checker() const { return *m_checker; }
    std::optional<int> expandedStep() const { return m_expandedStep; }
    KeySetupCheckBar *checkBar() const { return m_bar; }
    VeskLabel *headerCount() const { return m_headerCount; }
    VeskClickField *header() const { return m_header; }
    const QList<KeyGuideStepRow *> &stepRows() const { return m_rows; }
    // The key checked now; none while the guide only explains.
    virtual std::optional<KeySetupCheck::Source> currentSource() const = 0;

signals:
    void expandedChanged(bool expanded);
    // A check of the key shown has finished with a report not shown before.
    void checked(const KeySetupCheck::Report &report);

protected:
    // Hands the key shown now to the check bar and the checker; the check shows while there is one.
    void showSource();
    // Where a store puts the fields of its check, above the check bar; made with the first key.
    QVBoxLayout *checkFields();
    QWidget *body() const { return m_body; }
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyReport();

    bool m_expanded;
    int m_stepCount;
    KeySetupChecker *m_checker;
    std::optional<int> m_expandedStep;
    std::optional<QDateTime> m_lastReportTime;
    VeskClickField *m_header;
    QWidget *m_divider;
    QWidget *m_body;
    QWidget *m_chevron;
    VeskLabel *m_headerCount;
    QWidget *m_checkArea;
    QVBoxLayout *m_checkFields = nullptr;
    KeySetupCheckBar *m_bar = nullptr;
    QList<KeyGuideStepRow *> m_rows;
};
