// The normal board a backup feeder joins from the circuit sheet.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/backup_connection.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/upstream_mark_edit.h"

#include <cstring>
#include <stdexcept>

namespace fer::circuittest {
namespace {

// Connects a backup feeder, CS1, to a new or an existing board and checks the circuit, the
// downstream board held by the window and the warnings. The fixture stores the boards, loads CS1
// into a form model and fills the connection form with board TDS, which is also the window's
// downstream board. RaccordNSChange puts its question through a callback, so a test picks the
// answer by passing one made by Answer, or one that throws. A confirmed answer rewrites the
// circuit's marks and the downstream board, while a refusal or an error must leave both alone. The
// last two tests cover the selector's entries and which editors stay open.
class BackupConnection : public CircuitFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the next lines already work on window.
        CircuitFixture::SetUp();
        // The project's factor, 0.7, differs from the 0.9 stored on TDN below, so a result tells
        // which of the two was used.
        window->FOptCalc.OptBilanPuis.DefaultkFoist = 0.7f;
        TRecTab tgbt = Board("TGBT", "SRC");
        Add(tgbt);
        TRecTab normal = Board("TDN", "Q1");
        normal.TabData.ProtTabN = 1;
        normal.NSData.RefInterneN.setText(QStringLiteral("NORMAL-REF"));
        normal.TabData.kFoistT = 0.9f;
        tdn = Add(normal);
        TRecTab backup = Board("TDS", "");
        backup.TabData.CircAmontS.setText(QStringLiteral("CS1"));
        backup.HorsData.ModeTab = 3;
        backup.HorsData.ErroneTab = 1; // not calculated
        Add(backup);
        TRecCir c = Circuit("CS1", "TGBT", 6);
        c.DataSais.ModeCir = 3;
        // State 2 and both marks on TDS are the starting point a refused connection has to give
        // back.
        c.DataResult.EtatCir = 2;
        c.CtrlX2.RepRecept.setText(QStringLiteral("TDS"));
        c.CtrlX2.RepAval.setText(QStringLiteral("TDS"));
        model = std::make_unique<TCirFormModel>(*window);
        model->FirstInit(c, 1, false);
        // The docked form's board: the backup-only board the feeder fed so far.
        form.RepTabDeb = QStringLiteral("TDS");
        TRecTab& f = form.DataTab;
        f.TabData.RepTab.setText(QStringLiteral("TDS"));
        f.TabData.TabNeutre = 2;
        f.TabData.UsTab = 400;
        f.TabData.U0Tab = 230;
        f.HorsData.ContenuTab = TContenu::tc3PNT;
        f.TabData.ProtTabS = 3;
        f.TabData.ProtUCS = 2;
        f.NSData.FicConstTS.setText(QStringLiteral("Backup.dmi"));
        f.NSData.RefInterneS.setText(QStringLiteral("BACKUP-REF"));
        f.NSData.CalProtS = 40;
        f.NSData.IrDiffTS = 0.3;
        // The window's downstream board starts as a copy of the form's board. A confirmed
        // connection replaces it, and a refused one is compared with this content.
        window->FRecFer.Aval.Tab = f;
    }

    // A request answering `answer`, the normal board `number` when confirmed.
    TRattacheSecoursDirect Answer(uint8_t answer, int number)
    {
        // The answer and the number are captured by value, but the fixture by pointer, so the
        // callback must not outlive the test. It notes the question before it touches nwRep, hence
        // asked holds the text as the caller passed it.
        return [answer, number, this](const QString& oldRep, QString& nwRep, int16_t us, TContenu, uint8_t neu,
                                      int& tabNARac, bool) {
            asked = nwRep;
            askedUs = us;
            askedNeutre = neu;
            // The number is handed back whatever the answer, so a refusal carrying the number of
            // TDN checks that the number alone connects nothing.
            tabNARac = number;
            // With answer 2 the proposed mark stands; with another answer the previous mark is put
            // back into the caller's variable.
            if (answer != 2)
                nwRep = oldRep;
            return answer;
        };
    }

    std::unique_ptr<TCirFormModel> model;
    TRaccordNSForm form;
    int tdn = 0;
    QString asked;
    int16_t askedUs = 0;
    uint8_t askedNeutre = 0;
    QStringList warnings;
    std::function<void(const QString&)> warn = [this](const QString& t) { warnings << t; };
};

