#!/usr/bin/env python3
"""The layering check: reads the include lines of every *.h and *.cpp below the root and the
libraries each folder's CMakeLists.txt links, and reports every one that breaks the layers below.

    scripts/layers.py [--root DIR] [--qt-headers DIR] [--moves FILE] [--expect FILE]

Each breach is printed as `file:line: includes X: <rule>` (`CMakeLists.txt:line: links T: <rule>`
for a link); the exit status is 1 when there is one.
--moves FILE judges the tree as if the paths were moved ("old/prefix new/prefix" per line), to see
what a planned move leaves. --expect FILE compares the breaches with a list of `file:line: kind`
lines (the check's own test); the status is 0 only when both agree exactly.
"""

import argparse
import os
import re
import sys
from dataclasses import dataclass

# ---------------------------------------------------------------------------------------------
# The layers. Everything the check knows about the tree is in these tables.

# Top-level floors, lowest first: a file may include its own floor or a lower one.
AREA_FLOORS = [
    ["platform"],  # knows nothing of common/ or a program area
    ["common"],  # code several programs use
    ["stats", "graphing", "lessonbook", "questions", "classic"],  # the program areas
]

# Program areas are siblings: none includes another, except these.
AREA_USES = {"classic": ["stats"]}

# Sub-floors inside an area, lowest first; a file may include its own sub-floor or a lower one.
# "x" is the folder x (with its ui/ and tests/), "x/**" also every folder below it. A folder of
# an area listed here that matches no entry is reported, so that every new folder gets a floor.
SUB_FLOORS = {
    "stats": [
        ["app"],
        ["numerics"],
        ["data"],
        ["math"],
        ["formula"],
        ["draw"],
        ["output"],
        # The class-design dialog of the settings folder serves the analyses' dialogs too.
        ["shell/settings/**"],
        # The variable dialogs serve the data table and the recoding and formula dialogs.
        ["choice", "charts", "analysis", "ranktests", "survey", "modules/**", "shell/variables/**"],
        ["shell/importforms", "shell/recode"],  # the data table's file and recoding dialogs
        ["shell/filters"],  # the record filters and the overview window of the formula windows
        ["shell/formulas"],  # the formula dialog and the formula list
        ["shell/state/**", "shell/tilemenu/**", "shell/datatable/**"],
        ["shell"],  # the shell itself assembles its sub-folders
    ],
    "graphing": [["formula"], ["graph"], ["modules/**"], ["shell/**"]],
    # ui: the programs' tables for the shared windows, under both programs' windows.
    "lessonbook": [["model"], ["ui"], ["author", "reader"]],
    "questions": [["model"], ["ui"], ["shell"]],
}
# Tabulon Classic's variants stand at the paths of the stats/ folders they vary, on their floors.
SUB_FLOORS["classic"] = SUB_FLOORS["stats"]

# Window folders may use Qt Widgets; every other folder is a model folder and may not, nor may
# it include a window folder's headers. Any folder named ui (and all below it) is a window folder
# too, and so are the tests/ of a window folder.
WINDOW_FOLDERS = [
    # platform folders whose library links Qt Widgets (read from their CMakeLists.txt):
    "platform/widgets",  # Qt6::Widgets: controls Qt lacks
    "platform/chart",  # Qt6::Widgets: the chart control
    "platform/print",  # Qt6::PrintSupport, Qt6::Widgets: printer choice and preview
    # platform/sound links Qt6::Multimedia only and is a model folder.
    "common/dialogs",
    "common/frame",
    "common/richview",
    "common/widgets",
    "stats/output",
    "stats/choice",
    "stats/shell/**",
    "graphing/shell/**",
    "classic/shell/**",
    "questions/shell",
    "lessonbook/author",  # Folioforge's windows and main()
    "lessonbook/reader",  # Folianto: the reader variant of the lesson-book window and main()
]

# Tests: X/tests (and all below it) takes the place of X. It includes X and what X may include,
# the helpers of other tests/ folders on the same terms (Y/tests counts as Y), and testsupport/;
# the tests of a model folder include no Qt Widgets. Only tests/, bench/ and fuzz/ include test
# helpers. Folders named tests that are not test folders (a module family of statistical tests):
NOT_TEST_FOLDERS = ["stats/modules/tests", "classic/modules/tests"]

# bench/ and fuzz/ may include anything; nothing outside them includes their headers.
FREE_FOLDERS = ["bench", "fuzz"]

# The test helper library: used by the tests of every floor, so it includes only the two lowest
# (Qt Widgets is allowed: it makes the test programs' QApplication).
TEST_SUPPORT = "testsupport"
TEST_SUPPORT_USES = ["platform", "common"]

