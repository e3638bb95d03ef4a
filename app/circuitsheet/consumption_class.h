#pragma once
// The consumption class of the circuit on the circuit sheet and the
// simultaneity factor it gives: the circuits of a board sharing a class take
// the class's coefficient of their rank; a factor typed by hand detaches the
// circuit from its class. No widget.
#include <cstdint>

namespace fer {

class TCirFormModel;

class TConsumptionClass {
public:
    explicit TConsumptionClass(TCirFormModel& model);

    // The class management for the sheet's circuit (`classeChanged`: its
    // class changed); true when a factor changed.
    bool MajClasseConso(bool classeChanged);
    // A class chosen (0: none). Whether the factor's class button shows.
    bool SetClasseConso(int16_t classe);
    // A factor typed: another factor than the class's detaches the circuit.
    void SetKSimult(float value);

    bool FCoeffSimultaneiteChanged = false;

private:
    TCirFormModel& FModel;
};

} // namespace fer
