// Device files in memory: loading once, records by reference and position,
// the readings of the general file and the DC-battery factor.
#include "catalogues/catalogue_header.h"
#include "catalogues/fic_const.h"
#include "device_file_fixture.h"
#include "protection/device_files.h"
#include "protection/ref_index.h"

#include <QFile>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::testing;

namespace {

TTypDIS Breaker(const char* ref, std::uint8_t typeDecl = 1, std::uint8_t techno = 1)
{
    TTypDIS d{};
    d.RefInterne.setText(ref);
    d.Calibre = 100;
    d.TypeDecl = typeDecl;
    d.Technologie = techno;
    d.IrmgMin = 500;
    d.IrmgMax = 1000;
    d.SurclassCrCC = 1.5f;
    d.Tolerance_CC = 20;
    d.TolCrCC = 10;
    d.I2tA = 2;
    d.IcrX = 3;
    return d;
}

class DeviceFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::vector<TTypDIS> records{Breaker("GEN1", 3, 7), Breaker(" Gen2 ", 2, 1)};
        ASSERT_TRUE(dir.Write("gen.dug", records));
        ASSERT_TRUE(dir.Write("mod.dmi", records));
        TTypInter sw{};
        sw.RefInterne.setText("INT40");
        sw.Calibre = 40;
        ASSERT_TRUE(dir.Write("int.itr", std::vector<TTypInter>{sw}));
        TypDth th{};
        th.THERM.setText("TH1");
        ASSERT_TRUE(dir.Write("th.dth", std::vector<TypDth>{th, th}));
        pf.DtaCons = &dta;
        pf.RepBase = dir.Path();
        pf.OlDonLimDjAmont = &coefs;
    }

    DeviceFolder dir;
    TDtaCons dta;
    TOlDonLimDj coefs;
    TProtFiles pf;
};

} // namespace

TEST_F(DeviceFiles, AFileIsReadOnceWhateverTheLetterCase)
{
    TEnTeteDis h;
    EXPECT_EQ(ChargeFicConst(pf, "gen.dug", 1, h), 2);
    EXPECT_EQ(h.Fabricant, "DIZI");
    ASSERT_TRUE(QFile::remove(dir.Path() + "gen.dug"));
    EXPECT_EQ(ChargeFicConst(pf, "GEN.DUG", 17, h), 2); // from memory
    EXPECT_EQ(dta.Dis.Fic, "GEN.DUG");
    // Another kind, another slot; an unknown kind or an empty name: −1.
    EXPECT_EQ(ChargeFicConst(pf, "mod.dmi", 3, h), 2);
    EXPECT_EQ(dta.Pdj.nb, 2);
    EXPECT_EQ(ChargeFicConst(pf, "mod.dmi", 7, h), -1);
    EXPECT_EQ(ChargeFicConst(pf, "", 1, h), -1);
    // The thermal file of kinds 6 and 10 goes into its own slot.
    EXPECT_EQ(ChargeFicConst(pf, "TH.DTH", 6, h), 2);
    EXPECT_EQ(dta.Dth.nb, 2);
    EXPECT_EQ(dta.Dma.nb, 0);
    // A general file without records: −1.
    TDtaCons other;
    pf.DtaCons = &other;
    EXPECT_EQ(ChargeFicConst(pf, "absent.dug", 1, h), -1);
    EXPECT_EQ(ChargeFicConst(pf, "absent.dmi", 2, h), 0);
}

// The record count alone answers as the full read does, whether the slot is
// empty, holds the file (asked with the same text or another letter case) or
// holds another file, which is then read in its place.
TEST_F(DeviceFiles, TheRecordCountAloneLoadsAsTheFullReadDoes)
{
    ASSERT_TRUE(dir.Write("one.dug", std::vector<TTypDIS>{Breaker("ONE1", 3, 1)}));
    struct Case {
        const char* file;
        int kind;
        int count;
    } cases[] = {
        {"gen.dug", 1, 2}, {"gen.dug", 1, 2}, {"GEN.DUG", 17, 2}, {"one.dug", 1, 1}, {"gen.dug", 1, 2},
        {"mod.dmi", 3, 2}, {"mod.dmi", 7, -1}, {"", 1, -1},       {"TH.DTH", 6, 2},  {"absent.dmi", 2, 0},
    };
    TDtaCons full;
    TProtFiles other = pf;
    other.DtaCons = &full;
    const QString kept = QStringLiteral("gen.dug");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TEnTeteDis h;
        EXPECT_EQ(ChargeFicConstCount(pf, QString::fromLatin1(c.file), c.kind), c.count);
        EXPECT_EQ(ChargeFicConst(other, QString::fromLatin1(c.file), c.kind, h), c.count);
        EXPECT_EQ(ChargeFicConstCount(pf, kept, 1), 2) << "the very text kept by the slot";
    }
    EXPECT_EQ(RefInterneDeIndex(dta, 1, 1), "GEN1");
}

