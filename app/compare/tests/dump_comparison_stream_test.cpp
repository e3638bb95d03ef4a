// The comparison of two dumps read side by side, line by line, without their
// lines kept (the batch run's): the same grid, differences, field selection,
// messages and difference files as the comparison that keeps the lines.
#include "compare/dump_comparison.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace fer;

namespace {

// What one run leaves to be held against the other. The -1 values stand for "not run" and cannot
// be mistaken for the 0 or 2 that OpenTable returns in these tests.
struct TOutcome {
    int opened = -1;
    int differences = -1;
    QStringList selection;
    QString status;
    QStringList messages;
    QByteArray plain, batch;
};

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

void Put(const QString& path, const QByteArray& bytes)
{
    // A failed ASSERT leaves this function and not the test that called it: the failure is
    // reported and the caller runs on. The file closes on return, so the comparison can open it at
    // once.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

struct StreamCase {
    // This becomes the end of the test's name, where GoogleTest accepts letters, digits and
    // underscores.
    const char* name;
    // Absent: the file is not written.
    std::function<QByteArray()> ref, test;
    // Null leaves the default options. Otherwise it runs before OpenTable, which is where the
    // comparison is made.
    std::function<void(TFenFerlanComp&)> options;
};

// A marker recognised by its content. An empty dump is written as an empty file, so a missing file
// and an empty one stay separate cases.
QByteArray Absent() { return QByteArray("<absent>"); }

// One pair compared in a folder of its own, then both difference files written.
TOutcome Compare(const StreamCase& c, bool keepLines, const QString& folder)
{
    TOutcome out;
    TFenFerlanComp comp;
    // The one setting in which the two runs of a case differ; it has to be set before OpenTable
    // reads the files.
    comp.KeepLines = keepLines;
    // Messages are gathered in their order instead of being shown, and replacing a file is agreed
    // to, so a run does not wait for a user.
    comp.Message = [&](const QString& text) { out.messages << text; };
    comp.ConfirmReplace = [](const QString&) { return true; };
    if (c.options)
        c.options(comp);
    const QByteArray ref = c.ref(), test = c.test();
    if (ref != Absent())
        Put(folder + QStringLiteral("P.Ref"), ref);
    if (test != Absent())
        Put(folder + QStringLiteral("P.Tst"), test);
    // The path of the test dump is enough: the reference is looked for beside it, under the same
    // base name with the extension .Ref.
    out.opened = comp.OpenTable(folder + QStringLiteral("P.Tst"));
    out.differences = comp.DifferencesCount();
    // The as_const keeps the loop from detaching the Qt list. A checked field gets a "+", so Ib
    // checked reads "Ib+"; a field that is missing, out of order or wrongly checked makes the two
    // runs disagree.
    for (const TKnownDifference& f : std::as_const(comp.Selection))
        out.selection << f.name + (f.checked ? QStringLiteral("+") : QString());
    out.status = comp.Status;
    comp.SaveToFileDiff(folder + QStringLiteral("P.Tst"), false, QString());
    // The same comparison is saved a second time in the batch run's form, with a "~" in the file
    // name and the path of the project.
    comp.SaveToFileDiff(folder + QStringLiteral("P~2.afr"), false, folder + QStringLiteral("P.afr"));
    out.plain = ReadAll(folder + QStringLiteral("P.Dif"));
    out.batch = ReadAll(folder + QStringLiteral("P~2.Dif")) + ReadAll(folder + QStringLiteral("P~2.Dif.CSV"));
    if (!keepLines) {
        // Equal results alone would not show that the lines were dropped, so the streamed run is
        // checked here for having kept none.
        EXPECT_TRUE(comp.FListV512.isEmpty() && comp.FListV513.isEmpty()) << c.name;
        // Read it as "if the pair was compared, Rows holds a single row": the differences found
        // are not kept there. With another return value nothing is asked of Rows.
        EXPECT_TRUE(out.opened != 2 || comp.Rows.size() == 1) << c.name;
    }
    return out;
}

QByteArray Lines(std::initializer_list<const char*> lines, const char* end = "\r\n")
{
    QByteArray out;
    // The end is put after the last line too, so a text whose last line has no end must be written
    // out by hand.
    for (const char* l : lines)
        out += QByteArray(l) + end;
    return out;
}

// The dump is given as bytes, with accented letters and the \xA8 mark as one byte each. Both
// circuits have an Ib and a Texte, so a field name alone does not tell which line a difference
// comes from.
const QByteArray kRef = Lines({"Signature=PAR", "TensionNom=400", "Coef=0.95", "Signature=GEN", "Repere=Source",
                               "KNG=1", "Signature=CIR", "RepCir=C1  \xA8  (Style)", "Ib=10.5", "Texte=abc",
                               "#Light=5", "*RX=1.2345", "Flag=1", "Neg=-5", "Zero=0", "Unset=255", "Reel=2.98765436566622E-38",
                               "Signature=CIR", "RepCir=C2  \xA8  (Style)", "Ib=3", "Texte=\xE9t\xE9"});
// The keys stand in the same order as in kRef, since lines are paired by position. The last Texte
// differs from its partner only in the case of an accented letter.
const QByteArray kTst = Lines({"Signature=PAR", "TensionNom=400", "Coef=0.96", "Signature=GEN", "Repere=Source",
                               "KNG=0.88", "Signature=CIR", "RepCir=C1  \xA8  (Style)", "Ib=10.54", "Texte=abd",
                               "#Light=6", "*RX=1.3", "Flag=0", "Neg=-6", "Zero=0.5", "Unset=0", "Reel=0",
                               "Signature=CIR", "RepCir=C2  \xA8  (Style)", "Ib=4", "Texte=\xE9t\xC9"});

// Many records, a difference every few lines and marked lines, longer than
// the blocks the files are read by.
QByteArray Large(bool test)
{
    QByteArray out = "Signature=PAR\r\nA=1\r\n";
    // The size is looked at once per record, so the text ends with a whole record, at 3 MiB
    // (3,145,728 bytes) or a little more.
    for (int i = 0; out.size() < 3 * (1 << 20); ++i) {
        out += "Signature=CIR\r\nRepCir=C" + QByteArray::number(i) + "  \xA8  (S)\r\n";
        for (int k = 0; k < 20; ++k) {
            // A running number over the records: record 2, field 3 gives 43. In the test dump the
            // multiples of 7 get a half added, as in "F7=7" against "F7=7.5" in the first record.
            const int v = i * 20 + k;
            const bool differs = test && v % 7 == 0;
            // Fields 4 and 13 of a record get the "#" mark, 5 and 14 the "*" mark. Fields whose
            // number divides by 3 end with LF alone and the others with CR LF, so both line ends
            // occur within one record.
            out += (k % 9 == 4 ? "#F" : k % 9 == 5 ? "*F" : "F") + QByteArray::number(k) + "=" +
                   QByteArray::number(differs ? v + 0.5 : double(v)) + (k % 3 ? "\r\n" : "\n");
        }
    }
    return out;
}

// Pairs of lines at the edges of the comparison's rules: lines without "=",
// letter case, leading zeros, digits rounded alike, signs, words, values
// longer than 255 characters, unset values, title keys in capitals, lines
// holding a mark alone, empty names and values; a line of accented text
// among them.
QByteArray Edges(bool test)
{
    // At 300 characters these are past the 255 limit. LongNumber differs from its first character
    // on, while LongText and LongSame differ only at character 301.
    const QByteArray ones(300, '1'), twos(300, '2'), letters(300, 'a');
    const std::vector<std::pair<QByteArray, QByteArray>> pairs = {
        {"Signature=CIR", "Signature=CIR"},
        {"NoEquals", "noequals"},
        {"NoEq1", "NoEq2"},
        {"Int=12", "Int=13"},
        {"Lead=007", "Lead=7"},
        {"Lead2=007", "Lead2=8"},
        {"Frac=1.23456", "Frac=1.23457"},
        {"Big=123.4", "Big=456.7"},
        {"Small=0.00012", "Small=0.00013"},
        {"Flag=1", "Flag=0"},
        {"Neg=5", "Neg=-5"},
        {"Word=ABC", "Word=abc"},
        {"Word2=ABC", "Word2=abd"},
        {"Spaces= 12 ", "Spaces=13"},
        {"Inf=inf", "Inf=nan"},
        {"LongNumber=" + ones, "LongNumber=" + twos},
        {"LongText=" + letters, "LongText=" + letters + "b"},
        {"LongSame=" + letters + "x", "LongSame=" + letters + "y"},
        {"Unset=255", "Unset=0"},
        {"Unset2=-32767", "Unset2=0"},
        {"Unset3=2.98765436566622E-38", "Unset3=0"},
        {"REPCIR=X", "REPCIR=Y"},
        {"Repere=A", "Repere=A"},
        {"RepKan=" + letters, "RepKan=" + letters},
        {"#", "#"},
        {"*", ""},
        {"#H=1", "#H=2"},
        {"*S=1.5", "*S=2.5"},
        {"Empty=", "Empty=1"},
        {"=5", "=6"},
        {"Dup=1.5", "Dup=2.5"},
        {"Zero=0", "Zero=0.0"},
        {"Exp=1e3", "Exp=1000"},
        {"Texte=\xE9t\xE9", "Texte=\xE9t\xC9"},
        {"Signature=TAB", "Signature=TAB"},
        {"RepTab=TD1", "RepTab=TD1"},
        {"Dup=1.5", "Dup=3.5"},
        {"Trail=1.0", "Trail=1.00"},
        {"Tiny=0.04", "Tiny=0.05"},
    };
    QByteArray out = "Signature=PAR\r\n";
    // The first of each pair goes to the reference and the second to the test dump, so the two
    // have the same number of lines. A pair with an empty side still writes an empty line, which
    // keeps the pairs after it in step.
    for (const auto& [ref, tst] : pairs)
        out += (test ? tst : ref) + "\r\n";
    return out;
}

class StreamedComparison : public ::testing::TestWithParam<StreamCase> {};

TEST_P(StreamedComparison, GivesTheGridAndFilesOfTheComparisonKeepingTheLines)
{
    platform::test_support::app();
    const StreamCase& c = GetParam();
    // Each run gets a folder of its own, or the second would find the difference files of the
    // first and a file it failed to write would go unnoticed.
    QTemporaryDir kept, streamed;
    // The path is made canonical because a temporary folder may be reached through a link. Compare
    // puts file names straight after it, hence the slash.
    const TOutcome a = Compare(c, true, QDir(kept.path()).canonicalPath() + QLatin1Char('/'));
    const TOutcome b = Compare(c, false, QDir(streamed.path()).canonicalPath() + QLatin1Char('/'));
    EXPECT_EQ(b.opened, a.opened);
    EXPECT_EQ(b.differences, a.differences);
    EXPECT_EQ(b.selection, a.selection);
    EXPECT_EQ(b.status, a.status);
    EXPECT_EQ(b.messages, a.messages);
    // The batch's file names the project, which lies in another folder for each.
    EXPECT_EQ(b.plain, a.plain);
    EXPECT_EQ(b.batch.size() - streamed.path().size(), a.batch.size() - kept.path().size());
    // From the first line break on, the bytes must be equal; the line before it is the one that
    // holds the path, and is covered by the sizes alone.
    EXPECT_EQ(b.batch.mid(b.batch.indexOf('\n')), a.batch.mid(a.batch.indexOf('\n')));
}

// The cases hold functions and not bytes, so the dumps of several megabytes are built when their
// case runs and not when the program starts.
INSTANTIATE_TEST_SUITE_P(
    Pairs, StreamedComparison,
    ::testing::Values(
        StreamCase{"Differing", [] { return kRef; }, [] { return kTst; }, nullptr},
        StreamCase{"Threshold", [] { return kRef; }, [] { return kTst; },
                   [](TFenFerlanComp& c) { c.SetSeuilComp(5); }},
        StreamCase{"LightAndDetails", [] { return kRef; }, [] { return kTst; },
                   [](TFenFerlanComp& c) {
                       // Light drops the "#" lines and DetailsRX keeps the "*" lines, each the
                       // opposite of the default.
                       c.Light = true;
                       c.DetailsRX = true;
                   }},
        StreamCase{"KnownDifferencesLeftOut", [] { return kRef; }, [] { return kTst; },
                   [](TFenFerlanComp& c) {
                       c.Eliminate = true;
                       // Ib is checked and so left out in both circuits; Flag is known but
                       // unchecked, and goes on counting.
                       c.Known.Items = {{QStringLiteral("Ib"), true}, {QStringLiteral("Flag"), false}};
                   }},
        StreamCase{"SelectedFieldsOnly", [] { return kRef; }, [] { return kTst; },
                   [](TFenFerlanComp& c) {
                       c.SelectFields = true;
                       // Texte alone can count: Coef is listed but unchecked, and the other fields
                       // are not in the list.
                       c.Selection = {{QStringLiteral("Texte"), true}, {QStringLiteral("Coef"), false}};
                   }},
        StreamCase{"SameDumps", [] { return kRef; }, [] { return kRef; }, nullptr},
        StreamCase{"EdgesOfTheRules", [] { return Edges(false); }, [] { return Edges(true); }, nullptr},
        // The same in ASCII alone: the lines are compared as bytes.
        StreamCase{"EdgesAsBytes", [] { return Edges(false).replace('\xE9', 'e').replace('\xC9', 'E'); },
                   [] { return Edges(true).replace('\xE9', 'e').replace('\xC9', 'E'); }, nullptr},
        StreamCase{"EdgesWithOptions", [] { return Edges(false); }, [] { return Edges(true); },
                   [](TFenFerlanComp& c) {
                       c.SetSeuilComp(1);
                       c.DetailsRX = true;
                       c.Eliminate = true;
                       // Dup stands in two records with different values. Fields are left out by
                       // name, so this covers both.
                       c.Known.Items = {{QStringLiteral("Dup"), true}, {QStringLiteral("Int"), true}};
                   }},
        StreamCase{"EdgesLightSelected", [] { return Edges(false); }, [] { return Edges(true); },
                   [](TFenFerlanComp& c) {
                       c.Light = true;
                       c.SelectFields = true;
                       // Flag is listed unchecked, so its 1 against 0, a difference under the
                       // default options, must not count here.
                       c.Selection = {{QStringLiteral("Big"), true}, {QStringLiteral("Word2"), true},
                                      {QStringLiteral("Flag"), false}};
                   }},
        StreamCase{"LineEndsOfEveryKind", [] { return Lines({"Signature=PAR", "A=1", "B=x"}, "\n"); },
                   [] { return QByteArray("Signature=PAR\r\nA=2\r\nB=y"); }, nullptr},
        StreamCase{"AnUtf8TestDump", [] { return kRef; },
                   [] { return QString::fromLatin1(kTst).toUtf8(); }, nullptr},
        StreamCase{"LongerThanTheBlocks", [] { return Large(false); }, [] { return Large(true); }, nullptr},
        StreamCase{"ALineMore", [] { return kRef; }, [] { return kTst + "X=1\r\n"; }, nullptr},
        StreamCase{"ALineLessFarIn", [] { return Large(false); }, [] { return Large(true).chopped(4); }, nullptr},
        StreamCase{"NoReference", Absent, [] { return kTst; }, nullptr},
        StreamCase{"EmptyReference", [] { return QByteArray(); }, [] { return QByteArray(); }, nullptr}),
    [](const ::testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.name); });

// A pair that cannot be compared leaves the grid of the last comparison, in
// the files it writes too.
TEST(StreamedComparison, APairThatCannotBeComparedKeepsTheLastGrid)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).canonicalPath() + QLatin1Char('/');
    Put(folder + QStringLiteral("P.Ref"), kRef);
    Put(folder + QStringLiteral("P.Tst"), kTst);
    Put(folder + QStringLiteral("Q.Ref"), kRef);
    // One line more than its reference is enough for the pair to be refused.
    Put(folder + QStringLiteral("Q.Tst"), kTst + "X=1\r\n");
    QStringList messages;
    TFenFerlanComp comp;
    comp.KeepLines = false;
    comp.Message = [&](const QString& text) { messages << text; };
    ASSERT_EQ(comp.OpenTable(folder + QStringLiteral("P.Tst")), 2);
    const int differences = comp.DifferencesCount();
    // Ib at 10.5 against 10.54 rounds to the same digits, RX is dropped with its "*" line and Neg
    // has a negative test value, so none of these is among the seven.
    EXPECT_EQ(differences, 7);
    // Written while P is the last comparison; the two later files are measured against this one.
    comp.SaveToFileDiff(folder + QStringLiteral("First.Tst"), false, QString());
    EXPECT_EQ(comp.OpenTable(folder + QStringLiteral("Q.Tst")), 0);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Les fichiers .Ref et .Tst ne sont pas compatibles.")});
    // The refused pair must not have cleared or replaced what P left, neither the count nor, as
    // the next file shows, the rows to be written.
    EXPECT_EQ(comp.DifferencesCount(), differences);
    comp.SaveToFileDiff(folder + QStringLiteral("Second.Tst"), false, QString());
    EXPECT_EQ(ReadAll(folder + QStringLiteral("Second.Dif")), ReadAll(folder + QStringLiteral("First.Dif")));
    // Then a comparison that keeps its lines writes its own grid whole.
    comp.KeepLines = true;
    // The same object goes from streaming to keeping lines. Anything left over from the streamed
    // run would show as a file that differs from the first, and the grid must now be in Rows.
    ASSERT_EQ(comp.OpenTable(folder + QStringLiteral("P.Tst")), 2);
    comp.SaveToFileDiff(folder + QStringLiteral("Third.Tst"), false, QString());
    EXPECT_EQ(ReadAll(folder + QStringLiteral("Third.Dif")), ReadAll(folder + QStringLiteral("First.Dif")));
    EXPECT_GT(comp.Rows.size(), 1);
}

} // namespace
