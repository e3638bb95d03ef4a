/*
 * Reads a library table into memory and then answers searches from that list, scanning it from the
 * first row. The connection, file name and table name have to be set before Open; a further Open
 * replaces the list.
 */
#include "boarddiagram/symbols.h"

#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <QFileInfo>

namespace fer {

void TSymboles::Open()
{
    FItems.clear();
    if (!FConnection || !QFileInfo(FDataBaseName).isFile())
        return;
    // An exception part way also drops the rows read so far, so the list ends up whole or empty.
    try {
        if (!FConnection->isOpen())
            FConnection->open();
        if (!FConnection->tableExists(FTableName))
            return;
        // The table name is the library's own, never an outside text; quoted as an identifier.
        QString quoted = FTableName;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        platform::SqlRecordset rs = FConnection->select(QStringLiteral("SELECT * FROM \"%1\"").arg(quoted));
        // A column the table lacks reads as 0, or as empty text below, instead of failing the
        // load.
        auto integer = [&rs](const char* name) {
            return rs.hasField(QLatin1String(name)) ? int(rs.asInteger(QLatin1String(name))) : 0;
        };
        auto text = [&rs](const char* name) {
            return rs.hasField(QLatin1String(name)) ? rs.asString(QLatin1String(name)) : QString();
        };
        for (rs.first(); !rs.eof(); rs.next()) {
            TSymbole s;
            s.FsFnc = integer("FUNC");
            s.FCont = integer("CONTINUITE");
            s.FGenre = integer("GENRE");
            s.FCompl = integer("COMPLEMENT");
            s.GUID = text("GUID");
            s.Name = text("NAME");
            s.Comment = text("COMMENT");
            FItems.push_back(s);
        }
    } catch (...) {
        // An unreadable library gives no symbols; the diagrams draw their placeholders.
        FItems.clear();
    }
}

int TSymboles::IndexOfName(const QString& id) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].Name.compare(id, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// The result refers into the list, so it must not be kept across Open or Add. The number is
// compared as text: 7 finds "7" but not "07".
const TSymbole& TSymboles::GetSymb(int id) const
{
    const int i = IndexOfName(QString::number(id));
    return i >= 0 ? FItems[size_t(i)] : FPlaceholder;
}

int TSymboles::SearchID(int fnc, int genre, int caract, int cont) const
{
    for (const TSymbole& s : FItems) {
        if (s.GUID.isEmpty() || s.FsFnc != fnc)
            continue;
        if (genre > 0 && s.FGenre != genre)
            continue;
        if (caract > 0 && s.FCompl != caract)
            continue;
        if (cont > 0 || fnc == 0) {
            // For function 1 the continuity is a set of bits: asking 3 accepts 7 (7 & 3 = 3) and
            // refuses 5 (5 & 3 = 1). Other functions need an equal value.
            const bool fits = s.FsFnc == 1 ? (s.FCont & cont) == cont : s.FCont == cont;
            if (!fits)
                continue;
        }
        bool ok = false;
        const int id = s.Name.toInt(&ok);
        if (ok)
            return id;
    }
    return 0;
}

} // namespace fer
