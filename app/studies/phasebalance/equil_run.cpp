/*
 * Reads and writes the phase groups of a distribution record by byte offset, and walks the
 * circuits of a board. LitGroupe and EcritGroupe mirror each other over the same six floats, and
 * GroupeEnCumul builds its vectors from what LitGroupe returns.
 */
#include "studies/phasebalance/equil_run.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "studies/common/phase_vectors.h"

#include <cstring>

namespace fer {

namespace {

// The field named for a group must be the first of its six consecutive floats, since the callers
// copy 24 bytes from that offset.
size_t OffsetOf(TGroupe g)
{
    switch (g) {
    case TGroupe::Flot:
        return offsetof(TPhasesDistrib, I1Flot);
    case TGroupe::Fixe:
        return offsetof(TPhasesDistrib, I1Fixe);
    case TGroupe::FlotInst:
        return offsetof(TPhasesDistrib, I1FlotInst);
    case TGroupe::FixeInst:
        break;
    }
    return offsetof(TPhasesDistrib, I1FixeInst);
}

} // namespace

// Each group is six Singles in a row: three currents, then their power factors.
TPhaseGroup LitGroupe(const TPhasesDistrib& d, TGroupe g)
{
    float v[6];
    std::memcpy(v, reinterpret_cast<const char*>(&d) + OffsetOf(g), sizeof v);
    TPhaseGroup out;
    for (int k = 0; k < 3; ++k) {
        out.I[k] = v[k];
        out.Cos[k] = v[k + 3];
    }
    return out;
}

void EcritGroupe(TPhasesDistrib& d, TGroupe g, const TPhaseGroup& value)
{
    float v[6];
    for (int k = 0; k < 3; ++k) {
        v[k] = value.I[k];
        v[k + 3] = value.Cos[k];
    }
    std::memcpy(reinterpret_cast<char*>(&d) + OffsetOf(g), v, sizeof v);
}

TCumulLig GroupeEnCumul(const TPhasesDistrib& d, TGroupe g)
{
    const TPhaseGroup p = LitGroupe(d, g);
    TCumulLig out;
    for (int k = 0; k < 3; ++k)
        AjouteCumul(false, out[k], out[k], p.Cos[k], p.I[k]);
    return out;
}

QString RepPhFlot(const TPhasesDistrib& d) { return textfield::readWide(d.RepPhFlot, 4); }

void SetRepPhFlot(TPhasesDistrib& d, const QString& text) { textfield::writeWide(d.RepPhFlot, 4, text.left(3)); }

void PourCircuitsDe(TProjectDocument& doc, const QString& tab, const std::function<bool(int no, const TIdx& e)>& fn)
{
    TListCircuits& list = doc.Circuits();
    if (const std::vector<int>* known = list.CircuitsOfBoard(tab)) {
        // The positions are copied so that the callback may alter the board index without breaking
        // the loop.
        const std::vector<int> nos = *known;
        for (int no : nos)
            if (const TIdx* e = list.GetIdx(no))
                if (!fn(no, *e))
                    return;
        return;
    }
    // Without an index for the board the whole list is scanned. The callback runs only for
    // circuits whose TabAmont matches, and its false ends the scan.
    for (int no = 1; no <= list.Count(); ++no) {
        const TIdx* e = list.GetIdx(no);
        if (e && SameRef(e->Cir.TabAmont, tab) && !fn(no, *e))
            return;
    }
}

} // namespace fer
