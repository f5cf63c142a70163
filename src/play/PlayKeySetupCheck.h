#pragma once

#include "credentials/KeySetupCheck.h"

#include <QUrl>

#include <exception>

class PlayEditGate;
class PlayHTTP;

// The Google Play half of the live key check: loads the key, gets a token, opens a temporary
// edit for the package (committing nothing), reads its builds and deletes the edit. Sends
// nothing while another Play edit is open.
namespace PlayKeySetupCheck {

// Stands in for the package when none is given, so the edit insert still tests API and key.
inline const QString probePackage = QStringLiteral("com.dovenrik.setupcheck.probe");

QCoro::Task<KeySetupCheck::Report> checkPlay(QString packageName, KeySetupCheck::AccountLoader loader, PlayEditGate &gate,
                                             QDateTime date, QUrl baseURL);

QString tokenFailureText(const std::exception &error);
void applyPlayError(const std::exception &error, bool hasPackage, const QString &email, KeySetupCheck::Steps &steps);

} // namespace PlayKeySetupCheck
