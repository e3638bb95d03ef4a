/*
 * Converts tray types between the packed 26-byte file record and the in-memory form, and loads a
 * whole catalogue file through the first of these conversions. Reading yields usable types only;
 * refusals and omissions are reported through optional output pointers.
 */
#include "studies/routes/tray_table.h"

#include "calcrules/manufacturer_files.h"
#include "catalogues/catalogue_header.h"

#include "platform/dataset/real48.h"

#include <QFileInfo>
#include <cstring>

namespace fer {

TTrayType TrayTypeOf(const TypTbl& rec)
{
    TTrayType t;
    t.Name = rec.TypeTabl.text();
    t.LargeurUtile = rec.LargeurUtile;
    t.HauteurUtile = rec.HauteurUtile;
    t.ChargeUtile = platform::real48ToDouble(rec.ChargeUtile.bytes);
    return t;
}

TypTbl TypTblOf(const TTrayType& type)
{
    TypTbl rec;
    // Zeroing first leaves PrixU and TempsU at 0, since TTrayType carries neither price nor
    // fitting time.
    std::memset(static_cast<void*>(&rec), 0, sizeof rec);
    rec.TypeTabl.setText(type.Name.left(12));
    rec.LargeurUtile = int16_t(type.LargeurUtile);
    // The field is one byte: 300 is stored as 255 instead of wrapping to 44, and -5 becomes 0.
    rec.HauteurUtile = uint8_t(std::clamp(type.HauteurUtile, 0, 255));
    platform::doubleToReal48(type.ChargeUtile, rec.ChargeUtile.bytes);
    return rec;
}

std::vector<TTrayType> ReadTrayTable(const QString& path, QString* refused, QStringList* skipped)
{
    std::vector<TTrayType> out;
    if (path.isEmpty())
        return out;
    TEnTeteDis header;
    QByteArray records;
    bool cut = false;
    const int count = LitEnTeteFichierConst(path, int(sizeof(TypTbl)), kTrayTableCapacity, header, records, &cut);
    // Tested before decoding, so an oversized file never yields a partial table.
    if (cut) {
        if (refused)
            *refused = QStringLiteral("Le fichier de tablettes %1 contient plus de %2 types : il n'est pas lu")
                           .arg(QFileInfo(path).fileName())
                           .arg(kTrayTableCapacity);
        return out;
    }
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        TypTbl rec;
        // Records are contiguous: index 2 starts at byte 52 of the buffer.
        std::memcpy(static_cast<void*>(&rec), records.constData() + qsizetype(i) * qsizetype(sizeof rec), sizeof rec);
        TTrayType t = TrayTypeOf(rec);
        // The stored width is signed, so negative values are dropped along with 0.
        if (t.LargeurUtile <= 0) {
            if (skipped)
                *skipped << QStringLiteral("Tablette '%1' de largeur utile %2 mm : ignorée")
                                .arg(t.Name)
                                .arg(t.LargeurUtile);
            continue;
        }
        out.push_back(t);
    }
    return out;
}

} // namespace fer
