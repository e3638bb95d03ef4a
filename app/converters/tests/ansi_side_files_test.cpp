// Side files of versions 5.4 to 5.6: style files of style versions 6 to 8,
// typical blocks of versions 0x0500 to 0x0700, the pre-read of a project's
// access data and standard.
#include "ansi_file_builder.h"
#include "converters/side_file_steps.h"
#include "converters/v54/conv54to55.h"
#include "converters/v54/layout54.h"
#include "converters/v55/conv55to56.h"
#include "converters/v56/conv56to57.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fer;
using namespace fer::ansi;
using namespace fer::testing;

namespace {

// Writes small style files, typical blocks and projects byte by byte, runs one conversion or
// pre-read on them and compares the result at fixed offsets. Style tests build records with
// StyleRecord, put them behind an 8-byte header with WriteStyleFile, let the step rewrite the file
// in place and read it back with ReadAll. Block and pre-read tests work on open QBuffers instead.
// A style record is a fixed part followed by nine slots, so its size tells the version: 747 + 9 *
// 701 = 7056 before the version 8 step and 747 + 9 * 759 = 7578 after it.
QByteArray StyleRecord(int size, std::uint8_t base, const QString& name, int countAt, int count)
{
    QByteArray r(size, '\0');
    SetU8(r, 0, base);
    SetText(r, 1, 37, name);
    SetText(r, 38, 16, QStringLiteral("ID") + name);
    SetU8(r, countAt, std::uint8_t(count));
    return r;
}

QString WriteStyleFile(const QTemporaryDir& dir, int version, const QList<QByteArray>& records)
{
    const QString name = dir.filePath(QStringLiteral("Styles.sty"));
    QFile f(name);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    const std::int32_t v = version;
    // Taking 4 bytes of the literal includes its closing zero, so the version number starts at
    // offset 4 and the first record at 8.
    f.write(QByteArray("STY", 4) + QByteArray(reinterpret_cast<const char*>(&v), 4));
    for (const QByteArray& r : records)
        f.write(r);
    return name;
}

QByteArray ReadAll(const QString& name)
{
    QFile f(name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

TEST(AnsiStyles, Version8RecordsGetWiderDiagramSlotsAndTooManyCircuitsAreDropped)
{
    QTemporaryDir dir;
    QByteArray two = StyleRecord(7056, 3, QStringLiteral("Moteurs"), 654, 2);
    SetText(two, 747 + 123, 13, QStringLiteral("Disj"));          // the first slot's texts of 12 characters
    SetText(two, 747 + 701 + 162, 16, QStringLiteral("KM1"));     // the second slot's
    // A marker in a slot beyond the count of 2. The converted record must show 0 there, which
    // proves that slots past the count are not copied.
    SetU8(two, 747 + 701 * 2, 0x55);                              // a third slot not in use
    // Twelve circuits exceed the nine slots of a record, so this style is dropped and named in the
    // notes.
    const QByteArray many = StyleRecord(7056, 4, QStringLiteral("Trop"), 654, 12);
    // A record whose first byte is 0 is dropped as well, but without a note: the test expects a
    // single note, the one about the style above.
    const QByteArray none = StyleRecord(7056, 0, QStringLiteral("Vide"), 654, 1);
    const QString name = WriteStyleFile(dir, 8, {two, many, none});
    const QByteArray before = ReadAll(name);
    QStringList notes;
    ASSERT_TRUE(ConvertStyV8(8, name, nullptr, &notes));
    const QByteArray out = ReadAll(name);
    ASSERT_EQ(out.size(), 8 + 7578);
    EXPECT_EQ(Get<std::int32_t>(out, 4), 9);
    const QByteArray r = out.mid(8);
    EXPECT_EQ(Text(r, 1, 37), QStringLiteral("Moteurs"));
    EXPECT_EQ(Text(r, 747 + 127, 31), QStringLiteral("Disj"));
    EXPECT_EQ(Text(r, 747 + 759 + 220, 16), QStringLiteral("KM1"));
    EXPECT_EQ(U8(r, 747 + 759 * 2), 0) << "slots not in use are zero";
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(QStringLiteral("Trop")));
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("Styles_bak.sty"))), before);
    EXPECT_FALSE(ConvertStyV8(9, name)) << "another version is not this step's";
}

