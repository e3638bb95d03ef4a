#pragma once
// What an import's report says, as the import fuzz test reads it: the
// cells refused at their row and field, the rows refused, the values
// brought back to their limit, the files not read, the run refused whole.
// A line "Ligne N : …" is of the file named by the "Lignes du fichier '…' :"
// line before it; without one, it is placed in the file that has a row N,
// holds the field it names and the texts it quotes, and a line more than
// one file may be of is held as a line of either.
#include "exchange/import_file_rows.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <set>
#include <tuple>
#include <vector>

namespace fer::test::fuzz {

// A kind's file as the reading places lines in it.
struct TSaidFile {
    int kind = -1;
    QString name; // the file's name
    QStringList fields;
    // The fields of the kind's key by reference, in their order.
    QStringList keys;
    // The data rows' cells by line (from 2).
    std::vector<std::pair<int, QStringList>> rows;
};

struct TSaid {
    bool refusedWhole = false;
    // By kind and line; a field's in upper case.
    std::set<std::pair<int, int>> rows;
    std::set<std::tuple<int, int, QString>> cells, limited;
    // The values a row gave that the project does not keep as written (it
    // works them out itself), said by the run: no refusal.
    std::set<std::tuple<int, int, QString>> notKept;
    // Lines that may be of more than one file, each placed in all of them.
    std::set<std::pair<int, int>> maybeRows;
    std::set<std::tuple<int, int, QString>> maybeCells;
    // The kinds whose file was not read.
    std::set<int> filesNotRead;
    // Lines this reading places nowhere.
    QStringList unplaced;

