// The picture commands of the board diagram on the calculated sample's main
// board: pictures inserted on a block of columns at their default place,
// replaced after a question, pasted with their look, deleted unless locked,
// and opened only in the drawing editor.
#include "boarddiagram/image_commands.h"
#include "circuits/list_circuits.h"
#include "calculated_sample.h"
#include "editing/current_distrib_ops.h"
#include "editing/diagram_order.h"
#include "platform/sql/sql_connection.h"
#include "projectwindow/project_undo.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Runs the picture commands on a copy of a project, with a board model and a picture database
// built beside it. Show must come first in a test, since the model, the list and the commands
// exist only after it. The commands then change the list or the circuits, and the test reads the
// outcome back through the list, the table or the document. The host callbacks replace the dialogs
// by noting questions and returning what the fixture holds. ColumnPictures repeats this with
// ImagesInDB off, where a picture lives in its circuit's record and changes count as undo steps.
struct ImageCommands : test::CalculatedSample {
    std::unique_ptr<TBoardDiagram> model;
    std::unique_ptr<platform::SqlConnection> db;
    std::unique_ptr<TListImageUnif> list;
    std::unique_ptr<TImageCommands> commands;
    QStringList questions;
    bool answer = true;
    QString chosen;

    // Builds the objects in the order they depend on each other: document, board model, database,
    // list, commands. It returns void because the ASSERT macros can only be used in a function
    // without a result.
    void Show(const QString& board, TImageDefaultValues defaults = {})
    {
        OpenCopy();
        ASSERT_TRUE(SetCurrentDistribution(*doc, board));
        model = std::make_unique<TBoardDiagram>(*doc);
        model->BuildDonDist(true);
        const QString cfg = dir.filePath(QStringLiteral("images.cfg"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"), cfg));
        // QFile::copy carries the template's permissions over, so a read-only template would give
        // a database that refuses the insertions.
        QFile::setPermissions(cfg, QFile::ReadOwner | QFile::WriteOwner);
        db = std::make_unique<platform::SqlConnection>(cfg);
        db->open();
        TImageListContext ctx;
        // The GUID is asked for at each call instead of being stored, so the list follows the
        // document's current distribution.
        ctx.CurDistGUID = [this] { return GetCurDistGUID(*doc); };
        ctx.AbsolutePath = [](const QString& f) { return f; };
        list = std::make_unique<TListImageUnif>(db.get(), ctx);
        // The model gets a raw pointer and does not own the list, which is why TearDown releases
        // the model first.
        model->ImageListUnif = list.get();
        QDir().mkpath(dir.filePath("std"));
        QDir().mkpath(dir.filePath("forms"));
        TImageCommandHost host;
        host.Defaults = defaults;
        host.StandardFolder = dir.filePath("std");
        host.FormsFolder = dir.filePath("forms");
        host.UserFolder = dir.path();
        // The lambda reads answer when it is called, so a test can change its mind between two
        // commands without calling Show again.
        host.Confirm = [this](const QString& q) {
            questions << q;
            return answer;
        };
        // Both arguments are ignored: the dialog gives back whatever chosen holds at that moment,
        // and an empty string plays the part of a cancelled dialog.
        host.ChoosePicture = [this](const QString&, const QString&) { return chosen; };
        commands = std::make_unique<TImageCommands>(*model, *list, host);
    }
    // Releases in the reverse order of use: the commands were built on the model and the list, the
    // model points to the list, and the list points to the database. The base class comes last
    // because the model was built on its document.
    void TearDown() override
    {
        commands.reset();
        model.reset();
        list.reset();
        db.reset();
        test::CalculatedSample::TearDown();
    }
    // Saves a white picture under the fixture's folder and returns its full path. QImage picks the
    // format from the extension. A name such as std/diagram.png needs its folder to exist, so Show
    // must have run before.
    QString Png(const QString& name, int w = 10, int h = 20)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        const QString file = dir.filePath(name);
        EXPECT_TRUE(img.save(file));
        return file;
    }
    // Takes a position in the list, not the picture's Num, and returns a copy: a test that changes
    // the copy has to hand it back with SetItem.
    TInsertImgEx Item(int i) const
    {
        TInsertImgEx r;
        list->GetItem(i, r);
        return r;
    }
    QString GuidOf(const char* circuit)
    {
        TRecCir c{};
        EXPECT_TRUE(doc->LitCir(QString::fromLatin1(circuit), c));
        return c.CirEx.GUID.text();
    }
    // Counts the whole table, over all distributions and without looking at the list, so it shows
    // what was really written.
    int Rows() { return int(db->select(QStringLiteral("SELECT COUNT(*) FROM ImagesDoc")).value(0).toLongLong()); }
    // The number of the first circuit of the project that no column of the diagram shows; 0 when all are shown.
    int FirstCircuitNotShown() const
    {
        // Circuit numbers run from 1 to Count() inclusive, which leaves 0 free to mean that none
        // was found.
        for (int n = 1; n <= doc->Circuits().Count(); ++n) {
            bool shown = false;
            for (int col = 0; col < model->SymbScr.Count(); ++col)
                shown = shown || int(model->SymbScr.At(col).wNoCir) == n;
            if (!shown)
                return n;
        }
        return 0;
    }
};

} // namespace

