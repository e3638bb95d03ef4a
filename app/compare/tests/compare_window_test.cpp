// The comparison window's rules: the history of known differences, the
// greying and folding of rows, the field selection, and the write-password
// prompt.
#include "compare/diff_rows.h"
#include "compare/dump_comparison.h"
#include "compare/forms/read_pw_form.h"
#include "compare/known_differences.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace fer;

// The history file lists the known names one per line, a leading "<" marking the checked ones,
// then "~EndFile~", then the comments, each under a "name=" line. Load and Save must agree on this
// form, or a mere load and save would change the user's file.
TEST(KnownDifferences, TheHistoryFileReadsAndWritesBackAsItWas)
{
    QTemporaryDir dir;
    const QString path = TKnownDifferences::HistoryFile(dir.path());
    // The accented letter is the single byte E9: Load must turn it into U+00E9 and Save back into
    // the same byte.
    const QByteArray five = "<A\r\nB\r\n~EndFile~\r\nA=\r\nune diff\xE9rence connue\r\n";
    {
        // The inner block closes the file, so the bytes are written out before Load opens it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(five);
    }
    TKnownDifferences k;
    ASSERT_TRUE(k.Load(path));
    ASSERT_EQ(k.Items.size(), 2);
    EXPECT_EQ(k.Items[0].name, "A");
    EXPECT_TRUE(k.Items[0].checked);
    EXPECT_EQ(k.Items[1].name, "B");
    EXPECT_FALSE(k.Items[1].checked);
    EXPECT_EQ(k.Comment("A"), QStringList{QStringLiteral("une diff\u00E9rence connue")});
    EXPECT_TRUE(k.Comment("B").isEmpty());
    EXPECT_TRUE(k.IsEliminated("A"));
    EXPECT_FALSE(k.IsEliminated("B"));
    ASSERT_TRUE(k.Save(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), five);
}

TEST(KnownDifferences, CommentsAndTheFileThatIsNeverMade)
{
    TKnownDifferences k;
    k.Items = {{"A", true}, {"B", false}};
    // Comments is one flat list: a "name=" line, then the text lines of that name up to the next
    // such line.
    k.Comments = {"A=", "old", "B=", "b"};
    k.StoreComment("A", {"new 1", "new 2"});
    EXPECT_EQ(k.Comments, (QStringList{"A=", "new 1", "new 2", "B=", "b"}));
    // C is not in Items, so nothing is added for it. B is, but an empty comment does not erase its
    // old text "b".
    k.StoreComment("C", {"not a known difference"});
    k.StoreComment("B", {});
    EXPECT_EQ(k.Comments, (QStringList{"A=", "new 1", "new 2", "B=", "b"}));
    QTemporaryDir dir;
    const QString path = TKnownDifferences::HistoryFile(dir.path());
    // Without a file Load fails and also empties Items, so names from before do not linger; Save
    // then fails too and creates nothing.
    EXPECT_FALSE(k.Load(path));
    EXPECT_TRUE(k.Items.isEmpty());
    EXPECT_FALSE(k.Save(path));
    EXPECT_FALSE(QFile::exists(path));
    // The folder: the configuration folder when it is one, else its "cfg".
    EXPECT_EQ(TKnownDifferences::HistoryFolder("/home/u/Ferlan/CFG"), "/home/u/Ferlan/CFG");
    EXPECT_EQ(TKnownDifferences::HistoryFolder("/home/u/Ferlan/"), "/home/u/Ferlan/cfg");
}

namespace {

// The cells are the line number, the field name, the two values, the grey mark ("1" or empty) and
// the section. Title rows have no number and carry their text in the third cell. The tests name
// rows by their index in this list: the difference numbered 9 is row 5.
QList<TDiffRow> Grid()
{
    // header, options title, two differences, a circuit title, three differences
    return {TDiffRow{"No", "Nom Champ", "", "", "", ""}, TDiffRow{"", "", "OPTIONS DE CALCULS", "", "", ""},
            TDiffRow{"3", "Longueur", "42", "43", "", "PAR"},   TDiffRow{"5", "IBC", "1", "2", "", "PAR"},
            TDiffRow{"", "", "C1", "", "", "CIR"},              TDiffRow{"9", "Longueur", "10", "11", "", "CIR"},
            TDiffRow{"12", "IBC", "3", "4", "", "CIR"},         TDiffRow{"", "", "C2", "", "", "CIR"},
            TDiffRow{"20", "Longueur", "7", "8", "", "CIR"}};
}

} // namespace

TEST(DiffRows, GreyingARowAndEveryRowOfItsField)
{
    QList<TDiffRow> rows = Grid();
    // ToggleGrey changes the rows in place and returns the indices of those whose mark changed.
    EXPECT_EQ(ToggleGrey(rows, 2, false), QList<int>{2});
    EXPECT_EQ(rows[2][4], "1");
    EXPECT_TRUE(rows[5][4].isEmpty());
    // With Shift: the rows of the field take the clicked row's new mark.
    EXPECT_EQ(ToggleGrey(rows, 5, true), (QList<int>{5, 8}));
    for (const int r : {2, 5, 8})
        EXPECT_EQ(rows[r][4], "1") << r;
    // Row 5 is grey by now, so its new mark is empty and the three rows are cleared. The call
    // before left row 2 out of its result because that row already bore "1".
    EXPECT_EQ(ToggleGrey(rows, 5, true), (QList<int>{2, 5, 8}));
    for (const int r : {2, 5, 8})
        EXPECT_TRUE(rows[r][4].isEmpty()) << r;
    // A title row is not greyed.
    EXPECT_TRUE(ToggleGrey(rows, 4, true).isEmpty());
}

