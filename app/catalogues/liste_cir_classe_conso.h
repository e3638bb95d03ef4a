#pragma once
// The circuits of a board that share a consumption class, as the project
// document uses them when a circuit is deleted or becomes the edited one.
#include "document/records/preferences_afr.h"

namespace fer {

struct TRecCir;

class TListeCirClasseConso {
public:
    virtual ~TListeCirClasseConso() = default;
    // Builds the list of the current board's circuits that share the circuit's class.
    virtual void PrepareListe(const TRecCir& rec, bool flag) { (void)rec, (void)flag; }
    // Takes the circuit out of its class list and reassigns the class's
    // simultaneity coefficients; true when they are to be applied.
    virtual bool GestionClasseConso(TShowVision view, const TRecCir& rec, bool flag)
    {
        (void)view, (void)rec, (void)flag;
        return false;
    }
    // Writes the class's simultaneity coefficient into each circuit of the list.
    virtual void ApplyCoeffSimultaneite() {}
};

} // namespace fer
