/*
 * Checks the fixed part at the head of a project file, in both directions. handBuiltFixedPart
 * fills a byte image with known values at literal offsets, and the first test reads the records
 * out of it at the offsets given by the fixedpart constants and functions. The literals and those
 * constants must therefore agree, or a value is read from the wrong place. The other tests write
 * fields and look at the resulting bytes, including that an edit leaves its neighbours alone.
 */
#include "records/fixed_part.h"
#include "records/opt_print_afr.h"

#include "record_test_util.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace fer {
namespace {

using test::bytesOf;
using test::noiseBytes;
using test::recordFrom;

// The fixed part of a current file, built byte by byte.
std::vector<std::uint8_t> handBuiltFixedPart()
{
    std::vector<std::uint8_t> image(fixedpart::kFixedPartSize, 0);
    const char head[] = "kW5";
    // The array holds three letters and the terminator, so 4 bytes are copied; the signature is
    // compared as one value, zero byte included.
    std::memcpy(image.data(), head, 4); // with its zero byte
    image[4] = 5;
    image[5] = 16;
    image[6] = 0;
    // This text has one byte per character, unlike the UTF-16 texts below, and E9 is the Latin-1
    // code of é. The escape has to stay last in the literal, as a hexadecimal digit after it would
    // be taken into the escape.
    const char produit[] = "Ferlan BT 2026 \xE9";
    std::memcpy(image.data() + 7, produit, sizeof produit);
    image[38] = 5;
    image[39] = 9;
    image[40] = 2;
    // Local block starts: the offsets added to them are relative to the record, so client name is
    // at 41 + 2290 + 82 = 2413 in the file.
    const std::size_t info = 41;
    test::putUtf16(image, info + 0, u"Hôpital Nord");
    test::putUtf16(image, info + 2290 + 82, u"M. Client"); // Client.Nom
    test::putLE(image, info + 11896, 1234, 2);             // nbCirs
    test::putLE(image, info + 11906, 3, 2);                // nbASIs
    test::putUtf16(image, info + 11941, u"{GUID}");
    const std::size_t pref = 12105;
    test::putUtf16(image, pref + 1061 + 14, u"PL-01"); // OptPrintAfr.NumeroPlan
    image[pref + 4647] = 2;                             // AlternateSymbAfr
    const std::size_t calc = 16810;
    test::putUtf16(image, calc + 126 + 1510, u"EUR"); // NameCons.MonnaieBase
    const float rate = 1.5f;
    std::uint32_t rateBits;
    // putLE takes an integer, so the float is passed as its bit pattern: 1.5 is 3FC00000 in
    // hexadecimal, stored as 00 00 C0 3F.
    std::memcpy(&rateBits, &rate, 4);
    test::putLE(image, calc + 85 + 20, rateBits, 4); // OptCalc.MonnaieTauxConv
    image[26560 + 205 + 102] = 2;                    // normal HV selectivity: ProtHT.NatProtHT
    test::putUtf16(image, 35938 + 1, u"Poste HT secours");
    return image;
}

TEST(FixedPart, HandBuiltImageReadsAtTheRecordOffsets)
{
    const auto image = handBuiltFixedPart();
    // A record is read at its offset in the whole image, which need not be aligned.
    const auto cert = recordFrom<TCertify>(image, fixedpart::kCertifyOffset);
    EXPECT_EQ(test::val(cert.Signature), fixedpart::kSignatureKW5);
    EXPECT_EQ(cert.Version, 5);
    EXPECT_EQ(cert.Revision, 16);
    EXPECT_EQ(cert.Produit.text(), QStringLiteral("Ferlan BT 2026 é"));
    EXPECT_EQ(cert.OrgRevision, 9);

    const auto info = recordFrom<TInfoAfr>(image, fixedpart::kInfoAfrOffset);
    EXPECT_EQ(info.Affaire.text(), QStringLiteral("Hôpital Nord"));
    EXPECT_EQ(info.Client.Nom.text(), QStringLiteral("M. Client"));
    EXPECT_EQ(test::val(info.nbCirs), 1234);
    EXPECT_EQ(test::val(info.nbASIs), 3);
    EXPECT_EQ(info.GUID.text(), QStringLiteral("{GUID}"));

    const auto pref = recordFrom<TPreferencesAfr>(image, fixedpart::kPreferencesOffset);
    EXPECT_EQ(pref.OptPrintAfr.NumeroPlan.text(), QStringLiteral("PL-01"));
    EXPECT_EQ(pref.AlternateSymbAfr, 2);

    const auto calc = recordFrom<TOptCalcul>(image, fixedpart::kOptCalculOffset);
    EXPECT_EQ(calc.NameCons.MonnaieBase.text(), QStringLiteral("EUR"));
    EXPECT_EQ(test::val(calc.OptCalc.MonnaieTauxConv), 1.5f);

    // The argument chooses the supply: true for the normal record, false for the backup one. The
    // image sets a different field in the two, so swapped offsets would be noticed.
    const auto selN = recordFrom<TRecSelectiviteHT>(image, fixedpart::selectiviteOffset(true));
    EXPECT_EQ(selN.ProtHT.NatProtHT, TNatProtHT::pht_Fus);
    const auto selS = recordFrom<TRecSelectiviteHT>(image, fixedpart::selectiviteOffset(false));
    EXPECT_EQ(selS.ReperePosteHT.text(), QStringLiteral("Poste HT secours"));
}

TEST(FixedPart, FieldsWrittenLandOnTheirBytes)
{
    TInfoAfr info{};
    // Two different bytes, so that a wrong byte order would read back as 0x0201.
    info.nbTabs = 0x0102;
    info.DateCreation = 45000.5;
    info.NameNorme.setText(QStringLiteral("NF C 15-100"));
    info.Exploitant.Memo.setText(QStringLiteral("m"));
    const auto bytes = bytesOf(info);
    EXPECT_EQ(test::getLE(bytes, 11898, 2), 0x0102u);
    double d;
    // Byte 11886 is not aligned for a double, hence the copy into a local instead of a cast of the
    // pointer.
    std::memcpy(&d, bytes.data() + 11886, 8);
    EXPECT_EQ(d, 45000.5);
    EXPECT_EQ(bytes[11915], 'N');
    // The eleventh character, at two bytes each: 11915 + 20 = 11935.
    EXPECT_EQ(bytes[11915 + 2 * 10], '0');
    EXPECT_EQ(bytes[9514 + 780], 'm');

    TCertify cert{};
    // 40 characters for a field of 31 bytes, 7 to 37: the text is cut to 30 and byte 38, the next
    // field, must stay zero.
    cert.Produit.setText(QString(40, QChar(u'p')));
    const auto cb = bytesOf(cert);
    EXPECT_EQ(cb[7 + 29], 'p');
    EXPECT_EQ(cb[7 + 30], 0); // 30 characters and the terminator
    EXPECT_EQ(cb[38], 0);
}

// The records of the fixed part are copied whole, as bytes.
static_assert(std::is_trivially_copyable_v<TCertify> && std::is_trivially_copyable_v<TInfoAfr> &&
              std::is_trivially_copyable_v<TPreferencesAfr> && std::is_trivially_copyable_v<TOptCalcul> &&
              std::is_trivially_copyable_v<TRecSelectiviteHT> && std::is_trivially_copyable_v<TOptPrintAfr>);

TEST(FixedPart, EditingOneFieldChangesOnlyItsBytes)
{
    const auto image = noiseBytes(sizeof(TPreferencesAfr), 7);
    auto pref = recordFrom<TPreferencesAfr>(image);
    pref.OptLastUse.LastTabName.setText(QStringLiteral("TD1"));
    const auto after = bytesOf(pref);
    // The text occupies 52 bytes, 4194 to 4245; "to" is the first byte after it. Changes inside
    // that range are accepted, whatever setText does with the unused end of the field.
    const std::size_t from = 4193 + 1, to = from + 52;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i < from || i >= to) {
            // ASSERT stops at the first difference, so one shifted field does not produce
            // thousands of failures; the index names the byte.
            ASSERT_EQ(after[i], image[i]) << i;
        }
    }
}

} // namespace
} // namespace fer
