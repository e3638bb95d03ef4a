// The paste of upstream data copied from a board into a supply, and the
// exchange file that carries them.
#include "circuits/tests/circuit_fixture.h"

#include "sources/source.h"
#include "sources/upstream_paste.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <limits>

namespace fer::circuittest {
namespace {

// Pastes the loop impedances, voltages and currents recorded at a board into a supply and checks
// what its FData then holds. The fixture gives the window a normal and a backup supply with known
// starting values. Record() builds a valid record whose loops all differ, so an expected figure
// shows which field it came from. The tests alter that record one point at a time, pass it in
// memory or through the exchange file, and none asks for a calculation: the values read are those
// the paste leaves.
class UpstreamPaste : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        window->FNormale = TSource::CreateNormale(window.get());
        window->FSecours = TSource::CreateSecours(window.get());
        TRecSource& s = src().FData;
        s.Repere.setText("SOURCE");
        s.NameNorme.setText("C1510002");
        // The three figures agree: 50 % of 400 A is 200 A. The same ratio later turns a pasted 630
        // A into 315 A and 800 A into 400 A.
        s.RatioIn = 50;
        s.INTransfo = 400;
        s.InConso = 200;
    }
    TSource& src() { return *window->FNormale; }
    // A board of 400 V TN-S, its normal loops 1..13 mΩ, backup loops 0.
    static TRecupDonTab Record()
    {
        // Zeroed first, so the backup loops stay at 0, which the paste reads as no backup values.
        TRecupDonTab r{};
        // The thirteen loop values of the normal side, 1 to 13 mΩ, in their order.
        for (int i = 0; i < 13; ++i) {
            const float v = float(i + 1) / 1000;
            // Written by byte offset, so the thirteen floats must stay the first fields of the
            // record, in order and without gaps. A field added before them or moved among them
            // shifts every figure expected below.
            std::memcpy(reinterpret_cast<unsigned char*>(&r) + 4 * i, &v, sizeof v);
        }
        // The minimum reactances lie outside that run of thirteen and are set by name, carrying on
        // at 14 to 16 mΩ.
        r.XPhNeMin_N = 0.014f;
        r.X0PhPe_N = 0.015f;
        r.X0PhTe_N = 0.016f;
        // A mode or a voltage left at zero would make the record invalid, as the spoiled cases
        // further down show.
        r.ModeTab = 1;
        r.ContenuTab = TContenu::tc3PNT;
        r.TabNeutre = 3;
        r.UsTab = 400;
        r.U0Tab = 420;
        r.DeltaU_N = 1.5f;
        r.INTransfo = 630;
        r.NameNormeSrc.setText("C1510002");
        return r;
    }
};

TEST_F(UpstreamPaste, TheSupplyTakesTheBoardsLoopsForced)
{
    const TRecupDonTab rec = Record();
    ASSERT_TRUE(src().CollerDonnees(&rec));
    const TRecSource& s = src().FData;
    EXPECT_TRUE(s.ImpedGforce);
    EXPECT_TRUE(s.ARecalculer);
    // The voltages differ on purpose, 400 and 420 V, so that a swap of the two would show.
    EXPECT_EQ(s.UTransfo, 400);
    EXPECT_EQ(s.UaVide, 420);
    EXPECT_EQ(s.Schema, 3);
    EXPECT_FLOAT_EQ(s.R0PhPhG, 0.001f);
    // The board's 3 mΩ is halved by the paste, 1.5 mΩ, while the phase-to-phase reactance goes in
    // unchanged.
    EXPECT_FLOAT_EQ(s.XPhG, 0.003f / 2);
    EXPECT_FLOAT_EQ(s.XPhPhG, 0.004f);
    EXPECT_FLOAT_EQ(s.R0PhNG, 0.005f);
    EXPECT_FLOAT_EQ(s.XPhNGMin, 0.014f);
    EXPECT_FLOAT_EQ(s.R0PhPeG, 0.008f);
    EXPECT_FLOAT_EQ(s.XPhPeMinG, 0.015f);
    EXPECT_FLOAT_EQ(s.DuOrigine, 1.5f);
    EXPECT_FLOAT_EQ(s.INTransfo, 630);
    EXPECT_FLOAT_EQ(s.InConso, 315);
}

TEST_F(UpstreamPaste, CasesOfContentsSidesAndEarth)
{
    // Phase and neutral: the phase-to-phase loops are not taken, and cleared.
    TRecupDonTab rec = Record();
    rec.ContenuTab = TContenu::tcPNT;
    // A leftover from earlier data. The copy skips this field for phase and neutral, so it reads 0
    // only if the paste erases the old loops first.
    src().FData.R0PhPhG = 9;
    ASSERT_TRUE(src().CollerDonnees(&rec));
    EXPECT_EQ(src().FData.R0PhPhG, 0);
    EXPECT_FLOAT_EQ(src().FData.R0PhNG, 0.005f);
    // The backup supply without backup values takes the normal ones.
    TSource& s = *window->FSecours;
    rec = Record();
    ASSERT_TRUE(s.CollerDonnees(&rec));
    EXPECT_FLOAT_EQ(s.FData.R0PhPhG, 0.001f);
    // This R1 value above zero is what switches the paste to the backup side; R0PhPh_S alone would
    // not.
    rec.R1PhPh_S = 0.1f;
    rec.R0PhPh_S = 0.2f;
    rec.DeltaU_S = 3;
    ASSERT_TRUE(s.CollerDonnees(&rec));
    EXPECT_FLOAT_EQ(s.FData.R0PhPhG, 0.2f);
    EXPECT_FLOAT_EQ(s.FData.DuOrigine, 3);
    // An earth network: bare copper, the PE loops are the earth loops.
    rec = Record();
    // With these contents the PE loops are copied first, 8 and 15 mΩ, then replaced by the earth
    // loops, 11 and 16 mΩ.
    rec.ReseauTerre_Oui = true;
    ASSERT_TRUE(src().CollerDonnees(&rec));
    EXPECT_EQ(int(src().FData.ReseauTerre.TypeResTerre), 2);
    EXPECT_FLOAT_EQ(src().FData.R0PhPeG, 0.011f);
    EXPECT_FLOAT_EQ(src().FData.XPhPeMinG, 0.016f);
    // No current in the record: the supply keeps its own.
    rec = Record();
    rec.INTransfo = 0;
    // Set again because the pastes above left 630 A and 315 A here.
    src().FData.INTransfo = 400;
    src().FData.InConso = 200;
    ASSERT_TRUE(src().CollerDonnees(&rec));
    EXPECT_FLOAT_EQ(src().FData.INTransfo, 400);
    EXPECT_FLOAT_EQ(src().FData.InConso, 200);
}

