#include "circuitsheet/receiver_consumption.h"

#include "catalogues/puis_std.h"
#include "calcrules/cable_corrections.h"
#include "calcrules/required_current.h"
#include "calcrules/voltage_drop.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/consumption_class.h"
#include "document/project_document.h"
#include "editing/sheet_services.h"
#include "helpers/cir_predicates.h"

#include <cstring>

namespace fer {

namespace {

bool SenderIs(const QString& sender, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (sender == QLatin1String(n))
            return true;
    return false;
}

} // namespace

bool DUVariatVisible(const TRecCir& rec) { return rec.CirVariateur; }

bool UpdateKFoison(const TRecCir& rec) { return rec.DataSais.NbRecept >= 2 && !DUVariatVisible(rec); }

bool RendementVisible(const TCirFormModel& model)
{
    const TPuisStd* table = model.CurDoc.PuisStd.get();
    return table && model.RecCir.DataSais.TypRecepteur == 1 && table->TypeConso() != tcoA;
}

void MajConsommation(TCirFormModel& model, const QString& sender)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return;
    TProjectDocument& doc = model.CurDoc;
    TRecCir& r = model.RecCir;
    TPuisStd* table = doc.PuisStd.get();
    // 1. The receiver panel is shown again by the sheet once this returns.
    // 2. One receiver or none: no diversity; one: at the end of the line.
    if (r.DataSais.NbRecept <= 1)
        r.DataSais.KFoison = 1;
    if (r.DataSais.NbRecept == 1)
        r.DataSais.Dist1erRecep = r.DataSais.Longueur;
    // 3. A diversity factor typed below the one of a single receiver at the end.
    if (sender == QLatin1String("dxKFoison"))
        VerifDURepartie(doc, r, true);
    // 4. The design current of the standard receivers.
    if (table)
        table->SetIB(r, SenderIs(sender, {"dxConsommation", "dxCabContenu", "dxNomRecepteur"}));
    // 5. The contents the next contents edit starts from.
    model.OldCabContenu = r.DataSais.CabContenu;
    // 6. The efficiency's visibility is read by the sheet (RendementVisible).
    // 7. A transformer fed takes the power of its feeder's load.
    if (r.DataSais.TypRecepteur == 9)
        MajDisponible(doc, r, true);
    // 8. The overload current the conductors must carry.
    r.CirConformite.I2Prot = float(1.45 * CalculIzRequis(doc, r, false));
    // 9. A capacitor bank's overload factor.
    if (r.DataSais.TypRecepteur == 8)
        InitKSurCCondensateur(r);
    // 10. The cable is sized again; the consumption class follows.
    r.DataResult.Cable.clear();
    model.SetModified(true);
    TConsumptionClass(model).MajClasseConso(false);
    // 11. The electrical consumption of the standard receivers.
    if (table)
        table->GetConsoText(r, r.DataResult.IBC);
}

void dxNbReceptExit(TCirFormModel& model, const QString& sender)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return;
    TRecCir& r = model.RecCir;
    // 1. The standard receivers read from the circuit.
    if (TPuisStd* table = model.CurDoc.PuisStd.get())
        table->SetConso(r);
    // 2. A charging point typed by hand is no longer a catalogue product.
    if (IsCirType5Attr10(r)) {
        r.UsePStd = false;
        const auto fichier = r.BorneIRVE.IrveFichierConst;
        std::memset(&r.BorneIRVE, 0, sizeof r.BorneIRVE);
        r.BorneIRVE.IrveFichierConst = fichier;
        r.NomRecepteur.clear();
    }
    // 3.
    MajConsommation(model, sender);
    // 4. A diversity factor that does not apply.
    if (!UpdateKFoison(r) && r.DataSais.KFoison != 1)
        r.DataSais.KFoison = 1;
}

QString dxFieldExit(TCirFormModel& model, const QString& sender)
{
    if (!model.FInitialized)
        return QString();
    MajConsommation(model, sender);
    return sender == QLatin1String("dxDUMax") ? model.AvertissementDUmax() : QString();
}

bool ProduitIrveVisible(const TRecCir& rec) { return !rec.BorneIRVE.IrveReferenceInterne.text().trimmed().isEmpty(); }


} // namespace fer