# Qt modules whose headers mean Qt Widgets (PrintSupport and the *Widgets modules link it).
WIDGETS_MODULES = ["QtWidgets", "QtPrintSupport", "QtMultimediaWidgets", "QtOpenGLWidgets"]
# The Qt modules that are not Widgets, to drop the compatibility headers (qaction.h ...) that
# QtWidgets repeats from QtGui.
OTHER_QT_MODULES = ["QtCore", "QtGui"]

# Never read: build trees, the fuzz corpus, and the check's own fixture of wrong includes.
SKIP = ["build", ".git", "fuzz/corpus", "scripts/tests/layers"]

# ---------------------------------------------------------------------------------------------

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".cpp")


@dataclass(frozen=True)
class Place:
    """Where a folder sits in the layers."""

    owner: str  # the folder whose place it takes (a tests/ folder takes its owner's)
    kind: str  # "area", "free" (bench/, fuzz/), "testsupport" or "outside" (no layer at all)
    area: str = ""
    sub: int = -1  # sub-floor inside the area; -1 where the table gives the folder none
    window: bool = False
    test: bool = False

    @property
    def placed(self):
        return self.kind == "area" and self.sub >= 0


def matches(pattern, path):
    if pattern.endswith("/**"):
        base = pattern[:-3]
        return path == base or path.startswith(base + "/")
    return path == pattern


def strip_ui(rel):
    """A folder's ui/ takes the sub-floor of the folder (the ui rule keeps it above the folder)."""
    parts = rel.split("/")
    # An area's own ui/ (questions/ui) is a floor the table names.
    return "/".join(parts[: parts.index("ui", 1)]) if "ui" in parts[1:] else rel


def test_owner(folder):
    """The folder a tests/ folder belongs to, or None when the folder is no test folder."""
    parts = folder.split("/")
    for i, part in enumerate(parts):
        if part == "tests" and "/".join(parts[: i + 1]) not in NOT_TEST_FOLDERS:
            return "/".join(parts[:i])
    return None


def area_floor(area):
    for floor, areas in enumerate(AREA_FLOORS):
        if area in areas:
            return floor
    return None


def sub_floor(area, rel):
    table = SUB_FLOORS.get(area)
    if table is None:
        return 0
    rel = strip_ui(rel)
    best, best_len = -1, -1
    for floor, patterns in enumerate(table):
        for pattern in patterns:
            if matches(pattern, rel) and len(pattern) > best_len:
                best, best_len = floor, len(pattern)
    return best


def is_window(owner):
    return "ui" in owner.split("/") or any(matches(p, owner) for p in WINDOW_FOLDERS)


def place(folder):
    owner = test_owner(folder)
    test = owner is not None
    owner = folder if owner is None else owner
    top = owner.split("/")[0]
    if top in FREE_FOLDERS:
        return Place(owner, "free", test=test)
    if top == TEST_SUPPORT:
        return Place(owner, "testsupport", test=test)
    if area_floor(top) is None:
        return Place(owner, "outside", test=test)
    # Files straight in an area folder have no floor.
    sub = sub_floor(top, owner[len(top) + 1:]) if owner != top else -1
    return Place(owner, "area", area=top, sub=sub, window=is_window(owner), test=test)


def floor_name(floor):
    areas = AREA_FLOORS[floor]
    return areas[0] + "/" if len(areas) == 1 else "a program area"


def area_rule(src, dst):
    """The rule src breaks by including from dst's area, or None."""
    if src.area == dst.area:
        return None
    fs, fd = area_floor(src.area), area_floor(dst.area)
    if fs < fd:
        above = " or ".join(floor_name(f) for f in range(fs + 1, len(AREA_FLOORS)))
        which = "" if floor_name(fd) == dst.area + "/" else f" ({dst.area}/)"
        return f"{src.area}/ uses nothing of {above}{which}"
    if fs == fd and dst.area not in AREA_USES.get(src.area, []):
        return f"{src.area}/ uses nothing of {dst.area}/"
    return None


def ui_rule(src, dst):
    """X may not include X/ui, nor may anything below X that is not in X/ui itself."""
    parts = dst.owner.split("/")
    for i, part in enumerate(parts):
        if part != "ui":
            continue
        if i == 1:
            continue  # an area's own ui/ is a floor of the table: the sub-floors judge it
        base = "/".join(parts[:i])
        ui = base + "/ui"
        # An area's own ui/ that its sub-floor table places is judged by the floors.
        if base in SUB_FLOORS and any("ui" in floor for floor in SUB_FLOORS[base]):
            continue
        below_base = src.owner == base or src.owner.startswith(base + "/")
        inside_ui = src.owner == ui or src.owner.startswith(ui + "/")
        if below_base and not inside_ui:
            return f"{ui}/ is above {base}"
    return None


