#include "play/PlayStoreTrackChoice.h"

#include <QCoreApplication>

PlayStoreTrackChoice PlayStoreTrackChoice::fromTrackName(const QString &trackName) {
    const QString last = trackName.section(QLatin1Char(':'), -1);
    if (last == QLatin1String("production"))
        return production();
    if (last == QLatin1String("qa"))
        return internal();
    if (last == QLatin1String("beta"))
        return open();
    return closed(trackName);
}

QString PlayStoreTrackChoice::trackName() const {
    switch (kind) {
    case Kind::internal: return QStringLiteral("qa");
    case Kind::open: return QStringLiteral("beta");
    case Kind::production: return QStringLiteral("production");
    case Kind::closed: return closedName;
    }
    return {};
}

QString PlayStoreTrackChoice::menuTitle() const { return kind == Kind::closed ? closedName : title(kind); }

QString PlayStoreTrackChoice::title(Kind kind) {
    switch (kind) {
    case Kind::internal: return QCoreApplication::translate("PlayStoreTrackChoice", "내부 테스트");
    case Kind::open: return QCoreApplication::translate("PlayStoreTrackChoice", "공개 테스트");
    case Kind::production: return QCoreApplication::translate("PlayStoreTrackChoice", "프로덕션");
    case Kind::closed: return QCoreApplication::translate("PlayStoreTrackChoice", "닫힌 테스트");
    }
    return {};
}
