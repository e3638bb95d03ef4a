/*
 * Checks the circuit record in both directions: a hand-built image is read through the nested
 * records, then fields are written and found again at their bytes. Offsets are written as sums,
 * the start of the nested record plus the position inside it, so a failure points to the level
 * that moved.
 */
#include "records/rec_cir.h"

#include "record_test_util.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace fer {
namespace {

using test::bytesOf;
using test::recordFrom;

TEST(RecCir, HandBuiltImageReadsTheNestedRecords)
{
    std::vector<std::uint8_t> image(sizeof(TRecCir), 0);
    std::memcpy(image.data(), "$DR$", 4);
    image[8] = 11;                                 // DebR.tRec: an associated circuit
    test::putUtf16(image, 9 + 0, u"TD2");          // DataSais.TabAmont
    test::putUtf16(image, 9 + 52, u"C12");         // DataSais.RepCir
    image[9 + 156] = 7;                            // DataSais.CabContenu
    image[9 + 506] = 5;                            // DataSais.TypRecepteur
    // The texts are 42 bytes apart and the array counts from 0, so the eighth is Texte[7], at 1670
    // + 74 + 294 = 2038.
    test::putUtf16(image, 1670 + 74 + 42 * 7, u"texte huit"); // Textes.Texte8
    // Identifiers of 4 bytes each: index 9 lies 36 bytes after the first.
    test::putLE(image, 2160 + 345 + 36, 777, 4);   // DataUnif.IdArticles[9]
    test::putUtf16(image, 4446 + 13, u"C:\\img\\moteur.bmp"); // Img.FileName
    image[6007] = 3;                               // CirCalcule
    // 0.25 has an exact binary form, so the value can be compared for equality after the round
    // trip.
    const double step = 0.25;
    std::uint64_t stepBits;
    std::memcpy(&stepBits, &step, 8);
    test::putLE(image, 6215 + 88, stepBits, 8);    // RegCrans.NoCranPasLRtFin
    image[6312] = 1;                               // ReseauTerre.TypeResTerre
    test::putLE(image, 6312 + 5 + 12 + 2, 4, 2);   // ReseauTerre.CPP2.Nbre
    // Index 49 of a buffer that starts at 6384; reading it back confirms the layout down to this
    // byte.
    image[6433] = 0xEE;                            // last byte of Buffer

    const auto cir = recordFrom<TRecCir>(image);
    EXPECT_EQ(std::memcmp(&cir.DebR.Signature, "$DR$", 4), 0);
    EXPECT_EQ(cir.DebR.tRec, 11);
    EXPECT_EQ(cir.DataSais.TabAmont.text(), QStringLiteral("TD2"));
    EXPECT_EQ(cir.DataSais.RepCir.text(), QStringLiteral("C12"));
    EXPECT_EQ(cir.DataSais.CabContenu, TContenu::tc3PPEN);
    EXPECT_EQ(cir.DataSais.TypRecepteur, 5);
    EXPECT_EQ(cir.Textes.Texte[7].text(), QStringLiteral("texte huit"));
    EXPECT_EQ(test::val(cir.DataUnif.IdArticles[9]), 777);
    EXPECT_EQ(cir.Img.FileName.text(), QStringLiteral("C:\\img\\moteur.bmp"));
    EXPECT_EQ(cir.CirCalcule, TTypeCalcul::tc_HorsEtude);
    EXPECT_EQ(test::val(cir.RegCrans.NoCranPasLRtFin), 0.25);
    EXPECT_EQ(cir.ReseauTerre.TypeResTerre, TTypeReseauTerre::rt_MesureTe);
    EXPECT_EQ(test::val(cir.ReseauTerre.CPP2.Nbre), 4);
    EXPECT_EQ(cir.Buffer[49], 0xEE);
}

// The record is copied whole, file to working record to form: the compiler
// checks that a copy is one of bytes.
static_assert(std::is_trivially_copyable_v<TRecCir>);

TEST(RecCir, FieldsWrittenLandOnTheirBytes)
{
    const auto image = test::noiseBytes(sizeof(TRecCir), 22);
    auto cir = recordFrom<TRecCir>(image);
    // As a 16-bit two's complement value, -32767 is 0x8001, stored as 01 80.
    cir.DataResult.NbCab = -32767;
    // This flag is two bytes wide and true is stored as 1, so both bytes are checked below.
    cir.CtrlX1.WithDeclIkMin = true;
    cir.CirVital.VitalCableFR = TTypeFR1FR2::tfrFR;
    const auto after = bytesOf(cir);
    EXPECT_EQ(test::getLE(after, 875, 2), 0x8001u);
    EXPECT_EQ(test::getLE(after, 1142 + 258, 2), 1u);
    EXPECT_EQ(after[3386 + 21], 1);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i)
        changed += after[i] != image[i];
    // The three writes cover 2 + 2 + 1 = 5 bytes. The count may be lower, because a noise byte can
    // already equal the value written, but a higher one means that a write spilled over.
    EXPECT_LE(changed, 5u);
}

} // namespace
} // namespace fer
