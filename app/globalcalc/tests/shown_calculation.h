#pragma once
// The global calculation run as its command runs it in a shown window (its
// pages written), never stopping on an error.
#include "globalcalc/calc_global.h"

namespace fer::test {

inline void RunShownCalculation(TProjectDocument& doc)
{
    TFCalcGlobal dialog(doc, nullptr);
    dialog.LitOptions(dialog.Options());
    dialog.FIsShowed = true;
    TOptCalcAuto o = dialog.Options();
    o.ArretCirc = TCalcAutoArret::caa_Jamais;
    dialog.SetOptions(o);
    dialog.FBilanFait = dialog.PremLancement = dialog.Inited = true;
    dialog.acCalculerExecute();
}

} // namespace fer::test
