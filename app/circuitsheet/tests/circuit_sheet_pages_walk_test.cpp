// The circuit sheet's pages of the distributions around a circuit and its
// moves to the next and previous circuit, walked on the shipped sample as a
// user would: C4 edited, "Circuit suivant" to C5 whose page "Tableau aval"
// docks TD1's board form, "Circuit précédent" back to C4.
#include "sheet_on_sample.h"

#include "boardforms/board_form.h"
#include "boards/board_list.h"
#include "circuitsheet/circuit_controls_shown.h"
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/complementary_row_keys.h"
#include "circuitsheet/correction_factors.h"
#include "circuitsheet/sheet_distributions.h"
#include "circuits/list_circuits.h"
#include "document/auto_names.h"
#include "document/record_store.h"
#include "editing/circuit_sheet_entry.h"
#include "globalcalc/calc_global.h"
#include "projectwindow/project_undo.h"
#include "protection/hors_catalogue_form.h"

#include "platform/dataset/field.h"
#include "platform/dbcontrols/db_edit.h"
#include "controls/record_dataset.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "platform/rtl/format_settings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace fer::test {
namespace {

// Every sheet here opens in two stages: Drive only registers a script, and the script runs when
// the test calls SaisCir. Expectations inside the script therefore see the open form and its
// model, while those after SaisCir read what was stored. An ASSERT that fails inside a script
// leaves the script alone, and the test goes on with the lines after SaisCir.
struct CircuitSheetPagesWalk : SheetOnSampleAtC4 {
    // Replaces the opener's Show by one that builds the real form and hands it to the script in
    // place of a user. The form is not executed, so no event loop turns unless the script runs
    // one. A script has to end with BtnOK or BtnAnnuler: one that returns without closing the form
    // leaves its result at Rejected and counts as a cancel.
    void Drive(const std::function<void(TCirForm&)>& drive)
    {
        // The pointer and the script are captured by value because Show runs after Drive has
        // returned. The view object itself stays shared, so the row a test sets in it is the one
        // the sheet's moves see.
        auto v = view;
        CircuitSheetOpener().Show = [drive, v](TProjectDocument& d, TRecCir& rec, int n, const QString&,
                                               bool& modified) {
            // The form lives only for this call. Pointers to its widgets, pages or docked boards
            // are valid inside the script, even after OK is clicked, but not once SaisCir has
            // returned.
            TCirForm form(d, nullptr);
            form.PredSucc().SendView = [v](uint32_t msg, intptr_t w, intptr_t l) { return (*v)(msg, w, l); };
            form.FirstInit(rec, n, false);
            drive(form);
            const bool ok = form.result() == QDialog::Accepted;
            // The record is taken from the model only on OK, and is the one of the circuit on the
            // sheet at that moment, which after a move need not be the one opened. On a cancel rec
            // and modified stay as the caller gave them.
            if (ok) {
                rec = form.Model().RecCir;
                modified = form.Model().FModified || form.Model().FForcerEnregistrement;
            }
            return ok;
        };
    }
    // Finds a page's node through its position: top-level node n of the tree stands for page n of
    // PCCircuit. The pairing holds only if a page that does not apply keeps a hidden node instead
    // of losing it. An unknown page name gives null, so callers assert the result before using it.
    static QTreeWidgetItem* Item(TCirForm& f, const char* page)
    {
        QWidget* w = f.PCCircuit->findChild<QWidget*>(QLatin1String(page));
        return w ? f.ItemsPanel->topLevelItem(f.PCCircuit->indexOf(w)) : nullptr;
    }
    // Snapshot of the stored circuits and boards, compared whole by the undo tests so that a
    // change left behind in a record they do not name is caught too.
    QByteArray Bytes() { return StoredCircuitsAndBoards(*doc); }
};

// Covers both directions of a move in one session. C4's length goes to 55, the move to C5 has to
// write it at once, and the move back has to read it again. C5 feeds TD1 and C4 feeds no board, so
// the downstream page appears and disappears on the way.
TEST_F(CircuitSheetPagesWalk, NextDocksTheFedBoardAndPreviousBringsTheEditedCircuitBack)
{
    Drive([&](TCirForm& f) {
        EXPECT_TRUE(f.LongStyle->text().startsWith("C4 sur")) << f.LongStyle->text().toStdString();
        EXPECT_TRUE(f.BtnSucc->isEnabled());
        EXPECT_TRUE(f.BtnSucc->toolTip().startsWith("Circuit suivant:\nC5")) << f.BtnSucc->toolTip().toStdString();
        f.dxLongueur->setValue(55);
        // In Qt, setting a value from code does not emit editingFinished. The scripts emit it by
        // hand wherever the sheet has to take the value as typed.
        emit f.dxLongueur->editingFinished();
        f.BtnSucc->click();
        EXPECT_TRUE(f.LongStyle->text().startsWith("C5 sur")) << f.LongStyle->text().toStdString();
        // The undo entry is already there while the sheet is still open, which shows that the move
        // itself recorded C4 and did not wait for the final OK.
        EXPECT_EQ(doc->FProjectUndo->Journal().ListeUndo().last(), "Saisie circuit C4");
        QTreeWidgetItem* aval = Item(f, "TSTabAval");
        ASSERT_TRUE(aval);
        EXPECT_FALSE(aval->isHidden()) << "C5 feeds a board";
        EXPECT_EQ(aval->text(0), "Tableau aval");
        f.SetActivePage(QStringLiteral("TSTabAval"));
        EXPECT_EQ(f.ActivePage(), "TSTabAval");
        TSheetDistributions& d = f.Distributions();
        ASSERT_TRUE(d.TabAval());
        EXPECT_EQ(d.TabAval()->DataTab.TabData.RepTab.text().trimmed(), "TD1");
        EXPECT_EQ(d.TabAval()->DataTab.TabData.CircAmontN.text(), "C5");
        ASSERT_TRUE(d.DockedAval());
        EXPECT_EQ(d.DockedAval()->parentWidget(), f.TSTabAval) << "TD1's pages in the sheet's page";
        EXPECT_GT(d.DockedAval()->count(), 0);
        EXPECT_FALSE(d.DockedAval()->tabBar()->isHidden()) << "TD1's pages reached by their tabs";
        // TD1's pages are nodes under "Tableau aval"; one chosen shows it in the docked form.
        ASSERT_GT(aval->childCount(), 1);
        // The node's place under its parent need not equal the tab's index, since tabs may be
        // hidden. The test therefore checks that the index changed, that the new tab is visible
        // and that its caption matches the node.
        const int before = d.DockedAval()->currentIndex();
        f.ItemsPanel->setCurrentItem(aval->child(1));
        EXPECT_EQ(f.ActivePage(), "TSTabAval");
        EXPECT_NE(d.DockedAval()->currentIndex(), before);
        EXPECT_TRUE(d.DockedAval()->isTabVisible(d.DockedAval()->currentIndex()));
        // Tab captions may carry an ampersand marking the shortcut letter, which the tree's text
        // does not have, so it is removed before the two are compared.
        EXPECT_EQ(d.DockedAval()->tabText(d.DockedAval()->currentIndex()).remove('&'), aval->child(1)->text(0));
        EXPECT_TRUE(aval->isExpanded());
        f.BtnPred->click();
        EXPECT_TRUE(f.LongStyle->text().startsWith("C4 sur")) << f.LongStyle->text().toStdString();
        EXPECT_EQ(Item(f, "TSTabAval")->childCount(), 0) << "no docked form, no page nodes";
        EXPECT_EQ(f.dxLongueur->value(), 55);
        // The downstream page was the active one when the move back was made, so the sheet has to
        // choose another page instead of staying on one that no longer applies.
        EXPECT_EQ(f.ActivePage(), "TSCircuit") << "C4 feeds no distribution: its page is gone";
        f.BtnOK->click();
    });
    QString nom;
    SaisCir(*doc, c4, nom);
    EXPECT_EQ(nom, "C4");
    EXPECT_EQ(Read("C4").DataSais.Longueur, 55);
}

// Number 1 changes hands during the session. C4 gives it up when its length becomes 0 and the move
// writes that. C5 then takes it and is cancelled. The registry must end with number 1 free:
// restoring it as it was at opening would reserve W1 for C4, whose stored record no longer has it.
TEST_F(CircuitSheetPagesWalk, ACancelAfterAMoveKeepsTheCableMarksOfTheCircuitWrittenByTheMove)
{
    // C4's cable carries number 1 of the project's cable marks; C5's cable has none.
    doc->FOptGen.OptPrefix.PrefixEquip.CableIdentiqueCir = false;
    for (const char* mark : {"C4", "C5"}) {
        TRecCir rec = Read(QLatin1String(mark));
        rec.DataSais.RepereCable.setText(QLatin1String(mark) == QLatin1String("C4") ? QStringLiteral("W1") : QString());
        ASSERT_TRUE(doc->EcritCir(QLatin1String(mark), rec, nullptr));
    }
    // The registry is brought in step with the two records just written: prefix W and number 1 in
    // use. Once C4 gives it up, the next mark handed out is W1 again, which is what the script
    // expects on C5.
    TAutoName* registre = doc->Circuits().UsedNumbersRepCable();
    ASSERT_TRUE(registre);
    registre->Clear();
    registre->SetNamePrefix(QStringLiteral("W"));
    registre->SetUniqueName(QStringLiteral("W1"), true);
    Drive([&](TCirForm& f) {
        f.dxLongueur->setValue(0);
        emit f.dxLongueur->editingFinished();
        f.BtnSucc->click();
        ASSERT_TRUE(f.LongStyle->text().startsWith("C5 sur")) << f.LongStyle->text().toStdString();
        // C5's cable is given a mark, then the sheet cancelled.
        f.dxLongueur->setValue(0);
        emit f.dxLongueur->editingFinished();
        f.dxLongueur->setValue(25);
        emit f.dxLongueur->editingFinished();
        EXPECT_EQ(f.Model().RecCir.DataSais.RepereCable.text(), "W1");
        f.BtnAnnuler->click();
    });
    QString nom;
    EXPECT_FALSE(SaisCir(*doc, c4, nom));
    EXPECT_TRUE(Read("C4").DataSais.RepereCable.isEmpty()) << "written by the move";
    EXPECT_TRUE(Read("C5").DataSais.RepereCable.isEmpty()) << "cancelled";
    EXPECT_FALSE(registre->GetUsed(1)) << "no cable holds number 1";
}

TEST_F(CircuitSheetPagesWalk, TextsTypedOnTheTextsPageReachTheCircuitCut)
{
    // The text has 56 characters, longer than both limits. Cut at 36 it ends in "champ d", and cut
    // at 20 it is "Texte bien trop long", so each expected value shows which limit was applied.
    const QString longText = QStringLiteral("Texte bien trop long pour le champ du circuit C4 de TGBT");
    Drive([&](TCirForm& f) {
        QTreeWidgetItem* textes = Item(f, "TSTextes");
        ASSERT_TRUE(textes);
        EXPECT_EQ(textes->text(0), "Textes");
        // After the complementary results, before the distributions' pages.
        EXPECT_EQ(f.PCCircuit->indexOf(f.TSTextes), f.PCCircuit->indexOf(f.TSResultSup) + 1);
        f.SetActivePage(QStringLiteral("TSTextes"));
        EXPECT_EQ(f.ActivePage(), "TSTextes");
        EXPECT_FALSE(f.dxTexte36->isHidden());
        // C4's complementary texts show only where a justification without PE applies.
        ASSERT_FALSE(IsJustificationSansPE(f.Model()));
        // Hidden fields still exist and keep their handlers. The script types into two of the
        // complementary texts further down although they are not displayed.
        for (QLineEdit* e : {f.cxJustificationSansPE, f.cxTextEditDesigComp, f.cxTextesComp[0]})
            EXPECT_TRUE(e->isHidden()) << e->objectName().toStdString();
        // Plays the steps of typing in a line edit. In Qt, setText clears the modified flag and
        // does not emit textEdited, so both are supplied by hand, and in this order: a flag set
        // before setText would be lost.
        const auto type = [&](QLineEdit* e, const QString& text) {
            e->setFocus();
            e->setText(text);
            e->setModified(true);
            emit e->textEdited(text);
            emit e->editingFinished();
        };
        type(f.dxTexte36, longText);
        type(f.dxTexte[2], longText);
        type(f.cxTextEditDesigComp, longText);
        type(f.cxTextesComp[1], longText);
        EXPECT_TRUE(f.Model().FModified);
        // The justification typed on this page shows on the circuit page too.
        EXPECT_EQ(f.cxJustificationSansPE->text(), longText.left(36));
        EXPECT_EQ(f.dxTexte[2]->text(), longText.left(20));
        // A text left untouched since it took the focus writes nothing.
        f.dxTexte[0]->setText(QStringLiteral("non saisi"));
        emit f.dxTexte[0]->editingFinished();
        f.BtnOK->click();
    });
    QString nom;
    SaisCir(*doc, c4, nom);
    const TRecCir c = Read("C4");
    EXPECT_EQ(c.Textes.Texte36.text(), longText.left(36));
    EXPECT_EQ(c.Textes.Texte[2].text(), longText.left(20));
    EXPECT_EQ(c.Textes.Texte[0].text(), QString());
    EXPECT_EQ(c.TextesComp.TexteDesiComp.text(), longText.left(36));
    // The form's array counts from 0 and the record's names from 1: the text typed in
    // cxTextesComp[1] arrives in TexteComp2, and TexteComp1 stays empty.
    EXPECT_EQ(c.TextesComp.TexteComp2.text(), longText.left(20));
    EXPECT_EQ(c.TextesComp.TexteComp1.text(), QString());
}

// The downstream page is visited before the mark changes, so a form for TD1 is already docked when
// TD7 is typed. The page has to show the new mark, and leaving it must not bring TD1 back into the
// circuit. The session ends in a cancel, so only the open model is checked.
TEST_F(CircuitSheetPagesWalk, ANewMarkOfTheBoardFedShowsInItsDockedFormAndStays)
{
    const int c5 = doc->Circuits().IndexOf(QStringLiteral("C5"));
    // An index of 0 or less is treated as not found throughout these tests, for circuits as for
    // boards.
    ASSERT_GT(c5, 0);
    // The view is put on the same row as the circuit given to SaisCir, so that the sheet and the
    // view agree on where they are.
    view->row = c5;
    Drive([&](TCirForm& f) {
        f.SetActivePage(QStringLiteral("TSTabAval"));
        ASSERT_TRUE(f.Distributions().TabAval());
        EXPECT_EQ(f.Distributions().TabAval()->DataTab.TabData.RepTab.text().trimmed(), "TD1");
        f.SetActivePage(QStringLiteral("TSCircuit"));
        f.dxRepRecepteur->setText(QStringLiteral("TD7"));
        f.dxRepRecepteur->setModified(true);
        emit f.dxRepRecepteur->editingFinished();
        EXPECT_EQ(f.Model().RecCir.CtrlX2.RepRecept.text(), "TD7");
        f.SetActivePage(QStringLiteral("TSTabAval"));
        ASSERT_TRUE(f.Distributions().TabAval());
        EXPECT_EQ(f.Distributions().TabAval()->DataTab.TabData.RepTab.text().trimmed(), "TD7");
        ASSERT_TRUE(f.Distributions().DockedAval());
        EXPECT_EQ(f.Distributions().DockedAval()->parentWidget(), f.TSTabAval);
        f.SetActivePage(QStringLiteral("TSCircuit"));
        EXPECT_EQ(f.Model().RecCir.CtrlX2.RepRecept.text(), "TD7") << "leaving the page keeps the new mark";
        // The circuit holds the mark in two fields, RepRecept for what is typed and RepAval for
        // the board downstream. Both have to follow, or the circuit would show one board and feed
        // another.
        EXPECT_EQ(f.Model().RecCir.CtrlX2.RepAval.text(), "TD7");
        f.BtnAnnuler->click();
    });
    QString nom;
    SaisCir(*doc, c5, nom);
}

// The mark of the board fed, typed on the circuit page and confirmed without
// the downstream page ever shown, renames the board itself: the circuit and the
// board's own circuits follow it, and one undo gives the project back.
TEST_F(CircuitSheetPagesWalk, ANewMarkOfTheBoardFedRenamesItWithoutItsPageShownAndOneUndoGivesItBack)
{
    const int c5 = doc->Circuits().IndexOf(QStringLiteral("C5"));
    ASSERT_GT(c5, 0);
    // These three conditions give the test its meaning: TD1 exists as a board, and C6 and C7 hang
    // from it by name. They are the records that would be orphaned if only C5 took the new mark.
    ASSERT_GT(doc->Tableaux().NoItem(QStringLiteral("TD1")), 0);
    ASSERT_EQ(Read("C6").DataSais.TabAmont.text().trimmed(), "TD1");
    ASSERT_EQ(Read("C7").DataSais.TabAmont.text().trimmed(), "TD1");
    const QByteArray before = Bytes();
    view->row = c5;
    Drive([&](TCirForm& f) {
        EXPECT_NE(f.ActivePage(), "TSTabAval");
        f.dxRepRecepteur->setText(QStringLiteral("TD9"));
        f.dxRepRecepteur->setModified(true);
        emit f.dxRepRecepteur->editingFinished();
        EXPECT_EQ(f.Model().RecCir.CtrlX2.RepAval.text(), "TD9");
        // With no docked form there is no board form to write the new mark, so the renaming has to
        // come from the confirmation of the circuit alone.
        EXPECT_FALSE(f.Distributions().DockedAval()) << "the downstream page never shown";
        f.BtnOK->click();
    });
    QString nom;
    EXPECT_TRUE(SaisCir(*doc, c5, nom));
    EXPECT_EQ(Read("C5").CtrlX2.RepAval.text().trimmed(), "TD9");
    EXPECT_LE(doc->Tableaux().NoItem(QStringLiteral("TD1")), 0) << "no board keeps the old mark";
    TTRec td9{};
    // Reading the board under its new mark separates a real renaming from a circuit that merely
    // names a board absent from the project.
    ASSERT_TRUE(doc->LitTabKan(QStringLiteral("TD9"), td9)) << "the circuit feeds a board that exists";
    EXPECT_EQ(td9.Tab.TabData.CircAmontN.text().trimmed(), "C5");
    EXPECT_EQ(Read("C6").DataSais.TabAmont.text().trimmed(), "TD9");
    EXPECT_EQ(Read("C7").DataSais.TabAmont.text().trimmed(), "TD9");
    EXPECT_EQ(doc->FProjectUndo->Journal().ListeUndo().last(), "Saisie circuit C5");
    // A single step back must cover C5, the board and the board's circuits together. If they were
    // recorded as separate entries, Undo(1) would restore only part of them and the comparison of
    // bytes would fail.
    doc->FProjectUndo->Journal().Undo(1);
    EXPECT_GT(doc->Tableaux().NoItem(QStringLiteral("TD1")), 0);
    EXPECT_LE(doc->Tableaux().NoItem(QStringLiteral("TD9")), 0);
    EXPECT_TRUE(Bytes() == before) << "the circuits and boards as they were";
}

// A busbar's new mark typed on its circuit's sheet: the circuits connected to
// the busbar follow it, and one undo gives the project back.
TEST_F(CircuitSheetPagesWalk, ANewBusbarMarkTakesItsCircuitsAlongAndOneUndoGivesItBack)
{
    const int c3 = doc->Circuits().IndexOf(QStringLiteral("C3"));
    ASSERT_GT(c3, 0);
    // A new circuit CJ1 is built for the busbar JDB1, starting from a zeroed record so that only
    // the fields set here hold a value. It takes C3's own board, which lets C3 be placed under the
    // busbar without changing board.
    TRecCir jdb{};
    jdb.DebR.tRec = 10;
    jdb.DataSais.TypRecepteur = 10;
    jdb.DataSais.RepCir.setText("CJ1");
    jdb.DataSais.TabAmont = Read("C3").DataSais.TabAmont;
    jdb.DataSais.ModeCir = 1;
    jdb.CtrlX2.JdBAval.setText("JDB1");
    jdb.CtrlX2.RepRecept.setText("JDB1");
    TRecordStore store(*doc);
    const int cj1 = store.AddRecord(doc->Circuits(), &jdb);
    ASSERT_GT(cj1, 0);
    TRecCir below = Read("C3");
    below.DataSais.JdbAmont.setText("JDB1");
    ASSERT_TRUE(store.WriteRecord(doc->Circuits(), c3, &below));
    // The snapshot comes after the busbar and C3's link to it are stored, so the undo is compared
    // with this prepared project and not with the sample as opened.
    const QByteArray before = Bytes();
    view->row = cj1;
    Drive([&](TCirForm& f) {
        EXPECT_EQ(f.dxRepRecepteur->text(), "JDB1");
        f.dxRepRecepteur->setText(QStringLiteral("JDB7"));
        f.dxRepRecepteur->setModified(true);
        emit f.dxRepRecepteur->editingFinished();
        EXPECT_EQ(f.Model().RecCir.CtrlX2.JdBAval.text(), "JDB7");
        f.BtnOK->click();
    });
    QString nom;
    EXPECT_TRUE(SaisCir(*doc, doc->Circuits().IndexOf(QStringLiteral("CJ1")), nom));
    EXPECT_EQ(Read("CJ1").CtrlX2.JdBAval.text().trimmed(), "JDB7");
    EXPECT_EQ(Read("C3").DataSais.JdbAmont.text().trimmed(), "JDB7") << "the circuit stays on its busbar";
    doc->FProjectUndo->Journal().Undo(1);
    EXPECT_TRUE(Bytes() == before) << "the circuits and boards as they were";
}

TEST_F(CircuitSheetPagesWalk, AnEditOfTheDockedBoardReachesTheBoardWithTheCircuit)
{
    const int c5 = doc->Circuits().IndexOf(QStringLiteral("C5"));
    ASSERT_GT(c5, 0);
    view->row = c5;
    Drive([&](TCirForm& f) {
        f.SetActivePage(QStringLiteral("TSTabAval"));
        ASSERT_TRUE(f.Distributions().TabAval());
        // The board's designation typed in its docked form.
        TJvKprFerDataset& data = f.Distributions().TabAval()->Dataset();
        // The dataset has to be put in edit mode before a field is set. Nothing posts the change
        // here: OK is clicked with the edit still pending, and the sheet has to carry it to the
        // board itself.
        data.Edit();
        data.SetFieldValue(QStringLiteral("DesiTab"), QStringLiteral("Atelier nord"));
        f.BtnOK->click();
    });
    QString nom;
    EXPECT_TRUE(SaisCir(*doc, c5, nom));
    TTRec td1{};
    ASSERT_TRUE(doc->LitTabKan(QStringLiteral("TD1"), td1));
    EXPECT_EQ(td1.Tab.TabData.DesiTab.text(), "Atelier nord");
    // Storing the board from the sheet must leave its link to the feeding circuit in place.
    EXPECT_EQ(td1.Tab.TabData.CircAmontN.text(), "C5");
}

// OK applies the calculation-option changes of the docked board before the
// sheet is read back: the change the form kept is consumed.
TEST_F(CircuitSheetPagesWalk, OkAppliesTheOptionChangesOfTheDockedBoard)
{
    const int c5 = doc->Circuits().IndexOf(QStringLiteral("C5"));
    ASSERT_GT(c5, 0);
    view->row = c5;
    // Both flags start at the opposite of what is expected. If the script does not run, or stops
    // at one of its assertions, the checks at the end fail instead of passing by default.
    bool keptBefore = false, keptAfter = true;
    Drive([&](TCirForm& f) {
        f.SetActivePage(QStringLiteral("TSTabAval"));
        TTabForm* board = f.Distributions().TabAval();
        ASSERT_TRUE(board);
        board->State().FOptionCalculModified = true;
        keptBefore = board->OptionCalculModified();
        f.BtnOK->click();
        // The board form is still alive after OK, because the sheet that holds it is destroyed
        // only when Show returns. The result is copied out here since the pointer cannot be used
        // after SaisCir.
        keptAfter = board->OptionCalculModified();
    });
    QString nom;
    SaisCir(*doc, c5, nom);
    EXPECT_TRUE(keptBefore);
    EXPECT_FALSE(keptAfter);
}

TEST_F(CircuitSheetPagesWalk, TheUpstreamPageShowsTheCircuitsBoardReadOnly)
{
    Drive([&](TCirForm& f) {
        QTreeWidgetItem* amont = Item(f, "TSTabAmont");
        ASSERT_TRUE(amont);
        EXPECT_EQ(amont->text(0), "Tableau amont");
        f.SetActivePage(QStringLiteral("TSTabAmont"));
        TSheetDistributions& d = f.Distributions();
        ASSERT_TRUE(d.DockedAmont());
        EXPECT_EQ(d.DockedAmont()->parentWidget(), f.TSTabAmont);
        EXPECT_TRUE(d.FDistAmontInited);
        EXPECT_EQ(d.FModeTabAmont, 1);
        // Shown, not edited here: the sheet does not store the upstream board.
        ASSERT_TRUE(d.TabAmont());
        platform::TDataSet& data = d.TabAmont()->Dataset();
        // Without this check a dataset with no fields would pass the loop below without testing
        // anything.
        ASSERT_GT(data.FieldCount(), 0);
        for (int i = 0; i < data.FieldCount(); ++i)
            EXPECT_TRUE(data.Field(i).ReadOnly) << data.Field(i).FieldName.toStdString();
        f.BtnAnnuler->click();
    });
    QString nom;
    EXPECT_FALSE(SaisCir(*doc, c4, nom));
}

// Follows one temperature from the dialog to the stored circuit: 40 °C gives the factor 0.9129,
// the calculation applies it to the cable's current, and the record keeps it. The sample has to
// start at a factor of 1, or the current read first would not be a valid base for the comparison.
TEST_F(CircuitSheetPagesWalk, AnAmbientTemperatureGivesItsFactorAndTheCalculationTakesIt)
{
    const TRecCir before = Read("C4");
    ASSERT_FLOAT_EQ(before.DataSais.KT, 1.0f) << "the sample's C4 at 30 °C";
    const float iz30 = before.CirConformite.InSurchToler;
    ASSERT_GT(iz30, 0);
    platform::ScopedDialogAnswers answers;
    Drive([&](TCirForm& f) {
        EXPECT_EQ(f.dxKT->text(), "1.00 (30°C)");
        // Asked within the cable's range, answered 40 °C.
        platform::DialogTestHook::push(platform::DialogAnswer{1, std::nullopt, QStringLiteral("40")});
        f.dxKTButton->click();
        ASSERT_FALSE(platform::DialogTestHook::shown().isEmpty());
        EXPECT_EQ(platform::DialogTestHook::shown().last().title, "Calcul coefficient de température");
        EXPECT_TRUE(platform::DialogTestHook::shown().last().content.startsWith(
            "T° ambiante des locaux traversés par les câbles de "));
        // √((90 − 40) / (90 − 30)) for XLPE.
        EXPECT_NEAR(f.Model().RecCir.DataSais.KT, 0.9129, 0.0005);
        EXPECT_EQ(f.dxKT->text(), "0.91 (40°C)");
        EXPECT_TRUE(f.BtnCalcul->isEnabled()) << "to recalculate";
        f.BtnCalcul->click();
        // The cable has to stay the same for the next comparison to hold: the current is
        // proportional to the factor only as long as the calculation keeps the same section.
        EXPECT_EQ(f.dxCable->text(), "5G10");
        EXPECT_NEAR(f.Model().RecCir.CirConformite.InSurchToler, 0.9129 * iz30, 0.1);
        f.BtnOK->click();
    });
    QString nom;
    EXPECT_TRUE(SaisCir(*doc, c4, nom));
    EXPECT_NEAR(Read("C4").DataSais.KT, 0.9129, 0.0005);
    EXPECT_EQ(Read("C4").DataResult.EtatCir, 0);
}

TEST_F(CircuitSheetPagesWalk, AProjectJustOpenedShowsTheFactorAtItsStandardsTemperature)
{
    // Opened again, not calculated: the standard's reference temperatures are
    // not loaded yet when the sheet first shows the factor.
    Open("Exemple");
    TRecCir c4rec = Read("C4");
    // Only the factor is changed, so the temperature displayed has to be worked back from it: 90 −
    // 60 × 0.9129² is about 40. The factor 1 set next gives 90 − 60 = 30.
    c4rec.DataSais.KT = 0.9129f;
    EXPECT_EQ(TexteKT(*doc, c4rec), "0.91 (40°C)");
    c4rec.DataSais.KT = 1.0f;
    EXPECT_EQ(TexteKT(*doc, c4rec), "1.00 (30°C)");
}

// A French interface reads the factor with its decimal comma; the record keeps its number.
TEST_F(CircuitSheetPagesWalk, TheFactorReadsWithTheInterfacesDecimalComma)
{
    Open("Exemple");
    // The locale applies from here to the end of the test. The expected texts are those of the
    // test before with a comma in place of the point; the temperature between brackets is
    // unchanged.
    const platform::ThreadLocaleScope french(QLocale(QLocale::French, QLocale::France));
    TRecCir c4rec = Read("C4");
    c4rec.DataSais.KT = 0.9129f;
    EXPECT_EQ(TexteKT(*doc, c4rec), QStringLiteral("0,91 (40°C)"));
    c4rec.DataSais.KT = 1.0f;
    EXPECT_EQ(TexteKT(*doc, c4rec), QStringLiteral("1,00 (30°C)"));
}

TEST_F(CircuitSheetPagesWalk, ATemperatureOutsideTheCablesRangeIsRefusedAndChangesNothing)
{
    platform::ScopedDialogAnswers answers;
    Drive([&](TCirForm& f) {
        TPlageTemperature plage;
        ASSERT_TRUE(PlageTemperature(*doc, f.Model().RecCir, plage));
        EXPECT_LT(plage.Min, 30);
        EXPECT_GE(plage.Max, 40);
        // Past the range's end: refused with its message, the factor kept.
        QString error;
        // The value is taken from the range's own upper end, so the case stays out of range
        // whatever the cable. A refusal returns false with its message and must leave both the
        // factor and the modified flag untouched.
        EXPECT_FALSE(AppliqueTemperature(f.Model(), plage.Max + 15, plage, error));
        EXPECT_TRUE(error.startsWith("La température ambiante (")) << error.toStdString();
        EXPECT_FLOAT_EQ(f.Model().RecCir.DataSais.KT, 1.0f);
        EXPECT_FALSE(f.Model().FModified);
        f.BtnAnnuler->click();
    });
    QString nom;
    EXPECT_FALSE(SaisCir(*doc, c4, nom));
}

// The XLPE cable of C4 is used from 10 to 80 °C (IEC 60364-5-52 B.52.14): at
// 45 °C it takes the factor √((90 - 45) / (90 - 30)) = 0.87 of the table; at
// 85 °C, whose factor would stand for 80 °C, it is refused with the message
// naming the temperature asked.
TEST_F(CircuitSheetPagesWalk, AnAmbientOf45DegreesTakesItsFactorAnd85IsRefused)
{
    platform::ScopedDialogAnswers answers;
    Drive([&](TCirForm& f) {
        TPlageTemperature plage;
        ASSERT_TRUE(PlageTemperature(*doc, f.Model().RecCir, plage));
        EXPECT_EQ(plage.Min, 10);
        EXPECT_EQ(plage.Max, 80);
        QString error;
        EXPECT_FALSE(AppliqueTemperature(f.Model(), 85, plage, error));
        EXPECT_EQ(error, "La température ambiante (85 °C) est en dehors de la fourchette de températures d'usage "
                         "(10 à 80 °C) du câble sélectionné");
        EXPECT_FLOAT_EQ(f.Model().RecCir.DataSais.KT, 1.0f);
        EXPECT_TRUE(AppliqueTemperature(f.Model(), 45, plage, error)) << error.toStdString();
        // The formula gives 0.866 and a rounded table gives 0.87, and the tolerance of 0.005
        // accepts both. Either one leads back to 45 °C once rounded: 90 − 60 × 0.87² is 44.6.
        EXPECT_NEAR(f.Model().RecCir.DataSais.KT, 0.87, 0.005);
        EXPECT_EQ(TexteKT(*doc, f.Model().RecCir), "0.87 (45°C)");
        f.BtnAnnuler->click();
    });
    QString nom;
    EXPECT_FALSE(SaisCir(*doc, c4, nom));
}

// Two ways of keeping the device DZCX63: cancelling the out-of-catalogue dialog must leave no
// trace in the circuit, and locking the device must hold it through a calculation made with
// another length.
TEST_F(CircuitSheetPagesWalk, ACancelledOutOfCatalogueEntryAndTheLockKeepTheDevice)
{
    const TRecCir before = Read("C4");
    const QString device = before.DataForc.RefInterne.text();
    EXPECT_EQ(device, "DZCX63");
    Drive([&](TCirForm& f) {
        EXPECT_EQ(f.dxProtection->text(), device);
        // The device described on a line that takes no typing.
        EXPECT_TRUE(f.dxRefProt->isReadOnly());
        EXPECT_TRUE(f.dxRefProt->text().contains(QStringLiteral("%1A").arg(before.DataForc.ProtCalibre)))
            << f.dxRefProt->text().toStdString();
        EXPECT_EQ(f.tlModeChoix->text(), "Choix automatique");
        EXPECT_FALSE(f.ChoixtechniqueTKR1->isEnabled()) << "no costing tool";
        // The modes' menu: the costing tool's item is not offered at all.
        QStringList items;
        // Hidden actions are skipped and the names are compared as an ordered list, so an item
        // added, removed or moved in the menu makes the test fail.
        for (QAction* a : f.ppModes->actions())
            if (a->isVisible())
                items << a->objectName();
        EXPECT_EQ(items, QStringList({"ChoixFerlan1", "ChoixUtilisateur1", "ChoixHorsCatalogue1"}));
        // The out-of-catalogue dialog opens on the circuit and is cancelled.
        bool shown = false;
        QString rating;
        // The timer is armed before the menu item is triggered because the modal dialog keeps
        // trigger() from returning until it is closed. The callback runs inside the dialog's own
        // event loop, reads the rating and rejects it. If no dialog is up, shown stays false and
        // the check below reports it.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = true;
                // The dialog shows the circuit's device.
                if (auto* hc = dynamic_cast<TFHorsCat*>(dialog))
                    if (auto* e = dynamic_cast<platform::TcxCustomEdit*>(hc->Control(QStringLiteral("dxProtCalibre"))))
                        rating = e->EditValue().toString();
                dialog->reject();
            }
        });
        f.ChoixHorsCatalogue1->trigger();
        EXPECT_TRUE(shown);
        EXPECT_EQ(rating, QStringLiteral("%1 A").arg(before.DataForc.ProtCalibre)) << "the device's rating";
        // The mode, the device's reference and the catalogue file are compared with the record
        // read before the sheet opened, so a dialog that wrote to the circuit before being
        // cancelled would be noticed.
        EXPECT_EQ(f.Model().RecCir.CtrlX1.ModeChoixProtec, before.CtrlX1.ModeChoixProtec);
        EXPECT_EQ(f.Model().RecCir.DataForc.RefInterne.text(), device);
        EXPECT_EQ(f.Model().RecCir.CtrlX1.FicConst.text(), before.CtrlX1.FicConst.text());
        EXPECT_EQ(f.tlModeChoix->text(), "Choix automatique");
        // Locked, the device goes through a calculation.
        f.dxDBVerrou->click();
        EXPECT_TRUE(f.Model().RecCir.DataForc.ProtecForce);
        EXPECT_EQ(f.Model().RecCir.CtrlX1.ModeChoixProtec, 1);
        f.dxLongueur->setValue(60);
        emit f.dxLongueur->editingFinished();
        QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
        // The key is sent straight to the form, so the shortcut works here without the window
        // having the focus. The state 0 checked next shows that the calculation was done.
        QApplication::sendEvent(&f, &f8);
        EXPECT_EQ(f.Model().RecCir.DataResult.EtatCir, 0);
        EXPECT_EQ(f.Model().RecCir.DataForc.RefInterne.text(), device);
        EXPECT_EQ(f.dxProtection->text(), device);
        f.BtnOK->click();
    });
    QString nom;
    EXPECT_TRUE(SaisCir(*doc, c4, nom));
    EXPECT_EQ(Read("C4").DataForc.RefInterne.text(), device);
    EXPECT_TRUE(Read("C4").DataForc.ProtecForce);
}

