// The catalogue files dialog walked as a user would: a manufacturer chosen
// for the curve B/C/D breakers names its file, a DC standard hides the rows
// of alternating-current catalogues and keeps their files, a read-only
// project gets no OK.
#include "platform/testing/test_application.h"
#include "settings/catalogue_files_dialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TNameCons Names()
{
    TNameCons n;
    std::memset(&n, 0, sizeof n);
    n.PdjFichier.setText("DiziModulaires25kA.dmi");
    n.PdmFichier.setText("DiziMoteur.dmt");
    return n;
}

TCatalogueChoices Choices(int kind)
{
    if (kind == 2)
        return {{"Dizi 6/10 kA", "Dizi 25 kA"}, {"DiziModulaires.dmi", "DiziModulaires25kA.dmi"}};
    if (kind == 3)
        return {{"Dizi moteur"}, {"DiziMoteur.dmt"}};
    return {};
}

QTreeWidgetItem* RowItem(QTreeWidget* grid, const QString& name)
{
    for (QTreeWidgetItemIterator it(grid); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == name)
            return *it;
    return nullptr;
}

struct CatalogueFilesDialog : ::testing::Test {
    CatalogueFilesDialog() { platform::test_support::app(); }
};

TEST_F(CatalogueFilesDialog, AManufacturerChosenNamesItsFile)
{
    TFicConstructeursFrm form(Names(), TFicConstScope{}, true, false, Choices);
    form.show();
    auto* combo = form.findChild<QComboBox*>("VGdmi");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), "Dizi 25 kA"); // the project's file shows its manufacturer
    form.ChooseManufacturer("VGdmi", "Dizi 6/10 kA");
    EXPECT_EQ(combo->currentText(), "Dizi 6/10 kA");
    auto* grid = form.findChild<QTreeWidget*>("cxVerticalGrid1");
    EXPECT_EQ(RowItem(grid, "VGdmi")->text(2), "DiziModulaires.dmi");
    EXPECT_EQ(form.NameCons().PdjFichier.text(), "DiziModulaires.dmi");
    EXPECT_EQ(form.NameCons().PdmFichier.text(), "DiziMoteur.dmt");
    EXPECT_TRUE(form.findChild<QWidget*>("CHKDefaultOpts")->isVisible());
}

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

TEST_F(CatalogueFilesDialog, AReadOnlyProjectGetsNoOk)
{
    TFicConstructeursFrm form(Names(), TFicConstScope{}, true, true, Choices);
    form.show();
    EXPECT_FALSE(form.findChild<QPushButton*>("BtnOK")->isEnabled());
    EXPECT_FALSE(form.findChild<QWidget*>("CHKDefaultOpts")->isVisible());
}

} // namespace
