#!/usr/bin/env python3
"""Keeps the translation tables and the Qt Linguist files of localization/ in step.

  l10n.py generate [--force]  write localization/norvane_<code>.ts from keys.py and translations.py
  l10n.py import              read the .ts files back into translations.py (after translators edited them)
  l10n.py check               the tables are complete and agree with the .ts files; exit status 1 if not

The .ts files are id-based: the text key is the message id, the English text is the source. See README.md.
"""

import argparse
import json
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.dont_write_bytecode = True

import keys  # noqa: E402

ROOT = HERE.parent.parent
TS_DIR = ROOT / "localization"
TABLES = HERE / "translations.py"

# Language codes in the order of the program's supported-locale list, with the locale each .ts declares.
LANGUAGES = [
    ("ar", "ar"), ("fr", "fr"), ("pt_BR", "pt_BR"), ("es", "es"), ("th", "th"), ("tr", "tr"), ("el", "el"),
    ("sk", "sk"), ("da", "da"), ("en", "en"), ("it", "it"), ("sr", "sr"), ("hi", "hi"), ("de", "de"),
    ("he", "he"), ("pl", "pl"), ("pt", "pt_PT"), ("sq", "sq"), ("bg", "bg"), ("uk", "uk"), ("nl", "nl"),
    ("id", "id"), ("ru", "ru"), ("sv", "sv"), ("zh", "zh_CN"),
]
# Brazilian Portuguese lists only the texts that differ from Portuguese; the lookup falls back to pt.
VARIANTS = {"pt_BR": "pt"}
PLACEHOLDER = "@version"
BRAND = "Norvane Player"


def ts_path(code):
    return TS_DIR / f"norvane_{code}.ts"


def load_tables():
    namespace = {}
    exec(compile(TABLES.read_text(encoding="utf-8"), str(TABLES), "exec"), namespace)
    return namespace["TRANSLATIONS"], namespace.get("DRAFTS", {})


def english():
    return dict(keys.ENGLISH)


def escape(text):
    # Escaped as Qt Linguist writes them, so that saving a file from Linguist changes nothing else.
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;").replace("\u00a0", "&#xa0;"))


def read_ts(path):
    """Returns {key: (source, translation, finished)} of an id-based .ts file."""
    messages = {}
    for message in ET.parse(path).getroot().iter("message"):
        key = message.get("id")
        if not key:
            raise SystemExit(f"{path}: a message without an id")
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        if kind in ("vanished", "obsolete"):
            continue
        text = (translation.text or "") if translation is not None else ""
        source = message.findtext("source") or ""
        messages[key] = (source, text, kind is None)
    return messages


def render_ts(code, locale, translations, drafts, previous_sources):
    """The .ts text of one language. A text whose English source changed since the last file is
    written as unfinished so that a translator reviews it."""
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           f'<TS version="2.1" language="{locale}" sourcelanguage="en">', "<context>", "    <name></name>"]
    for key, source in keys.ENGLISH:
        text = translations.get(key)
        draft = drafts.get(key)
        if code in VARIANTS and text is None and draft is None:
            continue
        stale = text is not None and previous_sources.get(key, source) != source
        out.append(f'    <message id="{key}">')
        out.append(f"        <source>{escape(source)}</source>")
        if key in keys.NOTES:
            out.append(f"        <extracomment>{escape(keys.NOTES[key])}</extracomment>")
        if text is not None and not stale:
            out.append(f"        <translation>{escape(text)}</translation>")
        else:
            pending = draft if draft is not None else (text or "")
            out.append(f'        <translation type="unfinished">{escape(pending)}</translation>')
        out.append("    </message>")
    out += ["</context>", "</TS>", ""]
    return "\n".join(out)


def expected_files(translations, drafts):
    files = {}
    for code, locale in LANGUAGES:
        previous = {}
        if ts_path(code).exists():
            previous = {k: v[0] for k, v in read_ts(ts_path(code)).items()}
        files[code] = render_ts(code, locale, translations.get(code, {}), drafts.get(code, {}), previous)
    return files


def problems_in_tables(translations, drafts):
    """Everything that keeps the tables from being complete and consistent."""
    found = []
    eng = english()
    codes = {code for code, _ in LANGUAGES}
    for code in translations.keys() | drafts.keys():
        if code not in codes:
            found.append(f"{code}: not a supported language")
    for code, _ in LANGUAGES:
        table = translations.get(code, {})
        for key in table.keys() | drafts.get(code, {}).keys():
            if key not in eng:
                found.append(f"{code}: unknown key {key}")
        for key, source in keys.ENGLISH:
            text = table.get(key)
            if text is None and code in VARIANTS:
                text = translations.get(VARIANTS[code], {}).get(key)
            if text is None:
                found.append(f"{code}: {key} is not translated")
                continue
            if text != text.strip() or not text:
                found.append(f"{code}: {key} has surrounding blanks or is empty")
            if text.count(PLACEHOLDER) != source.count(PLACEHOLDER):
                found.append(f"{code}: {key} must keep {PLACEHOLDER} exactly as often as the English text")
            if BRAND in source and BRAND not in text:
                found.append(f"{code}: {key} must keep the name {BRAND}")
            if key == "live" and text != source:
                found.append(f"{code}: live is \"{source}\" in every language")
        base = VARIANTS.get(code)
        if base:
            for key, text in table.items():
                if translations.get(base, {}).get(key) == text:
                    found.append(f"{code}: {key} repeats the {base} text; drop it to fall back")
    for key, source in keys.ENGLISH:
        if translations.get("en", {}).get(key) != source:
            found.append(f"en: {key} differs from the English table")
    return found


