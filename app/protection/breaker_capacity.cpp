/*
 * Judges whether a breaker candidate can break the fault currents of the normal and backup supply
 * sides, by its own capacity or through an association with the upstream device. FaultsOfChoice
 * supplies the currents, and InitResAssoPdc must have set the fuse flags before
 * VerifPdcAssociation runs, since the association step reads them. VerifAsso1P is a second stage,
 * entered when a single-phase circuit fails the two-pole check. Side currents are in kA but the
 * upstream earth-fault current and the fuse-limited ones are in A, hence the factors of 1000.
 */
#include "protection/breaker_capacity.h"

#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "document/coordination_tables.h"
#include "helpers/protection_kinds.h"
#include "protection/choice_context.h"
#include "protection/coordination_choice.h"
#include "protection/fuse_choice.h"
#include "protection/magnetic_tolerances.h"
#include "protection/protection_settings.h"
#include <cmath>

#include <algorithm>

namespace fer {

namespace {

// A QuelIkMax of 1, 4 or more reads PdcNomUo; 0, 2 and 3 read PdcNom.
double Capacity(const TDonDisjCir& d, const TIkIcuIcm& side)
{
    const int q = side.QuelIkMax;
    return q == 1 || q > 3 ? d.PdcNomUo : d.PdcNom;
}

// Equality passes. Ik23Max is held against PdcNom even when IkMax was held against PdcNomUo, and a
// zero Ik23Max drops that second test.
bool OwnCapacityCovers(const TDonDisjCir& d, const TIkIcuIcm& side)
{
    bool ok = side.IkMax <= Capacity(d, side);
    if (side.Ik23Max > 0)
        ok = ok && side.Ik23Max <= d.PdcNom;
    return ok;
}

} // namespace

TSideFaults FaultsOfChoice(const TChoiceContext& ctx, bool isTab, double ikMaxkA, double iccMonoIT)
{
    TSideFaults f;
    f.N = ctx.Doc.FRecCan.GIkIcuIcmN;
    f.S = ctx.Doc.FRecCan.GIkIcuIcmS;
    f.HasBackup = ctx.HasBackupUpstream();
    // Three currents are replaced here; the limited currents and the peak values keep what the
    // project holds.
    if (isTab || !(f.N.IkMax > 0)) {
        f.N.IkMax = float(ikMaxkA);
        f.N.Ik23Max = float(ikMaxkA);
        f.N.IkIT = float(iccMonoIT);
    } else if (f.N.IkMax < ikMaxkA) {
        // Raises IkMax alone: 8 stored against 10 asked gives 10, while 12 stored stays 12.
        f.N.IkMax = float(ikMaxkA);
    }
    // Copied after the raise, so that both sides carry the same currents.
    if (!f.HasBackup)
        f.S = f.N;
    return f;
}

void InitResAssoPdc(const TChoiceContext& ctx, TResAssoPdc& n, TResAssoPdc& s)
{
    n = TResAssoPdc{};
    s = TResAssoPdc{};
    if (ctx.AmontN) {
        n.AmontFusible = IsFuseKind(ctx.AmontN->FData.ProtA);
        // A coordination fuse counts only when the first point of its curve has a positive
        // current, as the limitation is later worked out from that curve.
        n.CoordFusible = IsFuseKind(ctx.AmontN->FData.ProtCoorA) && ctx.AmontN->DonCrbeIpCoorA.PtData.at(1).x > 0;
    }
    if (ctx.AmontS) {
        s.AmontFusible = IsFuseKind(ctx.AmontS->FData.ProtA);
        s.CoordFusible = IsFuseKind(ctx.AmontS->FData.ProtCoorA) && ctx.AmontS->DonCrbeIpCoorA.PtData.at(1).x > 0;
    } else {
        s = n;
    }
}

// Tries the upstream device first and its coordination device only if that fails. For either one,
// a fuse flag rules out the tables.
bool VerifAsso1P(const TChoiceContext& ctx, const TCAmont& amont, TResAssoPdc& res, bool withCoord, float& cacheA,
                 double faultA, const TDonDisjCir& d, double ipMaxkA)
{
    TCoordinationLists& self = CoordLists(ctx.Doc.FRecCan);
    const bool tn = ctx.TnStandard() && ctx.SchemaA() == 3;
    const double j = faultA / 1000; // kA
    const auto tables = [&](int selRenf, int asso, int coordTN) {
        const TAssoSelec sel = self.FListAssoSelecSqrt3.Value(selRenf, d.NoAssoSelRenf);
        // An entry of 0 cannot count, even for a zero fault. An association found earlier keeps
        // its IcuAsso and selectivity limit; just IcuAsso1P is replaced.
        if (sel.PCAss > 0 && sel.PCAss >= j) {
            res.IcuAsso1P = sel.PCAss;
            if (!res.AssoUtilisee) {
                res.AssoUtilisee = true;
                res.LimSelRenf = sel.LimSel;
                res.SelRenfTrouvee = true;
                res.IcuAsso = sel.PCAss;
            }
            return true;
        }
        double v = self.FListAssoSqrt3.IcuAss(asso, d.NoAsso);
        if (tn) {
            // A positive TN value supersedes the ordinary one even when smaller: 15 and 10 give
            // 10, which a fault of 12 kA then fails.
            const double t = self.FListAssoTNSqrt3.IcuAss(coordTN, d.NoCoordTN);
            if (t > 0)
                v = t;
        }
        res.IcuAsso1P = v;
        // Marked even when v is below the fault; the caller clears the mark if the whole check
        // fails.
        if (v > 0 && !res.AssoUtilisee) {
            res.AssoUtilisee = true;
            res.IcuAsso = v;
        }
        return v > 0 && v >= j;
    };
    // Behind a fuse: the current it lets through when the prospective current is
    // the device's two-pole capacity, compared in kA with the fault current.
    const auto fuse = [&](const TDataCourbe& curve, int kind) {
        if (ctx.Options().FiliationFus && cacheA == 0)
            cacheA = float(GetIkMinEquivalent(curve, kind, false, d.Icu2P2DSqrt3, ipMaxkA * 1000, ctx.Marine()));
        const double cap = cacheA / 1000;
        if (cap > 0 && !res.AssoUtilisee && std::fabs(cap - d.Icu2P2DSqrt3) > 0.01) {
            res.AssoUtilisee = true;
            res.IcuAsso = j;
        }
        // The test runs the other way from the tables: the fault must reach the value. With cacheA
        // at 8000 the value is 8 kA, so a 10 kA fault passes and a 6 kA one does not.
        res.IcuAsso1P = cap;
        return cap > 0 && cap <= j;
    };
    bool ok = false;
    if (res.AmontFusible)
        ok = fuse(amont.DonCrbeIpA, amont.FData.ProtA);
    else if (withCoord)
        ok = tables(amont.FDataDisjA.NoAssoSelRenf, amont.FDataDisjA.NoAsso, amont.FDataDisjA.NoCoordTN);
    if (!ok) {
        if (res.CoordFusible)
            ok = fuse(amont.DonCrbeIpCoorA, amont.FData.ProtCoorA);
        else if (withCoord)
            ok = tables(amont.FData.NoAssoRenfCoorA, amont.FData.NoAssoCoorA, amont.FData.NoAssoCoorTNA);
    }
    return ok;
}

TPdcWalkInputs PdcWalkInputsOf(const TChoiceContext& ctx, const TSideFaults& faults, const TParamProt& p)
{
    TPdcWalkInputs w;
    w.Schema = ctx.SchemaA();
    w.TnCoord = ctx.TnStandard() && w.Schema == 3 && ctx.Options().AvecCoord;
    w.SinglePhase = p.Contenu == TContenu::tcPNT || p.Contenu == TContenu::tcPN || p.Contenu == TContenu::tc1P ||
                    p.Contenu == TContenu::tc1PT;
    w.IfMaxA = ctx.AmontN ? ctx.AmontN->FData.IfMaxA : 0;
    // The device's own tests clear only the IT currents of the sides.
    w.Ik23 = std::max(faults.N.Ik23Max, faults.S.Ik23Max);
    // Under schema 2 a phase-to-phase current alone does not make the fault known, and the
    // two-pole check is then skipped.
    w.Known = w.IfMaxA > 0.0001 || (w.Schema != 2 && w.Ik23 > 0.0001);
    return w;
}

void VerifPdcAssociation(const TChoiceContext& ctx, TRaisonsRejet& reasons, bool& okN, bool& okS,
                         TResAssoPdc& resN, TResAssoPdc& resS, const TDonDisjCir& d, bool verifIcu,
                         const TSideFaults& faults, TParamProt& p)
{
    VerifPdcAssociation(ctx, PdcWalkInputsOf(ctx, faults, p), reasons, okN, okS, resN, resS, d, verifIcu, faults, p);
}

void VerifPdcAssociation(const TChoiceContext& ctx, const TPdcWalkInputs& walk, TRaisonsRejet& reasons, bool& okN,
                         bool& okS, TResAssoPdc& resN, TResAssoPdc& resS, const TDonDisjCir& d, bool verifIcu,
                         const TSideFaults& faults, TParamProt& p)
{
    // Local copies, because the IT currents are cleared for this device while `faults` serves the
    // next candidates too.
    TIkIcuIcm n = faults.N, s = faults.S;
    // A device able to break on one pole under IT is not checked on its IT capacity.
    if (d.AptCoup1P == 1 && verifIcu)
        n.IkIT = s.IkIT = 0;
    const double ikIT = std::max(n.IkIT, s.IkIT);
    // Reason 1 stays as the caller set it only when the IT capacity alone is lacking. With PdcIT 5
    // against 6 and PdcNom 20 against 15 it stays; with PdcNom 10 it is cleared.
    if (!(d.PdcIT < ikIT && d.PdcNom >= std::max(n.IkMax, s.IkMax)))
        reasons.reset(1);
    okN = d.PdcIT >= n.IkIT && OwnCapacityCovers(d, n);
    TCoordinationLists& lists = CoordLists(ctx.Doc.FRecCan);
    const bool tables = lists.ListAsso.Trouvee() || (lists.ListAssoTN.Trouvee() && walk.TnCoord);
    // Through an association with the upstream device (or its limitation) when its own capacity fails.
    const auto associate = [&](const TCAmont* amont, TResAssoPdc& res, const TIkIcuIcm& side, bool withCoord) {
        if (!amont || !(d.PdcNom > 0) || !((tables && withCoord) || res.AmontFusible || res.CoordFusible))
            return false;
        const double required = side.Ik23Max > 0 ? side.Ik23Max : side.IkMax;
        if (!AssoCandidat(ctx, *amont, res, side.IkLim, side.IkLimCoord, required, d,
                          withCoord))
            return false;
        // The association does not by itself cover an IT current above PdcIT; it is kept only for
        // a device marked Filiation_1_Pole.
        if (side.IkIT > 0 && side.IkIT > d.PdcIT) {
            if (d.Filiation_1_Pole)
                reasons.reset(1);
            else
                res.AssoUtilisee = false;
        }
        return res.AssoUtilisee;
    };
    bool assoN = false;
    if (!okN && associate(ctx.AmontN, resN, n, ctx.Doc.FRecCan.WithCoordN)) {
        reasons.reset(5);
        assoN = true;
    }
    // A single-phase circuit on a device breaking two poles: its capacity at the
    // phase-to-phase voltage against the fault current.
    const bool singlePhase = walk.SinglePhase;
    const double ifMaxA = walk.IfMaxA;
    const double ik23 = walk.Ik23;
    const bool known = walk.Known;
    const bool twoPoles = d.Poles.at(3) == 1 || d.Poles.at(4) == 1 ||
                          (d.Poles.at(2) == 1 && GetAnneeFicProt(*ctx.Files.DtaCons, p.FicConstr) >= 2020);
    if ((okN || resN.AssoUtilisee) && walk.Schema != 4 && singlePhase && known && twoPoles && ctx.AmontN) {
        // The limit is in A and the fault in kA. An IfMaxA of 6000 gives 6000 A and at least 6 kA;
        // without it, an ik23 of 10 gives 10000 A.
        const double limit = ifMaxA > 0.0001 ? ifMaxA : ik23 * 1000;
        // The side's earth-fault current, at least the upstream one when the rules have not given it.
        const double fault = ifMaxA > 0.0001 ? std::max(double(n.IfMax), ifMaxA / 1000) : n.Ik23Max;
        okN = d.Icu2P2DSqrt3 > fault;
        if (!okN) {
            const bool had = resN.AssoUtilisee;
            if (VerifAsso1P(ctx, *ctx.AmontN, resN, ctx.Doc.FRecCan.WithCoordN, p.IfMaxLimN, limit, d, n.IpMax)) {
                // The first device tried may have written its own value before the second one
                // passed, so IcuAsso is set again from the value that passed.
                if (!had)
                    resN.AssoUtilisee = true, resN.IcuAsso = resN.IcuAsso1P;
            } else {
                resN.AssoUtilisee = false;
            }
        }
    }
    if (faults.HasBackup) {
        okS = d.PdcIT >= s.IkIT && OwnCapacityCovers(d, s);
        // assoN is read last so that associate still fills resS when the normal side needed no
        // association.
        if ((okN || resN.AssoUtilisee) && !okS && associate(ctx.AmontS, resS, s, ctx.Doc.FRecCan.WithCoordS) && assoN)
            reasons.reset(5);
    } else {
        // Copied after the two-pole check, so the backup side carries its outcome.
        resS = resN;
        okS = okN;
    }
    if (ctx.Marine()) {
        // A making capacity of 0 passes. A PdF of 30 against an IpLim of 42 leaves reason 51
        // standing and drops the association.
        if (d.PdF == 0 || d.PdF >= n.IpLim || !verifIcu)
            reasons.reset(51);
        else
            resN.AssoUtilisee = false;
        if (faults.HasBackup && d.PdF != 0 && d.PdF < s.IpLim && verifIcu)
            resS.AssoUtilisee = false;
    }
}

} // namespace fer
