// The catalogue files dialog walked as a user would: a manufacturer chosen
// for the curve B/C/D breakers names its file, a DC standard hides the rows
// of alternating-current catalogues and keeps their files, a read-only
// project gets no OK.
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "catalogues/catalogue_choice_dialog.h"
#include "catalogues/catalogue_choice_menu.h"
#include "catalogues/fic_const.h"
#include "settings/catalogue_files_dialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QMenu>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// The project's record the dialog tests start from: a 25 kA file for the B/C/D curves and a motor
// breaker file, with the other names left empty. The two names match entries of Choices(), which
// is how the rows can find a manufacturer to show.
TNameCons Names()
{
    TNameCons n;
    // Has to come before the setText calls, which it would otherwise wipe out. It gives the names
    // not set below a known empty content instead of whatever the stack held.
    std::memset(&n, 0, sizeof n);
    n.PdjFichier.setText("DiziModulaires25kA.dmi");
    n.PdmFichier.setText("DiziMoteur.dmt");
    return n;
}

// The two lists run in parallel: the manufacturer at index i goes with the file at index i. For
// kind 2, "Dizi 25 kA" at index 1 therefore stands for DiziModulaires25kA.dmi. The order matters
// to the tests too, since the combo offers the entries in it once its recent ones are cleared.
TCatalogueChoices Choices(int kind)
{
    if (kind == 2)
        return {{"Dizi 6/10 kA", "Dizi 25 kA", "Dizi domestique", "Lumo domestique"},
                {"DiziModulaires.dmi", "DiziModulaires25kA.dmi", "DiziDomestique.dmd", "Lumo.dmd"}};
    if (kind == 3)
        return {{"Dizi moteur"}, {"DiziMoteur.dmt"}};
    // The remaining kinds offer nothing, so the form is also built with rows that have an empty
    // list.
    return {};
}

// Finds a row by the name kept in the Qt::UserRole data of its first column, not by the text the
// user reads. The iterator also goes down into child items, so a row is found at any depth. The
// name has to be one the grid carries, as the callers use the result at once.
QTreeWidgetItem* RowItem(QTreeWidget* grid, const QString& name)
{
    for (QTreeWidgetItemIterator it(grid); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == name)
            return *it;
    return nullptr;
}

struct CatalogueFilesDialog : ::testing::Test {
    // Qt needs its application object before the first widget is built, and this constructor runs
    // ahead of each test's body.
    CatalogueFilesDialog() { platform::test_support::app(); }
};

// The record holds file names only, so the manufacturer first shown has to be looked up from the
// file: DiziModulaires25kA.dmi is entry 1 of kind 2, hence "Dizi 25 kA".
TEST_F(CatalogueFilesDialog, AManufacturerChosenNamesItsFile)
{
    // The first flag says that the dialog works on a project, the second that it is read-only; the
    // tests below turn each of them to see its effect.
    TFicConstructeursFrm form(Names(), TFicConstScope{}, true, false, Choices);
    // isVisible() is false for a child whose window has not been shown, so the check of the
    // defaults box at the end depends on this call.
    form.show();
    auto* combo = form.findChild<QComboBox*>("VGdmi");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), "Dizi 25 kA"); // the project's file shows its manufacturer
    form.ChooseManufacturer("VGdmi", "Dizi 6/10 kA");
    EXPECT_EQ(combo->currentText(), "Dizi 6/10 kA");
    auto* grid = form.findChild<QTreeWidget*>("cxVerticalGrid1");
    // The choice has to reach the grid's file column and the record handed back, not just the
    // combo; the motor file, which nobody touched, must come back unchanged.
    EXPECT_EQ(RowItem(grid, "VGdmi")->text(2), "DiziModulaires.dmi");
    EXPECT_EQ(form.NameCons().PdjFichier.text(), "DiziModulaires.dmi");
    EXPECT_EQ(form.NameCons().PdmFichier.text(), "DiziMoteur.dmt");
    EXPECT_TRUE(form.findChild<QWidget*>("CHKDefaultOpts")->isVisible());
}

