#pragma once

#include <QKeySequence>
#include <QString>

// Words that differ between the desktops the program runs on. The Mac names its file manager
// (Finder) and writes its modifier keys as signs (⌘, ⌥); a Linux desktop has no Finder and its
// menus write "Ctrl+" and "Alt+", so help texts there use the same words as its menus.
namespace PlatformWords {

enum class Desktop { mac, other };
Desktop current();

// The title of the action that shows a file in the file manager.
QString revealInFileManager(Desktop desktop = current());
// A shortcut as the menus of this desktop write it: "⌘L" on the Mac, "Ctrl+L" elsewhere.
QString shortcut(const QKeySequence &keys, Desktop desktop = current());

} // namespace PlatformWords