TEST_F(ImageCommands, ABlockOfThreeColumnsGetsThreePicturesAtTheActiveRow)
{
    Show("TGBT");
    const QString file = Png("plan.png");
    // Columns 2-4 are C1-C3 (column 1 the supply).
    const std::vector<int> added = commands->InsertImage(file, 2, 4, 4, false, false);
    // An ASSERT and not an EXPECT, because the loop below indexes three elements.
    ASSERT_EQ(added.size(), 3u);
    const char* circuits[] = {"C1", "C2", "C3"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(circuits[i]);
        const TInsertImgEx r = Item(added[size_t(i)]);
        EXPECT_EQ(r.CircuitGUID.text(), GuidOf(circuits[i]));
        EXPECT_EQ(r.DistributionGUID.text(), GetCurDistGUID(*doc));
        EXPECT_EQ(r.y0, 35); // (4 - 1) × 10 + 5
        EXPECT_EQ(r.x0, 5);
        // The default picture is 10 × 20 pixels, so 10 × 8 = 80 here and 20 × 8 = 160 for the
        // height.
        EXPECT_EQ(r.Width, 80); // eight times the picture's pixels
        EXPECT_EQ(r.Height, 160);
        EXPECT_FALSE(bool(r.Proportional));
        EXPECT_EQ(r.LineWidth, 1);
        EXPECT_EQ(r.BkGndClr, 0x1FFFFFFFu);
        EXPECT_GT(r.Num, 0);
        EXPECT_TRUE(list->Picture(r));
    }
    // Nothing is selected at this point, so there is no picture to replace and no reason to ask.
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(Rows(), 3); // numbered and written as they are added
}

TEST_F(ImageCommands, LockedColumnsAndColumnsBeyondTheDiagramGetNone)
{
    Show("TGBT");
    // Columns are numbered from 1 in the commands but SymbScr is indexed from 0: At(2) is column
    // 3, the one of C2.
    model->SymbScr.At(2).isLocked = true; // C2
    // The block asks for columns 2 to 40. It is cut at the diagram's last column, C5 in column 6,
    // and the locked column is skipped without stopping the ones after it.
    const std::vector<int> added = commands->InsertImage(Png("plan.png"), 2, 40, 1, false, false);
    EXPECT_EQ(added.size(), 4u); // C1, C3, C4, C5
    for (const int i : added)
        EXPECT_NE(Item(i).CircuitGUID.text(), GuidOf("C2"));
}

