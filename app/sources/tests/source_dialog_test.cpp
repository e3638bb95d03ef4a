// Editing a supply: the dialog's model and its rules, the dialog filled
// from the supply, and what OK and Cancel leave in the project.
#include "sources/tests/source_calc_fixture.h"

#include "helpers/number_helpers.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "records/def_var_si.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"
#include "platform/windows/screen_fit.h"

#include "boardforms/board_form.h"
#include "controls/items_panel.h"
#include "controls/record_dataset.h"
#include "editing/recalc_marks.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace fer::calctest {
namespace {

class SourceDialog : public SourceCalc {
protected:
    void SetUp() override
    {
        SourceCalc::SetUp();
        platform::AnswerDialogsFrom(shown, answer);
        window->FSecours->FData.Repere.setText("SECOURS");
        window->FSecours->FData.Schema = 3;
        // Under the shipped standard (group A) a transformer is given by its
        // Ukr (mode 2); mode 4 is not offered there and would be replaced.
        src().FData.CaractSource = 2;
        window->FOptCalc.OptCalcProt.AutomatProt = true;
    }
    void TearDown() override
    {
        ExecGenForm = nullptr;
        platform::DialogTestHook::reset();
        SourceCalc::TearDown();
    }
    QStringList shown;
    int answer = mrNo;
};

TEST_F(SourceDialog, AReferenceTakenElsewhereIsRefused)
{
    struct Case {
        const char* typed;
        bool ok;
        const char* kept;
        const char* message;
    } cases[] = {
        {"TGBT", false, "SOURCE", "Le circuit 'TGBT' existe déjà. (C98)"},
        {"secours", false, "SOURCE", "Le circuit 'secours' existe déjà. (C98)"},
        {"   ", false, "SOURCE", ""},
        {"source", true, "source", ""},
        {" SRC\tNORD ", true, "SRC NORD", ""},
    };
    for (const Case& c : cases) {
        TGenFormModel model(src());
        QString message;
        EXPECT_EQ(model.SetRepere(c.typed, message), c.ok) << c.typed;
        EXPECT_EQ(model.Record().Repere.text(), c.kept) << c.typed;
        EXPECT_EQ(message, c.message) << c.typed;
        EXPECT_EQ(model.Modified(), c.ok) << c.typed;
    }
}

// The contents offered follow the earthing system; a value no longer
// offered is replaced by the first one that is.
TEST_F(SourceDialog, TheContentsFollowTheEarthingSystem)
{
    TGenFormModel model(src());
    ASSERT_EQ(model.Record().NatureAlim, TContenu::tc3PNT);
    model.SetSchema(1); // IT without neutral
    const std::vector<TValeurListe> permis = model.Contenus();
    EXPECT_TRUE(TGenFormModel::LibelleDe(permis, 2).isEmpty()) << "no neutral in IT without N";
    EXPECT_FALSE(TGenFormModel::LibelleDe(permis, int(model.Record().NatureAlim)).isEmpty());
    EXPECT_TRUE(model.Record().ARecalculer);
    model.SetContenu(2);
    EXPECT_NE(model.Record().NatureAlim, TContenu::tc3PNT) << "a contents not offered is refused";
    EXPECT_EQ(src().FData.Schema, 3) << "the supply is unchanged until the dialog is accepted";
}

// The dialog shows the supply; "Calculer" calculates what it holds: the
// worked transformer's 21.2 kA at the main board.
TEST_F(SourceDialog, TheDialogShowsTheSupplyAndCalculatesIt)
{
    src().PrepareStandAloneCalcul();
    TGenForm form(src());
    form.FirstInit();
    EXPECT_EQ(form.Repere()->text(), "SOURCE");
    EXPECT_EQ(form.Nature()->currentText(), "Transformateur HT/BT");
    EXPECT_EQ(form.Schema()->currentText(), "TN");
    EXPECT_EQ(form.Contenu()->currentText(), "3P+N+PE");
    EXPECT_EQ(form.Liaison()->currentText(), "Câbles unipolaires");
    form.BtnCalculClick();
    const QStringList lignes = [&] {
        QStringList l;
        for (int i = 0; i < form.ResultatsListe()->count(); ++i)
            l << form.ResultatsListe()->item(i)->text();
        return l;
    }();
    EXPECT_TRUE(lignes.contains("Ik3 Max au tableau : 21.16 kA")) << qPrintable(lignes.join("\n"));
    EXPECT_TRUE(lignes.contains("Source calculée")) << qPrintable(shown.join("\n"));
}

// "Calculer" shows on the main board's pages what the calculation gave the
// board (its fault currents at once, not after the dialog is opened again),
// and OK keeps them.
TEST_F(SourceDialog, TheBoardsPagesShowTheFaultCurrentsTheCalculationGave)
{
    src().PrepareStandAloneCalcul();
    src().FTabAval.NSData.ICCMaxTabTriN = 0;
    TGenForm form(src());
    form.FirstInit();
    auto* board = form.findChild<TTabForm*>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->DataTab.NSData.ICCMaxTabTriN, 0.0f);
    form.BtnCalculClick();
    const float ik3 = src().FTabAval.NSData.ICCMaxTabTriN;
    EXPECT_NEAR(ik3, 21160.0f, 10.0f); // the 21.16 kA of the results list
    EXPECT_EQ(board->DataTab.NSData.ICCMaxTabTriN, ik3);
    EXPECT_FLOAT_EQ(float(board->Dataset().FieldByName(QStringLiteral("ICCMaxTabTriN")).AsFloat()), ik3);
    ASSERT_TRUE(form.BtnOKClick());
    EXPECT_EQ(src().FTabAval.NSData.ICCMaxTabTriN, ik3);
}

