/*
 * Turns the power balance held by a `TCalBilanP` into new supply and circuit sizes, and stores the
 * result in the project. `AjusteBilan` works on the balance: it sizes a supply or the feeding
 * circuits for a wanted spare percentage, balances the phases and refills the grid lines.
 * `EcritBilan` commits: for the normal network, then the backup one if it exists, it recomputes
 * the balance, applies the supply's edits, then writes the feeding circuits and the distributions
 * behind them. `calc.FIsNormal` selects the network that lookups and calculations use, so whoever
 * flips it must restore it. Locked distributions may be changed in memory, but their records are
 * not written.
 */
#include "studies/powerbalance/power_balance_commands.h"
#include "document/balance_state.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "catalogues/puis_std.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_source.h"
#include "studies/phasebalance/balancing_commands.h"
#include "studies/common/distribution_fields.h"
#include "studies/common/phase_vectors.h"
#include "studies/powerbalance/power_balance_calc.h"
#include "studies/common/study_services.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace fer {

namespace {

constexpr double kRac3 = 1.732050807;

// Circuit kinds that feed a distribution and carry a consumption to size. Kind 10 is deliberately
// outside this set: `AjusteBilan` handles it apart, asking for a phase balancing instead of a new
// size.
bool EstDistribution(uint8_t kind) { return kind == 6 || kind == 7 || kind == 9; }

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The factor is 1 for a supply that isn't three-phase, so one formula linking power, voltage and
// current serves both cases.
double Triphase(TContenu nature) { return EstTriphase(nature) ? kRac3 : 1.0; }

// A value truncated to the hundredth, as the grid shows currents.
double Centiemes(float v) { return std::trunc(double(v) * 100.0) / 100.0; }

TSourceData* SourceDe(TProjectDocument& doc, bool normal)
{
    return normal ? doc.SourceNormale() : doc.SourceSecours();
}

// The index entry of a distribution (board list, else busbar trunkings).
TIdx* IndexDistribution(TProjectDocument& doc, const QString& repere)
{
    // Item numbers start at 1, so 0 or less means not found. The board list is searched first and
    // wins if both lists hold the same name.
    if (const int no = doc.Tableaux().NoItem(repere); no > 0)
        return doc.Tableaux().GetIdx(no);
    if (const int no = doc.KanaPrefs().NoItem(repere); no > 0)
        return doc.KanaPrefs().GetIdx(no);
    return nullptr;
}

// The index entry is optional: a name found in neither list still goes through `DistribARecalc`.
void MarqueARecalculer(TProjectDocument& doc, const QString& repere, uint8_t mode)
{
    if (TIdx* e = IndexDistribution(doc, repere))
        e->Etat = kEtatARecalculer;
    svc::DistribARecalc(doc, repere, mode);
}

// Mode 1 writes the normal network's limits, mode 3 the backup's, and mode 2 passes both tests and
// writes the same pair twice, once per network.
void SetAutorise(TDistRec& rec, uint8_t mode, float i, float p)
{
    for (bool secours : {false, true}) {
        if ((secours && mode == 1) || (!secours && mode == 3))
            continue;
        rec.SetIAutorise(secours, i);
        TBilanPuissance b = rec.Bilan(secours);
        b.PAutorise = p;
        rec.SetBilan(secours, b);
    }
}

void OptAdjustVersRecord(const TOptAdjust& o, TDistRec& rec)
{
    rec.SetAdjusted(bool(o.Adjusted));
    rec.SetDisponibilite(o.Disponibilite);
    rec.SetModeCalc(o.ModeCalc);
    rec.SetSJBAdjusted(bool(o.WithSJB));
}

// The adjustment entry paired with the distribution's item in the network computed.
TOptAdjust* OptAdjust(TCalBilanP& calc, const QString& repere)
{
    // `TabOptAdjust` runs parallel to `FDonDisBilan`, so an item's index serves both. It may be
    // shorter, hence the size check. The pointer refers to an element of the vector and must not
    // be kept across a resize. The result depends on `calc.FIsNormal` through `IndexDistrib`.
    std::vector<TOptAdjust>& tab = BalanceState(calc.FCurDoc).TabOptAdjust;
    const int k = calc.IndexDistrib(repere);
    return k >= 0 && size_t(k) < tab.size() ? &tab[size_t(k)] : nullptr;
}

void SetOptAdjust(TOptAdjust& o, const TAjustement& a)
{
    o.Disponibilite = a.Dispo;
    o.WithSJB = a.WithSJB;
    o.ModeCalc = a.ModeCalc;
    o.Adjusted = true;
}

// The returned pointer is into `calc.Lignes` and dies when the grid is filled again.
const TBilan* Ligne(const TCalBilanP& calc, const QString& repere)
{
    for (const TBilan& b : calc.Lignes)
        if (Same(b.Repere.text(), repere))
            return &b;
    return nullptr;
}

// ---------------------------------------------------------------- Ajuster

void AjusteSource(TCalBilanP& calc, const TAjustement& a)
{
    TProjectDocument& doc = calc.FCurDoc;
    const int m = calc.FIsNormal ? 1 : 0;
    const TSourceData* s = SourceDe(doc, calc.FIsNormal);
    // The first line is taken as the supply's main board, so an empty grid leaves nothing to size
    // from.
    if (!s || calc.Lignes.empty())
        return;
    // The ratio goes back to 100 % before sizing, so that an earlier reduced ratio doesn't inflate
    // the power. The ratio permitted for the new power is worked out last, since it depends on
    // that power.
    calc.RatioIn[size_t(m)] = 100;
    const float besoin = ValeurPourDispo(calc, calc.Lignes.front().Repere.text(), a.Dispo, true);
    const int p = PuissanceSourcePour(doc, s->FData, besoin, calc.RatioIn[size_t(m)]);
    // Zero means the power could not be computed; the current one is then kept.
    if (p > 0)
        calc.PSource[size_t(m)] = p;
    calc.RatioIn[size_t(m)] = RatioInMaxSource(doc, &s->FData, calc.PSource[size_t(m)]);
}

// The feeding circuit of a distribution sized for the wanted availability.
void AjusteCircuit(TCalBilanP& calc, TDonCirBil& c, float dispo)
{
    c.IbCalc = ValeurPourDispo(calc, c.RepAval, dispo, true);
    c.PuisCalc = ValeurPourDispo(calc, c.RepAval, dispo, false);
}

void MarqueAjustee(TCalBilanP& calc, const QString& repere, const TAjustement& a)
{
    TProjectDocument& doc = calc.FCurDoc;
    TDistRec rec;
    // The record must be read before the lock matters, and a locked distribution keeps its former
    // adjustment marks.
    if (!rec.Lit(doc, repere) || svc::IsDistribVerrouille(doc, repere))
        return;
    rec.SetAdjusted(true);
    rec.SetModeCalc(a.ModeCalc);
    rec.Ecrit(doc);
}

// ---------------------------------------------------------------- OK

// The supply's power and ratio edits into its record; true when it changed.
bool AppliqueSource(TCalBilanP& calc, bool normal, TRecSource& rec, bool options)
{
    // Changes the caller's `rec` only; the caller decides whether to store it. The main board's
    // adjustment options are written before the test for a change, so they are saved even when the
    // function returns false.
    TProjectDocument& doc = calc.FCurDoc;
    const int m = normal ? 1 : 0;
    const uint8_t mode = normal ? 1 : 3;
    int p = calc.PSource[size_t(m)];
    const float r = calc.RatioIn[size_t(m)];
    const QString tgbt = doc.TabSuivCir(rec.Repere.text());
    if (options && !tgbt.isEmpty()) {
        // The adjustment options of the supply's main board.
        TDistRec d;
        if (const TOptAdjust* o = OptAdjust(calc, tgbt); o && d.Lit(doc, tgbt) && !svc::IsDistribVerrouille(doc, tgbt)) {
            OptAdjustVersRecord(*o, d);
            d.Ecrit(doc);
        }
    }
    if (rec.PSource == p && rec.RatioIn == r)
        return false;
    // Sources of nature 3 and 4 keep the power exactly as entered. For the others it is replaced
    // by the standard power found for a copy of the record, and the current below is computed from
    // that replaced value.
    if (rec.NatSource != 3 && rec.NatSource != 4) {
        TRecSource copie = rec;
        copie.PSource = int16_t(p);
        p = svc::PuissanceStandard(doc, copie);
    }
    rec.PSource = int16_t(p);
    // Rated current from kVA and volts: one 100 kVA source at 400 V three-phase gives 1000 × 100 /
    // (400 × 1.732), about 144.3 A. A zero voltage gives 0 instead of a division by zero.
    rec.InConso = rec.UTransfo == 0 ? 0.0f
                                    : float(rec.NbSourceMax * 1000.0 * p / (rec.UTransfo * Triphase(rec.NatureAlim)));
    rec.RatioIn = r;
    rec.ARecalculer = true;
    TDistRec d;
    if (!tgbt.isEmpty() && d.Lit(doc, tgbt)) {
        // The main board may draw the supply's rated current (every source
        // counted once: the consumed current already holds all of them).
        d.SetIAutorise(!normal, rec.InConso);
        if (!svc::IsDistribVerrouille(doc, tgbt))
            d.Ecrit(doc);
        // Outside the lock test: a locked main board isn't written, but it is still marked for
        // recalculation.
        MarqueARecalculer(doc, tgbt, mode);
    }
    return true;
}

void EcritCircuit(TCalBilanP& calc, const TDonDistBil& item, int no, TRecCir& rec, bool sourceModifiee)
{
    TProjectDocument& doc = calc.FCurDoc;
    // A locked circuit stays untouched, and without the `PuisStd` catalogue no consumption text
    // can be made.
    if (rec.DataSais.Verrou || !doc.PuisStd)
        return;
    // The state before the edits, handed to `EcritCir` together with the new record.
    const TRecCir old = rec;
    // The power factor goes in before the consumption text is made, as the text is built from this
    // record. A zero means the balance has none to offer, and the circuit keeps its own.
    if (item.CosPhiM != 0)
        rec.DataSais.CosPhi = item.CosPhiM;
    rec.DataSais.Consommation.setText(doc.PuisStd->GetConsoText(rec, item.IAutorise).left(12));
    // The current is derived again from the text just stored, so the two agree after the cut to 12
    // characters. A result of 0.005 A or less counts as no load and the text is cleared.
    rec.DataResult.IBC = float(doc.PuisStd->GetIB(rec, 0));
    if (rec.DataResult.IBC <= 0.005f)
        rec.DataSais.Consommation.setText(QString());
    rec.DataResult.EtatCir = kEtatARecalculer;
    if (TIdx* e = doc.Circuits().GetIdx(no))
        e->Etat = kEtatARecalculer;
    // Skipped once a supply has changed in this commit, including during the later backup pass,
    // because the flag stays set.
    if (!sourceModifiee)
        MarqueARecalculer(doc, rec.CtrlX2.RepAval.text(), rec.DataSais.ModeCir);
    doc.EcritCir(no, rec, true, &old);
}

void EcritCircuitsEtDistributions(TCalBilanP& calc, bool sourceModifiee)
{
    TProjectDocument& doc = calc.FCurDoc;
    const bool normal = calc.FIsNormal;
    for (int no = 1; no <= int(calc.FTabCirBil.size()); ++no) {
        TDonCirBil& c = calc.FTabCirBil[size_t(no - 1)];
        if (!EstDistribution(c.TypeRec))
            continue;
        const int k = calc.IndexDistrib(c.RepAval);
        if (k < 0)
            continue;
        TDonDistBil& item = calc.FDonDisBilan[size_t(k)];
        // The circuit must belong to the same network as the item it feeds, or to both (mode 2).
        if (c.ModeCir != item.ModeAlim && c.ModeCir != 2)
            continue;
        const TDonDistBil* item2 = nullptr;
        // `IndexDistrib` follows `FIsNormal`, so the flag is flipped just long enough to find the
        // same distribution's item in the normal network. Leaving it flipped would send the rest
        // of the backup pass to the wrong items.
        if (!normal && c.ModeCir == 2) {
            calc.FIsNormal = true;
            const int k2 = calc.IndexDistrib(c.RepAval);
            calc.FIsNormal = false;
            if (k2 >= 0)
                item2 = &calc.FDonDisBilan[size_t(k2)];
        }
        const TOptAdjust* opt = OptAdjust(calc, c.RepAval);
        const TOptAdjust options = opt ? *opt : TOptAdjust{};
        const bool verrou = svc::IsDistribVerrouille(doc, c.RepAval);
        TDistRec d;
        const double autorise = Centiemes(item.IAutorise);
        // Currents are compared as the grid shows them: 10.004 and 10.009 both become 10.00 and
        // cause no write. A circuit that was blank is written whatever its current.
        if ((autorise > 0 && autorise != Centiemes(c.IbOrg)) || c.EtaitBlanc) {
            TRecCir rec{};
            if (!doc.LitCir(no, rec))
                continue;
            if (doc.PuisStd)
                doc.PuisStd->SetConso(rec);
            // The allowance is never left below the factored sum of the loads. `item` is a
            // reference, so the raised values also reach the distribution record further down.
            if (item.IAutorise < item.SigmaIFois) {
                item.IAutorise = item.SigmaIFois;
                item.PuiAutorise = item.SigmaPuiFois;
            }
            // A circuit shared by both networks is sized for the more demanding one: with 80 A in
            // backup and 100 A in normal, it takes the normal item.
            const TDonDistBil& use = item2 && item2->IAutorise > item.IAutorise ? *item2 : item;
            EcritCircuit(calc, use, no, rec, sourceModifiee);
            if (!d.Lit(doc, c.RepAval))
                continue;
            // `ConsoElec` takes no circuit argument, so it relies on the `PuisStd` calls made
            // earlier for this same circuit.
            if (c.TypeRec == 9 && !d.IsKan() && doc.PuisStd)
                d.R.Tab.BilanData.PTrBT = float(doc.PuisStd->ConsoElec());
            d.SetBilVide(c.BilDistVide);
            SetAutorise(d, c.ModeCir, item.IAutorise, item.PuiAutorise);
            if (opt)
                OptAdjustVersRecord(options, d);
            if (!verrou)
                d.Ecrit(doc);
        } else if (d.Lit(doc, c.RepAval) && d.BilVide() != c.BilDistVide) {
            // The current hasn't changed here, so just the empty-balance flag is brought into
            // line.
            d.SetBilVide(c.BilDistVide);
            if (!verrou)
                d.Ecrit(doc);
        }
    }
}

// The grid's edits of the distributions (designation, diversity factor, plan
// number, "= Ib"), after the phase balancing; the locked ones edited listed.
void EcritDistributions(TCalBilanP& calc, QStringList& verrouillees)
{
    TProjectDocument& doc = calc.FCurDoc;
    doc.Tableaux().SigmaIComplet();
    doc.KanaPrefs().SigmaIComplet();
    for (const TDonDistBil& item : calc.FDonDisBilan) {
        TDistRec d;
        if (!d.Lit(doc, item.Repere))
            continue;
        const bool verrou = svc::IsDistribVerrouille(doc, item.Repere);
        bool change = false;
        const bool kan = d.IsKan();
        // A board takes its diversity factor from the item whose network matches the board's own
        // mode, so its item in the other network can't overwrite it. A trunking has no such
        // condition.
        const bool foisonChange =
            item.KFois != d.KFoist() && (kan || item.ModeAlim == d.R.Tab.HorsData.ModeTab);
        if (item.BilDistVide != d.BilVide() || foisonChange) {
            change = true;
            if (!verrou) {
                d.SetBilVide(item.BilDistVide);
                // The diversity factor field of a board holds 0.1 at least.
                d.SetKFoist(kan ? item.KFois : std::max(item.KFois, 0.1f));
                if (kan)
                    d.R.Kan.HorsData.ErroneKan = 2;
                else
                    d.R.Tab.HorsData.ErroneTab = 2;
                MarqueARecalculer(doc, item.Repere, uint8_t(item.ModeAlim));
                // A main board's factor changes what its supply must deliver, so that supply is
                // flagged for recalculation too.
                if (!kan && doc.TabIsTGBTN(item.Repere))
                    if (TSourceData* s = doc.SourceNormale())
                        s->FData.ARecalculer = true;
                if (!kan && doc.TabIsTGBTS(item.Repere))
                    if (TSourceData* s = doc.SourceSecours())
                        s->FData.ARecalculer = true;
            }
        }
        // Cut to the stored length before comparing; otherwise a longer text would look changed
        // each time. A difference in letter case alone doesn't count for the designation, but does
        // for the plan number.
        const QString design = item.Design.left(50);
        if (design.compare(d.Design(), Qt::CaseInsensitive) != 0) {
            change = true;
            if (!verrou)
                d.SetDesign(design);
        }
        const QString plan = item.NumeroPlan.left(20);
        if (plan != d.NumeroPlan()) {
            change = true;
            if (!verrou)
                d.SetNumeroPlan(plan);
        }
        if (!change)
            continue;
        if (!verrou) {
            // One write covers the factor, designation and plan number changes gathered above.
            d.Ecrit(doc);
        } else if (!verrouillees.contains(item.Repere, Qt::CaseInsensitive)) {
            // The heading is sent once, ahead of the first locked distribution. The list also
            // prevents a second warning when a distribution has an item in each network.
            if (verrouillees.isEmpty())
                doc.Warning(QString(), QStringLiteral("Bilan de puissance"), 0, mtTrace);
            verrouillees << item.Repere;
            doc.Warning(item.Repere,
                        QStringLiteral("La distribution %1 est verrouillée.\r\nImpossible de d'enregistrer les "
                                       "modifications.")
                            .arg(item.Repere),
                        0, mtWarning);
        }
    }
}

} // namespace

