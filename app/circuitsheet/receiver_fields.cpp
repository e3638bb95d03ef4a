/*
 * Corrects and edits the receiver polarity, the fire-safety box and the unbalanced flag on the
 * model's record. Every entry point that writes passes through Libre first, so nothing changes
 * before initialisation, on a locked sheet or when the document forbids edits. Entering the
 * polarity field writes the record directly and marks it modified, while the setters write their
 * flag or polarity through EditField. Only a chosen polarity calls MajConsommation from here.
 */
#include "circuitsheet/receiver_fields.h"

#include "calcrules/cable_corrections.h"
#include "catalogues/puis_std.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/receiver_consumption.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

#include <initializer_list>

namespace fer {

namespace {

// Bits({1, 2}) gives 2 + 4 = 6; a code must stay within 0 to 63, the width of the mask.
constexpr uint64_t Bits(std::initializer_list<int> codes)
{
    uint64_t m = 0;
    for (int c : codes)
        m |= uint64_t(1) << c;
    return m;
}

bool Libre(const TCirFormModel& m) { return m.FInitialized && !m.Verrouille() && !m.CurDoc.GetModifInterdite(); }

} // namespace

TPolaritesRecepteur PolaritesRecepteur(TContenu cabContenu)
{
    switch (cabContenu) {
    case TContenu::tc3PNT:
    case TContenu::tc3PN:
    case TContenu::tc3PPEN:
        return {Bits({1, 2, 5, 7, 9, 11}), TContenu::tc3PN};
    case TContenu::tc3PT:
    case TContenu::tc3P:
        return {Bits({1, 2, 4, 5, 6, 7, 9, 10, 11}), TContenu::tc3P};
    case TContenu::tc2P:
    case TContenu::tc2PT:
        return {Bits({1, 2, 3, 4, 5, 6, 7, 9, 10, 11}), TContenu::tc2P};
    default:
        // Any conductor contents not named above end here, an unset value included.
        return {Bits({1, 2, 3, 4, 5, 7, 8, 9, 11}), TContenu::tcPN};
    }
}

bool dxContenuRecepteurEnter(TCirFormModel& model)
{
    if (!Libre(model))
        return false;
    TRecCir& r = model.RecCir;
    // 1. The earth is not the receiver's.
    const TContenu avant = r.ContenuRecepteur;
    TContenu contenu = TPuisStd::ElimineTerre(avant);
    // 2-4. Within what the conductors offer.
    const TPolaritesRecepteur p = PolaritesRecepteur(r.DataSais.CabContenu);
    // Code 0 always takes the default. A code of 64 or more is kept as it is, because shifting a
    // 64-bit value that far is undefined.
    const int code = int(contenu);
    if (code == 0 || (code < 64 && (p.Masque & (uint64_t(1) << code))))
        contenu = p.Defaut;
    // 5.
    if (contenu == avant)
        return false;
    r.ContenuRecepteur = contenu;
    model.SetModified(true);
    return true;
}

void SetContenuRecepteur(TCirFormModel& model, TContenu contenu)
{
    if (!Libre(model) || contenu == model.RecCir.ContenuRecepteur)
        return;
    model.EditField(QStringLiteral("ContenuRecepteur"), [contenu](TRecCir& r) { r.ContenuRecepteur = contenu; });
    // The table takes the circuit once the new polarity is written, and before MajConsommation,
    // which asks the same table for the design current.
    if (TPuisStd* table = model.CurDoc.PuisStd.get())
        table->SetConso(model.RecCir);
    MajConsommation(model, QStringLiteral("dxContenuRecepteur"));
}

void SetFireSafety(TCirFormModel& model, bool checked)
{
    if (!Libre(model))
        return;
    TProjectDocument& doc = model.CurDoc;
    model.EditField(QStringLiteral("FireSafety"), [checked, &doc](TRecCir& r) {
        r.FireSafety = checked;
        // Checking overwrites the three factors without keeping their values, so clearing has to
        // load them again.
        if (checked) {
            r.DataSais.KT = 1;
            r.DataSais.KN = 1;
            r.DataSais.KexP = 1;
        } else {
            ChargeCoefModePose(doc, r);
        }
    });
}

void SetIsDesequilibre(TCirFormModel& model, bool checked, const std::function<void(const QString&)>& warn)
{
    // An unchanged state returns here, so neither message is repeated.
    if (!Libre(model) || checked == bool(model.RecCir.IsDesequilibre))
        return;
    TRecCir& r = model.RecCir;
    if (checked) {
        warn(QStringLiteral("Circuit tri déséquilibré.\rΔU est calculée en mono. Le neutre est considéré comme "
                            "chargé et S neutre = S phase.\rAssurez vous que Ib et In ou Ir de la protection tient "
                            "compte de ce déséquilibre."));
        r.DataSais.IsNeCharge = true;
    } else if (r.DataSais.IsNeCharge) {
        // The neutral stays loaded after clearing; the user has to untick it.
        warn(QStringLiteral("Désactivez le cas échéant l'option \"Neutre chargé\" dans \"Conducteurs\" de la saisie "
                            "circuit."));
    }
    model.EditField(QStringLiteral("IsDesequilibre"), [checked](TRecCir& r2) { r2.IsDesequilibre = checked; });
}

} // namespace fer