TEST(DiffRows, FoldingATitleRowStopsAtTheNextTitle)
{
    const QList<TDiffRow> rows = Grid();
    EXPECT_EQ(FoldedBy(rows, 1), (QList<int>{2, 3}));
    EXPECT_EQ(FoldedBy(rows, 4), (QList<int>{5, 6}));
    EXPECT_EQ(FoldedBy(rows, 7), QList<int>{8});
    EXPECT_TRUE(FoldedBy(rows, 2).isEmpty());
}

TEST(DiffRows, SearchingNumbersAndTexts)
{
    const QList<TDiffRow> rows = Grid();
    EXPECT_EQ(FindRow(rows, 0, "12", false), 6);   // column 0 first
    EXPECT_EQ(FindRow(rows, 0, "longueur", false), 2);
    // The search starts after the given row: row 2 matches too, but the answer is row 5.
    EXPECT_EQ(FindRow(rows, 2, "longueur", false), 5);
    // The last argument asks for a whole cell. "C" is a part of "C1" and "CIR" but equals no cell,
    // while "c2" equals "C2" since letter case does not count.
    EXPECT_EQ(FindRow(rows, 0, "C", true), -1);
    EXPECT_EQ(FindRow(rows, 0, "c2", true), 7);
    EXPECT_EQ(FindRow(rows, 0, "  ", false), -1);
}

TEST(FieldSelection, OnlyCheckedFieldsCountAndEliminatedOnesDoNot)
{
    TFenFerlanComp m;
    // A checked known difference is left out only while Eliminate is on, so IBC still counts at
    // first.
    m.Known.Items = {{"IBC", true}, {"Longueur", false}};
    EXPECT_TRUE(m.Counts("IBC"));
    m.Eliminate = true;
    EXPECT_FALSE(m.Counts("IBC"));
    EXPECT_TRUE(m.Counts("Longueur"));
    // With SelectFields on, a field must also be checked in Selection. Longueur is not eliminated,
    // yet it counts only once checked; DUCir is not in the list and does not count.
    m.SelectFields = true;
    m.Selection = {{"IBC", false}, {"Longueur", false}};
    EXPECT_FALSE(m.Counts("Longueur"));
    m.Selection[1].checked = true;
    EXPECT_TRUE(m.Counts("Longueur"));
    EXPECT_FALSE(m.Counts("DUCir"));
}

TEST(WritePassword, ComparedExactlyAndTheOtherAnswersCloseWhateverTyped)
{
    struct Case {
        int result;
        const char* typed;
        const char* expected;
        bool closes;
    };
    // Letter case matters under mrOk, and an empty expected password is met by empty text. The
    // other two results close without a look at the text.
    const Case cases[] = {
        {mrOk, "Secret", "Secret", true}, {mrOk, "secret", "Secret", false}, {mrOk, "", "", true},
        {mrOk, "", "x", false},           {mrIgnore, "no", "Secret", true},  {mrCancel, "", "Secret", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadPWCanClose(c.result, c.typed, c.expected), c.closes) << c.typed << " " << c.result;
}

TEST(WritePassword, AWrongPasswordKeepsThePromptOpenAndReadOnlyOpensReadOnly)
{
    struct Case {
        const char* typed;
        bool readOnly;
        // The answer is 0 for a prompt given up, 1 for the right password and 2 for read only.
        int answer, refusals;
    };
    platform::test_support::app();
    for (const Case c : {Case{"SECRET", false, 0, 1}, Case{"Secret", false, 1, 0}, Case{"SECRET", true, 2, 0}}) {
        platform::DialogTestHook::reset();
        // The refusal is a message dialog of its own; answering it here keeps the test from
        // waiting for a user.
        platform::DialogTestHook::setHandler(
            [](const platform::DialogSnapshot&) { return platform::DialogAnswer{mrOk, std::nullopt, QString()}; });
        TReadPWForm* seen = nullptr;
        // Queued before the call because AskWritePassword blocks: the prompt's own event loop runs
        // this once the form is shown.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TReadPWForm*>(w); f && f->isVisible())
                    seen = f;
            ASSERT_NE(seen, nullptr);
            seen->PassW->setText(QString::fromLatin1(c.typed));
            if (c.readOnly) {
                seen->Button1->click();
                return;
            }
            seen->BOk->click();
            // Still open after a refusal, with the text as typed: given up.
            if (seen->isVisible()) {
                EXPECT_EQ(seen->PassW->text(), QString::fromLatin1(c.typed));
                seen->BCancel->click();
            }
        });
        EXPECT_EQ(AskWritePassword("/tmp/Projet.afr", "Secret"), c.answer) << c.typed;
        int refusals = 0;
        // The hook lists the dialogs shown since the reset at the head of this round, so refusals
        // of an earlier case are not counted again.
        for (const platform::DialogSnapshot& s : platform::DialogTestHook::shown())
            if ((s.instruction + s.content).contains("Mot de passe incorrect"))
                ++refusals;
        EXPECT_EQ(refusals, c.refusals) << c.typed;
        platform::DialogTestHook::reset();
    }
}
