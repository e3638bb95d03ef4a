// The data of a breaker for one circuit from its catalogue record, and the
// derated rating of a device in its board.
#include "catalogues/catalogue_header.h"
#include "catalogues/dta_cons.h"
#include "catalogues/record_edit.h"
#include "device_file_fixture.h"
#include "platform/dataset/real48.h"
#include "protection/breaker_data.h"
#include "protection/breaker_file_walk.h"
#include "protection/derated_rating.h"
#include "protection/device_files.h"

#include <QStringList>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::testing;

namespace {

constexpr double kNudge = 1 + 1e-7;

// A C-curve 50 A modular breaker with values at 230 V and 400 V.
TTypDIS Modular(const char* ref = "DZC50")
{
    TTypDIS d{};
    d.RefInterne.setText(ref);
    d.RefCoupure.setText("DZC");
    d.Technologie = 2;
    d.Calibre = 50;
    for (int t = 1; t <= 11; ++t)
        d.CalibreDec.set(t, 50 - 2 * (t - 3));
    d.IrThMin = 50;
    d.IrmgMin = 250;
    d.IrmgMax = 500;
    d.TypeDecl = 3;
    d.Tolerance_CC = 20;
    d.TDeclench = 0;
    d.PdcNom.set(3, 10);
    d.PdcNom.set(4, 6);
    d.PdcIT.set(4, 3);
    d.PdF.set(4, 10.2f);
    d.Icn = 6;
    d.Icu1TN.set(3, 6);
    d.Poles.set(4, Bool8{1});
    d.Poles.set(6, Bool8{1});
    d.PU = 0x12345;
    return d;
}

TBreakerDataEnv Env()
{
    TBreakerDataEnv env;
    env.HasNormalSupply = true;
    env.HasUpstream = true;
    env.SchemaAmont = 3;
    return env;
}

TDonDisjCir Map(const TTypDIS& d, int colNom, int colTemp = 3, TBreakerDataEnv env = Env(),
                TContenu contenu = TContenu::tc3PNT, int col1TN = 0, const QString& code = "DIZI")
{
    TDonDisjCir out;
    EXPECT_TRUE(TypDis2DonDisjCir(env, code, d, out, colNom, 4, colTemp, contenu, true, col1TN));
    return out;
}

bool AllZero(const TDonDisjCir& d)
{
    const auto* p = reinterpret_cast<const unsigned char*>(&d);
    for (std::size_t i = 0; i < sizeof d; ++i)
        if (p[i])
            return false;
    return true;
}

} // namespace

