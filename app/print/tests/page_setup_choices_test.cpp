// The page-setup dialog's own options without the dialog: the page list and
// date format checks, the dossier size limit, the rules tying the controls
// together, what is stored on OK, and the distributions a print takes.
#include "print/documents/distribution_print_lists.h"
#include "print/documents/page_setup_choices.h"
#include "print/documents/print_dialog_rules.h"
#include "helpers/page_list.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(PageList, RangesAndNumbersPassAndMalformedListsAreRefused)
{
    // Spaces around numbers and dashes are ignored, and so is an empty entry between or after
    // semicolons. A range may begin and end on the same page.
    for (const char* ok : {"1;3-8;20", "5", " 1 ; 3 - 8 ", "12-12", "1-999999999", "3;;8", "19;"})
        EXPECT_TRUE(ValidPageList(QString::fromUtf8(ok))) << ok;
    // A number may have nine digits at most, leading zeros included: 999999999 passes above, while
    // 2147483647 and 0000000001, with ten, do not. This keeps page numbers within a 32-bit int.
    // Digits of other scripts are refused, as are lists without one number.
    for (const char* bad : {"", "   ", "-3", "3-", "1--4", "a", ";", ";-;", "1,2", "1;2a", "٣", "１", "١٢",
                            "1-9999999999", "1-2147483647", "0000000001",
                            // a "-" without a page on both sides, which the print could not read
                            "3;-8", "3-;8", "1-2-3", "-"})
        EXPECT_FALSE(ValidPageList(QString::fromUtf8(bad))) << bad;
}

