// The library node's grid: the rows it shows, the edits written back to the
// project's library, and the menu's updates from the standard library, the
// exported and edited pictures.
#include "boarddiagram/image_commands.h"
#include "boarddiagram/symbol_properties_dialog.h"
#include "controls/fspread8.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "projectwindow/symbol_library_grid.h"
#include "projectwindow/symbol_library_panel.h"
#include "sample_window_fixture.h"
#include "services/main_window_services.h"
#include "symbols/symbols.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QDir>
#include <QHeaderView>
#include <QTableView>
#include <QMenu>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Checks the grid of the project's symbol library, from its list and sort functions to the panel
// that fills it. The first tests need no window. The fixture opens the sample with its own
// settings service, puts the shipped standard library in the configuration folder and loads the
// grid. Tests then call the grid's handlers or the panel's menu methods as the user's actions
// would, and look for the result in three places: the grid, the library in memory and the
// project's database. A change made straight in the database shows only after the library and then
// the grid are loaded again.
TEST(SymbolLibraryGrid, TheKindAndComplementListsFollowTheFunctionAndKind)
{
    const QStringList contents{QStringLiteral("3P+PE"), QStringLiteral("3P+N+PE")};
    // The kinds depend on the function alone, the complements on the kind too: function 3 has 10
    // kinds throughout, but 12, 6 or 2 complements for kinds 5, 9 and 1.
    struct Case {
        int function, kind;
        int kinds;
        QString firstKind;
        int complements;
        QString firstComplement;
    } cases[] = {
        {0, 1, 2, "Non Supprimable", 2, "Continuité Simple"},
        {1, 3, 35, "Disjoncteur", 5, "Normal"},
        {2, 1, 2, "3P+PE", 0, ""},
        {3, 5, 10, "Moteur", 12, "Aboutissant"},
        {3, 9, 10, "Moteur", 6, "Aboutissant Transfo"},
        {3, 1, 10, "Moteur", 2, "Aboutissant"},
        // Divers: an empty first kind, and an empty first complement.
        {4, 3, 6, "", 13, ""},
        {4, 1, 6, "", 0, ""},
        // The accessories have no complement in the grid.
        {5, 2, 16, "Relais de surcharge", 0, ""},
        {6, 1, 10, "Transfo", 2, "Transfo"},
        {6, 2, 10, "Transfo", 0, ""},
        {7, 1, 0, "", 0, ""},
    };
    for (const Case& c : cases) {
        // The contents passed in serve as the kinds of function 2, whose two entries start with
        // "3P+PE".
        const QStringList kinds = LibraryKindList(c.function, contents);
        const QStringList complements = LibraryComplementList(c.function, c.kind);
        ASSERT_EQ(kinds.size(), c.kinds) << c.function;
        // first() must not be called on an empty list, and function 7 has no kinds.
        if (c.kinds > 0) {
            EXPECT_EQ(kinds.first(), c.firstKind) << c.function;
        }
        ASSERT_EQ(complements.size(), c.complements) << c.function << "/" << c.kind;
        if (c.complements > 0) {
            EXPECT_EQ(complements.first(), c.firstComplement) << c.function << "/" << c.kind;
        }
    }
    // The size is a third of the argument, 96/3 = 32 and 144/3 = 48, and 0 falls back to 32.
    EXPECT_EQ(LibraryPictureSize(96), 32);
    EXPECT_EQ(LibraryPictureSize(144), 48);
    EXPECT_EQ(LibraryPictureSize(0), 32);
}

