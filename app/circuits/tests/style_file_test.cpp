// Style files: header, versions, record positions, appends and repairs.
#include "circuits/style_list.h"
#include "style_fixture.h"

#include "platform/testing/file_mutations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace fer;
using namespace fer::styletest;

namespace {

class StyleFile : public StyleFixture {};

// Builds the 8-byte header by hand, with the signature at offset 0 and the version at offset 4,
// both little-endian. Free values let the tests make headers that must be refused.
QByteArray Header(int32_t signature, int32_t version)
{
    QByteArray h(8, '\0');
    qToLittleEndian<int32_t>(signature, h.data());
    qToLittleEndian<int32_t>(version, h.data() + 4);
    return h;
}

TEST_F(StyleFile, AnEmptyFileGetsItsHeaderOnFirstReadAndHoldsNoStyle)
{
    const QString f = File("empty.sty");
    WriteAll(f, {});
    TStyle rec;
    // Reading can write: the call fails because there is no record 1, yet it leaves the 8 header
    // bytes in the file.
    EXPECT_FALSE(ReadStyleRecord(1, f, rec));
    EXPECT_EQ(ReadAll(f), StyleFileHeader());
    EXPECT_EQ(GetStyleFileVersion(f), 16);
}

TEST_F(StyleFile, AFileWithoutHeaderKeepsItsCompleteRecordsInOrder)
{
    const QString f = File("bare.sty");
    auto a = UserStyle(1, "A");
    auto b = UserStyle(3, "B");
    // Two bare records and no signature. The conversion puts the header in front, and position 2
    // must still find "B".
    WriteAll(f, Bytes(*a) + Bytes(*b));
    TStyle rec;
    ASSERT_TRUE(ReadStyleRecord(2, f, rec));
    EXPECT_EQ(rec.StyleIdent.text(), "B");
    EXPECT_EQ(ReadAll(f), StyleFileHeader() + Bytes(*a) + Bytes(*b));
}

TEST_F(StyleFile, AConvertedFileKeepsItsOldSelfBesideIt)
{
    const QString f = File("bare.sty");
    auto a = UserStyle(1, "A");
    WriteAll(f, Bytes(*a));
    TStyle rec;
    ASSERT_TRUE(ReadStyleRecord(1, f, rec));
    EXPECT_EQ(ReadAll(f), StyleFileHeader() + Bytes(*a));
    EXPECT_EQ(ReadAll(f + ".sans-entete.bak"), Bytes(*a));
    // A second file of that name converted later does not overwrite the first backup.
    WriteAll(f, Bytes(*a) + Bytes(*a));
    // The first backup name is taken by now, so this conversion must save its two-record original
    // under the "-2" name.
    ASSERT_TRUE(ReadStyleRecord(2, f, rec));
    EXPECT_EQ(ReadAll(f + ".sans-entete.bak"), Bytes(*a));
    EXPECT_EQ(ReadAll(f + ".sans-entete-2.bak"), Bytes(*a) + Bytes(*a));
}

// Files of a record's size that are not header-less style files: a current
// file cut short of its last 8 bytes (it starts with the signature) and random
// bytes. Neither is rewritten; the random one is refused naming the file.
TEST_F(StyleFile, FilesOfARecordsSizeAreNeverShiftedByAHeader)
{
    for (const char* fixture : {"S8_style_cut8.sty", "S8b_style_random15285.sty"}) {
        shown.clear();
        const QString f = File(fixture);
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_TEST_DATA_DIR "/") + fixture, f));
        // The copy can inherit read-only permissions from the test data. It is made writable so
        // that an unchanged file proves a refusal and not a failed write.
        QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray before = ReadAll(f);
        // The size is exactly one record, so a check on size alone would take either file for a
        // header-less one.
        ASSERT_EQ(before.size(), kStyleRecordSize);
        TStyle rec;
        EXPECT_FALSE(ReadStyleRecord(1, f, rec)) << fixture;
        EXPECT_EQ(ReadAll(f), before) << fixture;
        EXPECT_FALSE(QFileInfo::exists(f + ".sans-entete.bak")) << fixture;
        EXPECT_FALSE(AddStyleFileHeader(f)) << fixture;
        EXPECT_EQ(ReadAll(f), before) << fixture;
    }
    // The cut file is a current one, with no whole record.
    EXPECT_EQ(GetStyleFileVersion(File("S8_style_cut8.sty")), 16);
    // The messages are cleared at the start of each pass, so what remains comes from the last
    // fixture, the random one.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains(QDir::toNativeSeparators(File("S8b_style_random15285.sty"))))
        << shown.last().toStdString();
}

