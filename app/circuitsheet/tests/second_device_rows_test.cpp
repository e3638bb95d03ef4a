// The associated device, relay and DC rows of the sheet's complementary page.
#include "circuits/tests/circuit_fixture.h"
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/second_device_rows.h"
#include "symbols/base_dao.h"
#include "symbols/symbols.h"
#include "symbols/tests/shipped_library.h"

#include <algorithm>

namespace fer::circuittest {
namespace {

// Provides a sheet on a circuit whose second device is present, with the modified flag down, so
// that a raised flag in a test comes from the call under test.
class SecondDeviceRows : public CircuitFixture {
protected:
    TCirFormModel& Model()
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.ProtBase = 2;
        c.DataResult.EtatCir = 0;
        c.Appareil2Data.Appareil2Present = true;
        model = std::make_unique<TCirFormModel>(*window);
        model->FirstInit(c, 3, false);
        // Must follow FirstInit and the set-up of the record; the tests read this flag to learn
        // whether a setter changed something.
        model->FModified = false;
        return *model;
    }
    std::unique_ptr<TCirFormModel> model;
};

TEST_F(SecondDeviceRows, ANewKindKeepsTheRatingAndAtLeastOnePole)
{
    TCirFormModel& m = Model();
    TRecCir& r = m.RecCir;
    r.Appareil2Data.CalibreAppareil2 = 40;
    r.Appareil2Data.NbPolesAppareil2 = 0;
    r.CtrlX1.Contacteur.setText(QStringLiteral("CT40"));
    r.IdArticlesAppareils[1] = 12;
    // Changing the kind drops what named the former device, its contactor name and article number,
    // but keeps the rating of 40. The pole count of 0 is raised to 1, the least allowed.
    SetTypeAppareil2(m, 24);
    EXPECT_EQ(r.Appareil2Data.TypeAppareil2, 24);
    EXPECT_FLOAT_EQ(float(r.Appareil2Data.CalibreAppareil2), 40);
    EXPECT_EQ(r.Appareil2Data.NbPolesAppareil2, 1);
    EXPECT_TRUE(r.CtrlX1.Contacteur.isEmpty());
    EXPECT_EQ(int(r.IdArticlesAppareils[1]), 0);
    EXPECT_TRUE(m.FModified);
}

TEST_F(SecondDeviceRows, NegativeRatingsAndCapacitiesAreZeroAndNamesAreCut)
{
    TCirFormModel& m = Model();
    TRecCir& r = m.RecCir;
    // A negative entry is stored as 0 instead of being refused, for the rating as for the DC
    // breaking capacity below.
    SetCalibreAppareil2(m, -5);
    EXPECT_FLOAT_EQ(float(r.Appareil2Data.CalibreAppareil2), 0);
    SetCalibreAppareil2(m, 25);
    EXPECT_FLOAT_EQ(float(r.Appareil2Data.CalibreAppareil2), 25);
    SetIcuDC(m, -1);
    EXPECT_FLOAT_EQ(float(r.DCData.IcuDC), 0);
    SetIcuDC(m, 10);
    EXPECT_FLOAT_EQ(float(r.DCData.IcuDC), 10);
    // The boolean picks the polarity: true writes the plus count, false the minus count. Different
    // values, 2 and 3, would reveal a swap.
    SetNbPolesSerieDC(m, true, 2);
    SetNbPolesSerieDC(m, false, 3);
    EXPECT_EQ(r.DCData.NbPolesSerieDCPlus, 2);
    EXPECT_EQ(r.DCData.NbPolesSerieDCMoins, 3);
    SetContacteur(m, QString(30, QLatin1Char('K')));
    // 30 characters were entered and the first 25 fit the field.
    EXPECT_EQ(r.CtrlX1.Contacteur.text().size(), 25);
    SetRelaisTh(m, QStringLiteral("LR2-25"));
    EXPECT_EQ(r.CtrlX1.RelaisTh.text(), "LR2-25");
    SetNbPolesAppareil2(m, 4);
    EXPECT_EQ(r.Appareil2Data.NbPolesAppareil2, 4);
    // A locked circuit takes none of them.
    r.DataSais.Verrou = true;
    SetCalibreAppareil2(m, 63);
    // The lock is read at each call, not just when the sheet opens: set on the live record, it
    // makes the setter leave the 25 entered earlier.
    EXPECT_FLOAT_EQ(float(r.Appareil2Data.CalibreAppareil2), 25);
}

TEST_F(SecondDeviceRows, TheRelaySectionFollowsTheRelaySymbolAndWithoutItTheRelayDataGo)
{
    const TSymboles& bib = fer::test::ShippedLibrary();
    const uint8_t relais = bib.SearchID16(5, 1, 0, 16);
    // The rest of the test needs a symbol that can be recognised on the line, so it stops here if
    // the library does not give one.
    ASSERT_NE(relais, 0);
    TCirFormModel& m = Model();
    TRecCir& r = m.RecCir;
    TCirDataUnif u = r.DataUnif;
    // Idc_Vrt() fills the positions where no device stands; it is also what replaces the relay
    // further down when its symbol is taken away.
    std::fill(std::begin(u.Symboles), std::end(u.Symboles), bib.Idc_Vrt());
    u.Symboles[0] = bib.SearchID16(1, 0, 0, 0);
    u.Symboles[3] = relais;
    r.DataUnif = u;
    r.ReperesApp.RepereRelaisTh.setText(QStringLiteral("F2"));
    r.CtrlX1.RelaisTh.setText(QStringLiteral("LRD08"));
    // Positions count from 1, so the relay at index 3 is at position 4, and 0 is left to mean that
    // no relay is drawn.
    EXPECT_EQ(PositionRelaisTh(r, bib), 4);
    // The call answers whether the relay section applies and, when it does not, also clears the
    // relay's data. Here it finds the relay and must leave the record and the modified flag alone.
    EXPECT_TRUE(UpdateSectionRelaisTh(m, bib));
    EXPECT_EQ(r.ReperesApp.RepereRelaisTh.text(), "F2") << "kept while the relay is drawn";
    EXPECT_FALSE(m.FModified);
    // The relay's symbol gone: its mark and, for a plain breaker, its name go.
    u.Symboles[3] = bib.Idc_Vrt();
    // u is a separate copy: the record sees the relay removed only once the unit data is assigned
    // back.
    r.DataUnif = u;
    EXPECT_EQ(PositionRelaisTh(r, bib), 0);
    EXPECT_FALSE(RepereRelaisThFixe(r, bib));
    EXPECT_FALSE(UpdateSectionRelaisTh(m, bib));
    EXPECT_TRUE(r.ReperesApp.RepereRelaisTh.text().isEmpty());
    EXPECT_TRUE(r.CtrlX1.RelaisTh.text().isEmpty());
    EXPECT_TRUE(m.FModified);
    // A breaker with its own thermal relay keeps the relay's name.
    r.DataSais.ProtBase = 6;
    // The previous call erased the name, so it is entered again before trying the other kind of
    // breaker.
    r.CtrlX1.RelaisTh.setText(QStringLiteral("LRD08"));
    EXPECT_FALSE(UpdateSectionRelaisTh(m, bib));
    EXPECT_EQ(r.CtrlX1.RelaisTh.text(), "LRD08");
}

// A new kind chosen for the second device of the sample's C3, with the
// project's symbol data: a line already built shows the new kind's symbol
// where the device stands; a line never built stays unbuilt (it takes the
// device when it is built), with the kind, the rating and the poles kept.
struct SecondDeviceKindOnSample : fer::test::SampleSizing {};

TEST_F(SecondDeviceKindOnSample, ANewKindIsDrawnOnABuiltLineAndLeavesANeverBuiltLineUnbuilt)
{
    Open("Exemple");
    TBaseDAO* dao = doc->Dao();
    ASSERT_NE(dao, nullptr);
    const int no = doc->Circuits().NoItem(QStringLiteral("C3"));
    ASSERT_GT(no, 0);
    TRecCir c3{};
    ASSERT_TRUE(doc->LitCir(no, c3));
    const struct {
        const char* what;
        bool built;
    } cases[] = {{"a built line", true}, {"a line never built", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        TCirFormModel m(*doc);
        m.FirstInit(c3, no, false);
        TRecCir& r = m.RecCir;
        // A locked circuit ignores these setters, so the lock is released whatever the sample
        // holds.
        r.DataSais.Verrou = false;
        r.Appareil2Data.Appareil2Present = true;
        r.Appareil2Data.TypeAppareil2 = 19;
        r.Appareil2Data.CalibreAppareil2 = 40;
        r.Appareil2Data.NbPolesAppareil2 = 10;
        if (!k.built) {
            TCirDataUnif u = r.DataUnif;
            // All zeros is how a line never built looks, unlike a built line, whose free positions
            // hold Idc_Vrt(). The setter has to tell the two apart.
            std::fill(std::begin(u.Symboles), std::end(u.Symboles), uint8_t(0));
            r.DataUnif = u;
        } else {
            // The line as the board diagram builds it: the device, then the second device.
            TSymbolLine::Filled(dao->Bib().Idc_Vrt()).To(r.DataUnif.Symboles);
            // The first device must be on the line before the second one is added, since the
            // second takes its place relative to a line already begun.
            dao->DoAppareil1(r);
            uint8_t position = 0;
            dao->AjouterSymbApp2(r, position);
            // Checks the starting point: kind 19 is read back from the symbols themselves, so the
            // 24 found later can come only from the change of kind.
            ASSERT_EQ(dao->GetTypeAppareil2(r.DataSais.ProtBase, TSymbolLine::From(r.DataUnif.Symboles), 0), 19);
        }
        m.FModified = false;
        SetTypeAppareil2(m, 24);
        EXPECT_EQ(r.Appareil2Data.TypeAppareil2, 24);
        EXPECT_FLOAT_EQ(float(r.Appareil2Data.CalibreAppareil2), 40);
        EXPECT_EQ(r.Appareil2Data.NbPolesAppareil2, 10);
        EXPECT_TRUE(m.FModified);
        const TSymbolLine line = TSymbolLine::From(r.DataUnif.Symboles);
        if (k.built) {
            // Confirms that a second device is still found on the line before its kind is read
            // from the symbols; the kind means nothing without it.
            ASSERT_GT(dao->Appareil2ExisteManu(r.DataSais.ProtBase, line), 0) << "the device stays drawn";
            EXPECT_EQ(dao->GetTypeAppareil2(r.DataSais.ProtBase, line, 0), 24) << "as the new kind's symbol";
        } else {
            // A default TSymbolLine is the empty line, equal to the zeros written above, so a
            // single symbol drawn would fail the comparison.
            EXPECT_EQ(line, TSymbolLine{}) << "nothing drawn on a line never built";
        }
    }
}

} // namespace
} // namespace fer::circuittest