TEST(SymbolLibraryGrid, RowsSortOnANumberOrTheCommentAndTiesKeepTheLibrarysOrder)
{
    TSymboles library(true);
    struct Row {
        const char* name;
        int function;
        const char* comment;
    } rows[] = {{"10", 1, "b"}, {"9", 0, "a"}, {"120", 1, "c"}};
    for (const Row& r : rows) {
        auto s = std::make_unique<TSymbole>();
        s->FName = QString::fromLatin1(r.name);
        s->FsFnc = r.function;
        s->FComment = QString::fromLatin1(r.comment);
        library.Add(std::move(s));
    }
    // The result holds library positions in display order. Identifiers compare as numbers, 9 < 10
    // < 120; as text "9" would come last and give 0, 2, 1.
    EXPECT_EQ(LibrarySortOrder(library, lgcId, true), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(LibrarySortOrder(library, lgcId, false), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(LibrarySortOrder(library, lgcFunction, true), (std::vector<int>{1, 0, 2}));
    // Positions 0 and 2 share function 1 and keep the order 0, 2 in the descending sort as well,
    // so it is not the ascending result reversed.
    EXPECT_EQ(LibrarySortOrder(library, lgcFunction, false), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(LibrarySortOrder(library, lgcComment, false), (std::vector<int>{2, 0, 1}));
}

// The settings of the library grid and the drawing editor.
struct LibraryServices : TMainWindowServices {
    // Tests change these between calls. The defaults are the restricted case: only the comment may
    // be edited and no drawing editor is set.
    bool canModify = false;
    QString editor;
    bool CanModifBiblio() const override { return canModify; }
    QString DrawingEditor() const override { return editor; }
};

struct SymbolLibraryPanelTest : test::SampleWindowTest {
    LibraryServices services;
    std::unique_ptr<TMainWindowServicesScope> scope;
    TSymbolLibraryPanel* panel = nullptr;
    void SetUp() override
    {
        // The services are in place before the window is built and are withdrawn in TearDown only
        // after it is gone, so the window never runs without them.
        scope = std::make_unique<TMainWindowServicesScope>(&services);
        test::SampleWindowTest::SetUp();
        // The standard library: the shipped one.
        const QString standard = Folders().GetRepCFG() + QStringLiteral("Pravelo.bib");
        // QFile::copy does not overwrite, so a file already there is removed first.
        QFile::remove(standard);
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.bib"), standard));
        // The copy takes over the source's permissions, and the staged file may be read-only.
        QFile::setPermissions(standard, QFile::permissions(standard) | QFileDevice::WriteOwner);
        // The library's grid is a page of the "Informations" group: the window shows that group.
        Doc().Views.InformationsGroupShown = [] { return true; };
        panel = TSymbolLibraryPanel::Of(Doc());
        ASSERT_NE(panel, nullptr);
        panel->LoadSpreadBiblio();
    }
    void TearDown() override
    {
        test::SampleWindowTest::TearDown();
        scope.reset();
    }
    TCustomFSpread8& Grid() { return *Doc().FSpreadBiblio; }
    // Finds the row in the grid as displayed, counted from 1, and returns -1 when no row shows the
    // identifier; tests that edit the row check for that first.
    int RowOf(const QString& id)
    {
        for (int row = 1; row <= Grid().MaxRows(); ++row)
            if (Grid().GetValue(lgcId, row) == id)
                return row;
        return -1;
    }
    void Activate(const QString& id) { Grid().SetActiveCell({lgcId, RowOf(id)}); }
    // The project's library table changed behind the library, then read again.
    void ChangeProjectTable(const QString& statement, const QVariantList& values)
    {
        // The statement bypasses the library object, so the library is opened again before the
        // grid is filled from it; in the other order the grid would show the old symbols.
        Doc().FSymbolesLib->execute(statement, values);
        Doc().FSymboles->Open();
        panel->LoadSpreadBiblio();
    }
    int Function(const QString& id) { return Doc().FSymboles->GetSymbName(id).FsFnc; }
    // The project's library as its database holds it.
    void Reread(TSymboles& library, platform::SqlConnection& db)
    {
        library.FDataBaseName = Doc().FWork.bib;
        library.SetDataBase(&db);
        library.Open();
    }
};

TEST_F(SymbolLibraryPanelTest, OneRowPerSymbolAndOnlyTheCommentIsEditableUnlessTheSettingsAllow)
{
    const TSymboles& library = *Doc().FSymboles;
    ASSERT_GT(library.Count(), 10);
    ASSERT_EQ(Grid().MaxRows(), library.Count());
    // The first and last symbols are enough to reveal a shift between library positions, from 0,
    // and grid rows, from 1.
    for (int i : {0, library.Count() - 1}) {
        const TSymbole& s = library.Get(i);
        EXPECT_EQ(Grid().GetValue(lgcId, i + 1), s.FName);
        EXPECT_EQ(Grid().GetSelComboBox(lgcFunction, i + 1), s.FsFnc);
        // A symbol's kind counts from 1 and the combo's entries from 0.
        EXPECT_EQ(Grid().GetSelComboBox(lgcKind, i + 1), s.FGenre - 1);
        EXPECT_EQ(Grid().GetValue(lgcComment, i + 1), s.FComment.left(kLibraryCommentLength));
        // The picture cell holds the symbol's position in the library, not the picture itself.
        EXPECT_EQ(Grid().GetValue(lgcPicture, i + 1), QString::number(i));
    }
    EXPECT_TRUE(Grid().GetLock(lgcFunction, 1));
    EXPECT_TRUE(Grid().GetLock(lgcComplement, 1));
    EXPECT_FALSE(Grid().GetLock(lgcComment, 1));
    services.canModify = true;
    // The locks are set while the grid is filled, so a changed setting needs a reload to show.
    panel->LoadSpreadBiblio();
    EXPECT_FALSE(Grid().GetLock(lgcKind, 1));
}

TEST_F(SymbolLibraryPanelTest, EditsAreWrittenToTheProjectsLibraryWhenTheRowIsLeft)
{
    services.canModify = true;
    panel->LoadSpreadBiblio();
    // Cleared after the load, so that only the edits below can raise it.
    Doc().SetAffModified(false);
    const int row = RowOf(QStringLiteral("1"));
    ASSERT_GT(row, 0);
    bool cancel = false;
    Grid().SetValue(lgcComment, row, QString(60, QLatin1Char('x')));
    // The test calls the grid's handlers itself, in the order a user would cause them: value,
    // leaving the cell, and at the end leaving the row.
    Grid().OnExitCell(&Grid(), lgcComment, row);
    Grid().SetSelComboBox(lgcFunction, row, 4);
    Grid().OnExitCell(&Grid(), lgcFunction, row);
    // The kind's list follows the new function (Divers: an empty first kind).
    Grid().SetSelComboBox(lgcKind, row, 2);
    Grid().OnExitCell(&Grid(), lgcKind, row);
    EXPECT_EQ(Doc().FSymboles->GetSymbName("1").FGenre, 3);
    // Leaving a cell changes the symbol in memory only; the project counts as modified once the
    // row is left.
    EXPECT_FALSE(Doc().AffModified());
    Grid().OnLeaveRow(&Grid(), row, false, true, true, row + 1, false, cancel);
    EXPECT_TRUE(Doc().AffModified());
    // Read back from the database.
    TSymboles reread;
    platform::SqlConnection db(Doc().FWork.bib);
    Reread(reread, db);
    const TSymbole& s = reread.GetSymbName("1");
    // Of the 60 characters typed, 50 are kept.
    EXPECT_EQ(s.FComment, QString(50, QLatin1Char('x')));
    EXPECT_EQ(s.FsFnc, 4);
    EXPECT_EQ(s.FGenre, 3);
    // Nothing of a reload counts as an edit.
    Doc().SetAffModified(false);
    panel->LoadSpreadBiblio();
    Grid().OnLeaveRow(&Grid(), row, false, true, true, row + 1, false, cancel);
    EXPECT_FALSE(Doc().AffModified());
}

TEST_F(SymbolLibraryPanelTest, OneSymbolIsReplacedByTheStandardOneAfterConfirmationAndNeverInALockedProject)
{
    // Symbol 1 is given a function other than the standard library's 0, so its replacement can be
    // told from the value of this column.
    ChangeProjectTable(QStringLiteral("UPDATE BIBLIOT SET FUNC = 4 WHERE NAME = ?"), {QStringLiteral("1")});
    ASSERT_EQ(Function("1"), 4);
    Activate(QStringLiteral("1"));
    const qsizetype asked = shown.size();
    answer = mrNo;
    panel->Importerunsymbole1Click();
    ASSERT_EQ(shown.size(), asked + 1);
    EXPECT_TRUE(shown.last().contains(QStringLiteral("Remplacer le symbole d'identifiant 1")));
    EXPECT_EQ(Function("1"), 4);
    Doc().FLectureSeule = true;
    answer = mrYes;
    panel->Importerunsymbole1Click();
    // In a locked project the command stops before its question: the count of dialogs does not
    // move, even with Yes ready as the answer.
    EXPECT_EQ(shown.size(), asked + 1);
    EXPECT_EQ(Function("1"), 4);
    Doc().FLectureSeule = false;
    panel->Importerunsymbole1Click();
    EXPECT_EQ(Function("1"), 0);
    EXPECT_TRUE(Doc().AffModified());
}

TEST_F(SymbolLibraryPanelTest, TheUpdateListsWhatItAddedAndTheWholeLibraryIsReplacedOnlyOnYes)
{
    const int count = Doc().FSymboles->Count();
    ChangeProjectTable(QStringLiteral("DELETE FROM BIBLIOT WHERE NAME = ?"), {QStringLiteral("3")});
    ASSERT_EQ(Doc().FSymboles->Count(), count - 1);
    const qsizetype asked = shown.size();
    answer = mrYes;
    panel->ImporterSymbolesClick();
    // The command shows two dialogs, and the last one lists what was added, with identifier 3
    // written as 003.
    ASSERT_EQ(shown.size(), asked + 2);
    EXPECT_TRUE(shown.last().contains(QStringLiteral("003   Connexion"))) << shown.last().toStdString();
    EXPECT_EQ(Doc().FSymboles->Count(), count);
    EXPECT_EQ(Grid().MaxRows(), count);

    ChangeProjectTable(QStringLiteral("DELETE FROM BIBLIOT WHERE NAME = ?"), {QStringLiteral("4")});
    answer = mrNo;
    panel->ImportBibClick();
    // After No the deleted symbol is still missing; only Yes brings back the full count.
    EXPECT_EQ(Doc().FSymboles->Count(), count - 1);
    answer = mrYes;
    panel->ImportBibClick();
    EXPECT_TRUE(shown.last().contains(QStringLiteral("Voulez-vous continuer ?")));
    EXPECT_EQ(Doc().FSymboles->Count(), count);
    EXPECT_EQ(Grid().MaxRows(), count);
    // The project's connection must be open again after the replacement, as later changes to the
    // library go through it.
    ASSERT_TRUE(Doc().FSymbolesLib && Doc().FSymbolesLib->isOpen());
}

TEST_F(SymbolLibraryPanelTest, PicturesAreExportedAndAnEditedPictureIsTakenOnlyWhenTheEditorChangedIt)
{
    QTemporaryDir out;
    panel->ChooseFolder = [&](const QString& title, const QString&) {
        EXPECT_EQ(title, QStringLiteral("Sélectionnez un dossier pour l'exportation des symboles"));
        return out.path();
    };
    panel->SaveSymbolesBib();
    EXPECT_TRUE(QFileInfo(out.filePath("1.emf")).isFile());
    EXPECT_GT(QDir(out.path()).entryList(QDir::Files).size(), 10);

    const TSymbole& other = Doc().FSymboles->GetSymbName("4");
    // Another symbol's picture serves as the drawing: it is a real picture, and the check below
    // makes sure its bytes differ from the first one's.
    const QByteArray replacement = other.SaveToStream();
    const QByteArray original = Doc().FSymboles->GetSymbName("1").SaveToStream();
    ASSERT_NE(replacement, original);
    int runs = 0;
    bool draw = false;
    // Plays the external editor: it counts the launches and, when draw is set, overwrites the
    // picture file, which is the last argument of the launch.
    panel->RunEditor = [&](const TImageEditLaunch& launch) {
        ++runs;
        EXPECT_EQ(launch.program, QStringLiteral("/opt/editor"));
        if (draw) {
            QFile f(launch.arguments.last());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(replacement);
        }
    };
    Activate(QStringLiteral("1"));
    // No editor set: nothing runs.
    panel->EditGraphClick();
    EXPECT_EQ(runs, 0);
    services.editor = QStringLiteral("/opt/editor");
    Doc().SetAffModified(false);
    panel->EditGraphClick();
    EXPECT_EQ(runs, 1);
    // The editor ran but left the file alone, so neither the picture nor the modified flag may
    // change.
    EXPECT_EQ(Doc().FSymboles->GetSymbName("1").SaveToStream(), original);
    EXPECT_FALSE(Doc().AffModified());
    draw = true;
    panel->EditGraphClick();
    EXPECT_EQ(Doc().FSymboles->GetSymbName("1").SaveToStream(), replacement);
    EXPECT_TRUE(Doc().AffModified());
}

TEST_F(SymbolLibraryPanelTest, TheMenuKeepsItsOrderAndTheSortIsUndoneOnlyOnceSorted)
{
    QStringList captions;
    for (QAction* a : panel->Menu()->actions())
        if (!a->isSeparator() && a->isVisible())
            captions << a->text();
    EXPECT_EQ(captions.first(), QStringLiteral("Importer un symbole depuis la bibliothèque standard"));
    EXPECT_EQ(captions.last(), QStringLiteral("Imprimer"));
    EXPECT_FALSE(captions.contains(QStringLiteral("Modifier le graphique")));
    Grid().show();
    EXPECT_FALSE(panel->ResetSortEnabled());
    panel->SortOnColumn(lgcId, false);
    EXPECT_TRUE(panel->ResetSortEnabled());
    // Taken from the library, whose order the sort leaves alone, to recognise the grid's last row
    // once the sort is undone.
    const QString last = Doc().FSymboles->Get(Doc().FSymboles->Count() - 1).FName;
    EXPECT_GE(Grid().GetValue(lgcId, 1).toInt(), Grid().GetValue(lgcId, 2).toInt());
    panel->ActResetColSort();
    EXPECT_FALSE(panel->ResetSortEnabled());
    EXPECT_EQ(Grid().GetValue(lgcId, Grid().MaxRows()), last);
}

TEST_F(SymbolLibraryPanelTest, AClickOnAColumnsTitleSortsOnItAndTheNextTheOtherWay)
{
    Grid().show();
    QHeaderView* header = Grid().View()->horizontalHeader();
    // Identifiers are read as numbers, since a numeric order would not look sorted as text.
    const auto ids = [this] {
        QList<int> out;
        for (int row = 1; row <= Grid().MaxRows(); ++row)
            out << Grid().GetValue(lgcId, row).toInt();
        return out;
    };
    // Header sections count from 0 and grid columns from 1. Emitting the signal stands for the
    // click.
    emit header->sectionClicked(lgcId - 1);
    QList<int> sorted = ids();
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    emit header->sectionClicked(lgcId - 1);
    sorted = ids();
    // Ascending when read backwards means descending, so the second click has turned the order
    // round.
    EXPECT_TRUE(std::is_sorted(sorted.rbegin(), sorted.rend()));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_TRUE(panel->ResetSortEnabled());
    // The picture column does not sort.
    panel->ActResetColSort();
    emit header->sectionClicked(lgcPicture - 1);
    EXPECT_FALSE(panel->ResetSortEnabled());
    EXPECT_FALSE(header->isSortIndicatorShown());
}

TEST_F(SymbolLibraryPanelTest, LeavingTheNodeWritesTheCellBeingEditedAndHidesTheGrid)
{
    // ShowSpreadBiblio moves the grid into area, and a widget deletes its children when destroyed.
    // The former parent is kept so that the grid can be handed back before this local widget goes.
    QWidget* owner = Grid().parentWidget();
    QWidget area;
    panel->ShowSpreadBiblio(area);
    EXPECT_EQ(Grid().parentWidget(), &area);
    EXPECT_FALSE(Grid().isHidden());
    const int row = RowOf(QStringLiteral("2"));
    ASSERT_GT(row, 0);
    Grid().SetActiveCell({lgcComment, row});
    Grid().SetValue(lgcComment, row, QStringLiteral("Continuité modifiée"));
    Doc().SetAffModified(false);
    // No handler for leaving the cell or the row is called here, so Leave itself has to write the
    // pending comment.
    panel->Leave();
    EXPECT_TRUE(Grid().isHidden());
    EXPECT_EQ(Doc().CellToDraw, -1);
    EXPECT_TRUE(Doc().AffModified());
    TSymboles reread;
    platform::SqlConnection db(Doc().FWork.bib);
    Reread(reread, db);
    EXPECT_EQ(reread.GetSymbName("2").FComment, QStringLiteral("Continuité modifiée"));
    // The grid goes back to the window before the test's area goes.
    Grid().setParent(owner);
}

} // namespace

namespace {

TEST_F(SymbolLibraryPanelTest, ThePropertiesBrowserTellsTheWindowAroundItsDrawingAndGivesTheCellBack)
{
    // The notification itself: the cell takes the value, the old cell comes back.
    Doc().CellToDraw = 4;
    // The callback swaps: it stores the value passed and returns the one before, which lets the
    // caller restore the cell with a second call.
    EXPECT_EQ(PropSymbPaintCallback(Doc(), -2), 4);
    EXPECT_EQ(Doc().CellToDraw, -2);
    EXPECT_FALSE(PropSymbPaintNotification(nullptr));

    // The browser opened from the menu draws its symbol between two calls:
    // the cell to draw is the window's again afterwards.
    Doc().CellToDraw = 7;
    int during = 0, cellAfter = 0;
    // In this test shown hides the fixture's list of dialogs of the same name.
    bool shown = false, notified = false;
    // Queued before the menu command, which returns only when the modal browser closes; the timer
    // fires inside the browser's own event loop.
    QTimer::singleShot(0, [&] {
        if (auto* form = qobject_cast<TSymbPropForm*>(QApplication::activeModalWidget())) {
            shown = true;
            auto notify = form->FOnNotifyPaint;
            notified = bool(notify);
            // The wrapper holds a copy of the first callback, since assigning the member replaces
            // it. It passes each value on, then reads the cell while -2 is in force.
            if (notify)
                form->FOnNotifyPaint = [&, notify](int v) {
                    const int answer = notify(v);
                    if (v == -2)
                        during = Doc().CellToDraw;
                    return answer;
                };
            // grab draws the widget at once, so both notifications have run before the next line
            // reads the cell.
            form->PaintBox1->grab();
            cellAfter = Doc().CellToDraw;
            // Ends the modal loop; without it the menu command below would not return.
            form->reject();
        }
    });
    Activate(QStringLiteral("1"));
    panel->Proprits2Click();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(notified);
    EXPECT_EQ(during, -2);
    EXPECT_EQ(cellAfter, 7);
}

} // namespace