TEST_F(ImageCommands, TheDefaultRowPlaceAndTheStandardDiagramsProportions)
{
    // The values differ from one another so that each check can tell which default was used: 25
    // for the row-less place, 20 for the X scale and 30 for the Y scale.
    Show("TGBT", TImageDefaultValues{0, 25, 20.0f, 30.0f, false});
    struct Case {
        int row;
        // Row 0 means no active row and takes the default 25. The others follow (row - 1) × 10 +
        // 5: row 1 gives 5, row 3 gives 25 and row 10 gives 95.
        int y0;
    } cases[] = {{0, 25}, {1, 5}, {3, 25}, {10, 95}};
    for (const Case& c : cases)
        EXPECT_EQ(commands->DefaultY0(c.row), c.y0) << c.row;
    const int plain = commands->InsertImage(Png("plain.png"), 2, 2, 1, false, false).at(0);
    EXPECT_FLOAT_EQ(Item(plain).ProportionY, 30.0f);
    // A standard diagram keeps its proportions: both scales the X default.
    const int standard = commands->InsertImage(Png("std/diagram.png"), 3, 3, 1, false, false).at(0);
    EXPECT_TRUE(bool(Item(standard).Proportional));
    EXPECT_FLOAT_EQ(Item(standard).ProportionY, 20.0f);
    // The folder alone decides here: a picture under the forms folder is marked as a form, while
    // plain.png, saved outside it, is not.
    const int form = commands->InsertImage(Png("forms/frame.png"), 4, 4, 1, false, false).at(0);
    EXPECT_TRUE(bool(Item(form).IsForm));
    EXPECT_FALSE(bool(Item(plain).IsForm));
}

TEST_F(ImageCommands, ReplacingTheSelectedPictureAsksUnlessItIsTheSameFile)
{
    Show("TGBT");
    const QString a = Png("a.png"), b = Png("b.png", 30, 30);
    // In this mode Selected is a position in the list, which is what InsertImage returns.
    commands->Selected = commands->InsertImage(a, 2, 2, 1, false, false).at(0);
    TInsertImgEx moved = Item(commands->Selected);
    // 70 is far from the default place of 5, so a replacement that wrongly reset the position
    // would show further down.
    moved.x0 = 70;
    list->SetItem(commands->Selected, moved);
    // The same file again: no question, still one picture.
    EXPECT_EQ(commands->InsertImage(a, 2, 2, 1, false, false).size(), 1u);
    EXPECT_TRUE(questions.isEmpty());
    // Another file: asked; "no" keeps the picture.
    answer = false;
    EXPECT_TRUE(commands->InsertImage(b, 2, 2, 1, false, false).empty());
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0], QStringLiteral("Voulez-vous remplacer le schéma a.png par b.png"));
    // The refusal leaves the record itself unchanged, not only the number of pictures.
    EXPECT_EQ(Item(commands->Selected).FileName.text(), a);
    // "yes" replaces it in place: its place stays, its size is the new file's.
    answer = true;
    // The returned position is the selected one, which shows that the record was changed in place
    // and not deleted and added again.
    EXPECT_EQ(commands->InsertImage(b, 2, 2, 1, false, false), std::vector<int>{commands->Selected});
    EXPECT_EQ(Item(commands->Selected).FileName.text(), b);
    EXPECT_EQ(Item(commands->Selected).x0, 70);
    // b.png is 30 pixels wide, and 30 × 8 = 240.
    EXPECT_EQ(Item(commands->Selected).Width, 240);
    EXPECT_EQ(list->Count(), 1);
    // On another column the selected picture is not touched: a new one comes.
    EXPECT_EQ(commands->InsertImage(a, 3, 3, 1, false, false).size(), 1u);
    EXPECT_EQ(list->Count(), 2);
    // The selection stays on the replaced picture: an insertion on another column does not move
    // it.
    EXPECT_EQ(Item(commands->Selected).FileName.text(), b);
}

TEST_F(ImageCommands, ACancelledFileDialogInsertsNothing)
{
    Show("TGBT");
    // An empty choice stands for Cancel. The path passed is empty too, so the dialog is the only
    // source of a file.
    chosen.clear();
    EXPECT_TRUE(commands->InsertImage(QString(), 2, 2, 1, true, false).empty());
    chosen = Png("chosen.png");
    const std::vector<int> added = commands->InsertImage(QString(), 2, 3, 1, true, false);
    // One chosen file serves the whole block: columns 2 and 3 each get a record, and the second is
    // checked below.
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(Item(added[1]).FileName.text(), chosen);
}

