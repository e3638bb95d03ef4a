// The keys and the Edition menu as a new user meets them on the sample
// project: a cell typed in the sheet then Ctrl+S saves it; Ctrl+Z and
// Edition > Annuler undo as the ribbon's button does; Edition's cut, copy,
// paste and delete, and the Delete key, act on the sheet's selected circuits.
#include "circuits/circuit_clipboard.h"
#include "circuits/list_circuits.h"
#include "circuits/srapide.h"
#include "controls/fspread8.h"
#include "editing/circuit_insertion.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "services/folders.h"
#include "platform/spread/spread_view.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "sample_projects_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSet>
#include <QTest>
#include <QToolButton>

using namespace fer;

namespace {

class NewcomerKeys : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        answerDialogsWith(mrYes);
    }
    // A copy of the sample open in the shown main window, its sheet in front
    // and focused, saved once so that nothing is pending.
    TMDIChild* Open(const QString& name)
    {
        TMainFerlan5& w = shown();
        TMDIChild* child = w.OpenOrCreateDocument(sampleCopy(name), false, false);
        if (!child)
            return nullptr;
        w.ActFileSaveExecute(*child);
        QApplication::setActiveWindow(&w);
        sheet = quickEntryOf(*child);
        if (sheet)
            sheet->SpreadCircuits->View()->setFocus();
        QCoreApplication::processEvents();
        return child;
    }
    // Keys typed where the focus is, as the user types them.
    void Type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
        QCoreApplication::processEvents();
    }
    // A click on the sheet's cell (col, row): it becomes the active cell.
    void Click(int col, int row)
    {
        platform::spread::SpreadView* view = sheet->SpreadCircuits->View();
        view->setFocus();
        const QRect cell = view->visualRect(view->model()->index(row - 1, col - 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCoreApplication::processEvents();
    }
    QAction* Command(const char* name) { return window->Command(QString::fromLatin1(name)); }
    static TRecCir Circuit(TMDIChild& c, const QString& mark)
    {
        TRecCir rec{};
        c.LitCir(mark, rec);
        return rec;
    }
    QStringList Marks(TMDIChild& c)
    {
        QStringList out;
        for (int r = 1; r <= sheet->Rows().Count(); ++r) {
            TRecCir rec{};
            sheet->Rows().ReadRow(r, rec);
            out << rec.DataSais.RepCir.text();
        }
        (void)c;
        return out;
    }
    TSRapide* sheet = nullptr;
};

TEST_F(NewcomerKeys, ACellTypedInTheSheetThenCtrlSSavesIt)
{
    TMDIChild* child = Open(QStringLiteral("saisie-clavier.afr"));
    ASSERT_NE(child, nullptr);
    ASSERT_FALSE(child->AffModified());
    QAction* save = Command("ActFileSave");
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled()) << "nothing to save yet";
    const QString path = child->FileName();
    // C2's designation typed, then Tab: the row is not left yet.
    Click(qcDesignation, 2);
    Type(QStringLiteral("Atelier"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(sheet->SpreadCircuits->GetData(qcDesignation, 2), "Atelier");
    EXPECT_TRUE(save->isEnabled()) << "a modified project can be saved";
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(child->AffModified());
    QMdiSubWindow* sub = window->SubWindowOf(child);
    ASSERT_NE(sub, nullptr);
    dialogs.clear();
    ASSERT_TRUE(sub->close());
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.filter(QStringLiteral("a été modifiée")).isEmpty()) << dialogs.join('|').toStdString();
    TMDIChild* again = window->OpenOrCreateDocument(path, false, false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Circuit(*again, QStringLiteral("C2")).DataSais.zDesiCir.text(), "Atelier");
}

} // namespace

