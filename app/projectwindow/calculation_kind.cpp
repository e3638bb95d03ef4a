// A circuit's calculation kind and its check flags.
#include "projectwindow/calculation_kind.h"

#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

constexpr uint8_t kProtNone = 15;
constexpr uint8_t kBattery = 8;

// Looks at the normal supply alone; without one the answer is no.
bool BatterySupply(const TProjectDocument& doc)
{
    const TSourceData* normal = doc.SourceNormale();
    return normal && normal->FData.NatSource == kBattery;
}

bool FedByDrive(const TProjectDocument& doc)
{
    const TCAmont* amont = doc.Amont();
    return amont && amont->FData.IsAlimVariatA;
}

// Overwrites all five flags: word 19 is 16 + 2 + 1, so breaking capacities, voltage drop and
// overload are set and the other two cleared. Under a battery supply bit 4 is dropped.
void ApplyWord(const TProjectDocument& doc, int word, TRecCir& rec)
{
    rec.IsCalcSI = (word & 1) != 0;
    rec.IsCalcDU = (word & 2) != 0;
    rec.IsCalcCI = (word & 4) != 0;
    rec.IsCalcCC = (word & 8) != 0;
    rec.IsVerifIcu = (word & 16) != 0 && !BatterySupply(doc);
}

} // namespace

// An ordinary circuit gets 31 and 16. Without a protection 31 loses bit 4 and becomes 15; behind a
// drive 19 becomes 3. In both cases the protection word is 0.
TCalcWords CalcWordsOf(const TProjectDocument& doc, const TRecCir& rec)
{
    const bool drive = FedByDrive(doc);
    const bool noProtection = rec.DataSais.ProtBase == kProtNone;
    TCalcWords w;
    w.full = drive ? 19 : 31;
    if (drive || noProtection)
        w.full &= ~16;
    w.protection = drive || noProtection ? 0 : 16;
    return w;
}

int CalcWordOfCircuit(const TProjectDocument& doc, const TRecCir& rec)
{
    int a = 0;
    if (rec.IsCalcSI)
        a |= 1;
    if (rec.IsCalcDU)
        a |= 2;
    if (rec.IsCalcCI)
        a |= 4;
    if (rec.IsCalcCC)
        a |= 8;
    // ApplyWord clears this flag under a battery supply, so the bit is put back here: a complete
    // word of 31 is held as 15 and still reads as 31.
    if (rec.IsVerifIcu || BatterySupply(doc))
        a |= 16;
    return a;
}

// tc_Partiel and tc_AutreReferentiel prescribe no word: the flags stay and the result is false.
// CirCalcule is not written here.
bool SetCirCalculeType(const TProjectDocument& doc, TTypeCalcul kind, TRecCir& rec)
{
    const bool before[5] = {rec.IsCalcSI, rec.IsCalcDU, rec.IsCalcCI, rec.IsCalcCC, rec.IsVerifIcu};
    const TCalcWords w = CalcWordsOf(doc, rec);
    switch (kind) {
    case TTypeCalcul::tc_Complet: ApplyWord(doc, w.full, rec); break;
    case TTypeCalcul::tc_Protection: ApplyWord(doc, w.protection, rec); break;
    case TTypeCalcul::tc_HorsEtude: ApplyWord(doc, 0, rec); break;
    default: break;
    }
    const bool after[5] = {rec.IsCalcSI, rec.IsCalcDU, rec.IsCalcCI, rec.IsCalcCC, rec.IsVerifIcu};
    return !std::equal(std::begin(before), std::end(before), std::begin(after));
}

void CoherenceCirCalcule(const TProjectDocument& doc, TRecCir& rec)
{
    const TCalcWords w = CalcWordsOf(doc, rec);
    const int a = CalcWordOfCircuit(doc, rec);
    // With the words 31 and 16, a = 31 gives complete, 16 protection, 7 partial and 0 out of the
    // study.
    TTypeCalcul wanted = TTypeCalcul::tc_HorsEtude;
    if (a >= w.full)
        wanted = TTypeCalcul::tc_Complet;
    else if (a == w.protection)
        wanted = TTypeCalcul::tc_Protection;
    else if (a != 0)
        wanted = TTypeCalcul::tc_Partiel;
    switch (rec.CirCalcule) {
    case TTypeCalcul::tc_Complet:
        if (a != w.full)
            rec.CirCalcule = wanted;
        break;
    case TTypeCalcul::tc_Protection:
        if (a != w.protection)
            rec.CirCalcule = wanted;
        break;
    case TTypeCalcul::tc_Partiel: rec.CirCalcule = wanted; break;
    // Tests a itself and not wanted: where the protection word is 0, an empty word would otherwise
    // turn this kind into tc_Protection.
    case TTypeCalcul::tc_HorsEtude:
        if (a != 0)
            rec.CirCalcule = wanted;
        break;
    // The flags have no say here; the kind changes when TypeReseau is tr_Norme.
    case TTypeCalcul::tc_AutreReferentiel:
        if (rec.TypeReseau == TTypeReseau::tr_Norme)
            rec.CirCalcule = TTypeCalcul::tc_Complet;
        break;
    default: break;
    }
}

} // namespace fer