TEST_F(DeviceFiles, RecordsByReference)
{
    TTypDIS d;
    TEnTeteDis h;
    struct Case {
        const char* name;
        const char* file;
        int kind;
        const char* ref;
        int position, typeDecl, techno;
    } cases[] = {
        {"general file readings", "gen.dug", 1, "gen1", 1, 4, 17},
        {"trimmed reference", "gen.dug", 17, "GEN2", 2, 2, 1},
        {"modular file unchanged", "mod.dmi", 2, " gen1 ", 1, 3, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetTypDisByRef(pf, c.file, c.kind, false, d, h, c.ref), c.position) << c.name;
        EXPECT_EQ(d.TypeDecl, c.typeDecl) << c.name;
        EXPECT_EQ(d.Technologie, c.techno) << c.name;
        // Not a DC battery: factor 1, settings unchanged.
        EXPECT_EQ(d.SurclassCrCC, 1.0f) << c.name;
        EXPECT_EQ(d.IrmgMin, 500) << c.name;
        EXPECT_EQ(d.TDeclench, 30) << c.name;
        EXPECT_EQ(d.Tolerance_CC, 20) << c.name;
    }
    EXPECT_EQ(coefs.CoefI2tA, 2.0f);
    EXPECT_EQ(coefs.CoefIcrX, 3.0f);
    // Not found: zeroed but for the factor and the delay.
    EXPECT_EQ(GetTypDisByRef(pf, "gen.dug", 1, false, d, h, "NONE"), -1);
    EXPECT_EQ(d.SurclassCrCC, 1.0f);
    EXPECT_EQ(d.TDeclench, 30);
    EXPECT_EQ(d.Calibre, 0);
    EXPECT_EQ(d.RefInterne.text(), "");
    EXPECT_EQ(GetTypDisByRef(pf, "gen.dug", 1, false, d, h, ""), -1);
    EXPECT_EQ(GetTypDisByRef(pf, "gen.dug", 11, false, d, h, "GEN1"), -1);
}

// A look-up by reference gives the same record, or the same cleared one,
// whatever the caller's record held before; the header it hands is the one
// the loaded slot holds.
TEST_F(DeviceFiles, ARecordByReferenceOwesNothingToWhatItReplaces)
{
    const struct {
        const char* file;
        int kind;
        const char* ref;
        int position;
    } cases[] = {
        {"gen.dug", 1, "gen1", 1}, {"mod.dmi", 2, " gen1 ", 1}, {"gen.dug", 1, "NONE", -1},
        {"gen.dug", 1, "", -1},    {"gen.dug", 11, "GEN1", -1}, {"", 1, "GEN1", -1},
        {"absent.dmi", 2, "GEN1", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.file << " " << c.kind << " '" << c.ref << "'");
        TTypDIS fromZero{}, fromNoise;
        std::memset(static_cast<void*>(&fromNoise), 0x5A, sizeof fromNoise);
        TEnTeteDis h1, h2;
        EXPECT_EQ(GetTypDisByRef(pf, c.file, c.kind, true, fromZero, h1, c.ref), c.position);
        EXPECT_EQ(GetTypDisByRef(pf, c.file, c.kind, true, fromNoise, h2, c.ref), c.position);
        EXPECT_EQ(std::memcmp(&fromZero, &fromNoise, sizeof fromZero), 0);
        EXPECT_EQ(fromZero.Calibre > 0, c.position > 0);
        QString loaded;
        TEnTeteDis held;
        if (c.position > 0) {
            ASSERT_GT(GetEnteteFicCharge(dta, c.kind, loaded, held, c.file), 0);
            EXPECT_NE(WriteEnTeteDis(held), WriteEnTeteDis(TEnTeteDis{}));
            EXPECT_EQ(WriteEnTeteDis(h2), WriteEnTeteDis(held));
            TEnTeteDis viaLoad;
            EXPECT_GT(ChargeFicConst(pf, c.file, c.kind, viaLoad), 0);
            EXPECT_EQ(WriteEnTeteDis(viaLoad), WriteEnTeteDis(held));
        }
    }
}

