#!/usr/bin/python3
"""Reads one program over AT-SPI as a screen reader does, through libatspi (Debian's pyatspi), for
the tests that run on a display of their own (AtSpiSession.h).

  atspi-read.py tree PID              prints the program's tree as one JSON object
  atspi-read.py listen PID TYPE...    prints "ready" once the registry has the event types, then
                                      each event of the program as one JSON line, until killed;
                                      the last type is the caller's probe: until the program sends
                                      one, its bridge is made to read the registry again each second

Elements: {"role", "name", "description", "text" (only with a text interface), "states",
"children"}. Events: {"type", "role", "name", "description", "detail1", "data"}, with the source's role, name and
description.
"""
import json
import sys
import time

import pyatspi
from gi.repository import GLib

MAX_DEPTH = 60
MAX_CHILDREN = 400


def application(pid):
    """The program's application element; it appears once the program's bridge has registered."""
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        for i in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                continue
        time.sleep(0.1)
    sys.exit("no application with process %d on the accessibility bus" % pid)


def text_of(acc):
    try:
        text = acc.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def element(acc, depth):
    states = [pyatspi.stateToString(s) for s in acc.getState().getStates()]
    node = {"role": acc.getRoleName(), "name": acc.name or "", "description": acc.description or "",
            "states": states, "children": []}
    text = text_of(acc)
    if text is not None:
        node["text"] = text
    if depth < MAX_DEPTH:
        for i in range(min(acc.childCount, MAX_CHILDREN)):
            try:
                child = acc.getChildAtIndex(i)
                if child is not None:
                    node["children"].append(element(child, depth + 1))
            except Exception:
                continue
    return node


def tree(pid):
    print(json.dumps(element(application(pid), 0)), flush=True)


def listen(pid, types):
    def heard(event):
        try:
            if event.host_application is None or event.host_application.get_process_id() != pid:
                return
            source = event.source
            # Read now, not from libatspi's cache: it keeps a name until the program says it
            # changed, which the bridge does only for readers registered for that change.
            source.clearCache()
            data = event.any_data if isinstance(event.any_data, str) else ""
            print(json.dumps({"type": event.type, "role": source.getRoleName(), "name": source.name or "",
                              "description": source.description or "", "detail1": event.detail1, "data": data}),
                  flush=True)
        except Exception as error:
            print(json.dumps({"type": event.type, "error": str(error)}), flush=True)

    pyatspi.Registry.registerEventListener(heard, *types)
    # The program's bridge learns which events are wanted by asking the registry when it starts and
    # again each time a listener comes or goes. A listener that registers while the bridge starts,
    # after its first question and before it follows the changes, goes unheard, and the bridge sends
    # none of its events; the caller's probe (the last type) then never arrives. Until it does, a
    # second listener, which hears nothing, comes and goes each second, and the bridge asks again.
    probe = types[-1]
    answered = []

    def nudge():
        if answered:
            return False
        pyatspi.Registry.registerEventListener(ignore, probe)
        pyatspi.Registry.deregisterEventListener(ignore, probe)
        return True

    def ignore(event):
        pass

    def probe_heard(event):
        try:
            if event.host_application is not None and event.host_application.get_process_id() == pid:
                answered.append(True)
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(probe_heard, probe)
    GLib.timeout_add(1000, nudge)
    print("ready", flush=True)
    pyatspi.Registry.start()


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "tree":
        tree(int(sys.argv[2]))
    elif len(sys.argv) >= 4 and sys.argv[1] == "listen":
        listen(int(sys.argv[2]), sys.argv[3:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
