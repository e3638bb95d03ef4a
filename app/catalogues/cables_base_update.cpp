/*
 * Brings the project's CablesTable up to date from the program's cable database, and lists that
 * table's columns for the choice of what to overwrite. UpdateBaseCables reads the program's
 * cables, asks for confirmation, then looks each one up in the project by IDFabricant and
 * CodeFabricant: a match gets an UPDATE of the ticked columns, anything else an INSERT. Only
 * columns found in both tables reach the SQL, so the two tables may differ.
 */
#include "catalogues/cables_base_update.h"

#include "catalogues/catalogue_databases.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "platform/sql/jet_types.h"

namespace fer {

QStringList GetFieldNamesCables(TProjectDocument& doc)
{
    QStringList names;
    if (doc.DB_CFG == nullptr)
        return names;
    doc.DB_CFG->open();
    for (const platform::SqlColumn& c : doc.DB_CFG->tableColumns(QStringLiteral("CablesTable")))
        names << c.name;
    return names;
}

int UpdateBaseCables(TProjectDocument& doc, const QStringList& tickedColumns, bool tousAutorises)
{
    if (doc.DB_CFG == nullptr)
        return 0;
    TCatalogueConnection& project = *doc.DB_CFG;
    project.open();
    // Rows whose ID is zero or negative are left out of the update and of the count shown to the
    // user.
    TCatalogueRows source = CableDatabase().select(QStringLiteral("SELECT * FROM CablesTable WHERE ID>0 ORDER BY ID"));
    if (source.isEmpty())
        return 0;
    // The user is asked with the number of cables that will be processed.
    if (MessageDlgEx(QStringLiteral("%1 enregistrements de la table Câbles vont être mis à jour. Voulez-vous "
                                    "continuer ?")
                         .arg(source.rowCount()),
                     mtConfirmation, mbYes | mbNo, 0) != mrYes)
        return 0;

    // The columns both tables have, copied by name with their stored types.
    QStringList projectColumns;
    for (const platform::SqlColumn& c : project.tableColumns(QStringLiteral("CablesTable")))
        projectColumns << c.name;
    QStringList common;
    for (const platform::SqlColumn& c : source.columns())
        if (projectColumns.contains(c.name, Qt::CaseInsensitive))
            common << c.name;
    // ID is dropped even when the caller passes it, since it is the key of the UPDATE's WHERE
    // clause. With tickedColumns {"codefabricant", "ID"}, ticked becomes {CodeFabricant}.
    QStringList ticked;
    for (const QString& name : common)
        if (tickedColumns.contains(name, Qt::CaseInsensitive) &&
            name.compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0)
            ticked << name;

    int processed = 0, added = 0;
    platform::SqlTransaction transaction(project);
    for (source.first(); !source.eof(); source.next()) {
        const QVariant idFabricant = source.value(QStringLiteral("IDFabricant"));
        const QVariant codeFabricant = source.value(QStringLiteral("CodeFabricant"));
        // The lookup runs inside the loop, so it also sees cables inserted earlier in this run:
        // when two program rows share manufacturer and code and the project has neither, the first
        // is inserted and the second updates it.
        TCatalogueRows existing =
            project.select(QStringLiteral("SELECT ID FROM CablesTable WHERE IDFabricant=? AND CodeFabricant=?"),
                           {idFabricant, codeFabricant});
        if (!existing.isEmpty()) {
            QStringList sets;
            QVariantList values;
            for (const QString& name : ticked) {
                sets << platform::QuoteIdentifier(name) + QStringLiteral("=?");
                values << source.value(name);
            }
            // An unticked IsAutorise is appended here, so tousAutorises takes effect even when no
            // column is ticked. sets and values must grow together, as the ? marks are bound by
            // position.
            if (tousAutorises && !ticked.contains(QStringLiteral("IsAutorise"), Qt::CaseInsensitive)) {
                sets << QStringLiteral("IsAutorise=?");
                values << 1;
            } else if (tousAutorises) {
                values[int(ticked.indexOf(QStringLiteral("IsAutorise")))] = 1;
            }
            // With no column ticked and no authorisation asked, SET would be empty and the SQL
            // invalid; the cable is then left alone but still counts as processed.
            if (!sets.isEmpty()) {
                // The row is addressed by the project's own ID, which can differ from the
                // program's for the same cable; it goes last because WHERE follows SET.
                values << existing.value(0);
                project.execute(
                    QStringLiteral("UPDATE CablesTable SET %1 WHERE ID=?").arg(sets.join(QStringLiteral(", "))),
                    values);
            }
        } else {
            // A new cable keeps the program's identifier unless the project uses it already.
            const bool idTaken = !project
                                      .select(QStringLiteral("SELECT ID FROM CablesTable WHERE ID=?"),
                                              {source.value(QStringLiteral("ID"))})
                                      .isEmpty();
            QStringList names, marks;
            QVariantList values;
            for (const QString& name : common) {
                // The ID is not named when another project cable holds it: if program cable 12 is
                // new but the project has its own 12, the row is added without an ID value.
                if (idTaken && name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
                    continue;
                names << platform::QuoteIdentifier(name);
                marks << QStringLiteral("?");
                values << (tousAutorises && name.compare(QLatin1String("IsAutorise"), Qt::CaseInsensitive) == 0
                               ? QVariant(1)
                               : source.value(name));
            }
            project.execute(QStringLiteral("INSERT INTO CablesTable (%1) VALUES (%2)")
                                .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                            values);
            ++added;
        }
        ++processed;
    }
    // Committed before the message box opens, so the transaction is not held while the user reads
    // it.
    transaction.commit();
    const QString tail = QStringLiteral(
        " L'affaire doit être recalculée et enregistrée pour que la mise à jour soit "
        "validée.");
    if (added == 0)
        MessageDlgEx(QStringLiteral("%1 enregistrements de la table Câbles ont été mis à jour. Aucun nouveau câble n'a "
                                    "été ajouté.")
                             .arg(processed) +
                         tail,
                     mtInformation, btn(mbOK), 0);
    else
        MessageDlgEx(QStringLiteral("%1 enregistrements de la table Câbles ont été mis à jour, dont %2 nouveau(x) "
                                    "câble(s).")
                             .arg(processed)
                             .arg(added) +
                         tail,
                     mtInformation, btn(mbOK), 0);
    return processed;
}

} // namespace fer
