// The circuit sheet's receiver panel, the description's choice button and
// its page "Critique/Sécurité" walked on the shipped sample as a user would:
// C4's receivers and class, a drive's voltage drop, a switch chosen in the
// list, then the safety page under a standard of critical circuits.
#include "sheet_on_sample.h"
#include "projectwindow/tests/shipped_data_module.h"

#include "calcrules/disconnection_times.h"
#include "circuitsheet/circuit_form.h"
#include "editing/circuit_entry_prep.h"
#include "helpers/rec_array.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "protection/switch_choice.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace fer::test {
namespace {

// Works the circuit sheet's widgets on circuit C4 and checks the sheet's own record, the texts
// shown and which fields are visible. The tests adjust rec or the document first, because
// FirstInit fills the sheet from them. A field's value is then set in code and its signal emitted
// by hand, since setting it alone does not count as the end of an edit. Edits made in the grids
// are followed by a run of the event loop before the dependent fields or rows are read. The dialog
// handler and the switch list service are hooks outside the sheet that answer in place of a user.
struct CircuitSheetReceiverWalk : SampleC4Entry {
    // The navigation list has one top-level entry per page, in the order of the page stack, so the
    // page's index there selects its entry. An unknown page name gives null.
    static QTreeWidgetItem* Item(TCirForm& f, const char* page)
    {
        QWidget* w = f.PCCircuit->findChild<QWidget*>(QLatin1String(page));
        return w ? f.ItemsPanel->topLevelItem(f.PCCircuit->indexOf(w)) : nullptr;
    }
    // Rows sit one level below their group and carry their name in the user data of column 0,
    // whatever text they show. Null means that the grid has no such row, which the safety page
    // test also uses as an expected result.
    static QTreeWidgetItem* Row(QTreeWidget* grid, const char* name)
    {
        for (int i = 0; i < grid->topLevelItemCount(); ++i)
            for (int j = 0; j < grid->topLevelItem(i)->childCount(); ++j)
                if (grid->topLevelItem(i)->child(j)->data(0, Qt::UserRole).toString() == QLatin1String(name))
                    return grid->topLevelItem(i)->child(j);
        return nullptr;
    }
    // The pick lists of the safety page's rows.
    TShippedDataModule data{QStringLiteral("FRA")};
};

// "abc" typed as the consumption: refused with the sheet's message, the text
// kept in its field for correction, and OK keeps the sheet open and writes
// nothing; a number with its unit is then taken.
TEST_F(CircuitSheetReceiverWalk, AConsumptionThatIsNoNumberIsRefusedAndNeverWritten)
{
    QStringList said;
    // Answers OK to each message and keeps its text, so the number of messages can be checked as
    // well as their wording.
    platform::DialogTestHook::setHandler([&said](const platform::DialogSnapshot& s) {
        said << s.instruction + s.content;
        return platform::DialogAnswer{mrOk, std::nullopt, QString()};
    });
    const QString before = rec.DataSais.Consommation.text();
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, c4, false);
    f.dxConsommation->setText(QStringLiteral("abc"));
    // setText does not emit editingFinished; without this line the sheet would not examine the
    // text.
    emit f.dxConsommation->editingFinished();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(QStringLiteral("Consommation refusée (abc) : un nombre supérieur à 0")));
    EXPECT_EQ(f.Model().RecCir.DataSais.Consommation.text(), before);
    EXPECT_EQ(f.dxConsommation->text(), QStringLiteral("abc"));
    f.BtnOK->click();
    EXPECT_NE(f.result(), int(QDialog::Accepted));
    // Read again from the project rather than from the sheet, so that anything written by OK would
    // be seen.
    TRecCir stored{};
    ASSERT_TRUE(doc->LitCir(c4, stored));
    EXPECT_EQ(stored.DataSais.Consommation.text(), before);
    f.dxConsommation->setText(QStringLiteral("12 kW"));
    emit f.dxConsommation->editingFinished();
    // Spaces are removed before comparing, so the test does not depend on how the sheet sets the
    // unit apart from the number.
    EXPECT_EQ(f.Model().RecCir.DataSais.Consommation.text().remove(QLatin1Char(' ')), QStringLiteral("12kW"));
    // Still the single message of "abc": neither the click on OK nor the accepted value raised
    // another one.
    EXPECT_EQ(said.size(), 1);
}

