// The calculation options dialog walked as a user would: a criterion turned
// off, the coupled association boxes, a battery supply's hidden options, the
// page it opens on.
#include "catalogues/standard_sections.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "controls/button_groups.h"
#include "settings/calc_options_dialog.h"
#include "settings/dialog_width.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Built once and shared by the tests. The labels come from QString::number, so 4.0 reads "4 mm²"
// and 95.0 reads "95 mm²", the form the tests compare with.
const TStandardSections& Table()
{
    static const TStandardSections t = [] {
        std::vector<TStandardSectionRow> rows;
        for (double s : {1.5, 2.5, 4.0, 6.0, 10.0, 16.0, 25.0, 35.0, 50.0, 70.0, 95.0, 120.0, 150.0, 185.0, 240.0}) {
            TStandardSectionRow r;
            r.sectionTxt = QString::number(s) + QStringLiteral(" mm²");
            // The real and both reduced sections are the same here, so a test need not care which
            // of them is read.
            r.sectionReelle = r.sectionReduite = r.sectionReduiteUni = s;
            r.typeCable = QStringLiteral("METRIC");
            rows.push_back(r);
        }
        TStandardSections table;
        table.Load(QStringLiteral("MM2"), rows);
        return table;
    }();
    return t;
}

// Every option starts at zero and only the ones named here are on. All four calculation criteria
// are among them, so a test that clicks one off leaves out exactly that one.
TOptCalcul Options()
{
    TOptCalcul o;
    std::memset(&o, 0, sizeof o);
    o.OptCalc.IsCalcSI = o.OptCalc.IsCalcDU = o.OptCalc.IsCalcCI = o.OptCalc.IsCalcCC = true;
    o.OptCalc.IsVerifIcu = true;
    o.OptCalcProt.AvecLim = true;
    return o;
}

TOptCalcContext Project()
{
    TOptCalcContext c;
    c.hasProject = true;
    c.codeNorme = 13;
    return c;
}

