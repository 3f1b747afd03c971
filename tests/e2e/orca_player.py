#!/usr/bin/python3
"""A blind player for orca_game_test.sh: plays Tessel with the keyboard by what Orca says, and checks what it says.

It reads what Orca speaks, a line each, from the file orca_speech_log.py writes, and presses keys with xdotool. It
learns the board's size from Orca's words on entering it, moves the focused card with the arrows (and once each with
Home, End, Page Up and Page Down), turns cards with Space, asks for the score with S, and remembers every face it
hears, its own and the computer's, to take sets as a player would. It waits for what it expects to hear, never for a
time. The game plays to its end; Yes to the question there deals another board, where it hears the keyboard's card
again and moves it with each of those keys, and stops: the test leaves the program through its menu.

Every line Orca speaks must be accounted for, in order:
- after an arrow (or Home, End, Page Up, Page Down): the one card the focus moved to ("row 2, column 3: covered"),
  nothing more, on the second board as on the first;
- after Space: the card's news once ("2 3 red heart"), never the cell's own name again;
- the turns ("Your turn.", "My turn."), the computer's cards two by two, the second of a set by its place and the
  set ("5 2, my set."), the
  user's sets, the score on S, and the result once at the end, as the counts say.
Orca's own echo of the keys pressed ("space", "page down") is left out.
Usage: orca_player.py <folder with spoken.log> <seconds to give up after>
Exits 0 when everything held; prints the transcript with a mark at each key.
"""

import re
import subprocess
import sys
import time

folder, limit = sys.argv[1], float(sys.argv[2])
started = time.monotonic()
spoken_line = re.compile(r"^SPEECH OUTPUT: '(.*?)'(?: voice=\w+| \{.*\})?$")
# What Orca says of the keys themselves.
ECHO = {"space", "page down", "page up", "home", "end", "s", "escape", "return", "left", "right", "up", "down"}
CELL = re.compile(r"row (\d+), column (\d+): (covered|taken|face up: .+)")
CARD = re.compile(r"(\d+) (\d+) (.+)")
SET_CARD = re.compile(r"(\d+) (\d+), my set")


class Failed(Exception):
    pass


def norm(text):
    # Orca ends a name with a full stop where it pauses after it.
    return text.strip().rstrip(".")


class Ear:
    """What Orca has said so far, a line each, without its echo of the keys."""

    def __init__(self, path):
        self.file = open(path, encoding="utf-8")
        self.partial = ""
        self.lines = []  # (seconds, text)

    def poll(self):
        self.partial += self.file.read()
        while "\n" in self.partial:
            raw, self.partial = self.partial.split("\n", 1)
            m = spoken_line.match(raw)
            if m and norm(m.group(1)).lower() not in ECHO:
                self.lines.append((time.monotonic() - started, norm(m.group(1))))

    def wait(self, what, test, since, within=None):
        """Polls until test(lines since `since`) gives something; fails after the limit (or `within` seconds from
        now, if sooner), saying what it saw."""
        until = started + limit if within is None else min(started + limit, time.monotonic() + within)
        while True:
            self.poll()
            found = test([text for _, text in self.lines[since:]])
            if found:
                return found
            if time.monotonic() > until:
                raise Failed(f"waited {until - started:.0f} s into the game for {what}; heard since: "
                             f"{[t for _, t in self.lines[since:]]}")
            time.sleep(0.05)

    def index(self, what, test, since):
        """Waits for the first line from `since` on that passes test; its index."""
        def found(lines):
            return next((k + 1 for k, line in enumerate(lines) if test(line)), None)
        return since + self.wait(what, found, since) - 1

    def line(self, n):
        self.poll()
        return self.lines[n][1]


ear = Ear(f"{folder}/spoken.log")
actions = []  # (index into ear.lines when pressed, kind, key, expected)
failures = []


def press(key, kind, expected=None):
    ear.poll()
    actions.append((len(ear.lines), kind, key, expected))
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
    return len(ear.lines)