TEST_F(CircuitSheetReceiverWalk, TheReceiverCountAndTheClassAreTypedOnTheCircuitPage)
{
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, c4, false);
    EXPECT_EQ(f.dxNbRecept->value(), rec.DataSais.NbRecept);
    // Two receivers: the diversity factor applies.
    f.dxNbRecept->setValue(2);
    // The spin box has its new value already, but the record takes it on editingFinished.
    emit f.dxNbRecept->editingFinished();
    EXPECT_EQ(f.Model().RecCir.DataSais.NbRecept, 2);
    EXPECT_TRUE(f.Model().FModified);
    EXPECT_FALSE(f.dxKFoison->isHidden());
    // Two receivers: the first one's distance is typed.
    ASSERT_FALSE(f.dxDist1erRecep->isHidden());
    // Half the length, rounded down (51 gives 25), so that the later return to the full length is
    // visible.
    const int distance = f.Model().RecCir.DataSais.Longueur / 2;
    f.dxDist1erRecep->setValue(distance);
    emit f.dxDist1erRecep->editingFinished();
    EXPECT_EQ(f.Model().RecCir.DataSais.Dist1erRecep, distance);
    f.dxKFoison->setValue(0.7);
    emit f.dxKFoison->editingFinished();
    EXPECT_FLOAT_EQ(f.Model().RecCir.DataSais.KFoison, 0.7f);
    // Back to one: no diversity.
    f.dxNbRecept->setValue(1);
    emit f.dxNbRecept->editingFinished();
    // Going back to one receiver must undo the values typed for two: the factor 0.7 returns to 1
    // and the first distance to the whole length. Hiding the fields alone would leave the old
    // values in the record.
    EXPECT_FLOAT_EQ(f.Model().RecCir.DataSais.KFoison, 1.0f);
    EXPECT_EQ(f.Model().RecCir.DataSais.Dist1erRecep, f.Model().RecCir.DataSais.Longueur);
    EXPECT_TRUE(f.dxKFoison->isHidden());
    EXPECT_TRUE(f.dxDist1erRecep->isHidden());
    EXPECT_EQ(f.dxDist1erRecep->value(), f.Model().RecCir.DataSais.Longueur);

    // A class chosen shows the button of its circuits; none hides it.
    ASSERT_GT(f.dxClassConso->count(), 1) << "the sample's configuration has classes";
    // Entry 0 is "no class", stored as 0, hence the need for a second entry. setCurrentIndex does
    // not emit activated, which is the signal of a user's choice.
    f.dxClassConso->setCurrentIndex(1);
    emit f.dxClassConso->activated(1);
    EXPECT_EQ(f.Model().RecCir.DataSais.ClasseConso, f.dxClassConso->itemData(1).toInt());
    EXPECT_FALSE(f.dxSimultButton->isHidden());
    f.dxClassConso->setCurrentIndex(0);
    emit f.dxClassConso->activated(0);
    EXPECT_EQ(f.Model().RecCir.DataSais.ClasseConso, 0);
    EXPECT_TRUE(f.dxSimultButton->isHidden());
}

TEST_F(CircuitSheetReceiverWalk, ACircuitFedByADriveTakesTheDrivesVoltageDropInPlaceOfTheDiversity)
{
    // With two receivers the diversity field is visible at first, so its disappearance later can
    // only come from the drive.
    rec.DataSais.NbRecept = 2;
    rec.DUVariat = 0;
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, c4, false);
    EXPECT_TRUE(f.dxDBDUVariat->isHidden());
    EXPECT_FALSE(f.dxKFoison->isHidden());
    f.SetActivePage(QStringLiteral("TSDonneeSup"));
    QTreeWidgetItem* variateur = Row(f.dxInspCompEdit, "dxCirVariateur");
    ASSERT_TRUE(variateur);
    variateur->setCheckState(1, Qt::Checked);
    // The record takes the tick at once; only the fields of the other page wait for the event
    // loop.
    ASSERT_TRUE(f.Model().RecCir.CirVariateur);
    QApplication::processEvents(); // the sheet's fields follow the grid's edit
    f.SetActivePage(QStringLiteral("TSCircuit"));
    EXPECT_FALSE(f.dxDBDUVariat->isHidden()) << "the drive's own drop is typed";
    EXPECT_TRUE(f.dxKFoison->isHidden());
    f.dxDBDUVariat->setValue(3.5);
    emit f.dxDBDUVariat->editingFinished();
    EXPECT_FLOAT_EQ(f.Model().RecCir.DUVariat, 3.5f);
    EXPECT_EQ(f.Model().RecCir.DataResult.EtatCir, 2) << "the circuit's drop changes";
}

