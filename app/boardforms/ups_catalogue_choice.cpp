/*
 * Reads the active references of one UPS catalogue, finds one by name and copies its
 * characteristics into a UPS record. The recordset carries its own current row: the search leaves
 * the caller's where it was, while the copy reads whichever row is current, so the caller must
 * move to the chosen row first. Small converters fit the database numbers into the record's
 * narrower fields.
 */
#include "boardforms/ups_catalogue_choice.h"

#include "platform/sql/sql_connection.h"

#include <algorithm>
#include <cmath>

namespace fer {

platform::SqlRecordset SelectUpsReferences(platform::SqlConnection& db, const QString& catalogue)
{
    // The NoOrdre order also fixes the row numbers that FindUpsReference returns.
    return db.select(QStringLiteral("SELECT * FROM UPSTable WHERE ASI_Catalogue = ? AND ASI_Actif <> 0 ORDER BY NoOrdre"),
                     {catalogue});
}

int FindUpsReference(const platform::SqlRecordset& rows, const QString& reference)
{
    // Searching moves the current row, so it is done on a copy. The first match wins: among "A10"
    // and "b20", looking for "B20" returns 1.
    platform::SqlRecordset copy = rows;
    int i = 0;
    for (copy.first(); !copy.eof(); copy.next(), ++i)
        if (copy.asString(QStringLiteral("ASI_Reference")).compare(reference, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

namespace {

float F(const platform::SqlRecordset& r, const char* name)
{
    return float(r.asFloat(QLatin1String(name)));
}

// Rounds to the nearest whole number, then limits it to what 16 bits hold: 12.5 becomes 13 and
// 40000 becomes 32767. The limit must precede the cast, which is undefined for a double out of
// range. ASI_Un goes through it too.
int16_t Ms(const platform::SqlRecordset& r, const char* name)
{
    const double v = std::round(r.asFloat(QLatin1String(name)));
    return int16_t(std::clamp(v, -32768.0, 32767.0));
}

// Limits a code to one byte: 300 becomes 255 and -1 becomes 0, where a bare cast would wrap 300
// round to 44.
uint8_t Code(const platform::SqlRecordset& r, const char* name)
{
    return uint8_t(std::clamp<qint64>(r.asInteger(QLatin1String(name)), 0, 255));
}

} // namespace

void CopyUpsReference(const platform::SqlRecordset& r, TDataAsi& a, bool isTrBTBT)
{
    a.ASI_Catalogue.setText(r.asString(QStringLiteral("ASI_Catalogue")));
    a.IDFabricant.setText(r.asString(QStringLiteral("IDFabricant")));
    a.ASI_Reference.setText(r.asString(QStringLiteral("ASI_Reference")));
    const QString code = r.asString(QStringLiteral("CodeTKR"));
    a.CodeTKR.setText(code.isEmpty() ? r.asString(QStringLiteral("IDFabricant")) : code);
    a.ASI_Un = Ms(r, "ASI_Un");
    a.ASI_Puissance = F(r, "ASI_Puissance");
    a.nI3Max = F(r, "nI3Max");
    a.t3Max = Ms(r, "t3Max");
    a.nI2Max = F(r, "nI2Max");
    a.t2Max = Ms(r, "t2Max");
    a.nI1Max = F(r, "nI1Max");
    a.t1Max = Ms(r, "t1Max");
    a.nI3Min = F(r, "nI3Min");
    a.t3Min = Ms(r, "t3Min");
    a.nI2Min = F(r, "nI2Min");
    a.t2Min = Ms(r, "t2Min");
    a.nI1Min = F(r, "nI1Min");
    a.t1Min = Ms(r, "t1Min");
    a.ISurchA = F(r, "ISurchA");
    a.tSurchA = F(r, "tSurchA");
    a.ISurchB = F(r, "ISurchB");
    a.tSurchB = F(r, "tSurchB");
    a.ISurchC = F(r, "ISurchC");
    a.tSurchC = F(r, "tSurchC");
    a.ISurchD = F(r, "ISurchD");
    a.tSurchD = F(r, "tSurchD");
    a.ISurchE = F(r, "ISurchE");
    a.tSurchE = F(r, "tSurchE");
    a.PosTransfo = Code(r, "PosTransfo");
    a.ContenuEntree = TContenu(Code(r, "ContenuEntree"));
    a.ContenuSortie = TContenu(Code(r, "ContenuSortie"));
    a.RegNeSortie = Code(r, "RegNeSortie");
    if (!isTrBTBT)
        a.WithIsoGalva = r.asBoolean(QStringLiteral("WithIsoGalva"));
    a.Ukr = F(r, "Ukr");
    a.Icw = F(r, "Icw");
    a.Tcw = F(r, "Tcw");
    a.ASI_OffLine = r.asBoolean(QStringLiteral("ASI_OffLine"));
}

} // namespace fer
