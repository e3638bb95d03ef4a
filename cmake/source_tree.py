"""The C++ sources of the tree that the source checks read."""
import os


def source_files(root, folders):
    """Every .h, .hpp and .cpp file below the given top folders of `root`, build folders left out."""
    for folder in folders:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = [d for d in dirs if not d.startswith('build')]
            for name in files:
                if name.endswith(('.h', '.hpp', '.cpp')):
                    yield os.path.join(base, name)