// In a French interface the dialog's figures read with the decimal comma:
// the worked transformer's uk 4 % and Pkrt 6.5 kW, its 21.2 kA at the main
// board, the temperature factor 1 at the link's 30 °C.
TEST_F(SourceDialog, InAFrenchInterfaceTheFiguresReadWithTheDecimalComma)
{
    SetShownDecimalSeparator(QLatin1Char(','));
    struct Restore {
        ~Restore() { SetShownDecimalSeparator(QChar()); }
    } restore;
    src().PrepareStandAloneCalcul();
    TGenForm form(src());
    form.FirstInit();
    form.BtnCalculClick();
    const auto field = [&](const char* name) {
        auto* e = form.findChild<QLineEdit*>(QLatin1String(name));
        return e ? e->text() : QStringLiteral("(absent)");
    };
    const auto listed = [&](const QString& start) {
        for (int i = 0; i < form.ResultatsListe()->count(); ++i)
            if (form.ResultatsListe()->item(i)->text().startsWith(start))
                return form.ResultatsListe()->item(i)->text();
        return QStringLiteral("(absent)");
    };
    const struct {
        const char* what;
        QString shown;
        QString expected;
    } cases[] = {
        {"Ukr", field("dxUccOuXd"), "4,00"},
        {"PkrT", field("dxPkrT"), "6,50"},
        {"Ik3 Max", listed("Ik3 Max au tableau"), "Ik3 Max au tableau : 21,16 kA"},
        {"ΔU", listed("ΔU au tableau"), QString()},
        {"KTG", form.Model().TexteKTG(), QString()},
    };
    for (const auto& c : cases) {
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(c.shown.toStdString(), c.expected.toStdString()) << c.what;
        }
        EXPECT_FALSE(c.shown.contains(u'.')) << c.what << ": " << qPrintable(c.shown);
        EXPECT_NE(c.shown, QStringLiteral("(absent)")) << c.what;
    }
    EXPECT_TRUE(form.Model().TexteKTG().startsWith(QStringLiteral("1,00"))) << qPrintable(form.Model().TexteKTG());
}

// OK: the record goes back into the project, the main board follows the
// new reference; the calculation is offered and, answered No, not run.
TEST_F(SourceDialog, AnAcceptedEditIsWrittenBack)
{
    ASSERT_TRUE(Calcule());
    ExecGenForm = [](TGenForm& form) {
        QString message;
        form.Model().SetRepere("SRC1", message);
        form.Model().SetLongueur(20);
        return true;
    };
    QStringList resultats;
    window->Views.ShowResults = [&resultats](const TRecCir& rec) { resultats << rec.DataSais.RepCir.text(); };
    EXPECT_TRUE(src().Show(false));
    window->Views.ShowResults = nullptr;
    EXPECT_EQ(resultats, QStringList{"SOURCE"}) << "the results window shows the supply's link";
    EXPECT_EQ(src().FData.Repere.text(), "SRC1");
    EXPECT_EQ(src().FData.LTRTGBT, 20);
    EXPECT_TRUE(src().FData.ARecalculer) << "not calculated: the question answered No";
    EXPECT_EQ(shown.filter("La source a été modifiée.").size(), 1) << qPrintable(shown.join("\n"));
    EXPECT_EQ(MainBoard().TabData.CircAmontN.text(), "SRC1");
    EXPECT_TRUE(window->FRecFer.DonEcranCir.DataSais.RepCir.isEmpty()) << "the work circuit is left";
}

// "Calculer" then OK, on a project whose main board is still to calculate,
// as a new project's is: the marks the written supply leaves on its board
// do not mark the supply itself again, and the dialog opened once more
// says "Calculée" (its Calculer button off) while nothing has changed.
TEST_F(SourceDialog, OkAfterCalculerLeavesTheSupplyCalculated)
{
    // The marks walked as the project window walks them.
    window->EditServices.DistribARecalc = [this](const QString& tab, const QString& aval, bool, uint8_t modeCir) {
        window->FDistribARecalculer = true;
        QString erreur;
        DistribARecalc(*window, tab, aval, modeCir, false, erreur, false);
        return erreur;
    };
    TRecTab board = MainBoard();
    board.HorsData.ErroneTab = 16; // a new board, never calculated
    window->EcritTabKan("TGBT", TTRec::from(board));
    ASSERT_NE(MainBoard().HorsData.ErroneTab, 0);
    ExecGenForm = [](TGenForm& form) {
        form.BtnCalculClick();
        return true;
    };
    EXPECT_TRUE(src().Show(false));
    EXPECT_FALSE(src().FData.ARecalculer) << qPrintable(shown.join("\n"));
    QString etat;
    bool calculer = true;
    ExecGenForm = [&](TGenForm& form) {
        etat = form.findChild<QLabel*>(QStringLiteral("Image1"))->text();
        calculer = form.findChild<QPushButton*>(QStringLiteral("BtnCalcul"))->isEnabled();
        return false;
    };
    EXPECT_FALSE(src().Show(false));
    EXPECT_EQ(etat.toStdString(), "Calculée");
    EXPECT_FALSE(calculer);
    window->EditServices.DistribARecalc = nullptr;
}

// A new reference rebuilds the tree; the same one in another case does not.
TEST_F(SourceDialog, ARenameRebuildsTheTreeUnlessOnlyItsCaseChanges)
{
    struct Case {
        const char* nom;
        int rebuilt;
    } cases[] = {{"source", 0}, {"SRC2", 1}};
    for (const Case& c : cases) {
        int rebuilt = 0;
        window->RebuildTreeView = [&rebuilt] { ++rebuilt; };
        ExecGenForm = [&c](TGenForm& form) {
            QString message;
            form.Model().SetRepere(c.nom, message);
            return true;
        };
        EXPECT_TRUE(src().Show(false));
        EXPECT_EQ(src().FData.Repere.text(), c.nom);
        EXPECT_EQ(rebuilt, c.rebuilt) << c.nom;
        window->RebuildTreeView = nullptr;
        src().FData.Repere.setText("SOURCE");
    }
}

// The normal supply written back gives the backup supply its standard and
// installation method, and leaves it to recalculate.
TEST_F(SourceDialog, TheBackupFollowsTheNormalSuppliesStandard)
{
    TSource& b = *window->FSecours;
    b.FData.NameNorme.setText("AUTRE");
    b.FData.PoseG.setText("E");
    b.FData.ARecalculer = false;
    src().FData.NameNorme.setText("C1510002");
    ExecGenForm = [](TGenForm& form) {
        form.Model().SetLongueur(11);
        return true;
    };
    EXPECT_TRUE(src().Show(false));
    EXPECT_EQ(b.FData.NameNorme.text(), "C1510002");
    EXPECT_EQ(b.FData.PoseG.text(), "F");
    EXPECT_TRUE(b.FData.ARecalculer);
}

