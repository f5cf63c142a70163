#include "platform/PlatformWords.h"

#include "platform/Keychain.h"

#include <QCoreApplication>

#include <algorithm>

namespace PlatformWords {

Desktop current() {
#ifdef Q_OS_MACOS
    return Desktop::mac;
#else
    return Desktop::other;
#endif
}

QString revealInFileManager(Desktop desktop) {
    return desktop == Desktop::mac ? QCoreApplication::translate("PlatformWords", "Finder에서 보기")
                                   : QCoreApplication::translate("PlatformWords", "파일 관리자에서 보기");
}

QString fileManagerName(Desktop desktop) {
    return desktop == Desktop::mac ? QStringLiteral("Finder") : QCoreApplication::translate("PlatformWords", "파일 관리자");
}

QString fileManagerNameIn(const QString &sentence, Desktop desktop) {
    if (desktop == Desktop::mac) return fileManagerName(desktop);
    const bool korean =
        std::any_of(sentence.begin(), sentence.end(), [](QChar c) { return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3; });
    return korean ? QStringLiteral("파일 관리자") : fileManagerName(desktop);
}

QString macWithXcodeNeeded() {
    return QCoreApplication::translate("PlatformWords", "Xcode 가 설치된 Mac 이 필요합니다.");
}

QString certificateMakingPlace(Desktop desktop) {
    return desktop == Desktop::mac
               ? QCoreApplication::translate("PlatformWords", "Xcode › 설정 › 계정 › 인증서 관리에서")
               : QCoreApplication::translate("PlatformWords", "Apple Developer 웹사이트의 인증서 페이지에서");
}

QString thisComputer(Desktop desktop) {
    return desktop == Desktop::mac ? QCoreApplication::translate("PlatformWords", "이 Mac")
                                   : QCoreApplication::translate("PlatformWords", "이 컴퓨터");
}

QString thisComputer(Particle particle, Desktop desktop) {
    const bool mac = desktop == Desktop::mac;
    switch (particle) {
    case Particle::at:
        return mac ? QCoreApplication::translate("PlatformWords", "이 Mac 에")
                   : QCoreApplication::translate("PlatformWords", "이 컴퓨터에");
    case Particle::onlyAt:
        return mac ? QCoreApplication::translate("PlatformWords", "이 Mac 에만")
                   : QCoreApplication::translate("PlatformWords", "이 컴퓨터에만");
    case Particle::from:
        return mac ? QCoreApplication::translate("PlatformWords", "이 Mac 에서")
                   : QCoreApplication::translate("PlatformWords", "이 컴퓨터에서");
    case Particle::of:
        return mac ? QCoreApplication::translate("PlatformWords", "이 Mac 의")
                   : QCoreApplication::translate("PlatformWords", "이 컴퓨터의");
    }
    return thisComputer(desktop);
}

QString storedOnThisComputer(Desktop desktop) {
    return desktop == Desktop::mac ? QCoreApplication::translate("PlatformWords", "이 Mac 에 있음")
                                   : QCoreApplication::translate("PlatformWords", "이 컴퓨터에 있음");
}

// Whole sentences rather than the tag and the machine filled in: the quoted tag, the machine and
// its particles change together, and the Mac's sentence also names the keychain.
QString onlyStoredCertificatesSignHere(Desktop desktop) {
    if (desktop == Desktop::mac)
        //: %1 is the keychain's short name: "키체인".
        return QCoreApplication::translate(
                   "PlatformWords", "「이 Mac 에 있음」 인증서만 이 Mac 에서 서명할 수 있습니다 (개인 키가 %1에 있음).")
            .arg(Keychain::shortName());
    return QCoreApplication::translate(
        "PlatformWords", "「이 컴퓨터에 있음」 인증서만 이 컴퓨터에서 서명할 수 있습니다 (개인 키가 있음).");
}

QString missingGradleText(MissingGradle where, Desktop desktop) {
    const bool mac = desktop == Desktop::mac;
    if (where == MissingGradle::noneFound)
        return mac ? QCoreApplication::translate(
                         "PlatformWords", "찾은 Gradle 이 없습니다. 프로젝트 gradlew 를 쓰거나 brew install gradle 로 설치하세요.")
                   : QCoreApplication::translate("PlatformWords", "찾은 Gradle 이 없습니다. 프로젝트 gradlew 를 쓰거나 "
                                                                  "gradle.org 에서 내려받아 PATH 에 두세요.");
    return mac ? QCoreApplication::translate("PlatformWords",
                                             "이 프로젝트에는 gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다. 프로젝트에 "
                                             "Gradle wrapper 를 넣거나 Gradle 을 brew install gradle 로 설치하세요.")
               : QCoreApplication::translate("PlatformWords",
                                             "이 프로젝트에는 gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다. 프로젝트에 "
                                             "Gradle wrapper 를 넣거나 Gradle 을 gradle.org 에서 내려받아 PATH 에 두세요.");
}

QString selectionModifiers(Desktop desktop) {
    return desktop == Desktop::mac ? QString(QChar(0x2318)) + QChar(0x00B7) + QChar(0x21E7) : QStringLiteral("Ctrl·Shift");
}

QString selectionClicks(Desktop desktop) {
    return desktop == Desktop::mac ? QCoreApplication::translate("PlatformWords", "⌘클릭 · ⇧클릭")
                                   : QCoreApplication::translate("PlatformWords", "Ctrl+클릭 · Shift+클릭");
}

QString optionKey(Desktop desktop) {
    return desktop == Desktop::mac ? QString(QChar(0x2325)) : QStringLiteral("Alt");
}

QStringList macOnlyWords() {
    return {QStringLiteral("Finder"), QStringLiteral("\u2318"), QStringLiteral("\u2325"),
            QStringLiteral("brew "),  QStringLiteral("이 Mac"), QStringLiteral("키체인")};
}

QString shortcut(const QKeySequence &keys, Desktop desktop) {
    if (desktop == current())
        return keys.toString(QKeySequence::NativeText);
    // The other desktop's spelling, for tests and for texts written for that desktop.
    if (desktop == Desktop::other)
        return keys.toString(QKeySequence::PortableText);
    QString text;
    for (int i = 0; i < keys.count(); ++i) {
        const QKeyCombination combination = keys[i];
        const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
        // Qt's Ctrl is the Mac's Command key.
        if (modifiers & Qt::MetaModifier)
            text += QChar(0x2303);
        if (modifiers & Qt::AltModifier)
            text += QChar(0x2325);
        if (modifiers & Qt::ShiftModifier)
            text += QChar(0x21E7);
        if (modifiers & Qt::ControlModifier)
            text += QChar(0x2318);
        text += QKeySequence(combination.key()).toString(QKeySequence::PortableText);
        if (i + 1 < keys.count())
            text += QLatin1String(", ");
    }
    return text;
}

} // namespace PlatformWords
