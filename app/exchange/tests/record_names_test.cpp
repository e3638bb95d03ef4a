// The rule by which the exchanges match a name of another record: the spaces
// around it set aside, and the name compared as the record will hold it once
// the project is opened again (upper-cased as the opening upper-cases its
// references, then cut to the field), so that two names the import takes
// apart are never made one by the next opening; the record found is named as
// its list holds it. A record's identifier compares whole.
#include "exchange/record_names.h"
#include "records/held_references.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

struct NameCase {
    const char* a;
    const char* b;
    bool same;
};

// ASCII, accented letters, letters whose upper case is longer or outside
// the basic plane, spaces of every kind around and inside the name.
const NameCase kNameCases[] = {
    {"TGBT", "TGBT", true},
    {"TGBT ", "TGBT", true},
    {" TGBT", "TGBT", true},
    {"tgbt", "TGBT", true},
    {"\tTGBT\t", "TGBT", true},
    {"\u00a0TGBT\u2003", "tgbt", true},
    {"é", "É", true},
    {"établi", "ÉTABLI", true},
    {"TGBT2", "TGBT", false},
    {"TG BT", "TGBT", false},
    {"TD1", "TD10", false},
    {"TD10", "TD1", false},
    {"", "TGBT", false},
    {"", "  ", true},
    // One name to the project's upper case: "ß" is "SS", the ligatures their letters.
    {"straße", "STRASSE", true},
    {"STRASSE", "straße", true},
    {"Straße", "strasse", true},
    {"straße", "STRASE", false},
    {"straßeX", "STRASSE", false},
    {"ß", "ß", true},
    {"ß", "ss", true},
    {"ß", "s", false},
    {"ﬁltre", "FILTRE", true},
    {"ŉ", "\u02bcN", true},
    {"ΐ", "\u0399\u0308\u0301", true},
    // Letters that upper-case to ASCII, or not at all.
    {"ı", "I", true},
    {"ÿ", "Ÿ", true},
    {"K", "\u212a", false},
    {"ǆ", "Ǆ", true},
    {"ǅ", "Ǆ", true},
    // As the record holds it: cut to the reference's 25 characters once in
    // upper case ("ß" brings one more character, which the cut drops).
    {"ABCDEFGHIJKLMNOPQRSTUVWXß", "ABCDEFGHIJKLMNOPQRSTUVWXS", true},
    {"abcdefghijklmnopqrstuvwxß", "ABCDEFGHIJKLMNOPQRSTUVWXS", true},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWXY", true},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1", "abcdefghijklmnopqrstuvwxyZ2", true},
    {"ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTUVWXY", false},
    {"ABCDEFGHIJKLMNOPQRSTUVWﬁ", "ABCDEFGHIJKLMNOPQRSTUVWFI", true},
    {"ABCDEFGHIJKLMNOPQRSTUVWXﬁ", "ABCDEFGHIJKLMNOPQRSTUVWXF", true},
    {"ABCDEFGHIJKLMNOPQRSTUVWXﬁ", "ABCDEFGHIJKLMNOPQRSTUVWX", false},
    // Outside the basic plane: never half a pair kept.
    {"ABCDEFGHIJKLMNOPQRSTUVWX\U00010428", "ABCDEFGHIJKLMNOPQRSTUVWX", true},
    {"\U00010428", "\U00010400", true},
    {"\U00010428x", "\U00010400Y", false},
    {"a\U00010428", "A\U00010400", true},
};

} // namespace