TEST(StyleRecordCheck, RecordsOutOfRangeAreNamed)
{
    // The reference record is zeroed apart from its name and must pass the check. Otherwise the
    // cases below could fail for a reason other than their own damage.
    auto sound = std::make_unique<TStyle>();
    std::memset(static_cast<void*>(sound.get()), 0, sizeof(TStyle));
    sound->StyleName.setText(QStringLiteral("Éclairage"));
    EXPECT_EQ(ControleStyle(*sound), QString());
    // Each entry pairs a field name with one damage to that field: a number outside its range, a
    // raw boolean of 2, or a control character in a text.
    const std::vector<std::pair<const char*, std::function<void(TStyle&)>>> cases = {
        {"InitCont", [](TStyle& s) { s.Circuit.InitCont = 5; }},
        {"InitTypCab", [](TStyle& s) { s.Cable.InitTypCab = 200; }},
        {"Variateur", [](TStyle& s) { s.Circuit.Variateur.raw = 2; }},
        {"m_NbCir", [](TStyle& s) { s.ExSchema.m_NbCir = 10; }},
        {"m_CirPrinc", [](TStyle& s) { s.ExSchema.m_CirPrinc = 300; }},
        {"StyleIdent", [](TStyle& s) { s.StyleIdent.setText(QStringLiteral("a\x01b")); }},
    };
    for (const auto& [field, damage] : cases) {
        // A fresh copy of the sound record for each case keeps one damage from hiding another.
        auto r = std::make_unique<TStyle>(*sound);
        damage(*r);
        EXPECT_TRUE(ControleStyle(*r).contains(QLatin1String(field)))
            << field << ": " << ControleStyle(*r).toStdString();
    }
}

// Damaged copies of a style file with a header and of one without: a record
// is read only from a sound header, a conversion only of checked records,
// and a refused file is left as it was.
TEST_F(StyleFile, MutatedFilesReadSoundOrStayAsTheyWere)
{
    auto a = UserStyle(1, "A");
    auto b = UserStyle(2, "B");
    // The two seeds cover both paths: one file with a header, read directly, and one of bare
    // records, which a read may convert.
    const QByteArray headed = StyleFileHeader() + Bytes(*a) + Bytes(*b);
    const QByteArray bare = Bytes(*a);
    const QString f = File("m.sty");
    int converted = 0, refused = 0;
    for (const QByteArray& file : platform::test_support::MutatedFiles({headed, bare}, 400)) {
        // Without this removal a later conversion would find the backup name taken and save under
        // a numbered one, and the comparison below would read an old backup.
        QFile::remove(f + ".sans-entete.bak");
        WriteAll(f, file);
        TStyle rec;
        const bool read = ReadStyleRecord(1, f, rec);
        const QByteArray after = ReadAll(f);
        // An unchanged file is a valid outcome whether the read succeeded or not; only the failed
        // reads are counted as refused.
        if (after == file) {
            refused += !read;
            continue;
        }
        // Rewritten: only a header-less file of sound records, kept as it was beside.
        ++converted;
        EXPECT_TRUE(after.startsWith(StyleFileHeader()));
        // A conversion may only prepend: whatever follows the header must be the mutated file byte
        // for byte.
        EXPECT_EQ(after.mid(kStyleHeaderSize), file);
        EXPECT_EQ(file.size() % kStyleRecordSize, 0);
        // An empty file passes the size test too, since 0 is a multiple of the record size, but it
        // has no content that needs a backup.
        if (!file.isEmpty()) {
            EXPECT_EQ(ReadAll(f + ".sans-entete.bak"), file);
        }
    }
    // Guards against a run in which no mutation led to a refusal, which would leave that half of
    // the rule untested.
    EXPECT_GT(refused, 0);
}

TEST_F(StyleFile, TwoRecordsListAsStyles16And17AndPosition3Fails)
{
    const QString f = File("two.sty");
    auto a = UserStyle(1, "Mon moteur");
    auto b = UserStyle(2, "Mes prises");
    WriteStyles(f, {a.get(), b.get()});
    TStylesLst list;
    list.LoadFromFile(f, {});
    // The 15 built-in styles come first, so the record at file position p gets number 15 + p.
    // GetItem counts from 0, hence GetItem(15) is number 16, the first record of the file.
    ASSERT_EQ(list.Count(), 17);
    EXPECT_EQ(list.GetItem(15).FIndex, 16);
    EXPECT_EQ(list.GetItem(16).FIndex, 17);
    EXPECT_EQ(list.GetStyleNameByIndex(17), "Mes prises");
    TStyle rec;
    EXPECT_TRUE(ReadStyleRecord(2, f, rec));
    // File positions count from 1, so 3 is just past the two records.
    EXPECT_FALSE(ReadStyleRecord(3, f, rec));
}

