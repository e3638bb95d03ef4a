/*
 * Builds the power balance of the normal and backup networks from the project's boards, circuits
 * and supplies. Boards and circuits are first copied into two flat tables, FDonDisBilan and
 * FTabCirBil, which every later step reads and updates in place. Each board is then summed from
 * the deepest level up, so a feeder always meets a board below it that is already computed. The
 * supply's limit and the grid lines come last, since they read those sums. FIsNormal selects the
 * network being worked on and must be set before a computation, because the same board can have
 * one entry per network.
 */
#include "studies/powerbalance/power_balance_calc.h"
#include "document/balance_state.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "catalogues/puis_std.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/balance_unit.h"
#include "helpers/message_dialogs.h"
#include "records/rec_source.h"
#include "studies/phasebalance/balancing_rows.h"
#include "studies/phasebalance/distrib_list.h"
#include "studies/common/distribution_fields.h"
#include "studies/common/phase_vectors.h"
#include "studies/common/study_services.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

constexpr float kRac3Bilan = 1.732050807f;

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Kind 7 is looked up in KanaPrefs throughout, kinds 6 and 9 in Tableaux.
bool EstDistribution(uint8_t kind) { return kind == 6 || kind == 7 || kind == 9; }

float Sinus(float cos)
{
    // ValideCircuit accepts power factors up to 2, and acos of a value above 1 is not a number.
    // With the clamp, 1.2 counts as 1 and gives a sine of 0. The result is never negative.
    const float c = std::clamp(cos, -1.0f, 1.0f);
    return std::sin(std::acos(c));
}

// 1 / √(1 + (s / c)²); 0 when it cannot be computed.
float FacteurPuissance(float s, float c)
{
    if (c == 0)
        return 0;
    // With s = 3 and c = 4, t is 0.75 and the result 0.8. Squaring drops the sign, so a negative
    // reactive sum gives the same factor as a positive one.
    const float t = s / c;
    const float p = 1.0f / std::sqrt(1.0f + t * t);
    return std::isfinite(p) ? p : 0.0f;
}

} // namespace

TCalBilanP::TCalBilanP(TProjectDocument& doc, bool avecMessage) : FCurDoc(doc), FAvecAlerte(avecMessage)
{
    FUnite = UniteElecBilan(doc.FOptCalc.OptBilanPuis);
    Avertir = [this](const QString& text) {
        MessageDlgEx(text, mtWarning, mbOK, 0, FCurDoc.HostWidget());
    };
    // Index 1 is the normal supply and 0 the backup one. An absent supply leaves its entry as it
    // was.
    for (bool normal : {false, true})
        if (const TRecSource* s = Source(normal))
            PSource[normal ? 1 : 0] = s->PSource;
    // The order matters: AjouteDistribution copies the level that CalculeNiveaux left in the
    // index, and ChargeCircuits reads BilDistVide from the boards already loaded.
    CalculeNiveaux();
    ChargeDistributions();
    ChargeCircuits();
    TSourceData* secours = doc.SourceSecours();
    if (doc.SecoursExiste() && secours && !secours->FData.Repere.isEmpty()) {
        // CalculeDistribution reads this flag to find a board's feeding circuit, so it is set
        // before the computation and not left to RemplitGrille.
        FIsNormal = false;
        const QString tgbt = doc.RepereTGBTS();
        const int no = doc.Tableaux().NoItem(tgbt);
        const TIdx* e = no > 0 ? doc.Tableaux().GetIdx(no) : nullptr;
        if (e && (e->Distrib.ModeSecTab == 2 || e->Distrib.ModeSecTab == 3)) {
            CalculeBilan(avecMessage);
            RemplitGrille(false, PSource[0], RatioIn[0]);
        }
    }
    // The normal network goes last. RemplitGrille clears Lignes on each call, so the object ends
    // construction with the normal network's lines and with FIsNormal true.
    FIsNormal = true;
    CalculeBilan(avecMessage);
    RemplitGrille(true, PSource[1], RatioIn[1]);
}

const TRecSource* TCalBilanP::Source(bool normal) const
{
    const TSourceData* s = normal ? FCurDoc.SourceNormale() : FCurDoc.SourceSecours();
    return s ? &s->FData : nullptr;
}

// ValideCircuit returns codes 1, 2, 3 and 5. The summing methods tolerate code 4: it does not stop
// a board's computation. An unlisted code gives an empty text.
QString TCalBilanP::TexteErreur(int code)
{
    switch (code) {
    case 1: return QStringLiteral("Cosinus φ invalide");
    case 2: return QStringLiteral("K util invalide");
    case 3: return QStringLiteral("Pas de récepteur");
    case 4: return QStringLiteral("Consommation invalide");
    case 5: return QStringLiteral("Pas de contenu");
    case 8: return QStringLiteral("Erreur unifilaire");
    case 9: return QStringLiteral("Cosinus φ tableau nul");
    case 10: return QStringLiteral("Aucun circuit");
    default: return QString();
    }
}

