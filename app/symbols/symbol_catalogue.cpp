/*
 * Reads two semicolon-separated text sources into records: one row per symbol, and one protection
 * record per combination of the listed codes. Both readers take their lines from DataLines, drop
 * blank and "#" lines and check a line before using it. The `error` string steers the flow: once
 * it is set the loops stop and the result is emptied, so a caller gets the whole file or nothing.
 * It must be empty on entry, since the readers do not clear it.
 */
#include "symbols/symbol_catalogue.h"

#include "platform/files/open_file.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace fer {

namespace {

// "1-14,16-20" or "{2-19,21-22}": the numbers listed.
bool ParseList(QString text, QList<int>& out)
{
    // Order and duplicates are kept: "1-3,5" gives 1, 2, 3, 5 and "2,2" gives 2 twice. An empty
    // part, a negative number or a reversed range such as "5-3" fails the whole text, and `out`
    // may then still hold the numbers of the earlier parts.
    text = text.trimmed();
    if (text.startsWith(u'{') && text.endsWith(u'}'))
        text = text.mid(1, text.size() - 2);
    for (const QString& part : text.split(u',')) {
        const QStringList ends = part.trimmed().split(u'-');
        bool ok1 = false, ok2 = true;
        const int a = ends.value(0).toInt(&ok1);
        // A part without a dash is a range of one number. The test below keeps both ends within
        // 0..255, so the later casts to uint8_t lose nothing.
        const int b = ends.size() == 2 ? ends[1].toInt(&ok2) : a;
        if (!ok1 || !ok2 || ends.size() > 2 || b < a || a < 0 || b > 255)
            return false;
        for (int v = a; v <= b; ++v)
            out << v;
    }
    return !out.isEmpty();
}

QStringList DataLines(const QString& fileName, QString& error)
{
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("%1: cannot be read").arg(fileName);
        return {};
    }
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    return in.readAll().split(u'\n');
}

} // namespace

std::vector<TSymbolCatalogueRow> ReadSymbolCatalogue(const QString& fileName, QString& error)
{
    std::vector<TSymbolCatalogueRow> rows;
    const QStringList lines = DataLines(fileName, error);
    QSet<int> ids;
    QSet<QString> guids;
    for (int n = 0; n < lines.size() && error.isEmpty(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Exactly 8 fields are required, so a ";" inside a comment makes the line bad.
        const QStringList c = line.split(u';');
        TSymbolCatalogueRow r;
        bool ok[6] = {};
        if (c.size() == 8) {
            r.id = c[0].toInt(&ok[0]);
            r.guid = c[1].trimmed();
            r.function = c[2].toInt(&ok[1]);
            r.kind = c[3].toInt(&ok[2]);
            r.complement = c[4].toInt(&ok[3]);
            r.continuity = c[5].toInt(&ok[4]);
            r.comment = c[6].trimmed();
            r.drawing = c[7].trimmed();
            ok[5] = true;
        }
        // 50 characters is also the width of the COMMENT column that the library code adds to its
        // table.
        const bool good = c.size() == 8 && ok[0] && ok[1] && ok[2] && ok[3] && ok[4] && r.id >= 1 && r.id <= 254 &&
                          !r.guid.isEmpty() && r.comment.size() <= 50;
        // GUIDs are compared in upper case: two that differ by letter case alone count as
        // repeated.
        if (!good || ids.contains(r.id) || guids.contains(r.guid.toUpper())) {
            error = QStringLiteral("%1:%2: bad or repeated symbol line").arg(fileName).arg(n + 1);
            break;
        }
        ids.insert(r.id);
        guids.insert(r.guid.toUpper());
        rows.push_back(r);
    }
    if (!error.isEmpty())
        rows.clear();
    return rows;
}

TProtectionSources ReadProtectionSources(const QString& fileName, QString& error)
{
    TProtectionSources out;
    const QStringList lines = DataLines(fileName, error);
    for (int n = 0; n < lines.size() && error.isEmpty(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList c = line.split(u';');
        const auto fail = [&] { error = QStringLiteral("%1:%2: bad protection line").arg(fileName).arg(n + 1); };
        if (c.size() < 6) {
            fail();
            break;
        }
        QList<int> bases, options, codes[3];
        if (!ParseList(c[1], bases) || !ParseList(c[2], options) || !ParseList(c[3], codes[0]) ||
            !ParseList(c[4], codes[1]) || !ParseList(c[5], codes[2])) {
            fail();
            break;
        }
        // With braces in both the first and the second code list, a pair is taken once and in
        // rising order: "{2-4}" in both gives (2,3), (2,4) and (3,4) instead of nine pairs.
        const bool pairs = c[3].contains(u'{') && c[4].contains(u'{');
        uint8_t sens = 1;
        // A "ptc" line gives a single code in each of its three code lists and a seventh field for
        // `sens`; "nco" records keep 1.
        if (c[0] == QLatin1String("ptc")) {
            if (c.size() != 7 || codes[0].size() != 1 || codes[1].size() != 1 || codes[2].size() != 1) {
                fail();
                break;
            }
            sens = uint8_t(c[6].toInt());
        } else if (c[0] != QLatin1String("nco") || c.size() != 6) {
            fail();
            break;
        }
        std::vector<TRProt>& target = c[0] == QLatin1String("ptc") ? out.ptc : out.nco;
        for (int b : bases)
            for (int o : options)
                for (int x : codes[0])
                    for (int y : codes[1])
                        for (int z : codes[2]) {
                            if (pairs && x >= y)
                                continue;
                            target.push_back({uint8_t(b), uint8_t(o), {uint8_t(x), uint8_t(y), uint8_t(z)}, sens});
                        }
    }
    if (!error.isEmpty())
        out = {};
    return out;
}

} // namespace fer