// The name becomes the suffix of the test's name, and the content is the whole file, header
// included.
struct TUnreadable {
    const char* name;
    QByteArray content;
};

class UnreadableFiles : public StyleFixture, public ::testing::WithParamInterface<TUnreadable> {};

TEST_P(UnreadableFiles, GiveNoRecordAndOnlyTheBuiltInStylesAndStayUnchanged)
{
    const QString f = File("bad.sty");
    WriteAll(f, GetParam().content);
    TStyle rec;
    EXPECT_FALSE(ReadStyleRecord(1, f, rec));
    TStylesLst list;
    list.LoadFromFile(f, {});
    // 15 is the count of built-in styles alone: nothing from the refused file may enter the list.
    EXPECT_EQ(list.Count(), 15);
    EXPECT_EQ(ReadAll(f), GetParam().content);
}

// Random bytes (of no record-multiple size) listed as a style file: refused,
// naming the file.
TEST_F(StyleFile, RandomBytesAreNotListedAndTheFileIsNamed)
{
    const QString f = File("random.sty");
    // The extra 100 bytes keep the size from being a multiple of a record, so the file cannot pass
    // for a header-less one by its length.
    const QByteArray random = platform::test_support::RandomBytes(kStyleRecordSize + 100, 8);
    WriteAll(f, random);
    TStylesLst list;
    list.LoadFromFile(f, {});
    EXPECT_EQ(list.Count(), 15);
    // Exactly one message is expected, so the refusal must not be reported twice while listing.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QDir::toNativeSeparators(f))) << shown[0].toStdString();
    EXPECT_EQ(ReadAll(f), random);
}

