// The impedances of a supply's components: the HV network seen from the LV
// side, the transformer or the generator set, the link to the main board;
// the no-load voltages they are computed with, and the clearing of the
// fields a supply's nature and contents do not have.
#include "sources/source.h"

#include "calcrules/impedances.h"
#include "catalogues/fer_cables.h"
#include "calcrules/tensions_vide.h"
#include "calculation/source_impedances.h"
#include "document/project_document.h"
#include "sources/source_rules.h"

#include <cmath>

namespace fer {

using namespace source_rules;

namespace {

constexpr double kSqrt3 = 1.732050807;

// Insulation temperature of the link's cable for the resistivity table.
int TempMaxLiaison(const TProjectDocument& doc) { return doc.FerCables ? doc.FerCables->TempMaxPose() : 90; }

} // namespace

void TSource::SetTensionsVides()
{
    if (!FAffaire)
        return;
    TProjectDocument& doc = *FAffaire;
    const int code = doc.FRecCan.DefVar.CODE_NORME;
    const int v = FData.CaractSource == 1 ? UVideCatalogueTransfo() : 0;
    int16_t uaVide = FData.UaVide, uVideTransfo = FData.UVideTransfo;
    if (GroupeA(code) || uaVide == 0 || uVideTransfo == 0)
        SetTensionsVide(doc, FData.UTransfo, uaVide, uVideTransfo);
    if (v > 0)
        uVideTransfo = int16_t(v);
    const uint8_t nat = FData.NatSource;
    if (GroupeB(code) && nat != 1 && nat != 2 && nat != 6)
        uVideTransfo = FData.UTransfo;
    uaVide = CalculTensionVide(FData.UTransfo, doc.FRecCan.DefVar.COEF_U_VIDE);
    FData.UaVide = uaVide;
    FData.UVideTransfo = uVideTransfo;
}

int TSource::UVideCatalogueTransfo() const
{
    if (!FAffaire || FData.PSource <= 0)
        return 0;
    const TDtaCons2& cat = FAffaire->FRecCan.DtaCons2;
    const int n = std::min<int>(cat.NbTypTr, int(cat.TabTR.size()));
    for (int i = 0; i < n; ++i)
        if (IsTransfoOk(cat.TabTR[size_t(i)], FData, false, FData.PSource))
            return int(std::lround(double(cat.TabTR[size_t(i)].Ubt) * 1000));
    return 0;
}

void TSource::SetUVide(TContenu natureAlim, uint8_t schema, double u)
{
    if (FData.NatSource == 8) {
        FUVideMono = FUVideNom = u;
        return;
    }
    FUVideMono = (schema == 1 || PhaseNeutre(natureAlim)) ? u : u / kSqrt3;
    FUVideNom = In(natureAlim, {5, 6, 8, 9}) ? u : u / 0.866;
}

void TSource::SetRXHT()
{
    const TProjectDocument& doc = *FAffaire;
    const int code = doc.FRecCan.DefVar.CODE_NORME;
    const double sMin = FData.PccHTMin > 0 ? double(FData.PccHTMin) : 1000000.0;
    const double sMax = FData.PccHTMax > 0 ? double(FData.PccHTMax) : 1000000.0;
    if (GroupeA(code)) {
        const double u = FData.UaVide;
        auto z = [u](double s) { return u * u / s / 1000000.0; };
        if (FData.IsHTEnParallele) {
            FData.XQMax = float(z(sMin));
            FData.XQMin = float(z(sMax));
            FData.RQMax = FData.RQMin = 0;
        } else {
            FData.XQMax = float(0.995 * z(sMin));
            FData.XQMin = float(0.995 * z(sMax));
            FData.RQMax = float(0.1 * z(sMin));
            FData.RQMin = float(0.1 * z(sMax));
        }
    } else if (!FData.RXQForce && FData.UnQ > 0 && FData.UVideTransfo > 0) {
        const double unq = FData.UnQ;
        const double t = unq / double(FData.UVideTransfo);
        const double xMax = 0.995 * unq * unq / sMin / 1000000.0 / (t * t);
        const double xMin = 0.995 * unq * unq * double(doc.FRecCan.COEF_C_MAX) / sMax / 1000000.0 / (t * t);
        FData.XQMax = float(xMax);
        FData.RQMax = float(0.1 * xMax);
        FData.XQMin = float(xMin);
        FData.RQMin = float(0.1 * xMin);
    }
    FRHTMin = FData.RQMin;
    FXHTMin = FData.XQMin;
    FRHTMax = FData.RQMax;
    FXHTMax = FData.XQMax;
}

void TSource::CalculImpedTransfo()
{
    TProjectDocument& doc = *FAffaire;
    const int code = doc.FRecCan.DefVar.CODE_NORME;
    if (FData.UVideTransfo == 0)
        FData.UVideTransfo = FData.UaVide;
    TZGroupe z;
    z.R = FData.Rt;
    z.X = FData.Xt;
    z.X0 = FData.Xt0;
    uint8_t couplage = FData.CouplageTr;
    const bool ok = CalculZGroupe(doc, FData.CaractSource, FData.UVideTransfo, FNumTr, FData.PSource, FData.UccOuXd,
                                  FData.Pkrt, false, FData.NatureAlim, couplage, z, FData.Ukr0);
    FData.CouplageTr = couplage;
    if (FData.CaractSource != 5 || !ok) {
        FData.Rt = float(z.R);
        FData.Xt = float(z.X);
        FData.Xt0 = float(z.X0);
    }
    FXPhPeG = float(z.Xpe);
    if (FData.Rt == 0 && FData.Xt == 0) {
        FData.ARecalculer = true;
        doc.FRecCan.IErrDon = 1;
    }
    const double rt = FData.Rt, xt = FData.Xt;
    if (!FData.ImpedGforce) {
        const double m = Biphase(FData.NatureAlim) ? 1 : 2;
        FRPhPhG = float(m * rt);
        FXPhPhG = float(m * xt);
        FXPhG = float(xt);
        if (FData.Schema != 1) {
            FXPhNG = FXPhPeG;
            FRPhNG = float(rt);
        }
        FRPhPeG = float(rt);
    }
    FX0PhNeG = FXPhNG;
    FX0PhPeG = FXPhPeG;
    // The largest phase-to-PE fault current at the transformer's terminals.
    const double n = FData.NbSourceMax;
    const double u1 = FUVideMono, c = doc.FRecCan.COEF_C_MAX;
    double ik = 0;
    if (GroupeBStrict(code) && !FData.IsHTEnParallele)
        ik = c * u1 / std::hypot(rt / n + FRHTMin, FX0PhPeG / n + FXHTMin);
    else if (GroupeBStrict(code))
        ik = n * c * u1 / std::hypot(rt + FRHTMin, FXHTMin + FX0PhPeG);
    else
        ik = n * c * u1 / std::hypot(rt, FXHTMin + FXPhPeG);
    if (!std::isfinite(ik))
        ik = 0;
    if (FData.Schema == 1)
        ik /= 2;
    FOldIkMaxPe = float(ik);
}

void TSource::CalculImpedGroupe()
{
    if (FData.ImpedGforce)
        return;
    const TProjectDocument& doc = *FAffaire;
    double xd = FData.UccOuXd, x0 = FData.Xo, xsub = FData.XSubt;
    const TDtaCons2& cat = doc.FRecCan.DtaCons2;
    if (FData.CaractSource == 1 && FNumGe >= 1 && FNumGe <= int(cat.TabGE.size())) {
        const TTypGE& ge = cat.TabGE[size_t(FNumGe - 1)];
        xd = ge.XdGE;
        x0 = ge.XoGE;
        xsub = ge.XSub;
    }
    const double u = FData.UTransfo, s = FData.PSource;
    const double zb = s > 0 ? u * u / 1000 / s : 0;
    const double x = zb * xd / 100;
    FXPhPhG = float(2 * x);
    if (xsub == 0)
        xsub = xd;
    FXPhG = float(IsGuideCalcul(doc.FRecCan) ? zb * xsub / 100 : x);
    const double xh = zb * x0 / 100;
    const double v = (2 * x + xh) / 3;
    if (FData.Schema != 1)
        FXPhNG = float(v);
    FXPhPeG = float(v);
    const double w = (2 * double(FXPhG) + xh) / 3;
    if (FData.Schema != 1)
        FX0PhNeG = w;
    FX0PhPeG = w;
    double ik = w > 0 ? FData.NbSourceMax * FUVideMono * double(doc.FRecCan.COEF_C_MAX) / w : 0;
    if (FData.Schema == 1)
        ik /= 2;
    FOldIkMaxPe = float(ik);
}

double TSource::ReactanceLiaison(uint8_t frequence, double length, int count) const
{
    const TDefVarSi& n = FAffaire->FRecCan.DefVar;
    const int mode = static_cast<int>(FData.CabMode);
    double x = mode < 5 ? n.REACT_MULT : (mode == 5 ? n.REACT_PLAT : n.REACT_SEPA);
    if (frequence == 2)
        x *= 1.2;
    return count >= 1 ? x * length / count : x;
}

void TSource::CalculImpedLiaison(bool cumul)
{
    const TProjectDocument& doc = *FAffaire;
    const int code = doc.FRecCan.DefVar.CODE_NORME;
    int s = 1;
    // The cumulated least loops hold the link's share once for the group of
    // sources in parallel: each source its own link, the group 1/n of one.
    const double n = FData.ImpedGforce || FData.NbSourceMin < 1 ? 1.0 : double(FData.NbSourceMin);
    if (cumul) {
        FR1PhPhCum -= float(FR1PhPhC / n);
        FR1PhNCum -= float(FR1PhNC / n);
        FR1PhPeCum -= float(FR1PhPeC / n);
    } else {
        s = FData.TFoncHTMax > 30 ? 2 : 1;
    }
    struct AddBack {
        TSource& src;
        bool on;
        double n;
        ~AddBack()
        {
            if (on) {
                src.FR1PhPhCum += float(src.FR1PhPhC / n);
                src.FR1PhNCum += float(src.FR1PhNC / n);
                src.FR1PhPeCum += float(src.FR1PhPeC / n);
            }
        }
    } addBack{*this, cumul, n};
    const int nbPh = FData.NbPHG;
    const double sPh = FData.SPHG;
    if (FData.ImpedGforce || FData.NatSource == 4 || nbPh == 0 || !(sPh > 0) || FData.LTRTGBT == 0)
        return;
    const double l = FData.LTRTGBT;
    const int metal = FData.AmeLiaison;
    const int tMax = TempMaxLiaison(doc);
    auto rho = [&](int state, bool pe, double section) { return GetRhoConducteur(doc, metal, state, pe, section, tMax); };
    const TContenu c = FData.NatureAlim;
    const double r0Ph = l * rho(0, false, sPh) / nbPh / sPh / 1000;
    const double r1Ph = l * rho(s, false, sPh) / nbPh / sPh / 1000;
    const double xPh = ReactanceLiaison(FreqX, l, nbPh);
    FR0PhPhC = float(r0Ph);
    FR1PhPhC = float(r1Ph);
    FXPhC = float(xPh);
    const int nbNe = FData.NbNEG;
    const double sNe = FData.SNEG;
    if (FData.Schema != 1 && nbNe != 0 && sNe > 0) {
        FR0PhNC = float(l * rho(0, false, sNe) / nbNe / sNe / 1000 + r0Ph);
        FR1PhNC = float(l * rho(s, false, sNe) / nbNe / sNe / 1000 + r1Ph);
        FXPhNC = float(ReactanceLiaison(FreqX, l, nbNe) + xPh);
    }
    if (GroupeB(code) && FData.Schema == 1) {
        FData.NBTG = FData.NbPHG;
        FData.STG = FData.SPHG;
    }
    const int nbPe = FData.NBTG;
    const double sPe = FData.STG;
    if (nbPe != 0 && sPe > 0.0000001) {
        if (In(c, {1, 2, 5, 9, 11}) || (GroupeB(code) && FData.Schema == 1)) {
            FR0PhPeC = l * rho(0, true, sPe) / nbPe / sPe / 1000 + r0Ph;
            FR1PhPeC = l * rho(s, true, sPe) / nbPe / sPe / 1000 + r1Ph;
            FXPhPeC = ReactanceLiaison(FreqX, l, nbPe) + xPh;
        } else if (GroupeA(code) || Code(c) != 7) {
            // No conductor of its own: the loop goes out and back through
            // the phase conductors, twice their resistance and reactance.
            FR0PhPeC = 2 * r0Ph;
            FR1PhPeC = 2 * r1Ph;
            FXPhPeC = 2 * xPh;
        } else {
            FR0PhPeC = FR0PhNC;
            FR1PhPeC = FR1PhNC;
            FXPhPeC = FXPhNC;
        }
    }
    FR0PhPhC = float(2 * r0Ph);
    FR1PhPhC = float(2 * r1Ph);
    FXPhPhC = float(2 * xPh);
    if (FData.Schema == 1) {
        FData.NBTG = 1;
        FData.STG = 0;
    }
}

void TSource::CalculImpedComposants()
{
    FOldIkMaxPe = 0;
    // A transformer or a generator is worked from its own data, with a link
    // or without one ("Aucune": the source at its main board).
    const TLiaison l = FData.LiaisonTrTGBT;
    const uint8_t nat = FData.NatSource;
    if (l == TLiaison::tlCable || l == TLiaison::tlCEP || l == TLiaison::tlCableMulti || nat == 1 || nat == 2) {
        if (nat != 2) {
            SetRXHT();
            CalculImpedTransfo();
        } else if (!FData.ImpedGforce) {
            CalculImpedGroupe();
        }
        return;
    }
    InitCourantsParDefaut();
    CalculCumulsAmont();
    AppliqueValeursLiaison();
}

void TSource::InitCourantsParDefaut()
{
    const uint8_t nat = FData.NatSource;
    if (nat == 3 || nat == 4 || nat == 8) {
        if (FData.INTransfo <= 1) {
            FData.INTransfo = 1;
            FData.InConso = 1;
            FData.RatioIn = 100;
        }
    } else if (FData.INTransfo < 10) {
        FData.INTransfo = 400;
        FData.InConso = 400;
        FData.RatioIn = 100;
    }
    if (FData.ICCMaxG < 10 && nat != 4)
        FData.ICCMaxG = 6000;
    FData.Ik2MaxG = CalculIk2MaxG(FData);
}

void TSource::UpdateCoefFs()
{
    if (FData.ARecalculer)
        return;
    const uint8_t nb = FData.NbPHG;
    FData.KDesequil = (FData.CoefDes == 2 || nb == 3) ? 0.8 : 1.0;
    if (nb % 2 == 1 && nb > 1 && nb != 3)
        FData.CoefDes = 2;
}

void TSource::CopieConducteursX()
{
    KNGX = FData.KNG;
    KTGX = FData.KTG;
    NBPHGX = FData.NbPHG;
    SPHGX = FData.SPHG;
    NBNEGX = FData.NbNEG;
    SNEGX = FData.SNEG;
    NBTGX = FData.NBTG;
    STGX = FData.STG;
    SpoX = FData.Spo;
}

void TSource::EraseRX()
{
    if (FData.ImpedGforce)
        return;
    FData.R0PhPhG = FData.R1PhPhG = FData.XPhPhG = FData.XPhG = 0;
    FData.R0PhNG = FData.R1PhNG = FData.XPhNG = FData.XPhNGMin = 0;
    FData.R1PhPeG = FData.XPhPeG = 0;
}

bool TSource::SansCourantDefaut() const
{
    if (FData.Schema == 2)
        return true;
    const uint8_t nat = FData.NatSource;
    const TTypeReseauTerre terre = FData.ReseauTerre.TypeResTerre;
    if (static_cast<int>(terre) == 0 && (nat == 3 || nat == 4 || nat == 8) && !AvecPE(FData.NatureAlim))
        return true;
    if ((nat == 1 || nat == 2) && FData.LTRTGBT != 0 && FData.LiaisonTrTGBT == TLiaison::tlCable && FData.Arme &&
        FAffaire && (FAffaire->FRecCan.CabPol == UNIPOL || FAffaire->FRecCan.CabPol == TSEPAREE))
        return true;
    return false;
}

bool TSource::UpdateChampImped()
{
    bool cleared = false;
    auto clear = [&cleared](std::initializer_list<float*> fields) {
        for (float* f : fields) {
            if (*f != 0)
                cleared = true;
        }
    };
    const TContenu c = FData.NatureAlim;
    if (!AvecNeutre(c)) {
        float a = FData.R0PhNG, b = FData.R1PhNG, x = FData.XPhNG, y = FData.XPhNGMin;
        clear({&a, &b, &x, &y});
        FData.R0PhNG = FData.R1PhNG = FData.XPhNG = FData.XPhNGMin = 0;
    }
    if (SansCourantDefaut()) {
        float a = FData.IDG, b = FData.IfMaxG, r0 = FData.R0PhPeG, x0 = FData.XPhPeMinG, r1 = FData.R1PhPeG,
              x1 = FData.XPhPeG;
        clear({&a, &b, &r0, &x0, &r1, &x1});
        FData.IDG = FData.IfMaxG = 0;
    }
    if (PhaseNeutre(c)) {
        float a = FData.R0PhPhG, b = FData.R1PhPhG, x = FData.XPhPhG, y = FData.XPhG;
        clear({&a, &b, &x, &y});
        FData.R0PhPhG = FData.R1PhPhG = FData.XPhPhG = FData.XPhG = 0;
    }
    return cleared;
}

void TSource::InitIks()
{
    const TContenu c = FData.NatureAlim;
    if (PhaseNeutre(c))
        FData.ICCMaxG = FData.Ik2MaxG = FData.Ik3MinG = FData.Ik2MinG = 0;
    if (!AvecNeutre(c))
        FData.ICCMaxMonoG = FData.ICCMonoG = 0;
    if (!AvecPE(c) && static_cast<int>(FData.ReseauTerre.TypeResTerre) == 0)
        FData.IDG = FData.IfMaxG = 0;
}

TContenu TSource::ListPolarite(std::bitset<12>& ex) const
{
    ex.reset();
    auto add = [&ex](std::initializer_list<int> codes) {
        for (int v : codes)
            ex.set(size_t(v));
    };
    const uint8_t nat = FData.NatSource, schema = FData.Schema;
    if (nat == 8) {
        add({1, 2, 3, 4, 5, 6, 7});
        if (FData.WithPtMilieuDC || schema == 1)
            add({10, 11});
    } else if (nat == 3 || nat == 4) {
        if (schema == 1)
            add({2, 4, 5, 6, 7});
        else if (schema == 2 || schema == 4)
            add({7, 8, 9});
        add({10, 11});
    } else {
        const bool groupe = nat == 2;
        if (schema == 1) {
            if (groupe)
                add({1, 2, 4, 5, 6, 7, 8, 9});
            else
                add({1, 2, 4, 5, 6, 7, 9});
        } else if (schema == 3) {
            if (groupe && static_cast<int>(FData.ReseauTerre.TypeResTerre) == 0)
                add({1, 3, 4, 5, 6, 8, 9});
            else if (nat == 6)
                add({1, 3, 4, 5, 7, 8, 9});
        } else if (groupe && (schema == 2 || schema == 4)) {
            add({1, 2, 3, 5, 6, 7, 8, 9});
        } else if (schema == 2) {
            add({1, 2, 5, 7, 8, 9});
        } else if (schema == 4) {
            add({1, 2, 3, 5, 7, 8, 9});
        }
        add({10, 11});
    }
    const int cur = Code(FData.NatureAlim);
    if (cur < 0 || cur > 11 || !ex.test(size_t(cur)))
        return FData.NatureAlim;
    if (schema == 1) {
        if ((cur >= 1 && cur <= 4) || cur == 7)
            return TContenu::tc3P;
        if (cur == 6)
            return TContenu::tc2P;
    } else {
        if ((cur >= 1 && cur <= 4) || cur == 7)
            return schema == 3 ? TContenu::tc3PPEN : TContenu::tc3PN;
        if (cur == 8)
            return TContenu::tcPN;
    }
    return FData.NatureAlim;
}

} // namespace fer
