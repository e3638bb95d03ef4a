// The lines of a dump file, read from its bytes, against the file decoded
// as the program reads any text file and split at its line ends.
#include "compare/dump_lines.h"
#include "platform/rtl/text_encoding.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using namespace fer;

namespace {

QStringList DecodedAndSplit(const QString& path)
{
    QString text;
    if (!platform::readTextFile(path, text))
        return {QStringLiteral("<not read>")};
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Files of every encoding and line end the program may meet.
std::vector<QByteArray> Cases()
{
    return {
        "",
        "\n",
        "\r\n",
        "Signature=PAR\r\nA=1\r\n",
        "Signature=PAR\nA=1\r\nB=x",
        "A=1\r\n\r\nB=2\r\n\r\n",
        "A=1\r\rB=2\r",
        // The dump's own: cp1252 bytes, a diaeresis after two blanks, the euro sign, undefined bytes.
        "RepCir=C1  \xA8  (Style)\r\nT=\x80\x81\x9F\xE9\xFF\r\n",
        // A lead byte first, then cp1252: not UTF-8 after all.
        "A=\xC3\xA9t\xE9\r\nB=\xA8\r\n",
        "A=\xE9t\xC3\xA9\r\n",
        // Valid UTF-8, with and without its mark; UTF-16 both ways.
        "A=\xC3\xA9t\xC3\xA9\r\nB=\xE2\x82\xAC\r\n",
        "\xEF\xBB\xBF" "A=1\r\nB=\xC3\xA9\r\n",
        QByteArray("\xFF\xFE" "A\0=\0\xE9\0\r\0\n\0B\0", 14),
        QByteArray("\xFE\xFF\0A\0=\0\xE9\0\n\0B", 12),
        // Lone lead bytes and bytes that begin no sequence.
        "\xC0\xAF\r\n",
        "\xC2\r\n",
        "\xF5\x80\x80\x80\r\n",
        "\xF4\x8F\xBF\xBF\r\n",
        "\xED\xA0\x80\r\n",
    };
}

// The lines of the file read one at a time.
QStringList ReadOneByOne(const QString& path, bool& opened)
{
    TDumpLineReader reader;
    opened = reader.Open(path);
    QStringList lines;
    for (QString line; opened && reader.Next(line);)
        lines << line;
    return lines;
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace

TEST(DumpLines, EachEncodingAndLineEndReadsAsTheDecodedFileSplit)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Projet.Ref");
    for (const QByteArray& bytes : Cases()) {
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(bytes), bytes.size());
        }
        bool read = false;
        const QStringList lines = ReadDumpLines(path, read);
        EXPECT_TRUE(read) << bytes.toHex().constData();
        EXPECT_EQ(lines, DecodedAndSplit(path)) << bytes.toHex().constData();
    }
}

TEST(DumpLines, NoFileNoLines)
{
    platform::test_support::app();
    QTemporaryDir dir;
    bool read = true;
    EXPECT_TRUE(ReadDumpLines(dir.path() + QStringLiteral("/Absent.Ref"), read).isEmpty());
    EXPECT_FALSE(read);
    read = true;
    EXPECT_TRUE(ReadDumpLines(dir.path(), read).isEmpty());
    EXPECT_FALSE(read);
}