def first(pattern):
    def test(lines):
        for line in lines:
            m = pattern.fullmatch(line)
            if m:
                return m
        return None
    return test


def the_line(text):
    return lambda lines: text in lines


class Game:
    def __init__(self, rows, cols, focus):
        self.rows, self.cols = rows, cols
        self.focus = focus
        self.known = {}  # (row, col) -> face heard
        self.taken = set()
        self.sets = {"user": 0, "computer": 0}
        self.computer_sets_seen = 0
        self.computers_last = []  # the cells of the computer's last two cards that made no set

    def cells(self):
        return [(r, c) for r in range(1, self.rows + 1) for c in range(1, self.cols + 1)]

    def move(self, key, target):
        """target: (row, column), None for either where the key goes."""
        since = press(key, "move", target)
        name = ear.wait(f"the card at {target} after {key}", first(CELL), since)
        if target is None:
            target = (int(name.group(1)), int(name.group(2)))
        if (int(name.group(1)), int(name.group(2))) != target:
            raise Failed(f"{key} from {self.focus} said {name.group(0)}, expected row {target[0]}, column {target[1]}")
        self.focus = target
        return name.group(3)

    def go(self, target):
        while self.focus != target:
            r, c = self.focus
            if target[0] != r:
                step = (1 if target[0] > r else -1, 0)
                key = "Down" if step[0] > 0 else "Up"
            else:
                step = (0, 1 if target[1] > c else -1)
                key = "Right" if step[1] > 0 else "Left"
            self.move(key, (r + step[0], c + step[1]))

    def after(self, key):
        """Where key takes the keyboard's card: the edges stop it, it does not wrap."""
        r, c = self.focus
        r, c = {"Left": (r, c - 1), "Right": (r, c + 1), "Up": (r - 1, c), "Down": (r + 1, c),
                "Home": (r, 1), "End": (r, self.cols), "Prior": (1, c), "Next": (self.rows, c)}[key]
        return min(max(r, 1), self.rows), min(max(c, 1), self.cols)

    def tour(self):
        """End, Home, Page Down and Page Up, each to where it should go; from a card off the last row and column
        each of them moves."""
        for key in ("End", "Home", "Next", "Prior"):
            self.move(key, self.after(key))

    def turn_card(self, cell):
        self.go(cell)
        since = press("space", "pick", cell)
        card = ear.wait(f"the news of the card at {cell}", first(re.compile(rf"{cell[0]} {cell[1]} (.+)")), since)
        self.known[cell] = card.group(1)
        return card.group(1)

    def score(self):
        since = press("s", "score")
        expected = (f"You: {self.sets['user']} set{'s' if self.sets['user'] != 1 else ''}. "
                    f"Me: {self.sets['computer']} set{'s' if self.sets['computer'] != 1 else ''}.")
        ear.wait(f"the score \"{expected}\"", the_line(norm(expected)), since)

    def open_cells(self, but=None):
        return [x for x in self.cells() if x not in self.taken and x != but]

    def users_turn(self):
        """Turns two cards; returns the lines' index from which the game's answer comes."""
        unknown = [x for x in self.open_cells() if x not in self.known]
        pairs = {}
        for x in self.open_cells():
            if x in self.known:
                pairs.setdefault(self.known[x], []).append(x)
        known_pair = next((p for p in pairs.values() if len(p) >= 2), None)
        # Until the computer has a set, the player hands it one: the mate of a card the computer has just turned,
        # turned now, leaves both cards in its memory, and it takes a set it knows. The test hears the news of a
        # computer's set in every deal so.
        fed = None
        if self.sets["computer"] == 0:
            fed = next((x for x in self.open_cells() for c in self.computers_last
                        if x != c and c in self.open_cells() and self.known.get(x) == self.known.get(c)), None)
        # What it remembers it uses only once no card is left unseen, so that the computer, who hears the same
        # cards, gets its chances.
        one = fed or (unknown[0] if unknown else known_pair[0])
        face = self.turn_card(one)
        match = [x for x in self.open_cells(but=one) if self.known.get(x) == face]
        rest = [x for x in self.open_cells(but=one) if x not in self.known]
        other = [x for x in self.open_cells(but=one) if self.known.get(x) != face]
        two = (rest or other)[0] if fed else (rest[0] if rest else match[0])
        since = len(ear.lines)
        face2 = self.turn_card(two)
        return one, face, two, face2, since

    def over(self):
        return len(self.taken) == self.rows * self.cols


