#!/usr/bin/env python3
"""Clicks, types and takes screenshots on an X display (an Xvfb for a try of the program), through
the XTEST extension, so a try can be driven step by step by hand from a shell. Needs only the
libX11 and libXtst shared libraries (no headers, no extra Python modules).

  DISPLAY=:71 xpoke.py click X Y [right|double]   move there and click
  DISPLAY=:71 xpoke.py move X Y
  DISPLAY=:71 xpoke.py drag X1 Y1 X2 Y2
  DISPLAY=:71 xpoke.py type 'text'                 ASCII text, typed key by key
  DISPLAY=:71 xpoke.py key Return|Escape|Tab|ctrl+a|...
  DISPLAY=:71 xpoke.py scroll X Y up|down [N]
  DISPLAY=:71 xpoke.py shot FILE.png                the whole screen (ImageMagick's import)
Several commands can follow each other, separated by ";" as one argument.
"""
import ctypes
import subprocess
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XKeycodeToKeysym.restype = ctypes.c_ulong
x11.XKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display named by DISPLAY")

NAMES = {" ": "space", "-": "minus", ".": "period", ",": "comma", "/": "slash", ":": "colon", "_": "underscore",
         "@": "at", "\n": "Return", "\t": "Tab", "'": "apostrophe", "(": "parenleft", ")": "parenright",
         "=": "equal", "+": "plus", "!": "exclam", "?": "question", "#": "numbersign", "&": "ampersand",
         ";": "semicolon", '"': "quotedbl", "*": "asterisk", "~": "asciitilde", "<": "less", ">": "greater"}
SHIFTED = set('ABCDEFGHIJKLMNOPQRSTUVWXYZ:_@()+!?#&"*~<>')


def settle(seconds=0.05):
    x11.XFlush(display)
    time.sleep(seconds)


def keycode(name):
    code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))
    if not code:
        sys.exit("no key for " + name)
    return code


def press(codes):
    for code in codes:
        xtst.XTestFakeKeyEvent(display, code, True, 0)
    for code in reversed(codes):
        xtst.XTestFakeKeyEvent(display, code, False, 0)
    settle(0.02)


def key(chord):
    parts = chord.split("+")
    mods = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}
    press([keycode(mods.get(p, p)) for p in parts])


def type_text(text):
    for ch in text:
        name = NAMES.get(ch, ch)
        codes = [keycode(name)]
        if ch in SHIFTED:
            codes.insert(0, keycode("Shift_L"))
        press(codes)


def move(x, y):
    xtst.XTestFakeMotionEvent(display, -1, int(x), int(y), 0)
    settle()


def click(x, y, how=""):
    move(x, y)
    button = 3 if how == "right" else 1
    for _ in range(2 if how == "double" else 1):
        xtst.XTestFakeButtonEvent(display, button, True, 0)
        settle(0.02)
        xtst.XTestFakeButtonEvent(display, button, False, 0)
        settle(0.05)


def drag(x1, y1, x2, y2):
    move(x1, y1)
    xtst.XTestFakeButtonEvent(display, 1, True, 0)
    settle(0.1)
    steps = 12
    for i in range(1, steps + 1):
        move(int(x1) + (int(x2) - int(x1)) * i // steps, int(y1) + (int(y2) - int(y1)) * i // steps)
    settle(0.1)
    xtst.XTestFakeButtonEvent(display, 1, False, 0)
    settle(0.1)


def scroll(x, y, direction, count="3"):
    move(x, y)
    button = 4 if direction == "up" else 5
    for _ in range(int(count)):
        xtst.XTestFakeButtonEvent(display, button, True, 0)
        xtst.XTestFakeButtonEvent(display, button, False, 0)
        settle(0.03)


def run(words):
    command, args = words[0], words[1:]
    if command == "click":
        click(*args)
    elif command == "move":
        move(*args)
    elif command == "drag":
        drag(*args)
    elif command == "type":
        type_text(" ".join(args))
    elif command == "key":
        for chord in args:
            key(chord)
    elif command == "scroll":
        scroll(*args)
    elif command == "sleep":
        time.sleep(float(args[0]))
    elif command == "shot":
        settle(0.3)
        subprocess.run(["import", "-window", "root", args[0]], check=True)
    else:
        sys.exit("unknown command " + command)


command = []
for word in sys.argv[1:] + [";"]:
    if word == ";":
        if command:
            run(command)
        command = []
    else:
        command.append(word)
settle()
