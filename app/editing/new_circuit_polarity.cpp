#include "editing/new_circuit_polarity.h"

#include "records/rec_cir.h"

namespace fer {

namespace {

using C = TContenu;

// New conductors by the upstream arrangement (rows: single-phase, two-phase,
// three-phase, three-phase with neutral, DC) and the present conductors
// (columns: TContenu 0 to 11); -1 keeps them.
constexpr int8_t kNewContent[5][12] = {
    {5, 5, 5, 6, 6, -1, -1, 5, 6, 5, 6, 5},
    {9, 9, 9, 8, 8, 9, 8, 9, -1, -1, 8, 9},
    {1, -1, 1, -1, 3, 9, 8, 1, -1, -1, 8, 9},
    {2, -1, -1, -1, -1, -1, -1, 2, -1, -1, 6, 5},
    {11, 11, 11, 10, 10, -1, -1, 11, 10, 11, -1, -1},
};

} // namespace

void AffectPolNwCir(TRecCir& polCir, TPhase phAm, uint8_t /*regNe*/, bool /*trBTBTAm*/, bool penAm,
                    const TNormalSupplyKind& normale)
{
    C& c = polCir.DataSais.CabContenu;
    const auto row = static_cast<std::size_t>(phAm);
    const auto col = static_cast<std::size_t>(c);
    if (row >= 5 || col >= 12)
        return;
    const bool battery = normale.NatSource == 8;
    // A battery without mid-point keeps its DC conductors under a two-phase arrangement,
    // unless its earthing code is 1; a battery keeps two-pole AC conductors under DC.
    if (phAm == TPhase::BiPh && (c == C::tc1P || c == C::tc1PT) && battery && !normale.WithPtMilieuDC &&
        normale.Schema != 1)
        return;
    if (phAm == TPhase::TetraPh && c == C::tc3PPEN && penAm)
        return;
    if (phAm == TPhase::MonoDC && (c == C::tc2P || c == C::tc2PT) && battery)
        return;
    const int8_t next = kNewContent[row][col];
    if (next >= 0)
        c = static_cast<C>(next);
}

void PolariteJdbAval(TContenu contenu, TPhase& phAm, bool& penAm)
{
    penAm = contenu == C::tc3PPEN;
    switch (contenu) {
    case C::tc3PT:
    case C::tc3P: phAm = TPhase::TriPh; break;
    case C::tc3PNT:
    case C::tc3PN:
    case C::tc3PPEN: phAm = TPhase::TetraPh; break;
    case C::tcPNT:
    case C::tcPN: phAm = TPhase::MonoPh; break;
    case C::tc2P:
    case C::tc2PT: phAm = TPhase::BiPh; break;
    case C::tc1P:
    case C::tc1PT: phAm = TPhase::MonoDC; break;
    default: break; // no conductors: the arrangement stays as given
    }
}

} // namespace fer