TEST_F(ImageCommands, APastedPictureKeepsItsLookButTakesTheColumnsDefaultPlace)
{
    Show("TGBT");
    commands->Selected = commands->InsertImage(Png("a.png"), 2, 2, 1, false, false).at(0);
    TInsertImgEx r = Item(commands->Selected);
    // The position, caption, line, angle and scales are all moved off their starting values, so
    // that the pasted record shows which ones travel and which are set anew.
    r.x0 = 70;
    r.y0 = 60;
    r.Caption.setText(QStringLiteral("Note"));
    r.LineWidth = 3;
    r.LineClr = 0xFF;
    r.AngleRotation = 30;
    r.ProportionX = r.ProportionY = 150;
    list->SetItem(commands->Selected, r);
    const QByteArray copied = commands->CopySelected();
    // In this mode the copy is a 955-byte record. Paste recognises a picture by this length, so a
    // change in the record's size would change what can be pasted.
    ASSERT_EQ(copied.size(), 955);
    // Column 5 is C4, and row 4 gives the vertical place (4 - 1) × 10 + 5 = 35 checked below, in
    // place of the copied 60.
    const std::vector<int> pasted = commands->Paste(copied, 5, 4); // C4, row 4
    ASSERT_EQ(pasted.size(), 1u);
    const TInsertImgEx p = Item(pasted[0]);
    EXPECT_EQ(p.CircuitGUID.text(), GuidOf("C4"));
    EXPECT_EQ(p.Caption.text(), QStringLiteral("Note"));
    EXPECT_EQ(p.LineWidth, 3);
    EXPECT_EQ(p.LineClr, 0xFFu);
    EXPECT_EQ(p.AngleRotation, 30);
    EXPECT_FLOAT_EQ(p.ProportionX, 150.0f);
    EXPECT_EQ(p.x0, 5);
    EXPECT_EQ(p.y0, 35);
    // The pasted picture gets a number of its own; keeping the copied one would make two pictures
    // share a key.
    EXPECT_NE(p.Num, r.Num);
    // A record of another size is no picture.
    EXPECT_TRUE(commands->Paste(copied.left(539), 5, 1).empty());
}

TEST_F(ImageCommands, ALockedCircuitKeepsItsPicture)
{
    Show("TGBT");
    commands->Selected = commands->InsertImage(Png("a.png"), 3, 3, 1, false, false).at(0); // C2
    TRecCir c2{};
    ASSERT_TRUE(doc->LitCir(QStringLiteral("C2"), c2));
    // The lock is set in the circuit's stored record, without rebuilding the model or touching the
    // column's isLocked.
    c2.DataSais.Verrou = true;
    ASSERT_TRUE(doc->EcritCir(QStringLiteral("C2"), c2, nullptr));
    EXPECT_FALSE(commands->DeleteSelected());
    // Deletion is a mark on the list's record, so a refused one must leave the mark off.
    EXPECT_FALSE(list->GetImageToDel(0));
    c2.DataSais.Verrou = false;
    ASSERT_TRUE(doc->EcritCir(QStringLiteral("C2"), c2, nullptr));
    // Clears the flag first, since the earlier steps may have set it; the last check then proves
    // that the deletion itself marks the display as modified.
    doc->SetAffModified(false);
    EXPECT_TRUE(commands->DeleteSelected());
    // The record stays in the list, marked; position 0 is therefore still valid after the
    // deletion.
    EXPECT_TRUE(list->GetImageToDel(0));
    EXPECT_EQ(commands->Selected, -1);
    EXPECT_TRUE(doc->AffModified());
}

