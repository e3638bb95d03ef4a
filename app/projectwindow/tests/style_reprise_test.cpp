// A style picked from the style field for selected circuits of the sample:
// each circuit is asked whether it takes the style's values, an answer may go
// to every selected circuit, a cancel ends the run.
#include "catalogues/catalogue_databases.h"
#include "circuits/quick_entry_columns.h"
#include "circuits/srapide.h"
#include "controls/fspread8.h"
#include "editing/style_change.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "platform/window_messages.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/style_reprise.h"
#include "sample_project_fixture.h"

#include <gtest/gtest.h>

#include <deque>

using namespace fer;
using namespace fer::test;

namespace {

// Runs a change of style over selected circuits and checks which of them take the style's values.
// The fixture opens the sample and puts a handler in place of the dialogs: it records each
// snapshot in asked and replies from the answers queue, first in, first out. A test queues its
// answers, calls GiveStyle, which sends the sheet the message of a pick, and compares the circuits
// read before with those read after. The last test calls RepriseStyle directly, where the order of
// the calls counts.
struct StyleReprise : ProjectFolderTest {
    std::unique_ptr<TProjectWindow> w;
    TSRapide* sheet = nullptr;
    std::vector<platform::DialogSnapshot> asked;
    std::deque<platform::DialogAnswer> answers;
    void SetUp() override
    {
        ProjectFolderTest::SetUp();
        SetCatalogueDatabasesFolder(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"));
        w = std::make_unique<TProjectWindow>();
        ASSERT_TRUE(w->Open(CopySample(dir)));
        sheet = dynamic_cast<TSRapide*>(w->Document().FWorks[0]);
        ASSERT_TRUE(sheet);
        platform::DialogTestHook::reset();
        // The handler is set once the project is open, so asked holds no dialog of the opening.
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            asked.push_back(s);
            // A dialog beyond the queued answers gets mrNo: the run goes on, and the extra
            // question still shows in asked.
            if (answers.empty())
                return platform::DialogAnswer{mrNo, std::nullopt, QString()};
            const platform::DialogAnswer a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    void TearDown() override
    {
        // The window goes before the catalogue databases are closed, so no view is left that could
        // still read them.
        w.reset();
        CloseCatalogueDatabases();
        ProjectFolderTest::TearDown();
    }
    TMDIChild& Doc() { return w->Document(); }
    // Reads from the document by mark, while Row reads from the sheet by position. Tests take the
    // mark from Row before the change and find the same circuit by it afterwards.
    TRecCir Circuit(const QString& mark)
    {
        TRecCir rec{};
        Doc().LitCir(mark, rec);
        return rec;
    }
    TRecCir Row(int row)
    {
        TRecCir rec{};
        sheet->Rows().ReadRow(row, rec);
        return rec;
    }
    // The style given to rows 1..last as a pick from the style field does.
    void GiveStyle(const QString& style, int last)
    {
        // Set at each pick because an answer given for all the circuits clears it, and while it is
        // false no question is asked.
        Doc().FAfficherRepriseStyle = true;
        sheet->SpreadCircuits->SetSelectBlock({1, 1}, {-1, last});
        TRecCir carried{};
        carried.DataSais.Style.setText(style);
        // The record travels as an address in an integer parameter and lives on this method's
        // stack, so it must be used before the call returns; a posted message would find it gone.
        sheet->Message(platform::WM_APPLY_TO_SELECTION, qcStyle, reinterpret_cast<intptr_t>(&carried));
    }
    static QString Question(const QString& style, const QString& mark)
    {
        return QStringLiteral("Appliquer les valeurs du style %1 au circuit %2 ?").arg(style, mark);
    }
    // The questions of the style's values among the dialogs shown.
    std::vector<platform::DialogSnapshot> Questions() const
    {
        std::vector<platform::DialogSnapshot> out;
        // Instruction and content are joined, so the text is found whichever of the two carries
        // it.
        for (const platform::DialogSnapshot& s : asked)
            if ((s.instruction + s.content).contains(QStringLiteral("Appliquer les valeurs du style")))
                out.push_back(s);
        return out;
    }
    bool AskedAbout(const QString& text) const
    {
        for (const platform::DialogSnapshot& s : asked)
            if ((s.instruction + s.content).contains(text))
                return true;
        return false;
    }
};

} // namespace

TEST_F(StyleReprise, YesForEverySelectedCircuitAsksOnceAndTheRestFollow)
{
    const TRecCir c1 = Row(1), c2 = Row(2);
    ASSERT_LT(c1.DataSais.TypRecepteur, 6) << "two receivers lead the sample's main board";
    ASSERT_LT(c2.DataSais.TypRecepteur, 6);
    // The second member is the dialog's check box, ticked here. Only one answer is queued for two
    // rows: a second question would get the default mrNo and bring the count to 2.
    answers.push_back({mrYes, true, QString()});
    GiveStyle(QStringLiteral("Chauffage"), 2);
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_TRUE(AskedAbout(Question("Chauffage", c1.DataSais.RepCir.text())));
    EXPECT_EQ(Questions()[0].verifyText, "Appliquer mon choix à tous les circuits sélectionnés");
    EXPECT_FALSE(Doc().FAfficherRepriseStyle) << "the choice goes to every selected circuit";
    for (const TRecCir& before : {c1, c2}) {
        const TRecCir after = Circuit(before.DataSais.RepCir.text());
        EXPECT_EQ(after.DataSais.Style.text(), "Chauffage") << before.DataSais.RepCir.text().toStdString();
        EXPECT_EQ(after.DataSais.TypRecepteur, 4) << "the style's kind comes with its values";
    }
}

TEST_F(StyleReprise, NoKeepsTheCircuitsValuesAndCancelEndsTheRun)
{
    const TRecCir c1 = Row(1), c2 = Row(2);
    // The answers are taken in row order: No for row 1, Cancel for row 2.
    answers.push_back({mrNo, false, QString()});
    answers.push_back({mrCancel, false, QString()});
    GiveStyle(QStringLiteral("Chauffage"), 2);
    ASSERT_EQ(Questions().size(), 2u);
    EXPECT_TRUE(AskedAbout(Question("Chauffage", c2.DataSais.RepCir.text())));
    EXPECT_TRUE(Doc().FAfficherRepriseStyle) << "each circuit is still asked";
    // No refuses the values only: the style's name is still written, while consumption and length
    // stay. Cancel, checked below on the second circuit, leaves even the name unchanged.
    const TRecCir first = Circuit(c1.DataSais.RepCir.text());
    EXPECT_EQ(first.DataSais.Style.text(), "Chauffage");
    EXPECT_EQ(first.DataSais.Consommation.text(), c1.DataSais.Consommation.text());
    EXPECT_EQ(first.DataSais.Longueur, c1.DataSais.Longueur);
    const TRecCir second = Circuit(c2.DataSais.RepCir.text());
    EXPECT_EQ(second.DataSais.Style.text(), c2.DataSais.Style.text()) << "cancelled: left as it was";
}

TEST_F(StyleReprise, TheStyleACircuitHasAsksNothingAndWithoutAPickEveryValueIsTaken)
{
    const TRecCir c1 = Row(1);
    const QString own = c1.DataSais.Style.text();
    const QString mark = c1.DataSais.RepCir.text();
    Doc().FAfficherRepriseStyle = true;
    EXPECT_TRUE(RepriseStyle(Doc(), QString(), QString(), false).test(1)) << "a run starts taking the values";
    EXPECT_TRUE(RepriseStyle(Doc(), own, mark, false).none()) << "one circuit that has the style already";
    EXPECT_TRUE(Questions().empty());
    // Without a pick from the style field nobody is asked and the values go.
    Doc().FAfficherRepriseStyle = false;
    // The call with empty style and mark starts a new run, so the next result does not depend on
    // the calls made above.
    RepriseStyle(Doc(), QString(), QString(), true);
    const std::bitset<256> all = RepriseStyle(Doc(), QStringLiteral("Chauffage"), mark, true);
    // Of the 256 bits only bit 0 stays clear, which gives 255.
    EXPECT_EQ(all.count(), 255u);
    EXPECT_FALSE(all.test(0));
    EXPECT_TRUE(Questions().empty());
    // A cancel raises, for the views to end their run.
    Doc().FAfficherRepriseStyle = true;
    answers.push_back({mrCancel, false, QString()});
    EXPECT_THROW(RepriseStyle(Doc(), QStringLiteral("Chauffage"), mark, true), ERepriseStyle);
}
