#include "editing/print_parameters.h"

#include "document/project_document.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <QStringList>

namespace fer {

namespace {

// The document check: none left clears the choice, a deleted one takes the first.
void CheckDocument(platform::SqlConnection& cfg, TOptPrintAfr& p)
{
    platform::SqlRecordset rs = cfg.select(QStringLiteral("SELECT IDDocument FROM Document;"));
    if (rs.isEmpty()) {
        p.TypeDoc = 0;
        p.IDDoc = 0;
        return;
    }
    const qint64 first = rs.asInteger(QStringLiteral("IDDocument"));
    for (; !rs.eof(); rs.next())
        if (rs.asInteger(QStringLiteral("IDDocument")) == p.IDDoc)
            return;
    p.IDDoc = std::int32_t(first);
}

} // namespace

TOptPrintAfr ValidatedParamImp(platform::SqlConnection& cfg, TOptPrintAfr p, const QString& languageCode,
                               const QString& languageName, bool graphExport)
{
    platform::SqlRecordset langs =
        cfg.select(QStringLiteral("SELECT DISTINCT KeyLanguage,[Language] FROM FieldList_Users ORDER BY [Language]"));
    if (!langs.isEmpty()) {
        bool listed = false;
        qint64 byCode = -1, byName = -1;
        const qint64 first = langs.value(0).toLongLong();
        for (; !langs.eof(); langs.next()) {
            const qint64 key = langs.value(0).toLongLong();
            const QString language = langs.value(1).toString();
            listed = listed || key == p.LangueImp;
            if (byCode < 0 && language.compare(languageCode, Qt::CaseInsensitive) == 0)
                byCode = key;
            if (byName < 0 && language.compare(languageName, Qt::CaseInsensitive) == 0)
                byName = key;
        }
        if (!listed) {
            if (graphExport)
                p.LangueImp = std::int32_t(first);
            else if (byCode >= 0)
                p.LangueImp = std::int32_t(byCode);
            else if (byName >= 0)
                p.LangueImp = std::int32_t(byName);
        }
    }
    if (p.IDDoc >= 0) {
        if (p.TypeDoc == 1) {
            CheckDocument(cfg, p);
        } else if (p.TypeDoc == 2) {
            platform::SqlRecordset rs = cfg.select(QStringLiteral("SELECT ID FROM Dossiers;"));
            if (rs.isEmpty()) {
                p.TypeDoc = 1;
                p.IDDoc = 0;
                CheckDocument(cfg, p);
            } else {
                const qint64 first = rs.asInteger(QStringLiteral("ID"));
                bool found = false;
                for (; !rs.eof(); rs.next())
                    found = found || rs.asInteger(QStringLiteral("ID")) == p.IDDoc;
                if (!found)
                    p.IDDoc = std::int32_t(first);
            }
        }
    }
    return p;
}

} // namespace fer
