/*
 * Runs a calculation supplied by the caller with the project's section list switched on, and
 * answers what the sheet needs to know about sections and the "PE jointif" box. All of it works on
 * the sheet's model: the record holds the circuit's values, while the list flag and the manual
 * choice live in the project's shared calculation state.
 */
#include "circuitsheet/cable_commands.h"

#include "calcrules/guide_c15500.h"
#include "catalogues/fer_cables.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

void CalculListeSections(TCirFormModel& model, const std::function<void()>& calculer)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return;
    TRecCan& can = model.CurDoc.FRecCan;
    // Read before the forcing is released below, since the restore depends on the earlier state.
    const bool forcee = model.RecCir.DataForc.SPHForce;
    can.AffListeSections = true;
    model.SetForcageCable(false);
    struct TRestaure {
        TCirFormModel& m;
        TRecCan& c;
        bool forcee;
        ~TRestaure()
        {
            // Runs on an exception too. ChoixManu is read through the reference at this point, so
            // a line chosen during the calculation counts.
            if (forcee || c.ChoixManu)
                m.SetForcageCable(true);
            c.AffListeSections = false;
        }
    } restaure{model, can, forcee};
    calculer();
}

bool IsFiltreSectionsPossible(TCirFormModel& model)
{
    TFerCables* cables = model.CurDoc.FerCables.get();
    if (!cables)
        return false;
    const TRecCir& r = model.RecCir;
    return cables
               ->AllSections(r.DataSais.CabContenu, r.DataSais.TypCable.text(), r.DataSais.AmeCable,
                             r.DataSais.CabMode == TModePol::Cond_Isole, r.CirOptions.NbCondSup, 0)
               .size() > 1;
}

TPEAccole UpdatePEAccole(TCirFormModel& model)
{
    TRecCir& r = model.RecCir;
    TPEAccole box;
    // The guide's rules may change this local value; the record is written only if it differs
    // afterwards.
    bool valeur = r.IsPEAccole;
    ParamGuideC15500(model.CurDoc, box.Visible, box.Enabled, valeur, r.DataSais.KN, model.CurDoc.FRecCan.CabPol,
                     r.DataSais.CabMode, r.DataSais.CabContenu);
    if (valeur != bool(r.IsPEAccole))
        r.IsPEAccole = valeur;
    return box;
}

void SetPEAccole(TCirFormModel& model, bool checked)
{
    model.EditField(QStringLiteral("IsPEAccole"), [checked](TRecCir& r) { r.IsPEAccole = checked; });
}

} // namespace fer
