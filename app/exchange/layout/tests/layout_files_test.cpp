// The readers of a layout export's text files and of a SPAC folder: line
// ends, the single-byte code page, fields against the grid's columns, the
// units and the rounding of lengths, and the content merge table.
#include "exchange/layout/layout_files.h"
#include "exchange/layout/layout_import_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Replaces any earlier content, since WriteOnly truncates. The file is closed on return, so the
// bytes are on hand for the reader. A failed ASSERT leaves only this helper, not the calling test.
void Write(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(LayoutFiles, LineEndsOfEveryKindGiveTheSameLines)
{
    const QStringList expected{QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("c")};
    // A CR LF pair is one line end, a doubled end gives one empty line, and the end after the last
    // line, present in the two inputs below, adds none.
    EXPECT_EQ(SplitTextLines("a\r\nb\r\n\r\nc"), expected);
    EXPECT_EQ(SplitTextLines("a\rb\r\rc\r"), expected);
    EXPECT_EQ(SplitTextLines("a\nb\n\nc\n"), expected);
}

TEST(LayoutFiles, TextIsSingleByteNeverUtf8)
{
    // 0xE9 is "é", 0x80 the euro sign; the UTF-8 form of "é" stays two characters.
    EXPECT_EQ(SplitTextLines("D\xe9part \x80"), QStringList{QString::fromUtf8("Départ €")});
    // The bytes C3 A9 must come out as two characters; a UTF-8 decoder would give one.
    EXPECT_EQ(SplitTextLines("\xc3\xa9").value(0).size(), 2);
}

TEST(LayoutFiles, FieldsFollowTheGridColumns)
{
    QTemporaryDir dir;
    // Header; a row with more fields than the 24 columns; a row with fewer; an
    // empty line; quotes that vanish without grouping.
    QByteArray extra = "TD1";
    // Makes 30 fields for 24 columns. Cell 24 must hold "24" and fields 25 to 30 are dropped
    // instead of running into the next row.
    for (int i = 2; i <= 30; ++i)
        extra += ";" + QByteArray::number(i);
    Write(dir.filePath(QStringLiteral("Tableau.csv")),
          "Tableau;Designation\r\n" + extra + "\r\nTd2;Bureau\r\n\r\n\"TD3;x\";\"a\"\"b\"");
    TLayoutGrid g = NewTableauGrid();
    ASSERT_TRUE(LoadCsvIntoGrid(dir.path(), 1, g));
    // The header isn't counted and the empty line is: long row, Td2, blank, TD3.
    ASSERT_EQ(g.RowCount(), 4);
    EXPECT_EQ(g.Cell(0, 24), QStringLiteral("24"));
    EXPECT_EQ(g.Cell(1, TabCol::Tableau), QStringLiteral("TD2")) << "upper-case column";
    EXPECT_EQ(g.Cell(1, TabCol::Designation), QStringLiteral("Bureau"));
    EXPECT_TRUE(g.Cell(1, TabCol::CircAmontN).isEmpty());
    EXPECT_TRUE(g.Row(2).join(QString()).isEmpty());
    // Quotes are removed before they can protect anything, so the last line reads as TD3;x;ab: the
    // semicolon inside the first pair still separates, and the doubled quote leaves nothing.
    EXPECT_EQ(g.Cell(3, TabCol::Tableau), QStringLiteral("TD3"));
    EXPECT_EQ(g.Cell(3, TabCol::Designation), QStringLiteral("x"));
    EXPECT_EQ(g.Cell(3, 3), QStringLiteral("ab"));
    // The next file's rows are never shifted by the extras.
    Write(dir.filePath(QStringLiteral("Circuit.csv")), "h\r\nTGBT;C1;Prise;;6;1;0;2350");
    TLayoutGrid c = NewCircuitGrid();
    ASSERT_TRUE(LoadCsvIntoGrid(dir.path(), 2, c));
    // 2350 is the eighth field of the row, after an empty fourth one that must still count as a
    // column.
    EXPECT_EQ(TCirImpl::Of(c, 0).LongueurMax, 2350.0f);
    // A header alone loads nothing.
    Write(dir.filePath(QStringLiteral("Recept.csv")), "Plan;ID\r\n");
    TLayoutGrid r = NewReceptGrid();
    EXPECT_FALSE(LoadCsvIntoGrid(dir.path(), 3, r));
    EXPECT_FALSE(LoadCsvIntoGrid(dir.filePath(QStringLiteral("none")), 1, g));
}

TEST(LayoutFiles, UnitsAndLengthsRoundHalfToEven)
{
    struct {
        const char* unit;
        int factor;
    } units[] = {{"CM", 100}, {"cm", 100}, {"mm", 1000}, {"m", 1}, {"", 1}, {"pouce", 1}};
    for (const auto& u : units)
        EXPECT_EQ(LayoutUnitFactor(QString::fromLatin1(u.unit)), u.factor) << u.unit;
    struct {
        double value;
        int factor;
        int metres;
    } lengths[] = {{2350, 1000, 2}, {2500, 1000, 2}, {3500, 1000, 4}, {150, 100, 2}, {12.5, 1, 12}, {13.5, 1, 14}};
    for (const auto& l : lengths)
        EXPECT_EQ(LayoutLength(l.value, l.factor), l.metres) << l.value << "/" << l.factor;
    QTemporaryDir dir;
    // Without DEFAUT.INI the factor is 1, metres.
    EXPECT_EQ(ReadUnitsFromIni(dir.path()), 1);
    // The same key stands first in another section with cm, so a reader that ignored sections
    // would return 100 instead of 1000.
    Write(dir.filePath(QStringLiteral("DEFAUT.INI")),
          "[Autre]\r\nValeur_unite=cm\r\n[Unite_choisie]\r\nValeur_unite=mm\r\n");
    EXPECT_EQ(ReadUnitsFromIni(dir.path()), 1000);
}

TEST(LayoutFiles, FixedWidthLinesAreCutAtTheirWidths)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("LINEE.TXT"));
    // The first line stops after ten characters, and the fields beyond its end must be empty. The
    // second has 25, 50 and 25 characters before a right-aligned 12. The accented letter is a
    // single byte, so it takes one position and doesn't shift what follows.
    Write(file, "L10       \r\n" + QByteArray("L2").leftJustified(25, ' ') +
                    QByteArray("D\xe9part").leftJustified(50, ' ') + QByteArray(25, ' ') + "  12TD1");
    TLayoutGrid g = NewCirSpacGrid();
    ASSERT_TRUE(ReadFixedWidthFile(file, SpacLineWidths(), g));
    ASSERT_EQ(g.RowCount(), 2);
    const TCirSpac a = TCirSpac::Of(g, 0), b = TCirSpac::Of(g, 1);
    EXPECT_EQ(a.Repere, QStringLiteral("L10"));
    EXPECT_TRUE(a.Amont.isEmpty());
    EXPECT_EQ(b.Designation, QString::fromUtf8("Départ"));
    EXPECT_EQ(b.Longueur, 12);
    EXPECT_EQ(b.Amont, QStringLiteral("TD1"));
    EXPECT_FALSE(ReadFixedWidthFile(dir.filePath(QStringLiteral("UTILIZZ.TXT")), SpacUseWidths(), g));
}

