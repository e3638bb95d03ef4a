// The fire-reaction class of a circuit's cable on the sheet, on the shipped
// sample's DIZI catalogue (XLPE-1KV: classes 4 and 5).
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "catalogues/fer_cables.h"
#include "circuitsheet/cable_fire_class.h"
#include "circuitsheet/circuit_form_model.h"

namespace fer::test {
namespace {

struct CableFireClass : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        if (HasFatalFailure())
            return;
        Open("Exemple");
        c4 = Read(QStringLiteral("C4"));
        c4.CableCodeConstTKR.setText(QStringLiteral("DIZI"));
        TFerCables::RelitFerCables(doc.get(), QStringLiteral("DIZI"), QStringLiteral("C4"));
        c4.DataResult.EtatCir = 0;
        no = doc->Circuits().IndexOf(QStringLiteral("C4"));
    }
    std::unique_ptr<TCirFormModel> Sheet(const TRecCir& rec)
    {
        auto m = std::make_unique<TCirFormModel>(*doc);
        m->FirstInit(rec, no, false);
        m->FModified = false;
        return m;
    }
    TRecCir c4{};
    int no = 0;
};

TEST_F(CableFireClass, AClassOutsideTheDatabaseIsForcedAndReleasingTakesTheFamilysFirst)
{
    TRecCir c = c4;
    c.DataSais.TypCable.setText(QStringLiteral("XLPE-1KV"));
    c.CodeCPRCable = 5;
    c.CodeCPRCableForce = false;
    auto m = Sheet(c);
    ASSERT_EQ(m->RecCir.DataSais.TypCable.text(), "XLPE-1KV");
    EXPECT_FALSE(ClasseCPREditable(*m));
    EXPECT_FALSE(SetClasseCPR(*m, 5)) << "the same class";
    // A class the database does not list for the family: forced.
    ASSERT_TRUE(SetClasseCPR(*m, 6));
    EXPECT_EQ(m->RecCir.CodeCPRCable, 6);
    EXPECT_TRUE(m->RecCir.CodeCPRCableForce);
    EXPECT_TRUE(ClasseCPREditable(*m));
    EXPECT_TRUE(m->FModified);
    // Released: the family's first class, no longer forced.
    ASSERT_TRUE(SetClasseCPRForce(*m, false));
    EXPECT_EQ(m->RecCir.CodeCPRCable, 4);
    EXPECT_FALSE(m->RecCir.CodeCPRCableForce);
    EXPECT_FALSE(SetClasseCPRForce(*m, false)) << "already released";
    // A listed class is the cable's own.
    ASSERT_TRUE(SetClasseCPR(*m, 5));
    EXPECT_FALSE(m->RecCir.CodeCPRCableForce);
    // Forcing keeps the class.
    ASSERT_TRUE(SetClasseCPRForce(*m, true));
    EXPECT_EQ(m->RecCir.CodeCPRCable, 5);
    EXPECT_TRUE(m->RecCir.CodeCPRCableForce);
}

TEST_F(CableFireClass, ALockedCircuitKeepsItsClass)
{
    TRecCir c = c4;
    c.CodeCPRCable = 5;
    c.DataSais.Verrou = true;
    auto m = Sheet(c);
    EXPECT_FALSE(SetClasseCPR(*m, 6));
    EXPECT_FALSE(SetClasseCPRForce(*m, true));
    EXPECT_EQ(m->RecCir.CodeCPRCable, 5);
    EXPECT_FALSE(m->RecCir.CodeCPRCableForce);
}

} // namespace
} // namespace fer::test
