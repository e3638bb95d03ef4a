// The comparison of a reference dump with a test dump and its difference file.
#include "compare/dump_comparison.h"
#include "platform/rtl/text_encoding.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Twelve lines, paired by position with those of kTst. They cover a plain number, text, a "#"
// line, a "*" line, a 0/1 flag, a negative value and a zero, so one pair exercises the different
// rules.
const char* const kRef[] = {"Signature=PAR", "TensionNom=400", "Coef=0.95",  "Signature=CIR", "RepCir=C1", "Ib=10.5",
                            "Texte=abc",     "#Light=5",       "*RX=1.2345", "Flag=1",        "Neg=-5",    "Zero=0"};
const char* const kTst[] = {"Signature=PAR", "TensionNom=400", "Coef=0.96", "Signature=CIR", "RepCir=C1", "Ib=10.54",
                            "Texte=abd",     "#Light=6",       "*RX=1.3",   "Flag=0",        "Neg=-6",    "Zero=0.5"};

// Each test starts with a fresh folder holding the Projet pair and a fresh comparison object with
// default options. Messages and questions are recorded instead of shown, so a test can check their
// text and also that there were none.
class DumpComparison : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        // The canonical path matters where a test looks for this folder in the text of a written
        // file.
        folder = QDir(dir.path()).canonicalPath() + QLatin1Char('/');
        write(folder + QStringLiteral("Projet.Ref"), kRef);
        write(folder + QStringLiteral("Projet.Tst"), kTst);
        comp.Message = [this](const QString& text) { messages << text; };
        comp.ConfirmReplace = [this](const QString& text) {
            questions << text;
            return replace;
        };
    }
    // N is deduced from the array, so the callers need not pass a length; a pointer would not be
    // accepted. The lines end with CR LF, the last one too, and are stored in code page 1252.
    template <size_t N>
    static void write(const QString& path, const char* const (&lines)[N])
    {
        QStringList l;
        for (const char* s : lines)
            l << QString::fromLatin1(s);
        ASSERT_TRUE(platform::writeTextFile(path, l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                                            platform::TextEncoding::Cp1252));
    }
    QStringList names() const
    {
        QStringList out;
        // Row 0 is the header and is skipped. A row without a number is a title and gives its
        // third cell, as in "title:C1"; a difference gives its field name.
        for (int r = 1; r < comp.Rows.size(); ++r)
            out << (comp.Rows[r][0].isEmpty() ? QStringLiteral("title:") + comp.Rows[r][2] : comp.Rows[r][1]);
        return out;
    }
    QTemporaryDir dir;
    QString folder;
    TFenFerlanComp comp;
    QStringList messages, questions;
    // By default the answer to the replace question is no.
    bool replace = false;
};

struct OptionCase {
    const char* name;
    // A percentage. In the cases below it is taken of the test value: 0.95 against 0.96 gives 0.01
    // / 0.96 = 1.04 %.
    double threshold;
    bool light, detailsRX;
    const char* rows; // the grid's rows after its header, "title:" for a record's title row
};

// DumpComparison is already a GoogleTest fixture, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ComparisonOptions : public DumpComparison, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(ComparisonOptions, RowsOfTheDifferenceGrid)
{
    const OptionCase& c = GetParam();
    // The options are set before OpenTable, which makes the grid from them.
    comp.SetSeuilComp(c.threshold);
    comp.Light = c.light;
    comp.DetailsRX = c.detailsRX;
    // OpenTable returns 2 for a pair that was compared and 0 for one that was not.
    ASSERT_EQ(comp.OpenTable(folder + QStringLiteral("Projet.Tst")), 2);
    // The joined names check the order of the rows as well as their presence. A title stays even
    // when no difference is left under it: at five percent Coef goes and "OPTIONS DE CALCULS"
    // remains.
    EXPECT_EQ(names().join(QLatin1Char(',')), QString::fromLatin1(c.rows));
    EXPECT_TRUE(messages.isEmpty());
}

