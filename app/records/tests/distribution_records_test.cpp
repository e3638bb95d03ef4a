/*
 * Checks the byte layout of the item records and of TTRec, the container that can hold one of
 * them. The reading tests put known values at literal offsets in a zeroed image, turn it into a
 * record with recordFrom and compare the named fields. The writing tests go the other way, from a
 * record back to bytes with bytesOf. The literal offsets are kept apart from the struct
 * definitions, so a field that moves makes a test fail instead of moving the expectation with it.
 */
#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/rec_indice.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"

#include "record_test_util.h"

#include <gtest/gtest.h>
#include <type_traits>

#include <algorithm>

namespace fer {
namespace {

using test::bytesOf;
using test::noiseBytes;
using test::recordFrom;

TEST(RecTab, HandBuiltImageReadsBothSupplyHalves)
{
    // Starting from zeros leaves the fields not set here at zero or empty, so a value read back
    // can only come from a byte written below.
    std::vector<std::uint8_t> image(sizeof(TRecTab), 0);
    // Byte 8 holds the record type, the last byte of the 9-byte header; this is why the offsets of
    // the first data block are written as 9 + something.
    image[8] = 26;
    test::putUtf16(image, 9 + 5, u"TGBT");           // TabData.RepTab
    test::putUtf16(image, 1563 + 12, u"normal");     // DataUnifN.TxtGraph
    // The backup half repeats the layout of the normal one: 1563 + 385 + 539 = 2487, so the text
    // lies 12 bytes into both diagram blocks.
    test::putUtf16(image, 2487 + 12, u"secours");    // DataUnifS.TxtGraph
    // The array counts from 1, so element i is at byte 3411 + i - 1 and element 12 at 3422.
    image[3411] = 1;                                 // TypColArr[1]
    image[3422] = 12;                                // TypColArr[12]
    image[1203 + 17] = 2;                            // HorsData.TabPhase
    image[5564] = 1;                                 // BornesModifies
    image[6606] = 2;                                 // VitalTab
    const auto tab = recordFrom<TRecTab>(image);
    EXPECT_EQ(tab.TabData.RepTab.text(), QStringLiteral("TGBT"));
    EXPECT_EQ(tab.DataUnifN.TxtGraph.text(), QStringLiteral("normal"));
    EXPECT_EQ(tab.DataUnifS.TxtGraph.text(), QStringLiteral("secours"));
    EXPECT_EQ(tab.TypColArr.at(1), 1);
    EXPECT_EQ(tab.TypColArr.at(12), 12);
    EXPECT_EQ(tab.HorsData.TabPhase, TPhase::TriPh);
    EXPECT_EQ(tab.BornesModifies, TBorneState::tbs_Actualiser);
    EXPECT_EQ(tab.VitalTab, TTypeVital::tvSecurite);
    EXPECT_EQ(TTabInfoData::FirstField_RXS, offsetof(TTabInfoData, R0PhPhAmS));
}

TEST(RecTab, WritingTheNormalHalfLeavesTheBackupHalfUnchanged)
{
    // Noise rather than zeros as the starting point: a stray write of zeros into the other half
    // would go unnoticed in a zeroed image.
    const auto image = noiseBytes(sizeof(TRecTab), 31);
    auto tab = recordFrom<TRecTab>(image);
    tab.DataUnifN.TxtGraph.setText(QStringLiteral("N"));
    tab.ImgN.FileName.setText(QStringLiteral("n.bmp"));
    tab.RegCransN.NoCranPasInst = 3.0;
    const auto after = bytesOf(tab);
    // Compares the bytes from "from" up to, but not including, from + size with the untouched
    // image.
    auto same = [&](std::size_t from, std::size_t size) {
        return std::equal(after.begin() + from, after.begin() + from + size, image.begin() + from);
    };
    // The two blocks touch, so one comparison covers 924 bytes, 2487 to 3410.
    EXPECT_TRUE(same(2487, 385 + 539)); // DataUnifS, ImgS
    EXPECT_TRUE(same(6033, 96));        // RegCransS
    // Shows that the edit did reach the normal half; without it the test would also pass if
    // setText wrote nothing.
    EXPECT_FALSE(same(1563, 385));
}

TEST(RecKan, HandBuiltImageReadsTheTrunkingData)
{
    std::vector<std::uint8_t> image(sizeof(TRecKan), 0);
    image[8] = 27;
    test::putUtf16(image, 9 + 57, u"KN1"); // KanData.RepKan
    // Element 3 of an array counted from 1 lies 2 bytes after its start. Element 1 stays zero, and
    // reading it as false below rules out a shift of the index.
    image[605 + 56 + 2] = 1;               // HorsData.PhaseForce[3]
    image[2066 + 44] = 1;                  // BilanSecours.PhaseForceS[1]
    test::putUtf16(image, 2586, u"E");     // PoseKanS
    const auto kan = recordFrom<TRecKan>(image);
    EXPECT_EQ(kan.KanData.RepKan.text(), QStringLiteral("KN1"));
    EXPECT_FALSE(kan.HorsData.PhaseForce.at(1));
    EXPECT_TRUE(kan.HorsData.PhaseForce.at(3));
    EXPECT_TRUE(kan.BilanSecours.PhaseForceS.at(1));
    EXPECT_EQ(kan.PoseKanS.text(), QStringLiteral("E"));
}

TEST(ItemRecords, SmallRecordsReadFromHandBuiltImages)
{
    std::vector<std::uint8_t> asiImg(sizeof(TRecASI), 0);
    test::putUtf16(asiImg, 9 + 52, u"{board-guid}");
    asiImg[9 + 639] = 4; // ContenuEntree
    EXPECT_EQ(recordFrom<TRecASI>(asiImg).AsiData.GUIDTab.text(), QStringLiteral("{board-guid}"));
    EXPECT_EQ(recordFrom<TRecASI>(asiImg).AsiData.ContenuEntree, TContenu::tc3PN);

    std::vector<std::uint8_t> chemImg(sizeof(TRecChem), 0);
    test::putUtf16(chemImg, 9 + 52, u"B2");
    // Stored low byte first: bytes 199 to 202 become 40 80 FF 00 in hexadecimal.
    test::putLE(chemImg, 9 + 190, 0x00FF8040u, 4); // Couleur
    const auto chem = recordFrom<TRecChem>(chemImg);
    EXPECT_EQ(chem.ChemData.Aboutissant.text(), QStringLiteral("B2"));
    EXPECT_EQ(test::val(chem.ChemData.Couleur), 0x00FF8040u);

    std::vector<std::uint8_t> indImg(sizeof(TRecIndice), 0);
    test::putUtf16(indImg, 9, u"B");
    test::putUtf16(indImg, 9 + 158, u"JD");
    const auto ind = recordFrom<TRecIndice>(indImg);
    EXPECT_EQ(ind.Data.Indice.text(), QStringLiteral("B"));
    EXPECT_EQ(ind.Data.Approuv.text(), QStringLiteral("JD"));
}

// The item records are copied whole, as bytes.
static_assert(std::is_trivially_copyable_v<TRecTab> && std::is_trivially_copyable_v<TRecKan> &&
              std::is_trivially_copyable_v<TRecASI> && std::is_trivially_copyable_v<TRecChem> &&
              std::is_trivially_copyable_v<TRecIndice> && std::is_trivially_copyable_v<TTRec>);

TEST(TTRec, HoldsAnyRecordAtOffsetZeroPaddedWithZeros)
{
    const auto image = noiseBytes(sizeof(TRecKan), 51);
    const auto kan = recordFrom<TRecKan>(image);
    const TTRec rec = TTRec::from(kan);
    const auto bytes = bytesOf(rec);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), bytes.begin()));
    // TTRec is larger than the record it holds, so the tail needs a defined content: zeros,
    // whatever was stored.
    EXPECT_TRUE(std::all_of(bytes.begin() + sizeof(TRecKan), bytes.end(), [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(rec.recordType(), kan.DebR.tRec);
    // Taking the record out again must give the same bytes as went in, noise included.
    EXPECT_EQ(bytesOf(rec.as<TRecKan>()), image);
    // The overlaid members share the record's bytes.
    EXPECT_EQ(rec.Kan.KanData.RepKan.text(), kan.KanData.RepKan.text());

    TTRec cir{};
    TRecCir c{};
    c.DebR.tRec = 11;
    c.CirAttr1 = 1;
    // The circuit is assigned as a TRecCir and read back through the Ass member, which works
    // because both start at offset zero.
    cir.assign(c);
    EXPECT_EQ(cir.Ass.CirAttr1, 1);
    EXPECT_EQ(cir.recordType(), 11);
}

} // namespace
} // namespace fer
