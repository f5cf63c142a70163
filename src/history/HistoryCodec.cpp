#include "history/HistoryCodec.h"

#include <QJsonDocument>

namespace HistoryCodec {

QByteArray encodeCompact(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

} // namespace HistoryCodec
