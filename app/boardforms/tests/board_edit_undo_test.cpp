// The board form's OK is one undoable action: undoing it gives the working
// copy, its lists and its free chain back byte for byte.
#include "document/undo/tests/undo_fixture.h"
#include "boardforms/board_edit.h"
#include "boardforms/board_form.h"
#include "controls/enclosure_info_form.h"
#include "controls/record_dataset.h"
#include "document/enclosure_sheet_undo.h"
#include "document/record_types.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/sql/sql_connection.h"
#include "records/rec_cir.h"
#include "sources/source.h"

#include <QFile>
#include <QPushButton>
#include <QTreeView>
#include <cstring>

namespace fer::undotest {
namespace {

// A project with a source, a board TD1 fed by F1 from TGBT, and a circuit C6 on TD1. That is
// enough for an OK to touch a board, its feeder and a downstream circuit in one action, which is
// what the undo has to reverse.
class BoardEditUndo : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        window->FNormale = TSource::CreateNormale();
        window->FSecours = TSource::CreateSecours();
        window->FNormale->FData.Repere.setText("SRC");
        window->Tableaux().UsedNumbers()->SetNamePrefix("TD");
        window->AsiList().UsedNumbers()->SetNamePrefix("ASI");
        window->FConserverRepere = true;
        ASSERT_GT(Add(Board("TGBT", "SRC")), 0);
        TRecTab td1 = Board("TD1", "F1");
        td1.TabData.DesiTab.setText("Ancien");
        td1.TabData.UsTab = 400;
        // The GUID links TD1 to its UPS and to its row in the enclosure table, so it is fixed here
        // for the tests to look up.
        td1.TabEx.GUID.setText("{TD1-GUID}");
        ASSERT_GT(Add(td1), 0);
        TRecCir f1 = Circuit("F1", "TGBT", 6);
        // The feeder does not yet name TD1, so an accepted edit changes the feeder's record too.
        f1.CtrlX2.RepAval.setText("X");
        ASSERT_GT(Add(f1), 0);
        ASSERT_GT(Add(Circuit("C6", "TD1")), 0);
    }

    TBoardEditContext Context()
    {
        // The writes go straight to the window without being noted: these tests judge the effect
        // by comparing snapshots of the project.
        return TBoardEditContext{*window, window->Tableaux(), window->AsiList(),
                                 [this](int index, const TRecTab& rec) { window->EcritTab(index, rec); },
                                 [this](int index, const TRecASI& rec) { window->EcritAsi(index, rec); },
                                 [this](TDistributionFormBase& form) { return run(form); }};
    }

    // The user types in a row of the form, as the grid's editor does.
    static void Type(TDistributionFormBase& form, const QString& field, const QVariant& value)
    {
        // A boolean is passed on as such; the other branch would turn it into the text "true".
        // Everything else goes in as text, as typed.
        if (value.typeId() == QMetaType::Bool)
            form.Dataset().SetFieldValue(field, value.toBool());
        else
            form.Dataset().SetFieldValue(field, value.toString());
        for (QTreeView* view : form.findChildren<QTreeView*>())
            if (auto* grid = dynamic_cast<platform::TcxDBVerticalGrid*>(view))
                if (platform::TcxDBEditorRow* row = grid->RowByFieldName(field)) {
                    row->Properties().EditProperties().OnChange(row);
                    return;
                }
        // Reached when no grid has the field. The failure is recorded without stopping the test.
        ADD_FAILURE() << "no row " << field.toStdString();
    }

    std::function<bool(TDistributionFormBase&)> run;
};