float ValeurPourDispo(const TCalBilanP& calc, const QString& repere, float dispo, bool enCourant)
{
    const int k = calc.IndexDistrib(repere);
    // An unknown distribution yields this large value, not 0 or an error, so callers must not take
    // it for a real load.
    if (k < 0)
        return 100000;
    float f = 1 - dispo / 100;
    // A spare of 100 % would divide by zero; the 0.001 floor turns 80 A into 80000 A instead.
    if (f == 0)
        f = 0.001f;
    const TDonDistBil& d = calc.FDonDisBilan[size_t(k)];
    return (enCourant ? d.SigmaIFois : d.SigmaPuiFois) / f;
}

int PuissanceSourcePour(TProjectDocument& doc, const TRecSource& rec, float i, float ratio)
{
    // Zero tells the caller that no power can be derived. These tests also protect the division
    // below.
    if (rec.UTransfo == 0 || rec.NbSourceMax == 0 || ratio <= 0)
        return 0;
    // Volts and amperes to kVA per source: 400 V three-phase, 100 A, one source and a ratio of 100
    // % give 69.28, rounded to 69.
    const double p0 = std::nearbyint(rec.UTransfo * Triphase(rec.NatureAlim) * double(i) /
                                     (rec.NbSourceMax * 1000.0 * double(ratio) / 100.0));
    // The cap is applied while the value is still a double, which keeps a huge requested current
    // within `int` and within the 16-bit `PSource`.
    const int p = int(std::min(p0, 5000.0));
    if (rec.NatSource == 3 || rec.NatSource == 4)
        return p;
    TRecSource copie = rec;
    copie.PSource = int16_t(p);
    return int(std::nearbyint(svc::PuissanceStandard(doc, copie) * double(ratio) / 100.0));
}

