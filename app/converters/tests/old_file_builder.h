/*
 * Copies record structs byte for byte into an in-memory file, so the layout follows the current
 * struct definitions. Records made by Circuit or Board go in through Add and tagged data through
 * LengthChunk, then Bytes puts the header and fixed blocks in front. Records and chunks gather in
 * separate buffers, so mixing the two calls does not change the order of the file.
 */
#pragma once
// Builds small project files of version 5.15 (records laid out as today) for
// the converter tests: a header, the fixed part and records, then chunks.
#include "converters/old_project_file.h"
#include "records/fixed_part.h"

#include <QByteArray>
#include <QString>

#include <cstring>

namespace fer::testing {

template <class T>
QByteArray Raw(const T& r)
{
    // Copies the object's memory, padding included, so T must be trivially copyable and hold no
    // pointers.
    return QByteArray(reinterpret_cast<const char*>(&r), int(sizeof r));
}

inline TDebRec Head(std::uint8_t code, std::int32_t libre = 0)
{
    TDebRec d{};
    // Four characters exactly, without the terminating zero.
    std::memcpy(&d.Signature, "$DR$", 4);
    d.LibreS = libre;
    d.tRec = code;
    return d;
}

inline TRecCir Circuit(const QString& rep, std::uint8_t code = 1)
{
    TRecCir c{};
    c.DebR = Head(code);
    c.DataSais.RepCir.setText(rep);
    return c;
}

inline TRecTab Board(const QString& rep)
{
    TRecTab t{};
    t.DebR = Head(26);
    t.TabData.RepTab.setText(rep);
    return t;
}

struct TOldFile {
    std::uint8_t revision = 15;
    TRecSource normal{}, backup{};
    TOptCalcul options{};
    QByteArray records;
    QByteArray chunks;

    TOldFile()
    {
        normal.Repere.setText(QStringLiteral("TR1"));
        backup.Repere.setText(QStringLiteral("GE1"));
    }
    template <class T>
    void Add(const T& rec)
    {
        records += Raw(rec);
    }
    void LengthChunk(const QByteArray& data, std::uint32_t tag)
    {
        chunks += data;
        // The length counts the data plus the 4-byte tag and the 4-byte length itself: 10 bytes of
        // data store 18.
        const std::uint32_t v = std::uint32_t(data.size() + 8);
        chunks += QByteArray(reinterpret_cast<const char*>(&tag), 4) + QByteArray(reinterpret_cast<const char*>(&v), 4);
    }
    QByteArray Bytes() const
    {
        // The header and blocks are rebuilt from the public fields at each call, so those may be
        // changed until then.
        TCertify h{};
        h.Signature = fixedpart::kSignatureKW5;
        h.Version = 5;
        h.Revision = revision;
        h.Produit.setText(QStringLiteral("Pravelo"));
        h.OrgVersion = 5;
        h.OrgRevision = 9;
        QByteArray out = Raw(h) + Raw(TInfoAfr{}) + Raw(TPreferencesAfr{}) + Raw(options) + Raw(normal) +
                         Raw(TRecSelectiviteHT{});
        // Both HV blocks, whatever the supplies' references.
        out += Raw(backup) + Raw(TRecSelectiviteHT{});
        return out + records + chunks;
    }
};

} // namespace fer::testing
