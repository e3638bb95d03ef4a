/*
 * Climbs the network from a circuit towards its supply, putting one question to the feeders and
 * distributions on the way. ScanUp runs one pass per supply side; Pass repeats ScanJdB, for the
 * busbars, and ScanCirAlim, which asks ScanDistrib about the distribution and then tests its
 * feeder. The steps share the position (FDistAmont, FJdBAmont), the last circuit read (FRec) and
 * the feeder number (FNumCir), so their order matters. The settings of a found protection stay in
 * the public fields for the caller to read after ScanUp.
 */
#include "calculation/scan_arbo.h"

#include "calculation/c_amont.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "helpers/fer_exceptions.h"
#include "helpers/protection_kinds.h"
#include "services/watch_dog.h"

#include <algorithm>

namespace fer {

namespace {

// A protection of its own that is not a fuse kind.
bool IsProtection(uint8_t p) { return p != 0 && !IsSwitchOrNoProtectionKind(p); }
bool IsDDR(uint8_t uc) { return uc >= 2 && uc <= 5; }

} // namespace

QString ErreurStructureReseau() { return QStringLiteral("Erreur dans la structure du réseau"); }

// The starting point is kept apart in FDistDep and FJdBDep because a pass moves FDistAmont and
// FJdBAmont. The walk begins with what feeds the circuit, not with the circuit itself.
TScanArbo::TScanArbo(TProjectDocument& doc, const TRecCir& rec) : FCurDoc(doc), FRec(rec)
{
    FDistDep = FDistAmont = rec.DataSais.TabAmont.text();
    FJdBDep = FJdBAmont = rec.DataSais.JdbAmont.text();
    FModeCirApp = rec.DataSais.ModeCir;
    FCirApp = rec.DataSais.RepCir.text();
    // The longest RCD delay starts from the one the upstream data hold, on the
    // backup side for a circuit fed by the backup supply alone.
    const TCAmont* amont = FModeCirApp == 3 && doc.AmontS() ? doc.AmontS() : doc.Amont();
    if (amont)
        FTfDiffMax = amont->FData.TpDiffA;
}

bool TScanArbo::BusbarsFirst() const { return FCheckWhat != caCirSansPE && FCheckWhat != caCirNormalSecours; }

int TScanArbo::CirAlimJdb(const QString& dist, const QString& jdb) const
{
    TAfrListItems* list = FCurDoc.CircuitList();
    if (list == nullptr || jdb.isEmpty())
        return 0;
    for (int i = 1; i <= list->Count(); ++i) {
        const TIdx* e = list->GetIdx(i);
        if (e && SameRef(e->Cir.TabAmont.text(), dist) && SameRef(e->Cir.JdBAval.text(), jdb))
            return i;
    }
    return 0;
}

// Answers for one circuit: 1 ends the pass as found, 0 lets it climb, -1 stops it. Whatever the
// question, a circuit feeding the source board gives -1, so a pass ends at the supply.
int TScanArbo::TestCircuit(const TRecCir& rec, bool isSource, bool isTransfo) const
{
    const uint8_t prot = rec.DataSais.ProtBase;
    const uint8_t mode = rec.DataSais.ModeCir;
    switch (FCheckWhat) {
    case caCirSansPE: {
        if (isSource || isTransfo)
            return -1;
        const auto c = rec.DataSais.CabContenu;
        const bool sansPE = c == TContenu::tc3P || c == TContenu::tc3PN || c == TContenu::tcPN || c == TContenu::tc2P;
        return sansPE && rec.DataSais.TypRecepteur != 10 ? 1 : 0;
    }
    case caCirDDR:
        if (isSource || isTransfo)
            return -1;
        return IsDDR(rec.DataSais.ProtUC) ? 1 : 0;
    case caCirSepareNS:
        if (isSource)
            return -1;
        // A protected circuit that still carries both supplies (mode 2) stops the search for the
        // place where they separate.
        if (IsProtection(prot) && mode == 2)
            return -1;
        return mode == 1 || mode == 3 ? 1 : 0;
    case caCirProtection:
        if (isSource)
            return -1;
        return IsProtection(prot) ? 1 : 0;
    case caCirNormalSecours:
        if (isSource)
            return -1;
        return mode == 2 ? 1 : 0;
    case caCirProtSurcharge:
        if (isSource)
            return -1;
        return IsOverloadKind(prot) || rec.PosThermique == 3 || rec.PosThermique == 4 ? 1 : 0;
    default: return -1;
    }
}

// Copies the settings of the circuit in FRec, so it must run before another circuit is read into
// it. FTfDiffMax only grows, so it keeps the longest delay seen over the passes.
void TScanArbo::MemoProtCir()
{
    FTypeProt = FRec.DataSais.ProtBase;
    FTfDiffMax = std::max<int16_t>(FTfDiffMax, FRec.CtrlX1.zzTempoDiff);
    if (IsOverloadKind(FRec.DataSais.ProtBase)) {
        const uint8_t p = FRec.DataSais.ProtBase;
        FInTherm = (p == 7 || p == 19 || p == 20) ? FRec.DataForc.INCC : FRec.DataForc.INSUR;
        FCalibreDeclasse = FRec.CalibreDeclasse;
        FInCC = FRec.DataForc.INCC;
        FInSur = FRec.DataForc.INSUR;
        FProtCalibre = float(FRec.DataForc.ProtCalibre);
        // The options belong to the distribution that carries the circuit; when it cannot be read
        // they are cleared rather than left from an earlier one.
        TTRec dist{};
        if (FCurDoc.LitTabKan(FRec.DataSais.TabAmont.text(), dist))
            FTabOptions = dist.DebR.tRec == kRecKan ? dist.Kan.TabOptions : dist.Tab.TabOptions;
        else
            FTabOptions = TTabOptions{};
    } else {
        FInTherm = 0;
        // Without an overload kind, a thermal position of 3 or 4 still counts as overload
        // protection: the setting becomes IBC × KSurC and the kind is reported as 8. With IBC 20
        // and KSurC 1.25, FInSur is 25.
        if (FRec.PosThermique == 3 || FRec.PosThermique == 4) {
            FInSur = FRec.DataResult.IBC * FRec.DataHors.KSurC;
            FTypeProt = 8;
            FIsProtVar = FRec.StyleSpec == 1;
        }
    }
}

// Follows the chain of busbars inside one distribution until a feeder hangs from no busbar. The 0
// returned then, or when no feeder is found, leaves the distribution itself still to be asked.
int TScanArbo::ScanJdB()
{
    while (!FJdBAmont.isEmpty()) {
        const int n = CirAlimJdb(FDistAmont, FJdBAmont);
        if (n <= 0 || !FCurDoc.LitCir(n, FRec))
            return 0;
        const int r = TestCircuit(FRec, false, false);
        if (r == 1)
            MemoProtCir();
        if (r != 0)
            return r;
        const QString next = FRec.DataSais.JdbAmont.text();
        if (SameRef(next, FJdBAmont))
            throw EFerError(ErreurStructureReseau());
        FJdBAmont = next;
    }
    return 0;
}

// Tests the distribution at FDistAmont and finds the circuit that feeds it. The result stays -1
// when the name is in neither list, which ends the pass without an error.
int TScanArbo::ScanDistrib()
{
    FNumCir = 0;
    int result = -1;
    TAfrListItems* circuits = FCurDoc.CircuitList();
    const int nTab = FDistAmont.isEmpty() ? 0 : FCurDoc.TableauxItems().NoItem(FDistAmont);
    if (nTab > 0) {
        FIsSource =
            (FCurMode == 1 && FCurDoc.TabIsTGBTN(FDistAmont)) || (FCurMode == 3 && FCurDoc.TabIsTGBTS(FDistAmont));
        FTabOptions = TTabOptions{};
        FDonDist = TTRec{};
        FCurDoc.LitTabKan(FDistAmont, FDonDist);
        const TRecTab& tab = FDonDist.Tab;
        // An LV/LV transformer counts when it isolates galvanically (its feeder is of kind 9).
        FIsTransfoBTBT = FDonDist.DebR.tRec == kRecTransfo && TCAmont::IsWithIsolGalvanique(9, tab);
        const bool normal = FCurMode == 1;
        const uint8_t prot = normal ? tab.TabData.ProtTabN : tab.TabData.ProtTabS;
        const uint8_t uc = normal ? tab.TabData.ProtUCN : tab.TabData.ProtUCS;
        if (FCurMode == 3 && tab.HorsData.ASI_Oui)
            FIsProtIntercalASIS = false;
        const TIdx* e = FCurDoc.TableauxItems().GetIdx(nTab);
        const uint8_t modeTab = e ? e->Distrib.ModeSecTab : uint8_t(1);
        result = 0;
        switch (FCheckWhat) {
        case caCirDDR: {
            const bool ddr = (FCurMode <= 2 && IsDDR(tab.TabData.ProtUCN)) || (FCurMode >= 2 && IsDDR(uc));
            if (ddr)
                result = 1;
            FTfDiffMax = std::max<int16_t>(FTfDiffMax, normal ? tab.NSData.TempoDiffTN : tab.NSData.TempoDiffTS);
            break;
        }
        case caCirSepareNS:
            FTypeProt = prot;
            result = IsProtection(prot) ? -1 : 0;
            // An unprotected source board on both supplies is itself the place where they
            // separate.
            if (result == 0 && FIsSource && modeTab == 2)
                result = 1;
            break;
        case caCirProtection:
            FTypeProt = prot;
            result = IsProtection(prot) ? 1 : 0;
            break;
        case caCirNormalSecours: result = modeTab == 2 ? 1 : 0; break;
        case caCirProtSurcharge:
            if (IsOverloadKind(prot)) {
                result = 1;
                FInTherm = prot == 7 ? (normal ? tab.NSData.INCCProtN : tab.NSData.INCCProtS)
                                     : (normal ? tab.NSData.InSurchProtN : tab.NSData.InSurchProtS);
                FCalibreDeclasse = FProtCalibre = float(normal ? tab.NSData.CalProtN : tab.NSData.CalProtS);
                FInCC = normal ? tab.NSData.INCCProtN : tab.NSData.INCCProtS;
                FInSur = normal ? tab.NSData.InSurchProtN : tab.NSData.InSurchProtS;
                FTypeProt = prot;
                FTabOptions = tab.TabOptions;
            } else {
                FInTherm = 0;
            }
            break;
        default: break;
        }
        // FNumCir stays 0 once the answer is 1, so ScanCirAlim returns it at once. Otherwise the
        // feeder is looked up only if the board's mode includes the walked side: 1 or 2 for
        // normal, 2 or 3 for backup.
        if (result != 1 && e && circuits) {
            const QString amont = FCurMode == 1 ? e->Distrib.AmontN.text() : e->Distrib.AmontS.text();
            const bool side = FCurMode == 1 ? (modeTab == 1 || modeTab == 2) : (modeTab == 2 || modeTab == 3);
            if (side && !amont.isEmpty())
                FNumCir = std::max(0, circuits->NoItem(amont));
        }
        return result;
    }
    const int nKan = FDistAmont.isEmpty() ? 0 : FCurDoc.KanaPrefsItems().NoItem(FDistAmont);
    if (nKan > 0) {
        FIsTransfoBTBT = false;
        const TIdx* e = FCurDoc.KanaPrefsItems().GetIdx(nKan);
        if (e && circuits && !e->Distrib.AmontN.isEmpty())
            FNumCir = std::max(0, circuits->NoItem(e->Distrib.AmontN.text()));
        result = 0;
    }
    return result;
}

int TScanArbo::ScanCirAlim()
{
    const int result = ScanDistrib();
    // The distribution's own result counts only when it has no readable feeder; otherwise the test
    // of the feeder decides.
    if (FNumCir <= 0 || !FCurDoc.LitCir(FNumCir, FRec))
        return result;
    const int r = TestCircuit(FRec, FIsSource, FIsTransfoBTBT);
    if (r == 1)
        MemoProtCir();
    if (r != 0)
        return r;
    const QString left = FDistAmont;
    FDistAmont = FRec.DataSais.TabAmont.text();
    FJdBAmont = FRec.DataSais.JdbAmont.text();
    // A feeder of the distribution just left, or of one already met on this
    // pass, closes a loop: the walk would never end.
    if (SameRef(FDistAmont, left) || FPath.contains(FDistAmont.toUpper()))
        throw EFerError(ErreurStructureReseau());
    FPath.insert(FDistAmont.toUpper());
    return 0;
}

int TScanArbo::Pass()
{
    // The starting distribution counts as met, and names are compared in upper case: climbing from
    // T2 to T1 and back to t2 is refused.
    FPath = {FDistAmont.toUpper()};
    TWatchDog* dog = GlobalWatchDog();
    if (dog)
        dog->StartWatchDog();
    // Stops the watchdog on every way out, including the structure errors thrown below.
    struct StopDog {
        TWatchDog* d;
        ~StopDog()
        {
            if (d)
                d->StopWatchDog();
        }
    } stop{dog};
    int result = 0;
    while (result != 1 && result != -1) {
        if (dog)
            dog->Watch();
        result = -1;
        if (BusbarsFirst()) {
            result = ScanJdB();
            // For the separation question a -1 from the busbars is an answer too and must not be
            // overwritten by the distribution's.
            const bool decided = FCheckWhat == caCirSepareNS ? (result == 1 || result == -1) : result == 1;
            if (!decided)
                result = ScanCirAlim();
        } else {
            result = ScanCirAlim();
        }
        // No answer and no feeder left to climb: the chain is broken before it reaches a supply.
        if (FNumCir == 0 && result == 0)
            throw EFerError(ErreurStructureReseau());
    }
    return result;
}

int TScanArbo::ScanUp(int check, int combine)
{
    if (FCurDoc.FRecFer.Amont.DebR.tRec == 0)
        return -1;
    FCheckWhat = check;
    FTypeProt = 15;
    const bool twice = FModeCirApp == 2;
    int result = -1;
    for (int pass = 0; pass < (twice ? 2 : 1); ++pass) {
        FCurMode = twice ? (pass == 0 ? 1 : 3) : (FModeCirApp == 3 ? 3 : 1);
        // Position and flags restart for each pass, while FTfDiffMax and the settings already
        // found carry over.
        FDistAmont = FDistDep;
        FJdBAmont = FJdBDep;
        FIsSource = FIsTransfoBTBT = false;
        try {
            result = Pass();
        } catch (const EFerError& e) {
            // An error is shown to the user and ends the whole walk with -1, even if the first
            // pass had found something.
            FCurDoc.ShowMessageEx(e.message());
            return -1;
        } catch (const std::exception& e) {
            FCurDoc.ShowMessageEx(QString::fromUtf8(e.what()));
            return -1;
        }
        if (combine == 1 && result == 1)
            return result;
        if (combine == 2 && result != 1)
            return result;
    }
    return result;
}

} // namespace fer
