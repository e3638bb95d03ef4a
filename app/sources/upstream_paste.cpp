// The paste into a supply of the upstream data copied from a board (of this
// project or another): the supply then works with the pasted impedances,
// forced.
#include "sources/upstream_paste.h"

#include "document/project_document.h"
#include "services/folders.h"
#include "sources/source.h"
#include "sources/source_rules.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstring>

namespace fer {

using namespace source_rules;

namespace {

// The standard of a pasted record: a plain name whose file is in the
// standards folder, else the supply's own.
QString NormeCollee(const QString& name, const QString& actuelle)
{
    // Checked before the name becomes part of a path, since a separator in it could lead out of
    // the standards folder.
    if (!NomNormeSimple(name))
        return actuelle;
    const QString cfg = Folders().GetRepCFG();
    // Without a standards folder there is nothing to look in, and a plain name is taken as it is.
    if (!cfg.isEmpty() && !QFileInfo(QDir(cfg).filePath(name + QStringLiteral(".nrm"))).isFile())
        return actuelle;
    return name;
}

} // namespace

bool NomNormeSimple(const QString& name)
{
    // One to twelve characters, the first not a dot. The paste cuts the name at the same twelve.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9_.-]{0,11}$"));
    return plain.match(name).hasMatch();
}

// A null pointer means that the record comes from the exchange file. Both ways in are checked
// before the first write to FData, so a false return leaves the supply as it was.
bool TSource::CollerDonnees(const TRecupDonTab* donnee)
{
    TRecupDonTab r{};
    if (donnee) {
        if (!EchangeRXValide(*donnee))
            return false;
        r = *donnee;
    } else if (!LitEchangeRX(r)) {
        return false;
    }
    FData.NameNorme.setText(NormeCollee(r.NameNormeSrc.text(), FData.NameNorme.text()).left(12));
    FData.ImpedGforce = false;
    // The copy below writes only the loops that the board's contents call for; without this the
    // others would keep figures from the earlier supply.
    EraseRX();
    FData.ARecalculer = true;
    FData.UTransfo = r.UsTab;
    FData.ULMaxi = r.ULMaxi;
    FData.UaVide = r.U0Tab;
    FData.Schema = r.TabNeutre;
    // A record without a current leaves both figures alone. Otherwise the consumption current
    // follows by the supply's own ratio: 630 A at 50 % gives 315 A.
    if (r.INTransfo > 0) {
        FData.INTransfo = r.INTransfo;
        FData.InConso = FData.INTransfo * FData.RatioIn / 100;
    }
    FData.NatureAlim = r.ContenuTab;
    // A value of 10 or less counts as not given. It becomes 80 % of the three-phase figure, 20,000
    // giving 16,000, or 6000 when that one is missing too.
    if (AvecNeutre(r.ContenuTab) && FData.ICCMaxMonoG <= 10)
        FData.ICCMaxMonoG = FData.ICCMaxG <= 10 ? 6000.0f : 0.8f * FData.ICCMaxG;
    std::bitset<12> exclus;
    FData.NatureAlim = ListPolarite(exclus);
    FData.ImpedGforce = true;
    // NatureAlim now holds what ListPolarite returned, so the copy goes by the board's own
    // contents instead.
    const TContenu c = r.ContenuTab;
    // Filled by position in the two calls below. All members are floats, so two values swapped
    // there would still compile.
    struct Cote {
        float r0PhPh, r1PhPh, xPhPh, xPh, r0PhNe, r1PhNe, xPhNe, xPhNeMin, r1PhPe, xPhPe, r0PhPe, x0PhPe, r1PhTe, xPhTe,
            r0PhTe, x0PhTe, du;
    };
    // The fields written depend on the record's contents and not on the side, so a second call
    // overwrites exactly what the first one wrote.
    auto applique = [&](const Cote& v) {
        if (!PhaseNeutre(c)) {
            FData.R0PhPhG = v.r0PhPh;
            FData.R1PhPhG = v.r1PhPh;
            FData.XPhPhG = v.xPhPh;
            FData.XPhG = v.xPh / 2;
        }
        if (AvecNeutre(c)) {
            FData.R0PhNG = v.r0PhNe;
            FData.R1PhNG = v.r1PhNe;
            FData.XPhNG = v.xPhNe;
            FData.XPhNGMin = v.xPhNeMin;
        }
        if (In(c, {1, 2, 5, 7, 9})) {
            FData.R1PhPeG = v.r1PhPe;
            FData.XPhPeG = v.xPhPe;
            FData.R0PhPeG = v.r0PhPe;
            FData.XPhPeMinG = v.x0PhPe;
        }
        // Must follow the PE block: it writes the same four fields, and the earth loops have to
        // win.
        if (r.ReseauTerre_Oui) {
            FData.R1PhPeG = v.r1PhTe;
            FData.XPhPeG = v.xPhTe;
            FData.R0PhPeG = v.r0PhTe;
            FData.XPhPeMinG = v.x0PhTe;
            TResTerre t = FData.ReseauTerre;
            t.TypeResTerre = TTypeReseauTerre(2);
            FData.ReseauTerre = t;
        }
        FData.DuOrigine = v.du;
    };
    // The normal side goes in first for both supplies, so a backup supply without values of its
    // own keeps these.
    applique({r.R0PhPh_N, r.R1PhPh_N, r.XPhPh_N, r.XPh_N, r.R0PhNe_N, r.R1PhNe_N, r.XPhNe_N, r.XPhNeMin_N, r.R1PhPe_N,
              r.XPhPe_N, r.R0PhPe_N, r.X0PhPe_N, r.R1PhTe_N, r.XPhTe_N, r.R0PhTe_N, r.X0PhTe_N, r.DeltaU_N});
    // One R1 above zero is enough, and the whole backup side then replaces the normal one, its
    // zeros included.
    if (IsSecours() && (r.R1PhPh_S > 0 || r.R1PhNe_S > 0))
        applique({r.R0PhPh_S, r.R1PhPh_S, r.XPhPh_S, r.XPh_S, r.R0PhNe_S, r.R1PhNe_S, r.XPhNe_S, r.XPhNeMin_S,
                  r.R1PhPe_S, r.XPhPe_S, r.R0PhPe_S, r.X0PhPe_S, r.R1PhTe_S, r.XPhTe_S, r.R0PhTe_S, r.X0PhTe_S,
                  r.DeltaU_S});
    UpdateChampImped();
    // Changed in a copy and written back, so the options not named here keep the board's settings.
    TTabOptions o = FTabAval.TabOptions;
    o.LocDeclasstTh = r.LocDeclasstTh;
    o.LocDeclasstFus = r.LocDeclasstFus;
    o.LocTetaProtDis = r.LocTetaProtDis;
    o.LocTetaProtPdj = r.LocTetaProtPdj;
    FTabAval.TabOptions = o;
    FTabAval.IdxTempInter = r.IdxTempInter;
    FTabAval.IsCalcSI = r.IsCalcSI;
    FTabAval.IsCalcDU = r.IsCalcDU;
    FTabAval.IsCalcCI = r.IsCalcCI;
    FTabAval.IsCalcCC = r.IsCalcCC;
    if (r.ASI_Oui) {
        // The UPS data are replaced as a whole, so the identifier is saved first and put back;
        // otherwise the UPS here would carry that of the source board.
        const QString guid = FAsiAval.AsiData.GUIDTab.text();
        FAsiAval.AsiData = r.DataASIN;
        FAsiAval.AsiData.GUIDTab.setText(guid);
        FTabAval.HorsData.ASI_Oui = true;
        FAsiAvalChanged = true;
    }
    FTabAval.RPECumuleN = r.RPECumuleN;
    FTabAval.RPECumuleS = r.RPECumuleS;
    return true;
}

// Never refuses a record: each float is filtered on its own, and the impedances and their forced
// flag are not touched.
bool TSource::CollerDonneesIk(const TRecupDonTabIk& r)
{
    FData.ARecalculer = true;
    FData.ULMaxi = r.ULMaxi <= 4 ? r.ULMaxi : FData.ULMaxi;
    // Settings fall back to the supply's present value when NaN or infinite, fault currents to 0.
    auto fini = [](float v, float autre) { return std::isfinite(v) ? v : autre; };
    FData.DuOrigine = fini(r.DeltaU, FData.DuOrigine);
    TTabOptions o = FTabAval.TabOptions;
    o.LocDeclasstTh = fini(r.LocDeclasstTh, o.LocDeclasstTh);
    o.LocDeclasstFus = fini(r.LocDeclasstFus, o.LocDeclasstFus);
    o.LocTetaProtDis = r.LocTetaProtDis;
    o.LocTetaProtPdj = r.LocTetaProtPdj;
    FTabAval.TabOptions = o;
    FTabAval.IdxTempInter = r.IdxTempInter;
    FTabAval.IsCalcSI = r.IsCalcSI;
    FTabAval.IsCalcDU = r.IsCalcDU;
    FTabAval.IsCalcCI = r.IsCalcCI;
    FTabAval.IsCalcCC = r.IsCalcCC;
    // The test for a finite value is needed as well, because infinity also passes the comparison
    // with zero.
    if (std::isfinite(r.INTransfo) && r.INTransfo > 0) {
        FData.INTransfo = r.INTransfo;
        FData.InConso = FData.INTransfo * FData.RatioIn / 100;
    }
    // Falling back to 0 keeps an old fault current from standing among the pasted ones.
    FData.ICCMaxG = fini(r.Ik2Ik3Max, 0);
    FData.ICCMaxMonoG = fini(r.Ik1Max, 0);
    FData.Ik2MinG = fini(r.Ik2Min, 0);
    FData.ICCMonoG = fini(r.Ik1Min, 0);
    FData.IfMaxG = fini(r.IfMax, 0);
    FData.IDG = fini(r.IfTableau, 0);
    FData.Ip3SecHT = fini(r.Ip3SecHT, 0);
    FData.Ip1SecHT = fini(r.Ip1SecHT, 0);
    FData.nSecHT = fini(r.nSecHT, 0);
    FData.n1SecHT = fini(r.n1SecHT, 0);
    return true;
}

} // namespace fer
