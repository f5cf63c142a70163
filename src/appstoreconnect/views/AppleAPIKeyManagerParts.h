#pragma once

#include "appstoreconnect/AppleConnectCredentials.h"
#include "kit/VeskPalette.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <exception>

class QVBoxLayout;
class VeskLabel;

// What the parts of the API-keys tab share: how a stored key set reads, and the card that the
// detail's key card, introduction and key form sit in.
namespace AppleAPIKeyManagerParts {

bool keyFileMissing(const AppleConnectCredentials &set);
QString shownName(const AppleConnectCredentials &set);
QString teamLine(const AppleConnectCredentials &set);
// Whether an App Store Connect failure means the key itself was not accepted.
bool isCredentialFailure(const std::exception &error);
// Why a request to App Store Connect failed, in the words the request layer has for the user,
// ending as a sentence so what to do next can follow it.
QString failureReason(const std::exception &error);
VeskLabel *wrapped(const QString &text, double points, QFont::Weight weight, VeskColor color, QWidget *parent);

// A rounded panel in the card colour holding a column, as the detail's three cards sit.
class Panel : public QWidget {
public:
    explicit Panel(QWidget *parent);
    QVBoxLayout *column() const;

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace AppleAPIKeyManagerParts
