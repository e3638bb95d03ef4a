#include "circuitsheet/attribute_rows.h"

#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "sizing/short_circuit_dispensation.h"

namespace fer {

namespace {

bool Libre(const TCirFormModel& m) { return m.FInitialized && !m.Verrouille() && !m.CurDoc.GetModifInterdite(); }

void VariateurMoteur(TRecCir& r)
{
    if (r.DataSais.TypRecepteur == 1)
        r.CirVariateur = r.CirAttr1 == 6 && r.CirAttr2 == 2;
}

} // namespace

void SetAttribut2(TCirFormModel& model, uint8_t value)
{
    if (!Libre(model))
        return;
    TRecCir& r = model.RecCir;
    const uint8_t avant = r.CirAttr2;
    r.CirAttr2 = value;
    if (avant != value && value == 0)
        r.CirAttr3 = 0;
    VariateurMoteur(r);
    model.SetModified(true);
}

void SetAttribut3(TCirFormModel& model, uint8_t value)
{
    if (!Libre(model))
        return;
    model.RecCir.CirAttr3 = value;
    model.SetModified(true);
}

void SetNonAssSurchCC(TCirFormModel& model, bool value)
{
    model.EditField(QStringLiteral("NonAssSurchCCC"),
                    [value](TRecCir& r) { r.CirOptions.NonAssSurchCCC = value; });
}

void UpdateOptionIsd(TCirFormModel& model)
{
    if (!Libre(model))
        return;
    TRecCir& r = model.RecCir;
    bool option = r.CirOptions.NonAssSurchCCC;
    LibelleOptionNorme(&model.CurDoc, r.DataSais.ProtBase, r.PosThermique, nullptr, nullptr, r.IsCalcCC,
                       r.DataSais.Longueur, option);
    if (option != bool(r.CirOptions.NonAssSurchCCC)) {
        r.CirOptions.NonAssSurchCCC = option;
        model.SetModified(true);
    }
}

void SetVitalDUForce(TCirFormModel& model, bool value)
{
    model.EditField(QStringLiteral("VitalDUForce"), [value](TRecCir& r) { r.CirVital.VitalDUForce = value; });
}

} // namespace fer
