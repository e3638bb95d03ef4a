// The supply dialog's value lists held by its datasets, the link's cable
// mode, the records written back through the datasets, and the navigator
// kept pinned or collapsed between dialogs.
#include "sources/tests/source_calc_fixture.h"

#include "controls/items_panel.h"
#include "helpers/program_identity.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/tests/shipped_data_module.h"
#include "sources/source_dialog.h"
#include "sources/source_edit_actions.h"
#include "sources/source_form_model.h"
#include "sources/source_navigator.h"
#include "symbols/tests/shipped_library.h"
#include "platform/testing/interface_font.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <cstring>

namespace fer::calctest {
namespace {

class SourceFormLists : public SourceCalc {
protected:
    void SetUp() override
    {
        SourceCalc::SetUp();
        src().FData.CaractSource = 2;
        window->FSecours->FData.Repere.setText("SECOURS");
    }
    test::TShippedDataModule data{QStringLiteral("FRA")};
    QStringList shown;
};

std::vector<int> Codes(const std::vector<std::pair<int, QString>>& l)
{
    std::vector<int> c;
    for (const auto& v : l)
        c.push_back(v.first);
    return c;
}

// The cable modes follow the kind of link, the nature and the cable family.
TEST_F(SourceFormLists, TheCableModesFollowTheLink)
{
    TGenFormModel model(src());
    model.FirstInit();
    EXPECT_EQ(Codes(model.ModesCable()), (std::vector<int>{4, 5, 6})) << "single-core cables";
    model.SetCabMode(5);
    EXPECT_EQ(model.Record().CabMode, TModePol::UNI_Jointif);
    model.SetCabMode(1);
    EXPECT_EQ(model.Record().CabMode, TModePol::UNI_Jointif) << "a multi-core mode is not a single-core link's";
    model.SetLiaison(3);
    EXPECT_EQ(Codes(model.ModesCable()), (std::vector<int>{1, 2}));
    EXPECT_TRUE(model.Record().CabMode == TModePol::MULTI || model.Record().CabMode == TModePol::MULTI_et_T);
    model.SetLiaison(2);
    EXPECT_EQ(model.Record().CabMode, TModePol::mCEP) << "busbar trunking";
    EXPECT_EQ(Codes(model.ModesCable()), (std::vector<int>{8}));
    // Without a protective conductor the multi-core mode with PE is hidden.
    model.SetLiaison(3);
    model.SetContenu(3); // 3P
    ASSERT_EQ(model.Record().NatureAlim, TContenu::tc3P);
    EXPECT_EQ(Codes(model.ModesCable()), (std::vector<int>{1}));
    EXPECT_EQ(model.Record().CabMode, TModePol::MULTI);
    EXPECT_TRUE(model.Datasets().Masque("CabMode") & genform::Bit(2));
}

// The lists the editors offer are those the datasets' masks leave: a
// battery hides TT and IT with neutral, YNyn is a standard's own, the HV
// curves 6 to 11 are never offered, the characteristics mode follows.
TEST_F(SourceFormLists, TheDatasetsHoldTheMasksOfTheLists)
{
    TGenFormModel model(src());
    model.FirstInit();
    TGenFormDatasets& ds = model.Datasets();
    EXPECT_EQ(ds.Masque("Schema"), 0);
    EXPECT_TRUE(ds.Masque("CouplageTr") & genform::Bit(4)) << "YNyn under the shipped standard";
    EXPECT_EQ(Codes(ds.ValeursOffertes("TypeCourbeProtHT")), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Group A: the catalogue and Ukr only, the record's mode 2 kept.
    EXPECT_EQ(Codes(ds.ValeursOffertes("CaractSource")), (std::vector<int>{1, 2}));
    EXPECT_EQ(model.Record().CaractSource, 2);
    const std::vector<TValeurListe> natures = model.NaturesPermises();
    std::vector<int> offertes;
    for (const TValeurListe& v : natures)
        offertes.push_back(v.first);
    EXPECT_EQ(Codes(ds.ValeursOffertes("NatSource")), offertes) << "the editor and the dataset agree";
    model.SetNature(8);
    ASSERT_EQ(model.Record().NatSource, 8);
    EXPECT_EQ(Codes(ds.ValeursOffertes("Schema")), (std::vector<int>{1, 3}));
}

// OK writes the records through the datasets: what the supply gets is the
// working copy, byte for byte.
TEST_F(SourceFormLists, TheRecordsReachTheSupplyThroughTheDatasets)
{
    TGenFormModel model(src());
    model.FirstInit();
    QString message;
    model.SetPuissance(1000, message);
    model.SetLongueurCableHT(75.5f);
    model.SetLongueur(25);
    model.Apply();
    EXPECT_EQ(src().FData.PSource, 1000);
    EXPECT_EQ(src().FData.LTRTGBT, 25);
    EXPECT_FLOAT_EQ(src().FRecSelectiviteHT.CableHT.LongueurCableHT, 75.5f);
    EXPECT_EQ(std::memcmp(&src().FData, &model.Record(), sizeof(TRecSource)), 0);
    EXPECT_EQ(std::memcmp(&src().FRecSelectiviteHT, &model.RecordHT(), sizeof(TRecSelectiviteHT)), 0);
}

// A TT transformer asks for RA; switched to TN it hides RA and clears it.
TEST_F(SourceFormLists, RaIsATtSuppliesOwn)
{
    platform::AnswerDialogsWith(shown, mrOk);
    src().FData.Schema = 2;
    src().FData.ResTerre = 20;
    TGenForm form(src());
    form.FirstInit();
    form.show();
    auto* ra = form.findChild<QDoubleSpinBox*>("dxResTerre");
    ASSERT_TRUE(ra);
    EXPECT_FALSE(ra->isHidden());
    EXPECT_DOUBLE_EQ(ra->value(), 20.0);
    ra->setValue(35);
    emit ra->editingFinished();
    EXPECT_FLOAT_EQ(form.Model().Record().ResTerre, 35.0f);
    QComboBox* schema = form.Schema();
    schema->setCurrentIndex(schema->findData(3));
    emit schema->activated(schema->currentIndex());
    EXPECT_EQ(form.Model().Record().Schema, 3);
    EXPECT_TRUE(ra->isHidden());
    EXPECT_FLOAT_EQ(form.Model().Record().ResTerre, 0.0f);
    platform::DialogTestHook::reset();
}

// "5" typed as the LV voltage is 24 V, far below the list's 230 V: the
// devices' breaking capacities are to be checked.
TEST_F(SourceFormLists, ALowVoltageTypedWarnsOfTheBreakingCapacities)
{
    platform::AnswerDialogsWith(shown, mrOk);
    TGenForm form(src());
    form.FirstInit();
    form.show();
    auto* u = form.findChild<QComboBox*>("dxUTransfo");
    ASSERT_TRUE(u);
    u->setEditText("5");
    emit u->lineEdit()->editingFinished();
    EXPECT_EQ(form.Model().Record().UTransfo, 24);
    EXPECT_TRUE(shown.join("\n").contains(
        "Vérifiez les incidences de la tension 24 V sur les Icu et Icm des organes de coupure et de protection."))
        << qPrintable(shown.join("\n"));
    shown.clear();
    u->setEditText("400");
    emit u->lineEdit()->editingFinished();
    EXPECT_EQ(form.Model().Record().UTransfo, 400);
    EXPECT_FALSE(shown.join("\n").contains("Icu")) << qPrintable(shown.join("\n"));
    platform::DialogTestHook::reset();
}

// The title band's symbol: a transformer's, a generator's, and one for
// every other kind of supply.
TEST(SourceSymbol, EveryOtherSupplyShowsTheSameKind)
{
    const TSymboles& bib = test::ShippedLibrary();
    const uint8_t transfo = TGenForm::SymboleSource(bib, 1), groupe = TGenForm::SymboleSource(bib, 2);
    const uint8_t autre = TGenForm::SymboleSource(bib, 3);
    EXPECT_NE(transfo, 0);
    EXPECT_NE(autre, 0);
    EXPECT_NE(transfo, autre);
    EXPECT_NE(groupe, transfo);
    for (uint8_t n : {4, 5, 6, 7, 8, 9, 10})
        EXPECT_EQ(TGenForm::SymboleSource(bib, n), autre) << int(n);
}

// The edit actions by the editor's state: a locked supply's editors can be
// copied from, never changed.
TEST(SourceEditActions, EnabledByTheEditorsState)
{
    struct Case {
        bool selection, lectureSeule, verrouille;
        genform::TActionsEdition attendu; // undo, cut, copy, paste, select all
    } cases[] = {
        {true, false, false, {true, true, true, true, true}},
        {false, false, false, {true, false, false, true, true}},
        {true, true, false, {false, false, true, false, true}},   // read-only editor
        {true, false, true, {false, false, true, false, true}},   // locked supply
        {false, true, true, {false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        const genform::TActionsEdition a = genform::ActionsEdition(c.selection, c.lectureSeule, c.verrouille);
        const std::string cas = std::to_string(c.selection) + std::to_string(c.lectureSeule) + std::to_string(c.verrouille);
        EXPECT_EQ(a.annuler, c.attendu.annuler) << cas;
        EXPECT_EQ(a.couper, c.attendu.couper) << cas;
        EXPECT_EQ(a.copier, c.attendu.copier) << cas;
        EXPECT_EQ(a.coller, c.attendu.coller) << cas;
        EXPECT_EQ(a.toutSelectionner, c.attendu.toutSelectionner) << cas;
    }
}

// The reference's context menu cuts into the clipboard and pastes back; a
// locked supply's menu offers no paste.
TEST_F(SourceFormLists, TheEditorsContextMenuCutsAndPastes)
{
    TGenForm form(src());
    form.FirstInit();
    QLineEdit* repere = form.Repere();
    EXPECT_EQ(repere->contextMenuPolicy(), Qt::CustomContextMenu);
    repere->setSelection(0, 3);
    std::unique_ptr<QMenu> menu(genform::MenuEdition(*repere, false, nullptr));
    const auto action = [&](const char* nom) { return menu->findChild<QAction*>(nom); };
    ASSERT_TRUE(action("ActionEditCut"));
    EXPECT_TRUE(action("ActionEditCut")->isEnabled());
    action("ActionEditCut")->trigger();
    EXPECT_EQ(repere->text(), "RCE");
    EXPECT_EQ(QApplication::clipboard()->text(), "SOU");
    repere->setCursorPosition(3);
    action("ActionEditPast")->trigger();
    EXPECT_EQ(repere->text(), "RCESOU");
    QStringList textes;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            textes << a->text();
    EXPECT_EQ(textes, (QStringList{"Annuler", "Couper", "Copier", "Coller", "Tout sélectionner"}));
    repere->selectAll();
    std::unique_ptr<QMenu> verrou(genform::MenuEdition(*repere, true, nullptr));
    EXPECT_FALSE(verrou->findChild<QAction*>("ActionEditPast")->isEnabled());
    EXPECT_FALSE(verrou->findChild<QAction*>("ActionEditCut")->isEnabled());
    EXPECT_TRUE(verrou->findChild<QAction*>("ActionEditCopy")->isEnabled());
}

TEST(SourceNavigator, Widths)
{
    struct Case {
        int stockee, petite, normale, grande;
    } cases[] = {{0, 28, 160, 184}, {200, 28, 200, 224}};
    for (const Case& c : cases) {
        const auto l = genform::TLargeursNavigateur::Depuis(184, 24, 2, c.stockee);
        EXPECT_EQ(l.petite, c.petite) << c.stockee;
        EXPECT_EQ(l.normale, c.normale) << c.stockee;
        EXPECT_EQ(l.grande, c.grande) << c.stockee;
    }
    const auto l = genform::TLargeursNavigateur::Depuis(184, 24, 2, 0);
    EXPECT_EQ(l.Ecart(false, false, 160), 28 - 160);
    EXPECT_EQ(l.Ecart(true, false, 28), 160 - 28);
    EXPECT_EQ(l.Ecart(true, true, 184), 160 - 184) << "a floating navigator pinned";
}

// Unpinning narrows the dialog by the pinned width less the collapsed one,
// pinning widens it again; the next dialog opens collapsed, where the last
// one was left.
TEST_F(SourceFormLists, TheNavigatorAndThePlaceAreKeptBetweenDialogs)
{
    QTemporaryDir registry;
    qputenv("FERLAN_REGISTRY_DIR", registry.path().toLocal8Bit());
    const QString version = VersionKey;
    VersionKey = QStringLiteral("Tests");
    const genform::TLargeursNavigateur l =
        genform::TLargeursNavigateur::Depuis(TGenForm::kLargeurNavigateur, TGenForm::kBandeNavigateur,
                                             TGenForm::kMargeNavigateur, 0);
    int largeur = 0;
    {
        TGenForm form(src());
        form.FirstInit();
        ASSERT_TRUE(form.BtnTabsSupply()->isChecked()) << "pinned by default";
        largeur = form.width();
        EXPECT_EQ(form.PnlTabsSupply()->maximumWidth(), l.normale);
        form.BtnTabsSupply()->click();
        EXPECT_FALSE(form.BtnTabsSupply()->isChecked());
        EXPECT_EQ(form.width(), largeur - (l.normale - l.petite));
        EXPECT_EQ(form.PnlTabsSupply()->maximumWidth(), l.petite);
        EXPECT_FALSE(form.findChild<QWidget*>("ItemsPanel")->isVisibleTo(&form)) << "the list collapsed";
        form.BtnTabsSupply()->click();
        EXPECT_EQ(form.width(), largeur);
        form.BtnTabsSupply()->click();
        form.move(140, 90);
        form.reject();
    }
    {
        TGenForm form(src());
        form.FirstInit();
        EXPECT_FALSE(form.BtnTabsSupply()->isChecked()) << "collapsed as it was left";
        EXPECT_EQ(form.width(), largeur - (l.normale - l.petite));
        EXPECT_EQ(form.pos(), QPoint(140, 90));
        form.findChild<QToolButton*>("TabsPageControl")->click();
        EXPECT_TRUE(form.BtnTabsSupply()->isChecked()) << "the strip opens the list";
        EXPECT_EQ(form.width(), largeur);
        form.accept();
    }
    VersionKey = version;
    qunsetenv("FERLAN_REGISTRY_DIR");
}

// Collapsed, the navigator floats open over the pages under the mouse: the
// dialog and its pages keep their place; choosing a page collapses it.
// Pinned, it never floats.
TEST_F(SourceFormLists, TheCollapsedNavigatorFloatsOverThePages)
{
    // Measured in the program's interface face, not the machine's default.
    const platform::test_support::InterfaceFontScope face;
    QTemporaryDir registry;
    qputenv("FERLAN_REGISTRY_DIR", registry.path().toLocal8Bit());
    const QString version = VersionKey;
    VersionKey = QStringLiteral("Tests");
    const genform::TLargeursNavigateur l =
        genform::TLargeursNavigateur::Depuis(TGenForm::kLargeurNavigateur, TGenForm::kBandeNavigateur,
                                             TGenForm::kMargeNavigateur, 0);
    {
        TGenForm form(src());
        form.FirstInit();
        form.BtnTabsSupply()->click();
        form.show();
        QApplication::processEvents();
        const int largeur = form.width();
        const int pages = form.PCGen()->x();
        auto* strip = form.findChild<QToolButton*>("TabsPageControl");
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(strip, &enter);
        QApplication::processEvents();
        EXPECT_TRUE(form.NavigateurFlottant());
        EXPECT_TRUE(form.ItemsPanel()->isVisibleTo(&form));
        EXPECT_EQ(form.PnlTabsSupply()->width(), l.grande);
        EXPECT_EQ(form.width(), largeur);
        EXPECT_EQ(form.PCGen()->x(), pages) << "the pages stay where they were";
        const int complement = int(form.ItemsNavigateur().indexOf("Complément"));
        ASSERT_GE(complement, 0);
        EXPECT_TRUE(form.ItemsPanel()->OnItemClick(form.ItemsPanel(), complement));
        EXPECT_FALSE(form.NavigateurFlottant());
        EXPECT_EQ(form.PCGen()->currentWidget()->objectName(), "TSImpedances");
        EXPECT_FALSE(form.ItemsPanel()->isVisibleTo(&form));
        EXPECT_EQ(form.PnlTabsSupply()->maximumWidth(), l.petite);
        QApplication::processEvents();
        EXPECT_EQ(form.PCGen()->x(), pages);
        // Pinned: the list beside the pages, no floating.
        form.BtnTabsSupply()->click();
        QApplication::sendEvent(form.PnlTabsSupply(), &enter);
        EXPECT_FALSE(form.NavigateurFlottant());
        EXPECT_EQ(form.width(), largeur + (l.normale - l.petite));
        form.reject();
    }
    VersionKey = version;
    qunsetenv("FERLAN_REGISTRY_DIR");
}

// A locked supply filters the editors' clicks, not the navigator's: its pin
// still collapses and pins it.
TEST_F(SourceFormLists, TheNavigatorWorksOnALockedSupply)
{
    QTemporaryDir registry;
    qputenv("FERLAN_REGISTRY_DIR", registry.path().toLocal8Bit());
    const QString version = VersionKey;
    VersionKey = QStringLiteral("Tests");
    src().FData.Verrou = true;
    {
        TGenForm form(src());
        form.FirstInit();
        form.show();
        QApplication::processEvents();
        ASSERT_TRUE(form.Model().Verrouille());
        QToolButton* pin = form.BtnTabsSupply();
        ASSERT_TRUE(pin->isChecked());
        const QPointF centre(pin->rect().center());
        QMouseEvent press(QEvent::MouseButtonPress, centre, pin->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, pin->mapToGlobal(centre), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pin, &press);
        QApplication::sendEvent(pin, &release);
        EXPECT_FALSE(pin->isChecked()) << "the pin takes the click";
        EXPECT_FALSE(form.ItemsPanel()->isVisibleTo(&form));
        form.reject();
    }
    src().FData.Verrou = false;
    VersionKey = version;
    qunsetenv("FERLAN_REGISTRY_DIR");
}

} // namespace
} // namespace fer::calctest