// The texts of a reference field are its text() and the same trimmed, kept
// by a scope or not: the same bytes asked again, a field edited in place, a
// field whose length byte is beyond its capacity, code page 1252 letters and
// spaces (a no-break space is trimmed, an ellipsis is not), before and after
// the scope closes.
TEST(BreakerData, TheTextsOfAReferenceFieldAreItsText)
{
    const auto field = [](std::initializer_list<unsigned char> bytes, int len = -1) {
        ShortString<25> f;
        std::memset(&f, 0, sizeof f);
        int n = 0;
        for (unsigned char b : bytes)
            f.bytes[n++] = char(b);
        f.len = std::uint8_t(len < 0 ? n : len);
        return f;
    };
    std::vector<ShortString<25>> fields{
        field({'D', 'Z', 'C', '1', '6'}),
        field({' ', 'd', 'z', 0xE9, ' ', '\t'}),
        field({0xA0, 'A', 0xA0}),
        field({0x85, 'B', 0x85}),
        field({}),
        field({'R', 'E', 'F', 'X', 'Y', 'Z', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D',
               'E', 'F', 'G', 'H', 'I'},
              200),
    };
    fields.push_back(fields[0]);
    fields.back().bytes[4] = '0'; // the same field edited: DZC10
    const auto check = [&](const char* when) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const TRefTexts t = BreakerRefTexts(fields[i]);
            EXPECT_EQ(t.Text, fields[i].text()) << when << " " << i;
            EXPECT_EQ(t.Trimmed, fields[i].text().trimmed()) << when << " " << i;
        }
    };
    check("without a scope");
    {
        const TBreakerDataScope scope;
        check("first asking");
        check("asked again");
        fields[0].bytes[0] = 'X';
        fields[1].len = 2;
        check("edited in place");
        EXPECT_EQ(BreakerRefTexts(fields[0]).Text, QStringLiteral("XZC16"));
        EXPECT_EQ(BreakerRefTexts(fields[1]).Text, QStringLiteral(" d"));
        EXPECT_EQ(BreakerRefTexts(fields[5]).Text.size(), 25);
        // One place holding a text, then another of the same length, then the first again.
        for (const char* text : {"DZC16", "DZC10", "DZC16", " DZC1", "DZC1"}) {
            fields[0].setText(QString::fromLatin1(text));
            EXPECT_EQ(BreakerRefTexts(fields[0]).Text, QString::fromLatin1(text));
            EXPECT_EQ(BreakerRefTexts(fields[0]).Trimmed, QString::fromLatin1(text).trimmed());
        }
        fields[0] = field({'X', 'Z', 'C', '1', '6'});
        // What the scope keeps stays where it is while more is kept.
        const TRefTexts& first = BreakerRefTexts(fields[0]);
        for (int i = 0; i < 500; ++i) {
            ShortString<25> other;
            other.setText(QStringLiteral("R%1").arg(i));
            EXPECT_EQ(BreakerRefTexts(other).Text, other.text());
        }
        EXPECT_EQ(first.Text, QStringLiteral("XZC16"));
        // Texts that begin alike, asked for in turn.
        for (int round = 0; round < 3; ++round)
            for (const char* text : {"DZC1600A", "DZC1600B", "DZC1600", "DZC1600A ", "DZC16", "DZC1600B"}) {
                ShortString<25> alike;
                alike.setText(QString::fromLatin1(text));
                EXPECT_EQ(BreakerRefTexts(alike).Text, QString::fromLatin1(text));
                EXPECT_EQ(BreakerRefTexts(alike).Trimmed, QString::fromLatin1(text).trimmed());
            }
    }
    check("after the scope");
    // A scope opened again keeps its own texts from the start.
    for (int run = 0; run < 3; ++run) {
        const TBreakerDataScope again;
        check("in a scope opened again");
        check("asked again in it");
    }
}

TEST(BreakerData, MapsTheVoltageColumnAndNudgesTheCapacities)
{
    const TDonDisjCir d = Map(Modular(), 4);
    EXPECT_EQ(d.RefInterne.text(), "DZC50");
    EXPECT_EQ(d.CodeConstr.text(), "DIZI");
    EXPECT_DOUBLE_EQ(d.PdcNom, 6 * kNudge);
    EXPECT_DOUBLE_EQ(d.PdcNomUo, 10 * kNudge); // column 3 below 415 V
    EXPECT_FLOAT_EQ(d.PdF, float(10.2f * kNudge));
    EXPECT_DOUBLE_EQ(d.PdcIT, 255 * kNudge); // outside IT the one-pole capacity never limits
    EXPECT_DOUBLE_EQ(d.Icu2P2DSqrt3, 6 * kNudge); // no value above 415 V: the catalogue Icn
    EXPECT_EQ(d.TDeclench, 30);
    EXPECT_EQ(d.TypeDecl, 3); // a modular breaker keeps its trip type
    EXPECT_FLOAT_EQ(d.SurclassCrCC, 1);
    EXPECT_EQ(d.Tolerance_ACMin, 20);
    EXPECT_EQ(d.TolCrDCMin, 0);
    EXPECT_EQ(d.Poles.at(4), 1);
    EXPECT_EQ(d.Poles.at(1), 0);
    EXPECT_EQ(d.PU, 0x2345);
    EXPECT_DOUBLE_EQ(d.Pdc1TN, 0);
}

TEST(BreakerData, ColumnZeroLeavesTheCapacitiesButKeepsIcn)
{
    const TDonDisjCir d = Map(Modular(), 0);
    EXPECT_EQ(d.PdcNom, 0);
    EXPECT_EQ(d.PdcNomUo, 0);
    EXPECT_EQ(d.PdF, 0);
    EXPECT_EQ(d.Icu2P2DSqrt3, 0);
    EXPECT_FLOAT_EQ(d.Icn, 6);
}

