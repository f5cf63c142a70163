#pragma once

#include "ui/VeskPrimitives.h"

#include <QHBoxLayout>

// Small builders the queue panel's parts share.
namespace JobQueueWidgets {

// An outline button with a symbol from the symbol table (none for an empty name).
inline VeskOutlineButton *outlineButton(const QString &text, const QString &symbol, bool danger, QWidget *parent,
                                        double height = 28) {
    auto *b = new VeskOutlineButton(text, danger, height, parent);
    if (!symbol.isEmpty())
        b->setSymbol(symbol);
    return b;
}

} // namespace JobQueueWidgets
