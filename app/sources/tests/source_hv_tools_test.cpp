// The HV part of the supply dialog beyond its network: the buttons of its
// tools and the transformer's magnetising data, typed or the catalogue's.
#include "sources/tests/source_calc_fixture.h"

#include "document/project_document.h"
#include "sources/source_form_layout.h"
#include "sources/source_form_model.h"

#include <gtest/gtest.h>

namespace fer::calctest {
namespace {

using SourceHvTools = SourceCalc;

// The selectivity curves and the import are offered where the program has
// them, on a transformer whose HV data apply; the import box is enabled only
// while the data are imported, the curves once the supply is calculated.
TEST(SourceHvButtons, ShownWhereOfferedAndTheHvDataApply)
{
    struct Case {
        uint8_t nature;
        int code;
        bool offered, calculated, imported, locked;
        bool curves, curvesEnabled, import, importEnabled, box, boxEnabled;
    } cases[] = {
        {1, 122, true, true, false, false, true, true, true, true, true, false},
        {1, 122, true, false, true, false, true, false, true, true, true, true},
        {1, 122, true, true, false, true, true, true, true, false, true, false},
        {1, 13, true, true, false, false, false, true, false, true, false, false},
        {2, 122, true, true, false, false, false, true, false, true, false, false},
        {1, 122, false, true, false, false, false, true, false, true, false, false},
    };
    for (const Case& c : cases) {
        TRecSource s{};
        s.NatSource = c.nature;
        s.ARecalculer = !c.calculated;
        s.Verrou = c.locked;
        TRecSelectiviteHT h{};
        h.ckFerlanHT = c.imported ? 1 : 0;
        genform::TContexteMiseEnPage ctx;
        ctx.codeNorme = c.code;
        ctx.selectiviteHTBT = ctx.importHT = c.offered;
        const genform::TMiseEnPage m = genform::MiseEnPageSource(s, h, ctx);
        const std::string at = std::to_string(&c - cases);
        EXPECT_EQ(m.Visible("CrbSelectiviteBtn"), c.curves) << at;
        EXPECT_EQ(m.Enabled("CrbSelectiviteBtn"), c.curvesEnabled) << at;
        EXPECT_EQ(m.Visible("BtnImportFerlanHT"), c.import) << at;
        EXPECT_EQ(m.Enabled("BtnImportFerlanHT"), c.importEnabled) << at;
        EXPECT_EQ(m.Visible("CkImportHT"), c.box) << at;
        EXPECT_EQ(m.Enabled("CkImportHT"), c.boxEnabled) << at;
    }
    // Nothing behind them on this platform: the dialog's context offers neither.
    EXPECT_FALSE(genform::TContexteMiseEnPage{}.selectiviteHTBT);
    EXPECT_FALSE(genform::TContexteMiseEnPage{}.importHT);
}

// Typing Te or Ne forces both; unticking the forcing takes those of the
// supply's transformer in the project's table and marks it to recalculate;
// ticking it by hand does nothing.
TEST_F(SourceHvTools, TheMagnetisingDataTypedOrTheCatalogues)
{
    TTypTR tr{};
    tr.Fichier = 1;
    tr.Fonction = 1;
    tr.Typ = 1;
    tr.Srt = 0.63f;
    tr.Uht = 20;
    tr.ne = 10;
    tr.te = 0.3f;
    // A standard under which the HV data apply.
    window->FRecCan.DefVar.CODE_NORME = 122;
    TGenFormModel model(src());
    model.FirstInit();
    // The project's table holds the supply's transformer.
    tr.Catalogue.setText(model.Record().CatalogueTransfo.text());
    tr.Typ = model.Record().TechnoTransfo != 0 ? model.Record().TechnoTransfo : 1;
    window->FRecCan.DtaCons2.TabTR.assign(1, tr);
    EXPECT_FALSE(model.RecordHT().TransfoHT.TeNeHTForce);
    EXPECT_FALSE(model.MiseEnPage().Enabled("dxDBTeNeForce"));

    model.SetMagnetisationHT(true, 0.25f);
    EXPECT_FLOAT_EQ(model.RecordHT().TransfoHT.TeHT, 0.25f);
    EXPECT_TRUE(model.RecordHT().TransfoHT.TeNeHTForce);
    EXPECT_TRUE(model.MiseEnPage().Enabled("dxDBTeNeForce"));
    model.SetMagnetisationHT(false, 12);
    EXPECT_FLOAT_EQ(model.RecordHT().TransfoHT.NeHT, 12);
    // A negative or unreadable value is refused.
    model.SetMagnetisationHT(false, -1);
    model.SetMagnetisationHT(false, std::nanf(""));
    EXPECT_FLOAT_EQ(model.RecordHT().TransfoHT.NeHT, 12);

    model.SetTeNeHTForce(true);
    EXPECT_FLOAT_EQ(model.RecordHT().TransfoHT.TeHT, 0.25f);
    model.SetTeNeHTForce(false);
    EXPECT_FALSE(model.RecordHT().TransfoHT.TeNeHTForce);
    EXPECT_FLOAT_EQ(model.RecordHT().TransfoHT.TeHT, 0.3f);
    EXPECT_FLOAT_EQ(model.RecordHT().TransfoHT.NeHT, 10);
    EXPECT_TRUE(model.Record().ARecalculer);
    EXPECT_FALSE(model.MiseEnPage().Enabled("dxDBTeNeForce"));
    // The datasets hold what the record holds.
    TRecSelectiviteHT lu{};
    bool modifie = false;
    ASSERT_TRUE(model.Datasets().RecupereSelectiviteHT(lu, true, modifie));
    EXPECT_FLOAT_EQ(lu.TransfoHT.TeHT, 0.3f);
}

// A locked supply keeps its magnetising data.
TEST_F(SourceHvTools, ALockedSupplyKeepsItsMagnetisingData)
{
    src().FData.Verrou = true;
    TGenFormModel model(src());
    model.FirstInit();
    const float te = model.RecordHT().TransfoHT.TeHT;
    model.SetMagnetisationHT(true, te + 1);
    EXPECT_FLOAT_EQ(model.RecordHT().TransfoHT.TeHT, te);
    EXPECT_FALSE(model.RecordHT().TransfoHT.TeNeHTForce);
}

} // namespace
} // namespace fer::calctest
