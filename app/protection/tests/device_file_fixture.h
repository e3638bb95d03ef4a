/*
 * Builds device files for tests: a header whose version follows the file's extension, the records
 * as raw memory, then an optional tail, written to a temporary folder deleted with its
 * DeviceFolder.
 */
#pragma once
// Device files written in code into a temporary catalogue folder.
#include "catalogues/catalogue_header.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <vector>

namespace fer::testing {

inline TEnTeteDis DeviceHeader(const QString& extension)
{
    TEnTeteDis h;
    h.CodeConstr = 1;
    h.FormatType = 1;
    h.Fabricant = "DIZI";
    h.Annee = "2026";
    h.Signature = kIdFicBaseSignature;
    h.Version = NumVersionDe(extension);
    return h;
}

// R must be trivially copyable, since its bytes are taken as they lie in memory, padding included.
template <class R>
QByteArray RecordBytes(const std::vector<R>& records)
{
    QByteArray bytes(int(records.size() * sizeof(R)), '\0');
    // An empty vector's data() may be null, which memcpy must not be given even for zero bytes.
    if (!records.empty())
        std::memcpy(bytes.data(), records.data(), bytes.size());
    return bytes;
}

class DeviceFolder {
public:
    // Ends with a slash so that a file name can be appended directly.
    QString Path() const { return m_dir.path() + "/"; }
    template <class R>
    bool Write(const QString& name, const std::vector<R>& records, const QByteArray& tail = {})
    {
        // The extension keeps its dot and is lower-cased: "gen.DUG" gives ".dug".
        return WriteCatalogueFile(Path() + name, DeviceHeader(name.mid(name.lastIndexOf('.')).toLower()),
                                  RecordBytes(records) + tail);
    }

private:
    QTemporaryDir m_dir;
};

} // namespace fer::testing
