#include "ota/OTAPageActions.h"

#include "platform/FileReveal.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

namespace OTAPageActions {

void copyToPasteboard(const QString &text) {
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
}

void revealIfExists(const QString &path) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    FileReveal::instance().reveal({path});
}

std::optional<QByteArray> storeIcon(const ArtifactInspection &inspection) {
    if (!inspection.store)
        return std::nullopt;
    const QJsonValue icon = inspection.store->value(QStringLiteral("iconPNG"));
    if (!icon.isString())
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(icon.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return decoded.decoded;
}

} // namespace OTAPageActions
