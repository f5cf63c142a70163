#!/usr/bin/python3
"""Reads a running Dovenrik over AT-SPI as a screen reader does, and walks it by the elements'
own actions: the start page, each platform's tabs and the items of each page's sub-menu, then
the settings window and its sections. Every stop prints what is unnamed, what takes the focus
with a role that says nothing, and what a screen reader cannot press; with -v it prints the tree
of showing elements too.

Needs Debian's python3-pyatspi and the session bus the program runs on; start the program with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1. Inside a try of run-against-fake-stores.sh:

  tests/support/tries/run-against-fake-stores.sh -s /tmp/try -- bash -c \
    'QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 build/test/dovenrik & TRY_KEYS=/tmp/try/keys tests/support/tries/atspi-walk.py; kill %1'

With TRY_KEYS set to the try's keys/ folder, the App Store Connect key is added through the key
form (typed with xpoke.py on DISPLAY, the .p8 file through the file dialog) and the store pages
are read with the fakes' listing. The settings window is opened from the application menu.
"""
import os
import subprocess
import sys
import time

import pyatspi

VERBOSE = "-v" in sys.argv
HERE = os.path.dirname(os.path.abspath(__file__))

# Roles a person operates: each needs a name.
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_LINK,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_PAGE_TAB_LIST,
    pyatspi.ROLE_MENU, pyatspi.ROLE_PUSH_BUTTON_MENU if hasattr(pyatspi, "ROLE_PUSH_BUTTON_MENU") else pyatspi.ROLE_PUSH_BUTTON,
}
# Roles that must answer a press.
PRESSED = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
           pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LINK, pyatspi.ROLE_COMBO_BOX}
# Roles that tell nothing of what an element is.
SAYS_NOTHING = {pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID,
                pyatspi.ROLE_REDUNDANT_OBJECT}
# Lists and tables are read row by row; their rows are not walked.
HOLDS_ROWS = {pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE}


def states(acc):
    try:
        return acc.getState()
    except Exception:
        return None


def showing(acc):
    s = states(acc)
    return s is not None and s.contains(pyatspi.STATE_SHOWING)


def actions(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    except Exception:
        return []
    return [action.getName(i) for i in range(action.nActions)]


class Element:
    """What a screen reader reads of one element, read once: the element may go while it is read."""

    def __init__(self, acc, path):
        self.acc = acc
        self.path = path
        self.role = acc.getRole()
        self.role_name = acc.getRoleName()
        self.name = (acc.name or "").strip()
        self.description = acc.description or ""
        self.states = states(acc)
        self.actions = actions(acc)
        try:
            box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.box = (box.x, box.y, box.width, box.height)
        except Exception:
            self.box = None

    def label(self):
        return "%s %r" % (self.role_name, self.name)

    def has(self, state):
        return self.states is not None and self.states.contains(state)


def flags(e):
    """The states a screen reader speaks beside the name."""
    said = [word for state, word in ((pyatspi.STATE_SELECTED, "selected"), (pyatspi.STATE_CHECKED, "checked"),
                                     (pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_EXPANDABLE, "expandable"))
            if e.has(state)]
    if not e.has(pyatspi.STATE_ENABLED) and e.role in CONTROLS:
        said.append("disabled")
    return " [%s]" % " ".join(said) if said else ""


def walk(acc, path, out, depth=0):
    """Every showing element under acc, in reading order."""
    try:
        if depth > 60 or not showing(acc):
            return
        element = Element(acc, path)
        count = acc.childCount
    except Exception:
        return
    out.append(element)
    if element.role in HOLDS_ROWS:
        return
    for i in range(count):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            walk(child, path + [element.label()], out, depth + 1)


def findings(elements):
    found = []
    for e in elements:
        where = " > ".join(e.path[-2:] + [e.label()])
        if e.box:
            where += " at %d,%d %dx%d" % e.box
        focusable = e.has(pyatspi.STATE_FOCUSABLE) and e.has(pyatspi.STATE_ENABLED)
        if e.role in CONTROLS and not e.name:
            found.append("UNNAMED      " + where + (" (described %r)" % e.description if e.description else ""))
        elif focusable and e.role in SAYS_NOTHING:
            found.append("EMPTY ROLE   " + where + " takes the focus")
        if e.role in PRESSED and e.has(pyatspi.STATE_ENABLED) and not e.actions:
            found.append("NO ACTION    " + where)
    return found


def frames(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount) if app.getChildAtIndex(i) is not None]


