// A single-pole-and-neutral breaker whose single-phase Icn is below the
// earth-fault current of a TN circuit, held by the two-pole association with
// the upstream breaker of its maker.
#include "calcrules/tests/calc_fixture.h"

#include "calculation/c_amont.h"
#include "document/coordination_tables.h"
#include "protection/pole_arrangements.h"
#include "protection/protection_choice.h"
#include "protection/tests/association_fixture.h"
#include "protection/tests/device_file_fixture.h"
#include "records/rec_tab.h"
#include "services/folders.h"

#include <QFile>
#include <memory>

namespace fer::calctest {
namespace {

#pragma pack(push, 1)
struct [[gnu::packed]] AssoItem {
    std::uint16_t Amont, Aval;
    double IcuAss;
};
#pragma pack(pop)

class OnePoleAssociation : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        saved = Folders().RepBase();
        Folders().SetRepBase(folder.Path());
        TTypDIS d = fer::testing::ModularBreaker("DZP16", "DZP", 16, 2, 10); // 2P1D
        // 10 kA up to 240 V; on two poles at 400 V 6 kA, below the 8 kA earth fault.
        for (int c = 4; c <= 8; ++c)
            d.PdcNom.set(c, 6);
        d.Icn = 6; // single-phase, below the 8 kA earth fault
        d.NoAsso = 3;
        ASSERT_TRUE(folder.Write<TTypDIS>("Dizi.dmi", {d}));
        fer::testing::UpstreamBreakerOfTheSameMaker(*window, "Dizi.dmi", 7);
        window->FAmont->FData.IfMaxA = 8000;
        window->FAmont->FData.UnProtA = 400;
    }
    void TearDown() override
    {
        window->FAmont.reset();
        Folders().SetRepBase(saved);
        CalcFixture::TearDown();
    }
    // The two-pole association at the phase-to-phase voltage.
    void WriteAssociation(double kA)
    {
        QFile table(folder.Path() + "dizi380.cor");
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
        const AssoItem item{7, 3, kA};
        table.write(reinterpret_cast<const char*>(&item), sizeof item);
    }
    QString Choose(TRecCir& rec, bool forced)
    {
        rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabContenu = TContenu::tcPNT;
        rec.DataSais.ProtBase = 2;
        rec.CtrlX1.FicConst.setText("Dizi.dmi");
        rec.CtrlX1.ProtNeutre = pc2P1D;
        rec.CirConformite.ColPdCNominal = rec.CirConformite.ColPdCIT = 3;
        rec.DataResult.IBC = 10;
        rec.DataHors.KSurC = 1;
        rec.IsVerifIcu = true;
        if (forced) {
            rec.DataForc.ProtecForce = true;
            rec.DataForc.RefInterne.setText("DZP16");
            rec.DataForc.ProtFamille1.setText("DZP");
            rec.DataForc.ProtCalibre = 16;
        }
        can().GIkIcuIcmN.IkMax = 5;
        can().GIkIcuIcmN.IfMax = 8;
        TChoixProtArgs a;
        a.PolesPossibles.set(1, pc2P1D);
        a.ProtBase = 2;
        a.IkMax = 5000;
        TRecTab noBoard{};
        double tol = 0;
        return ChoixProtection(*window, a, rec, noBoard, tol);
    }
    fer::testing::DeviceFolder folder;
    QString saved;
};

} // namespace

TEST_F(OnePoleAssociation, TheAssociationHoldsWhatTheSinglePhaseIcnDoesNot)
{
    const struct {
        double associationKA; // 0: no table
        bool forced;
        bool fits;
    } cases[] = {
        {0, false, false},  // 6 kA alone under 8 kA
        {10, false, true},  // the association covers 8 kA
        {7, false, false},  // an association below the fault
        {0, true, false},
        {10, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.associationKA << (c.forced ? " forced" : ""));
        QFile::remove(folder.Path() + "dizi380.cor");
        can().CoordTables.reset(); // a table of the same name stays loaded otherwise
        if (c.associationKA > 0)
            WriteAssociation(c.associationKA);
        shown.clear();
        can().IErrDon = 0;
        TRecCir rec{};
        const QString ref = Choose(rec, c.forced);
        if (c.forced) {
            EXPECT_EQ(ref, "DZP16");
            EXPECT_EQ(can().IErrDon, c.fits ? 0 : 51) << shown.join("\n").toStdString();
        } else {
            EXPECT_EQ(ref, c.fits ? QString("DZP16") : QString()) << shown.join("\n").toStdString();
        }
    }
}

} // namespace fer::calctest