// Looks a child up by its object name at any depth. A missing child is reported by name, but the
// null pointer is still returned, which is why several tests assert the pointer before they use
// it.
template <class W>
W* Find(QWidget& form, const char* name)
{
    W* w = form.findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Qt needs its application object before the first widget, so the fixture gets it before a test
// body builds a dialog.
struct OptionsDialog : ::testing::Test {
    OptionsDialog() { platform::test_support::app(); }
};

TEST_F(OptionsDialog, TurningOffTheVoltageDropIsReadBackAsAChange)
{
    TOptCalcForm form(Project(), nullptr, "/tmp/Exemple.afr");
    form.SetRecOptions(Options(), Table(), TOptCalcAuto{});
    form.show();
    EXPECT_EQ(form.windowTitle(), "Options de calcul [Exemple.afr]");
    QCheckBox* du = Find<QCheckBox>(form, "IsCalcDU");
    ASSERT_TRUE(du);
    EXPECT_TRUE(du->isChecked());
    // Loading the options and showing the dialog do not count as a change.
    EXPECT_FALSE(form.ParamChanged());
    QStringList shown;
    const int ok = mrOk;
    // From here on each dialog is answered OK and its text is kept in `shown`, so this must come
    // before the click that raises the notice.
    platform::AnswerDialogsFrom(shown, ok);
    du->click();
    EXPECT_TRUE(form.ParamChanged());
    EXPECT_FALSE(form.GetRec().OptCalc.IsCalcDU);
    EXPECT_TRUE(form.GetRec().OptCalc.IsCalcSI);
    EXPECT_TRUE(Find<QCheckBox>(form, "CHKDefaultOpts")->isVisible());
    // The downstream circuits are warned of the one check left out.
    ASSERT_EQ(shown.size(), 1);
    // An entry is the dialog's title, a bar and its message.
    EXPECT_EQ(shown[0], QStringLiteral("Hors Avis Technique|Le dimensionnement et la vérification Circuits en aval ne "
                                       "seront pas effectués pour le critère  - Chute de tension\r\n"));
    du->click();
    EXPECT_EQ(shown.size(), 1) << "every criterion on again: no notice";
    // The handler writes into the local list, so it is removed before the list goes out of scope.
    platform::DialogTestHook::reset();
}

TEST_F(OptionsDialog, TheCodedOptionsAreRadioGroupsAndTheTableEntryOnlyWithThePeTable)
{
    struct Case {
        int codeNorme;
        bool peTable; // the standard uses the NF C 15-100 PE-section table
    };
    // The same stored choice is loaded under a standard with the PE table and under one without
    // it.
    for (const Case& c : {Case{13, true}, Case{18, false}}) {
        TOptCalcContext context = Project();
        context.codeNorme = c.codeNorme;
        TOptCalcForm form(context);
        TOptCalcul o = Options();
        // Entry 1 is the table. Under code 18 it cannot be kept, so the group must fall back to
        // entry 0.
        o.OptCalcCab.TypePEMin = 1;
        form.SetRecOptions(o, Table(), TOptCalcAuto{});
        form.show();
        auto* pe = Find<TRadioGroupEx>(form, "TypePEMin");
        ASSERT_TRUE(pe);
        ASSERT_EQ(pe->ButtonCount(), 2);
        EXPECT_EQ(pe->Button(1)->isEnabled(), c.peTable) << c.codeNorme;
        EXPECT_FALSE(pe->Button(1)->isHidden()) << "shown greyed";
        EXPECT_EQ(pe->ItemIndex(), c.peTable ? 1 : 0) << c.codeNorme;
        EXPECT_EQ(pe->Button(0)->isChecked(), !c.peTable) << c.codeNorme;
        // A choice clicked is the option.
        auto* reglage = Find<TRadioGroupEx>(form, "ReglageTh");
        ASSERT_TRUE(reglage);
        reglage->Button(1)->click();
        EXPECT_EQ(form.GetRec().OptCalc.ReglageTh, 1);
        EXPECT_TRUE(form.ParamChanged());
    }
}

TEST_F(OptionsDialog, TheThreeAssociationBoxesShowOneState)
{
    TOptCalcForm form(Project());
    form.SetRecOptions(Options(), Table(), TOptCalcAuto{});
    form.show();
    form.findChild<QListWidget*>("NavigationList")->setCurrentRow(1); // Protection
    Find<QCheckBox>(form, "FiliationDisjInter2")->click();
    // The box clicked is one of three, yet the option read back is FiliationFus. The other two
    // boxes follow it, whichever of them is clicked.
    EXPECT_TRUE(form.GetRec().OptCalcProt.FiliationFus);
    EXPECT_TRUE(Find<QCheckBox>(form, "FiliationFus")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(form, "FiliationDisjInter1")->isChecked());
    Find<QCheckBox>(form, "FiliationFus")->click();
    EXPECT_FALSE(Find<QCheckBox>(form, "FiliationDisjInter2")->isChecked());
    // Without any limitation the curve selectivity turns off and is disabled.
    Find<QCheckBox>(form, "IsPseudoChrono")->click();
    EXPECT_TRUE(form.GetRec().OptCalcProt.IsPseudoChrono);
    // AvecLim is the only limitation Options() turns on, so this click removes the last one. The
    // selectivity box, just ticked, must then lose both its tick and its option.
    Find<QCheckBox>(form, "AvecLim")->click();
    EXPECT_FALSE(Find<QCheckBox>(form, "IsPseudoChrono")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(form, "IsPseudoChrono")->isChecked());
    EXPECT_FALSE(form.GetRec().OptCalcProt.IsPseudoChrono);
}

TEST_F(OptionsDialog, ABatterySupplyHidesTheProtectionSectionAndTheIcuCheck)
{
    TOptCalcContext c = Project();
    c.batterySupply = true;
    TOptCalcForm form(c);
    form.SetRecOptions(Options(), Table(), TOptCalcAuto{});
    form.show();
    // Options() asks for this check, so an unticked box shows that the battery supply took it away
    // and not that it was off from the start.
    EXPECT_FALSE(Find<QCheckBox>(form, "IsVerifIcu")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(form, "IsVerifIcu")->isChecked());
    // isHidden is true only for a widget hidden on its own account. A control on a page that is
    // not the current one would fail isVisible in any case, so that call would prove nothing here.
    EXPECT_TRUE(Find<QWidget>(form, "SectionProtection")->isHidden());
    EXPECT_TRUE(Find<QDoubleSpinBox>(form, "XTeParM")->isHidden());
}

TEST_F(OptionsDialog, TheRoutePageIndexOpensTheRouteOptions)
{
    // The routes window opens the dialog on this index: it must stay the routes' page.
    TOptCalcForm form(Project());
    // The fourth argument is the page to open on. The test checks both the page number and the
    // caption selected in the navigation list, so moving a page without its constant shows up.
    form.SetRecOptions(Options(), Table(), TOptCalcAuto{}, kOptCalcPageChemins);
    form.show();
    EXPECT_EQ(form.ActivePage(), kOptCalcPageChemins);
    auto* navigation = Find<QListWidget>(form, "NavigationList");
    ASSERT_NE(navigation->currentItem(), nullptr);
    EXPECT_EQ(navigation->currentItem()->text(), QStringLiteral("Cheminements"));
}

TEST_F(OptionsDialog, TypingAnEarthValueChecksUserValuesAndOpensOnTheGivenPage)
{
    TOptCalcForm form(Project());
    TOptCalcAuto autoCalc{};
    // caa_Jamais must show as entry 2 of the combo, which ties the value to the order of the
    // entries.
    autoCalc.ArretCirc = TCalcAutoArret::caa_Jamais;
    form.SetRecOptions(Options(), Table(), autoCalc, 2);
    form.show();
    EXPECT_EQ(form.ActivePage(), 2);
    Find<QDoubleSpinBox>(form, "KRho1Te")->setValue(2.5);
    // The value was set without touching this box. The dialog ticks it by itself, because a typed
    // value is the user's own.
    EXPECT_TRUE(Find<QCheckBox>(form, "ValDefResTerre")->isChecked());
    EXPECT_TRUE(form.GetRec().OptCalcCab.ValDefResTerre);
    EXPECT_FLOAT_EQ(form.GetRec().OptCalcCab.KRho1Te, 2.5f);
    EXPECT_EQ(Find<QComboBox>(form, "ArretCirc")->currentIndex(), 2);
    // Options() leaves the section limit at zero, and a missing limit opens on 95 mm².
    EXPECT_EQ(Find<QComboBox>(form, "SMaxMultiNorme")->currentText(), "95 mm²");
}

TEST_F(OptionsDialog, JouleLossControlsWaitForTheActivationAndTheCurrencyIsTheEuro)
{
    TOptCalcForm form(Project());
    form.SetRecOptions(Options(), Table(), TOptCalcAuto{});
    form.show();
    // Options() leaves the Joule loss calculation off, so its controls start disabled.
    EXPECT_FALSE(Find<QDoubleSpinBox>(form, "PrixElectricite")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(form, "IsCalculerCirMot")->isEnabled());
    Find<QCheckBox>(form, "IsPJActiver")->click();
    EXPECT_TRUE(Find<QDoubleSpinBox>(form, "PrixElectricite")->isEnabled());
    Find<QCheckBox>(form, "IsCalculerCirTerm")->click();
    // Ticking IsCalculerCirTerm turns on the single kinds with it. One is checked on its box and
    // another in the record, so both the display and the stored options are covered.
    EXPECT_TRUE(Find<QCheckBox>(form, "IsCalculerCirMot")->isChecked());
    EXPECT_TRUE(form.GetRec().OptPertesJoule.IsCalculerCirCond);
    QComboBox* currency = Find<QComboBox>(form, "MonnaieAffaire");
    EXPECT_EQ(currency->currentText(), "EUR");
    EXPECT_FALSE(currency->isEnabled());
}

TEST_F(OptionsDialog, AViewOnlyDialogHasNoOkAndNoEditablePage)
{
    TOptCalcForm form(Project());
    form.SetRecOptions(Options(), Table(), TOptCalcAuto{});
    // Called after the options are loaded and before the dialog is shown.
    form.SetViewOnly();
    form.show();
    EXPECT_FALSE(Find<QWidget>(form, "BtnOK")->isVisible());
    EXPECT_FALSE(Find<QCheckBox>(form, "IsCalcDU")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(form, "CHKDefaultOpts")->isVisible());
}

TEST_F(OptionsDialog, TheConsumptionClassSetIsChosenByItsNameAndAStoredOneNoLongerOfferedStays)
{
    TOptCalcContext c = Project();
    c.consumptionClassSets = {"Tertiaire", "Habitat"};
    TOptCalcul o = Options();
    // This name is not among the two sets offered. The combo must add it rather than drop the
    // stored choice, which makes three entries.
    o.NameCons.ClConsoFichier.setText("Ancien jeu");
    TOptCalcForm form(c);
    form.SetRecOptions(o, Table(), TOptCalcAuto{});
    form.show();
    QComboBox* classes = Find<QComboBox>(form, "ClConsoFichier");
    ASSERT_TRUE(classes);
    EXPECT_EQ(classes->currentText(), "Ancien jeu");
    EXPECT_EQ(classes->count(), 3);
    const int habitat = classes->findText("Habitat");
    ASSERT_GE(habitat, 0);
    classes->setCurrentIndex(habitat);
    // Qt sends activated only when a user picks an entry, not for setCurrentIndex, so the test
    // sends it itself.
    emit classes->activated(habitat);
    EXPECT_EQ(form.GetRec().NameCons.ClConsoFichier.text(), "Habitat");
}

} // namespace

