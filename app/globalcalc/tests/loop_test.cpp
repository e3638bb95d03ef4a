// A network that feeds itself: the walks up the tree stop at once with the
// structure error, the level walk ends, and the run lists the loop's circuits
// as not calculated.
#include "calc_fixture.h"

#include "calculation/c_amont.h"
#include "calculation/scan_arbo.h"
#include "calcrules/network_levels.h"
#include "globalcalc/calc_global.h"
#include "services/watch_dog.h"

#include <QPlainTextEdit>

using namespace fer;
using namespace fer::test;

namespace {

// Counts the steps of the walks up the tree, which call the program's
// watchdog at each step. Past a hundred steps the dog ends the walk with its
// own message: a walk that goes round the loop fails the test instead of
// hanging it.
class TWalkSteps {
public:
    TWalkSteps()
    {
        TWatchDog::Enabled = [] { return true; };
        // A running dog reads its clock at each step of the walk.
        m_dog.Elapsed = [this] { return qint64(++m_steps > 100 ? 1 : 0); };
        SetGlobalWatchDog(&m_dog);
    }
    ~TWalkSteps()
    {
        SetGlobalWatchDog(m_savedDog);
        TWatchDog::Enabled = m_savedEnabled;
    }
    TWalkSteps(const TWalkSteps&) = delete;
    TWalkSteps& operator=(const TWalkSteps&) = delete;

    int Steps() const { return m_steps; }

private:
    TWatchDog* m_savedDog = GlobalWatchDog();
    std::function<bool()> m_savedEnabled = TWatchDog::Enabled;
    TWatchDog m_dog{QStringLiteral("La marche tourne dans la boucle"), 0};
    int m_steps = 0;
};

struct Loop : CalcFixture {
    QStringList messages;
    void SetUp() override
    {
        CalcFixture::SetUp();
        if (HasFatalFailure())
            return;
        platform::AnswerDialogsWith(messages, mrOk);
        // TD1 fed by its own circuit C6.
        TRecCir c6 = Cir("C6");
        c6.DataSais.TypRecepteur = 6;
        c6.DebR.tRec = 6;
        c6.CtrlX2.RepAval.setText(QStringLiteral("TD1"));
        // Without a protection of its own, a walk for the upstream protection goes round the loop.
        c6.DataSais.ProtBase = 15;
        Write(c6);
        TTRec td1{};
        ASSERT_TRUE(doc->LitTabKan(QStringLiteral("TD1"), td1));
        td1.Tab.TabData.CircAmontN.setText(QStringLiteral("C6"));
        doc->EcritTabKan(QStringLiteral("TD1"), td1);
        doc->TableauxItems().GetIdx(doc->TableauxItems().NoItem("TD1"))->Distrib.AmontN.setText("C6");
    }
};

TEST_F(Loop, WalkUpStopsAtOnceWithTheStructureError)
{
    ASSERT_TRUE(doc->LitTabKan(QStringLiteral("TD1"), doc->FRecFer.Amont));
    TRecCir c7 = Cir("C7");
    const TWalkSteps walk;
    EXPECT_EQ(TScanArbo(*doc, c7).ScanUp(caCirProtection, 0), -1);
    // One step, from TD1 up to its feeder C6: C6 stands in TD1, met again.
    EXPECT_EQ(walk.Steps(), 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(ErreurStructureReseau()));
}

TEST_F(Loop, LevelWalkEnds)
{
    const TIndexNS levels(*doc);
    EXPECT_LE(levels.FDerNiv, 3);
}

TEST_F(Loop, RunEndsAndListsTheLoopsCircuits)
{
    CalculGlobalAffaire(*doc, false, false);
    for (const char* c : {"C1", "C2", "C3", "C4"})
        EXPECT_EQ(Etat(c), 0) << c;
    // C5 feeds no board that names it; TD1 hangs on its own circuit.
    for (const char* c : {"C5", "C6", "C7"})
        EXPECT_EQ(Etat(c), 2) << c;
    TFCalcGlobal dialog(*doc, nullptr);
    dialog.BilanNonCalcules();
    EXPECT_TRUE(dialog.ResultsText().contains("3 circuits sur 7 n'ont pas pu être calculés."));
    EXPECT_TRUE(dialog.acNotCalcEnabled);
}

} // namespace

// The longest RCD delay of a walk starts from the upstream data's, on the
// backup side for a circuit fed by the backup supply alone.
TEST_F(CalcFixture, WalkStartsFromTheUpstreamRcdDelay)
{
    TRecCir c1 = Cir("C1");
    ASSERT_NE(doc->Amont(), nullptr);
    doc->Amont()->FData.TpDiffA = 150;
    EXPECT_EQ(TScanArbo(*doc, c1).FTfDiffMax, 150);
    if (TCAmont* backup = doc->AmontS()) {
        backup->FData.TpDiffA = 60;
        c1.DataSais.ModeCir = 3;
        EXPECT_EQ(TScanArbo(*doc, c1).FTfDiffMax, 60);
        c1.DataSais.ModeCir = 2;
        EXPECT_EQ(TScanArbo(*doc, c1).FTfDiffMax, 150);
    }
}

// An LV/LV transformer ends the walk for an RCD upstream only when it isolates
// galvanically: behind an autotransformer the feeder's RCD still counts.
TEST_F(CalcFixture, OnlyAnIsolatingTransformerEndsTheWalkForAnRcd)
{
    TRecCir c5 = Cir("C5");
    c5.DataSais.TypRecepteur = 9;
    c5.DebR.tRec = 9;
    c5.DataSais.ProtUC = 3;
    Write(c5);
    for (const uint8_t typeTransfo : {uint8_t(0), uint8_t(1)}) {
        TTRec td1{};
        ASSERT_TRUE(doc->LitTabKan(QStringLiteral("TD1"), td1));
        td1.DebR.tRec = 28;
        td1.Tab.TypeTransfo = typeTransfo;
        doc->EcritTabKan(QStringLiteral("TD1"), td1);
        const TRecCir c6 = Cir("C6");
        EXPECT_EQ(TScanArbo(*doc, c6).ScanUp(caCirDDR, 0), typeTransfo == 0 ? -1 : 1)
            << "transformer kind " << int(typeTransfo);
    }
}