TEST_F(BoardEditUndo, UndoAfterOkGivesEverythingBackByteForByte)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, QVariant>> typed;
        const char* markAfter;
        int upsAfter;
    };
    // The cases run one after another on the same project, each opening TD1 again. This works
    // because the undo at the end of a round must bring the mark TD1 back and leave no UPS.
    const Case cases[] = {
        {"designation", {{"DesiTab", QStringLiteral("Nouveau")}}, "TD1", 0},
        // The board and its circuits renamed, the feeder pointed at the new mark.
        {"new mark", {{"RepTab", QStringLiteral("TD8")}}, "TD8", 0},
        // A UPS record created and linked to the board.
        {"UPS presence", {{"ASI_Oui", true}}, "TD1", 1},
        {"mark and designation", {{"RepTab", QStringLiteral("TD9")}, {"DesiTab", QStringLiteral("Autre")}}, "TD9", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Snapshot start = Take();
        const int before = undo->Journal().Count();
        run = [&c](TDistributionFormBase& form) {
            for (const auto& [field, value] : c.typed)
                Type(form, QString::fromLatin1(field), value);
            form.BtnOK->click();
            return form.result() == QDialog::Accepted;
        };
        TBoardEditContext ctx = Context();
        ASSERT_TRUE(ShowBoard(ctx, QStringLiteral("TD1"), QString()));
        // Without a difference here, the comparison after the undo would pass on an edit that had
        // done nothing.
        ASSERT_NE(Take(), start) << "the form wrote nothing";
        EXPECT_GT(window->Tableaux().NoItem(QString::fromLatin1(c.markAfter)), 0);
        EXPECT_EQ(window->AsiList().Count(), c.upsAfter);
        // One entry per OK, however many records it touched: the new mark alone rewrites the
        // board, its feeder and C6.
        ASSERT_EQ(undo->Journal().Count(), before + 1);
        EXPECT_EQ(undo->Journal().ListeUndo().last(), QStringLiteral("Saisie distribution"));

        // The first call takes back the whole OK; the journal must then be as long as before, so
        // the undo leaves no entry of its own.
        undo->HandleUndoMessage(0); // the last action
        EXPECT_EQ(Take(), start);
        EXPECT_EQ(undo->Journal().Count(), before);
        ASSERT_GT(window->Tableaux().NoItem(QStringLiteral("TD1")), 0);
        EXPECT_EQ(window->AsiList().Count(), 0);
    }
}

TEST_F(BoardEditUndo, CancelLeavesNoActionToUndo)
{
    const Snapshot start = Take();
    const int before = undo->Journal().Count();
    run = [](TDistributionFormBase& form) {
        Type(form, QStringLiteral("DesiTab"), QStringLiteral("Nouveau"));
        return false;
    };
    TBoardEditContext ctx = Context();
    EXPECT_FALSE(ShowBoard(ctx, QStringLiteral("TD1"), QString()));
    // The designation was changed in the form, so equal snapshots show that the change stayed
    // there.
    EXPECT_EQ(Take(), start);
    EXPECT_EQ(undo->Journal().Count(), before);
}

// A check turned off on the board is given, once the user agrees, to the
// circuits the board feeds; the whole OK stays one undoable action.
class BoardCriteriaToCircuits : public BoardEditUndo {
protected:
    void SetUp() override
    {
        BoardEditUndo::SetUp();
        TOptCalcul opt = window->FOptCalc;
        // Turns on the offer to pass the board's checks to its circuits, which the handler below
        // answers.
        opt.OptCalc.TransfertTypCalcCir = true;
        window->SetOptCalcTemp(opt);
        // A plain board and an LV/LV transformer, so that both kinds of form go through the same
        // transfer.
        AddDistribution("TD2", "F2", false);
        AddDistribution("TR3", "F3", true);
        // The transfer question answered Yes, every other dialog OK.
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& d) {
            shown << d.instruction;
            const bool transfer = d.instruction.startsWith(QStringLiteral("Appliquer les modifications"));
            return platform::DialogAnswer{transfer ? mrYes : mrOk, std::nullopt, QString()};
        });
        run = [this](TDistributionFormBase& form) {
            Type(form, QStringLiteral("IsCalcDU"), false);
            form.BtnOK->click();
            // With confirm false the OK button has still been clicked, but the answer to ShowBoard
            // is a cancel. The transfer must therefore wait for that answer and not follow the
            // click.
            return confirm && form.result() == QDialog::Accepted;
        };
    }

    // A board (or an LV/LV transformer) checking everything, its feeder and
    // two circuits checking everything.
    void AddDistribution(const char* mark, const char* feeder, bool transformer)
    {
        TRecTab t = Board(QString::fromLatin1(mark), QString::fromLatin1(feeder));
        if (transformer)
            t.DebR.tRec = kRecTransfo;
        t.IsCalcSI = t.IsCalcDU = t.IsCalcCI = t.IsCalcCC = t.IsVerifIcu = true;
        ASSERT_GT(Add(t), 0);
        // The feeder is built with 9 for a transformer and 6 for a board; it is the record's tRec
        // that makes the distribution itself a transformer.
        TRecCir f = Circuit(QString::fromLatin1(feeder), "TGBT", transformer ? 9 : 6);
        f.CtrlX2.RepAval.setText("X");
        ASSERT_GT(Add(f), 0);
        for (const char* suffix : {"1", "2"}) {
            // The circuits' marks are the distribution's with a digit added: TD2 gets TD21 and
            // TD22, TR3 gets TR31 and TR32.
            TRecCir c = Circuit(QString::fromLatin1(mark) + QLatin1String(suffix), QString::fromLatin1(mark));
            c.IsCalcSI = c.IsCalcDU = c.IsCalcCI = c.IsCalcCC = c.IsVerifIcu = true;
            ASSERT_GT(Add(c), 0);
        }
    }

    TRecCir Cir(const char* rep)
    {
        TRecCir rec{};
        // An EXPECT, because the ASSERT macros return without a value and cannot stand in a
        // function that returns a record.
        EXPECT_TRUE(window->LitCir(QString::fromLatin1(rep), rec)) << rep;
        return rec;
    }

    bool confirm = true;
};