namespace {

TEST_F(NewcomerKeys, ACellBeingTypedWhenTheProjectClosesIsAskedAboutAndYesSavesIt)
{
    TMDIChild* child = Open(QStringLiteral("fermeture.afr"));
    ASSERT_NE(child, nullptr);
    const QString path = child->FileName();
    Click(qcDesignation, 3);
    Type(QStringLiteral("Forge"));
    ASSERT_TRUE(sheet->SpreadCircuits->IsEditing()) << "the editor is still open";
    QMdiSubWindow* sub = window->SubWindowOf(child);
    ASSERT_NE(sub, nullptr);
    dialogs.clear();
    ASSERT_TRUE(sub->close());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.filter(QStringLiteral("L'affaire a été modifiée")).size(), 1) << dialogs.join('|').toStdString();
    TMDIChild* again = window->OpenOrCreateDocument(path, false, false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Circuit(*again, QStringLiteral("C3")).DataSais.zDesiCir.text(), "Forge");
}

} // namespace

namespace {

TEST_F(NewcomerKeys, CtrlZAndEditionAnnulerUndoTheLastCellTyped)
{
    TMDIChild* child = Open(QStringLiteral("annuler.afr"));
    ASSERT_NE(child, nullptr);
    const QString before = Circuit(*child, QStringLiteral("C2")).DataSais.zDesiCir.text();
    QAction* undo = Command("ActEditUndo");
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->isEnabled()) << "nothing to undo yet";
    // Edition holds "Annuler", first.
    QMenu* edition = nullptr;
    for (QAction* a : window->menuBar()->actions())
        if (a->menu() && a->text() == QStringLiteral("&Edition"))
            edition = a->menu();
    ASSERT_NE(edition, nullptr);
    ASSERT_FALSE(edition->actions().isEmpty());
    EXPECT_EQ(edition->actions().first(), undo);
    // A click on it undoes: it opens no submenu; the list of the actions to
    // undo drops from the undo buttons.
    EXPECT_EQ(undo->menu(), nullptr);
    int galleries = 0;
    for (QToolButton* button : window->findChildren<QToolButton*>())
        if (button->defaultAction() == undo) {
            ASSERT_NE(button->menu(), nullptr);
            EXPECT_EQ(button->menu()->objectName(), QStringLiteral("rgiUndo"));
            ++galleries;
        }
    EXPECT_GT(galleries, 0);
    struct Way {
        const char* what;
        std::function<void()> undo;
    };
    const std::vector<Way> ways = {
        {"Ctrl+Z", [this] { Key(Qt::Key_Z, Qt::ControlModifier); }},
        {"Edition > Annuler", [undo] { undo->trigger(); }},
    };
    for (const Way& way : ways) {
        Click(qcDesignation, 2);
        Type(QStringLiteral("Atelier"));
        Key(Qt::Key_Down);
        ASSERT_EQ(Circuit(*child, QStringLiteral("C2")).DataSais.zDesiCir.text(), "Atelier") << way.what;
        EXPECT_TRUE(undo->isEnabled()) << way.what;
        way.undo();
        QCoreApplication::processEvents();
        EXPECT_EQ(Circuit(*child, QStringLiteral("C2")).DataSais.zDesiCir.text(), before) << way.what;
        EXPECT_EQ(sheet->SpreadCircuits->GetData(qcDesignation, 2), before) << way.what << ": the sheet shows it";
    }
    // Typed and not yet left: the undo takes the typing back too.
    Click(qcDesignation, 2);
    Type(QStringLiteral("Forge"));
    Key(Qt::Key_Tab);
    undo->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Circuit(*child, QStringLiteral("C2")).DataSais.zDesiCir.text(), before);
}

