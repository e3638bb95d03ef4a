#pragma once
// The rules of the calculation options dialog without its widgets: the working
// copy of the options, what the project (or its absence) shows, hides or
// forces, the earth-network defaults, the coupled association boxes, the
// curve selectivity that needs a limitation, and the change flags the options
// command reads back.
#include "records/opt_calcul.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace fer {

class TStandardSections;

// What the dialog needs to know of the project whose options it edits.
struct TOptCalcContext {
    bool hasProject = false;
    int codeNorme = 0;        // the project's standard, else the default one
    bool calculUC1 = false;   // the standard's CALCUL_UC is 1
    bool batterySupply = false; // the normal supply is a DC battery
    float r1Pr = 1.28f, r2Pr = 1.6f, reactSepa = 0.00013f; // the standard's earth-network values
    bool earthNetworkLocked = false; // the normal supply, or an existing backup one, is locked
    bool readOnly = false;
    bool oldOrigin = false;  // first saved by a version before 5.2.3 (offers the Spo table)
    bool sectionsAWG = false; // the cable maker gives its sections in AWG
    bool arcFlashActive = true; // the program offers the arc-flash study
    QStringList consumptionClassSets; // the consumption-class sets of the program's database
    // The entries of a coded option in the program's lists, by field name
    // (empty when they have none: the dialog's own texts are shown).
    std::function<QStringList(const QString& field)> valueList;
    // The allowed-poles dialog of "Avancé...": true (and `poles` changed) for
    // OK after a change; unset, the button does nothing.
    std::function<bool(TPolesBytes& poles, QWidget* parent)> editPolesAutorises;
};

// Visibility and enabled state of the controls the rules decide.
struct TOptCalcView {
    bool vitalVerifVisible = false;
    bool spoParTabVisible = false;
    bool equipotEnabled = false;
    bool protectionSectionVisible = true; // selectivity, limitations, association, switches, choice
    bool parallelAlertVisible = true;
    bool neutralReductionVisible = true;
    bool verifIcuEnabled = true;
    bool lambdaVisible = true;
    bool realSectionsVisible = false;
    bool c15500Enabled = true;
    bool presenceReseauTerreEnabled = true;
    bool typePEMinEntry1Visible = true;
    bool pseudoChronoEnabled = true;
    bool diamMaxEnabled = true;
    bool defaultkFoistEnabled = true;
    bool okEnabled = true;
    bool defaultOptsVisible = false;
};

// The arc-flash energy limit: into unit 0 (cal/cm²) from J/cm², into unit 1
// (J/cm²) from cal/cm², rounded to one decimal (halves to even); any other
// unit keeps the value.
double ConvertEnergyToUnit(int unit, double value);
// The default limit, 1.2 cal/cm², in the unit.
double DefaultEnergyLimit(int unit);
// True when the limit, shown with two decimals, is not the unit's default.
bool IsEnergyLimitForced(int unit, double value);

// True for the standard codes whose PE sections come from the NF C 15-100 table.
bool NormeUsesPETable(int codeNorme);
// True for the standard codes that check the operating times of vital networks.
bool NormeHasVitalNetworks(int codeNorme);

class TOptCalcFormModel {
public:
    static const QString kToutesSections; // "Toutes sections"

    explicit TOptCalcFormModel(const TOptCalcContext& context);

    // Copies the record and runs the first initialisation against the cable
    // maker's standard sections. No change is reported until Show().
    void SetRecOptions(const TOptCalcul& options, const TStandardSections& sections);
    // The dialog is shown: from now on edits mark the options changed.
    void Show();
    bool Inited() const { return FInited; }

    const TOptCalcul& Rec() const { return FRecWPar; }
    const TOptCalcView& View() const { return FView; }
    const TOptCalcContext& Context() const { return FContext; }
    bool ParamChanged() const { return FParamChanged; }
    bool ParamChemChanged() const { return FParamChemChange; }

