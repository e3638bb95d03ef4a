// The sample's supply set to IT without neutral in its dialog as a user sets
// it (S.L.T. "IT sans N": the dialog then offers three or two phases, no PE),
// calculated there and accepted, then the project calculated: the main
// board's least fault current is the double fault its circuits start from,
// through two phases, not half of it.
#include "fault_loop_at_board.h"
#include "sample_sizing_fixture.h"

#include "boards/list_distributions.h"
#include "globalcalc/calc_global.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "sources/source.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"

namespace fer::test {
namespace {

using SupplyDialogEarthing = SampleSizingInProgram;

TEST_F(SupplyDialogEarthing, ItWithoutNeutralGivesTheMainBoardTheLeastCurrentItsCircuitsStartFrom)
{
    Open("Exemple");
    platform::DialogTestHook::setHandler(
        [](const platform::DialogSnapshot&) { return platform::DialogAnswer{mrOk, std::nullopt, QString()}; });
    TSource* source = doc->Source(true);
    ASSERT_NE(source, nullptr);
    QStringList offered;
    ExecGenForm = [&](TGenForm& form) {
        form.Model().SetSchema(1);
        for (const TValeurListe& v : form.Model().Contenus())
            offered << v.second;
        form.BtnCalculClick();
        return true;
    };
    source->Show(false);
    ExecGenForm = nullptr;
    platform::DialogTestHook::reset();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("3P"), QStringLiteral("2P")}));
    const TRecSource& s = source->FData;
    ASSERT_EQ(s.Schema, 1);
    ASSERT_EQ(s.NatureAlim, TContenu::tc3P);

    CalculGlobalAffaire(*doc, false, false);
    ASSERT_FALSE(doc->FCalculEchoue) << doc->RaisonsErreur(s.Repere.text()).join(u'\n').toStdString();
    TRecTab tgbt{};
    doc->Tableaux().GetItems(doc->TableauxItems().NoItem(QStringLiteral("TGBT")), tgbt);
    const float start = LeastFaultCurrentAtTheBoard(*doc, QStringLiteral("C5"));
    ASSERT_GT(start, 0);
    EXPECT_FLOAT_EQ(tgbt.IfMinN, s.IDG);
    // The HV protection clears in 200 ms: the supply's own figure takes its
    // link hotter than its circuits do, never above them, and within a few
    // tenths of a per cent (the link is 10 m).
    EXPECT_LE(tgbt.IfMinN, start);
    EXPECT_GT(tgbt.IfMinN, 0.99 * start);
    // The double fault through two phases: Ik2 min, the same loop at the
    // phase-to-phase voltage.
    EXPECT_FLOAT_EQ(s.IDG, s.Ik2MinG);
}

} // namespace
} // namespace fer::test