// ---------------------------------------------------------------- items

void TCalBilanP::NiveauxAval(const QString& repere, int niveau, bool normal, int depth)
{
    // A loop of distributions feeding one another ends the walk.
    if (depth > 256)
        return;
    TListCircuits& circuits = FCurDoc.Circuits();
    for (int i = 1; i <= circuits.Count(); ++i) {
        const TIdx* e = circuits.GetIdx(i);
        if (!e || !EstDistribution(e->Recept) || !e->Cir.TabAmont.equals(repere, Qt::CaseInsensitive))
            continue;
        TAfrListItems& list = e->Recept == 7 ? static_cast<TAfrListItems&>(FCurDoc.KanaPrefs())
                                             : static_cast<TAfrListItems&>(FCurDoc.Tableaux());
        const int no = list.NoItem(e->Cir.RepAval.text());
        TIdx* d = no > 0 ? list.GetIdx(no) : nullptr;
        // A level is only ever raised, so a board reached by several paths keeps the longest.
        // Reached at level 1 and later at level 3, it ends at 3 and the boards below it are walked
        // again. That is what guarantees it is computed before each board that feeds it.
        if (!d || d->Distrib.NivTab > niveau + 1)
            continue;
        d->Distrib.NivTab = int16_t(niveau + 1);
        int& der = normal ? FDerNivNormal : FDerNivSecours;
        der = std::max(der, niveau + 1);
        NiveauxAval(d->Repere.text(), niveau + 1, normal, depth + 1);
    }
}

void TCalBilanP::CalculeNiveaux()
{
    // The reset is required because NiveauxAval never lowers a level: without it, a circuit moved
    // higher up would leave its board at the old depth. Both walks then share NivTab, so a board
    // ends with its deepest level over the two networks.
    for (TAfrListItems* list : {static_cast<TAfrListItems*>(&FCurDoc.Tableaux()),
                                static_cast<TAfrListItems*>(&FCurDoc.KanaPrefs())})
        for (int i = 1; i <= list->Count(); ++i)
            if (TIdx* e = list->GetIdx(i))
                e->Distrib.NivTab = 0;
    FDerNivNormal = FDerNivSecours = 0;
    TListTableaux& tabs = FCurDoc.Tableaux();
    const TRecSource* normale = Source(true);
    for (int i = 1; normale && i <= tabs.Count(); ++i) {
        const TIdx* e = tabs.GetIdx(i);
        if (e && Same(e->Distrib.AmontN.text(), normale->Repere.text())) {
            NiveauxAval(e->Repere.text(), 0, true, 0);
            // The main board itself stays at level 0. The increment turns the deepest level into a
            // count: a main board with one board below it gives 2. CalculeBilan therefore starts
            // at a level that holds no board, which costs one empty pass.
            ++FDerNivNormal;
            break;
        }
    }
    const TRecSource* secours = Source(false);
    if (secours && secours->Schema != 0)
        for (int i = 1; i <= tabs.Count(); ++i) {
            const TIdx* e = tabs.GetIdx(i);
            if (e && Same(e->Distrib.AmontS.text(), secours->Repere.text()) &&
                (e->Distrib.ModeSecTab == 2 || e->Distrib.ModeSecTab == 3)) {
                NiveauxAval(e->Repere.text(), 0, false, 0);
                ++FDerNivSecours;
                break;
            }
        }
}

