#pragma once
// The arc-flash study rows the printing tests give a project: a main board's
// row as the arc-flash window stores it, and TGBT's row of the sample
// studied by the engine.
#include "arcflash/arc_flash_study.h"
#include "projectwindow/mdi_child.h"
#include "records/tt_rec.h"

#include <gtest/gtest.h>

namespace fer::test_support {

// A main board's study row as the arc-flash window stores it (energies in
// J/cm² for unit 1, in cal/cm² for unit 0).
inline TRecArcFlash BoardRow(const QString& guid, const QString& board, int num, int energyUnit = 1)
{
    TRecArcFlash r{};
    r.Num = num;
    r.TabGUID.setText(guid);
    r.TabRep.setText(board);
    r.CirRep.setText(QStringLiteral("SOURCE"));
    r.Device.setText(QStringLiteral("DZCX63"));
    r.ProtectionAFS = tdaf_Amont;
    r.ModeAlimAFS = 1;
    r.Context = 2;
    r.Voltage = 400;
    r.SCC = 21.16;
    r.GroundingCan = 2;
    r.TypeProtCan = 2;
    r.ProtRating = 63;
    r.ContenuTab = TContenu::tc3PNT;
    r.EnergyUnit = energyUnit;
    r.DistanceUnit = 0;
    r.ArcEnergyLimit = 5.0;
    r.CalcStandard = 1;
    r.SafetyStandard = 1;
    r.Selection = true;
    return r;
}

// TGBT's arc-flash row studied by the engine, its device clearing in 0.1 s.
inline void StudyMainBoard(TMDIChild& child, int energyUnit = 1)
{
    TTRec tgbt{};
    ASSERT_TRUE(child.LitTabKan(QStringLiteral("TGBT"), tgbt));
    TArcFlashStudy study(child);
    study.InitEngine(3001, 4001);
    ASSERT_TRUE(study.HasEngine());
    const TArcFlashServices saved = ArcFlashServices();
    ArcFlashServices().GetTempsCoupureArc = [](TProjectDocument&, const TRecCir&, double, double& seconds) {
        seconds = 0.1;
        return true;
    };
    TRecArcFlash r = BoardRow(tgbt.Tab.TabEx.GUID.text(), QStringLiteral("TGBT"), 1, energyUnit);
    study.Element() = TArcFlashStudyElement{};
    study.Element().CurveSource = 1;
    study.InitParam(r, false);
    ArcFlashServices() = saved;
    r.Selection = true;
    ASSERT_TRUE(r.ckCalc);
    study.SetRec(r);
}

} // namespace fer::test_support
