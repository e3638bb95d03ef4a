#pragma once
// The sheet's button "ASI": the check of the UPS found upstream of the
// circuit, offered with the version-comparison option. No widget.
#include <functional>

namespace fer {

class TCirFormModel;
class TProjectDocument;
struct TRecCir;
union TTRec;

// A UPS was found upstream of the circuit, on its normal or its backup side.
bool AsiTrouveAmont(const TProjectDocument& doc);

// The button shows with the option, a UPS found upstream and a circuit not
// fed both normally and as backup.
bool VerifASIVisible(const TCirFormModel& model, bool compareVersion);

// Shows the UPS check of the circuit (the circuit, the distribution it feeds).
using TAfficheVerifASI = std::function<void(TProjectDocument& doc, const TRecCir& rec, const TTRec& aval)>;

// btVerifASIClick: with the option and a UPS found upstream, the circuit is
// calculated as "Calculer" does (`calculer`), then its check shown with the
// circuit as calculated; true when it was shown.
bool VerifierASI(TCirFormModel& model, bool compareVersion, const std::function<void()>& calculer,
                 const TAfficheVerifASI& afficher);

} // namespace fer
