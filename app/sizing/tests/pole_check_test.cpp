// The pole code a circuit's protection keeps once its conductors are sized.
#include "link_fixture.h"

#include "records/rec_cir.h"
#include "sizing/protection_checks.h"
#include "sizing/verification_services.h"

#include <algorithm>
#include <vector>

namespace fer::sizingtest {
namespace {

// Gives each test a clean set of verification services and an unmodified circuit record to copy,
// and counts the warnings that contain a given text.
class PoleCheck : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        ResetVerifServices();
        // Feeder copies this record and not the current one, so changes made to rec by one case of
        // a table never reach the next.
        base = rec;
    }
    void TearDown() override
    {
        // Services are reset on the way out as well as on the way in, so that a replacement made
        // by a test does not last beyond it.
        ResetVerifServices();
        LinkFixture::TearDown();
    }
    // 3P+N+PE in 4 × 16 mm² copper XLPE under a breaker; its neutral forced at
    // 16 mm², too small for a conventional current of 5000 A.
    TRecCir Feeder() const
    {
        TRecCir r = base;
        r.DataSais.CabContenu = TContenu::tc3PNT;
        r.DataSais.Longueur = 40;
        r.DataForc.NBCPH = r.DataForc.NBCN = r.DataForc.NBCPE = 1;
        r.DataForc.SPH = r.DataForc.SN = r.DataForc.SPE = 16;
        // With its section forced, the neutral cannot be enlarged to cure the lack of protection;
        // only another pole code can.
        r.DataForc.SNForce = true;
        return r;
    }
    // Matches a part of the text, so a test can name just the words that tell one warning from
    // another.
    int Messages(const QString& part) const
    {
        return int(std::count_if(shown.begin(), shown.end(), [&](const QString& s) { return s.contains(part); }));
    }
    TRecCir base{};
};

TEST_F(PoleCheck, PolesKeptOnceTheConductorsAreSized)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> list;   // ordered pole list of the circuit
        std::vector<uint8_t> device; // codes the device allows, none: all
        bool forced;
        bool neutralTooSmall;
        int fictive, base;
        int errDon;
        int expected;
        const char* message; // part of the warning, "" none
    };
    // The present code is 5 throughout. With a neutral too small, the order {5, 4, 6, 3} skips 5,
    // which does not protect it, and stops at 4 without looking at 6 or 3. Under a fuse, 4 and 3
    // do not do, so {5, 4, 3} keeps 5 with a warning and {5, 6, 4} gives 6.
    const Case cases[] = {
        {"present code in the list", {5, 4, 6, 3}, {}, false, false, 1, 1, 0, 5, ""},
        {"a too small neutral takes the first code protecting it", {5, 4, 6, 3}, {}, false, true, 1, 1, 0, 4, ""},
        {"the device's codes only", {5, 4, 6, 3}, {3}, false, false, 1, 1, 0, 3, ""},
        {"a forced device keeps its poles and is told", {5, 4, 6, 3}, {}, true, true, 1, 1, 0, 5,
         "Les pôles de la protection du circuit sont peut-être en contradiction"},
        {"nothing fits: the present code stays", {}, {}, false, false, 1, 1, 0, 5, "sont peut-être"},
        {"no pole message under error 51", {}, {}, false, false, 1, 1, 51, 5, ""},
        {"a fuse protects a too small neutral only at half rating", {5, 4, 3}, {}, false, true, 7, 7, 0, 5,
         "sont peut-être"},
        {"... which it may", {5, 6, 4}, {}, false, true, 7, 7, 0, 6, ""},
        {"the upstream protection of a circuit without its own", {}, {}, false, false, 1, 15, 0, 5,
         "Les pôles de la protection amont"},
    };
    for (const Case& c : cases) {
        rec = Feeder();
        rec.CtrlX1.ProtNeutre = 5;
        rec.DataForc.ProtecForce = c.forced;
        rec.DataSais.ProtBase = uint8_t(c.base);
        // The conventional current alone makes the neutral too small: 5000 A is beyond 16 mm²,
        // while 0 A raises no objection.
        rec.CirConformite.I2Prot = c.neutralTooSmall ? 5000.0f : 0.0f;
        can().ProtFictiveCir = uint8_t(c.fictive);
        can().IErrDon = c.errDon;
        can().DefVar.CODE_NORME = 9;
        TChampPoles poles{};
        // Places in the pole list count from 1, hence the shift from the vector's index; places
        // not set stay zero.
        for (size_t i = 0; i < c.list.size(); ++i)
            poles.set(int(i) + 1, c.list[i]);
        // Left without any bit set, this stands for a device that allows every code, not for one
        // that allows none.
        std::bitset<256> device;
        for (const uint8_t d : c.device)
            device.set(d);
        // Warnings pile up across calls, and each case has to count only its own.
        shown.clear();
        EXPECT_EQ(VerifPolesProtection(*window, rec, poles, device, 5), c.expected) << c.what;
        if (*c.message)
            EXPECT_EQ(Messages(QString::fromUtf8(c.message)), 1) << c.what;
        else
            EXPECT_TRUE(shown.empty()) << c.what << ": " << (shown.empty() ? "" : shown[0].toStdString());
    }
}

TEST_F(PoleCheck, PolesChangedWithAForcedNeutralAreTold)
{
    rec = Feeder();
    rec.CtrlX1.ModeChoixProtec = 1;
    // The record holds 4 and the call passes 5 as its last argument. In the table above such a
    // change from 5 to 4 is silent; here the number of neutral conductors is forced too, under
    // mode 1 and standard 96, and the change is told.
    rec.CtrlX1.ProtNeutre = 4;
    rec.DataForc.NBCNForce = true;
    can().DefVar.CODE_NORME = 96; // the standards that always check the poles
    TChampPoles poles{};
    poles.set(1, 4);
    poles.set(2, 5);
    EXPECT_EQ(VerifPolesProtection(*window, rec, poles, {}, 5), 4);
    EXPECT_EQ(Messages("Les pôles de la protection, du circuit, en contradiction avec les caractéristiques de la "
                       "liaison ont été modifiés."),
              1);
}

TEST_F(PoleCheck, PolesLeftAsTheyAreWhereTheStandardAllowsIt)
{
    rec = Feeder();
    rec.CtrlX1.ProtNeutre = 5;
    struct Case {
        int norme;
        bool demiNeutre;
        int mode;
        int typeNeK;
    };
    // An empty list would otherwise end in the "peut-être" warning.
    for (const Case c : {Case{1, true, 0, 0}, Case{9, false, 1, 0}, Case{9, false, 0, 1}}) {
        can().DefVar.CODE_NORME = uint8_t(c.norme);
        can().DefVar.IsDemiNeAutorSansDecl = c.demiNeutre;
        rec.CtrlX1.ModeChoixProtec = uint8_t(c.mode);
        can().TypeNeK = uint8_t(c.typeNeK);
        shown.clear();
        EXPECT_EQ(VerifPolesProtection(*window, rec, TChampPoles{}, {}, 5), 5) << c.norme;
        EXPECT_TRUE(shown.empty()) << c.norme;
    }
}

} // namespace
} // namespace fer::sizingtest