def app_of():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(200):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name and "dovenrik" in app.name.lower() and app.childCount:
                return app
        time.sleep(0.1)
    sys.exit("no Dovenrik on the accessibility bus")


def clear(acc):
    try:
        acc.clearCache()
    except Exception:
        pass


def stop(app, title, seen):
    """Reads every showing window of the program and prints what a screen reader could not tell."""
    time.sleep(1.2)
    clear(app)
    elements = []
    for frame in frames(app):
        walk(frame, [], elements)
    controls = [e for e in elements if e.role in CONTROLS]
    print("== %s: %d showing elements, %d controls, %d named" %
          (title, len(elements), len(controls), sum(1 for e in controls if e.name)))
    for line in findings(elements):
        if VERBOSE or line not in seen:
            print("   " + line)
        seen.add(line)
    if VERBOSE:
        for e in elements:
            print("     " + "  " * len(e.path) + e.label() +
                  (" desc=%r" % e.description if e.description else "") +
                  (" actions=%s" % ",".join(e.actions) if e.actions else "") + flags(e))
    sys.stdout.flush()
    return elements


def find(elements, role, name=None):
    for e in elements:
        if e.role == role and (name is None or e.name == name):
            return e.acc
    return None


def press(acc):
    """Presses acc by its own action. A press that opens a modal dialog answers only once the
    dialog closes: the wait for the reply runs out, and the dialog is there meanwhile."""
    try:
        return do_press(acc)
    except Exception as error:
        print("   the press of %r had no answer (%s)" % (acc.name, str(error).split(".")[0]))
        return True