TEST_F(CircuitSheetReceiverWalk, TheDescriptionsChoiceButtonOffersTheSwitchListToASwitchCircuit)
{
    rec.DataSais.ProtBase = 11;
    rec.CtrlX1.FicConst.setText(QStringLiteral("DiziInter.itr"));
    // The reference is emptied and the choice mode set to 0 before the sheet opens, so that what
    // is found afterwards comes from the click.
    rec.DataForc.RefInterne.setText(QString());
    rec.CtrlX1.ModeChoixProtec = 0;
    const TSwitchListService saved = SwitchChoiceListService();
    QStringList refs;
    SwitchChoiceListService() = [&](TProjectDocument&, const TSwitchListRequest& r) {
        refs = r.Refs;
        // The answer is a position counted from 1: with five references it is 5 and designates the
        // last one, which is what the test expects in the record.
        return int(r.Refs.size());
    };
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, c4, false);
    f.dxRefProtChoix->click();
    SwitchChoiceListService() = saved;
    ASSERT_FALSE(refs.isEmpty()) << "the switch list is offered";
    EXPECT_EQ(f.Model().RecCir.DataForc.RefInterne.text().trimmed(), refs.last().trimmed());
    EXPECT_EQ(f.Model().RecCir.CtrlX1.ModeChoixProtec, 1) << "the choice by model";
    EXPECT_EQ(f.tlModeChoix->text(), "Choix utilisateur par modèle");
}

TEST_F(CircuitSheetReceiverWalk, AReceiverMarkTypedIsTheCircuitsAndAnUntouchedFieldWritesNothing)
{
    // Stops the test if the sample's C4 has one of these receiver types, as the field is expected
    // to show and write RepRecept.
    ASSERT_NE(rec.DataSais.TypRecepteur, 6);
    ASSERT_NE(rec.DataSais.TypRecepteur, 7);
    ASSERT_NE(rec.DataSais.TypRecepteur, 9);
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, c4, false);
    EXPECT_EQ(f.dxRepRecepteur->text(), rec.CtrlX2.RepRecept.text());
    f.dxRepRecepteur->setText(QStringLiteral("Pompe 1"));
    emit f.dxRepRecepteur->editingFinished();
    // setText clears the line edit's modified flag, so the sheet sees an untouched field and keeps
    // the record, although the text differs.
    EXPECT_EQ(f.Model().RecCir.CtrlX2.RepRecept.text(), rec.CtrlX2.RepRecept.text()) << "not typed by the user";
    f.dxRepRecepteur->setText(QStringLiteral("  Pompe 1 "));
    // Stands for typing, and has to come after setText, which would clear the flag again.
    f.dxRepRecepteur->setModified(true);
    emit f.dxRepRecepteur->editingFinished();
    // The surrounding spaces are dropped in the record and in the field alike.
    EXPECT_EQ(f.Model().RecCir.CtrlX2.RepRecept.text(), "Pompe 1");
    EXPECT_EQ(f.dxRepRecepteur->text(), "Pompe 1");
    EXPECT_TRUE(f.Model().FModified);
}