// Three sheets are opened in turn and all are cancelled. The layout still has to carry over from
// one to the next, so it cannot depend on the circuit being saved. The second sheet goes back to
// one column, which leaves the setting as the test found it.
TEST_F(CircuitSheetPagesWalk, TheDataGridsLayoutIsChosenInThePopUpMenuAndKeptForTheNextSheet)
{
    // Scales a width given for 96 dpi to the form's resolution and rounds to the nearest pixel in
    // integers. At 120 dpi, 187 becomes (187 × 120 × 2 + 96) / 192 = 234, where the exact value is
    // 233.75; at 96 dpi it stays 187.
    const auto largeur = [](QWidget& f, int a96) { return (a96 * f.logicalDpiX() * 2 + 96) / 192; };
    Drive([&](TCirForm& f) {
        EXPECT_TRUE(f.Table1Col->isChecked());
        EXPECT_EQ(f.dxInspCompEdit->columnWidth(0), largeur(f, 300));
        auto* tableaux = f.findChild<QMenu*>(QStringLiteral("Tableaux1"));
        ASSERT_TRUE(tableaux);
        EXPECT_EQ(tableaux->title(), "Tableaux de données");
        ASSERT_EQ(tableaux->actions().size(), 2);
        EXPECT_EQ(tableaux->actions().at(1)->text(), "Sur deux colonnes");
        tableaux->actions().at(1)->trigger();
        EXPECT_TRUE(f.Table2Col->isChecked());
        EXPECT_FALSE(f.Table1Col->isChecked());
        EXPECT_EQ(f.dxInspCompEdit->columnWidth(0), largeur(f, 156));
        EXPECT_EQ(f.dxInspCompl->columnWidth(0), largeur(f, 187));
        f.BtnAnnuler->click();
    });
    QString nom;
    EXPECT_FALSE(SaisCir(*doc, c4, nom));
    // The next sheet opens on two columns; one column chosen again is kept too.
    Drive([&](TCirForm& f) {
        EXPECT_TRUE(f.Table2Col->isChecked());
        EXPECT_EQ(f.dxInspCompl->columnWidth(0), largeur(f, 187));
        f.Table1Col->trigger();
        EXPECT_EQ(f.dxInspCompl->columnWidth(0), largeur(f, 300));
        f.BtnAnnuler->click();
    });
    EXPECT_FALSE(SaisCir(*doc, c4, nom));
    Drive([&](TCirForm& f) {
        EXPECT_TRUE(f.Table1Col->isChecked());
        f.BtnAnnuler->click();
    });
    EXPECT_FALSE(SaisCir(*doc, c4, nom));
}