TEST(DialogWidth, WideEnoughForItsContentWithinTheScreen)
{
    // The width is the larger of `usual` and `needed`, cut to `available` when that is above zero.
    // With 820, 950 and 900, the larger is 950 and the screen cuts it to 900; with 0 nothing is
    // cut and 950 stays.
    struct Case {
        int usual, needed, available, width;
    };
    const Case cases[] = {
        {820, 600, 1280, 820},  // the content fits the usual width
        {820, 950, 1280, 950},  // wider content, the screen allows it
        {820, 950, 900, 900},   // wider content than the screen
        {820, 950, 800, 800},   // a screen narrower than the usual width
        {820, 950, 0, 950},     // no screen known
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogWidthFor(c.usual, c.needed, c.available), c.width)
            << c.usual << " " << c.needed << " " << c.available;
}

TEST_F(OptionsDialog, TheDialogIsAsWideAsItsWidestPageWithinTheScreen)
{
    TOptCalcForm form(Project(), nullptr, "/tmp/Exemple.afr");
    form.SetRecOptions(Options(), Table(), TOptCalcAuto{});
    form.show();
    int widest = 0;
    // All pages are measured, not only the one showing, since the dialog keeps one width while the
    // user moves between them.
    for (QScrollArea* page : form.findChildren<QScrollArea*>())
        if (page->widget())
            widest = std::max(widest, page->widget()->sizeHint().width());
    // With no page found, `widest` would stay 0 and the width check below would pass for nothing.
    ASSERT_GT(widest, 0);
    ASSERT_NE(form.screen(), nullptr);
    const int available = form.screen()->availableGeometry().width();
    // On a screen narrower than the widest page, the screen's width is all that can be asked for.
    EXPECT_GE(form.width(), std::min(widest, available));
    EXPECT_LE(form.width(), available);
}

