/*
 * Builds catalogue files and function tables as raw bytes, so that tests can give the program real
 * files in a temporary folder. Breakers turns short descriptions into full records through
 * MakeBreaker, Header lays out the block that precedes them, and WriteCatalogue joins the two in
 * one file. WriteTable writes bare fixed-size items with no header.
 */
#include "catalogue_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <stdexcept>

namespace gradimo::testing {

fer::TTypDIS MakeBreaker(const Breaker& b, int index)
{
    fer::TTypDIS r;
    // The record is written to disk byte for byte, so whatever is not set below must be zero
    // rather than stack contents.
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.RefInterne.setText(QStringLiteral("%1-%2").arg(QLatin1String(b.ref)).arg(index));
    r.RefCoupure.setText(QLatin1String(b.ref));
    r.RefDecl.setText(QLatin1String(b.refDecl));
    r.Technologie = std::uint8_t(b.technology);
    r.Calibre = b.rating;
    r.IrThMin = b.irThMin > 0 ? b.irThMin : b.rating;
    r.Poles.set(2, fer::Bool8{1});
    r.Poles.set(4, fer::Bool8{1});
    r.NoSelect = b.noSelect;
    r.NoSelectIInstOff = std::uint16_t(b.noSelect);
    r.NoAsso = b.noAsso;
    r.NoAssoSelRenf = b.noAssoSelRenf;
    r.NoCDI = b.noCdi;
    r.InstOnOffable = b.instOnOffable;
    return r;
}

QByteArray Header(int codeConstr, const char* maker, const char* year, int format)
{
    QByteArray h(kHeaderSize, '\0');
    const std::int16_t code = std::int16_t(codeConstr), fmt = std::int16_t(format);
    std::memcpy(h.data(), &code, 2);
    std::memcpy(h.data() + 2, &fmt, 2);
    // Writes a length byte, then the characters without a terminator: put(4, "ORVO") stores 4 at
    // offset 4 and the letters at 5 to 8. A maker longer than 20 characters would run into the
    // field at 25.
    auto put = [&](int at, const char* text) {
        const int n = int(std::strlen(text));
        h[at] = char(n);
        std::memcpy(h.data() + at + 1, text, std::size_t(n));
    };
    put(4, maker);
    put(25, "Catalogue d'essai");
    put(86, "France");
    put(102, "EN 60898");
    put(118, year);
    const double created = 46023; // 2026-01-01
    std::memcpy(h.data() + 134, &created, 8);
    return h;
}

void WriteCatalogue(const QString& path, const QByteArray& header, const QByteArray& records)
{
    // Creates missing folders; WriteTable does not, so its folder must exist beforehand.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("fixture not written");
    f.write(header);
    f.write(records);
}

QByteArray Breakers(const std::vector<Breaker>& breakers)
{
    QByteArray out;
    int i = 0;
    for (const Breaker& b : breakers) {
        const fer::TTypDIS r = MakeBreaker(b, ++i);
        out.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return out;
}

void WriteTable(const QString& path, int itemSize, const std::vector<Item>& items)
{
    QByteArray out;
    for (const Item& item : items) {
        // Numbers at 0 and 2, values at 4 and, from 20 bytes on, at 12: itemSize must be at least
        // 12.
        QByteArray bytes(itemSize, '\0');
        const std::int16_t up = std::int16_t(item.up), down = std::int16_t(item.down);
        std::memcpy(bytes.data(), &up, 2);
        std::memcpy(bytes.data() + 2, &down, 2);
        std::memcpy(bytes.data() + 4, &item.value, 8);
        if (itemSize >= 20)
            std::memcpy(bytes.data() + 12, &item.value2, 8);
        out += bytes;
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("table not written");
    f.write(out);
}

} // namespace gradimo::testing
