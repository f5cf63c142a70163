#pragma once

#include "kit/VeskPalette.h"

#include <QWidget>

class VeskSelectableText;

// One loose message of an inspection: a short marker, then the message in its colour,
// selectable and wrapping under itself while the marker stays on the first line.
class InspectionMessageLine : public QWidget {
    Q_OBJECT
public:
    InspectionMessageLine(const QString &marker, const QString &text, VeskTint color, QWidget *parent = nullptr);

    QString marker() const { return m_marker; }
    VeskSelectableText *textLabel() const { return m_text; }

private:
    void restyle();

    QString m_marker;
    QWidget *m_markerCell;
    VeskSelectableText *m_text;
};
