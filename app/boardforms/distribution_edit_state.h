#pragma once
// The editing state every distribution form keeps (board, LV/LV transformer,
// busbar trunking): whether the first initialisation has finished, whether
// anything was edited, whether the distribution must be recalculated, and
// the rules that decide which edits need a recalculation. No widget: the
// forms hand it the user's edits.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace fer {

class IDistributionFormHost;

class TDistributionEditState {
public:
    // Field names whose change needs no recalculation, as a ";"-separated list.
    void SetListFieldsNoRecalc(const QString& fields);
    bool NeedsNoRecalc(const QString& fieldName) const;

    // Only once initialised: `value` is stored; a modification also asks for
    // the arc-flash data to be recomputed.
    void SetModified(bool value);
    // The distribution goes to "to recalculate" unless the project may not be
    // modified or the distribution is locked; true when it did.
    bool MarqueErrone(uint8_t& erroneState, bool modifInterdite);
    // A user change of the field bound to an editor (empty: an editor without
    // field): the form is modified and, when the distribution is up to date,
    // the editor is writable and the field is not on the no-recalculation
    // list, the distribution goes to "to recalculate". True when it did.
    bool NotifieChangement(const QString& fieldName, bool editorReadOnly, uint8_t& erroneState,
                           bool modifInterdite);
    // The state picture to draw (true: to recalculate); false when it already
    // shows that state. A docked form tells its host when it becomes
    // "to recalculate".
    bool DisplayState(bool value, IDistributionFormHost* host);

    bool FInitialized = false;
    bool FModified = false;
    bool FRecalculArcFlash = false;
    bool FOptionCalculModified = false;
    bool Verrouille = false;
    int FActualState = -1;

private:
    QStringList FListFieldsNoRecalc;
};

// Clears FInitialized for a programmatic reload and restores it afterwards,
// also when the reload fails.
class TReloadGuard {
public:
    explicit TReloadGuard(TDistributionEditState& state) : FState(state), FWas(state.FInitialized)
    {
        state.FInitialized = false;
    }
    ~TReloadGuard() { FState.FInitialized = FWas; }
    TReloadGuard(const TReloadGuard&) = delete;
    TReloadGuard& operator=(const TReloadGuard&) = delete;

private:
    TDistributionEditState& FState;
    bool FWas;
};

// The board's fields whose change needs no recalculation.
QString BoardFieldsNoRecalc();

} // namespace fer
