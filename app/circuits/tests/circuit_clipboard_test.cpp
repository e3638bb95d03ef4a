// The private clipboard format of circuits: written and read back, and read
// from foreign bytes without reading past them.
#include "circuits/circuit_clipboard.h"
#include "document/record_types.h"
#include "helpers/rec_array.h"
#include "records/tt_rec.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

using namespace fer;

namespace {

// The same kind goes into the record tag and into the receiver type, so a slot made here agrees
// with itself. The variant record returned by TTRec::from can then be added to an array beside
// records of other types.
TTRec CircuitSlot(const QString& mark, uint8_t kind)
{
    TRecCir c{};
    c.DebR.tRec = kind;
    c.DataSais.RepCir.setText(mark);
    c.DataSais.TypRecepteur = kind;
    c.DataSais.zDesiCir.setText("Prises bureaux RDC");
    return TTRec::from(c);
}

// Puts a four-byte little-endian length before the name and the body. The length is not compared
// with the name's real size, so a case can announce 40 bytes and supply two.
QByteArray Block(qint32 n, const QByteArray& name, const QByteArray& body)
{
    QByteArray b(4, '\0');
    qToLittleEndian<qint32>(n, b.data());
    return b + name + body;
}

TEST(CircuitClipboard, ABlockComesBackWithItsRecordsAndItsProjectName)
{
    TCirArray a;
    a.Add(CircuitSlot("C6", 2));
    TRecTab t{};
    t.DebR.tRec = kRecTab;
    t.TabData.RepTab.setText("TD1");
    a.Add(TTRec::from(t));
    const QByteArray block = WriteCirArray("/p/Exemple.afr", a);
    // The name has 14 characters at two bytes each, after the four-byte length. Both slots take
    // 7828 bytes, though one holds a circuit and the other a board.
    EXPECT_EQ(block.size(), 4 + 2 * 14 + 2 * 7828);
    TCirArray back;
    QString source;
    ASSERT_TRUE(ReadCirArray(block, back, source));
    EXPECT_EQ(source, "/p/Exemple.afr");
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Items(0).Cir.DataSais.RepCir.text(), "C6");
    EXPECT_EQ(back.Items(1).Tab.TabData.RepTab.text(), "TD1");
    EXPECT_TRUE(WriteCirArray("x", TCirArray()).isEmpty());
}

TEST(CircuitClipboard, ForeignBlocksAreReadWithinTheirBytes)
{
    TCirArray one;
    one.Add(CircuitSlot("C1", 2));
    // With an empty name the header is just the four length bytes, so cutting them off leaves one
    // bare slot to build the cases from.
    const QByteArray slot = WriteCirArray(QString(), one).mid(4);
    QByteArray unknown = slot;
    unknown[8] = char(99); // a record type the program does not keep
    // A length must be even, not negative and within the block, or the read is refused with no
    // record. A tail too short for a slot is ignored, and a slot of unknown type is skipped while
    // the next one is still read.
    struct Case {
        const char* what;
        QByteArray block;
        bool read;
        int records;
    } cases[] = {
        {"too short", QByteArray(3, '\0'), false, 0},
        {"odd name length", Block(3, "abc", slot), false, 0},
        {"name past the end", Block(40, "ab", {}), false, 0},
        {"negative name length", Block(-2, {}, slot), false, 0},
        {"two bytes of tail", Block(0, {}, slot + QByteArray(2, '\x01')), true, 1},
        {"unknown record type", Block(0, {}, unknown + slot), true, 1},
        {"only a name", Block(4, QByteArray("a\0b\0", 4), {}), true, 0},
    };
    for (const Case& c : cases) {
        TCirArray records;
        QString source;
        EXPECT_EQ(ReadCirArray(c.block, records, source), c.read) << c.what;
        EXPECT_EQ(records.Count(), c.records) << c.what;
    }
}

TEST(CircuitClipboard, CopiesOfAPasteOverSelectedRows)
{
    // Six selected rows for two circuits give 6 / 2 = 3 copies, while five rows are no multiple of
    // two and give one. With last at -1 and nine grid rows the expected 4 matches the eight rows
    // from 1 to 8, shared by two. Zero circuits still give 1, so the division must be guarded.
    struct Case {
        int circuits, first, last, gridRows, copies;
    } cases[] = {{2, 1, 6, 100, 3}, {2, 1, 5, 100, 1}, {0, 1, 6, 100, 1}, {3, 4, 4, 100, 1}, {2, 1, -1, 9, 4},
                 {1, 3, 3, 100, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(PasteCopies(c.circuits, c.first, c.last, c.gridRows), c.copies)
            << c.circuits << " on " << c.first << ".." << c.last;
}

TEST(CircuitClipboard, RandomBytesNeverReadPastTheBlock)
{
    // The fixed seed repeats the same blocks on every run, so a failing round can be reproduced.
    std::mt19937 gen(45);
    TCirArray two;
    two.Add(CircuitSlot("C1", 2));
    two.Add(CircuitSlot("A1", 11));
    const QByteArray good = WriteCirArray("name", two);
    for (int i = 0; i < 300; ++i) {
        // The + 1 lets the cut keep the whole block as well as nothing at all.
        QByteArray b = good.left(qsizetype(gen() % (good.size() + 1)));
        // An empty block has no byte to overwrite, and the modulo below would divide by zero.
        for (int k = 0; k < 8 && !b.isEmpty(); ++k)
            b[qsizetype(gen() % b.size())] = char(gen());
        TCirArray records;
        QString source;
        // The result is not checked, since a damaged block may be either refused or accepted. What
        // counts is that no record kept has a zero tag.
        ReadCirArray(b, records, source);
        for (int r = 0; r < records.Count(); ++r) {
            const uint8_t t = records.Items(r).DebR.tRec;
            EXPECT_NE(t, 0);
        }
    }
}

} // namespace
