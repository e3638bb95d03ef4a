#pragma once
// The short-time withstand check of a switch or fuse-switch: the current it
// carries for its withstand time before the protection that clears the
// fault does, and the check's values written into its working record.
#include <functional>

namespace fer {

class TChoiceContext;
struct TRecCir;

// The operating time (s) of a protection at a current (kA); 0 or less when
// its characteristic gives none.
using TIcwTimeAt = std::function<double(double currentKA)>;

// The operating time of what clears a fault through the device of working
// record `w`: its own fuses for a fuse-switch (kinds 7, 16, 18 to 20, read at
// the rating INCC), else the upstream protection (the longer of the two
// supply sides). Empty when the device has neither.
TIcwTimeAt TempsIcwAppareil(const TChoiceContext& ctx, const TRecCir& w);

// The current (kA) of the Icw check: on `timeAt`, searched downwards from the
// upstream maximum current ICCMaxAm, the one the protection clears in the
// withstand time TForIcw (bounded to 1 s .. 10000 s); ICCMaxAm when the
// protection takes longer there, the rating (INCC of a fuse-switch, else
// ProtCalibre, in kA) when it is quicker even at the rating. 0 for a device
// taken as entered (choice mode 3), without an upstream current or when the
// characteristic gives no time at ICCMaxAm: then nothing is checked.
double GetIkForIcw(const TRecCir& w, const TIcwTimeAt& timeAt);

// The Icw check's values of the working record of a switch choice: a device
// taken as entered keeps a withstand time of 1 s; the fuse of a board's
// fuse-switch is located in its file by its rating (the choice's NumPRCC);
// IkForIcw takes the current of the check (GetIkForIcw).
void AjusteIkIcwInter(TChoiceContext& ctx, TRecCir& w, bool isTab);

} // namespace fer
