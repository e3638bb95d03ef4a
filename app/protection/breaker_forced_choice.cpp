/*
 * Checks a breaker imposed on a circuit against the circuit's requirements, and copies its data
 * into the protection parameters when it holds. ChoixDisjoncteur collects the records of the
 * manufacturer's file whose three family references match, then narrows that list test after test:
 * setting range, poles, delays, residual current, arc fault, breaking capacity. A reason set
 * travels along with the list and tells which test emptied it. The breaker picked from what is
 * left has its settings brought into range, and OnePoleChecks then judges it on one pole with the
 * association results the capacity pass left. Outcomes leave through the parameters, the circuit,
 * IErrDon, the log and the returned index.
 */
#include "protection/breaker_forced_choice.h"

#include "calculation/c_amont.h"
#include "catalogues/arrondi_reglage.h"
#include "document/coordination_tables.h"
#include "document/project_document.h"
#include "helpers/cir_predicates.h"
#include "helpers/protection_kinds.h"
#include "protection/fuse_choice.h"
#include "protection/protection_settings.h"
#include "protection/breaker_capacity.h"
#include "protection/choice_context.h"
#include "protection/choice_rounding.h"
#include "protection/coordination_choice.h"
#include "protection/device_files.h"
#include "protection/magnetic_tolerances.h"
#include "protection/manufacturer_file.h"
#include "protection/pole_arrangements.h"
#include "protection/rcd_check.h"
#include "protection/trip_steps.h"
#include "records/rec_cir.h"

#include <algorithm>
#include <set>
#include <vector>