TEST_F(ImageCommands, OnlyTheDrawingEditorOpensAPictureAndOnlyTheFilesItKnows)
{
    Show("TGBT");
    // The upper-case extension checks that the kind of file is recognised whatever the case.
    QFile dxf(dir.filePath("plan.DXF"));
    ASSERT_TRUE(dxf.open(QIODevice::WriteOnly));
    dxf.write("0\nEOF\n");
    dxf.close();
    commands->Selected = commands->InsertImage(dxf.fileName(), 2, 2, 1, false, false).at(0);
    const TImageEditLaunch launch = commands->EditSelected(QStringLiteral("/opt/draw/bin/draw"), {QStringLiteral("/A=x")});
    EXPECT_EQ(launch.program, QStringLiteral("/opt/draw/bin/draw"));
    // The given options come first and the drawing last, as a separate argument.
    EXPECT_EQ(launch.arguments, QStringList({QStringLiteral("/A=x"), dxf.fileName()}));
    EXPECT_FALSE(commands->EditSelected(QString(), {}).valid());
    // A bitmap can be inserted and selected like the DXF, but it is not a drawing the editor
    // takes, so the launch is not valid.
    commands->Selected = commands->InsertImage(Png("photo.bmp"), 3, 3, 1, false, false).at(0);
    EXPECT_FALSE(commands->EditSelected(QStringLiteral("/opt/draw/bin/draw"), {}).valid());
}

// A standard diagram opened from the library window: the drawing editor on a
// metafile or DXF drawing that exists, its name one argument as it stands.
TEST(DrawingEditorLaunch, OnlyAnExistingDrawingOfAKnownKindWithTheEditorSet)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The first name holds spaces, an accent and a semicolon. It must reach the editor as one
    // unbroken argument, with nothing split or interpreted as by a shell.
    for (const char* name : {"Schéma direct; rm -rf.dxf", "b.EMF", "c.dwg", "d.png"}) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const QString editor = QStringLiteral("/opt/draw/bin/draw");
    struct Case {
        const char* file;
        bool valid;
    } cases[] = {{"Schéma direct; rm -rf.dxf", true}, {"b.EMF", true}, {"c.dwg", false},
                 {"d.png", false}, {"absent.dxf", false}};
    // absent.dxf is of a known kind but was never created, so its refusal comes from the missing
    // file. The DWG and PNG files exist and are refused for their kind.
    for (const Case& c : cases) {
        const QString file = dir.filePath(QString::fromUtf8(c.file));
        const TImageEditLaunch launch = DrawingEditorLaunch(file, editor, {QStringLiteral("/A=x")});
        EXPECT_EQ(launch.valid(), c.valid) << c.file;
        if (c.valid) {
            EXPECT_EQ(launch.program, editor);
            EXPECT_EQ(launch.arguments, QStringList({QStringLiteral("/A=x"), file}));
        }
        // Asked for every case, so even the drawings accepted above are refused when no editor is
        // set.
        EXPECT_FALSE(DrawingEditorLaunch(file, QString(), {}).valid()) << "no editor set";
    }
}

