#pragma once
// A small network for the upstream walk: supply SRC (400 V, TN) feeds main
// board TGBT (a 630 A breaker at its head); TGBT's feeder C5 (100 A breaker)
// feeds board TD1, headed by a switch; TD1's busbar circuit B1 feeds busbar
// JDB1, on which lighting circuits L1 and L2 hang.
#include "calculation/c_amont.h"
#include "circuits/tests/circuit_fixture.h"
#include "upstream/install_upstream.h"
#include "upstream/upstream_walk.h"

namespace fer::upstreamtest {

class WalkFixture : public circuittest::CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        savedFactory = CAmontFactory();
        InstallUpstream();
        TRecSource& src = window->FNormale->FData;
        src.UTransfo = 400;
        src.NatureAlim = TContenu::tc3PNT;
        src.Schema = 3;
        src.NatSource = 1;
        Add(Tab("TGBT", "SRC", 1, 630));
        TRecCir c5 = Feeder("C5", "TGBT", "TD1");
        c5.DataSais.ProtBase = 1;
        c5.DataSais.ProtUC = 1;
        c5.DataSais.CabContenu = TContenu::tc3PNT;
        c5.DataForc.ProtCalibre = 100;
        c5.DataForc.INSUR = 100;
        c5.DataForc.INCC = 1000;
        Add(c5);
        Add(Tab("TD1", "C5", 11, 125));
        TRecCir b1 = Busbar("B1", "TD1", "JDB1");
        b1.DataSais.ProtBase = 15;
        b1.DataSais.CabContenu = TContenu::tc3PNT;
        Add(b1);
        Add(Lighting("L1"));
        Add(Lighting("L2"));
    }
    void TearDown() override
    {
        CAmontFactory() = savedFactory;
        CircuitFixture::TearDown();
    }
    static TRecTab Tab(const QString& rep, const QString& amont, uint8_t prot, double calibre)
    {
        TRecTab t = Board(rep, amont);
        t.DebR.tRec = 26;
        t.TabData.UsTab = 400;
        t.TabData.TabNeutre = 3;
        t.TabData.ProtTabN = prot;
        t.TabData.ProtUCN = 1;
        t.NSData.CalProtN = calibre;
        t.NSData.InSurchProtN = float(calibre);
        t.NSData.INCCProtN = float(calibre * 10);
        t.HorsData.ContenuTab = TContenu::tc3PNT;
        t.HorsData.TabPhase = TPhase::TetraPh;
        t.HorsData.TabAvecN = true;
        return t;
    }
    static TRecCir Lighting(const QString& rep)
    {
        TRecCir c = Circuit(rep, "TD1", 2, "JDB1");
        c.DataSais.CabContenu = TContenu::tcPNT;
        c.DataSais.ProtBase = 3;
        return c;
    }
    TRecCir Cir(const QString& rep)
    {
        TRecCir r{};
        window->LitCir(rep, r);
        return r;
    }
    // The calculation of `rep`: its upstream distribution loaded, then the gathering.
    bool Gather(TRecCir& rec)
    {
        window->LitTabKan(rec.DataSais.TabAmont.text(), window->FRecFer.Amont);
        return window->MajAmont(&rec, false);
    }
    TCAmont& amont() { return *window->FAmont; }
    // Boards TA and TB, each fed by a feeder on the other: a loop of the network.
    void AddTwoBoardLoop()
    {
        Add(Tab("TA", "CB", 15, 0));
        Add(Tab("TB", "CA", 15, 0));
        Add(Feeder("CA", "TA", "TB"));
        Add(Feeder("CB", "TB", "TA"));
    }
    // Rewrites board `rep` after `change`.
    template <typename F>
    void ChangeTab(const QString& rep, F change)
    {
        const int i = window->Tableaux().NoItem(rep);
        TRecTab t{};
        window->LitTab(i, t);
        change(t);
        Store().WriteRecord(window->Tableaux(), i, &t);
    }

    TCAmontFactory savedFactory;
};

} // namespace fer::upstreamtest
