#include "circuitsheet/cable_family.h"

#include "calcrules/cable_state.h"
#include "calcrules/install_tables.h"
#include "calcrules/temperature_factors.h"
#include "catalogues/cable_labels.h"
#include "catalogues/fer_cables.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/installation_method.h"
#include "circuitsheet/sheet_pick_lists.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/cable_db.h"
#include "sizing/cable_kind.h"

#include <cmath>

namespace fer {

QStringList FamillesDuCircuit(const TCirFormModel& model)
{
    const TRecCir& r = model.RecCir;
    QStringList familles;
    if (model.CurDoc.FerCables)
        familles = model.CurDoc.FerCables->GetFamilles(r.DataSais.CabMode).split(QStringLiteral("\r\n"),
                                                                                 Qt::SkipEmptyParts);
    const QString propre = r.DataSais.TypCable.text();
    if (!propre.trimmed().isEmpty() && !familles.contains(propre, Qt::CaseInsensitive))
        familles.prepend(propre);
    return familles;
}

bool SetTypCable(TCirFormModel& model, const QString& famille, QString& error)
{
    error.clear();
    TProjectDocument& doc = model.CurDoc;
    TRecCir& r = model.RecCir;
    if (!model.FInitialized || model.Verrouille() || doc.GetModifInterdite() || !doc.FerCables ||
        famille.trimmed().isEmpty() || famille.compare(r.DataSais.TypCable.text(), Qt::CaseInsensitive) == 0)
        return false;
    TFerCables& cables = *doc.FerCables;
    // 1. The family.
    r.DataSais.TypCable.setText(famille.left(30));
    // 2. The metal the family allows (a copper-clad one stays so).
    const uint8_t metal = uint8_t(cables.GetMetalFamille(famille, r.DataSais.AmeCable));
    if (!(metal == 1 && r.DataSais.AmeCable == 3))
        r.DataSais.AmeCable = metal;
    // 3. A twisted cable is single-core in trefoil.
    if (cables.IsFamilleTorsade(famille))
        r.DataSais.CabMode = TModePol::UNI_Trefle;
    // 4. The project's cable state for the pole mode and contents.
    InitEtatCalculCable(doc, r.DataSais.CabMode, r.DataSais.CabContenu);
    // 5. The family's sections; the temperature factor carried over.
    if (SelectSectionsCir(doc, r) > 0) {
        const bool enterre = IsPoseEnterree(doc, r.DataSais.Pose.text());
        const int temperature = int(std::nearbyint(CalculTempAmbiante(doc, famille, enterre, r.DataSais.KT)));
        const TCableDB& db = cables.DataDB();
        if (db.TempAmbMax > 0 && (temperature < db.TempAmbMin || temperature > db.TempAmbMax))
            error = QStringLiteral("La température ambiante (%1 °C) est en dehors de la fourchette de températures "
                                   "d'usage (%2 à %3 °C) du câble sélectionné")
                        .arg(temperature)
                        .arg(db.TempAmbMin)
                        .arg(db.TempAmbMax);
        if (db.TypeConduct == 1)
            r.DataSais.CabMode = TModePol::Cond_Isole;
        else if (r.DataSais.CabMode == TModePol::MULTI && db.TypeConduct == 2)
            r.DataSais.CabMode = TModePol::UNI_Trefle;
        InitEtatCalculCir(doc, r);
        r.DataSais.KT = CalculKT(doc, famille, temperature, enterre);
    }
    // 6. The first fire class of the maker's family, unless forced.
    const QString sansTemperature = FamilleCableSansTemperature(famille);
    const QString fabricant = r.CableCodeConstTKR.text();
    if (!r.CodeCPRCableForce)
        r.CodeCPRCable = TFerCables::FindFirstClasseOf(&doc, fabricant, sansTemperature);
    // 7. Whether the family resists fire.
    r.CirVital.VitalCableFR = TFerCables::GetFRTypeOf(&doc, fabricant, sansTemperature) ? TTypeFR1FR2::tfrFR
                                                                                          : TTypeFR1FR2::tfrStd;
    // 8. The method checked against the family, silently; to recalculate.
    VerifModePose(model, false);
    model.EstARecalculer();
    return true;
}

bool SetCabMode(TCirFormModel& model, TModePol mode)
{
    TProjectDocument& doc = model.CurDoc;
    TRecCir& r = model.RecCir;
    const TModePol ancien = r.DataSais.CabMode;
    if (!model.FInitialized || model.Verrouille() || doc.GetModifInterdite() || mode == ancien)
        return false;
    // 1. The mode; the circuit to recalculate.
    model.EditField(QStringLiteral("CabMode"), [mode](TRecCir& rec) { rec.DataSais.CabMode = mode; });
    if (doc.FerCables) {
        TFerCables& cables = *doc.FerCables;
        const bool isole = mode == TModePol::Cond_Isole;
        // 2. Insulated conductors and the family must agree.
        if (cables.IsCondIsol(r.DataSais.TypCable.text()) != isole) {
            const QString defaut = doc.FOptGen.OptDefValues.DefaultCable.text();
            r.DataSais.TypCable.setText(cables.IsCondIsol(defaut) == isole ? defaut.left(30) : QString());
        }
        // 3. Unless kept, the maker's first family for the mode.
        const QString famille = r.DataSais.TypCable.text();
        const bool garde = !famille.trimmed().isEmpty() && (ancien != TModePol::Cond_Isole || isole) &&
                           !cables.IsFamilleTorsade(famille);
        if (!garde)
            r.DataSais.TypCable.setText(cables.GetAFamille(mode, famille).left(30));
        // 4. The method checked silently; the cable state and the family's sections.
        VerifModePose(model, false);
        InitEtatCalculCable(doc, r.DataSais.CabMode, r.DataSais.CabContenu);
        SelectSectionsCir(doc, r);
    }
    // 5. Back from single-core to multi-core: the cable is no longer forced.
    const bool multi = mode == TModePol::MULTI || mode == TModePol::MULTI_et_T;
    const bool uni = ancien >= TModePol::UNI_Trefle && ancien <= TModePol::Cond_Isole;
    if (multi && uni)
        model.SetForcageCable(false);
    return true;
}

} // namespace fer
