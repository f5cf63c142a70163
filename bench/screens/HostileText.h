#pragma once

// Text from outside made to cost what it likes: a run of combining marks of two classes, which
// composing must sort into order. A cloned project can declare a library of such a name, and a
// store can hand over a review or a profile of one.
#include <QString>

namespace HostileText {

inline QString marks(int count = 60000) {
    QString run;
    run.reserve(count);
    for (int i = 0; i < count; ++i)
        run += QChar(i % 2 ? 0x0323 : 0x0301);
    return run;
}

} // namespace HostileText
