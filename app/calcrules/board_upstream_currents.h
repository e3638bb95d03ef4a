#pragma once
// The upstream short-circuit values of a board, against which the protection
// of its supply sides is checked.

namespace fer {

class TMDIChild;
struct TRecCir;

// Stores the earth-fault, peak and prospective currents (A) of the backup and
// normal side into the calculation record's upstream values (kA). The
// currents let through are the prospective ones until the upstream device's
// let-through curve is read. Without backup upstream data the backup values
// are a copy of the normal ones.
void SetIccAmontTab(TMDIChild& doc, const TRecCir& rec, double ifS, double ifN, double ipS, double ipN, double ikS,
                    double ikN);

} // namespace fer
