#!/usr/bin/env python3
# Reads the real xscreensaver-settings through the accessibility bus (AT-SPI), as a user sees it:
# prints each name of its list of screensavers ("list: NAME"), opens the Settings dialog of the
# selected one, prints its command line ("command: LINE"), then sets each control named on the
# command line ("LABEL=VALUE", the control's own label) and prints the command line after each.
# xscreensaver-settings must be running in the same session bus; exits 1 when it is not found.
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

WAIT_STEPS = 80  # tries of 0.25 s for the tool's window and dialog to appear
CONTROL_ROLES = ("slider", "spin button")


def nodes(node, depth=0):
    if node is None or depth > 60:
        return
    yield node
    for i in range(node.get_child_count()):
        yield from nodes(node.get_child_at_index(i), depth + 1)


def wait_for(find):
    for _ in range(WAIT_STEPS):
        found = find()
        if found is not None:
            return found
        time.sleep(0.25)
    sys.exit(1)


def settings_tool():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "xscreensaver-settings":
            # Ready once its list is filled.
            if any(n.get_role_name() == "table cell" for n in nodes(app)):
                return app
    return None


def text_of(node):
    text = node.get_text_iface()
    return text.get_text(0, text.get_character_count())


def command_line(dialog):
    return [text_of(n) for n in nodes(dialog) if n.get_role_name() in ("text", "entry")][0]


# The dialog's number controls by their labels. A box comes after its label; a slider between its
# low and high labels, after its own: so a control's label is the first after the control before
# it, that control's high label apart.
def controls(dialog):
    found, labels, skip = {}, [], 0
    for node in nodes(dialog):
        role = node.get_role_name()
        if role == "label":
            labels.append(node.get_name())
        elif role in CONTROL_ROLES:
            found[labels[skip]] = node
            labels, skip = [], 1 if role == "slider" else 0
    return found


def main():
    app = wait_for(settings_tool)
    for node in nodes(app):
        if node.get_role_name() == "table cell" and node.get_name():
            print("list: " + node.get_name())
    button = next(n for n in nodes(app) if n.get_role_name() == "push button"
                  and n.get_name() == "Settings...")
    button.get_action_iface().do_action(0)
    dialog = wait_for(lambda: next((n for n in nodes(app) if n.get_role_name() == "dialog"), None))
    print("command: " + command_line(dialog))
    by_label = controls(dialog)
    for setting in sys.argv[1:]:
        label, value = setting.rsplit("=", 1)
        by_label[label].get_value_iface().set_current_value(float(value))
        time.sleep(0.2)
        print("command: " + command_line(dialog))
    sys.stdout.flush()


main()
