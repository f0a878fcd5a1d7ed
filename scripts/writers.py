#!/usr/bin/env python3
"""Every file the programs write goes through the one atomic save (stream::AtomicFile and
SaveFileAtomic): a temporary file beside the target, flushed, renamed over it, the folder
flushed, a read-only file refused. This check reads every source outside the tests and prints
each place that writes, creates or renames a file another way, as
"file:line: writes outside the atomic save: <what>". The few places that must write on their own
stand in ALLOWED with the reason. --list prints the places that use the atomic save."""

import argparse
import pathlib
import re
import sys

# path: why it may write on its own.
ALLOWED = {
    "platform/stream/stream.cpp": "the atomic save itself",
    "platform/zip/zip.cpp": "extraction unpacks each file beside its target and renames all of them once every one is whole",
    "stats/output/printselform.cpp": "the output file is appended to, as the output target says",
    "stats/survey/website.cpp": "the web survey's key is made readable by its owner only from the start",
    "stats/survey/webanswers.cpp": "the imported answers file is renamed, not written",
}

SKIPPED_PARTS = {"tests", "fuzz", "bench", "testsupport", "scripts", "build", ".git"}

PATTERNS = [
    (re.compile(r"\bQSaveFile\b"), "QSaveFile"),
    (re.compile(r"\bofstream\b"), "std::ofstream"),
    (re.compile(r"\bfopen\s*\([^;]*\"[^\"]*[wa+][^\"]*\""), "fopen for writing"),
    (re.compile(r"\bopen\s*\([^;]*\bO_(WRONLY|RDWR|CREAT)\b"), "open for writing"),
    (re.compile(r"\bmkstemps?\s*\("), "mkstemp"),
    (re.compile(r"(::|\bstd::|\bfs::|\bfilesystem::)rename\s*\("), "rename"),
    (re.compile(r"\b(fs|filesystem)::copy(_file)?\s*\("), "file copy"),
    (re.compile(r"\bQFile::(copy|rename)\s*\("), "QFile copy or rename"),
]
DEVICE_OPEN = re.compile(r"\b(\w+)\s*(\.|->)\s*open\s*\([^;]*QIODevice::(WriteOnly|ReadWrite|Append)")
TEMPORARY_ONLY = [
    (re.compile(r"\bworkbook_new\s*\("), "workbook_new"),
    (re.compile(r"\bzip_open\s*\([^;]*ZIP_CREATE"), "zip_open to create"),
]
ATOMIC = re.compile(r"\b(AtomicFile|SaveFileAtomic)\b")


def sources(root):
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".cpp", ".h") or not path.is_file():
            continue
        rel = path.relative_to(root)
        if SKIPPED_PARTS & set(rel.parts):
            continue
        yield rel.as_posix(), path.read_text(encoding="utf-8", errors="replace")


def without_comments(text):
    # Comments and string contents (kept in place, so line numbers hold) say nothing about writing;
    # the mode strings of fopen are kept.
    return re.sub(r"//[^\n]*", "", text)


def buffers(text, header):
    return set(re.findall(r"QBuffer\b[^;\n]*?\b(\w+)\s*[({;=]", text + "\n" + header)) | set(
        re.findall(r"QBuffer>\s*(\w+)", text + "\n" + header)) | set(
        re.findall(r"(\w+)\s*=\s*std::make_unique<QBuffer>", text))


def breaches(name, text, header):
    found = []
    code = without_comments(text)
    known_buffers = buffers(code, header)
    for number, line in enumerate(code.split("\n"), 1):
        for pattern, what in PATTERNS:
            if pattern.search(line):
                found.append((number, what))
        m = DEVICE_OPEN.search(line)
        if m and m.group(1) not in known_buffers:
            found.append((number, "a device opened for writing"))
        for pattern, what in TEMPORARY_ONLY:
            if pattern.search(line) and "TemporaryPath()" not in line:
                found.append((number, what + " on a file that is not the atomic save's temporary file"))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    parser.add_argument("--list", action="store_true", help="print the places that use the atomic save")
    args = parser.parse_args()
    root = args.root.resolve()
    problems = []
    users = []
    for name, text in sources(root):
        header_path = root / (name[:-4] + ".h") if name.endswith(".cpp") else None
        header = header_path.read_text(encoding="utf-8", errors="replace") if header_path and header_path.exists() else ""
        if ATOMIC.search(without_comments(text)):
            users.append(name)
        if name in ALLOWED:
            continue
        for number, what in breaches(name, text, header):
            problems.append(f"{name}:{number}: writes outside the atomic save: {what}")
    for allowed in ALLOWED:
        if not (root / allowed).exists():
            problems.append(f"{allowed}: listed as a writer of its own but not there")
    if args.list:
        print("\n".join(users))
    if problems:
        print("\n".join(problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
