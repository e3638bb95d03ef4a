/*
 * Checks the French notice that lists the sizing criteria switched off, first as text for several
 * kinds of element, then as the dialog that shows it. HorsAvisTechnique builds the text from the
 * kind and five switches, and ShowHorsAvisTechnique displays it, or nothing when the switches are
 * all on. The dialog tests use DialogTestHook, which records what would be shown and needs its
 * answer queued beforehand.
 */
#include "helpers/message_dialogs.h"
#include "helpers/technical_opinion.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

using namespace fer;
using platform::DialogTestHook;

namespace {

// The kind decides how the notice names its subject: nothing for a circuit, "de la liaison TGBT"
// for the supply link, "Circuits en aval" for a board.
constexpr int kCircuit = 32;
constexpr int kSupplyLink = 29;
constexpr int kBoard = 26;

TEST(TechnicalOpinion, TheNoticeNamesTheCriteriaSwitchedOffForEachKindOfElement)
{
    // True means that the criterion is on. In the texts si is overloads, cc short circuits, ci
    // indirect contacts and du voltage drop.
    struct Case {
        int kind;
        bool si, icu, cc, ci, du;
        const char* text;
    };
    // A single criterion stands on the same line, several are listed one per line, with voltage
    // drop before short circuits although its switch comes last. With si, cc, ci and du off,
    // "Aucun dimensionnement" replaces the list even if icu is on. Icu off alone gives a sentence
    // of its own, without the heading.
    const Case cases[] = {
        {kCircuit, true, true, true, true, true, ""},
        // One criterion: the subject of a circuit is empty, so two spaces stand before "ne seront".
        {kCircuit, true, true, true, true, false,
         "Hors Avis Technique\r\nLe dimensionnement et la vérification  ne seront pas effectués pour le critère  - "
         "Chute de tension\r\n"},
        {kBoard, false, true, true, true, true,
         "Hors Avis Technique\r\nLe dimensionnement et la vérification Circuits en aval ne seront pas effectués pour "
         "le critère  - Surcharges\r\n"},
        // Overloads and short circuits off with voltage drop on: a board lists both.
        {kBoard, false, true, false, true, true,
         "Hors Avis Technique\r\nLe dimensionnement et la vérification Circuits en aval ne seront pas effectués pour "
         "les critères suivants: \r\n - Surcharges\r\n - Courts-circuits\r\n"},
        // The supply link is not sized at all as soon as both are off.
        {kSupplyLink, false, true, false, true, true,
         "Hors Avis Technique\r\nAucun dimensionnement ni aucune vérification de la liaison TGBT ne seront effectués."},
        {kCircuit, false, true, false, false, false,
         "Hors Avis Technique\r\nAucun dimensionnement ni aucune vérification  ne seront effectués."},
        {kBoard, false, false, false, false, false,
         "Hors Avis Technique\r\nAucun dimensionnement ni aucune vérification Circuits en aval ne seront effectués."},
        // Icu/Icm closes the list without a line break.
        {kCircuit, true, false, false, true, false,
         "Hors Avis Technique\r\nLe dimensionnement et la vérification  ne seront pas effectués pour les critères "
         "suivants: \r\n - Chute de tension\r\n - Courts-circuits\r\n - Icu et Icm"},
        {kCircuit, true, false, true, true, true,
         "Aucune vérification sur Icu et Icm des disjoncteurs ne sera faite par Pravelo."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HorsAvisTechnique(c.kind, c.si, c.icu, c.cc, c.ci, c.du), QString::fromUtf8(c.text)) << c.text;
}

TEST(TechnicalOpinion, TheNoticeIsAWarningWithOkAndNothingIsShownWhenEveryCriterionIsOn)
{
    platform::test_support::app();
    platform::ScopedDialogAnswers answers;
    // No answer is queued here, because no dialog may open.
    ShowHorsAvisTechnique(nullptr, kCircuit, true, true, true, true, true);
    EXPECT_TRUE(DialogTestHook::shown().empty());

    // The answer has to be queued before the call, which returns once the dialog is answered.
    DialogTestHook::push(mrOk);
    ShowHorsAvisTechnique(nullptr, kBoard, true, true, true, false, true);
    ASSERT_EQ(DialogTestHook::shown().size(), 1u);
    const auto& s = DialogTestHook::shown().back();
    EXPECT_EQ(s.title, DialogTitle(mtWarning));
    // The heading that starts the plain text is the dialog's instruction here; the criterion is
    // looked for in the content.
    EXPECT_EQ(s.instruction, QStringLiteral("Hors Avis Technique"));
    EXPECT_TRUE(s.content.contains(QStringLiteral(" - Contacts indirects"))) << qPrintable(s.content);
    EXPECT_EQ(s.commonButtons, QStringList{QStringLiteral("OK")});
}

} // namespace
