// The equipment marks pass of the renaming tool on the editing sample: TD1,
// fed by C5, shows its incoming column then C6 and C7; each naming method
// gives the devices of those columns their marks.
#include "editing/tests/editing_fixture.h"
#include "platform/testing/test_application.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/rename_objects.h"

#include "editing/current_distrib_ops.h"
#include "services/bulk_operation.h"
#include "services/main_window_services.h"

using namespace fer;
using namespace fer::edittest;

namespace {

TEST(EquipmentMarkDigits, TrailingAndLeadingDigitsAndTheCircuitNumber)
{
    struct Case {
        const char *text, *trailing, *fromFirst;
    };
    for (const Case& c : {Case{"Q12", "12", "12"}, Case{"Q3.2", "2", "3.2"}, Case{"KM", "", ""},
                          Case{"Q3a", "", "3a"}, Case{"", "", ""}}) {
        EXPECT_EQ(TrailingDigits(c.text), QString::fromLatin1(c.trailing)) << c.text;
        EXPECT_EQ(DigitsFromFirst(c.text), QString::fromLatin1(c.fromFirst)) << c.text;
    }
    EXPECT_EQ(InsertCircuitNumber("Q7", "12"), "Q12.7");
    EXPECT_EQ(InsertCircuitNumber("Q7", ""), "Q7");
    EXPECT_EQ(InsertCircuitNumber("Q", "12"), "Q");
    EXPECT_EQ(InsertCircuitNumber(QString(20, 'X') + "7", "123").size(), 25);
}

class RenameProtections : public EditFixture {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        EditFixture::SetUp();
        TOptPrefixMateriel& m = window->FOptGen.OptPrefix.PrefixMateriel;
        m.PrefixDisj.setText("Q");
        m.PrefixSectFus.setText("FU");
        m.PrefixInter.setText("S");
        m.PrefixContact.setText("KM");
        m.PrefixRelais.setText("F");
        window->FOptGen.OptPrefix.PrefixBase.PrefixFormat = 1;
        Sample();
        TRecCir c6 = Read("C6");
        c6.DataSais.ProtBase = 1; // a breaker
        Write("C6", c6);
        TRecCir c7 = Read("C7");
        c7.DataSais.ProtBase = 7; // a fuse switch with a contactor
        c7.Appareil2Data.Appareil2Present = true;
        Write("C7", c7);
        window->SetLogDial(&log);
        log.CurDoc = window.get();
        SetTabName(*window, "TD1");
    }
    void TearDown() override
    {
        window->SetLogDial(nullptr);
        EditFixture::TearDown();
    }
    void Run(TMethodeNommage method)
    {
        window->FOptGen.OptPrefix.PrefixMateriel.MethodeNommage = method;
        TRenameChoice c;
        c.Protections = true;
        TRenameRun run(*window, c);
        run.RenameObject();
    }
    QString Marks(const QString& circuit)
    {
        const TRecCir rec = Read(circuit);
        return rec.ReperesApp.RepereProt.text() + "/" + rec.ReperesApp.RepereContact.text() + "/" +
               rec.ReperesApp.RepereRelaisTh.text();
    }
    TLogDial log;
};

TEST_F(RenameProtections, EachMethodNamesTheDevicesOfTheColumns)
{
    struct Case {
        TMethodeNommage method;
        const char *c6, *c7;
    };
    using M = TMethodeNommage;
    // The incoming column counts in the circuit rank; it carries no device in the device rank.
    for (const Case& c : {Case{M::mnRangCir, "Q2//", "FU3/KM3/"}, Case{M::mnRangProt, "Q1//", "FU2/KM2/"},
                          Case{M::mnUniqueNum, "Q1//", "FU1/KM1/"}, Case{M::mnNumCir, "Q6.1//", "FU7.1/KM7.1/"}}) {
        SCOPED_TRACE(int(c.method));
        Run(c.method);
        EXPECT_EQ(Marks("C6"), c.c6);
        EXPECT_EQ(Marks("C7"), c.c7);
    }
    EXPECT_EQ(log.Lines().filter("Protections renommées pour la distibution TD1").size(), 4)
        << log.Lines().join("\n").toStdString();
    // Other distributions keep theirs.
    EXPECT_EQ(Marks("C1"), "//");
}

