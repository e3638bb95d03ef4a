#!/usr/bin/python3
"""Kills batch runs of the shipped samples at random moments and checks what
they leave: the project file and its backup always whole, and after the next
run (not killed) no temporary file beside the project and no working folder
in the cache.

Usage: batch_kill_check.py STAGE [KILLS] [SEED]   (STAGE: build/stage)
Prints, per sample, the kills made, the moments (min/median/max, ms), how many
fell before, during and after the save, and the checks that failed; exit 1 on
any failure.
"""
import os
import random
import shutil
import signal
import sqlite3
import statistics
import struct
import subprocess
import sys
import tempfile
import time

FIXED_PART = 37488
LENGTH_TAGS = {b'QMI\0', b'EPC\0', b'NTI\0', b'xdI\0', b'HCV\0'}
START_TAGS = {b'4EV\0', b'Sty\0', b'Cfg\0', b'$CsF', b'$deV'}


def project_problem(path):
    """Why the file is not a whole project file (None when it is)."""
    with open(path, 'rb') as f:
        data = f.read()
    if len(data) < FIXED_PART or data[:4] != b'kW5\0':
        return 'no project header (%d bytes)' % len(data)
    end, met = len(data), {}
    while end - 8 >= FIXED_PART:
        tag, value = data[end - 8:end - 4], struct.unpack('<i', data[end - 4:end])[0]
        if tag in LENGTH_TAGS:
            if value < 8 or value > end - FIXED_PART:
                return 'chunk %r of a wrong length' % tag
            start = end - value
        elif tag in START_TAGS:
            if value < FIXED_PART or value > end - 8:
                return 'chunk %r starts outside the file' % tag
            start = value
        else:
            break
        met.setdefault(tag, (start, end - 8))
        end = start
    if b'Cfg\0' not in met:
        return 'no configuration chunk: the file was cut'
    start, stop = met[b'Cfg\0']
    with tempfile.NamedTemporaryFile(suffix='.cfg') as db:
        db.write(data[start:stop])
        db.flush()
        try:
            con = sqlite3.connect(db.name)
            ok = con.execute('PRAGMA integrity_check').fetchone()[0]
            con.close()
        except sqlite3.DatabaseError as e:
            return 'configuration database unreadable: %s' % e
        if ok != 'ok':
            return 'configuration database damaged: %s' % ok
    return None


class Runner:
    def __init__(self, stage, work):
        self.stage, self.work = os.path.abspath(stage), work
        self.env = {'PATH': '/usr/bin:/bin', 'LANG': 'C.UTF-8', 'QT_QPA_PLATFORM': 'offscreen'}
        for var, sub in (('HOME', 'home'), ('XDG_RUNTIME_DIR', 'run'), ('XDG_CONFIG_HOME', 'cfg'),
                         ('XDG_CACHE_HOME', 'cache'), ('TMPDIR', 'tmp')):
            path = os.path.join(work, 'env', sub)
            os.makedirs(path, mode=0o700, exist_ok=True)
            self.env[var] = path

    def start(self, project):
        return subprocess.Popen([os.path.join(self.stage, 'bin', 'Pravelo'), project, '/C=Y', '/SAVE=Y',
                                 '/NOTIMELIMIT=Y'], cwd=self.work, env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, start_new_session=True)

    def working_folders(self):
        found = []
        for base, dirs, _ in os.walk(self.env['XDG_CACHE_HOME']):
            found += [os.path.join(base, d) for d in dirs if d.startswith('FER')]
        return found


def check_sample(stage, name, kills, rng):
    work = tempfile.mkdtemp(prefix='kill-%s-' % name)
    project = os.path.join(work, name + '.afr')
    shutil.copy(os.path.join(stage, 'share', 'ferlan', 'Samples', name + '.afr'), project)
    os.chmod(project, 0o644)
    runner = Runner(stage, work)
    # One whole run gives the span the kills fall in.
    t0 = time.monotonic()
    full = runner.start(project)
    full.wait(60)
    span = time.monotonic() - t0
    failures, moments, phases = [], [], {'before': 0, 'during': 0, 'after': 0}
    for i in range(kills):
        before = os.stat(project).st_mtime_ns
        run = runner.start(project)
        moment = rng.uniform(0.0, span * 1.1)
        moments.append(moment * 1000)
        time.sleep(moment)
        ended = run.poll() is not None
        if not ended:
            os.killpg(run.pid, signal.SIGKILL)
        run.wait(30)
        after = os.stat(project).st_mtime_ns
        temps = [n for n in os.listdir(work) if n.startswith('.%s.' % name)]
        phases['after' if ended else ('during' if temps or after != before else 'before')] += 1
        for path in (project, os.path.join(work, name + '.~afr')):
            if os.path.exists(path):
                why = project_problem(path)
                if why:
                    failures.append('kill %d at %.0f ms: %s: %s' % (i, moment * 1000, os.path.basename(path), why))
    # The next run, not killed, cleans what the kills left.
    final = runner.start(project)
    status = final.wait(60)
    if status != 0:
        failures.append('the next run ended with status %d' % status)
    left = [n for n in os.listdir(work) if n.startswith('.%s.' % name)]
    if left:
        failures.append('temporary files left: %s' % ', '.join(left))
    folders = runner.working_folders()
    if folders:
        failures.append('working folders left: %s' % ', '.join(folders))
    why = project_problem(project)
    if why:
        failures.append('after the next run: %s' % why)
    if not failures:
        shutil.rmtree(work, ignore_errors=True)
    return span, moments, phases, failures


def main():
    stage = sys.argv[1] if len(sys.argv) > 1 else 'build/stage'
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 53)
    bad = False
    for name in ('Exemple', 'Exemple2'):
        span, moments, phases, failures = check_sample(stage, name, kills, rng)
        print('%s: %d kills over a run of %.0f ms; moments min/median/max %.0f/%.0f/%.0f ms; '
              'killed before any write %d, while writing %d, ended before the kill %d; failures %d'
              % (name, kills, span * 1000, min(moments), statistics.median(moments), max(moments),
                 phases['before'], phases['during'], phases['after'], len(failures)))
        for f in failures:
            print('  ' + f)
        bad = bad or bool(failures)
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
