// The declarations of the record datasets against the packed record structs: every member
// at the struct's offset with the struct's size, and every record kind copied into a
// dataset row and back byte for byte, blanks included.
#include "controls/declarations/record_declaration_texts.h"
#include "controls/record_dataset.h"
#include "records/blank_values.h"
#include "record_layouts_includes.inc"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstddef>
#include <cstring>
#include <random>
#include <vector>

namespace fer {
namespace {

// The offset counts from the start of the whole struct, even when the declaration describes only a
// later part of it. The name must equal the declared field name, case included.
struct MemberLayout {
    const char* name;
    std::size_t offset;
    std::size_t size;
};
// The expected layout of one declaration. base is the struct offset at which the declaration
// begins, 0 when it starts with the struct. structSize is the full sizeof, which can be more than
// the declaration covers. Members stand in declaration order, because the tests pair them with the
// parsed entries by index.
struct RecordLayout {
    const char* id;
    std::size_t structSize;
    std::size_t base;
    std::vector<MemberLayout> members;
};

// BEGIN opens a RecordLayout and its member list, each MEMBER adds one element, and END closes
// both with a trailing comma, so the three must be used in that order. The id is turned into a
// string and must match the id of the declaration text exactly.
#define FER_LAYOUT_BEGIN(id, Root, base) \
    { \
#id, sizeof(Root), std::size_t(base), \
        {
// The path may go through nested structs. The null pointer is never read, because sizeof does not
// evaluate its operand.
#define FER_LAYOUT_MEMBER(Root, name, path) {name, offsetof(Root, path), sizeof(static_cast<Root*>(nullptr)->path)},
#define FER_LAYOUT_END() \
    } \
    } \
    ,

// Built on the first call and kept until the program ends, so the references the tests hold stay
// valid.
const std::vector<RecordLayout>& layouts()
{
    static const std::vector<RecordLayout> all = {
#include "record_layouts.inc"
    };
    return all;
}

// Compares ids with their case and returns null for an unknown one.
const char* declarationText(const char* id)
{
    for (const auto& d : RecordDeclarationTexts())
        if (std::strcmp(d.id, id) == 0)
            return d.text;
    return nullptr;
}

// The bytes a layout covers: from its first member to the end of its last.
std::size_t coveredSize(const RecordLayout& l)
{
    // Needs at least one member, and relies on the last one also ending last. With base 4073, a
    // last member at 4080 of 4 bytes gives 4080 + 4 - 4073 = 11.
    const MemberLayout& last = l.members.back();
    return last.offset + last.size - l.base;
}

TEST(RecordLayouts, EveryDeclarationHasItsLayout)
{
    // Equal counts together with a text for each layout id mean that no declaration is left
    // without a layout, as long as the ids are unique.
    ASSERT_EQ(RecordDeclarationTexts().size(), layouts().size());
    for (const auto& l : layouts())
        EXPECT_NE(declarationText(l.id), nullptr) << l.id;
}

TEST(RecordLayouts, ParsedOffsetsAndSizesEqualTheStructs)
{
    for (const auto& l : layouts()) {
        SCOPED_TRACE(l.id);
        const auto parse =
            ParseRecordDeclaration(QString::fromUtf8(declarationText(l.id)).split(QLatin1Char('\n')), QString());
        ASSERT_TRUE(parse.list);
        ASSERT_TRUE(parse.error.isEmpty()) << parse.error.toStdString();
        // Stops here on a different count, because the loop indexes the layout's members with the
        // parsed position.
        ASSERT_EQ(parse.list->Count(), int(l.members.size()));
        for (int i = 0; i < parse.list->Count(); ++i) {
            const TEnreg& e = parse.list->at(i);
            const MemberLayout& m = l.members[size_t(i)];
            ASSERT_EQ(e.Name, QString::fromUtf8(m.name)) << i;
            // The parser counts from 0 and the layout from the start of the struct, hence the
            // subtraction: with base 4073, a member at 4075 must be parsed at 2. The first
            // mismatch ends the test, since all later offsets would be shifted as well.
            ASSERT_EQ(std::size_t(e.Offset), m.offset - l.base) << m.name;
            ASSERT_EQ(std::size_t(e.Size), m.size) << m.name;
        }
        EXPECT_EQ(std::size_t(parse.list->RecordSize()), coveredSize(l));
        // A whole record is covered to its last byte (the circuit's two parts end where the next begins;
        // a few declarations leave the tail of their record out).
        static const char* const partial[] = {"Circuits",     "TInsertImgEx", "TTypInter",  "TypStd",
                                              "TOptCalcAuto", "TDataASI",     "TRecSource", "TInfoAfr",
                                              "TRecChem",     "Tableau",      "CanaPrefs",  "TRecSelectiviteHT"};
        // A layout with a base is left out because structSize also counts the bytes before it. A
        // new declaration that stops short of its struct's end must be added to the list above, or
        // this check fails.
        if (l.base == 0 && std::none_of(std::begin(partial), std::end(partial),
                                        [&](const char* p) { return std::strcmp(l.id, p) == 0; })) {
            EXPECT_EQ(coveredSize(l), l.structSize);
        }
    }
}

TEST(RecordLayouts, KnownSizesOfTheDatasets)
{
    // The number of parsed members and the bytes they cover, which may be less than the struct's
    // size.
    struct Expect {
        const char* id;
        int members;
        std::size_t bytes;
    };
    // Plain numbers pin a size independently of the struct. A sizeof follows the struct, and an
    // offsetof marks the member before which the declaration stops, so these move along when the
    // struct changes.
    const Expect expected[] = {
        {"Circuits", 248, 4073},
        {"CirConforme", 259, 2311},
        {"ParametresCalcul", 150, 1922},
        {"TRecIndice", 9, 201},
        {"TInfoAfr", 90, offsetof(TInfoAfr, Filler)},
        {"TRecSelectiviteHT", 58, offsetof(TRecSelectiviteHT, Filler)},
        {"TRecSource", 296, offsetof(TRecSource, Reserve)},
        {"TRecChem", 29, offsetof(TRecChem, ChemData.Buffer)},
        {"Tableau", 478, offsetof(TRecTab, Buffer)},
        {"CanaPrefs", 315, offsetof(TRecKan, Buffer)},
        {"TRecCartouche", 11, sizeof(TRecCartouche)},
        {"TBilan", 17, 243},
        {"TRecCoupe", 7, sizeof(TRecCoupe)},
        {"TRecItineraire", 5, sizeof(TRecItineraire)},
        {"TNomCab", 5, sizeof(TNomCab)},
        {"TListFolio", 4, sizeof(TListFolio)},
        {"ParametresImpExp", 6, 12},
        {"TNomProt", 9, sizeof(TNomProt)},
        {"TNomKana", 6, sizeof(TNomKana)},
        {"TNomRecept", 11, sizeof(TNomRecept)},
        {"TGraph", 3, sizeof(TGraph)},
        {"Proximite", 11, sizeof(TCirParal)},
        {"TNomAppAss", 3, sizeof(TNomAppAss)},
        {"TypTCS", 49, sizeof(TypTCS)},
        {"TInfoArmoireEx", 82, sizeof(TInfoArmoireEx)},
        {"TStylesFavoris", 2, sizeof(TStylesFavoris)},
        {"TCableDB", 58, 555},
        {"TFolioRec", 34, sizeof(TFolioRec)},
        {"TAssoFolioRec", 3, sizeof(TAssoFolioRec)},
        {"TInsertImgEx", 31, offsetof(TInsertImgEx, Bmp)},
        {"TTypDIS52", 148, sizeof(TTypDIS52)},
        {"TTypInter", 63, offsetof(TTypInter, Reserve)},
        {"TExchangeHistory", 14, 2164},
        {"TypStd", 18, offsetof(TypStd, UnMin)},
        {"TypStdTrad", 4, sizeof(TypStdTrad)},
        {"TypClConso", 6, sizeof(TypClConso)},
        {"TSaveHistory", 9, sizeof(TSaveHistory)},
        {"TDistFav", 1, 26},
        {"TRecArcFlash", 51, sizeof(TRecArcFlash)},
        {"TRecArcFlashDetail", 10, sizeof(TRecArcFlashDetail)},
        {"TPertesJoule", 180, 907},
        {"TOptCalcAuto", 5, 5},
        {"TDataASI", 51, offsetof(TRecASI, AsiData.Reserve)},
    };
    for (const auto& x : expected) {
        const auto parse =
            ParseRecordDeclaration(QString::fromUtf8(declarationText(x.id)).split(QLatin1Char('\n')), QString());
        ASSERT_TRUE(parse.list) << x.id;
        EXPECT_EQ(parse.list->Count(), x.members) << x.id;
        EXPECT_EQ(std::size_t(parse.list->RecordSize()), x.bytes) << x.id;
    }
    // Ties the two circuit declarations to one struct: the 4073 bytes of Circuits end where
    // CirConformite begins, and its 2311 bytes end where Buffer begins, at 6384.
    EXPECT_EQ(offsetof(TRecCir, CirConformite), 4073u);
    EXPECT_EQ(offsetof(TRecCir, Buffer), 4073u + 2311u);
}

// Makes random bytes a record the program could hold: Booleans 0/1 (WordBool 0/-1), texts
// terminated with zeros behind them, dates in the fields' range, numbers not NaN.
void canonicalise(const TListChamps& list, std::uint8_t* rec, std::mt19937& rng)
{
    for (int i = 0; i < list.Count(); ++i) {
        const TEnreg& m = list.at(i);
        // Offsets are packed, so p may be unaligned for its type. Values wider than a byte
        // therefore go through memcpy and not through a cast pointer.
        std::uint8_t* p = rec + m.Offset;
        switch (m.PascalType) {
        case TTypePascal::toBoolean: p[0] &= 1; break;
        case TTypePascal::toWordBool: {
            // 0xFFFF is -1 in 16 bits. Both bytes are equal, so byte order plays no part.
            const std::uint16_t v = (p[0] & 1) ? 0xFFFF : 0;
            std::memcpy(p, &v, 2);
            break;
        }
        case TTypePascal::toString: {
            // The first byte is the length and must stay within 0..Len. With Len 20, a random 250
            // becomes 250 % 21 = 19, and the one byte left of the 21 is then cleared.
            p[0] = std::uint8_t(p[0] % (m.Len + 1));
            std::memset(p + 1 + p[0], 0, size_t(m.Size - 1 - p[0]));
            break;
        }
        case TTypePascal::toPChar: {
            const int units = m.Size / 2;
            // At most units - 1, so at least one zero always ends the text: 52 bytes are 26 units
            // and hold up to 25 characters.
            const int len = int(rng() % unsigned(units));
            for (int u = 0; u < units; ++u) {
                char16_t c = 0;
                // Units past the length stay zero. The others lie in 0x20..0x201F, so none is a
                // zero that would end the text early and none is half of a surrogate pair.
                if (u < len)
                    c = char16_t(0x20 + rng() % 0x2000);
                std::memcpy(p + 2 * u, &c, 2);
            }
            break;
        }
        case TTypePascal::toSingle: {
            float f;
            std::memcpy(&f, p, 4);
            // The test compares bytes, and a NaN is not sure to keep its exact bits when it is
            // converted between float types.
            if (std::isnan(f))
                std::memset(p, 0, 4);
            break;
        }
        case TTypePascal::toDouble: {
            double d;
            std::memcpy(&d, p, 8);
            if (std::isnan(d))
                std::memset(p, 0, 8);
            break;
        }
        case TTypePascal::toDate:
        case TTypePascal::toTime:
        case TTypePascal::toDateTime: {
            // Days 0 to 79999, whole for a date and at noon for the other two kinds. A half is
            // exact in binary, so it adds no rounding of its own.
            const double d = double(rng() % 80000) + (m.PascalType == TTypePascal::toDate ? 0.0 : 0.5);
            std::memcpy(p, &d, 8);
            break;
        }
        // The remaining kinds, such as integers and byte arrays, keep their random bytes.
        default: break;
        }
    }
}

// Every small integer, integer and single member holds its blank.
void blankAll(const TListChamps& list, std::uint8_t* rec)
{
    // Other kinds are left as they are, so the caller supplies a zeroed buffer. The blank single
    // is copied as a bit pattern, with no conversion to float on the way.
    for (int i = 0; i < list.Count(); ++i) {
        const TEnreg& m = list.at(i);
        std::uint8_t* p = rec + m.Offset;
        if (m.PascalType == TTypePascal::toSmallInt)
            std::memcpy(p, &kBlankSmallInt, 2);
        else if (m.PascalType == TTypePascal::toInteger)
            std::memcpy(p, &kBlankInteger, 4);
        else if (m.PascalType == TTypePascal::toSingle)
            std::memcpy(p, &kBlankSingleBits, 4);
    }
}

TEST(RecordLayouts, EveryRecordKindRoundTripsThroughADatasetRow)
{
    // A fixed seed gives the same records on each run, so a failure can be repeated. The generator
    // is shared by all layouts, so adding or moving one changes the data of those after it.
    std::mt19937 rng(2026);
    for (const auto& l : layouts()) {
        SCOPED_TRACE(l.id);
        TJvKprFerDataset ds;
        ds.Name = QString::fromUtf8(l.id);
        // The declaration has to be set before the fields are created from it, and the dataset is
        // opened before rows are written.
        ds.SetRecordType(QString::fromUtf8(declarationText(l.id)));
        ds.Loaded();
        ds.CreateFieldsFromRecordType();
        ds.Open();
        const TListChamps& list = *ds.RecordPas();
        const std::size_t size = coveredSize(l);
        std::vector<std::vector<std::uint8_t>> records;
        std::vector<std::uint8_t> blanks(size, 0);
        blankAll(list, blanks.data());
        // Row 0 holds the blanks, and rows 1 to 3 hold random data.
        records.push_back(blanks);
        for (int r = 0; r < 3; ++r) {
            std::vector<std::uint8_t> rec(size);
            for (auto& b : rec)
                b = std::uint8_t(rng());
            // Has to run before the record is stored, because the same bytes are later the
            // expected result.
            canonicalise(list, rec.data(), rng);
            records.push_back(rec);
        }
        for (const auto& rec : records)
            ASSERT_TRUE(ds.SetRec(-1, rec.data(), rec.size()));
        for (size_t r = 0; r < records.size(); ++r) {
            // Starts from zeros, so a member that GetRec did not fill shows up against random
            // data.
            std::vector<std::uint8_t> out(size, 0);
            ASSERT_TRUE(ds.GetRec(int(r), out.data(), out.size()));
            if (out != records[r]) {
                // Runs only after a mismatch, to name the first member that differs instead of
                // just the row.
                for (int i = 0; i < list.Count(); ++i) {
                    const TEnreg& m = list.at(i);
                    ASSERT_EQ(std::memcmp(out.data() + m.Offset, records[r].data() + m.Offset, size_t(m.Size)), 0)
                        << "row " << r << " member " << m.Name.toStdString();
                }
            }
        }
    }
}

TEST(RecordLayouts, CircuitBlankCableCountShowsEmptyAndComesBack)
{
    TJvKprFerDataset ds;
    ds.Name = QStringLiteral("FerCirs");
    ds.SetRecordType(QString::fromUtf8(declarationText("Circuits")));
    ds.Loaded();
    ds.CreateFieldsFromRecordType();
    ds.Open();
    TRecCir cir{};
    // The blank must read as an empty text, not as a number, and still return to the struct as the
    // same value.
    cir.DataResult.NbCab = kBlankSmallInt;
    cir.DataSais.RepCir.setText(QStringLiteral("C12"));
    // Passes only the first 4073 bytes of the struct, the part that the Circuits declaration
    // describes.
    ASSERT_TRUE(ds.SetRec(-1, &cir, offsetof(TRecCir, CirConformite)));
    EXPECT_EQ(ds.GetStringField(QStringLiteral("NbCab")), QString());
    EXPECT_EQ(ds.GetStringField(QStringLiteral("RepCir")), QStringLiteral("C12"));
    TRecCir back{};
    ASSERT_TRUE(ds.GetRec(0, &back, offsetof(TRecCir, CirConformite)));
    EXPECT_EQ(+back.DataResult.NbCab, kBlankSmallInt); // a copy: packed members are not aligned
    // The whole circuit record is not what this declaration describes.
    EXPECT_THROW(ds.GetRec(0, back), EFerDataBaseError);
}

} // namespace
} // namespace fer
