// Catalogue file headers made in code: layout, kinds, record counts, display
// names, list of a protection kind, costing-tool families, countries and the
// manufacturer list.
#include "catalogues/catalogue_header.h"
#include "helpers/fer_exceptions.h"
#include "platform/rtl/ini_file.h"
#include "platform/testing/file_mutations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Signature and version 6 fit a .dug file, which the tests of the header check and of the display
// names rely on. The fractions .5 and .25 are exact in binary, so a date read back can be compared
// with plain equality.
TEnTeteDis sampleHeader()
{
    TEnTeteDis h;
    h.CodeConstr = 1;
    h.FormatType = 1;
    h.Fabricant = "ACME";
    h.Titre = "Disjoncteurs modulaires";
    h.Pays = "France";
    h.Norme = "IEC";
    h.Annee = "2021";
    h.DateCreation = 45000.5;
    h.MaJ = 45100.25;
    h.Signature = kIdFicBaseSignature;
    h.Version = 6;
    h.CodeConstrTKR = "ACM01";
    return h;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Texts are stored as a length byte followed by the characters, at fixed offsets: the maker's
// length is at 4, the title's at 25 (23 characters), the country's at 86. Files on disk depend on
// these places, so moving a field makes existing catalogues unreadable.
TEST(CatalogueHeader, FieldsSitAtTheirOffsets)
{
    const QByteArray b = WriteEnTeteDis(sampleHeader());
    ASSERT_EQ(b.size(), 166);
    // The literal is split because a hex escape takes every hex digit that follows: "\x04ACME" in
    // one piece would read A and C as part of the number. The other split literals in these tests
    // avoid the same thing.
    EXPECT_EQ(b.mid(4, 5), QByteArray("\x04"
                                      "ACME"));
    EXPECT_EQ(static_cast<unsigned char>(b[25]), 23);
    EXPECT_EQ(b.mid(86, 7), QByteArray("\x06"
                                       "France"));
    EXPECT_EQ(b.mid(118, 5), QByteArray("\x04"
                                        "2021"));
    // The length is passed because the last byte is zero and would otherwise end the array after
    // three bytes.
    EXPECT_EQ(b.mid(150, 4), QByteArray("\xf3\x2c\x0a\x00", 4)); // 666867 little-endian
    EXPECT_EQ(static_cast<unsigned char>(b[154]), 6);
    EXPECT_EQ(b.mid(155, 6), QByteArray("\x05"
                                        "ACM01"));
    TEnTeteDis back;
    ASSERT_TRUE(ReadEnTeteDis(b, back));
    EXPECT_EQ(back.Titre, sampleHeader().Titre);
    EXPECT_EQ(back.MaJ, 45100.25);
    EXPECT_EQ(back.CodeConstrTKR, "ACM01");
    // One byte short of the 166 is enough for the reader to refuse the header.
    EXPECT_FALSE(ReadEnTeteDis(b.left(165), back));
}

// The length byte comes from the file and may claim more than the field holds. The reader cuts it
// and still accepts the header. The standard's text starts at 103 and the year's field at 118, so
// 15 characters are all that fit before the next field.
TEST(CatalogueHeader, OverlongLengthByteIsCutToItsField)
{
    QByteArray b = WriteEnTeteDis(sampleHeader());
    b[102] = char(200); // standard: 15 characters at most
    TEnTeteDis h;
    ASSERT_TRUE(ReadEnTeteDis(b, h));
    EXPECT_EQ(h.Norme.size(), 15);
}

// The one reader of the edition year, for the protection rules and the fuse
// rating: an edition written with its label counts as its year.
TEST(CatalogueHeader, TheEditionYearIsTheFirstFourDigits)
{
    // The digits may follow other text, but four are needed: "21" gives 0 just like an empty text
    // or a word, so 0 stands for no known year.
    const struct {
        const char* annee;
        int year;
    } rows[] = {{"2021", 2021}, {"Ed. 2021", 2021}, {"2021-03", 2021}, {" 2019 ", 2019}, {"", 0}, {"USER", 0}, {"21", 0}};
    for (const auto& r : rows) {
        TEnTeteDis h;
        h.Annee = r.annee;
        EXPECT_EQ(AnneeEnteteDis(h), r.year) << r.annee;
    }
}

struct KindCase {
    const char* ext;
    TTypeEntete kind;
    int version;
    int recordSize;
};
// GoogleTest finds this overload through the type's namespace and shows the extension in its
// messages; without it the parameter would be printed as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.ext; }
class CatalogueKinds : public testing::TestWithParam<KindCase> {};

TEST_P(CatalogueKinds, VersionSizeAndHeaderKind)
{
    const KindCase& c = GetParam();
    const QString ext = QString::fromLatin1(c.ext);
    // AvecEntete takes a file name, while the two functions below take the bare extension with its
    // dot. The upper-case line checks that the case of the name does not matter.
    EXPECT_EQ(AvecEntete("f" + ext), c.kind);
    EXPECT_EQ(AvecEntete("F" + ext.toUpper()), c.kind);
    EXPECT_EQ(NumVersionDe(ext), c.version);
    EXPECT_EQ(GetRecordSizeOfFicExt(ext), c.recordSize);
}

// The .pse row has a version but no header kind, so one does not follow from the other. An unknown
// extension such as .xyz gives zeros rather than an error. Test names may not contain a dot, hence
// the + 1 that skips it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CatalogueKinds,
    testing::Values(KindCase{".dug", TTypeEntete::te_Disj, 6, 769}, KindCase{".dmd", TTypeEntete::te_Disj, 5, 769},
                    KindCase{".dth", TTypeEntete::te_Autre, 5, 71}, KindCase{".zge", TTypeEntete::te_Autre, 3, 8},
                    KindCase{".kas", TTypeEntete::te_Autre, 4, 218}, KindCase{".irve", TTypeEntete::te_Autre, 1, 316},
                    KindCase{".std", TTypeEntete::te_None, 0, 216}, KindCase{".cab", TTypeEntete::te_None, 0, 18},
                    KindCase{".pse", TTypeEntete::te_None, 2, 93}, KindCase{".prx", TTypeEntete::te_None, 0, 0},
                    KindCase{".xyz", TTypeEntete::te_None, 0, 0}),
    [](const auto& info) { return std::string(info.param.ext + 1); });

