// The side files of the 5.13 to 5.15 versions: style files, typical blocks,
// the settings file's head and the pre-read of an old project.
#include "converters/side_files.h"
#include "converters/v513/conv513to514.h"
#include "converters/v514/conv514to515.h"
#include "converters/v514/layout514.h"
#include "old_file_builder.h"
#include "records/style_record.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::testing;

namespace {

// A style record with something in each place the conversion is expected to clear. All circuits of
// the diagram are filled, whatever nbCir says, so that a test can tell the ones kept from those
// wiped behind the count.
TStyle Style(std::uint8_t base, const QString& name, const QString& ident, std::uint8_t nbCir)
{
    TStyle s{};
    s.BaseStd = base;
    s.StyleName.setText(name);
    s.StyleIdent.setText(ident);
    s.Recepteur.InitVitalRecepteur = 1;
    s.Recepteur.VitalRecepteur = 2;
    s.ExSchema.m_NbCir = nbCir;
    for (TDataExt& d : s.ExSchema.Data) {
        d.RepCir.setText(QStringLiteral("C"));
        d.CodeCPR = 3;
        d.CodeCPRForce = true;
    }
    return s;
}

// Builds a whole style file in memory: the mark, the version, then the raw records from byte 8 on.
QByteArray StyleFile(std::int32_t version, std::initializer_list<TStyle> records)
{
    // Length 4 takes in the zero that ends the literal, so the version starts at byte 4.
    QByteArray b("STY", 4);
    b += QByteArray(reinterpret_cast<const char*>(&version), 4);
    for (const TStyle& s : records)
        b += Raw(s);
    return b;
}

// A file that cannot be opened gives an empty array, the same as an empty file; callers tell them
// apart by comparing content or size.
QByteArray ReadAll(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function returning void, and on failure it leaves this helper, not the
// calling test. The file is closed on return, so its bytes are on disk before a converter opens
// it.
void WriteAll(const QString& name, const QByteArray& b)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

} // namespace

TEST(StyleFile15, DropsARecordWithoutIdentifierAndKeepsTheOldFileAsBackup)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Styles.sty"));
    TStyle kept = Style(3, QStringLiteral("Eclairage"), QStringLiteral("ECL"), 2);
    // Characters left behind the end of a text are not carried.
    kept.StyleName.chars[12] = u'x';
    // The second record has an empty identifier and must vanish; the first has a count of 2, which
    // sets how much of its diagram survives.
    const QByteArray old = StyleFile(15, {kept, Style(4, QStringLiteral("Chauffage"), QString(), 1)});
    WriteAll(name, old);
    ASSERT_TRUE(ConvertStyV15(15, name));
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("Styles_bak.sty"))), old);
    const QByteArray now = ReadAll(name);
    // One record is left of two. The size has to hold before the copies below read from the array.
    ASSERT_EQ(now.size(), kStyleHeaderSize + kStyleRecordSize);
    std::int32_t version = 0;
    std::memcpy(&version, now.constData() + 4, 4);
    EXPECT_EQ(version, 16);
    TStyle s{};
    std::memcpy(&s, now.constData() + kStyleHeaderSize, sizeof s);
    EXPECT_EQ(s.StyleIdent.text(), "ECL");
    // "Eclairage" has nine letters, so position 12 lies behind its end; the x put there must be
    // gone.
    EXPECT_EQ(s.StyleName.chars[12], 0);
    EXPECT_EQ(s.Recepteur.InitVitalRecepteur, 0);
    EXPECT_EQ(s.Recepteur.VitalRecepteur, 0);
    EXPECT_EQ(s.ExSchema.Data[1].RepCir.text(), "C");
    // The circuits within the count keep their text but lose the CPR code and its forced mark,
    // which Style() had set to 3 and true.
    EXPECT_EQ(s.ExSchema.Data[1].CodeCPR, 0);
    EXPECT_FALSE(s.ExSchema.Data[1].CodeCPRForce);
    // From index 2 on the bytes themselves are compared with a zeroed entry, so leftovers behind a
    // text's end would show as well.
    const TDataExt zero{};
    for (int i = 2; i < kStyleDiagramCircuits; ++i)
        EXPECT_EQ(std::memcmp(&s.ExSchema.Data[i], &zero, sizeof zero), 0) << i;
}

