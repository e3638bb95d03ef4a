/*
 * Reads dossiers, document models and the models inside a dossier from the program database, and
 * words the hint that lists them. Each reading function opens its own read-only connection and
 * returns an empty result when the database file is absent. Lists that arrive as text are reduced
 * to integers and bound as query values, so the order in which values are appended must follow the
 * order of the question marks in the SQL text. Rows become the same node record whether they are
 * dossiers or models.
 */
#include "print/documents/print_folders.h"

#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "print/documents/document_model.h"
#include "records/opt_print_afr.h"

#include <QFileInfo>
#include <QStringList>

namespace fer {

namespace {

// The file is checked before opening, so that its absence gives false and an empty list in the
// callers.
bool openDatabase(platform::SqlConnection& c)
{
    const QString file = DocumentModelDatabase();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    c.setDatabaseName(file);
    c.setMode(platform::TConnectMode::cmRead);
    c.open();
    return true;
}

// "?,?,?" for the values, appended to `values`; "NULL" for an empty list
// (an IN list nothing matches).
QString placeholders(const QVector<int>& list, QVariantList& values)
{
    if (list.isEmpty())
        return QStringLiteral("NULL");
    QStringList marks;
    // One mark and one value are added together, which keeps them in step: the list 0, 1 gives
    // "?,?" and appends 0 then 1.
    for (int v : list) {
        marks << QStringLiteral("?");
        values << v;
    }
    return marks.join(QLatin1Char(','));
}

// A missing field and a null one both read as 0.
int intOf(const platform::SqlRecordset& rs, const QString& name)
{
    return rs.hasField(name) && !rs.isNull(name) ? rs.value(name).toInt() : 0;
}

QString textOf(const platform::SqlRecordset& rs, const QString& name)
{
    return rs.hasField(name) && !rs.isNull(name) ? rs.value(name).toString() : QString();
}

// The models of the kinds a query shows, by position.
QVector<TPrintFolderNode> readModels(platform::SqlConnection& c, const TPrintFolderQuery& query)
{
    QVector<TPrintFolderNode> models;
    const QVector<int> excluded = IntegerList(query.excludedTypes);
    // The values follow the marks of the query: entity type, language, excluded types, then
    // accepted codes. With "13" excluded and "0,1" accepted they are 2, the language, 13, 0, 1;
    // the two calls to placeholders must therefore stay in this order.
    QVariantList values{2, query.language};
    QString notIn;
    // The clause is left out when nothing is excluded, because NOT IN (NULL) is true for no row
    // and would empty the list.
    if (!excluded.isEmpty())
        notIn = QStringLiteral(" AND D.ModelType NOT IN (%1)").arg(placeholders(excluded, values));
    const QString in = placeholders(IntegerList(query.acceptedCodes), values);
    platform::SqlRecordset rs = c.select(
        QStringLiteral("SELECT D.IDDocument, N.DisplayLabel AS Name, D.ModelType FROM Document AS D INNER JOIN "
                       "NameEntity AS N ON D.IDDocument=N.IDEntity WHERE N.TypeEntity=? AND N.Langue=?%1 "
                       "AND D.ACDCDoc IN (%2) ORDER BY D.Position")
            .arg(notIn, in),
        values);
    for (; !rs.eof(); rs.next())
        models << TPrintFolderNode{textOf(rs, QStringLiteral("Name")), intOf(rs, QStringLiteral("IDDocument")),
                                   intOf(rs, QStringLiteral("ModelType")), false};
    return models;
}

} // namespace

QVector<int> IntegerList(const QString& text)
{
    QVector<int> list;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        // "0, x,1" gives 0 and 1. A text without a number gives an empty list, which means no row
        // for accepted codes but no filter for excluded types.
        if (ok)
            list << v;
    }
    return list;
}

