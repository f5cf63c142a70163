#pragma once

#include "kit/VeskPalette.h"

#include <QFont>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;
class VeskLabel;

// The small controls that every step of the iOS build form is made of, at the form's type sizes
// and following the text size.
namespace ExportFormParts {

VeskLabel *text(const QString &value, double points, VeskTint color, QWidget *parent, bool wrap = false,
                QFont::Weight weight = QFont::Normal);
QComboBox *picker(QWidget *parent);
// Only a click writes: setting the box from the form never writes back.
QCheckBox *checkbox(const QString &label, bool checked, QWidget *parent, std::function<void(bool)> apply);
// Set in the fixed-width face once it holds text, when asked.
QLineEdit *lineEdit(const QString &value, const QString &placeholder, const QString &name, QWidget *parent,
                    bool monospacedWhenFilled = false);

} // namespace ExportFormParts