TEST_F(UpstreamPaste, TheExchangeFileIsCheckedBeforeAnythingChanges)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("CRCE_IKT");
    const TRecupDonTab good = Record();
    ASSERT_TRUE(EcritEchangeRX(good, file));
    // The record has one fixed length on disk; the lengths tried at the end are one byte to either
    // side of it.
    EXPECT_EQ(QFile(file).size(), 2341);
    EXPECT_EQ(QFile(file).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther), QFileDevice::Permissions{});
    TRecupDonTab back{};
    ASSERT_TRUE(LitEchangeRX(back, file));
    EXPECT_EQ(std::memcmp(&back, &good, sizeof good), 0);

    struct Case {
        const char* name;
        void (*spoil)(TRecupDonTab&);
    };
    const Case cases[] = {
        {"NaN loop", [](TRecupDonTab& r) { r.R1PhNe_N = std::numeric_limits<float>::quiet_NaN(); }},
        {"infinite current", [](TRecupDonTab& r) { r.INTransfo = std::numeric_limits<float>::infinity(); }},
        {"contents 12", [](TRecupDonTab& r) { r.ContenuTab = TContenu(12); }},
        {"earthing 9", [](TRecupDonTab& r) { r.TabNeutre = 9; }},
        {"mode 0", [](TRecupDonTab& r) { r.ModeTab = 0; }},
        {"no voltage", [](TRecupDonTab& r) { r.UsTab = 0; }},
        {"UPS power NaN", [](TRecupDonTab& r) { r.DataASIN.ASI_Puissance = std::numeric_limits<float>::quiet_NaN(); }},
    };
    // Taken before the loop and compared byte for byte after it, so a refused record that had
    // changed even one field of FData would be noticed.
    const TRecSource before = src().FData;
    for (const Case& c : cases) {
        TRecupDonTab bad = Record();
        c.spoil(bad);
        EXPECT_FALSE(EchangeRXValide(bad)) << c.name;
        EXPECT_FALSE(src().CollerDonnees(&bad)) << c.name;
        // Writing succeeds even for a spoiled record: the check belongs to the reading side, which
        // must refuse it on the next line.
        ASSERT_TRUE(EcritEchangeRX(bad, file));
        EXPECT_FALSE(LitEchangeRX(back, file)) << c.name;
    }
    EXPECT_EQ(std::memcmp(&before, &src().FData, sizeof before), 0) << "nothing pasted";
    // A short or a long file is refused.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2340, '\0'));
    f.close();
    EXPECT_FALSE(LitEchangeRX(back, file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2342, '\0'));
    f.close();
    EXPECT_FALSE(LitEchangeRX(back, file));
    EXPECT_FALSE(LitEchangeRX(back, dir.filePath("absent")));
}

TEST_F(UpstreamPaste, AStandardNameThatIsNoPlainNameIsNotTaken)
{
    // A path, a separator, an empty name, a leading dot and fourteen characters where twelve are
    // allowed.
    for (const char* name : {"../../etc/x", "C15/100", "", ".hidden", "A2345678901234"}) {
        TRecupDonTab rec = Record();
        rec.NameNormeSrc.setText(name);
        // A refused name does not refuse the paste: the rest of the record is taken and the supply
        // keeps its own standard.
        ASSERT_TRUE(src().CollerDonnees(&rec)) << name;
        EXPECT_EQ(src().FData.NameNorme.text(), "C1510002") << name;
    }
    EXPECT_TRUE(NomNormeSimple("C1510002"));
    EXPECT_TRUE(NomNormeSimple("IEC_60364-5"));
}

TEST_F(UpstreamPaste, CurrentsOnlyRecord)
{
    TRecupDonTabIk ik{};
    ik.Ik2Ik3Max = 20000;
    ik.Ik1Max = 15000;
    ik.IfTableau = 8000;
    ik.INTransfo = 800;
    // Unlike the full record, which a NaN makes invalid, this one is accepted and the bad figure
    // alone becomes 0.
    ik.nSecHT = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(src().CollerDonneesIk(ik));
    EXPECT_FLOAT_EQ(src().FData.ICCMaxG, 20000);
    EXPECT_FLOAT_EQ(src().FData.ICCMaxMonoG, 15000);
    EXPECT_FLOAT_EQ(src().FData.IDG, 8000);
    EXPECT_FLOAT_EQ(src().FData.InConso, 400);
    EXPECT_EQ(src().FData.nSecHT, 0) << "no NaN enters the record";
    EXPECT_TRUE(src().FData.ARecalculer);
}

} // namespace
} // namespace fer::circuittest
