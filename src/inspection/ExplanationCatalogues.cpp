#include "inspection/ExplanationCatalogues.h"

#include <QCoreApplication>

namespace ExplanationCatalogues {

QString rowLabelText(const char *text) { return QCoreApplication::translate("ArtifactInspector", text); }

QString explanationText(const char *text) {
    const QString raw = QString::fromUtf8(text);
    for (const QChar c : raw) {
        if (c.unicode() > 0x7f)
            return QCoreApplication::translate("InspectionExplanation", text);
    }
    return raw;
}

} // namespace ExplanationCatalogues
