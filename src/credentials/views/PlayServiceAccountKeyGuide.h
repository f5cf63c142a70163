#pragma once

#include "credentials/views/KeyGuide.h"

#include <QList>
#include <QUrl>

#include <functional>
#include <optional>

class QLineEdit;

// The guide to making a Google service-account key and giving it Play Console rights; with a key
// to check it also runs the live key check, with the package name it checks against above it.
class PlayServiceAccountKeyGuide : public KeyGuide {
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

    PlayServiceAccountKeyGuide(bool expanded, std::optional<CheckKey> checkKey, KeySetupCheck::Probes probes,
                               QWidget *parent = nullptr);

    static const QList<Step> &steps();
    static QUrl gettingStartedURL();

    QLineEdit *packageField() const { return m_packageField; }
    // The source checked now: the key with the package text as it stands.
    std::optional<KeySetupCheck::Source> currentSource() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    static void addClosing(QVBoxLayout *column, QWidget *owner);
    QString packageText() const;

    std::optional<CheckKey> m_key;
    QString m_packageText;
    bool m_didPrefill = false;
    QLineEdit *m_packageField = nullptr;
};