TEST_F(CircuitSheetPagesWalk, TheComplementaryPageShowsTheDeviceTheCableAndTheCriteria)
{
    Drive([&](TCirForm& f) {
        QTreeWidgetItem* page = Item(f, "TSDonneeSup");
        ASSERT_TRUE(page);
        EXPECT_EQ(page->text(0), "Données complémentaires");
        f.SetActivePage(QStringLiteral("TSDonneeSup"));
        // The categories and their rows are gathered in one flat list. The search then compares
        // whole captions, which is why the space ending the first category's name has to be kept.
        QStringList shown;
        for (int i = 0; i < f.dxInspCompEdit->topLevelItemCount(); ++i) {
            QTreeWidgetItem* cat = f.dxInspCompEdit->topLevelItem(i);
            shown << cat->text(0);
            for (int j = 0; j < cat->childCount(); ++j)
                shown << cat->child(j)->text(0);
        }
        EXPECT_TRUE(shown.contains("Appareil principal de protection ou commande ")) << shown.join('|').toStdString();
        EXPECT_TRUE(shown.contains("Catalogue de la protection"));
        EXPECT_TRUE(shown.contains("Câble"));
        EXPECT_TRUE(shown.contains("Critères de calcul"));
        const TCompRow* catalogue = f.DonneesComplementaires().Row(QStringLiteral("dxInspConstructeur"));
        ASSERT_TRUE(catalogue);
        EXPECT_FALSE(catalogue->Value.isEmpty());
        // The results page shows the calculated breaking time of the phases.
        f.SetActivePage(QStringLiteral("TSResultSup"));
        EXPECT_EQ(f.ActivePage(), "TSResultSup");
        const TCompRow* tph = f.ResultatsComplementaires().Row(QStringLiteral("dxtPH"));
        ASSERT_TRUE(tph);
        // A breaking time of 0 is displayed as an empty cell and not as "0 ms".
        EXPECT_EQ(tph->Value, f.Model().RecCir.CtrlX1.tPH > 0 ? QStringLiteral("%1 ms").arg(f.Model().RecCir.CtrlX1.tPH)
                                                              : QString());
        EXPECT_GT(f.dxInspCompl->topLevelItemCount(), 0);
        // The protection's mark typed on the complementary page.
        f.SetActivePage(QStringLiteral("TSDonneeSup"));
        // The row is found by the key stored in its first column and not by its caption, so a
        // change of wording does not affect the search.
        QTreeWidgetItem* repere = nullptr;
        for (int i = 0; i < f.dxInspCompEdit->topLevelItemCount(); ++i)
            for (int j = 0; j < f.dxInspCompEdit->topLevelItem(i)->childCount(); ++j)
                if (f.dxInspCompEdit->topLevelItem(i)->child(j)->data(0, Qt::UserRole) == "dxInspRepereProt")
                    repere = f.dxInspCompEdit->topLevelItem(i)->child(j);
        ASSERT_TRUE(repere);
        EXPECT_TRUE(repere->flags() & Qt::ItemIsEditable);
        EXPECT_NE(dynamic_cast<TCompRowDelegate*>(f.dxInspCompEdit->itemDelegate()), nullptr)
            << "the terminal numbers are filtered as they are typed";
        // Changing the item's text goes through the same notification as an edit in the grid. The
        // mark typed in lower case has to reach the model in capitals.
        repere->setText(1, QStringLiteral("q4"));
        EXPECT_EQ(f.Model().RecCir.ReperesApp.RepereProt.text(), "Q4");
        EXPECT_TRUE(f.Model().FModified);
        // Pending events are run before the tree is searched again, since an edit may cause the
        // page to be refilled. The item found earlier is not used past this point.
        QApplication::processEvents();
        // A criterion box unchecked on the page.
        QTreeWidgetItem* surcharges = nullptr;
        for (int i = 0; i < f.dxInspCompEdit->topLevelItemCount(); ++i)
            for (int j = 0; j < f.dxInspCompEdit->topLevelItem(i)->childCount(); ++j)
                if (f.dxInspCompEdit->topLevelItem(i)->child(j)->data(0, Qt::UserRole) == "dxIsCalcSI")
                    surcharges = f.dxInspCompEdit->topLevelItem(i)->child(j);
        ASSERT_TRUE(surcharges);
        EXPECT_EQ(surcharges->checkState(1), Qt::Checked);
        surcharges->setCheckState(1, Qt::Unchecked);
        EXPECT_FALSE(f.Model().RecCir.IsCalcSI);
        // Removing a criterion changes the circuit's state at once, with no calculation asked: it
        // becomes 2, where a completed calculation leaves 0.
        EXPECT_EQ(f.Model().RecCir.DataResult.EtatCir, 2);
        f.BtnAnnuler->click();
    });
    QString nom;
    EXPECT_FALSE(SaisCir(*doc, c4, nom));
}