// Answered Yes, the supply is calculated when the dialog closes.
TEST_F(SourceDialog, TheCalculationOfferedAtTheCloseRuns)
{
    answer = mrYes;
    ExecGenForm = [](TGenForm& form) {
        form.Model().SetLongueur(12);
        return true;
    };
    EXPECT_TRUE(src().Show(false));
    EXPECT_FALSE(src().FData.ARecalculer) << qPrintable(shown.join("\n"));
    EXPECT_GT(MainBoard().NSData.ICCMaxTabTriN, 20e3);
    EXPECT_LT(MainBoard().NSData.ICCMaxTabTriN, 21.16e3) << "a longer link";
}

TEST_F(SourceDialog, CancelLeavesTheSupplyAsItWas)
{
    const TRecSource before = src().FData;
    ExecGenForm = [](TGenForm& form) {
        form.Model().SetTension(230);
        return false;
    };
    EXPECT_FALSE(src().Show(false));
    EXPECT_EQ(std::memcmp(&before, &src().FData, sizeof before), 0);
    EXPECT_EQ(MainBoard().TabData.RepTab.text(), "TGBT");
    EXPECT_TRUE(shown.isEmpty()) << qPrintable(shown.join("\n"));
}

// A new backup supply cancelled leaves no backup: no reference, no copies.
TEST_F(SourceDialog, ANewBackupCancelledLeavesNoBackup)
{
    TSource& b = *window->FSecours;
    ExecGenForm = [](TGenForm&) { return false; };
    EXPECT_FALSE(b.Show(true));
    EXPECT_TRUE(b.FData.Repere.isEmpty());
    EXPECT_TRUE(b.FTabAval.TabData.RepTab.isEmpty());
    EXPECT_TRUE(b.FSaveData.Repere.isEmpty());
}

// Without a display nothing can answer the window: an existing supply is
// left as it is, a new one keeps its defaults.
TEST_F(SourceDialog, WithoutADisplayNoWindowOpens)
{
    const TRecSource before = src().FData;
    EXPECT_FALSE(src().Show(false));
    EXPECT_EQ(std::memcmp(&before, &src().FData, sizeof before), 0);
    EXPECT_FALSE(window->FSecours->Show(true)) << "no backup made without its dialog";
    src().FData.Repere.clear();
    EXPECT_TRUE(src().Show(true)) << "a new project's supply with its defaults";
    EXPECT_EQ(src().FData.Repere.text(), "SOURCE");
}


// The project's automatic protection choice is off while the dialog is
// open and back after it, however the dialog ends.
TEST_F(SourceDialog, TheAutomaticChoiceIsSuspendedWhileTheDialogIsOpen)
{
    enum class Fin { Ok, Cancel, Exception };
    for (Fin fin : {Fin::Ok, Fin::Cancel, Fin::Exception}) {
        window->FOptCalc.OptCalcProt.AutomatProt = true;
        bool pendant = true;
        ExecGenForm = [&](TGenForm&) {
            pendant = window->FOptCalc.OptCalcProt.AutomatProt;
            if (fin == Fin::Exception)
                throw std::runtime_error("interrupted");
            return fin == Fin::Ok;
        };
        if (fin == Fin::Exception) {
            EXPECT_THROW(src().Show(false), std::runtime_error);
        } else {
            EXPECT_EQ(src().Show(false), fin == Fin::Ok);
        }
        EXPECT_FALSE(pendant) << int(fin);
        EXPECT_TRUE(window->FOptCalc.OptCalcProt.AutomatProt) << int(fin);
    }
}

// OK without a power keeps the dialog open and says why, for every nature
// that needs one.
TEST_F(SourceDialog, OkWithoutAPowerSaysWhy)
{
    for (uint8_t nature : {uint8_t(1), uint8_t(2), uint8_t(5), uint8_t(9), uint8_t(10)}) {
        shown.clear();
        src().FData.NatSource = nature;
        src().FData.PSource = 0;
        TGenForm form(src());
        form.FirstInit();
        form.Puissance()->setEditText("0");
        EXPECT_FALSE(form.BtnOKClick()) << int(nature);
        EXPECT_EQ(shown.filter("La puissance de la source n'est pas définie").size(), 1) << int(nature);
    }
    // Through the supply: the refused OK ends as a Cancel, nothing written.
    src().FData = Transformer630();
    src().FData.CaractSource = 2;
    src().FData.NatSource = 9;
    src().FData.PSource = 0;
    const TRecSource before = src().FData;
    ExecGenForm = [](TGenForm&) { return true; };
    EXPECT_FALSE(src().Show(false));
    EXPECT_EQ(std::memcmp(&before, &src().FData, sizeof before), 0);
}

// A source given by R and X: OK closes with its impedances; Cancel copies nothing.
TEST_F(SourceDialog, AnUpstreamBoardByRAndX)
{
    TRecSource& r = src().FData;
    r.NatSource = 4;
    r.PSource = 0;
    r.ImpedGforce = true;
    r.R0PhPhG = r.R1PhPhG = 0.001f;
    r.XPhPhG = r.XPhG = 0.004f;
    r.R0PhNG = r.R1PhNG = 0.002f;
    r.XPhNG = r.XPhNGMin = 0.004f;
    r.R0PhPeG = r.R1PhPeG = 0.002f;
    r.XPhPeG = r.XPhPeMinG = 0.004f;
    const TRecSource before = r;
    ExecGenForm = [](TGenForm& form) {
        form.Model().SetLongueur(30);
        return false;
    };
    EXPECT_FALSE(src().Show(false));
    EXPECT_EQ(std::memcmp(&before, &src().FData, sizeof before), 0);
    EXPECT_TRUE(shown.isEmpty()) << qPrintable(shown.join("\n"));

    TGenForm form(src());
    form.FirstInit();
    form.Puissance()->setEditText("");
    EXPECT_TRUE(form.BtnOKClick()) << qPrintable(shown.join("\n"));
}

// The navigator of a transformer under the shipped standard: its pages and
// the main board's, never "Tableau aval" itself.
// The first dialog of every new project on a screen smaller than it: it fits,
// its pages scroll and its buttons stay in view.
TEST_F(SourceDialog, OnASmallScreenItFitsWithItsButtonsInView)
{
    platform::InstallWindowScreenFit(*qApp);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    TGenForm form(src());
    form.FirstInit();
    ASSERT_GT(form.sizeHint().height(), screen.height()) << "the dialog asks for more than the screen";
    form.show();
    QApplication::processEvents();
    EXPECT_TRUE(screen.contains(form.frameGeometry()));
    for (const char* name : {"BtnOK", "BtnCancel", "BtnCalcul"}) {
        auto* button = form.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isVisible()) << name;
        EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()))) << name;
    }
    // The pages are still the dialog's own: the navigator shows them.
    ASSERT_TRUE(form.SelectionneItem(1));
    EXPECT_EQ(form.PCGen()->currentWidget()->objectName(), "TSSource");
    form.close();
}

