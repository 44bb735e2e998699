"""Prints the accessibility tree of one running application as JSON.

Usage: atspi_dump.py <pid>. Runs in its own process, so that it connects to the session bus
named in its environment (each test has its own bus). Waits until the application has
registered and shows at least one window. Each node: role, role_name, name, description,
states, relations ([relation type, [targets' role and name]]), extents (screen x, y, width,
height), children.

A role is given by its number (pyatspi.ROLE_*, Atspi.Role), which every release keeps; the name
at-spi2-core gives it is for messages only, as it changes between releases (a push button is
"push button" up to at-spi2-core 2.54 and "button" from 2.56 on).
"""

import json
import sys
import time

import pyatspi


def describe(accessible, depth=0):
    node = {
        "role": int(accessible.getRole()),
        "role_name": accessible.getRoleName(),
        "name": accessible.name or "",
        "description": accessible.description or "",
        "states": sorted(pyatspi.stateToString(s) for s in accessible.getState().getStates()),
        "relations": [],
        "extents": None,
        "children": [],
    }
    for relation in accessible.getRelationSet():
        targets = [relation.getTarget(i) for i in range(relation.getNTargets())]
        node["relations"].append([
            pyatspi.relationToString(relation.getRelationType()),
            [{"role": int(t.getRole()), "name": t.name or ""} for t in targets if t is not None],
        ])
    try:
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        node["extents"] = [box.x, box.y, box.width, box.height]
    except NotImplementedError:
        pass
    if depth < 40:
        for index in range(accessible.childCount):
            child = accessible.getChildAtIndex(index)
            if child is not None:
                node["children"].append(describe(child, depth + 1))
    return node


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        try:
            if application is not None and application.get_process_id() == pid:
                return application
        except Exception:  # an application that went away while listing
            continue
    return None


def main():
    pid = int(sys.argv[1])
    deadline = time.monotonic() + 15
    while True:
        application = find_application(pid)
        if application is not None and application.childCount > 0:
            break
        if time.monotonic() > deadline:
            sys.exit(f"application with process id {pid} not found on the accessibility bus")
        time.sleep(0.2)
    json.dump(describe(application), sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
