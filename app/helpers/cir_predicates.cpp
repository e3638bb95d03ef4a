#include "helpers/cir_predicates.h"

#include "helpers/record_bytes.h"

namespace fer {

std::set<uint8_t> AllowedStyleKinds = kInitialStyleKinds;
QString CurrentStandardName;

namespace {

// TContenu values.
enum : uint8_t {
    tcNeant = 0, tc3PT = 1, tc3PNT = 2, tc3P = 3, tc3PN = 4, tcPNT = 5, tcPN = 6, tc3PPEN = 7,
    tc2P = 8, tc2PT = 9, tc1P = 10, tc1PT = 11
};
constexpr uint8_t kReceiverDivers = 5;
constexpr uint8_t ad1ASIR1 = 9;
constexpr uint8_t ad1BorneIRVE = 10;

uint8_t contenu(const uint8_t* cir)
{
    return RecordByte(cir, recfields::kCirCabContenu);
}

} // namespace

bool CirHasNeutral(const uint8_t* cir)
{
    const uint8_t c = contenu(cir);
    return c == tc3PNT || c == tc3PN || c == tcPNT || c == tcPN;
}

bool CirHasPE(const uint8_t* cir)
{
    const uint8_t c = contenu(cir);
    return c == tc3PT || c == tc3PNT || c == tcPNT || c == tc2PT || c == tc1PT;
}

bool CirIsPEN(const uint8_t* cir)
{
    return contenu(cir) == tc3PPEN;
}

bool IsCirType5Attr10(const uint8_t* cir)
{
    return RecordByte(cir, recfields::kCirTypRecepteur) == kReceiverDivers
           && RecordByte(cir, recfields::kCirAttr1) == ad1BorneIRVE;
}

bool IsCirType5Attr9(const uint8_t* cir)
{
    return RecordByte(cir, recfields::kCirTypRecepteur) == kReceiverDivers
           && RecordByte(cir, recfields::kCirAttr1) == ad1ASIR1;
}

bool IsRec11Attr1(const uint8_t* rec)
{
    return RecordByte(rec, recfields::kDebRecTRec) == 11 && RecordByte(rec, recfields::kCirAttr1) == 1;
}

} // namespace fer
