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

// Some 2 MB of ordinary prose in lines, as a log or a page copied whole would be.
inline QString bulk(qsizetype bytes = 2 * 1024 * 1024) {
    const QString line = QStringLiteral("업데이트 후 사진이 더 빨리 열립니다. The photos open faster since the update.\n");
    QString text;
    text.reserve(bytes / 2 + line.size());
    while (text.size() * 2 < bytes)
        text += line;
    return text;
}

} // namespace HostileText
