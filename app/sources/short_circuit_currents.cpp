// The cumulated loop impedances of a supply up to its main board and the
// short-circuit currents at its terminals and at the main board, with their
// peak values and the currents of the breaking and making capacity checks.
#include "sources/source.h"

#include "sizing/earth_path.h"

#include "calcrules/impedances.h"
#include "calcrules/supply_loop_part.h"
#include "calculation/calc_coefficients.h"
#include "document/project_document.h"
#include "sources/motor_contributions.h"
#include "sources/source_rules.h"
#include "sources/source_short_circuit.h"

#include <algorithm>
#include <cmath>

namespace fer {

using namespace source_rules;

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kSqrt3 = 1.732050807;

double Fini(double v) { return std::isfinite(v) ? v : 0.0; }

// A loop's reactance and resistance (Ω).
struct TBoucle {
    double x = 0, r = 0;
};

// A supply's loop impedances (Ω) as its record holds them.
struct TBouclesSource {
    double XPhN, R1PhN, XPhNMin, R0PhN;   // phase-neutral: minimum currents, then maximum
    double XPhPh, R1PhPh, XPh, R0PhPh;    // phase-phase minimum, phase reactance, phase-phase maximum
    double XPhPe, R1PhPe, XPhPeMin, R0PhPe; // phase-PE: minimum currents, then maximum
};

} // namespace

double IkDepuisRX(double x, double r, double u)
{
    if (std::fabs(r) <= 0.000001 && std::fabs(x) <= 0.000001)
        return 0;
    const double z = ModuleZ(float(r), float(x));
    if (!(z > 0))
        return 0;
    return Fini(u / z);
}

void RXDepuisIk(const TProjectDocument& doc, bool marine, double& kappa, double& x, double& r, double ip, double ik,
                double u, double c)
{
    x = r = 0;
    if (!(ik > 0))
        return;
    const double z = c * u / ik;
    if (ip > 0 && marine) {
        double k = std::min(ip / ik, 2 * kSqrt2 - 0.000001);
        double rx = 0;
        if (k / kSqrt2 >= 1.020001) {
            rx = std::fabs(std::log((k / kSqrt2 - 1.02) / 0.98) / 3);
        } else {
            k = kSqrt2 - 0.000001;
            rx = 0.9999;
        }
        if (rx > 1)
            rx = 0.99;
        kappa = k;
        const double phi = std::atan(rx > 0 ? 1 / rx : 1e12);
        r = Fini(z * std::cos(phi));
        x = Fini(z * std::sin(phi));
        return;
    }
    const double cosPhi = CosPhiCC(doc, ik / 1000);
    r = Fini(z * cosPhi);
    x = Fini(z * std::sqrt(std::max(0.0, 1 - cosPhi * cosPhi)));
}

int TSource::SourcesEnService(const TRecSource& rec, TEnService e)
{
    // Loops given at an upstream board (by its currents, its loops, a UPS, an
    // incoming supply) are the group's already: worked again over the sources
    // they would lose a factor n at every calculation.
    const uint8_t nat = rec.NatSource;
    if (rec.ImpedGforce || !(nat == 1 || nat == 2 || nat == 5 || nat == 6 || nat == 7))
        return 1;
    int n = e == TEnService::Mini ? rec.NbSourceMin : rec.NbSourceMax;
    if (e == TEnService::PourIcu && rec.NbSourceMax >= 2)
        --n;
    // A record without its number of sources counts one.
    return std::max(n, 1);
}

void TSource::BoucleSources(const TProjectDocument& doc, const TRecSource& rec, int n, bool mini, bool homopolaire,
                            bool triphase, double k, double xSrc, double rSrc, double& x, double& r)
{
    if (n < 1)
        n = 1;
    if (!(k > 0))
        k = 1;
    r = rSrc / n / k;
    x = xSrc / n / k;
    const uint8_t nat = rec.NatSource;
    if (!(nat == 1 || nat == 5 || nat == 6 || nat == 7) || rec.IsHTEnParallele)
        return;
    const int code = doc.FRecCan.DefVar.CODE_NORME;
    double rq = mini ? rec.RQMax : rec.RQMin;
    double xq = mini ? rec.XQMax : rec.XQMin;
    const bool groupeA = GroupeA(code);
    if (groupeA) {
        const double h = triphase ? 1 : 2;
        rq *= h;
        xq *= h;
    }
    if (rec.ImpedGforce) {
        r = rq + (rSrc - rq) / k;
        x = xq + (xSrc - xq) / k;
        return;
    }
    if (!groupeA) {
        rq /= k;
        xq /= k;
        if (homopolaire && In(rec.NatureAlim, {1, 2, 4, 5, 6, 7, 9, 11}) && (rec.CouplageTr == 1 || rec.CouplageTr == 3) &&
            rec.Schema != 1) {
            rq *= 2.0 / 3;
            xq *= 2.0 / 3;
        }
    }
    r += rq;
    x += xq;
}