TEST(AnsiStyles, Version7RecordsGetTenNewFlagsAndTooManyCircuitsAreDropped)
{
    QTemporaryDir dir;
    QByteArray ok = StyleRecord(7046, 2, QStringLiteral("Eclairage"), 644, 9);
    // This byte and the next mark both ends of the part that moves. Ten flags are inserted at 514,
    // so 514 goes to 524, 7045 to 7055 and the count from 644 to 654.
    SetU8(ok, 514, 0x21);
    SetU8(ok, 7045, 0x42);
    // Nine circuits are the most that pass; the second record, with ten, is the first count to be
    // dropped.
    const QString name = WriteStyleFile(dir, 7, {ok, StyleRecord(7046, 2, QStringLiteral("Trop"), 644, 10)});
    ASSERT_TRUE(ConvertStyStep(7, name, nullptr));
    const QByteArray out = ReadAll(name);
    ASSERT_EQ(out.size(), 8 + 7056);
    const QByteArray r = out.mid(8);
    for (int i = 514; i < 524; ++i)
        EXPECT_EQ(U8(r, i), 1) << i;
    EXPECT_EQ(U8(r, 524), 0x21);
    EXPECT_EQ(U8(r, 7055), 0x42);
    EXPECT_EQ(U8(r, 654), 9);
}

TEST(AnsiStyles, Version6RecordsKeepNineEntriesAndTheirProtectionTemperatures)
{
    QTemporaryDir dir;
    // A count of 12 does not drop the record in this step, unlike in the steps from versions 7 and
    // 8; its nine entries are carried.
    QByteArray r6 = StyleRecord(6180, 5, QStringLiteral("Divers"), 588, 12);
    SetU8(r6, 573, 0);
    SetU8(r6, 574, 7);
    SetU8(r6, 575, 3);
    SetU8(r6, 577, 5);
    SetText(r6, 319, 11, QStringLiteral("U1000R2V"));
    for (int i = 0; i < 9; ++i)
        SetText(r6, 681 + 611 * i + 82, 11, QStringLiteral("C%1").arg(i + 1));
    Set(r6, 681 + 334 + 4, 0.5f); // the first entry's picture proportion
    const QString name = WriteStyleFile(dir, 6, {r6, StyleRecord(6180, 5, QString(), 588, 1)});
    ASSERT_TRUE(ConvertStyV6(6, name));
    const QByteArray out = ReadAll(name);
    ASSERT_EQ(out.size(), 8 + 7046) << "the record without a name is dropped";
    const QByteArray r = out.mid(8);
    // Bytes 573 to 577 held 0, 7, 3, 0 and 5, so these values are not a plain copy: the first 0
    // becomes 1, the 3 becomes 5 and the second 0 becomes 7.
    const int expected[] = {1, 7, 5, 7, 5};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(U8(r, 629 + i), expected[i]) << 629 + i;
    EXPECT_EQ(Text(r, 351, 31), QStringLiteral("U1000R2V"));
    // The fixed part grows from 681 to 737 bytes and an entry from 611 to 701, while the text
    // stays at 82 within its entry.
    EXPECT_EQ(Text(r, 737 + 701 * 8 + 82, 31), QStringLiteral("C9"));
    // The single proportion of the old entry fills two neighbouring floats of the new one,
    // followed by a byte set to 1.
    EXPECT_EQ(F32(r, 737 + 419 + 4), 0.5f);
    EXPECT_EQ(F32(r, 737 + 419 + 8), 0.5f);
    EXPECT_EQ(U8(r, 737 + 419 + 12), 1);
}

