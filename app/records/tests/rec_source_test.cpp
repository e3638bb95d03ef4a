/*
 * Checks the supply record by itself and then at its two places in the fixed part. The first test
 * fills repeated nested records with a different value for each index, so that a wrong stride
 * shows up. The second stores a normal and a backup supply in one image and reads both back
 * through sourceOffset.
 */
#include "records/fixed_part.h"
#include "records/rec_source.h"

#include "record_test_util.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace fer {
namespace {

using test::bytesOf;
using test::recordFrom;

TEST(RecSource, SixDiagramAndImageRecordsAtTheirStrides)
{
    std::vector<std::uint8_t> image(sizeof(TRecSource), 0);
    for (std::size_t k = 0; k < 6; ++k) {
        // The strides are the sizes of the nested records. Six diagrams of 385 bytes end at 556 +
        // 2310 = 2866, where the images begin.
        image[556 + 385 * k + 1] = static_cast<std::uint8_t>(10 + k);           // DataUnif[k].PosCirAss
        test::putLE(image, 2866 + 539 * k + 535, 100 + k, 2);                   // Img[k].Height
        // A row is ten identifiers of 4 bytes, so index 9 is at 36 and the next row at 40. The top
        // bit is set to check the full 32 bits, which is why the value is compared as unsigned
        // below.
        test::putLE(image, 6854 + 40 * k + 36, 0xA0000000u + std::uint32_t(k), 4); // IdArticlesAppareils[k][9]
    }
    test::putUtf16(image, 0, u"TR1");
    image[7623] = 3; // CabMode
    test::putUtf16(image, 7679, u"KR-PGO");
    image[7721] = 2; // ReseauTerre.TypeResTerre
    image[7776] = 1; // VitalAlimSecours

    const auto src = recordFrom<TRecSource>(image);
    EXPECT_EQ(src.Repere.text(), QStringLiteral("TR1"));
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(src.DataUnif[k].PosCirAss, 10 + k);
        EXPECT_EQ(test::val(src.Img[k].Height), 100 + k);
        EXPECT_EQ(static_cast<std::uint32_t>(src.IdArticlesAppareils[k][9]), 0xA0000000u + std::uint32_t(k));
    }
    EXPECT_EQ(src.CabMode, TModePol::MIXTE);
    EXPECT_EQ(src.KanReferencePGO.text(), QStringLiteral("KR-PGO"));
    EXPECT_EQ(src.ReseauTerre.TypeResTerre, TTypeReseauTerre::rt_CuNuTe);
    EXPECT_EQ(src.VitalAlimSecours, TTypeAlimSecuriteVital::tasRemplacement);
}

static_assert(std::is_trivially_copyable_v<TRecSource>); // copied whole, as bytes

TEST(RecSource, BackupSupplyFollowsTheNormalSelectivityRecord)
{
    // A fixed part holding two different supplies: each reads back from its own offset.
    std::vector<std::uint8_t> fixed(fixedpart::kFixedPartSize, 0);
    TRecSource normale{}, secours{};
    normale.Repere.setText(QStringLiteral("Normal"));
    normale.PrixGen = 12.5f;
    secours.Repere.setText(QStringLiteral("Secours"));
    // Marks the end of the reserve, to find where the backup supply stops in the image.
    secours.Reserve[49] = 0x5A;
    std::memcpy(fixed.data() + fixedpart::sourceOffset(true), &normale, sizeof normale);
    std::memcpy(fixed.data() + fixedpart::sourceOffset(false), &secours, sizeof secours);
    // The mark lies just before the backup selectivity record, so there is no gap and no overlap
    // between the two.
    EXPECT_EQ(fixed[fixedpart::kSelectiviteSecoursOffset - 1], 0x5A);
    // Read after both copies: had the backup supply overlapped this field, its zeros would have
    // replaced the price.
    EXPECT_EQ(test::val(recordFrom<TRecSource>(fixed, fixedpart::sourceOffset(true)).PrixGen), 12.5f);
    // The literal offset checks the result of sourceOffset(false) independently of the function.
    EXPECT_EQ(recordFrom<TRecSource>(fixed, 28110).Repere.text(), QStringLiteral("Secours"));
}

} // namespace
} // namespace fer
