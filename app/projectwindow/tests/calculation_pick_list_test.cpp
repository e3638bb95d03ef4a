// The pick lists the calculation reads from the program's field list.
#include "catalogues/tests/field_list_in_module.h"
#include "projectwindow/result_context.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(CalculationPickList, EachAnswerHoldsTheLinesOfTheTextAsItReadsThen)
{
    {
        // The escapes put real line breaks in the stored text, in both the CRLF and LF forms. The
        // first text ends with a break, yet two entries are expected: a closing break adds no
        // empty line.
        test::TFieldListInModule list(
            {QStringLiteral("INSERT INTO FieldList_Orvo VALUES "
                            "('CI', 'Critere', 'Critère', 'Court-circuit\r\nCourant admissible\r\n', '', 'FRA'),"
                            "('CI', 'Pose', 'Pose', 'A\nB\nC', '', 'FRA'),"
                            "('CI', 'Vide', 'Vide', '', '', 'FRA'),"
                            "('CI', 'Critere', 'Criterion', 'Short circuit\nAmpacity\nVoltage drop\n', '', 'ENG')")});
        TPrintModule1* module = &list.Module();

        const QStringList fra{QStringLiteral("Court-circuit"), QStringLiteral("Courant admissible")};
        const QStringList pose{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        // Asked again, asked in turn with another field, with an empty or a missing one.
        EXPECT_EQ(CalculationPickList(QStringLiteral("CI"), QStringLiteral("Critere")), fra);
        // The same question twice running, then again after other fields, must give the same
        // answer: an earlier result may not leak into a later one.
        EXPECT_EQ(CalculationPickList(QStringLiteral("CI"), QStringLiteral("Critere")), fra);
        EXPECT_EQ(CalculationPickList(QStringLiteral("CI"), QStringLiteral("Pose")), pose);
        // An empty text gives an empty list, not a list holding one empty string.
        EXPECT_EQ(CalculationPickList(QStringLiteral("CI"), QStringLiteral("Vide")), QStringList());
        EXPECT_EQ(CalculationPickList(QStringLiteral("CI"), QStringLiteral("Critere")), fra);
        EXPECT_EQ(CalculationPickList(QStringLiteral("XX"), QStringLiteral("Rien")), QStringList());
        EXPECT_EQ(CalculationPickList(QStringLiteral("CI"), QStringLiteral("Pose")), pose);
        // Another language, then the list changed in the database and read again.
        module->FCurrentLanguageShort = QStringLiteral("ENG");
        // Same table and field as before, but three lines instead of two: the answer follows the
        // language set at the time of the call.
        EXPECT_EQ(
            CalculationPickList(QStringLiteral("CI"), QStringLiteral("Critere")),
            (QStringList{QStringLiteral("Short circuit"), QStringLiteral("Ampacity"), QStringLiteral("Voltage drop")}));
        // Only the French row changes; the English one keeps its three lines.
        module->TranslateDataBase.execute(QStringLiteral(
            "UPDATE FieldList_Orvo SET PickList = 'Un\nDeux' WHERE Language = 'FRA' AND FieldName = 'Critere'"));
        list.Reopen();
        // The French row is expected although ENG was set above, so after Reopen the lookup reads
        // in French again.
        EXPECT_EQ(CalculationPickList(QStringLiteral("CI"), QStringLiteral("Critere")),
                  (QStringList{QStringLiteral("Un"), QStringLiteral("Deux")}));
    }
    // Without the program's data module there is no list.
    if (!PrintModule1()) {
        // The inner block has ended, so its list is destroyed by now. The check runs only when no
        // other module is present.
        EXPECT_EQ(CalculationPickList(QStringLiteral("CI"), QStringLiteral("Critere")), QStringList());
    }
}

} // namespace
