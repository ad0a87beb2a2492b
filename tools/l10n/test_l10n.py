#!/usr/bin/env python3
"""The translation tool on the repository's .ts files and on damaged copies of them."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
TOOL = HERE / "l10n.py"
FILES = HERE.parent.parent / "localization"


def run(folder, command):
    done = subprocess.run([sys.executable, str(TOOL), "--dir", str(folder), command],
                          capture_output=True, text=True, check=False)
    return done.returncode, done.stdout + done.stderr


class L10nTool(unittest.TestCase):
    def setUp(self):
        self.work = Path(tempfile.mkdtemp())
        shutil.copytree(FILES, self.work / "localization")
        self.folder = self.work / "localization"

    def tearDown(self):
        shutil.rmtree(self.work)

    def edit(self, code, old, new):
        path = self.folder / f"norvane_{code}.ts"
        text = path.read_text(encoding="utf-8")
        self.assertIn(old, text)
        path.write_text(text.replace(old, new, 1), encoding="utf-8")

    def test_repository_files_are_complete_and_in_step(self):
        status, output = run(FILES, "check")
        self.assertEqual(status, 0, output)
        self.assertIn("25 languages", output)

    def test_sync_changes_nothing_on_files_in_step(self):
        before = {p.name: p.read_bytes() for p in self.folder.glob("*.ts")}
        status, output = run(self.folder, "sync")
        self.assertEqual(status, 0, output)
        self.assertEqual(before, {p.name: p.read_bytes() for p in self.folder.glob("*.ts")})

    def test_check_finds_what_is_missing_or_wrong(self):
        cases = [
            # (language, text in the file, replaced by, what check reports)
            ("de", '    <message id="yes">\n        <source>Yes</source>\n        <translation>Ja</translation>\n'
                   "    </message>\n", "", "de: yes is not translated"),
            ("fr", "<translation>Annuler</translation>", '<translation type="unfinished">Annuler</translation>',
             "fr: cancel is not translated"),
            ("it", "La versione @version è", "La versione è", "it: update_descr must keep @version"),
            ("pt_BR", "<translation>Adicionar playlist</translation>",
             "<translation>Adicionar lista de reprodução</translation>", "pt_BR: add_playlist repeats the pt text"),
            ("es", '<message id="yes">', '<message id="si">', "es: unknown key si"),
        ]
        for code, old, new, reported in cases:
            with self.subTest(code=code, reported=reported):
                shutil.rmtree(self.folder)
                shutil.copytree(FILES, self.folder)
                self.edit(code, old, new)
                status, output = run(self.folder, "check")
                self.assertEqual(status, 1, output)
                self.assertIn(reported, output)

    def test_sync_keeps_translations_and_marks_a_reworded_source_for_review(self):
        # As if keys.py had been given a new English text for "yes": the file still holds the old one.
        self.edit("de", "<source>Yes</source>", "<source>Yes!</source>")
        status, output = run(self.folder, "check")
        self.assertEqual(status, 1)
        self.assertIn("norvane_de.ts is not in step", output)
        status, output = run(self.folder, "sync")
        self.assertEqual(status, 0, output)
        text = (self.folder / "norvane_de.ts").read_text(encoding="utf-8")
        self.assertIn('<source>Yes</source>\n        <translation type="unfinished">Ja</translation>', text)
        self.assertIn("<translation>Nein</translation>", text)
        status, output = run(self.folder, "check")
        self.assertEqual(status, 1)
        self.assertEqual(output.strip(), "de: yes is not translated")


if __name__ == "__main__":
    unittest.main()
