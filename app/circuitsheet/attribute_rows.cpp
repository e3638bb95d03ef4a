/*
 * Applies the edits of the attribute rows to the circuit record held by the model. The three
 * attributes form a chain: clearing the second clears the third, and the first two decide whether
 * a motor is fed by a drive. Changes made directly on the record first pass the Libre check; the
 * two simple options go through the model's EditField instead.
 */
#include "circuitsheet/attribute_rows.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/complementary_grid.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "sizing/short_circuit_dispensation.h"

namespace fer {

namespace {

bool Libre(const TCirFormModel& m) { return m.FInitialized && !m.Verrouille() && !m.CurDoc.GetModifInterdite(); }

// Works both ways for receiver kind 1: attributes 6 and 2 set the flag, 6 and 1 reset it. Other
// kinds keep the flag they have.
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
    // Attribute 3 depends on attribute 2, so it falls only when attribute 2 goes from a value to
    // 0.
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

void ClearHiddenAttributs(TCirFormModel& model, const TAttributLabels& labels)
{
    if (!Libre(model))
        return;
    TRecCir& r = model.RecCir;
    const bool sansObjet = AttributsSansObjet(model.CurDoc);
    // An internal circuit's attributes follow rules of its own dialog, which
    // the sheet does not run: they are left as they are.
    if (!sansObjet && r.DataSais.TypRecepteur == 11)
        return;
    const TAttributsSheet listes = AttributsOf(r, labels);
    if (!sansObjet && listes[0].List.isEmpty())
        return;
    uint8_t* const valeurs[] = {&r.CirAttr1, &r.CirAttr2, &r.CirAttr3};
    bool efface = false;
    // Visibility was worked out before the loop, so clearing one value does not change the verdict
    // on the next.
    for (size_t i = 0; i < 3; ++i)
        if ((sansObjet || !listes[i].Visible) && *valeurs[i] != 0) {
            *valeurs[i] = 0;
            efface = true;
        }
    // A motor's drive feed follows its attributes when they change.
    if (efface)
        VariateurMoteur(r);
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
    // The rule works on a local copy, so the record and its modified flag change only if the
    // result differs.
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