def judge(src, dst):
    """(kind, rule) for a quoted include by a file of src of a header of dst, or None."""
    if dst.kind == "free" and src.kind != "free":
        return "test-only", "only bench/ and fuzz/ use their headers"
    if (dst.test or dst.kind == "testsupport") and not (src.test or src.kind in ("free", "testsupport")):
        return "test-only", "only tests/, bench/ and fuzz/ use test helpers"
    if src.kind in ("free", "outside") or dst.kind != "area":
        return None
    if src.kind == "testsupport":
        if dst.area not in TEST_SUPPORT_USES:
            return "area", f"{TEST_SUPPORT}/ uses only " + " and ".join(
                a + "/" for a in TEST_SUPPORT_USES) + f" ({dst.area}/)"
        return None
    rule = area_rule(src, dst)
    if rule:
        return "area", rule
    rule = ui_rule(src, dst)
    if rule:
        return "ui", rule
    if not (src.placed and dst.placed):
        return None  # the folder without a floor is reported once
    if src.area == dst.area and dst.sub > src.sub:
        return "floor", (f"{src.owner} (floor {src.sub} of {src.area}/) is below {dst.owner} "
                         f"(floor {dst.sub}): a folder uses only its own floor or lower ones")
    if dst.window and not src.window:
        return "window", f"model folder {src.owner} uses window folder {dst.owner}"
    return None


def widgets_headers(qt_dir):
    """Every include name that means Qt Widgets: <QWidget>, <QtWidgets/QWidget>, <QtWidgets> ..."""
    names, other = set(), set()
    for module in OTHER_QT_MODULES:
        path = os.path.join(qt_dir, module)
        if os.path.isdir(path):
            other.update(os.listdir(path))
    found = False
    for module in WIDGETS_MODULES:
        path = os.path.join(qt_dir, module)
        if not os.path.isdir(path):
            continue
        found = found or module == "QtWidgets"
        names.add(module)
        for name in os.listdir(path):
            if os.path.isfile(os.path.join(path, name)):
                names.add(f"{module}/{name}")
                if name not in other:
                    names.add(name)
    if not found:
        sys.exit(f"layers: no QtWidgets headers in {qt_dir} (give --qt-headers)")
    return names


class Mover:
    """Maps present paths to planned ones: the longest matching "old new" prefix wins."""

    def __init__(self, path):
        self.moves = []
        if path:
            with open(path, encoding="utf-8") as f:
                for line in f:
                    line = line.split("#", 1)[0].split()
                    if len(line) == 2:
                        self.moves.append((line[0].rstrip("/"), line[1].rstrip("/")))
            self.moves.sort(key=lambda m: -len(m[0]))

    def __call__(self, path):
        for old, new in self.moves:
            if path == old or path.startswith(old + "/"):
                return new + path[len(old):]
        return path


def skipped(rel, root):
    if any(rel == s or rel.startswith(s + "/") for s in SKIP):
        return True
    # Any other configured build tree below the root.
    return os.path.isfile(os.path.join(root, rel, "CMakeCache.txt"))


def sources(root):
    for dirpath, dirnames, filenames in os.walk(root):
        rel_dir = os.path.relpath(dirpath, root).replace(os.sep, "/")
        rel_dir = "" if rel_dir == "." else rel_dir
        dirnames[:] = sorted(d for d in dirnames if not skipped(f"{rel_dir}/{d}".lstrip("/"), root))
        for name in sorted(filenames):
            if name.endswith(SOURCE_SUFFIXES):
                yield f"{rel_dir}/{name}".lstrip("/")
            elif name == "CMakeLists.txt":
                yield f"{rel_dir}/{name}".lstrip("/")


def resolve(root, file, header):
    """The path from the root of a quoted include, or None for a generated file (.moc ...)."""
    here = os.path.dirname(file)
    beside = os.path.normpath(os.path.join(here, header)).replace(os.sep, "/")
    if os.path.isfile(os.path.join(root, beside)):
        return beside
    top = header.split("/")[0]
    if os.path.isfile(os.path.join(root, header)) or "/" in header and (
            area_floor(top) is not None or top in FREE_FOLDERS or top == TEST_SUPPORT):
        return os.path.normpath(header).replace(os.sep, "/")
    return None


def cmake_calls(text):
    """(function, [(token, line)]) for every suite_library(...) and suite_tests(...) call."""
    for m in re.finditer(r"\b(suite_library|suite_tests)\s*\(", text):
        depth, i = 1, m.end()
        while i < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[i], 0)
            i += 1
        tokens, line = [], text.count("\n", 0, m.end()) + 1
        for tm in re.finditer(r"#[^\n]*|\S+", text[m.end():i - 1]):
            if not tm.group().startswith("#"):
                tokens.append((tm.group(), line + text.count("\n", m.end(), m.end() + tm.start())))
        yield m.group(1), tokens


