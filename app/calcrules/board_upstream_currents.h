#pragma once
// The upstream short-circuit values of a board, against which the protection
// of its supply sides is checked.
#include <functional>

namespace fer {

class TProjectDocument;
struct TRecCir;

// The current (kA) the upstream devices of a side let through for its
// prospective peak and current (kA): the base device's, or with
// `coordination` the coordination device's.
struct TUpstreamLimitation {
    std::function<double(bool backup, bool coordination, double ipKA, double ikKA)> IkLim;
};

// Stores the earth-fault, peak and prospective currents (A) of the backup and
// normal side into the calculation record's upstream values (kA), with the
// currents let through by the upstream devices (`limit`; the prospective ones
// when it gives none). Without backup upstream data the backup values are a
// copy of the normal ones.
void SetIccAmontTab(TProjectDocument& doc, const TRecCir& rec, double ifS, double ifN, double ipS, double ipN, double ikS,
                    double ikN, const TUpstreamLimitation& limit = {});

} // namespace fer
