#!/usr/bin/env python3
"""Every file the programs open by its name goes through platform/files (the
path rule, then an opening that cannot wait and refuses anything but a
regular file, then a read bounded by what the file may hold); in libs/ and
plugins/, which do not link the platform, through libs/core's own opening
(qv/core/open_file.h). This check lists every place of the sources that
opens a file some other way, outside those two and the tests and
benchmarks:
- Qt files: QFile/QTemporaryFile objects opened (.open, QFile::copy,
  QFile(...).open), QSaveFile, QLockFile, QSettings, QFileSystemWatcher is
  not an opening;
- databases: QSqlDatabase, sqlite3_open*, an SQL text attaching a file or
  vacuuming into one;
- streams and C calls: std::ifstream/ofstream/fstream/filebuf, fopen,
  freopen, open, openat, creat, mkstemp, std::filesystem::copy_file;
- libraries that open by name: zip_open, zip_source_file, workbook_new,
  mdb_open, gzopen, pugixml's load_file/save_file, spdlog's file sinks,
  dlopen, QLibrary, QPluginLoader;
- pictures, documents and fonts read or written by name: QImage, QPixmap,
  QIcon, QPicture built or loaded from a path, QImageReader/QImageWriter on
  a name, QPdfDocument::load, QSvgRenderer, QTranslator::load,
  QFontDatabase::addApplicationFont, QPdfWriter, setOutputFileName.
A line may open a file so only when it carries the marker comment
`// file-open: <why>` (the reason it may), at its end or as the comment line
just above it; the markers are few, each with its reason (`--markers` lists
them).

Usage: check_file_opens.py SOURCE_DIR   (exit 1 and the offending lines otherwise)
"""
import os
import re
import sys

from source_tree import source_files

FOLDERS = ('app', 'platform', 'tools', 'libs', 'plugins')
# The openings themselves.
ENTRIES = (
    os.path.join('platform', 'files') + os.sep,
    os.path.join('libs', 'core', 'src', 'open_file.cpp'),
)
SKIPPED_PARTS = ('tests', 'bench', 'testing')
MARKER = re.compile(r'//\s*file-open:\s*\S')

# A receiver of .open() that is a file.
FILE_CLASSES = r'(?:QFile|QTemporaryFile|QSaveFile|QFileDevice)'
OPEN_MODE = re.compile(r'\b(?:QIODevice|QIODeviceBase|QFile|QFileDevice)::(?:ReadOnly|WriteOnly|ReadWrite|Append|Truncate|Text|NewOnly|ExistingOnly|Unbuffered)\b')
METHOD_OPEN = re.compile(r'(\w+)\s*(?:\.|->)\s*open\s*\(')
TEMPORARY_OPEN = re.compile(r'\bQFile\s*\([^;]*\)\s*\.\s*open\s*\(')
STANDARD_STREAMS = re.compile(r'\bopen\s*\(\s*(?:stdin|stdout|stderr)\b')