TEST(BreakerData, NeighbourColumnsOfTheCapacities)
{
    TTypDIS r = Modular();
    r.PdcNom.set(7, 4);
    r.PdcNom.set(8, 2);
    EXPECT_DOUBLE_EQ(Map(r, 8).PdcNomUo, 4 * kNudge);
    EXPECT_DOUBLE_EQ(Map(r, 7).PdcNomUo, 4 * kNudge);
    EXPECT_DOUBLE_EQ(Map(r, 3).Icu2P2DSqrt3, 6 * kNudge); // the 415 V value
    EXPECT_DOUBLE_EQ(Map(r, 4).Icu2P2DSqrt3, 2 * kNudge); // columns from 415 V look at 1000 V
    r.Icn = 0;
    r.PdcNom.set(8, 0);
    EXPECT_DOUBLE_EQ(Map(r, 4).Icu2P2DSqrt3, 3 * kNudge); // half its own capacity
    EXPECT_DOUBLE_EQ(Map(r, 2).PdcNomUo, 0);              // nothing at 60 V: its own
}

TEST(BreakerData, OnePoleCapacityInIT)
{
    TBreakerDataEnv it = Env();
    it.SchemaAmont = 1;
    TTypDIS r = Modular();
    EXPECT_DOUBLE_EQ(Map(r, 4, 3, it).PdcIT, 3 * kNudge);
    r.AptCoup1P.set(4, 1);
    EXPECT_DOUBLE_EQ(Map(r, 4, 3, it).PdcIT, 0.6 * kNudge); // 1.2 × 500 / 1000
    r.AptCoup1P.set(4, 0);
    r.PdcIT.set(4, 0);
    EXPECT_DOUBLE_EQ(GetPdcIT(it, 4, 3, r, TContenu::tc3PNT), 10); // the fallback column
    EXPECT_DOUBLE_EQ(GetPdcIT(it, 4, 0, r, TContenu::tc3PNT), 0);
    // A phase-neutral circuit reads the column of √3 × 240 V = 415 V.
    r.PdcIT.set(4, 2.5);
    EXPECT_DOUBLE_EQ(GetPdcIT(it, 3, 0, r, TContenu::tcPN), 2.5);
    it.HasUpstream = false;
    EXPECT_DOUBLE_EQ(GetPdcIT(it, 4, 3, r, TContenu::tc3PNT), 0);
}

TEST(BreakerData, TemperatureColumnTakesTheNextValueThatExists)
{
    TTypDIS r = Modular();
    r.CalibreDec.set(5, 0);
    r.CalibreDec.set(6, 0);
    EXPECT_DOUBLE_EQ(Map(r, 4, 5).CalibreDec, r.CalibreDec.at(7));
    EXPECT_DOUBLE_EQ(Map(r, 4, 0).CalibreDec, r.CalibreDec.at(1));
    EXPECT_DOUBLE_EQ(Map(r, 4, 12).CalibreDec, 0);
    const double values[] = {0, 0, 3};
    EXPECT_FLOAT_EQ(FirstPositiveValue(values, 2, 1), 3);
    EXPECT_FLOAT_EQ(FirstPositiveValue(values, 1, 1), 0);
}

TEST(BreakerData, GeneralBreakerRules)
{
    TTypDIS r = Modular("DZM100");
    r.Technologie = 7;
    r.Calibre = 100;
    r.CalibreDec.set(3, 90);
    r.IrThMin = 40;
    r.SurclassCrCC = 1.5f;
    const TDonDisjCir d = Map(r, 4);
    EXPECT_EQ(d.Technologie, 17);
    EXPECT_EQ(d.TypeDecl, 4);
    EXPECT_DOUBLE_EQ(d.IrThMin, 40 * 90.0 / 100);
    EXPECT_DOUBLE_EQ(d.IrmgMax, 500); // the factor holds only on a battery supply

    TBreakerDataEnv battery = Env();
    battery.NatSourceNormal = 8;
    r.TolCrCC = 5;
    const TDonDisjCir b = Map(r, 4, 3, battery);
    EXPECT_FLOAT_EQ(b.SurclassCrCC, 1.5f);
    EXPECT_DOUBLE_EQ(b.IrmgMax, 750);
    EXPECT_EQ(b.Tolerance_CC, 5);
    EXPECT_EQ(b.TolCrDCMin, 5);
    EXPECT_EQ(b.Tolerance_ACMin, 0);
}

TEST(BreakerData, LegManufacturerCodeKeysTheTwoPoleCapacity)
{
    TTypDIS r = Modular();
    r.Icn = 4.5f;
    // The nudged capacity, nudged once more.
    EXPECT_DOUBLE_EQ(Map(r, 4, 3, Env(), TContenu::tc3PNT, 0, "leg").Icu2P2DSqrt3, 6 * kNudge * kNudge);
    r.Poles.set(2, Bool8{1});
    EXPECT_DOUBLE_EQ(Map(r, 4, 3, Env(), TContenu::tc3PNT, 0, "LEG").Icu2P2DSqrt3, double(4.5f) * kNudge);
}

