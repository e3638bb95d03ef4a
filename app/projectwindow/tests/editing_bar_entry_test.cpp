// The editing bar's entry fields on the sample: a consumption, a length or a
// designation typed and confirmed reaches the selected circuit in one undo step.
#include "catalogues/catalogue_databases.h"
#include "catalogues/puis_std.h"
#include "circuits/list_circuits.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/standard_receiver.h"
#include "controls/liste_choix.h"
#include "circuits/srapide.h"
#include "controls/fspread8.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "platform/testing/test_application.h"
#include "projectwindow/editing_bar.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/project_window.h"
#include "sample_project_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

// Checks the text helpers behind the bar, then drives the bar inside a real project window opened
// on a copy of the sample. The window tests share one path: Select makes a circuit current, Type
// or a pick from the choice list enters the value, and Circuit reads the stored record back for
// comparison. The number of undo steps is taken before and after an entry to prove that one entry
// makes one step. The choice list holds the caller until it is answered, so its answer is queued
// on a timer before the button is pressed.
TEST(EditingBarIndex, TheGeneralIndexFollowsTheCaptionsFirstSlash)
{
    struct Case {
        const char* caption;
        const char* indiceG;
        const char* shown;
    };
    // The text up to and including the first slash is kept and the index replaces all the rest:
    // "B/A/x" with D gives "B/D", so a second slash goes too. An empty caption has no slash to
    // keep and gives the index alone.
    for (const Case& c : {Case{"B/A", "C", "B/C"}, Case{"/A", "", "/"}, Case{"B/A/x", "D", "B/D"},
                          Case{"", "C", "C"}, Case{"/", "B", "/B"}})
        EXPECT_EQ(IndiceGenCaption(QString::fromLatin1(c.caption), QString::fromLatin1(c.indiceG)),
                  QString::fromLatin1(c.shown))
            << c.caption << " " << c.indiceG;
}