TEST_F(RenameProtections, EqualMarksOfOneColumnGetLetters)
{
    window->FOptGen.OptPrefix.PrefixMateriel.PrefixContact.setText("Q");
    TRecCir c6 = Read("C6");
    c6.Appareil2Data.Appareil2Present = true;
    Write("C6", c6);
    Run(TMethodeNommage::mnRangCir);
    EXPECT_EQ(Marks("C6"), "Q2a/Q2b/");
}

TEST_F(RenameProtections, ALockedCircuitKeepsItsMarksAndANewEqualMarkTakesASuffix)
{
    TRecCir c6 = Read("C6");
    c6.DataSais.Verrou = true;
    c6.ReperesApp.RepereProt.setText("Q3");
    Write("C6", c6);
    TRecCir c7 = Read("C7");
    c7.DataSais.ProtBase = 1;
    c7.Appareil2Data.Appareil2Present = false;
    Write("C7", c7);
    const TRecCir before = Read("C6");
    Run(TMethodeNommage::mnRangCir);
    EXPECT_EQ(Marks("C6"), "Q3//");
    const TRecCir after = Read("C6");
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0)
        << "a kept record is not written";
    EXPECT_EQ(Marks("C7"), "Q3-1//");
}

} // namespace

namespace {

TEST_F(RenameProtections, UnderABusbarTheMarksFollowTheBusbarsProtection)
{
    // C8 feeds busbar JB1 of TD1; C9 (a breaker) and C10 (a fuse switch) hang from it.
    TRecCir c8 = Cir("C8", "TD1", 10);
    c8.DataSais.ProtBase = 1;
    c8.CtrlX2.JdBAval.setText("JB1");
    Add(c8);
    for (const char* m : {"C9", "C10"}) {
        TRecCir c = Cir(m, "TD1");
        c.DataSais.JdbAmont.setText("JB1");
        c.DataSais.ProtBase = QString::fromLatin1(m) == "C9" ? 1 : 7;
        Add(c);
    }
    SetTabName(*window, "TGBT");
    SetTabName(*window, "TD1");
    Run(TMethodeNommage::mnHierarchie);
    const QString busbar = Read("C8").ReperesApp.RepereProt.text();
    ASSERT_TRUE(busbar.startsWith("Q")) << busbar.toStdString();
    EXPECT_FALSE(busbar.contains('.'));
    EXPECT_EQ(Read("C9").ReperesApp.RepereProt.text(), busbar + ".1");
    // Another kind of device keeps the busbar's mark with its own prefix.
    EXPECT_EQ(Read("C10").ReperesApp.RepereProt.text(), "FU" + busbar.mid(1) + ".2");
}

// A main window that keeps its bulk flag and what the pass set it to.
struct BulkFlagWindow : TMainWindowServices, TBulkOperationFlag {
    bool Printing() const override { return printing; }
    void SetPrinting(bool on) override
    {
        printing = on;
        calls.push_back(on);
    }
    bool printing = false;
    std::vector<bool> calls;
};

TEST_F(RenameProtections, ThePassHoldsTheMainWindowsBulkFlagAndLeavesItAsItFoundIt)
{
    BulkFlagWindow main;
    TMainWindowServicesScope scope(&main);
    Run(TMethodeNommage::mnRangCir);
    EXPECT_EQ(main.calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(main.printing);
    EXPECT_EQ(Marks("C6"), "Q2//") << "the pass itself ran";
    // Inside a print the flag stays set after the pass.
    main.calls.clear();
    main.printing = true;
    Run(TMethodeNommage::mnRangCir);
    EXPECT_EQ(main.calls, (std::vector<bool>{true, true}));
    EXPECT_TRUE(main.printing);
}

} // namespace