TEST_F(BackupConnection, ANewBoardEntryPreparesABackupOnlyBoardWithTheProjectsDiversityFactor)
{
    QString text = QStringLiteral("TDS2 (nouveau tableau)");
    // Answer 2 with number 0 stands for a confirmed board that does not exist yet. The request
    // receives the full entry with its suffix, while the marks written afterwards are the bare
    // "TDS2".
    ASSERT_TRUE(RaccordNSChange(*model, text, form, Answer(2, 0), warn));
    EXPECT_EQ(asked, "TDS2 (nouveau tableau)");
    EXPECT_EQ(int(askedUs), 400);
    EXPECT_EQ(askedNeutre, 2);
    EXPECT_TRUE(window->FRecFer.bRaccordTabNenNS);
    EXPECT_EQ(int(window->FRecFer.NumTabN), 0);
    const TRecCir& c = model->RecCir;
    EXPECT_EQ(c.CtrlX2.RepRecept.text(), "TDS2");
    EXPECT_EQ(c.CtrlX2.RepAval.text(), "TDS2");
    const TRecTab& a = window->FRecFer.Aval.Tab;
    EXPECT_EQ(a.TabData.RepTab.text(), "TDS2");
    EXPECT_EQ(a.TabData.CircAmontS.text(), "CS1");
    EXPECT_EQ(a.HorsData.ModeTab, 3);
    // The form's board was given no factor in the set-up, so 0.7 can only be the project's
    // default. The neutral, contents, voltages and backup protection checked below are the form's
    // own.
    EXPECT_FLOAT_EQ(float(a.TabData.kFoistT), 0.7f);
    EXPECT_EQ(a.TabData.TabNeutre, 2);
    EXPECT_EQ(a.HorsData.ContenuTab, TContenu::tc3PNT);
    EXPECT_EQ(int(a.TabData.UsTab), 400);
    EXPECT_EQ(int(a.TabData.U0Tab), 230);
    EXPECT_EQ(a.TabData.ProtTabS, 3);
    EXPECT_EQ(a.NSData.RefInterneS.text(), "BACKUP-REF");
    EXPECT_EQ(a.NSData.FicConstTS.text(), "Backup.dmi");
    EXPECT_DOUBLE_EQ(double(a.NSData.IrDiffTS), 0.3);
    EXPECT_TRUE(model->FModified);
}

TEST_F(BackupConnection, AnExistingNormalBoardIsFedByBothFeedersWithTheFormsBackupProtection)
{
    QString text = QStringLiteral("TDN");
    // The same answer with the number of a stored board takes that board instead of preparing one.
    ASSERT_TRUE(RaccordNSChange(*model, text, form, Answer(2, tdn), warn));
    EXPECT_EQ(int(window->FRecFer.NumTabN), tdn);
    const TRecTab& a = window->FRecFer.Aval.Tab;
    EXPECT_EQ(a.TabData.RepTab.text(), "TDN");
    // Mode 2 goes with a board that has both feeders: Q1 on its normal side, as stored, and CS1 on
    // its backup side. Mode 3 was the board fed by the backup alone.
    EXPECT_EQ(a.HorsData.ModeTab, 2);
    EXPECT_EQ(a.TabData.CircAmontS.text(), "CS1");
    // Its normal side as stored; its backup side the form's.
    EXPECT_EQ(a.TabData.CircAmontN.text(), "Q1");
    EXPECT_EQ(a.NSData.RefInterneN.text(), "NORMAL-REF");
    EXPECT_FLOAT_EQ(float(a.TabData.kFoistT), 0.9f);
    EXPECT_EQ(a.TabData.ProtTabS, 3);
    EXPECT_EQ(a.TabData.ProtUCS, 2);
    EXPECT_EQ(a.NSData.RefInterneS.text(), "BACKUP-REF");
    EXPECT_DOUBLE_EQ(double(a.NSData.CalProtS), 40);
    EXPECT_EQ(model->RecCir.CtrlX2.RepRecept.text(), "TDN");
}