TEST(BreakerData, OnePoleTNColumn)
{
    EXPECT_DOUBLE_EQ(Map(Modular(), 4, 3, Env(), TContenu::tc3PNT, 3).Pdc1TN, 6 * kNudge);
}

TEST(BreakerData, AFailedMappingLeavesNothingHalfFilled)
{
    TTypDIS r = Modular("BAD");
    r.Technologie = 1;
    r.Calibre = 0;
    TDonDisjCir out;
    EXPECT_FALSE(TypDis2DonDisjCir(Env(), "DIZI", r, out, 4, 4, 3, TContenu::tc3PNT, true, 0));
    EXPECT_TRUE(AllZero(out));
    EXPECT_FALSE(TypDis2DonDisjCir(Env(), "DIZI", Modular(), out, 9, 4, 3, TContenu::tc3PNT, true, 0));
    EXPECT_TRUE(AllZero(out));
}

class BreakerFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.Write("mod.dmi", std::vector<TTypDIS>{Modular("DZC40"), Modular("DZC50")}));
        TTypDIS open = Modular("DZO800");
        open.Technologie = 7;
        ASSERT_TRUE(dir.Write("gen.dug", std::vector<TTypDIS>{Modular("DZM100"), open}));
        pf.DtaCons = &dta;
        pf.RepBase = dir.Path();
        env = Env();
        env.Files = &pf;
        env.LogError = [this](const QString& t) { log << t; };
        options.LocTetaProtPdj = 3;
        options.LocTetaProtDis = 3;
    }

    TDonDisjCir Get(const QString& file, int no, int kind, const QString& ref = {}, int colNom = 4)
    {
        TDonDisjCir out;
        std::memset(static_cast<void*>(&out), 0x5A, sizeof out);
        GetDonDisjCir(env, file, no, kind, colNom, 4, out, options, TContenu::tc3PNT, ref, false, 0);
        return out;
    }

    // Record `no` of mod.dmi as the slot holds it, converted afresh for the
    // walks' inputs (voltage columns 4, no steps).
    TDonDisjCir FreshModular(int no)
    {
        TDonDisjCir out;
        std::memset(static_cast<void*>(&out), 0, sizeof out);
        const TEnTeteDis* header = nullptr;
        if (const TTypDIS* dis = DisjParIndex("mod.dmi", dta, 2, no, header))
            TypDis2DonDisjCir(env, QString(), *dis, out, 4, 4, options.LocTetaProtPdj, TContenu::tc3PNT, true, 0);
        return out;
    }

    // Record `no` of mod.dmi changed in memory.
    void EditModular(int no, const std::function<void(TTypDIS&)>& change)
    {
        if (TTypDIS* dis = EditRecord(dta.Pdj, no))
            change(*dis);
        else
            ADD_FAILURE() << "record " << no << " not loaded";
    }

    DeviceFolder dir;
    TDtaCons dta;
    TProtFiles pf;
    TBreakerDataEnv env;
    TTabOptions options{};
    QStringList log;
};