TEST(LayoutFiles, ContentMergeFollowsItsTable)
{
    using C = TContenu;
    struct {
        C current, added, result;
    } cases[] = {
        {C::tc3P, C::tc2P, C::tc3P},        {C::tc2P, C::tc3P, C::tc3P},       {C::tcPN, C::tc3P, C::tc3PN},
        {C::tc3PN, C::tc3PPEN, C::tc3PPEN}, {C::tc1P, C::tcNeant, C::tcNeant}, {C::tcNeant, C::tcPNT, C::tcPNT},
        {C::tc3PT, C::tcPN, C::tc3PNT},
    };
    // The table lists the current contents first, but MergeContenu takes the added ones first.
    // Order matters: tcNeant added to tc1P gives tcNeant, while tcPNT added to tcNeant gives
    // tcPNT.
    for (const auto& c : cases)
        EXPECT_EQ(MergeContenu(c.added, c.current), c.result) << int(c.current) << "+" << int(c.added);
    // Receivers' contents: a single-phase receiver on a three-phase set keeps the set.
    EXPECT_EQ(ChooseReceiverContenu(C::tc3PN, C::tc3PN, C::tcPN), C::tc3PN);
    EXPECT_EQ(ChooseReceiverContenu(C::tcNeant, C::tc3PN, C::tcPN), C::tcPN);
    EXPECT_EQ(ChooseReceiverContenu(C::tcPN, C::tcPN, C::tc3P), C::tc3P);
}

