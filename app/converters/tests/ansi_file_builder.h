#pragma once
// Builds small project files of the short-text layouts (5.4 to 5.6) for the
// converter tests: a header, the fixed part of a step's read sizes, records
// set field by field at their offsets, then chunks.
#include "converters/ansi_project_file.h"
#include "converters/ansi_record.h"
#include "records/fixed_part.h"

#include <QByteArray>
#include <QString>

#include <cstring>

namespace fer::testing {

// A record of `size` bytes with its head: "$DR$", free link 0, type code.
inline QByteArray AnsiRecord(int size, std::uint8_t code)
{
    QByteArray r(size, '\0');
    std::memcpy(r.data(), "$DR$", 4);
    r[8] = char(code);
    return r;
}

struct TAnsiFile {
    std::uint8_t revision = 6;
    TAnsiSizes sizes;
    QByteArray infos, prefs, options, normal, backup;
    QByteArray records, chunks;

    TAnsiFile(std::uint8_t rev, const TAnsiSizes& s)
        : revision(rev), sizes(s), infos(s.infos, '\0'), prefs(s.prefs, '\0'), options(s.optCalc, '\0'),
          normal(s.source, '\0'), backup(s.source, '\0')
    {
        ansi::SetText(normal, 0, 16, QStringLiteral("TR1"));
        ansi::SetText(backup, 0, 16, QStringLiteral("GE1"));
    }
    void Add(const QByteArray& rec) { records += rec; }
    void LengthChunk(const QByteArray& data, std::uint32_t tag)
    {
        chunks += data;
        const std::uint32_t v = std::uint32_t(data.size() + 8);
        chunks += QByteArray(reinterpret_cast<const char*>(&tag), 4) + QByteArray(reinterpret_cast<const char*>(&v), 4);
    }
    QByteArray Bytes() const
    {
        TCertify h{};
        h.Signature = fixedpart::kSignatureKW5;
        h.Version = 5;
        h.Revision = revision;
        h.Produit.setText(QStringLiteral("Pravelo"));
        h.OrgVersion = 5;
        h.OrgRevision = revision;
        QByteArray out(reinterpret_cast<const char*>(&h), int(sizeof h));
        return out + infos + prefs + options + normal + backup + records + chunks;
    }
};

// The converted file of a step, with the context given.
inline QByteArray ConvertAnsi(std::unique_ptr<TAnsiProjectFile> f, const QByteArray& file, bool installee = false,
                              bool readOnly = false)
{
    if (!f->LoadFromBytes(file))
        return {};
    return f->ConvertedBytes(installee, readOnly);
}

} // namespace fer::testing
