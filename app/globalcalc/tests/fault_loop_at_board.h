#pragma once
// The least fault current of a circuit at its board: its fault loop for a
// length of 0, as the circuit's own calculation takes it, without the
// breaker's tolerance.
#include "calcrules/fault_loops.h"
#include "calcrules/max_fault_currents.h"
#include "projectwindow/mdi_child.h"

#include <gtest/gtest.h>

namespace fer::test {

inline float LeastFaultCurrentAtTheBoard(TMDIChild& d, const QString& ref)
{
    TRecCir rec{};
    EXPECT_TRUE(d.LitCir(ref, rec)) << ref.toStdString();
    EXPECT_TRUE(d.LitTabKan(rec.DataSais.TabAmont.text(), d.FRecFer.Amont));
    d.FRecFer.Aval = TTRec{};
    d.MajAmont(&rec, false);
    rec.DataSais.Longueur = 0;
    CalculZAmontCir(d, ref, rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe, rec.DataSais.CabContenu);
    const float tolerance = d.FRecCan.TolCCDisj;
    d.FRecCan.TolCCDisj = 0;
    const TCirResultForc f = rec.DataForc;
    CalculIDefautCir(d, rec, f.NBCPH, f.SPH, f.NBCPE, f.SPE);
    d.FRecCan.TolCCDisj = tolerance;
    return rec.CtrlX1.ID;
}

} // namespace fer::test