// Every list shows its manufacturer's whole name.
TEST_F(CatalogueFilesDialog, NoManufacturersNameIsCut)
{
    TFicConstructeursFrm form(Names(), TFicConstScope{}, true, false, Choices);
    form.show();
    // Layout and resize work is partly posted as events. Without running them the widths below
    // could still be those from before the layout settled.
    QApplication::processEvents();
    const QList<QComboBox*> combos = form.findChildren<QComboBox*>();
    // With no combo found the loop would check nothing and the test would pass.
    ASSERT_FALSE(combos.isEmpty());
    for (const QComboBox* combo : combos) {
        // A combo that is not shown may never have been laid out, so its width tells nothing about
        // a cut name.
        if (combo->isVisible()) {
            EXPECT_GE(combo->width(), combo->sizeHint().width()) << qPrintable(combo->objectName());
        }
    }
    form.close();
}

// Hiding a row must not empty its name in the record. The curve B/C/D row serves as the
// counterexample: it stays visible under the same DC scope.
TEST_F(CatalogueFilesDialog, ADcStandardHidesAndKeepsTheMotorBreakers)
{
    TFicConstScope dc;
    dc.isDC = true;
    TFicConstructeursFrm form(Names(), dc, false, false, Choices);
    form.show();
    auto* grid = form.findChild<QTreeWidget*>("cxVerticalGrid1");
    EXPECT_TRUE(RowItem(grid, "VGdmt")->isHidden());
    EXPECT_FALSE(RowItem(grid, "VGdmi")->isHidden());
    EXPECT_EQ(form.NameCons().PdmFichier.text(), "DiziMoteur.dmt");
    EXPECT_FALSE(form.findChild<QWidget*>("CHKDefaultOpts")->isVisible()) << "no project: the defaults themselves";
}

// The first flag still says there is a project, so it is the read-only flag alone that takes the
// defaults box away, compared with the first test.
TEST_F(CatalogueFilesDialog, AReadOnlyProjectGetsNoOk)
{
    TFicConstructeursFrm form(Names(), TFicConstScope{}, true, true, Choices);
    form.show();
    EXPECT_FALSE(form.findChild<QPushButton*>("BtnOK")->isEnabled());
    EXPECT_FALSE(form.findChild<QWidget*>("CHKDefaultOpts")->isVisible());
}

