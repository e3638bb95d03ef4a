#pragma once
// What the import by model's fuzz test holds a run to: what the run's lines
// say of the files' rows (the fields refused at their row, the rows refused
// whole, the values brought back, a file not read, the import refused
// whole), and whether a cell of the project after the run reads as the
// value the file wrote, by its column's rule.
#include "exchange/record_names.h"
#include "import_fuzz_cells.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace fer::test::fuzz {

// What a run's lines say, by file (0 boards, 1 circuits) and line of the file.
struct TSaid {
    bool refusedWhole = false;
    bool fileRefused[2] = {false, false};
    // The rows from this line on are not read (0: every row is).
    int stoppedAfter[2] = {0, 0};
    std::set<std::pair<int, int>> rowsRefused;
    // The rows a line refuses without saying which file's row it is (it
    // names no field of one file alone): each may be refused, or taken.
    std::set<std::pair<int, int>> rowsMaybeRefused;
    // By file, line and field (upper case).
    std::set<std::tuple<int, int, QString>> fieldsRefused;
    std::map<std::tuple<int, int, QString>, QString> limited;
    // Lines that name no row, no file and no record.
    QStringList unplaced;

    bool rowRefused(int file, int line) const
    {
        return fileRefused[file] || rowsRefused.count({file, line}) > 0 ||
               (stoppedAfter[file] > 0 && line > stoppedAfter[file]);
    }
    bool fieldRefused(int file, int line, const QString& field) const
    {
        return rowRefused(file, line) || fieldsRefused.count({file, line, field.toUpper()}) > 0;
    }
};

// `fields`: each file's columns; `files`: a fragment of each file's name.
inline TSaid ReadSaid(const QStringList& problems, const QStringList fields[2], const QString files[2])
{
    static const QRegularExpression lineStart(QStringLiteral("^Ligne (\\d+)( :| non importée)"));
    static const QRegularExpression fieldName(QStringLiteral("du champ ([A-Za-z0-9_]+)"));
    static const QRegularExpression limit(QStringLiteral("est ramenée à (.*), la plus grande admise$"));
    static const QRegularExpression stopped(QStringLiteral("arrêtée à la ligne (\\d+)"));
    static const QRegularExpression lastLine(QStringLiteral("sa dernière ligne \\(ligne (\\d+)\\)"));
    static const QRegularExpression record(QStringLiteral("^(Le |La |L')"));
    static const QRegularExpression width(QStringLiteral("le titre (\\d+)"));
    static const QRegularExpression associated(
        QStringLiteral("circuits associés non importée\\(s\\) \\(lignes? ([0-9, ]+)\\)"));
    // What the deletion of the unmatched leaves because of a row refused.
    static const QRegularExpression kept(QStringLiteral("ne sont pas supprimés : la ligne \\d+ n'a pu être lue$"));
    TSaid said;
    for (const QString& p : problems)
        said.refusedWhole = said.refusedWhole || p.contains(QStringLiteral("L'importation est refusée"));
    for (const QString& p : problems) {
        const QRegularExpressionMatch at = lineStart.match(p);
        if (at.hasMatch()) {
            const int line = at.captured(1).toInt();
            const QRegularExpressionMatch f = fieldName.match(p);
            const QString field = f.hasMatch() ? f.captured(1).toUpper() : QString();
            // The file a row refused is of: by the field named, the title's
            // width, or a circuit's mark; else either.
            std::vector<int> of;
            for (int file = 0; file < 2; ++file)
                if (field.isEmpty() || fields[file].contains(field, Qt::CaseInsensitive))
                    of.push_back(file);
            if (const QRegularExpressionMatch w = width.match(p); w.hasMatch())
                of.erase(std::remove_if(of.begin(), of.end(),
                                        [&](int file) { return fields[file].size() != w.captured(1).toInt(); }),
                         of.end());
            if (p.contains(QStringLiteral("déjà celui d'un autre circuit")))
                of = {1};
            for (const int file : of) {
                if (p.contains(QStringLiteral("ligne non importée")) || p.contains(QStringLiteral("non importée :")) ||
                    field.isEmpty())
                    (of.size() > 1 ? said.rowsMaybeRefused : said.rowsRefused).insert({file, line});
                else if (const QRegularExpressionMatch l = limit.match(p); l.hasMatch())
                    said.limited[{file, line, field}] = l.captured(1);
                else
                    said.fieldsRefused.insert({file, line, field});
            }
            continue;
        }
        // The associated circuits' rows a model without them leaves out, by their lines.
        if (const QRegularExpressionMatch a = associated.match(p); a.hasMatch()) {
            for (const QString& l : a.captured(1).split(QStringLiteral(", ")))
                said.rowsRefused.insert({1, l.toInt()});
            continue;
        }
        bool placed = kept.match(p).hasMatch();
        for (int file = 0; file < 2 && !placed; ++file) {
            if (!p.contains(files[file]))
                continue;
            placed = true;
            if (const QRegularExpressionMatch s = stopped.match(p); s.hasMatch())
                said.stoppedAfter[file] = s.captured(1).toInt();
            else if (const QRegularExpressionMatch l = lastLine.match(p); l.hasMatch())
                said.rowsRefused.insert({file, l.captured(1).toInt()});
            else
                said.fileRefused[file] = true;
        }
        if (!placed && !(said.refusedWhole && (record.match(p).hasMatch() || p.contains(QStringLiteral("refusée")))))
            said.unplaced << p;
    }
    return said;
}