TEST_F(NewcomerKeys, EditionsCutCopyPasteAndDeleteActOnTheSheetsSelectedCircuits)
{
    TMDIChild* child = Open(QStringLiteral("edition.afr"));
    ASSERT_NE(child, nullptr);
    TCustomFSpread8& g = *sheet->SpreadCircuits;
    QAction* undo = Command("ActEditUndo");
    const auto selectRows = [&](int first, int last) {
        g.SetSelectBlock({1, first}, {-1, last});
        window->UpdateMenuItems();
    };
    // Copy: the rows' circuits on the clipboard, the sheet as it was.
    selectRows(2, 3);
    QAction* copy = Command("ActEditCopy");
    ASSERT_TRUE(copy->isEnabled());
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(FerlanClipboardMime()));
    EXPECT_EQ(Marks(*child), QStringList({"C1", "C2", "C3", "C4", "C5"}));
    // Cut: they leave; one undo brings them back.
    selectRows(2, 3);
    QAction* cut = Command("ActEditCut");
    ASSERT_TRUE(cut->isEnabled());
    cut->trigger();
    EXPECT_EQ(Marks(*child), QStringList({"C1", "C4", "C5"}));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(FerlanClipboardMime()));
    undo->trigger();
    EXPECT_EQ(Marks(*child), QStringList({"C1", "C2", "C3", "C4", "C5"}));
    // Paste on the entry row: two new circuits after the last.
    g.DeSelectBlock();
    g.SetActiveCell({1, 6});
    window->UpdateMenuItems();
    QAction* paste = Command("ActEditPaste");
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
    ASSERT_EQ(sheet->Rows().Count(), 7);
    undo->trigger();
    EXPECT_EQ(Marks(*child), QStringList({"C1", "C2", "C3", "C4", "C5"}));
    // Edition > Supprimer, and the Delete key, on row 4.
    for (const bool key : {false, true}) {
        selectRows(4, 4);
        if (key) {
            g.View()->setFocus();
            Key(Qt::Key_Delete);
        } else {
            Command("ActEditSuppr")->trigger();
        }
        EXPECT_EQ(Marks(*child), QStringList({"C1", "C2", "C3", "C5"})) << (key ? "Delete key" : "Supprimer");
        undo->trigger();
        EXPECT_EQ(Marks(*child), QStringList({"C1", "C2", "C3", "C4", "C5"})) << (key ? "Delete key" : "Supprimer");
    }
}

} // namespace

namespace {

// The frame's title names the program once: nothing is added to the end of
// the titles (Qt adds its application display name when one is set).
TEST_F(NewcomerKeys, AMaximisedProjectFillsTheAreaAndTheTitleNamesTheProgramOnce)
{
    TMDIChild* child = Open(QStringLiteral("fenetre.afr"));
    ASSERT_NE(child, nullptr);
    TMDIChild* other = window->OpenOrCreateDocument(sampleCopy(QStringLiteral("autre.afr")), false, false);
    ASSERT_NE(other, nullptr);
    QMdiSubWindow* sub = window->SubWindowOf(child);
    QMdiSubWindow* back = window->SubWindowOf(other);
    ASSERT_TRUE(sub && back);
    window->resize(1400, 900);
    window->mdiArea()->setActiveSubWindow(sub);
    sub->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pravelo - [fenetre.afr]"));
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("probe")) << "no display name of its own";
    QCoreApplication::setApplicationName(name);
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("Pravelo")) << "the message boxes' title";
    // The maximised window fills the area, its content the window.
    EXPECT_EQ(sub->geometry(), window->mdiArea()->viewport()->rect());
    ASSERT_TRUE(sub->widget());
    EXPECT_GE(sub->widget()->width(), sub->width() - 10);
    EXPECT_GE(sub->widget()->height(), sub->height() - 40);
    // The area grows with the frame, the window with it.
    window->resize(1600, 1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(sub->geometry(), window->mdiArea()->viewport()->rect());
    // A project opened while one is maximised comes maximised, filling the area too.
    TMDIChild* third = window->OpenOrCreateDocument(sampleCopy(QStringLiteral("troisieme.afr")), false, false);
    ASSERT_NE(third, nullptr);
    QCoreApplication::processEvents();
    QMdiSubWindow* front = window->SubWindowOf(third);
    ASSERT_TRUE(front);
    EXPECT_TRUE(front->isMaximized());
    EXPECT_EQ(front->geometry(), window->mdiArea()->viewport()->rect());
    ASSERT_TRUE(front->close());
    QCoreApplication::processEvents();
    window->mdiArea()->setActiveSubWindow(sub);
    // Closing the window behind closes it.
    sub->showNormal();
    QCoreApplication::processEvents();
    ASSERT_TRUE(back->close());
    QCoreApplication::processEvents();
    EXPECT_EQ(window->ProjectWindows().size(), 1);
}