namespace fer {

namespace {

// Surrounding blanks and letter case don't count, so " ab1 " equals "AB1"; two blank references
// are equal too.
bool Same(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// All three references must agree. One that is blank in the parameters matches just the devices
// where it is blank as well, so it doesn't act as a wildcard.
bool FamiliesMatch(const TParamProt& p, const TDonDisjCir& d)
{
    return Same(d.RefCoupure.text(), p.RefC) && Same(d.RefDecl.text(), p.RefD) && Same(d.RefDR.text(), p.RefR);
}

double Round7(double x)
{
    return ArrondiPuissance10(-7, 0, x);
}

// Takes the bounds in either order, because std::clamp is undefined when its low bound exceeds its
// high one: Within(10, 5, 12) gives 10 and Within(10, 5, 7) gives 7.
double Within(double a, double b, double v)
{
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

// Holds the converted device by value, so the list stays usable while further records are
// converted.
struct TCandidate {
    TDonDisjCir D;
    int Number = 0; // in the file
    // Stays 0 until the pole test has run; the candidates that test keeps bear 1 or 2.
    int Poles = 0;  // result of the pole test
};

const QString kTkrError = QStringLiteral(
    "La protection sélectionnée dans le TKR comporte des caractéristiques incorrectes ou n'existe pas dans le "
    "catalogue de Pravelo");

// Takes the device's data into the parameters.
void TakeDevice(const TChoiceContext& ctx, TParamProt& p, const TDonDisjCir& d, double& tolCCDisj)
{
    const int q = ctx.Doc.FRecCan.GIkIcuIcmN.QuelIkMax;
    // The capacity used for the check depends on QuelIkMax: 1, 4 and above take PdcNomUo, while 2
    // and 3 take PdcNom. IcuNom below keeps PdcNom in both cases.
    p.IcuNomVerifIcu = q == 1 || q > 3 ? d.PdcNomUo : d.PdcNom;
    p.IcuNom = d.PdcNom;
    p.Icu1TN = d.Pdc1TN;
    p.PdF = d.PdF;
    p.IcuIT = d.PdcIT;
    tolCCDisj = GetCoefTolMagEx(ctx.Norme(), d.Tolerance_CC, d.Technologie);
    p.CalBlocCoupure = d.CaliBlocCoupure;
    p.CalibreDeclasse = p.InNominalDeclasse = float(d.CalibreDec);
    p.TypeMagnet = d.TypeDecl;
    // Technology 17 is recorded as 7 in the parameters; the others go over unchanged.
    p.Techno = d.Technologie == 17 ? 7 : d.Technologie;
    p.Declencheur = d.Declencheur;
    p.Differentiel = d.IrDiff_Max != 0;
    p.BlocLimiteur = d.IsBlocLimiteur;
    // A long delay of 0 counts as not set and takes the device's maximum; another value is brought
    // into the device's range. With a range of 2 to 16, 0 becomes 16 and 1 becomes 2.
    p.TLongRetard = p.TLongRetard == 0 ? d.TLRMax : float(Within(d.TLRMin, d.TLRMax, p.TLongRetard));
    // This replaces the setting the caller has just rounded to the device's steps, so the call has
    // to come after that rounding for the derated rating to stand.
    if (ctx.Marine() && p.TypeProtBase >= 2 && p.TypeProtBase <= 4)
        p.InSurch = d.CalibreDec;
}

bool SinglePhase(TContenu c)
{
    return c == TContenu::tcPNT || c == TContenu::tcPN || c == TContenu::tc1P || c == TContenu::tc1PT;
}

// What the breaking-capacity pass left for the one-pole checks: the
// association results of the chosen candidate on both sides, whether a
// candidate's capacity was verified, and a single-phase Icn already found
// short.
struct TOnePoleInput {
    // The two upstream sides. Without a backup upstream the caller puts the N results in both, so
    // the minimum of the sides is then simply the N value.
    TResAssoPdc N, S;
    bool CapacityVerified = false;
    bool IcnShort = false;
};

// The one-pole breaking checks of the chosen breaker in TN (and, under the
// IT rules of code 123, of a main board's breaker); false, with IErrDon 51
// and the report, when one fails. Where the breaker does not hold alone, the
// associations with the upstream devices may hold for it.
bool OnePoleChecks(TChoiceContext& ctx, const TParamProt& p, const TForcedChoiceInput& in, TRecCir& cir,
                   const TDonDisjCir& d, const TOnePoleInput& op, TRaisonsRejet& rejets)
{
    const TResAssoPdc& rn = op.N;
    const TResAssoPdc& rs = op.S;
    TRecCan& can = ctx.Doc.FRecCan;
    const TSideFaults f = FaultsOfChoice(ctx, in.IsTab, in.IkMaxkA, in.IccMonoIT);
    const double ifMaxA = ctx.AmontN ? ctx.AmontN->FData.IfMaxA : 0;
    // Fault current in kA that the capacities are held against. The upstream maximum, kept in
    // amperes, goes first (12500 A gives 12.5); without one, the larger of the two sides' IkMax
    // serves.
    const double ief = ifMaxA > 0 ? ifMaxA / 1000 : std::max(f.N.IkMax, f.S.IkMax);
    const std::uint8_t schema = ctx.SchemaA();
    const bool tn = schema == 3, it = schema == 1 || schema == 4;
    const bool upstreamFuse = ctx.AmontN && IsFuseKind(ctx.AmontN->FData.ProtA);
    const bool cableSingle = SinglePhase(cir.DataSais.CabContenu);
    const int code = ctx.Norme().CODE_NORME;
    const bool avecCoord = ctx.Options().AvecCoord;
    bool ok = true;
    // A: the standards that ask for the one-pole capacity under TN with a protective conductor.
    const bool aApplies =
        ctx.TnStandard() && p.IsVerifiIcu && tn && (CirHasPE(cir) || CirIsPEN(cir));
    // Starts as passed, so the check doesn't count against the breaker where it doesn't apply or
    // where an upstream fuse feeds a single-phase cable.
    bool aOk = true;
    if (aApplies && !(upstreamFuse && cableSingle)) {
        // Behind a fuse the full association capacity is compared, otherwise the one-pole one. The
        // N side's flag decides for both sides.
        const double vn = rn.AmontFusible ? rn.IcuAsso : rn.IcuAsso1P;
        const double vs = rn.AmontFusible ? rs.IcuAsso : rs.IcuAsso1P;
        const double normalBound = ifMaxA > 0 ? ifMaxA / 1000 : f.N.IkMax;
        // A capacity of 0 on S means that N alone is judged, against its own bound. With both
        // sides present the lower one counts: 15 and 8 kA against a fault of 10 kA fail, as 8 is
        // below 10. The test above zero keeps a missing capacity from passing when the fault
        // current is 0.
        const bool assoOk = vs > 0 ? std::min(vn, vs) > 0 && std::min(vn, vs) >= ief : vn > 0 && vn >= normalBound;
        // One of three is enough: the breaker's own one-pole capacity, its Icn when it has one, or
        // the associations when coordination is enabled.
        aOk = d.Pdc1TN >= ief || (d.Icn > 0 && d.Icn >= ief) || (avecCoord && assoOk);
    }
    // B: under those standards, a capacity held only through the associations
    // (or associations used on both sides of a circuit that is not
    // single-phase) must be held on both sides.
    const bool bApplies = ((!aApplies || !aOk) && !op.CapacityVerified) ||
                          (rn.AssoUtilisee && rs.AssoUtilisee && !SinglePhase(p.Contenu));
    // The verdict of B takes the place of A's rather than adding to it; C, D and the Icn test
    // further down can then turn it to false but not back to true.
    if (bApplies && ctx.TnStandard() && tn && avecCoord) {
        const double v = rs.IcuAsso > 0 ? std::min(rn.IcuAsso, rs.IcuAsso) : rn.IcuAsso;
        ok = rn.AssoUtilisee && rs.AssoUtilisee && v > 0 && v >= ief;
    } else {
        ok = aOk;
    }
    // C: a main board's breaker under the IT rules of code 123.
    if ((in.SourceN || in.SourceS) && code == 123 && p.IsVerifiIcu && it && ctx.Env.NatSourceNormal == 1 && in.IsTab)
        ok = ok && d.Pdc1TN >= ief;
    // D: a single-pole-and-neutral breaker on a phase-and-neutral circuit in TN.
    const bool content = SinglePhase(p.Contenu) && (p.Contenu != TContenu::tcPN || p.TypeRecept == 10);
    // Poles is read by 1-based index here, as in the pole test of ChoixDisjoncteur. Under the
    // standards of A the next step narrows this case to an upstream fuse with a single-phase
    // cable, which A lets through unchecked.
    bool d1 = tn && content && d.Poles.at(2) == 1 && p.IsVerifiIcu && in.U <= 240;
    if (d1 && ctx.TnStandard())
        d1 = upstreamFuse && cableSingle;
    if (d1) {
        if (d.Icn > 0) {
            // A board is held to its own current IDTabMaxkA, another circuit to the fault current
            // found above.
            const double bound = in.IsTab ? in.IDTabMaxkA : ief;
            bool dOk = d.Icn >= bound;
            if (p.ModeChoixProt != 3) {
                const bool one = rn.AssoUtilisee != rs.AssoUtilisee;
                // When exactly one side used an association, that side's one-pole capacity is
                // recorded; when both or neither did, the lower of the two.
                cir.CtrlX1.IcuAsso400V = float(one ? (rn.AssoUtilisee ? rn.IcuAsso1P : rs.IcuAsso1P)
                                                   : std::min(rn.IcuAsso1P, rs.IcuAsso1P));
            }
            // Each side that used an association is judged by its associated capacity and the
            // other by the breaker's own Icn. For example, with N associated at 15 kA, an Icn of 6
            // and limits of 10 on N and 5 on S, the breaker holds.
            if (!dOk) {
                // Retried through the associations of the sides that used one.
                const double limN = in.IsTab ? in.IDTabMaxkA : (ifMaxA > 0 ? f.N.IfMax : f.N.IkMax);
                const double limS = in.IsTab ? in.IDTabMaxkA : (ifMaxA > 0 ? f.S.IfMax : f.S.IkMax);
                if (rn.AssoUtilisee && rs.AssoUtilisee)
                    dOk = in.IsTab ? std::min(rn.IcuAsso1P, rs.IcuAsso1P) >= bound
                                   : rn.IcuAsso1P >= limN && rs.IcuAsso1P >= limS;
                else if (rn.AssoUtilisee)
                    dOk = rn.IcuAsso1P >= limN && d.Icn >= limS;
                else if (rs.AssoUtilisee)
                    dOk = rs.IcuAsso1P >= limS && d.Icn >= limN;
                else
                    dOk = in.IsTab && std::min(rn.IcuAsso1P, rs.IcuAsso1P) >= bound;
            }
            ok = ok && dOk;
        } else {
            // Without an Icn there is nothing to compare, so the year of the manufacturer's file
            // decides: below 2020 passes, 2020 and later fails.
            ok = ok && GetAnneeFicProt(*ctx.Files.DtaCons, p.FicConstr) < 2020;
        }
    }
    if (op.IcnShort)
        ok = false; // a candidate kept for its single-phase Icn that its capacity failed
    // A to D share one error and one report under reason 5. E comes afterwards because it has a
    // message of its own and applies whatever their verdict was.
    if (!ok) {
        can.IErrDon = 51;
        if (!rejets.test(5)) {
            rejets.set(5);
            if (IsCirType5Attr10(cir) && cir.BorneIRVE.IrveModeT4 != 1)
                rejets.reset(5);
            RapportRejetsDisj(ctx.RejectLog(), true, true, p.RepereParent, rejets, 1, false, false, true);
        }
    }
    // E: a breaker that cannot break on one pole under the IT rules of code 123.
    if (code == 123 && p.IsVerifiIcu && it && d.AptCoup1P == 2) {
        can.IErrDon = 51;
        if (!rejets.test(53))
            ctx.Log(p.RepereParent, QStringLiteral("Le disjoncteur choisi est incompatible avec le régime IT."),
                    mtError);
        ok = false;
    }
    return ok;
}

} // namespace

// Returns what IndexOfRefProt gives for the accepted breaker, or 0 when nothing was accepted.
// Reasons of rejection go to the log, and IErrDon becomes 51 for most of them. The parameters are
// both input and output: reference, settings and capacities may be rewritten on the way.
std::int32_t ChoixDisjoncteur(TChoiceContext& ctx, TParamProt& p, std::uint8_t kind, const TForcedChoiceInput& in,
                              std::uint8_t& filiation, double& pcAssocie, double& tolCCDisj, TRecCir& cir)
{
    TRecCan& can = ctx.Doc.FRecCan;
    p.FormatDisj = std::uint8_t(GetFormatFicConst(ctx.Files, p.FicConstr, p.TypeProtBase, p.ModeChoixProt));
    // Association results are cleared first, so that an early return doesn't leave those of a
    // former choice in place.
    can.LimFilSelRenfCir = 0;
    can.WithCoordSelRenf = false;
    p.SelRenf = 0;
    // A number from 1 up asks for that record of the file; 0 with a reference asks for the breaker
    // bearing it, as is done once the choice is made.
    const auto convert = [&](int number, const QString& ref = QString()) {
        return ctx.Breaker(p.FicConstr, number, kind, p.ColIcuNom, p.ColIcuIT, p.ColIcu1TN, p.TabOptions, p.Contenu,
                           ref, true);
    };
    const int n = ctx.LoadBreakerFile(p.FicConstr, kind);
    std::vector<TCandidate> list;
    if (n > 0) {
        const TDonDisjCir first = convert(1);
        p.Icn = first.Icn;
        p.Icu1TN = first.Pdc1TN;
        // Stops at 800 matching candidates, not at 800 records; records of other families don't
        // count towards the limit.
        for (int i = 1; i <= n && int(list.size()) < 800; ++i) {
            const TDonDisjCir d = convert(i);
            p.Icn = d.Icn;
            // A rating of 0 marks a record that gave no usable data, and it must stay out because
            // later tests divide by the rating.
            if (d.Calibre > 0 && FamiliesMatch(p, d))
                list.push_back({d, i, 0});
        }
    }
    if (list.empty()) {
        can.IErrDon = 51;
        if (p.ModeChoixProt == 2)
            ctx.Log(p.RepereParent, kTkrError, mtError);
        else
            ctx.Log(p.RepereParent, QStringLiteral("Erreur, protection inconnue (C51)"), mtError, 251);
        return 0;
    }
    TRaisonsRejet rejets;
    // Replaces the reasons gathered so far with this single one.
    const auto only = [&](int reason) {
        rejets.reset();
        rejets.set(size_t(reason));
    };
    // Filters the list in place and gives the reason just when this very test removes the last
    // candidate. An already empty list is left alone, so the first test that emptied it keeps its
    // reason. The predicate gets a modifiable candidate, which the pole test uses to store its
    // result.
    const auto keep = [&](auto pred, int reason) {
        if (list.empty())
            return;
        std::erase_if(list, [&](TCandidate& c) { return !pred(c); });
        if (list.empty())
            only(reason);
    };
    // Setting range.
    {
        double s = p.IRef;
        if (p.TypeHarmon >= 3 && (p.PolesDec == 1 || p.PolesDec == 2 || p.PolesDec == 4))
            s *= can.KHarmo;
        s = Round7(s);
        // A derated rating already in the parameters that is below the required current rejects
        // the whole list at once. Both values are rounded alike before comparing, since the rating
        // was stored in single precision.
        if (p.InNominalDeclasse != 0 && ArrondiSup(7, p.InNominalDeclasse) < ArrondiSup(7, s)) {
            list.clear();
            only(11);
        } else if (p.InNominalDeclasse == 0) {
            p.InNominalDeclasse = float(s);
        }
        const bool general = kind == 1 || kind == 5 || kind == 17;
        // Scales the limits up when derating raises the rating, and never down: rating 100 with
        // derated 110 gives 1.1, with derated 90 gives 1. A breaking unit of 160 is then accepted
        // up to 176 in the first case.
        const auto ratio = [](const TDonDisjCir& d) { return d.CalibreDec > d.Calibre ? d.CalibreDec / d.Calibre : 1.0; };
        keep(
            [&](const TCandidate& c) {
                const TDonDisjCir& d = c.D;
                // Kind 1 accepts every technology, kinds 5 and 17 just their own.
                if (general)
                    return !(s > d.CaliBlocCoupure * ratio(d) || s > d.CalibreDec || d.CalibreDec < p.InSurch ||
                             (d.Technologie != kind && kind != 1));
                // Here the rating must not exceed the requested CalCC, and kinds 6 and 10 are the
                // ones that accept every technology.
                return !(s > d.CalibreDec || d.Calibre > p.CalCC ||
                         (d.Technologie != kind && kind != 6 && kind != 10));
            },
            11);
        if (general)
            keep(
                [&](const TCandidate& c) {
                    const TDonDisjCir& d = c.D;
                    const bool steps = TCrans::IsDeclWithLRI(d.NoCranLRI);
                    const double k = ratio(d);
                    const double r = ArrondiReglage(p.TypeProtBase, steps, p.InSurch, d.IrThMin, d.Calibre);
                    // Both the setting and the required current are rounded to the device's steps
                    // before comparing. The variable s belongs to the enclosing block, so its
                    // rounded value carries over to the next candidate and the order of the list
                    // counts.
                    s = ArrondiReglage(p.TypeProtBase, steps, s, d.IrThMin, d.Calibre);
                    return DansPlageTol(d.IrThMin, d.Calibre * k, r) && s <= d.Calibre * k && s <= r;
                },
                2);
    }
    // Poles.
    {
        // Remembers the result for the last candidate tested. It stays 0 if the list was already
        // empty, so reason 20 can't replace the reason of an earlier test.
        int last = 0;
        TPoleList wanted{};
        for (int i = 1; i <= 8; ++i)
            wanted[size_t(i - 1)] = p.ListPolPoss.at(i);
        keep(
            [&](TCandidate& c) {
                TPolesCandidat pc;
                // The record counts poles from 1 and the test structure from 0, hence the shift;
                // the wanted poles above are shifted the same way.
                for (int i = 0; i < 8; ++i)
                    pc.Poles[size_t(i)] = c.D.Poles.at(i + 1) != 0;
                pc.AptCoup1P = c.D.AptCoup1P;
                pc.Icu2P2DSqrt3 = c.D.Icu2P2DSqrt3;
                pc.CaliBlocCoupure = c.D.CaliBlocCoupure;
                pc.Calibre = c.D.Calibre;
                TPolesVerif v;
                v.KeepTwoPoleUnits = ctx.Options().AvecCoord;
                v.Contents = std::uint8_t(p.Contenu);
                v.Ik = p.IFaultMax;
                v.HarmonicTest = p.TypeHarmon >= 3 && (p.PolesDec == 4 || p.PolesDec == 5 || p.PolesDec == 12);
                v.NeutralFactor = p.IRef - 0.01;
                v.KHarmo = can.KHarmo;
                std::set<std::uint8_t> codes;
                last = c.Poles = VerifPolesDisjCandidat(p.PolesDec, wanted, v, pc, codes);
                return c.Poles == 1 || c.Poles == 2;
            },
            4);
        if (list.empty() && last == 3)
            only(20);
    }
    // Short-time delay, then the short-circuit setting of a forced device.
    keep([&](const TCandidate& c) { return DansPlageTol(c.D.TempoMin_CR, c.D.TempoMax_CR, p.TempoCC); }, 6);
    keep(
        [&](const TCandidate& c) {
            double lo = c.D.IrmgMin, hi = c.D.IrmgMax;
            // The requested short-circuit setting is first adjusted to the device, and the
            // adjusted value is what must lie in the range.
            const double v =
                AjusteReglageLR(kind, lo, hi, false, false, {}, c.D.Calibre, c.D.ReglInIr, p.InSurch, p.IrCC, {});
            return DansPlageTol(lo, hi, v);
        },
        13);
    // Residual-current device.
    if (!list.empty()) {
        // Outside the IsCalcCI case, a code memorised for the circuit goes before the one in the
        // parameters; 0 means that none is memorised.
        const std::uint8_t code =
            !p.IsCalcCI && can.MemProtUCCir != 0 ? can.MemProtUCCir : p.ProtecUC;
        TRaisonsRejet lastReasons;
        keep(
            [&](const TCandidate& c) {
                return VerifDDRDisj(p.DDRSelecRequis, p.TempDiff, code, p.IrDiff, c.D, lastReasons, false, true);
            },
            7);
        if (lastReasons.test(17))
            only(17);
    }
    if (p.ProtArcFault)
        keep([](const TCandidate& c) { return c.D.AFD != 0; }, 52);
    // Breaking capacity, through the association tables of the upstream device when they apply.
    if (!ctx.Battery() && !list.empty())
        ChargeCoordinationDoc(ctx, in.U, p.FicConstr, QStringLiteral(".cor"), kind, p.Contenu);
    // On a battery the capacity pass below is skipped, so the capacity counts as verified from the
    // start; a message at the end asks the user to check it.
    bool capacityVerified = ctx.Battery();
    bool icnShort = false;
    TResAssoPdc resN, resS, chosenN, chosenS;
    if (!ctx.Battery() && !list.empty()) {
        InitResAssoPdc(ctx, resN, resS);
        const TSideFaults faults = FaultsOfChoice(ctx, in.IsTab, in.IkMaxkA, in.IccMonoIT);
        std::vector<TCandidate> passed;
        for (const TCandidate& c : list) {
            TRaisonsRejet r = rejets;
            // Reason 1 is set before the call and read back after it: if it is still there, the
            // candidate failed in IT.
            r.set(1);
            bool okN = false, okS = false;
            // Each candidate starts from the same initial results, so that one device's
            // association can't carry over to the next.
            TResAssoPdc rn = resN, rs = resS;
            VerifPdcAssociation(ctx, r, okN, okS, rn, rs, c.D, p.IsVerifiIcu, faults, p);
            const bool itFails = r.test(1) && p.IsVerifiIcu;
            // Each side must hold, either by the breaker alone or through an association, so N may
            // hold alone while S relies on its upstream device.
            const bool ok = !p.IsVerifiIcu || ((okN || rn.AssoUtilisee) && (okS || rs.AssoUtilisee) && !itFails);
            // A single-pole-and-neutral breaker of a single-phase circuit in TN
            // that fails on its capacity is judged by its single-phase Icn below.
            const bool icnLater = !ok && !itFails && p.IsVerifiIcu && ctx.SchemaA() == 3 && SinglePhase(p.Contenu) &&
                                  c.D.Poles.at(2) == 1 && c.D.Icn > 0 && in.U <= 240;
            if (ok || icnLater) {
                // A candidate that passes wipes the reasons left by those before it.
                rejets.reset();
                capacityVerified = capacityVerified || ok;
                icnShort = icnShort || icnLater;
                passed.push_back(c);
                chosenN = rn;
                chosenS = rs;
                // Stopping at the requested reference keeps chosenN and chosenS as its own
                // results; otherwise later candidates that pass would overwrite them.
                if (!p.RefInt.trimmed().isEmpty() && Same(p.RefInt, c.D.RefInterne.text()))
                    break;
            } else {
                if (itFails)
                    only(1);
                else if (p.IsVerifiIcu)
                    rejets.set(5);
                p.Icn = c.D.Icn;
            }
        }
        // Has to come before the final pick, which keeps a pointer into this list; the list must
        // not change from there on.
        list = passed;
        // The association of the last candidate that passed.
        if (chosenN.AssoUtilisee) {
            p.SelRenf = 1;
            can.WithCoordSelRenf = true;
            if (chosenN.LimSelRenf > 0)
                can.LimFilSelRenfCir = chosenN.LimSelRenf;
            // filiation becomes 1 when an association is used, 2 when tables were found but not
            // used, and 0 when they disagree or the S side's protection is of kind 15. In other
            // cases the caller's value stays, and pcAssocie is written just here.
            filiation = 1;
            pcAssocie = chosenN.IcuAsso;
        } else {
            const TCoordinationLists& l = CoordLists(can);
            const bool tnTable = l.ListAssoTN.Trouvee() && ctx.TnStandard() && ctx.SchemaA() == 3 &&
                                 ctx.Options().AvecCoord;
            if (l.ListAsso.TablesDiscordantes() || (ctx.AmontS && ctx.AmontS->FData.ProtA == 15))
                filiation = 0;
            else if (l.ListAsso.Trouvee() || tnTable)
                filiation = 2;
            p.SelRenf = 0;
            can.LimFilSelRenfCir = 0;
            can.WithCoordSelRenf = false;
        }
    }
    // The chosen candidate.
    const TCandidate* chosen = nullptr;
    // The requested reference goes first, then the first device of the exact rating CalCC.
    if (!p.RefInt.trimmed().isEmpty())
        for (const TCandidate& c : list)
            if (Same(c.D.RefInterne.text(), p.RefInt)) {
                chosen = &c;
                break;
            }
    if (!chosen)
        for (const TCandidate& c : list)
            if (FamiliesMatch(p, c.D) && c.D.Calibre == p.CalCC) {
                chosen = &c;
                break;
            }
    if (!chosen) {
        ctx.Log(p.RepereParent, QStringLiteral("Le disjoncteur forcé ne répond plus aux conditions requises."),
                mtError);
        can.IErrDon = 51;
        // The first remaining candidate stands in, so from here chosen is null exactly when the
        // list is empty.
        if (!list.empty())
            chosen = &list.front();
    }
    // Reference and setting are changed just when no reason stands, so a rejected device leaves
    // the parameters' own reference for the lookup below.
    if (rejets.none() && chosen) {
        p.RefInt = chosen->D.RefInterne.text().trimmed();
        const double lo = chosen->D.IrThMin, hi = chosen->D.Calibre;
        // With a range of 40 to 100, a setting of 120 is first brought to 100 and then rounded to
        // the device's steps.
        p.InSurch = ArrondiReglage(p.TypeProtBase, TCrans::IsDeclWithLRI(chosen->D.NoCranLRI), Within(lo, hi, p.InSurch),
                                   lo, hi);
    }
    // Must follow the update of RefInt: it reads the chosen device after a success and the
    // originally requested one after a rejection.
    const TDonDisjCir data = convert(0, p.RefInt);
    cir.CtrlX1.IcuAsso400V = 0;
    TRaisonsRejet ddr;
    bool separate = false;
    // An empty list calls for a separate residual-current device if reason 7, 8 or 9 emptied it.
    // Otherwise the chosen device is tested again, with reasons kept in their own set so that they
    // are reported without rejecting the breaker.
    if (list.empty())
        separate = rejets.test(7) || rejets.test(8) || rejets.test(9);
    else if (capacityVerified && chosen)
        separate = !VerifDDRDisj(p.DDRSelecRequis, p.TempDiff, p.ProtecUC, p.IrDiff, chosen->D, ddr, true, true);
    p.IsDDRSepare = separate;
    std::int32_t result = 0;
    if (!list.empty() && rejets.none() && chosen) {
        TakeDevice(ctx, p, chosen->D, tolCCDisj);
        result = IndexOfRefProt(kind, *ctx.Files.DtaCons, p.RefInt);
    } else if (data.Calibre > 0) {
        // The parameters keep the data of their own forced reference.
        TakeDevice(ctx, p, data, tolCCDisj);
    }
    if (rejets.any()) {
        result = 0;
        if (p.ModeChoixProt == 2)
            ctx.Log(p.RepereParent, kTkrError, mtError);
        else
            RapportRejetsDisj(ctx.RejectLog(), true, true, p.RepereParent, rejets, std::int32_t(list.size()), false,
                              false, true);
        // Reason 7 concerns the residual-current part, which IsDDRSepare already covers, so this
        // step doesn't raise the error for it.
        if (!rejets.test(7))
            can.IErrDon = 51;
    } else if (!list.empty() && chosen) {
        if (ddr.any())
            RapportRejetsDisj(ctx.RejectLog(), true, true, p.RepereParent, ddr, 1, false, false, true);
        // Comes before the instantaneous setting, whose lower bound is the short-circuit setting
        // just brought into range. With IrCC 800 and a device range of 500 to 1200, a requested
        // 600 becomes 800. A value up to 0.01 counts as not set and takes the maximum.
        p.IrCC = Within(chosen->D.IrmgMin, chosen->D.IrmgMax, p.IrCC);
        if (chosen->D.IInstMax <= 0)
            p.IInstantane = 0;
        else if (p.IInstantane <= 0.01)
            p.IInstantane = chosen->D.IInstMax;
        else
            p.IInstantane = Within(std::max(p.IrCC, double(chosen->D.IInstMin)), chosen->D.IInstMax, p.IInstantane);
    }
    // A positive result implies that no reason stands, so OnePoleChecks starts from an empty set.
    // Its failures show in IErrDon and the log, while the returned index stays.
    if (result > 0) {
        TOnePoleInput op;
        op.N = chosenN;
        op.S = ctx.HasBackupUpstream() ? chosenS : chosenN;
        op.CapacityVerified = capacityVerified;
        op.IcnShort = icnShort;
        OnePoleChecks(ctx, p, in, cir, data, op, rejets);
    }
    // These messages are for information and don't alter the result.
    if (!list.empty()) {
        if (ctx.Marine() && chosen && chosen->D.PdF == 0)
            ctx.Log(p.RepereParent, QStringLiteral("Le pouvoir de fermeture du disjoncteur n'a pas pu être vérifié."),
                    mtInformation);
        if (ctx.Battery())
            ctx.Log(p.RepereParent, QStringLiteral(" Courant continu: Vérifier le pouvoir de coupure (Icu)."),
                    mtInformation);
    }
    return result;
}

} // namespace fer
