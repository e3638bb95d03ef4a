/*
 * Exercises the long-name table of coordination files in a temporary directory. Constructing a
 * TCoordFile may turn the text companion into the binary file, asking first when a binary file is
 * already there; lookups then run on the loaded rows. The fixture writes companions and records
 * the questions and error reports, so a test can check files, messages and answers together.
 * Rebuilds that are refused or fail must leave the earlier table usable.
 */
#include "calculation/coordination_names.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fer {
namespace {

class CoordinationNames : public ::testing::Test {
protected:
    QString Bin() const { return dir.filePath("TableCorSelNomsLongs.aig"); }
    QString Txt() const { return dir.filePath("TableCorSelNomsLongs.txt"); }
    QString Consumed() const { return dir.filePath("TableCorSelNomsLongs~~.txt"); }
    void WriteTxt(const QStringList& lines)
    {
        QFile f(Txt());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("Table des noms longs\r\n#IDFabricant\tx\r\nen-tête\r\n").toLatin1());
        for (const QString& l : lines)
            f.write((l + QStringLiteral("\r\n")).toLatin1());
    }
    // The columns do not follow the argument order: `lien` is the third argument but the seventh
    // column, between the two voltage ranges.
    static QString Row(const QString& name, const QString& ext, const QString& lien, int minMin, int maxMin,
                       int minMax, int maxMax, const QString& tri, const QString& bi, const QString& mono,
                       const QString& longName)
    {
        return QStringList{name, ext, "12", "z", QString::number(minMin), QString::number(maxMin), lien,
                           QString::number(minMax), QString::number(maxMax), tri, bi, mono, "0", longName}
            .join('\t');
    }
    // The callbacks write into the fixture, so questions and reports add up over all the objects a
    // test makes. `answer` is the reply to the rebuild question.
    TCoordFile Make(bool answer = true)
    {
        return TCoordFile(
            Bin(), [this, answer](const QString& q) { questions << q; return answer; },
            [this](const QString& r) { reports << r; });
    }
    QTemporaryDir dir;
    QStringList questions, reports;
};

TEST_F(CoordinationNames, RecordLayoutAndFieldReader)
{
    // Each call removes the field it returns from `line`, so the checks depend on their order.
    // With the flag false a blank or empty field reads as "0"; with true the blank is kept.
    QByteArray line("abc\t \t\tlast\r\n"), field;
    ExtraitChampTab(line, false, field);
    EXPECT_EQ(field, "abc");
    ExtraitChampTab(line, false, field);
    EXPECT_EQ(field, "0") << "one blank";
    ExtraitChampTab(line, false, field);
    EXPECT_EQ(field, "0") << "empty";
    ExtraitChampTab(line, false, field);
    EXPECT_EQ(field, "last") << "the last field less its CR LF";
    QString wide = QString(300, 'a') + "\tb";
    QString wf;
    ExtraitChampTabW(wide, true, wf);
    EXPECT_EQ(wf.size(), 300) << "a tab past 255 characters";
    EXPECT_EQ(wide, "b");
    wide = " \tq";
    ExtraitChampTabW(wide, true, wf);
    EXPECT_EQ(wf, " ") << "a blank kept";
}

TEST_F(CoordinationNames, RebuildsFromTheCompanionAndFindsLongNames)
{
    // The first two rows share the same key and differ in their long names, which shows which one
    // is found. COR2 accepts the same voltages as COR1, so only its flags can make it fail.
    WriteTxt({Row("COR1", "cor", "TO", 220, 0, 0, 690, "X", "", "", "Coordination triphasée"),
              Row("COR1", "cor", "TO", 220, 0, 0, 690, "x", "", "", "Second de la même clé"),
              Row("COR1", "cor", "AND", 220, 0, 380, 415, "1", "", "1", "Tri vers mono"),
              Row("COR2", "cor", "TO", 220, 0, 0, 690, "yes", "yes", "yes", "Jamais")});
    TCoordFile f = Make();
    EXPECT_TRUE(questions.isEmpty()) << "no binary file yet: nothing asked";
    ASSERT_EQ(f.Data().size(), 4u);
    // Each row takes a fixed 310 bytes in the binary file.
    EXPECT_EQ(QFileInfo(Bin()).size(), 4 * 310);
    EXPECT_FALSE(QFile::exists(Txt()));
    EXPECT_TRUE(QFile::exists(Consumed()));
    EXPECT_EQ(f.Data()[0].CodeTable, 12);

    // 400 V matches although the row's range is 220 to 0: a zero upper bound does not limit.
    EXPECT_EQ(f.GetNomLong("COR1.cor", 400, 400, TContenu::tc3PT, TContenu::tc3PN), "Coordination triphasée.cor")
        << "the first matching row wins";
    EXPECT_EQ(f.GetNomLong("COR1.cor", 400, 230, TContenu::tc3PT, TContenu::tcPN), "Coordination triphasée.cor")
        << "a TO row with IsTri alone takes three-phase to single-phase";
    EXPECT_EQ(f.GetNomLong("COR2.cor", 400, 400, TContenu::tc3PT, TContenu::tc3PT), "$$$") << "\"yes\" is no flag";
    EXPECT_EQ(f.GetNomLong("COR1.sel", 400, 400, TContenu::tc3PT, TContenu::tc3PT), "$$$")
        << "no match is \"$$$\", never the previous table";
    EXPECT_EQ(f.GetNomLong("COR1", 400, 400, TContenu::tc3PT, TContenu::tc3PT), "$$$") << "no extension";
}