TEST_F(BreakerFile, ByNumberAndByReference)
{
    EXPECT_EQ(Get("mod.dmi", 2, 2).RefInterne.text(), "DZC50");
    EXPECT_EQ(Get("mod.dmi", 0, 3, " dzc40 ").RefInterne.text(), "DZC40");
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(BreakerFile, WhatIsNotFoundIsAllZero)
{
    EXPECT_TRUE(AllZero(Get("mod.dmi", 3, 2)));
    EXPECT_TRUE(AllZero(Get("mod.dmi", 0, 2, "NONE")));
    EXPECT_TRUE(AllZero(Get("mod.dmi", 0, 2)));
    EXPECT_TRUE(AllZero(Get("missing.dmi", 1, 2)));
    EXPECT_TRUE(AllZero(Get("mod.dmi", 1, 7)));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(BreakerFile, ARecordThatCannotBeMappedIsNotFoundAndLogged)
{
    EXPECT_TRUE(AllZero(Get("mod.dmi", 2, 2, {}, 9)));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains("DZC50"));
}

TEST_F(BreakerFile, OlderFileDeviceOfTechnology17)
{
    EXPECT_EQ(GetDisjDoc(env, "gen.dug", 1, 4, 4, TContenu::tc3PNT, "DZO800", 3, 3), 17);
    EXPECT_EQ(GetDisjDoc(env, "gen.dug", 1, 4, 4, TContenu::tc3PNT, "DZM100", 3, 3), 1);
    EXPECT_EQ(GetDisjDoc(env, "mod.dmi", 2, 4, 4, TContenu::tc3PNT, "DZC50", 3, 3), 2);
}

// Under a scope a conversion may be copied from an earlier one: whatever
// changed in between (the record in memory, a column, the supply, the
// temperature column), each must still equal the conversion made afresh.
TEST_F(BreakerFile, UnderAScopeEveryConversionEqualsOneMadeAfresh)
{
    const auto fresh = [this](int no, int kind, int colNom) {
        const TEnTeteDis* header = nullptr;
        const TTypDIS* dis = DisjParIndex("mod.dmi", dta, kind, no, header);
        TDonDisjCir out;
        if (!dis) {
            ADD_FAILURE() << "record " << no << " not loaded";
            return out;
        }
        TypDis2DonDisjCir(env, QString(), *dis, out, colNom, 4, options.LocTetaProtPdj, TContenu::tc3PNT, true, 0);
        return out;
    };
    const auto edit = [this](int no, const std::function<void(TTypDIS&)>& change) {
        const TEnTeteDis* header = nullptr;
        if (const TTypDIS* dis = DisjParIndex("mod.dmi", dta, 2, no, header))
            change(const_cast<TTypDIS&>(*dis));
    };
    struct Step {
        const char* what;
        std::function<void()> before;
        int no;
        int colNom;
    };
    const std::vector<Step> steps{
        {"first conversion", [] {}, 2, 4},
        {"the same again", [] {}, 2, 4},
        {"the other record", [] {}, 1, 4},
        {"another voltage column", [] {}, 2, 3},
        {"an IT supply upstream", [this] { env.SchemaAmont = 1; }, 2, 4},
        {"a battery supply", [this] { env.NatSourceNormal = 8; }, 2, 4},
        {"another temperature column", [this] { options.LocTetaProtPdj = 5; }, 2, 4},
        {"no upstream data", [this] { env.HasUpstream = false; }, 2, 4},
        {"the record edited in memory", [&] { edit(2, [](TTypDIS& d) { d.Calibre = 40, d.PdcNom.set(4, 8); }); }, 2, 4},
        {"many input sets, then the first again",
         [&] {
             for (int col = 1; col <= 8; ++col)
                 Get("mod.dmi", 2, 2, {}, col);
         },
         2, 4},
    };
    const TBreakerDataScope scope;
    for (const Step& step : steps) {
        step.before();
        const TDonDisjCir got = Get("mod.dmi", step.no, 2, {}, step.colNom); // loads the file first
        const TDonDisjCir expected = fresh(step.no, 2, step.colNom);
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << step.what;
    }
    EXPECT_TRUE(log.isEmpty());
    // A record that cannot be converted is logged at every asking, kept or not.
    EXPECT_TRUE(AllZero(Get("mod.dmi", 2, 2, {}, 9)));
    EXPECT_TRUE(AllZero(Get("mod.dmi", 2, 2, {}, 9)));
    EXPECT_EQ(log.size(), 2);
}

// A walk of the file keeps its conversions in one table while a scope is
// open: whatever changed in between (the record in memory, the file on disk
// read again into the same slot under the same name), each answer must equal
// the conversion made afresh from the record the slot holds.
TEST_F(BreakerFile, AWalkOfTheFileAnswersAsConversionsMadeAfresh)
{
    const QString name = QStringLiteral("mod.dmi");
    const auto fresh = [this](int no) { return FreshModular(no); };
    const auto edit = [this](int no, const std::function<void(TTypDIS&)>& change) { EditModular(no, change); };
    TTypDIS larger = Modular("DZC63");
    larger.Calibre = 63;
    struct Step {
        const char* what;
        std::function<void()> before;
        int no;
    };
    const std::vector<Step> steps{
        {"first asking", [] {}, 2},
        {"the other record", [] {}, 1},
        {"the first again", [] {}, 2},
        {"an IT supply upstream", [this] { env.SchemaAmont = 1; }, 2},
        {"no normal supply", [this] { env.HasNormalSupply = false, env.NatSourceNormal = 8; }, 1},
        {"the record edited in memory", [&] { edit(2, [](TTypDIS& d) { d.Calibre = 40, d.PdcNom.set(4, 8); }); }, 2},
        {"the file rewritten and read again under the same name",
         [&] {
             ASSERT_TRUE(dir.Write(name, std::vector<TTypDIS>{larger, Modular("DZC25")}));
             dta.Pdj.Fic.clear();
             ASSERT_EQ(ChargeFicConstCount(pf, name, 2), 2);
         },
         1},
        {"beyond the file", [] {}, 3},
        {"none before the first", [] {}, 0},
    };
    const TBreakerDataScope scope;
    TBreakerFileWalk walk(env, name, 2, 4, 4, options, TContenu::tc3PNT, false, 0);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.before();
        const TDonDisjCir got = walk.At(step.no);
        const TDonDisjCir expected = fresh(step.no);
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0);
    }
    EXPECT_DOUBLE_EQ(walk.At(1).Calibre, 63);
    EXPECT_TRUE(log.isEmpty());
    // A record that cannot be converted is logged at every asking, kept or not.
    TBreakerFileWalk unreadable(env, name, 2, 9, 4, options, TContenu::tc3PNT, false, 0);
    EXPECT_TRUE(AllZero(unreadable.At(2)));
    EXPECT_TRUE(AllZero(unreadable.At(2)));
    EXPECT_EQ(log.size(), 2);
}

