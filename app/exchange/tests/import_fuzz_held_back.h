#pragma once
// Faults of the import the fuzz test found and reported to the import's
// owner, each held back here by a narrow rule until its fix lands on main,
// named by its entry in the notes (impfuzz-to-import.md). Remove an entry
// with its fix: the test then holds that case again.
#include "import_fuzz_universe.h"

#include <QString>

#include <cstddef>
#include <iterator>

namespace fer::test::fuzz {

// FERLAN_IMPORT_FUZZ_HOLD=0 runs the cases without holding anything back
// (to see a fix at work before its entry goes).
inline bool HoldingBack() { return qEnvironmentVariable("FERLAN_IMPORT_FUZZ_HOLD") != QLatin1String("0"); }

// The fields of a held-back entry, by kind code, ";" separated.
struct THeldBackFields {
    const char* code;
    const char* fields;
};
inline bool InHeldBack(const THeldBackFields* list, std::size_t count, int kind, const QString& field)
{
    const QString code = ExchangeKindCode(kind);
    for (std::size_t i = 0; i < count; ++i)
        if (code == QLatin1String(list[i].code) &&
            QString::fromLatin1(list[i].fields).split(QLatin1Char(';')).contains(field, Qt::CaseInsensitive))
            return true;
    return false;
}

// The entry that holds back a field's cells, empty for none.
inline QString HeldBackField(int, const QString&) { return QString(); }

// F10: the records in the window are not in the order the save writes and
// the next opening reads (after a rename, after a run refused whole): the
// dumps are compared record by record, whatever their order.
inline bool HeldBackF10() { return HoldingBack(); }

} // namespace fer::test::fuzz
