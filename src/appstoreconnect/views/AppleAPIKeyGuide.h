#pragma once

#include "appstoreconnect/AppleConnectCredentials.h"
#include "credentials/KeySetupCheck.h"

#include <QList>
#include <QUrl>
#include <QWidget>

#include <optional>

class KeyGuideStepRow;
class KeySetupCheckBar;
class KeySetupChecker;
class VeskLabel;

// The collapsible guide to making an App Store Connect team API key and finding its Issuer ID,
// Key ID and Team ID. Given a key, it also runs the live key check and shows each step's state;
// a new report opens the first step that needs attention.
class AppleAPIKeyGuide : public QWidget {
    Q_OBJECT
public:
    struct Step {
        QString title;
        QString summary;
        QString detail;
        std::optional<QUrl> link;
        std::optional<QString> linkTitle;
    };

    AppleAPIKeyGuide(bool expanded, std::optional<AppleConnectCredentials> credentials, KeySetupCheck::Probes probes,
                     QWidget *parent = nullptr);

    static const QList<Step> &steps();
    static QUrl apiKeysPageURL();
    static QUrl accountPageURL();

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // How narrow the guide can be with its steps open, whether or not they are open now: a
    // screen deciding where the guide goes must not change its mind when the guide opens.
    int openMinimumWidth();
    // The key to check; the checker keeps its report only while the key stays the same.
    void setCredentials(const std::optional<AppleConnectCredentials> &credentials);
    KeySetupChecker &checker() const { return *m_checker; }
    std::optional<int> expandedStep() const { return m_expandedStep; }
    KeySetupCheckBar *checkBar() const { return m_bar; }
    VeskLabel *headerCount() const { return m_headerCount; }
    const QList<KeyGuideStepRow *> &stepRows() const { return m_rows; }

signals:
    void expandedChanged(bool expanded);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyReport();
    std::optional<KeySetupCheck::Source> source() const;

    bool m_expanded;
    std::optional<AppleConnectCredentials> m_credentials;
    KeySetupChecker *m_checker;
    std::optional<int> m_expandedStep;
    std::optional<QDateTime> m_lastReportTime;
    QWidget *m_divider;
    QWidget *m_body;
    QWidget *m_chevron;
    VeskLabel *m_headerCount;
    QWidget *m_checkArea;
    KeySetupCheckBar *m_bar = nullptr;
    QList<KeyGuideStepRow *> m_rows;
};
