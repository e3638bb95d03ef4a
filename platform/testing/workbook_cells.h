#pragma once
// The cells of a workbook's first sheet as an independent reader sees them:
// Python's zipfile and XML parser read the file the program wrote, its
// shared strings and the number formats of its styles. For the tests of the
// spreadsheet exports.
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace platform::test_support {

struct TWorkbookCell {
    bool number = false; // stored as a number (no "s", "str", "inlineStr" or "b" type)
    QString value;       // the number as stored ("2.19"), or the text
    QString format;      // the number format's code ("0.00\" kA\""), empty for the general one
};

// By reference ("A1" ...); empty when the file cannot be read.
inline QMap<QString, TWorkbookCell> WorkbookCells(const QString& file)
{
    static const char* const kScript = R"PY(
import sys, zipfile, xml.etree.ElementTree as ET
ns = {'m': 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'}
z = zipfile.ZipFile(sys.argv[1])
names = z.namelist()
strings = []
if 'xl/sharedStrings.xml' in names:
    for si in ET.fromstring(z.read('xl/sharedStrings.xml')).findall('m:si', ns):
        strings.append(''.join(t.text or '' for t in si.iter('{%s}t' % ns['m'])))
codes = {}
xfs = []
if 'xl/styles.xml' in names:
    st = ET.fromstring(z.read('xl/styles.xml'))
    for f in st.findall('m:numFmts/m:numFmt', ns):
        codes[int(f.get('numFmtId'))] = f.get('formatCode')
    for x in st.findall('m:cellXfs/m:xf', ns):
        xfs.append(int(x.get('numFmtId', '0')))
builtin = {0: '', 1: '0', 2: '0.00'}
sheet = ET.fromstring(z.read('xl/worksheets/sheet1.xml'))
for c in sheet.iter('{%s}c' % ns['m']):
    t = c.get('t', 'n')
    v = c.find('m:v', ns)
    value = v.text if v is not None else ''
    if t == 's':
        value = strings[int(value)]
    elif t == 'inlineStr':
        value = ''.join(x.text or '' for x in c.iter('{%s}t' % ns['m']))
    s = int(c.get('s', '0'))
    fmt = xfs[s] if s < len(xfs) else 0
    code = codes.get(fmt, builtin.get(fmt, str(fmt)))
    print('\t'.join([c.get('r'), 'n' if t == 'n' else 't', value.replace('\t', ' ').replace('\n', ' '), code]))
)PY";
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(kScript), file});
    p.waitForFinished(60000);
    QMap<QString, TWorkbookCell> cells;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() < 4)
            continue;
        cells.insert(f[0], TWorkbookCell{f[1] == QLatin1String("n"), f[2], f[3]});
    }
    return cells;
}

} // namespace platform::test_support
