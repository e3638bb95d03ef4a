/*
 * Checks how the project window decides that a board is fed directly by the normal or the backup
 * supply. The fixture builds a small network in which each board has a different upstream, and the
 * tests rename or remove a supply and ask again. The answer follows from comparing the supply's
 * name with the board's upstream name, without regard to case, so no rebuilding is needed between
 * a rename and the next question.
 */
#include "circuits/tests/circuit_fixture.h"

#include "boards/board_list.h"
#include "document/source_data.h"

namespace fer::circuittest {
namespace {

// TGBT fed by the normal supply SRC, TGBS by the backup supply on its backup
// side, TD1 by a circuit and TV by nothing at all.
class MainBoards : public CircuitFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use the window and its
        // supplies.
        CircuitFixture::SetUp();
        window->FSecours->FData.Repere.setText("SEC");
        Add(Board("TGBT", "SRC"));
        TRecTab tgbs = Board("TGBS", "");
        // Lower case on purpose: the backup supply is named "SEC", so a match here depends on case
        // folding.
        tgbs.TabData.CircAmontS.setText("sec");
        Add(tgbs);
        Add(Board("TD1", "F1"));
        Add(Board("TV", ""));
        Add(Feeder("F1", "TGBT", "TD1"));
    }
    void RenameSupply(TSourceData& s, const QString& name) { s.FData.Repere.setText(name); }
};

TEST_F(MainBoards, ABoardIsMainWhenItsUpstreamIsTheSupplyWhateverTheLetterCase)
{
    struct Case {
        const char* supply;
        const char* board;
        bool main;
    };
    // With an empty supply name, TV's empty upstream would compare equal, yet it must not count as
    // main. Naming the supply "F1" makes TD1 main, which shows that the name alone decides. "SR"
    // and "SRC1" rule out matching on a prefix.
    const Case cases[] = {
        {"SRC", "TGBT", true},  {"SRC", "tgbt", true}, {"src", "TGBT", true},  {"SRC", "TD1", false},
        {"SRC", "TV", false},   {"SRC", "NONE", false}, {"SRC", "", false},     {"SRC1", "TGBT", false},
        {"SR", "TGBT", false},  {"", "TV", false},      {"", "TGBT", false},    {"F1", "TD1", true},
        {"SRC", "TGBS", false},
    };
    for (const Case& c : cases) {
        RenameSupply(*window->FNormale, QString::fromUtf8(c.supply));
        EXPECT_EQ(window->TabIsTGBTN(QString::fromUtf8(c.board)), c.main) << c.supply << " / " << c.board;
    }
}

TEST_F(MainBoards, TheBackupSupplyFeedsItsBoardOnTheBackupSide)
{
    EXPECT_TRUE(window->TabIsTGBTS("TGBS")) << "sec and SEC are one name";
    EXPECT_FALSE(window->TabIsTGBTS("TGBT"));
    EXPECT_FALSE(window->TabIsTGBTS("TV"));
    EXPECT_EQ(window->RepereTGBTN(), "TGBT");
    EXPECT_EQ(window->RepereTGBTS(), "TGBS");
    // From here the backup supply is a null pointer, so the questions below must cope with its
    // absence.
    window->FSecours.reset();
    EXPECT_FALSE(window->TabIsTGBTS("TGBS")) << "no backup supply";
    EXPECT_FALSE(window->TabIsTGBTS("TV"));
    EXPECT_EQ(window->RepereTGBTS(), "");
}

TEST_F(MainBoards, LettersBeyondAsciiAreFoldedAsTheNamesCompare)
{
    TRecTab t = Board(QString::fromUtf8("TÉ"), QString::fromUtf8("SOURCÉ"));
    Add(t);
    RenameSupply(*window->FNormale, QString::fromUtf8("sourcé"));
    EXPECT_TRUE(window->TabIsTGBTN(QString::fromUtf8("té")));
    // Folding case does not drop accents: "SOURCE" and "SOURCÉ" remain two names.
    RenameSupply(*window->FNormale, QString::fromUtf8("SOURCE"));
    EXPECT_FALSE(window->TabIsTGBTN(QString::fromUtf8("TÉ")));
}

} // namespace
} // namespace fer::circuittest