FORBIDDEN = [
    (re.compile(r'\bQSaveFile\b'), 'QSaveFile: use platform::TSaveFile'),
    (re.compile(r'\bQLockFile\b'), 'QLockFile: use platform::TLockFile (lock_file.h)'),
    (re.compile(r'\bQSettings\b'), 'QSettings opens its file itself: read it through platform/files (ReadRegularFile) and TIniDocument'),
    (re.compile(r'\bQSqlDatabase\b'), 'QSqlDatabase: use platform::SqlConnection'),
    (re.compile(r'\bsqlite3_open\w*\s*\('), 'sqlite3_open: use platform::OpenSqliteFile (database_file.h)'),
    (re.compile(r'\bQFile::copy\s*\('), 'QFile::copy: use platform::CopyFileAtomically'),
    (re.compile(r'\bstd::(?:basic_)?(?:i|o)?fstream\b|\bstd::(?:basic_)?filebuf\b|\b(?:i|o)fstream\b'), 'a file stream: open through platform/files (libs: qv/core/open_file.h)'),
    (re.compile(r'(?<![\w.>])(?:std::)?f(?:re)?open\s*\('), 'fopen: open through platform/files (libs: qv/core/open_file.h)'),
    (re.compile(r'(?<![\w.>:])(?:::)?(?:open|open64|openat|openat2|creat)\s*\('), 'a C open: open through platform/files (libs: qv/core/open_file.h)'),
    (re.compile(r'\bmkstemp\w*\s*\('), 'mkstemp: use platform::TAtomicFile'),
    (re.compile(r'\bcopy_file\s*\('), 'std::filesystem::copy_file: use platform::CopyFileAtomically'),
    (re.compile(r'\bzip_open\s*\(|\bzip_source_file\w*\s*\('), 'libzip opening by name: open the file through platform/files and hand libzip the descriptor'),
    (re.compile(r'\bworkbook_new\w*\s*\('), 'libxlsxwriter writes by name: write a private temporary file of platform/files'),
    (re.compile(r'\bmdb_open\s*\('), 'libmdb opens by name: look at the path through platform/files first'),
    (re.compile(r'\bgzopen\s*\('), 'gzopen: open through platform/files and use gzdopen'),
    (re.compile(r'\b(?:load_file|save_file)\s*\('), "pugixml by name: read the bytes through platform/files and use load_buffer"),
    (re.compile(r'\b\w*file_sink\w*\b'), "spdlog's file sinks open by name: use qv::core's log file sink"),
    (re.compile(r'\bdlopen\s*\(|\bQLibrary\b|\bQPluginLoader\b'), 'a library loaded by name: look at the path first (platform/files)'),
    (re.compile(r'\bQPdfWriter\s*\w*\s*[({]'), 'QPdfWriter by name: write into a device of platform/files'),
    (re.compile(r'\bsetOutputFileName\s*\('), 'a printer writing by name: give it a TTempOutput'),
    (re.compile(r'\bQFontDatabase::addApplicationFont\s*\('), 'a font by name: read its bytes through platform/files (addApplicationFontFromData)'),
]

# Classes read or written by name through load(path) / save(path).
PICTURE_CLASSES = r'(?:QImage|QPixmap|QPicture|QPdfDocument|QSvgRenderer|QTranslator|QMovie|QImageReader|QImageWriter)'
METHOD_BY_NAME = re.compile(r'(\w+)\s*(?:\.|->)\s*(load|save|setFileName)\s*\(')
# Built from a name: QImage(path), QPixmap(path), QIcon(path), QImageReader(path), ...
BUILT_FROM = re.compile(r'\b(QImage|QPixmap|QIcon|QPicture|QImageReader|QImageWriter|QMovie|QSvgRenderer)\s*(?:\w+\s*)?[({]\s*([^(){};]*(?:\([^(){};]*\)[^(){};]*)*)[)}]')
DEVICE_TYPES = r'\b(?:QIODevice|QFile|QBuffer|QFileDevice|QByteArray|QDataStream|TSaveFile)\s*[&*]\s*'
STRING_TYPES = r'\b(?:QString|QStringView|QLatin1String)\s*[&*]?\s*'


# The words one of the checks below looks for: a line without any is passed over at once.
ANY_WORD = re.compile(r'QSaveFile|QLockFile|QSettings|QSqlDatabase|sqlite3_open|copy|fstream|filebuf|open|creat|'
                      r'mkstemp|zip_|workbook_new|mdb_open|load_file|save_file|file_sink|QLibrary|'
                      r'QPluginLoader|QPdfWriter|setOutputFileName|addApplicationFont|load|save|setFileName|QImage|'
                      r'QPixmap|QIcon|QPicture|QMovie|QSvgRenderer|ATTACH|VACUUM', re.IGNORECASE)


def blanked(line):
    """The line with its string literals emptied (their quotes kept)."""
    return re.sub(r'"(\\.|[^"\\])*"', '""', line)


def code_of(line):
    """The line without its // comment and string literals."""
    return blanked(line).split('//', 1)[0]


def declares(code, start):
    """Whether the name found at `start` is declared there (a function or a
    variable of that name: `zip_t* zip_open(`, `TWorkingCopyOpen open(`)
    rather than called, or stands alone at the start of a statement (a
    method of the class itself: `open(mode)`)."""
    before = code[:start].rstrip()
    if not before:
        return code[start:].lstrip().startswith(('open', 'creat'))
    if re.search(r'\b(?:return|else|case|new|delete|co_return|throw)$', before):
        return False
    return bool(re.search(r'[\w*&>]$', before))


