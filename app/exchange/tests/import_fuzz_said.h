#pragma once
// What an import's report says, as the import fuzz test reads it: the
// cells refused at their row and field, the rows refused, the values
// brought back to their limit, the files not read, the run refused whole.
// A kind's lines are those before the line that counts its records
// written ("2 tableaux mis à jour"), its rows named by their line.
#include "exchange/import_file_rows.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <set>
#include <tuple>
#include <vector>

namespace fer::test::fuzz {

struct TSaid {
    bool refusedWhole = false;
    // By kind and line; a field's in upper case.
    std::set<std::pair<int, int>> rows;
    std::set<std::tuple<int, int, QString>> cells, limited;
    // The kinds whose file was not read, and the line naming it.
    std::set<int> filesNotRead;
    // Lines this reading places nowhere.
    QStringList unplaced;
    // Every line the run wrote, for a failure's message.
    QStringList lines;

    bool rowRefused(int kind, int line) const { return rows.count({kind, line}) > 0; }
    bool cellRefused(int kind, int line, const QString& field) const
    {
        return cells.count({kind, line, field.toUpper()}) > 0;
    }
};

// `lines`: the log's lines of the run; `files`: each kind's file name, by kind.
inline TSaid ReadSaid(const QStringList& lines, const std::vector<std::pair<int, QString>>& files)
{
    static const QRegularExpression lineStart(QStringLiteral("^Ligne (\\d+)( :| non importée)"));
    static const QRegularExpression fieldName(QStringLiteral("du champ ([A-Za-z0-9_]+)"));
    static const QRegularExpression written(QStringLiteral("^\\d+ (.+) mis à jour$"));
    static const QRegularExpression associated(
        QStringLiteral("circuits associés non importée\\(s\\) \\(lignes? ([0-9, ]+)\\)"));
    TSaid said;
    said.lines = lines;
    // The lines of rows wait for the line that names their kind.
    std::vector<QString> waiting;
    const auto place = [&](int kind) {
        for (const QString& p : waiting) {
            const QRegularExpressionMatch at = lineStart.match(p);
            const int line = at.captured(1).toInt();
            const QRegularExpressionMatch f = fieldName.match(p);
            if (p.contains(QStringLiteral("ligne non importée")) || p.contains(QStringLiteral("non importée :")) ||
                !f.hasMatch())
                said.rows.insert({kind, line});
            else if (p.contains(QStringLiteral("la plus grande admise")))
                said.limited.insert({kind, line, f.captured(1).toUpper()});
            else
                said.cells.insert({kind, line, f.captured(1).toUpper()});
        }
        waiting.clear();
    };
    for (const QString& p : lines) {
        if (p.contains(QStringLiteral("L'importation est refusée")))
            said.refusedWhole = true;
        if (lineStart.match(p).hasMatch()) {
            waiting.push_back(p);
            continue;
        }
        if (const QRegularExpressionMatch w = written.match(p); w.hasMatch()) {
            int kind = -1;
            for (int k = 0; k < 8; ++k)
                if (KindDisplayName(k) == w.captured(1))
                    kind = k;
            if (kind >= 0)
                place(kind);
            continue;
        }
        if (const QRegularExpressionMatch a = associated.match(p); a.hasMatch()) {
            for (const QString& l : a.captured(1).split(QStringLiteral(", ")))
                said.rows.insert({4, l.toInt()});
            continue;
        }
        bool placed = false;
        for (const auto& [kind, name] : files)
            if (p.contains(name) && !p.startsWith(QStringLiteral("Rapport d'importation")) &&
                !p.endsWith(QStringLiteral(" vide !"))) {
                said.filesNotRead.insert(kind);
                placed = true;
            }
        if (!placed)
            said.unplaced << p;
    }
    // Lines of rows whose kind no line named.
    for (const QString& p : waiting)
        said.unplaced << p;
    return said;
}

} // namespace fer::test::fuzz