// Appends one entry to FDonDisBilan and one to TabOptAdjust, so both lists keep the same order and
// the same indexes. `mode` is the network the entry counts in, 1 for normal and 3 for backup;
// `modeAlim` is how the board is fed, where 2 means by both.
void TCalBilanP::AjouteDistribution(const QString& repere, uint8_t recept, uint8_t mode, uint8_t modeAlim)
{
    TDistRec rec;
    // An unreadable board leaves before either list grows, which keeps them aligned.
    if (!rec.Lit(FCurDoc, repere))
        return;
    TDonDistBil d;
    d.Recept = recept;
    d.Repere = repere;
    d.ModeAlim = modeAlim;
    d.CurrentMode = mode;
    d.Design = rec.Design();
    d.Contenu = rec.Contenu();
    // 1 is neutral. For a board behind a transformer the ratio scales every current added to the
    // board's sums, and CalculeDistribution divides the voltage by it to match.
    d.KrBTBT = 1;
    if (!rec.IsKan() && FCurDoc.Tableaux().IsTransfo(repere)) {
        d.Contenu = ContenuCirAmontTransfo(FCurDoc, repere, modeAlim, rec.Contenu());
        d.KrBTBT = RapportTransfoAmont(FCurDoc, repere, rec.Mode());
    }
    d.Tension = rec.Us();
    d.kUtil = 1;
    d.KFois = rec.KFoist();
    TAfrListItems& list = rec.IsKan() ? static_cast<TAfrListItems&>(FCurDoc.KanaPrefs())
                                      : static_cast<TAfrListItems&>(FCurDoc.Tableaux());
    const int no = list.NoItem(repere);
    if (const TIdx* e = no > 0 ? list.GetIdx(no) : nullptr)
        d.Niveau = e->Distrib.NivTab;
    d.NumeroPlan = rec.NumeroPlan();
    d.BilDistVide = rec.BilVide();
    // What the distribution's feeding circuit or supply gave when the balance was built.
    bool etaitA0 = false;
    TRecCir cir{};
    const QString amont = rec.CircAmont(mode == 3);
    if (FCurDoc.Circuits().NoItem(amont) > 0 && FCurDoc.LitCir(amont, cir)) {
        etaitA0 = cir.DataResult.IBC <= 0.002f;
    } else if (const TRecSource* s = Source(modeAlim == 1 || modeAlim == 2)) {
        // Without a feeding circuit the board hangs on a supply. It then counts as unpowered when
        // the supply's power or its current is practically zero.
        etaitA0 = s->PSource <= 0.002f || s->INTransfo <= 0.002f;
    }
    FDonDisBilan.push_back(d);
    TOptAdjust o{};
    o.EtaitA0 = etaitA0;
    o.RepDist.setText(repere.left(25));
    o.ModeAlime = modeAlim;
    const float dispo = rec.Disponibilite();
    // A stored availability of practically zero means none was set for this board, and the
    // document's general value is used.
    o.Disponibilite = dispo < 0.00001f ? float(FCurDoc.FOptCalc.OptBilanPuis.DispoBP) : dispo;
    o.ModeCalc = rec.ModeCalc();
    o.WithSJB = rec.SJBAdjusted();
    BalanceState(FCurDoc).TabOptAdjust.push_back(o);
}

void TCalBilanP::ChargeDistributions()
{
    // Both lists are emptied together, as their entries correspond by index.
    FDonDisBilan.clear();
    BalanceState(FCurDoc).TabOptAdjust.clear();
    TListTableaux& tabs = FCurDoc.Tableaux();
    const TRecSource* normale = Source(true);
    const TRecSource* secours = Source(false);
    const TSourceData* sd = FCurDoc.SourceSecours();
    for (int i = 1; i <= tabs.Count(); ++i) {
        const TIdx* e = tabs.GetIdx(i);
        if (!e)
            continue;
        if (normale && Same(e->Distrib.AmontN.text(), normale->Repere.text()))
            AjouteDistribution(e->Repere.text(), 6, 1, e->Distrib.ModeSecTab);
        if (sd && sd->ScrExiste() && secours && Same(e->Distrib.AmontS.text(), secours->Repere.text()))
            AjouteDistribution(e->Repere.text(), 6, 3, e->Distrib.ModeSecTab);
    }
    TListCircuits& circuits = FCurDoc.Circuits();
    for (int i = 1; i <= circuits.Count(); ++i) {
        const TIdx* e = circuits.GetIdx(i);
        if (!e || !EstDistribution(e->Recept))
            continue;
        const QString aval = e->Cir.RepAval.text();
        // A circuit present in both networks gives its board two entries, with CurrentMode 1 and 3
        // and the same ModeAlim of 2. IndexDistrib tells them apart by CurrentMode, so each
        // network keeps its own sums.
        if (e->Cir.ModeCir == 2) {
            AjouteDistribution(aval, e->Recept, 1, 2);
            AjouteDistribution(aval, e->Recept, 3, 2);
        } else {
            AjouteDistribution(aval, e->Recept, e->Cir.ModeCir, e->Cir.ModeCir);
        }
    }
}