// 0.95 -> 0.96 is 1.04 %; 10.5 -> 10.54 rounds to the same 10.5; "#Light" 5 -> 6
// is 16.7 %; 0/1 flags differ whatever the threshold; negative test values
// never differ; a test value of 0.5 against 0 differs (100 %).
INSTANTIATE_TEST_SUITE_P(
    Options, ComparisonOptions,
    ::testing::Values(
        OptionCase{"NoThreshold", 0, false, false, "title:OPTIONS DE CALCULS,Coef,title:C1,Texte,Light,Flag,Zero"},
        OptionCase{"ThresholdFivePercent", 5, false, false, "title:OPTIONS DE CALCULS,title:C1,Texte,Light,Flag,Zero"},
        // "#Light" 5 -> 6 is exactly 100 / 6 %: a difference of the threshold itself is none.
        OptionCase{"ThresholdEqualToTheDifference", 100.0 / 6, false, false,
                   "title:OPTIONS DE CALCULS,title:C1,Texte,Flag,Zero"},
        OptionCase{"ThresholdJustBelowTheDifference", 16.66, false, false,
                   "title:OPTIONS DE CALCULS,title:C1,Texte,Light,Flag,Zero"},
        OptionCase{"LightDropsHashLines", 0, true, false, "title:OPTIONS DE CALCULS,Coef,title:C1,Texte,Flag,Zero"},
        OptionCase{"DetailsKeepStarLines", 0, false, true,
                   "title:OPTIONS DE CALCULS,Coef,title:C1,Texte,Light,RX,Flag,Zero"}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

TEST_F(DumpComparison, RowsCarryTheirValuesRoundedAndTheirSection)
{
    ASSERT_EQ(comp.OpenTable(folder + QStringLiteral("Projet.Tst")), 2);
    // The grid has eight rows: the header, two titles and the differences Coef, Texte, Light, Flag
    // and Zero. Titles and header are not counted.
    EXPECT_EQ(comp.DifferencesCount(), 5);
    const TDiffRow& coef = comp.Rows[2];
    // The number is the position of the line in the dump counted from 0: Coef is the third line
    // and gets 2.
    EXPECT_EQ(coef[0], QStringLiteral("2"));
    // Values are shown rewritten to three significant digits, so 0.95 gets a zero it does not have
    // in the file.
    EXPECT_EQ(coef[2], QStringLiteral("0.950"));
    EXPECT_EQ(coef[3], QStringLiteral("0.960"));
    EXPECT_EQ(coef[5], QStringLiteral("PAR"));
    // Row 4 is Texte, the first difference under the title C1, and it carries the section opened
    // by the last "Signature=" line.
    EXPECT_EQ(comp.Rows[4][5], QStringLiteral("CIR"));
    EXPECT_EQ(comp.Rows[0][0], QStringLiteral("No"));
    EXPECT_EQ(comp.Rows[0][1], QStringLiteral("Nom Champ"));
    EXPECT_EQ(comp.Caption, QStringLiteral("Projet.Tst"));
}

TEST_F(DumpComparison, FilesThatCannotBePairedCompareNothing)
{
    // A reference opened as if it were the test dump is refused without a message: the list
    // checked further down holds just the one about the Court pair.
    EXPECT_EQ(comp.OpenTable(folder + QStringLiteral("Projet.Ref")), 0);
    const char* const shorter[] = {"Signature=PAR"};
    write(folder + QStringLiteral("Court.Ref"), shorter);
    // Twelve lines against one. Lines are paired by position, so unequal numbers of lines refuse
    // the whole pair.
    write(folder + QStringLiteral("Court.Tst"), kTst);
    EXPECT_EQ(comp.OpenTable(folder + QStringLiteral("Court.Tst")), 0);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Les fichiers .Ref et .Tst ne sont pas compatibles.")});
    EXPECT_EQ(comp.OpenTable(folder + QStringLiteral("Absent.Tst")), 0);
    // Missing files are told in the status text.
    EXPECT_EQ(comp.Status, QStringLiteral("Fichier(s) de comparaison inexistant(s)."));
}

TEST_F(DumpComparison, DifferenceFileOfTheBatchRun)
{
    ASSERT_EQ(comp.OpenTable(folder + QStringLiteral("Projet.Tst")), 2);
    comp.SaveToFileDiff(folder + QStringLiteral("Projet~2.afr"), false, folder + QStringLiteral("Projet.afr"));
    // Counted differences under a batch name: ".Dif.CSV".
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Projet~2.Dif")));
    QString text;
    ASSERT_TRUE(platform::readTextFile(folder + QStringLiteral("Projet~2.Dif.CSV"), text));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("Fichier affaire: \t") + folder + QStringLiteral("Projet.afr"));
    EXPECT_EQ(lines[1], QStringLiteral("Tolérance:\t0%"));
    // The count written is that of the grid's rows, header and titles included: 1 + 2 + 5 = 8, not
    // the 5 differences.
    EXPECT_EQ(lines[2], QStringLiteral("Nombre de lignes:\t8"));
    // Only the start is compared, as the rest of the heading names versions.
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("No;Nom Champ;Vers. ")));
    // A title row keeps its empty cells, so its text stays in the third column. The section, the
    // sixth cell of a row, is not written, as the Coef line shows.
    EXPECT_EQ(lines[4], QStringLiteral(";;OPTIONS DE CALCULS;;"));
    EXPECT_EQ(lines[5], QStringLiteral("2;Coef;0.950;0.960;"));
}

