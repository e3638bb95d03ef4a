"""The C++ sources of the tree that the source checks read, and the run of a
check over a small tree of its test's own."""
import os
import subprocess
import sys
import tempfile


def source_files(root, folders):
    """Every .h, .hpp and .cpp file below the given top folders of `root`, build folders left out."""
    for folder in folders:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = [d for d in dirs if not d.startswith('build')]
            for name in files:
                if name.endswith(('.h', '.hpp', '.cpp')):
                    yield os.path.join(base, name)


def run_check_on(script, files):
    """Runs the check `script` (a file of this folder) over a temporary tree
    holding `files` (path from the top: text); its return code and the
    "file:line" of each line it reports (the first line of its output, a
    title, left out)."""
    here = os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
            with open(os.path.join(root, name), 'w') as f:
                f.write(text)
        run = subprocess.run([sys.executable, os.path.join(here, script), root], capture_output=True, text=True)
    found = sorted(set(l.split(': ', 1)[0].rsplit(os.sep, 1)[-1] for l in run.stdout.splitlines()[1:]))
    return run.returncode, found, run.stdout
