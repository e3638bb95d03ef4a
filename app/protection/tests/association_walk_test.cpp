// The breaker file walk of the automatic choice, run while a calculation
// run's conversions are kept (where it passes over the devices refused by
// their kind, residual-current device or rating without asking for each), gives
// what the same walk gives converting every record afresh: the devices kept,
// the last readable device's Icn, the reject reasons and the records that
// cannot be converted logged.
#include "calcrules/tests/calc_fixture.h"

#include "calculation/c_amont.h"
#include "catalogues/dta_cons.h"
#include "catalogues/record_edit.h"
#include "protection/breaker_auto_choice.h"
#include "protection/breaker_data.h"
#include "protection/choice_context.h"
#include "protection/pole_arrangements.h"
#include "protection/tests/association_fixture.h"
#include "protection/tests/device_file_fixture.h"
#include "records/rec_cir.h"
#include "services/folders.h"

#include <cstring>
#include <functional>
#include <vector>

namespace fer::calctest {
namespace {

struct TWalkCase {
    double IRef;
    std::uint8_t Wanted;   // the arrangement asked for
    bool Harmonics;        // third harmonics with the neutral loaded (4P4D)
    bool Unreadable;       // a voltage column beyond the tables: no record can be converted
};

// What a walk leaves behind.
struct TWalkOutcome {
    std::int32_t Result = 0;
    double Icn = 0, Icu1TN = 0;
    std::vector<int> Kept;
    std::vector<TDonDisjCir> Devices;
    QStringList Logged;
};

class AssociationWalk : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        saved = Folders().RepBase();
        Folders().SetRepBase(folder.Path());
        fer::testing::UpstreamBreakerOfTheSameMaker(*window, "Walk.dmi", 7);
        window->FAmont->FData.UnProtA = 400;
    }
    void TearDown() override
    {
        window->FAmont.reset();
        Folders().SetRepBase(saved);
        CalcFixture::TearDown();
    }

    // Ratings below, at and above the currents asked for, with the two
    // arrangements, a device of another kind and each its own Icn; the
    // first device is refused by its rating for most currents but offers
    // the arrangement asked for, which clears the pole reasons.
    void WriteFile(const std::function<void(TTypDIS&)>& edit25 = {})
    {
        const auto device = [](const char* ref, double in, int poleFlag, float icn, int technology = 2) {
            TTypDIS d = fer::testing::ModularBreaker(ref, "WLK", in, poleFlag, 10);
            d.Poles.set(2, Bool8{1});
            d.Poles.set(poleFlag, Bool8{1});
            d.Icn = icn;
            d.Technologie = std::uint8_t(technology);
            return d;
        };
        std::vector<TTypDIS> records{
            device("W6", 6, 2, 1.5f),     device("W10Q", 10, 6, 2.5f),  device("W10", 10, 2, 3),
            device("X16", 16, 2, 3.5f, 3), device("W16", 16, 2, 4),     device("W20Q", 20, 6, 4.5f),
            device("W25", 25, 2, 5),      device("W32", 32, 2, 5.5f),   device("W40", 40, 6, 6.5f),
        };
        if (edit25)
            edit25(records[6]);
        ASSERT_TRUE(folder.Write<TTypDIS>("Walk.dmi", records));
        can().DtaCons.reset(); // the file is read again
    }