void TSource::SetRXCum(const TProjectDocument& doc, bool mini, const TRecSource& rec, bool homopolaire, bool triphase,
                       bool pourIcu, double& x, double& r, double k, double xSrc, double rSrc)
{
    const TEnService e = mini ? TEnService::Mini : pourIcu ? TEnService::PourIcu : TEnService::Maxi;
    BoucleSources(doc, rec, SourcesEnService(rec, e), mini, homopolaire, triphase, k, xSrc, rSrc, x, r);
}

void TSource::CalculCumuls()
{
    const uint8_t nat = FData.NatSource;
    if (!(nat == 1 || nat == 2 || nat == 5 || nat == 6 || nat == 7))
        return;
    const int code = FAffaire->FRecCan.DefVar.CODE_NORME;
    double rmin = 0, xmin = 0, rmax = 0, xmax = 0, k = 2;
    if (FData.IsHTEnParallele) {
        rmin = FRHTMin, xmin = FXHTMin, rmax = FRHTMax, xmax = FXHTMax;
        k = FData.Schema == 1 ? 2 : 1;
    }
    const double km = TContribMoteurs::GetkM(int32_t(FData.PSource) * FData.NbSourceMax, FData.ContribMot);
    EraseCumuls();
    const TContenu c = FData.NatureAlim;
    if (AvecNeutre(c)) {
        FR1PhNCum = float(rmax * k + FRPhNG + FR1PhNC);
        FXPhNCum = float(xmax * k + FXPhNG + FXPhNC);
        FR0PhNCum = float((rmin * k + FRPhNG + FR0PhNC) * km);
        FXPhNMinCum = float((xmin * k + FX0PhNeG + FXPhNC) * km);
    }
    if (!PhaseNeutre(c)) {
        const double m = GroupeA(code) ? 2 : 1;
        FR1PhPhCum = float(rmax * m + FRPhPhG + FR1PhPhC);
        FXPhPhCum = float(xmax * m + FXPhPhG + FXPhPhC);
        FR0PhPhCum = float((rmin * k + FRPhPhG + FR0PhPhC) * km);
    }
    const double f = In(c, {8, 9}) ? 0.5 : 1;
    FXPhCum = float((f * FXPhG + xmin + FXPhC) * km);
    if (FData.Schema != 2 && FData.Schema != 3)
        k = 1;
    FR0PhPeCum = float((rmin * k + FRPhPeG + FR0PhPeC) * km);
    FXPhPeMinCum = float((xmin * k + FX0PhPeG + FXPhPeC) * km);
    FR1PhPeCum = float(rmax * k + FRPhPeG + FR1PhPeC);
    FXPhPeCum = float(xmax * k + FXPhPeG + FXPhPeC);
    if (Code(c) == 7 && FData.LiaisonTrTGBT == TLiaison::tlCEP) {
        FR0PhNCum = FR0PhPeCum;
        FR1PhNCum = FR1PhPeCum;
        FXPhNCum = FXPhPeCum;
        FXPhNMinCum = FXPhPeMinCum;
    }
}

