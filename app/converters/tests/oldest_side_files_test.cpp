// The oldest side files: typical blocks of the first layouts and of 5.3
// records, the settings file of the 16-bit era, and the pictures of a symbol
// database rebuilt from its drawings.
#include "converters/block_file_steps.h"
#include "converters/v16/bib_convert.h"
#include "converters/v16/bibliot.h"
#include "converters/v16/block_file16.h"
#include "converters/v16/fer_file16.h"
#include "converters/v51/field_table.h"
#include "converters/v51/fer_file51.h"
#include "converters/v51/layout51.h"
#include "converters/v53/block_file53.h"
#include "converters/v53/layout53.h"
#include "converters/v53/layout54.h"
#include "document/settings_file.h"
#include "platform/metafile/metafile.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "records/fixed_part.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

using namespace fer;

namespace {

// A circuit of the first version (719 bytes), by offset.
struct TV1Circuit {
    // Zero-filled, so a test sets just the bytes it needs. The setters write at raw offsets, so an
    // offset plus the size of its value must stay within the 719 bytes.
    QByteArray b = QByteArray(719, '\0');
    // The setters return the struct itself so that calls can be chained. On a temporary, the
    // result has to be copied out within the same expression, as the block of two circuits below
    // does with `.b`.
    TV1Circuit& U8(int at, std::uint8_t v)
    {
        b[at] = char(v);
        return *this;
    }
    TV1Circuit& I16(int at, std::int16_t v)
    {
        std::memcpy(b.data() + at, &v, 2);
        return *this;
    }
    TV1Circuit& Real(int at, double v)
    {
        std::memcpy(b.data() + at, &v, 8);
        return *this;
    }
    // Writes a length byte, then the characters without a terminator: Text(13, "C12") fills bytes
    // 13 to 16. A shorter text put over a longer one leaves the old tail behind the new length.
    TV1Circuit& Text(int at, const QByteArray& t)
    {
        b[at] = char(t.size());
        std::memcpy(b.data() + at + 1, t.constData(), std::size_t(t.size()));
        return *this;
    }
};

// Joins a 17-byte head and the circuits. Byte 0 holds the length of the name, byte 16 the count,
// so the name may take at most 15 characters and the count must fit one byte.
QByteArray V1Block(const QByteArray& name, const std::vector<QByteArray>& items)
{
    QByteArray head(17, '\0');
    head[0] = char(name.size());
    std::memcpy(head.data() + 1, name.constData(), std::size_t(name.size()));
    head[16] = char(items.size());
    for (const QByteArray& i : items)
        head += i;
    return head;
}

// Large enough to survive as a normal float, so a plain narrowing would leave DUmax tiny but not
// zero. The expected 0.0f therefore shows that the conversion recognises this value.
constexpr double kAbsent = 2.987654321e-38;

// The base circuit of these tests: kind 3 at offset 57, name C12 at 13. Other cases start from it
// and change a few bytes, so a change here moves their expectations too.
TV1Circuit Lighting()
{
    TV1Circuit c;
    c.U8(57, 3).Text(0, "TGBT").Text(13, "C12").U8(66, 3).Real(163, 25.0).Real(155, 16.0).Real(58, kAbsent);
    c.Real(26, 0.8).Text(551, "MERLIN").Text(87, "Bureaux \x82tage").I16(85, 42);
    c.Text(628, "A: B::C]D").U8(709, 0).U8(710, 3).U8(711, 255).U8(172, 255).U8(181, 2);
    // The last literal is split because a hex escape takes every hex digit that follows: without
    // the break, "ade" would be read as part of \x87.
    c.U8(319, 3).Text(538, "").Text(452, "Fa\x87" "ade");
    return c;
}

// The target starts zeroed, so a field the conversion leaves alone reads as 0 or as an empty text
// in the checks.
l16::Ecran4 Converted(const TV1Circuit& c)
{
    l16::Ecran4 e{};
    CirV1ToEcran4(c.b, BlockKindNames(), e);
    return e;
}

} // namespace