TEST_F(CircuitSheetReceiverWalk, TheSafetyPageShowsUnderAStandardOfCriticalCircuits)
{
    {
        // The standard is set before the sheet is created. Under 1 the page's entry exists but is
        // hidden; the block closes this sheet before the second one is opened under 104.
        doc->FRecCan.DefVar.CODE_NORME = 1;
        TCirForm f(*doc, nullptr);
        f.FirstInit(rec, c4, false);
        ASSERT_TRUE(Item(f, "TSVital"));
        EXPECT_TRUE(Item(f, "TSVital")->isHidden());
    }
    doc->FRecCan.DefVar.CODE_NORME = 104;
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, c4, false);
    QTreeWidgetItem* page = Item(f, "TSVital");
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isHidden());
    EXPECT_EQ(page->text(0), "Critique/Sécurité");
    f.SetActivePage(QStringLiteral("TSVital"));
    EXPECT_EQ(f.ActivePage(), "TSVital");
    QTreeWidgetItem* consommateur = Row(f.dxInspVital, "dxConsommateurVita");
    ASSERT_TRUE(consommateur);
    EXPECT_FALSE(Row(f.dxInspVital, "dxDureeFonction")) << "no consumer, no holding time";
    // The consumer chosen in its list.
    auto* choix = qobject_cast<QComboBox*>(f.dxInspVital->itemWidget(consommateur, 1));
    // The row's editor is a widget placed in column 1, not the item's own text.
    ASSERT_TRUE(choix);
    // Looked up by its text, so the order of the list does not matter; -1 would mean that the
    // entry is not offered.
    const int critique = choix->findText(QStringLiteral("Critique"));
    ASSERT_GE(critique, 0);
    choix->setCurrentIndex(critique);
    emit choix->activated(critique);
    QCoreApplication::processEvents();
    // This single choice fills the whole group: the circuit's class follows the consumer's, the
    // circuit becomes vital, and duration 60 and temperature 945 are set without being typed.
    const TCirVital& v = f.Model().RecCir.CirVital;
    EXPECT_EQ(v.VitalRecepteur, TTypeRecepteurVital::trvCritique);
    EXPECT_EQ(v.VitalCir, TTypeVital::tvCritique);
    EXPECT_TRUE(v.IsVital);
    EXPECT_EQ(v.DureeIncendie, 60);
    EXPECT_EQ(v.TempIncendie, 945);
    // Rows are searched again after the choice, because the set of rows changes with it:
    // dxDureeFonction was absent before.
    ASSERT_TRUE(Row(f.dxInspVital, "dxCircuitVital"));
    EXPECT_EQ(Row(f.dxInspVital, "dxCircuitVital")->text(1), "Critique");
    ASSERT_TRUE(Row(f.dxInspVital, "dxDureeFonction"));
    EXPECT_EQ(Row(f.dxInspVital, "dxDureeFonction")->text(1), "60");
    EXPECT_EQ(Row(f.dxInspVital, "dxTempIncendie1")->text(1), "945");
    // A fire duration typed: its temperature follows.
    Row(f.dxInspVital, "dxDureeIncendie1")->setText(1, QStringLiteral("30"));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Model().RecCir.CirVital.DureeIncendie, 30);
    // The expected value comes from the calculation function itself, so this checks that the row
    // follows the duration, not the formula.
    EXPECT_EQ(Row(f.dxInspVital, "dxTempIncendie1")->text(1), QString::number(TemperatureIncendie(30)));
}

TEST_F(CircuitSheetReceiverWalk, TheSheetFitsASmallScreenAndItsCircuitPageScrolls)
{
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, c4, false);
    f.SetActivePage(QStringLiteral("TSCircuit"));
    // Every panel of the circuit page shown: the sheet still asks for no more
    // than a 768-pixel-high screen, its buttons below the page.
    EXPECT_LE(f.minimumSizeHint().height(), 700);
    auto* page = qobject_cast<QScrollArea*>(f.PCCircuit->currentWidget());
    ASSERT_TRUE(page) << "the circuit page scrolls";
    EXPECT_EQ(page->objectName(), "TSCircuit");
    // Completes the first check: the content needs more than 700 pixels while the sheet asks for
    // no more than that, so it is the scrolling that makes it fit. With a short page the first
    // check would prove nothing.
    EXPECT_GT(page->widget()->sizeHint().height(), 700) << "the page is taller than what the sheet asks for";
}

} // namespace
} // namespace fer::test
