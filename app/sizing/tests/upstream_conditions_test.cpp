/*
 * Exercises the questions the sizing asks about what lies upstream of a circuit: a UPS on the
 * path, the touch voltage limit, the merged contents of two supplies, the earth fault current, and
 * drives that cause a voltage drop or hold the overload protection. The UPS tests build boards and
 * feeders in the project and walk them by name. The others set the upstream data or a circuit's
 * fields, then read the return value or the messages, which pile up within a test.
 */
#include "verification_fixture.h"

#include "calculation/earth_fault_rules.h"
#include "sizing/upstream_conditions.h"

namespace fer::veriftest {
namespace {

class UpstreamConditions : public VerificationFixture {
protected:
    // Board `rep` fed by circuit `feeder` of board `from` (none: by the supply).
    void AddBoard(const QString& rep, const QString& feeder, const QString& from, bool ups = false)
    {
        TRecTab t = Board(rep, feeder);
        t.HorsData.ASI_Oui = ups;
        Add(t);
        // A board without a feeder gets no circuit, and a walk towards the supply ends there.
        if (!feeder.isEmpty())
            Add(Feeder(feeder, from, rep));
    }
};

TEST_F(UpstreamConditions, NoUpsOnTheSupplyPaths)
{
    AddBoard("TGBT", "", "");
    AddBoard("TD1", "C1", "TGBT");
    AddBoard("TDU", "C2", "TGBT", true);
    AddBoard("TD3", "C3", "TDU");
    EXPECT_TRUE(SansASIAmont(*window, false, 1, "TGBT")) << "fed by the supply directly";
    EXPECT_TRUE(SansASIAmont(*window, false, 1, "TD1"));
    EXPECT_FALSE(SansASIAmont(*window, false, 1, "TD3")) << "a UPS board upstream";
    EXPECT_FALSE(SansASIAmont(*window, false, 1, "TDU")) << "its own walk stops at it";
    // With the second argument true, the starting board's own UPS does not count, and the rest of
    // its path, C2 to TGBT, has none.
    EXPECT_TRUE(SansASIAmont(*window, true, 1, "TDU")) << "a board that holds the UPS itself";
    EXPECT_TRUE(SansASIAmont(*window, false, 0, "TD3")) << "no mode: nothing to walk";
    EXPECT_TRUE(SansASIAmont(*window, false, 3, "TD3")) << "no backup path";
    EXPECT_TRUE(SansASIAmont(*window, false, 1, "NOWHERE")) << "not a distribution: a supply";
}

TEST_F(UpstreamConditions, AWalkThatLoopsEnds)
{
    // TDA is fed from TDB and TDB from TDA, so no supply is ever reached. The walk must give up
    // and answer false, as it does when it finds a UPS.
    AddBoard("TDA", "CA", "TDB");
    AddBoard("TDB", "CB", "TDA");
    QString name = "TDA";
    EXPECT_FALSE(SansASIAmontChemin(*window, name, 1));
    EXPECT_FALSE(SansASIAmont(*window, false, 2, "TDB"));
}

TEST_F(UpstreamConditions, TouchVoltageLimit)
{
    struct Case {
        int code;
        int frequency;
        int16_t u;
        uint8_t ul;
        bool above;
    };
    // Equality is still within the limit, hence the pairs one volt apart: UL 1 is 50 V a.c., 2 is
    // 25 V a.c., 3 is 120 V d.c. and 4 is 60 V d.c. A limit for the other kind of current counts
    // as exceeded even at a low voltage, as 24 V at 50 Hz against 120 V d.c. At 48 V, code 221
    // applies the 50 V limit, while code 200 answers above.
    const Case cases[] = {
        {13, 50, 24, 1, true},   // outside the codes that test: always above
        {90, 50, 50, 1, false},  {90, 50, 51, 1, true},   {90, 50, 25, 2, false}, {90, 50, 26, 2, true},
        {90, 50, 24, 3, true},   // a d.c. code on an a.c. network
        {90, 0, 120, 3, false},  {90, 0, 121, 3, true},   {90, 0, 60, 4, false},  {90, 0, 61, 4, true},
        {230, 0, 10, 2, true},   // 25 V a.c. on a d.c. network
        {221, 50, 48, 1, false}, {200, 50, 48, 1, true},
    };
    for (const Case& c : cases) {
        can().DefVar.CODE_NORME = int16_t(c.code);
        can().DefVar.NrmFrequence = int16_t(c.frequency);
        window->FAmont->FData.UnCir = c.u;
        EXPECT_EQ(IsTensionSupUL(*window, c.ul), c.above) << c.code << " " << c.frequency << " Hz " << c.u << " V UL "
                                                          << int(c.ul);
    }
}

TEST_F(UpstreamConditions, MergedContentsOfTwoSupplies)
{
    using C = TContenu;
    struct Case {
        C n, s, merged;
    };
    // Equal contents come back unchanged. Otherwise the smaller number of phases is kept and a PE
    // appears: 3P with 2P gives 2PT, PN with 3P gives PNT. A PEN facing a separate PE gives way to
    // it in either order, and 1P with 3P stays 1P, without a PE.
    const Case cases[] = {
        {C::tc3P, C::tc2P, C::tc2PT},     {C::tc3PPEN, C::tc3PT, C::tc3PT}, {C::tc3PT, C::tc3PPEN, C::tc3PT},
        {C::tc3PPEN, C::tc3PPEN, C::tc3PPEN}, {C::tc3P, C::tc3PN, C::tc3PNT}, {C::tc3PN, C::tc3PN, C::tc3PN},
        {C::tcPN, C::tc3P, C::tcPNT},     {C::tc3PT, C::tc3P, C::tc3PT},    {C::tc1P, C::tc3P, C::tc1P},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FusionContenuSources(c.n, c.s), c.merged) << int(c.n) << " + " << int(c.s);
}

TEST_F(UpstreamConditions, EarthFaultCurrentsLeftOut)
{
    struct Case {
        uint8_t schema;
        TContenu contents;
        uint8_t protUC;
        uint8_t protUCA;
        bool notPEA;
        bool leftOut;
        const char* why;
    };
    const Case cases[] = {
        {3, TContenu::tc3PT, 1, 1, false, false, "TN, PE, no RCD: computed"},
        {2, TContenu::tc3PT, 1, 1, false, true, "TT"},
        {3, TContenu::tc3P, 1, 1, false, true, "no PE"},
        {3, TContenu::tc3PT, 3, 1, false, true, "an RCD on the circuit"},
        {3, TContenu::tc3PT, 1, 2, false, true, "an RCD upstream"},
        {1, TContenu::tc3PT, 1, 2, false, false, "an RCD upstream in IT"},
        {3, TContenu::tc3PT, 1, 1, true, true, "no PE on the path"},
    };
    for (const Case& c : cases) {
        TRecCir rec = Motor(16);
        rec.DataSais.CabContenu = c.contents;
        rec.DataSais.ProtUC = c.protUC;
        window->FAmont->FSchemaA = c.schema;
        window->FAmont->FData.ProtUCA = c.protUCA;
        window->FAmont->FData.NotPEA = c.notPEA;
        // True means the current is left out, so the answer is compared with `leftOut`.
        EXPECT_EQ(IsIDefautCalcule(*window, rec), c.leftOut) << c.why;
    }
    // A backup side: with an upstream RCD on the normal side, both sides must have one.
    TRecCir rec = Motor(16);
    window->FAmont->FSchemaA = 3;
    window->FAmont->FData.ProtUCA = 2;
    // The last row left this flag set, which would be enough to make the answer true.
    window->FAmont->FData.NotPEA = false;
    window->FAmontS = std::make_unique<TCAmont>();
    window->FAmontS->FSchemaA = 3;
    // No RCD has been set on the new backup side, so the one on the normal side does not leave the
    // current out.
    EXPECT_FALSE(IsIDefautCalcule(*window, rec));
    window->FAmontS->FData.ProtUCA = 3;
    EXPECT_TRUE(IsIDefautCalcule(*window, rec));
}

TEST_F(UpstreamConditions, DriveVoltageDrop)
{
    TRecCir rec = Motor(16);
    float du = 0;
    EXPECT_FALSE(GetDUVariatAmont(*window, rec, du));
    rec.CirVariateur = true;
    rec.StyleSpec = 2;
    rec.DUVariat = 1.5f;
    EXPECT_TRUE(GetDUVariatAmont(*window, rec, du));
    EXPECT_FLOAT_EQ(du, 1.5f);

    TRecCir drive = Busbar("V1", "TGBT", "JV");
    drive.DUVariat = 2.5f;
    Add(drive);
    TRecCir fed = Circuit("M2", "TGBT", 1, "JV");
    window->FAmont->FData.IsVariatDirecAmontA = true;
    // Cleared so that the 2.5 must come from this call. V1 is found because its busbar JV is the
    // one `fed` is connected to; under another busbar name the lookup fails.
    du = 0;
    EXPECT_TRUE(GetDUVariatAmont(*window, fed, du));
    EXPECT_FLOAT_EQ(du, 2.5f);
    fed.DataSais.JdbAmont.setText("OTHER");
    EXPECT_FALSE(GetDUVariatAmont(*window, fed, du));
}

TEST_F(UpstreamConditions, OverloadPositionMessages)
{
    TRecCir rec = Motor(16);
    rec.DataSais.ProtBase = 11;
    rec.DataSais.TypRecepteur = 6;
    rec.PosThermique = 4;
    rec.IsCalcSI = true;
    can().DefVar.IsC15100France = true;
    can().DefVar.CODE_NORME = 122;
    VerifPosThermique(*window, rec, 0);
    EXPECT_EQ(Messages("série NF C15-100 § 433.3"), 1);
    EXPECT_EQ(Messages("Assurez vous que le calibre de l'interrupteur"), 1);
    EXPECT_EQ(rec.PosThermique, 4);

    can().DefVar.IsC15100France = false;
    rec.PosThermique = 5;
    rec.StyleSpec = 1;
    VerifPosThermique(*window, rec, 0);
    EXPECT_EQ(Messages("La protection contre les surcharges est assurée par le variateur en Aval"), 1);
}

// The notice of an overload protection held by a drive: a circuit behind a
// drive or with its own drive whose overload protection is placed in it, a
// drive-style circuit protected downstream; never without the overload check.
TEST_F(UpstreamConditions, TheDrivesOverloadProtectionIsNoticed)
{
    const struct {
        uint8_t pos, style;
        bool ownDrive, overloads;
        int notices;
    } rows[] = {
        {5, 2, false, true, 1}, {5, 0, true, true, 1},  {3, 1, false, true, 1}, {5, 0, false, true, 0},
        {3, 2, false, true, 0}, {1, 2, false, true, 0}, {5, 2, false, false, 0}, {3, 1, false, false, 0},
    };
    // The closing full stop matters: Messages() looks for a substring, and without it the text
    // would also match the notice that ends in "par le variateur en Aval".
    const QString notice = QStringLiteral("La protection contre les surcharges est assurée par le variateur.");
    // Nothing clears the messages between rows, so the expected count is a running total: 3 after
    // the first three rows and still 3 after the last.
    int seen = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << int(r.pos) << " " << int(r.style) << " " << r.ownDrive << " " << r.overloads);
        TRecCir rec = Motor(16);
        rec.PosThermique = r.pos;
        rec.StyleSpec = r.style;
        rec.CirVariateur = r.ownDrive;
        rec.IsCalcSI = r.overloads;
        VerifSurchargeVariateur(*window, rec);
        seen += r.notices;
        EXPECT_EQ(Messages(notice), seen);
    }
}

} // namespace
} // namespace fer::veriftest