void TSource::CalculCumulsAmont()
{
    FPeMinDesCourants = FPeMaxDesCourants = false;
    const uint8_t nat = FData.NatSource;
    if ((nat == 3 || nat == 8) && (FData.ICCMaxG > 0 || FData.ICCMaxMonoG > 0) && !FData.ImpedGforce) {
        if (nat == 8)
            CalculCumulsBatterie();
        else
            CalculCumulsParIk();
    } else {
        FR0PhPhCum = FData.R0PhPhG;
        FR1PhPhCum = FData.R1PhPhG;
        FXPhPhCum = FData.XPhPhG;
        FXPhCum = FData.XPhG;
        FR0PhNCum = FData.R0PhNG;
        FR1PhNCum = FData.R1PhNG;
        if (FData.XPhNGMin == 0)
            FData.XPhNGMin = FData.XPhNG;
        // Each neutral reactance as given: the least currents' and the
        // largest's.
        FXPhNCum = FData.XPhNG;
        FXPhNMinCum = FData.XPhNGMin;
        if (AvecPE(FData.NatureAlim) || static_cast<int>(FData.ReseauTerre.TypeResTerre) != 0) {
            FR0PhPeCum = FData.R0PhPeG;
            FXPhPeMinCum = FData.XPhPeMinG;
            FR1PhPeCum = FData.R1PhPeG;
            FXPhPeCum = FData.XPhPeG;
        } else {
            FR0PhPeCum = FXPhPeMinCum = FR1PhPeCum = FXPhPeCum = 0;
        }
    }
    if ((nat == 3 || nat == 4 || nat == 8) && static_cast<int>(FData.ReseauTerre.TypeResTerre) != 0) {
        TResTerre t = FData.ReseauTerre;
        for (TElementResTerre* e : {&t.CPP1, &t.CPP2, &t.CP}) {
            e->Long = 0;
            e->Nbre = 0;
            e->SectionCu = 0;
        }
        t.Rte = FR0PhPeCum - FR0PhPhCum / 2;
        t.Xte = FXPhPeCum - FXPhPhCum / 2;
        FData.ReseauTerre = t;
    }
}

void TSource::CalculCumulsParIk()
{
    const TProjectDocument& doc = *FAffaire;
    const TRecCan& can = doc.FRecCan;
    const bool marine = can.DefVar.IsTypeMarine;
    const double cmax = can.COEF_C_MAX, cmin = can.COEF_C_MIN;
    SetUVide(FData.NatureAlim, FData.Schema, FData.UaVide);
    double uf = FUVideMono;
    if (FData.Schema == 1)
        uf = marine ? 0.866 * FUVideNom / (In(FData.NatureAlim, {8, 9}) ? 1 : kSqrt3) : FUVideMono / kSqrt3;
    double ratio = 1;
    {
        const double rho0 = GetRhoConducteur(doc, 1, 0, false, 1.5, 90);
        const double rho1 = GetRhoConducteur(doc, 1, 1, false, 1.5, 90);
        if (rho0 > 0 && std::isfinite(rho1 / rho0))
            ratio = rho1 / rho0;
    }
    EraseCumuls();
    FData.nSecHT = 0;
    FData.n1SecHT = 0;
    const TContenu c = FData.NatureAlim;
    double kappa = 0, x = 0, r = 0;
    if (!PhaseNeutre(c)) {
        kappa = 0;
        RXDepuisIk(doc, marine, kappa, x, r, FData.Ip3SecHT, FData.ICCMaxG, uf, cmax);
        FData.nSecHT = float(kappa);
        FXPhCum = float(x);
        FR0PhPhCum = float(2 * r);
        if (FData.Ik2MinG <= 10) {
            FR1PhPhCum = float(ratio * FR0PhPhCum);
            FData.Ik2MinG = float(Fini(FData.UTransfo * cmin / std::hypot(double(FR1PhPhCum), 2.0 * FXPhCum)));
        }
        RXDepuisIk(doc, marine, kappa, x, r, 0, FData.Ik2MinG, kSqrt3 * uf, cmin);
        FXPhPhCum = float(x);
        FR1PhPhCum = float(r);
    }
    if (AvecNeutre(c)) {
        if (FData.ICCMaxMonoG <= 10)
            FData.ICCMaxMonoG = FData.ICCMaxG <= 10 ? 6000.0f : 0.8f * FData.ICCMaxG;
        kappa = 0;
        RXDepuisIk(doc, marine, kappa, x, r, FData.Ip1SecHT, FData.ICCMaxMonoG, uf, cmax);
        FData.n1SecHT = kappa;
        FXPhNMinCum = float(x);
        FR0PhNCum = float(r);
        if (FData.ICCMonoG <= 10) {
            FR1PhNCum = float(ratio * FR0PhNCum);
            FData.ICCMonoG =
                float(Fini((FData.UTransfo / kSqrt3) * cmin / std::hypot(double(FR1PhNCum), double(FXPhNMinCum))));
        }
        RXDepuisIk(doc, marine, kappa, x, r, 0, FData.ICCMonoG, uf, cmin);
        FXPhNCum = float(x);
        FR1PhNCum = float(r);
    }
    const double km = TContribMoteurs::GetkM(int32_t(FData.PSource) * FData.NbSourceMax, FData.ContribMot);
    if (AvecPE(c) || static_cast<int>(FData.ReseauTerre.TypeResTerre) != 0) {
        const double u1 = FUVideMono;
        // The least current's loop is counted twice in IT (the double fault).
        const double h = (FData.Schema == 1 || FData.Schema == 4) ? 0.5 : 1;
        const bool tns = FData.IsTnsImpedant;
        const double rn = tns ? double(FData.RnTns) : 0.0, xn = tns ? double(FData.XnTns) : 0.0;
        // A fault current left out is filled first, as the calculation gives
        // it from the neutral's loop (with an impedant TN's neutral earthing
        // impedance), else 0.8 x Ik3 (6000 A without it); then it is taken as
        // an entered one: the next calculation finds it entered and works the
        // same loop from it again.
        auto defaut = [&]() { return FData.ICCMaxG <= 10 ? 6000.0f : 0.8f * FData.ICCMaxG; };
        if (FData.IDG <= 10) {
            const double z = std::hypot(FR1PhNCum / h + rn, FXPhNCum / h + xn);
            FData.IDG = (FR1PhNCum > 0 || FXPhNCum > 0) && z > 0 ? float(Fini(u1 * cmin / z)) : defaut();
        }
        if (FData.IfMaxG <= 10) {
            const double z = std::hypot(km * FR0PhNCum + rn, km * FXPhNMinCum + xn);
            FData.IfMaxG = (FR0PhNCum > 0 || FXPhNMinCum > 0) && z > 0 ? float(Fini(u1 * cmax / z)) : defaut();
        }
        RXDepuisIk(doc, marine, kappa, x, r, 0, FData.IDG, u1, cmin);
        FXPhPeCum = float(x * h);
        FR1PhPeCum = float(r * h);
        FPeMinDesCourants = true;
        RXDepuisIk(doc, marine, kappa, x, r, 0, FData.IfMaxG, u1, cmax);
        FXPhPeMinCum = float(x);
        FR0PhPeCum = float(r);
        FPeMaxDesCourants = true;
    }
    FR0PhNCum = float(FR0PhNCum * km);
    FXPhNMinCum = float(FXPhNMinCum * km);
    FR0PhPhCum = float(FR0PhPhCum * km);
    FXPhCum = float(FXPhCum * km);
    FR0PhPeCum = float(FR0PhPeCum * km);
    FXPhPeMinCum = float(FXPhPeMinCum * km);
}

