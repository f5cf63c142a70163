#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <utility>

// One message of a Qt Linguist catalogue (.ts) as the tests read it.
struct CatalogueMessage {
    QString context;
    QString source;
    QString comment;
    // The translation; for a numerus message its forms, one for each plural form of the language,
    // and translation the first of them.
    QString translation;
    QStringList forms;
    bool numerus = false;
    // The translation's type attribute: empty when finished, else "unfinished", "vanished" or
    // "obsolete" (the last two are texts the sources no longer ask for).
    QString type;
    bool finished = false;                    // translated and not marked unfinished, vanished or obsolete
    QList<std::pair<QString, int>> locations; // file as written in the catalogue, line

    bool active() const { return type != QLatin1String("vanished") && type != QLatin1String("obsolete"); }
    // The texts a check of placeholders and markup looks at: the translation, or every form.
    QStringList texts() const { return numerus ? forms : QStringList{translation}; }
};

struct Catalogue {
    QString language; // the TS element's language attribute ("en", "zh_Hans")
    QList<CatalogueMessage> messages;
};

inline Catalogue readCatalogue(const QString &path) {
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement()) continue;
        if (xml.name() == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            CatalogueMessage message;
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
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
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    if (message.numerus) {
                        // Each form is an element of its own; reading the whole element would
                        // glue them into one text.
                        while (xml.readNextStartElement()) {
                            if (xml.name() == QLatin1String("numerusform"))
                                message.forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
                            else
                                xml.skipCurrentElement();
                        }
                        message.translation = message.forms.value(0);
                    } else {
                        message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    }
                    bool filled = !message.translation.isEmpty();
                    for (const QString &form : std::as_const(message.forms)) filled = filled && !form.isEmpty();
                    message.finished = message.type.isEmpty() && filled;
                } else {
                    xml.skipCurrentElement();
                }
            }
            catalogue.messages.append(message);
        }
    }
    return catalogue;
}

inline QList<CatalogueMessage> catalogueMessages(const QString &path) { return readCatalogue(path).messages; }
