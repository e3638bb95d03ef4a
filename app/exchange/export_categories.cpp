/*
 * Reads a record kind's field categories from the database, with one query for the categories and
 * one more per category for its fields, and finds the next label for a typed character.
 */
#include "exchange/export_categories.h"

#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

namespace fer {

std::vector<TExportCategory> ExportKindCategories(platform::SqlConnection& db, const QString& code,
                                                  const QString& language)
{
    std::vector<TExportCategory> out;
    // The queries below name these four tables, so one missing table already means an empty
    // result.
    for (const char* table : {"Categories", "ChampsCat", "NameEntity", "FieldList_Orvo"})
        if (!db.tableExists(QString::fromLatin1(table)))
            return out;
    // "fr-FR" also finds names stored under "fr".
    const QString two = language.left(2);
    platform::SqlRecordset cats = db.select(
        QStringLiteral("SELECT c.IdCat, n.DisplayLabel FROM Categories c "
                       "JOIN NameEntity n ON n.IDEntity = c.IdCat AND n.TypeEntity = 3 AND (n.Langue = ? OR n.Langue = ?) "
                       "WHERE c.CodeTabAssoc = ? AND EXISTS (SELECT 1 FROM FieldList_Orvo f WHERE f.TableName = "
                       "'LISTETABLES' AND f.FieldName = c.CodeTabAssoc AND (f.Language = ? OR f.Language = ?)) "
                       "ORDER BY c.IdCat"),
        {language, two, code, language, two});
    for (; !cats.eof(); cats.next()) {
        TExportCategory cat{cats.value(0).toInt(), cats.value(1).toString(), {}};
        // A category named in both forms of the language is listed once.
        if (!out.empty() && out.back().Id == cat.Id)
            continue;
        platform::SqlRecordset fields =
            db.select(QStringLiteral("SELECT GlobalFieldName FROM ChampsCat WHERE IdCat = ? ORDER BY Position"), {cat.Id});
        for (; !fields.eof(); fields.next())
            cat.Fields << fields.value(0).toString();
        out.push_back(std::move(cat));
    }
    return out;
}

int TypeAheadMatch(const QStringList& labels, int from, QChar c)
{
    const int n = int(labels.size());
    if (n == 0 || c.isNull())
        return -1;
    const QString key(c);
    for (int step = 1; step <= n; ++step) {
        // With 4 labels and from = 3, steps 1 to 4 try 0, 1, 2 and then 3, so the current label
        // comes last and is found again if no other matches.
        const int i = ((from < 0 ? -1 : from) + step) % n;
        if (labels[i].startsWith(key, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

} // namespace fer