    // The three section lists: the maker's labels; the terminal list starts with "Toutes sections".
    const QStringList& SectionsMulti() const { return FSections; }
    QStringList SectionsBornes() const;
    // The stored terminal label (10 characters) of "Toutes sections".
    static bool IsToutesSections(const QString& label);
    // The label of list 0, 1 or 2 as its list shows it.
    QString ShownSectionLabel(int list) const
    {
        return list == 2 && IsToutesSections(SectionLabel(2)) ? kToutesSections : SectionLabel(list);
    }

    // ---- the user's edits (each marks the options changed once shown)
    // Any editor without a rule of its own: the edit is applied to the working copy.
    template <class F>
    void Edit(F edit)
    {
        edit(FRecWPar);
        OptChanged();
    }
    // The two limitation effects and the curve selectivity.
    void SetLimitationFus(bool on);
    void SetAvecLim(bool on);
    void SetPseudoChrono(bool on);
    // Any of the three association boxes: the three show one state.
    void SetAssociation(bool on);
    bool Association() const { return FRecWPar.OptCalcProt.FiliationFus; }
    // A section list entry: 0 multi-core up to, 1 aluminium from, 2 terminals.
    void SetSectionLabel(int list, const QString& label);
    // The earth network: kρ1, λ (mΩ/m), K I²t, kρ2 (0..3); typing one checks "Valeurs utilisateur".
    void SetEarthValue(int which, float value);
    void SetValeursUtilisateur(bool on);
    void SetTypeResTerre(TTypeReseauTerre type);
    // Route options (they also mark the route parameters changed).
    void SetCoeffReserve(int16_t value);
    void SetDiamMax(int16_t value);
    void SetNbCouches(uint8_t value);
    void SetDispoLarg1(uint8_t value);
    // "Traitement des coefficients de simultanéité".
    void SetTypeCoefSimult(uint8_t value);
    // The allowed poles from their dialog (only when it reports a change).
    void SetPolesAutorises(const TPolesBytes& poles);

    // ---- Joule losses: the activation enables the other controls; the
    // terminal-circuit box and the six circuit kinds follow each other.
    bool PJControlsEnabled() const { return FRecWPar.OptPertesJoule.IsPJActiver; }
    void SetPJActiver(bool on);
    void SetCalculerCirTerm(bool on);
    // 0 lighting, 1 heating, 2 motor, 3 socket outlets, 4 miscellaneous, 5 capacitors.
    void SetCalculerCirKind(int kind, bool on);
    bool CalculerCirKind(int kind) const;
    // A negative price is 0.
    void SetPrixElectricite(float price);

    // ---- arc flash
    // Another energy unit converts the stored limit into it.
    void ChangeEnergyUnit(uint8_t unit);
    // An edited limit: the force box is checked and enabled exactly when it is not the default.
    void SetEnergyLimit(double value);
    // Unchecking the force box brings the unit's default back and disables the box.
    void UncheckEnergyLimitForced();
    bool EnergyLimitForced() const { return FEnergyForced; }
    bool EnergyForcedEnabled() const { return FEnergyForced; }

    // The label and real section of list 0, 1 or 2 (see SetSectionLabel).
    QString SectionLabel(int list) const;
    float SectionReal(int list) const;

private:
    void FirstInit(const TStandardSections& sections);
    void SetSection(int list, const QString& label, float real);
    void InitSectionLabel(const TStandardSections& sections, int list);
    void InitValeursReseauTerre();
    void UpdatePseudoChrono();
    void UpdateRouteStates();
    void OptChanged();

    TOptCalcContext FContext;
    TOptCalcul FRecWPar{};
    TOptCalcView FView;
    QStringList FSections;
    const TStandardSections* FSectionTable = nullptr;
    bool FInited = false;
    bool FEnergyForced = false;
    bool FParamChanged = false;
    bool FParamChemChange = false;
};

} // namespace fer
