#include "circuitsheet/consumption_class.h"

#include "catalogues/liste_cir_classe_conso.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"

namespace fer {

TConsumptionClass::TConsumptionClass(TCirFormModel& model) : FModel(model) {}

bool TConsumptionClass::MajClasseConso(bool classeChanged)
{
    TProjectDocument& doc = FModel.CurDoc;
    TListeCirClasseConso* list = doc.ListeCirClasseConso;
    if (!list)
        return false;
    const bool changed = list->GestionClasseConso(doc.ShowGrid(), FModel.RecCir, classeChanged);
    if (changed)
        FModel.RecCir.DataSais.KSimult = list->KSimultOfEdited();
    FCoeffSimultaneiteChanged = list->Count() > 0 && (changed || FCoeffSimultaneiteChanged);
    return changed;
}

bool TConsumptionClass::SetClasseConso(int16_t classe)
{
    FModel.EditField(QStringLiteral("ClasseConso"), [classe](TRecCir& r) { r.DataSais.ClasseConso = classe; });
    if (FModel.RecCir.DataSais.ClasseConso == classe)
        MajClasseConso(true);
    return FModel.RecCir.DataSais.ClasseConso != 0;
}

void TConsumptionClass::SetKSimult(float value)
{
    const float before = FModel.RecCir.DataSais.KSimult;
    FModel.EditField(QStringLiteral("KSimult"), [value](TRecCir& r) { r.DataSais.KSimult = value; });
    if (FModel.RecCir.DataSais.KSimult != before && FModel.RecCir.DataSais.ClasseConso != 0) {
        FModel.RecCir.DataSais.ClasseConso = 0;
        MajClasseConso(true);
    }
}

} // namespace fer
