#pragma once
// A project window with the shipped standard's tables and cable catalogue,
// its two supplies and the main board TGBT fed by the normal one, which is
// the worked 630 kVA transformer with its link; the calculation run as the
// global calculation runs it.
#include "calcrules/tests/calc_fixture.h"

#include "boards/list_distributions.h"
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "sources/source.h"
#include "sources/tests/stage_services.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fer::calctest {

// Three significant figures.
#define EXPECT_3SF(value, expected) EXPECT_NEAR((value), (expected), std::fabs(expected) * 0.005 + 1e-12)

class SourceCalc : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        // The shipped standard's installation tables and cable catalogue: the
        // link is sized by them.
        QString norme = "C1510002";
        ASSERT_TRUE(ChargeTablesModesPose(*window, norme, StageConfig()));
        SetCatalogueDatabasesFolder(StageConfig());
        window->FerCables = std::make_shared<TFerCables>(window.get(), QStringLiteral("DIZI"));
        previous = MainWindowServices();
        SetMainWindowServices(&services);
        window->FNormale = TSource::CreateNormale(window.get());
        window->FSecours = TSource::CreateSecours(window.get());
        src().FData = Transformer630();
        // The main board, fed by the supply, with no device to choose.
        TRecTab board = Board("TGBT", "SOURCE");
        board.DebR.tRec = 26;
        board.TabData.ProtTabN = 15;
        board.HorsData.ModeTab = 1;
        ASSERT_GT(Add(board), 0);
    }
    void TearDown() override
    {
        SetMainWindowServices(previous);
        window->FerCables.reset();
        CalcFixture::TearDown();
        CloseCatalogueDatabases();
    }
    static QString StageConfig() { return QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Config/"); }
    TSource& src() { return *window->FNormale; }
    sourcetest::StageServices services;
    TMainWindowServices* previous = nullptr;

    // 630 kVA 20/0.41 kV Dyn11 given by uk 4 % and Pkrt 6.5 kW, 400 V TN-S,
    // 500 MVA (125 MVA minimum) upstream; a link of 10 m, two single-core
    // 240 mm² copper cables per conductor in trefoil, all sections forced.
    static TRecSource Transformer630()
    {
        TRecSource r{};
        r.Repere.setText("SOURCE");
        r.TypeGen = 1;
        r.NatSource = 1;
        r.CaractSource = 4;
        r.UccOuXd = 4;
        r.Pkrt = 6.5f;
        r.PSource = 630;
        r.UnQ = 20000;
        r.UTransfo = 400;
        r.Schema = 3;
        r.NatureAlim = TContenu::tc3PNT;
        r.CouplageTr = 1;
        r.PccHTMax = 500;
        r.PccHTMin = 125;
        r.NbSourceMin = r.NbSourceMax = r.NbSources = 1;
        r.Frequence = 1;
        r.TFoncHTMax = r.TFoncHTMin = 200;
        r.LiaisonTrTGBT = TLiaison::tlCable;
        r.LTRTGBT = 10;
        r.AmeLiaison = 1;
        r.CabMode = TModePol::UNI_Trefle;
        r.PoseG.setText("F");
        r.TypKanTr.setText("XLPE-1KV");
        r.NbPHG = r.NbNEG = r.NBTG = 2;
        r.SPHG = r.SNEG = r.STG = 240;
        r.NbPHGForce = r.SPHGForce = r.NbNEGforce = r.SNEGForce = r.STGForce = true;
        r.KNG = r.KTG = r.KCompl = 1;
        r.RatioIn = 100;
        r.CosPhi = 0.8f;
        r.IsCalcSI = r.IsCalcCC = r.IsCalcDU = true;
        r.ARecalculer = true;
        return r;
    }
    // The calculation of the normal supply (or of `s`) as the global calculation runs it.
    bool Calcule() { return Calcule(src()); }
    static bool Calcule(TSource& s)
    {
        s.PrepareStandAloneCalcul();
        s.SetTensionsVides();
        s.InitIks();
        const bool ok = s.fnCalcul(nullptr);
        s.UpdateChampImped();
        s.EndStandAloneCalcul();
        return ok;
    }
    TRecTab MainBoard()
    {
        TRecTab t{};
        window->Tableaux().GetItems(1, t);
        return t;
    }
};


} // namespace fer::calctest