void TCalBilanP::ChargeCircuits()
{
    TListCircuits& circuits = FCurDoc.Circuits();
    // One entry per circuit, with circuit number `no` at index no - 1. A circuit that cannot be
    // read keeps its default entry instead of being dropped, since CalculeDistribution finds a
    // feeder by its number.
    FTabCirBil.assign(size_t(std::max(0, circuits.Count())), TDonCirBil{});
    for (int no = 1; no <= circuits.Count(); ++no) {
        TDonCirBil& c = FTabCirBil[size_t(no - 1)];
        TRecCir rec{};
        if (!FCurDoc.LitCir(no, rec))
            continue;
        // A circuit not calculated yet draws what its consumption gives, as
        // the phase balancing counts it: a feeder whose power was typed keeps
        // it (only a feeder without a consumption of its own takes its board's).
        CourantAvantCalcul(FCurDoc, no, rec);
        const TCirDataSais& s = rec.DataSais;
        c.DistAm = s.TabAmont.text();
        c.Repere = s.RepCir.text();
        c.ModeCir = s.ModeCir;
        c.Contenu = s.CabContenu;
        c.TypeRec = s.TypRecepteur;
        c.NbRecept = s.NbRecept;
        c.Consommation = s.Consommation.text().left(12);
        c.IDPuisStd = rec.IDPuisStd;
        c.UsePStd = rec.UsePStd;
        if (EstDistribution(c.TypeRec) || c.TypeRec == 10) {
            if (c.TypeRec != 10) {
                const QString aval = rec.CtrlX2.RepAval.text();
                bool normale = false, secours = false;
                for (int j = 1; j <= circuits.Count(); ++j) {
                    const TIdx* e = circuits.GetIdx(j);
                    if (!e || !e->Cir.TabAmont.equals(aval, Qt::CaseInsensitive))
                        continue;
                    // Mode 2 counts for both networks. A board with circuits of mode 1 only gives
                    // IsVide 0x0001, and one with no circuit at all gives 0x0101.
                    normale = normale || e->Cir.ModeCir == 1 || e->Cir.ModeCir == 2;
                    secours = secours || e->Cir.ModeCir == 2 || e->Cir.ModeCir == 3;
                }
                // Low byte: no circuit in the backup network; high byte: in the normal one.
                c.IsVide = uint16_t((secours ? 0 : 1) | (normale ? 0 : 0x100));
                for (const TDonDistBil& d : FDonDisBilan)
                    if (Same(d.Repere, aval)) {
                        c.BilDistVide = d.BilDistVide;
                        break;
                    }
            }
            if (rec.DataResult.IBC < 0.01f && FCurDoc.PuisStd) {
                // `s` refers to rec.DataSais, so the text written here is what the tests on
                // s.Consommation see further down. c.Consommation was copied earlier and keeps the
                // text as entered.
                rec.DataSais.Consommation.setText(FCurDoc.PuisStd->GetConsoText(rec, rec.DataResult.IBC));
                c.EtaitBlanc = true;
            }
        }
        c.CosPhi = s.CosPhi;
        c.kUtil = s.kUtil;
        c.IbCalc = rec.DataResult.IBC;
        c.PuisCalc = rec.PuisCir;
        c.JdbAmont = s.JdbAmont.text();
        c.RepAval = rec.CtrlX2.RepAval.text();
        c.ContenuRecepteur = rec.ContenuRecepteur;
        c.KSimult = s.KSimult;
        c.JdBAval = rec.CtrlX2.JdBAval.text();
        // The consumption through the standard powers.
        if (!s.Consommation.isEmpty() && FCurDoc.PuisStd) {
            TPuisStd& ps = *FCurDoc.PuisStd;
            // SetConso loads the circuit into the standard-power table, so it has to come before
            // the identifier and the current are read back.
            ps.SetConso(rec);
            c.IDPuisStd = ps.IDPuisStd();
            c.IbCalc = float(ps.GetIB(rec, 0));
            // A consumption in VA or kVA keeps the circuit's power factor: the
            // board's sums are the calculation's (its current composed with
            // the circuit's cos φ), in every column.
            c.CosPhiReel = rec.DataSais.CosPhi;
            c.PuisCalc = rec.PuisCir;
            // A feeder draws the current the calculation gave it, not the one
            // read back from its consumption text (rounded to a tenth of its
            // unit when the balancing wrote it): its power follows.
            const float calcule = rec.DataResult.IBC;
            if (EstDistribution(c.TypeRec) && calcule >= 0.01f && c.IbCalc > 0) {
                // The power is scaled before IbCalc is replaced, because the ratio needs the old
                // current. With 100 A read back and 98 A calculated, the power is multiplied by
                // 0.98.
                c.PuisCalc *= calcule / c.IbCalc;
                c.IbCalc = calcule;
            }
            // These copies are what InitCircuitsMode and LigneBilan restore after a computation
            // has overwritten the working values.
            c.IbOrg = c.IbCalc;
            c.PuisOrig = c.PuisCalc;
            c.CosPhiOrg = c.CosPhi;
        } else if (!s.Consommation.isEmpty()) {
            // Without the standard-power table (an installation without the
            // catalogue databases) the consumption is not read again: the
            // calculation's own current and power stand for it.
            c.IDPuisStd = 0;
            c.CosPhiReel = c.CosPhiOrg = c.CosPhi;
            c.IbOrg = c.IbCalc;
            c.PuisOrig = c.PuisCalc;
        } else {
            c.IDPuisStd = 0;
            c.CosPhiReel = c.PuisCalc = c.IbOrg = c.PuisOrig = c.CosPhiOrg = 0;
        }
    }
}

// Prepares the circuits for the network selected. A feeder takes the authorised current and power
// of its board, any other circuit its original ones. A feeder outside this network, or whose board
// has no entry in it, keeps its present values.
void TCalBilanP::InitCircuitsMode()
{
    for (TDonCirBil& c : FTabCirBil) {
        if (EstDistribution(c.TypeRec)) {
            const int k = IndexDistrib(c.RepAval);
            if (k >= 0 && DansMode(c.ModeCir)) {
                c.IbCalc = FDonDisBilan[size_t(k)].IAutorise;
                c.PuisCalc = FDonDisBilan[size_t(k)].PuiAutorise;
            }
        } else {
            c.IbCalc = c.IbOrg;
            c.PuisCalc = c.PuisOrig;
        }
    }
}