TPrintFolderTree ReadPrintFolderTree(const TPrintFolderQuery& query, const TOptPrintAfr& params)
{
    TPrintFolderTree tree;
    platform::SqlConnection c;
    if (!openDatabase(c))
        return tree;
    const QVector<int> accepted = IntegerList(query.acceptedCodes);
    // The dossiers, whatever models they hold.
    {
        // Names are looked up under entity type 1 for dossiers and 2 for models, so a dossier and
        // a model with the same identifier keep separate names.
        QVariantList values{1, query.language};
        const QString in = placeholders(accepted, values);
        platform::SqlRecordset rs = c.select(
            QStringLiteral("SELECT D.ID, N.DisplayLabel AS FolderName FROM Dossiers AS D INNER JOIN NameEntity AS N "
                           "ON D.ID=N.IDEntity WHERE N.TypeEntity=? AND N.Langue=? AND D.ACDCDoc IN (%1) "
                           "ORDER BY D.Position")
                .arg(in),
            values);
        for (; !rs.eof(); rs.next()) {
            const TPrintFolderNode node{textOf(rs, QStringLiteral("FolderName")), intOf(rs, QStringLiteral("ID")), 0,
                                        true};
            // The size before the append is the index this node is about to take; the first match
            // is kept.
            if (tree.selected < 0 && node.id == params.IDDoc && params.TypeDoc == 2 && !params.ModeFolioActif)
                tree.selected = int(tree.nodes.size());
            tree.nodes << node;
        }
    }
    // The models of the kinds the lists show.
    for (const TPrintFolderNode& node : readModels(c, query)) {
        // Indexes run on after the dossiers: with three dossiers, the second model is node 4.
        if (tree.selected < 0 && node.id == params.IDDoc && params.TypeDoc == 1 && !params.ModeFolioActif)
            tree.selected = int(tree.nodes.size());
        tree.nodes << node;
    }
    return tree;
}

QVector<TPrintFolderNode> ReadPrintModels(const TPrintFolderQuery& query)
{
    platform::SqlConnection c;
    if (!openDatabase(c))
        return {};
    return readModels(c, query);
}

QVector<TPrintFolderNode> FolderDocuments(int folderId, const QString& language, const QString& excludedTypes)
{
    QVector<TPrintFolderNode> list;
    platform::SqlConnection c;
    if (!openDatabase(c))
        return list;
    // Language and dossier come first, as in the WHERE clause, and the excluded types are appended
    // after them. The accepted AC/DC codes are not applied here, so a dossier may list a model
    // that the tree itself leaves out.
    QVariantList values{language, folderId};
    const QVector<int> excluded = IntegerList(excludedTypes);
    QString notIn;
    if (!excluded.isEmpty())
        notIn = QStringLiteral(" AND D.ModelType NOT IN (%1)").arg(placeholders(excluded, values));
    platform::SqlRecordset rs = c.select(
        QStringLiteral("SELECT E.IDDoc, N.DisplayLabel AS Name, D.ModelType FROM (ElemDossier AS E INNER JOIN "
                       "Document AS D ON E.IDDoc=D.IDDocument) INNER JOIN NameEntity AS N ON E.IDDoc=N.IDEntity "
                       "WHERE N.Langue=? AND N.TypeEntity=2 AND E.ID=?%1 ORDER BY E.Position")
            .arg(notIn),
        values);
    for (; !rs.eof(); rs.next())
        list << TPrintFolderNode{textOf(rs, QStringLiteral("Name")), intOf(rs, QStringLiteral("IDDoc")),
                                 intOf(rs, QStringLiteral("ModelType")), false};
    return list;
}

int CountFolderDocuments(int folderId, const QString& language, const QString& excludedTypes)
{
    // Runs the whole query and counts its rows, so the number agrees with FolderDocuments under
    // the same exclusions; 0 without the database.
    return int(FolderDocuments(folderId, language, excludedTypes).size());
}

QString FolderHintText(const QString& nodeText, const QVector<TPrintFolderNode>& models, int currentPowerModel,
                       bool* holdsCurrent)
{
    const bool starred = nodeText.startsWith(QLatin1Char('*'));
    // For "*A" with models M1 (5) and M2 (7), and 7 as the current model, the text becomes "A", "
    // M1" and "   *M2" on separate lines, ended by "|".
    QString text = (starred ? nodeText.mid(1) : nodeText) + QLatin1Char('\r');
    bool found = false;
    for (const TPrintFolderNode& m : models) {
        text += QStringLiteral("   ");
        // A current model of 0 or less means none, so a node whose identifier was read as 0 is
        // never taken for it.
        const bool current = currentPowerModel > 0 && m.id == currentPowerModel;
        found = found || current;
        if (starred && current)
            text += QLatin1Char('*');
        text += m.text + QLatin1Char('\r');
    }
    // There is a line break to remove even without models, since the title line ends with one; the
    // hint is then the title and "|".
    text.chop(1);
    text += QLatin1Char('|');
    if (holdsCurrent)
        *holdsCurrent = found;
    return text;
}

} // namespace fer
