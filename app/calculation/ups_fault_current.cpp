/*
 * Works out the current in three steps: the units' capability sets an upper and a lower bound, the
 * UPS-impedance current is placed between them, and the network current then replaces the result
 * if it is more extreme. The code of the deciding rule travels with the value and is stored in the
 * circuit or the distribution record. When the main window is comparing versions and the project
 * is checking its UPS, the inputs are kept in the project as well.
 */
#include "calculation/ups_fault_current.h"

#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "services/main_window_services.h"

#include <cstring>

namespace fer {

bool IsASI15500(const TProjectDocument& doc, bool passer)
{
    if (passer)
        return true;
    const QString guide = doc.FRecCan.DefVar.RefCalculIk.text();
    for (const char* edition : {"C15 500 (2015)", "C15 500 (2018)", "C15 500 (2020)", "C15 500 (2025)", "C15 500 (2026)"})
        if (guide == QLatin1String(edition))
            return true;
    return bool(doc.FOptCalc.OptCalc.CalculsSuivantC15500);
}

void StockeModeASI(int kind, uint8_t code, TModeFncASI& modes)
{
    if (kind < 1 || kind > 8)
        return;
    uint8_t slot[8];
    // The slots are reached as bytes, kind 1 in the first, so the eight one-byte fields must keep
    // their order.
    std::memcpy(slot, &modes, sizeof slot);
    slot[kind - 1] = code;
    std::memcpy(&modes, slot, sizeof slot);
}

void StockeResASI(TProjectDocument& doc, int kind, int path, float inet, float ilim, float r, float x)
{
    if (kind < 1 || kind > 8)
        return;
    TRecCan& can = doc.FRecCan;
    const int k = kind - 1;
    // The loop goes to the opposite extreme: a maximum kind's R and X to the
    // minimum slot of the same order, and the other way round.
    const int opposite = kind <= 4 ? k + 4 : k - 4;
    const bool normal = path == 1 || path == 2;
    TResASIPath& res2 = normal ? can.Res2.N : can.Res2.S;
    TResASIPath& asi = normal ? can.ResASI.N : can.ResASI.S;
    res2.Ik[k] = inet;
    asi.Ik[k] = ilim;
    asi.R[opposite] = r;
    asi.X[opposite] = x;
}

void CalculIkASI(TProjectDocument& doc, bool inCircuit, int kind, TTRec& distribution, TRecCir& circuit, float nMax,
                 float nMin, int path, float inet, float ilim, float r, float x, float& ik)
{
    if (inet < 1e-5f || nMax < 1e-5f || nMin < 1e-5f)
        return;
    const bool maxKind = kind >= 1 && kind <= 4;
    float mult = 1;
    // Other paths, or a project with no upstream data, count as one unit.
    if ((path == 1 || path == 3) && doc.Amont()) {
        const TDataAsi asi = doc.Amont()->GetDonASI(path);
        mult = maxKind ? asi.ASI_NbreMax : asi.ASI_NbreMin;
    }
    const float g = mult * nMax, h = mult * nMin;
    // The next step may overwrite ilim, while the check values need the current as the caller gave
    // it.
    const float ilimPassed = ilim;
    // Outside the rules the limit becomes the capability itself, so the comparisons below settle
    // on g for a maximum kind and h for a minimum kind.
    if (!IsASI15500(doc, false))
        ilim = maxKind ? g : h;
    float value = 0;
    uint8_t code = 0;
    // The order matters: the upper bound is tried first, and a limit under 0.01 A counts as
    // absent. With g = 600 and h = 400, 1000 gives 600, 500 gives 400 and 250 stays 250.
    if (g <= ilim || ilim < 0.01f)
        value = g, code = maUPSMax;
    else if (h <= ilim)
        value = h, code = maUPSMin;
    else
        value = ilim, code = maImpedanceASI;
    if (inet > 1e-4f) {
        if (maxKind && value < inet)
            value = inet, code = maReseau;
        else if (kind >= 5 && kind <= 8 && value > inet)
            value = inet, code = maReseau;
    }
    ik = value;
    if (inCircuit) {
        TModeFncASI m = circuit.DataASI.ModeFncASI;
        StockeModeASI(kind, code, m);
        circuit.DataASI.ModeFncASI = m;
    } else {
        const uint8_t t = distribution.recordType();
        // The side is changed in a copy that is then written back to the part it came from, so the
        // other path's codes are kept.
        TCalculASI calc = (t == 26 || t == 28) ? distribution.Tab.CalculASI : distribution.Kan.CalculASI;
        TModeFncASI m = path == 3 ? calc.ModeFncASIS : calc.ModeFncASIN;
        StockeModeASI(kind, code, m);
        if (path == 3)
            calc.ModeFncASIS = m;
        else
            calc.ModeFncASIN = m;
        if (t == 26 || t == 28)
            distribution.Tab.CalculASI = calc;
        else
            distribution.Kan.CalculASI = calc;
    }
    const TMainWindowServices* main = MainWindowServices();
    // A circuit's values are filed under the normal path whatever path was passed.
    if (main && main->CompareVersion() && doc.FRecCan.IsEnVerifASI)
        StockeResASI(doc, kind, inCircuit ? 1 : path, inet, ilimPassed, r, x);
}

} // namespace fer
