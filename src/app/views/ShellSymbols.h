#pragma once

// The symbols of the shell's tab bar, switcher and toolbars, registered with the kit's symbol
// set so every kit view can draw them. Safe to call more than once.
namespace ShellSymbols {
void registerAll();
}
