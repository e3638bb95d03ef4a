#pragma once
// What the "Options de calcul..." command does with the options chosen in the
// dialog for a project: the change set against the project's options, the
// carry-over question and the project window's passes, all inside one undo
// step that closes on every path; and the options as the dialog shows them.
#include "settings/option_changes.h"

#include <functional>

namespace fer {

class TMDIChild;
class TProjectDocument;
class TSettingsFile;

// The options a command works on: the project's, or without a project the
// defaults stored in the settings file.
TOptCalcul WorkingCalcOptions(const TMDIChild* target, TSettingsFile& settings);

// True when the project's normal supply is a DC battery.
bool IsBatterySupply(const TProjectDocument& doc);

// The project's options as the dialog takes them: the power unit through the
// supply's DC adjustment, the seven fields counted from 0.
TOptCalcul OptionsForDialog(const TOptCalcul& stored, bool batterySupply);
// And back: counted from 1 again, then the DC adjustment on the stored value.
TOptCalcul OptionsFromDialog(const TOptCalcul& shown, bool batterySupply);

struct TOptionsApplication {
    int answer = 0; // the carry-over answer after its promotion
    TChangements applied;
    bool significant = false;
    bool appliedToAll = false;      // the project window's whole pass ran
    bool appliedToDistribs = false; // only its distribution pass ran
};

// Makes `chosen` (counted as stored) the project's options and carries the
// changes over as the user answers `ask` (AffecterQuestion by default). One
// undo step "Paramètres de calcul"; the project's options are written to its
// file also when a step raises. `paramChemChanged`: the cable-route options
// changed, so that the route view computes its tree and table again once the
// changes reached every circuit.
TOptionsApplication ApplyCalculationOptions(TMDIChild& target, const TOptCalcul& chosen, bool paramChanged,
                                            const std::function<int(bool changement)>& ask = {},
                                            bool paramChemChanged = false);

} // namespace fer
