// The current distribution's consumption and availability labels.
#include "editing_fixture.h"

#include "editing/availability_label.h"
#include "platform/rtl/format_settings.h"
#include "records/tt_rec.h"

namespace fer::edittest {
namespace {

using Availability = EditFixture;

TEST(AvailabilityLabel, TheColourWordOfEachSide)
{
    // When mode and side are equal the word is grey whatever the sign, as with 1, 1 and -5.
    // Otherwise a negative current gives the orange word, unless `enhance` is set: then the word
    // stays clWindow and the header band turns orange instead.
    struct Case {
        uint8_t mode, side;
        double current;
        bool enhance;
        const char* word;
        uint32_t header;
    } cases[] = {
        {1, 3, 12, false, "clWindow", kBandGrey},   {1, 3, -1, false, "$0080FF", kBandGrey},
        {3, 3, 50, false, "clGrayText", kBandGrey}, {1, 1, -5, false, "clGrayText", kBandGrey},
        {2, 1, 0, false, "clWindow", kBandGrey},    {1, 3, -1, true, "clWindow", kBandOrange},
        {1, 3, 4, true, "clWindow", kBandGrey},
    };
    for (const Case& c : cases) {
        // The header is passed by reference, so it starts grey for each row; the orange of the
        // sixth row could otherwise show up in the seventh.
        uint32_t header = kBandGrey;
        EXPECT_EQ(AvailableColourWord(c.mode, c.side, c.current, c.enhance, header), c.word)
            << int(c.mode) << " " << int(c.side) << " " << c.current;
        EXPECT_EQ(header, c.header);
    }
}

TEST(AvailabilityLabel, BoardAndTrunkingTextsRoundHalvesToEven)
{
    TTRec board{};
    board.Tab.HorsData.ModeTab = 1;
    // Both values are exact halves in binary, so they are true ties: 54.5 goes down to 54 and
    // 105.5 goes up to 106, the even neighbour in each case.
    board.Tab.BilanData.IDispoTab = 54.5f;
    board.Tab.BilanData.SigmaITab = 105.5f;
    TDistribHeaderTexts t = DistribHeaderTexts(board, false, false, false);
    EXPECT_EQ(t.dispo, "<al Center><Font Color=clWindow BGCOLOR=clNone>Disponibilité : <Font Color=clWindow>54 A"
                       "</Font></al>");
    EXPECT_EQ(t.consumption, "Consommation : 106 A");
    // The third argument adds the backup figures after a slash. On a board in mode 1 the backup
    // side is greyed, so -3.4 appears as a grey -3 and not in orange.
    board.Tab.BilanSecours.IDispoTabS = -3.4f;
    board.Tab.BilanSecours.SigmaITabS = 20;
    t = DistribHeaderTexts(board, false, true, false);
    EXPECT_EQ(t.dispo, "<al Center><Font Color=clWindow BGCOLOR=clNone>Disponibilité : <Font Color=clWindow>54 A"
                       "<Font Color=clWindow> /<Font Color=clGrayText>-3 A</Font></al>");
    EXPECT_EQ(t.consumption, "Consommation : 106 A/20 A");
    TTRec kan{};
    // In mode 3 the sides swap: the normal 10 A is greyed and the backup figure takes the active
    // colour. As -2.5 is a tie it rounds to -2, and being negative it is orange.
    kan.Kan.HorsData.ModeKan = 3;
    kan.Kan.ResultKan.IDispoKan = 10;
    kan.Kan.BilanSecours.IDispoKanS = -2.5f;
    kan.Kan.ResultKan.SigmaIKan = 7;
    kan.Kan.BilanSecours.SigmaIKanS = 8;
    t = DistribHeaderTexts(kan, true, true, false);
    EXPECT_TRUE(t.dispo.contains("<Font Color=clGrayText>10 A")) << t.dispo.toStdString();
    EXPECT_TRUE(t.dispo.contains("<Font Color=$0080FF>-2 A")) << t.dispo.toStdString();
    EXPECT_EQ(t.consumption, "Consommation : 7 A/8 A");
}

TEST(AvailabilityLabel, TheMarkupBecomesColouredRichText)
{
    // The two colours passed in replace clWindow and clGrayText. A $ colour is written blue,
    // green, red, so $0080FF becomes #ff8000. Alignment and background are dropped, and the Font
    // tags left open in the markup are closed in the result.
    const QString rich = DispoMarkupToRichText(
        "<al Center><Font Color=clWindow BGCOLOR=clNone>Disponibilité : <Font Color=$0080FF>-3 A</Font></al>"
        "<Font Color=clWindow BGCOLOR=clNone> /    <Font Color=clGrayText BGCOLOR=clNone>JDB1 : 2.50 A</Font>",
        Qt::white, QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(rich, "<font color=\"#ffffff\">Disponibilité : <font color=\"#ff8000\">-3 A</font></font>"
                    "<font color=\"#ffffff\"> /    <font color=\"#808080\">JDB1 : 2.50 A</font></font>");
    // A sign that opens no known tag is escaped, so that rich text shows it as a character.
    EXPECT_EQ(DispoMarkupToRichText("a < b", Qt::white, Qt::gray), "a &lt; b");
}

TEST_F(Availability, TheSelectedCircuitsBusbarAddsWhatIsLeftUnderIt)
{
    Sample();
    // C3 makes busbar JDB1 of TGBT; C4 hangs on it.
    TRecCir jdb{};
    window->LitCir("C3", jdb);
    jdb.DataSais.TypRecepteur = 10;
    jdb.DebR.tRec = 10;
    jdb.CtrlX2.JdBAval.setText("JDB1");
    // The nearest float lies just above 12.345, so two decimals give 12.35.
    jdb.CirConformite.IDispoSousJdB = 12.345f;
    window->EcritCir(window->Circuits().NoItem("C3"), jdb, false, nullptr);
    TRecCir c4{};
    window->LitCir("C4", c4);
    c4.DataSais.JdbAmont.setText("JDB1");
    window->EcritCir(window->Circuits().NoItem("C4"), c4, false, nullptr);
    uint32_t header = kBandGrey;
    // The spaces around the board name must not prevent the match. The call also notes the busbar
    // in JdBSelectionne, checked next.
    EXPECT_EQ(MaJPDispo(*window, c4, " TGBT ", false, header),
              "<Font Color=clWindow BGCOLOR=clNone> /    <Font Color=clWindow BGCOLOR=clNone>JDB1 : 12.35 A</Font>");
    EXPECT_EQ(window->FRecFer.JdBSelectionne, "JDB1");
    {
        // A French interface reads it with the decimal comma.
        const platform::ThreadLocaleScope french(QLocale(QLocale::French, QLocale::France));
        EXPECT_TRUE(MaJPDispo(*window, c4, "TGBT", false, header).endsWith("JDB1 : 12,35 A</Font>"));
    }
    // The busbar circuit itself shows its own busbar; a negative availability is orange.
    jdb.CirConformite.IDispoSousJdB = -1;
    window->EcritCir(window->Circuits().NoItem("C3"), jdb, false, nullptr);
    EXPECT_TRUE(MaJPDispo(*window, jdb, "TGBT", false, header).contains("$0080FF BGCOLOR=clNone>JDB1 : -1.00 A"));
    // With the enhanced display the orange moves from the text to the header band, so both are
    // checked.
    EXPECT_EQ(MaJPDispo(*window, jdb, "TGBT", true, header).count("$0080FF"), 0);
    EXPECT_EQ(header, kBandOrange);
    // A circuit on no busbar adds nothing.
    TRecCir c1{};
    window->LitCir("C1", c1);
    EXPECT_EQ(MaJPDispo(*window, c1, "TGBT", false, header), "");
}

} // namespace
} // namespace fer::edittest