TEST(OldestBlocks, ACircuitOfTheFirstVersionBecomesOneOfThe16BitEra)
{
    const l16::Ecran4 e = Converted(Lighting());
    EXPECT_EQ(e.DebR.tRec, 3);
    EXPECT_EQ(PText(e.DataSais.Style), QByteArray("Eclairage"));
    EXPECT_EQ(PText(e.DataSais.repCir), QByteArray("C12"));
    EXPECT_FLOAT_EQ(e.DataForc.INCC, 28.0f) << "25 x 1.1 = 27.5, to the even 28";
    EXPECT_FLOAT_EQ(e.DataForc.INSUR, 16.0f);
    EXPECT_EQ(e.DataSais.DUmax, 0.0f) << "the absent value";
    EXPECT_EQ(e.DataSais.longueur, 42);
    EXPECT_EQ(e.DataSais.Dist1erRecep, 42);
    EXPECT_EQ(PText(e.CtrlX1.FicConst), QByteArray("MERLIN.dmi"));
    // Compared as a C string: the old text had a length byte, this field starts directly with its
    // characters and ends at a zero. In the OEM page 0x82 is the e acute, which is 0xE9 in 1252.
    EXPECT_STREQ(reinterpret_cast<const char*>(e.DataSais.zdesiCir), "Bureaux \xE9tage") << "OEM to code page 1252";
    EXPECT_EQ(PText(e.Textes.Texte36), QByteArray("Fa\xE7" "ade"));
    EXPECT_EQ(e.DataUnif.wfTxt[0], 'A');
    EXPECT_EQ(e.DataUnif.wfTxt[1], 'B');
    EXPECT_EQ(e.DataUnif.wfTxt[2], 0) << "an empty field";
    // Traced on "A: B::C]D": the first colon gives a tab and takes the space with it; of the
    // double colon, the first gives a tab, the second a tab and takes the C; the bracket becomes a
    // line break, and D remains.
    EXPECT_EQ(PText(e.DataUnif.TxtGraph), QByteArray("A\tB\t\t\r\nD")) << "the character behind a single colon goes";
    // Offsets 709 to 711 held 0, 3 and 255: 0 stays 0, 3 moves up to 4, and 255 comes out as 0.
    EXPECT_EQ(e.DataUnif.Symboles[0], 0);
    EXPECT_EQ(e.DataUnif.Symboles[1], 4);
    EXPECT_EQ(e.DataUnif.Symboles[2], 0);
    EXPECT_EQ(e.DataForc.NBCPH, 0) << "255 reads no count";
    EXPECT_EQ(e.DataForc.NBCN, 2);
    EXPECT_EQ(e.DataResult.zzEtat, 4);
    EXPECT_EQ(PText(e.CtrlX2.RepAval), QByteArray());
}

TEST(OldestBlocks, ABusbarHasNoForcedConductorsAndAFeederNamesItselfDownstream)
{
    struct Case {
        std::uint8_t type;
        QByteArray style, aval;
        std::int16_t nbcn;
    };
    for (const Case& c : {Case{10, "Jeu Barres", "", 0}, Case{6, "Tableau", "C12", 2}, Case{2, "PC", "", 2}}) {
        TV1Circuit v = Lighting();
        // Just the kind and byte 618 differ from the lighting circuit. Its NBCN is 2 and its name
        // C12, so the 0 of kind 10 and the empty downstream names of kinds 10 and 2 come from the
        // rules by kind.
        v.U8(57, c.type).U8(618, 1);
        const l16::Ecran4 e = Converted(v);
        // The kind is cast to int in the message because a std::uint8_t would be printed as a
        // character.
        EXPECT_EQ(PText(e.DataSais.Style), c.style) << int(c.type);
        EXPECT_EQ(PText(e.CtrlX2.RepAval), c.aval) << int(c.type);
        EXPECT_EQ(e.DataForc.NBCN, c.nbcn) << int(c.type);
        EXPECT_EQ(e.DataForc.NBCNforce, c.type == 10 ? 0 : 1) << int(c.type);
    }
}

// A file without a head goes up the steps one version at a time; each step
// reads the layout the one before it wrote.
TEST(OldestBlocks, EveryStepFromTheFileWithoutAHeadReadsWhatThePreviousOneWrote)
{
    const TBlockStepConverter step = DefaultBlockConverters();
    QByteArray data = V1Block("Bureaux", {Lighting().b, Lighting().U8(57, 2).Text(13, "C13").b});
    // Each pair is the version to reach and the expected size, head plus two slots. The input has
    // 17 + 2 * 719 = 1455 bytes; the step to 0x0400 shortens each slot from 3390 to 3195 bytes and
    // keeps the 219-byte head.
    const std::vector<std::pair<std::uint16_t, int>> steps = {
        {0x0100, 270 + 2 * 1252}, {0x0200, 54 + 2 * 1681}, {0x0300, 219 + 2 * 3390}, {0x0400, 219 + 2 * 3195},
        {0x0500, 219 + 2 * 4100}};
    for (const auto& [to, size] : steps) {
        // The input buffer reads directly from `data`, so the output goes to a buffer of its own
        // and replaces `data` only once the step has returned.
        QBuffer in(&data), out;
        in.open(QIODevice::ReadOnly);
        out.open(QIODevice::WriteOnly);
        ASSERT_TRUE(step(in, out, to, BlockKindNames())) << std::hex << to;
        data = out.data();
        ASSERT_EQ(data.size(), size) << std::hex << to;
    }
    // The second circuit of the block, laid out as in 5.5, still bears its name.
    const int second = 219 + 4100;
    // Byte 8 of a record is its type. The first circuit has type 3 and the second type 2, so a
    // slot size that is off by some bytes, or swapped circuits, would show here.
    EXPECT_EQ(std::uint8_t(data[second + 8]), 2);
    EXPECT_NE(data.indexOf("C13"), -1);
    EXPECT_EQ(std::uint8_t(data[16]), 2) << "the count of the block";
}