// Read beside the reference's lines, a test dump gives the same lines as
// read alone: equal lines, lines that differ in one character (beyond ASCII
// too), in length, and lines past the end of the reference.
TEST(DumpLines, ReadBesideTheReferenceTheSameLinesAsReadAlone)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const auto put = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.path() + QLatin1Char('/') + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    const QByteArray ref = "Signature=CIR\r\nRepCir=C1  \xA8  (Style)\r\nLongueurDeLaLigneSansAccent=12\r\nT=\x80\r\n"
                           "A=1\r\nB=2\r\nCommentaire=abcdefghijklmnop\r\n";
    const QByteArray tests[] = {
        ref,
        "Signature=CIR\r\nRepCir=C1  \xA8  (Stylf)\r\nLongueurDeLaLigneSansAccent=13\r\nT=\x81\r\nA=12\r\nB=2\r\n",
        "Signature=CIR\r\nRepCir=C1  \xA9  (Style)\r\n",
        ref + "C=3\r\nD=4\r\n",
        "Signature=CIR\r\nRepCir=C1  \xA8  (Style)\r\nLongueurDeLaLigneSansAccent=12\r\nT=\x80\r\n"
        "A=1\r\nB=2\r\nCommentaire=abcdXfghijklmnop\r\n",
        "Signature=CIR\r\nRepCir=C1  \xA8  (Style)\r\nLongueurDeLaLigneSansAccent=12\r\nT=\x80\r\n"
        "A=1\r\nB=2\r\nCommentairf=abcdefghijklmnop\r\n",
        "",
    };
    put(QStringLiteral("P.Ref"), ref);
    bool read = false;
    const QStringList refLines = ReadDumpLines(dir.path() + QStringLiteral("/P.Ref"), read);
    ASSERT_TRUE(read);
    for (const QByteArray& bytes : tests) {
        put(QStringLiteral("P.Tst"), bytes);
        bool alone = false, beside = false;
        const QStringList expected = ReadDumpLines(dir.path() + QStringLiteral("/P.Tst"), alone);
        EXPECT_EQ(ReadDumpLines(dir.path() + QStringLiteral("/P.Tst"), beside, &refLines), expected) << bytes.constData();
        EXPECT_EQ(expected, DecodedAndSplit(dir.path() + QStringLiteral("/P.Tst")));
        EXPECT_TRUE(alone && beside);
    }
}

// Read one line at a time, a block of the file at once, a file gives the
// lines it gives read whole: every case above, and lines across the blocks
// (a line end split between two blocks, a first byte beyond ASCII or a UTF-8
// sequence only in the second block, a last line without its end).
TEST(DumpLines, ReadOneAtATimeTheSameLinesAsReadWhole)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Projet.Ref");
    constexpr int kBlock = 1 << 20;
    std::vector<QByteArray> cases = Cases();
    // "\r" the last byte of the first block, "\n" the first of the next.
    cases.push_back("A=" + QByteArray(kBlock - 3, 'x') + "\r\nB=1\r\n");
    cases.push_back("A=" + QByteArray(kBlock - 2, 'x') + "\r\nB=1");
    cases.push_back(QByteArray(kBlock + 5, 'y') + "\r\nRepCir=C1  \xA8  (S)\r\nT=\xE9\r\n");
    cases.push_back(QByteArray(kBlock + 5, 'y') + "\r\nA=\xC3\xA9t\xC3\xA9\r\n");
    QByteArray many;
    for (int i = 0; many.size() < 3 * kBlock; ++i)
        many += "Ligne" + QByteArray::number(i) + "=" + QByteArray(i % 97, 'z') + (i % 5 ? "\r\n" : "\n");
    cases.push_back(many + "Fin=\xA8");
    for (const QByteArray& bytes : cases) {
        Put(path, bytes);
        bool whole = false, oneByOne = false;
        const QStringList expected = ReadDumpLines(path, whole);
        const QStringList lines = ReadOneByOne(path, oneByOne);
        EXPECT_TRUE(oneByOne) << bytes.left(64).toHex().constData();
        EXPECT_EQ(lines.size(), expected.size()) << bytes.left(64).toHex().constData();
        EXPECT_TRUE(lines == expected) << bytes.left(64).toHex().constData();
    }
    bool opened = true;
    EXPECT_TRUE(ReadOneByOne(dir.path() + QStringLiteral("/Absent.Ref"), opened).isEmpty());
    EXPECT_FALSE(opened);
    EXPECT_TRUE(ReadOneByOne(dir.path(), opened).isEmpty());
    EXPECT_FALSE(opened);
}