TEST_F(NewcomerKeys, SaveAsStartsInTheProjectsOwnFolder)
{
    TMDIChild* child = Open(QStringLiteral("sous.afr"));
    ASSERT_NE(child, nullptr);
    QString proposed;
    window->ChooseSaveName = [&proposed](QString&, const QString& p, bool) {
        proposed = p;
        return false;
    };
    window->ActFileSaveAsExecute(*child);
    EXPECT_EQ(QFileInfo(proposed).absolutePath(), QFileInfo(child->FileName()).absolutePath());
    EXPECT_EQ(QFileInfo(proposed).fileName(), QStringLiteral("sous.afr"));
    // With the preference, the projects folder.
    window->Settings().UseRepAff = true;
    window->ActFileSaveAsExecute(*child);
    EXPECT_EQ(QDir(QFileInfo(proposed).absolutePath()), QDir(Folders().RepAFR()));
}

// A new circuit typed as a designer types it on the entry row: its mark, Tab,
// its style, Tab, its load, then the next row. Moving from cell to cell does
// not save the half-typed row (which would make a circuit of the editing
// bar's style and then only change its style): the circuit is made of the
// style typed, as the ribbon's "Nouveau" makes it.
TEST_F(NewcomerKeys, AStyleTypedAfterTheMarkMakesTheCircuitOfThatStyle)
{
    TMDIChild* child = Open(QStringLiteral("saisie-styles.afr"));
    ASSERT_NE(child, nullptr);
    struct Case {
        const char* mark;
        const char* style;
        const char* load;
    } const cases[] = {{"NL1", "Eclairage", "1.5kW"}, {"NPC1", "PC", "16A"}, {"NM1", "Moteur", "11kW"},
                       {"NCH1", "Chauffage", "18kW"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const int entry = sheet->Rows().Count() + 1;
        Click(qcRepere, entry);
        Type(QLatin1String(c.mark));
        Key(Qt::Key_Tab);
        EXPECT_EQ(sheet->Rows().Count(), entry - 1) << "the row is saved when it is left, not its cells";
        Type(QLatin1String(c.style));
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        Type(QLatin1String(c.load));
        Key(Qt::Key_Return);
        Key(Qt::Key_Down);
        ASSERT_EQ(sheet->Rows().Count(), entry);
        const TRecCir typed = Circuit(*child, QLatin1String(c.mark));
        const int no = CirNew(*child, QLatin1String(c.style));
        ASSERT_GT(no, 0);
        TRecCir made{};
        ASSERT_TRUE(child->LitCir(no, made));
        EXPECT_EQ(typed.DataSais.Style.text(), QLatin1String(c.style));
        EXPECT_EQ(typed.DataSais.TypRecepteur, made.DataSais.TypRecepteur);
        EXPECT_EQ(typed.DataSais.CabContenu, made.DataSais.CabContenu);
        EXPECT_EQ(typed.DataSais.ProtBase, made.DataSais.ProtBase);
        EXPECT_EQ(typed.DataSais.ProtUC, made.DataSais.ProtUC);
        EXPECT_EQ(typed.DataSais.CabMode, made.DataSais.CabMode);
        EXPECT_EQ(typed.DataSais.TypCable.text(), made.DataSais.TypCable.text());
        EXPECT_EQ(typed.DataSais.Consommation.text(), QLatin1String(c.load));
        // The circuit made for the comparison goes again.
        ASSERT_TRUE(child->EffaceCir(made.DataSais.RepCir.text()));
        sheet->RefreshRows();
        QCoreApplication::processEvents();
    }
}

} // namespace