// Returns a zero-based index in FDonDisBilan for the current network only, or -1 for an empty or
// unknown name. The first match wins.
int TCalBilanP::IndexDistrib(const QString& repere) const
{
    if (repere.isEmpty())
        return -1;
    for (size_t k = 0; k < FDonDisBilan.size(); ++k)
        if (FDonDisBilan[k].CurrentMode == Mode() && Same(FDonDisBilan[k].Repere, repere))
            return int(k);
    return -1;
}

// Finds the first circuit of the current network that feeds the board. The result is a zero-based
// index in FTabCirBil, not a circuit number; -1 means no circuit feeds it, as for a board placed
// directly on a supply.
int TCalBilanP::CircuitAlimentation(const QString& repere) const
{
    for (size_t i = 0; i < FTabCirBil.size(); ++i)
        if (Same(FTabCirBil[i].RepAval, repere) && !repere.isEmpty() && DansMode(FTabCirBil[i].ModeCir))
            return int(i);
    return -1;
}

// ---------------------------------------------------------------- computation

void TCalBilanP::CalculeBilan(bool avecMessage)
{
    // The larger of the two depths is needed for either network, because a board's level may have
    // been raised by the walk of the other one.
    const int niveauMax = std::max(FDerNivNormal, FDerNivSecours);
    for (int niveau = niveauMax; niveau >= 0; --niveau)
        for (TDonDistBil& d : FDonDisBilan) {
            if (d.Niveau != niveau || d.CurrentMode != Mode())
                continue;
            const int code = CalculeDistribution(d, avecMessage);
            if (code != 0 && FAvecAlerte && Avertir)
                Avertir(QStringLiteral("Erreur bilan de puissance\r%1").arg(TexteErreur(code)));
        }
}

// Does more than check: it normalises the circuit's values in place and, for a feeder, hands its
// current and power to the board below as authorised values. CalculeDistribution also calls it for
// that effect alone.
int TCalBilanP::ValideCircuit(TDonCirBil& c)
{
    if (c.TypeRec < 1 || c.TypeRec > 11)
        return 3;
    // A circuit without conductors is valid and draws nothing. Its factors become 1, and the
    // remaining checks are skipped.
    if (c.Contenu == TContenu::tcNeant) {
        c.CosPhi = c.kUtil = 1;
        c.IbCalc = c.PuisCalc = 0;
        c.KSimult = 1;
        return 0;
    }
    if (c.TypeRec == 11) {
        c.CosPhi = c.kUtil = c.IbCalc = c.PuisCalc = c.KSimult = 0;
        return 0;
    }
    if (int(c.Contenu) < 1 || int(c.Contenu) > 9)
        return 5;
    // A receiver count out of range is corrected to 1, while a power factor or use factor out of
    // range rejects the circuit.
    if (c.NbRecept < 1 || c.NbRecept > 99)
        c.NbRecept = 1;
    if (c.CosPhi < 0 || c.CosPhi > 2)
        return 1;
    if (c.kUtil < 0 || c.kUtil > 2)
        return 2;
    if (EstDistribution(c.TypeRec)) {
        const int k = IndexDistrib(c.RepAval);
        if (k >= 0) {
            FDonDisBilan[size_t(k)].IAutorise = c.IbCalc;
            FDonDisBilan[size_t(k)].PuiAutorise = c.PuisCalc;
        }
    }
    return 0;
}