def last_declaration(text, name, classes):
    """Where the last declaration of `name` as one of `classes` in `text` starts; -1 when none."""
    pattern = (r'\b' + classes + r'\b\s*(?:<[^;>]*>)?\s*[&*]?\s*(?:const\s+)?(?:\w+[ \t]*(?:\([^;\n]*?\)|\{[^;\n]*?\})?[ \t]*,[ \t]*)*\b'
               + re.escape(name) + r'\b')
    holder = r'<\s*' + classes + r'\s*>\s*[&*]?\s*' + re.escape(name) + r'\b'
    made = r'\b' + re.escape(name) + r'\s*=\s*(?:new\s+|std::make_unique<\s*|std::make_shared<\s*)' + classes + r'\b'
    last = -1
    for p in (pattern, holder, made):
        for m in re.finditer(p, text):
            last = max(last, m.start())
    return last


NOT_FILE_CLASSES = (r'(?:platform::TSaveFile|TSaveFile|platform::TAtomicFile|TAtomicFile|QBuffer|QProcess|QLocalSocket|'
                    r'QTcpSocket|QUdpSocket|QNetworkReply|QSerialPort)')


def is_file(before, name):
    """Whether `name`, as declared last before the place it is used (the
    text `before` it), is a file of the disk: a QFile or alike rather than a
    buffer, a process, a socket or a writer of platform/files."""
    as_file = last_declaration(before, name, FILE_CLASSES)
    as_other = last_declaration(before, name, NOT_FILE_CLASSES)
    return as_file > as_other


def declared_as(text, name, classes):
    pattern = r'\b' + classes + r'\b\s*(?:<[^;>]*>)?\s*[&*]?\s*(?:const\s+)?\b' + re.escape(name) + r'\b'
    holder = r'<\s*' + classes + r'\s*>\s*[&*]?\s*' + re.escape(name) + r'\b'
    made = r'\b' + re.escape(name) + r'\s*=\s*(?:new\s+|std::make_unique<\s*|std::make_shared<\s*)' + classes + r'\b'
    return bool(re.search(pattern, text) or re.search(holder, text) or re.search(made, text))


def names_a_path(arguments, raw_arguments, text):
    """Whether the first argument of a construction looks like a file's name:
    a text that is no resource (":/..."), a QString variable of the file, or
    a path made by a call (filePath, absoluteFilePath, ...Path(), ...File...)."""
    first = arguments.split(',', 1)[0].strip()
    raw_first = raw_arguments.split(',', 1)[0].strip()
    if not first:
        return False
    literals = re.findall(r'"((?:\\.|[^"\\])*)"', raw_first)
    if literals:
        return not all(l.startswith(':/') or l.startswith('qrc:') or l == '' for l in literals[:1])
    if re.search(r'\b(?:filePath|absoluteFilePath|canonicalFilePath|fileName|\w*Path|\w*File\w*|\w*Folder\w*)\s*\(', first):
        return True
    if re.fullmatch(r'[A-Za-z_]\w*', first):
        return bool(re.search(STRING_TYPES + r'\b' + re.escape(first) + r'\b', text))
    return False


