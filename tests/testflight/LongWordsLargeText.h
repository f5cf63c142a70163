#pragma once

#include "kit/VeskSettings.h"
#include "kit/VeskTextScale.h"
#include "platform/Defaults.h"
#include "support/DisplayLanguage.h"
#include "support/ShownTexts.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

// The TestFlight pages as a reader of Spanish, whose words run long, sees them at the largest
// text size: the language's catalogue and locale as start-up installs them, and the size as the
// settings store holds it. Make the widgets after this and drop them before it.
class LongWordsLargeText {
public:
    LongWordsLargeText() {
        VeskSettings::instance().use(&m_defaults);
        m_defaults.setNumber(VeskSettings::textScaleKey, VeskTextScale::largest);
    }
    ~LongWordsLargeText() { VeskSettings::instance().use(nullptr); }
    bool installed() const { return m_language.installed(); }

private:
    TestSupport::DisplayLanguage m_language{QStringLiteral("es")};
    QTemporaryDir m_dir;
    Defaults m_defaults{m_dir.filePath(QStringLiteral("defaults.json"))};
};

// Lets every round of layout requests run, as the event loop does before the next frame.
inline void settleLayouts() {
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The texts widget paints cut short: ending in "…", or running past room (widget's own rect
// when empty), where whatever paints it is clipped.
inline QStringList cutTexts(QWidget *widget, QRectF room = {}) {
    if (room.isEmpty()) room = QRectF(QPointF(), widget->size());
    QStringList cut;
    for (const ShownTexts::Run &run : ShownTexts::paintedRuns(widget))
        if (run.text.trimmed().endsWith(QChar(0x2026)) || run.box.left() < room.left() - 0.5 ||
            run.box.right() > room.right() + 0.5)
            cut << run.text;
    return cut;
}

// The painted lines, in the order drawn, joined by spaces: what a reader reads of wrapped texts.
inline QString paintedText(QWidget *widget) {
    QStringList lines;
    for (const ShownTexts::Run &run : ShownTexts::paintedRuns(widget)) lines << run.text.trimmed();
    return lines.join(QLatin1Char(' '));
}
