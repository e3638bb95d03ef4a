#!/usr/bin/env python3
"""import_fuzz.py STAGE [COUNT]: damaged "Circuits CSV" files (and, when the
stage has a "Transfert Excel" copy of its configuration, workbooks) imported
at the opening of a copy of the shipped sample by batch runs; each saved
project is run again to see that it reads back. Prints the figures: runs,
statuses, saved files that do not read back, lengths that became 0 without a
line in the log, runs of status 0 that did not take a value the file gives (a
row or cell left out without a line), and the largest resident size of a run.

STAGE is a copy of a staged tree (build/stage) whose etc/registry.ini names
"Circuits CSV" as the import at the opening (see ../shared/repro/wave6)."""

import os, random, resource, shutil, subprocess, sys, tempfile, zipfile

from batch_env import env_for

STAGE = os.path.abspath(sys.argv[1])
COUNT = int(sys.argv[2]) if len(sys.argv) > 2 else 300
SAMPLE = os.path.join(STAGE, "share/ferlan/Samples/Exemple.afr")
TITLE = "GUID;TabAmont;RepCir;Consommation;Longueur;JdbAmont;TypRecepteur;ProtCalibre;RepAval;JdBAval;ModeCir"
ROWS = [";TGBT;C1;2.2kW;35;;1;13;;;1", ";TGBT;C2;1.8kW;28;;3;10;;;1", ";TGBT;C3;3kW;20;;5;16;;;1"]
BAD = ["inf", "-inf", "NaN", "abc", "", "\0\0", "1e400", "99999999999", "-2350", "12", "13", "0", "255",
       "1.234,5", "1,2,3", "\xff\xfe", "x" * 300, ";", "\"", "C2", "TGBT"]


def batch(project):
    d = os.path.dirname(project)
    e = env_for(d)
    p = subprocess.Popen([os.path.join(STAGE, "bin/Pravelo"), project, "/C=Y", "/SAVE=Y", "/NOTIMELIMIT=Y"],
                         cwd=e["TMPDIR"], env=e, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        _, err = p.communicate(timeout=120)
    except subprocess.TimeoutExpired:
        p.kill()
        _, err = p.communicate()
    ru = resource.getrusage(resource.RUSAGE_CHILDREN)
    return p.returncode, err.decode("utf-8", "replace"), ru.ru_maxrss


def dumped_circuits(dump):
    """The circuits of a record dump (.Tst): mark -> {field: value}."""
    out = {}
    text = open(dump, "rb").read().decode("cp1252", "replace")
    for section in text.split("Signature=")[1:]:
        lines = section.replace("\r", "").split("\n")
        if lines[0] != "CIR":
            continue
        fields = dict(l.split("=", 1) for l in lines[1:] if "=" in l)
        out[fields.get("RepCir", "").split(" ")[0]] = fields
    return out


def silently_left_out(rows, circuits):
    """The cells of the sample's rows that a run said nothing of and did not
    take: a length or a receiver kind given as a plain number the field holds,
    or any cell the workbook could not give (None), which is never taken."""
    missed = []
    for row in rows:
        if row is not None and any(cell is None for cell in row[:11]):
            missed.append("%s: a cell that cannot be read, nothing said" % (row[2] or "?"))
            continue
        if row is None or len(row) < 11 or row[2] not in ("C1", "C2", "C3") or row[1] != "TGBT":
            continue
        saved = circuits.get(row[2])
        if saved is None:
            missed.append("%s: absent" % row[2])
            continue
        length, kind = row[4], row[6]
        if length is not None and length.isdigit() and int(length) <= 32767 and saved.get("Longueur") != str(int(length)):
            missed.append("%s: Longueur %s, saved %s" % (row[2], length, saved.get("Longueur")))
        if kind is not None and kind.isdigit() and 1 <= int(kind) <= 10 and saved.get("TypRecepteur") != str(int(kind)):
            missed.append("%s: TypRecepteur %s, saved %s" % (row[2], kind, saved.get("TypRecepteur")))
    return missed


def damaged_csv(rng):
    rows = [r.split(";") for r in ROWS]
    for _ in range(rng.randint(1, 3)):
        row = rng.choice(rows)
        column = rng.choice([2, 4, 6, 7, 10])
        # A length of 0 in the file is one the user asked: only the others count.
        row[column] = rng.choice([b for b in BAD if column != 4 or b != "0"])
    text = "\r\n".join([TITLE] + [";".join(r) for r in rows]) + "\r\n"
    data = text.encode("cp1252", "replace")
    if rng.random() < 0.2:  # bytes cut or flipped
        i = rng.randrange(len(data))
        data = data[:i] + bytes([rng.randrange(256)]) + data[i + 1:]
    return data


def csv_rows(data):
    """The data rows of a CSV file as the import splits them."""
    text = data.decode("cp1252", "replace").replace("\r\n", "\n")
    return [l.split(";") for l in text.split("\n")[1:]]


def damaged_xlsx(rng, path):
    cells = []
    for r, row in enumerate([TITLE] + ROWS, start=1):
        for c, v in enumerate(row.split(";"), start=1):
            cells.append((r, c, v))
    kind = rng.random()
    if kind < 0.3:
        cells.append((rng.choice([2, 1048576, 30000]), rng.choice([5, 300, 16384]), "1"))
    else:
        r, c, _ = rng.choice([x for x in cells if x[0] > 1])
        bad = rng.choice([b for b in BAD if c != 5 or b != "0"])
        cells = [(a, b, bad if (a, b) == (r, c) else v) for a, b, v in cells]

    def col(c):
        s = ""
        while c:
            c, m = divmod(c - 1, 26)
            s = chr(65 + m) + s
        return s
    rows = {}
    kept = {}
    for r, c, v in cells:
        rows.setdefault(r, []).append((c, v))
    sheet = ['<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/'
             'spreadsheetml/2006/main"><sheetData>']
    for r in sorted(rows):
        sheet.append('<row r="%d">' % r)
        for c, v in sorted(rows[r]):
            v = "".join(ch for ch in v if ch >= " ").replace("&", "&amp;").replace("<", "&lt;")
            if rng.random() < 0.05:
                sheet.append('<c r="%s%d" t="s"><v>99</v></c>' % (col(c), r))  # a missing shared string
                v = None
            else:
                sheet.append('<c r="%s%d" t="inlineStr"><is><t>%s</t></is></c>' % (col(c), r, v))
            if r > 1 and c <= 11:
                held = kept.setdefault(r, [""] * 11)
                held[c - 1] = v.replace("&amp;", "&").replace("&lt;", "<") if v is not None else None
        sheet.append('</row>')
    sheet.append('</sheetData></worksheet>')
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/'
                   'package/2006/content-types"/>')
        z.writestr("xl/workbook.xml", '<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/'
                   'spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/'
                   'relationships"><sheets><sheet name="Feuil1" sheetId="1" r:id="rId1"/></sheets></workbook>')
        z.writestr("xl/_rels/workbook.xml.rels", '<?xml version="1.0"?><Relationships xmlns="http://schemas.'
                   'openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.'
                   'openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>'
                   '</Relationships>')
        z.writestr("xl/worksheets/sheet1.xml", "".join(sheet))
    return [kept[r] for r in sorted(kept)]