TEST(OldestBlocks, RecordsOf53BlocksAreConvertedByTheirTypeAndOthersCopied)
{
    QByteArray head(219, '\0');
    head[0] = 3;
    std::memcpy(head.data() + 1, "ABC", 3);
    head[16] = 3;
    l53::TRecCir cir{};
    cir.DebR.tRec = 2;
    SetPText(cir.DataSais.RepCir, "C1");
    l53::TRecTab tab{};
    tab.DebR.tRec = 26;
    SetPText(tab.TabData.RepTab, "TD1");
    // Filled with a non-zero byte, so that a copy can be told from a zeroed slot. Type 33 is
    // neither the circuit nor the board converted above, and its slot simply loses its last 195
    // bytes.
    QByteArray other(3390, '\x11');
    other[8] = 33;
    // Pads a record with zeros to the slot size of 5.3. The record must not be longer than 3390
    // bytes, or the slots behind it would start at the wrong place.
    auto slot = [](const QByteArray& rec) { return rec + QByteArray(3390 - rec.size(), '\0'); };
    QByteArray data = head + slot(RecordBytes(cir)) + slot(RecordBytes(tab)) + other;
    QBuffer in(&data), out;
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ConvertSchmTypV4(in, out));
    const QByteArray n = out.data();
    ASSERT_EQ(n.size(), 219 + 3 * 3195);
    EXPECT_EQ(n.left(219), head);
    const auto c = RecordFrom<l54::TRecCir>(n, 219);
    EXPECT_EQ(PText(c.DataSais.RepCir), QByteArray("C1"));
    const auto t = RecordFrom<l54::TRecTab>(n, 219 + 3195);
    EXPECT_EQ(PText(t.TabData.RepTab), QByteArray("TD1"));
    EXPECT_EQ(n.mid(219 + 2 * 3195), other.left(3195));

    // A block cut inside a slot ends the conversion with false.
    QByteArray cut = data.left(219 + 3390 + 100);
    QBuffer in2(&cut), out2;
    in2.open(QIODevice::ReadOnly);
    out2.open(QIODevice::WriteOnly);
    EXPECT_FALSE(ConvertSchmTypV4(in2, out2));
}

TEST(OldestSettings, The16BitSettingsBecomeTheFixedPartOf51)
{
    l16::TypConfig config{};
    SetPText(config.defaultCable, "U1000R2V");
    SetPText(config.EtudeDefaut.Soc, "Bureau d'etudes");
    config.AjusterCols = 1;
    // The length 8 is passed explicitly because a C string would end at the first zero and lose
    // five bytes of the trailer.
    QByteArray image = RecordBytes(config) + QByteArray("WPA\0\0\0\0\0", 8);
    TCertify h{};
    ASSERT_TRUE(ConvertCfg16(image, h));
    // The result ends where the first item would start: settings have a fixed part but no boards
    // or circuits behind it.
    EXPECT_EQ(image.size(), l51::kFirstItemAt);
    EXPECT_EQ(h.Signature, fixedpart::kSignatureKW5);
    EXPECT_EQ(std::make_tuple(h.Version, h.Revision, h.Indice), std::make_tuple(5, 1, 6));
    EXPECT_EQ(std::memcmp(image.constData(), &h, sizeof h), 0);
    const auto infos = RecordFrom<l51::TInfoAfr>(image, 41);
    EXPECT_EQ(PText(infos.Etude.Societe), QByteArray("Bureau d'etudes"));
    EXPECT_EQ(PText(infos.Client.Societe), QByteArray());
    const auto prefs = RecordFrom<l51::TPreferencesAfr>(image, l51::kPreferencesAt);
    EXPECT_EQ(PText(prefs.OptDefValues.DefaultCable), QByteArray("U1000R2V"));
    EXPECT_EQ(prefs.OptGrids.AjusterCols, 1);
    EXPECT_EQ(image.mid(l51::kSourceNAt), QByteArray(l51::kFirstItemAt - l51::kSourceNAt, '\0'));

    // Without the trailer of the era, or cut short, the file is not touched.
    for (QByteArray other : {RecordBytes(config) + QByteArray("WPB\0\0\0\0\0", 8), QByteArray("WPA\0\0\0\0\0", 8)}) {
        // The loop variable is a copy since the conversion rewrites its argument in place; this
        // second copy shows that a refusal leaves the bytes as they came.
        const QByteArray before = other;
        EXPECT_FALSE(ConvertCfg16(other, h));
        EXPECT_EQ(other, before);
    }
}

