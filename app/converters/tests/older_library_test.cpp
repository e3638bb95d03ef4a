// The symbol library of the older files: its stream, the native format of
// the 16-bit era, and its moves to and from a symbol database.
#include "converters/v16/bib_convert.h"
#include "converters/v16/bibliot.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

using namespace fer;
using namespace fer::v16;

namespace {

// A picture stream of one line element.
QByteArray LinePicture()
{
    QByteArray p(8, '\0');
    p[2] = 1; // one element
    QByteArray e(2 + 3 + 10 + 8 + 8, '\0');
    const std::uint16_t kind = 301;
    std::memcpy(e.data(), &kind, 2);
    const std::int16_t coords[4] = {0, 0, 100, 100};
    std::memcpy(e.data() + 23, coords, 8);
    return p + e;
}

QByteArray Entry(std::uint8_t id, const QByteArray& pict, std::uint8_t fnc = 1)
{
    TRecSymbole r{};
    r.id = id;
    r.sFnc = fnc;
    QByteArray e(reinterpret_cast<const char*>(&r), 28);
    const std::uint16_t n = std::uint16_t(pict.size());
    e.append(reinterpret_cast<const char*>(&n), 2);
    return e + pict;
}

QByteArray Signed(const QByteArray& order, const QByteArray& entries, const QByteArray& signature = LibrarySignature())
{
    QByteArray s = signature;
    s.append("\x01\x01", 2);
    QByteArray o(256, '\0');
    o[0] = char(order.size());
    std::memcpy(o.data() + 1, order.constData(), std::size_t(order.size()));
    return s + o + entries;
}

std::vector<int> Ids(const TBibliot& b)
{
    std::vector<int> ids;
    for (int i = 0; i < b.Count(); ++i)
        ids.push_back(b.Items(i)->id());
    return ids;
}

} // namespace

TEST(OlderLibrary, TheCrcOfAPictureStreamIsStoredWithoutItsFinalInversion)
{
    EXPECT_EQ(Crc32NoFinal("abc"), 0xCADBBE3Du);
    EXPECT_EQ(Crc32NoFinal("abc") ^ 0xFFFFFFFFu, 0x352441C2u);
}