def offending_lines(path, text, declarations=None):
    """The lines of `text` that open a file some other way; `declarations`
    (the text and its header) tells the types of the names."""
    found = []
    declared_text = declarations if declarations is not None else text
    # What the header declares comes before the source's own text.
    header_text = declared_text[:len(declared_text) - len(text)] if declarations is not None else ''
    line_starts = [0]
    for line in text.splitlines(True):
        line_starts.append(line_starts[-1] + len(line))
    raw_lines = text.splitlines()
    for number, line in enumerate(raw_lines, 1):
        if not ANY_WORD.search(line):
            continue
        if MARKER.search(line) or (number > 1 and raw_lines[number - 2].lstrip().startswith('//')
                                   and MARKER.search(raw_lines[number - 2])):
            continue
        code = code_of(line)
        stripped = code.lstrip()
        if stripped.startswith('#include') or stripped.startswith('*') or stripped.startswith('/*'):
            continue

        def report(why):
            found.append(f'{path}:{number}: {line.strip()}  [{why}]')

        for pattern, why in FORBIDDEN:
            for m in pattern.finditer(code):
                if not declares(code, m.start()):
                    report(why)
                    break
        for m in METHOD_OPEN.finditer(code):
            name = m.group(1)
            rest = code[m.end():]
            if STANDARD_STREAMS.search(code[m.start():]):
                continue
            before = header_text + text[:line_starts[number]]
            if last_declaration(before, name, NOT_FILE_CLASSES) > last_declaration(before, name, FILE_CLASSES):
                continue
            if OPEN_MODE.search(rest) or is_file(before, name):
                report('a file opened directly: use platform::OpenFile (open_file.h)')
        if TEMPORARY_OPEN.search(code):
            report('a file opened directly: use platform::OpenFile (open_file.h)')
        for m in METHOD_BY_NAME.finditer(code):
            name, method = m.group(1), m.group(2)
            if not declared_as(declared_text, name, PICTURE_CLASSES):
                continue
            rest = code[m.end():].lstrip()
            if rest.startswith('&') or rest.startswith(')'):
                continue  # from a device, or nothing
            if method == 'save' and re.match(r'[A-Za-z_]\w*\s*[,)]', rest) and re.search(
                    r'\bQ(?:Buffer|IODevice)\b[^;(]*\b' + re.escape(rest.split(',')[0].split(')')[0].strip()) + r'\b', text):
                continue  # into a buffer
            if method in ('load', 'save') and re.match(r'[A-Za-z_]\w*\s*[,)]', rest):
                arg = re.match(r'([A-Za-z_]\w*)', rest).group(1)
                if re.search(DEVICE_TYPES + re.escape(arg) + r'\b', text):
                    continue  # a device
                if not re.search(STRING_TYPES + r'\b' + re.escape(arg) + r'\b', text) and not arg.endswith(('File', 'Name', 'Path', 'path', 'file', 'name')):
                    continue  # data, not a name
            report(f'{method}() by name: read the bytes through platform/files (ReadImageFile, ...)')
        raw_code = line.split('//', 1)[0]
        for m in BUILT_FROM.finditer(code):
            start, end = m.span(2)
            # The same span in the raw line (blanking keeps lengths of non-literals only), so look again there.
            raw = BUILT_FROM.search(raw_code[m.start():])
            raw_arguments = raw.group(2) if raw else m.group(2)
            if names_a_path(m.group(2), raw_arguments, text):
                report(f'{m.group(1)} built from a name: read the bytes through platform/files (ReadImageFile, ...)')
        raw_text = line.split('//', 1)[0]
        if re.search(r'"[^"]*\b(?:ATTACH\s+(?:DATABASE\s+)?|VACUUM\s+INTO\b)', raw_text, re.IGNORECASE):
            report('an SQL text opening a file: use SqlConnection::attach / platform/sql')
    return found


def skipped(relative):
    parts = relative.split(os.sep)
    return relative.startswith(ENTRIES) or any(p in SKIPPED_PARTS for p in parts[:-1])


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else '.'
    found = []
    markers = []
    for path in source_files(root, FOLDERS):
        relative = os.path.relpath(path, root)
        if skipped(relative):
            continue
        with open(path, encoding='utf-8', errors='replace') as f:
            text = f.read()
        # A member's type is declared in the source's own header.
        declarations = text
        header = os.path.splitext(path)[0] + '.h'
        if path.endswith('.cpp') and os.path.exists(header):
            with open(header, encoding='utf-8', errors='replace') as f:
                declarations = f.read() + '\n' + text
        found += offending_lines(relative, text, declarations)
        markers += [f'{relative}:{n}: {l.strip()}' for n, l in enumerate(text.splitlines(), 1) if MARKER.search(l)]
    if '--markers' in sys.argv:
        print('\n'.join(sorted(markers)))
    if found:
        print('files opened outside platform/files (or a line without its "// file-open: <why>" marker):')
        print('\n'.join(sorted(found)))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
