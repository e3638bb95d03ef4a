/*
 * Climbs the network from a circuit's upstream distribution towards the supply and gathers what it
 * meets: base and coordination protection, RCD, overload protection, PE and UPS. GetAllData sets
 * the starting state, then ScanAmont alternates between the busbars and board of a distribution
 * and the circuit that feeds it. FRec, FDonDist, FDistAmont and FJdBAmont form the position these
 * steps share, so each relies on what the one before left there. The climb ends when all six
 * searches are answered, at the main board, at the supply or on an error. ReprendParcours replaces
 * the climb by the state of an earlier one with the same start.
 */
#include "upstream/upstream_walk.h"

#include "calculation/upstream_services.h"
#include "circuits/feeder_index.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "helpers/protection_kinds.h"
#include "upstream/btbt_walk.h"
#include "upstream/upstream_common.h"
#include "upstream/upstream_walk_memo.h"

#include <QSet>
#include <algorithm>

namespace fer {

using namespace upstream;

namespace {

// The arrival at the supply ends the walk without a message.
class ESourceAtteinte : public EFerError {
public:
    using EFerError::EFerError;
};

// GetAllData drops the missing-PE mark when this holds. Its RCD test further down looks at the
// IsTypeMarine flag alone, so the three codes do not widen that test.
bool Marine(const TProjectDocument& doc)
{
    const int c = doc.FRecCan.DefVar.CODE_NORME;
    return doc.FRecCan.DefVar.IsTypeMarine || c == 225 || c == 230 || c == 233;
}

} // namespace

// Tells the walk that nothing is left to look for. The backup UPS, FAsiTrouveS, is not part of it
// because ChercheASIAmont looks for it before the walk.
bool TCAmontReseau::SixFlags() const
{
    return FBaseTrouvee && FDDRTrouve && FCoordTrouvee && FAsiTrouveN && FPETrouve && FProtThTrouvee;
}

// Records a distribution the walk enters and raises the structure error on a second entry. This is
// what bounds the loop in ScanAmont: if A is fed from B and B from A, the second arrival at A
// stops it.
void TCAmontReseau::Entre(const QString& dist)
{
    QString key = UpperKey(dist);
    if (std::find(FVisites.begin(), FVisites.end(), key) != FVisites.end())
        ErreurStructureReseau();
    FVisites.push_back(std::move(key));
}

// Returns false when the previous gathering still serves, true when it stops at the supply data
// without a walk, and otherwise the walk's result. Reuse needs the same mode, protection kind,
// busbar, distribution and upstream version. A call without a circuit sets FCurMode to 0 at the
// end, so that its state is not taken for that of a circuit in mode 1, 2 or 3.
bool TCAmontReseau::GetAllData(TProjectDocument& doc, TRecCir* cur, bool fromSource)
{
    FCurDoc = &doc;
    const TTRec& amont = AmontRec(doc);
    const uint8_t ta = amont.recordType();
    // Whether the previous gathering serves again (step 3) is known first:
    // then step 2's answer is not used, and its look-ups are not made.
    const bool reused = cur && cur->DataSais.ModeCir == FCurMode && cur->DataSais.ProtBase == FLastProtBase &&
                        FUpstreamVersion == doc.FUpstreamVersion && !FCurDist.isEmpty() &&
                        cur->DataSais.JdbAmont.equals(FCurJdB, Qt::CaseInsensitive) &&
                        cur->DataSais.TabAmont.equals(FCurDist, Qt::CaseInsensitive);
    // 2. The gathering stops at the supply data.
    bool f = false;
    if (!reused) {
        // (With a circuit given, the distribution of the last gathering is not looked up.)
        if (!cur && !FCurDist.isEmpty() && !IsTab(doc, FCurDist) && !IsKan(doc, FCurDist)) {
            // The distribution of the last gathering is neither a board nor a trunking of the
            // project any more, so there is nothing to climb from.
            f = true;
        } else {
            f = fromSource;
            // Before any gathering has set FCurDist, the stored upstream record itself must still
            // name an existing board or trunking.
            if (FCurDist.isEmpty()) {
                if ((ta == 26 || ta == 28) && !IsTab(doc, amont.Tab.TabData.RepTab.text()))
                    f = true;
                else if (ta == 27 && !IsKan(doc, amont.Kan.KanData.RepKan.text()))
                    f = true;
            }
        }
    }
    // 3. The previous gathering serves again while nothing upstream changed.
    if (reused)
        return false;
    // 4. (The walk's circuit is the given one, or a cleared one: it is
    // cleared only when no circuit is given, as the copy overwrites it all;
    // a walk taken over that moved up gives its own.) The data are cleared
    // once it is known whether a walk is taken over (below).
    FBaseOrigine = 0;
    // Stored for the reuse test above: a later change of the document's version makes the next
    // call gather again.
    FUpstreamVersion = doc.FUpstreamVersion;
    // Where the walk starts, and the walk a circuit starting alike made
    // while nothing upstream changed (its LV/LV walk with it).
    TWalkStart start;
    const TCAmontReseau* kept = nullptr;
    bool keptResult = false;
    if (cur) {
        const QString fic = cur->CtrlX1.FicConst.text();
        const int dot = fic.lastIndexOf(QLatin1Char('.'));
        // Only the last extension is cut, so a.b.c gives a.b. A name whose only dot comes first
        // stays whole, as the test asks for a position above 0.
        const QString coord = dot > 0 ? fic.left(dot) : fic;
        // The circuit's texts read once each: its distribution for both walks and
        // the data below, the distribution it feeds for a feeder alone.
        const QString tabAmont = cur->DataSais.TabAmont.text();
        const bool feeder = cur->DataSais.ModeCir != 2 && cur->DataSais.TypRecepteur == 6;
        const QString aval = feeder ? cur->CtrlX2.RepAval.text() : QString();
        bool second = false;
        if (feeder && !aval.trimmed().isEmpty()) {
            // Another circuit feeding the same distribution; the list's
            // stored references are compared in place (every circuit of the
            // project is looked at for every feeder).
            TListCircuits& list = doc.Circuits();
            const QString rep = cur->DataSais.RepCir.text();
            // While the run keeps the circuits by the distribution they feed, those alone.
            if (!feederindex::OtherFeeder(list, aval, rep, second))
                for (int i = 1; i <= list.Count() && !second; ++i) {
                    const TIdx* e = list.GetIdx(i);
                    second = e && SameRef(e->Cir.RepAval, aval) && !SameRef(e->Repere, rep);
                }
        }
        // When two circuits feed the same distribution, the LV/LV walk starts from that
        // distribution and its mode rather than from the feeder's own upstream board. The main
        // walk below still starts from the upstream board.
        if (second) {
            const TTRec& av = AvalRec(doc);
            start.BtbtDist = aval;
            start.BtbtMode = !av.Tab.TabData.RepTab.isEmpty() ? av.Tab.HorsData.ModeTab : amont.Tab.HorsData.ModeTab;
        } else {
            start.BtbtDist = tabAmont;
            start.BtbtMode = cur->DataSais.ModeCir;
        }
        start.Dist = tabAmont;
        // Without a distribution the start has no key, so no walk is looked up here and none is
        // kept after step 10.
        if (!start.Dist.isEmpty()) {
            start.Jdb = cur->DataSais.JdbAmont.text();
            start.Mode = cur->DataSais.ModeCir;
            // Only whether the kind is a base one enters the key, since ScanAmont uses the
            // starting circuit's protection for nothing else. Circuits with different base kinds
            // can thus share one walk.
            start.Base = IsKindBase(cur->DataSais.ProtBase);
            start.FicCoord = coord;
            kept = KeptUpstreamWalk(doc, start, keptResult);
        }
        if (kept)
            BTBTAmont = kept->BTBTAmont;
        else
            SetDataBTBTAmont(BTBTAmont, doc, start.BtbtDist, start.BtbtMode);
        FDistAmont = tabAmont;
        // A walk taken over (step 10) that moved to an upstream circuit gives
        // the walk's record its own: the circuit is not copied into it first.
        if (!kept || !kept->FRecAmont || f || ta == 0) {
            FRec = *cur;
            FRecParcoursNo = 0;
        }
        // A walk taken over (step 10) sets again all that Clear resets, but
        // for the reference voltage, which step 9 may leave, and the base kind
        // of the last gathering, which step 12 sets.
        if (kept && !f && ta != 0)
            FData.UnRefA = 0, FLastProtBase = 0;
        else
            Clear();
        FFicConstCoord = coord;
    } else {
        Clear();
        FRec = TRecCir{};
        FRecParcoursNo = 0;
        // With no busbar, ScanJdbAmont goes straight to the board. Kind 15 is excluded from the
        // RCD tests of the walk.
        FRec.DataSais.JdbAmont.clear();
        FRec.DataSais.ProtBase = 15;
        FRec.DataSais.ProtUC = 1;
        if (ta == 27) {
            FRec.DataSais.ModeCir = amont.Kan.HorsData.ModeKan;
            FRec.DataSais.TabAmont.setText(amont.Kan.KanData.RepKan.text());
        } else {
            FRec.DataSais.ModeCir = amont.Tab.HorsData.ModeTab;
            FRec.DataSais.TabAmont.setText(amont.Tab.TabData.RepTab.text());
        }
        const QString dist = FRec.DataSais.TabAmont.text();
        SetDataBTBTAmont(BTBTAmont, doc, dist, FRec.DataSais.ModeCir);
        FDistAmont = dist;
    }
    // The circuit the gathering is for (the walk's record until step 10).
    const TRecCir& given = cur ? *cur : FRec;
    // 5. The upstream distribution's data.
    if (ta != 0) {
        // A single-phase circuit on a three-phase distribution sees the phase-to-neutral voltage:
        // 400 becomes Arrondi(230.94).
        int u = UDist(amont);
        if (Tri(ContenuDist(amont)) && Mono(given.DataSais.CabContenu))
            u = Arrondi(u / std::sqrt(3.0));
        FData.UnCir = int16_t(u);
        const bool kan = ta == 27;
        FOptionsDistr = kan ? amont.Kan.TabOptions : amont.Tab.TabOptions;
        FData.IdxTempInterA = kan ? amont.Kan.IdxTempInter : amont.Tab.IdxTempInter;
        FData.IsCalcSIA = kan ? amont.Kan.IsCalcSI : amont.Tab.IsCalcSI;
        FData.IsCalcDUA = kan ? amont.Kan.IsCalcDU : amont.Tab.IsCalcDU;
        FData.IsCalcCIA = kan ? amont.Kan.IsCalcCI : amont.Tab.IsCalcCI;
        FData.IsCalcCCA = kan ? amont.Kan.IsCalcCC : amont.Tab.IsCalcCC;
    }
    FisDataInitialise = false;
    // 7.
    if (f || ta == 0)
        return true;
    // 8. The supplies' impedances.
    if (const TSourceData* n = doc.SourceNormale()) {
        TContenu prim = TContenu::tcNeant;
        const bool delta = BTBTAmont.GetTranfoDeltaTrouve(true);
        // The content of the cable feeding the board matters only behind a delta transformer. It
        // stays tcNeant when there is none or when the feeder cannot be read. The backup supply
        // below follows the same rule with its own feeder.
        if (delta) {
            TRecCir feeder{};
            const TIdx* e = TabIdx(doc, amont.Tab.TabData.RepTab.text());
            if (e && LitCirRep(doc, e->Distrib.AmontN.text(), feeder))
                prim = feeder.DataSais.CabContenu;
        }
        FSrceN = GetZHTBTSrce(doc, *n, false, prim, delta);
    }
    if (doc.SecoursExiste())
        if (const TSourceData* s = doc.SourceSecours()) {
            TContenu prim = TContenu::tcNeant;
            const bool delta = BTBTAmont.GetTranfoDeltaTrouve(false);
            TRecCir feeder{};
            const TIdx* e = TabIdx(doc, amont.Tab.TabData.RepTab.text());
            if (delta && e && LitCirRep(doc, e->Distrib.AmontS.text(), feeder))
                prim = feeder.DataSais.CabContenu;
            FSrceS = GetZHTBTSrce(doc, *s, false, prim, delta);
        }
    // 9.
    const int mode = given.DataSais.ModeCir;
    const bool normal = mode != 3;
    // The secondary voltage of an LV/LV transformer goes before the supply's. When neither is
    // available, UnRefA keeps the value it had.
    if (BTBTAmont.GetUnSec(normal) > 0)
        FData.UnRefA = BTBTAmont.GetUnSec(normal);
    else if (const TSourceData* s = Source(doc, mode))
        FData.UnRefA = s->FData.UTransfo;
    // 10. The walk, or the one taken over (it showed no message).
    bool result = keptResult;
    if (kept) {
        ReprendParcours(*kept);
    } else {
        result = ScanAmont();
        // A walk is kept for others only if it has a circuit and a distribution as key, showed no
        // message and read its distributions from the project. The number given here lets
        // ReprendParcours recognise records it already holds.
        if (cur && !start.Dist.isEmpty() && FParcoursReprenable)
            FParcoursNo = FRecParcoursNo = KeepUpstreamWalk(doc, start, *this, result);
    }
    FisDataInitialise = result;
    // 11.
    if (cur) {
        // A base device that also protects against overload serves as the overload device, so its
        // ratings are copied. Otherwise GetProtSurchAmont looks for a separate one.
        if (IsOverloadKind(FData.ProtA)) {
            FData.CalibreDeclasseA = FData.CalibreSurchA = float(FData.CalibreBlocA);
            FData.InCCSurchA = FData.INCCA;
            FData.ProtSurchA = FData.ProtA;
            FData.InSurSurchA = float(FData.INSurA);
        } else {
            GetProtSurchAmont(*cur);
        }
        CalculInSurchDec();
        if (FData.IsAlimVariatA) {
            // A drive with kind 0 or 11 to 15 takes the kind of the base protection. Below, a
            // thermal position outside 3 to 5 makes its current the derated overload setting,
            // which is why this block follows CalculInSurchDec.
            if (FData.ProtVariatA == 0 || (FData.ProtVariatA >= 11 && FData.ProtVariatA <= 15))
                FData.ProtVariatA = FData.ProtA;
            if (FData.PosTherVariatA < 3 || FData.PosTherVariatA > 5)
                FData.IBVariatA = FData.InSurSurchDecA;
        }
        if (Marine(doc))
            FData.NotPEA = false;
        if (FDDRTrouve && FCurMode == 2) {
            // The RCD must stand on the backup path too.
            if (const TCAmont* s = doc.AmontS(); s && s != this)
                FDDRTrouve = s->FDDRTrouve;
            else
                FDDRTrouve = ScanDDRAmontSecours(doc, *cur);
        }
        // Read after the backup check above, which may have turned FDDRTrouve off.
        FData.IsDDRImmediatA = FDDRTrouve && IsDDRImmediat(FCurMode, cur->DataSais.JdbAmont.text());
        const bool ucDiff = IsUCDiff(FData.ProtUCA);
        if (doc.FRecCan.DefVar.IsTypeMarine) {
            const uint8_t c = C(cur->DataSais.CabContenu);
            // Schemas 2 and 3 pass directly. Schemas 1 and 4 need cable code 5, 6, 8 or 9 and a
            // residual setting of at most 30: schema 4 with code 5 passes at 30 and fails at 300.
            const bool schemaOk = FSchemaA == 2 || FSchemaA == 3 ||
                                  ((FSchemaA == 1 || FSchemaA == 4) && (c == 5 || c == 6 || c == 8 || c == 9) &&
                                   FData.IrDiffA <= 30);
            FData.IsDDRInDistA = FDDRTrouve && ucDiff && schemaOk;
        } else {
            FData.IsDDRInDistA = FDDRTrouve && (FSchemaA == 2 || FSchemaA == 3) && ucDiff;
        }
        FData.TpDiffASel = FData.TpDiffA;
        // KUA must take the ratio before the next test resets KUAmAv to 1, which happens for kinds
        // outside IsKindNonScale.
        FData.KUA = FData.KUAmAv;
        if (!IsKindNonScale(FData.ProtA))
            FData.KUAmAv = 1;
    }
    // 12.
    if (!cur)
        FCurMode = 0;
    else
        FLastProtBase = cur->DataSais.ProtBase;
    return result;
}

// Runs the climb and returns true when the six searches are answered or the main board is reached.
// Reaching the supply through an exception, or an error, gives false. Results gathered before an
// exception stay in the object.
bool TCAmontReseau::ScanAmont()
{
    FDDRTrouve = FBaseTrouvee = FData.IsAlimVariatA = FDataTrouvees = false;
    FData.IBVariatA = 0;
    FData.PolVariatA = 0;
    FKUIntercal = 0;
    FSourceAtteinte = FAsiTrouveS = FData.IsVariatDirecAmontA = FProtThTrouvee = false;
    FData.KDeclFusA = 1;
    FNameCirBase.clear();
    FJdBAmont = FRec.DataSais.JdbAmont.text();
    FMode = FRec.DataSais.ModeCir;
    FCurDist = FDistAmont;
    FCurJdB = FJdBAmont;
    FCurMode = FMode;
    // A coordination device is looked for only when the circuit's own protection is a base kind;
    // otherwise the search counts as answered from the start.
    FCoordTrouvee = !IsKindBase(FRec.DataSais.ProtBase);
    FRecAmont = false;
    FParcoursReprenable = true;
    FParcoursNo = FRecParcoursNo = 0;
    bool r = false;
    try {
        // The backup UPS is searched first because its earthing must be known when
        // GetDonDistribAmont sets FSchemaA. The search moves FDistAmont, hence the return to the
        // starting distribution afterwards.
        if (FMode == 2 || FMode == 3) {
            ChercheASIAmont(3);
            FDistAmont = FCurDist;
        }
        FVisites.clear();
        Entre(FDistAmont);
        // ScanJdbAmont ends with the board itself, so each turn covers one distribution.
        // ScanCirAlimDistrib then moves to the next one, or throws when it cannot.
        do {
            r = ScanJdbAmont();
            if (!r)
                r = ScanCirAlimDistrib();
        } while (!r);
    } catch (const ESourceAtteinte&) {
        // This handler must stay before the EFerError one, its base class, or arriving at the
        // supply would show a message and prevent the walk from being kept.
        r = false;
    } catch (const EFerError& e) {
        ShowMessageEx(e.message());
        FParcoursReprenable = false;
        r = false;
    }
    return r;
}

// Puts this object in the state ScanAmont would have left, by copying the walk k. Fields that
// depend on the present circuit are preserved, and large records are copied only if the walk
// numbers show they are not already here.
void TCAmontReseau::ReprendParcours(const TCAmontReseau& k)
{
    // The records the walk moved to, where it stopped and what it found.
    if (k.FRecAmont && FRecParcoursNo != k.FParcoursNo)
        FRec = k.FRec;
    // Zero marks a record that belongs to the circuit and not to a numbered walk, so a later
    // takeover copies its own. The comparison above needs the old number and must come first.
    FRecParcoursNo = k.FRecAmont ? k.FParcoursNo : 0;
    FRecAmont = k.FRecAmont;
    FParcoursReprenable = k.FParcoursReprenable;
    // This object may hold that walk's records already (it made it, or took it over last).
    const bool memes = FParcoursNo == k.FParcoursNo;
    // Overwritten only after memes has compared the old number.
    FParcoursNo = k.FParcoursNo;
    if (!memes)
        FDonDist = k.FDonDist;
    FJdBAmont = k.FJdBAmont, FCurJdB = k.FCurJdB, FDistAmont = k.FDistAmont, FCurDist = k.FCurDist;
    FCurMode = k.FCurMode, FMode = k.FMode;
    FSourceAtteinte = k.FSourceAtteinte, FDDRTrouve = k.FDDRTrouve, FCoordTrouvee = k.FCoordTrouvee;
    FBaseTrouvee = k.FBaseTrouvee, FDataTrouvees = k.FDataTrouvees;
    FAsiTrouveN = k.FAsiTrouveN, FAsiTrouveS = k.FAsiTrouveS;
    FTempoA = k.FTempoA;
    FSchemaA = k.FSchemaA, FSchemaReseauA = k.FSchemaReseauA;
    // The upstream data as the walk left them, but for what was set before
    // it from the circuit and its distribution, and the base device's marks
    // when no base protection was found (they stay those of this object).
    TDonAmont d = k.FData;
    // These come from step 5 and step 9 of the present gathering and would otherwise be replaced
    // by those of the circuit that made the walk.
    d.UnCir = FData.UnCir, d.UnRefA = FData.UnRefA, d.IdxTempInterA = FData.IdxTempInterA;
    d.IsCalcSIA = FData.IsCalcSIA, d.IsCalcDUA = FData.IsCalcDUA;
    d.IsCalcCIA = FData.IsCalcCIA, d.IsCalcCCA = FData.IsCalcCCA;
    if (k.FBaseOrigine == 0)
        d.RepereProtA = FData.RepereProtA, d.RefInterneA = FData.RefInterneA,
        d.ProtReferencePGOA = FData.ProtReferencePGOA;
    FData = std::move(d);
    FDonAsiN = k.FDonAsiN, FDonAsiS = k.FDonAsiS;
    FNameCirBase = k.FNameCirBase;
    FKUIntercal = k.FKUIntercal;
    FPETrouve = k.FPETrouve, FProtThTrouvee = k.FProtThTrouvee;
    FDataDisjA = k.FDataDisjA;
    FRetourBiSurASI = k.FRetourBiSurASI, FIsProtIntercalASIN = k.FIsProtIntercalASIN;
    FIsASIValideN = k.FIsASIValideN, FIsASIValideS = k.FIsASIValideS;
    DonCrbeTCMaxA = k.DonCrbeTCMaxA, DonCrbeTCMinA = k.DonCrbeTCMinA;
    DonCrbeRthMaxA = k.DonCrbeRthMaxA, DonCrbeRthMinA = k.DonCrbeRthMinA;
    DonCrbeIpA = k.DonCrbeIpA, DonCrbeI2tA = k.DonCrbeI2tA, DonCrbeIpCoorA = k.DonCrbeIpCoorA;
    FVisites = k.FVisites;
    FBaseOrigine = k.FBaseOrigine;
    if (memes)
        return;
    // Only the record the base protection came from is copied: the circuit for origin 4, the board
    // for origins 1 and 3.
    if (FBaseOrigine == 4)
        FBaseCir = k.FBaseCir;
    else if (FBaseOrigine == 1 || FBaseOrigine == 3)
        FBaseTab = k.FBaseTab;
}

// Follows the coupling circuits from busbar to busbar inside the distribution, treating each as an
// upstream circuit, then treats the distribution itself. It returns early once the six searches
// are answered. A busbar fed by no coupling circuit simply ends the loop.
bool TCAmontReseau::ScanJdbAmont()
{
    TProjectDocument& doc = *FCurDoc;
    QSet<QString> busbars;
    while (!FJdBAmont.isEmpty()) {
        TRecCir coupling{};
        if (!CirAlimJdb(doc, FDistAmont, FJdBAmont, coupling))
            break;
        FRec = coupling;
        FRecAmont = true;
        // The first coupling met describes what feeds the circuit, so the distribution's data are
        // taken with that cable's content. This has to precede TraiteCirAmont, which reads
        // FDonDist. If the distribution cannot be read, the stored upstream record stands in and
        // the walk is not kept.
        if (!FDataTrouvees) {
            FDataTrouvees = true;
            if (!LitDist(doc, FDistAmont, FDonDist))
                FDonDist = AmontRec(doc), FParcoursReprenable = false;
            GetDonDistribAmont(FDonDist.recordType() == 27 ? 7 : 6, true, FMode);
        }
        if (TraiteCirAmont())
            return true;
        // Busbars that feed one another: the walk goes on with the board.
        try {
            // Called for its exception alone; the list it returns is not used.
            doc.Circuits().LstJdbAval(coupling.DataSais.TabAmont.text(), coupling.CtrlX2.JdBAval.text());
        } catch (const EJdbBouclage& e) {
            // A calculation that opens no window gives the loop to the log.
            if (doc.FCalculSansFenetre)
                doc.Warning(coupling.DataSais.RepCir.text(), e.message(), 0, mtError);
            else
                MessageDlgEx(e.message(), mtError, btn(mbOK), 0);
            FParcoursReprenable = false;
            break;
        }
        // A second guard, by name: with B1 fed from B2 and B2 from B1, the third turn finds B1 in
        // the set and leaves the loop.
        if (busbars.contains(FJdBAmont.toUpper()))
            break;
        busbars.insert(FJdBAmont.toUpper());
        FJdBAmont = coupling.DataSais.JdbAmont.text();
    }
    return ScanDistribAmont();
}

// Returns true when the climb is over. A trunking returns false whatever it found, so its feeder
// is still visited before the walk can end.
bool TCAmontReseau::ScanDistribAmont()
{
    TProjectDocument& doc = *FCurDoc;
    if (FDistAmont.isEmpty())
        return false;
    if (!LitDist(doc, FDistAmont, FDonDist))
        FDonDist = AmontRec(doc), FParcoursReprenable = false;
    if (FDonDist.recordType() == 27) {
        TraiteDistribAmont(7);
        return false;
    }
    bool r = TraiteDistribAmont(6);
    // Modes 1 and 2 end at the normal main board and mode 3 at the backup one. The walk then
    // succeeds even if some searches found nothing.
    FSourceAtteinte = (doc.TabIsTGBTN(FDistAmont) && (FMode == 1 || FMode == 2)) ||
                      (doc.TabIsTGBTS(FDistAmont) && FMode == 3);
    return r || FSourceAtteinte;
}

// Moves the walk to the circuit feeding the distribution, then to that circuit's own distribution
// and busbar. The position changes only if the treatment leaves something to find, and Entre
// checks the new distribution for a loop.
bool TCAmontReseau::ScanCirAlimDistrib()
{
    TProjectDocument& doc = *FCurDoc;
    QString feeder;
    if (const TIdx* e = TabIdx(doc, FDistAmont))
        feeder = (FMode == 3 ? e->Distrib.AmontS : e->Distrib.AmontN).text();
    else if (FDonDist.recordType() == 27)
        feeder = FDonDist.Kan.KanData.CircAmontKan.text();
    // The kept feeder copied once, into the walk's circuit (which its treatment leaves as it is).
    if (const TRecCir* kept = CirRef(doc, feeder)) {
        FRec = *kept;
        FRecAmont = true;
        const bool r = TraiteCirAmont();
        if (!r) {
            FDistAmont = FRec.DataSais.TabAmont.text();
            FJdBAmont = FRec.DataSais.JdbAmont.text();
            Entre(FDistAmont);
        }
        return r;
    }
    // A feeder that is not a circuit may be the supply of this mode, known by its reference, which
    // ends the walk quietly. An empty or unknown feeder is a structure error.
    const TSourceData* s = Source(doc, FMode);
    if (!feeder.isEmpty() && s && Same(feeder, s->FData.Repere.text()))
        throw ESourceAtteinte(ErreurStructure());
    ErreurStructureReseau();
}

// Updates the searches from the circuit in FRec and returns whether all six are answered. Devices
// nearest the starting circuit win, as each search is skipped once answered. FDonDist must hold a
// distribution already read, since the isolation test uses it.
bool TCAmontReseau::TraiteCirAmont()
{
    TProjectDocument& doc = *FCurDoc;
    const TRecCir& r = FRec;
    const uint8_t prot = r.DataSais.ProtBase;
    // Galvanic isolation closes the RCD and PE searches without any device data, so nothing above
    // it is considered for either.
    const bool isolant = IsWithIsolGalvanique(r.DataSais.TypRecepteur, FDonDist.Tab);
    // 1. PE.
    if (!FPETrouve) {
        // One circuit without PE is enough to set the mark, and no later circuit clears it. A
        // measured or bare-copper earthing network, receiver type 10 or isolation exempts the
        // circuit.
        const auto t = r.ReseauTerre.TypeResTerre;
        const bool reseau = t == TTypeReseauTerre::rt_MesureTe || t == TTypeReseauTerre::rt_CuNuTe;
        if (!reseau && !AvecPE(r.DataSais.CabContenu) && r.DataSais.TypRecepteur != 10 && !isolant)
            FData.NotPEA = true;
    }
    // 2.
    if (isolant)
        FDDRTrouve = FPETrouve = true;
    // 3.
    if (!FDDRTrouve) {
        FDDRTrouve = prot != 15 && IsUCDiff(r.DataSais.ProtUC);
        if (FDDRTrouve)
            GetDonDDRCir();
    }
    // 4.
    const bool variateur = r.StyleSpec == 1;
    if (variateur)
        FData.IsAlimVariatA = true;
    // 5.
    if (!FProtThTrouvee)
        FProtThTrouvee = IsOverloadKind(prot);
    // 6.
    const bool baseAvant = FBaseTrouvee;
    if (!FBaseTrouvee) {
        // A drive met before or at the base protection is a direct one and gives its data here. A
        // drive further up only sets IsAlimVariatA.
        if (variateur) {
            SetDonVariat(r);
            FData.IsVariatDirecAmontA = true;
        }
        FBaseTrouvee = IsKindBase(prot);
        if (FBaseTrouvee) {
            if (!FDDRTrouve && prot != 15 && IsUCDiff(r.DataSais.ProtUC))
                GetDonDDRCir();
            GetDonProtCirAmont();
            FNameCirBase = r.DataSais.RepCir.text();
        }
    }
    // 7.
    if (baseAvant && !FCoordTrouvee && !r.DataSais.RepCir.equals(FNameCirBase, Qt::CaseInsensitive) && IsKindBase(prot))
        GetDonCoordAmont(FMode, 4);
    (void)doc;
    return SixFlags();
}

// Treats a board (kind 6) or a trunking (kind 7) held in FDonDist. Only a board is examined for a
// UPS and head protections; both can supply the distribution data and the transformer ratio.
bool TCAmontReseau::TraiteDistribAmont(int kind)
{
    TProjectDocument& doc = *FCurDoc;
    int side = FMode;
    const TRecTab& tab = FDonDist.Tab;
    // When both feeders of a board have the same reference, the backup side is read as the normal
    // one.
    if (kind == 6 && side == 3 && tab.TabData.CircAmontN.equals(tab.TabData.CircAmontS, Qt::CaseInsensitive))
        side = 1;
    if (!FDataTrouvees) {
        FDataTrouvees = true;
        GetDonDistribAmont(kind, false, side);
    }
    if (kind == 6) {
        const bool backup = side == 3;
        if (!backup && !FAsiTrouveN) {
            FAsiTrouveN = AvecASI(FDonDist);
            if (FAsiTrouveN) {
                // Tells whether the base protection was met before the UPS, that is between it and
                // the circuit. It must be taken before this board's own head is examined below.
                FIsProtIntercalASIN = FBaseTrouvee;
                GetDonASIDistrib(FDonAsiN, 1);
            }
        }
        const uint8_t p = backup ? tab.TabData.ProtTabS : tab.TabData.ProtTabN;
        const uint8_t uc = backup ? tab.TabData.ProtUCS : tab.TabData.ProtUCN;
        if (!FDDRTrouve && p != 15 && IsUCDiff(uc)) {
            FDDRTrouve = true;
            GetDonDDRTab(backup ? 3 : 1);
        }
        if (!FProtThTrouvee)
            FProtThTrouvee = IsOverloadKind(p);
        // One head fills one role: the base if none is known yet, otherwise the coordination
        // device.
        if (IsKindBase(p)) {
            if (!FBaseTrouvee)
                GetDonProtTabAmont(backup ? 3 : 1);
            else if (!FCoordTrouvee)
                GetDonCoordAmont(backup ? 3 : 1, 6);
        }
    }
    // Takes the ratio of the first transformer met while no overload protection is known; zero
    // means none yet. A head of this same board that protects against overload has already closed
    // the search.
    if (!FProtThTrouvee && FKUIntercal == 0 && IsTransfo(doc, FDistAmont))
        FKUIntercal = GetKUTransfo(FDistAmont, side);
    return SixFlags();
}

// Looks for the nearest UPS from distribution to distribution, without gathering anything else.
// FDistAmont and FDonDist are left on the last one read. The loop guard is local, so FVisites is
// not affected.
void TCAmontReseau::ChercheASIAmont(int side)
{
    TProjectDocument& doc = *FCurDoc;
    QSet<QString> visites;
    QString dist = FDistAmont;
    const QString main = side == 3 ? doc.RepereTGBTS() : doc.RepereTGBTN();
    while (!dist.isEmpty()) {
        if (visites.contains(dist.toUpper()))
            ErreurStructureReseau();
        visites.insert(dist.toUpper());
        TTRec rec{};
        if (!LitDist(doc, dist, rec))
            return;
        FDistAmont = dist;
        FDonDist = rec;
        QString feeder;
        if (rec.recordType() == 27) {
            feeder = rec.Kan.KanData.CircAmontKan.text();
        } else {
            if (AvecASI(rec)) {
                if (side == 3)
                    FAsiTrouveS = GetDonASIDistrib(FDonAsiS, 3);
                else
                    FAsiTrouveN = GetDonASIDistrib(FDonAsiN, 1);
                return;
            }
            if (Same(dist, main))
                return;
            const TIdx* e = TabIdx(doc, dist);
            // Without an index entry the mode is 1, so the backup branch, which needs 2 or 3,
            // cannot use a null entry.
            const uint8_t m = e ? e->Distrib.ModeSecTab : 1;
            if (side == 3 && (m == 2 || m == 3))
                feeder = e->Distrib.AmontS.text();
            else if (side != 3 && (m == 1 || m == 2) && e)
                feeder = e->Distrib.AmontN.text();
        }
        TRecCir cir{};
        // A readable feeder leads to its own distribution. If it cannot be read, a board jumps to
        // the main board of the side, while a trunking or the main board itself ends the search.
        if (LitCirRep(doc, feeder, cir))
            dist = cir.DataSais.TabAmont.text();
        else if (rec.recordType() != 27 && !Same(dist, main))
            dist = main;
        else
            return;
    }
}

// Fills the upstream data from the distribution and, when reached through a coupling circuit,
// replaces the phase, neutral and fault values by those of that circuit. The circuit part must
// come last to prevail.
void TCAmontReseau::GetDonDistribAmont(int kind, bool withCircuit, int side)
{
    TDonAmont& d = FData;
    if (kind == 6) {
        const TRecTab& t = FDonDist.Tab;
        d.PhaseA = t.HorsData.TabPhase;
        d.AvecNA = t.HorsData.TabAvecN;
        d.AvecPENA = t.HorsData.TabAvecPEN;
        d.ContenuA = t.HorsData.ContenuTab;
        d.RepPhA = t.HorsData.RepartiPhase.text();
        FSchemaReseauA = t.TabData.TabNeutre;
        // A nonzero earthing set by the backup UPS search is kept; FSchemaReseauA still receives
        // the network's own.
        if (!(FAsiTrouveS && FSchemaA != 0))
            FSchemaA = t.TabData.TabNeutre;
        if (side == 3) {
            d.IfMaxA = t.NSData.IDTabS, d.Ik1MaxA = t.NSData.ICCMaxTabMonoS, d.RPEA = t.RPECumuleS;
        } else if (side == 2) {
            d.IfMaxA = std::max(t.NSData.IDTabN, t.NSData.IDTabS);
            d.Ik1MaxA = std::max(t.NSData.ICCMaxTabMonoN, t.NSData.ICCMaxTabMonoS);
        } else {
            d.IfMaxA = t.NSData.IDTabN, d.Ik1MaxA = t.NSData.ICCMaxTabMonoN, d.RPEA = t.RPECumuleN;
        }
        // A PEN counts as separate neutral and PE behind a head that cuts or
        // separates the neutral.
        auto separe = [&](bool backup) {
            const uint8_t p = backup ? t.TabData.ProtTabS : t.TabData.ProtTabN;
            const uint8_t pol = backup ? t.NSData.PolProtS : t.NSData.PolProtN;
            return (p < 13 || p > 15) && pol != 3 && pol != 9;
        };
        bool sep = side == 3 ? separe(true) : separe(false);
        // With two distinct feeders in mode 2, one separating head is enough to count the PEN as
        // separate conductors.
        if (side == 2 && !t.TabData.CircAmontN.equals(t.TabData.CircAmontS, Qt::CaseInsensitive))
            sep = sep || separe(true);
        if (d.AvecPENA && sep)
            d.AvecPENA = false, d.AvecNA = true;
    } else {
        const TRecKan& k = FDonDist.Kan;
        d.PhaseA = static_cast<uint8_t>(k.HorsData.KanPhase) < 1 ? TPhase::MonoPh : k.HorsData.KanPhase;
        d.ContenuA = k.KanData.ContenuKan;
        d.RepPhA = k.HorsData.RepartiPhase.text();
        d.AvecNA = k.HorsData.KanAvecN;
        d.AvecPENA = k.HorsData.KanAvecPEN;
        FSchemaReseauA = k.KanData.KanNeutre;
        if (!(FAsiTrouveS && FSchemaA != 0))
            FSchemaA = k.KanData.KanNeutre;
        // Distribution kinds 1 and 3 use the far-end earth-fault current, the others the head one.
        // In mode 2 the larger side wins: 4000 normal and 2500 backup give 4000.
        const bool extr = k.KanData.TypDistrKan == 1 || k.KanData.TypDistrKan == 3;
        const float n = extr ? k.IfMaxExtrKN : k.IfMaxTeteKN, s = extr ? k.IfMaxExtrKS : k.IfMaxTeteKS;
        d.IfMaxA = side == 3 ? s : side == 2 ? std::max(n, s) : n;
        d.Ik1MaxA = k.ResultKan.ICCMExtrMonoKan;
    }
    if (withCircuit) {
        const TContenu c = FRec.DataSais.CabContenu;
        switch (C(c)) {
        case 1: case 3: d.PhaseA = TPhase::TriPh; break;
        case 5: case 6: d.PhaseA = TPhase::MonoPh; break;
        case 8: case 9: d.PhaseA = TPhase::BiPh; break;
        case 10: case 11: d.PhaseA = TPhase::MonoDC; break;
        case 2: case 4: case 7: d.PhaseA = TPhase::TetraPh; break;
        default: break;
        }
        d.AvecNA = AvecNeutre(c);
        d.AvecPENA = c == TContenu::tc3PPEN;
        // The circuit's earth-fault maximum replaces the distribution's only for a cable without
        // neutral and when it is positive.
        if (!d.AvecNA && FRec.DataHors.IfMax > 0)
            d.IfMaxA = FRec.DataHors.IfMax;
        d.Ik1MaxA = FRec.CtrlX1.ICC1max;
        d.ContenuA = c;
        d.RepPhA = FRec.DataHors.RepPh.text();
    }
}

// Ratio of the voltage feeding the transformer to its secondary voltage. For 690 at the feeder and
// 400 at the secondary it is 1.725. An unreadable board or a voltage that is not positive gives 1,
// and so does an unreadable feeder, as both voltages are then the same.
double TCAmontReseau::GetKUTransfo(const QString& transfo, int side)
{
    TProjectDocument& doc = *FCurDoc;
    const TTRec* kept = DistRef(doc, transfo);
    if (!kept)
        return 1;
    const TRecTab& tab = kept->Tab;
    const int us = tab.TabData.UsTab;
    int u = us;
    if (const TRecCir* feeder = CirRef(doc, (side == 3 ? tab.TabData.CircAmontS : tab.TabData.CircAmontN).text())) {
        u = UOrigineCir(doc, *feeder);
        if (Tri(tab.HorsData.ContenuTab) && Mono(feeder->DataSais.CabContenu))
            u = Arrondi(u / std::sqrt(3.0));
    }
    return (u > 0 && us > 0) ? double(u) / us : 1.0;
}

// Tells whether the RCD sits directly at the circuit's origin, for norm codes 1, 2 and 13 with
// schema 4 only. A coupling circuit feeding the busbar is asked first. Cable codes 2 and 4 there
// settle the answer as no, while other codes pass the question to the board's head.
bool TCAmontReseau::IsDDRImmediat(int mode, const QString& jdb)
{
    TProjectDocument& doc = *FCurDoc;
    const int c = doc.FRecCan.DefVar.CODE_NORME;
    const TTRec& a = AmontRec(doc);
    const uint8_t t = a.recordType();
    const uint8_t schema = t == 27 ? a.Kan.KanData.KanNeutre : a.Tab.TabData.TabNeutre;
    if (!(c == 1 || c == 2 || c == 13) || schema != 4)
        return false;
    const QString dist = t == 27 ? a.Kan.KanData.RepKan.text() : a.Tab.TabData.RepTab.text();
    TRecCir coupling{};
    if (CirAlimJdb(doc, dist, jdb, coupling)) {
        if (IsUCDiff(coupling.DataSais.ProtUC))
            return true;
        const uint8_t cc = C(coupling.DataSais.CabContenu);
        if (cc == 2 || cc == 4)
            return false;
    }
    if (t == 27)
        return false;
    const TRecTab& b = a.Tab;
    // With distinct feeders, mode 3 looks at the backup head. Mode 2 needs an RCD on both heads
    // when no backup gathering exists; with one, the normal head alone decides here.
    if (!b.TabData.CircAmontN.equals(b.TabData.CircAmontS, Qt::CaseInsensitive)) {
        if (mode == 3)
            return IsUCDiff(b.TabData.ProtUCS);
        const bool n = IsUCDiff(b.TabData.ProtUCN);
        if (mode == 2 && !doc.AmontS())
            return n && IsUCDiff(b.TabData.ProtUCS);
        return n;
    }
    return IsUCDiff(b.TabData.ProtUCN);
}

// Takes the drive's data from the coupling circuit feeding the circuit's busbar, if that coupling
// is a drive. It looks no further up and changes nothing otherwise. FCurDoc must have been set by
// an earlier gathering.
void TCAmontReseau::SetParamAlimVar(const TRecCir& rec)
{
    if (!FCurDoc || rec.DataSais.JdbAmont.isEmpty())
        return;
    TRecCir coupling{};
    if (CirAlimJdb(*FCurDoc, rec.DataSais.TabAmont.text(), rec.DataSais.JdbAmont.text(), coupling) &&
        coupling.StyleSpec == 1)
        SetDonVariat(coupling);
}

} // namespace fer