def link_lists(tokens):
    """The NAME and the libraries (with their lines) of one call."""
    name, libs, section = None, [], None
    for token, line in tokens:
        if token in ("NAME", "PREFIX", "LIBS", "PUBLIC_LIBS", "SOURCES", "EXTRA_SOURCES", "GLOB"):
            section = token
        elif section == "NAME":
            name, section = token, None
        elif section in ("LIBS", "PUBLIC_LIBS"):
            libs.append((token, line))
    return name, libs


@dataclass
class Breach:
    file: str
    line: int  # 0 for a whole folder
    kind: str
    text: str

    def key(self):
        return f"{self.file}:{self.line}: {self.kind}" if self.line else f"{self.file}: {self.kind}"

    def __str__(self):
        return f"{self.file}:{self.line}: {self.text}" if self.line else f"{self.file}: {self.text}"


def check(root, qt_dir, mover):
    widgets = widgets_headers(qt_dir)
    breaches, unplaced, cmake_files = [], {}, []
    widget_libs = {"Qt6::" + m[2:] for m in WIDGETS_MODULES}
    for file in sources(root):
        if file.endswith("CMakeLists.txt"):
            cmake_files.append(file)
            continue
        moved = mover(file)
        src = place(os.path.dirname(moved))
        if src.kind == "outside" or src.kind == "area" and not src.placed:
            folder = src.owner or "(root)"
            unplaced[folder] = unplaced.get(folder, 0) + 1
        with open(os.path.join(root, file), encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
        for number, line in enumerate(lines, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            header = m.group(2)
            if m.group(1) == "<":
                if header in widgets and src.kind == "area" and not src.window:
                    breaches.append(Breach(file, number, "widgets",
                                           f"includes <{header}>: model folder {src.owner} "
                                           "includes Qt Widgets"))
                continue
            target = resolve(root, file, header)
            if target is None:
                continue
            verdict = judge(src, place(os.path.dirname(mover(target))))
            if verdict:
                moved_note = f" (as {moved} includes {mover(target)})" if mover.moves else ""
                breaches.append(Breach(file, number, verdict[0],
                                       f'includes "{header}": {verdict[1]}{moved_note}'))

    # The link lines of suite_library() and suite_tests(), judged as the includes are: a model
    # folder can take Qt Widgets through them without including a header of it.
    # Targets follow the files, so a planned move is judged on the includes alone.
    if not mover.moves:
        targets, calls = {}, []
        for file in cmake_files:
            with open(os.path.join(root, file), encoding="utf-8") as f:
                text = f.read()
            folder = os.path.dirname(file)
            for function, tokens in cmake_calls(text):
                name, libs = link_lists(tokens)
                if function == "suite_library" and name:
                    targets[name] = folder
                calls.append((file, folder if function == "suite_library" else
                              (folder + "/tests").lstrip("/"), libs))
        for file, folder, libs in calls:
            src = place(folder)
            if src.kind != "area":
                continue
            for lib, line in libs:
                if lib in widget_libs and not src.window:
                    who = f"the tests of model folder {src.owner} link" if src.test else \
                        f"model folder {src.owner} links"
                    breaches.append(Breach(file, line, "widgets", f"links {lib}: {who} Qt Widgets"))
                elif lib in targets:
                    verdict = judge(src, place(targets[lib]))
                    if verdict:
                        breaches.append(Breach(file, line, verdict[0], f"links {lib}: {verdict[1]}"))

    for folder, count in sorted(unplaced.items()):
        files = f"{count} file" + ("s" if count > 1 else "")
        breaches.append(Breach(folder, 0, "unplaced",
                               f"no floor in the layer table of scripts/layers.py ({files})"))
    return breaches


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--qt-headers", default="/usr/include/x86_64-linux-gnu/qt6")
    parser.add_argument("--moves", help='judge as if moved: one "old/prefix new/prefix" per line')
    parser.add_argument("--expect", help="compare with the expected `file:line: kind` lines")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    breaches = check(root, args.qt_headers, Mover(args.moves))
    for breach in breaches:
        print(breach)

    if args.expect:
        with open(args.expect, encoding="utf-8") as f:
            expected = {line.strip() for line in f if line.strip() and not line.startswith("#")}
        found = {b.key() for b in breaches}
        for key in sorted(expected - found):
            print(f"layers: not reported: {key}")
        for key in sorted(found - expected):
            print(f"layers: reported but not expected: {key}")
        ok = expected == found
        print(f"layers: {len(found & expected)} of {len(expected)} expected breaches reported"
              + ("" if ok else ", and the lists differ"))
        return 0 if ok else 1

    if breaches:
        kinds = {}
        for b in breaches:
            kinds[b.kind] = kinds.get(b.kind, 0) + 1
        print(f"layers: {len(breaches)} breaches (" +
              ", ".join(f"{n} {k}" for k, n in sorted(kinds.items())) + ")")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