float RatioInMaxSource(const TProjectDocument& doc, const TRecSource* rec, int p)
{
    // The limit concerns just sources of nature 6 under the French C15-100 setting; elsewhere the
    // full rated current is allowed.
    if (!rec || p <= 0 || !doc.FRecCan.DefVar.IsC15100France || rec->NatSource != 6)
        return 100;
    // Truncated to the hundredth of a percent, so the limit is not rounded up: 630 kVA gives 3968,
    // then 39.68 %. At 200 kVA the result would be 125 %, held at 100.
    const int t = int(250.0 / p * 10000);
    return t / 100.0f <= 100 ? t / 100.0f : 100.0f;
}

void AjusteBilan(TCalBilanP& calc, const TAjustement& a, int ligne, bool& equilAFaire)
{
    TProjectDocument& doc = calc.FCurDoc;
    const bool normal = calc.FIsNormal;
    const int m = normal ? 1 : 0;
    // A row outside the grid gives a default line, and the tests on `ligne` below then skip the
    // single-distribution work.
    const TBilan actif = ligne >= 0 && size_t(ligne) < calc.Lignes.size() ? calc.Lignes[size_t(ligne)] : TBilan{};
    // Copied because the grid is rebuilt at the end, while the names and empty flags are needed
    // throughout.
    const std::vector<TBilan> lignes = calc.Lignes;
    calc.InitCircuitsMode();
    if (a.Cible == TAjustement::Source) {
        AjusteSource(calc, a);
    } else if (a.Cible == TAjustement::ToutesDist) {
        // The options are set in a first loop because the circuit loop below reads `ModeCalc` back
        // from them.
        for (const TBilan& b : lignes)
            if (!b.BilDistVide)
                if (TOptAdjust* o = OptAdjust(calc, b.Repere.text()))
                    SetOptAdjust(*o, a);
        for (TDonCirBil& c : calc.FTabCirBil) {
            if (!EstDistribution(c.TypeRec) || !calc.DansMode(c.ModeCir))
                continue;
            const TBilan* b = Ligne(calc, c.RepAval);
            // A distribution with no line, an empty balance or no load gives nothing to size its
            // circuit from.
            if (!b || b->BilDistVide || b->SommeIB <= 0)
                continue;
            if (const TOptAdjust* o = OptAdjust(calc, c.RepAval); o && o->ModeCalc == 1)
                equilAFaire = true;
            AjusteCircuit(calc, c, a.Dispo);
        }
    } else if (ligne >= 0 && actif.SommeIB > 0 && !actif.BilDistVide) {
        const QString repere = actif.Repere.text();
        if (a.ModeCalc == 1)
            equilAFaire = true;
        if (TOptAdjust* o = OptAdjust(calc, repere))
            SetOptAdjust(*o, a);
        const int f = calc.CircuitAlimentation(repere);
        if (f >= 0) {
            TDonCirBil& c = calc.FTabCirBil[size_t(f)];
            if (c.TypeRec == 10)
                equilAFaire = true;
            else if (EstDistribution(c.TypeRec))
                AjusteCircuit(calc, c, a.Dispo);
        }
    }
    // The adjusted distributions marked, then the phases balanced again.
    doc.SetaEquilibrer(true);
    if (a.Cible == TAjustement::ToutesDist) {
        for (const TBilan& b : lignes)
            if (!b.BilDistVide)
                MarqueAjustee(calc, b.Repere.text(), a);
    } else if (ligne >= 0 && !actif.BilDistVide) {
        MarqueAjustee(calc, actif.Repere.text(), a);
    }
    // Records the network being adjusted in the shared balance state, and has to precede the phase
    // balancing.
    BalanceState(doc).ModeAlimActifPourBP = normal ? 0 : 1;
    EquilibrerPhases(&doc, false, true, true);
    equilAFaire = doc.FaEquilibrer;
    // The adjusted network is selected again before the balance is recomputed, and the grid is
    // filled last, since its lines come from that balance.
    calc.FIsNormal = normal;
    calc.CalculeBilan(false);
    calc.RemplitGrille(normal, calc.PSource[size_t(m)], calc.RatioIn[size_t(m)]);
}

