// The admissible-current and design-standard families of the flat interface.
#include <gtest/gtest.h>

#include <cstring>

#include "kelvra/qve_elec_basic_tools.h"
#include "kelvra/qve_iz_sizing.h"
#include "kelvrawrap/izs_functions.h"

namespace {

// Drives the flat sizing and design-standard functions through their handles, as a caller would,
// and checks return codes and outputs. The sizing path is to create an engine for a standard, load
// a data block, run the sizing and read a block back. Where the outputs do not show what was
// loaded, a test looks at the sizing object behind the handle. Null and destroyed handles are
// tried as well, since they have to give a defined answer.
constexpr int32_t kOk = 2;
// Expected for a null or destroyed handle, a null block, an unknown block kind and inputs the
// sizing refuses.
constexpr int32_t kInvalid = static_cast<int32_t>(0x800A0005u);
constexpr int32_t kNotImplemented = static_cast<int32_t>(0x80020003u);

// Sizes cross the interface in the encoding of MetricSize, not as plain mm², so expected values go
// through the same conversion.
uint32_t Mm2(double s) { return qv::elec::MetricSize(s); }

// Ties the handle to the test's scope. h is null when the id is not accepted, which the tests
// check themselves.
class Engine {
public:
    explicit Engine(int32_t id) : h(CreateIZSEngineInstance(id)) {}
    ~Engine() { DestroyIZSEngineInstance(h); }
    // Relies on the handle being the address of the sizing object. It gives access to the loaded
    // inputs, which the read-back block does not prove.
    qv::elec::QVIzSizing* object() const { return reinterpret_cast<qv::elec::QVIzSizing*>(h); }
    HIZSEngine h;
};

// A complete kind 3 block that can be sized as it stands; tests change only what they are about.
IZSDataBlock Kind3(double ib, uint16_t method, uint16_t insulation = 16, uint16_t supply = 3)
{
    IZSDataBlock b;
    // Zeroing first leaves flags, imposed values and outputs at 0 unless a test sets them.
    std::memset(&b, 0, sizeof b);
    b.version = 1;
    b.kind = 3;
    b.data.v3.voltage = 400.0;
    b.data.v3.designCurrent = ib;
    b.data.v3.correctionFactor = 1.0;
    b.data.v3.supplyType = supply;
    b.data.v3.wiringSystemType = 2;
    b.data.v3.material = 1;
    b.data.v3.insulation = insulation;
    b.data.v3.methodId = method;
    b.data.v3.layout = 1;
    return b;
}

TEST(IzsFlatInterface, HandlesAndStandards)
{
    EXPECT_EQ(CreateIZSEngineInstance(9999), nullptr);
    EXPECT_EQ(CreateIZSEngineInstance(3001), nullptr); // not a design standard: released again
    DestroyIZSEngineInstance(nullptr);
    // The last id is 1001 with a bit set above the low 16, and it must still give an engine.
    for (int32_t id : {1001, 1012, 1022, 1051, 0x10000 + 1001}) {
        Engine e(id);
        EXPECT_NE(e.h, nullptr) << id;
    }
    // A raw handle instead of Engine, because the test destroys it twice and then goes on using
    // it.
    HIZSEngine h = CreateIZSEngineInstance(1001);
    DestroyIZSEngineInstance(h);
    DestroyIZSEngineInstance(h); // a destroyed handle is ignored
    EXPECT_EQ(IZS_DoIzSizing(h, 1), kInvalid);
    EXPECT_EQ(IZS_GetInstallationMethodIDFromShortName(h, "4"), 0);
}

TEST(IzsFlatInterface, SizingThroughFlatFunctionsChoosesNeighbouringSections)
{
    struct Case {
        int32_t standard;
        const char* method;
        double ib;
        uint32_t size;
    };
    // Cases come in pairs just below and just above a limit, so that an error in the table value
    // or the tolerance changes the size. For 1022 the limit is 15.5 x 1.05 = 16.275 A: 16.274 A
    // keeps 1.5 mm² and 16.285 A moves to 2.5 mm².
    const Case cases[] = {
        {1001, "4", 49.99, Mm2(10)},
        {1001, "4", 50.01, Mm2(16)}, // B1 PVC 3 loaded: 10 mm² 50 A
        {1022, "3", 15.5 * 1.05 - 0.001, Mm2(1.5)},
        {1022, "3", 15.5 * 1.05 + 0.01, Mm2(2.5)}, // B PVC 3, 5 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.standard << " " << c.ib);
        Engine e(c.standard);
        // Method ids belong to a standard, so the id is looked up by short name on the same
        // engine. 0 means not found.
        const uint16_t method = IZS_GetInstallationMethodIDFromShortName(e.h, c.method);
        ASSERT_NE(method, 0);
        IZSDataBlock b = Kind3(c.ib, method);
        ASSERT_EQ(IZS_SetSizingDataValues(e.h, &b), kOk);
        ASSERT_EQ(IZS_DoIzSizing(e.h, 1), kOk);
        IZSDataBlock out;
        std::memset(&out, 0, sizeof out);
        // The caller sets version and kind before reading, because the kind decides where the
        // outputs are placed.
        out.version = 1;
        out.kind = 3;
        ASSERT_EQ(IZS_GetSizingDataValues(e.h, &out), kOk);
        EXPECT_EQ(out.data.v3.size, c.size);
        EXPECT_EQ(out.data.v3.parallelCount, 1);
        // With a correction factor of 1.0 and a single cable the required current is the design
        // current itself.
        EXPECT_DOUBLE_EQ(out.data.v3.requiredIz, c.ib);
        EXPECT_EQ(out.data.v3.section, qv::elec::QVElecBasicTools::SectionFromSize(c.size));
        // Kind 1 and 2 read the same outputs at their own places.
        out.kind = 1;
        ASSERT_EQ(IZS_GetSizingDataValues(e.h, &out), kOk);
        EXPECT_EQ(out.data.v1.size, c.size);
        out.kind = 2;
        ASSERT_EQ(IZS_GetSizingDataValues(e.h, &out), kOk);
        EXPECT_EQ(out.data.v2.size, c.size);
    }
}

TEST(IzsFlatInterface, BlockKindsPlaceTheirFields)
{
    Engine e(1001);
    // Kind 3 with both imposed flags loads both values; the sizing refuses the pair.
    IZSDataBlock b = Kind3(100.0, 4);
    // These fields are filled so that the zero checks after the kind 2 load would reveal a value
    // left over from this one.
    b.data.v3.reserved = 0x12345678u;
    b.data.v3.cableVoltageRange = 2;
    // Of 0xB00 only 0x300 is expected to arrive; bit 0x800 is dropped on loading.
    b.data.v3.flags = 0x300 | 0x800;
    b.data.v3.imposedSize = Mm2(16);
    b.data.v3.imposedCount = 2;
    b.data.v3.tolerance = 55.0;
    ASSERT_EQ(IZS_SetSizingDataValues(e.h, &b), kOk);
    // The reference stays bound to the engine's inputs, so the checks further down see each later
    // load through it.
    const qv::elec::QVIzSizingData& in = *e.object()->GetSizingData();
    EXPECT_EQ(in.flags, 0x300u);
    EXPECT_EQ(in.imposedSize, Mm2(16));
    EXPECT_EQ(in.imposedCount, 2);
    EXPECT_EQ(in.tolerance, 0.0); // flag 0x400 not set
    EXPECT_EQ(in.cableVoltageRange, 2);
    // The pair is refused here and not at loading, which returned kOk.
    EXPECT_EQ(IZS_DoIzSizing(e.h, 1), kInvalid);

    // Kind 2: bounds at 48 and 56; the fields it does not carry stay zero.
    IZSDataBlock b2;
    std::memset(&b2, 0, sizeof b2);
    b2.version = 1;
    b2.kind = 2;
    b2.data.v2.designCurrent = 10.0;
    b2.data.v2.material = 1;
    b2.data.v2.insulation = 16;
    b2.data.v2.methodId = 4;
    // Section bounds are plain mm² values, unlike imposedSize with its encoded size.
    b2.data.v2.minSection = 16.0;
    b2.data.v2.maxSection = 95.0;
    b2.data.v2.minParallelCount = 1;
    ASSERT_EQ(IZS_SetSizingDataValues(e.h, &b2), kOk);
    EXPECT_EQ(in.minSection, 16.0);
    EXPECT_EQ(in.maxSection, 95.0);
    EXPECT_EQ(in.minParallelCount, 1);
    EXPECT_EQ(in.material, 1);
    EXPECT_EQ(in.insulation, 16);
    EXPECT_EQ(in.reserved, 0);
    EXPECT_EQ(in.cableVoltageRange, 0);
    EXPECT_EQ(in.flags, 0u);
    EXPECT_EQ(in.tolerance, 0.0);
    EXPECT_EQ(in.imposedSize, 0u);
    EXPECT_EQ(in.imposedCount, 0);

    // Kind 1: the largest section at 24, the method at 48.
    IZSDataBlock b1;
    std::memset(&b1, 0, sizeof b1);
    b1.version = 1;
    b1.kind = 1;
    b1.data.v1.maxSection = 70.0;
    b1.data.v1.methodId = 7;
    b1.data.v1.layout = 2;
    ASSERT_EQ(IZS_SetSizingDataValues(e.h, &b1), kOk);
    EXPECT_EQ(in.maxSection, 70.0);
    // The 16.0 of the kind 2 load must be gone: a load replaces the inputs and does not merge with
    // them.
    EXPECT_EQ(in.minSection, 0.0);
    EXPECT_EQ(in.methodId, 7);
    EXPECT_EQ(in.layout, 2);

    // Another version succeeds without effect; another kind or a null block is refused.
    IZSDataBlock other = Kind3(5.0, 1);
    other.version = 2;
    EXPECT_EQ(IZS_SetSizingDataValues(e.h, &other), kOk);
    // The ignored block carried method 1, so 7 shows that nothing was taken from it.
    EXPECT_EQ(in.methodId, 7);
    // Back to version 1, so that the refusal comes from the kind alone.
    other.version = 1;
    other.kind = 4;
    EXPECT_EQ(IZS_SetSizingDataValues(e.h, &other), kInvalid);
    EXPECT_EQ(IZS_GetSizingDataValues(e.h, &other), kInvalid);
    EXPECT_EQ(IZS_SetSizingDataValues(e.h, nullptr), kInvalid);
    EXPECT_EQ(IZS_SetSizingDataValues(nullptr, &other), kInvalid);
    EXPECT_EQ(IZS_DoIzSizing(e.h, 3), kInvalid);
    EXPECT_EQ(IZS_DoIzSizing(nullptr, 1), kInvalid);
}

TEST(IzsFlatInterface, ConductorIzAndSingleValues)
{
    Engine e(1001);
    double out = -1.0;
    // Multi-core (a = 2), 16 mm² (b), copper (d), 90 °C (e), method 4 (g), three-phase (h), layout 1 (i).
    EXPECT_EQ(IZS_GetCableConductorIz(e.h, 2, Mm2(16), 0.0, 1, 90.0, 0, 4, 3, 1, 1, &out), kOk);
    EXPECT_EQ(out, 85.0);
    // Reset before a failing call, so that the 0.0 checked afterwards proves the function wrote
    // it.
    out = -1.0;
    EXPECT_EQ(IZS_GetCableConductorIz(e.h, 2, Mm2(16), 0.0, 1, 90.0, 0, 4, 3, 1, 3, &out), kInvalid);
    EXPECT_EQ(out, 0.0);
    out = -1.0;
    EXPECT_EQ(IZS_GetCableConductorIz(nullptr, 2, Mm2(16), 0.0, 1, 90.0, 0, 4, 3, 1, 1, &out), kInvalid);
    EXPECT_EQ(out, 0.0);
    EXPECT_EQ(IZS_GetCableConductorIz(e.h, 2, Mm2(16), 0.0, 1, 90.0, 0, 4, 3, 1, 1, nullptr), kInvalid);
    // Only the argument before the output pointer varies in these calls: 1 succeeds, 3 is invalid
    // and 2 has a code of its own.
    EXPECT_EQ(IZS_GetCableConductorIz(e.h, 2, Mm2(16), 0.0, 1, 90.0, 0, 4, 3, 1, 2, &out),
              static_cast<int32_t>(0x800A00CAu));

    // Neither value may change, which shows that the getters leave their outputs alone.
    uint16_t u = 7;
    double d = 7.0;
    // The null handle gets the same code as a live one, so the answer does not depend on the
    // handle. The cast gives both list elements one type, which the loop needs.
    for (HIZSEngine h : {e.h, static_cast<HIZSEngine>(nullptr)}) {
        EXPECT_EQ(IZS_SetSizingDataValue_uint16(h, 1, 1), kNotImplemented);
        EXPECT_EQ(IZS_SetSizingDataValue_double(h, 1, 1.0), kNotImplemented);
        EXPECT_EQ(IZS_GetSizingDataValue_uint16(h, 1, &u), kNotImplemented);
        EXPECT_EQ(IZS_GetSizingDataValue_double(h, 1, &d), kNotImplemented);
    }
    EXPECT_EQ(u, 7);
    EXPECT_EQ(d, 7.0);
}

TEST(EidsgnFlatInterface, InstallationMethods)
{
    EXPECT_EQ(EIDSGN_STD_GetInstallationMethodType(nullptr, "70"), 0);
    EXPECT_EQ(EIDSGN_STD_GetInstallationMethodIDFromShortName(nullptr, "70"), 0);
    EXPECT_EQ(CreateEIDSGNStandardInstance(1000), nullptr);
    HEIDSGNStandard iec = CreateEIDSGNStandardInstance(1001);
    ASSERT_NE(iec, nullptr);
    // A short name is not the id: "36" has id 25, and names such as "3a" or "UGB" are not even
    // numbers.
    EXPECT_EQ(EIDSGN_STD_GetInstallationMethodIDFromShortName(iec, "36"), 25);
    EXPECT_EQ(EIDSGN_STD_GetInstallationMethodType(iec, "72"), 2);
    EXPECT_EQ(EIDSGN_STD_GetInstallationMethodType(iec, "44"), 1);
    EXPECT_EQ(EIDSGN_STD_GetInstallationMethodType(iec, "80"), 0);
    HEIDSGNStandard nfc = CreateEIDSGNStandardInstance(1022);
    EXPECT_EQ(EIDSGN_STD_GetInstallationMethodIDFromShortName(nfc, "3a"), 4);
    HEIDSGNStandard nec = CreateEIDSGNStandardInstance(1051);
    EXPECT_EQ(EIDSGN_STD_GetInstallationMethodType(nec, "UGB"), 2);
    // A standard of another family answers nothing.
    HEIDSGNStandard af = CreateEIDSGNStandardInstance(3001);
    // This function accepts 3001, which CreateIZSEngineInstance refuses. The check makes sure that
    // the 0 below comes from a live handle and not from a null one.
    ASSERT_NE(af, nullptr);
    EXPECT_EQ(EIDSGN_STD_GetInstallationMethodType(af, "1"), 0);
    for (HEIDSGNStandard h : {iec, nfc, nec, af})
        DestroyEIDSGNStandardInstance(h);
    DestroyEIDSGNStandardInstance(iec); // already destroyed: ignored
    EXPECT_EQ(EIDSGN_STD_GetInstallationMethodType(iec, "72"), 0);
}

} // namespace
