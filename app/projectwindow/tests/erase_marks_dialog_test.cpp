// The dialog "Effacer les repères" as a user meets it: OK only with a kind
// checked, terminal blocks taking their terminals, the option always checked
// when it opens, the last choices given back.
#include "platform/testing/test_application.h"
#include "projectwindow/erase_marks_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Shows the dialog twice around the choices remembered between showings: the first walk clicks
// through the rules that tie the boxes and OK together and ends in a cancel, the second checks
// that remembered choices set by hand come back. The remembered choices are shared state, so they
// are reset before the first dialog is built.
TEST(EraseMarksDialog, TheDialogIsWalkedAsAUserWould)
{
    platform::test_support::app();
    RememberedEraseMarks() = TEraseMarks{};
    // Put to false so that the box found checked below can't come from the remembered value.
    RememberedEraseMarks().SpareLocked = false;
    {
        TSupprimerRepere dialog;
        dialog.show();
        EXPECT_FALSE(dialog.BtnOK->isEnabled()) << "no kind checked";
        EXPECT_TRUE(dialog.CBTraiteCircuitsVerrouille->isChecked()) << "checked at every showing";
        EXPECT_TRUE(dialog.RGEtendue->button(0)->isChecked());
        dialog.CBBorniers->click();
        EXPECT_TRUE(dialog.CBBornes->isChecked());
        EXPECT_FALSE(dialog.CBBornes->isEnabled());
        EXPECT_TRUE(dialog.BtnOK->isEnabled());
        // Unchecking the terminal blocks frees the terminals box but leaves it checked, so OK
        // stays enabled until that box is cleared too.
        dialog.CBBorniers->click();
        EXPECT_TRUE(dialog.CBBornes->isEnabled());
        EXPECT_TRUE(dialog.CBBornes->isChecked()) << "left as it was";
        dialog.CBBornes->click();
        EXPECT_FALSE(dialog.BtnOK->isEnabled());
        dialog.CBCables->click();
        dialog.RGEtendue->button(1)->click();
        const TEraseMarks c = dialog.Choice();
        EXPECT_TRUE(c.Cables && !c.Bornes && !c.Borniers && c.Etendue == 1 && c.SpareLocked);
        dialog.BtnCancel->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    RememberedEraseMarks().Protections = true;
    RememberedEraseMarks().Etendue = 1;
    TSupprimerRepere again;
    again.show();
    EXPECT_TRUE(again.CBProtections->isChecked());
    EXPECT_TRUE(again.RGEtendue->button(1)->isChecked());
    EXPECT_TRUE(again.BtnOK->isEnabled());
}

} // namespace