void TSource::CalculCumulsBatterie()
{
    const TRecCan& can = FAffaire->FRecCan;
    EraseCumuls();
    const double u = can.DefVar.CODE_NORME >= 221 ? FData.UTransfo : FData.UaVide;
    FR0PhPhCum = FData.ICCMaxG > 0 ? float(Fini(can.COEF_C_MAX * u / FData.ICCMaxG)) : 0.0f;
    FR1PhPhCum = FData.ICCMonoG > 0 ? float(Fini(FData.UnFinDech * double(can.COEF_C_MIN) / FData.ICCMonoG)) : FR0PhPhCum;
    FR0PhPeCum = FR0PhPhCum;
    FR1PhPeCum = FR1PhPhCum;
}

double TSource::GetIkMaxBornesSrces(bool mono, double u, double xl, double rl, double xs, double rs)
{
    const TRecCan& can = FAffaire->FRecCan;
    double r = rs, x = xs, z = std::hypot(rs, xs);
    const int n = FData.NbSourceMax;
    if (n > 2) {
        double r2 = 0, x2 = 0;
        if (FData.IsHTEnParallele) {
            r2 = rs / (n - 1) + rl;
            x2 = xs / (n - 1) + xl;
        } else {
            const double k = mono ? 2 : 1;
            r2 = k * FRHTMin + (rs - k * FRHTMin) / (n - 1) + rl;
            x2 = k * FXHTMin + (xs - k * FXHTMin) / (n - 1) + xl;
        }
        const double z2 = std::hypot(r2, x2);
        if (z2 < z)
            z = z2, r = r2, x = x2;
    }
    if (!(z > 0))
        return 0;
    const double ik = Fini(u * can.COEF_C_MAX / z);
    FKAsymTri = float(CalculKappa(*FAffaire, ik, x, r));
    return ik;
}