def plural(n, one, many):
    return one if n == 1 else many


def result_line(g):
    u, p = g.sets["user"], g.sets["computer"]
    if u > p:
        return f"Game over: you win, {u} {plural(u, 'set', 'sets')} to {p}"
    if p > u:
        return f"Game over: I win, {p} {plural(p, 'set', 'sets')} to {u}"
    return f"Game over: a draw, {u} {plural(u, 'set', 'sets')} each"


def computers_turn(g, since, skip=lambda line: False):
    """Follows the computer's turn from "My turn." to "Your turn." or the result, checking each line as it comes
    (but those skip passes over); returns the index after its last line."""
    def next_line(n, what):
        n = ear.index(what, lambda t: not skip(t), n)
        return n + 1, ear.line(n)

    i = ear.index("\"My turn.\"", lambda t: t == "My turn", since) + 1
    while True:
        i, one = next_line(i, "the computer's first card")
        i, two = next_line(i, "the computer's second card")
        first, its_set = CARD.fullmatch(one), SET_CARD.fullmatch(two)
        second = its_set or CARD.fullmatch(two)
        if not first or not second:
            raise Failed(f"expected two of the computer's cards, heard {[one, two]}")
        cells = [(int(m.group(1)), int(m.group(2))) for m in (first, second)]
        faces = [first.group(3), first.group(3) if its_set else second.group(3)]
        if cells[0] == cells[1]:
            raise Failed(f"the computer's card told twice: {one}")
        # A card of the set heard before must have been heard with the set's face.
        if its_set and g.known.get(cells[1], faces[0]) != faces[0]:
            raise Failed(f"\"{two}\": a set told of a card heard as {g.known[cells[1]]}")
        for cell, face in zip(cells, faces):
            g.known[cell] = face
        g.computers_last = [] if its_set else cells
        if its_set:
            g.sets["computer"] += 1
            g.taken.update(cells)
            if g.over():
                return check_result(g, i)
            continue
        if faces[0] == faces[1]:
            raise Failed(f"two {faces[0]} turned, told as no set: {[one, two]}")
        i, after = next_line(i, "what follows the computer's cards")
        if after != "Your turn":
            raise Failed(f"after two faces that differ, \"{after}\" where \"Your turn.\" was due")
        return i


def check_result(g, i):
    end = ear.line(ear.index("the result", lambda t: True, i))
    if end != result_line(g):
        raise Failed(f"the result said \"{end}\", the counts make \"{result_line(g)}.\"")
    return i + 1


def play(g):
    """One game to its end, from the user's first turn; returns the lines' index after the result."""
    while True:
        one, face, two, face2, since = g.users_turn()
        if face == face2:
            set_line = (f"You take a set: {face}. You have {g.sets['user'] + 1} "
                        f"{plural(g.sets['user'] + 1, 'set', 'sets')}")
            at = ear.index(f"\"{set_line}.\"", lambda t: t == set_line, since)
            g.sets["user"] += 1
            g.taken.update([one, two])
            if g.over():
                return check_result(g, at + 1)
            continue
        before = g.sets["computer"]
        after = computers_turn(g, since)
        if g.over():
            return after
        if g.sets["computer"] > before and g.computer_sets_seen == 0:
            g.computer_sets_seen = 1
            g.score()