TEST_F(BackupConnection, ARefusalOrAnErrorLeavesTheCircuitItsStateAndTheDownstreamBoardAsTheyWere)
{
    // Copied once, before the loop: the cases share the window, so a trace left by one of them
    // would also show in the following ones.
    const TRecTab before = window->FRecFer.Aval.Tab;
    struct Case {
        const char* name;
        TRattacheSecoursDirect request;
        uint8_t earlier; // the form's answer before this choice
        bool warned;
    };
    // Throws without writing to its reference arguments, so whatever the form and the circuit hold
    // afterwards was left or restored by RaccordNSChange.
    const TRattacheSecoursDirect fails = [](const QString&, QString&, int16_t, TContenu, uint8_t, int&,
                                            bool) -> uint8_t { throw std::runtime_error("request failed"); };
    // The form's board is not calculated: an error before any answer tells it.
    const Case cases[] = {
        {"answered no", Answer(1, tdn), 0, false},
        {"error before any answer", fails, 0, true},
        {"error after a refusal", fails, 1, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        warnings.clear();
        // The earlier answer decides whether an error is told: with 0 the warning comes, with 1
        // the same exception stays silent. It is set again for each case because the form is
        // shared.
        form.bRacNSOK = k.earlier;
        model->FModified = false;
        model->RecCir.DataResult.EtatCir = 2;
        QString text = QStringLiteral("TDN");
        EXPECT_FALSE(RaccordNSChange(*model, text, form, k.request, warn));
        // The text is passed by reference and must return to the board still connected, so that
        // the selector does not go on showing the refused TDN.
        EXPECT_EQ(text, "TDS");
        EXPECT_FALSE(model->FModified);
        EXPECT_EQ(model->RecCir.DataResult.EtatCir, 2);
        EXPECT_EQ(model->RecCir.CtrlX2.RepRecept.text(), "TDS");
        EXPECT_EQ(model->RecCir.CtrlX2.RepAval.text(), "TDS");
        EXPECT_EQ(std::memcmp(&window->FRecFer.Aval.Tab, &before, sizeof before), 0);
        EXPECT_FALSE(window->FRecFer.bRaccordTabNenNS);
        ASSERT_EQ(warnings.size(), k.warned ? 1 : 0);
        if (k.warned) {
            EXPECT_EQ(warnings.front(), "Le tableau TDS doit être calculé pour effectuer le raccordement du secours");
        }
    }
}

TEST_F(BackupConnection, TheSelectorListsTheNormalBoardsAndTheFormsBoardAsNew)
{
    // Both numbers count: 6 with 3 shows the selector, and changing either one hides it.
    EXPECT_TRUE(RaccordNSVisible(6, 3));
    EXPECT_FALSE(RaccordNSVisible(6, 1));
    EXPECT_FALSE(RaccordNSVisible(2, 3));
    // The suffix is removed whatever its case: capitals here, small letters in the first test. A
    // name without it comes back unchanged.
    EXPECT_EQ(NomTableauRaccordNS(QStringLiteral("TDS (NOUVEAU TABLEAU)")), "TDS");
    EXPECT_EQ(NomTableauRaccordNS(QStringLiteral("TDN")), "TDN");
    // The form's board, already fed, closes the list.
    QStringList entries = ListeRaccordNS(*window, form);
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.last(), "TDS") << entries.join(',').toStdString();
    // Renamed in the form, it is offered as the new board it would be.
    form.DataTab.TabData.RepTab.setText(QStringLiteral("TDS2"));
    entries = ListeRaccordNS(*window, form);
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.last(), "TDS2 (Nouveau tableau)") << entries.join(',').toStdString();
}

TEST_F(BackupConnection, WhileAConnectionWaitsTheEditorsPlacingTheCircuitStayClosed)
{
    struct Case {
        const char* name;
        bool pending, locked, readOnly;
        uint8_t kind, modeCir, avalType, modeTab;
        bool placing, mode; // upstream, busbar and connection editors; feeding mode
    };
    // Pending, locked and read-only each close all four editors on their own. The feeding mode
    // alone closes for kind 6, mode 1, downstream type 26 and board mode 2 together; each of the
    // four rows after that one changes a single one of these values and opens it again.
    const Case cases[] = {
        {"free", false, false, false, 6, 3, 26, 3, true, true},
        {"connection pending", true, false, false, 6, 3, 26, 2, false, false},
        {"locked circuit", false, true, false, 6, 3, 26, 3, false, false},
        {"read-only project", false, false, true, 6, 3, 26, 3, false, false},
        {"normal feeder of a board fed by both", false, false, false, 6, 1, 26, 2, true, false},
        {"backup feeder of a board fed by both", false, false, false, 6, 3, 26, 2, true, true},
        {"busbar-trunking feeder, normal side", false, false, false, 7, 1, 26, 2, true, true},
        {"normal feeder of a normal board", false, false, false, 6, 1, 26, 1, true, true},
        // A busbar trunking downstream has no board mode to read.
        {"normal feeder, trunking downstream", false, false, false, 6, 1, 27, 2, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        window->FRecFer.bRaccordTabNenNS = k.pending;
        window->FLectureSeule = k.readOnly;
        model->RecCir.DataSais.Verrou = k.locked;
        model->RecCir.DataSais.TypRecepteur = k.kind;
        model->RecCir.DataSais.ModeCir = k.modeCir;
        window->FRecFer.Aval.DebR.tRec = k.avalType;
        window->FRecFer.Aval.Tab.HorsData.ModeTab = k.modeTab;
        // Only the model is passed, yet the flags set on the window just above must count, so the
        // answer has to be asked for again after each change.
        const TSaisieAmont s = SaisieAmont(*model);
        EXPECT_EQ(s.TabAmont, k.placing);
        EXPECT_EQ(s.JdbAmont, k.placing);
        EXPECT_EQ(s.RaccordNS, k.placing);
        EXPECT_EQ(s.ModeCir, k.mode);
    }
    window->FLectureSeule = false;
}

} // namespace
} // namespace fer::circuittest