TSource::TBoucleTerre TSource::BoucleTerre() const
{
    const TOptCalcCab& o = FAffaire->FOptCalc.OptCalcCab;
    // A factor of the hot resistivity never lowers the resistance.
    const double k1 = o.KRho1Te > 0 ? o.KRho1Te : 1.0, k2 = o.KRho2Te > 0 ? o.KRho2Te : 1.0;
    const TResTerre& t = FData.ReseauTerre;
    TBoucleTerre b;
    const uint8_t nat = FData.NatSource;
    if (nat == 3 || nat == 4 || nat == 8) {
        b.rMax = FData.R0PhPeG;
        b.rMin1 = b.rMin2 = FData.R1PhPeG;
        b.xMax = FData.XPhPeMinG;
        b.xMin = FData.XPhPeG;
        return b;
    }
    b.rMax = FData.R0PhPhG / 2.0 + t.Rte;
    b.rMin1 = FData.R1PhPhG / 2.0 + t.Rte * k1;
    b.rMin2 = FData.R1PhPhG / 2.0 + t.Rte * k2;
    const bool groupe = nat == 2;
    b.xMax = t.Xte + (groupe ? double(FX0PhPeG) + FXPhC : double(FData.XPhG));
    b.xMin = t.Xte + (groupe ? double(FXPhPeG) + FXPhC : double(FData.XPhG));
    return b;
}