// Each header is followed by a full record's worth of bytes, so the read fails because of the
// header and not because the record is missing. The current version is 16; 17 lies above it and 1
// far below.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableFiles,
    ::testing::Values(TUnreadable{"Version17", Header(kStyleSignature, 17) + QByteArray(kStyleRecordSize, 'x')},
                      TUnreadable{"BadSignature", Header(0x00585853, 16) + QByteArray(kStyleRecordSize, 'x')},
                      TUnreadable{"Version1", Header(kStyleSignature, 1) + QByteArray(kStyleRecordSize, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StyleFile, ANewerVersionIsRefusedWithoutMessageAnOlderOneWithIt)
{
    const QString f = File("v.sty");
    WriteAll(f, Header(kStyleSignature, 17));
    EXPECT_FALSE(ConvertStyleFile(f));
    EXPECT_TRUE(shown.isEmpty());
    // Version 9 needs converting and this test installs no converter, so the conversion fails with
    // its message.
    WriteAll(f, Header(kStyleSignature, 9));
    EXPECT_FALSE(ConvertStyleFile(f));
    EXPECT_TRUE(Shown("Erreur à la conversion du fichier de styles de circuits"));
}

TEST_F(StyleFile, ConvertersRunOneVersionAtATime)
{
    const QString f = File("old.sty");
    WriteAll(f, Header(kStyleSignature, 14) + QByteArray(kStyleRecordSize, '\0'));
    QList<int> steps;
    // The converter gets the version it starts from and must itself store the next one at offset
    // 4. Starting at 14, it is called with 14 and then 15, and the file stands at 16.
    SetStyleVersionConverter([&](int32_t from, const QString& file) {
        steps << from;
        QByteArray data = ReadAll(file);
        qToLittleEndian<int32_t>(from + 1, data.data() + 4);
        WriteAll(file, data);
        return true;
    });
    EXPECT_TRUE(ConvertStyleFile(f));
    // The converter outlives the test unless removed, and its lambda refers to the local list of
    // steps.
    SetStyleVersionConverter({});
    EXPECT_EQ(steps, (QList<int>{14, 15}));
    EXPECT_EQ(GetStyleFileVersion(f), 16);
}

TEST_F(StyleFile, AppendingToAMissingFileCreatesItWithTheHeaderAsStyle16)
{
    const QString f = File("new.sty");
    auto a = UserStyle(5, "D1");
    // Position 0 means append. The file does not exist yet, so the header is written before the
    // record.
    ASSERT_TRUE(WriteStyleRecord(0, f, *a));
    EXPECT_EQ(ReadAll(f), StyleFileHeader() + Bytes(*a));
}

TEST_F(StyleFile, AnAppendAfterAPartialLastRecordStartsAtARecordBoundary)
{
    const QString f = File("partial.sty");
    auto a = UserStyle(1, "A");
    auto b = UserStyle(2, "B");
    // The 100 trailing bytes are less than a record. The append must start where they start, at 8
    // + one record, and replace them; writing at the end of the file would shift the new record by
    // 100 bytes.
    WriteAll(f, StyleFileHeader() + Bytes(*a) + QByteArray(100, 'z'));
    ASSERT_TRUE(WriteStyleRecord(0, f, *b));
    EXPECT_EQ(ReadAll(f), StyleFileHeader() + Bytes(*a) + Bytes(*b));
}

TEST_F(StyleFile, APositionPastTheEndIsRefused)
{
    const QString f = File("gap.sty");
    auto a = UserStyle(1, "A");
    WriteStyles(f, {a.get()});
    // With one record in the file, position 3 would leave a hole at 2. The refusal must not extend
    // the file, while position 1 rewrites the record in place.
    EXPECT_FALSE(WriteStyleRecord(3, f, *a));
    EXPECT_EQ(ReadAll(f).size(), 8 + kStyleRecordSize);
    EXPECT_TRUE(WriteStyleRecord(1, f, *a));
}

TEST_F(StyleFile, AnEmptyRecordTakesNoNumberButKeepsItsPosition)
{
    const QString f = File("hole.sty");
    // A record with kind 0 and no identifier is the empty one. It is skipped when numbers are
    // given, so the second record becomes style 16.
    auto empty = UserStyle(0, "");
    auto b = UserStyle(4, "Radiateurs");
    WriteStyles(f, {empty.get(), b.get()});
    TStylesLst list;
    list.LoadFromFile(f, {});
    ASSERT_EQ(list.Count(), 16);
    EXPECT_EQ(list.GetItem(15).FStyleIdent, "Radiateurs");
    EXPECT_EQ(list.GetItem(15).FIndex, 16);
    // Reads by number go through the item's file position.
    EXPECT_EQ(list.FilePositionOf(16), 2);
    TStyle rec;
    ASSERT_TRUE(ReadStyleRecord(list.FilePositionOf(16), f, rec));
    EXPECT_EQ(rec.StyleIdent.text(), "Radiateurs");
}

TEST_F(StyleFile, TextsOfTheLongestLengthKeepTheirTerminator)
{
    // Each text is longer than its field and is cut: the name to 36 characters, the identifier to
    // 25, the cable type to 30 and the pose to 3. The arrays keep one more element for the
    // terminator, which is why chars[25] and chars[3] must be zero.
    auto s = UserStyle(1, QString(40, 'I'), QString(50, 'N'));
    s->Cable.TypCab.setText(QString(40, 'T'));
    s->Cable.Pose.setText("12345");
    EXPECT_EQ(s->StyleName.text().size(), 36);
    EXPECT_EQ(s->StyleIdent.text().size(), 25);
    EXPECT_EQ(s->Cable.TypCab.text().size(), 30);
    EXPECT_EQ(s->Cable.Pose.text(), "123");
    EXPECT_EQ(s->StyleIdent.chars[25], u'\0');
    EXPECT_EQ(s->Cable.Pose.chars[3], u'\0');
}

TEST_F(StyleFile, ListLookUpsByNameIgnoreCaseAndUnknownNamesGiveNothing)
{
    const QString f = File("names.sty");
    auto a = UserStyle(1, "Mon moteur");
    WriteStyles(f, {a.get()});
    TStylesLst list;
    list.LoadFromFile(f, {});
    // GetIndexByName gives the zero-based place in the list, 15 here, and not the style number 16.
    // An unknown name gives -1, since 0 is a valid place.
    EXPECT_EQ(list.GetIndexByName("MON MOTEUR"), 15);
    // The base is the kind stored in the record, 1 here.
    EXPECT_EQ(list.GetStyleBaseByName("mon moteur"), 1);
    EXPECT_EQ(list.GetIndexByName("inconnu"), -1);
    const TStyle zero = list.GetStyleByName("inconnu");
    // An unknown name gives a record of zero bytes, so a caller cannot tell it from an empty style
    // by a return code.
    EXPECT_EQ(Bytes(zero), QByteArray(kStyleRecordSize, '\0'));
    // The names are joined by CR LF with none after the last, built-in styles first.
    EXPECT_TRUE(list.Visibles().startsWith("Moteur\r\nPC\r\n"));
    EXPECT_TRUE(list.Visibles().endsWith("Jeu Barres\r\nMon moteur"));
}

} // namespace
