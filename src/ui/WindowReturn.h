#pragma once

// A window given back its activation, and so its focus, when a dialog or a sheet over it closes,
// whatever the window manager and a screen reader do meanwhile. Qt drops the window system's
// activation of a window while a popup is open, and a file dialog's path suggestions (the popup
// of its name field's completer) outlive the dialog until it is deleted: the window the window
// manager activated stayed inactive for Qt, and Tab and the window's shortcuts did nothing. That
// happened whenever the deletion came after the activation, as it does with a screen reader
// reading the closing dialog. So a dialog that hides closes the popups still open over it and,
// if it had the keys, asks for its window's activation; and a popup that closes hands the
// activation Qt dropped to the window the system activated.
// Installed once for the application, with the kit's accessibility.
namespace WindowReturn {
void install();
} // namespace WindowReturn