TEST(EditingBarLength, TrailingUnitsAreDroppedAndOtherTextsRefused)
{
    struct Case {
        const char* text;
        int value;
        bool ok;
    };
    // Empty text and a bare unit are accepted as 0, so the flag, not the value, tells them from a
    // refusal: "m" gives 0 with true, "1a2" gives 0 with false. "12000" is all digits and still
    // refused, so a length has an upper bound as well.
    for (const Case& c : {Case{"12m", 12, true}, Case{"25 m", 25, true}, Case{"", 0, true}, Case{"m", 0, true},
                          Case{"1a2", 0, false}, Case{"12000", 0, false}}) {
        bool ok = false;
        EXPECT_EQ(LengthOfText(c.text, &ok), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
}

namespace {

// Gives each test its own window on a fresh copy of the sample. The sheet pointer is borrowed from
// the window's document and is not deleted here.
struct BarEntry : ProjectFolderTest {
    std::unique_ptr<TProjectWindow> w;
    TSRapide* sheet = nullptr;
    void SetUp() override
    {
        ProjectFolderTest::SetUp();
        SetCatalogueDatabasesFolder(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"));
        w = std::make_unique<TProjectWindow>();
        ASSERT_TRUE(w->Open(CopySample(dir)));
        sheet = dynamic_cast<TSRapide*>(w->Document().FWorks[0]);
        ASSERT_TRUE(sheet);
        w->resize(1400, 900);
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, while the catalogue databases and the project folder it was
        // opened on are still there.
        w.reset();
        CloseCatalogueDatabases();
        ProjectFolderTest::TearDown();
    }
    TMDIChild& Doc() { return w->Document(); }
    TRecCir Circuit(const QString& mark)
    {
        TRecCir rec{};
        Doc().LitCir(mark, rec);
        return rec;
    }
    // Selects the row of `mark` as a click would.
    void Select(const QString& mark)
    {
        for (int r = 1; r <= sheet->SpreadCircuits->MaxRows(); ++r)
            if (sheet->SpreadCircuits->GetData(1, r) == mark) {
                sheet->SpreadCircuits->SetActiveCell({2, r});
                break;
            }
        // Moving the active cell is not relied on to tell the bar: the screen record is refilled
        // from the document and the selection callback is called directly, if one is set.
        Doc().FRecFer.DonEcranCir = Circuit(mark);
        if (Doc().AffectSelCir)
            Doc().AffectSelCir(0, Doc().FRecFer.DonEcranCir);
    }
    // Sends real key events instead of calling setText, which would not emit textEdited, so the
    // field goes through its own input handling. The old text is selected first, so the first
    // character replaces it; Return then confirms the entry. sendEvent delivers at once, so the
    // effect can be checked as soon as this returns.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &press);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
    }
    QStringList Steps() { return Doc().FProjectUndo->Journal().ListeUndo(); }
};

} // namespace

TEST_F(BarEntry, AConsumptionTypedInTheBarIsOneUndoableStepWithItsDesignCurrent)
{
    Select("C3");
    const TRecCir before = Circuit("C3");
    const int steps = Steps().size();
    Type(w->EditingBar()->Consumption(), "5kW");
    const TRecCir after = Circuit("C3");
    EXPECT_EQ(after.DataSais.Consommation.text(), "5kW");
    // 5 kW on the three-phase formula: 5000 / (1.732 * 400 * 0.85) = 5000 / 588.9, about 8.49 A.
    // This shows that the entry recalculated the circuit and did not just store its text.
    EXPECT_NEAR(after.DataResult.IBC, 5000 / (std::sqrt(3.0) * 400 * 0.85), 0.01);
    EXPECT_EQ(Steps().size(), steps + 1);
    EXPECT_FALSE(w->EditingBar()->ConsoChanged());
    // One undo has to bring back the computed current along with the text, or the circuit would
    // show a current that belongs to another consumption.
    Doc().FProjectUndo->HandleUndoMessage(0);
    EXPECT_EQ(Circuit("C3").DataSais.Consommation.text(), before.DataSais.Consommation.text());
    EXPECT_NEAR(Circuit("C3").DataResult.IBC, before.DataResult.IBC, 0.01);
}

TEST_F(BarEntry, ALengthWithItsUnitAndADesignationReachTheCircuit)
{
    Select("C3");
    Type(w->EditingBar()->Length(), "12m");
    EXPECT_EQ(Circuit("C3").DataSais.Longueur, 12);
    Select("C3");
    Type(w->EditingBar()->Designation(), "Pompe de puisard");
    EXPECT_EQ(Circuit("C3").DataSais.zDesiCir.text(), "Pompe de puisard");
    // A text that is no length leaves the circuit as it was.
    Select("C3");
    Type(w->EditingBar()->Length(), "1a2");
    // LengthOfText gives 0 for this text, so a length of 0 here would mean that its refusal was
    // ignored.
    EXPECT_EQ(Circuit("C3").DataSais.Longueur, 12);
}

namespace {

struct TListRow {
    QString consumption;
    int id = 0;
    QString name;
};

// Answers the choice list the bar opens: `row` chosen (0: the list cancelled);
// gives the row's consumption, receiver id and name.
TListRow AnswerTheList(int row, bool& hidden)
{
    // Null when no list is open; the empty row returned then has no id and no consumption, and the
    // tests that pick a row stop on it.
    TListeChoix* list = ListeChoixOuverte;
    if (!list)
        return {};
    hidden = list->FSpread71->IsColHidden(1);
    TListRow chosen;
    if (row > 0) {
        list->FSpread71->SetActiveRow(row);
        // The row is read before the key is sent, since Return closes the list.
        chosen.id = list->FSpread71->GetData(1, row).toInt();
        chosen.consumption = list->FSpread71->GetData(2, row);
        chosen.name = list->FSpread71->GetData(3, row);
    }
    QKeyEvent key(QEvent::KeyPress, row > 0 ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(list->FSpread71->View(), &key);
    return chosen;
}

} // namespace

TEST_F(BarEntry, AStandardPowerChosenUnderTheConsumptionIsAppliedInOneStepAndACancelChangesNothing)
{
    // A circuit offered standard receivers of its kind and supply: the
    // sample's motors are single-phase, the table's three-phase.
    {
        TRecCir motor = Circuit("C1");
        motor.DataSais.CabContenu = TContenu::tc3PT;
        motor.ContenuRecepteur = TContenu::tc3P;
        ASSERT_TRUE(Doc().EcritCir(QStringLiteral("C1"), motor, nullptr));
    }
    QString mark;
    TPuisStd* table = Doc().PuisStd.get();
    ASSERT_TRUE(table);
    for (int i = 1; i <= Doc().Circuits().Count() && mark.isEmpty(); ++i) {
        TRecCir r{};
        Doc().Circuits().GetItems(i, r);
        const TColonnesRecepteurs columns = ColonnesRecepteurs(r, 0);
        if (columns.Titres.isEmpty())
            continue;
        // SetConso comes first because NbPoles is then asked about this circuit. The receiver kind
        // filled in below changes only the local copy r, not the stored circuit.
        table->SetConso(r);
        if (r.ContenuRecepteur == TContenu::tcNeant || table->NbPoles() == 0)
            r.ContenuRecepteur = table->GetDefaultContenu(r.DataSais.CabContenu);
        int row = 0;
        if (table->GetListeRecepts(columns.Mode, r.ContenuRecepteur, r.DataSais.ModeCir, row).count('\n') >= 2)
            mark = r.DataSais.RepCir.text();
    }
    ASSERT_FALSE(mark.isEmpty());
    Select(mark);
    const int steps = Steps().size();
    const double ibBefore = Circuit(mark).DataResult.IBC;
    TListRow picked;
    bool hidden = false;
    QTimer::singleShot(0, [&] { picked = AnswerTheList(8, hidden); });
    w->EditingBar()->CBConsommationButtonClick();
    const QString chosen = picked.consumption;
    ASSERT_FALSE(chosen.isEmpty());
    ASSERT_GT(picked.id, 0);
    EXPECT_TRUE(hidden) << "the ids are not shown";
    const TRecCir after = Circuit(mark);
    EXPECT_EQ(after.DataSais.Consommation.text(), chosen);
    // The receiver picked is the circuit's, with its name.
    EXPECT_TRUE(after.UsePStd);
    EXPECT_EQ(after.IDPuisStd, picked.id);
    EXPECT_EQ(after.NomRecepteur.text(), picked.name);
    EXPECT_NE(after.DataResult.IBC, ibBefore) << "the design current follows";
    EXPECT_EQ(Steps().size(), steps + 1);
    EXPECT_FALSE(w->EditingBar()->ConsoChanged());
    // Cancelled, the list changes nothing and the field shows the circuit's consumption again.
    Select(mark);
    QTimer::singleShot(0, [&] { AnswerTheList(0, hidden); });
    w->EditingBar()->CBConsommationButtonClick();
    EXPECT_EQ(Circuit(mark).DataSais.Consommation.text(), chosen);
    EXPECT_EQ(w->EditingBar()->Consumption()->text(), chosen);
    EXPECT_EQ(Steps().size(), steps + 1);
}

TEST_F(BarEntry, TheSamplesSinglePhaseMotorIsOfferedSinglePhaseMotorsAndKeepsThePickedOne)
{
    // C1, a 2.2 kW motor on a phase and neutral, as the sample holds it.
    const TRecCir before = Circuit("C1");
    // The sample is checked first: with another kind or supply the list would hold other rows and
    // the pole check below would mean nothing.
    ASSERT_EQ(before.DataSais.TypRecepteur, 1);
    ASSERT_EQ(before.DataSais.CabContenu, TContenu::tcPNT);
    Select("C1");
    const int steps = Steps().size();
    TListRow picked;
    bool hidden = false;
    int rows = 0;
    QStringList poles;
    QTimer::singleShot(0, [&] {
        if (TListeChoix* list = ListeChoixOuverte) {
            rows = list->FSpread71->MaxRows();
            for (int r = 1; r <= rows; ++r)
                poles << list->FSpread71->GetData(4, r);
        }
        picked = AnswerTheList(1, hidden);
    });
    w->EditingBar()->CBConsommationButtonClick();
    ASSERT_GE(rows, 2) << "a list of the motors that suit the circuit";
    EXPECT_EQ(poles.filter(QStringLiteral("2P")).size(), rows) << "single-phase receivers only: " << poles.join(' ').toStdString();
    ASSERT_GT(picked.id, 0);
    const TRecCir after = Circuit("C1");
    EXPECT_EQ(after.DataSais.Consommation.text(), picked.consumption);
    EXPECT_TRUE(after.UsePStd);
    EXPECT_EQ(after.IDPuisStd, picked.id);
    EXPECT_EQ(after.NomRecepteur.text(), picked.name);
    EXPECT_EQ(Steps().size(), steps + 1);
}

TEST_F(BarEntry, TheCircuitSheetsListGivesTheSamplesMotorAReceiverItKeeps)
{
    // The project's copy of the receivers as files copied it before their
    // columns kept their collation: its texts compare with their case.
    platform::SqlConnection* cfg = Doc().CfgConnection();
    ASSERT_TRUE(cfg);
    // CREATE TABLE AS keeps the rows but not the columns' declared collation; the drop and the
    // rename then put this copy where the program looks for its receivers.
    cfg->execute("CREATE TABLE PuisStandardCopie AS SELECT * FROM PuisStandard");
    cfg->execute("DROP TABLE PuisStandard");
    cfg->execute("ALTER TABLE PuisStandardCopie RENAME TO PuisStandard");
    // No match for "2.2KW", while the list further down holds "2.2kW", proves that this table does
    // compare case. Without this check the pick could succeed without ever meeting the difference.
    ASSERT_EQ(cfg->select("SELECT count(*) FROM PuisStandard WHERE Consom = '2.2KW'").value(0).toInt(), 0);
    TRecCir rec = Circuit("C1");
    const int no = Doc().Circuits().IndexOf(QStringLiteral("C1"));
    TCirFormModel model(Doc());
    model.FirstInit(rec, no, false);
    const TColonnesRecepteurs columns = ColonnesRecepteurs(model.RecCir, 0);
    ASSERT_FALSE(columns.Titres.isEmpty());
    int row = 0;
    const QString liste = ListeRecepteursStd(model, columns, row);
    const QStringList lines = liste.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2) << liste.toStdString();
    // The 2.2 kW single-phase motor: the table writes its unit "kW", the
    // look-up behind the pick compares it upper case.
    int chosen = 0;
    // chosen counts rows from 1, as the call that applies the pick expects, so index 0 becomes row
    // 1 and 0 is left to mean not found. value(1) gives an empty text for a line with too few
    // fields.
    for (int i = 0; i < lines.size() && chosen == 0; ++i)
        if (lines[i].split(QLatin1Char('\t')).value(1) == QLatin1String("2.2kW"))
            chosen = i + 1;
    ASSERT_GT(chosen, 0) << liste.toStdString();
    const QStringList fields = lines[chosen - 1].trimmed().split(QLatin1Char('\t'));
    AppliqueRecepteurStd(model, liste, chosen, QString());
    EXPECT_EQ(model.RecCir.IDPuisStd, fields[0].toInt());
    EXPECT_EQ(model.RecCir.NomRecepteur.text(), fields[2]);
    EXPECT_TRUE(model.RecCir.UsePStd);
    EXPECT_EQ(model.RecCir.DataSais.Consommation.text(), QStringLiteral("2.2kW"));
    EXPECT_EQ(model.RecCir.ContenuRecepteur, TContenu::tcPN);
    // The motor's current at 230 V from its row: about 14 A.
    EXPECT_GT(model.RecCir.DataResult.IBC, 12.0);
    // 2200 W / 230 V is only 9.6 A, under the lower bound, so dividing the power by the voltage is
    // not enough to pass.
    EXPECT_LT(model.RecCir.DataResult.IBC, 16.0);
}

TEST_F(BarEntry, AStandardPowerChosenGoesToTheGridsBlockAsItStoodBeforeTheList)
{
    Select("C1");
    int first = 0, second = 0;
    for (int r = 1; r <= sheet->SpreadCircuits->MaxRows(); ++r) {
        if (sheet->SpreadCircuits->GetData(1, r) == "C1")
            first = r;
        if (sheet->SpreadCircuits->GetData(1, r) == "C2")
            second = r;
    }
    ASSERT_GT(first, 0);
    // The rows must touch: the block selected next runs from the one to the other and would
    // otherwise take in further circuits.
    ASSERT_EQ(second, first + 1);
    ASSERT_TRUE(sheet->SpreadCircuits->SetSelectBlock({1, first}, {3, second}));
    int16_t count = 0;
    const std::vector<TSS_SelBlock> before = sheet->SpreadCircuits->GetMultiSelBlocks(count);
    ASSERT_EQ(count, 1);
    TListRow picked;
    bool hidden = false;
    QTimer::singleShot(0, [&] {
        // What a click in the list may do to the grid behind it.
        sheet->SpreadCircuits->DeSelectBlock();
        picked = AnswerTheList(1, hidden);
    });
    w->EditingBar()->CBConsommationButtonClick();
    ASSERT_FALSE(picked.consumption.isEmpty());
    // The block cleared by the timer has to be back, because it decides which circuits take the
    // value: C2 is changed below only as part of it.
    EXPECT_EQ(sheet->SpreadCircuits->GetMultiSelBlocks(count), before);
    EXPECT_EQ(Circuit("C1").DataSais.Consommation.text(), picked.consumption);
    EXPECT_EQ(Circuit("C2").DataSais.Consommation.text(), picked.consumption) << "the whole block takes it";
}