def write_tables(translations, drafts):
    def block(name, tables):
        lines = [f"{name} = {{"]
        for code, _ in LANGUAGES:
            table = tables.get(code)
            if not table:
                continue
            lines.append(f'    "{code}": {{')
            for key, _ in keys.ENGLISH:
                if key in table:
                    lines.append(f'        "{key}": {json.dumps(table[key], ensure_ascii=False)},')
            lines.append("    },")
        lines.append("}")
        return lines

    header = ['"""Translations of the text keys, one table per language code (pt_BR lists only what differs from pt).',
              "",
              "Written by `l10n.py import` from the .ts files of localization/; edit the .ts files, not this file.",
              '"""', "", "# fmt: off"]
    text = "\n".join(header + block("TRANSLATIONS", translations) + [""] + block("DRAFTS", drafts) + [""])
    TABLES.write_text(text, encoding="utf-8")


def command_generate(force):
    translations, drafts = load_tables()
    problems = [p for p in problems_in_tables(translations, drafts) if "is not translated" not in p]
    if problems:
        raise SystemExit("\n".join(problems))
    files = expected_files(translations, drafts)
    edited = [code for code, text in files.items()
              if ts_path(code).exists() and ts_path(code).read_text(encoding="utf-8") != text
              and read_ts(ts_path(code)) != tables_as_ts(code, translations, drafts)]
    if edited and not force:
        raise SystemExit("These .ts files hold edits the tables lack; run `l10n.py import` first "
                         f"(or --force to overwrite them): {', '.join(edited)}")
    TS_DIR.mkdir(exist_ok=True)
    for code, text in files.items():
        ts_path(code).write_text(text, encoding="utf-8")
    print(f"wrote {len(files)} files to {TS_DIR}")


def tables_as_ts(code, translations, drafts):
    """What read_ts gives back for a file generated from the tables with unchanged sources."""
    eng = english()
    result = {}
    for key, text in translations.get(code, {}).items():
        result[key] = (eng.get(key, ""), text, True)
    for key, text in drafts.get(code, {}).items():
        result.setdefault(key, (eng.get(key, ""), text, False))
    if code not in VARIANTS:
        for key, source in keys.ENGLISH:
            result.setdefault(key, (source, "", False))
    return result


def command_import():
    translations, drafts = {}, {}
    eng = english()
    for code, _ in LANGUAGES:
        if not ts_path(code).exists():
            raise SystemExit(f"missing {ts_path(code)}")
        for key, (source, text, finished) in read_ts(ts_path(code)).items():
            if key not in eng:
                print(f"{code}: ignoring unknown key {key}", file=sys.stderr)
                continue
            if source != eng[key]:
                print(f"{code}: {key} was translated from an older English text; kept as a draft", file=sys.stderr)
                finished = False
            if finished:
                translations.setdefault(code, {})[key] = text
            elif text:
                drafts.setdefault(code, {})[key] = text
    write_tables(translations, drafts)
    print(f"wrote {TABLES}")


def command_check():
    translations, drafts = load_tables()
    problems = problems_in_tables(translations, drafts)
    for code, text in expected_files(translations, drafts).items():
        if not ts_path(code).exists() or ts_path(code).read_text(encoding="utf-8") != text:
            problems.append(f"{ts_path(code).name} and the tables differ (run `l10n.py import` or `generate`)")
    for code, _ in LANGUAGES:
        for key, text in drafts.get(code, {}).items():
            problems.append(f"{code}: {key} is an unfinished draft")
    for line in problems:
        print(line)
    if problems:
        return 1
    print(f"{len(LANGUAGES)} languages, {len(keys.ENGLISH)} keys: complete and in step")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    generate = sub.add_parser("generate", help="write the .ts files from the tables")
    generate.add_argument("--force", action="store_true", help="overwrite .ts edits that were not imported")
    sub.add_parser("import", help="read the .ts files back into translations.py")
    sub.add_parser("check", help="check completeness and that tables and .ts files agree")
    args = parser.parse_args()
    if args.command == "generate":
        command_generate(args.force)
        return 0
    if args.command == "import":
        command_import()
        return 0
    return command_check()


if __name__ == "__main__":
    sys.exit(main())