void TSource::CalculIkBornes()
{
    const TProjectDocument& doc = *FAffaire;
    const TRecCan& can = doc.FRecCan;
    const int code = can.DefVar.CODE_NORME;
    const double cmax = can.COEF_C_MAX, cmin = can.COEF_C_MIN;
    const uint8_t nat = FData.NatSource;
    const bool batterie = nat == 8;
    const TContenu c = FData.NatureAlim;
    if (nat != 3 && nat != 4) {
        FData.nSecHT = 0;
        FData.Ip3SecHT = 0;
        FData.n1SecHT = 0;
        FData.Ip1SecHT = 0;
    }
    const float idgDonne = FData.IDG, ifMaxDonne = FData.IfMaxG;
    // A supply given by its currents at an upstream board (or a battery):
    // the currents entered, or filled when missing, are its figures; the
    // loops worked from them give them back only to the rounding of the loops.
    const bool parIk = (nat == 3 || nat == 8) && (FData.ICCMaxG > 0 || FData.ICCMaxMonoG > 0) && !FData.ImpedGforce;
    const float donnes[] = {FData.ICCMaxG, FData.Ik2MinG, FData.ICCMaxMonoG, FData.ICCMonoG};
    CalculCumuls();
    AppliqueValeursLiaison();

    double u1 = 0, u3 = 0, k = 1;
    if (batterie) {
        u3 = FData.UnFinDech;
        u1 = FData.WithPtMilieuDC ? u3 / 2 : u3;
    } else {
        u1 = u3 = FUVideMono;
        k = (FData.Schema == 1 || FData.Schema == 4) ? 0.5 : 1;
    }
    const double g = GroupeA(code) ? 1 : 2;
    const double coefR1 = FCoefR1;
    // Every loop below through the one loop function: the sources in
    // service, the network once, the earthing system's factor.
    using E = TEnService;
    auto boucle = [&](E e, bool homo, bool tri, double kk, double xs, double rs) {
        TBoucle b;
        BoucleSources(doc, FData, SourcesEnService(FData, e), e == E::Mini, homo, tri, kk, xs, rs, b.x, b.r);
        return b;
    };

    // The loops of one source and its link, before the network joins them
    // below: every loop is taken from them, so that it counts the network once.
    const TBouclesSource b{FData.XPhNG,  FData.R1PhNG,  FData.XPhNGMin,  FData.R0PhNG,
                           FData.XPhPhG, FData.R1PhPhG, FData.XPhG,      FData.R0PhPhG,
                           FData.XPhPeG, FData.R1PhPeG, FData.XPhPeMinG, FData.R0PhPeG};

    // The loops at the terminals, network included: the record hands them
    // down, and the largest and least currents below are taken from them.
    TBoucle l = boucle(E::Maxi, false, Triphase(c), 1, b.XPh, b.R0PhPh / g);
    FXPhCum = float(l.x);
    FR0PhPhCum = float(l.r * g);
    if (GroupeA(code)) {
        l = boucle(E::Mini, false, false, 1, b.XPhPh, b.R1PhPh * coefR1);
        FXPhPhCum = float(l.x);
        FR1PhPhCum = float(l.r);
    } else {
        l = boucle(E::Mini, false, false, 1, b.XPhPh / 2, b.R1PhPh / 2 * coefR1);
        FXPhPhCum = float(2 * l.x);
        FR1PhPhCum = float(2 * l.r);
    }
    l = boucle(E::Maxi, true, false, 1, b.XPhNMin, b.R0PhN);
    FXPhNMinCum = float(l.x);
    FR0PhNCum = float(l.r);
    l = boucle(E::Mini, true, false, 1, b.XPhN, b.R1PhN * coefR1);
    FXPhNCum = float(l.x);
    FR1PhNCum = float(l.r);
    l = boucle(E::Mini, true, false, 1, b.XPhPe, b.R1PhPe * coefR1);
    FXPhPeCum = float(l.x);
    FR1PhPeCum = float(l.r);
    l = boucle(E::Maxi, true, false, 1, b.XPhPeMin, b.R0PhPe);
    FXPhPeMinCum = float(l.x);
    FR0PhPeCum = float(l.r);
    // The neutral earthing impedance of an impedant TN, in every loop to the
    // PE, once: a loop worked from the fault current entered for an upstream
    // board holds it already (adding it again would lower the figure at
    // every calculation).
    const bool tns = FData.IsTnsImpedant;
    const double rnMin = tns && !FPeMinDesCourants ? double(FData.RnTns) : 0.0;
    const double xnMin = tns && !FPeMinDesCourants ? double(FData.XnTns) : 0.0;
    const double rn = tns && !FPeMaxDesCourants ? double(FData.RnTns) : 0.0;
    const double xn = tns && !FPeMaxDesCourants ? double(FData.XnTns) : 0.0;
    if (tns) {
        FR0PhPeCum = float(FR0PhPeCum + rn);
        FR1PhPeCum = float(FR1PhPeCum + rnMin);
        FXPhPeCum = float(FXPhPeCum + xnMin);
        FXPhPeMinCum = float(FXPhPeMinCum + xn);
    }

    AppliqueValeursLiaison();
    if (!AvecNeutre(c))
        FData.ICCMaxMonoG = FData.ICCMonoG = 0;

    // A loop as the record holds it (in single precision), so that with one
    // source the current an incomer breaks is the largest current itself.
    auto f32 = [](double v) { return double(float(v)); };

    // Phase-to-PE fault currents, and the loop an incomer's breaking current
    // takes (the other sources in service, the network once).
    double a = 0, f = 0, gI = 0, kF = 1, kG = 1;
    TBoucle icu;
    bool icuLoop = false;
    if (SansCourantDefaut()) {
        FData.IDG = FData.IfMaxG = 0;
    } else {
        double ipeMin = 0, ipeMax = 0;
        if (AvecPESepare(c) || (Code(c) == 7 && FData.CouplageTr != 1)) {
            // The PE loop of the supply and its link, with the neutral
            // earthing impedance of an impedant TN.
            const TBoucle m = boucle(E::Mini, true, false, k, b.XPhPe, b.R1PhPe);
            ipeMin = IkDepuisRX(m.x + xnMin, m.r + rnMin, u1 * cmin);
            const double umax = (batterie && code >= 221) ? cmax * FData.UTransfo : u1 * cmax;
            ipeMax = IkDepuisRX(FData.XPhPeMinG, FData.R0PhPeG, umax);
            FKAsymPe = float(CalculKappa(doc, ipeMax, FData.XPhPeMinG, FData.R0PhPeG));
            const TBoucle i = boucle(E::PourIcu, true, false, 1, b.XPhPeMin, b.R0PhPe);
            icu = {f32(f32(i.x) + xn), f32(f32(i.r) + rn)};
            icuLoop = true;
        }
        if (!batterie) {
            // The largest current through the neutral's (or the phases')
            // loop of the supply and its link.
            const bool neutre = AvecNeutre(c);
            const double xMax = neutre ? b.XPhNMin : 2.0 * b.XPh;
            const double rMax = neutre ? b.R0PhN : b.R0PhPh;
            const TBoucle m = boucle(E::Maxi, neutre, false, 1, xMax, rMax);
            FData.IfMaxG = float(IkDepuisRX(m.x, m.r, u1 * cmax));
            FKAsymPe = float(CalculKappa(doc, FData.IfMaxG, m.x, m.r));
            icu = boucle(E::PourIcu, neutre, false, 1, xMax, rMax);
            icuLoop = true;
        }
        if (ipeMin > 0) {
            FData.IDG = float(ipeMin);
            FData.IfMaxG = float(ipeMax);
        }
        // The fault currents entered for an upstream board are its figures:
        // their loops give them back only to the rounding of the loops.
        if (FPeMinDesCourants)
            FData.IDG = idgDonne;
        if (FPeMaxDesCourants)
            FData.IfMaxG = ifMaxDonne;
        // The least fault current is the one the main board's circuits start
        // from: their loop at the board itself, taken by their own rule from
        // the loops the record hands them (network included), with or
        // without a protective conductor: through the PE, else the neutral
        // or the phases, the double fault's twice in IT. A supply given by
        // its currents or its loops at the main board (natures 3, 4) keeps
        // the figure of its PE loop, else of its neutral's (or phases') loop.
        const bool composants = nat == 1 || nat == 2 || nat == 5 || nat == 6 || nat == 7;
        const bool neutre = AvecNeutre(c);
        if (!batterie && composants) {
            const SourcePart p = BoucleDefautMinTableauPrincipal(doc, FData, !IsSecours());
            FData.IDG = float(IkDepuisRX(p.h, p.g, u1 * cmin));
        } else if (!batterie && !(ipeMin > 0)) {
            const TBoucle m = boucle(E::Mini, neutre, false, k, neutre ? b.XPhN : b.XPhPh, neutre ? b.R1PhN : b.R1PhPh);
            FData.IDG = float(IkDepuisRX(m.x, m.r, u1 * cmin));
        }
        // The fault loop closing through the earth network, and the contact
        // voltage it gives.
        const TTypeReseauTerre reseau = FData.ReseauTerre.TypeResTerre;
        if (reseau == TTypeReseauTerre::rt_MesureTe || reseau == TTypeReseauTerre::rt_CuNuTe) {
            const double umax = (batterie && code >= 221) ? cmax * FData.UTransfo : u1 * cmax;
            const double zMesure = FData.ReseauTerre.ZteMesure;
            if (reseau == TTypeReseauTerre::rt_MesureTe && zMesure > 0) {
                FData.IDG = float(u1 * cmin / zMesure);
                FData.IfMaxG = float(u1 * cmax / zMesure);
            } else {
                const TBoucleTerre t = BoucleTerre();
                const double rMin = FData.TFoncHTMax < 31 ? t.rMin1 : t.rMin2;
                TBoucle m = boucle(E::Mini, true, false, k, t.xMin, rMin);
                FData.IDG = float(IkDepuisRX(m.x, m.r, u1 * cmin));
                const bool amont = nat == 3 || nat == 4 || nat == 8;
                if (amont) {
                    m = boucle(E::Mini, true, false, k, t.xMin, t.rMin1);
                    FR1PhPeCum = float(m.r);
                    FXPhPeMinCum = float(m.x);
                }
                m = boucle(E::Maxi, true, false, 1, t.xMax, t.rMax);
                FData.IfMaxG = float(IkDepuisRX(m.x, m.r, umax));
                if (amont) {
                    FR0PhPeCum = float(m.r);
                    FXPhPeCum = float(m.x);
                    AppliqueValeursLiaison();
                }
            }
            const double uc = CalculZResTerre(doc, FData.ReseauTerre, FData.IDG, FData.IfMaxG);
            FData.UCCalc = int16_t(std::clamp<double>(std::nearbyint(std::isfinite(uc) ? uc : 0), 0, 32767));
        }
        if (batterie && code >= 221)
            a = FData.IfMaxG;
        else if (icuLoop)
            a = IkDepuisRX(icu.x, icu.r, u1 * cmax);
    }
    if (SansCourantDefaut()) {
        FIpPe = 0;
        FData.IDG = FData.IfMaxG = 0;
        FKAsymPe = 0;
        a = 0;
    }
    if (AvecNeutre(c)) {
        FData.ICCMaxMonoG = float(IkDepuisRX(FData.XPhNGMin, FData.R0PhNG, u3 * cmax));
        FData.ICCMonoG = float(IkDepuisRX(FData.XPhNG, FData.R1PhNG * coefR1, u3 * cmin));
        // The phase-neutral loop an incomer breaks.
        const TBoucle i = boucle(E::PourIcu, true, false, 1, b.XPhNMin, b.R0PhN);
        const double xG = f32(i.x), rG = f32(i.r);
        gI = IkDepuisRX(xG, rG, u3 * cmax);
        kG = CalculKappa(doc, gI, xG, rG);
    }
    if (can.DefVar.NrmFrequence != 0) {
        if (In(c, {5, 6, 10, 11})) {
            FData.ICCMaxG = FData.ICCMaxMonoG;
            FData.Ik2MaxG = 0;
            FData.IkForIcu = float(gI);
        } else {
            const double u = FData.Schema == 1 ? u3 / kSqrt3 : u3;
            FData.ICCMaxG = float(IkDepuisRX(FData.XPhG, FData.R0PhPhG / 2.0, u * cmax));
            FData.Ik2MaxG = CalculIk2MaxG(FData);
            // The three-phase loop an incomer breaks.
            const TBoucle i = boucle(E::PourIcu, false, Triphase(c), 1, b.XPh, b.R0PhPh / g);
            const double xF = f32(i.x), rF = f32(i.r * g);
            f = IkDepuisRX(xF, rF / 2, u * cmax);
            kF = CalculKappa(doc, f, xF, rF / 2);
            FKAsymPh = float(CalculKappa(doc, FData.ICCMaxG, FData.XPhG, FData.R0PhPhG / 2.0));
            FIpPh = FData.ICCMaxG * FKAsymPh;
            FData.Ip2SecHT = FData.Ik2MaxG * FKAsymPh;
            FData.n2SecHT = FKAsymPh;
            FData.Ik3MinG = float(IkDepuisRX(FData.XPhPhG / 2.0, FData.R1PhPhG / 2.0 * coefR1, u * cmin));
            FData.Ik2MinG = float(IkDepuisRX(FData.XPhPhG, FData.R1PhPhG * coefR1, kSqrt3 * u * cmin));
        }
        FKAsymNe = float(CalculKappa(doc, FData.ICCMaxMonoG, FData.XPhNGMin, FData.R0PhNG));
        FIpNe = FData.ICCMaxMonoG * FKAsymNe;
        FIpPe = FData.IfMaxG * FKAsymPe;
        if (FData.nSecHT == 0) {
            FData.nSecHT = FKAsymPh;
            FData.Ip3SecHT = FIpPh;
        }
        if (FData.n1SecHT == 0) {
            FData.n1SecHT = FKAsymNe;
            FData.Ip1SecHT = FIpNe;
        }
    } else {
        FData.ICCMonoG = float(FData.NbSourceMin * IkDepuisRX(0, FData.R1PhPhG * coefR1, u3 * cmin));
        const double u = code < 221 ? FData.UaVide : FData.UTransfo;
        FData.ICCMaxG = float(FData.NbSourceMax * IkDepuisRX(2.0 * FData.XPhG, FData.R0PhPhG, cmax * u));
        FData.Ik2MaxG = 0;
        gI = FData.ICCMonoG;
        f = FData.ICCMaxG;
    }
    if (parIk) {
        auto garde = [](float donne, float calcule) { return donne > 10 ? donne : calcule; };
        FData.ICCMaxG = garde(donnes[0], FData.ICCMaxG);
        FData.Ik2MinG = garde(donnes[1], FData.Ik2MinG);
        FData.ICCMaxMonoG = garde(donnes[2], FData.ICCMaxMonoG);
        FData.ICCMonoG = garde(donnes[3], FData.ICCMonoG);
    }
    const double ll = FData.Schema == 1 ? 2 / kSqrt3 : 1;
    FData.IkForIcu = float(std::max({f, ll * a, gI}));
    FIpForIcm = float(std::max({a * FKAsymPe * ll, f * kF, gI * kG}) / 1000);
}

double TSource::IkMonoBornesPE()
{
    CalculCumuls();
    AppliqueValeursLiaison();
    const bool a = GroupeA(FAffaire->FRecCan.DefVar.CODE_NORME);
    return GetIkMaxBornesSrces(true, FUVideMono, a ? FXPhPeC : 0, a ? FR1PhPeC : 0, FData.XPhPeG, FData.R1PhPeG);
}

} // namespace fer
