#include "protection/breaker_capacity.h"

#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "document/coordination_tables.h"
#include "protection/choice_context.h"
#include "protection/coordination_choice.h"
#include "protection/fuse_choice.h"

#include <algorithm>

namespace fer {

namespace {

double Capacity(const TDonDisjCir& d, const TIkIcuIcm& side)
{
    const int q = side.QuelIkMax;
    return q == 1 || q > 3 ? d.PdcNomUo : d.PdcNom;
}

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
    if (isTab || !(f.N.IkMax > 0)) {
        f.N.IkMax = float(ikMaxkA);
        f.N.Ik23Max = float(ikMaxkA);
        f.N.IkIT = float(iccMonoIT);
    } else if (f.N.IkMax < ikMaxkA) {
        f.N.IkMax = float(ikMaxkA);
    }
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
        n.CoordFusible = IsFuseKind(ctx.AmontN->FData.ProtCoorA) && ctx.AmontN->DonCrbeIpCoorA.PtData.at(1).x > 0;
    }
    if (ctx.AmontS) {
        s.AmontFusible = IsFuseKind(ctx.AmontS->FData.ProtA);
        s.CoordFusible = IsFuseKind(ctx.AmontS->FData.ProtCoorA) && ctx.AmontS->DonCrbeIpCoorA.PtData.at(1).x > 0;
    } else {
        s = n;
    }
}

void VerifPdcAssociation(const TChoiceContext& ctx, TRaisonsRejet& reasons, bool& okN, bool& okS,
                         TResAssoPdc& resN, TResAssoPdc& resS, const TDonDisjCir& d, bool verifIcu,
                         const TSideFaults& faults)
{
    TIkIcuIcm n = faults.N, s = faults.S;
    // A device able to break on one pole under IT is not checked on its IT capacity.
    if (d.AptCoup1P == 1 && verifIcu)
        n.IkIT = s.IkIT = 0;
    const double ikIT = std::max(n.IkIT, s.IkIT);
    if (!(d.PdcIT < ikIT && d.PdcNom >= std::max(n.IkMax, s.IkMax)))
        reasons.reset(1);
    okN = d.PdcIT >= n.IkIT && OwnCapacityCovers(d, n);
    TCoordinationLists& lists = CoordLists(ctx.Doc.FRecCan);
    const bool tn = ctx.TnStandard() && ctx.SchemaA() == 3 && ctx.Options().AvecCoord;
    const bool tables = lists.ListAsso.Trouvee() || (lists.ListAssoTN.Trouvee() && tn);
    // Through an association with the upstream device (or its limitation) when its own capacity fails.
    const auto associate = [&](const TCAmont* amont, TResAssoPdc& res, const TIkIcuIcm& side, bool withCoord) {
        if (!amont || !(d.PdcNom > 0) || !((tables && withCoord) || res.AmontFusible || res.CoordFusible))
            return false;
        const double required = side.Ik23Max > 0 ? side.Ik23Max : side.IkMax;
        if (!AssoCandidat(ctx, *amont, res, side.IkLim, side.IkLimCoord, required, d,
                          withCoord))
            return false;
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
    if (faults.HasBackup) {
        okS = d.PdcIT >= s.IkIT && OwnCapacityCovers(d, s);
        if ((okN || resN.AssoUtilisee) && !okS && associate(ctx.AmontS, resS, s, ctx.Doc.FRecCan.WithCoordS) && assoN)
            reasons.reset(5);
    } else {
        resS = resN;
        okS = okN;
    }
    if (ctx.Marine()) {
        if (d.PdF == 0 || d.PdF >= n.IpLim || !verifIcu)
            reasons.reset(51);
        else
            resN.AssoUtilisee = false;
        if (faults.HasBackup && d.PdF != 0 && d.PdF < s.IpLim && verifIcu)
            resS.AssoUtilisee = false;
    }
}

} // namespace fer