// While its table is kept (same inputs all along), the walk sees every record
// edited in memory, whichever record was asked for in between, and keeps
// answering as a conversion made afresh.
TEST_F(BreakerFile, AWalkConvertsAfreshTheRecordsEditedInMemory)
{
    const QString name = QStringLiteral("mod.dmi");
    const auto fresh = [this](int no) { return FreshModular(no); };
    const auto edit = [this](int no, const std::function<void(TTypDIS&)>& change) { EditModular(no, change); };
    struct Step {
        const char* what;
        std::function<void()> before;
        int no;
        double calibre;
    };
    const std::vector<Step> steps{
        {"first asking", [] {}, 2, 50},
        {"the other record", [] {}, 1, 50},
        {"the first edited", [&] { edit(2, [](TTypDIS& d) { d.Calibre = 63, d.PdcNom.set(4, 8); }); }, 2, 63},
        {"the other edited, this one asked first", [&] { edit(1, [](TTypDIS& d) { d.Calibre = 32; }); }, 2, 63},
        {"then the edited one", [] {}, 1, 32},
        {"an edit that changes nothing", [&] { edit(1, [](TTypDIS&) {}); }, 1, 32},
        {"asked again", [] {}, 2, 63},
    };
    const TBreakerDataScope scope;
    TBreakerFileWalk walk(env, name, 2, 4, 4, options, TContenu::tc3PNT, false, 0);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.before();
        const TDonDisjCir got = walk.At(step.no);
        EXPECT_TRUE(walk.ReferenceTexts()) << "the walk's table was not kept";
        const TDonDisjCir expected = fresh(step.no);
        EXPECT_DOUBLE_EQ(got.Calibre, step.calibre);
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0);
    }
    EXPECT_TRUE(log.isEmpty());
}

// The reference texts a walk hands with its answer are those of the answer
// itself: a record edited in memory brings its new texts, and an answer
// converted afresh (no scope) has none kept.
TEST_F(BreakerFile, AWalkHandsTheReferenceTextsOfItsAnswer)
{
    const QString name = QStringLiteral("mod.dmi");
    {
        const TBreakerDataScope scope;
        TBreakerFileWalk walk(env, name, 2, 4, 4, options, TContenu::tc3PNT, false, 0);
        const auto texts = [&](int no) -> std::pair<QString, QString> {
            const TDonDisjCir& d = walk.At(no);
            const TRefTexts* t = walk.ReferenceTexts();
            if (!t) {
                ADD_FAILURE() << "no texts for record " << no;
                return {};
            }
            EXPECT_EQ(t->Text, d.RefInterne.text());
            return {t->Text, t->Trimmed};
        };
        EXPECT_EQ(texts(2).second, "DZC50");
        EXPECT_EQ(texts(1).second, "DZC40");
        EXPECT_EQ(texts(2).second, "DZC50");
        EditRecord(dta.Pdj, 2)->RefInterne.setText(" DZQ7 ");
        EXPECT_EQ(texts(2), std::make_pair(QStringLiteral(" DZQ7 "), QStringLiteral("DZQ7")));
        EXPECT_EQ(texts(1).second, "DZC40");
        walk.At(3);
        EXPECT_EQ(walk.ReferenceTexts(), nullptr);
    }
    TBreakerFileWalk unkept(env, name, 2, 4, 4, options, TContenu::tc3PNT, false, 0);
    EXPECT_EQ(unkept.At(1).RefInterne.text(), "DZC40");
    EXPECT_EQ(unkept.ReferenceTexts(), nullptr);
}

