// The fire-reaction class of the circuit's cable on the circuit sheet.
#include "circuitsheet/cable_fire_class.h"

#include "catalogues/cable_labels.h"
#include "catalogues/fer_cables.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

// Both setters pass through this guard, so a locked circuit or a read-only project keeps its class
// and forcing.
bool Editable(const TCirFormModel& model)
{
    return model.FInitialized && !model.Verrouille() && !model.CurDoc.GetModifInterdite();
}

QString Fabricant(const TCirFormModel& model) { return model.RecCir.CableCodeConstTKR.text(); }
// The class lookups are keyed by the family name without its temperature part, so the record's
// full name is not passed to them.
QString Famille(const TCirFormModel& model) { return FamilleCableSansTemperature(model.RecCir.DataSais.TypCable.text()); }

} // namespace

bool ClasseCPREditable(const TCirFormModel& model) { return model.RecCir.CodeCPRCableForce; }

// Setting the box keeps the present class and only marks it forced; clearing it replaces the class
// as well.
bool SetClasseCPRForce(TCirFormModel& model, bool force)
{
    if (!Editable(model) || bool(model.RecCir.CodeCPRCableForce) == force)
        return false;
    // Released: the family's first class for the maker, which is never forced.
    uint8_t classe = model.RecCir.CodeCPRCable;
    if (!force)
        classe = TFerCables::FindFirstClasseOf(&model.CurDoc, Fabricant(model), Famille(model));
    // Class and forcing change in one edit, so they are not recorded as two separate changes.
    model.EditField(QStringLiteral("CodeCPRCableForce"), [force, classe](TRecCir& r) {
        r.CodeCPRCableForce = force;
        r.CodeCPRCable = classe;
    });
    return true;
}

// The forcing is derived from the database, not asked for: a listed class clears it, an unlisted
// one sets it. Choosing the class already held returns early and leaves the forcing as it is.
bool SetClasseCPR(TCirFormModel& model, uint8_t classe)
{
    if (!Editable(model) || model.RecCir.CodeCPRCable == classe)
        return false;
    const bool force = !TFerCables::ClasseExisteDansDB(&model.CurDoc, Fabricant(model), Famille(model), classe);
    model.EditField(QStringLiteral("CodeCPRCable"), [classe, force](TRecCir& r) {
        r.CodeCPRCable = classe;
        r.CodeCPRCableForce = force;
    });
    return true;
}

} // namespace fer