// The staged catalogue folder's files, as the main window offers them.
struct StagedCatalogues {
    // The macro is a string literal joined to the rest at compile time, so the tests read the
    // catalogue folder the build was configured with.
    TFicConst fic{QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/"),
                  QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/")};
    // Turns the staged list of a kind into the parallel lists the form expects. Both are filled in
    // the same pass, which keeps a manufacturer and its file at the same index.
    TCatalogueChoices Of(int kind) const
    {
        TCatalogueChoices c;
        const TStringListConst* list = fic.GetFilesOfTypeEx(kind);
        // The list may be null, in which case the condition stops the loop before its first pass
        // and the choices stay empty.
        for (int i = 0; list && i < list->Count(); ++i) {
            c.manufacturers << list->Strings(i);
            c.files << list->Objects(i)->FileName;
        }
        return c;
    }
};

// A catalogue row's "..." opens "Liste des fichiers constructeurs" on the
// files of its kind, captioned with its category and row, the row's file
// selected; the entry taken becomes the row's manufacturer and file,
// "Annuler" changes nothing.
TEST_F(CatalogueFilesDialog, ARowsButtonChoosesItsFileInTheListOfCatalogueFiles)
{
    const StagedCatalogues staged;
    const TCatalogueChoices modular = staged.Of(2);
    // The test needs the record's own file and one more to switch to.
    ASSERT_GE(modular.files.size(), 2);
    const int current = int(modular.files.indexOf(QStringLiteral("DiziModulaires25kA.dmi")));
    ASSERT_GE(current, 0);
    // Takes an entry that differs from the current one wherever that stands: current 0 gives 1,
    // current 3 gives 0.
    const int other = current == 0 ? 1 : 0;
    // The callback and the pointer passed next both refer to staged, which is declared before the
    // form and so outlives it.
    TFicConstructeursFrm form(Names(), TFicConstScope{}, true, false,
                              [&staged](int kind) { return staged.Of(kind); });
    form.SetCatalogueFiles(&staged.fic);
    form.show();
    auto* button = form.findChild<QToolButton*>("VGdmiButton");
    ASSERT_NE(button, nullptr);
    auto* combo = form.findChild<QComboBox*>("VGdmi");
    ASSERT_NE(combo, nullptr);
    auto* grid = form.findChild<QTreeWidget*>("cxVerticalGrid1");
    QString caption, selectedFile;
    QStringList menus;
    QString take;
    // Must be called before the click, because the click returns only once the modal list has
    // closed. The zero timer then fires inside that list's own event loop, when it is the active
    // modal window. The variables are captured by reference, so the value of take that counts is
    // the one it has when the timer fires.
    const auto answer = [&] {
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<TChoixConstFrm*>(QApplication::activeModalWidget());
            // If another window is up, caption stays as it was and the expectations after the
            // click report it.
            if (!dialog)
                return;
            caption = dialog->windowTitle();
            if (QTreeWidgetItem* item = dialog->ListViewFichiers->currentItem())
                selectedFile = item->text(ccFichier);
            dialog->Menu().Popup();
            // The lambda runs three times, and names from an earlier opening must not satisfy a
            // later check.
            menus.clear();
            for (QAction* a : dialog->Menu().Menu->actions())
                if (a->menu())
                    menus << a->text();
            // Items without a parent are skipped, so that a heading with the same title as the
            // wanted manufacturer is not taken for a file.
            for (QTreeWidgetItemIterator it(dialog->ListViewFichiers); *it; ++it)
                if ((*it)->parent() && (*it)->text(ccTitre) == take)
                    dialog->ListViewFichiers->setCurrentItem(*it);
            // An empty take means "Annuler"; a name means the entry just selected is accepted.
            take.isEmpty() ? dialog->reject() : dialog->accept();
        });
    };
    // take is still empty here, so this first opening is cancelled and the combo must afterwards
    // show the manufacturer it had.
    answer();
    button->click();
    EXPECT_EQ(caption, QStringLiteral("Liste des fichiers constructeurs [Disjoncteurs-Courbes B/C/D]"));
    EXPECT_EQ(selectedFile, QStringLiteral("DiziModulaires25kA.dmi"));
    EXPECT_TRUE(menus.contains(QStringLiteral("Affichage")));
    EXPECT_TRUE(menus.contains(QStringLiteral("Trier les fichiers par")));
    EXPECT_EQ(combo->currentText(), modular.manufacturers.at(current));
    take = modular.manufacturers.at(other);
    answer();
    button->click();
    EXPECT_EQ(combo->currentText(), modular.manufacturers.at(other));
    EXPECT_EQ(RowItem(grid, "VGdmi")->text(2), modular.files.at(other));
    EXPECT_EQ(form.NameCons().PdjFichier.text(), modular.files.at(other));
    // Cancelled: the row keeps the file taken.
    take.clear();
    answer();
    button->click();
    EXPECT_EQ(form.NameCons().PdjFichier.text(), modular.files.at(other));
}