TEST_F(SourceDialog, TheNavigatorListsThePagesAndTheBoards)
{
    TGenForm form(src());
    form.FirstInit();
    const QStringList items = form.ItemsNavigateur();
    ASSERT_GE(items.size(), 4) << qPrintable(items.join(", "));
    EXPECT_EQ(items.mid(0, 3), (QStringList{"Réseau HT", "Source", "Complément"}));
    for (const char* absent : {"Critique/Sécurité", "Pertes Joule", "Tableau aval"})
        EXPECT_FALSE(items.contains(absent)) << absent;
    ASSERT_TRUE(form.FormTableau());
    QTabWidget* board = form.FormTableau()->PageControl;
    EXPECT_EQ(items.at(3), board->tabText(0)) << "the main board's first page";
    // A board page shows "Tableau aval" with that page; the selection survives the rebuild.
    ASSERT_TRUE(form.SelectionneItem(3));
    EXPECT_EQ(form.PCGen()->currentWidget()->objectName(), "TSTabAval");
    EXPECT_EQ(board->currentIndex(), 0);
    EXPECT_EQ(form.ItemsPanel()->ItemIndex(), 3);
    ASSERT_TRUE(form.SelectionneItem(1));
    EXPECT_EQ(form.PCGen()->currentWidget()->objectName(), "TSSource");

    // A generator under a standard of the safety supplies.
    window->FRecCan.DefVar.CODE_NORME = 104;
    src().FData.NatSource = 2;
    TGenForm groupe(src());
    groupe.FirstInit();
    EXPECT_EQ(groupe.ItemsNavigateur().mid(0, 3), (QStringList{"Source", "Complément", "Critique/Sécurité"}));
}

// The pages' context menu: the calculation (not on a locked supply), the
// visible pages by their captions, the one shown checked; an item shows its
// page with the navigator on it.
TEST_F(SourceDialog, TheContextMenuGoesToThePages)
{
    for (bool verrou : {false, true}) {
        src().FData.Verrou = verrou;
        TGenForm form(src());
        form.FirstInit();
        QMenu* menu = form.PopupMenu1();
        form.PopupMenu1Popup();
        const auto action = [menu](const char* name) { return menu->findChild<QAction*>(name); };
        EXPECT_EQ(action("Calculer1")->isEnabled(), !verrou);
        EXPECT_EQ(action("RseauHT1")->text(), "Réseau HT");
        EXPECT_TRUE(action("RseauHT1")->isVisible());
        EXPECT_EQ(action("Src")->text(), "Source");
        EXPECT_TRUE(action("Src")->isChecked());
        EXPECT_EQ(action("Impdances1")->text(), "Complément");
        ASSERT_TRUE(form.FormTableau());
        EXPECT_EQ(action("TableauAval1")->text(),
                  form.FormTableau()->PageControl->tabText(form.FormTableau()->PageControl->indexOf(
                      form.FormTableau()->TSTableau)));
        action("Impdances1")->trigger();
        EXPECT_EQ(form.PCGen()->currentWidget()->objectName(), "TSImpedances");
        EXPECT_EQ(form.ItemsPanel()->ItemIndex(), form.IndexItemActif());
        EXPECT_EQ(form.ItemsNavigateur().at(form.IndexItemActif()), "Complément");
        action("TableauAval1")->trigger();
        EXPECT_EQ(form.PCGen()->currentWidget()->objectName(), "TSTabAval");
        EXPECT_EQ(form.FormTableau()->PageControl->currentWidget(), form.FormTableau()->TSTableau);
        form.PopupMenu1Popup();
        EXPECT_TRUE(action("TableauAval1")->isChecked());
        EXPECT_FALSE(action("Src")->isChecked());
        EXPECT_EQ(form.ItemsPanel()->Objects(form.IndexItemActif()), form.FormTableau()->TSTableau);
    }
    // Without an HV network the page has no item either.
    src().FData.Verrou = false;
    src().FData.NatSource = 2;
    TGenForm groupe(src());
    groupe.FirstInit();
    groupe.PopupMenu1Popup();
    EXPECT_FALSE(groupe.PopupMenu1()->findChild<QAction*>("RseauHT1")->isVisible());
}

