/*
 * Builds a supply's impedance magnitude from its voltage, power and short-circuit voltage, then
 * splits it into R and X by a fixed ratio, a catalogue power factor or the load losses.
 * CalculZGroupe picks the route from the standard's code and the catalogue item. The split helpers
 * write into `z` and return false when a square root would be negative. Xpe comes last, because
 * each coupling derives it from X.
 */
#include "calculation/source_impedances.h"

#include "document/project_document.h"

#include <cmath>

namespace fer {

namespace {

bool Regles1a80(int c) { return (c >= 1 && c <= 80) || (c >= 200 && c <= 220); }

bool Triphase(TContenu c)
{
    // Relies on the numbering of TContenu: 7 is 3PPEN, which stands apart from the other
    // three-phase contents.
    const uint8_t v = static_cast<uint8_t>(c);
    return (v >= 1 && v <= 4) || v == 7;
}

// √ of a difference that must not be negative; false when it is.
bool Racine(double a2, double b2, double& out)
{
    if (a2 - b2 < 0)
        return false;
    out = std::sqrt(a2 - b2);
    return true;
}

struct Split {
    double zd, z0;
    uint8_t couplage;
    bool regles1a80;
};

bool DefaultSplit(const Split& s, TZGroupe& z)
{
    z.R = 0.31 * s.zd;
    if (s.regles1a80)
        z.X = 0.95 * s.zd;
    else if (!Racine(s.zd * s.zd, z.R * z.R, z.X))
        return false;
    // Without a positive `ukr0`, z0 is 0, so coupling 4 is refused here as soon as R is above 0.
    if (s.couplage == 4 && !Racine(s.z0 * s.z0, z.R * z.R, z.X0))
        return false;
    return true;
}

bool CatalogueSplit(const Split& s, const TTypTR* tr, TZGroupe& z)
{
    double f = 0.3;
    // When DefaultSplit runs, its R and X are overwritten below; what remains of it is X0 and its
    // refusal.
    if (tr && tr->CosFi > 0 && tr->Rt == 0 && tr->Xt == 0) {
        f = tr->CosFi;
    } else if (!DefaultSplit(s, z)) {
        return false;
    }
    z.R = f * s.zd;
    z.X = std::sin(std::acos(f)) * s.zd;
    return true;
}

bool LossesSplit(TProjectDocument& doc, const Split& s, double sKva, int16_t u, double p, double uk, TContenu contenu,
                 TZGroupe& z)
{
    // The warning does not end the calculation; the refusal comes from Racine, when R exceeds zd.
    if (p > sKva * uk / 100)
        doc.Warning(QString(),
                    QString::asprintf("Erreur de saisie: Pkrt (%0.2f kW) ne peut pas être ≥ à Srt × Ukrt /100 (%0.2f kW)",
                                      p, sKva * uk / 100),
                    0, mtError);
    const uint8_t c = static_cast<uint8_t>(contenu);
    const double l = ((c >= 5 && c <= 6) || (c >= 8 && c <= 11)) ? 1.0 : 1.732050807;
    const double m = (c == 8 || c == 9) ? 2.0 : ((c == 5 || c == 6 || c == 10 || c == 11) ? 1.0 : 3.0);
    // 400 kVA at 400 V three-phase gives 577 A, so 4.6 kW of losses make R = 4600 / (577² × 3) =
    // 4.6 mΩ.
    const double in = sKva * 1000 / (double(u) * l);
    z.R = p * 1000 / (in * in * m);
    if (!Racine(s.zd * s.zd, z.R * z.R, z.X))
        return false;
    if (s.couplage == 4 && !Racine(s.z0 * s.z0, z.R * z.R, z.X0))
        return false;
    return true;
}

} // namespace

bool CalculZGroupe(TProjectDocument& doc, uint8_t caract, int16_t u, int numCatalogue, double s, double ucc,
                   double pkrt, bool forceCouplage1, TContenu contenu, uint8_t& couplage, TZGroupe& z, double ukr0)
{
    // Mode 5 keeps the entered impedances, and only Xpe is derived from them.
    if (caract != 5)
        z.R = z.X = z.X0 = 0;
    z.Xpe = 0;
    if (s == 0 || u == 0)
        return true;
    if (couplage < 1 || couplage > 4 || forceCouplage1 || !Triphase(contenu))
        couplage = 1;
    const int c = doc.FRecCan.DefVar.CODE_NORME;
    if (caract != 5) {
        const std::vector<TTypTR>& table = doc.FRecCan.DtaCons2.TabTR;
        // A number outside the catalogue leaves `tr` null; the given `ucc` and the default split
        // then serve.
        const TTypTR* tr = (caract == 1 && numCatalogue > 0 && numCatalogue <= int(table.size()))
                               ? &table[size_t(numCatalogue - 1)]
                               : nullptr;
        if (tr)
            ucc = tr->Ukr;
        // 400 V, 400 kVA and 4 % give 160000 × 4 / 100 / 400000 = 0.016 Ω.
        const double u2 = double(u) * double(u);
        Split sp{u2 * ucc / 100 / (s * 1000), (couplage == 4 && ukr0 > 0) ? u2 * ukr0 / 100 / (s * 1000) : 0.0,
                 couplage, Regles1a80(c)};
        bool ok = true;
        if (sp.regles1a80) {
            ok = tr ? CatalogueSplit(sp, tr, z) : DefaultSplit(sp, z);
        } else if (tr) {
            if (tr->Rt > 0 || tr->Xt > 0) {
                // The catalogue gives its impedances in mΩ.
                z.R = tr->Rt / 1000.0, z.X = tr->Xt / 1000.0;
            } else if (tr->Pkrt > 0) {
                ok = LossesSplit(doc, sp, s, u, tr->Pkrt, tr->Ukr, contenu, z);
            } else {
                ok = CatalogueSplit(sp, tr, z);
            }
        } else if (caract == 4 && pkrt > 0) {
            ok = LossesSplit(doc, sp, s, u, pkrt, ucc, contenu, z);
        } else {
            ok = DefaultSplit(sp, z);
        }
        if (!ok || !std::isfinite(z.R) || !std::isfinite(z.X)) {
            z.R = z.X = z.Xpe = 0;
            return false;
        }
    }
    const bool cenelec = ((c >= 81 && c <= 199) || c >= 221) && doc.FRecCan.DefVar.BCENELEC;
    // With X = 15 mΩ, coupling 2 gives 60 mΩ, or 75 mΩ when `cenelec` holds.
    switch (couplage) {
    case 2: z.Xpe = z.X * (cenelec ? 5.0 : 4.0); break;
    case 3: z.Xpe = z.X * (cenelec ? 0.7 : 0.8); break;
    case 4: z.Xpe = z.X * 2 / 3 + z.X0 / 3; break;
    default: z.Xpe = z.X; break;
    }
    return true;
}

} // namespace fer
