// A breaker described by the costing tool is found again in the loaded
// manufacturer file: families without regard to case, ratings exactly.
#include "device_file_fixture.h"
#include "platform/testing/test_application.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/mdi_child.h"
#include "protection/list_name_value.h"
#include "protection/tkr_import.h"

#include <gtest/gtest.h>

using namespace fer;
using namespace fer::testing;

namespace {

// The two records of the file differ in reference and rating alone, so the rating has to decide
// between them. The rest of the record is zeroed, which leaves the other pole arrangements unset.
TTypDIS Breaker(const char* ref, double rating)
{
    TTypDIS d{};
    d.RefInterne.setText(ref);
    d.RefCoupure.setText("NSX100");
    d.RefDecl.setText("TM-D");
    d.RefDR.setText("");
    d.Technologie = 1;
    d.CaliBlocCoupure = 100;
    d.Calibre = rating;
    d.Poles.set(4, Bool8{1}); // 3P3D
    return d;
}

struct TkrImport : ::testing::Test {
    void SetUp() override
    {
        platform::test_support::app();
        doc = std::make_unique<TMDIChild>();
        doc->SetLogDial(&log);
        ASSERT_TRUE(dir.Write("nsx.dug", std::vector<TTypDIS>{Breaker("NSX63", 63), Breaker("NSX80", 80)}));
        pf.DtaCons = &dta;
        pf.RepBase = dir.Path();
    }
    // The trip unit is passed as "tm-d" while the records hold "TM-D", so each call that succeeds
    // also relies on the comparison without case. The 100 equals the records' CaliBlocCoupure.
    QString Import(int kind, const char* famCoupure, double calibre, int poleCode = 4)
    {
        return ImporteProtTKR(*doc, pf, poles, QStringLiteral("C1"), QStringLiteral("nsx.dug"), kind,
                              QLatin1String(famCoupure), QStringLiteral("tm-d"), QString(), 100, calibre, poleCode);
    }
    DeviceFolder dir;
    TDtaCons dta;
    TProtFiles pf;
    TLogDial log;
    // Declared after the log, so it is destroyed first: the document was given a plain pointer to
    // the log and must not outlive it.
    std::unique_ptr<TMDIChild> doc;
    // Codes in the order of the arrangement flags.
    TListNameValue poles{QStringLiteral("1=1P1D\n2=2P1D\n3=2P2D\n4=3P3D\n5=4P3D\n6=4P4D"), 1};
};

} // namespace

TEST_F(TkrImport, TheMatchingRecordGivesItsReference)
{
    // NSX63 comes first in the file and shares the family, so this also shows that the search goes
    // on past a wrong rating.
    EXPECT_EQ(Import(1, "nsx100", 80), QStringLiteral("NSX80"));
    EXPECT_EQ(doc->FRecCan.IErrDon, 0);
}

TEST_F(TkrImport, AnythingElseIsRefusedWithItsFault)
{
    // The call that succeeds is kind 1, NSX100, 80 A, arrangement 4. Each row departs from it in
    // one value, so the refusal can be put down to that value.
    const struct {
        const char* name;
        int kind;
        const char* famCoupure;
        // Has to stay a double: as a float, 80.0000001 would round to 80 and match the record.
        double calibre;
        int pole;
    } cases[] = {
        {"rating off in its last decimal", 1, "NSX100", 80.0000001, 4},
        {"another family", 1, "NSX160", 80, 4},
        {"arrangement not on the record", 1, "NSX100", 80, 6},
        {"a fuse kind", 7, "NSX100", 80, 4},
        {"a kind of another technology", 2, "NSX100", 80, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc->FRecCan.IErrDon = 0;
        EXPECT_TRUE(Import(c.kind, c.famCoupure, c.calibre, c.pole).isEmpty());
        EXPECT_EQ(doc->FRecCan.IErrDon, 51);
        EXPECT_TRUE(log.Lines().join(QString()).contains(
            QStringLiteral("La protection sélectionnée dans le TKR comporte des caractéristiques incorrectes")))
            << log.Lines().join(QLatin1Char('\n')).toStdString();
    }
}

TEST(TkrImportResidualCurrent, AnEmptyRequestAlwaysPassesAndAFixedSensitivityCoversItsCode)
{
    RangeArray<Bool8, 1, 4> ddr{};
    // No flag is set on this record, yet a request left at its defaults passes.
    EXPECT_TRUE(VerifDDRImport(ddr, 3, 0, 0, {}));
    // 30 mA asked (code 3) on a record with the fixed 30 mA flag.
    ddr.set(2, Bool8{1});
    // The code of a request is not the flag's position: code 3 is met by flag 2 here, and code 5
    // by flag 3 below.
    EXPECT_TRUE(VerifDDRImport(ddr, 3, 0, 0, {false, 30, 3}));
    // An adjustable request within the record's range, at the flag's position.
    RangeArray<Bool8, 1, 4> adjustable{};
    adjustable.set(3, Bool8{1});
    // 100 lies between 30 and 300 and passes, 1000 lies above. The last call has a sensitivity
    // within the range but no flag, and fails too: both conditions are needed.
    EXPECT_TRUE(VerifDDRImport(adjustable, 3, 300, 30, {false, 100, 5}));
    EXPECT_FALSE(VerifDDRImport(adjustable, 3, 300, 30, {false, 1000, 5}));
    EXPECT_FALSE(VerifDDRImport(RangeArray<Bool8, 1, 4>{}, 3, 300, 30, {false, 100, 5}));
}