def check_transcript():
    """Every line accounted for: a move's lines are its card alone, a pick's never name a cell."""
    lines = [t for _, t in ear.lines]
    for n, (at, kind, key, expected) in enumerate(actions):
        end = actions[n + 1][0] if n + 1 < len(actions) else len(lines)
        said = lines[at:end]
        if kind == "move":
            want = [s for s in said if CELL.fullmatch(s)]
            if len(said) != 1 or len(want) != 1:
                failures.append(f"{key} to {expected or 'the first row'} was heard as {said}")
        elif kind == "pick":
            # The computer's turn that may follow is checked as it came (computers_turn); it may turn this card.
            if "My turn" in said:
                said = said[:said.index("My turn")]
            cells = [s for s in said if CELL.fullmatch(s)]
            news = [s for s in said if s.startswith(f"{expected[0]} {expected[1]} ")]
            if cells:
                failures.append(f"Space on row {expected[0]}, column {expected[1]} also said the cell: {cells}")
            if len(news) != 1:
                failures.append(f"Space on row {expected[0]}, column {expected[1]}: its news {len(news)} times")
        for a, b in zip(said, said[1:]):
            if a == b and CARD.fullmatch(a):
                failures.append(f"told twice in a row: {a}")


def entering(line):
    """What Orca says as the window opens and its focus comes to the board, which may fall among the news."""
    return line in ("Tessel frame", "Board") or line.startswith("table with ") or CELL.fullmatch(line) is not None


def deal(g, since, skip=lambda line: False):
    """The deal tells who begins; the computer's first turn is followed as any other."""
    first_turn = ear.index("who begins", lambda t: t in ("Your turn", "My turn"), since)
    if ear.line(first_turn) == "My turn":
        computers_turn(g, first_turn, skip)


games = 0
try:
    # Entering the board: its name, its size, then the focused card alone.
    size = ear.wait("the board's size", first(re.compile(r"table with (\d+) rows (\d+) columns")), 0)
    entry = ear.wait("the focused card on entering the board", first(CELL), 0)
    g = Game(int(size.group(1)), int(size.group(2)), (int(entry.group(1)), int(entry.group(2))))
    deal(g, 0, entering)
    print(f"board of {g.rows} x {g.cols}, focus on {g.focus}", flush=True)
    g.score()
    g.tour()
    games = 1
    at = play(g)
    ear.index("the question at the game's end", lambda t: "play again" in t, at)
    if g.sets["computer"] == 0:
        failures.append("the computer took no set, though handed one: the news of its set was never heard")
    # Yes: a new board of the same size, the keyboard's card where it was. The keys are the board's again, and Orca
    # says that card as it did on entering the first board, then each move's one card as in the first game.
    since = press("Return", "answer")
    games = 2
    g = Game(g.rows, g.cols, g.focus)
    deal(g, since, entering)
    # Orca speaks it at once when it does: a minute is far more than a busy machine needs.
    entry = ear.wait("the keyboard's card on the new board", first(CELL), since, within=60)
    if (int(entry.group(1)), int(entry.group(2))) != g.focus or entry.group(3) != "covered":
        raise Failed(f"on the new board Orca said {entry.group(0)}, the keyboard's card is {g.focus}, covered")
    # Off the last row and column first, so that each key of the tour moves; then an arrow each way.
    r, c = g.focus
    for key in ("Left" if c > 1 else "Right", "Up" if r > 1 else "Down"):
        g.move(key, g.after(key))
    g.tour()
    for key in ("Right", "Down", "Left", "Up"):
        g.move(key, g.after(key))
    # Not played to its end: the test leaves the program through its menu.
except Failed as e:
    failures.append(str(e))
except subprocess.CalledProcessError as e:
    failures.append(f"xdotool failed: {e}")

check_transcript()
print("heard (> marks a key pressed):")
marks = {}
for at, kind, key, expected in actions:
    marks.setdefault(at, []).append(key)
for n, (t, text) in enumerate(ear.lines):
    for key in marks.get(n, []):
        print(f"  > {key}")
    print(f"  {t:7.2f}  {text}")
print(f"{games} game(s); {len(actions)} keys")
for f in failures:
    print("FAIL: " + f)
sys.exit(1 if failures else 0)
