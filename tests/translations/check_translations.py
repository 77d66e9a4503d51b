#!/usr/bin/env python3
"""Checks the program's translations against its sources.

usage: check_translations.py LUPDATE LRELEASE SOURCE_DIR TS_FILE...

Fails when lrelease reports an unfinished or untranslated message, when a .ts file keeps an
obsolete one or one the sources no longer hold, or when the sources hold a tr() text that a
translation lacks (both found by running lupdate on a copy of each .ts file).
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def messages(ts_path):
    """(context, source, translation element) of every message of a .ts file."""
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source"), message.find("translation")


def lrelease_problems(lrelease, ts_path, work):
    out = subprocess.run([lrelease, str(ts_path), "-qm", str(work / "check.qm")],
                         capture_output=True, text=True, check=True).stdout
    problems = []
    unfinished = re.search(r"(\d+) unfinished", out)
    if unfinished is None or int(unfinished.group(1)) != 0:
        problems.append("lrelease: " + out.strip().replace("\n", " / "))
    if "untranslated" in out:
        problems.append("lrelease: " + out.strip().replace("\n", " / "))
    for context, source, translation in messages(ts_path):
        kind = translation.get("type") if translation is not None else None
        if kind in ("obsolete", "vanished"):
            problems.append(f"obsolete message kept: {context}: {source!r}")
    return problems


def missing_from_sources(lupdate, source_dir, ts_path, work):
    copy = work / ts_path.name
    shutil.copyfile(ts_path, copy)
    # Obsolete messages kept: lupdate marks those the sources no longer hold as vanished.
    subprocess.run([lupdate, "-locations", "none", "-I", str(source_dir),
                    str(source_dir), "-ts", str(copy)], capture_output=True, text=True, check=True)
    missing = []
    for context, source, translation in messages(copy):
        kind = translation.get("type") if translation is not None else None
        if kind in ("vanished", "obsolete"):
            missing.append(f"no longer in the sources: {context}: {source!r}")
        elif translation is None or kind == "unfinished" or not (
                translation.text or translation.findall("numerusform")):
            missing.append(f"not translated: {context}: {source!r}")
    return missing


def main():
    lupdate, lrelease, source_dir, *ts_files = sys.argv[1:]
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        work = Path(tmp)
        for ts in map(Path, ts_files):
            found = lrelease_problems(lrelease, ts, work) + missing_from_sources(
                lupdate, Path(source_dir), ts, work)
            failures += [f"{ts.name}: {problem}" for problem in found]
            count = sum(1 for _ in messages(ts))
            print(f"{ts.name}: {count} messages")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