// The standard's button: a long list is chosen in the grid, which gets the
// standards of the nature with the supply's focused; its choice is the
// standard's change. A short list drops down as it is.
TEST_F(SourceDialog, TheStandardsGridChooser)
{
    QStringList noms;
    QString focus;
    std::function<void(const QString&)> choisit;
    int creations = 0;
    CreeChoixNormeSource = [&](QWidget* parent, const QStringList&, const QStringList& n, const QStringList&,
                               const QString& nom, std::function<void(const QString&)> c, std::function<void()>) {
        ++creations;
        noms = n;
        focus = nom;
        choisit = std::move(c);
        return new QWidget(parent);
    };
    src().FData.NameNorme.setText("C1510002");
    // The shipped standards and their tables, with ten more standards.
    const QString stage = QStringLiteral(FERLAN_STAGE_DIR) + "/share/ferlan/Config/";
    QTemporaryDir config;
    for (const char* f : {"C1510002.cof", "C1510002.dat", "C1510002.pse", "CEI60364.cof", "CEI60364.dat",
                          "CEI60364.pse"})
        ASSERT_TRUE(QFile::copy(stage + f, config.filePath(f))) << f;
    QFile shipped(stage + "Normes.nrm");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray records = shipped.readAll();
    ASSERT_GE(records.size(), qsizetype(sizeof(TDefVarSi)));
    QByteArray longue = records.left(records.size() / qsizetype(sizeof(TDefVarSi)) * qsizetype(sizeof(TDefVarSi)));
    for (int i = 0; i < 10; ++i) {
        TDefVarSi r{};
        std::memcpy(&r, records.constData(), sizeof r);
        r.NORME.setText(QString("ESSAI%1").arg(i));
        longue.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    QFile nrm(config.filePath("Normes.nrm"));
    ASSERT_TRUE(nrm.open(QIODevice::WriteOnly));
    nrm.write(longue);
    nrm.close();
    for (bool longueListe : {false, true}) {
        creations = 0;
        TGenForm form(src());
        form.FirstInit();
        if (longueListe)
            form.Model().SetDossierConfiguration(config.path() + "/");
        auto* bouton = form.findChild<QToolButton*>("dxMRUNorme");
        ASSERT_TRUE(bouton);
        EXPECT_EQ(form.Model().ChoixNormeEnGrille(), longueListe);
        bouton->click();
        if (!longueListe) {
            EXPECT_EQ(creations, 0) << "a short list drops down as it is";
            continue;
        }
        ASSERT_EQ(creations, 1);
        EXPECT_EQ(noms, form.Model().NormesValeurs());
        EXPECT_TRUE(noms.contains("ESSAI9"));
        EXPECT_EQ(focus, "C1510002");
        ASSERT_TRUE(form.PopupNormes());
        EXPECT_TRUE(form.PopupNormes()->isVisible());
        bouton->click();
        EXPECT_EQ(creations, 1) << "the grid is made once";
        ASSERT_TRUE(noms.contains("CEI60364")) << qPrintable(noms.join(","));
        answer = mrOk;
        choisit("CEI60364");
        EXPECT_FALSE(form.PopupNormes()->isVisible());
        EXPECT_EQ(form.Model().Record().NameNorme.text(), "CEI60364");
    }
    CreeChoixNormeSource = nullptr;
}

// The link's factors on the page: the temperature factor shows the ambient
// temperature it stands for and is asked from it; the loaded neutral's Kn.
TEST_F(SourceDialog, TheLinksCorrectionFactors)
{
    TGenForm form(src());
    form.FirstInit();
    auto* ktg = form.findChild<QLineEdit*>("dxKTG");
    ASSERT_TRUE(ktg);
    EXPECT_EQ(ktg->text(), form.Model().TexteKTG());
    EXPECT_TRUE(ktg->text().endsWith("°C)")) << qPrintable(ktg->text());
    platform::DialogTestHook::push(platform::DialogAnswer{mrOk, std::nullopt, QStringLiteral("40")});
    form.findChild<QToolButton*>("dxKTGButton")->click();
    EXPECT_TRUE(form.Model().Record().KTGForce);
    EXPECT_LT(form.Model().Record().KTG, 1.0f);
    EXPECT_TRUE(ktg->text().endsWith("(40°C)")) << qPrintable(ktg->text());
    EXPECT_TRUE(form.findChild<QCheckBox*>("dxKTGforce")->isChecked());
    // Unforced, the factor is 1 again.
    form.findChild<QCheckBox*>("dxKTGforce")->click();
    EXPECT_FLOAT_EQ(form.Model().Record().KTG, 1.0f);
    auto* ne = form.findChild<QCheckBox*>("dxIsNeCharge");
    ASSERT_TRUE(ne);
    ne->click();
    EXPECT_TRUE(form.Model().Record().IsNeCharge);
    EXPECT_NE(form.findChild<QLineEdit*>("dxKNeuCharge")->text(), "1.00");
}

// A locked supply, or a project that may not be modified: the editors take
// no click, and no key but Enter, Escape and F1.
TEST_F(SourceDialog, ALockedSupplyFiltersKeysAndClicks)
{
    enum class Verrou { Source, LectureSeule };
    for (Verrou v : {Verrou::Source, Verrou::LectureSeule}) {
        src().FData.Verrou = v == Verrou::Source;
        window->FLectureSeule = v == Verrou::LectureSeule;
        TGenForm form(src());
        form.FirstInit();
        form.show();
        EXPECT_TRUE(form.Model().Verrouille());
        QLineEdit* repere = form.Repere();
        QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "A");
        QApplication::sendEvent(repere, &a);
        EXPECT_EQ(repere->text(), "SOURCE") << int(v);
        auto* fs = form.findChild<QCheckBox*>("IbForce1");
        ASSERT_TRUE(fs);
        const bool avant = fs->isChecked();
        const QPointF centre(fs->rect().center());
        QMouseEvent press(QEvent::MouseButtonPress, centre, fs->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, fs->mapToGlobal(centre), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(fs, &press);
        QApplication::sendEvent(fs, &release);
        EXPECT_EQ(fs->isChecked(), avant) << int(v);
        EXPECT_EQ(form.Model().Record().IBForce, avant) << int(v);
        if (v == Verrou::LectureSeule) {
            EXPECT_TRUE(form.Model().Record().Verrou) << "a read-only project opens its supply locked";
            EXPECT_FALSE(form.findChild<QWidget*>("BtnVerrou")->isEnabled());
        }
        EXPECT_FALSE(form.findChild<QWidget*>("BtnCalcul")->isEnabled());
    }
    window->FLectureSeule = false;
    src().FData.Verrou = false;
    // Unlocked, the same key and click reach the editors.
    TGenForm form(src());
    form.FirstInit();
    form.show();
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "A");
    QApplication::sendEvent(form.Repere(), &a);
    EXPECT_EQ(form.Repere()->text(), "SOURCEA");
}

// A user's walk: natures changed and back, the oversizing box of an upstream
// board, the power typed, OK.
TEST_F(SourceDialog, AUserWalksTheDialog)
{
    ExecGenForm = [this](TGenForm& form) {
        form.show();
        auto* ib = form.findChild<QCheckBox*>("IbForce1");
        EXPECT_FALSE(ib->isEnabled()) << "the oversizing box is an upstream board's";
        QComboBox* nature = form.Nature();
        const auto choisit = [&](int code) {
            nature->setCurrentIndex(nature->findData(code));
            emit nature->activated(nature->currentIndex());
        };
        choisit(2);
        EXPECT_EQ(form.Model().Record().NatSource, 2);
        EXPECT_TRUE(form.findChild<QWidget*>("dxXo")->isVisibleTo(&form));
        choisit(3);
        EXPECT_FALSE(form.findChild<QWidget*>("PnlLiaison")->isVisibleTo(&form)) << "no link for an upstream board";
        const uint8_t coef = form.Model().Record().CoefDes;
        EXPECT_TRUE(ib->isEnabled());
        ib->click();
        EXPECT_TRUE(form.Model().Record().IBForce);
        EXPECT_EQ(form.Model().Record().KDesequil, 0.8);
        EXPECT_EQ(form.Model().Record().CoefDes, coef) << "the oversizing box leaves Fs's code alone";
        choisit(1);
        // Back from an upstream nature: the defaults of a supply with a link.
        const TRecSource& r = form.Model().Record();
        EXPECT_EQ(r.CaractSource, 1);
        EXPECT_EQ(r.PSource, 0);
        EXPECT_EQ(r.NbSources, 1);
        EXPECT_EQ(r.LTRTGBT, 10);
        EXPECT_EQ(r.LiaisonTrTGBT, TLiaison::tlCable);
        EXPECT_EQ(r.CabMode, TModePol::UNI_Trefle);
        form.Puissance()->setEditText("630");
        emit form.Puissance()->lineEdit()->editingFinished();
        EXPECT_EQ(form.Model().Record().PSource, 630);
        EXPECT_NEAR(form.Model().RecordHT().IbTrHT, 18.19, 0.01) << "630 kVA under 20 kV";
        return true;
    };
    EXPECT_TRUE(src().Show(false)) << qPrintable(shown.join("\n"));
    EXPECT_EQ(src().FData.PSource, 630);
    EXPECT_TRUE(src().FData.IBForce);
}