TEST(OlderLibrary, ASignedStreamIsReadBackAndBlankEntriesAreSkippedWithTheirBytes)
{
    const QByteArray pict = LinePicture();
    TBibliot b;
    b.LoadFromStream(Signed("\x02\x05", Entry(2, pict) + Entry(0, "xyz") + Entry(5, pict)));
    EXPECT_EQ(Ids(b), (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(b.Items(2)->FPictStream, pict);
    EXPECT_EQ(b.MaxId(), 5);
    EXPECT_EQ(b.Version(), 257);
    EXPECT_EQ(b.Image(0), 2);
    EXPECT_EQ(b.Image(b.ImageCount()), -1);
    EXPECT_EQ(b.Image(-1), -1);
    // Saved and read again: the same symbols in the same order.
    TBibliot again;
    again.LoadFromStream(b.SaveToStream());
    EXPECT_EQ(Ids(again), (std::vector<int>{0, 2, 5}));
    // A signature in lower case is accepted.
    QByteArray lower = LibrarySignature();
    lower.replace(0, 8, "orvo-bib");
    TBibliot low;
    low.LoadFromStream(Signed("", Entry(3, pict), lower));
    EXPECT_EQ(Ids(low), (std::vector<int>{0, 3}));
}

TEST(OlderLibrary, ACutStreamKeepsTheSymbolsReadSoFar)
{
    const QByteArray pict = LinePicture();
    const QByteArray whole = Signed("", Entry(1, pict) + Entry(2, pict) + Entry(3, pict));
    TBibliot b;
    b.LoadFromStream(whole.left(whole.size() - int(pict.size()) - 10));
    EXPECT_EQ(Ids(b), (std::vector<int>{0, 1, 2}));
    // Cut inside the image order: an empty library.
    TBibliot empty;
    empty.LoadFromStream(whole.left(100));
    EXPECT_EQ(empty.Count(), 0);
}

TEST(OlderLibrary, ADrawingTooLongForItsEntryIsRefusedWithALogLine)
{
    TBibliot b;
    b.LoadFromStream(Signed("", Entry(1, LinePicture())));
    b.Items(1)->FPictStream = QByteArray(65536, 'x');
    QStringList log;
    const QByteArray saved = b.SaveToStream(&log);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains("65536"));
    TBibliot again;
    again.LoadFromStream(saved);
    ASSERT_EQ(again.Count(), 2);
    EXPECT_TRUE(again.Items(1)->FPictStream.isEmpty()); // never a wrapped length
    TBibliot nothing;
    EXPECT_TRUE(nothing.SaveToStream().isEmpty());
}

TEST(OlderLibrary, TheNativeFormatShiftsIdsByOne)
{
    // Two old records (ids 0 and 3), the end record, then their drawings.
    QByteArray s;
    for (int id : {0, 3}) {
        QByteArray r(28, '\0');
        r[0] = char(id);
        r[1] = 1;                    // function
        const std::int16_t b[4] = {0, 0, 50, 40}; // Top, Left, Bottom, Right
        std::memcpy(r.data() + 16, b, 8);
        s += r;
    }
    s += QByteArray(1, char(255)) + QByteArray(27, '\0');
    const char line[] = {0, 16, 0, 0, 0, 0, 18, 10, 0, 10, 0, char(255)};
    s += QByteArray(line, sizeof line) + QByteArray(line, sizeof line);
    TBibliot b;
    b.LoadFromStream(s);
    EXPECT_EQ(b.Version(), 0);
    EXPECT_EQ(b.Count(), 255);
    EXPECT_EQ(b.ImageCount(), 2);
    EXPECT_EQ(b.Image(0), 1);
    EXPECT_EQ(b.Image(1), 4);
    EXPECT_EQ(b.Items(3)->id(), 4); // old id 3
    EXPECT_EQ(b.Items(3)->FSymbole.sFnc, 1);
    EXPECT_FALSE(b.Items(3)->FIsEmpty);
    EXPECT_EQ(b.Items(0)->id(), 1); // id 1 is the all-zero record
    EXPECT_EQ(b.Items(0)->FSymbole.sFnc, 0);
    EXPECT_EQ(b.Items(5)->id(), 0);
}

TEST(OlderLibrary, ALibraryIsWrittenIntoASymbolTableInImageOrderKeepingRowsThatExist)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("lib.BIB");
    platform::SqlConnection db(file);
    db.setCreateIfMissing(true);
    db.open();
    db.execute("CREATE TABLE BIBLIOT (GUID TEXT, NAME TEXT, BMP BLOB, FUNC INTEGER, GENRE INTEGER, CONTINUITE "
               "INTEGER, COMPLEMENT INTEGER, CODE TEXT, DATE_CREATION TEXT, DATE_MODIF TEXT, COMMENT VARCHAR(50))");
    db.execute("INSERT INTO BIBLIOT (GUID, NAME, FUNC) VALUES ('{OLD}', '5', 9)");
    const QByteArray pict = LinePicture();
    TBibliot b;
    b.LoadFromStream(Signed("\x07\x02\x05", Entry(2, pict) + Entry(5, pict) + Entry(7, "abc")));
    QStringList steps;
    ConvertBiblio(b, db, "BIBLIOT", [&](const QString& m, int, int, int) { steps << m; });
    platform::SqlRecordset rs = db.select("SELECT NAME, FUNC, CRC32, PICT_DOS FROM BIBLIOT ORDER BY rowid");
    std::vector<QString> names;
    for (rs.first(); !rs.eof(); rs.next())
        names.push_back(rs.value(0).toString());
    // 7 draws nothing and is dropped; 5 already had its row.
    EXPECT_EQ(names, (std::vector<QString>{"5", "2"}));
    rs.first();
    EXPECT_EQ(rs.value(1).toInt(), 9);
    rs.next();
    EXPECT_EQ(rs.value(3).toByteArray(), pict);
    EXPECT_EQ(std::uint32_t(rs.value(2).toLongLong()), Crc32NoFinal(pict));
    EXPECT_EQ(steps.value(0), "Symbole (0)");
    db.close();

    // Read back as a library stream in the work folder, under the chosen target's name.
    const QString out = ConvBib32To16(file, "BIBLIOT", "D:\\X\\lib.hlb", dir.filePath("work"));
    EXPECT_EQ(out, QDir(dir.filePath("work")).filePath("lib.HLB"));
    TBibliot back;
    ASSERT_TRUE(back.LoadFromFile(out));
    // A blank first entry, then the symbols that have an id; the blanks between them are not restored.
    EXPECT_EQ(Ids(back), (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(back.Items(1)->FPictStream, pict);
    EXPECT_TRUE(ConvBib32To16(dir.filePath("none.BIB"), "BIBLIOT", "", dir.path()).isEmpty());
}
