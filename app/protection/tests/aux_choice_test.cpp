/*
 * Checks how the auxiliaries model turns a semicolon-separated text into coil rows, contact rows
 * and a motor control switch, and back into text after each change. One controller with fixed
 * French labels serves the tests, while each test builds its own model or form. The last test
 * drives the form itself, with its message boxes answered by a hook.
 */
#include "../../services/tests/aux_labels.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "protection/aux_choice_form.h"
#include "protection/aux_choice_model.h"
#include "services/aux_controller.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace fer {
namespace {

TControleurAuxiliaires& Controller()
{
    static TControleurAuxiliaires c([](const QString&) { return testing::FrenchAuxiliaryLabels(); },
                                    [] { return QStringLiteral("FRA"); });
    return c;
}

TEST(AuxChoiceTest, CoilsShowInTheOrderOfTheText)
{
    TChoixAuxiliairesModel m(Controller(), QStringLiteral("203;201;"));
    EXPECT_EQ(m.BobineActive(), 2);
    EXPECT_EQ(m.Bobine(0).Code, QStringLiteral("203"));
    EXPECT_EQ(m.Bobine(1).Code, QStringLiteral("201"));
    EXPECT_FALSE(m.MotorControl());
    // A code already in the text is not offered by the other rows.
    EXPECT_FALSE(m.BobinesOffertes(0).contains(QStringLiteral("201")));
    // A row's own code stays in its list; the one withheld above belongs to the other row.
    EXPECT_TRUE(m.BobinesOffertes(0).contains(QStringLiteral("203")));
    EXPECT_EQ(m.BobinesOffertes(1).size(), 13);
}

TEST(AuxChoiceTest, MotorControlOffRemovesItsItemOnly)
{
    TChoixAuxiliairesModel m(Controller(), QStringLiteral("300;2 201;105-3;"));
    EXPECT_TRUE(m.MotorControl());
    m.SetMotorControl(false);
    EXPECT_EQ(m.CodeChaineAuxiliaires(), QStringLiteral("2 201;105-3;"));
    m.SetMotorControl(true);
    // The item 300 returns at the head of the text, and 105-3 still has no count: an item read
    // without one is not rewritten as "1 105-3".
    EXPECT_EQ(m.CodeChaineAuxiliaires(), QStringLiteral("300;2 201;105-3;"));
}

TEST(AuxChoiceTest, RowsChangeAddAndDelete)
{
    TChoixAuxiliairesModel m(Controller(), QString());
    EXPECT_EQ(m.BobineActive(), 1);
    EXPECT_EQ(m.AuxiliairesOfferts(0).size(), 18);
    EXPECT_FALSE(m.CanAddAuxiliaire());
    m.AuxiliaireChange(0, QStringLiteral("104"));
    // A newly chosen contact starts with count 1 and symbol 1.
    EXPECT_EQ(m.CodeChaineAuxiliaires(), QStringLiteral("1 104-1;"));
    m.SymbAuxiliaireChange(0, QStringLiteral("5"));
    EXPECT_EQ(m.CodeChaineAuxiliaires(), QStringLiteral("1 104-5;"));
    m.NbAuxiliaireChange(0, QStringLiteral("2"));
    EXPECT_EQ(m.CodeChaineAuxiliaires(), QStringLiteral("2 104-5;"));
    ASSERT_TRUE(m.AddAuxiliaire());
    m.AuxiliaireChange(1, QStringLiteral("110"));
    // The coil is set after both contacts yet is written before them.
    m.BobineChange(0, QStringLiteral("203"));
    EXPECT_EQ(m.CodeChaineAuxiliaires(), QStringLiteral("1 203;2 104-5;1 110-1;"));
    m.SupprimeAuxiliaire(0);
    EXPECT_EQ(m.CodeChaineAuxiliaires(), QStringLiteral("1 203;1 110-1;"));
    EXPECT_EQ(m.AuxiliaireActif(), 1);
    EXPECT_EQ(m.Auxiliaire(0).Code, QStringLiteral("110"));
    // The only contact deleted: its row is cleared and stays shown.
    m.SupprimeAuxiliaire(0);
    EXPECT_EQ(m.AuxiliaireActif(), 1);
    EXPECT_TRUE(m.Auxiliaire(0).Code.isEmpty());
    EXPECT_EQ(m.CodeChaineAuxiliaires(), QStringLiteral("1 203;"));
}

TEST(AuxChoiceTest, OkRefusesATextTheRecordCannotHold)
{
    platform::test_support::app();
    QStringList shown;
    int answer = 1;
    // A refusing accept() shows a message; the hook answers it and keeps its text in shown, so the
    // test does not wait for a user.
    platform::AnswerDialogsFrom(shown, answer);
    TChoixAuxiliairesFrm form(Controller(), QStringLiteral("1 100-1;1 101-1;1 102-1;1 103-1;1 104-1;1 105-1;"));
    EXPECT_EQ(form.CodeChaineAuxiliaires().size(), 48);
    // Six contacts of 8 characters make 48; the item "300;" adds 4, giving the 52 that the message
    // quotes.
    form.Model().SetMotorControl(true);
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front().contains(QStringLiteral("52 caractères")));
    // The text is whole: no item was cut.
    EXPECT_TRUE(form.CodeChaineAuxiliaires().endsWith(QStringLiteral("105-1;")));
    form.Model().SetMotorControl(false);
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The hook's state is not tied to this test, whereas shown and answer are its locals, so it is
    // reset before they go.
    platform::DialogTestHook::reset();
}

} // namespace
} // namespace fer