// A negative size means that the file is not created at all, which is different from an empty file
// of size 0.
struct CountCase {
    const char* name;
    const char* file;
    int size;
    int count;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
class RecordCounts : public testing::TestWithParam<CountCase> {};

TEST_P(RecordCounts, FollowTheSizeOfTheFile)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    if (GetParam().size >= 0)
        writeFile(folder + GetParam().file, QByteArray(GetParam().size, '\0'));
    EXPECT_EQ(GetNbElementFic(folder, QString::fromLatin1(GetParam().file)), GetParam().count);
}

// With a header the rest must divide exactly: 308 - 166 = 142 is two records of 71, while 236 -
// 166 = 70 gives -1. Without one the remainder is ignored: 59 bytes of .cab at 18 each give 3. The
// files are all zeros, so the count does not depend on the signature. A .prx has record size 0 and
// cannot be divided by it; it counts as 0, as does a missing file.
INSTANTIATE_TEST_SUITE_P(Sizes, RecordCounts,
                         testing::Values(CountCase{"HeaderAndTwoRecords", "a.dth", 166 + 2 * 71, 2},
                                         CountCase{"HeaderOnly", "a.dth", 166, 0},
                                         CountCase{"PartialRecord", "a.dth", 166 + 70, -1},
                                         CountCase{"ShorterThanHeader", "a.dth", 100, -1},
                                         CountCase{"NoHeaderKindDividesWhole", "a.cab", 18 * 3 + 5, 3},
                                         CountCase{"PrxAlwaysZero", "a.prx", 5000, 0},
                                         CountCase{"MissingFile", "a.dug", -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CatalogueHeader, ControleEnteteWantsSignatureAndVersionOfTheKind)
{
    TEnTeteDis h = sampleHeader();
    EXPECT_TRUE(ControleEntete(h, "cat.dug"));
    EXPECT_FALSE(ControleEntete(h, "cat.dmi")); // version 5 there
    // The version still fits .dug, so this refusal is due to the signature alone.
    h.Signature = 1;
    EXPECT_FALSE(ControleEntete(h, "cat.dug"));
}

TEST(CatalogueHeader, DisplayNames)
{
    TEnTeteDis h = sampleHeader();
    EXPECT_EQ(NameConstFromHeaderFile(h, true), QStringLiteral("ACME 2021/IEC (Tarnel)"));
    EXPECT_EQ(NameConstFromHeaderFile(h, false), QStringLiteral("ACME 2021/IEC"));
    // The second argument must be a QString here: a plain character literal would convert to bool
    // first and pick the other overload. By name, .dug gets the suffix, .kan does not, and .cab, a
    // kind without header, falls back to the file name.
    EXPECT_EQ(NameConstFromHeaderFile(h, QStringLiteral("x.dug")), QStringLiteral("ACME 2021/IEC (Tarnel)"));
    EXPECT_EQ(NameConstFromHeaderFile(h, QStringLiteral("x.kan")), QStringLiteral("ACME 2021/IEC"));
    EXPECT_EQ(NameConstFromHeaderFile(h, QStringLiteral("x.cab")), QStringLiteral("x.cab"));
    // Two parts drop out together: the standard "F" is not shown after the year, and format type 0
    // removes the suffix in brackets even though it is asked for with true.
    h.Norme = "F";
    h.FormatType = 0;
    h.Fabricant = QByteArray("Socit\xe9", 6); // cp1252
    EXPECT_EQ(NameConstFromHeaderFile(h, true), QStringLiteral("Socité 2021"));
}

TEST(CatalogueHeader, IsUserFile)
{
    // Any one of the three arguments is enough, in any case of letters. The name has to match as a
    // whole without its extension, so "Users.dug" is not a user file.
    EXPECT_TRUE(IsUserFile("USER.dug", "", ""));
    EXPECT_TRUE(IsUserFile("a.dug", "user", ""));
    EXPECT_TRUE(IsUserFile("a.dug", "", "User"));
    EXPECT_FALSE(IsUserFile("Users.dug", "ACME", "ACME"));
}

TEST(CatalogueHeader, ListOfEveryProtectionKind)
{
    // The position in the table is the protection kind. Several kinds share a list, for instance
    // 2, 3 and 4 all give 2, so the kind cannot be worked back from the result.
    const int expected[34] = {0, 1,  2,  2,  2, 3, 4, 10, 7,  8,  4,  24, 0,  0,  0,  0,  11,
                              1, 12, 13, 14, 0, 0, 0, 16, 17, 18, 20, 22, 26, 28, 30, 35, 36};
    for (int p = 0; p < 34; ++p)
        EXPECT_EQ(IndexOfProt(std::uint8_t(p), false), expected[p]) << p;
    // With the flag set these five kinds leave their own lists (10, 11, 12, 13 and 14) and all use
    // 24; kind 1 below keeps its list.
    for (int p : {7, 16, 18, 19, 20})
        EXPECT_EQ(IndexOfProt(std::uint8_t(p), true), 24) << p;
    EXPECT_EQ(IndexOfProt(1, true), 1);
    // 34 is the first value past the table and 255 the largest a byte can hold; both must give 0.
    EXPECT_EQ(IndexOfProt(34, false), 0);
    EXPECT_EQ(IndexOfProt(255, true), 0);
}

TEST(CatalogueHeader, CostingToolFamilies)
{
    // The family depends on the extension, in either case, and for some kinds also on the second
    // argument: .itr gives three different families for 1, 3 and 19. A pair without a family gives
    // -1.
    EXPECT_EQ(CodeFamilleOfFicConst("a.DUG", 1), 1002);
    EXPECT_EQ(CodeFamilleOfFicConst("a.dug", 2), 1008);
    EXPECT_EQ(CodeFamilleOfFicConst("a.dmi", 0), 1001);
    EXPECT_EQ(CodeFamilleOfFicConst("a.dmd", 0), -1);
    EXPECT_EQ(CodeFamilleOfFicConst("a.dmt", 0), 1009);
    EXPECT_EQ(CodeFamilleOfFicConst("a.itr", 1), 1005);
    EXPECT_EQ(CodeFamilleOfFicConst("a.itr", 3), 1006);
    EXPECT_EQ(CodeFamilleOfFicConst("a.itr", 19), 1010);
    EXPECT_EQ(CodeFamilleOfFicConst("a.itr", 5), -1);
    EXPECT_EQ(CodeFamilleOfFicConst("a.kan", 1), -1);
}

TEST(CatalogueHeader, CountriesThroughTheIniFile)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Countries.ini");
    // Both "Germany" and "Allemagne" lead to the same native name, and that name leads to the ISO
    // code. Comparing "Germany" with "DE" therefore needs both sections, one after the other.
    writeFile(ini,
              "[CountryNameToNativeCountryName]\nGermany=Deutschland\nAllemagne=Deutschland\n"
              "[NativeCountryNameToISO3166]\nDeutschland=DE\n");
    platform::TIniFile countries(ini, false);
    // Without an ini file an empty country or "INTERNATIONAL" matches any other, and the rest are
    // compared as text without regard to case. That is why "Germany" and "Deutschland" differ
    // until the file is passed.
    EXPECT_TRUE(SamePays("", "France", nullptr));
    EXPECT_TRUE(SamePays("France", "", nullptr));
    EXPECT_TRUE(SamePays("France", "INTERNATIONAL", nullptr));
    EXPECT_TRUE(SamePays("france", "France", nullptr));
    EXPECT_FALSE(SamePays("Germany", "Deutschland", nullptr));
    EXPECT_TRUE(SamePays("Germany", "Deutschland", &countries));
    EXPECT_TRUE(SamePays("Germany", "Allemagne", &countries));
    EXPECT_TRUE(SamePays("Germany", "DE", &countries));
    EXPECT_FALSE(SamePays("Germany", "France", &countries));
}

TEST(ManufacturerList, NamesByCode)
{
    QTemporaryDir dir;
    // Each record is 7 bytes, a length and six places for the name padded with zeros. The size 22
    // is given explicitly because of those zeros: three records and the first byte of a fourth.
    writeFile(dir.filePath("orvo.cst"), QByteArray("\x04"
                                                   "DIZI\0\0"
                                                   "\x06"
                                                   "ABCDEF"
                                                   "\x01"
                                                   "Z\0\0\0\0\0"
                                                   "\x01",
                                                   22));
    TListNameConst names(dir.path() + "/");
    ASSERT_EQ(names.Names().size(), 3); // a partial last record is left out
    // Codes count from 1, so code 1 is the first record. Code 0 and the first code past the end
    // give an empty name instead of reading outside the list.
    EXPECT_EQ(names.NameConstOfCodeConstr(1), QStringLiteral("DIZI"));
    EXPECT_EQ(names.NameConstOfCodeConstr(2), QStringLiteral("ABCDEF"));
    EXPECT_EQ(names.NameConstOfCodeConstr(3), QStringLiteral("Z"));
    EXPECT_EQ(names.NameConstOfCodeConstr(0), QString());
    EXPECT_EQ(names.NameConstOfCodeConstr(4), QString());
    // A folder without the list is not an error: the result is empty and nothing is thrown, unlike
    // a damaged list.
    EXPECT_TRUE(TListNameConst(dir.filePath("none/")).Names().isEmpty());
}

// Random bytes were taken as manufacturer names: a record whose length is
// not 1 to 6 or whose name holds a control character refuses the file.
TEST(ManufacturerList, DamagedListsAreRefusedNamingTheFile)
{
    QFile random(QStringLiteral(FERLAN_TEST_DATA_DIR "/S7_Orvo_random7.CST"));
    ASSERT_TRUE(random.open(QIODevice::ReadOnly));
    // After the random bytes come a length of 9, a length of 0, a line feed inside the name, and a
    // good record followed by one of length 7. The last shows that one bad record refuses the
    // whole list, including the names before it.
    const QList<QByteArray> damaged = {random.readAll(),
                                       QByteArray("\x09"
                                                  "LONGXY",
                                                  7),
                                       QByteArray("\0\0\0\0\0\0\0", 7),
                                       QByteArray("\x04"
                                                  "DI\nI\0\0",
                                                  7),
                                       QByteArray("\x04"
                                                  "DIZI\0\0"
                                                  "\x07"
                                                  "ABCDEF",
                                                  14)};
    for (const QByteArray& bytes : damaged) {
        QTemporaryDir dir;
        writeFile(dir.filePath("Orvo.CST"), bytes);
        try {
            TListNameConst names(dir.path() + "/");
            // Reached only if the constructor did not throw; the bytes and the names read from
            // them are reported, so the accepted case can be identified.
            ADD_FAILURE() << bytes.toHex().toStdString() << " read as " << names.Names().join('|').toStdString();
        } catch (const EFerError& e) {
            EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(dir.filePath("Orvo.CST"))))
                << e.message().toStdString();
        }
    }
    // The shipped list reads.
    const TListNameConst shipped(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/"));
    EXPECT_EQ(shipped.NameConstOfCodeConstr(1), QStringLiteral("DIZI"));
}

