// A symbol of the library dropped on a circuit's column of the board
// diagram: a protective device that contradicts the circuit's protection is
// asked about before anything is written.
#include "boarddiagram/board_model.h"
#include "boarddiagram/symbol_click.h"

#include "circuits/list_circuits.h"
#include "document/tests/sample_project_fixture.h"
#include "editing/diagram_order.h"
#include "projectwindow/project_undo.h"
#include "symbols/base_dao.h"
#include "symbols/symbols.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// QStringLiteral accepts only a literal, so FERLAN_STAGE_DIR has to expand to a quoted string,
// which the preprocessor then joins to the path.
const QString kShippedConfig = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/");
// The library's "Fusible gG".
constexpr uint8_t kFusibleGG = 70;

// Opens the sample project on the TGBT distribution, with its columns loaded, and puts a handler
// in the place of the user. Each dialog is recorded in `asked` and answered with `answer`, read
// when the dialog appears, so a test sets `answer` before it calls ApplySymbolToCell.
struct SymbolDrop : test::SampleProjectTest {
    std::unique_ptr<TBoardDiagram> model;
    std::unique_ptr<TProjectUndo> undo;
    QStringList asked;
    int answer = mrNo;

    void SetUp() override
    {
        test::SampleProjectTest::SetUp();
        doc->SetDocState(tsOperational);
        ASSERT_TRUE(doc->Dao());
        doc->Dao()->FRepCfg = kShippedConfig;
        undo = std::make_unique<TProjectUndo>(*doc, dir.filePath("afr.und"));
        ASSERT_TRUE(SetCurrentDistribution(*doc, QStringLiteral("TGBT")));
        model = std::make_unique<TBoardDiagram>(*doc);
        model->BuildDonDist(true);
        // LoadCir counts columns from 1, whereas SymbScr.At counts from 0. Column and DeviceRow
        // convert between the two.
        for (int c = 1; c <= model->SymbScr.Count(); ++c)
            model->LoadCir(c);
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            // Instruction and content are joined so that Asked finds its sentence in either part
            // of the dialog.
            asked << s.instruction + s.content;
            return platform::DialogAnswer{answer, std::nullopt, QString()};
        });
    }
    void TearDown() override
    {
        // The model and the undo were built on *doc, which belongs to the base fixture, so they go
        // before its TearDown runs.
        model.reset();
        undo.reset();
        test::SampleProjectTest::TearDown();
    }
    // Gives the 1-based column of the circuit with this mark, or 0 when there is none, hence the
    // tests' check for a value above 0.
    int Column(const char* mark) const
    {
        for (int i = 0; i < model->SymbScr.Count(); ++i)
            if (model->SymbScr.At(i).Name == QLatin1String(mark))
                return i + 1;
        return 0;
    }
    // The row of the column's line that holds its protective device.
    int DeviceRow(int col) const
    {
        const TSymbolLine line = model->SymbScr.At(col - 1).ColLine;
        // Rows start at 1, which leaves 0 free to mean that no row holds a protective device.
        // Empty cells hold 0 and are skipped before the library is asked for their symbol.
        for (int row = 1; row <= 10; ++row)
            if (line[row] != 0 && model->Bib().GetSymb(line[row]).FsFnc == sfProtection)
                return row;
        return 0;
    }
    TRecCir Stored(const char* mark)
    {
        TRecCir r{};
        // Read from the document and not from the diagram model, so a comparison of before and
        // after shows what was really written.
        doc->LitCir(doc->Circuits().IndexOf(QLatin1String(mark)), r);
        return r;
    }
    bool Asked() const
    {
        return std::any_of(asked.cbegin(), asked.cend(), [](const QString& s) {
            return s.contains(QStringLiteral("Le symbole est en contradiction avec la protection choisie"));
        });
    }
};

TEST_F(SymbolDrop, AFuseOnABreakerIsAskedAboutAndNoKeepsTheLineAsItWas)
{
    const int col = Column("C3");
    ASSERT_GT(col, 0);
    const int row = DeviceRow(col);
    ASSERT_GT(row, 0);
    const TRecCir before = Stored("C3");
    // The question depends on this starting value: the other test stores 7 for a gG fuse, and the
    // fuse then agrees with the circuit.
    ASSERT_EQ(before.DataSais.ProtBase, 2);
    int sheets = 0;
    doc->SaisCir = [&sheets](int) {
        ++sheets;
        return false;
    };
    answer = mrNo;
    const TSymbolClick click = ApplySymbolToCell(*model, kFusibleGG, col, row);
    EXPECT_TRUE(Asked());
    EXPECT_FALSE(click.accepted);
    EXPECT_EQ(sheets, 0);
    const TRecCir after = Stored("C3");
    EXPECT_EQ(after.DataSais.ProtBase, 2);
    // Comparing the whole symbol block also catches a change in a row other than the one clicked.
    EXPECT_EQ(std::memcmp(&after.DataUnif.Symboles, &before.DataUnif.Symboles, sizeof before.DataUnif.Symboles), 0);
}

TEST_F(SymbolDrop, YesOpensTheCircuitSheetWhoseCorrectionTakesTheSymbol)
{
    const int col = Column("C3");
    const int row = DeviceRow(col);
    ASSERT_GT(row, 0);
    const int c3 = doc->Circuits().IndexOf(QStringLiteral("C3"));
    // The sheet, as the user corrects the circuit there: a gG fuse, to recalculate.
    int opened = 0;
    doc->SaisCir = [this, &opened](int num) {
        opened = num;
        TRecCir r{};
        doc->LitCir(num, r);
        r.DataSais.ProtBase = 7;
        r.DataResult.EtatCir = 2;
        // The correction is written before the callback returns true, so the circuit already holds
        // 7 when ApplySymbolToCell carries on.
        doc->EcritCir(num, r, true, nullptr);
        return true;
    };
    answer = mrYes;
    const TSymbolClick click = ApplySymbolToCell(*model, kFusibleGG, col, row);
    EXPECT_TRUE(Asked());
    EXPECT_FALSE(click.accepted) << "the sheet, not the click, changed the circuit";
    EXPECT_EQ(opened, c3);
    const TRecCir after = Stored("C3");
    EXPECT_EQ(after.DataSais.ProtBase, 7);
    EXPECT_EQ(after.DataResult.EtatCir, 2);
    // `row` was found before the drop, so the fuse must stand in the very cell that held the
    // former device.
    EXPECT_EQ(TSymbolLine::From(after.DataUnif.Symboles)[row], kFusibleGG) << "the fuse agrees with the circuit now";
}

} // namespace
