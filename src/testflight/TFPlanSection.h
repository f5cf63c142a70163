#pragma once

#include <QList>
#include <QString>

#include <variant>

// One group of the pending TestFlight changes as the plan panel lists them: a build, a group or
// the beta review detail, with one item per change. Item ids are the plan keys handed back to
// TFChanges::discardPlanItems.
struct TFPlanSection {
    enum class Tone { added, removed, changed };
    // A text shown as its old and its new form.
    struct Change {
        QString id;
        QString label;
        QString from;
        QString to;
        friend bool operator==(const Change &, const Change &) = default;
    };
    // A change summed up in one line.
    struct Info {
        QString id;
        QString label;
        QString detail;
        Tone tone = Tone::changed;
        friend bool operator==(const Info &, const Info &) = default;
    };
    using Item = std::variant<Change, Info>;

    QString id;
    QString title;
    QString subtitle;
    QList<Item> items;
    friend bool operator==(const TFPlanSection &, const TFPlanSection &) = default;
};
