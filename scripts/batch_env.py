"""The environment of a batch run of the staged program: offscreen, its own
HOME, XDG and temporary folders under `d`/e (made when missing)."""
import os


def env_for(d):
    e = {"PATH": "/usr/bin:/bin", "QT_QPA_PLATFORM": "offscreen", "LANG": "C.UTF-8"}
    for k, sub in (("HOME", "h"), ("XDG_RUNTIME_DIR", "r"), ("XDG_CONFIG_HOME", "c"), ("XDG_CACHE_HOME", "k"),
                   ("TMPDIR", "t")):
        os.makedirs(os.path.join(d, "e", sub), exist_ok=True)
        e[k] = os.path.join(d, "e", sub)
    os.chmod(e["XDG_RUNTIME_DIR"], 0o700)
    return e