TEST(StyleFile15, AnIncompleteLastRecordIsLeftOut)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("S.sty"));
    // Cuts the file 700 bytes into the second record: the 8 bytes of the head and one full record
    // remain usable.
    WriteAll(name, StyleFile(15, {Style(1, "A", "A", 0), Style(2, "B", "B", 0)}).left(8 + kStyleRecordSize + 700));
    ASSERT_TRUE(ConvertStyV15(15, name));
    EXPECT_EQ(ReadAll(name).size(), kStyleHeaderSize + kStyleRecordSize);
}

TEST(StyleFile14, OnlyItsOwnVersionAndRecordsOfAKnownBase)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("S.sty"));
    // Bases 0 and 16 lie outside the known ones and 15 is still accepted, so one record of three
    // remains. It is recognised by its first byte, BaseStd.
    const QByteArray old = StyleFile(14, {Style(0, "A", "A", 0), Style(16, "B", "B", 0), Style(15, "C", "C", 0)});
    WriteAll(name, old);
    // A version other than 14 is refused and the file keeps its bytes; this has to run before the
    // successful conversion, which rewrites the file.
    EXPECT_FALSE(ConvertStyV14(15, name));
    EXPECT_EQ(ReadAll(name), old);
    EXPECT_FALSE(ConvertStyV14(14, dir.filePath(QStringLiteral("missing.sty"))));
    ASSERT_TRUE(ConvertStyV14(14, name));
    const QByteArray now = ReadAll(name);
    ASSERT_EQ(now.size(), kStyleHeaderSize + kStyleRecordSize);
    EXPECT_EQ(std::uint8_t(now.at(kStyleHeaderSize)), 15);
}

namespace {

// The head of a block: 457 zero bytes with the name in UTF-16 at the start and the number of items
// in byte 52. The zero fill also ends the name.
QByteArray BlockHead(std::uint8_t count)
{
    QByteArray h(457, '\0');
    const QString name = QStringLiteral("Bloc");
    std::memcpy(h.data(), name.utf16(), size_t(name.size()) * 2);
    h[52] = char(count);
    return h;
}

} // namespace

TEST(TypicalBlocks, ItemsOfTheNextLayoutInLargerSlots)
{
    TRecCir c = Circuit("C1");
    c.DataSais.ProtBase = 3;
    // The page mark gains 8 for the circuit with ProtBase 3 (1 becomes 9), while the one with
    // ProtBase 1 keeps its 1.
    c.DataUnif.WfStPage = 1;
    c.DataSais.IsDUDemarrage = true;
    TRecCir d = Circuit("C2");
    d.DataSais.ProtBase = 1;
    d.DataUnif.WfStPage = 1;
    QByteArray body = BlockHead(2);
    for (const TRecCir* r : {&c, &d}) {
        // An item fills a slot of 7826 bytes, the size of a 5.14 source, so a packed circuit of
        // 6419 bytes is followed by 1407 zeros. On output the slots are 7828 bytes long.
        QByteArray slot = v514::Layout().cir.Pack(r);
        slot.append(QByteArray(7826 - slot.size(), '\0'));
        body += slot;
    }
    body += BlockHead(0); // a block without items after converted ones: its header alone
    QBuffer in(&body);
    in.open(QIODevice::ReadOnly);
    QByteArray out;
    QBuffer dest(&out);
    dest.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ConvertSchmTypV15_1(in, dest));
    ASSERT_EQ(out.size(), 457 + 2 * 7828 + 457);
    TRecCir a{}, b{};
    std::memcpy(&a, out.constData() + 457, sizeof a);
    std::memcpy(&b, out.constData() + 457 + 7828, sizeof b);
    EXPECT_EQ(a.DataSais.RepCir.text(), "C1");
    EXPECT_EQ(a.DataUnif.WfStPage, 9);
    EXPECT_FALSE(a.DataSais.IsDUDemarrage);
    EXPECT_EQ(b.DataUnif.WfStPage, 1);
}

TEST(TypicalBlocks, AFileWhoseFirstBlockHasNoItemConvertsNothing)
{
    for (auto convert : {&ConvertSchmTypV15, &ConvertSchmTypV15_1}) {
        // An item follows in the second block, yet the conversion must stop at the empty first
        // one: the output holds 457 bytes and the result is false. An empty input gives false too.
        QByteArray body = BlockHead(0) + BlockHead(1) + QByteArray(7826, '\0');
        QBuffer in(&body);
        in.open(QIODevice::ReadOnly);
        QByteArray out;
        QBuffer dest(&out);
        dest.open(QIODevice::WriteOnly);
        EXPECT_FALSE(convert(in, dest));
        EXPECT_EQ(out.size(), 457); // the empty block's header only
        QByteArray none;
        QBuffer empty(&none);
        empty.open(QIODevice::ReadOnly);
        EXPECT_FALSE(convert(empty, dest));
    }
}