// Adds one circuit to the board's three pairs of sums: plain, with diversity, and with diversity
// at the real power factor. `vide` turns false once a circuit is accepted; an error or a circuit
// of kind 10 leaves it unchanged.
int TCalBilanP::AjouteCircuit(TDonDistBil& d, TDonCirBil& c, bool& vide)
{
    const int code = ValideCircuit(c);
    if (IndexDistrib(d.Repere) < 0 || (code != 0 && code != 4) || c.TypeRec == 10)
        return code;
    vide = false;
    const float i = c.IbCalc, ku = c.kUtil, ks = c.KSimult, kr = d.KrBTBT, cos = c.CosPhi, sin = Sinus(cos);
    const float cr = c.CosPhiReel, sr = Sinus(cr);
    // The sums hold three times a phase current, and CalculeDistribution divides by 3. On a
    // three-phase board a 30 A phase-neutral circuit counts as 30, hence 10 A per phase, a 30 A
    // three-phase one as 90, hence 30 A. On other boards each circuit takes 3, so the division
    // gives the plain total back.
    float m = 3;
    if (EstTriphase(d.Contenu)) {
        if (c.Contenu == TContenu::tcPNT || c.Contenu == TContenu::tcPN)
            m = 1;
        else if (c.Contenu == TContenu::tc2P || c.Contenu == TContenu::tc2PT)
            m = std::sqrt(3.0f);
    }
    // Kind 8 only lowers the reactive sums, with neither simultaneity nor diversity applied, and
    // adds no active current. The sums can become negative here.
    if (c.TypeRec == 8) {
        d.ISin -= i * m * ku * kr;
        d.ISinFois -= i * m * ku * kr;
        d.ISinReel -= sr * i * m * ku * kr;
        return code;
    }
    d.ICos += i * m * cos * ku * kr;
    d.ISin += sin * i * m * ku * kr;
    float w = 1;
    // A circuit on a secondary busbar takes the simultaneity factor of the circuit feeding that
    // busbar on the same board, in place of the board's diversity factor. When no such circuit is
    // found, it stays in the plain sums only.
    if (!c.JdbAmont.isEmpty()) {
        const TDonCirBil* feeder = nullptr;
        for (const TDonCirBil& f : FTabCirBil)
            if (Same(f.JdBAval, c.JdbAmont) && Same(f.DistAm, c.DistAm)) {
                feeder = &f;
                break;
            }
        if (!feeder)
            return code;
        w = feeder->KSimult;
    } else {
        w = c.BilDistVide ? 1.0f : d.KFois;
    }
    // For 10 A at cos φ 0.8, three-phase, with ks 0.5, w 0.9 and the other factors at 1: 10 × 3 ×
    // 0.8 × 0.5 × 0.9 = 10.8, against 24 in the plain sum.
    d.ICosFois += i * m * cos * ku * ks * kr * w;
    d.ISinFois += sin * i * m * ku * ks * kr * w;
    d.ICosReel += i * m * cr * ku * ks * kr * w;
    d.ISinReel += sr * i * m * ku * ks * kr * w;
    return code;
}

int TCalBilanP::CalculeDistribution(TDonDistBil& d, bool avecMessage)
{
    // The sums are accumulated below, so they restart from zero; otherwise a second computation
    // would add to the first.
    d.ICos = d.ISin = d.ICosFois = d.ISinFois = d.ICosReel = d.ISinReel = 0;
    float sigmaI = 0, sigmaIFois = 0, cosReel = 1, p = 0, pF = 0;
    bool vide = true;
    int code = 0;
    for (TDonCirBil& c : FTabCirBil) {
        if (!DansMode(c.ModeCir) || !Same(c.DistAm, d.Repere))
            continue;
        if (!EstDistribution(c.TypeRec)) {
            // Such a board is not summed from its own circuits: LigneBilan fills its figures from
            // its feeding circuit or supply.
            if (d.BilDistVide)
                continue;
            code = AjouteCircuit(d, c, vide);
            if (code != 0 && code != 4)
                break;
        } else if (c.BilDistVide) {
            // The board below has no sums to pass on, so its feeder is counted like a load, with
            // its own consumption.
            code = AjouteCircuit(d, c, vide);
        } else {
            const int k = IndexDistrib(c.RepAval);
            if (k < 0)
                continue;
            const TDonDistBil& aval = FDonDisBilan[size_t(k)];
            // A single-phase board counted each of its circuits three times over, so its sums are
            // divided by 3 on entering a three-phase board. 30 A there is held as 90 and enters as
            // 30, just as a phase-neutral circuit of 30 A would.
            float div = 1;
            if (EstTriphase(d.Contenu)) {
                if (EstMonophase(aval.Contenu))
                    div = 3;
                else if (EstBiphase(aval.Contenu))
                    div = std::sqrt(3.0f);
            }
            const float f = d.KrBTBT * aval.kUtil / div;
            d.ICos += f * aval.ICos;
            d.ISin += f * aval.ISin;
            d.ICosFois += f * aval.ICosFois;
            d.ISinFois += f * aval.ISinFois;
            d.ICosReel += f * aval.ICosReel;
            d.ISinReel += f * aval.ISinReel;
            // A board below that draws no active current does not by itself make this one
            // non-empty.
            if (d.ICosFois > 0)
                vide = false;
        }
    }
    // The feeding circuit gives the distribution its authorised values.
    if ((code == 0 || code == 4) && (FCurDoc.Tableaux().NoItem(d.Repere) > 0 || FCurDoc.KanaPrefs().NoItem(d.Repere) > 0)) {
        TDistRec rec;
        if (rec.Lit(FCurDoc, d.Repere)) {
            const QString amont = rec.IsKan() ? rec.CircAmont(false) : rec.CircAmont(!FIsNormal);
            const int no = FCurDoc.Circuits().NoItem(amont);
            // The return code is ignored: the call is made to copy the feeder's current and power
            // into IAutorise and PuiAutorise.
            if (no > 0 && size_t(no) <= FTabCirBil.size())
                ValideCircuit(FTabCirBil[size_t(no - 1)]);
        }
    }
    if (!vide) {
        // Negative means more reactive current is compensated than drawn. The user is warned, but
        // the computation goes on.
        if (d.ISinFois < 0 && avecMessage && Avertir)
            Avertir(QStringLiteral("%1 :\r%2").arg(d.Repere, QStringLiteral("Puissance réactive trop importante.")));
        p = FacteurPuissance(d.ISin, d.ICos);
        // This equals the length of the vector divided by 3. With ICos 240 and ISin 180, p is 0.8
        // and the current 240 / 2.4 = 100 A, the same as √(240² + 180²) / 3.
        if (p > 0)
            sigmaI = d.ICos / (3 * p);
        pF = FacteurPuissance(d.ISinFois, d.ICosFois);
        if (pF > 0)
            sigmaIFois = d.ICosFois / (3 * pF);
        if (d.ICosReel > 0)
            cosReel = FacteurPuissance(d.ISinReel, d.ICosReel);
    }
    if (vide || (code != 0 && code != 4)) {
        // An empty or rejected board is fully zeroed, partial sums included, so that it adds
        // nothing to the board above. Its authorised values are kept. An empty board is not an
        // error in itself and logs nothing.
        d.SigmaPui = d.SigmaIFois = d.SigmaPuiFois = d.SigmaI = d.CosPhiM = 0;
        d.ICos = d.ISin = d.ICosFois = d.ISinFois = d.ICosReel = d.ISinReel = 0;
        if (code != 0 && code != 4)
            FCurDoc.LogLine(d.Repere, QStringLiteral("Erreur bilan de puissance : %1").arg(TexteErreur(code)),
                            mtWarning);
        return code;
    }
    d.SigmaIFois = sigmaIFois;
    d.SigmaI = sigmaI;
    float r = 1;
    TContenu contenuAlim = d.Contenu;
    // For kind 9 the power is worked out with the feeder's conductors and the ratio of the two
    // boards' voltages: 230 V under a 400 V board gives 0.575. If the upper board cannot be read
    // or has no voltage, the ratio stays 1.
    if (d.Recept == 9) {
        const int f = CircuitAlimentation(d.Repere);
        if (f >= 0) {
            contenuAlim = FTabCirBil[size_t(f)].Contenu;
            TDistRec amont;
            if (amont.Lit(FCurDoc, FTabCirBil[size_t(f)].DistAm) && !amont.IsKan() && amont.Us() != 0)
                r = float(d.Tension) / float(amont.Us());
        }
    }
    // Brings the voltage to the side where the currents were summed. With 230 V and a ratio of
    // 0.575 it gives 400. A zero ratio is taken as 1 to avoid the division by zero.
    const double tension = std::nearbyint(double(d.Tension) / double(d.KrBTBT == 0 ? 1 : d.KrBTBT));
    d.SigmaPui = float(TPuisStd::GetConsoElecBilanDistrib(&FCurDoc, FUnite, d.Recept, tension, d.SigmaI, contenuAlim,
                                                          d.Contenu, p, r));
    d.SigmaPuiFois = float(TPuisStd::GetConsoElecBilanDistrib(&FCurDoc, FUnite, d.Recept, tension, d.SigmaIFois,
                                                              contenuAlim, d.Contenu, pF, r));
    d.CosPhiM = cosReel;
    return code;
}