TEST_F(BoardCriteriaToCircuits, OkGivesTheCheckTurnedOffToTheBoardsCircuits)
{
    // C6 hangs on TD1, which is not edited here; its record is kept whole for the comparison at
    // the end.
    const TRecCir other = Cir("C6");
    for (const char* mark : {"TD2", "TR3"}) {
        SCOPED_TRACE(mark);
        // Emptied per distribution, so that the count of 1 means one question for both circuits
        // and not one for each.
        shown.clear();
        TBoardEditContext ctx = Context();
        ASSERT_TRUE(ShowBoard(ctx, QString::fromLatin1(mark), QString()));
        EXPECT_EQ(shown.count(QStringLiteral("Appliquer les modifications à tous les circuits de la distribution ?")), 1)
            << qPrintable(shown.join(QLatin1Char('|')));
        for (const char* suffix : {"1", "2"}) {
            const QByteArray rep = QByteArray(mark) + suffix;
            SCOPED_TRACE(rep.constData());
            const TRecCir rec = Cir(rep.constData());
            EXPECT_FALSE(rec.IsCalcDU);
            // The voltage drop check was the one turned off. The others must stay on: the transfer
            // passes on the change, not the board's whole set.
            EXPECT_TRUE(rec.IsCalcSI);
            EXPECT_TRUE(rec.IsCalcCI);
            EXPECT_TRUE(rec.IsCalcCC);
            EXPECT_EQ(rec.DataResult.EtatCir, 2); // to recalculate
        }
    }
    // The circuits of another board keep their checks.
    const TRecCir after = Cir("C6");
    // Comparing the raw bytes covers every field of the record, the state to recalculate included.
    EXPECT_EQ(std::memcmp(&other, &after, sizeof(TRecCir)), 0);
}

TEST_F(BoardCriteriaToCircuits, CancelLeavesTheCircuitsAndAsksNothing)
{
    confirm = false;
    const Snapshot start = Take();
    TBoardEditContext ctx = Context();
    EXPECT_FALSE(ShowBoard(ctx, QStringLiteral("TD2"), QString()));
    // The circuit still has its check, and the snapshot below extends this to the rest of the
    // project.
    EXPECT_TRUE(Cir("TD21").IsCalcDU);
    EXPECT_FALSE(shown.contains(QStringLiteral("Appliquer les modifications à tous les circuits de la distribution ?")));
    EXPECT_EQ(Take(), start);
}

TEST_F(BoardCriteriaToCircuits, OneUndoGivesTheBoardAndItsCircuitsBackByteForByte)
{
    const Snapshot start = Take();
    const int before = undo->Journal().Count();
    TBoardEditContext ctx = Context();
    ASSERT_TRUE(ShowBoard(ctx, QStringLiteral("TD2"), QString()));
    // Asserted before the undo, so that the true read afterwards is known to have been given back.
    ASSERT_FALSE(Cir("TD21").IsCalcDU);
    // The board and its circuits share one entry; a second one would leave the project half undone
    // after a single undo.
    ASSERT_EQ(undo->Journal().Count(), before + 1);

    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), start);
    EXPECT_TRUE(Cir("TD21").IsCalcDU);
    EXPECT_EQ(undo->Journal().Count(), before);
}

