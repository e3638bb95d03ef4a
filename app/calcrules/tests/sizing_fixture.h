/*
 * Gives sizing tests a circuit, its board and a real cable list. A derived SetUp must call this
 * one before using cables(), because the list is created here and released in TearDown.
 */
#pragma once
// A circuit of 100 m at 20 A under a 400 V board, with the shipped cable
// catalogue's copper XLPE family listed (1.5 to 300 mm²).
#include "calc_fixture.h"

#include "calcrules/cable_state.h"
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"

#include <QDir>
#include <memory>

namespace fer::calctest {

class SizingFixture : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        // The folder is set before the cable list is created, as the list draws on those
        // databases.
        SetCatalogueDatabasesFolder(
            QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config")));
        window->FerCables = std::make_shared<TFerCables>(window.get(), QStringLiteral("DIZI"));
        window->FerCables->SetCabPol(MULTIPOL);
        QString family = QStringLiteral("XLPE-1KV (90°C)");
        window->FerCables->SelectSections(TContenu::tc3PNT, family, 1, false, 0, 0, false, 400);
        rec = Circuit("C1", "TD1", 5);
        rec.DataSais.TypCable.setText(family);
        rec.DataSais.Pose.setText("C");
        rec.DataSais.AmeCable = 1;
        rec.DataSais.CabMode = TModePol::MULTI;
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.ProtBase = 1;
        FeedFromTD1(rec, board);
    }
    void TearDown() override
    {
        // The list was built with a raw pointer to the window, so it goes before the base
        // teardown; the databases close last, once their user is gone.
        window->FerCables.reset();
        CalcFixture::TearDown();
        CloseCatalogueDatabases();
    }
    TFerCables& cables() { return *window->FerCables; }
    TRecCir rec{};
    TRecTab board{};
};

} // namespace fer::calctest
