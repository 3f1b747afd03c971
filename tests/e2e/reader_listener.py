#!/usr/bin/python3
"""A stand-in for a screen reader on the accessibility bus, for screen_reader_news_test.sh.

It listens to the game as Orca does and writes down what Orca would speak of each event, one line each, into
<folder>/spoken.txt, and every event it got into <folder>/events.txt. What it speaks follows Orca's default script,
as in Orca 43 of Debian 12: a notification that begins to show is spoken by its name, without the word
"notification" before it when it lies in a status bar (later versions say the word always); the object that takes
the focus is spoken by its name ("focus: ..."); a name or description change is spoken only on the object with the
focus, never on a table cell or a combo box, and only when the event carries the new name, which Qt 6.4's do not.

Meanwhile it plays: once the user's turn is told it turns two covered cards, clicking them where the bus says they
lie (xdotool), again after a set, until the computer's turn has been told and has handed the turn back. Then it
looks at the status row and the news on the bus, checks what was spoken line by line, prints what it found, and
exits 0 when all held.
Usage: reader_listener.py <folder> <seconds to give up after>
"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

folder, limit = sys.argv[1], float(sys.argv[2])
spoken_file = open(f"{folder}/spoken.txt", "w", buffering=1)
events_file = open(f"{folder}/events.txt", "w", buffering=1)

spoken = []  # (seconds, line)
cells = []  # (seconds, "row r, column c: ...") each name a board cell took, in order
focus = None
failures = []
started = time.monotonic()


def now():
    return time.monotonic() - started


def say(line):
    spoken.append((now(), line))
    spoken_file.write(line + "\n")


def ours(event):
    try:
        app = event.host_application
        return app is not None and app.name.lower() == "tessel"
    except Exception:
        return False


def in_status_bar(obj):
    try:
        parent = obj.parent
        while parent is not None:
            if parent.getRole() == pyatspi.ROLE_STATUS_BAR:
                return True
            parent = parent.parent
    except Exception:
        pass
    return False


def on_event(event):
    global focus
    if not ours(event):
        return
    try:
        role = event.source.getRole()
        name = event.source.name
    except Exception:
        return
    events_file.write(f"{now():8.3f} {event.type} {event.detail1} [{pyatspi.Role(role)!s}] {name}\n")
    if event.type.startswith("object:state-changed:showing"):
        if event.detail1 and role == pyatspi.ROLE_NOTIFICATION:
            say(name if in_status_bar(event.source) else "notification " + name)
    elif event.type.startswith("object:state-changed:focused"):
        if event.detail1:
            focus = event.source
            say("focus: " + name)
    elif event.type.startswith("object:property-change:accessible-name"):
        if role == pyatspi.ROLE_LIST_ITEM and name.startswith("row "):
            cells.append((now(), name))
        quiet = [pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_COMBO_BOX]
        told = event.any_data if isinstance(event.any_data, str) else ""
        if event.source == focus and role not in quiet and told:
            say(told)
    elif event.type.startswith("object:property-change:accessible-description"):
        if event.source == focus:
            say(event.source.description)


def find(root, test, depth=0):
    if root is None or depth > 12:
        return None
    try:
        if test(root):
            return root
        for child in root:
            found = find(child, test, depth + 1)
            if found is not None:
                return found
    except Exception:
        pass
    return None


def the_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower() == "tessel":
            return app
    return None


def board():
    return find(the_app(), lambda o: o.getRole() == pyatspi.ROLE_TABLE and o.name == "Board")


def click(cell):
    state["clicks"] += 1
    x, y, w, h = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=False)


def heard(line, since=0):
    return any(text == line for _, text in spoken[since:])


# The play, a step at a time from the main loop: wait for the user's turn, turn two covered cards, then wait for the
# computer to hand the turn back.
state = {"step": "wait user", "since": 0, "clicks": 0}


def step():
    if now() > limit:
        failures.append(f"gave up after {limit:.0f} s in step '{state['step']}'")
        pyatspi.Registry.stop()
        return False
    s = state["step"]
    if s == "wait user":
        # The deal tells who begins; when the computer begins, its turn ends with the user's.
        if heard("Your turn.") and (not heard("My turn.") or spoken[-1][1] == "Your turn."):
            state["step"] = "pick"
            state["since"] = len(spoken)
    elif s == "pick":
        table = board()
        covered = [c for c in table if c.name.endswith(": covered")] if table else []
        if len(covered) < 2:
            return True
        first = covered[0]
        click(first)
        state["step"] = "pick second"
        state["first"] = first
    elif s == "pick second":
        if not state["first"].name.endswith(": covered") or ": face up: " in state["first"].name:
            table = board()
            covered = [c for c in table if c.name.endswith(": covered")]
            second = covered[-1]
            click(second)
            state["step"] = "wait end"
            state["waited"] = now()
    elif s == "wait end":
        lines = [text for _, text in spoken[state["since"]:]]
        if lines and lines[-1].startswith("You take a set: "):
            # A set: the user plays on; two more cards, once the cards are covered again.
            if now() - state["waited"] > 3:
                state["step"] = "pick"
        elif "My turn." in lines and lines[-1] == "Your turn.":
            GLib.timeout_add(1500, stop)
            return False
    return True


def stop():
    pyatspi.Registry.stop()
    return False


pyatspi.Registry.registerEventListener(
    on_event,
    "object:state-changed:showing",
    "object:state-changed:focused",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
)
print("listening", flush=True)
GLib.timeout_add(100, step)
pyatspi.Registry.start()

# What the bus shows of the status row and the news.
app = the_app()
if app is None:
    failures.append("the game never came onto the bus")
else:
    def role_name(o):
        return str(pyatspi.Role(o.getRole()))

    for who in ("You: ", "Me: "):
        counter = find(app, lambda o, w=who: o.name.startswith(w) and o.getRole() == pyatspi.ROLE_LABEL
                       and re.fullmatch(r"(You|Me): \d+ sets?", o.name) is not None)
        if counter is None:
            failures.append(f"no read-only label \"{who}<n> sets\" for a counter")
            continue
        states = counter.getState()
        print(f"counter: [{role_name(counter)}] {counter.name}")
        if states.contains(pyatspi.STATE_FOCUSABLE) or states.contains(pyatspi.STATE_EDITABLE):
            failures.append(f"the counter {counter.name} is focusable or editable")
        if not states.contains(pyatspi.STATE_READ_ONLY):
            failures.append(f"the counter {counter.name} is not read-only")
        if "EditableText" in counter.get_interfaces():
            failures.append(f"the counter {counter.name} offers its text for editing")
    if find(app, lambda o: o.getRole() == pyatspi.ROLE_TEXT) is not None:
        failures.append("a text box is left on the window")
    news = find(app, lambda o: o.getRole() == pyatspi.ROLE_STATUS_BAR)
    if news is None or news.childCount == 0 or any(c.getRole() != pyatspi.ROLE_NOTIFICATION for c in news):
        failures.append("no status bar of notifications")
    else:
        print(f"news: [{role_name(news)}] {news.name}, {news.childCount} notifications")

# What was spoken, line by line, from the first card the user turned.
lines = [text for _, text in spoken[state["since"]:]]
print("spoken from the user's first card on:")
for line in lines:
    print("  " + line)
card = re.compile(r"(\d+) (\d+) (.+)")
set_card = re.compile(r"(\d+) (\d+), my set\.")


def cell_said(line):
    """Whether the board's cell named the card of this news as the news names it, when the card turned."""
    m = card.fullmatch(line)
    return any(name == f"row {m.group(1)}, column {m.group(2)}: face up: {m.group(3)}" for _, name in cells)