TEST(AnsiBlocks, ItemsMoveIntoWiderSlotsAndProtectedCircuitsAreFlagged)
{
    QByteArray file(219, '\0');
    SetText(file, 0, 16, QStringLiteral("Bloc"));
    SetU8(file, 16, 3);
    const struct {
        // In the first item a protBase of 3 turns page 1 into 9, which is 1 + 8; in the second,
        // with protBase 1, the page stays 1.
        std::uint8_t code, protBase, page, expected;
    } items[] = {{1, 3, 1, 9}, {2, 1, 1, 1}, {33, 0, 0, 0}};
    for (const auto& k : items) {
        QByteArray slot = AnsiRecord(4100, k.code);
        // Offsets 75 and 1026 are the same in the old and new slots; the slot grows from 4100 to
        // 4313 bytes.
        SetU8(slot, 75, k.protBase);
        SetU8(slot, 1026, k.page);
        SetU8(slot, 4099, 0x77);
        file += slot;
    }
    QBuffer in(&file), out;
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ConvertSchmTypV6(in, out));
    const QByteArray b = out.data();
    ASSERT_EQ(b.size(), 219 + 3 * 4313);
    EXPECT_EQ(Text(b, 0, 16), QStringLiteral("Bloc"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(U8(b, 219 + 4313 * i + 1026), items[i].expected) << i;
    EXPECT_EQ(U8(b, 219 + 4313 * 2 + 4099), 0x77) << "a record of another kind is carried";
    // A block without items converts nothing.
    QByteArray empty(219, '\0');
    QBuffer e(&empty), o2;
    e.open(QIODevice::ReadOnly);
    o2.open(QIODevice::WriteOnly);
    EXPECT_FALSE(ConvertSchmTypV7(e, o2));
}

TEST(AnsiNormeInfos, AProjectOf54GivesItsPasswordsAndStandard)
{
    TAnsiFile f(4, v54::Sizes54());
    SetText(f.prefs, 0, 16, QStringLiteral("lire"));
    SetText(f.prefs, 16, 16, QStringLiteral("ecrire"));
    SetU8(f.prefs, 32, 1);
    SetText(f.normal, 196, 13, QStringLiteral("NF C 15-100"));
    SetU8(f.normal, 42, 3);
    QByteArray bytes = f.Bytes();
    QBuffer b(&bytes);
    b.open(QIODevice::ReadOnly);
    TNormeInfos n;
    ASSERT_TRUE(ReadNormeInfosOf(4, 0, b, n));
    EXPECT_EQ(n.readPW, QStringLiteral("lire"));
    EXPECT_EQ(n.writePW, QStringLiteral("ecrire"));
    EXPECT_TRUE(n.readOnly);
    EXPECT_EQ(n.nameNorme, QStringLiteral("NF C 15-100"));
    EXPECT_EQ(n.natSource, 3);
    // The cut falls before the end of the normal supply but after the preferences, which come
    // earlier in the file. The result is false because the standard cannot be read.
    QByteArray shortFile = bytes.left(7447);
    QBuffer s(&shortFile);
    s.open(QIODevice::ReadOnly);
    EXPECT_FALSE(ReadNormeInfos54(s, n));
    EXPECT_EQ(n.readPW, QStringLiteral("lire")) << "the passwords were read all the same";
    // A 5.3 project: its normal supply lies at 7360.
    QByteArray old53(7360 + 3390, '\0');
    SetText(old53, 7360 + 196, 13, QStringLiteral("UTE C 15-105"));
    QBuffer b53(&old53);
    b53.open(QIODevice::ReadOnly);
    ASSERT_TRUE(ReadNormeInfosOf(3, 0, b53, n));
    EXPECT_EQ(n.nameNorme, QStringLiteral("UTE C 15-105"));
}
