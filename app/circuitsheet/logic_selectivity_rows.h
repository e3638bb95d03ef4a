#pragma once
// The logic selectivity of a circuit's breaker on the circuit sheet: whether
// the box "Sélectivité logique" shows and may be checked (the breaker's
// catalogue offers it and the upstream breaker of the same catalogue file
// has a short-time delay range reaching 31 ms), whether the times T2 and T3
// show (maker "SCH") and the values they keep. No widget.
#include <QString>

#include <cstdint>

namespace fer {

class TCirFormModel;
class TProjectDocument;
struct TRecCir;

// The upstream breaker of one side as the logic selectivity reads it.
struct TSelLogiqueAmont {
    bool Existe = false;
    uint8_t ProtA = 15;       // its kind
    uint8_t TypeSelLogic = 0; // of its catalogue record
    int32_t TempoMin = 0, TempoMax = 0; // its short-time delay range, ms
    QString FicProtA;         // its catalogue file
};

// The upstream breaker qualifies for the circuit's catalogue file `ficConst`.
bool AmontSelLogique(const TSelLogiqueAmont& amont, const QString& ficConst);

struct TSelLogiqueRows {
    bool BoxVisible = false, BoxEnabled = false;
    bool TimesVisible = false, TimesEnabled = false;
};

// MajSelLogique for circuit `rec` under the upstream breakers of its two
// sides, its own breaker's `typeSelLogic` (0 unknown) and catalogue maker
// `codeConstr`: the rows' state, with the box cleared when it may not be
// checked and the times cleared when they do not apply.
TSelLogiqueRows MajSelLogique(TRecCir& rec, const TSelLogiqueAmont& normal, const TSelLogiqueAmont& secours,
                              uint8_t typeSelLogic, const QString& codeConstr);

// The same with the project's upstream data and the breaker's catalogue.
TSelLogiqueRows MajSelLogique(TProjectDocument& doc, TRecCir& rec);

// The box checked or not by the user: checked, the breaker's logic
// selectivity sets the times (maker "SCH"); cleared, the times are 0. The
// circuit is to recalculate.
void SetSelLogique(TCirFormModel& model, bool checked);

} // namespace fer
