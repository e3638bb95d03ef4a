#pragma once
// The circuit list and the associated-circuit list of a project.
#include "document/afr_list_items.h"
#include "document/records/rec_cir.h"

#include <vector>

namespace fer {

class TListCircuits : public TAfrRecordList<TRecCir> {
public:
    TListCircuits(TAfrListOwner* owner, bool associated);

    bool Associated() const { return FAssociated; }
    int MajIdx(int index, int32_t aSeek, void* value) override;
    using TAfrListItems::NoItem;
    // Position of the circuit `repere` on board `tableau`; in the associated
    // list a found position is returned plus 32767.
    int NoItem(const QString& repere, const QString& tableau);

    // Puts the calculation state into the record and the index item of circuit
    // `index`; a busbar circuit takes the worst state of the busbars below it as
    // well (16 an error, 2 to recalculate).
    void SetEtatCir(TRecCir& rec, uint8_t etatCir, int index);

    // Dictionary key of an associated circuit: its reference and its board.
    static QString AssocKey(const QString& repere, const QString& tableau);

private:
    bool FAssociated;
};

// Positions (1-based) of the circuits of `board` connected to busbar `jdb`,
// descending into the busbars of the busbar circuits met (each busbar once).
std::vector<int> CircuitsBelowBusbar(TAfrListItems& circuits, const QString& board, const QString& jdb);

} // namespace fer