TEST_F(CircuitSheetPagesWalk, ACableMakerChosenOnTheComplementaryPageIsTheCircuitsWithItsCatalogue)
{
    platform::ScopedDialogAnswers answers;
    // The project's default maker is set before the sheet opens, so the box is expected to show it
    // until the circuit is given a maker of its own.
    doc->FOptGen.OptDefValues.DefaultConstructeurCable.setText(QStringLiteral("DIZI"));
    Drive([&](TCirForm& f) {
        f.SetActivePage(QStringLiteral("TSDonneeSup"));
        auto* choix = f.dxInspCompEdit->findChild<QComboBox*>(QStringLiteral("dxInspFabCableChoix"));
        ASSERT_TRUE(choix);
        EXPECT_EQ(choix->currentText(), "DIZI");
        const int i = choix->findText(QStringLiteral("INT"));
        ASSERT_GE(i, 0);
        choix->setCurrentIndex(i);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand.
        emit choix->activated(i);
        EXPECT_EQ(f.Model().RecCir.CableCodeConstTKR.text(), "INT");
        ASSERT_FALSE(platform::DialogTestHook::shown().isEmpty());
        EXPECT_TRUE(platform::DialogTestHook::shown().last().content.contains("sera peut-être ignoré"))
            << platform::DialogTestHook::shown().last().content.toStdString();
        QApplication::processEvents();
        // The page shows the circuit's maker again once refilled.
        choix = f.dxInspCompEdit->findChild<QComboBox*>(QStringLiteral("dxInspFabCableChoix"));
        ASSERT_TRUE(choix);
        EXPECT_EQ(choix->currentText(), "INT");
        f.BtnCalcul->click();
        // The calculation that follows must not put the project's default back in place of the
        // maker chosen.
        EXPECT_EQ(f.Model().RecCir.CableCodeConstTKR.text(), "INT");
        f.BtnOK->click();
    });
    QString nom;
    SaisCir(*doc, c4, nom);
    EXPECT_EQ(Read("C4").CableCodeConstTKR.text(), "INT");
}

} // namespace
} // namespace fer::test