TEST_F(DeviceFiles, DirectCurrentBatteryRaisesTheShortCircuitSettings)
{
    pf.SourceCCBatterie = true;
    TTypDIS d;
    TEnTeteDis h;
    EXPECT_EQ(GetTypDisByRef(pf, "mod.dmi", 2, false, d, h, "GEN1"), 1);
    EXPECT_FLOAT_EQ(d.SurclassCrCC, 1.5f);
    EXPECT_DOUBLE_EQ(d.IrmgMin, 750);
    EXPECT_DOUBLE_EQ(d.IrmgMax, 1500);
    EXPECT_EQ(d.Tolerance_CC, 10);
}

TEST_F(DeviceFiles, PositionsAndSwitches)
{
    TTypDIS d;
    TEnTeteDis h;
    EXPECT_EQ(GetTypDisByIndex(pf, "gen.dug", 1, d, h, 2), 2);
    EXPECT_EQ(d.RefInterne.text(), " Gen2 ");
    EXPECT_EQ(GetTypDisByIndex(pf, "gen.dug", 1, d, h, 3), -1);
    EXPECT_EQ(IndexOfRefProt(1, dta, "gen2"), 2);
    EXPECT_EQ(IndexOfRefProt(1, dta, "   "), -1);
    EXPECT_EQ(IndexOfRefProt(11, dta, "gen2"), -1);
    EXPECT_EQ(RefInterneDeIndex(dta, 1, 2), "GEN2");
    // A record of the loaded file as it stands (no reading of the general file).
    TTypDIS raw;
    raw.Calibre = -1;
    EXPECT_TRUE(LitDisjParIndex("gen.dug", dta, 1, raw, h, 1));
    EXPECT_EQ(raw.RefInterne.text(), "GEN1");
    EXPECT_EQ(raw.Technologie, 7);
    EXPECT_EQ(h.Fabricant, "DIZI");
    for (int index : {0, 3}) {
        raw.Calibre = -1;
        EXPECT_FALSE(LitDisjParIndex("gen.dug", dta, 1, raw, h, index)) << index;
        EXPECT_EQ(raw.Calibre, -1);
    }
    EXPECT_FALSE(LitDisjParIndex("", dta, 1, raw, h, 1));
    EXPECT_FALSE(LitDisjParIndex("gen.dug", dta, 7, raw, h, 1));
    TTypInter sw;
    EXPECT_EQ(GetTypInterByRef(pf, "int.itr", 11, sw, h, "int40"), 1);
    EXPECT_EQ(sw.Calibre, 40);
    EXPECT_EQ(GetTypInterByRef(pf, "int.itr", 11, sw, h, "INT63"), -1);
    EXPECT_EQ(sw.Calibre, 0);
    EXPECT_EQ(ChargeFicInter(pf, "absent.itr", 11, h), -1);
    EXPECT_EQ(ChargeFicInter(pf, "int.itr", 7, h), -1);
}

TEST_F(DeviceFiles, HeadersFromTheCatalogueLists)
{
    TFicConst fic(dir.Path(), dir.Path());
    pf.FicConst = &fic;
    TEnTeteDis h;
    EXPECT_TRUE(ChercheFicConst(pf, "GEN.dug", 1, h));
    EXPECT_EQ(h.Fabricant, "DIZI");
    // No list for the kind (no .fsb file): false, an empty header.
    EXPECT_FALSE(ChercheFicConst(pf, "x.fsb", 7, h));
    EXPECT_EQ(h.FormatType, -1);
    EXPECT_FALSE(ChercheFicConst(pf, "gen.dug", 15, h));
    // Listed kind, unlisted file: read from the folder when it is there.
    ASSERT_TRUE(WriteCatalogueFile(dir.Path() + "nouveau.dug", DeviceHeader(".dug"), {}));
    EXPECT_TRUE(ChercheFicConst(pf, "nouveau.dug", 1, h));
    EXPECT_EQ(h.Fabricant, "DIZI");
    EXPECT_TRUE(ChercheFicConst(pf, "../nouveau.dug", 1, h));
    EXPECT_EQ(h.FormatType, -1);
    // Without the lists: the file's own header, false for a file not there.
    pf.FicConst = nullptr;
    EXPECT_TRUE(ChercheFicConst(pf, "nouveau.dug", 1, h));
    EXPECT_EQ(h.Fabricant, "DIZI");
    EXPECT_FALSE(ChercheFicConst(pf, "absent.dug", 1, h));
    EXPECT_FALSE(ChercheFicConst(pf, "../nouveau.dug", 1, h));
}

