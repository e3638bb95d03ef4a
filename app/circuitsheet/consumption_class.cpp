/*
 * Keeps the circuit's consumption class and its simultaneity factor in step, and lists the
 * circuits of the class as text. Class and factor edits go through the model's EditField, then the
 * record is read back to decide whether MajClasseConso must run. The class list and the standard
 * receiver table belong to the document, so sorting or moving them here is seen by their other
 * users.
 */
#include "circuitsheet/consumption_class.h"

#include "catalogues/classe_conso.h"
#include "catalogues/liste_cir_classe_conso.h"
#include "catalogues/puis_std.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "platform/rtl/format.h"
#include "records/tt_rec.h"

namespace fer {

TConsumptionClass::TConsumptionClass(TCirFormModel& model) : FModel(model) {}

// Without a class list nothing happens and the flag keeps its value. The record's factor is
// overwritten only when the list reports a change.
bool TConsumptionClass::MajClasseConso(bool classeChanged)
{
    TProjectDocument& doc = FModel.CurDoc;
    TListeCirClasseConso* list = doc.ListeCirClasseConso;
    if (!list)
        return false;
    const bool changed = list->GestionClasseConso(doc.ShowGrid(), FModel.RecCir, classeChanged);
    if (changed)
        FModel.RecCir.DataSais.KSimult = list->KSimultOfEdited();
    // Once set, the flag survives later calls that change nothing; an empty list clears it.
    FModel.FCoeffSimultaneiteChanged = list->Count() > 0 && (changed || FModel.FCoeffSimultaneiteChanged);
    return changed;
}

bool TConsumptionClass::SetClasseConso(int16_t classe)
{
    FModel.EditField(QStringLiteral("ClasseConso"), [classe](TRecCir& r) { r.DataSais.ClasseConso = classe; });
    // Class management runs only if the record really holds the requested class after the edit.
    if (FModel.RecCir.DataSais.ClasseConso == classe)
        MajClasseConso(true);
    return FModel.RecCir.DataSais.ClasseConso != 0;
}

void TConsumptionClass::SetKSimult(float value)
{
    const float before = FModel.RecCir.DataSais.KSimult;
    FModel.EditField(QStringLiteral("KSimult"), [value](TRecCir& r) { r.DataSais.KSimult = value; });
    // Retyping the current factor, say 0.8 over 0.8, keeps the class.
    if (FModel.RecCir.DataSais.KSimult != before && FModel.RecCir.DataSais.ClasseConso != 0) {
        FModel.RecCir.DataSais.ClasseConso = 0;
        MajClasseConso(true);
    }
}

TCirsClConsoData TConsumptionClass::DonneesCirsClConso()
{
    TProjectDocument& doc = FModel.CurDoc;
    const TClasseConso classes;
    TCirsClConsoData data;
    // 1. The class of the circuit.
    const int16_t id = FModel.RecCir.DataSais.ClasseConso;
    const TypClConso c = classes.GetClConso(&doc, id);
    // An IDRec of 0 leaves Classe empty, which the window shows as a blank row.
    if (c.IDRec != 0) {
        const auto coef = [](float v) { return platform::Format(QStringLiteral("%.2f"), {double(v)}); };
        data.Classe = {c.ClassName.text(), classes.GetNameClConso(&doc, id), coef(c.Coef1), coef(c.Coef2),
                       coef(c.CoefNext)};
    }
    // 2. The circuits of the class by decreasing design current.
    TListeCirClasseConso* list = doc.ListeCirClasseConso;
    if (!list)
        return data;
    TClasseConso::Sort(*list);
    // 3. One line each.
    TPuisStd* table = doc.PuisStd.get();
    // The loop moves the table's current record to find each receiver's name, so the position is
    // saved here and put back afterwards.
    const int16_t position = table ? table->IDPuisStd() : 0;
    for (int i = 0; i < list->Count(); ++i) {
        const TRecCir& r = list->Items(i).Cir;
        QString recepteur;
        if (table) {
            table->SetIDPuisStd(r.IDPuisStd);
            recepteur = table->FindNomRecepteur();
        }
        // The order of these seven cells must match the headers of SprCirs in the window.
        data.Circuits << QStringList{r.DataSais.RepCir.text(),
                                     r.DataSais.zDesiCir.text(),
                                     QString::number(r.DataSais.NbRecept),
                                     r.DataSais.Consommation.text(),
                                     platform::Format(QStringLiteral("%f A"), {double(r.DataResult.IBC)}),
                                     recepteur,
                                     platform::Format(QStringLiteral("%.2f"), {double(r.DataSais.KSimult)})};
    }
    if (table)
        table->SetIDPuisStd(position);
    return data;
}

} // namespace fer