// The backup supply's board: a name no board has is asked as a new board.
TEST_F(SourceDialog, TheBackupIsAttachedToTheBoardChosen)
{
    struct Case {
        const char* typed;
        bool answer;
        const char* question;
        bool changed;
        const char* board;
        uint8_t mode;
    } cases[] = {
        {"TGBS2", true, "Raccorder le tableau TGBS2 (Nouveau tableau) au réseau secours ?", true, "TGBS2", 3},
        {"TGBS3 (Nouveau tableau)", true, "Raccorder le tableau TGBS3 (Nouveau tableau) au réseau secours ?", true,
         "TGBS3", 3},
        {"tgbt", false, "Raccorder le tableau tgbt au réseau secours ?", false, "", 0},
        {"TGBT", true, "Raccorder le tableau TGBT au réseau secours ?", true, "TGBT", 2},
    };
    for (const Case& c : cases) {
        TSource& b = *window->FSecours;
        b.FTabAval = TRecTab{};
        b.FNumTableau = 0;
        TGenFormModel model(b);
        QStringList questions;
        QString message;
        const bool changed = model.RaccordeTableau(
            c.typed,
            [&](const QString& q) {
                questions << q;
                return c.answer;
            },
            message);
        EXPECT_EQ(questions, QStringList{c.question}) << c.typed;
        EXPECT_EQ(changed, c.changed) << c.typed;
        EXPECT_TRUE(message.isEmpty()) << c.typed;
        EXPECT_EQ(b.FTabAval.TabData.RepTab.text(), c.board) << c.typed;
        if (c.changed) {
            EXPECT_EQ(model.ModeCir(), c.mode) << c.typed;
            EXPECT_EQ(b.FTabAval.HorsData.ModeTab, c.mode) << c.typed;
            EXPECT_EQ(b.FTabAval.TabData.CircAmontS.text(), "SECOURS") << c.typed;
            if (c.mode == 3) {
                EXPECT_EQ(b.FTabAval.TabData.ProtTabN, 15) << c.typed;
            } else {
                EXPECT_EQ(b.FTabAval.TabData.CircAmontN.text(), "SOURCE") << "the normal side stays";
            }
        }
    }
}


// A main board whose UPS lacks its data: the calculation says so, naming the board.
TEST_F(SourceDialog, AnIncompleteUpsIsNamedByItsBoard)
{
    src().FTabAval.HorsData.ASI_Oui = true;
    src().FTabAval.TabData.RepTab.setText("TGBT");
    src().FAsiAval = TRecASI{};
    TGenForm form(src());
    form.FirstInit();
    EXPECT_EQ(form.Model().AvertissementAsi(),
              "Les données de l'ASI du réseau TGBT sont incomplètes. Vérifiez les données.");
    form.BtnCalculClick();
    EXPECT_EQ(shown.filter("Les données de l'ASI du réseau TGBT sont incomplètes.").size(), 1)
        << qPrintable(shown.join("\n"));
}


// The counts of sources in parallel keep minimum ≤ maximum ≤ installed.
TEST_F(SourceDialog, TheSourceCountsStayConsistent)
{
    TGenFormModel model(src());
    QString message;
    model.SetNbSourceMax(3);
    EXPECT_EQ(model.Record().NbSourceMax, 3);
    EXPECT_EQ(model.Record().NbSources, 3) << "the installed sources follow the maximum";
    model.SetNbSourceMin(3, message);
    EXPECT_TRUE(message.isEmpty());
    model.SetNbSourceMax(2);
    EXPECT_EQ(model.Record().NbSourceMin, 1) << "a maximum below the minimum sets the minimum to 1";
    model.SetNbSourceMin(4, message);
    EXPECT_EQ(model.Record().NbSourceMax, 4);
    EXPECT_EQ(message, "Le nombre de sources mini est supérieur à 1. Assurez-vous que cette configuration est correcte.");
    model.SetNbSources(2);
    EXPECT_EQ(model.Record().NbSourceMax, 2);
    EXPECT_EQ(model.Record().NbSourceMin, 2);
}

TEST_F(SourceDialog, TheSafetySupplyAndTheHarmonicClass)
{
    TGenFormModel model(src());
    model.SetVitalAlimSecours(1);
    EXPECT_EQ(model.Record().VitalDureeFonct, 60) << "a replacement supply without a duration gets an hour";
    model.SetVitalDureeFonct(90);
    EXPECT_EQ(model.Record().VitalDureeFonct, 90);
    model.SetVitalAlimSecours(0);
    EXPECT_EQ(model.Record().VitalDureeFonct, 0);
    model.SetVitalDureeFonct(30);
    EXPECT_EQ(model.Record().VitalDureeFonct, 0) << "no duration without a safety supply";

    // Classes 4 and 5 are those of the standards that give a harmonic rate.
    window->FRecCan.DefVar.CODE_NORME = 122;
    src().FData.TauxHarmo = 40;
    TGenFormModel h(src());
    h.SetTypeHarmoniq(5);
    EXPECT_EQ(h.Record().TauxHarmo, 0);
    EXPECT_EQ(h.TauxHarmoMin(), 46);
    h.SetTypeHarmoniq(2);
    EXPECT_EQ(h.TauxHarmoMin(), 34);
}