    bool rowRefused(int kind, int line) const { return rows.count({kind, line}) > 0; }
    bool rowMaybeRefused(int kind, int line) const { return maybeRows.count({kind, line}) > 0; }
    bool cellRefused(int kind, int line, const QString& field) const
    {
        return cells.count({kind, line, field.toUpper()}) > 0;
    }
    bool cellMaybeRefused(int kind, int line, const QString& field) const
    {
        return maybeCells.count({kind, line, field.toUpper()}) > 0;
    }
};

inline TSaid ReadSaid(const QStringList& lines, const std::vector<TSaidFile>& files)
{
    static const QRegularExpression lineStart(QStringLiteral("^Ligne (\\d+)( :| non importée)"));
    static const QRegularExpression fieldName(QStringLiteral("du champ ([A-Za-z0-9_]+)"));
    static const QRegularExpression quoted(QStringLiteral("'([^']*)'"));
    static const QRegularExpression width(QStringLiteral("le titre (\\d+)"));
    static const QRegularExpression associated(
        QStringLiteral("circuits associés non importée\\(s\\) \\(lignes? ([0-9, ]+)\\)"));
    TSaid said;
    const auto holds = [](const QStringList& cells, const QString& text) {
        const QString t = text.trimmed();
        if (t.isEmpty())
            return false;
        const QString joined = cells.join(QLatin1Char(';'));
        for (const QString& c : cells)
            if (c.trimmed().compare(t, Qt::CaseInsensitive) == 0)
                return true;
        // A key of several cells ("C1;TGBT"), or a cell quoted in part (first 40 characters).
        return (t.contains(QLatin1Char(';')) && joined.contains(t, Qt::CaseInsensitive)) ||
               std::any_of(cells.begin(), cells.end(), [&](const QString& c) {
                   return t.size() >= 40 && c.trimmed().startsWith(t, Qt::CaseInsensitive);
               });
    };
    // The file whose lines follow "Lignes du fichier '…' :", when the run says it.
    const TSaidFile* current = nullptr;
    for (const QString& p : lines) {
        if (p.contains(QStringLiteral("L'importation est refusée")))
            said.refusedWhole = true;
        if (p.startsWith(QStringLiteral("Lignes du fichier "))) {
            current = nullptr;
            for (const TSaidFile& file : files)
                if (!file.name.isEmpty() && p.contains(file.name))
                    current = &file;
            continue;
        }
        const QRegularExpressionMatch at = lineStart.match(p);
        if (at.hasMatch()) {
            const int line = at.captured(1).toInt();
            const QRegularExpressionMatch f = fieldName.match(p);
            const QString field = f.hasMatch() ? f.captured(1).toUpper() : QString();
            // The files with a row at that line, holding the field named.
            std::vector<const TSaidFile*> of;
            for (const TSaidFile& file : files) {
                if (current && &file != current)
                    continue;
                const auto row =
                    std::find_if(file.rows.begin(), file.rows.end(), [&](const auto& r) { return r.first == line; });
                if (row == file.rows.end())
                    continue;
                if (!field.isEmpty() && !file.fields.contains(field, Qt::CaseInsensitive))
                    continue;
                if (const QRegularExpressionMatch w = width.match(p);
                    w.hasMatch() && file.fields.size() != w.captured(1).toInt())
                    continue;
                if (p.contains(QStringLiteral("déjà celui d'un autre circuit")) && file.kind != 4)
                    continue;
                of.push_back(&file);
            }
            // Narrowed by the texts the line quotes or starts with, when that leaves any.
            if (of.size() > 1) {
                QStringList texts;
                for (QRegularExpressionMatchIterator it = quoted.globalMatch(p); it.hasNext();)
                    texts << it.next().captured(1);
                texts << p.section(QStringLiteral(" : "), 1).section(QStringLiteral(" non importé"), 0, 0);
                std::vector<const TSaidFile*> quoting;
                for (const TSaidFile* file : of) {
                    const auto row = std::find_if(file->rows.begin(), file->rows.end(),
                                                  [&](const auto& r) { return r.first == line; });
                    // The row's key by reference, as the report writes it ("C1;TGBT").
                    QStringList key;
                    for (const QString& part : file->keys) {
                        const qsizetype c = file->fields.indexOf(part);
                        key << (c >= 0 ? row->second.value(c).trimmed() : QString());
                    }
                    const QString keyText = key.join(QLatin1Char(';'));
                    if (std::any_of(texts.begin(), texts.end(), [&](const QString& t) {
                            return holds(row->second, t) || (!file->keys.isEmpty() && t.trimmed() == keyText);
                        }))
                        quoting.push_back(file);
                }
                if (!quoting.empty())
                    of = quoting;
            }
            if (of.empty()) {
                said.unplaced << p;
                continue;
            }
            const bool sure = of.size() == 1;
            for (const TSaidFile* file : of) {
                if (p.contains(QStringLiteral("ligne non importée")) || p.contains(QStringLiteral("non importée :")) ||
                    field.isEmpty() || p.contains(QStringLiteral("non importé (")))
                    (sure ? said.rows : said.maybeRows).insert({file->kind, line});
                else if (p.contains(QStringLiteral("la plus grande admise")))
                    said.limited.insert({file->kind, line, field});
                else if (p.contains(QStringLiteral("n'est pas gardée")))
                    said.notKept.insert({file->kind, line, field});
                else
                    (sure ? said.cells : said.maybeCells).insert({file->kind, line, field});
            }
            continue;
        }
        if (p.contains(QStringLiteral(" mis à jour")))
            current = nullptr;
        if (const QRegularExpressionMatch a = associated.match(p); a.hasMatch()) {
            for (const QString& l : a.captured(1).split(QStringLiteral(", ")))
                said.rows.insert({4, l.toInt()});
            continue;
        }
        bool placed = false;
        for (const TSaidFile& file : files)
            if (!file.name.isEmpty() && p.contains(file.name) &&
                !p.startsWith(QStringLiteral("Rapport d'importation")) && !p.endsWith(QStringLiteral(" vide !"))) {
                said.filesNotRead.insert(file.kind);
                placed = true;
            }
        if (!placed)
            said.unplaced << p;
    }
    return said;
}

} // namespace fer::test::fuzz
