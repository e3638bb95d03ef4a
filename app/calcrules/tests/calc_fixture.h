#pragma once
// A project window with its supplies, boards and circuits placed by the
// circuit fixture, and the default standard loaded into its calculation record.
#include "calcrules/cable_state.h"
#include "calcrules/install_tables.h"
#include "calcrules/standards_file.h"
#include "circuits/tests/circuit_fixture.h"

namespace fer::calctest {

class CalcFixture : public circuittest::CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        InitNormeDefaut(window->FRecCan, window.get());
        window->FRecCan.DefVar.CODE_NORME = 13;
        InitParamNorme(window->FRecCan, 0);
        CopieCoefNorme(window->FRecCan);
    }
    TRecCan& can() { return window->FRecCan; }
    TRecFer& fer() { return window->FRecFer; }
    // Circuit `rep` (kind 5) under board `tab`: one multi-core copper PR (90°C)
    // cable, three phases with neutral and PE all of `section`, laid by method
    // 13, protected by a circuit breaker.
    static TRecCir MultiCoreCircuit(const QString& rep, const QString& tab, float section)
    {
        TRecCir rec = Circuit(rep, tab, 5);
        rec.DataSais.Pose.setText("13");
        rec.DataSais.TypCable.setText("PR (90°C)");
        rec.DataSais.AmeCable = 1;
        rec.DataSais.CabMode = TModePol::MULTI;
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.ProtBase = 1;
        rec.DataForc.NBCPH = rec.DataForc.NBCN = rec.DataForc.NBCPE = 1;
        rec.DataForc.SPH = rec.DataForc.SN = rec.DataForc.SPE = section;
        return rec;
    }
    // Board `rep` fed by `feeder`: 400 V, 420 V no-load, three phases with
    // neutral and PE, TN.
    static TRecTab TnBoard(const QString& rep, const QString& feeder)
    {
        TRecTab t = Board(rep, feeder);
        t.DebR.tRec = 26;
        t.TabData.UsTab = 400;
        t.TabData.U0Tab = 420;
        t.TabData.TabNeutre = 3;
        t.HorsData.TabPhase = TPhase::TetraPh;
        t.HorsData.ContenuTab = TContenu::tc3PNT;
        return t;
    }
    // Circuit `rec` carries 20 A at cos φ 1 over 100 m from board TD1 (400 V,
    // 420 V no-load, three phases and neutral), which becomes the upstream of
    // the calculation record; the circuit's calculation state is initialised.
    void FeedFromTD1(TRecCir& rec, TRecTab& board)
    {
        rec.DataSais.Longueur = 100;
        rec.DataSais.NbRecept = 1;
        rec.DataSais.CosPhi = 1;
        rec.DataResult.IBC = 20;
        rec.IsCalcDU = true;
        board = TnBoard("TD1", "");
        fer().Amont = TTRec::from(board);
        InitEtatCalculCir(*window, rec);
    }
};

// The calculation fixture with the shipped default standard's installation
// tables loaded and multi-core cables chosen.
class StandardTablesFixture : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        QString name = "C1510002";
        ASSERT_TRUE(ChargeTablesModesPose(*window, name,
                                          QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Config/")));
        can().CabPol = MULTIPOL;
    }
};

// A multi-core circuit on method C with a forced neutral and PE, for the
// neutral and PEN section checks.
inline TRecCir NeutralCircuit(TContenu contents, float i2, float sn, float spe)
{
    TRecCir rec{};
    rec.DataSais.CabContenu = contents;
    rec.DataSais.Pose.setText("C");
    rec.DataSais.AmeCable = 1;
    rec.DataSais.KN = 1;
    rec.DataSais.KT = 1;
    rec.DataSais.KexP = 1;
    rec.DataSais.TypeHarmoniq = 1;
    rec.CirConformite.I2Prot = i2;
    rec.DataForc.NBCN = 1;
    rec.DataForc.SN = sn;
    rec.DataForc.NBCPE = 1;
    rec.DataForc.SPE = spe;
    return rec;
}

} // namespace fer::calctest