TEST_F(ImageCommands, TheProjectWindowsInsertionGoesOnTheCircuitsColumnOrItsTableRowAndNeverOnALockedCircuit)
{
    Show("TGBT");
    // InsertImageForCircuit takes the circuit's number in the project, which is not its column
    // number, so it is read from the column.
    const int c3 = int(model->SymbScr.At(3).wNoCir);
    ASSERT_EQ(model->SymbScr.At(3).Name, QStringLiteral("C3"));
    // Starts as true so that the check after the first call proves the command writes the flag and
    // does not just leave it.
    bool tableRow = true;
    // On its column, from row 1.
    std::vector<int> added = commands->InsertImageForCircuit(Png("plan.png"), c3, 0, false, false, &tableRow);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_FALSE(tableRow);
    EXPECT_EQ(Item(added[0]).CircuitGUID.text(), GuidOf("C3"));
    EXPECT_EQ(Item(added[0]).y0, commands->DefaultY0(1));
    // A circuit the diagram does not show: the table's row takes the file.
    const int hidden = FirstCircuitNotShown();
    ASSERT_GT(hidden, 0);
    TInsertImgEx row{};
    row.FileName.setText(Png("old.png"));
    row.DistributionGUID.setText(GetCurDistGUID(*doc));
    // A GUID made up for the test, so the row is tied to none of the columns shown.
    row.CircuitGUID.setText(QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    list->AddImage(row);
    // AddImage writes the new number into the record passed to it; the next call needs that number
    // to find the row.
    ASSERT_GT(row.Num, 0);
    const int rows = Rows();
    const QString replacement = Png("new.png");
    added = commands->InsertImageForCircuit(replacement, hidden, row.Num, false, false, &tableRow);
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(tableRow);
    TInsertImgEx back{};
    // Read from the table by number, since the change is made there.
    list->DBGetItem(row.Num, back);
    EXPECT_EQ(back.FileName.text(), replacement);
    // An equal count shows that the row was edited and no second one added.
    EXPECT_EQ(Rows(), rows);
    // Without a row to change, nothing is written.
    added = commands->InsertImageForCircuit(replacement, hidden, 0, false, false, &tableRow);
    EXPECT_TRUE(added.empty());
    EXPECT_FALSE(tableRow);
    // A locked circuit keeps what it has, on its column and in the table.
    TRecCir rec{};
    ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), rec));
    rec.DataSais.Verrou = true;
    ASSERT_TRUE(doc->EcritCir(QStringLiteral("C3"), rec, nullptr));
    const int count = list->Count();
    // Even with the last flag set, the lock wins and nothing is added.
    EXPECT_TRUE(commands->InsertImageForCircuit(Png("other.png"), c3, 0, false, true).empty());
    EXPECT_EQ(list->Count(), count);
}

namespace {

// The older mode: each column keeps one picture in its circuit's record.
struct ColumnPictures : ImageCommands {
    // Must be released before the document it was built on, hence the override of TearDown below.
    std::unique_ptr<TProjectUndo> undo;

    // Show comes first because the journal needs the open document. With ImagesInDB off, the
    // commands work on the circuits' records, and Selected and the returned numbers are columns,
    // not positions in the list.
    void ShowColumns(TImageDefaultValues defaults = {})
    {
        Show("TGBT", defaults);
        undo = std::make_unique<TProjectUndo>(*doc, dir.filePath("afr.und"));
        commands->ImagesInDB = false;
    }
    void TearDown() override
    {
        undo.reset();
        ImageCommands::TearDown();
    }
    // Reads the record afresh at each call, so a check sees what the command stored and not an
    // earlier copy.
    TRecCir Circuit(const char* mark)
    {
        TRecCir c{};
        EXPECT_TRUE(doc->LitCir(QString::fromLatin1(mark), c));
        return c;
    }
    // The newest step comes last, which is why the tests look at last() or at mid(before).
    QStringList Steps() const { return undo->Journal().ListeUndo(); }
};

} // namespace

TEST_F(ColumnPictures, AnInsertionOnABlockWritesEachCircuitsPictureAndItsColumnAsOneStepEach)
{
    ShowColumns();
    const QString file = Png("plan.png");
    // Set by hand on C2's column so that the IsLoaded check below means something: the insertion
    // has to clear it, or the column would go on as if its old picture were still loaded.
    model->SymbScr.At(2).IsLoaded = true;
    // Columns 2-4 are C1-C3, from row 4.
    const std::vector<int> done = commands->InsertImage(file, 2, 4, 4, false, false);
    EXPECT_EQ(done, (std::vector<int>{2, 3, 4}));
    const char* circuits[] = {"C1", "C2", "C3"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(circuits[i]);
        const TRecCir c = Circuit(circuits[i]);
        EXPECT_EQ(c.Img.FileName.text(), file);
        EXPECT_EQ(c.Img.y0, 35); // (4 - 1) × 10 + 5
        EXPECT_EQ(c.Img.x0, 5);
        // This bit goes with the picture: set by an insertion, and cleared again by undo and by
        // deletion.
        EXPECT_TRUE(c.DataUnif.WfStPage & 2);
        // Circuit i stands in column i + 2, which is index i + 1 in SymbScr.
        const TUserData& column = model->SymbScr.At(i + 1);
        EXPECT_TRUE(column.IsTxt & kTxtImage);
        EXPECT_EQ(column.Image.FileName.text(), file);
        EXPECT_FALSE(column.IsLoaded);
        EXPECT_FALSE(column.Bmp);
    }
    // Nothing went to the picture table.
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Steps(), QStringList({"Insérer schéma annexe", "Insérer schéma annexe", "Insérer schéma annexe"}));
    // Undone, the circuit is as it was.
    undo->HandleUndoMessage(0);
    // C3 was written last, so its step is the one undone.
    EXPECT_TRUE(Circuit("C3").Img.FileName.isEmpty());
    EXPECT_FALSE(Circuit("C3").DataUnif.WfStPage & 2);
}

