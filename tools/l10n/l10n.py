#!/usr/bin/env python3
"""Keeps the Qt Linguist files of localization/ in step with the text keys of keys.py.

  l10n.py sync    bring every localization/norvane_<code>.ts in step with keys.py: new keys are added as
                  unfinished, a reworded English text turns its translations unfinished, removed keys
                  go; every translation already in a file is kept
  l10n.py check   every key is translated in every language and the files are in step with keys.py;
                  exit status 1 if not

The .ts files are the one home of the translations (translators edit them with Qt Linguist); keys.py
holds the keys, their English texts and the notes for translators. The files are id-based: the text
key is the message id, the English text is the source. The languages are the files present. See
README.md.
"""

import argparse
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.dont_write_bytecode = True

import keys  # noqa: E402

ROOT = HERE.parent.parent
TS_DIR = ROOT / "localization"
ENGLISH_CODE = "en"
# Brazilian Portuguese lists only the texts that differ from Portuguese; the lookup falls back to pt.
VARIANTS = {"pt_BR": "pt"}
PLACEHOLDER = "@version"
BRAND = "Norvane Player"


class Catalogue:
    """One .ts file: its language and {key: (source, translation, finished)}."""

    def __init__(self, path):
        self.path = path
        self.code = path.stem[len("norvane_"):]
        root = ET.parse(path).getroot()
        self.locale = root.get("language") or self.code
        self.messages = {}
        for message in root.iter("message"):
            key = message.get("id")
            if not key:
                raise SystemExit(f"{path}: a message without an id")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            text = (translation.text or "") if translation is not None else ""
            self.messages[key] = (message.findtext("source") or "", text, kind is None)

    def text(self, key):
        """The finished translation of `key`, or None."""
        source, text, finished = self.messages.get(key, ("", "", False))
        return text if finished and text else None


def catalogues(folder):
    found = {}
    for path in sorted(folder.glob("norvane_*.ts")):
        catalogue = Catalogue(path)
        found[catalogue.code] = catalogue
    if ENGLISH_CODE not in found:
        raise SystemExit(f"missing {folder / f'norvane_{ENGLISH_CODE}.ts'}")
    return found


def escape(text):
    # Escaped as Qt Linguist writes them, so that saving a file from Linguist changes nothing else.
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;").replace("\u00a0", "&#xa0;"))


def synced_text(catalogue):
    """The file `catalogue` becomes once in step with keys.py. A translation whose English source
    changed is kept but written as unfinished, so that a translator reviews it."""
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           f'<TS version="2.1" language="{catalogue.locale}" sourcelanguage="en">', "<context>",
           "    <name></name>"]
    for key, source in keys.ENGLISH:
        old_source, text, finished = catalogue.messages.get(key, (source, "", False))
        if catalogue.code == ENGLISH_CODE:
            text, finished = source, True
        elif key not in catalogue.messages and catalogue.code in VARIANTS:
            continue
        if old_source != source:
            finished = False
        out.append(f'    <message id="{key}">')
        out.append(f"        <source>{escape(source)}</source>")
        if key in keys.NOTES:
            out.append(f"        <extracomment>{escape(keys.NOTES[key])}</extracomment>")
        if finished and text:
            out.append(f"        <translation>{escape(text)}</translation>")
        else:
            out.append(f'        <translation type="unfinished">{escape(text)}</translation>')
        out.append("    </message>")
    out += ["</context>", "</TS>", ""]
    return "\n".join(out)


def problems_in(found):
    """Everything that keeps the translations from being complete and consistent."""
    problems = []
    english = dict(keys.ENGLISH)
    for code, catalogue in sorted(found.items()):
        if catalogue.path.read_text(encoding="utf-8") != synced_text(catalogue):
            problems.append(f"{catalogue.path.name} is not in step with keys.py (run `l10n.py sync`)")
        for key in catalogue.messages:
            if key not in english:
                problems.append(f"{code}: unknown key {key}")
        base = found.get(VARIANTS.get(code, ""))
        if code in VARIANTS and base is None:
            problems.append(f"{code}: falls back to {VARIANTS[code]}, which has no file")
        for key, source in keys.ENGLISH:
            text = catalogue.text(key)
            if text is None and base is not None and key not in catalogue.messages:
                text = base.text(key)
            if text is None:
                problems.append(f"{code}: {key} is not translated")
                continue
            if text != text.strip():
                problems.append(f"{code}: {key} has surrounding blanks")
            if text.count(PLACEHOLDER) != source.count(PLACEHOLDER):
                problems.append(f"{code}: {key} must keep {PLACEHOLDER} exactly as often as the English text")
            if BRAND in source and BRAND not in text:
                problems.append(f"{code}: {key} must keep the name {BRAND}")
            if key == "live" and text != source:
                problems.append(f"{code}: live is \"{source}\" in every language")
            if base is not None and key in catalogue.messages and base.text(key) == text:
                problems.append(f"{code}: {key} repeats the {VARIANTS[code]} text; drop it to fall back")
    return problems


def command_sync(folder):
    written = 0
    for catalogue in catalogues(folder).values():
        for key in catalogue.messages.keys() - dict(keys.ENGLISH).keys():
            print(f"{catalogue.code}: dropping {key}, which keys.py no longer has", file=sys.stderr)
        text = synced_text(catalogue)
        if catalogue.path.read_text(encoding="utf-8") != text:
            catalogue.path.write_text(text, encoding="utf-8")
            written += 1
    print(f"{written} file(s) changed in {folder}")
    return 0


def command_check(folder):
    found = catalogues(folder)
    problems = problems_in(found)
    for line in problems:
        print(line)
    if problems:
        return 1
    print(f"{len(found)} languages, {len(keys.ENGLISH)} keys: complete and in step")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dir", type=Path, default=TS_DIR, help="folder of the .ts files (default: %(default)s)")
    sub = parser.add_subparsers(dest="command", required=True)
    sub.add_parser("sync", help="bring the .ts files in step with keys.py")
    sub.add_parser("check", help="every key translated in every language, files in step")
    args = parser.parse_args()
    return command_sync(args.dir) if args.command == "sync" else command_check(args.dir)


if __name__ == "__main__":
    sys.exit(main())
