/*
 * Opens the modal HV/LV chart on copies of the supply's records and writes back only what an
 * accepted chart gives. The layout comes from the dialog's model, which reloads it from the
 * project's database when the generator type differs from the one it was kept for. On acceptance
 * the layout goes to the model, then to the database if there is one.
 */
#include "sources/source_hvlv_selectivity.h"

#include "curves/hvlv_window.h"
#include "document/project_document.h"
#include "editing/pseudo_circuits.h"
#include "sources/source.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"

#include "platform/dialogs/modal_dialogs.h"

namespace fer {

THVLVInputs HVLVInputsOf(TSource& source, const TRecSource& rec, const TRecTab& tab)
{
    THVLVInputs in;
    if (TProjectDocument* doc = source.Affaire())
        in.HasLVCircuit = Gen2Cir(*doc, rec, in.LVCircuit, tab, 1);
    // A conductor without a section gets no factor: 0 is passed and the calculation is not called.
    in.KPhase = rec.SPHG > 0 ? source.CalculKCondLiaison(rec.AmeLiaison, 1, rec.SPHG) : 0;
    in.KNeutre = rec.SNEG > 0 ? source.CalculKCondLiaison(rec.AmeLiaison, 2, rec.SNEG) : 0;
    return in;
}

const QByteArray& DialogHVLVLayout(TGenForm& form)
{
    TGenFormModel& model = form.Model();
    // Only two layouts exist, so any type other than 2, 0 included, shares that of type 1.
    const int typeGen = model.Record().TypeGen == 2 ? 2 : 1;
    if (model.SelParamsType() != typeGen) {
        QByteArray params;
        if (TProjectDocument* doc = model.Source().Affaire(); doc && doc->DB_CFG)
            ChargeSelParamHT(doc->DB_CFG, typeGen, &params);
        model.SetSelParams(params, typeGen);
    }
    return model.SelParams();
}

void OpenHVLVSelectivity(TGenForm& form)
{
    TGenFormModel& model = form.Model();
    TSource& source = model.Source();
    TProjectDocument* doc = source.Affaire();
    const TRecSource rec = model.Record();
    const TRecSelectiviteHT sht = model.RecordHT();
    TRecTab tab{};
    source.GetTableauAval(tab);
    const int typeGen = rec.TypeGen == 2 ? 2 : 1;
    QByteArray params = DialogHVLVLayout(form);
    TSelectiviteHTBTFrm dialog(&form, doc, rec, sht, tab, &params, HVLVInputsOf(source, rec, tab));
    if (platform::ExecDialog(dialog) != QDialog::Accepted)
        return;
    model.SetSelParams(params, typeGen);
    if (doc && doc->DB_CFG)
        SaveSelParamHT(doc->DB_CFG, typeGen, &params);
    const float chosen = dialog.InterfaceFerlanBT() ? dialog.InterfaceFerlanBT()->RecSelectiviteHT().ProtHT.CalibreFusHT
                                                    : 0;
    // The test uses the rating copied before the chart opened: a supply that had 63 keeps 63
    // whatever the chart chose.
    if (sht.ProtHT.CalibreFusHT <= 0 && chosen > 0)
        model.SetCalibreFusHT(chosen);
}

} // namespace fer
