// The reading and writing frame of the short-text project layouts: free
// slots, the code that is never live, the index, the trailing chunks and the
// marking of associated circuits.
#include "ansi_file_builder.h"
#include "converters/v56/conv56to57.h"
#include "converters/v56/layout56.h"

#include <gtest/gtest.h>

using namespace fer;
using namespace fer::ansi;
using namespace fer::testing;

namespace {

// Builds 5.6 projects in memory, hands them to the 5.6 converter and checks either the circuits it
// reads or the 5.7 bytes it writes. Records made by Circuit56 and AnsiRecord go into a TAnsiFile
// in file order, and Bytes() joins them behind the header and fixed part, with the chunks last.
// The reading tests load those bytes and compare circuit names. The writing tests go through
// ConvertAnsi and look at positions computed from Sizes57, so they depend on the order in which
// the records were added.
QByteArray Circuit56(const QString& rep, std::uint8_t code = 1)
{
    QByteArray c = AnsiRecord(3034, code);
    SetText(c, 25, 16, rep);
    return c;
}

QStringList Names(const std::vector<QByteArray>& list)
{
    QStringList n;
    for (const QByteArray& r : list)
        n << Text(r, 25, 16);
    return n;
}

// The trailer holds the file position where the data begins, where LengthChunk writes a length.
// That position is taken before the data is appended and counts from the start of the file, so the
// chunk must go onto finished bytes, header included.
void OffsetChunk(QByteArray& file, const QByteArray& data, std::uint32_t tag)
{
    const std::uint32_t at = std::uint32_t(file.size());
    file += data;
    file += QByteArray(reinterpret_cast<const char*>(&tag), 4) + QByteArray(reinterpret_cast<const char*>(&at), 4);
}

} // namespace

TEST(AnsiProjectFile, FreeSlotsAreSteppedOverAndALiveCode31IsRefused)
{
    TAnsiFile f(6, v56::Sizes56());
    f.Add(Circuit56(QStringLiteral("C1")));
    f.Add(Circuit56(QStringLiteral("X"), 0x81)); // freed
    QByteArray linked = Circuit56(QStringLiteral("Y"));
    // The type code keeps its high bit clear here, so the nonzero link is the one sign that the
    // slot is free.
    Set<std::int32_t>(linked, 4, 7); // on the free chain
    f.Add(linked);
    // The reader has to step exactly 6657 bytes over this slot to land on the head of C2.
    f.Add(AnsiRecord(6657, 31 | 0x80)); // a freed slot of the code never live
    f.Add(Circuit56(QStringLiteral("C2")));
    auto file = MakeFerFile56({});
    ASSERT_TRUE(file->LoadFromBytes(f.Bytes()));
    EXPECT_EQ(Names(file->Circuits()), (QStringList{"C1", "C2"}));
    f.Add(AnsiRecord(6657, 31));
    EXPECT_FALSE(MakeFerFile56({})->LoadFromBytes(f.Bytes()));
}

TEST(AnsiProjectFile, AnIndexGivesTheRecordsAndTheirOrder)
{
    TAnsiFile f(6, v56::Sizes56());
    f.Add(Circuit56(QStringLiteral("C1")));
    f.Add(Circuit56(QStringLiteral("C2")));
    f.Add(Circuit56(QStringLiteral("C3")));
    const std::int32_t first = v56::Sizes56().FixedPart();
    QByteArray index;
    // An entry has 9 bytes, with the record's file offset at 4 and its code at 8. The first lies 2
    // * 3034 bytes past the first record, which is C3. The 0x81 entry is passed over, and the last
    // entry then gives C1 from the same offset.
    for (const auto& [at, code] : {std::pair{first + 2 * 3034, 1}, {first, 0x81}, {first, 1}}) {
        QByteArray e(9, '\0');
        std::memcpy(e.data() + 4, &at, 4);
        e[8] = char(code);
        index += e;
    }
    f.LengthChunk(index, chunk::xdI);
    auto file = MakeFerFile56({});
    ASSERT_TRUE(file->LoadFromBytes(f.Bytes()));
    EXPECT_EQ(Names(file->Circuits()), (QStringList{"C3", "C1"})) << "C2 is in no entry";
}

TEST(AnsiProjectFile, ChunksAreCarriedWithANewTrailerAndTheViewsAndIndexAreNot)
{
    TAnsiFile f(6, v56::Sizes56());
    f.Add(Circuit56(QStringLiteral("C1")));
    QByteArray bytes = f.Bytes();
    OffsetChunk(bytes, QByteArray("library"), chunk::V4E);
    bytes += QByteArray("views") + QByteArray("HCV\0", 4);
    // The length counts the trailer too: 5 bytes of data and 8 of trailer make 13.
    const std::uint32_t n = 5 + 8;
    bytes += QByteArray(reinterpret_cast<const char*>(&n), 4);
    const QByteArray out = ConvertAnsi(MakeFerFile56({}), bytes);
    const TAnsiSizes& W = v56::Sizes57();
    const int records = W.FixedPart() + W.cir;
    // The library chunk as it was read, its old trailer included, then its new one.
    const QByteArray lib = out.mid(records, 7 + 8 + 8);
    EXPECT_TRUE(lib.startsWith("library"));
    EXPECT_EQ(lib.mid(7 + 8, 4), QByteArray("4EV\0", 4));
    EXPECT_EQ(Get<std::uint32_t>(lib, 7 + 8 + 4), std::uint32_t(records));
    EXPECT_FALSE(out.contains("views"));
    EXPECT_EQ(out.size(), records + 23 + W.printParams + 8) << "the print parameters close the file";
    EXPECT_EQ(out.mid(out.size() - 8, 4), QByteArray("QMI\0", 4));
}

TEST(AnsiProjectFile, AnAssociatedCircuitIsLockedWithTheMainCircuitItSupplies)
{
    TAnsiFile f(6, v56::Sizes56());
    QByteArray main = Circuit56(QStringLiteral("M1"));
    SetU8(main, 511, 8);
    f.Add(main);
    QByteArray done = Circuit56(QStringLiteral("A1"), 11);
    SetText(done, 648, 16, QStringLiteral("M1")); // CtrlX2.RepAval
    f.Add(done);
    QByteArray orphan = Circuit56(QStringLiteral("A2"), 11);
    SetText(orphan, 648, 16, QStringLiteral("M9"));
    f.Add(orphan);
    const TAnsiSizes& W = v56::Sizes57();
    const QByteArray out = ConvertAnsi(MakeFerFile56({}), f.Bytes(), true);
    // The main circuit is written first, so this is the record of A1, and A2 follows one circuit
    // further. M9 names no circuit of the file, which leaves A2 unlocked.
    const int at = W.FixedPart() + W.cir;
    EXPECT_TRUE(Flag(out.mid(at, W.cir), 237));
    EXPECT_FALSE(Flag(out.mid(at + W.cir, W.cir), 237));
    const QByteArray study = ConvertAnsi(MakeFerFile56({}), f.Bytes(), false);
    EXPECT_EQ(U8(study.mid(at, W.cir), 529), 2);
    EXPECT_EQ(U8(study.mid(at + W.cir, W.cir), 529), 2);
}
