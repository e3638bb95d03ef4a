/*
 * Compares the project's symbol table with the standard one, copies rows across and words the
 * report of the result. The bulk update first walks the project's rows, where a classification
 * check decides between copying the standard row and noting a refusal, then inserts the standard
 * rows whose identifiers the project lacks. The replacement of a single symbol shares the row copy
 * but skips the check. Both work only on the columns the two tables have in common, so the tables
 * need not have the same layout.
 */
#include "projectwindow/symbol_library_update.h"

#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <QRegularExpression>
#include <QSet>
#include <QVariant>

#include <algorithm>

namespace fer {

namespace {

const QChar kNbsp(0x00A0);

// A reason right-aligned in 15 characters of no-break spaces, or 24 of them without one.
QString Column(bool differs, const QString& reason)
{
    // "Fonction #," has 11 characters and so gets 4 blanks in front; "Genre #," has 8 and gets 7.
    return differs ? reason.rightJustified(15, kNbsp) : QString(24, kNbsp);
}

const QString kTable = QStringLiteral("BIBLIOT");

// The columns both tables hold (names checked to be plain identifiers).
QStringList CommonColumns(platform::SqlConnection& project, platform::SqlConnection& standard)
{
    // Column names become part of the statement's text and cannot be bound like values, so a name
    // with a quote, blank or other special character is left out.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QSet<QString> theirs;
    // Names are compared in upper case, so "Name" and "NAME" match. The result keeps the spelling
    // and order of the project's table.
    for (const platform::SqlColumn& c : standard.tableColumns(kTable))
        theirs.insert(c.name.toUpper());
    QStringList out;
    for (const platform::SqlColumn& c : project.tableColumns(kTable))
        if (theirs.contains(c.name.toUpper()) && plain.match(c.name).hasMatch())
            out << c.name;
    return out;
}

TSymbolClass ClassOf(const platform::SqlRecordset& r)
{
    // A value that does not convert to a number, such as NULL, counts as 0; for GENRE this means
    // the kind is open, which CheckSymbolUpdate accepts.
    return {r.value(QStringLiteral("FUNC")).toInt(), r.value(QStringLiteral("GENRE")).toInt(),
            r.value(QStringLiteral("COMPLEMENT")).toInt()};
}

// Every common column of the project's row `id` takes the standard row's value.
void CopyRow(platform::SqlConnection& project, const platform::SqlRecordset& from, const QStringList& columns,
             const QString& id)
{
    QStringList sets;
    QVariantList values;
    for (const QString& c : columns) {
        sets << QStringLiteral("\"%1\" = ?").arg(c);
        values << from.value(c);
    }
    // The identifier must be bound last, as its placeholder stands in the WHERE clause. With the
    // columns NAME and FUNC the statement has three placeholders: the two new values, then the
    // identifier.
    values << id;
    project.execute(QStringLiteral("UPDATE %1 SET %2 WHERE NAME = ?").arg(kTable, sets.join(QStringLiteral(", "))),
                    values);
}

} // namespace

TSymbolUpdateCheck CheckSymbolUpdate(const TSymbolClass& p, const TSymbolClass& s)
{
    TSymbolUpdateCheck c;
    c.funcDiffers = p.func != s.func;
    c.genreDiffers = p.genre != s.genre;
    c.complementDiffers = p.complement != s.complement;
    const bool sameFunc = !c.funcDiffers;
    // Every alternative requires the same function. With function, kind and complement 3, 1, 2
    // against 3, 1, 5 the update is allowed, though complementDiffers is set; 3, 1, 2 against 3,
    // 2, 2 is refused, while 4, 1, 2 against 4, 2, 2 passes. A refusal always has at least one
    // difference to report.
    c.allowed = (sameFunc && !c.genreDiffers && !c.complementDiffers) || (sameFunc && p.genre == 0) ||
                (p.func == 4 && sameFunc) || (p.func >= 3 && p.func <= 6 && sameFunc && !c.genreDiffers);
    return c;
}

QString SymbolFunctionName(int func)
{
    // The position in the list is the function's code, so the order matters: 4 has to stay
    // "Divers", the code CheckSymbolUpdate treats apart.
    static const QStringList names = {QStringLiteral("Connexion"), QStringLiteral("Protection"),
                                      QStringLiteral("Contenu"),   QStringLiteral("Récepteur"),
                                      QStringLiteral("Divers"),    QStringLiteral("Accessoire protection/commande"),
                                      QStringLiteral("Source"),    QStringLiteral("Commande")};
    return func >= 0 && func < names.size() ? names.at(func) : QString();
}

// "7" becomes "007", and a longer identifier stays whole. Up to three digits, text order is then
// also numeric order.
QString PaddedSymbolId(const QString& id) { return id.rightJustified(3, QLatin1Char('0')); }

QString NewSymbolLine(const QString& id, int func)
{
    return PaddedSymbolId(id) + QStringLiteral("   ") + SymbolFunctionName(func);
}

QString LibraryUpdateReport(QList<TSymbolNotUpdated> notUpdated, QStringList added)
{
    // Sorting on the padded form puts "7" before "12", which a plain text comparison would
    // reverse. The lists are copies, so the caller's own keep their order.
    std::sort(notUpdated.begin(), notUpdated.end(), [](const TSymbolNotUpdated& a, const TSymbolNotUpdated& b) {
        return PaddedSymbolId(a.id) < PaddedSymbolId(b.id);
    });
    // A plain sort is enough here because each line already begins with a padded identifier.
    added.sort();
    const QString title = QStringLiteral("Mise à jour de la bibliothèque de symboles");
    const QString newOnes = QStringLiteral("%1 nouveau(x) symbole(s):").arg(added.size());
    if (notUpdated.isEmpty())
        return added.isEmpty() ? QStringLiteral("Tous les symboles ont été mis à jour")
                               : title + u'\n' + newOnes + u'\n' + added.join(u'\n');
    QString out = title + u'\n' + QStringLiteral("%1 symbole(s) non mis à jour:").arg(notUpdated.size());
    for (const TSymbolNotUpdated& s : notUpdated) {
        QString line = s.id.leftJustified(4, QLatin1Char(' ')) + u':';
        if (s.absent) {
            line += QStringLiteral("  Inexistant dans la bibliothèque standard");
        } else {
            line += Column(s.check.funcDiffers, QStringLiteral("Fonction #,"));
            line += Column(s.check.genreDiffers, QStringLiteral("Genre #,"));
            if (s.check.complementDiffers)
                line += QStringLiteral("Complément #,").rightJustified(15, kNbsp);
            // Drops the comma that ends the line when the kind or the complement differs.
            line.chop(1);
        }
        out += u'\n' + line;
    }
    if (!added.isEmpty())
        out += QStringLiteral("\n\n") + newOnes + u'\n' + added.join(u'\n');
    return out;
}

void UpdateLibraryFromStandard(platform::SqlConnection& project, platform::SqlConnection& standard,
                               QList<TSymbolNotUpdated>& notUpdated, QStringList& added)
{
    const QStringList columns = CommonColumns(project, standard);
    const QString byName = QStringLiteral("SELECT * FROM %1 WHERE NAME = ?").arg(kTable);
    // All changes to the project belong to one transaction, and the commit is reached only when
    // every row has gone through without an exception.
    platform::SqlTransaction transaction(project);
    platform::SqlRecordset mine = project.select(QStringLiteral("SELECT * FROM %1").arg(kTable));
    // Collects the project's identifiers during the first pass, refused and absent ones included,
    // so that the second pass inserts none of them again.
    QSet<QString> names;
    for (mine.first(); !mine.eof(); mine.next()) {
        const QString id = mine.value(QStringLiteral("NAME")).toString();
        names.insert(id);
        const platform::SqlRecordset theirs = standard.select(byName, {id});
        if (theirs.isEmpty()) {
            notUpdated << TSymbolNotUpdated{id, true, {}};
            continue;
        }
        const TSymbolUpdateCheck check = CheckSymbolUpdate(ClassOf(mine), ClassOf(theirs));
        if (check.allowed)
            CopyRow(project, theirs, columns, id);
        else
            notUpdated << TSymbolNotUpdated{id, false, check};
    }
    // The standard symbols the project lacks, with every column.
    platform::SqlRecordset all = standard.select(QStringLiteral("SELECT * FROM %1").arg(kTable));
    QStringList quoted, marks;
    for (const QString& c : columns) {
        quoted << QStringLiteral("\"%1\"").arg(c);
        marks << QStringLiteral("?");
    }
    // With the columns NAME and FUNC this gives two quoted names and two placeholders; the values
    // below are collected in the same order.
    const QString insert =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(kTable, quoted.join(u','), marks.join(u','));
    for (all.first(); !all.eof(); all.next()) {
        const QString id = all.value(QStringLiteral("NAME")).toString();
        if (names.contains(id))
            continue;
        QVariantList values;
        for (const QString& c : columns)
            values << all.value(c);
        project.execute(insert, values);
        // Noted at once, so an identifier that occurs twice in the standard table is inserted only
        // the first time.
        names.insert(id);
        added << NewSymbolLine(id, all.value(QStringLiteral("FUNC")).toInt());
    }
    transaction.commit();
}

// Applies no classification check, so the standard row replaces the project's even where the bulk
// update would refuse it. When the standard library lacks the identifier, it returns before
// anything is written.
bool ReplaceSymbolFromStandard(platform::SqlConnection& project, platform::SqlConnection& standard, const QString& id)
{
    const platform::SqlRecordset theirs =
        standard.select(QStringLiteral("SELECT * FROM %1 WHERE NAME = ?").arg(kTable), {id});
    if (theirs.isEmpty())
        return false;
    CopyRow(project, theirs, CommonColumns(project, standard), id);
    return true;
}

} // namespace fer