TEST_F(SourceDialog, TheHVThresholdsKeepTheirOrder)
{
    TGenFormModel model(src());
    model.SetSeuilsHT(1000, 0.1f, 400, 0.5f);
    struct Case {
        const char* name;
        float iMax, tMax, iMin, tMin;
        float iMaxApres, tMaxApres, iMinApres, tMinApres;
    } cases[] = {
        {"I> typed above I>> raises I>>", 1000, 0.1f, 1200, 0.5f, 1200, 0.1f, 1200, 0.5f},
        {"I>> typed below I> lowers I>", 800, 0.1f, 1200, 0.5f, 800, 0.1f, 800, 0.5f},
        {"T>> typed above T> raises T>", 800, 0.7f, 800, 0.5f, 800, 0.7f, 800, 0.7f},
        {"T> typed below T>> lowers T>>", 800, 0.7f, 800, 0.3f, 800, 0.3f, 800, 0.3f},
    };
    for (const Case& c : cases) {
        model.SetSeuilsHT(c.iMax, c.tMax, c.iMin, c.tMin);
        const TRecProtHT& p = model.RecordHT().ProtHT;
        EXPECT_FLOAT_EQ(p.SeuilIHTMax, c.iMaxApres) << c.name;
        EXPECT_FLOAT_EQ(p.SeuilTHTMax, c.tMaxApres) << c.name;
        EXPECT_FLOAT_EQ(p.SeuilIHTMin, c.iMinApres) << c.name;
        EXPECT_FLOAT_EQ(p.SeuilTHTMin, c.tMinApres) << c.name;
    }
}

// TT keeps no earth network; a phase-neutral supply changing earthing warns
// of its polarity.
TEST_F(SourceDialog, AnEarthingSystemChange)
{
    src().FData.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_MesureTe;
    TGenFormModel model(src());
    QString message;
    model.SetSchema(2, message);
    EXPECT_EQ(model.Record().ReseauTerre.TypeResTerre, TTypeReseauTerre::rt_SansResTe);
    EXPECT_TRUE(message.isEmpty()) << qPrintable(message);

    src().FData.NatureAlim = TContenu::tcPNT;
    src().FData.INTransfo = 100;
    TGenFormModel pn(src());
    pn.SetSchema(1, message);
    EXPECT_TRUE(message.startsWith("Le passage en IT sans N modifie la polarité de la source.")) << qPrintable(message);
}


// The transformer from the shipped catalogue: 630 kVA of Transfos.ztr, oil,
// 410 V at no load; under 250 MVA upstream, TGBT's 21.5 kA.
TEST_F(SourceDialog, ATransformerFromTheCatalogue)
{
    src().PrepareStandAloneCalcul();
    TGenForm form(src());
    form.FirstInit();
    TGenFormModel& m = form.Model();
    QString message;
    m.SetCaractSource(1, message);
    EXPECT_TRUE(message.isEmpty()) << qPrintable(message);
    EXPECT_EQ(m.Record().CaractSource, 1);
    EXPECT_EQ(m.Record().FichierSource.text(), "Transfos.ztr");
    EXPECT_EQ(m.Record().TechnoTransfo, 1) << "oil";
    EXPECT_EQ(m.Record().PSource, 630);
    EXPECT_NEAR(m.RecordHT().IbTrHT, 18.2, 0.05);
    const genform::TListePuissances p = m.ListePuissances();
    EXPECT_NE(std::find(p.puissances.begin(), p.puissances.end(), 630), p.puissances.end());
    EXPECT_EQ(p.PUisN, 630);
    EXPECT_FALSE(m.CataloguesTransfo().isEmpty());
    EXPECT_TRUE(m.CataloguesTransfo().contains(m.Record().CatalogueTransfo.text().trimmed(), Qt::CaseInsensitive));
    // A dry transformer of another catalogue that has none of that power is said so.
    m.SetCatalogueTransfo("Aucun tel catalogue", message);
    EXPECT_TRUE(message.startsWith("Calcul impossible: Il n'y a aucun élément correspondant aux critères dans le catalogue"))
        << qPrintable(message);
    m.SetCatalogueTransfo(m.CataloguesTransfo().value(0), message);
    m.SetPccHTMax(250);
    EXPECT_NEAR(m.RecordHT().IkHT, 7.22, 0.01) << "250 MVA at 20 kV";
    form.BtnCalculClick();
    const TRecSource& r = m.Record();
    EXPECT_FALSE(r.ARecalculer) << qPrintable(shown.join("\n"));
    EXPECT_EQ(r.UVideTransfo, 410) << "the catalogue's no-load voltage";
    EXPECT_3SF(r.Rt * 1000, 3.20);
    EXPECT_3SF(r.Xt * 1000, 10.18);
    EXPECT_3SF(r.ICCMaxG / 1000, 21.5);
}

// A generator set of the shipped catalogue: 250 kVA of Groupes.zge, x'd 22 %.
TEST_F(SourceDialog, AGeneratorFromTheCatalogue)
{
    src().PrepareStandAloneCalcul();
    TGenForm form(src());
    form.FirstInit();
    TGenFormModel& m = form.Model();
    m.SetNature(2);
    QString message;
    m.SetCaractSource(1, message);
    EXPECT_EQ(m.Record().FichierSource.text(), "Groupes.zge");
    m.SetPuissance(250, message);
    EXPECT_TRUE(message.isEmpty()) << qPrintable(message);
    EXPECT_FLOAT_EQ(m.Record().UccOuXd, 22);
    // A generator's link is sized again by the calculation.
    form.BtnCalculClick();
    EXPECT_3SF(m.Record().ICCMaxG / 1000, 1.80);
}