// Turns a supply's current or power into the balance's unit. Unit 1 returns the current; the
// others start from the power, 3 and 5 multiplying it by 1000, while 4 and 5 leave out the power
// factor. For a power of 400 at 0.8, unit 3 gives 320000 and unit 4 gives 400.
float TCalBilanP::ConvUniteBilan(float i, float p, float k) const
{
    if (FUnite == 1)
        return i;
    const float g = (FUnite == 3 || FUnite == 5) ? 1000.0f : 1.0f;
    float kk = (FUnite == 4 || FUnite == 5) ? 1.0f : k;
    // A power factor of zero or above 1 is replaced by 0.8, so a supply without one still gets a
    // power.
    if (kk == 0 || kk > 1)
        kk = 0.8f;
    return p * kk * g;
}

// ---------------------------------------------------------------- lines

void TCalBilanP::RemplitGrille(bool normal, int pSource, float ratioIn)
{
    FIsNormal = normal;
    if (const TRecSource* s = Source(normal)) {
        // The main board is fed by the supply and not by a circuit, so its authorised values are
        // set here.
        const int k = IndexDistrib(FCurDoc.TabSuivCir(s->Repere.text()));
        if (k >= 0) {
            TDonDistBil& d = FDonDisBilan[size_t(k)];
            const float facteur = EstTriphase(s->NatureAlim) ? kRac3Bilan : 1.0f;
            if (s->UTransfo == 0 || s->NbSourceMax == 0) {
                // Without a voltage or a supply count nothing can be drawn.
                d.IAutorise = d.PuiAutorise = 0;
                FCurDoc.LogLine(d.Repere,
                                s->UTransfo == 0
                                    ? QStringLiteral("Bilan de puissance : la tension de la source est nulle.")
                                    : QStringLiteral("Bilan de puissance : le nombre de sources est nul."),
                                mtWarning);
            } else {
                // A three-phase supply of power 400 at 400 V gives 400 × 1000 / (400 × 1.732) =
                // 577 A, and two of them 1155 A. A ratio of 80 then brings 577 down to 462.
                d.IAutorise = float(pSource) * 1000.0f / (float(s->UTransfo) * facteur) * float(s->NbSourceMax);
                if (ratioIn != 100)
                    d.IAutorise *= ratioIn / 100;
                d.PuiAutorise = ConvUniteBilan(d.IAutorise, float(pSource), s->CosPhi) * float(s->NbSourceMax);
            }
        }
    }
    Lignes.clear();
    const QString tgbt = normal ? FCurDoc.RepereTGBTN() : FCurDoc.RepereTGBTS();
    // The main board is always the first line, zero-filled when it has no entry in this network.
    // The others follow in circuit order.
    Lignes.push_back(LigneBilan(tgbt, normal));
    TListCircuits& circuits = FCurDoc.Circuits();
    for (int i = 1; i <= circuits.Count(); ++i) {
        const TIdx* e = circuits.GetIdx(i);
        if (!e || !DansMode(e->Cir.ModeCir) || !EstDistribution(e->Recept) || e->Cir.RepAval.isEmpty())
            continue;
        TAfrListItems& list = e->Recept == 7 ? static_cast<TAfrListItems&>(FCurDoc.KanaPrefs())
                                             : static_cast<TAfrListItems&>(FCurDoc.Tableaux());
        const int no = list.NoItem(e->Cir.RepAval.text());
        const TIdx* d = no > 0 ? list.GetIdx(no) : nullptr;
        if (!d || !(d->Distrib.ModeSecTab == 2 || d->Distrib.ModeSecTab == Mode()))
            continue;
        Lignes.push_back(LigneBilan(e->Cir.RepAval.text(), normal));
    }
}

