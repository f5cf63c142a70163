#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>

// Words that differ between the desktops the program runs on. The Mac names its file manager
// (Finder) and writes its modifier keys as signs (⌘, ⌥); a Linux desktop has no Finder and its
// menus write "Ctrl+" and "Alt+", so help texts there use the same words as its menus.
namespace PlatformWords {

enum class Desktop { mac, other };
Desktop current();

// The title of the action that shows a file in the file manager.
QString revealInFileManager(Desktop desktop = current());
// The file manager's name, to be followed by a particle that fits both ("에서", "에"):
// "Finder" on the Mac, "파일 관리자" elsewhere.
QString fileManagerName(Desktop desktop = current());
// The same name for a place in sentence, in the sentence's own language: a text the display
// language's catalogue has not translated yet is Korean and takes the Korean name, where the
// catalogue's name would put "File Manager" inside a Korean sentence.
QString fileManagerNameIn(const QString &sentence, Desktop desktop = current());
// The machine the program runs on, as texts say "stored on this …": "이 Mac", "이 컴퓨터".
QString thisComputer(Desktop desktop = current());
// The particles that follow the machine in the program's sentences.
enum class Particle { at /* 에 */, onlyAt /* 에만 */, from /* 에서 */, of /* 의 */ };
// The machine with its particle, for a sentence that goes on after it ("%1 설치합니다"). Korean
// writes the particle right after a Hangul noun ("이 컴퓨터에"), while the Mac's texts set it off
// from the Latin name ("이 Mac 에"), so a sentence cannot put one spacing around %1 for both.
QString thisComputer(Particle particle, Desktop desktop = current());
// The tag on a certificate whose private key is stored here: "이 Mac 에 있음", "이 컴퓨터에 있음".
QString storedOnThisComputer(Desktop desktop = current());
// Under a list of certificates tagged as above: only those can sign here, and where their key is.
QString onlyStoredCertificatesSignHere(Desktop desktop = current());
// Where no Gradle can build the project, the sentence that says how to get one of one's own:
// Homebrew on the Mac; elsewhere gradle.org's release, as distributions package Gradle versions
// too old for Android builds. noneFound is the tools card's, noWrapperNorInstall the build form's.
enum class MissingGradle { noneFound, noWrapperNorInstall };
QString missingGradleText(MissingGradle where, Desktop desktop = current());
// The two modifier keys that add to a selection, joined by a middle dot: "⌘·⇧" on the Mac,
// "Ctrl·Shift" elsewhere.
QString selectionModifiers(Desktop desktop = current());
// The two clicks that add to a selection, as this desktop's menus name the keys: "⌘클릭 · ⇧클릭" on
// the Mac, "Ctrl+클릭 · Shift+클릭" elsewhere (Linux text fonts have no key symbols).
QString selectionClicks(Desktop desktop = current());
// The key that changes what a click does: "⌥" on the Mac, "Alt" elsewhere ("%1-클릭").
QString optionKey(Desktop desktop = current());
// Where an action runs an Apple tool (xcrun, security) that only a Mac has, the sentence that
// says so in its place: "Xcode 가 설치된 Mac 이 필요합니다."
QString macWithXcodeNeeded();
// Where a signing certificate is made, with its particle, for a sentence that goes on after it
// ("%1 새 인증서를 만든 뒤"): Xcode's account settings on the Mac; elsewhere Apple's developer
// website, as only the Mac has Xcode.
QString certificateMakingPlace(Desktop desktop = current());
// The words of the catalogue that only the Mac has; a text shown elsewhere never holds one.
QStringList macOnlyWords();
// A shortcut as the menus of this desktop write it: "⌘L" on the Mac, "Ctrl+L" elsewhere.
QString shortcut(const QKeySequence &keys, Desktop desktop = current());

} // namespace PlatformWords
