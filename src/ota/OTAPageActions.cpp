#include "ota/OTAPageActions.h"

#include "platform/FileReveal.h"
#include "platform/JsonReader.h"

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
    std::optional<QByteArray> icon = JsonReader(*inspection.store).optionalBase64(u"iconPNG");
    if (!icon || icon->isEmpty())
        return std::nullopt;
    return icon;
}

} // namespace OTAPageActions