namespace {

// A new row typed with Tab from cell to cell, as a newcomer does: the list
// cells passed over (contents, count) keep what the style laid in them, so the
// circuit is the one the "Nouveau" command makes of that style.
TEST_F(NewcomerKeys, ARowTypedWithTabThroughItsListCellsTakesItsStylesContents)
{
    TMDIChild* child = Open(QStringLiteral("tabulation.afr"));
    ASSERT_NE(child, nullptr);
    struct Case {
        const char* mark;
        const char* style;
        const char* load;
    } cases[] = {{"E9", "Eclairage", "1.5kW"}, {"H9", "Chauffage", "3kW"}, {"M9", "Moteur", "5.5kW"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const int entry = sheet->Rows().Count() + 1;
        Click(qcRepere, entry);
        Type(QString::fromLatin1(c.mark));
        Key(Qt::Key_Tab);
        Type(QString::fromLatin1(c.style));
        Key(Qt::Key_Tab); // contents
        Key(Qt::Key_Tab); // count
        Key(Qt::Key_Tab);
        Type(QString::fromLatin1(c.load));
        Key(Qt::Key_Tab);
        Type(QStringLiteral("30"));
        Key(Qt::Key_Down);
        const TRecCir typed = Circuit(*child, QString::fromLatin1(c.mark));
        ASSERT_EQ(typed.DataSais.RepCir.text(), QString::fromLatin1(c.mark)) << "the row made a circuit";
        QSet<QString> before;
        for (int i = 1; i <= child->Circuits().Count(); ++i)
            before << child->Circuits().GetIdx(i)->Repere.text();
        ASSERT_GT(CirNew(*child, QString::fromLatin1(c.style)), 0);
        TRecCir styled{};
        for (int i = 1; i <= child->Circuits().Count(); ++i)
            if (!before.contains(child->Circuits().GetIdx(i)->Repere.text())) {
                ASSERT_TRUE(child->LitCir(i, styled));
            }
        ASSERT_FALSE(styled.DataSais.RepCir.isEmpty()) << "the command made a circuit";
        EXPECT_EQ(int(typed.DataSais.CabContenu), int(styled.DataSais.CabContenu));
        EXPECT_EQ(typed.DataSais.ProtBase, styled.DataSais.ProtBase);
        EXPECT_EQ(typed.DataSais.NbRecept, 1);
        EXPECT_EQ(typed.DataSais.Longueur, 30);
        EXPECT_EQ(typed.DataSais.Consommation.text(), QString::fromLatin1(c.load));
        sheet->SpreadCircuits->View()->setFocus();
    }
}

} // namespace

namespace {

// A dialog's OK writes its step with no click or key in the main window
// (the board form, a tool dialog): Ctrl+Z and Edition > Annuler offer it at
// once, and then take it back.
TEST_F(NewcomerKeys, AStepWrittenOutsideTheWindowIsOfferedToUndoAtOnce)
{
    TMDIChild* child = Open(QStringLiteral("etape-dialogue.afr"));
    ASSERT_NE(child, nullptr);
    QAction* undo = Command("ActEditUndo");
    ASSERT_NE(undo, nullptr);
    ASSERT_FALSE(undo->isEnabled());
    const TRecCir old = Circuit(*child, QStringLiteral("C2"));
    TRecCir changed = old;
    changed.DataSais.zDesiCir.setText(QStringLiteral("Atelier"));
    child->BeginUndo(QStringLiteral("Saisie distribution"));
    child->EcritCir(QStringLiteral("C2"), changed, &old);
    EXPECT_FALSE(undo->isEnabled()) << "the step is not closed yet";
    child->EndUndo();
    EXPECT_TRUE(undo->isEnabled()) << "no event handled in between";
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Circuit(*child, QStringLiteral("C2")).DataSais.zDesiCir.text(), old.DataSais.zDesiCir.text());
    EXPECT_FALSE(undo->isEnabled()) << "nothing left to undo";
}

} // namespace
