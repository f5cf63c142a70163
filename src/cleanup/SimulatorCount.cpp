#include "cleanup/SimulatorCount.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace SimulatorCount {

std::optional<int> parseUnavailableSimulatorCount(const QByteArray &output) {
    const qsizetype brace = output.indexOf('{');
    const QByteArray json = brace >= 0 ? output.mid(brace) : output;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue devices = document.object().value(QStringLiteral("devices"));
    if (!devices.isObject())
        return std::nullopt;
    int count = 0;
    for (const QJsonValue &runtime : devices.toObject()) {
        if (!runtime.isArray())
            continue;
        const QJsonArray list = runtime.toArray();
        if (!std::all_of(list.begin(), list.end(), [](const QJsonValue &device) { return device.isObject(); }))
            continue;
        for (const QJsonValue &device : list) {
            const QJsonValue available = device.toObject().value(QStringLiteral("isAvailable"));
            if (available.isBool() && !available.toBool())
                ++count;
        }
    }
    return count;
}

} // namespace SimulatorCount