TEST(LayoutFiles, ArchivesUnpackIntoAPrivateFolderRemovedAfterwards)
{
    // The accented letter and the four signs each become one underscore; the space stays.
    EXPECT_EQ(UnpackFolderName(QString::fromUtf8("Plan é{|}~")), QStringLiteral("Plan _____"));
    QString folder;
    {
        // The inner block ends the archive's life before the folder is looked for again, since its
        // destruction is what removes the folder.
        TLayoutArchive archive;
        QString error;
        ASSERT_TRUE(archive.Open(QStringLiteral(FERLAN_EXCHANGE_FIXTURES "/Plan.zip"), &error)) << error.toStdString();
        folder = archive.Folder();
        EXPECT_TRUE(folder.endsWith(QStringLiteral("/Plan")));
        EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("Tableau.csv"))));
        EXPECT_TRUE(archive.FirstFileWithExtension(QStringLiteral(".mdb")).isEmpty());
    }
    EXPECT_FALSE(QDir(folder).exists());
    TLayoutArchive archive;
    QString error;
    // A file that is no archive must fail with a message.
    EXPECT_FALSE(archive.Open(QStringLiteral(FERLAN_EXCHANGE_FIXTURES "/make_fixtures.py"), &error));
    EXPECT_FALSE(error.isEmpty());
}

// Empty lines keep their rows (blank, sharing one row's memory); a file past
// the lines or the size of a layout export is refused by name, loading nothing.
TEST(LayoutFiles, AFileBeyondItsLimitsIsRefusedByName)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Circuit.csv"));
    Write(file, "h\r\n" + QByteArray("\r\n").repeated(1000000) + "TGBT;C1;Prise;;6;1;0;2350\r\n");
    TLayoutGrid c = NewCircuitGrid();
    QString why;
    ASSERT_TRUE(LoadCsvIntoGrid(dir.path(), 2, c, &why)) << why.toStdString();
    // One million blank rows plus the circuit, the header left out; the circuit is therefore at
    // row index 1000000.
    ASSERT_EQ(c.RowCount(), 1000001);
    EXPECT_TRUE(c.Row(0).join(QString()).isEmpty());
    EXPECT_EQ(c.Cell(1000000, CirCol::Circuit), QStringLiteral("C1"));
    // The first case has the header and 1048576 empty lines, one line over the limit, so the
    // header counts. The second is 64 MiB plus one byte, which the message rounds up to 65. A size
    // of 0 means the bytes are used as written.
    const struct {
        const char* what;
        QByteArray bytes;
        qint64 size;
        const char* said;
    } cases[] = {
        {"one line more than a sheet", "h\n" + QByteArray(1048576, '\n'), 0, "Circuit.csv a plus de 1048576 lignes"},
        {"size", QByteArray(), (qint64(64) << 20) + 1, "Circuit.csv fait 65 Mo, au-delà des 64 Mo"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Write(file, k.bytes);
        if (k.size > 0) {
            // Extends the empty file on disk, so the test needn't hold 64 MiB in memory.
            ASSERT_TRUE(QFile::resize(file, k.size));
        }
        why.clear();
        EXPECT_FALSE(LoadCsvIntoGrid(dir.path(), 2, c, &why));
        // The grid still held 1000001 rows before the first case, so this also shows that a
        // refused load empties it.
        EXPECT_EQ(c.RowCount(), 0);
        EXPECT_TRUE(why.contains(QString::fromUtf8(k.said))) << why.toStdString();
    }
}
