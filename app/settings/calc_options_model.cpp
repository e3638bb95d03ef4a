/*
 * Holds the working copy of the calculation options and applies the rules that tie them together,
 * so the dialog only displays values and forwards edits. SetRecOptions copies the record and
 * normalises it against the project context and the section table, then Show settles the last
 * states and opens change tracking. Each edit method writes the working copy first, reruns the
 * rule that depends on it, and ends in OptChanged. Nothing is signalled to the caller: Rec, View
 * and the change flags have to be read again after an edit.
 */
#include "settings/calc_options_model.h"

#include "catalogues/standard_sections.h"

#include <QLocale>
#include <cmath>
#include <kelvrawrap/unit_conversion_functions.h>

namespace fer {

namespace {

// Both bounds are inclusive, so a single code is written as a pair with equal ends, such as {33,
// 33}.
bool InRanges(int code, std::initializer_list<std::pair<int, int>> ranges)
{
    for (const auto& [low, high] : ranges)
        if (code >= low && code <= high)
            return true;
    return false;
}

// The earth-network values without a project.
constexpr float kDefRho1 = 1.28f, kDefLambda = 0.13f, kDefK = 153.0f, kDefRho2 = 1.6f;

} // namespace

// At 15 characters this is longer than the 10 that SetSection keeps, which is why it is recognised
// by prefix and not by equality.
const QString TOptCalcFormModel::kToutesSections = QStringLiteral("Toutes sections");

// The value is assumed to be in the other unit, since the target alone picks the direction.
// Rounding can make a round trip inexact: 5.3 J/cm² becomes 1.3 cal/cm², which converts back to
// 5.4.
double ConvertEnergyToUnit(int unit, double value)
{
    switch (unit) {
    case 0: return std::nearbyint(ConvertEnergyJoule2Cal(value) * 10) / 10;
    case 1: return std::nearbyint(ConvertEnergyCal2Joule(value) * 10) / 10;
    default: return value;
    }
}

// For unit 1 the default passes through the same rounding as a converted limit: 1.2 cal/cm² is
// about 5.02 J/cm², hence 5.0. Every other unit gets 1.2.
double DefaultEnergyLimit(int unit)
{
    return unit == 1 ? ConvertEnergyToUnit(1, 1.2) : 1.2;
}

bool IsEnergyLimitForced(int unit, double value)
{
    const QLocale locale;
    // Comparing the formatted texts ignores differences the user cannot see: in unit 0, 1.204
    // shows as 1.20 and counts as the default, while 1.21 counts as forced. Both sides use the
    // same locale, so its decimal separator has no effect.
    return locale.toString(DefaultEnergyLimit(unit), 'f', 2) != locale.toString(value, 'f', 2);
}

bool NormeUsesPETable(int code)
{
    // The gaps matter: codes 18 and 25, for instance, fall between ranges and are answered false.
    return InRanges(code, {{1, 17}, {19, 24}, {26, 27}, {29, 31}, {33, 33}, {37, 37}, {39, 47}, {81, 98},
                           {101, 111}, {113, 115}, {118, 126}, {128, 128}});
}

bool NormeHasVitalNetworks(int code)
{
    return InRanges(code, {{104, 104}, {107, 107}, {110, 110}, {119, 121}, {228, 233}});
}

TOptCalcFormModel::TOptCalcFormModel(const TOptCalcContext& context)
    : FContext(context)
{
    // Creation: what the standard and the project's age decide.
    FView.vitalVerifVisible = NormeHasVitalNetworks(context.codeNorme);
    // These two states depend on the context alone and are set only here; FirstInit leaves them as
    // they are.
    FView.spoParTabVisible = context.hasProject && context.oldOrigin;
}

bool TOptCalcFormModel::IsToutesSections(const QString& label)
{
    // Any non-empty beginning of the text matches, including the stored "Toutes sec". The empty
    // label needs its own test because every string starts with an empty one.
    return !label.isEmpty() && kToutesSections.startsWith(label);
}

QStringList TOptCalcFormModel::SectionsBornes() const
{
    return QStringList{kToutesSections} + FSections;
}

void TOptCalcFormModel::SetRecOptions(const TOptCalcul& options, const TStandardSections& sections)
{
    FRecWPar = options;
    // Tracking is switched off before the initialisation, so corrections made while loading do not
    // count as user edits.
    FInited = false;
    FirstInit(sections);
}

QString TOptCalcFormModel::SectionLabel(int list) const
{
    switch (list) {
    case 0: return FRecWPar.SMaxMultiNorme.text();
    case 1: return FRecWPar.SMinAluNorme.text();
    default: return FRecWPar.BornesSectionMaxNorme.text();
    }
}

float TOptCalcFormModel::SectionReal(int list) const
{
    switch (list) {
    case 0: return FRecWPar.OptCalcCab.SMaxMulti;
    case 1: return FRecWPar.OptCalcCab.SMinAlu;
    default: return FRecWPar.BornesSectionMax;
    }
}

void TOptCalcFormModel::SetSection(int list, const QString& label, float real)
{
    // The label is cut here, so any later lookup by label has to use the same 10 characters.
    const QString text = label.left(10);
    switch (list) {
    case 0:
        FRecWPar.SMaxMultiNorme.setText(text);
        FRecWPar.OptCalcCab.SMaxMulti = real;
        break;
    case 1:
        FRecWPar.SMinAluNorme.setText(text);
        FRecWPar.OptCalcCab.SMinAlu = real;
        break;
    default:
        FRecWPar.BornesSectionMaxNorme.setText(text);
        FRecWPar.BornesSectionMax = real;
        break;
    }
}

void TOptCalcFormModel::InitSectionLabel(const TStandardSections& sections, int list)
{
    const QString label = SectionLabel(list);
    if (list == 2 && (IsToutesSections(label) || (label.isEmpty() && SectionReal(list) == 0))) {
        // "Toutes sections" is stored cut to the field's 10 characters and
        // with no real section: it stays what it is rather than turn into
        // the smallest section on the next opening.
        SetSection(list, kToutesSections, 0.0f);
        return;
    }
    const QStringList choices = list == 2 ? SectionsBornes() : FSections;
    // A label still in the list is kept together with its stored real section, without checking
    // one against the other.
    if (!label.isEmpty() && choices.contains(label))
        return;
    const float real = SectionReal(list);
    QString matching = sections.GetSecNorme(real).left(10);
    if (!matching.isEmpty()) {
        SetSection(list, matching, real);
        return;
    }
    // The first listed section not below the value; the value follows it.
    matching = sections.GetSecNormeSupEgale(real).left(10);
    // Unlike the exact match above, the stored real section is replaced here, so that label and
    // value describe the same listed section.
    SetSection(list, matching, float(sections.GetSecReelNorme(matching)));
}

void TOptCalcFormModel::FirstInit(const TStandardSections& sections)
{
    // Only the address is kept, for SetSectionLabel to use later, so the table must outlive the
    // edits made on this model.
    FSectionTable = &sections;
    TOptCalcul& r = FRecWPar;
    // 1. Missing section limits.
    if (r.OptCalcCab.SMaxMulti == 0)
        r.OptCalcCab.SMaxMulti = 95.0f;
    if (r.OptCalcCab.SMinAlu == 0)
        r.OptCalcCab.SMinAlu = 120.0f;
    // 2-3. The section lists and their labels.
    FSections = sections.ListeSectNorme();
    // Runs after the zero limits are replaced, because a missing label is looked up from the real
    // section. The terminal list has no such replacement: zero there, with an empty label, means
    // all sections.
    for (int list = 0; list < 3; ++list)
        InitSectionLabel(sections, list);
    // 5-6. What the project's standard and supply allow.
    const bool peTable = NormeUsesPETable(FContext.codeNorme);
    if (FContext.hasProject) {
        FView.equipotEnabled = FContext.calculUC1;
        if (FContext.batterySupply) {
            FView.protectionSectionVisible = false;
            FView.parallelAlertVisible = false;
            FView.neutralReductionVisible = false;
            FView.verifIcuEnabled = false;
            // The option is also cleared in the record, so a disabled control cannot leave a check
            // switched on.
            r.OptCalc.IsVerifIcu = false;
        }
    } else {
        FView.equipotEnabled = false;
    }
    // 7. Real sections beside the lists for sections given in AWG.
    FView.realSectionsVisible = FContext.sectionsAWG;
    // 10. Minimum PE section by the table only where the standard has it.
    FView.typePEMinEntry1Visible = peTable;
    // With its entry hidden, the table choice must not stay selected in the record either.
    if (!peTable)
        r.OptCalcCab.TypePEMin = 0;
    // 11. The UPS calculations of these standards are always the new ones.
    FView.c15500Enabled = true;
    if (FContext.hasProject &&
        (FContext.codeNorme == 85 || FContext.codeNorme == 102 || FContext.codeNorme == 103)) {
        r.OptCalc.CalculsSuivantC15500 = true;
        FView.c15500Enabled = false;
    }
    // 12. The earth network.
    InitValeursReseauTerre();
    // 13. A locked supply keeps its earth network.
    FView.presenceReseauTerreEnabled =
        !(FContext.hasProject && bool(r.OptCalcCab.PresenceReseauTerre) && FContext.earthNetworkLocked);
    UpdateRouteStates();
    FView.defaultkFoistEnabled = r.OptBilanPuis.TypeCoefSimult == 0;
}

// Brings the four earth-network values in line with their mode. User values are kept unless out of
// range: a stored kρ1 of 0.05 becomes 1.28, and a negative λ becomes 0. Otherwise the project's or
// the built-in defaults overwrite them.
void TOptCalcFormModel::InitValeursReseauTerre()
{
    TOptCalcCab& c = FRecWPar.OptCalcCab;
    float rho1 = c.KRho1Te, lambda = c.XTeParM, k = c.KI2tTe, rho2 = c.KRho2Te;
    if (c.ValDefResTerre) {
        if (rho1 <= 0.1f)
            rho1 = 1.28f;
        if (lambda < 0)
            lambda = 0;
        if (k < 10)
            k = 153;
        if (rho2 <= 0.1f)
            rho2 = 1.6f;
    } else {
        float d1 = kDefRho1, dl = kDefLambda, dk = kDefK, d2 = kDefRho2;
        if (FContext.hasProject) {
            d1 = FContext.r1Pr;
            d2 = FContext.r2Pr;
            // The factor 1000 turns the project's reactance into the mΩ/m of the stored field:
            // 0.00013 gives 0.13. A battery supply has no reactance to count, so λ is 0.
            dl = FContext.batterySupply ? 0.0f : FContext.reactSepa * 1000.0f;
            dk = 153;
        }
        // A stored value within the tolerance is left untouched, so float noise does not rewrite
        // the record.
        if (std::fabs(rho1 - d1) > 0.001f)
            rho1 = d1;
        if (std::fabs(rho2 - d2) > 0.001f)
            rho2 = d2;
        if (std::fabs(lambda - dl) > 1e-7f)
            lambda = dl;
        if (std::fabs(k - dk) > 0.01f)
            k = dk;
    }
    c.KRho1Te = rho1;
    c.XTeParM = lambda;
    c.KI2tTe = k;
    c.KRho2Te = rho2;
    FView.lambdaVisible = !(FContext.hasProject && FContext.batterySupply);
}

void TOptCalcFormModel::UpdatePseudoChrono()
{
    TOptCalcProt& p = FRecWPar.OptCalcProt;
    // One limitation effect is enough. With both on, switching one off keeps the curve
    // selectivity; switching off the second clears it.
    FView.pseudoChronoEnabled = bool(p.AvecLim) || bool(p.LimitationFus);
    if (!FView.pseudoChronoEnabled && p.IsPseudoChrono)
        p.IsPseudoChrono = false;
}

void TOptCalcFormModel::UpdateRouteStates()
{
    FView.diamMaxEnabled = FRecWPar.OptChemin.DispoLarg1 != 1;
}

void TOptCalcFormModel::Show()
{
    FView.okEnabled = !FContext.readOnly;
    // Reads okEnabled, so it has to follow the line above.
    FView.defaultOptsVisible = FContext.hasProject && FView.okEnabled;
    UpdatePseudoChrono();
    FInited = true;
}

void TOptCalcFormModel::OptChanged()
{
    // Edits are not compared with the old value: putting an option back to what it was still
    // leaves it marked as changed.
    if (FInited)
        FParamChanged = true;
}

void TOptCalcFormModel::SetLimitationFus(bool on)
{
    FRecWPar.OptCalcProt.LimitationFus = on;
    UpdatePseudoChrono();
    OptChanged();
}

void TOptCalcFormModel::SetAvecLim(bool on)
{
    FRecWPar.OptCalcProt.AvecLim = on;
    UpdatePseudoChrono();
    OptChanged();
}

void TOptCalcFormModel::SetPseudoChrono(bool on)
{
    // Relies on the state last computed by UpdatePseudoChrono; without a limitation effect a
    // request to switch on is stored as off.
    FRecWPar.OptCalcProt.IsPseudoChrono = on && FView.pseudoChronoEnabled;
    OptChanged();
}

void TOptCalcFormModel::SetAssociation(bool on)
{
    FRecWPar.OptCalcProt.FiliationFus = on;
    OptChanged();
}

void TOptCalcFormModel::SetSectionLabel(int list, const QString& label)
{
    if (label.isEmpty() || !FSectionTable)
        return; // an empty entry is refused
    const bool all = list == 2 && IsToutesSections(label);
    // The lookup uses the label cut as SetSection stores it. "Toutes sections" has no section of
    // its own and is stored as 0.
    SetSection(list, label, all ? 0.0f : float(FSectionTable->GetSecReelNorme(label.left(10))));
    OptChanged();
}

void TOptCalcFormModel::SetEarthValue(int which, float value)
{
    TOptCalcCab& c = FRecWPar.OptCalcCab;
    switch (which) {
    case 0: c.KRho1Te = value; break;
    case 1: c.XTeParM = value <= 0 ? 0.13f : value; break;
    case 2: c.KI2tTe = value; break;
    default: c.KRho2Te = value; break;
    }
    // A value typed by the user is the user's.
    c.ValDefResTerre = true;
    InitValeursReseauTerre();
    OptChanged();
}

void TOptCalcFormModel::SetValeursUtilisateur(bool on)
{
    // Switching this off discards typed values: with a project whose kρ1 is 1.28, a typed 1.5 goes
    // back to 1.28.
    FRecWPar.OptCalcCab.ValDefResTerre = on;
    InitValeursReseauTerre();
    OptChanged();
}

void TOptCalcFormModel::SetTypeResTerre(TTypeReseauTerre type)
{
    FRecWPar.OptCalcCab.TypeResTerre = type;
    InitValeursReseauTerre();
    OptChanged();
}

void TOptCalcFormModel::SetCoeffReserve(int16_t value)
{
    FRecWPar.OptChemin.CoeffReserve = value;
    // The route flag needs its own test, as the one in OptChanged covers only the general flag.
    if (FInited)
        FParamChemChange = true;
    OptChanged();
}

void TOptCalcFormModel::SetDiamMax(int16_t value)
{
    FRecWPar.OptChemin.DiamMax = value;
    if (FInited)
        FParamChemChange = true;
    OptChanged();
}

void TOptCalcFormModel::SetNbCouches(uint8_t value)
{
    FRecWPar.OptChemin.NbCouches = value;
    if (FInited)
        FParamChemChange = true;
    OptChanged();
}

void TOptCalcFormModel::SetDispoLarg1(uint8_t value)
{
    FRecWPar.OptChemin.DispoLarg1 = value;
    UpdateRouteStates();
    OptChanged();
}

void TOptCalcFormModel::SetTypeCoefSimult(uint8_t value)
{
    FRecWPar.OptBilanPuis.TypeCoefSimult = value;
    // Type 1 fixes the default factor at 1, and the previous factor is not remembered, so
    // returning to type 0 finds 1.
    if (value == 1 && FRecWPar.OptBilanPuis.DefaultkFoist != 1.0f)
        FRecWPar.OptBilanPuis.DefaultkFoist = 1.0f;
    FView.defaultkFoistEnabled = value == 0;
    OptChanged();
}

void TOptCalcFormModel::SetPJActiver(bool on)
{
    FRecWPar.OptPertesJoule.IsPJActiver = on;
    OptChanged();
}

void TOptCalcFormModel::SetCalculerCirTerm(bool on)
{
    TOptPertesJoule& pj = FRecWPar.OptPertesJoule;
    pj.IsCalculerCirTerm = on;
    // The six fields are written directly and not through SetCalculerCirKind, which would
    // recompute the terminal-circuit box after each one.
    for (int kind = 0; kind < 6; ++kind) {
        switch (kind) {
        case 0: pj.IsCalculerCirEcl = on; break;
        case 1: pj.IsCalculerCirChauf = on; break;
        case 2: pj.IsCalculerCirMot = on; break;
        case 3: pj.IsCalculerCirPC = on; break;
        case 4: pj.IsCalculerCirDiv = on; break;
        default: pj.IsCalculerCirCond = on; break;
        }
    }
    OptChanged();
}

bool TOptCalcFormModel::CalculerCirKind(int kind) const
{
    const TOptPertesJoule& pj = FRecWPar.OptPertesJoule;
    switch (kind) {
    case 0: return pj.IsCalculerCirEcl;
    case 1: return pj.IsCalculerCirChauf;
    case 2: return pj.IsCalculerCirMot;
    case 3: return pj.IsCalculerCirPC;
    case 4: return pj.IsCalculerCirDiv;
    default: return pj.IsCalculerCirCond;
    }
}

void TOptCalcFormModel::SetCalculerCirKind(int kind, bool on)
{
    TOptPertesJoule& pj = FRecWPar.OptPertesJoule;
    switch (kind) {
    case 0: pj.IsCalculerCirEcl = on; break;
    case 1: pj.IsCalculerCirChauf = on; break;
    case 2: pj.IsCalculerCirMot = on; break;
    case 3: pj.IsCalculerCirPC = on; break;
    case 4: pj.IsCalculerCirDiv = on; break;
    default: pj.IsCalculerCirCond = on; break;
    }
    bool any = false;
    for (int k = 0; k < 6; ++k)
        any = any || CalculerCirKind(k);
    // The terminal-circuit box stays on while at least one kind is on, and goes off with the last.
    pj.IsCalculerCirTerm = any;
    OptChanged();
}

void TOptCalcFormModel::SetPrixElectricite(float price)
{
    FRecWPar.OptPertesJoule.PrixElectricite = price < 0 ? 0.0f : price;
    OptChanged();
}

void TOptCalcFormModel::ChangeEnergyUnit(uint8_t unit)
{
    TOptArcFlash& a = FRecWPar.OptArcFlash;
    // Selecting the current unit again must not convert twice: 5.0 J/cm² would be taken for
    // calories and become 20.9.
    if (unit == a.EnergyUnit)
        return;
    a.EnergyLimit = ConvertEnergyToUnit(unit, a.EnergyLimit);
    a.EnergyUnit = unit;
    OptChanged();
}

void TOptCalcFormModel::SetEnergyLimit(double value)
{
    FRecWPar.OptArcFlash.EnergyLimit = value;
    FEnergyForced = IsEnergyLimitForced(FRecWPar.OptArcFlash.EnergyUnit, value);
    OptChanged();
}

void TOptCalcFormModel::UncheckEnergyLimitForced()
{
    TOptArcFlash& a = FRecWPar.OptArcFlash;
    // A limit that already displays as the default keeps its exact stored value, such as 1.204.
    if (IsEnergyLimitForced(a.EnergyUnit, a.EnergyLimit))
        a.EnergyLimit = DefaultEnergyLimit(a.EnergyUnit);
    FEnergyForced = false;
    OptChanged();
}

void TOptCalcFormModel::SetPolesAutorises(const TPolesBytes& poles)
{
    FRecWPar.OptCalcProt.PolesAutorises = poles;
    OptChanged();
}

} // namespace fer
