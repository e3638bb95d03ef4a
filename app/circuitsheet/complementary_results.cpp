/*
 * Turns the stored calculation results of one circuit into categories of caption and value rows
 * for display. Init rebuilds the whole list from the circuit record and the project document, and
 * Category and Row then search that list by name. Hidden categories and rows stay in the list with
 * their flag cleared, so a lookup finds them and the caller has to test Visible. The file-local
 * helpers fix the text format and leave non-positive quantities blank. The peak-current wording
 * and the phase-to-earth impedance are worked out here from stored figures, not read ready-made.
 */
#include "circuitsheet/complementary_results.h"
#include "circuitsheet/circuit_field_list.h"
#include "protection/selectivity_text.h"
#include "circuitsheet/protection_kind_fields.h"

#include "circuitsheet/protection_rows.h"
#include "circuitsheet/sheet_pick_lists.h"

#include "calcrules/earth_presence.h"
#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "document/source_data.h"
#include "records/rec_cir.h"

#include "platform/rtl/float_text.h"

#include <cmath>
#include <initializer_list>

namespace fer {

namespace {

bool In(int v, std::initializer_list<int> set)
{
    for (int x : set)
        if (v == x)
            return true;
    return false;
}

// Without a normal source the supply counts as not being a battery, so the rows that depend on
// this stay visible.
bool Batterie(const TProjectDocument& doc)
{
    const TSourceData* n = doc.SourceNormale();
    return n != nullptr && n->FData.NatSource == 8;
}

QString Fixe(double value, int decimals)
{
    return platform::FloatToStrFixed(value, decimals, platform::FormatSettings().DecimalSeparator);
}

// A zero, negative or NaN value gives an empty text, so a result that was not calculated shows
// blank instead of "0 A". The test is written as !(value > 0) because NaN would pass a value <= 0
// test. For example 6.5 with 2 decimals and "kA" gives 6.50 kA, with the platform's decimal
// separator.
QString Valeur(double value, int decimals, const char* unit)
{
    if (!(value > 0))
        return QString();
    return Fixe(value, decimals) + QLatin1Char(' ') + QString::fromUtf8(unit);
}

} // namespace

// Ratio of the prospective peak to the current, in steps whose upper bounds are inclusive: 10 kA
// gives 1.7 and 10.001 kA already gives 2.0. The tests must stay in ascending order, since each
// relies on the earlier ones having failed. Zero, negative or NaN input gives 0, which makes the
// peak 0 as well.
double FacteurCrete(double kiloAmperes)
{
    if (!(kiloAmperes > 0))
        return 0;
    if (kiloAmperes <= 5)
        return 1.5;
    if (kiloAmperes <= 10)
        return 1.7;
    if (kiloAmperes <= 20)
        return 2.0;
    if (kiloAmperes <= 50)
        return 2.1;
    return 2.2;
}

QString SuffixeCrete(bool marine, float iccCrLimite, float ipNonLimAval, float iccMaxAv)
{
    const QString limite = QStringLiteral(" limité");
    const QString nonLimite = QStringLiteral(" non limité");
    if (marine)
        return !(iccCrLimite > 0) || double(ipNonLimAval) >= 1.01 * double(iccCrLimite) ? limite : nonLimite;
    // The prospective peak from the current in amperes, rounded, then in kA.
    const double amperes = std::nearbyint(double(iccMaxAv) * 1000.0);
    // The factor is taken from the rounded amperes, so float noise around a bound such as 5 kA
    // cannot move the current into the next step.
    const double crete = amperes * FacteurCrete(amperes / 1000.0) / 1000.0;
    return 1.01 * double(iccCrLimite) >= crete ? nonLimite : limite;
}

// Sums resistance and reactance separately over the source, the upstream distribution and the
// circuit's own earth network, and only then takes the modulus; adding the moduli of the parts
// would overstate the result. For example totals of 0.03 and 0.04 give 0.0500 Ω. The flag secours
// must select the same side, N or S, in the source and in the distribution.
QString ZPhaseTerre(const TProjectDocument& doc, const TRecCir& rec, bool secours)
{
    const TCAmont* amont = doc.Amont();
    // With no upstream object a default TSrce stands in, so the pointer is not dereferenced.
    const TSrce source = amont ? (secours ? amont->FSrceS : amont->FSrceN) : TSrce{};
    // What the distribution feeding the circuit accumulated upstream: a
    // board's or a busbar trunking's.
    const TTRec& dist = doc.FRecFer.Amont;
    // The distribution record keeps separate Kan and Tab parts; the type of the current index
    // decides which one is read, for both resistance and reactance.
    const bool kan = doc.CurTabIdx().TypeDist == kRecKan;
    const float rAmont = kan ? (secours ? dist.Kan.InfoData.R0PhTeAmS : dist.Kan.InfoData.R0PhTeAmN)
                             : (secours ? dist.Tab.InfoData.R0PhTeAmS : dist.Tab.InfoData.R0PhTeAmN);
    const float xAmont = kan ? (secours ? dist.Kan.InfoData.XPhTeAmS : dist.Kan.InfoData.XPhTeAmN)
                             : (secours ? dist.Tab.InfoData.XPhTeAmS : dist.Tab.InfoData.XPhTeAmN);
    const float r = float(double(source.R0PhTe) + double(rAmont) + double(rec.ReseauTerre.Rte));
    const float x = float(double(source.X0PhTe) + double(xAmont) + double(rec.ReseauTerre.Xte));
    return Fixe(std::sqrt(double(r) * double(r) + double(x) * double(x)), 4) + QStringLiteral(" Ω");
}

// The pointer leads into FCategories, so it must not be kept across a call to Init, which clears
// the list. An unknown name gives null.
const TCompCategory* TResultatsComplementaires::Category(const QString& name) const
{
    for (const TCompCategory& c : FCategories)
        if (c.Name == name)
            return &c;
    return nullptr;
}

// Searches the categories in display order and returns the first match, so a row name should be
// unique over the whole page and not just within its category. The pointer has the same lifetime
// as the one from Category.
const TCompRow* TResultatsComplementaires::Row(const QString& name) const
{
    for (const TCompCategory& c : FCategories)
        if (const TCompRow* r = c.Row(name))
            return r;
    return nullptr;
}

void TResultatsComplementaires::Init(TProjectDocument& doc, const TRecCir& rec)
{
    // Clearing first makes repeated calls replace the page instead of appending a second copy of
    // each category.
    FCategories.clear();
    const bool batterie = Batterie(doc);
    const int kind = rec.DataSais.ProtBase;
    const int contenu = int(rec.DataSais.CabContenu);
    // Cable contents that include a neutral, and below it those that include a protective
    // conductor. The sets overlap: content 5 is in both, content 4 has only the neutral and
    // content 1 only the protective conductor. These flags decide which time and current rows are
    // enabled further down.
    const bool neutre = In(contenu, {2, 4, 5, 6, 7});
    const bool pe = In(contenu, {1, 2, 5, 7, 9, 11});
    const auto& x1 = rec.CtrlX1;

    // 2-3, 6. Selectivity and association.
    TCompCategory sel = Categorie("dxSectionSelectivite", QStringLiteral("Sélectivité-Association Filiation"));
    // Kinds 0 and 15 both hide the section, but only 15 also disables it.
    sel.Visible = kind != 0 && kind != 15;
    sel.Enabled = kind != 15;
    const bool diagnostic = !rec.IsDiagSelMasq;
    // The coded results in the words of their lists, the limit as the
    // circuit's verdict takes it (the curves state the same verdict).
    const TVerdictSelectivite verdict = VerdictSelectivite(rec.DataResult.Selectivite.text(), x1.LimSelect);
    TCompRow ik = Ligne("dxSelectivite", QStringLiteral("Sélectivité sur Ik"),
                        DecodeSelectivite(rec.DataResult.Selectivite.text(),
                                          SheetPickList(QStringLiteral("WRK"), QStringLiteral("Selectivite"))),
                        !rec.DataResult.Selectivite.isEmpty());
    const QStringList thermique = SheetPickList(QStringLiteral("CI"), QStringLiteral("SelTherm"));
    // The stored code counts from 1 and the list from 0, so code 2 shows entry 1. The range check
    // keeps an unknown code, or an empty list, from reading outside the list: the text is then
    // blank. The row is enabled on any non-zero code, even one without a text.
    TCompRow th = Ligne("dxSelTherm", QStringLiteral("Sélectivité thermique"),
                        x1.SelTherm >= 1 && x1.SelTherm <= thermique.size() ? thermique.at(x1.SelTherm - 1) : QString(),
                        x1.SelTherm != 0);
    TCompRow lim = Ligne("dxLimSelect", QStringLiteral("Limite de sélectivité"),
                         TexteLimiteSelectivite(verdict.Limite), verdict.Limite > 0);
    TCompRow from = Ligne("dxzzLongSel", QStringLiteral("A partir de "),
                          x1.zzLongSel > 0 ? QStringLiteral("%1 m").arg(x1.zzLongSel) : QString(), x1.zzLongSel > 0);
    for (TCompRow* r : {&ik, &th, &lim, &from}) {
        // Visible has to be set before the append, because the list receives a copy of the row;
        // changing the local variable afterwards would have no effect on the page.
        r->Visible = diagnostic;
        sel.Rows << *r;
    }
    // 1. No residual-current device on a DC battery.
    // The sensitivity is stored in milliamperes; the inspector shows it so too.
    TCompRow ir = Ligne("dxzzIrDiff", QStringLiteral("Ir différentiel"), InspectorIrDiffText(x1.zzIrDiff),
                        x1.zzIrDiff > 0);
    TCompRow tempo = Ligne("dxzzTempoDiff", QStringLiteral("Tempo différentielle"),
                           x1.zzTempoDiff > 0 ? QStringLiteral("%1 ms").arg(x1.zzTempoDiff) : QString(),
                           x1.zzTempoDiff > 0);
    const QStringList differentielle = SheetPickList(QStringLiteral("CI"), QStringLiteral("SelectDiff"));
    TCompRow diff = Ligne("dxSelectDiff", QStringLiteral("Sélectivité différentielle"),
                          x1.SelectDiff >= 1 && x1.SelectDiff <= differentielle.size()
                              ? differentielle.at(x1.SelectDiff - 1)
                              : QString());
    for (TCompRow* r : {&ir, &tempo, &diff}) {
        r->Visible = !batterie;
        sel.Rows << *r;
    }
    // Unlike the four rows above, this one stays visible when the diagnostic is masked and is only
    // disabled.
    TCompRow modeSel = Ligne("dxInspModeSelI", QStringLiteral("Sélectivité Th et Ik la plus défavorable en"),
                             TexteResultat(rec.ModeSelI, SheetPickList(QStringLiteral("CONF"), QStringLiteral("ModeSelI"))),
                             kind != 15 && diagnostic && rec.ModeSelI != 0);
    sel.Rows << modeSel;
    // How the selectivity was judged, once it was.
    const uint8_t typeSel = rec.CirConformite.TypeCalcSel;
    sel.Rows << Ligne("dxTypeSel", QStringLiteral("Type de sélectivité"),
                      TProtectionKindFields::TypeSelTexte(
                          typeSel, SheetPickList(QStringLiteral("CONF"), QStringLiteral("TypeCalcSel"))),
                      kind != 15 && typeSel != 0);
    TCompRow modeDDR = Ligne("dxInspModeSelDDR", QStringLiteral("Sélectivité différentielle la plus défavorable en"),
                             TexteResultat(rec.ModeSelDDR,
                                           SheetPickList(QStringLiteral("CONF"), QStringLiteral("ModeSelDDR"))));
    const int recepteur = rec.DataSais.TypRecepteur;
    // Needs a receiver type from 1 to 10, a ProtUC other than 1, 6 and 7, and both a differential
    // selectivity result and the mode it was found in; a single missing condition hides the row.
    modeDDR.Visible = recepteur >= 1 && recepteur <= 10 && !In(rec.DataSais.ProtUC, {1, 6, 7}) &&
                      rec.ModeSelDDR != 0 && x1.SelectDiff != 0;
    sel.Rows << modeDDR;
    // Only a negative K52G is blank; zero is a value here and shows as 0.00. Whether the row is
    // enabled depends on the project setting, not on the value.
    TCompRow k52 = Ligne("dxK52G", QStringLiteral("Coefficient du tableau 52G"),
                         rec.K52G >= 0 ? Fixe(rec.K52G, 2) : QString(), bool(doc.FRecCan.DefVar.IsSurchC15100));
    sel.Rows << k52;
    FCategories << sel;

    // 7. Maximum breaking times.
    const QString tMax = x1.tMaxProt > 0 ? QStringLiteral("%1 ms").arg(x1.tMaxProt) : QString();
    TCompCategory temps = Categorie("dxSectionTemps", tMax.isEmpty() ? QStringLiteral("Temps maximum de coupure")
                                                                     : QStringLiteral("Temps maximum de coupure : ") + tMax);
    // A time whose check is off is not shown, whatever is stored.
    const auto ms = [](int16_t v, bool shown) { return shown && v > 0 ? QStringLiteral("%1 ms").arg(v) : QString(); };
    // With an earth network the protective-conductor row changes its caption to RT and is filled
    // even if the cable itself has no protective conductor.
    const bool reseau = rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe;
    const bool uc = rec.IsCalcCI, cc = rec.IsCalcCC;
    temps.Rows << Ligne("dxtUC", QStringLiteral("T max CI"), ms(x1.tUC, uc), uc && pe);
    temps.Rows << Ligne("dxtPE", reseau ? QStringLiteral("T max RT") : QStringLiteral("T max PE"),
                        ms(x1.tPE, cc && (reseau || pe)), cc && (reseau || pe));
    temps.Rows << Ligne("dxtPH", QStringLiteral("T max Ph"), ms(x1.tPH, cc), cc);
    TCompRow ne = Ligne("dxtNE", QStringLiteral("T max Ne"), ms(x1.tNE, cc && neutre), cc && neutre);
    ne.Visible = !batterie;
    temps.Rows << ne;
    FCategories << temps;

    // 4, 6, 9. The short-circuit currents at the end of the line, in amperes
    // as the calculation stores them.
    TCompCategory icc = Categorie("dxSectionCourants", QStringLiteral("Courants de court-circuit"));
    // Contents 5 and 6 also belong to the neutral set, so for them the Ik1 rows are enabled while
    // the Ik2/3 and Ik2 rows are disabled. The disabled rows keep their value text.
    const bool monoNeutre = contenu == 5 || contenu == 6;
    // The limited peak is handled in kiloamperes, unlike the currents in the rows below, which are
    // shown in amperes.
    TCompRow crete = Ligne("dxDBInspIccCrete",
                           QStringLiteral("Icc crête") + SuffixeCrete(doc.FRecCan.DefVar.IsTypeMarine, x1.ICCCrLimite,
                                                                       rec.CirConformite.IpNonLimAval,
                                                                       rec.DataResult.ICCMaxAv),
                           Valeur(x1.ICCCrLimite, 2, "kA"));
    crete.Visible = !batterie;
    icc.Rows << crete;
    icc.Rows << Ligne("dxDBInspICC3", batterie ? QStringLiteral("Ik Max") : QStringLiteral("Ik2/3 Max"),
                      Valeur(x1.ICC3, 0, "A"), !monoNeutre);
    TCompRow icc1Max = Ligne("dxDBInspICC1Max", QStringLiteral("Ik1 Max"), Valeur(x1.ICC1max, 0, "A"), neutre);
    icc1Max.Visible = !batterie;
    icc.Rows << icc1Max;
    icc.Rows << Ligne("dxDBInspICC2Min", batterie ? QStringLiteral("Ik Min") : QStringLiteral("Ik2 Min"),
                      Valeur(x1.ICC2Min, 0, "A"), !monoNeutre);
    TCompRow icc1 = Ligne("dxDBInspICC1", QStringLiteral("Ik1 Min"), Valeur(x1.ICC1, 0, "A"), neutre);
    icc1.Visible = !batterie;
    icc.Rows << icc1;
    icc.Rows << Ligne("dxDBInspID", QStringLiteral("Ief"), Valeur(x1.ID, 0, "A"));
    icc.Rows << Ligne("dxDBInspIfMax", QStringLiteral("Ief Max"), Valeur(rec.DataHors.IfMax, 0, "A"));
    // 9. The breaking capacity of a fuse or a switch: Icm while it is a
    // figure, Icw when stored as unlimited (254 kA and more).
    {
        // The kinds in this set take the Icm or Icw caption, all others Icu.
        const bool interrupteur = In(kind, {7, 11, 16, 18, 19, 20});
        const float pdf = rec.CirEx.PdFDisj;
        const QString caption = !interrupteur ? QStringLiteral("Icu")
                                : pdf < 254   ? QStringLiteral("Icm")
                                              : QStringLiteral("Icw");
        // PdFDisj is used only between 0 and 254, both excluded: 50 gives "50.0 kA" under Icm. At
        // 300 the caption becomes Icw and the figure comes from PCProtection, as it does for the
        // other kinds and for a PdFDisj of 0.
        const QString valeur = interrupteur && pdf < 254 && pdf > 0 ? QString::asprintf("%.1f kA", double(pdf))
                                                                   : Valeur(x1.PCProtection, 1, "kA");
        TCompRow icu = Ligne("dxInspComplIcu", caption, valeur, !valeur.isEmpty());
        icu.Visible = !batterie;
        icc.Rows << icu;
    }
    // 5. The drop at starting, for receivers started with a current of their own.
    {
        // A ratio IDsurIN of exactly 1 means that starting draws no more than the rated current,
        // so both starting rows are hidden and left blank.
        const bool demarrage = In(rec.DataSais.TypRecepteur, {1, 3, 5, 9}) && rec.CtrlX2.IDsurIN != 1;
        TCompRow dud = Ligne("dxDBInspDuD", QStringLiteral("Chute de tension au démarrage"),
                             demarrage ? Valeur(rec.CtrlX2.DUD, 2, "%") : QString());
        dud.Visible = demarrage;
        TCompRow fin = Ligne("dxDeltaUDemFinLig", QStringLiteral("U démarrage fin de ligne"),
                             demarrage && rec.DeltaUDemFinLig > 0 ? QStringLiteral("%1 V").arg(rec.DeltaUDemFinLig)
                                                                  : QString());
        fin.Visible = demarrage;
        // The end-of-line voltage is appended ahead of the two starting rows built above it; the
        // order of this chain is the display order.
        icc.Rows << Ligne("dxDeltaUFinLig", QStringLiteral("U fin de ligne"),
                          rec.DeltaUFinLig > 0 ? QStringLiteral("%1 V").arg(rec.DeltaUFinLig) : QString())
                 << dud << fin;
    }
    FCategories << icc;

    // 12. The setting steps of the device, each with its own format.
    const TReglagesCrans& k = rec.RegCrans;
    struct TCran {
        const char* name;
        const char* caption;
        // Held as a double whatever the field's own type, because the value goes through a
        // printf-style call where each format expects a floating argument. A format added to the
        // table must therefore be an %f form.
        double value;
        const char* format;
    };
    const TCran crans[] = {
        {"dxNoCranPasLRiPrim", "No Cran ou Pas large LR I", k.NoCranPasLRiPrim, "%.0f"},
        {"dxCranPasLRiPrim", "Réglage large LR I ", k.CranPasLRiPrim, "%.1f A"},
        {"dxNoCranPasLRiFin", "No Cran ou Pas fin LR I", k.NoCranPasLRiFin, "%.2f"},
        {"dxNoCranPasLRt", "No Cran ou Pas LR T", k.NoCranPasLRt, "%.0f"},
        {"dxNoCranPasLRtFin", "No Cran ou Pas fin LR T", k.NoCranPasLRtFin, "%.0f"},
        {"dxNoCranPasCRiPrim", "No Cran ou Pas large CR I", k.NoCranPasCRiPrim, "%.3f"},
        {"dxCranPasCRiPrim", "Réglage large CR I", k.CranPasCRiPrim, "%.1f A"},
        {"dxNoCranPasCRiFin", "No Cran ou Pas fin CR I", k.NoCranPasCRiFin, "%.0f"},
        {"dxNoCranPasCRt", "No Cran ou Pas CR T ou Tsd", k.NoCranPasCRt, "%.0f"},
        {"dxNoCranPasDDRi", "No Cran ou Pas Sensib. DDR", k.NoCranPasDDRi, "%.0f"},
        {"dxNoCranPasDDRt", "No Cran ou Pas Tempo. DDR", k.NoCranPasDDRt, "%.0f"},
        {"dxNoCranPasInst", "No Cran ou Pas I Inst.", k.NoCranPasInst, "%.0f"},
    };
    TCompCategory steps = Categorie("dxSectionCrans", QStringLiteral("Crans de réglage de la protection"));
    // The section starts hidden and a single step above zero is enough to show it. Steps at zero
    // are still listed, disabled and with their formatted zero, so the set of rows does not vary
    // between circuits.
    steps.Visible = false;
    for (const TCran& c : crans) {
        steps.Rows << Ligne(c.name, QString::fromUtf8(c.caption), QString::asprintf(c.format, c.value), c.value > 0);
        steps.Visible = steps.Visible || c.value > 0;
    }
    FCategories << steps;

    // 13. The selectivity with a UPS found upstream, once calculated.
    const TCAmont* amont = doc.Amont();
    TCompCategory asi = Categorie("dxSectionASI", QStringLiteral("ASI"));
    // The null test must come before the two flags, which are read through the pointer. A UPS
    // found on either the normal or the standby side is enough.
    asi.Visible = rec.DataASI.SelectiviteASI != 0 && amont != nullptr && (amont->FAsiTrouveN || amont->FAsiTrouveS);
    asi.Rows << Ligne("dxSelectiviteASI", QStringLiteral("Sélectivité avec l'ASI"),
                      TexteResultat(rec.DataASI.SelectiviteASI,
                                    SheetPickList(QStringLiteral("CI"), QStringLiteral("SelectiviteASI"))));
    FCategories << asi;

    // 13. The earth network of a circuit that carries one: the loop
    // impedances seen from each source it is fed from, once a fault current
    // was calculated.
    const TTypeReseauTerre typeTerre = rec.ReseauTerre.TypeResTerre;
    TCompCategory terre = Categorie("dxReseauTerre", QStringLiteral("Réseau de terre"));
    terre.Visible = ReseauTerrePossible(doc, rec) && typeTerre != TTypeReseauTerre::rt_SansResTe;
    // Being conditional on terre.Visible, this also switches off the impedances when the circuit
    // cannot carry an earth network. Only the two network types named here have a loop to show,
    // and the small threshold on ID treats a nearly zero current as not calculated.
    const bool boucle = terre.Visible &&
                        (typeTerre == TTypeReseauTerre::rt_MesureTe || typeTerre == TTypeReseauTerre::rt_CuNuTe) &&
                        x1.ID > 0.0001;
    // Mode 1 shows the normal source only, mode 3 the standby source only and mode 2 both.
    const int mode = rec.DataSais.ModeCir;
    TCompRow zn = Ligne("dxZPhCumN", QStringLiteral("Z phase-terre (source normale)"),
                        boucle ? ZPhaseTerre(doc, rec, false) : QString());
    zn.Visible = boucle && (mode == 1 || mode == 2);
    TCompRow zs = Ligne("dxZPhCumS", QStringLiteral("Z phase-terre (source secours)"),
                        boucle ? ZPhaseTerre(doc, rec, true) : QString());
    zs.Visible = boucle && (mode == 2 || mode == 3);
    // The theoretical section is not hidden without a loop, only disabled, while the two impedance
    // rows disappear.
    terre.Rows << zn << zs
               << Ligne("dxSteTheo", QStringLiteral("Section théorique du conducteur de terre"),
                        Valeur(rec.ReseauTerre.SteTheo, 2, "mm²"), boucle);
    FCategories << terre;
}

} // namespace fer