// Damaged copies of the shipped list: names of 1 to 6 printable characters, or a refusal.
TEST(ManufacturerList, MutatedListsReadSoundOrAreRefused)
{
    QFile shipped(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/Orvo.CST"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray seed = shipped.readAll();
    int refused = 0;
    // The bytes are read directly, without a file; the name is passed along and must turn up in
    // the message of a refusal. An exception of another type is not caught here and fails the
    // test.
    for (const QByteArray& bytes : platform::test_support::MutatedFiles({seed}, 3000)) {
        try {
            for (const QString& n : TListNameConst::ReadManufacturerNames(bytes, QStringLiteral("Orvo.CST"))) {
                EXPECT_GE(n.size(), 1);
                EXPECT_LE(n.size(), 6);
            }
        } catch (const EFerError& e) {
            ++refused;
            EXPECT_TRUE(e.message().contains(QStringLiteral("Orvo.CST")));
        }
    }
    // Without this check the test would also pass if no copy were ever refused and the catch
    // branch never ran.
    EXPECT_GT(refused, 0);
}

// The maker's texts of a header are Windows-1252: each text decodes on its own,
// whatever came before it.
TEST(CatalogueHeader, AnsiTextsDecodeOneByOne)
{
    struct Case {
        QByteArray bytes;
        QString text;
    };
    // The bytes 80, 9c and 8c are control characters in Latin-1 but €, œ and Œ in Windows-1252, so
    // decoding with the wrong one of the two fails here.
    const Case cases[] = {
        {QByteArray("DIZI"), QStringLiteral("DIZI")},
        {QByteArray("\x80 \xe9t\xe9", 5), QStringLiteral("€ été")},
        {QByteArray(), QString()},
        {QByteArray("\x9c\x8c", 2), QStringLiteral("œŒ")},
        {QByteArray("A"), QStringLiteral("A")},
    };
    // The second round puts the first text after the last one, so each text is also decoded with
    // others before it, and anything kept from an earlier call would show.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases)
            EXPECT_EQ(AnsiBytesText(c.bytes), c.text) << c.bytes.toHex().constData();
}