def main():
    rng = random.Random(113)
    excel = os.environ.get("FUZZ_XLSX") == "1"
    root = tempfile.mkdtemp(prefix="import_fuzz_")
    figures = {"runs": 0, "unreadable": 0, "silent_zero": 0, "silent_left_out": 0, "max_rss_mb": 0, "statuses": {}}
    for i in range(COUNT):
        d = os.path.join(root, "r%04d" % i)
        os.makedirs(d)
        project = os.path.join(d, "Exemple.afr")
        shutil.copy(SAMPLE, project)
        if excel:
            rows = damaged_xlsx(rng, os.path.join(d, "Circuits.XLSX"))
        else:
            data = damaged_csv(rng)
            rows = csv_rows(data)
            with open(os.path.join(d, "Circuits.CSV"), "wb") as f:
                f.write(data)
        before = open(project, "rb").read()
        rc, err, rss = batch(project)
        figures["runs"] += 1
        figures["statuses"][rc] = figures["statuses"].get(rc, 0) + 1
        figures["max_rss_mb"] = max(figures["max_rss_mb"], rss // 1024)
        saved = open(project, "rb").read() != before
        if saved:
            # The saved project read again, without the import.
            os.rename(os.path.join(d, "Circuits.XLSX" if excel else "Circuits.CSV"), os.path.join(d, "input.bak"))
            rc2, err2, _ = batch(project)
            if rc2 in (1, 6) or "Erreur de flux" in err2 or "réparée" in err2:
                figures["unreadable"] += 1
                print("unreadable after save:", d, err2.strip().splitlines()[-1:] if err2 else "")
            dump = os.path.join(d, "Exemple.Tst")
            if os.path.exists(dump) and rc == 0:
                text = open(dump, "rb").read().decode("cp1252", "replace")
                if "\nLongueur=0\r" in text or "\nLongueur=0\n" in text:
                    figures["silent_zero"] += 1
                    print("a length of 0 saved with status 0:", d)
                # Status 0 says nothing was left out: every value the file gives is taken.
                missed = silently_left_out(rows, dumped_circuits(dump))
                if missed:
                    figures["silent_left_out"] += 1
                    print("left out without a line:", d, "; ".join(missed))
        else:
            shutil.rmtree(d, ignore_errors=True)
    print(figures)
    return 0 if (figures["unreadable"] == 0 and figures["silent_zero"] == 0 and figures["silent_left_out"] == 0 and
                 figures["max_rss_mb"] < 1024) else 1


if __name__ == "__main__":
    sys.exit(main())
