/*
 * Checks small stand-alone helpers: cleaning of file names and text, frequency codes, the search
 * for a record signature in a stream, the filling of a packed record and the lookup of a language
 * key in a database. The tests share nothing; the last one builds its own table in a temporary
 * folder.
 */
#include "helpers/misc_helpers.h"

#include "platform/sql/sql_connection.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fer {
namespace {

TEST(MiscHelpers, ValidFileName)
{
    // The last argument says whether dots are kept.
    EXPECT_EQ(ValidFileName(QStringLiteral("a.b:c"), QLatin1Char('_'), true), QStringLiteral("a.b_c"));
    EXPECT_EQ(ValidFileName(QStringLiteral("a.b:c"), QLatin1Char('_'), false), QStringLiteral("a_b_c"));
    EXPECT_EQ(ValidFileName(QStringLiteral("\\/:*?\"<>|"), QLatin1Char('-'), true), QStringLiteral("---------"));
}

TEST(MiscHelpers, FrequencyCodes)
{
    EXPECT_EQ(FreqToCode(50), 1);
    EXPECT_EQ(FreqToCode(60), 2);
    EXPECT_EQ(FreqToCode(0), 3);
    // The mappings have defaults: an unlisted frequency such as 400 gets code 1, and code 0 reads
    // as 50.
    EXPECT_EQ(FreqToCode(400), 1);
    EXPECT_EQ(CodeToFreq(1), 50);
    EXPECT_EQ(CodeToFreq(2), 60);
    EXPECT_EQ(CodeToFreq(3), 0);
    EXPECT_EQ(CodeToFreq(0), 50);
}

TEST(MiscHelpers, LineBreaksAndDigits)
{
    // "\r\n" counts as one break, so "\r\n\n" gives two tabs and a lone "\r" one.
    EXPECT_EQ(LineBreaksToTabs(QStringLiteral("a\r\n\nb\rc")), QStringLiteral("a\t\tb\tc"));
    EXPECT_EQ(TrimToDigit(QStringLiteral("12.5 m")), QStringLiteral("12.5"));
    EXPECT_EQ(TrimToDigit(QStringLiteral("abc")), QString());
    // '#' is kept like a digit, so a number format passes unchanged.
    EXPECT_EQ(TrimToDigit(QStringLiteral("0.##")), QStringLiteral("0.##"));
}

TEST(MiscHelpers, StreamHasRecSignature)
{
    QByteArray data("xx$DR$yy");
    QBuffer buf(&data);
    buf.open(QIODevice::ReadOnly);
    // The search runs forward from the current position and stops on the signature's first
    // character, at 2. When nothing is found, the position is put back where it was.
    buf.seek(1);
    ASSERT_TRUE(StreamHasRecSignature(buf));
    EXPECT_EQ(buf.pos(), 2);
    QByteArray cut("abc$DR");
    QBuffer b2(&cut);
    b2.open(QIODevice::ReadOnly);
    b2.seek(2);
    EXPECT_FALSE(StreamHasRecSignature(b2));
    EXPECT_EQ(b2.pos(), 2);
}

TEST(MiscHelpers, InitRecASI)
{
    TRecASI rec;
    // The record is filled with rubbish first, so a field that InitRecASI leaves unset cannot pass
    // as zero.
    std::memset(&rec, 0xCC, sizeof rec);
    InitRecASI(QStringLiteral("{guid}"), QString(30, QLatin1Char('M')), 400, TContenu(3), 2, true, QString(),
               TTypeAlimSecuriteVital(1), 60, rec);
    EXPECT_EQ(sizeof rec, 721u);
    EXPECT_EQ(std::memcmp(&rec.DebR.Signature, "$DR$", 4), 0);
    EXPECT_EQ(rec.DebR.tRec, 76);
    EXPECT_EQ(+rec.DebR.LibreS, 0); // a copy: packed members are not aligned
    // The 30 characters are cut to the 25 the field holds.
    EXPECT_EQ(rec.AsiData.RepTab.text(), QString(25, QLatin1Char('M')));
    EXPECT_EQ(rec.AsiData.ASI_Catalogue.text(), QStringLiteral("Generic 2017"));
    EXPECT_EQ(rec.AsiData.ContenuSortie, TContenu(3));
    EXPECT_EQ(rec.AsiData.ASI_NbreMax, 1);
    EXPECT_EQ(rec.AsiData.VitalDureeFonct, 60);
}

TEST(MiscHelpers, GetLanguageKeyBindsTheName)
{
    QTemporaryDir dir;
    platform::SqlConnection db(dir.filePath(QStringLiteral("labels.fbt")));
    db.setCreateIfMissing(true);
    db.open();
    // The doubled quote is SQL's way of storing O'Brien.
    db.executeScript(QStringLiteral("CREATE TABLE FieldList_Users (KeyLanguage INTEGER, Language TEXT);"
                                    "INSERT INTO FieldList_Users VALUES (3, 'Fr'), (7, 'O''Brien');"));
    EXPECT_EQ(GetLanguageKey(QStringLiteral("Fr"), db), 3);
    EXPECT_EQ(GetLanguageKey(QStringLiteral("O'Brien"), db), 7);
    EXPECT_EQ(GetLanguageKey(QStringLiteral("x' OR '1'='1"), db), -1);
    // The function reshapes the name before the lookup: "FRA" is cut to "FR", lowered to "fr", and
    // its first letter restored, giving "Fr".
    EXPECT_EQ(GetLanguageKey(QStringLiteral("FRA"), db,
                             [](const QString& l) { return l.left(2).toLower().replace(0, 1, l.left(1)); }),
              3);
    db.executeScript(QStringLiteral("DROP TABLE FieldList_Users"));
    // An unknown name gives -1, but a failing query throws.
    EXPECT_THROW(GetLanguageKey(QStringLiteral("Fr"), db), std::runtime_error);
}

} // namespace
} // namespace fer
