/*
 * Decides whether the UPS check is offered and runs it, both from the upstream data held by the
 * document.
 */
#include "circuitsheet/ups_check.h"

#include "calculation/c_amont.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

bool AsiTrouveAmont(const TProjectDocument& doc)
{
    const TCAmont* amont = doc.Amont();
    return amont != nullptr && (amont->FAsiTrouveN || amont->FAsiTrouveS);
}

bool VerifASIVisible(const TCirFormModel& model, bool compareVersion)
{
    return compareVersion && AsiTrouveAmont(model.CurDoc) && model.RecCir.DataSais.ModeCir != 2;
}

bool VerifierASI(TCirFormModel& model, bool compareVersion, const std::function<void()>& calculer,
                 const TAfficheVerifASI& afficher)
{
    // A missing display callback is refused here too, so the circuit is not calculated for a check
    // that could not be shown.
    if (!compareVersion || !AsiTrouveAmont(model.CurDoc) || !afficher)
        return false;
    if (calculer)
        calculer();
    afficher(model.CurDoc, model.RecCir, model.CurDoc.FRecFer.Aval);
    return true;
}

} // namespace fer