// Without a scope the walk converts at every asking, as GetDonDisjCir does.
TEST_F(BreakerFile, AWalkWithoutAScopeConvertsAtEveryAsking)
{
    TBreakerFileWalk walk(env, QStringLiteral("mod.dmi"), 2, 4, 4, options, TContenu::tc3PNT, false, 0);
    const TDonDisjCir before = walk.At(2);
    EXPECT_EQ(before.RefInterne.text(), "DZC50");
    const TEnTeteDis* header = nullptr;
    const_cast<TTypDIS*>(DisjParIndex("mod.dmi", dta, 2, 2, header))->Calibre = 32;
    EXPECT_DOUBLE_EQ(walk.At(2).Calibre, 32);
    EXPECT_TRUE(AllZero(TBreakerFileWalk(env, QStringLiteral("missing.dmi"), 2, 4, 4, options, TContenu::tc3PNT,
                                         false, 0)
                            .At(1)));
}

// Passing over refused records gives back the first one At must be asked
// for: one not converted yet, one edited in memory since, one that cannot be
// read (At logs it), one not refused; none passed over without a scope.
TEST_F(BreakerFile, AWalkPassesOverOnlyKeptConversionsItsTestRefuses)
{
    const QString name = QStringLiteral("band.dmi");
    std::vector<TTypDIS> records;
    for (const double in : {10.0, 16.0, 20.0, 25.0}) {
        TTypDIS d = Modular("DZB");
        d.Calibre = in;
        d.Icn = float(in / 4);
        records.push_back(d);
    }
    ASSERT_TRUE(dir.Write(name, records));
    ASSERT_EQ(ChargeFicConstCount(pf, name, 2), 4);
    int asked = 0;
    const auto below = [&asked](double limit) {
        return [&asked, limit](const TDonDisjCir& d) { return ++asked, d.Calibre < limit; };
    };
    // Nothing passed over from the first record, none handed.
    const auto passesNothing = [&below](TBreakerFileWalk& w, double limit) {
        float icn = 0;
        bool icnSet = false;
        const TDonDisjCir* kept = nullptr;
        EXPECT_EQ(w.FirstNotRefused(1, 4, below(limit), icn, icnSet, kept), 1);
        EXPECT_FALSE(icnSet);
        EXPECT_EQ(kept, nullptr);
    };
    struct Step {
        const char* what;
        std::function<void(TBreakerFileWalk&)> before;
        int from, to;
        double limit;
        int first; // the number handed back
        float icn; // 0: none passed over with a rating
        int asked;
        double kept; // the rating of the answer handed for it, 0 none
    };
    const auto nothing = [](TBreakerFileWalk&) {};
    const std::vector<Step> steps{
        {"nothing converted yet", nothing, 1, 4, 100, 1, 0, 0, 0},
        {"all converted: beyond the last",
         [](TBreakerFileWalk& w) {
             for (int n = 1; n <= 4; ++n)
                 w.At(n);
         },
         1, 4, 100, 5, 6.25f, 4, 0},
        {"stops at the first not refused", nothing, 1, 4, 16, 2, 2.5f, 2, 16},
        {"from a later one", nothing, 3, 4, 100, 5, 6.25f, 2, 0},
        {"up to an earlier one", nothing, 1, 2, 100, 3, 4, 2, 0},
        {"from beyond the file", nothing, 6, 9, 100, 6, 0, 0, 0},
        {"the first not refused at once", nothing, 3, 4, 20, 3, 0, 1, 20},
        {"a record edited in memory since",
         [this](TBreakerFileWalk&) {
             TTypDIS* d = EditRecord(dta.Pdj, 4);
             d->Calibre = 30, d->Icn = 7.5f;
         },
         3, 4, 100, 4, 5, 1, 0},
        {"edited, then asked for", [](TBreakerFileWalk& w) { w.At(4); }, 3, 4, 100, 5, 7.5f, 2, 0},
        {"an edit that changes nothing", [this](TBreakerFileWalk&) { EditRecord(dta.Pdj, 3); }, 3, 4, 100, 5, 7.5f,
         2, 0},
        {"the edited one not refused", nothing, 4, 4, 30, 4, 0, 1, 30},
    };
    {
        const TBreakerDataScope scope;
        TBreakerFileWalk walk(env, name, 2, 4, 4, options, TContenu::tc3PNT, false, 0);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.before(walk);
            asked = 0;
            float icn = 0;
            bool icnSet = false;
            const TDonDisjCir* kept = nullptr;
            EXPECT_EQ(walk.FirstNotRefused(step.from, step.to, below(step.limit), icn, icnSet, kept), step.first);
            EXPECT_EQ(icnSet, step.icn > 0);
            EXPECT_EQ(icn, step.icn);
            EXPECT_EQ(asked, step.asked);
            EXPECT_EQ(kept ? kept->Calibre : 0, step.kept);
            if (kept) {
                // As At answers for that record, with its texts.
                const TDonDisjCir copy = *kept;
                ASSERT_TRUE(walk.ReferenceTexts());
                EXPECT_EQ(walk.ReferenceTexts()->Text, copy.RefInterne.text());
                EXPECT_EQ(std::memcmp(&copy, &walk.At(step.first), sizeof copy), 0);
            }
        }
        // Records that cannot be converted (a voltage column beyond the table) are left to At, which logs them.
        TBreakerFileWalk unreadable(env, name, 2, 9, 4, options, TContenu::tc3PNT, false, 0);
        EXPECT_TRUE(AllZero(unreadable.At(1)));
        passesNothing(unreadable, 100);
        EXPECT_EQ(log.size(), 1);
    }
    TBreakerFileWalk unkept(env, name, 2, 4, 4, options, TContenu::tc3PNT, false, 0);
    for (int n = 1; n <= 4; ++n)
        unkept.At(n);
    passesNothing(unkept, 0);
}