TEST(DateFormat, MonthsBecomeTwoDigitsWithTheLocalesSeparator)
{
    // In Qt formats a small m means minutes, so months have to end up as capital M. Three or four
    // letters shrink to MM, a single one stays single, and the separators found in the text are
    // kept.
    const struct {
        const char *in, *out;
    } cases[] = {{"dd/MMMM/yyyy", "dd/MM/yyyy"}, {"d/m/yy", "d/M/yy"},       {"dd/mmm/yyyy", "dd/MM/yyyy"},
                 {"dd/MM/yyyy", "dd/MM/yyyy"},   {"yyyy-mmmm-dd", "yyyy-MM-dd"}};
    for (const auto& c : cases)
        EXPECT_EQ(ControleDateFormat(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    // Unlike the function above, this one also replaces the separators with the one it is given.
    EXPECT_EQ(PickerDateFormat(QStringLiteral("dd/mmmm/yyyy"), QLatin1Char('.')), QStringLiteral("dd.MM.yyyy"));
}

TEST(DossierSize, NineHundredDocumentsPassAndOneBoardMoreIsRefused)
{
    // The limit applies to distributions times documents: 30 × 30 = 900 is still accepted, 31 × 30
    // = 930 is not.
    EXPECT_TRUE(DossierSizeAccepted(30, 30));
    EXPECT_FALSE(DossierSizeAccepted(31, 30));
    // The product is 2 to the power 40, whose low 32 bits are zero; computed in 32 bits it would
    // look like an empty dossier and pass.
    EXPECT_FALSE(DossierSizeAccepted(1 << 20, 1 << 20)); // no overflow into a pass
    // No list built yet: every board and busbar trunking counts.
    EXPECT_EQ(DossierDistributionCount(0, 25, 6), 31);
    // A list that is not empty counts by itself, here 4, whatever the boards and trunkings; with
    // none, 25 + 6 = 31 is used.
    EXPECT_EQ(DossierDistributionCount(4, 25, 6), 4);
    EXPECT_TRUE(DossierTooLargeMessage().contains(QStringLiteral("\"Imprimer un dossier par distribution\"")));
}

// Builds the options as they were stored before the dialog opens. The arguments are the two
// switches whose interplay is tested; the other values are fixed so that tests can recognise them
// later, such as document type 2 with id 1.
TOptPrintAfr params(bool perDistrib, bool globalCover)
{
    TOptPrintAfr p{};
    p.bDistri_Toutes = false;
    p.DossierParTableau = perDistrib;
    p.PageDeGardeGlobale = globalCover;
    p.PageGarde = true;
    p.ListeFolios = true;
    p.TypeDoc = 2;
    p.IDDoc = 1;
    p.LangueImp = 1036;
    p.NumeroPlan.setText(QStringLiteral("PL-7"));
    return p;
}

TEST(PageSetupChoices, OneDossierPerDistributionRulesTheCoverPlanAndFirstPage)
{
    TPageSetupChoices c;
    // After the options come the first page number, whether some distributions are already
    // checked, and whether the dialog was opened from the circuit sheet.
    c.Show(params(false, true), 5, true, false);
    EXPECT_FALSE(c.Checked(idPgPerDistrib));
    EXPECT_TRUE(c.Enabled(idPgFirstPage));
    EXPECT_EQ(c.StartPage, 5);
    // Without one dossier per distribution the global cover is neither on nor offered.
    EXPECT_FALSE(c.Enabled(idPgGlobalCover));
    EXPECT_FALSE(c.Checked(idPgGlobalCover));
    EXPECT_TRUE(c.Enabled(idPgPlanNumber));

    // Ticking it: no first page number (0), the global cover offered, the
    // plan number only with the global cover.
    c.SetChecked(idPgPerDistrib, true);
    // SetChecked changes the box and Click then applies the rules that depend on it, so they are
    // called in this order, as when a user ticks a box.
    c.Click(idPgPerDistrib);
    EXPECT_FALSE(c.Enabled(idPgFirstPage));
    // The 5 given to Show is dropped, not just greyed out.
    EXPECT_EQ(c.StartPage, 0);
    EXPECT_TRUE(c.Enabled(idPgGlobalCover));
    EXPECT_FALSE(c.Enabled(idPgPlanNumber));
    c.SetChecked(idPgGlobalCover, true);
    c.Click(idPgGlobalCover);
    EXPECT_TRUE(c.Enabled(idPgPlanNumber));

    // Unticking it unticks the global cover and offers the plan number and first page.
    c.SetChecked(idPgPerDistrib, false);
    // The global cover was ticked just before, so this shows that it is cleared and not merely
    // disabled.
    c.Click(idPgPerDistrib);
    EXPECT_FALSE(c.Checked(idPgGlobalCover));
    EXPECT_TRUE(c.Enabled(idPgPlanNumber));
    EXPECT_TRUE(c.Enabled(idPgFirstPage));

    // Shown with both on: the plan number follows the global cover.
    c.Show(params(true, true), 5, true, false);
    EXPECT_TRUE(c.Checked(idPgGlobalCover));
    EXPECT_TRUE(c.Enabled(idPgPlanNumber));
    EXPECT_EQ(c.StartPage, 0);
    c.Show(params(true, false), 5, true, false);
    // One dossier per distribution without the global cover: the plan number has no cover to go on
    // and is not offered.
    EXPECT_FALSE(c.Enabled(idPgPlanNumber));
}

TEST(PageSetupChoices, ADossierTakesAwayTheCoverAndFolioListAndAModelGivesThemBack)
{
    TPageSetupChoices c;
    c.Show(params(false, false), 1, true, false);
    // The first argument tells that a dossier was chosen, the second whether the folio documents
    // are the ones shown. The stored options had the cover ticked, so its unticking below is the
    // work of this call.
    c.DocumentChosen(true, false);
    EXPECT_FALSE(c.Checked(idPgCover));
    EXPECT_FALSE(c.Enabled(idPgCover));
    EXPECT_FALSE(c.Enabled(idPgFolioList));
    EXPECT_TRUE(c.Checked(idPgAllDocs));
    EXPECT_FALSE(c.Checked(idPgFolioDocs));
    c.DocumentChosen(false, true);
    EXPECT_TRUE(c.Enabled(idPgCover));
    EXPECT_TRUE(c.Enabled(idPgFolioList));
    EXPECT_TRUE(c.Checked(idPgFolioDocs));
    EXPECT_FALSE(c.Checked(idPgAllDocs));
}

TEST(PageSetupChoices, NothingChosenShowsAllAndChecksSwitchTheRadios)
{
    TPageSetupChoices c;
    c.Show(params(false, false), 1, false, false);
    EXPECT_TRUE(c.Checked(idPgAllDistrib));
    EXPECT_FALSE(c.Checked(idPgSelDistrib));
    // The argument says whether a distribution is checked in the tree. The two radios exclude each
    // other, so both are tested after the change.
    c.DistributionChecksChanged(true);
    EXPECT_TRUE(c.Checked(idPgSelDistrib));
    EXPECT_FALSE(c.Checked(idPgAllDistrib));
    c.DistributionChecksChanged(false);
    EXPECT_TRUE(c.Checked(idPgAllDistrib));
    c.Show(params(false, false), 1, true, false);
    EXPECT_TRUE(c.Checked(idPgSelDistrib));
}

TEST(PageSetupChoices, FromTheCircuitSheetOnlyThePlanNumberAndFirstPageAreOffered)
{
    TPageSetupChoices c;
    c.Show(params(true, false), 3, true, true);
    for (int id : {idPgCover, idPgFolioList, idPgAllDistrib, idPgSelDistrib, idPgPerDistrib, idPgGlobalCover,
                   idPgGenericRefs, idPgDistribTree, idPgDocsTree})
        EXPECT_FALSE(c.Enabled(id)) << id;
    // The options passed have one dossier per distribution and no global cover, which in the
    // ordinary dialog disables both of these. Coming from the circuit sheet overrides that rule.
    EXPECT_TRUE(c.Enabled(idPgPlanNumber));
    EXPECT_TRUE(c.Enabled(idPgFirstPage));
}

TEST(PageSetupChoices, OkStoresTheChoicesAndANegativeFirstPageAsZero)
{
    const TOptPrintAfr before = params(false, false);
    TPageSetupChoices c;
    c.Show(before, 1, true, false);
    // Storing without touching a control must give back equal options, or an untouched dialog
    // would count as a change.
    EXPECT_FALSE(TPageSetupChoices::Differ(c.Store(before, true, nullptr), before));
    c.StartPage = -3;
    // The field itself may hold -3; it is brought up to 0 when the value to store is asked for.
    EXPECT_EQ(c.StoredStartPage(), 0);
    c.PlanNumber = QStringLiteral("0123456789ABCDEFGHIJKLMN");
    c.SetChecked(idPgGenericRefs, true);
    c.SetChecked(idPgAllDistrib, true);
    const TPageSetupNode node{false, 7, QStringLiteral("*Puissance")};
    const TOptPrintAfr after = c.Store(before, true, &node);
    EXPECT_TRUE(TPageSetupChoices::Differ(after, before));
    // The 24 characters typed are cut to the first 20, ending at J.
    EXPECT_EQ(after.NumeroPlan.text(), QStringLiteral("0123456789ABCDEFGHIJ"));
    EXPECT_TRUE(after.ModePGO);
    EXPECT_TRUE(after.bDistri_Toutes);
    // The chosen node replaces the former document: type 2 with id 1 becomes type 1 with the
    // node's id, 7.
    EXPECT_EQ(after.TypeDoc, 1);
    EXPECT_EQ(after.IDDoc, 7);
    EXPECT_TRUE(after.ModeFolioActif);
    // "Toutes" with an empty tree is not all; no node keeps the documents chosen before.
    const TOptPrintAfr emptyTree = c.Store(before, false, nullptr);
    // The radio for all distributions is still ticked from above; the second argument, saying
    // whether the tree holds any, is what makes the result false.
    EXPECT_FALSE(emptyTree.bDistri_Toutes);
    EXPECT_EQ(emptyTree.TypeDoc, 2);
    EXPECT_EQ(emptyTree.IDDoc, 1);
}

// SOURCE (normal) → TGBT → TD1, TD2; SECOURS (backup) → TGS.
QVector<TDistPrintNode> tree()
{
    // The nodes are listed depth first: name, level, checked. The level gives the parent, so TD1
    // and TD2 at level 2 belong to TGBT at level 1. The tests rely on these positions, 0 to 5.
    return {{QStringLiteral("SOURCE"), 0, false}, {QStringLiteral("TGBT"), 1, false},
            {QStringLiteral("TD1"), 2, false},    {QStringLiteral("TD2"), 2, false},
            {QStringLiteral("SECOURS"), 0, false}, {QStringLiteral("TGS"), 1, false}};
}

TEST(DistributionsToPrint, OnlyTheCheckedOnesAreListed)
{
    QVector<TDistPrintNode> nodes = tree();
    nodes[2].checked = true;
    // The backup supply is named in another case than in the tree. TD1 stands before that node, so
    // it goes to the normal list.
    const TDistPrintLists l = GetDistToPrint(nodes, false, QStringLiteral("secours"));
    EXPECT_EQ(l.all, QStringList{QStringLiteral("TD1")});
    EXPECT_EQ(l.normale, QStringList{QStringLiteral("TD1")});
    EXPECT_TRUE(l.secours.isEmpty());
    EXPECT_FALSE(l.toutes);
    // Nothing checked: every distribution.
    EXPECT_TRUE(GetDistToPrint(tree(), false, QString()).toutes);
}

TEST(DistributionsToPrint, AfterTheBackupSupplyOnlyCheckedOnesGoToTheBackupList)
{
    QVector<TDistPrintNode> nodes = tree();
    const TDistPrintLists all = GetDistToPrint(nodes, true, QStringLiteral("SECOURS"));
    // Asked for all, the function lists the distributions under the normal supply without needing
    // a check. The supplies themselves are left out, and TGS, behind the backup supply, would need
    // to be checked.
    EXPECT_EQ(all.normale, (QStringList{QStringLiteral("TGBT"), QStringLiteral("TD1"), QStringLiteral("TD2")}));
    EXPECT_TRUE(all.secours.isEmpty());
    nodes[5].checked = true;
    const TDistPrintLists backup = GetDistToPrint(nodes, false, QStringLiteral("SECOURS"));
    // The same node list now has TGS checked; as it comes after SECOURS, it lands in the backup
    // list and the normal one stays empty.
    EXPECT_EQ(backup.secours, QStringList{QStringLiteral("TGS")});
    EXPECT_TRUE(backup.normale.isEmpty());
    // Without a backup supply its node is one more supply.
    EXPECT_EQ(GetDistToPrint(nodes, false, QString()).normale, QStringList{QStringLiteral("TGS")});
}

TEST(DistributionsToPrint, TheListsCheckTheirNodesAndNodesAreFoundByName)
{
    QVector<TDistPrintNode> nodes = tree();
    // Names are matched without regard to case: td2 finds TD2, and the backup list's tgs finds TGS
    // behind SECOURS.
    CheckNodesToPrint(nodes, {QStringLiteral("td2"), QStringLiteral("TGS")}, {QStringLiteral("tgs")},
                      QStringLiteral("SECOURS"));
    EXPECT_TRUE(nodes[3].checked);
    EXPECT_TRUE(nodes[5].checked);
    // Checking TD2 does not check TGBT above it; a node is checked for its own name.
    EXPECT_FALSE(nodes[1].checked);
    EXPECT_EQ(LookForItem(nodes, 0, QStringLiteral("td1")), 2);
    // The search runs from the given index to the end and does not start over, so TD1 at index 2
    // is not found from 3.
    EXPECT_EQ(LookForItem(nodes, 3, QStringLiteral("td1")), -1);
    // A start beyond the last node gives -1 as well, without reading past the list.
    EXPECT_EQ(LookForItem(nodes, 99, QStringLiteral("TGBT")), -1);
}

} // namespace
