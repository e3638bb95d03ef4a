#pragma once
// The record datasets the program defines: name, record-kind signature and declaration,
// with the display formats that show their units. CreateRecordDataset builds one ready
// to open: declaration parsed, one field per member, formats set.
#include "controls/record_dataset.h"
#include "records/rec_cir.h"

#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

namespace fer {

struct TRecordDatasetDefinition {
    const char* name;        // FerCirs ...
    const char* signature;   // CI ...
    const char* declaration; // id of the declaration text
};

const std::vector<TRecordDatasetDefinition>& RecordDatasetDefinitions();

// A new dataset of that name, or none when the program defines no such dataset.
std::unique_ptr<TJvKprFerDataset> CreateRecordDataset(const QString& name);

// The circuit record is shown by two datasets: FerCirs mirrors its first part, CirConf the
// compliance part; callers pass the address and size of the part.
inline constexpr std::size_t kFerCirsSize = offsetof(TRecCir, CirConformite);
inline constexpr std::size_t kCirConfOffset = offsetof(TRecCir, CirConformite);
inline constexpr std::size_t kCirConfSize = offsetof(TRecCir, Buffer) - offsetof(TRecCir, CirConformite);

inline bool SetCirRec(TJvKprFerDataset& ferCirs, int index, const TRecCir& cir)
{
    return ferCirs.SetRec(index, &cir, kFerCirsSize);
}
inline bool GetCirRec(TJvKprFerDataset& ferCirs, int index, TRecCir& cir)
{
    return ferCirs.GetRec(index, &cir, kFerCirsSize);
}
inline bool SetCirConfRec(TJvKprFerDataset& cirConf, int index, const TRecCir& cir)
{
    return cirConf.SetRec(index, reinterpret_cast<const std::uint8_t*>(&cir) + kCirConfOffset, kCirConfSize);
}
inline bool GetCirConfRec(TJvKprFerDataset& cirConf, int index, TRecCir& cir)
{
    return cirConf.GetRec(index, reinterpret_cast<std::uint8_t*>(&cir) + kCirConfOffset, kCirConfSize);
}

} // namespace fer