// Chooses an entry as a user would. setCurrentIndex does not emit activated, which Qt keeps for
// user interaction, so it is emitted by hand for the slots that listen to it. A failed ASSERT
// leaves this helper only; the calling test goes on.
void Pick(QComboBox* combo, const QString& text)
{
    const int i = combo->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

TEST_F(CatalogueFilesDialog, ACableMakerChosenOffersItsFamiliesAndTheListRowsShowTheirCatalogues)
{
    TFicConstLists lists;
    lists.cableMakers = {{"DIZI", "Dizi Câbles"}, {"NOR1", "Nordline"}};
    // The families depend on the maker's code, not on its displayed name, and the two makers share
    // none, so a family left over from the previous maker would show.
    lists.cableFamilies = [](const QString& code) {
        return code == "NOR1" ? QStringList{"N2XH (90°C)"} : QStringList{"U1000 R2V (90°C)", "H07RN-F (60°C)"};
    };
    lists.upsCatalogues = {"Generic 2017", "Onduleurs 2024"};
    lists.consumptionClassSets = {"Tertiaire", "Habitat"};
    TOptDefValues d{};
    d.DefaultConstructeurCable.setText("DIZI");
    d.DefaultCable.setText("H07RN-F (60°C)");
    TNameCons names = Names();
    names.CatalogueASI.setText("Generic 2017");
    TFicConstructeursFrm form(names, TFicConstScope{}, true, false, Choices, lists, d);
    form.show();
    auto* maker = form.findChild<QComboBox*>("VGFabCable");
    auto* family = form.findChild<QComboBox*>("VGFamCable");
    ASSERT_TRUE(maker && family);
    // The preferences hold the code DIZI; the combo must translate it into the maker's name.
    EXPECT_EQ(maker->currentText(), "Dizi Câbles");
    EXPECT_EQ(family->currentText(), "H07RN-F (60°C)");
    EXPECT_GE(family->findText("U1000 R2V (90°C)"), 0);
    Pick(maker, "Nordline");
    // H07RN-F is not among Nordline's families, so the row cannot keep it and falls to the only
    // one offered.
    EXPECT_EQ(family->currentText(), "N2XH (90°C)");
    EXPECT_LT(family->findText("U1000 R2V (90°C)"), 0) << "only Nordline's families";

    auto* ups = form.findChild<QComboBox*>("VGups");
    ASSERT_NE(ups, nullptr);
    EXPECT_EQ(ups->currentText(), "Generic 2017");
    Pick(ups, "Onduleurs 2024");
    Pick(form.findChild<QComboBox*>("VGclc"), "Habitat");
    // These two rows have no catalogue file behind them: the name picked is itself what the record
    // stores.
    EXPECT_EQ(form.NameCons().CatalogueASI.text(), "Onduleurs 2024");
    EXPECT_EQ(form.NameCons().ClConsoFichier.text(), "Habitat");
}

TEST_F(CatalogueFilesDialog, ADomesticCurveFileWarnsOncePerDialog)
{
    // Keeps the message dialogs from waiting for a user, and lets shown() tell which ones were
    // raised.
    platform::ScopedDialogAnswers answers;
    TFicConstructeursFrm form(Names(), TFicConstScope{}, true, false, Choices);
    form.show();
    auto* combo = form.findChild<QComboBox*>("VGdmi");
    // A .dmi file first, to show that changing the file does not warn by itself; only the .dmd one
    // that follows does.
    Pick(combo, "Dizi 6/10 kA");
    EXPECT_TRUE(platform::DialogTestHook::shown().isEmpty());
    Pick(combo, "Dizi domestique");
    ASSERT_EQ(platform::DialogTestHook::shown().size(), 1);
    // The standard may be named in either part of the message, and the test does not fix which.
    EXPECT_TRUE(platform::DialogTestHook::shown().front().content.contains("EN 60898") ||
                platform::DialogTestHook::shown().front().instruction.contains("EN 60898"));
    Pick(combo, "Lumo domestique");
    // The second .dmd file is taken without another message: the count stays at 1 while the record
    // changes.
    EXPECT_EQ(platform::DialogTestHook::shown().size(), 1);
    EXPECT_EQ(form.NameCons().PdjFichier.text(), "Lumo.dmd");
}

TEST_F(CatalogueFilesDialog, TheRecentManufacturersComeFirstAndTheirHistoryClears)
{
    TFicConstLists lists;
    // "MRUPdj" is the key of the curve row's recent list, the same one read back from the model
    // after clearing.
    lists.recent["MRUPdj"] = {"Lumo domestique", "Dizi 6/10 kA"};
    TFicConstructeursFrm form(Names(), TFicConstScope{}, true, false, Choices, lists);
    form.show();
    auto* combo = form.findChild<QComboBox*>("VGdmi");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->itemText(0), "Dizi 25 kA") << "the project's own first";
    EXPECT_EQ(combo->itemText(1), "Lumo domestique");
    EXPECT_EQ(combo->itemText(2), "Dizi 6/10 kA");
    form.ClearRecent("VGdmi");
    EXPECT_EQ(combo->itemText(0), "Dizi 25 kA");
    // Before clearing, entries 1 and 2 were the recent ones. Now the separator, whose text is
    // empty, moves up to 1, and entry 2 is the first of Choices(2).
    EXPECT_TRUE(combo->itemText(1).isEmpty()) << "the separator before every file offered";
    EXPECT_EQ(combo->itemText(2), "Dizi 6/10 kA");
    EXPECT_TRUE(form.Model().MainRecentLists().value("MRUPdj").isEmpty());
    // Rebuilding the list must not lose the manufacturer that was selected.
    EXPECT_EQ(combo->currentText(), "Dizi 25 kA");
}

