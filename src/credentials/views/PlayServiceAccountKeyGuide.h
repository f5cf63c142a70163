#pragma once

#include "credentials/KeySetupCheck.h"

#include <QList>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class KeySetupCheckBar;
class KeySetupChecker;
class KeyGuideStepRow;
class QLineEdit;
class QVBoxLayout;
class VeskLabel;

// The collapsible guide to making a Google service-account key and giving it Play Console
// rights; with a key to check it also runs the live key check and shows each step's state.
class PlayServiceAccountKeyGuide : public QWidget {
    Q_OBJECT
public:
    struct CheckKey {
        QString id;
        QString packageName;
        KeySetupCheck::AccountLoader loadAccount;
        // When set, the guide's package field edits the caller's value.
        std::function<QString()> packageGet;
        std::function<void(const QString &)> packageSet;
        std::function<void(const KeySetupCheck::Report &)> onReport;
    };
    struct Step {
        int number;
        QString title;
        QString summary;
        QString detail;
        QUrl link;
        QString linkTitle;
    };

    PlayServiceAccountKeyGuide(bool expanded, std::optional<CheckKey> checkKey, KeySetupCheck::Probes probes,
                               QWidget *parent = nullptr);

    static const QList<Step> &steps();
    static QUrl gettingStartedURL();

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    KeySetupChecker &checker() const { return *m_checker; }
    std::optional<int> selectedStep() const { return m_selectedStep; }
    QLineEdit *packageField() const { return m_packageField; }
    KeySetupCheckBar *checkBar() const { return m_bar; }
    const QList<KeyGuideStepRow *> &stepRows() const { return m_rows; }
    VeskLabel *headerCount() const { return m_headerCount; }
    // The source checked now: the key with the package text as it stands.
    std::optional<KeySetupCheck::Source> currentSource() const;

signals:
    void expandedChanged(bool expanded);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyReport();
    QString packageText() const;

    bool m_expanded;
    std::optional<CheckKey> m_key;
    KeySetupChecker *m_checker;
    std::optional<int> m_selectedStep;
    QString m_packageText;
    bool m_didPrefill = false;
    std::optional<QDateTime> m_lastReportTime;
    QWidget *m_body;
    QWidget *m_chevron;
    VeskLabel *m_headerCount;
    QLineEdit *m_packageField = nullptr;
    KeySetupCheckBar *m_bar = nullptr;
    QList<KeyGuideStepRow *> m_rows;
};
