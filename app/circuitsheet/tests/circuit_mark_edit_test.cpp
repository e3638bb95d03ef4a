// The circuit's mark typed on the sheet: cleaned, refused when taken, and
// carried to the marks that followed it.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/circuit_mark_edit.h"

namespace fer::circuittest {
namespace {

// Exercises SetRepCir, which cleans a typed mark, refuses one in use and passes an accepted one on
// to the marks tied to it. SetUp stores C1 and C2 under the same board, C2 with cable and receiver
// marks equal to its own, and turns on the options that make those follow. Load reads a stored
// circuit into a new model, so edits made in one model do not reach the next case.
class CircuitMarkEdit : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Circuit("C1", "TGBT", 5));
        TRecCir c2 = Circuit("C2", "TGBT", 5);
        c2.DataSais.Longueur = 30;
        c2.DataSais.RepereCable.setText("C2");
        c2.CtrlX2.RepRecept.setText("C2");
        no = Add(c2);
        // The tests find C2 again by its mark, so a failed insertion has to stop the test here.
        ASSERT_GT(no, 0);
        // Both options must be on for the cable and receiver marks to be compared with the
        // circuit's old mark and renamed with it.
        window->FOptGen.OptPrefix.PrefixEquip.CableIdentiqueCir = true;
        window->FOptGen.OptPrefix.PrefixEquip.ReceptIdentiqueCir = true;
    }
    std::unique_ptr<TCirFormModel> Load(const QString& ref)
    {
        auto m = std::make_unique<TCirFormModel>(*window);
        m->FirstInit(Read(circuits(), circuits().NoItem(ref)), circuits().NoItem(ref), false);
        return m;
    }
    int no = 0;
};

TEST_F(CircuitMarkEdit, ATakenOrBlankMarkIsRefusedAndTheOldOneStays)
{
    const struct {
        const char* typed;
        const char* shown;
        bool refused;
    } cases[] = {
        {"  ", "C2", false},  // blank: silently the old mark
        {"c1", "C2", true},   // another circuit's
        {"SRC", "C2", true},  // the normal supply's
        {"C\t9 ", "C 9", false},
    };
    for (const auto& k : cases) {
        // A new model for each case, because an accepted mark such as \"C 9\" would otherwise be
        // the old mark of the next one.
        auto m = Load("C2");
        QString message;
        // The return value is the mark the sheet must show, the old one after a refusal. \"c1\"
        // collides with C1, so case does not tell marks apart; in \"C\\t9 \" the tab becomes a
        // space and the trailing blank goes.
        EXPECT_EQ(SetRepCir(*m, QString::fromUtf8(k.typed), message), k.shown) << k.typed;
        EXPECT_EQ(m->RecCir.DataSais.RepCir.text(), k.shown) << k.typed;
        // The refusal quotes the text as typed, \"c1\" and not \"C1\".
        if (k.refused)
            EXPECT_EQ(message, QStringLiteral("Le circuit '%1' existe déjà. (C98)").arg(QString::fromUtf8(k.typed)));
        else
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    }
}

TEST_F(CircuitMarkEdit, TheCableAndReceiverMarksThatFollowedTheOldMarkFollowTheNewOne)
{
    auto m = Load("C2");
    QString message;
    SetRepCir(*m, "C7", message);
    EXPECT_EQ(m->RecCir.DataSais.RepereCable.text(), "C7");
    EXPECT_EQ(m->RecCir.CtrlX2.RepRecept.text(), "C7");
    EXPECT_TRUE(m->FModified);

    // A cable mark given by hand is kept.
    m = Load("C2");
    // W12 differs from the old mark C2, which is how a mark given by hand is told from one that
    // follows.
    m->RecCir.DataSais.RepereCable.setText("W12");
    SetRepCir(*m, "C7", message);
    EXPECT_EQ(m->RecCir.DataSais.RepereCable.text(), "W12");

    // A locked circuit keeps its mark.
    m = Load("C2");
    m->RecCir.DataSais.Verrou = true;
    EXPECT_EQ(SetRepCir(*m, "C7", message), "C2");
}

TEST_F(CircuitMarkEdit, AFeederNamesTheBoardItFeedsWhenThatHasNoMarkYet)
{
    TRecCir f = Circuit("C5", "TGBT", 6);
    f.DataSais.ModeCir = 2;
    const int n = Add(f);
    window->FRecFer.Aval = TTRec{};
    // The fed board is an empty record but for its type, so it has no mark that the feeder's new
    // one could overwrite.
    window->FRecFer.Aval.DebR.tRec = 26;
    auto m = std::make_unique<TCirFormModel>(*window);
    m->FirstInit(Read(circuits(), n), n, false);
    m->RecCir.CtrlX2.RepAval.setText(QString()); // the board it feeds not named yet
    QString message;
    SetRepCir(*m, "C8", message);
    const TTabData& board = window->FRecFer.Aval.Tab.TabData;
    EXPECT_EQ(board.RepTab.text(), "C8");
    EXPECT_EQ(board.CircAmontN.text(), "C8");
    EXPECT_EQ(board.CircAmontS.text(), "C8") << "normal and backup";
    EXPECT_EQ(m->RecCir.CtrlX2.RepAval.text(), "C8");
}

} // namespace
} // namespace fer::circuittest