TEST(RecordNames, TwoNamesAreOneAsTheProjectUpperCasesThemWithTheirSurroundingSpacesSetAside)
{
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        EXPECT_EQ(SameRecordName(a, b), c.same);
        EXPECT_EQ(SameRecordName(b, a), c.same);
        // The rule is the opening's: two names are one when the records hold
        // them alike once opened again (upper-cased, then cut to the field).
        EXPECT_EQ(HeldReference(a.trimmed()) == HeldReference(b.trimmed()), c.same);
        WideText<26> opened{}, other{};
        opened.setText(a.trimmed().toUpper());
        other.setText(b.trimmed().toUpper());
        EXPECT_EQ(opened.text() == other.text(), c.same);
        EXPECT_EQ(RecordNameKey(a) == RecordNameKey(b), c.same);
        // A name compared with the other's key, as a loop does.
        EXPECT_EQ(SameRecordName(a, RecordNameKey(b)), c.same);
        // A record's field read in place.
        WideText<26> field{};
        field.setText(a);
        EXPECT_EQ(SameRecordName(field, b), c.same);
        EXPECT_EQ(TRecordNames({b}).contains(field), c.same && !RecordNameKey(b).isEmpty());
    }
}

TEST(RecordNames, AnIdentifierComparesWholeAndAKeyOfSeveralNamesKeysEachName)
{
    // Two identifiers alike in their first 25 characters are two records.
    const QString a = QStringLiteral("{5347556D-283F-4F5A-A2DC-40BB89BB5DBB}");
    const QString b = QStringLiteral("{5347556D-283F-4F5A-A2DC-40BB89BB5DBC}");
    EXPECT_TRUE(SameRecordName(a, b)) << "as names, cut to a reference's field";
    EXPECT_FALSE(SameRecordId(a, b));
    EXPECT_NE(RecordIdKey(a), RecordIdKey(b));
    EXPECT_TRUE(SameRecordId(a.toLower(), QStringLiteral(" ") + a));
    // A circuit by its mark and its board: each cut to its own field.
    const QString mark = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(RecordKeyOfText(mark + QStringLiteral(";TD1")), RecordKeyOf({mark + QStringLiteral("Z"), QStringLiteral("td1 ")}));
    EXPECT_NE(RecordKeyOfText(mark + QStringLiteral(";TD1")), RecordKeyOfText(mark + QStringLiteral(";TD2")));
}

TEST(RecordNames, AListGivesTheNameAsItHoldsItAndLosesEverySpellingOfOne)
{
    const QStringList boards = {"TGBT", "TD1", "Td2", "STRASSE"};
    EXPECT_EQ(RecordNamed(boards, QStringLiteral(" td1 ")), QStringLiteral("TD1"));
    EXPECT_EQ(RecordNamed(boards, QStringLiteral("TD2")), QStringLiteral("Td2"));
    EXPECT_EQ(RecordNamed(boards, QStringLiteral("straße")), QStringLiteral("STRASSE"));
    EXPECT_TRUE(RecordNamed(boards, QStringLiteral("TD9")).isEmpty());
    EXPECT_TRUE(RecordNamed(boards, QString()).isEmpty()) << "a blank names no record";
    EXPECT_EQ(RecordNameLookup(QStringLiteral(" TGBT ")), QStringLiteral("TGBT"));

    const TRecordNames set(boards);
    EXPECT_EQ(set.named(QStringLiteral("tgbt ")), QStringLiteral("TGBT"));
    EXPECT_EQ(set.named(QStringLiteral("Straße")), QStringLiteral("STRASSE"));
    EXPECT_FALSE(set.contains(QStringLiteral("TD3")));
    EXPECT_FALSE(set.contains(QString())) << "a blank names no record";
    EXPECT_TRUE(TRecordNames().isEmpty());

    QStringList names = {"td2", "TD1", " TD2", "Td2 ", "TD20", "straße"};
    EXPECT_EQ(RemoveRecordNamed(names, QStringLiteral("TD2")), 3);
    EXPECT_EQ(names, QStringList({"TD1", "TD20", "straße"}));
    EXPECT_EQ(RemoveRecordNamed(names, QStringLiteral("STRASSE")), 1);
    EXPECT_EQ(RemoveRecordNamed(names, QString()), 0);
    EXPECT_EQ(names, QStringList({"TD1", "TD20"}));
}
