#!/usr/bin/env python3
"""import_memory.py STAGE [OUT]: the memory and time of the inputs that grow
without holding anything, measured with /usr/bin/time -v on batch runs of a
copy of the shipped sample:

- "Circuits CSV" files imported at the opening: empty lines after the rows,
  before them, far more lines than a sheet holds, far more rows than a project
  may have, a file past the size of an exchange file;
- project archives (.afrbk): 4,000 empty entries beside the project, and 31
  entries of 16 MiB of zeros (a bomb under the entry rule).

STAGE is a staged tree (build/stage); it is copied under OUT (default: a
temporary folder) with "Circuits CSV" as the import at the opening. Prints,

for each input, its size, the run's status, its largest resident size and
its wall time; the median of RUNS runs (default 3) of each. ONLY, a list of
case numbers from 1 ("1,2,6"), runs those only (an older program may need
far more memory for the others)."""
import os, re, shutil, statistics, subprocess, sys, tempfile, zipfile

from batch_env import env_for

SRC = os.path.abspath(sys.argv[1])
OUT = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="import_memory_")
RUNS = int(os.environ.get("RUNS", "3"))
ONLY = {int(x) for x in os.environ.get("ONLY", "").split(",") if x.strip()}
TITLE = "GUID;TabAmont;RepCir;Consommation;Longueur;JdbAmont;TypRecepteur;ProtCalibre;RepAval;JdBAval;ModeCir"
ROWS = [";TGBT;C1;2.2kW;35;;1;13;;;1", ";TGBT;C2;1.8kW;28;;3;10;;;1", ";TGBT;C3;3kW;20;;5;16;;;1"]


def stage_copy():
    stage = os.path.join(OUT, "stage")
    if not os.path.isdir(stage):
        shutil.copytree(SRC, stage, symlinks=True)
        ini = os.path.join(stage, "etc/registry.ini")
        text = open(ini, encoding="utf-8").read().replace(SRC, stage)
        text = re.sub(r"(\[Software\\Lumet\\pravelo\\[0-9.]+\\Options\]\n)", r"\1ModelImportAuto=sz:Circuits CSV\n",
                      text, count=1)
        open(ini, "w", encoding="utf-8").write(text)
    return stage


def batch(stage, project):
    d = os.path.dirname(project)
    e = env_for(d)
    p = subprocess.run(["/usr/bin/time", "-v", os.path.join(stage, "bin/Pravelo"), project, "/C=Y",
                        "/NOTIMELIMIT=Y"], cwd=e["TMPDIR"], env=e, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, timeout=600)
    err = p.stderr.decode("utf-8", "replace")
    rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", err).group(1))
    wall = re.search(r"Elapsed \(wall clock\) time \(h:mm:ss or m:ss\): ([0-9:.]+)", err).group(1)
    seconds = sum(float(x) * 60 ** i for i, x in enumerate(reversed(wall.split(":"))))
    status = int(re.search(r"Exit status: (\d+)", err).group(1))
    said = [l for l in err.splitlines() if not l.startswith("\t") and
            ("importation" in l.lower() or "archive" in l.lower() or "fichier" in l.lower())]
    return status, rss // 1024, seconds, said[-1][:160] if said else ""


def csv_case(folder, name, write):
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "Circuits.CSV")
    with open(path, "wb") as f:
        write(f)
    return path


def lines(f, n, line=b"\r\n"):
    block = line * 100000
    for _ in range(n // 100000):
        f.write(block)
    f.write(line * (n % 100000))


def main():
    stage = stage_copy()
    sample = os.path.join(stage, "share/ferlan/Samples/Exemple.afr")
    head = (TITLE + "\r\n" + "\r\n".join(ROWS) + "\r\n").encode("cp1252")
    cases = [
        ("the rows, then 1,000,000 empty lines", lambda f: (f.write(head), lines(f, 1000000))),
        ("1,000,000 empty lines, then the rows", lambda f: (f.write(TITLE.encode() + b"\r\n"), lines(f, 1000000),
                                                             f.write("\r\n".join(ROWS).encode() + b"\r\n"))),
        ("the rows, then 20,000,000 empty lines", lambda f: (f.write(head), lines(f, 20000000))),
        ("100,000 rows of circuits", lambda f: (f.write(TITLE.encode() + b"\r\n"),
                                                [f.write((";TGBT;X%d;1kW;10;;5;16;;;1\r\n" % i).encode())
                                                 for i in range(100000)])),
        ("300 MB of one row", lambda f: (f.write(head), f.truncate(300 << 20))),
    ]
    results = []
    for number, (what, write) in enumerate(cases, start=1):
        if ONLY and number not in ONLY:
            continue
        d = os.path.join(OUT, "csv", re.sub(r"[^a-z0-9]+", "_", what.lower()))
        path = csv_case(d, what, write)
        size = os.path.getsize(path)
        runs = []
        for _ in range(RUNS):
            project = os.path.join(d, "Exemple.afr")
            shutil.copy(sample, project)
            runs.append(batch(stage, project))
        results.append((what, size, runs))

    # Archives: the project with 4,000 empty entries, and with a bomb beside it.
    def archive(path, extra):
        with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
            z.write(sample, "Exemple.afr")
            extra(z)
    arch = [
        ("an archive of the project and 4,000 empty entries",
         lambda z: [z.writestr("vides/%04d.txt" % i, b"") for i in range(4000)]),
        ("an archive of the project and 31 entries of 16 MiB of zeros",
         lambda z: [z.writestr("zeros/%02d.bin" % i, bytes(16 << 20)) for i in range(31)]),
    ]
    for number, (what, extra) in enumerate(arch, start=len(cases) + 1):
        if ONLY and number not in ONLY:
            continue
        d = os.path.join(OUT, "afrbk", re.sub(r"[^a-z0-9]+", "_", what.lower()))
        os.makedirs(d, exist_ok=True)
        path = os.path.join(d, "Exemple.afrbk")
        archive(path, extra)
        runs = [batch(stage, path) for _ in range(RUNS)]
        results.append((what, os.path.getsize(path), runs))

    for what, size, runs in results:
        rss = [r[1] for r in runs]
        wall = [r[2] for r in runs]
        print("%s (%.1f MB): status %s; resident min/median/max %d/%d/%d MB; wall min/median/max %.2f/%.2f/%.2f s"
              % (what, size / 1e6, sorted({r[0] for r in runs}), min(rss), statistics.median(rss), max(rss),
                 min(wall), statistics.median(wall), max(wall)))
        if runs[0][3]:
            print("    said: " + runs[0][3])
    return 0 if all(max(r[1] for r in runs) < 1024 for _, _, runs in results) else 1


if __name__ == "__main__":
    sys.exit(main())