TEST(DeratedRating, ByKind)
{
    TTypDIS r = Modular();
    r.CalibreDec.set(4, 0); // nothing at 35 °C
    TTabOptions o{};
    o.LocTetaProtDis = 4;
    o.LocTetaProtPdj = 3;
    o.LocDeclasstTh = 0.9f;
    EXPECT_FLOAT_EQ(GetCalibreDeclasse(nullptr, 0, 1, o, r, 50, 0, 0, 0), float(r.CalibreDec.at(5)));
    EXPECT_FLOAT_EQ(GetCalibreDeclasse(nullptr, 0, 2, o, r, 50, 0, 0, 0), float(r.CalibreDec.at(3)));
    EXPECT_FLOAT_EQ(GetCalibreDeclasse(nullptr, 0, 7, o, r, 0, 32, 0, 0.9), 29);
    EXPECT_FLOAT_EQ(GetCalibreDeclasse(nullptr, 0, 7, o, r, 0, 46, 0, 0.75), 34); // 34.5, half to even
    EXPECT_FLOAT_EQ(GetCalibreDeclasse(nullptr, 0, 6, o, r, 0, 0, 40, 0), 36);    // no relay: previous × factor
    EXPECT_FLOAT_EQ(GetCalibreDeclasse(nullptr, 0, 10, o, r, 63, 0, 0, 0), 63);
    EXPECT_FLOAT_EQ(GetCalibreDeclasse(nullptr, 0, 11, o, r, 63, 0, 0, 0), 0);
    EXPECT_FLOAT_EQ(GetCalibreDeclasse(nullptr, 0, 15, o, r, 63, 0, 0, 0), 0);
    EXPECT_FLOAT_EQ(GetCalibreDeclasse(nullptr, 0, 21, o, r, 63, 0, 0, 0), -1);
    TTypDIS none{};
    EXPECT_FLOAT_EQ(GetCalibreDeclasse(nullptr, 0, 1, o, none, 50, 0, 0, 0), 0);
}

TEST(DeratedRating, ThermalRelayOfTheLoadedFile)
{
    TDtaCons dta;
    TypDth relay{};
    platform::doubleToReal48(24.6, relay.Iemax.bytes);
    dta.Dth.Assign({relay});
    TTabOptions o{};
    o.LocDeclasstTh = 0.5f;
    const TTypDIS r{};
    EXPECT_FLOAT_EQ(GetCalibreDeclasse(&dta, 1, 6, o, r, 0, 0, 40, 0), 12.5f); // 25 × 0.5
    EXPECT_FLOAT_EQ(GetCalibreDeclasse(&dta, 2, 6, o, r, 0, 0, 40, 0), -1);    // beyond the file
}