def do_press(acc):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("press", "click", "Press", "activate", "toggle"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return True
    if names:
        action.doAction(0)
        return True
    return False


def tabs_of(acc):
    try:
        children = [acc.getChildAtIndex(i) for i in range(acc.childCount)]
        return [c for c in children if c is not None and c.getRole() == pyatspi.ROLE_PAGE_TAB]
    except Exception:
        return []


def type_into(elements, name, text):
    field = find(elements, pyatspi.ROLE_TEXT, name)
    if not field:
        print("   no field %r" % name)
        return False
    # Typed as a person types, into the field the screen reader put the focus in.
    action = field.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "SetFocus" in names:
        action.doAction(names.index("SetFocus"))
    time.sleep(0.3)
    subprocess.run([os.path.join(HERE, "xpoke.py"), "type", text], check=False)
    return True


def add_connect_key(app, elements, keys, seen):
    """Fills the key form from the try's key files, the .p8 through the file dialog, and saves."""
    facts = dict(line.split(None, 1) for line in open(os.path.join(keys, "connect-key.txt")).read().splitlines())
    p8 = [f for f in os.listdir(keys) if f.endswith(".p8")][0]
    type_into(elements, "Issuer ID", facts["issuer"].strip())
    type_into(elements, "Key ID", facts["key"].strip())
    browse = find(elements, pyatspi.ROLE_PUSH_BUTTON, "찾아보기…") or find(elements, pyatspi.ROLE_PUSH_BUTTON, "Browse…")
    if browse:
        press(browse)
        dialog = stop(app, "file dialog", seen)
        fields = [e for e in dialog if e.role == pyatspi.ROLE_TEXT and e.has(pyatspi.STATE_FOCUSED)]
        if fields:
            fields[0].acc.queryEditableText().setTextContents(os.path.join(keys, p8))
            subprocess.run([os.path.join(HERE, "xpoke.py"), "key", "Return"], check=False)
        else:
            print("   the file dialog has no field in focus")
    elements = stop(app, "key form filled", seen)
    save = next((e for e in elements if e.role == pyatspi.ROLE_PUSH_BUTTON and e.name in ("저장", "Save")), None)
    if save and save.has(pyatspi.STATE_ENABLED):
        press(save.acc)
        elements = stop(app, "key saved", seen)
    else:
        print("   Save is not enabled: %r" % (save.description if save else None))
    return elements


def open_settings(app):
    """Opens the application menu and chooses Settings in it, as a screen reader's user does."""
    words = ("설정…", "Settings…")
    elements = []
    for frame in frames(app):
        walk(frame, [], elements)
    menu = next((e for e in elements if e.role == pyatspi.ROLE_MENU_ITEM and e.name == "Dovenrik"), None)
    if menu and press(menu.acc):
        time.sleep(0.8)
        clear(app)
        elements = []
        for frame in frames(app):
            walk(frame, [], elements)
        item = next((e for e in elements if e.role == pyatspi.ROLE_MENU_ITEM and e.name in words), None)
        if item:
            print("   menu item %r: actions %s" % (item.name, item.actions))
            if press(item.acc):
                return
    print("   no Settings item over AT-SPI; typing Ctrl+,")
    subprocess.run([os.path.join(HERE, "xpoke.py"), "key", "ctrl+comma"], check=False)


def every_tab(app, elements, bar_name, title, seen):
    """Presses each tab of the row named bar_name in turn and reads the window after each."""
    bar = find(elements, pyatspi.ROLE_PAGE_TAB_LIST, bar_name)
    for page in [t.name for t in tabs_of(bar)] if bar else []:
        bar = find(elements, pyatspi.ROLE_PAGE_TAB_LIST, bar_name)
        item = [t for t in tabs_of(bar) if t.name == page] if bar else []
        if item:
            press(item[0])
            elements = stop(app, "%s / %s" % (title, page), seen)
    return elements


def main():
    words = {"ko": ("플랫폼", "탭", "하위 메뉴", "설정 항목", "새 키 추가"),
             "en": ("Platform", "Tabs", "Submenu", "Settings sections", "Add new key")}
    lang = "en" if os.environ.get("LANG", "").startswith("en") else "ko"
    platform_bar, tab_bar, sub_bar, settings_bar, add_key = words[lang]
    app = app_of()
    seen = set()
    elements = stop(app, "start page", seen)
    card = find(elements, pyatspi.ROLE_PUSH_BUTTON, "iOS")
    if not card:
        sys.exit("the start page has no iOS button")
    press(card)
    elements = stop(app, "iOS workspace", seen)
    bar = find(elements, pyatspi.ROLE_PAGE_TAB_LIST, platform_bar)
    platforms = [t.name for t in tabs_of(bar)] if bar else []
    print("   platforms: %s" % platforms)
    for platform in platforms:
        bar = find(stop(app, "before " + platform, set()) if platform != platforms[0] else elements,
                   pyatspi.ROLE_PAGE_TAB_LIST, platform_bar)
        chosen = [t for t in tabs_of(bar) if t.name == platform] if bar else []
        if not chosen:
            print("   no platform item %r" % platform)
            continue
        press(chosen[0])
        elements = stop(app, platform, seen)
        tabs = find(elements, pyatspi.ROLE_PAGE_TAB_LIST, tab_bar)
        names = [t.name for t in tabs_of(tabs)] if tabs else [None]
        for tab in names:
            if tab is not None:
                bar = find(elements, pyatspi.ROLE_PAGE_TAB_LIST, tab_bar)
                item = [t for t in tabs_of(bar) if t.name == tab] if bar else []
                if not item:
                    print("   no tab %r" % tab)
                    continue
                press(item[0])
                elements = stop(app, "%s / %s" % (platform, tab), seen)
            # The key form, opened as a new user opens it; on iOS the try's App Store Connect key
            # is added through it, so the store pages read with the fakes' listing.
            add = find(elements, pyatspi.ROLE_PUSH_BUTTON, add_key)
            if add and press(add):
                elements = stop(app, "%s / %s / %s" % (platform, tab, add_key), seen)
                if platform == "iOS" and os.environ.get("TRY_KEYS"):
                    elements = add_connect_key(app, elements, os.environ["TRY_KEYS"], seen)
                    bar = find(elements, pyatspi.ROLE_PAGE_TAB_LIST, tab_bar)
                    store = tabs_of(bar)[2] if bar and len(tabs_of(bar)) > 2 else None
                    if store and press(store):
                        time.sleep(3)
                        elements = stop(app, "%s / %s with the key" % (platform, store.name), seen)
                        elements = every_tab(app, elements, sub_bar, "%s / %s" % (platform, store.name), seen)
                        continue
            # Every page of the sub-menu, the shown one too: a page chosen on the other platform
            # may be the one shown.
            elements = every_tab(app, elements, sub_bar, "%s / %s" % (platform, tab), seen)
    open_settings(app)
    elements = stop(app, "settings window", seen)
    every_tab(app, elements, settings_bar, "settings", seen)


if __name__ == "__main__":
    main()
