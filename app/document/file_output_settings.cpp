/*
 * Loads the rows of table ParamFichier into FParamFichier as maps from column name to value, and
 * leaves the list empty when there is no connection, no such table or a read error.
 */
#include "document/file_output_settings.h"

#include "document/project_document.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

namespace fer {

void LoadParamFichier(TProjectDocument& doc, platform::SqlConnection* connection)
{
    doc.FParamFichier.clear();
    if (!connection)
        return;
    // A connection opened here is closed again, as it was found.
    const bool wasOpen = connection->isOpen();
    // A destructor does the closing, so that the early return and a caught exception are covered
    // too.
    struct TCloseAfter {
        platform::SqlConnection& c;
        bool keep;
        ~TCloseAfter()
        {
            if (!keep)
                c.close();
        }
    } closeAfter{*connection, wasOpen};
    try {
        if (!wasOpen)
            connection->open();
        if (!connection->tableExists(QStringLiteral("ParamFichier")))
            return;
        platform::SqlRecordset rs =
            connection->select(QStringLiteral("SELECT * FROM ParamFichier ORDER BY IDDossier, IDDoc"));
        std::vector<TFileOutputSetting> rows;
        for (; !rs.eof(); rs.next()) {
            TFileOutputSetting row;
            for (int i = 0; i < rs.fieldCount(); ++i)
                row.insert(rs.column(i).name, rs.value(i));
            rows.push_back(std::move(row));
        }
        // The rows are handed over only once all are read, so that a failure midway leaves no
        // partial list.
        doc.FParamFichier = std::move(rows);
    } catch (const std::exception&) {
        doc.FParamFichier.clear();
    }
}

} // namespace fer