    TWalkOutcome Walk(const TWalkCase& c)
    {
        TChoiceContext ctx(*window);
        TParamProt p;
        p.FicConstr = "Walk.dmi";
        p.TypeProtBase = 2;
        p.ColIcuNom = c.Unreadable ? 9 : 3;
        p.ColIcuIT = 3;
        p.TabOptions.LocTetaProtPdj = p.TabOptions.LocTetaProtDis = 3;
        p.Contenu = TContenu::tc3PNT;
        p.IRef = c.IRef;
        p.PolesDec = c.Wanted;
        p.TypeHarmon = c.Harmonics ? 3 : 0;
        p.ProtecUC = 1;
        p.RepereParent = "C1";
        TAutoChoiceInput in;
        in.Poles.set(1, c.Wanted);
        in.U = 400;
        in.IkMaxkA = 3;
        TRecCir cir = Circuit("C1", "TD1", 5);
        cir.DataSais.CabContenu = TContenu::tc3PNT;
        TBreakerLists lists;
        shown.clear();
        TWalkOutcome out;
        out.Result = ChoixDisjParAssociation(ctx, p, in, cir, lists);
        out.Icn = p.Icn;
        out.Icu1TN = p.Icu1TN;
        for (const TArrayDisj& e : lists.Base) {
            out.Kept.push_back(e.Index);
            out.Devices.push_back(e.Don);
        }
        out.Logged = shown;
        return out;
    }

    static void ExpectSame(const TWalkOutcome& got, const TWalkOutcome& full)
    {
        EXPECT_EQ(got.Result, full.Result);
        EXPECT_EQ(got.Icn, full.Icn);
        EXPECT_EQ(got.Icu1TN, full.Icu1TN);
        EXPECT_EQ(got.Kept, full.Kept);
        ASSERT_EQ(got.Devices.size(), full.Devices.size());
        for (std::size_t k = 0; k < got.Devices.size(); ++k)
            EXPECT_EQ(std::memcmp(&got.Devices[k], &full.Devices[k], sizeof(TDonDisjCir)), 0) << "device " << k;
        EXPECT_EQ(got.Logged, full.Logged);
    }

    fer::testing::DeviceFolder folder;
    QString saved;
};

} // namespace

TEST_F(AssociationWalk, AKeptWalkLeavesWhatAFullWalkLeaves)
{
    can().KHarmo = 1.45;
    std::vector<TWalkCase> cases;
    for (const bool unreadable : {false, true})
        for (const bool harmonics : {false, true})
            for (const std::uint8_t wanted : {std::uint8_t(pc2P1D), std::uint8_t(pc4P4D)})
                // Within and beyond the 1e-5 A the rating is allowed; above every device.
                for (const double iref : {5.0, 10.0, 10.000005, 10.00002, 16.0, 24.0, 45.0})
                    cases.push_back({iref, wanted, harmonics, unreadable});
    // The 25 A device made a 12 A one of another Icn.
    const auto edit = [](TTypDIS& d) {
        d.Calibre = d.CaliBlocCoupure = d.IrThMin = 12;
        for (int t = 1; t <= 11; ++t)
            d.CalibreDec.set(t, 12);
        d.Icn = 7;
    };
    bool someKept = false, noneKept = false, logged = false;
    for (const TWalkCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "IRef " << c.IRef << " poles " << int(c.Wanted)
                                          << (c.Harmonics ? " harmonics" : "")
                                          << (c.Unreadable ? " unreadable" : ""));
        WriteFile(edit);
        const TWalkOutcome fullEdited = Walk(c);
        WriteFile();
        const TWalkOutcome full = Walk(c);
        someKept = someKept || !full.Kept.empty();
        noneKept = noneKept || full.Kept.empty();
        logged = logged || !full.Logged.isEmpty();
        const TBreakerDataScope run;
        {
            SCOPED_TRACE("first walk of the run");
            ExpectSame(Walk(c), full);
        }
        {
            SCOPED_TRACE("the run's conversions kept");
            ExpectSame(Walk(c), full);
        }
        {
            SCOPED_TRACE("a device edited in memory between two walks of the run");
            TTypDIS* w25 = EditRecord(can().DtaCons->Pdj, 7);
            ASSERT_NE(w25, nullptr);
            edit(*w25);
            ExpectSame(Walk(c), fullEdited);
            ExpectSame(Walk(c), fullEdited);
        }
    }
    // The table reaches devices kept, none kept (reasons reported) and logs.
    EXPECT_TRUE(someKept);
    EXPECT_TRUE(noneKept);
    EXPECT_TRUE(logged);
}

} // namespace fer::calctest
