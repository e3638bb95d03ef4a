// The comparison window's hints through the program's own label database:
// the labels and value names of the fields, for the grid's cells and for
// the items of the pane's lists.
#include "catalogues/print_module.h"
#include "compare/dump_comparison.h"
#include "compare/forms/compare_window.h"
#include "mainwindow/program_modules.h"
#include "printing_fixture.h"
#include "services/creation_stages.h"

#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QTableWidget>

using namespace fer;

namespace {

class CompareWindowLabels : public fer::test_support::PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        // The program's databases, which its first showing opens.
        installShipped({"Config/Pravelo.mdp", "Config/Pravelo.pui", "Config/Pravelo.clc", "Base/Pravelo.ups"});
        CreateProgramModules();
        // The program's label database, opened as the program opens it: the
        // start goes through, leaving no failure behind.
        shown();
        ASSERT_EQ(StartupCode, 0) << dialogs.join(QLatin1Char('|')).toStdString();
        TPrintModule1* module = PrintModule1();
        ASSERT_NE(module, nullptr);
        ASSERT_TRUE(module->TranslateDataBase.isOpen());
    }
    void TearDown() override
    {
        window.reset();
        FreeProgramModules();
        PrintingFixture::TearDown();
    }
};

TDiffRow row(const char* no, const char* name, const char* ref, const char* test, const char* section)
{
    TDiffRow r;
    r[0] = QString::fromLatin1(no);
    r[1] = QString::fromLatin1(name);
    r[2] = QString::fromLatin1(ref);
    r[3] = QString::fromLatin1(test);
    r[5] = QString::fromLatin1(section);
    return r;
}

} // namespace

TEST_F(CompareWindowLabels, TheShippedDatabaseNamesTheFieldsAndTheirValues)
{
    TFenFerlanComp m;
    m.FListV512 = {QStringLiteral("Signature=CIR"), QStringLiteral("RepCir=C1"), QStringLiteral("IBC=11"),
                   QStringLiteral("AmeCable=1")};
    m.FListV513 = m.FListV512;
    m.Selection = {{"IBC", false}, {"AmeCable", false}, {"PasUnChamp", false}};
    TCompareWindow w(m);
    w.Refill();
    // The lists give a field's name alone.
    EXPECT_EQ(w.ListHintOf(w.ckToCompare, 0), QStringLiteral("Ib"));
    EXPECT_EQ(w.statusBar()->findChild<QLabel*>()->text(), QStringLiteral("Ib"));
    EXPECT_EQ(w.ListHintOf(w.ckToCompare, 2), QStringLiteral("PasUnChamp"));
    // The grid's cells: the label, and a code's entry of the field's list.
    m.Rows = {row("No", "Nom Champ", "Ref", "Test", ""), row("2", "IBC", "11", "12", "CIR"),
              row("3", "AmeCable", "1", "2", "CIR")};
    w.Refill();
    EXPECT_EQ(w.HintOf(w.gdDiff, 0, 1), QStringLiteral("Ib"));
    EXPECT_EQ(w.HintOf(w.gdDiff, 1, 3), w.ListHintOf(w.ckToCompare, 1) + QStringLiteral(":\rAluminium"));
}