TEST_F(ColumnPictures, ReplacingAColumnsPictureAsksUnlessTheFileIsTheSameOrTheReplacementForced)
{
    ShowColumns();
    const QString a = Png("a.png"), b = Png("b.png");
    ASSERT_EQ(commands->InsertImage(a, 2, 2, 1, false, false).size(), 1u);
    TRecCir c1 = Circuit("C1");
    c1.Img.x0 = 40;
    ASSERT_TRUE(doc->EcritCir(QStringLiteral("C1"), c1, nullptr));
    // The cases run in this order on one circuit and each starts from what the last one left: a,
    // still a, still a, then b, then a again. Reordering them would change the expected questions
    // and files.
    struct Case {
        const char* name;
        QString file;
        bool replace, answer;
        QString question, after;
        int steps;
    } cases[] = {
        {"declined", b, false, false,
         QStringLiteral("Le circuit C1 contient déjà le schéma annexe a.png.\n\rVoulez-vous remplacer le schéma par b.png"), a, 0},
        // Nothing asked; nothing changed, so the journal keeps no step.
        {"the same file", a, false, false, QString(), a, 0},
        {"accepted", b, false, true,
         QStringLiteral("Le circuit C1 contient déjà le schéma annexe a.png.\n\rVoulez-vous remplacer le schéma par b.png"), b, 1},
        {"forced", a, true, false, QString(), a, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        questions.clear();
        answer = c.answer;
        // Only the difference is compared, since the journal already holds the steps of the setup
        // and of the cases before.
        const int before = int(Steps().size());
        commands->InsertImage(c.file, 2, 2, 1, false, c.replace);
        EXPECT_EQ(questions, c.question.isEmpty() ? QStringList() : QStringList({c.question}));
        EXPECT_EQ(Circuit("C1").Img.FileName.text(), c.after);
        EXPECT_EQ(int(Steps().size()) - before, c.steps);
        if (c.steps > 0) {
            EXPECT_EQ(Steps().last(), QStringLiteral("Modification schéma annexe"));
        }
        // A replaced picture keeps its place.
        EXPECT_EQ(Circuit("C1").Img.x0, 40);
    }
    // Without a file given the question names none.
    questions.clear();
    answer = false;
    chosen = b;
    // The dialog would supply b.png, yet the question must not name it. The current file is a.png
    // again because the forced case put it back.
    commands->InsertImage(QString(), 2, 2, 1, true, false);
    EXPECT_EQ(questions,
              QStringList({"Le circuit C1 contient déjà le schéma annexe a.png.\n\rVoulez-vous remplacer le schéma"}));
}

TEST_F(ColumnPictures, APictureIsCopiedPastedOnAnotherColumnAndDeletedUnlessItsColumnIsLocked)
{
    ShowColumns();
    const QString file = Png("a.png");
    ASSERT_EQ(commands->InsertImage(file, 2, 2, 1, false, false).size(), 1u);
    // Column 2, the one of C1. The insertion did not select it, so the test does.
    commands->Selected = 2;
    const QByteArray copied = commands->CopySelected();
    ASSERT_EQ(copied.size(), 539);
    // Pasted on C4 at row 3: the file at the column's default place.
    EXPECT_EQ(commands->Paste(copied, 5, 3), std::vector<int>{5});
    EXPECT_EQ(Circuit("C4").Img.FileName.text(), file);
    // Row 3 gives (3 - 1) × 10 + 5 = 25.
    EXPECT_EQ(Circuit("C4").Img.y0, 25);
    EXPECT_EQ(commands->Selected, 2);
    // A record of the picture table is no picture here.
    EXPECT_TRUE(commands->Paste(QByteArray(955, '\0'), 6, 1).empty());
    EXPECT_TRUE(Circuit("C5").Img.FileName.isEmpty());
    // Deleted: the record's picture block cleared, the column told, one step.
    model->SymbScr.At(1).isLocked = true;
    EXPECT_FALSE(commands->DeleteSelected());
    EXPECT_EQ(Circuit("C1").Img.FileName.text(), file);
    model->SymbScr.At(1).isLocked = false;
    const int before = int(Steps().size());
    EXPECT_TRUE(commands->DeleteSelected());
    const TRecCir c1 = Circuit("C1");
    const TInsertImg empty{};
    // Compares the whole block byte by byte with a zero-filled one, so a deletion that only
    // emptied the file name would fail.
    EXPECT_EQ(std::memcmp(&c1.Img, &empty, sizeof empty), 0);
    EXPECT_FALSE(c1.DataUnif.WfStPage & 2);
    EXPECT_FALSE(model->SymbScr.At(1).IsTxt & kTxtImage);
    EXPECT_EQ(commands->Selected, -1);
    EXPECT_EQ(int(Steps().size()) - before, 1);
    EXPECT_EQ(Steps().last(), QStringLiteral("Suppression schéma annexe"));
    // Nothing selected, nothing copied.
    EXPECT_TRUE(commands->CopySelected().isEmpty());
}

TEST_F(ColumnPictures, ThePropertiesOfAColumnsPictureAreWrittenToItsCircuitAsOneStep)
{
    ShowColumns();
    ASSERT_EQ(commands->InsertImage(Png("a.png"), 3, 3, 1, false, false).size(), 1u);
    TPropSchemaModel edited;
    edited.FirstInit(Circuit("C2").Img, dir.filePath("a.png"), dir.filePath("std"));
    edited.SetX0(12);
    edited.SetY0(-3);
    // Proportional is turned on before the scale is set. The single SetScaleX(250) then has to
    // give 250 in both directions, as the record shows below.
    edited.SetProportional(true);
    edited.SetScaleX(250);
    const int before = int(Steps().size());
    EXPECT_TRUE(commands->ApplyColumnProperties(3, edited));
    const TInsertImg img = Circuit("C2").Img;
    EXPECT_EQ(img.x0, 12);
    EXPECT_EQ(img.y0, -3);
    EXPECT_FLOAT_EQ(img.ProportionX, 250.0f);
    EXPECT_FLOAT_EQ(img.ProportionY, 250.0f);
    EXPECT_TRUE(bool(img.Proportional));
    // The column holds its own copy of the picture, and it must follow the circuit's record or the
    // diagram would show the old place.
    EXPECT_EQ(model->SymbScr.At(2).Image.x0, 12);
    // The four edits reach the journal as one step, because they are applied together.
    EXPECT_EQ(Steps().mid(before), QStringList({"Modification schéma annexe"}));
    // A column without a picture has no properties to take.
    EXPECT_FALSE(commands->ApplyColumnProperties(4, edited));
}

TEST_F(ColumnPictures, TheProjectWindowsInsertionForACircuitNotShownWritesTheCircuit)
{
    ShowColumns();
    const int hidden = FirstCircuitNotShown();
    ASSERT_GT(hidden, 0);
    bool written = false;
    const QString file = Png("plan.png");
    // No column shows this circuit, so the list of columns is empty although the picture was
    // written. The flag is what tells success here.
    EXPECT_TRUE(commands->InsertImageForCircuit(file, hidden, 0, false, false, &written).empty());
    EXPECT_TRUE(written);
    TRecCir rec{};
    ASSERT_TRUE(doc->LitCir(hidden, rec));
    EXPECT_EQ(rec.Img.FileName.text(), file);
    // No row is passed, and the place is that of row 1, which is 5.
    EXPECT_EQ(rec.Img.y0, commands->DefaultY0(1));
    EXPECT_EQ(list->Count(), 0);
}