TEST_F(CoordinationNames, AndRowsAndTheCache)
{
    // For the AND row, 400 V upstream lies in 380 to 415 and 230 V downstream is above 220, so it
    // matches; 230 V upstream misses the second range.
    WriteTxt({Row("C", "cor", "AND", 220, 0, 380, 415, "1", "", "1", "Tri vers mono"),
              Row("D", "cor", "OR", 380, 415, 380, 415, "1", "", "", "Ou")});
    TCoordFile f = Make();
    EXPECT_EQ(f.GetNomLong("C.cor", 400, 230, TContenu::tc3PNT, TContenu::tcPN), "Tri vers mono.cor");
    EXPECT_EQ(f.GetNomLong("C.COR", 400, 230, TContenu::tc3PNT, TContenu::tcPN), "Tri vers mono.cor")
        << "the same query, told apart from case, is answered from the cache";
    EXPECT_EQ(f.GetNomLong("C.cor", 230, 230, TContenu::tc3PNT, TContenu::tcPN), "$$$") << "upstream below 380 V";
    // The upstream 100 V is outside both ranges, so the match rests on the downstream voltage.
    EXPECT_EQ(f.GetNomLong("D.cor", 100, 400, TContenu::tc1P, TContenu::tc3P), "Ou.cor") << "downstream within both";
}

TEST_F(CoordinationNames, ABadLineKeepsBothFilesAndNamesTheLine)
{
    // This first table supplies the binary file that the failed rebuild must leave untouched.
    WriteTxt({Row("A", "cor", "TO", 0, 0, 0, 690, "x", "", "", "Premier")});
    { TCoordFile first = Make(); }
    ASSERT_TRUE(QFile::rename(Consumed(), dir.filePath("first~~.txt")));
    const QByteArray oldBin = [&] {
        QFile f(Bin());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    WriteTxt({Row("B", "cor", "TO", 0, 0, 0, 690, "x", "", "", "Deuxième"), "B\tcor\tdouze\tz\t0"});
    TCoordFile f = Make();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains("TableCorSelNomsLongs.aig"));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("ligne 5")) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains("douze"));
    EXPECT_TRUE(QFile::exists(Txt())) << "the companion stays";
    QFile bin(Bin());
    ASSERT_TRUE(bin.open(QIODevice::ReadOnly));
    EXPECT_EQ(bin.readAll(), oldBin) << "the old binary file stays";
    // Lookups still answer from the earlier table after the failure.
    EXPECT_EQ(f.GetNomLong("A.cor", 400, 400, TContenu::tc3P, TContenu::tc3P), "Premier.cor");
}

TEST_F(CoordinationNames, RebuildRefusedOrWithoutData)
{
    WriteTxt({Row("A", "cor", "TO", 0, 0, 0, 690, "x", "", "", "Premier")});
    { TCoordFile first = Make(); }
    // The binary file from the first object exists, so this companion raises the question, and the
    // answer is no.
    WriteTxt({Row("B", "cor", "TO", 0, 0, 0, 690, "x", "", "", "Deuxième")});
    TCoordFile refused = Make(false);
    EXPECT_TRUE(QFile::exists(Txt())) << "a refused rebuild leaves the companion";
    EXPECT_EQ(refused.GetNomLong("A.cor", 400, 400, TContenu::tc3P, TContenu::tc3P), "Premier.cor");

    // With neither file present the object is still usable: it holds no rows and finds nothing.
    QFile::remove(Txt());
    QFile::remove(Bin());
    TCoordFile none = Make();
    EXPECT_TRUE(none.Data().empty());
    EXPECT_EQ(none.GetNomLong("A.cor", 400, 400, TContenu::tc3P, TContenu::tc3P), "$$$");

    QFile f(Txt());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no marker line\r\n");
    f.close();
    TCoordFile empty = Make();
    EXPECT_TRUE(empty.Data().empty());
    EXPECT_EQ(QFileInfo(Bin()).size(), 0) << "a companion without its marker gives an empty file";
}

} // namespace
} // namespace fer