// No check box of the dialog stands without its caption; the arc-flash
// page's forced-limit box is beside the limit it tells of, and follows it:
// 1.25 cal/cm² checks and enables it, clearing it gives back 1.2.
TEST_F(OptionsDialog, EveryCheckBoxHasItsCaptionAndTheForcedLimitSitsBesideTheLimit)
{
    // 1.2 is the default limit, so the forced box starts unticked.
    TOptCalcul o = Options();
    o.OptArcFlash.EnergyLimit = 1.2;
    TOptCalcForm form(Project(), nullptr, "/tmp/Exemple.afr");
    form.SetRecOptions(o, Table(), TOptCalcAuto{});
    form.show();
    // The search goes through every page, including those not on display.
    for (QCheckBox* box : form.findChildren<QCheckBox*>())
        EXPECT_FALSE(box->text().trimmed().isEmpty()) << box->objectName().toStdString();
    QCheckBox* forced = Find<QCheckBox>(form, "EnergyLimitForced");
    QDoubleSpinBox* limit = Find<QDoubleSpinBox>(form, "EnergyLimit");
    ASSERT_TRUE(forced && limit);
    EXPECT_EQ(forced->text(), QStringLiteral("Limite forcée"));
    EXPECT_EQ(forced->parentWidget(), limit->parentWidget()) << "the box and the limit share one row";
    // Differs from 1.2 within two decimals, which is what makes a limit count as forced.
    limit->setValue(1.25);
    EXPECT_TRUE(forced->isChecked());
    EXPECT_TRUE(forced->isEnabled());
    forced->setChecked(false);
    EXPECT_DOUBLE_EQ(form.GetRec().OptArcFlash.EnergyLimit, 1.2);
    // With the default back there is nothing left to undo, so the box is disabled.
    EXPECT_FALSE(forced->isEnabled());
}
