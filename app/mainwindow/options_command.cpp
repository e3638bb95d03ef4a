#include "mainwindow/options_command.h"
#include "projectwindow/consumption_class_check.h"

#include "circuits/list_circuits.h"
#include "editing/recalc_marks.h"
#include "document/settings_file.h"
#include "document/source_data.h"
#include "helpers/busy_cursor.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/option_changes_passes.h"
#include "projectwindow/work_views.h"
#include "records/fixed_part.h"
#include "studies/routes/forms/cheminements.h"

#include <QDebug>
#include <QWidget>

namespace fer {

TOptCalcul WorkingCalcOptions(const TMDIChild* target, TSettingsFile& settings)
{
    TOptCalcul options{};
    if (target)
        options = target->FOptCalc;
    else
        settings.LoadWPA(int32_t(fixedpart::kOptCalculOffset), int32_t(sizeof options), &options);
    return options;
}

bool IsBatterySupply(const TProjectDocument& doc)
{
    const TSourceData* normale = doc.SourceNormale();
    return normale && normale->FData.NatSource == 8;
}

TOptCalcul OptionsForDialog(const TOptCalcul& stored, bool batterySupply)
{
    TOptCalcul shown = stored;
    shown.OptCalc.UConsom = DCAdjustUConsom(shown.OptCalc.UConsom, batterySupply);
    OptionsToDialogCounting(shown);
    return shown;
}

TOptCalcul OptionsFromDialog(const TOptCalcul& shown, bool batterySupply)
{
    TOptCalcul stored = shown;
    OptionsFromDialogCounting(stored);
    // On the stored value, as on the way in: adjusting the shown value would
    // map other values and make the unit drift at each opening.
    stored.OptCalc.UConsom = DCAdjustUConsom(stored.OptCalc.UConsom, batterySupply);
    return stored;
}

namespace {

// The undo step, the busy cursor and the project's options on its file, closed
// on every path.
class TOptionsStep {
public:
    explicit TOptionsStep(TMDIChild& target)
        : FTarget(target)
    {
        BeginBusyCursor();
        FTarget.BeginUndo(QStringLiteral("Paramètres de calcul"));
    }
    ~TOptionsStep()
    {
        // The options are written inside the step, so that one undo gives
        // them back with everything else the step wrote.
        try {
            FTarget.EcritConfig();
        } catch (...) {
            // The step's own error is what the user is told.
        }
        try {
            FTarget.EndUndo();
        } catch (...) {
        }
        EndBusyCursor();
    }
    TOptionsStep(const TOptionsStep&) = delete;
    TOptionsStep& operator=(const TOptionsStep&) = delete;

private:
    TMDIChild& FTarget;
};

} // namespace

namespace {

// What follows every application: a simultaneity that now follows the
// consumption classes gives their circuits their factors, and the power
// figures take the new unit.
void AfterOptionsApplied(TMDIChild& target, const TOptCalcul& old, const TOptCalcul& chosen)
{
    if (old.OptBilanPuis.TypeCoefSimult != chosen.OptBilanPuis.TypeCoefSimult &&
        chosen.OptBilanPuis.TypeCoefSimult == 1)
        CheckClasseConso(target);
    if (old.OptBilanPuis.UniteBilan != chosen.OptBilanPuis.UniteBilan)
        target.DisplayFormatPuissanceChange(true);
}

// The cable-route view computes its tree and its table again before it is next shown.
void RoutesToRecompute(TMDIChild& target)
{
    if (auto* routes = dynamic_cast<TCheminements*>(WorkView(target, TShowVision::tvChemins)))
        routes->FRecalcArbre = routes->FRecalcTable = true;
}

} // namespace

TOptionsApplication ApplyCalculationOptions(TMDIChild& target, const TOptCalcul& chosen, bool paramChanged,
                                            const std::function<int(bool)>& ask, bool paramChemChanged)
{
    TOptionsApplication result;
    TOptionsStep step(target);
    const TOptCalcul old = target.FOptCalc;
    result.significant = IsSignificantOptionChange(old, chosen, paramChanged);
    const bool hasCircuits = target.Circuits().CirExiste();
    if (!hasCircuits && !result.significant) {
        if (old.OptBilanPuis.TypeCoefSimult != chosen.OptBilanPuis.TypeCoefSimult)
            target.SetaEquilibrer(true);
        target.SetOptCalc(chosen);
        AfterOptionsApplied(target, old, chosen);
        return result;
    }
    TChangements changes = ComputeChangements(old, chosen, paramChanged);
    if (old.OptBilanPuis.TypeCoefSimult != chosen.OptBilanPuis.TypeCoefSimult)
        target.SetaEquilibrer(true);
    target.SetOptCalc(chosen);
    if (IsBatterySupply(target))
        changes.Exclude(Chgt_IsVerifIcu);

    const bool changement = paramChanged && !changes.IsEmpty();
    int answer = ask ? ask(changement) : AffecterQuestion(changement, qobject_cast<QWidget*>(target.parent()));
    answer = PromoteAffecterResult(answer, changes);
    result.answer = answer;
    result.applied = changes;

    // The project window's own passes when it has them, else the least ones.
    TOptionChangesPasses least(target);
    IOptionChangesTarget* passes = dynamic_cast<IOptionChangesTarget*>(&target);
    if (!passes)
        passes = &least;
    if (answer != kAffecterTous && answer != kAffecterTout) {
        if (paramChanged && passes) {
            passes->ApplyChangesOptCalcDist(changes);
            result.appliedToDistribs = true;
        }
        AfterOptionsApplied(target, old, chosen);
        return result;
    }
    bool modified = false;
    if (!changes.IsEmpty() && passes) {
        modified = passes->ApplyChanges(changes, 0);
        result.appliedToAll = true;
    }
    if (paramChemChanged)
        RoutesToRecompute(target);
    for (TChangement m : {Chgt_BornesSectionMax, Chgt_IsDiagSelMasq, Chgt_ReservePuissanceDistribution,
                          Chgt_TypeCalculBP, Chgt_ReseauTerre})
        changes.Exclude(m);
    if (paramChanged && !changes.IsEmpty() && modified)
        AffaireArecalculer(target, result.significant);
    AfterOptionsApplied(target, old, chosen);
    return result;
}

} // namespace fer
