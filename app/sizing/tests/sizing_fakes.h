#pragma once
// Stand-ins for the thermal-stress, earth-fault and clearing-time rules the
// link sizing calls: a breaker clearing every fault in `clearing` s and
// conductors of factor k withstanding (k × S × n / Ik)² s.
#include "records/rec_cir.h"
#include "sizing/sizing_services.h"

#include <cmath>

namespace fer::sizingtest {

struct FakeRules {
    double k = 143;          // copper XLPE (IEC 60364-4-43)
    double ik = 21161;       // the prospective current at the origin (A)
    double clearing = 0.010; // s
    double rpe = 0.1;        // Ω
    float id = 1000;         // earth-fault current at the end (A)
    int typeProt = 4;
    int tooSmall = 2; // the state of a conductor that does not withstand
    bool touchAboveUL = true;
    int stressCalls = 0;

    TSizingServices saved = SizingServices();

    FakeRules()
    {
        TSizingServices& s = SizingServices();
        s.EtatContrainteThermique = [this](TProjectDocument&, TRecCir&, int n, int, int, double section) {
            ++stressCalls;
            const double t = std::pow(k * section * n / ik, 2);
            return t < clearing ? tooSmall : 0;
        };
        s.TypeProtDefaut = [this](TProjectDocument&, const TRecCir&) { return typeProt; };
        s.IsTensionSupUL = [this](TProjectDocument&, const TRecCir&, uint8_t) { return touchAboveUL; };
        s.CalculIDefautCir = [this](TProjectDocument&, TRecCir& rec) { rec.CtrlX1.ID = id; };
        s.CalculIccMinCir = [](TProjectDocument&, TRecCir&) {};
        s.GetTempsCoupureArc = [this](TProjectDocument&, const TRecCir&, int, bool, double, double& t) {
            t = clearing;
            return true;
        };
        s.TensionContact = [this](TProjectDocument&, const TRecCir& rec) { return rpe * rec.CtrlX1.ID; };
    }
    ~FakeRules() { SizingServices() = saved; }
};

} // namespace fer::sizingtest
