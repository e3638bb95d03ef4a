// Maintenance of the circuit lists.
#include "editing/circuit_slots.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

// Opens empty slots in either circuit list and marks the overload coefficient as forced in
// documents of older versions. The list's count before the insertion is kept apart because it
// alone tells whether the slot was really added. Index 32770 means associated position 3, and the
// base is added back on return.
bool InsertpCircuits(TProjectDocument& doc, int& index)
{
    const bool assoc = index >= kAssocNumberBase;
    TListCircuits& list = assoc ? doc.CircuitsAsso() : doc.Circuits();
    int at = assoc ? index - kAssocNumberBase : index;
    const uint16_t before = assoc ? doc.FInfos.nbCirsAss : doc.FInfos.nbCirs;
    const uint16_t count = uint16_t(list.InsertItem(at));
    if (assoc) {
        doc.FInfos.nbCirsAss = count;
        index = at + kAssocNumberBase;
    } else {
        doc.FInfos.nbCirs = count;
        index = at;
    }
    return count > before;
}

bool IsStyleUpdateNeeded(uint8_t version, uint8_t revision, char16_t indice)
{
    return version < 4 || (version == 4 && revision < 3) || (version == 4 && revision == 3 && indice < 100);
}

void MajAncienStyles(TProjectDocument& doc, uint8_t version, uint8_t revision, char16_t indice)
{
    // 4.2 with any letter and 4.3 with 'c' (99) go on; 4.3 with 'd' (100) leaves every record
    // unwritten.
    if (!IsStyleUpdateNeeded(version, revision, indice))
        return;
    TListCircuits& circuits = doc.Circuits();
    for (int i = 1; i <= circuits.Count(); ++i) {
        TRecCir rec{};
        circuits.GetItems(i, rec);
        rec.DataHors.KSurCForce = true;
        circuits.SetItems(i, rec);
    }
}

} // namespace fer
