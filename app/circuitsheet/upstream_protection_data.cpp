/*
 * Gathers what the choice of a circuit's protection needs from the distribution upstream, partly
 * returned and partly written into the circuit record. The supply found in the document gives both
 * the breaking-capacity columns and the circuit voltage, so the circuit's own upstream must be
 * current in the document beforehand. SetDataAmontProt runs the steps in order on one record, and
 * the sheet's overload passes it the form's document and circuit.
 */
#include "circuitsheet/upstream_protection_data.h"

#include "calculation/c_amont.h"
#include "calculation/upstream_services.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "protection/device_file_slots.h"
#include "protection/reduced_neutral.h"
#include "protection/voltage_columns.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "sizing/protection_step.h"
#include "upstream/upstream_short_circuit.h"

#include <cmath>
#include <optional>

namespace fer {

namespace {

bool MonoSurTri(TContenu c) { return c == TContenu::tcPNT || c == TContenu::tcPN; }

bool Triphase(TContenu c)
{
    const int n = int(c);
    return (n >= 1 && n <= 4) || c == TContenu::tc3PPEN;
}

} // namespace

TPoleList PolesPossiblesCir(TProjectDocument& doc, TRecCir& rec)
{
    // Without a supply upstream the two columns keep the values already in the record, and the
    // pole arrangements are still worked out.
    if (const std::optional<TSupplyVoltage> supply = AlimentationAmont(doc)) {
        const TVoltageColumnsEnv env = VoltageColumnsEnv(doc, rec.DataSais.RepCir.text());
        const TCAmont* amont = doc.Amont();
        const TProtAmontColumns cols = GetProtAmontTableau(env, *supply, rec.DataSais.CabContenu,
                                                           amont ? amont->FSchemaA : 3, rec.DataSais.ModeCir);
        rec.CirConformite.ColPdCNominal = cols.ColNom;
        rec.CirConformite.ColPdCIT = cols.ColIT;
    }
    return CalculINSurch(rec, rec.DataSais.ProtBase, false, EntreePoles(doc), TReducedNeutralRules{});
}

float TensionCircuit(const TProjectDocument& doc, const TRecCir& rec)
{
    const std::optional<TSupplyVoltage> supply = AlimentationAmont(doc);
    if (!supply)
        return 0;
    const float u = float(supply->U);
    // A 400 V three-phase supply feeding a tcPN circuit gives 400 / 1.732 = 230.9, rounded to 231
    // V. A supply that is itself tcPN fails the first test, and its voltage is returned undivided.
    if (Triphase(supply->Contenu) && MonoSurTri(rec.DataSais.CabContenu))
        return std::round(u / std::sqrt(3.0f));
    return u;
}

TDonneesAmontProt SetDataAmontProt(TCirFormModel& model) { return SetDataAmontProt(model.CurDoc, model.RecCir); }

TDonneesAmontProt SetDataAmontProt(TProjectDocument& doc, TRecCir& r)
{
    TDonneesAmontProt out;
    // 1-2. The columns upstream and the arrangements allowed.
    out.PolesPossibles = PolesPossiblesCir(doc, r);
    // 3. A device chosen again describes itself again.
    const uint8_t mode = r.CtrlX1.ModeChoixProtec;
    // Modes 2 and 3 keep their family texts, as a forced or locked device does.
    if (!r.DataForc.ProtecForce && !r.DataSais.Verrou && mode != 2 && mode != 3) {
        r.DataForc.ProtFamille1.clear();
        r.DataForc.ProtFamille2.clear();
        r.DataForc.ProtFamille3.clear();
    }
    // 4. The device files of the circuit's kind.
    doc.FRecCan.NumPRCC = 0;
    MajFichiersProtCir(doc, r);
    // 5. The circuit's voltage.
    out.UnCir = TensionCircuit(doc, r);
    // 6. The short-circuit data upstream.
    GetDonProtAmont(doc, r, 0);
    InitDonAmontCir(doc, r);
    return out;
}

} // namespace fer
