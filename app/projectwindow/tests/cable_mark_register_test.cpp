// The project's cable-mark register against the marks its circuits hold: a
// project reopened gives a new cable a number no circuit holds yet.
#include "circuits/list_circuits.h"
#include "document/auto_names.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "sample_project_fixture.h"

#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

struct CableMarkRegister : ProjectFolderTest {
    // Every cable mark the project's circuits hold.
    static QStringList HeldMarks(TMDIChild& c)
    {
        QStringList marks;
        TRecCir rec{};
        for (int i = 1; i <= c.Circuits().Count(); ++i) {
            c.Circuits().GetItems(i, rec);
            if (!rec.DataSais.RepereCable.isEmpty())
                marks << rec.DataSais.RepereCable.text();
        }
        return marks;
    }
    // The project's cable marks numbered after "W", not after the distribution.
    static void UseCablePrefixW(TMDIChild& c)
    {
        c.FOptGen.OptPrefix.PrefixEquip.PrefixCable.setText(QStringLiteral("W"));
        c.FOptGen.OptPrefix.PrefixEquip.CableUseDistName = false;
        c.FOptGen.OptPrefix.PrefixEquip.CableIdentiqueCir = false;
        ASSERT_TRUE(c.EcritPref());
        c.MajPrefixes();
    }
    static void UseReceiverPrefixM(TMDIChild& c)
    {
        c.FOptGen.OptPrefix.PrefixEquip.PrefixRecept.setText(QStringLiteral("M"));
        c.FOptGen.OptPrefix.PrefixEquip.ReceptUseDistName = false;
        c.FOptGen.OptPrefix.PrefixEquip.ReceptIdentiqueCir = false;
        ASSERT_TRUE(c.EcritPref());
        c.MajPrefixes();
    }
    static void MarkReceiver(TMDIChild& c, const QString& cir, const QString& mark)
    {
        TRecCir rec{};
        ASSERT_TRUE(c.LitCir(cir, rec));
        rec.CtrlX2.RepRecept.setText(mark);
        ASSERT_TRUE(c.EcritCir(cir, rec, nullptr));
    }
    static void Mark(TMDIChild& c, const QString& cir, const QString& mark)
    {
        TRecCir rec{};
        ASSERT_TRUE(c.LitCir(cir, rec));
        rec.DataSais.RepereCable.setText(mark);
        ASSERT_TRUE(c.EcritCir(cir, rec, nullptr));
    }
    // The project `file` with its numbering set by `usePrefix` and its first two
    // circuits given `first` and `second` by `mark`, saved in place.
    static void SaveWithTwoMarks(const QString& file, void (*usePrefix)(TMDIChild&),
                                 void (*mark)(TMDIChild&, const QString&, const QString&), const QString& first,
                                 const QString& second)
    {
        TMDIChild c;
        c.SetFileName(file);
        ASSERT_GE(c.Circuits().Count(), 2);
        usePrefix(c);
        TRecCir rec{};
        c.Circuits().GetItems(1, rec);
        mark(c, rec.DataSais.RepCir.text(), first);
        c.Circuits().GetItems(2, rec);
        mark(c, rec.DataSais.RepCir.text(), second);
        QString inPlace;
        ASSERT_TRUE(c.WriteFile(inPlace));
    }
};

} // namespace

TEST_F(CableMarkRegister, ANewCableOfAReopenedProjectTakesNoNumberItsCircuitsHold)
{
    const QString file = CopySample(dir);
    SaveWithTwoMarks(file, UseCablePrefixW, Mark, QStringLiteral("W1"), QStringLiteral("W2"));
    if (HasFatalFailure())
        return;
    TMDIChild again;
    again.SetFileName(file);
    const QStringList held = HeldMarks(again);
    ASSERT_TRUE(held.contains("W1") && held.contains("W2")) << held.join(' ').toStdString();
    EXPECT_EQ(again.Circuits().UsedNumbersRepCable()->NamePrefix(), "W");
    TRecCir fresh{};
    fresh.DataSais.RepCir.setText(QStringLiteral("C99"));
    again.SetRepCable(fresh);
    const QString mark = fresh.DataSais.RepereCable.text();
    EXPECT_FALSE(mark.isEmpty());
    EXPECT_FALSE(held.contains(mark)) << mark.toStdString() << " is held already";
    // The marks stored stay as they were.
    EXPECT_EQ(HeldMarks(again), held);
}

TEST_F(CableMarkRegister, AReopenedProjectHoldsTheReceiverNumbersItsCircuitsCarry)
{
    const QString file = CopySample(dir);
    SaveWithTwoMarks(file, UseReceiverPrefixM, MarkReceiver, QStringLiteral("M1"), QStringLiteral("M2"));
    if (HasFatalFailure())
        return;
    TMDIChild again;
    again.SetFileName(file);
    TAutoName* numbers = again.Circuits().UsedNumbersRepRecept();
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->NamePrefix(), "M");
    // A receiver mark typed with either number is refused as taken.
    EXPECT_TRUE(numbers->GetUsed(1));
    EXPECT_TRUE(numbers->GetUsed(2));
    EXPECT_FALSE(numbers->GetUsed(3));
}