// The enclosure sheet lives in the configuration database: undoing the edit
// gives it back as it was, a sheet written by the edit included.
class BoardSheetUndo : public BoardEditUndo {
protected:
    void SetUp() override
    {
        BoardEditUndo::SetUp();
        // The tests write to the database and even rename a column, so they work on a copy of the
        // shipped model.
        const QString cfg = dir.filePath(QStringLiteral("afr.cfg"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"), cfg));
        // QFile::copy carries the source's permissions over, so a read-only model would give a
        // copy that cannot be written.
        QFile::setPermissions(cfg, QFile::ReadOwner | QFile::WriteOwner);
        db = std::make_unique<platform::SqlConnection>(cfg);
        db->open();
        // The window gets a bare pointer; the fixture keeps the ownership.
        window->DB_CFG = db.get();
    }
    void TearDown() override
    {
        // The pointer is taken back before the base class tears the window down. The test covers a
        // SetUp that stopped before there was a window.
        if (window)
            window->DB_CFG = nullptr;
        BoardEditUndo::TearDown();
    }
    // TD1's form: the index typed on its enclosure page, then OK.
    void SetIndex(int ip)
    {
        run = [ip](TDistributionFormBase& form) {
            auto& tab = dynamic_cast<TTabForm&>(form);
            // The page is selected before its form is used, and the form is then checked for null.
            // EXPECT with an explicit return is needed because the lambda returns a bool.
            EXPECT_TRUE(tab.SelectPage(QStringLiteral("TSArmoire")));
            EXPECT_NE(tab.FInfosArmoireForm, nullptr);
            if (!tab.FInfosArmoireForm)
                return false;
            platform::TcxEditorRowProperties* editor = tab.FInfosArmoireForm->EditorOf(QStringLiteral("IndiceIP"));
            EXPECT_NE(editor, nullptr);
            if (!editor)
                return false;
            TJvKprFerDataset& ds = *tab.FerArmoire;
            // A field can be set when the dataset is in an editing state. It may already be in
            // one, so Edit is called from browse alone.
            if (ds.State() == platform::TDataSetState::dsBrowse)
                ds.Edit();
            ds.FieldByName(QStringLiteral("IndiceIP")).SetValue(ip);
            // As in Type, the change handler is called by hand once the value is in the dataset.
            editor->EditProperties().OnChange(editor);
            form.BtnOK->click();
            return form.result() == QDialog::Accepted;
        };
        // Only the sheet changed: the board record is not rewritten.
        TBoardEditContext ctx = Context();
        ShowBoard(ctx, QStringLiteral("TD1"), QString());
    }
    // TD1's stored indices, one per sheet row.
    QList<int> Stored()
    {
        platform::SqlRecordset rows =
            db->select(QStringLiteral("SELECT IndiceIP FROM Armoire WHERE GUID = ?"), {QStringLiteral("{TD1-GUID}")});
        QList<int> ips;
        for (rows.first(); !rows.eof(); rows.next())
            ips << int(rows.asInteger(QStringLiteral("IndiceIP")));
        return ips;
    }
    // Destroyed with the fixture, after TearDown has cleared the window's pointer to it.
    std::unique_ptr<platform::SqlConnection> db;
};

TEST_F(BoardSheetUndo, UndoingTheEditGivesTheSheetBackAsItWas)
{
    const int before = undo->Journal().Count();
    SetIndex(20); // no sheet yet: the edit writes one
    EXPECT_EQ(Stored(), QList<int>{20});
    SetIndex(54); // the stored sheet rewritten
    EXPECT_EQ(Stored(), QList<int>{54});
    ASSERT_EQ(undo->Journal().Count(), before + 2);

    // The undos run backwards: the first goes from 54 to the 20 of the first edit, the second to
    // no row at all, because that edit had created it.
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Stored(), QList<int>{20});
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Stored(), QList<int>{}) << "the sheet the first edit wrote goes with it";
    EXPECT_EQ(undo->Journal().Count(), before);
}

TEST_F(BoardSheetUndo, AnEntryThatDoesNotReadWholeChangesNothing)
{
    SetIndex(54);
    // The entry is taken while the index is 54, then the table is set to 31. From here on 31 means
    // untouched and 54 means restored. bytes points into whole, which must stay alive and
    // unchanged to the end of the test.
    const QByteArray whole = EnclosureSheetEntry(*db, QStringLiteral("{TD1-GUID}"));
    db->execute(QStringLiteral("UPDATE Armoire SET IndiceIP = 31 WHERE GUID = ?"), {QStringLiteral("{TD1-GUID}")});
    const auto* bytes = reinterpret_cast<const uint8_t*>(whole.constData());
    struct Case {
        const char* what;
        int32_t size;
    };
    // Each cut must be noticed before the table is touched: a restore that removed the old row
    // first and then failed would leave the list empty instead of 31.
    for (const Case& c : {Case{"empty", 0}, Case{"cut in the values", int32_t(whole.size()) - 3},
                          Case{"cut in the header", 6}}) {
        EXPECT_FALSE(RestoreEnclosureSheet(*db, bytes, c.size)) << c.what;
        EXPECT_EQ(Stored(), QList<int>{31}) << c.what;
    }
    // A column the table does not have.
    db->execute(QStringLiteral("ALTER TABLE Armoire RENAME COLUMN IndiceIP TO IndiceIPAilleurs"));
    EXPECT_FALSE(RestoreEnclosureSheet(*db, bytes, int32_t(whole.size())));
    // The name is put back before the check, since Stored() itself selects IndiceIP.
    db->execute(QStringLiteral("ALTER TABLE Armoire RENAME COLUMN IndiceIPAilleurs TO IndiceIP"));
    EXPECT_EQ(Stored(), QList<int>{31});
    // Whole, it gives the sheet back.
    EXPECT_TRUE(RestoreEnclosureSheet(*db, bytes, int32_t(whole.size())));
    EXPECT_EQ(Stored(), QList<int>{54});
}

} // namespace
} // namespace fer::undotest
