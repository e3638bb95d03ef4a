#pragma once
// The state label of a circuit as the results window, the inspector and the
// compliance sheet show it, with whether it is an alert (shown in red).
#include <QString>

namespace fer {

class TProjectDocument;
struct TRecCir;

// "Câble non conforme", "Liaison non conforme" or "Cana. Préf. non conforme".
QString GetNonConformeText(const TRecCir& rec);

// The label of `rec`'s state (the project's state of its mark when the record
// says 0, unless `useRecordState`); a compliant circuit names the criteria
// checked unless `shortText` or every criterion is checked. Empty for a
// circuit without a mark (`alert` then untouched); "?" when nothing fits.
QString GetCirStateText(TProjectDocument& doc, const TRecCir& rec, bool& alert, bool shortText, bool useRecordState);

} // namespace fer