TEST_F(DumpComparison, SameDumpsWriteThePlainFileAndAskBeforeReplacing)
{
    write(folder + QStringLiteral("Same.Ref"), kRef);
    write(folder + QStringLiteral("Same.Tst"), kRef);
    // This opens the pair, compares it and writes the difference file in one call. No question is
    // recorded for it, as the last check on the questions shows.
    comp.CompareVersions(folder + QStringLiteral("Same.Tst"));
    EXPECT_EQ(comp.DifferencesCount(), 0);
    EXPECT_EQ(comp.FFileSourceDiff, QStringLiteral("Same"));
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("Same.Dif")));
    // The batch name gives ".Dif.CSV" only when there are differences; with none the plain ".Dif"
    // is written.
    comp.SaveToFileDiff(folder + QStringLiteral("Same~2.afr"), false, QString());
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Same~2.Dif")));
    // An existing file is replaced only when the user agrees.
    QFile::remove(folder + QStringLiteral("Same.Dif"));
    // The real file makes way for a marker, so that a replacement would be seen in its bytes.
    // Closing it puts the marker on disk before the comparison looks at the file.
    QFile marker(folder + QStringLiteral("Same.Dif"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("keep");
    marker.close();
    // With true as the second argument the question is put, and the fixture answers no.
    comp.SaveToFileDiff(folder + QStringLiteral("Same.Tst"), true, QString());
    EXPECT_EQ(questions, QStringList{QStringLiteral("Remplacer l'actuelle copie du fichier Same.Dif?")});
    QFile kept(folder + QStringLiteral("Same.Dif"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
}

struct SignificantCase {
    // The number as written in the dump. It is passed beside the value because its form matters:
    // without a decimal point, "25E-1" is rounded to a whole number although its value is 2.5.
    const char* text;
    double x;
    const char* expected;
};

class Significant : public ::testing::TestWithParam<SignificantCase> {};

TEST_P(Significant, Digits)
{
    const SignificantCase& c = GetParam();
    EXPECT_EQ(TFenFerlanComp::FormatSignificant(QString::fromLatin1(c.text), c.x), QString::fromLatin1(c.expected));
}

// The decimals follow the size of the value: none for 123.456, one for 12.34, two for 1.2345,
// three for 0.12345, four for 0.012345 and also for the negative -1.23456. They are chosen before
// rounding, so 99.95 gets one decimal and becomes "100.0" and not "100". 1.125 is an exact tie in
// binary and goes to the even 1.12, while 1.135 is stored slightly above the tie and goes up.
INSTANTIATE_TEST_SUITE_P(
    Values, Significant,
    ::testing::Values(SignificantCase{"400", 400, "400"}, SignificantCase{"123.456", 123.456, "123"},
                      SignificantCase{"12.34", 12.34, "12.3"}, SignificantCase{"1.2345", 1.2345, "1.23"},
                      SignificantCase{"0.12345", 0.12345, "0.123"}, SignificantCase{"0.012345", 0.012345, "0.0123"},
                      SignificantCase{"5E-7", 5e-7, "0"}, SignificantCase{"0.0", 0, "0"},
                      // Ties and near-ties rounded as printf rounds them, signs and long numbers.
                      SignificantCase{"1.125", 1.125, "1.12"}, SignificantCase{"1.135", 1.135, "1.14"},
                      SignificantCase{"25E-1", 2.5, "2"}, SignificantCase{"35E-1", 3.5, "4"},
                      SignificantCase{"-1.23456", -1.23456, "-1.2346"},
                      SignificantCase{"1E22", 1e22, "10000000000000000000000"},
                      SignificantCase{"123456789012.75", 123456789012.75, "123456789013"},
                      SignificantCase{"0.00005", 0.00005, "0.0001"}, SignificantCase{"99.95", 99.95, "100.0"}));

} // namespace

// Lines end with CR LF or LF, the last one may have no end; an empty line
// before the end of the file is a line.
TEST_F(DumpComparison, LinesArePairedWhateverTheirEnds)
{
    // The fixture's write puts CR LF after each line, so files with other ends are written here as
    // raw bytes. The file closes when the lambda returns, before OpenTable reads it.
    const auto put = [&](const QString& name, const QByteArray& bytes) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    put(QStringLiteral("Ends.Ref"), "Signature=PAR\nA=1\nB=x\r\n");
    put(QStringLiteral("Ends.Tst"), "Signature=PAR\r\nA=2\r\nB=x");
    ASSERT_EQ(comp.OpenTable(folder + QStringLiteral("Ends.Tst")), 2);
    EXPECT_EQ(comp.DifferencesCount(), 1);
    // Neither CR nor LF stays in the kept lines, and "B=x" is there although nothing ends it.
    EXPECT_EQ(comp.FListV513, (QStringList{"Signature=PAR", "A=2", "B=x"}));
    // The empty line at the end makes four lines against the three of the test dump.
    put(QStringLiteral("Ends.Ref"), "Signature=PAR\r\nA=1\r\nB=x\r\n\r\n");
    EXPECT_EQ(comp.OpenTable(folder + QStringLiteral("Ends.Tst")), 0);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Les fichiers .Ref et .Tst ne sont pas compatibles.")});
    // Four lines again, the last one empty: the lone CR after the last LF does not make a fifth,
    // or the pair would be refused.
    put(QStringLiteral("Ends.Tst"), "Signature=PAR\r\nA=1\r\nB=X\r\n\n\r");
    ASSERT_EQ(comp.OpenTable(folder + QStringLiteral("Ends.Tst")), 2);
    // "B=x" against "B=X": the same line to the comparison, whose case does not count.
    EXPECT_EQ(comp.DifferencesCount(), 0);
    EXPECT_EQ(comp.FListV512.last(), QString());
}

// Equal lines never differ, whatever the threshold, and their numbers are
// rewritten as a line compared with a differing one is.
TEST_F(DumpComparison, EqualLinesNeverDifferAndTakeTheirDigitsAlike)
{
    const char* const same[] = {"Signature=PAR", "A=0.95",   "B=1",      "C=-3.5",    "D=abc", "E=123.456",
                                "F=0",           "G=1.0E-5", "H=2.5E+1", "Sans egal", "I=",    "J=0.0999"};
    // The same values with a blank after each: other lines, the same numbers.
    const char* const blank[] = {"Signature=PAR", "A=0.95 ",   "B=1 ",      "C=-3.5 ",    "D=abc ", "E=123.456 ",
                                 "F=0 ",          "G=1.0E-5 ", "H=2.5E+1 ", "Sans egal ", "I= ",    "J=0.0999 "};
    // The equal lines are rewritten too: 0.95 becomes 0.950, 123.456 becomes 123, 2.5E+1 becomes
    // 25.0 and 1.0E-5 becomes 0.0000, with four decimals. The negative -3.5, the text, the line
    // without "=" and the empty value stay as written.
    const QStringList rewritten{"Signature=PAR", "A=0.950", "B=1",       "C=-3.5", "D=abc", "E=123",
                                "F=0",           "G=0.0000", "H=25.0", "Sans egal", "I=",    "J=0.0999"};
    for (const double threshold : {0.0, 5.0, 100.0}) {
        comp.SetSeuilComp(threshold);
        // Both files are written anew in each round, because the round before left the version
        // with blanks in Eq.Tst.
        write(folder + QStringLiteral("Eq.Ref"), same);
        write(folder + QStringLiteral("Eq.Tst"), same);
        ASSERT_EQ(comp.OpenTable(folder + QStringLiteral("Eq.Tst")), 2);
        EXPECT_EQ(comp.DifferencesCount(), 0) << threshold;
        EXPECT_EQ(comp.FListV512, rewritten) << threshold;
        EXPECT_EQ(comp.FListV513, rewritten) << threshold;
        // The blanks make the lines unequal as text, so equality of the whole line cannot settle
        // the pair. The reference lines must come out with the same digits all the same.
        write(folder + QStringLiteral("Eq.Tst"), blank);
        ASSERT_EQ(comp.OpenTable(folder + QStringLiteral("Eq.Tst")), 2);
        EXPECT_EQ(comp.FListV512, rewritten) << threshold;
    }
}

// Values that read as integers keep their line only when written as the
// comparison writes them; the others take its digits, in an equal pair as in
// a differing one. Title keys are told whatever their letter case.
TEST_F(DumpComparison, IntegerValuesAndTitleKeysWhateverTheirForm)
{
    const char* const same[] = {"Signature=PAR", "A=007",  "B=0",   "C=230", "230",  "D=1234567890123456",
                                "E=-0",          "F=+5",   "G=00",  "=42",   "H=7a", "I=12345678901234567890"};
    const char* const blank[] = {"Signature=PAR", "A=007 ", "B=0 ",  "C=230 ", "230 ",  "D=1234567890123456 ",
                                 "E=-0 ",         "F=+5 ",  "G=00 ", "=42 ",   "H=7a ", "I=12345678901234567890 "};
    const QStringList rewritten{"Signature=PAR", "A=7",  "B=0", "C=230", "230=230", "D=1234567890123456",
                                "E=-0",          "F=5",  "G=0", "=42",   "H=7a",    "I=12345678901234567168"};
    write(folder + QStringLiteral("Int.Ref"), same);
    write(folder + QStringLiteral("Int.Tst"), same);
    ASSERT_EQ(comp.OpenTable(folder + QStringLiteral("Int.Tst")), 2);
    EXPECT_EQ(comp.DifferencesCount(), 0);
    EXPECT_EQ(comp.FListV512, rewritten);
    EXPECT_EQ(comp.FListV513, rewritten);
    write(folder + QStringLiteral("Int.Tst"), blank);
    ASSERT_EQ(comp.OpenTable(folder + QStringLiteral("Int.Tst")), 2);
    EXPECT_EQ(comp.FListV512, rewritten);

    // The lines such as "x=1" stand between the titles as ordinary fields. The key with an
    // accented letter and "RepCirc", one letter longer than a title key, must not be taken for
    // titles.
    const char* const titles[] = {"Signature=CIR", "REPCIR=C1", "x=1",    "repTab=T1", "y=1", "RepKan=K1",
                                  "z=1",           "Rep\xE8re=S",  "w=1",    "RepCirc=C2", "v=1", "Repere=S1"};
    write(folder + QStringLiteral("Tit.Ref"), titles);
    write(folder + QStringLiteral("Tit.Tst"), titles);
    ASSERT_EQ(comp.OpenTable(folder + QStringLiteral("Tit.Tst")), 2);
    // The dumps are the same, so the grid holds titles alone: the four real title keys after the
    // one for the options.
    EXPECT_EQ(names().join(QLatin1Char(',')), QStringLiteral("title:OPTIONS DE CALCULS,title:C1,title:T1,title:K1,title:S1"));
}

// A mark counts wherever it stands in the reference line, also far into a
// long one: "*" lines are dropped and "#" lines lose their first character
// (the options as they start), other lines are kept whole.
TEST_F(DumpComparison, MarksAnywhereInALongLineFilterIt)
{
    // The marks stand at different depths, from the first character to the 29th in the Tail line,
    // so a search that stops early would let a line through.
    const char* const lines[] = {"Signature=PAR",
                                 "Nom=abcdefgh*",
                                 "Nom2=abcdefghijklmno#p",
                                 "Plain=abcdefghijklmnopqrstuvwxyz",
                                 "X=abcdef*",
                                 "#Y=abcdefghijklmnopqr",
                                 "Both=abcdefgh#ijklmnop*",
                                 "Tail=abcdefghijklmnopqrstuvw*"};
    write(folder + QStringLiteral("Marks.Ref"), lines);
    write(folder + QStringLiteral("Marks.Tst"), lines);
    ASSERT_EQ(comp.OpenTable(folder + QStringLiteral("Marks.Tst")), 2);
    // "Nom2" loses its N to the "#" near its end, just as "#Y" loses the mark itself. The Both
    // line has the two marks and is dropped: "*" wins over "#". Nom, X and Tail go for their "*".
    const QStringList kept{"Signature=PAR", "om2=abcdefghijklmno#p", "Plain=abcdefghijklmnopqrstuvwxyz",
                           "Y=abcdefghijklmnopqr"};
    EXPECT_EQ(comp.FListV512, kept);
    EXPECT_EQ(comp.FListV513, kept);
}