i = 0
user_sets = 0
user_cards = 0
# The user's turn: each card clicked, then a set when there was one. A click also takes the keyboard's cell away
# and the reader's focus follows it to the board.
while i < len(lines) and lines[i] != "My turn.":
    if lines[i].startswith("You take a set: "):
        user_sets += 1
    elif card.fullmatch(lines[i]):
        user_cards += 1
        if not cell_said(lines[i]):
            failures.append(f"line {i + 1}: \"{lines[i]}\" is not what the cell said")
    elif not lines[i].startswith("focus: "):
        failures.append(f"line {i + 1}: unexpected in the user's turn: {lines[i]}")
    i += 1
mine = i
if user_cards != state["clicks"]:
    failures.append(f"{state['clicks']} cards clicked, {user_cards} heard")
if i >= len(lines) or lines[i] != "My turn.":
    failures.append(f"line {i + 1}: expected \"My turn.\"")
else:
    i += 1
    computer_cards = 0
    while i < len(lines) and lines[i] != "Your turn.":
        pair = lines[i:i + 2]
        # The second card of a set is told by its place and the set: its face is the first one's.
        its_set = set_card.fullmatch(pair[1]) if len(pair) == 2 else None
        if its_set:
            first = card.fullmatch(pair[0])
            pair[1] = f"{its_set.group(1)} {its_set.group(2)} {first.group(3) if first else '?'}"
        matches = [card.fullmatch(p) for p in pair]
        if len(pair) < 2 or not all(matches):
            failures.append(f"line {i + 1}: expected two of the computer's cards, got {pair}")
            break
        for p in pair:
            # The card as the board's cell named it when it turned: the set's too, so its faces were equal.
            if not cell_said(p):
                failures.append(f"\"{p}\" is not what the cell said")
        computer_cards += 2
        i += 2
        if i < len(lines) and lines[i] == "My set.":
            failures.append(f"line {i + 1}: the set told apart from its card")
    if i >= len(lines) or lines[i] != "Your turn.":
        failures.append("the turn was not told back to the user")
    elif i + 1 != len(lines):
        failures.append(f"spoken after the user's turn was told: {lines[i + 1:]}")
    if computer_cards < 2:
        failures.append("no card of the computer's was spoken")
    print(f"the user turned {user_cards} cards and took {user_sets} sets; the computer turned {computer_cards} cards")
for n, line in enumerate(lines):
    if n >= mine and line.startswith("focus: "):
        failures.append(f"line {n + 1}: the focus moved in the computer's turn: {line}")
    if line.startswith("notification "):
        failures.append(f"line {n + 1}: said as a notification outside the status bar: {line}")
    if n > 0 and line == lines[n - 1]:
        failures.append(f"line {n + 1} told twice: {line}")
# Over the whole run, from the deal on: the turns alternate, each change told once.
turns = [text for _, text in spoken if text in ("Your turn.", "My turn.")]
print(f"turns told: {turns}")
if not turns or any(a == b for a, b in zip(turns, turns[1:])):
    failures.append(f"a turn told twice, or none: {turns}")
# The turn labels tell nothing of their own.
for line in open(f"{folder}/events.txt"):
    if "accessible-description" in line and ("[label] You:" in line or "[label] Me:" in line):
        failures.append("a turn label's description changed: " + line.strip())

for f in failures:
    print("FAIL: " + f)
sys.exit(1 if failures else 0)