// A number as a field reads it: what follows its last digit (a unit) left
// out, spaces set apart, a decimal comma.
inline std::optional<double> NumberOf(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+([.][0-9]*)?([eE][+-]?[0-9]+)?$"));
    QString t = text.trimmed();
    while (!t.isEmpty() && !(t.back() >= QLatin1Char('0') && t.back() <= QLatin1Char('9')))
        t.chop(1);
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0xA0));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!number.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

inline std::optional<bool> BooleanOf(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("1") || t == QLatin1String("oui") || t == QLatin1String("true") || t == QLatin1String("vrai"))
        return true;
    if (t == QLatin1String("0") || t == QLatin1String("non") || t == QLatin1String("false") || t == QLatin1String("faux"))
        return false;
    return std::nullopt;
}

// Whether `after` is the value `written` gives a field of `column`'s rule
// (the names matched before, as the column's `expected` name).
inline bool SameValue(const TColumn& column, const QString& written, const QString& after)
{
    switch (column.rule) {
    case TRule::Id: return true;
    case TRule::OwnName:
    case TRule::Board:
    case TRule::Feeder:
    case TRule::Busbar: return after == written.trimmed();
    case TRule::Text: return after == written || after == written.trimmed();
    case TRule::Power: return after == written.trimmed() || after == written;
    case TRule::Number:
    case TRule::Code:
    case TRule::BoardMode: {
        // An integer is the number cut toward zero; a float, the number in
        // single precision, or written with the decimals of its field's format.
        const std::optional<double> w = NumberOf(written), a = NumberOf(after);
        if (!w || !a)
            return false;
        if (!column.single)
            return std::trunc(*w) == *a;
        if (float(*w) == float(*a))
            return true;
        const qsizetype point = after.indexOf(QLatin1Char('.'));
        const int decimals = point < 0 ? 0 : int(after.trimmed().size() - point - 1);
        return std::abs(*w - *a) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-6);
    }
    case TRule::Boolean: {
        const std::optional<bool> w = BooleanOf(written), a = BooleanOf(after);
        return w && a && *w == *a;
    }
    }
    return false;
}

inline bool IsName(TRule rule) { return rule == TRule::Board || rule == TRule::Feeder || rule == TRule::Busbar; }

} // namespace fer::test::fuzz
