#pragma once

#include <QString>

class QWidget;

// The keys on a part of a screen that is made anew. Noted before the old part goes, they land on
// the new part's control of the same name, else on its first control: the control they were on
// went with the old part and took them along, and a screen reader's user was left on nothing.
// Read from the part's window, so a part made anew under a dialog gets them back as it closes.
class KeysAcrossRebuild {
public:
    explicit KeysAcrossRebuild(const QWidget *oldPart);

    // Puts the keys in newPart if they were in the old part and are not in newPart already (a
    // control the new part kept keeps them).
    void land(QWidget *newPart) const;

    // The control the keys start on in part: the first in the Tab order that can take them. A
    // scroll area that only frames the part takes the focus for its scroll keys, but to a screen
    // reader it is a nameless filler: it is chosen only where the part holds no other control.
    static QWidget *firstControl(const QWidget *part);

private:
    bool m_inside = false;
    QString m_name;
};
