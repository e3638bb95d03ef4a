#!/usr/bin/env python3
"""Installs the desktop component under a temporary prefix and checks what it
lays out: the menu entry that starts the installed program, its icon in the
hicolor theme and the type of the project files, and nothing else."""
import configparser
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

MIME_NS = "{http://www.freedesktop.org/standards/shared-mime-info}"
MAIN_CATEGORIES = {"AudioVideo", "Audio", "Video", "Development", "Education", "Game", "Graphics",
                   "Network", "Office", "Science", "Settings", "System", "Utility"}


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def main():
    cmake, build = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="ferlan-desktop-") as prefix:
        subprocess.run([cmake, "--install", build, "--prefix", prefix, "--component", "desktop"],
                       check=True, stdout=subprocess.DEVNULL)
        laid_out = sorted(os.path.relpath(os.path.join(d, f), prefix)
                          for d, _, files in os.walk(prefix) for f in files)
        expected = ["share/applications/pravelo.desktop", "share/icons/hicolor/scalable/apps/pravelo.svg",
                    "share/mime/packages/ferlan-afr.xml"]
        if laid_out != expected:
            fail("laid out %s, expected %s" % (laid_out, expected))

        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(os.path.join(prefix, expected[0]), encoding="utf-8")
        e = entry["Desktop Entry"]
        program = os.path.join(prefix, "bin", "Pravelo")
        checks = [
            (e.get("Type") == "Application", "Type"),
            (e.get("Name") == "Pravelo", "Name"),
            (e.get("Exec") == '"%s" %%F' % program, "Exec starts the installed program with the files: %s" % e.get("Exec")),
            (e.get("TryExec") == program, "TryExec"),
            (e.get("Icon") == "pravelo", "Icon names the theme icon"),
            ("application/x-ferlan-afr" in e.get("MimeType", "").split(";"), "MimeType"),
            (MAIN_CATEGORIES & set(e.get("Categories", "").split(";")), "a main category"),
            (e.get("Terminal") == "false", "Terminal"),
        ]
        for ok, what in checks:
            if not ok:
                fail("desktop entry: " + what)

        svg = ET.parse(os.path.join(prefix, expected[1])).getroot()
        if not svg.tag.endswith("svg"):
            fail("the icon is not an SVG drawing")

        types = ET.parse(os.path.join(prefix, expected[2])).getroot()
        afr = [t for t in types.iter(MIME_NS + "mime-type") if t.get("type") == "application/x-ferlan-afr"]
        if len(afr) != 1 or [g.get("pattern") for g in afr[0].iter(MIME_NS + "glob")] != ["*.afr"]:
            fail("the project type and its glob *.afr")

        # The system's own tool reads the declaration as a file manager's database would.
        tool = shutil.which("update-mime-database")
        if tool:
            mime = os.path.join(prefix, "share", "mime")
            subprocess.run([tool, mime], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            with open(os.path.join(mime, "globs2"), encoding="utf-8") as f:
                if not any(line.strip().endswith("application/x-ferlan-afr:*.afr") for line in f):
                    fail("update-mime-database did not take the glob")
    print("ok")


if __name__ == "__main__":
    main()
