// Family labels and the insulation temperature class of a circuit's cable.
#include "catalogues/cable_labels.h"
#include "records/rec_cir.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fer {
namespace {

// Checks how texts and temperatures are read out of cable family labels, and how GetTempMaxIsol
// sorts a circuit into the 70 or 90 degree class. The label functions run over a table of labels
// with their expected results. For the class, CircuitWithK stores a k²S² value from which the
// function must recover k; when that value is too small, the label decides, and after it the
// temperature passed as second argument.
struct LabelCase {
    const char* name;
    const char* label;
    int tempMax;
    const char* famille;
    const char* isolant;
    const char* sansTemperature;
};

class FamilyLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(FamilyLabels, TextsReadOutOfTheLabel)
{
    const LabelCase& c = GetParam();
    const QString label = QString::fromUtf8(c.label);
    EXPECT_EQ(ExtractTempMax(label), c.tempMax);
    EXPECT_EQ(ExtractFamille(label), QString::fromUtf8(c.famille));
    EXPECT_EQ(GetIsolant(label), QString::fromUtf8(c.isolant));
    EXPECT_EQ(FamilleCableSansTemperature(label), QString::fromUtf8(c.sansTemperature));
}

// The rows fix where the readers differ. Without a blank before the bracket,
// FamilleCableSansTemperature gives P while the other two give PR. A three-digit temperature
// leaves "SIL (" from ExtractFamille, and a label without a bracket gives temperature 0.
INSTANTIATE_TEST_SUITE_P(Cables, FamilyLabels,
                         testing::Values(LabelCase{"Pr90", "PR (90°C)", 90, "PR", "PR", "PR"},
                                         LabelCase{"NoBlank", "PR(90°C)", 90, "PR", "PR", "P"},
                                         LabelCase{"Pvc", "PVC", 0, "PVC", "PVC", "PVC"},
                                         LabelCase{"Pvc70", "PVC (70°C)", 70, "PVC", "PVC", "PVC"},
                                         LabelCase{"ThreeDigits", "SIL (180°C)", 180, "SIL (", "SIL", "SIL"},
                                         LabelCase{"LongName", "XLPE-1KV-AL (90°C)", 90, "XLPE-1KV-AL", "XLPE-1KV-AL",
                                                   "XLPE-1KV-AL"},
                                         LabelCase{"BracketFirst", "(90°C)", 90, "(90°C)", "", ""}),
                         [](const testing::TestParamInfo<LabelCase>& i) { return std::string(i.param.name); });

TEST(FamilyLabels, LabelIsNameBlankAndBracketedTemperature)
{
    EXPECT_EQ(FamilyLabel(QStringLiteral("PR"), 90), QStringLiteral("PR (90°C)"));
    EXPECT_EQ(PosR(QStringLiteral(" ("), QStringLiteral("PVC")), 0);
    // Positions count from 1, with 0 for not found: the blank is the third character. The text
    // sought comes first in the call.
    EXPECT_EQ(PosR(QStringLiteral(" ("), QStringLiteral("PR (90°C)")), 3);
}

// A circuit whose k²S² gives k for one conductor of S per phase.
TRecCir CircuitWithK(double k, float s, int16_t n, uint8_t metal)
{
    TRecCir rec{};
    rec.DataForc.SPH = s;
    rec.DataForc.NBCPH = n;
    rec.DataSais.AmeCable = metal;
    // The factor 1.0001 keeps the recovered k just above its nominal value, so that rounding to
    // float cannot push a limit case under its threshold: 134 comes back as about 134.007.
    rec.CirConformite.KS2PH = float(k * k * double(s) * double(s) * n * n) * 1.0001f;
    return rec;
}

struct KCase {
    const char* name;
    double k;
    uint8_t metal;
    int codeNorme;
    int expected;
};

class TempClassFromK : public testing::TestWithParam<KCase> {};

TEST_P(TempClassFromK, KOfTheMetalGivesTheClass)
{
    const KCase& c = GetParam();
    EXPECT_EQ(GetTempMaxIsol(CircuitWithK(c.k, 16.0f, 1, c.metal), 0, c.codeNorme), c.expected);
    // Two conductors of 95 per phase need k divided by S and n together, 95 × 2 = 190. Leaving n
    // out would turn 115 into 230 and change the class.
    EXPECT_EQ(GetTempMaxIsol(CircuitWithK(c.k, 95.0f, 2, c.metal), 0, c.codeNorme), c.expected);
}

// Copper: PVC 115 (103 above 300 mm²), XLPE 143; code 9 splits at 134.
// Aluminium (IEC 60364-4-43): PVC 76, XLPE 94, under every standard code.
INSTANTIATE_TEST_SUITE_P(Cables, TempClassFromK,
                         testing::Values(KCase{"CuPvc", 115, 1, 0, 70}, KCase{"CuPvcLarge", 103, 1, 0, 70},
                                         KCase{"CuXlpe", 143, 1, 0, 90}, KCase{"CuCode9Below", 133, 1, 9, 70},
                                         KCase{"CuCode9At", 134, 1, 9, 90}, KCase{"AlPvc", 76, 2, 0, 70},
                                         KCase{"AlXlpe", 94, 2, 0, 90}, KCase{"AlPvcCode9", 76, 2, 9, 70},
                                         KCase{"AlXlpeCode9", 94, 2, 9, 90},
                                         KCase{"AlPeOfCopperCircuit", 76, 4, 0, 70}),
                         [](const testing::TestParamInfo<KCase>& i) { return std::string(i.param.name); });

TEST(TempClass, WithoutKTheLabelDecides)
{
    TRecCir rec{};
    rec.CirConformite.KS2PH = 0.1f; // not above 0.1: the label decides
    rec.DataForc.SPH = 16.0f;
    rec.DataForc.NBCPH = 1;
    rec.DataSais.TypCable.setText(QStringLiteral("PR (90°C)"));
    EXPECT_EQ(GetTempMaxIsol(rec, 0, 0), 90);
    rec.DataSais.TypCable.setText(QStringLiteral("EPR (85°C)"));
    EXPECT_EQ(GetTempMaxIsol(rec, 0, 0), 90);
    rec.DataSais.TypCable.setText(QStringLiteral("X (84°C)"));
    // 85 still counts as the 90 class and 84 falls to 70, so the limit lies between them.
    EXPECT_EQ(GetTempMaxIsol(rec, 0, 0), 70);
    rec.DataSais.TypCable.setText(QStringLiteral("PVC"));
    // A label without a temperature leaves the choice to the second argument; if that is 0 as
    // well, the class is 70.
    EXPECT_EQ(GetTempMaxIsol(rec, 90, 0), 90);
    EXPECT_EQ(GetTempMaxIsol(rec, 0, 0), 70);
}

} // namespace
} // namespace fer
