#include "appstoreconnect/views/AppleAPIKeyManagerParts.h"

#include "appstoreconnect/AppleConnectClient.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QVBoxLayout>

namespace AppleAPIKeyManagerParts {

bool keyFileMissing(const AppleConnectCredentials &set) { return set.keyPath.isEmpty() || !QFileInfo::exists(set.keyPath); }

QString shownName(const AppleConnectCredentials &set) { return set.label.isEmpty() ? set.keyID : set.label; }

QString teamLine(const AppleConnectCredentials &set) {
    return set.teamName.isEmpty() ? set.teamID : set.teamName + QStringLiteral(" \u00B7 ") + set.teamID;
}

bool isCredentialFailure(const std::exception &error) {
    const auto *client = dynamic_cast<const AppleConnectClient::ClientError *>(&error);
    if (!client)
        return false;
    using Kind = AppleConnectClient::ClientError::Kind;
    switch (client->kind()) {
    case Kind::tokenFailed:
    case Kind::missingCredentials:
    case Kind::keyUnreadable: return true;
    case Kind::http: return client->status() == 401 || client->status() == 403;
    case Kind::emptyProfileData:
    case Kind::listIncomplete: break;
    }
    return false;
}

QString failureReason(const std::exception &error) {
    QString reason = AppleConnectClient::userMessage(error).trimmed();
    // The reason stands before what the user can do, so it has to close as a sentence. Japanese and
    // Chinese close theirs with their own marks, and Apple's English detail may close with none.
    static constexpr QStringView sentenceEnds = u".!?\u3002\uFF01\uFF1F\uFF0E";
    if (!reason.isEmpty() && !sentenceEnds.contains(reason.back()))
        //: The mark that closes a sentence in the language shown.
        reason += QCoreApplication::translate("AppleAPIKeyManagerParts", ".");
    return reason;
}

VeskLabel *wrapped(const QString &text, double points, QFont::Weight weight, VeskColor color, QWidget *parent) {
    auto *label = new VeskLabel(text, points, weight, color, parent);
    label->setWrap(true);
    return label;
}

Panel::Panel(QWidget *parent) : QWidget(parent) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
}

QVBoxLayout *Panel::column() const { return static_cast<QVBoxLayout *>(layout()); }

void Panel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    VeskStyle::fillAndStroke(p, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14), VeskPalette::surface(),
                             VeskPalette::hairline());
}

} // namespace AppleAPIKeyManagerParts
