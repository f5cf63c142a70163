#include "ios/views/ExportFormParts.h"

#include "ios/IPAFormController.h"
#include "ui/FieldLength.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace ExportFormParts {

VeskLabel *text(const QString &value, double points, VeskTint color, QWidget *parent, bool wrap, QFont::Weight weight) {
    auto *label = new VeskLabel(value, points, weight, color, parent);
    label->setWrap(wrap);
    return label;
}

QComboBox *picker(QWidget *parent) {
    auto *combo = new QComboBox(parent);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    VeskStyle::follow(combo, [combo] { combo->setFont(VeskFont::scaled(12)); });
    return combo;
}

QCheckBox *checkbox(const QString &label, bool checked, QWidget *parent, std::function<void(bool)> apply) {
    auto *box = new QCheckBox(label, parent);
    box->setChecked(checked);
    VeskStyle::follow(box, [box] { box->setFont(VeskFont::scaled(12)); });
    // Only a click writes: setting the box from the form never writes back.
    QObject::connect(box, &QCheckBox::clicked, parent, [apply = std::move(apply)](bool on) { apply(on); });
    return box;
}

QLineEdit *lineEdit(const QString &value, const QString &placeholder, const QString &name, QWidget *parent,
                    bool monospacedWhenFilled) {
    auto *edit = new QLineEdit(value, parent);
    FieldLength::hold(edit, FieldLength::line);
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    auto apply = [edit, monospacedWhenFilled] {
        edit->setFont(VeskFont::scaled(12, QFont::Normal, monospacedWhenFilled && !edit->text().isEmpty()));
    };
    VeskStyle::follow(edit, apply);
    QObject::connect(edit, &QLineEdit::textChanged, edit, apply);
    return edit;
}

} // namespace ExportFormParts