// The settings chain reads a file of the 16-bit era through its own step,
// then stops at 5.1: the file and its backup are left as they were.
TEST(OldestSettings, A16BitSettingsFileIsReadAs51AndKeptWhenNoStepGoesFurther)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Pravelo.wpa"));
    // An all-zero configuration gives a header of version 0, which is what sends the chain to the
    // step for the 16-bit era.
    const QByteArray original = RecordBytes(l16::TypConfig{}) + QByteArray("WPA\0\0\0\0\0", 8);
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
    }
    TSettingsFile settings(name);
    std::vector<int> versions;
    settings.AskConvert = [](const QString&) { return true; };
    // Accepts version 0 and refuses any other. The list of versions shows that the step was called
    // once, before the exception.
    settings.ConvertStep = [&](int version, int, QByteArray& image) {
        versions.push_back(version);
        TCertify h{};
        return version == 0 && ConvertCfg16(image, h);
    };
    QByteArray image = original;
    TCertify header{};
    std::memcpy(&header, image.constData(), sizeof header);
    EXPECT_THROW(settings.ConvertCFG(header, image), EConvertCfg);
    EXPECT_EQ(versions, std::vector<int>{0});
    // The step did rewrite the image it was handed, yet the caller's image must still be the
    // original after the exception.
    EXPECT_EQ(image, original);
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), original);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Pravelo.~WPA"))));
}

namespace {

QByteArray LinePicture()
{
    // An 8-byte head with the element count at byte 2, then one element of 31 bytes: the kind at 0
    // and the four coordinates at 2 + 3 + 10 + 8 = 23, its last 8 bytes.
    QByteArray p(8, '\0');
    p[2] = 1;
    QByteArray e(2 + 3 + 10 + 8 + 8, '\0');
    const std::uint16_t kind = 301;
    std::memcpy(e.data(), &kind, 2);
    const std::int16_t coords[4] = {0, 0, 100, 100};
    std::memcpy(e.data() + 23, coords, 8);
    return p + e;
}

} // namespace

TEST(OldestLibrary, ThePicturesOfEveryRowAreRebuiltFromTheirDrawings)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Lib.bib"));
    {
        // The connection lives in its own scope so that it is gone before the rebuild opens the
        // same file by name.
        platform::SqlConnection db(file);
        db.setCreateIfMissing(true);
        db.open();
        v16::CreateBibTable(db, QStringLiteral("BIBLIOT"));
        // Both rows start with a picture that matches no drawing: the first must be replaced, and
        // the second, which has no PICT_DOS, must be emptied instead of keeping it.
        db.execute(QStringLiteral("INSERT INTO BIBLIOT (NAME, BMP, PICT_DOS) VALUES (?, ?, ?)"),
                   {QStringLiteral("1"), QByteArray("stale"), LinePicture()});
        db.execute(QStringLiteral("INSERT INTO BIBLIOT (NAME, BMP) VALUES (?, ?)"),
                   {QStringLiteral("2"), QByteArray("stale")});
    }
    QString error;
    // The result counts the rows gone through, including the one without a drawing; a file that is
    // absent gives -1 and an error text.
    ASSERT_EQ(v16::LoadBibDBSymbols(file, QStringLiteral("BIBLIOT"), &error), 2) << error.toStdString();
    // The expected picture is drawn from the same stream by TSymbole itself, so the check compares
    // whole metafiles without a stored sample.
    v16::TSymbole expected;
    expected.StreamToGraphic(LinePicture());
    platform::SqlConnection db(file, platform::TConnectMode::cmRead);
    db.open();
    platform::SqlRecordset rs = db.select(QStringLiteral("SELECT NAME, BMP FROM BIBLIOT ORDER BY NAME"));
    ASSERT_EQ(rs.rowCount(), 2);
    rs.first();
    EXPECT_EQ(rs.value(QStringLiteral("BMP")).toByteArray(), expected.Image().SaveToEmf());
    EXPECT_NE(rs.value(QStringLiteral("BMP")).toByteArray(), QByteArray("stale"));
    rs.next();
    EXPECT_TRUE(rs.value(QStringLiteral("BMP")).toByteArray().isEmpty()) << "a row without drawing";

    EXPECT_EQ(v16::LoadBibDBSymbols(dir.filePath(QStringLiteral("absent.bib")), QStringLiteral("BIBLIOT"), &error), -1);
    EXPECT_FALSE(error.isEmpty());
}
