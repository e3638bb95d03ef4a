#include "editing/new_circuit_polarity.h"

#include "records/rec_cir.h"

namespace fer {

namespace {

using C = TContenu;

constexpr uint8_t kItSansNeutre = 1;

bool Possible(C c, TPhase ph, bool neutre, bool pen)
{
    const bool triphase = ph == TPhase::TriPh || ph == TPhase::TetraPh;
    switch (c) {
    case C::tc3PT:
    case C::tc3P: return triphase;
    case C::tc3PNT:
    case C::tc3PN: return triphase && neutre;
    case C::tc3PPEN: return triphase && pen;
    case C::tcPNT:
    case C::tcPN: return ph != TPhase::MonoDC && neutre;
    case C::tc2P:
    case C::tc2PT: return ph != TPhase::MonoPh;
    case C::tc1P:
    case C::tc1PT: return ph == TPhase::MonoDC;
    default: return false;
    }
}

C ContenuAmont(TPhase ph, bool neutre, bool pen)
{
    switch (ph) {
    case TPhase::TetraPh:
    case TPhase::TriPh: return pen ? C::tc3PPEN : neutre ? C::tc3PNT : C::tc3PT;
    case TPhase::MonoPh: return C::tcPNT;
    case TPhase::MonoDC: return C::tc1PT;
    default: return C::tc2PT;
    }
}

} // namespace

void AffectPolNwCir(TRecCir& polCir, TPhase phAm, uint8_t regNe, bool trBTBTAm, bool penAm)
{
    const bool withNeutral = phAm == TPhase::TetraPh || phAm == TPhase::MonoPh;
    const bool neutre = regNe != kItSansNeutre && (withNeutral || trBTBTAm) && phAm != TPhase::MonoDC;
    const bool pen = penAm && neutre && !trBTBTAm && phAm == TPhase::TetraPh;
    C& c = polCir.DataSais.CabContenu;
    if (!Possible(c, phAm, neutre, pen))
        c = ContenuAmont(phAm, neutre, pen);
}

void PolariteJdbAval(TContenu contenu, TPhase& phAm, bool& penAm)
{
    penAm = contenu == C::tc3PPEN;
    switch (contenu) {
    case C::tc3PNT:
    case C::tc3PN:
    case C::tc3PPEN: phAm = TPhase::TetraPh; break;
    case C::tcPNT:
    case C::tcPN: phAm = TPhase::MonoPh; break;
    case C::tc2P:
    case C::tc2PT: phAm = TPhase::BiPh; break;
    case C::tc1P:
    case C::tc1PT: phAm = TPhase::MonoDC; break;
    default: phAm = TPhase::TriPh; break;
    }
}

} // namespace fer
