/*
 * Turns the circuits of a board into the rows that the phase balancing works on, each with a
 * current, a power, a power factor and a phase text. RemplitRepPhCir fills one row; where the
 * circuit feeds a distribution or a sub-busbar, the load found downstream by IDistribAval or
 * ChargeSousJdB can stand in for the circuit's own. The remaining functions are lookups for it or
 * for EquilibreTableau. A phase text defaulted in the circuit record is not saved here: the caller
 * has to write it.
 */
#include "studies/phasebalance/balancing_rows.h"

#include "boards/board_list.h"
#include "calculation/power_rules.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "studies/phasebalance/distrib_currents.h"
#include "studies/phasebalance/distrib_list.h"
#include "studies/common/distribution_fields.h"
#include "studies/phasebalance/equil_run.h"
#include "studies/common/phase_vectors.h"
#include "studies/common/study_services.h"

#include <cmath>
#include <set>

namespace fer {

namespace {

const float kRac3 = std::sqrt(3.0f);

// Adds the circuits of one busbar to the running load, then goes down into the busbars they feed.
// The load is kept as a current and a power factor and split into active and reactive parts for
// each addition: p = 40 and q = 30 give back i = 50 and cos = 0.8.
void Charge(TProjectDocument& doc, const QString& tab, const QString& jdb, uint8_t mode, float& cos, float& i,
            std::set<QString>& chemin)
{
    const QString cle = jdb.toUpper();
    if (jdb.isEmpty() || chemin.count(cle))
        return;
    // Holds the busbars on the way down. A name met again on the same path ends the descent, which
    // breaks a loop; it is taken out on the way back, so two separate branches may both reach one
    // busbar.
    chemin.insert(cle);
    const float k = KSimultCirAmont(doc, tab, jdb);
    TDistRec board;
    board.Lit(doc, tab);
    const TContenu c0 = ContenuVuAmont(doc, tab, board.Contenu(), mode);
    PourCircuitsDe(doc, tab, [&](int no, const TIdx& e) {
        if (!SameRef(e.Cir.JdbAmont, jdb))
            return true;
        TRecCir w{};
        if (!doc.LitCir(no, w))
            return true;
        const uint8_t type = w.DataSais.TypRecepteur;
        const uint8_t m = w.DataSais.ModeCir;
        const QString aval = w.CtrlX2.JdBAval.text();
        if (type == 10 && !aval.isEmpty() && SameRef(aval, jdb))
            throw EJdbBouclage(w.DataSais.RepCir.text() + QLatin1Char('|') +
                               QStringLiteral("Le repère du jeu de barres %1 ne peut pas être identique au repère du "
                                              "récepteur %2\rRenommez un des deux repères afin de pouvoir effectuer "
                                              "l'équilibrage des phases")
                                   .arg(jdb, aval));
        // A circuit counts in its own network or on both (2). A busbar feeder (10) counts by its
        // own current only if AucunCirSurJdb answers true; otherwise its load comes from the
        // recursive call below, and counting both would double it.
        const bool compte = (m == 2 || m == mode) &&
                            ((type == 10 && AucunCirSurJdb(doc, tab, aval, int(aval.length()) - 1, false)) ||
                             type != 10);
        float p = cos * i;
        float q = PartReactive(i, cos);
        if (compte) {
            const float f = EstTriphase(c0) && EstBiphase(w.DataSais.CabContenu) ? kRac3 / 2 : 1.0f;
            float iw = w.DataResult.IBC * w.DataSais.kUtil * w.DataSais.KSimult * k * f;
            float cw = CosPhiEquil(w);
            bool vide = false;
            float pui = 0;
            IDistribAval(doc, w.CtrlX2.RepAval.text(), iw, vide, pui, w.DataSais.CabContenu, mode, type, cw);
            if (cw > 0.01f) {
                p = cos * i + cw * iw;
                q = PartReactive(i, cos) + PartReactive(iw, cw);
            } else {
                q = PartReactive(i, cos) - iw;
            }
        }
        i = std::sqrt(p * p + q * q);
        // Without a load or an active part the power factor is 1, which also avoids a division by
        // zero.
        cos = (i < 1e-5f || p < 1e-5f) ? 1.0f : p / i;
        if (type == 10)
            Charge(doc, tab, aval, mode, cos, i, chemin);
        return true;
    });
    chemin.erase(cle);
}

} // namespace

void InitPhasesCir(TRecCir& cir)
{
    const TContenu c = cir.DataSais.CabContenu;
    if (c == TContenu::tcPNT || c == TContenu::tcPN)
        cir.DataHors.RepPh.setText(QStringLiteral("1"));
    else if (EstBiphase(c))
        cir.DataHors.RepPh.setText(QStringLiteral("12"));
    else
        cir.DataHors.RepPh.setText(QStringLiteral("123"));
    cir.DataHors.RepPhFor = false;
}

TContenu ContenuVuAmont(TProjectDocument& doc, const QString& ref, TContenu propre, uint8_t mode)
{
    return ContenuCirAmontTransfo(doc, ref, mode, propre);
}

// The result only says that the circuit is a distribution feeder: it is true even when the
// distribution cannot be read or carries no current. `ib` and `cos` then stay as the caller set
// them, and `bilVide` is written only once the record was read, so all three must be initialised.
bool IDistribAval(TProjectDocument& doc, const QString& aval, float& ib, bool& bilVide, float& puiAff,
                  TContenu contenuCir, uint8_t mode, uint8_t typeRec, float& cos)
{
    puiAff = 0;
    if (!EstCirDistrib(typeRec))
        return false;
    TDistRec d;
    if (!d.Lit(doc, aval))
        return true;
    bilVide = d.BilVide();
    if (!d.IsKan() && !EstMonoOuBi(contenuCir))
        return true;
    const bool secours = mode != 1;
    // The first phase above 0.01 speaks for the distribution: 0, 25, 30 gives 25. When its balance
    // is empty only the displayed power is taken, and the circuit keeps its own current.
    for (int p = 0; p < 3; ++p) {
        const float i = d.ZZI(secours, p);
        if (i > 0.01f) {
            const float c = d.CosReel(secours, p);
            puiAff = float(CalculIPhaseEquil(doc, d.Us(), d.Contenu(), false, i, c));
            if (!bilVide) {
                ib = i;
                cos = c;
            }
            break;
        }
    }
    return true;
}

void ChargeSousJdB(TProjectDocument& doc, const QString& tab, const QString& jdb, uint8_t mode, float& cos, float& i)
{
    std::set<QString> chemin;
    Charge(doc, tab, jdb, mode, cos, i, chemin);
}

float KFoisonDistrib(TProjectDocument& doc, const QString& aval, uint8_t typeRec, TContenu contenu, float defaut)
{
    float k = defaut;
    TDistRec d;
    if (EstMonoOuBi(contenu) && EstCirDistrib(typeRec) && d.Lit(doc, aval))
        k = d.KFoist();
    // RemplitRepPhCir divides by the result, so a factor near zero becomes 1.
    return k < 0.01f ? 1.0f : k;
}

float RapportTransfoAmont(TProjectDocument& doc, const QString& ref, uint8_t mode)
{
    TIdx* e = nullptr;
    if (ref.isEmpty() || !doc.Tableaux().IsTransfo(ref) || !doc.Tableaux().Dic().TryGetIdx(ref, e) || !e)
        return 1;
    TRecCir feeder{};
    bool trouve = false;
    // Mode 2 tries the normal feeder first and the backup one if that cannot be read. A failure
    // answers 1, which leaves the currents multiplied by the ratio unchanged.
    if (mode == 1 || mode == 2)
        trouve = doc.LitCir(e->Distrib.AmontN.text(), feeder);
    if (!trouve && (mode == 2 || mode == 3))
        trouve = doc.LitCir(e->Distrib.AmontS.text(), feeder);
    if (!trouve)
        return 1;
    TDistRec amont;
    if (!amont.Lit(doc, feeder.DataSais.TabAmont.text()))
        return 1;
    float u = amont.Us();
    if (!(u > 0))
        return 1;
    // A single-phase feeder on a three-phase board gets the phase-to-neutral voltage: 400 becomes
    // 231, so a transformer giving 230 has a ratio of about 1 instead of 0.575.
    if (EstTriphase(amont.Contenu()) && EstMonophase(feeder.DataSais.CabContenu))
        u /= kRac3;
    TRecTab t{};
    LitTabDic(doc.Tableaux().Dic(), ref, t);
    return float(t.TabData.UsTab) / u;
}

void RemplitRepPhCir(TProjectDocument& doc, TRepPhCir& row, TRecCir& cir, uint8_t mode, int ordre, bool interactif,
                     const TBoardRowContext& tab)
{
    const TCirDataSais& s = cir.DataSais;
    const TContenu contenu = s.CabContenu;
    const uint8_t type = s.TypRecepteur;
    const QString jdbAmont = s.JdbAmont.text();
    // 1. On a single- or two-phase sub-busbar of the board.
    bool surJdbMono = false;
    if (EstMonoOuBi(contenu) && !jdbAmont.isEmpty())
        PourCircuitsDe(doc, tab.NomTab, [&](int no, const TIdx& e) {
            if (!SameRef(e.Cir.JdBAval, jdbAmont))
                return true;
            TRecCir feeder{};
            if (doc.LitCir(no, feeder) && EstMonoOuBi(feeder.DataSais.CabContenu)) {
                surJdbMono = true;
                return false;
            }
            return true;
        });
    // 2. Identity.
    row.Repere = s.RepCir.text();
    row.Ordre = int16_t(ordre);
    row.Mode = s.ModeCir;
    // Without a window, a backup run also locks the circuits on both supplies; this holds for the
    // row, the circuit's own lock is untouched.
    row.Verrou = s.Verrou || (!interactif && mode == 3 && s.ModeCir == 2);
    const QString conso = s.Consommation.text().trimmed();
    if (!conso.isEmpty())
        row.Consommation = QStringLiteral("%1 x %2").arg(s.NbRecept).arg(conso);
    row.Designation = s.zDesiCir.text();
    row.TypeRec = type;
    row.Jdb = jdbAmont;
    row.JdbAmont = jdbAmont;
    row.NbRecep = s.NbRecept;
    row.KFoisonTerm = s.NbRecept < 2 ? 1.0f : float(s.KFoison);
    row.kUtil = s.kUtil;
    row.ClasseConso = s.ClasseConso;
    row.KSimult = s.KSimult;
    row.Contenu = contenu;
    if (type >= 1 && type <= 5)
        row.RepereAval.clear();
    else if (EstCirDistrib(type))
        row.RepereAval = cir.CtrlX2.RepAval.text();
    else if (type == 10)
        row.RepereAval = cir.CtrlX2.JdBAval.text();
    else
        row.RepereAval = cir.CtrlX2.RepRecept.text();
    // 3. Diversity of the installed current.
    float kf = 1;
    if (EstMonoOuBi(contenu) && EstCirDistrib(type) && jdbAmont.isEmpty())
        kf = KFoisonDistrib(doc, cir.CtrlX2.RepAval.text(), type, contenu, s.KFoison);
    // 4. Current and power.
    bool ligneJdb = false, courantPropre = false, distribAval = false, bilVide = false;
    if (type == 10 && EstMonoOuBi(contenu) && !surJdbMono) {
        float i = 0, cos = 0;
        ChargeSousJdB(doc, tab.NomTab, cir.CtrlX2.JdBAval.text(), mode, cos, i);
        row.Ib = i;
        row.PuiSim = float(svc::GetUnDistrib(doc, cir, tab.NomTab)) * i * cos;
        row.CosPhic = cos;
        ligneJdb = true;
    } else {
        if (EstMonoOuBi(contenu) && !surJdbMono) {
            row.Ib = cir.DataResult.IBC;
            row.PuiSim = PuissanceParPhase(contenu, cir.PuisCir);
            courantPropre = true;
        } else {
            row.Ib = 0;
            row.PuiSim = 0;
        }
        row.CosPhic = type == 8 ? 0.0f : CosPhiEquil(cir);
        float ib = row.Ib, cos = row.CosPhic, pui = 0;
        distribAval = IDistribAval(doc, cir.CtrlX2.RepAval.text(), ib, bilVide, pui, contenu, mode, type, cos);
        if (distribAval) {
            row.Ib = ib;
            row.CosPhic = cos;
            row.PuiAff = pui;
        }
    }
    // 5. Two-phase rows on a three-phase board count √3/2 per phase.
    float f = 1;
    // A two-phase current of 20 then counts 17.3 on each of its phases. In an interactive run,
    // distribution and busbar feeders of an ordinary board keep the factor 1.
    if (EstBiphase(contenu) && EstTriphase(tab.ContenuTab)) {
        const bool feeder = EstCirDistrib(type) || type == 10;
        if (tab.EstTransfo)
            f = (distribAval && interactif) ? 1.0f : kRac3 / 2;
        else if (feeder)
            f = interactif ? 1.0f : kRac3 / 2;
        else
            f = kRac3 / 2;
    }
    // 6. Installed values.
    const float fi = courantPropre ? f : 1.0f;
    const float u = (EstCirDistrib(type) || type == 10) ? 1.0f : float(s.kUtil);
    const float kft = tab.KFoisonTabOrOne();
    // The division takes the diversity out again: 8 at a factor of 0.8 is 10 installed. It has to
    // come before step 8, which scales row.Ib.
    if (ligneJdb) {
        row.IbInst = row.Ib * fi / kft;
        row.PuiInst = row.PuiSim / kft;
    } else {
        row.IbInst = row.Ib * fi / kf;
        row.PuiInst = row.PuiSim / kf;
    }
    // 7. Displayed values.
    if (type == 10 || (distribAval && !bilVide)) {
        row.IbAff = 0;
        row.PuiAff = 0;
    } else {
        row.IbAff = cir.DataResult.IBC * f;
        row.PuiAff = PuissanceParPhase(contenu, cir.PuisCir) * f;
    }
    // 8. The row's own current in the board's simultaneity.
    if (courantPropre) {
        // The simultaneity is the sub-busbar's when the circuit hangs on one, else the board's. A
        // current of 20 with f = 0.866, KSimult = 0.5, sj = 0.8 and u = 1 gives 6.9. row.PuiAff
        // already contains f, so the power is not multiplied by it again.
        const float sj = jdbAmont.isEmpty() ? tab.KFoisonTab : KSimultCirAmont(doc, tab.NomTab, jdbAmont);
        row.Ib = row.Ib * f * s.KSimult * sj * u;
        row.PuiSim = row.PuiAff * s.KSimult * sj * u;
    }
    // 9. Phase text.
    QString rep = cir.DataHors.RepPh.text();
    if (!tab.EstTransfo && !NormaliseRepPhase(contenu, rep))
        cir.DataHors.RepPh.setText(rep);
    // A text that is empty, not a number or zero gets the default for the circuit's contents.
    bool ok = false;
    const int n = cir.DataHors.RepPh.text().toInt(&ok);
    if (!ok || n == 0)
        InitPhasesCir(cir);
    if (tab.EstTransfo && EstBiphase(contenu))
        row.RepPhase = cir.DataHors.RepPh.text();
    else if (EstMonoOuBi(tab.ContenuTab))
        row.RepPhase = tab.RepartiPhase.left(3);
    else
        row.RepPhase = cir.DataHors.RepPh.text();
    // 10.
    row.Force = cir.DataHors.RepPhFor;
    row.Etat = cir.DataResult.EtatCir;
    // As f differs from 1 only for two-phase contents, this reaches just the two-phase feeders on
    // a single- or two-phase sub-busbar, which step 8 left out.
    if (!courantPropre && (EstCirDistrib(type) || type == 10) && !interactif && !tab.EstTransfo && !ligneJdb)
        row.Ib *= f;
}

float PuissanceParPhase(TContenu contenu, float puissance)
{
    if (EstTriphase(contenu))
        return puissance / 3;
    if (EstBiphase(contenu))
        return puissance / 2;
    return puissance;
}

} // namespace fer