namespace {

// The start of a 5.13 settings file: 41 bytes of head, 11982 of infos, 4705 of preferences and
// 1918 of options, 18646 in all. The "tail" behind them shows whether later data moves along
// intact.
QByteArray SettingsHead513()
{
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = 5;
    h.Revision = 13;
    h.Produit.setText(QStringLiteral("Pravelo"));
    h.OrgRevision = 9;
    QByteArray b = Raw(h) + QByteArray(11982 + 4705 + 1918, '\0');
    // 5.13 options: FiliationFus at 15 of the options block.
    b[41 + 11982 + 4705 + 15] = 1;
    return b + QByteArray("tail", 4);
}

} // namespace

TEST(SettingsHead, FromOneVersionToTheNextAndOnlyFromItsOwn)
{
    QByteArray image = SettingsHead513();
    TCertify h{};
    QByteArray other = image;
    // With 12 in byte 5 the 5.13 step refuses the head. The 5.14 step in turn refuses the
    // unchanged 5.13 image and must leave it as it was.
    other[5] = 12;
    EXPECT_FALSE(ConvertCfg513(other, h, TConverterContext{}));
    EXPECT_FALSE(ConvertCfg514(image, h, TConverterContext{}));
    EXPECT_EQ(image, SettingsHead513());
    ASSERT_TRUE(ConvertCfg513(image, h, TConverterContext{}));
    // Infos grow by 82 bytes and options by 3, so 18646 becomes 18731; the four bytes of the tail
    // come on top.
    EXPECT_EQ(image.size(), 18731 + 4);
    EXPECT_EQ(h.Revision, 14);
    EXPECT_TRUE(h.Produit.text().isEmpty());
    EXPECT_EQ(h.OrgRevision, 0);
    TInfoAfr infos{};
    std::memcpy(&infos, image.constData() + 41, sizeof infos);
    EXPECT_EQ(infos.GUID.text().size(), 38); // the settings get a GUID of their own
    // Works on the result of the step before, which now counts as 5.14. The head grows by one more
    // byte.
    ASSERT_TRUE(ConvertCfg514(image, h, TConverterContext{}));
    EXPECT_EQ(image.size(), 18732 + 4);
    EXPECT_EQ(image.right(4), "tail");
    TOptCalcul o{};
    std::memcpy(&o, image.constData() + fixedpart::kOptCalculOffset, sizeof o);
    EXPECT_TRUE(o.OptCalcProt.FiliationFus);
    EXPECT_TRUE(o.OptCalcProt.FiliationFusInter);
}

TEST(NormeInfos, AShortFileGivesItsPasswordsButNoStandard)
{
    TPreferencesAfr p{};
    p.OptEnregAfr.ReadPW.setText(QStringLiteral("Lire"));
    p.OptEnregAfr.WritePW.setText(QStringLiteral("Ecrire"));
    p.OptEnregAfr.ReadOnly = true;
    // 12105 is the 41 bytes of the head plus 12064 of infos; the preferences with the passwords
    // start there. Cutting at 15000 keeps the passwords but ends before the first source at 18731.
    QByteArray file(12105, '\0');
    file += Raw(p);
    QByteArray shortFile = file.left(15000);
    QBuffer b(&shortFile);
    b.open(QIODevice::ReadOnly);
    TNormeInfos info;
    // A name left from earlier must not survive a failed read, so the field starts filled and has
    // to come out empty.
    info.nameNorme = QStringLiteral("old");
    EXPECT_FALSE(ReadNormeInfos514(b, info));
    EXPECT_EQ(info.readPW, "Lire");
    EXPECT_EQ(info.writePW, "Ecrire");
    EXPECT_TRUE(info.readOnly);
    EXPECT_TRUE(info.nameNorme.isEmpty());
    TRecSource s{};
    s.NameNorme.setText(QStringLiteral("C15100"));
    s.NatSource = 2;
    QByteArray full = file + QByteArray(18731 - file.size(), '\0') + v514::Layout().source.Pack(&s);
    QBuffer c(&full);
    c.open(QIODevice::ReadOnly);
    ASSERT_TRUE(ReadNormeInfos514(c, info));
    EXPECT_EQ(info.nameNorme, "C15100");
    EXPECT_EQ(info.natSource, 2);
}