// Not a plain read: for a board with BilDistVide it also rewrites the board's entry and its
// feeder's working values. An unknown board gives a zero-filled line.
TBilan TCalBilanP::LigneBilan(const QString& repere, bool normal)
{
    TBilan b{};
    const int k = IndexDistrib(repere);
    if (k < 0)
        return b;
    TDonDistBil& d = FDonDisBilan[size_t(k)];
    b.Repere.setText(d.Repere.left(25));
    b.Designation.setText(d.Design.left(50));
    const int f = CircuitAlimentation(d.Repere);
    if (d.BilDistVide) {
        if (f >= 0) {
            TDonCirBil& c = FTabCirBil[size_t(f)];
            // The originals are restored first because a computation may have changed the feeder's
            // values. They then serve as both the drawn and the authorised figures, so only
            // diversity leaves a margin.
            c.IbCalc = c.IbOrg;
            c.PuisCalc = c.PuisOrig;
            c.CosPhi = c.CosPhiOrg;
            d.SigmaI = d.IAutorise = c.IbCalc;
            d.SigmaPui = d.PuiAutorise = c.PuisCalc;
            d.CosPhiM = c.CosPhi;
        } else if (const TRecSource* s = Source(normal)) {
            d.SigmaI = float(s->NbSourceMax) * s->InConso;
            d.SigmaPui = ConvUniteBilan(s->InConso, float(PSource[normal ? 1 : 0]), s->CosPhi) * float(s->NbSourceMax);
            d.CosPhiM = 0.8f;
        }
        d.SigmaIFois = d.SigmaI * d.KFois;
        d.SigmaPuiFois = d.SigmaPui * d.KFois;
    }
    b.IAutorise = d.IAutorise;
    b.PuisAutorise = d.PuiAutorise;
    b.KFoison = d.KFois;
    b.SommeIB = d.SigmaI;
    b.SommePuis = d.SigmaPui;
    b.KSommeIB = d.SigmaIFois;
    b.KSommePuis = d.SigmaPuiFois;
    b.CosPhi = d.CosPhiM;
    b.NumeroPlan.setText(d.NumeroPlan.left(20));
    b.BilDistVide = d.BilDistVide;
    b.ModeDist = uint8_t(d.ModeAlim);
    // The margins are signed: a negative one shows by how much the board exceeds what it is
    // allowed.
    b.IDispo = b.IAutorise - b.KSommeIB;
    b.PuisDispo = b.PuisAutorise - b.KSommePuis;
    // The percentage of the figures the window shows: currents or powers.
    const bool courants = BilanEnCourants(FCurDoc.FOptCalc.OptBilanPuis);
    const float autorise = courants ? b.IAutorise : b.PuisAutorise, dispo = courants ? b.IDispo : b.PuisDispo;
    // Unlike the margins, the percentage stops at 0. With 500 authorised and 400 drawn it is 20;
    // with 600 drawn IDispo is -100 and Dispo 0. The test on `autorise` also prevents a division
    // by zero.
    b.Dispo = (autorise > 0 && dispo > 0) ? 100 * dispo / autorise : 0;
    b.Verrou = svc::IsDistribVerrouille(FCurDoc, d.Repere);
    return b;
}

} // namespace fer
