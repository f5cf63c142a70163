#include "play/PlayStoreTrackChoice.h"

#include <QCoreApplication>

PlayStoreTrackChoice PlayStoreTrackChoice::fromTrackName(const QString &trackName) {
    // Form-factor tracks ("wear:production") are classified by their last non-empty piece.
    const QStringList pieces = trackName.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString last = pieces.isEmpty() ? trackName : pieces.last();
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

QString PlayStoreTrackChoice::kindID() const {
    switch (kind) {
    case Kind::internal: return QStringLiteral("internalTesting");
    case Kind::open: return QStringLiteral("openTesting");
    case Kind::production: return QStringLiteral("production");
    case Kind::closed: return QStringLiteral("closed");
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
