#pragma once
// A project window with the default standard loaded, upstream data, and the
// verification's services replaced by small fakes whose answers the tests set:
// a k factor per conductor kind, a clearing time, the upstream and least
// fault currents, and a let-through energy of I² × t with or without a
// limitation curve.
#include "calcrules/tests/calc_fixture.h"
#include "calculation/c_amont.h"
#include "sizing/verification_services.h"

#include <algorithm>

namespace fer::veriftest {

class VerificationFixture : public calctest::CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FSchemaA = 3;
        TRecTab up = Board("TGBT", "");
        up.DebR.tRec = 26;
        up.TabData.UsTab = 400;
        up.HorsData.ContenuTab = TContenu::tc3PNT;
        fer().Amont = TTRec::from(up);
        TVerifServices& s = VerifServices();
        s.KCond = [this](TProjectDocument&, const TRecCir&, int kind, double) { return k[kind]; };
        s.RapportZTerre = [this](TProjectDocument&, const TRecCir&, int n, int kind, double section, double i) {
            if (!(i > 0))
                return 5.0;
            const double r = k[kind] * section * n / i;
            return std::min(5.0, r * r);
        };
        s.TempsCoupure = [this](TProjectDocument&, const TRecCir&, int code, double i, double& t) {
            codes.push_back(code);
            if (!clearingKnown || !(i > 0) || i < unknownBelow)
                return false;
            t = i >= iLongTime ? clearing : longTime;
            return true;
        };
        s.I2tLimite = [this](TProjectDocument&, int, const TRecCir&, double t, QString& msg, double i) {
            if (!limitationCurve)
                msg = QStringLiteral("I²t: La courbe de limitation est absente: Aucune limitation n'a été appliquée.");
            return letThroughKnown ? i * i * t : 0.0;
        };
        s.ZAmontTab = [this](TProjectDocument&, const TRecCir&, int kind) { return ikAmont[kind]; };
        s.IccMinProtection = [this](TProjectDocument&, TRecCir&, int32_t& kind, bool) {
            kind = minKind;
            return ikMin;
        };
        s.CalculIDefautCir = [](TProjectDocument&, TRecCir&, int32_t, double, int32_t, double) {};
        s.TensionContact = [this](TProjectDocument&, TRecCir&) { return touchVoltage; };
        s.CalculZAmontCir = [](TProjectDocument&, const TRecCir&) {};
        s.IzRequisAval = [this](TProjectDocument&, TRecCir&, bool) { return izAval; };
    }
    void TearDown() override
    {
        ResetVerifServices();
        CalcFixture::TearDown();
    }
    // The motor circuit of the worked example: 80 m of four-core copper XLPE,
    // 3P+PE, a breaker (kind 1) set at Ir 63 A, Im 630 A.
    static TRecCir Motor(float section)
    {
        TRecCir rec = MultiCoreCircuit("M1", "TGBT", section);
        rec.DataSais.CabContenu = TContenu::tc3PT;
        rec.DataSais.Longueur = 80;
        rec.DataSais.ProtUC = 1;
        rec.DataForc.INSUR = 63;
        rec.DataForc.INCC = 630;
        rec.IsCalcCC = true;
        rec.IsCalcCI = true;
        rec.CtrlX2.ULMaxi = 1;
        return rec;
    }
    // The calculation record holds the circuit's present conductors and
    // settings, as the sizing leaves them before the checks.
    void Mirror(const TRecCir& rec)
    {
        TRecCan& c = can();
        c.NBCPHX = rec.DataForc.NBCPH, c.SPHX = rec.DataForc.SPH;
        c.NBCNX = rec.DataForc.NBCN, c.SNX = rec.DataForc.SN;
        c.NBCPEX = rec.DataForc.NBCPE, c.SPEX = rec.DataForc.SPE;
        c.INSURX = rec.DataForc.INSUR, c.INCCX = rec.DataForc.INCC;
        c.protXCalibre = rec.DataForc.ProtCalibre;
    }
    int Messages(const QString& part) const
    {
        return int(std::count_if(shown.begin(), shown.end(), [&](const QString& s) { return s.contains(part); }));
    }

    double k[4] = {0, 143, 143, 143};
    double clearing = 0.010;          // s, at and above iLongTime
    double longTime = 0.010, iLongTime = 0; // s below iLongTime
    double unknownBelow = 0; // no time can be read below this current
    bool clearingKnown = true, limitationCurve = false, letThroughKnown = true;
    float ikAmont[4] = {0, 21161, 21161, 21161};
    double ikMin = 1000;
    int32_t minKind = 1;
    double touchVoltage = 0;
    double izAval = 0;
    std::vector<int> codes;
};

} // namespace fer::veriftest