TEST_F(DeviceFiles, ReferencesBeyondAsciiCompareWithoutCase)
{
    ASSERT_TRUE(dir.Write("acc.dmi", std::vector<TTypDIS>{Breaker("Gén3"), Breaker("GEN3")}));
    TTypDIS d;
    TEnTeteDis h;
    EXPECT_EQ(GetTypDisByRef(pf, "acc.dmi", 2, false, d, h, QString::fromUtf8(" GÉN3")), 1);
    EXPECT_EQ(GetTypDisByRef(pf, "acc.dmi", 2, false, d, h, "gen3\t"), 2);
    EXPECT_EQ(IndexOfRefProt(2, dta, QString::fromUtf8("gÉn3")), 1);
    EXPECT_EQ(IndexOfRefProt(2, dta, "GEN"), -1);
}

// While a run's scope is open the references are found through an index of
// the slot; each answer must be the one of the scan without a scope, through
// files of the same count read in turn into the same slot, a file edited on
// disk and read again, twins and a reference beyond ASCII.
TEST_F(DeviceFiles, ReferencesFoundInAScopeFollowTheFilesReadAgain)
{
    ASSERT_TRUE(dir.Write("rev.dug", std::vector<TTypDIS>{Breaker("GEN2"), Breaker("GEN1")}));
    struct Step {
        const char* what;
        const char* file;
        std::vector<TTypDIS> written; // the file as written first, when not empty
        const char* ref;
        int position;
    };
    const std::vector<Step> steps{
        {"first look-up", "gen.dug", {}, "gen2", 2},
        {"another file of the same count", "rev.dug", {}, "gen2", 1},
        {"the first file again", "gen.dug", {}, " GEN2", 2},
        {"the file edited on disk", "rev.dug", {Breaker("X"), Breaker("gen2"), Breaker("GEN2")}, "Gen2", 2},
        {"edited again, same count", "gen.dug", {Breaker("GEN1"), Breaker("GEN2"), Breaker("gen2")}, "gen2", 2},
        {"and read once more", "rev.dug", {}, "x", 1},
        {"unknown", "rev.dug", {}, "NONE", -1},
        {"a reference beyond ASCII in the file", "gen.dug", {Breaker("Gén3"), Breaker("GEN3")}, "gen3", 2},
    };
    const TRefIndexScope scope;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (!step.written.empty()) {
            ASSERT_TRUE(dir.Write(step.file, step.written));
            dta.Dis.Fic.clear(); // read again at the next asking
        }
        TTypDIS d;
        TEnTeteDis h;
        EXPECT_EQ(GetTypDisByRef(pf, step.file, 1, false, d, h, step.ref), step.position);
        EXPECT_EQ(IndexOfRefProt(1, dta, step.ref), step.position);
        if (step.position > 0) {
            EXPECT_TRUE(SameRefInterne(d.RefInterne.text(), step.ref));
        }
    }
}

TEST_F(DeviceFiles, FittingTheStepNumbersFillsEmptyPrimaryTables)
{
    TTypDIS b = Breaker("E1");
    b.NoCransLRiFin = 5;
    b.NoCranCRI = 3;
    b.NoCranCRiFin = 4;
    ASSERT_TRUE(dir.Write("steps.dmt", std::vector<TTypDIS>{b}));
    TTypDIS d;
    TEnTeteDis h;
    ASSERT_EQ(GetTypDisByRef(pf, "steps.dmt", 5, false, d, h, "E1"), 1);
    EXPECT_EQ(d.NoCranLRI, 0);
    EXPECT_EQ(d.NoCransLRiFin, 5);
    ASSERT_EQ(GetTypDisByRef(pf, "steps.dmt", 5, true, d, h, "E1"), 1);
    EXPECT_EQ(d.NoCranLRI, 5);
    EXPECT_EQ(d.NoCransLRiFin, 0);
    EXPECT_EQ(d.NoCranCRI, 3); // a primary table given stays with its fine one
    EXPECT_EQ(d.NoCranCRiFin, 4);
}
