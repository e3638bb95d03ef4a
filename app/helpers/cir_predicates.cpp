/*
 * Answers yes-or-no questions on a circuit record from its conductor content, receiver type and
 * first attribute, and defines the program-wide variables that the header declares.
 */
#include "helpers/cir_predicates.h"

namespace fer {

// A copy that can change, while the initial set stays constant.
std::set<uint8_t> AllowedStyleKinds = kInitialStyleKinds;
QString CurrentStandardName;

namespace {

constexpr uint8_t kReceiverDivers = 5;
constexpr uint8_t ad1ASIR1 = 9;
constexpr uint8_t ad1BorneIRVE = 10;

} // namespace

bool CirHasNeutral(const TRecCir& cir)
{
    // tc3PPEN gives false here and in CirHasPE, so a caller that counts a PEN as neutral or
    // protective conductor must ask CirIsPEN as well.
    switch (cir.DataSais.CabContenu) {
    case TContenu::tc3PNT:
    case TContenu::tc3PN:
    case TContenu::tcPNT:
    case TContenu::tcPN: return true;
    default: return false;
    }
}

bool CirHasPE(const TRecCir& cir)
{
    switch (cir.DataSais.CabContenu) {
    case TContenu::tc3PT:
    case TContenu::tc3PNT:
    case TContenu::tcPNT:
    case TContenu::tc2PT:
    case TContenu::tc1PT: return true;
    default: return false;
    }
}

bool CirIsPEN(const TRecCir& cir) { return cir.DataSais.CabContenu == TContenu::tc3PPEN; }

bool IsCirType5Attr10(const TRecCir& cir)
{
    return cir.DataSais.TypRecepteur == kReceiverDivers && cir.CirAttr1 == ad1BorneIRVE;
}

bool IsCirType5Attr9(const TRecCir& cir)
{
    return cir.DataSais.TypRecepteur == kReceiverDivers && cir.CirAttr1 == ad1ASIR1;
}

bool IsRec11Attr1(const TTRec& rec) { return rec.DebR.tRec == 11 && rec.Cir.CirAttr1 == 1; }

} // namespace fer
