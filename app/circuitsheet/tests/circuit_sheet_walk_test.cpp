// The circuit sheet on the shipped sample, walked as a user would: a circuit
// opened, its length changed, calculated on the spot, checked on the
// compliance page, validated as one undo step, or cancelled.
#include "sheet_on_sample.h"

#include "boards/board_list.h"
#include "catalogues/classe_conso.h"
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/consumption_class.h"
#include "circuitsheet/sheet_popup_menu.h"
#include "document/auto_names.h"
#include "editing/circuit_sheet_entry.h"
#include "globalcalc/calc_global.h"
#include "helpers/fer_exceptions.h"
#include "projectwindow/project_undo.h"
#include "curves/sel_crb_frm.h"
#include "document/posted_actions.h"
#include "services/goto_preference.h"
#include "services/selectivity_curves_display.h"
#include "services/help_requests.h"
#include "services/main_window_services.h"
#include "platform/window_messages.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/windows/screen_fit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QKeyEvent>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace fer::test {
namespace {

struct CircuitSheetWalk : SheetOnSample {
    void SetUp() override
    {
        SheetOnSample::SetUp();
        if (HasFatalFailure())
            return;
        no = doc->Circuits().IndexOf(QStringLiteral("C3"));
        ASSERT_GT(no, 0);
    }
    // The sheet as the user drives it: `drive` acts on the open form and
    // says whether it closed with OK.
    void Drive(const std::function<void(TCirForm&)>& drive)
    {
        CircuitSheetOpener().Show = [drive](TProjectDocument& d, TRecCir& rec, int n, const QString&, bool& modified) {
            TCirForm form(d, nullptr);
            form.FirstInit(rec, n, false);
            drive(form);
            const bool ok = form.result() == QDialog::Accepted;
            if (ok) {
                rec = form.Model().RecCir;
                modified = form.Model().FModified;
                CircuitSheetOpener().CoeffSimultaneiteChanged = form.Model().FCoeffSimultaneiteChanged;
            }
            return ok;
        };
    }
    static void TypeLength(TCirForm& f, int metres)
    {
        f.dxLongueur->setValue(metres);
        emit f.dxLongueur->editingFinished();
    }
    // The text of compliance row `name` (column 1 left value, 3 right value).
    static QString Cell(TCirForm& f, const QString& name, int column)
    {
        QTreeWidget* g = f.dxInspectorAll;
        for (int i = 0; i < g->topLevelItemCount(); ++i)
            for (int j = 0; j < g->topLevelItem(i)->childCount(); ++j) {
                QTreeWidgetItem* item = g->topLevelItem(i)->child(j);
                if (item->data(0, Qt::UserRole).toString() == name)
                    return item->text(column);
            }
        return QStringLiteral("<absent>");
    }
    static double Amperes(const QString& text) { return QString(text).remove(QStringLiteral(" A")).toDouble(); }
    QByteArray Bytes() { return StoredCircuitsAndBoards(*doc); }
    int no = 0;
};

TEST_F(CircuitSheetWalk, ALongerCableIsCalculatedOnTheSheetValidatedAsOneStepAndUndone)
{
    const auto percent = [](double v) { return QStringLiteral("%1 %").arg(v, 0, 'f', 2); };
    const TRecCir at42 = Read("C3");
    QString du42, du80, cable80, ik1;
    Drive([&](TCirForm& f) {
        EXPECT_EQ(f.windowTitle(), "Fiche circuit");
        EXPECT_TRUE(f.LongStyle->text().startsWith("C3 sur TGBT")) << f.LongStyle->text().toStdString();
        EXPECT_EQ(f.dxLongueur->value(), 42);
        f.SetActivePage(QStringLiteral("TSConformite"));
        du42 = Cell(f, QStringLiteral("dxAllDuMax"), 3);
        f.SetActivePage(QStringLiteral("TSCircuit"));
        EXPECT_FALSE(f.BtnCalcul->isEnabled()) << "a calculated circuit";
        TypeLength(f, 80);
        EXPECT_TRUE(f.dxCable->text().isEmpty()) << "the cable texts go with the length";
        EXPECT_TRUE(f.BtnCalcul->isEnabled());
        f.BtnCalcul->click();
        cable80 = f.dxCable->text();
        EXPECT_FALSE(cable80.isEmpty());
        EXPECT_FALSE(f.BtnCalcul->isEnabled());
        f.SetActivePage(QStringLiteral("TSConformite"));
        EXPECT_EQ(f.ActivePage(), "TSConformite");
        du80 = Cell(f, QStringLiteral("dxAllDuMax"), 3);
        // The minimum fault current at the end of the 80 m (phase to neutral).
        ik1 = Cell(f, QStringLiteral("dxAllIk1IfCR"), 1);
        EXPECT_EQ(Cell(f, QStringLiteral("dxLongueur"), 1), "80 m");
        EXPECT_TRUE(Cell(f, QStringLiteral("dxEtatCircuit"), 1).startsWith("Circuit conforme"));
        f.BtnOK->click();
    });
    QString nom;
    EXPECT_TRUE(SaisCir(*doc, no, nom));
    EXPECT_EQ(du42, percent(at42.DataResult.DUTotal));
    EXPECT_EQ(nom, "C3");
    // The sheet showed the circuit as its calculation wrote it.
    const TRecCir at80 = Read("C3");
    EXPECT_EQ(at80.DataSais.Longueur, 80);
    EXPECT_EQ(cable80, at80.DataResult.Cable.text());
    EXPECT_EQ(du80, percent(at80.DataResult.DUTotal));
    EXPECT_NEAR(Amperes(ik1), at80.CtrlX1.ICC1, 1) << ik1.toStdString();
    EXPECT_GT(at80.DataResult.DUTotal, at42.DataResult.DUTotal * at42.DataForc.SPH / at80.DataForc.SPH * 1.4)
        << "nearly twice the cable's drop on a cable twice as long, for its section";
    EXPECT_EQ(doc->FProjectUndo->Journal().ListeUndo().last(), "Saisie circuit C3");
    doc->FProjectUndo->Journal().Undo(1);
    EXPECT_EQ(Read("C3").DataSais.Longueur, 42);
    EXPECT_NEAR(Read("C3").DataResult.DUTotal, at42.DataResult.DUTotal, 0.005);
}

TEST_F(CircuitSheetWalk, AnUpstreamMarkTypedMovesTheCircuitWhereTheProjectAllowsIt)
{
    QStringList shown;
    const platform::ScopedDialogAnswers scope;
    platform::AnswerDialogsWith(shown, mrOk);
    const auto type = [](TCirForm& f, const QString& text) {
        QLineEdit* edit = f.dxTabAmont->lineEdit();
        edit->setText(text);
        emit edit->textEdited(text);
        emit edit->editingFinished();
        QCoreApplication::processEvents();
    };
    Drive([&](TCirForm& f) {
        EXPECT_EQ(f.dxTabAmont->currentText(), "TGBT");
        EXPECT_GE(f.dxTabAmont->findText(QStringLiteral("TD1")), 0) << "the boards it may hang from";
        // A board the project does not have: said, the mark comes back.
        type(f, QStringLiteral("XX9"));
        EXPECT_TRUE(shown.join(QLatin1Char('|')).contains(QStringLiteral("(C103)"))) << shown.join('|').toStdString();
        EXPECT_EQ(f.dxTabAmont->currentText(), "TGBT");
        EXPECT_EQ(f.Model().RecCir.DataSais.TabAmont.text(), "TGBT");
        // An existing board typed in lower case: the circuit goes there.
        type(f, QStringLiteral("td1"));
        EXPECT_EQ(f.dxTabAmont->currentText(), "TD1");
        EXPECT_EQ(f.Model().RecCir.DataSais.TabAmont.text(), "TD1");
        EXPECT_EQ(doc->FCurDistrib.FName, "TD1") << "the new upstream is current";
        EXPECT_FALSE(f.BtnCalcul->isEnabled()) << "not calculated before the move is committed";
        f.BtnOK->click();
    });
    // The distribution tree is built again once, when the move is committed.
    int rebuilt = 0;
    const std::function<void()> tree = doc->RebuildTreeView;
    doc->RebuildTreeView = [&] {
        ++rebuilt;
        if (tree)
            tree();
    };
    QString nom;
    EXPECT_TRUE(SaisCir(*doc, no, nom));
    EXPECT_EQ(Read("C3").DataSais.TabAmont.text(), "TD1");
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(doc->FProjectUndo->Journal().ListeUndo().last(), "Saisie circuit");
    doc->FProjectUndo->Journal().Undo(1);
    EXPECT_EQ(Read("C3").DataSais.TabAmont.text(), "TGBT");
    // Moved on the sheet, then cancelled: nothing moves, and the window shows
    // the circuit's board again, as when the sheet opened.
    const QByteArray before = Bytes();
    Drive([&](TCirForm& f) {
        type(f, QStringLiteral("TD1"));
        EXPECT_EQ(doc->FCurDistrib.FName, "TD1");
        f.BtnAnnuler->click();
    });
    EXPECT_FALSE(SaisCir(*doc, no, nom));
    EXPECT_EQ(Read("C3").DataSais.TabAmont.text(), "TGBT");
    EXPECT_TRUE(Bytes() == before);
    EXPECT_EQ(doc->FCurDistrib.FName, "TGBT");
    // A sheet confirmed without a move leaves the tree as it is, though a
    // cancelled move came before it.
    const int avant = rebuilt;
    Drive([&](TCirForm& f) { f.BtnOK->click(); });
    SaisCir(*doc, no, nom);
    EXPECT_EQ(rebuilt, avant);
    doc->RebuildTreeView = tree;
}

// A circuit moved to another board on the sheet, in a view that keeps the
// diagram's order: its new board's circuits are ordered again; the undo
// puts the circuit back on its board and in its place in the list.
TEST_F(CircuitSheetWalk, UndoingAMoveMadeOnTheSheetGivesTheCircuitsBackInTheirOrder)
{
    const platform::ScopedDialogAnswers scope;
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    const auto order = [this] {
        QStringList marks;
        for (int i = 1; i <= doc->Circuits().Count(); ++i)
            marks << doc->Circuits().GetIdx(i)->Repere.text();
        return marks.join(',');
    };
    CircuitSheetOpener().Show = [](TProjectDocument&, TRecCir& rec, int, const QString&, bool& modified) {
        rec.DataSais.TabAmont.setText(QStringLiteral("TD1"));
        modified = true;
        return true;
    };
    doc->FaTrier = true;
    doc->SetShowGrid(TShowVision::tvUnifTab);
    const QString before = order();
    QString nom;
    ASSERT_TRUE(SaisCir(*doc, no, nom));
    ASSERT_EQ(Read("C3").DataSais.TabAmont.text(), "TD1");
    ASSERT_NE(order(), before) << "C3 among TD1's circuits";
    doc->FProjectUndo->HandleUndoMessage(0);
    EXPECT_EQ(Read("C3").DataSais.TabAmont.text(), "TGBT");
    EXPECT_EQ(order().toStdString(), before.toStdString());
}

// The sheet may ask for the distribution its circuit fed to go: only a
// committed sheet deletes it, and the request lasts one sheet.
TEST_F(CircuitSheetWalk, TheDistributionFedGoesOnlyWhenAConfirmedSheetAsksForIt)
{
    QStringList shown;
    const platform::ScopedDialogAnswers scope;
    platform::AnswerDialogsWith(shown, mrYes);
    const int c5 = doc->Circuits().IndexOf(QStringLiteral("C5"));
    ASSERT_GT(c5, 0);
    ASSERT_GT(doc->Tableaux().NoItem(QStringLiteral("TD1")), 0);
    QString nom;
    // Asked, then cancelled: the board stays, and the next sheet asks nothing.
    Drive([](TCirForm& f) {
        CircuitSheetOpener().TabAEffacer = true;
        f.BtnAnnuler->click();
    });
    EXPECT_FALSE(SaisCir(*doc, c5, nom));
    Drive([](TCirForm& f) {
        TypeLength(f, 30);
        f.BtnOK->click();
    });
    EXPECT_TRUE(SaisCir(*doc, c5, nom));
    EXPECT_GT(doc->Tableaux().NoItem(QStringLiteral("TD1")), 0);
    EXPECT_EQ(Read("C5").DataSais.Longueur, 30);
    // Asked and confirmed: the board goes, the circuit is written.
    Drive([](TCirForm& f) {
        CircuitSheetOpener().TabAEffacer = true;
        TypeLength(f, 35);
        f.BtnOK->click();
    });
    EXPECT_TRUE(SaisCir(*doc, c5, nom));
    EXPECT_LE(doc->Tableaux().NoItem(QStringLiteral("TD1")), 0) << shown.join('|').toStdString();
    EXPECT_EQ(Read("C5").DataSais.Longueur, 35);
    EXPECT_FALSE(CircuitSheetOpener().TabAEffacer);
}

TEST_F(CircuitSheetWalk, CancelLeavesEveryRecordAsItWas)
{
    const QByteArray before = Bytes();
    const int steps = doc->FProjectUndo->Journal().ListeUndo().size();
    Drive([](TCirForm& f) {
        TypeLength(f, 80);
        f.BtnCalcul->click();
        f.BtnVerrou->click();
        f.BtnAnnuler->click();
    });
    QString nom;
    EXPECT_FALSE(SaisCir(*doc, no, nom));
    EXPECT_TRUE(Bytes() == before);
    EXPECT_EQ(Read("C3").DataSais.Longueur, 42);
    EXPECT_LE(doc->FProjectUndo->Journal().ListeUndo().size(), steps + 1);
}

TEST_F(CircuitSheetWalk, ALengthOfZeroFreesTheCableMarkForASheetConfirmedAndItsUndoTakesItBack)
{
    // C3's cable carries number 1 of the project's cable marks.
    doc->FOptGen.OptPrefix.PrefixEquip.CableIdentiqueCir = false;
    TRecCir c3 = Read("C3");
    c3.DataSais.RepereCable.setText(QStringLiteral("W1"));
    ASSERT_TRUE(doc->EcritCir(QStringLiteral("C3"), c3, nullptr));
    TAutoName* registre = doc->Circuits().UsedNumbersRepCable();
    ASSERT_TRUE(registre);
    registre->Clear();
    registre->SetNamePrefix(QStringLiteral("W"));
    registre->SetUniqueName(QStringLiteral("W1"), true);
    // The mark the project would give a new cable of another circuit.
    const auto markOfANewCable = [this, registre] {
        TRecCir other = Read("C4");
        other.DataSais.RepereCable.clear();
        doc->SetRepCable(other);
        const QString mark = other.DataSais.RepereCable.text();
        registre->SetUniqueName(mark, false);
        return mark;
    };
    const auto lengthZeroThen = [](QPushButton* TCirForm::*button) {
        return [button](TCirForm& f) {
            TypeLength(f, 0);
            EXPECT_TRUE(f.Model().RecCir.DataSais.RepereCable.isEmpty());
            (f.*button)->click();
        };
    };
    QString nom;
    Drive(lengthZeroThen(&TCirForm::BtnAnnuler));
    EXPECT_FALSE(SaisCir(*doc, no, nom));
    EXPECT_EQ(Read("C3").DataSais.RepereCable.text(), "W1");
    EXPECT_EQ(markOfANewCable(), "W2") << "cancelled: C3 keeps its number";
    Drive(lengthZeroThen(&TCirForm::BtnOK));
    EXPECT_TRUE(SaisCir(*doc, no, nom));
    EXPECT_EQ(Read("C3").DataSais.Longueur, 0);
    EXPECT_TRUE(Read("C3").DataSais.RepereCable.isEmpty());
    EXPECT_EQ(markOfANewCable(), "W1") << "confirmed: the number is free";
    doc->FProjectUndo->Journal().Undo(1);
    EXPECT_EQ(Read("C3").DataSais.RepereCable.text(), "W1");
    EXPECT_EQ(markOfANewCable(), "W2") << "undone: C3 holds its number again";
}

// On a screen smaller than the sheet, it fits, its buttons in view.
TEST_F(CircuitSheetWalk, OnASmallScreenTheSheetFitsWithItsButtonsInView)
{
    platform::InstallWindowScreenFit(*qApp);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    bool checked = false;
    Drive([&](TCirForm& f) {
        f.show();
        QApplication::processEvents();
        EXPECT_TRUE(screen.contains(f.frameGeometry()));
        for (QPushButton* b : {f.BtnCalcul, f.BtnOK, f.BtnAnnuler}) {
            EXPECT_TRUE(b->isVisible()) << qPrintable(b->text());
            EXPECT_TRUE(screen.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << qPrintable(b->text());
        }
        // The sheet still works: its length typed and OK.
        TypeLength(f, 45);
        f.BtnOK->click();
        checked = true;
    });
    QString nom;
    EXPECT_TRUE(SaisCir(*doc, no, nom));
    EXPECT_TRUE(checked);
    EXPECT_EQ(Read("C3").DataSais.Longueur, 45);
}

TEST_F(CircuitSheetWalk, ASheetFailingOnItsWayOutIsShownChangesNothingAndClosesItsStep)
{
    const QByteArray before = Bytes();
    const int steps = doc->FProjectUndo->Journal().ListeUndo().size();
    CircuitSheetOpener().Show = [](TProjectDocument& d, TRecCir& rec, int n, const QString&, bool& modified) -> bool {
        TCirForm form(d, nullptr);
        form.FirstInit(rec, n, false);
        TypeLength(form, 80);
        form.BtnOK->click();
        rec = form.Model().RecCir;
        modified = true;
        throw EFerError(QStringLiteral("Fiche circuit : fermeture impossible"));
    };
    QStringList shown;
    const int answer = 0;
    platform::AnswerDialogsFrom(shown, answer);
    QString nom;
    EXPECT_FALSE(SaisCir(*doc, no, nom));
    platform::DialogTestHook::reset();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front().contains("Fiche circuit : fermeture impossible")) << shown.front().toStdString();
    EXPECT_EQ(nom, "C3");
    EXPECT_TRUE(Bytes() == before);
    EXPECT_LE(doc->FProjectUndo->Journal().ListeUndo().size(), steps + 1);
    // The sheet is no longer held open: the next one opens and commits.
    Drive([](TCirForm& f) {
        TypeLength(f, 60);
        f.BtnOK->click();
    });
    EXPECT_TRUE(SaisCir(*doc, no, nom));
    EXPECT_EQ(Read("C3").DataSais.Longueur, 60);
}

TEST_F(CircuitSheetWalk, TheLockIsShownStopsTheCalculationAndIsKept)
{
    Drive([](TCirForm& f) {
        TypeLength(f, 60);
        f.BtnVerrou->click();
        EXPECT_TRUE(f.LongStyle->text().endsWith(" Circuit verrouillé.")) << f.LongStyle->text().toStdString();
        EXPECT_FALSE(f.BtnCalcul->isEnabled());
        f.BtnOK->click();
    });
    QString nom;
    EXPECT_TRUE(SaisCir(*doc, no, nom));
    EXPECT_TRUE(Read("C3").DataSais.Verrou);
    Drive([](TCirForm& f) {
        EXPECT_TRUE(f.BtnVerrou->isChecked());
        EXPECT_TRUE(f.LongStyle->text().endsWith(" Circuit verrouillé."));
        TypeLength(f, 90);
        EXPECT_EQ(f.Model().RecCir.DataSais.Longueur, 60) << "a locked circuit is not edited";
        f.BtnAnnuler->click();
    });
    EXPECT_FALSE(SaisCir(*doc, no, nom));
}

TEST_F(CircuitSheetWalk, NoSheetOpensOnANumberOutsideTheListOrWhileOneIsOpen)
{
    const int steps = doc->FProjectUndo->Journal().ListeUndo().size();
    QString nom;
    EXPECT_FALSE(SaisCir(*doc, 0, nom));
    EXPECT_FALSE(SaisCir(*doc, doc->Circuits().Count() + 1, nom));
    bool inner = true;
    Drive([&](TCirForm& f) {
        QString n2;
        inner = SaisCir(*doc, no, n2);
        f.BtnAnnuler->click();
    });
    EXPECT_FALSE(SaisCir(*doc, no, nom));
    EXPECT_FALSE(inner) << "a second sheet";
    EXPECT_LE(doc->FProjectUndo->Journal().ListeUndo().size(), steps + 1);
}

TEST_F(CircuitSheetWalk, TheUpstreamButtonValidatesTheSheetAndAsksForTheCircuitUpstream)
{
    // Opened from the quick-entry sheet.
    doc->FShowGrid = TShowVision::tvTableur;
    int sousTD1 = 0;
    for (int i = 1; i <= doc->Circuits().Count() && sousTD1 == 0; ++i)
        if (doc->Circuits().GetIdx(i)->Cir.TabAmont.text() == QLatin1String("TD1"))
            sousTD1 = i;
    ASSERT_GT(sousTD1, 0);
    const QString mark = doc->Circuits().GetIdx(sousTD1)->Repere.text();
    uint32_t asked = 0;
    QString amont, aval;
    Drive([&](TCirForm& f) {
        EXPECT_FALSE(f.BtnAmont->isEnabled()) << "TGBT is fed by the supply";
        EXPECT_FALSE(f.BtnAval->isEnabled()) << "C3 feeds no distribution";
        EXPECT_EQ(f.BtnAval->toolTip(), "Distribution aval:");
        f.BtnAnnuler->click();
    });
    QString nom;
    EXPECT_FALSE(SaisCir(*doc, no, nom));
    Drive([&](TCirForm& f) {
        amont = f.BtnAmont->toolTip();
        EXPECT_TRUE(f.BtnAmont->isEnabled());
        TypeLength(f, 55);
        f.BtnAmont->click();
        asked = f.MessageDemande();
    });
    EXPECT_TRUE(SaisCir(*doc, sousTD1, nom));
    EXPECT_EQ(asked, uint32_t(platform::WM_CIRCUIT_SHEET_UPSTREAM));
    EXPECT_EQ(amont, "Distribution amont:\nTGBT/C5");
    EXPECT_EQ(Read(mark).DataSais.Longueur, 55) << "the edit was validated";
    Drive([&](TCirForm& f) {
        aval = f.BtnAval->toolTip();
        f.BtnAval->click();
        asked = f.MessageDemande();
    });
    SaisCir(*doc, doc->Circuits().IndexOf(QStringLiteral("C5")), nom);
    EXPECT_EQ(aval, "Distribution aval:\nTD1");
    EXPECT_EQ(asked, uint32_t(platform::WM_CIRCUIT_SHEET_DOWNSTREAM));
    doc->FShowGrid = TShowVision::tvNone;
}

// F1 and "Aide" open the topic of the page shown, on a locked circuit too.
TEST_F(CircuitSheetWalk, HelpOpensTheTopicOfThePageShownLockedOrNot)
{
    QList<int> topics;
    SetHelpHandler([&](int command, int context) {
        EXPECT_EQ(command, kHelpDisplayContext);
        topics << context;
    });
    Drive([&](TCirForm& f) {
        f.show();
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(f.dxLongueur, &f1);
        f.BtnVerrouClick();
        ASSERT_TRUE(f.Model().Verrouille());
        QApplication::sendEvent(f.dxLongueur, &f1);
        f.SetActivePage(QStringLiteral("TSConformite"));
        f.BtnHelp->click();
        f.BtnAnnuler->click();
    });
    QString nom;
    SaisCir(*doc, no, nom);
    SetHelpHandler({});
    EXPECT_EQ(topics, (QList<int>{1004, 1004, 1007}));
}

// The sheet opens again as large as the user left it.
TEST_F(CircuitSheetWalk, TheSheetOpensAgainAsLargeAsItWasLeft)
{
    Drive([&](TCirForm& f) {
        f.resize(760, 540);
        f.BtnAnnuler->click();
    });
    QString nom;
    SaisCir(*doc, no, nom);
    QSize size;
    Drive([&](TCirForm& f) {
        size = f.size();
        f.BtnAnnuler->click();
    });
    SaisCir(*doc, no, nom);
    EXPECT_EQ(size, QSize(760, 540));
}

// Going to a circuit opens no sheet when the user's preference says so: the
// circuit is only made current, and its mark given back.
TEST_F(CircuitSheetWalk, GoingToACircuitOpensItsSheetOnlyWhenThePreferenceSaysSo)
{
    int sheets = 0;
    Drive([&](TCirForm& f) {
        ++sheets;
        f.BtnAnnuler->click();
    });
    const int steps = doc->FProjectUndo->Journal().ListeUndo().size();
    QString nom;
    SetAtteindreOpenDlg(false);
    EXPECT_FALSE(SaisCir(*doc, no, nom, QString(), true));
    EXPECT_EQ(sheets, 0);
    EXPECT_EQ(nom, "C3");
    EXPECT_EQ(doc->FRecFer.DonEcranCir.DataSais.RepCir.text(), "C3");
    SetAtteindreOpenDlg(true);
    EXPECT_FALSE(SaisCir(*doc, no, nom, QString(), true)) << "cancelled";
    EXPECT_EQ(sheets, 1);
    EXPECT_LE(doc->FProjectUndo->Journal().ListeUndo().size(), steps + 2) << "nothing written";
}

// The options button runs the main window's calculation-options command for
// the sheet's project, the curves window shows the circuit opened, and a
// circuit calculated to another reference hides the drop limit and the
// factors of this calculation.
TEST_F(CircuitSheetWalk, TheOptionsButtonRunsTheMainWindowsCommandAndTheCurvesWindowShowsTheCircuit)
{
    struct TServices : TMainWindowServices {
        void ExecuteCommandFor(const QString& name, TProjectDocument& sender) override
        {
            asked << name;
            from = &sender;
        }
        QStringList asked;
        TProjectDocument* from = nullptr;
    } services;
    TMainWindowServicesScope scope(&services);
    // The curves window is given the circuit the sheet opens on.
    struct TCourbes : TSelCrbFrm {
        void SetRecCir(const TRecCir& rec) override { given << rec.DataSais.RepCir.text(); }
        void SetVisible(bool value) override { visible << value; }
        QStringList given;
        QList<bool> visible;
    } courbes;
    // The main window's command "Courbes de sélectivité" is on.
    SetSelectivityCurvesShownQuery([] { return true; });
    doc->SelCrbFrm = &courbes;
    bool shown = false;
    Drive([&](TCirForm& f) {
        f.show();
        f.BoutCir->click();
        shown = f.dxDUMax->isVisible() && f.dxKN->isVisible();
        f.BtnAnnuler->click();
    });
    QString nom;
    SaisCir(*doc, no, nom);
    EXPECT_EQ(services.asked, QStringList{QStringLiteral("ActOutilOptions")});
    EXPECT_EQ(services.from, doc.get());
    EXPECT_TRUE(shown);
    doc->SelCrbFrm = nullptr;
    EXPECT_EQ(courbes.given.value(0), "C3");
    EXPECT_EQ(courbes.visible, QList<bool>{true}) << "shown after the sheet, as the command says";
    // The command off: the window is hidden after the sheet.
    SetSelectivityCurvesShownQuery([] { return false; });
    doc->SelCrbFrm = &courbes;
    Drive([&](TCirForm& f) { f.BtnAnnuler->click(); });
    SaisCir(*doc, no, nom);
    doc->SelCrbFrm = nullptr;
    SetSelectivityCurvesShownQuery({});
    EXPECT_EQ(courbes.visible, (QList<bool>{true, false}));
    TRecCir r = Read("C3");
    r.CirCalcule = TTypeCalcul::tc_AutreReferentiel;
    ASSERT_TRUE(doc->EcritCir(no, r, false, nullptr));
    Drive([&](TCirForm& f) {
        f.show();
        shown = f.dxDUMax->isVisible() || f.dxKN->isVisible();
        f.BtnAnnuler->click();
    });
    SaisCir(*doc, no, nom);
    EXPECT_FALSE(shown);
}

// The consumption class changed on the sheet reaches the other circuits of the
// board when the sheet is validated: a circuit joining a class shares its
// factors with the circuit already there, one leaving it leaves that circuit
// alone in the class, at the first rank's factor.
TEST_F(CircuitSheetWalk, AClassJoinedOrLeftOnTheSheetGivesTheOtherCircuitsOfTheClassTheirFactors)
{
    doc->FOptCalc.OptBilanPuis.TypeCoefSimult = 1;
    const QStringList lines = TClasseConso()
                                  .ListeOfClassesConso(doc.get(), QString(), 255, true, QStringLiteral("\n"), true)
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    const auto classe = int16_t(lines.first().section(QLatin1Char('='), 0, 0).toInt());
    const TypClConso c = TClasseConso().GetClConso(doc.get(), classe);
    ASSERT_NE(c.IDRec, 0);
    // Another ordinary receiver of C3's board, straight on it as C3 is.
    const TRecCir c3 = Read("C3");
    int other = 0;
    for (int i = 1; i <= doc->Circuits().Count() && other == 0; ++i) {
        TRecCir r{};
        doc->LitCir(i, r);
        const uint8_t kind = r.DataSais.TypRecepteur;
        if (i != no && kind != 6 && kind != 7 && kind != 9 && kind != 10 &&
            r.DataSais.TabAmont.text().compare(c3.DataSais.TabAmont.text(), Qt::CaseInsensitive) == 0 &&
            r.DataSais.JdbAmont.text().compare(c3.DataSais.JdbAmont.text(), Qt::CaseInsensitive) == 0)
            other = i;
    }
    ASSERT_GT(other, 0) << "C3's board feeds another receiver";
    const auto stale = [&] {
        TRecCir r{};
        doc->LitCir(other, r);
        r.DataSais.ClasseConso = classe;
        r.DataSais.KSimult = 0.123f;
        ASSERT_TRUE(doc->EcritCir(other, r, false, nullptr));
    };
    const auto factor = [&] {
        TRecCir r{};
        doc->LitCir(other, r);
        return r.DataSais.KSimult;
    };
    QString nom;
    // Joining the class of the other circuit.
    stale();
    Drive([&](TCirForm& f) {
        TConsumptionClass(f.Model()).SetClasseConso(classe);
        f.BtnOK->click();
    });
    ASSERT_TRUE(SaisCir(*doc, no, nom));
    EXPECT_EQ(Read("C3").DataSais.ClasseConso, classe);
    EXPECT_TRUE(factor() == c.Coef1 || factor() == c.Coef2) << factor();
    // Leaving it: the other circuit is alone in the class again.
    stale();
    Drive([&](TCirForm& f) {
        TConsumptionClass(f.Model()).SetClasseConso(0);
        f.BtnOK->click();
    });
    ASSERT_TRUE(SaisCir(*doc, no, nom));
    EXPECT_EQ(Read("C3").DataSais.ClasseConso, 0);
    EXPECT_FLOAT_EQ(factor(), c.Coef1);
}

// The terminal-block actions posted while the sheet is open are carried out
// when it is validated with a change, and dropped when it is cancelled.
TEST_F(CircuitSheetWalk, TheTerminalBlockActionsPostedAreCarriedOutOnOKAndDroppedOnCancel)
{
    int carried = 0;
    SetPostEditHandler(*doc, [&carried](TProjectDocument&, const std::vector<TPostedAction>& actions) {
        carried += int(actions.size());
    });
    const auto post = [this] {
        TPostedAction a;
        a.Action = TPAction::paNewBornier;
        a.OldBornierName = QStringLiteral("X1");
        PostedActions(*doc).push_back(a);
    };
    QString nom;
    Drive([&](TCirForm& f) {
        post();
        TypeLength(f, 44);
        f.BtnOK->click();
    });
    EXPECT_TRUE(SaisCir(*doc, no, nom));
    EXPECT_EQ(carried, 1);
    EXPECT_TRUE(PostedActions(*doc).empty());
    Drive([&](TCirForm& f) {
        post();
        f.BtnAnnuler->click();
    });
    EXPECT_FALSE(SaisCir(*doc, no, nom));
    EXPECT_EQ(carried, 1) << "nothing carried out on cancel";
    EXPECT_TRUE(PostedActions(*doc).empty()) << "and nothing left for a later edit";
    SetPostEditHandler(*doc, {});
}

TEST_F(CircuitSheetWalk, ThePopupMenuLocksAsTheButtonDoesAndShowsThePagesTheSheetOffers)
{
    Drive([](TCirForm& f) {
        auto* menu = dynamic_cast<TSheetPopupMenu*>(f.findChild<QObject*>(QStringLiteral("PopupMenu1Handlers")));
        ASSERT_NE(menu, nullptr);
        menu->PopupMenu1Popup();
        for (QAction* a : {menu->Couper1, menu->Copier1, menu->Coller1})
            EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
        EXPECT_FALSE(menu->Verrouiller1->isChecked());
        f.BtnVerrou->click();
        menu->PopupMenu1Popup();
        EXPECT_TRUE(menu->Verrouiller1->isChecked()) << "checked as the lock button is";
        menu->Verrouiller1->trigger();
        EXPECT_FALSE(f.BtnVerrou->isChecked());
        EXPECT_FALSE(f.Model().Verrouille()) << "the item unlocks as the button does";
        // C3 hangs on TGBT and feeds no distribution.
        EXPECT_TRUE(menu->Amont1->isEnabled());
        EXPECT_FALSE(menu->Aval1->isEnabled());
        const struct {
            QAction* item;
            const char* page;
        } pages[] = {{menu->Conformite1, "TSConformite"}, {menu->Amont1, "TSTabAmont"}, {menu->Textes1, "TSTextes"},
                     {menu->Circuits1, "TSCircuit"}};
        for (const auto& p : pages) {
            p.item->trigger();
            EXPECT_EQ(f.ActivePage(), QLatin1String(p.page)) << p.item->objectName().toStdString();
        }
        menu->Complement1->trigger();
        EXPECT_EQ(f.ActivePage(), QLatin1String("TSCircuit")) << "the page shown stays";
        f.BtnAnnuler->click();
    });
    QString nom;
    EXPECT_FALSE(SaisCir(*doc, no, nom));
}

} // namespace
} // namespace fer::test
