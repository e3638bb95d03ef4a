// The main window's "Options de calcul..." command: the options of the target
// project (or the defaults of new projects) in their dialog, carried over to
// the project and kept as defaults when asked.
#include "mainwindow/main_window.h"

#include "catalogues/catalogue_databases.h"
#include "catalogues/classe_conso.h"
#include "catalogues/fer_cables.h"
#include "catalogues/print_module.h"
#include "circuitsheet/poles_option_dialog.h"
#include "circuits/style_service.h"
#include "document/settings_file.h"
#include "mainwindow/options_command.h"
#include "projectwindow/mdi_child.h"
#include "records/fixed_part.h"
#include "services/standards_lists.h"
#include "settings/calc_options_dialog.h"
#include "mainwindow/calc_options_page.h"

#include <QDebug>
#include <QRegularExpression>

namespace fer {

int& CalcActivePage()
{
    static int page = 0;
    return page;
}

namespace {

TOptCalcContext ContextOf(TMDIChild* target, TGestionNormes* normes)
{
    TOptCalcContext c;
    c.valueList = [](const QString& field) { return OrvoPickList(QStringLiteral("PAR"), field); };
    c.editPolesAutorises = [](TPolesBytes& poles, QWidget* parent) { return EditPolesAutorises(poles, parent); };
    if (!target) {
        // Without a project: the default standard's code.
        if (normes)
            c.codeNorme = normes->GetCodeNorme();
        return c;
    }
    const TDefVarSi& norme = target->FRecCan.DefVar;
    c.hasProject = true;
    c.codeNorme = norme.CODE_NORME;
    c.calculUC1 = norme.CALCUL_UC == 1;
    c.r1Pr = norme.R1_PR;
    c.r2Pr = norme.R2_PR;
    c.reactSepa = norme.REACT_SEPA;
    c.batterySupply = IsBatterySupply(*target);
    const TSourceData* normale = target->SourceNormale();
    const TSourceData* secours = target->SecoursExiste() ? target->SourceSecours() : nullptr;
    c.earthNetworkLocked = (normale && normale->FData.Verrou) || (secours && secours->FData.Verrou);
    c.readOnly = target->GetModifInterdite();
    const TCertify v = target->GetOrigineVersion();
    c.oldOrigin = v.OrgVersion < 5 || (v.OrgVersion == 5 && v.OrgRevision < 2 && v.OrgIndice < 3);
    return c;
}

} // namespace

void TMainFerlan5::setUpOptionsCommands()
{
    m_commandHandlers.insert(QStringLiteral("ActOutilOptions"),
                             [this](TMDIChild* target) { ActOutilOptionsExecute(target); });
}

void TMainFerlan5::ShowCalcOptionsFromSheet(TProjectDocument& doc)
{
    ActOutilOptionsExecute(qobject_cast<TMDIChild*>(&doc), true);
}

void TMainFerlan5::ActOutilOptionsExecute(TMDIChild* target, bool fromSheet)
{
    TSettingsFile settings(TSettingsFile::DefaultFileName());
    // 2. The working record.
    TOptCalcul options = WorkingCalcOptions(target, settings);
    const bool battery = target && IsBatterySupply(*target);

    QWidget* owner = target ? qobject_cast<QWidget*>(target->parent()) : this;
    TOptCalcContext context = ContextOf(target, GestNormes());
    context.arcFlashActive = m_settings.ArcFlashActif;
    try {
        for (const QString& line : TClasseConso().ListeOfClConsoFileName(target).split(
                 QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
            context.consumptionClassSets << line.trimmed();
    } catch (const std::exception&) {
        // Without the class database the list is empty.
    }
    TOptCalcForm dialog(context, owner ? owner : this,
                        target ? target->FileName() : QString());
    // 3. From the sheet that offers the cable choice the options are only shown.
    if (fromSheet && m_settings.AffChoixCables)
        dialog.SetViewOnly();
    // 4. The dialog's counting and the sections of the cable maker.
    const TFerCables* cables = target && target->FerCables ? target->FerCables.get() : GblFerCables();
    const TStandardSections noSections;
    dialog.SetRecOptions(OptionsForDialog(options, battery), cables ? cables->Sections() : noSections,
                         GetCalcAuto(), CalcActivePage());
    // 5. The modal run.
    const bool ok = dialog.Execute();
    CalcActivePage() = dialog.ActivePage();
    if (!ok)
        return;
    SetCalcAuto(dialog.GetCalcAuto());
    const TOptCalcul chosen = OptionsFromDialog(dialog.GetRec(), battery);
    const bool changed = dialog.ParamChanged() || dialog.ParamChemChanged();
    if (target)
        ApplyCalculationOptions(*target, chosen, dialog.ParamChanged(), {}, dialog.ParamChemChanged());
    // The styles take the new options' default values when they next give a circuit.
    if (TStyleDef* styles = TStyleDef::Global())
        styles->DefaultValuesInitialized = false;
    // Defaults of new projects.
    if (dialog.DefaultOptsChecked() || !target) {
        TOptCalcul defaults = chosen;
        if (target) {
            settings.LoadWPA(int32_t(fixedpart::kOptCalculOffset), int32_t(sizeof defaults), &defaults);
            // The manufacturers' files, arc-flash and Joule-loss options keep their stored values.
            defaults.OptCalcProt = chosen.OptCalcProt;
            defaults.OptCalcCab = chosen.OptCalcCab;
            defaults.OptCalc = chosen.OptCalc;
            defaults.OptChemin = chosen.OptChemin;
            defaults.BornesSectionMax = chosen.BornesSectionMax;
            defaults.SMaxMultiNorme = chosen.SMaxMultiNorme;
            defaults.SMinAluNorme = chosen.SMinAluNorme;
            defaults.SEquipotNorme = chosen.SEquipotNorme;
            defaults.BornesSectionMaxNorme = chosen.BornesSectionMaxNorme;
            defaults.OptBilanPuis = chosen.OptBilanPuis;
        }
        if (changed)
            settings.StoreWPA(int32_t(fixedpart::kOptCalculOffset), int32_t(sizeof defaults), &defaults);
    }
}

} // namespace fer