// The supply's earth network: its conductors lose the protective one; its
// removal from a project with circuits is asked and reaches every circuit.
TEST_F(SourceDialog, TheEarthNetworkOfTheSupply)
{
    window->FOptCalc.OptCalcCab.PresenceReseauTerre = true;
    TRecCir c = Circuit("C1", "TGBT", 5);
    c.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
    ASSERT_GT(Add(c), 0);
    TGenFormModel model(src());
    QStringList questions;
    bool oui = true;
    const auto confirme = [&](const QString& q) {
        questions << q;
        return oui;
    };
    ASSERT_TRUE(model.SetTypeResTerre(2, confirme));
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(model.Record().NatureAlim, TContenu::tc3PN) << "no protective conductor with a network";
    EXPECT_TRUE(model.MiseEnPage().Visible("PnlReseauTerre"));
    EXPECT_TRUE(model.MiseEnPage().Enabled("PnlResTerreCuivreCPP"));
    model.SetElementResTerre(0, 30, 1, 35, 0.0008f);
    EXPECT_EQ(model.Record().ReseauTerre.CP.Long, 30);
    EXPECT_FLOAT_EQ(model.Record().ReseauTerre.CP.SectionCu, 35);

    oui = false;
    EXPECT_FALSE(model.SetTypeResTerre(0, confirme));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.at(0).startsWith("Suppression du réseau de terre"));
    EXPECT_EQ(model.Record().ReseauTerre.TypeResTerre, TTypeReseauTerre::rt_CuNuTe) << "No keeps the network";
    oui = true;
    EXPECT_TRUE(model.SetTypeResTerre(0, confirme));
    EXPECT_EQ(model.Record().NatureAlim, TContenu::tc3PNT) << "the protective conductor is back";
    TRecCir lu{};
    ASSERT_TRUE(window->LitCir(QString("C1"), lu));
    EXPECT_EQ(lu.ReseauTerre.TypeResTerre, TTypeReseauTerre::rt_SansResTe) << "the circuits lose it too";

    // Under TT there is no network to choose.
    src().FData.Schema = 2;
    TGenFormModel tt(src());
    EXPECT_FALSE(tt.SetTypeResTerre(2, confirme));
    EXPECT_FALSE(tt.MiseEnPage().Visible("PnlReseauTerre"));
}


// A busbar catalogue or a source catalogue stored with a folder comes back a base name.
TEST_F(SourceDialog, CatalogueFilesKeepTheirBaseNames)
{
    src().FData.ConstrucKan.setText("..\\..\\Autre.kan");
    src().FData.FichierSource.setText("/tmp/Transfos.ztr");
    TGenFormModel model(src());
    model.FirstInit();
    EXPECT_EQ(model.Record().ConstrucKan.text(), "Autre.kan");
    EXPECT_EQ(model.Record().FichierSource.text(), "Transfos.ztr");
    model.Apply();
    EXPECT_EQ(src().FData.ConstrucKan.text(), "Autre.kan");
}


// An upstream board given by its currents: the editors take them, "Init. Ik..."
// gives the defaults back after asking, never from an Ik max of 10 A or less.
TEST_F(SourceDialog, AnUpstreamBoardByItsCurrents)
{
    src().FData.NatSource = 3;
    src().FData.ICCMaxG = 15000;
    src().FData.Ik2MinG = 9000;
    src().FData.IDG = 7000;
    src().FData.PSource = 0;
    TGenForm form(src());
    form.FirstInit();
    TGenFormModel& m = form.Model();
    const genform::TMiseEnPage page = m.MiseEnPage();
    EXPECT_TRUE(page.Visible("PnlIntensite"));
    EXPECT_TRUE(page.Enabled("dxICCMaxG"));
    EXPECT_TRUE(page.Visible("btInitIk"));
    m.SetCourant(1, 20000);
    EXPECT_FLOAT_EQ(m.Record().ICCMaxG, 20000);
    EXPECT_NEAR(m.Record().Ik2MaxG, 20000 * std::sqrt(3.0) / 2, 1);
    QStringList questions;
    QString message;
    ASSERT_TRUE(m.InitIkParDefaut(
        [&](const QString& q) {
            questions << q;
            return true;
        },
        message))
        << qPrintable(message);
    EXPECT_EQ(questions, QStringList{"Réinitialiser les Ik avec les valeurs par défaut ?"});
    EXPECT_GT(m.Record().Ik2MinG, 0) << "the calculation gives the minimum currents again";
    EXPECT_LT(m.Record().Ik2MinG, 20000);

    m.SetCourant(1, 8);
    m.SetCourant(3, 5);
    EXPECT_FALSE(m.InitIkParDefaut([](const QString&) { return true; }, message));
    EXPECT_EQ(message, "Ik max doit être supérieur à 10A");
}


// The link's installation method is one the standard offers for its cable.
TEST_F(SourceDialog, TheLinksMethodIsOneOfItsCable)
{
    TGenFormModel model(src());
    const QStringList modes = model.ModesPose();
    ASSERT_FALSE(modes.isEmpty());
    EXPECT_TRUE(modes.contains("F")) << qPrintable(modes.join(","));
    const QString autre = modes.value(modes.size() - 1);
    model.SetPose(autre);
    EXPECT_EQ(model.Record().PoseG.text(), autre.left(3));
    model.SetPose("ZZ9");
    EXPECT_TRUE(modes.contains(model.Record().PoseG.text())) << qPrintable(model.Record().PoseG.text());
}


// The motor contribution of a board by R and X: at most its In × √3 × U.
TEST_F(SourceDialog, TheMotorContributionHasItsCeiling)
{
    src().FData.NatSource = 4;
    src().FData.INTransfo = 100;
    src().FData.UTransfo = 400;
    TGenFormModel model(src());
    QString message;
    model.SetContribMot(60, message);
    EXPECT_TRUE(message.isEmpty());
    EXPECT_FLOAT_EQ(model.Record().ContribMot, 60);
    model.SetContribMot(70, message);
    EXPECT_EQ(message,
              "La contribution moteurs ne peut pas être supérieure à la puissance maxi de la source (69 kVA)");
    EXPECT_FLOAT_EQ(model.Record().ContribMot, 60) << "the value before stays";
    model.SetRatioIn(0.5);
    EXPECT_FLOAT_EQ(model.Record().RatioIn, 100);
}


// A project with circuits offers no utility connection; a motor rules the battery out.
TEST_F(SourceDialog, TheNaturesOfferedFollowTheProject)
{
    const auto codes = [](const std::vector<TValeurListe>& l) {
        std::vector<int> c;
        for (const TValeurListe& v : l)
            c.push_back(v.first);
        return c;
    };
    TRecCir moteur = Circuit("M1", "TGBT", 1);
    ASSERT_GT(Add(moteur), 0);
    TGenFormModel model(src());
    const std::vector<int> offertes = codes(model.NaturesPermises());
    for (int absente : {5, 6, 7, 8})
        EXPECT_EQ(std::count(offertes.begin(), offertes.end(), absente), 0) << absente;
    for (int presente : {1, 2, 3, 4, 9, 10})
        EXPECT_EQ(std::count(offertes.begin(), offertes.end(), presente), 1) << presente;
}

} // namespace
} // namespace fer::calctest