void EcritBilan(TCalBilanP& calc, bool equilAFaire)
{
    TProjectDocument& doc = calc.FCurDoc;
    // The request to balance is noted before the passes and combined later with the caller's, so a
    // pending one isn't lost.
    const bool b = doc.FaEquilibrer;
    const bool normalAvant = calc.FIsNormal;
    QStringList verrouillees;
    bool sourceModifiee = false;
    const int passes = doc.SecoursExiste() ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const bool normal = pass == 0;
        const int m = normal ? 1 : 0;
        // The network as the window shows it: its edits and the lines they give.
        calc.FIsNormal = normal;
        // Each pass recomputes from the circuits upward, because the items and `Lignes` must match
        // the network about to be written.
        calc.InitCircuitsMode();
        calc.CalculeBilan(false);
        calc.RemplitGrille(normal, calc.PSource[size_t(m)], calc.RatioIn[size_t(m)]);
        if (TSourceData* s = SourceDe(doc, normal)) {
            // The edits go to a copy that replaces the live record only if `AppliqueSource`
            // reports a change.
            TRecSource copie = s->FData;
            if (AppliqueSource(calc, normal, copie, b || equilAFaire)) {
                if (copie.NatSource == 3 || copie.NatSource == 4)
                    copie.INTransfo = copie.INUaVide = copie.InConso;
                s->FData = copie;
                sourceModifiee = true;
            }
        }
        // Comes after the supply, so that the circuits see the updated `sourceModifiee`.
        EcritCircuitsEtDistributions(calc, sourceModifiee);
    }
    // A change to either supply writes both records, the backup one if that network exists.
    if (sourceModifiee) {
        doc.EcritSource(true);
        if (doc.SecoursExiste())
            doc.EcritSource(false);
    }
    doc.SetaEquilibrer(b || equilAFaire);
    doc.SetAffModified(true);
    if (equilAFaire || doc.FaEquilibrer) {
        EquilibrerPhases(&doc, false, true, true);
        // Follows the phase balancing, so the records are read back with its results before the
        // grid's edits are added.
        EcritDistributions(calc, verrouillees);
        doc.SetaEquilibrer(doc.FaEquilibrer);
    }
    // The passes moved this flag; the window's own network is put back.
    calc.FIsNormal = normalAvant;
    svc::CurDistSigmaI(doc);
    doc.SendDocActive(1343, 1, 0);
    // Sent only when at least two distributions were refused, after their individual warnings.
    if (verrouillees.size() >= 2)
        doc.Warning(QString(), QString(), 0, mtCustom);
}

} // namespace fer
