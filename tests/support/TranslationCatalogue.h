#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

#include <utility>

// One message of a Qt Linguist catalogue (.ts) as the tests read it.
struct CatalogueMessage {
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool finished = false;                    // translated and not marked unfinished, vanished or obsolete
    QList<std::pair<QString, int>> locations; // file as written in the catalogue, line
};

inline QList<CatalogueMessage> catalogueMessages(const QString &path) {
    QList<CatalogueMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            CatalogueMessage message{context, {}, {}, {}, false, {}};
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    message.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("location")) {
                    message.locations.append({xml.attributes().value(QLatin1String("filename")).toString(),
                                              xml.attributes().value(QLatin1String("line")).toInt()});
                    xml.skipCurrentElement();
                } else if (xml.name() == QLatin1String("translation")) {
                    message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                    message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.append(message);
        }
    }
    return messages;
}