TEST_F(CatalogueFilesDialog, TheWorkLibrariesRowOpensTheirListAndKeepsItsOrder)
{
    TFicConstLists lists;
    lists.recent["MRUBO"] = {"/bases/Chantier.bbo", "/bases/Atelier.bbo"};
    // The row is shown only where the maker's costing product is present.
    {
        TFicConstructeursFrm hidden(Names(), TFicConstScope{}, true, false, Choices, lists);
        // isHidden() reads the item's own flag, so unlike isVisible() it needs no shown window.
        EXPECT_TRUE(RowItem(hidden.findChild<QTreeWidget*>("cxVerticalGrid1"), "VGbbo")->isHidden());
    }
    TFicConstScope scope;
    scope.workLibraries = true;
    TFicConstructeursFrm form(Names(), scope, true, false, Choices, lists);
    form.show();
    auto* grid = form.findChild<QTreeWidget*>("cxVerticalGrid1");
    EXPECT_FALSE(RowItem(grid, "VGbbo")->isHidden());
    auto* shown = form.findChild<QLineEdit*>("VGbbo");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), "/bases/Chantier.bbo");
    auto* button = form.findChild<QToolButton*>("VGbboButton");
    ASSERT_NE(button, nullptr);
    // The list form with the row's lines; the second moved up, then OK.
    int opened = 0;
    // Queued ahead of the click for the same reason as above. An ASSERT inside leaves only the
    // lambda, which is why opened is checked after the click.
    QTimer::singleShot(0, [&] {
        auto* list = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(list, nullptr);
        ++opened;
        EXPECT_EQ(list->objectName(), "ChoixBasesOuvrageForm");
        auto* view = list->findChild<QListWidget*>("ListBasesOuvrage");
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->count(), 2);
        // The list numbers its lines and drops the folder, while the row and the model keep the
        // full path.
        EXPECT_EQ(view->item(0)->text(), "1. Chantier.bbo");
        view->setCurrentRow(1);
        list->findChild<QPushButton*>("MoveUp")->click();
        list->accept();
    });
    button->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(shown->text(), "/bases/Atelier.bbo");
    EXPECT_EQ(form.Model().Row("VGbbo")->Recent, (QStringList{"/bases/Atelier.bbo", "/bases/Chantier.bbo"}));
    // The main window's lists are read after this call, which carries the row's choice over to
    // them.
    form.Model().MemoriserMRU();
    EXPECT_TRUE(form.Model().MainRecentLists().value("MRUBO").contains("/bases/Atelier.bbo"));
    // Cancelled: the row keeps its list.
    QTimer::singleShot(0, [] {
        if (auto* list = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            list->reject();
    });
    button->click();
    EXPECT_EQ(shown->text(), "/bases/Atelier.bbo");
}

} // namespace
