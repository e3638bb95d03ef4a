/*
 * Checks the outer dimensions EcritCableCalcul writes into a circuit record, and the lengths
 * measured between two end points of the route tree. The routes are a flat list in which each
 * section gives the position of the section that holds it, and a length comes from walking these
 * positions up towards the origin. VerifLiaisonsTenant measures once; a TRouteLengths object
 * serves many measures and must give the same lengths, flags and warnings.
 */
#include "sizing_fixture.h"

#include "calcrules/link_routes.h"
#include "catalogues/cable_results.h"
#include "studies/routes/list_chemins.h"

namespace fer::calctest {
namespace {

// Starting point of the dimension tests: one multi-core cable of 100 m, 16 mm² for phases, neutral
// and PE. Each test changes what it needs before calling EcritCableCalcul.
class LinkDimensions : public SizingFixture {
protected:
    void SetUp() override
    {
        // Must run first: the lines below change the window's state and the record that the base
        // fixture provides.
        SizingFixture::SetUp();
        cables().GetTempMaxAdm(QStringLiteral("PVC (70°C)"));
        can().CabPol = MULTIPOL;
        can().NPresent = can().TPresente = true;
        can().PENPresent = false;
        rec.DataForc.NBCPH = rec.DataForc.NBCN = rec.DataForc.NBCPE = 1;
        rec.DataForc.SPH = rec.DataForc.SN = rec.DataForc.SPE = 16;
        rec.DataSais.Longueur = 100;
    }
};

TEST_F(LinkDimensions, MultiCoreCableOfSixteenSquareMillimetres)
{
    // D0 = 2.8 √(16/3.1416) + 1.9 = 8.22 mm, D = 2.6 D0 + 5 = 26.4 mm.
    EcritCableCalcul(*window, rec, true);
    EXPECT_EQ(rec.CtrlX2.hLiaison, 26);
    EXPECT_EQ(rec.CtrlX2.LargLiaison, 26);
    EXPECT_NEAR(rec.CtrlX2.PoidsLiaison, 1.21, 0.005);
    EXPECT_FALSE(can().CondNReduit);
    EXPECT_FLOAT_EQ(rec.DataResult.PrixLiaison, 0);
    rec.DataForc.NBCPH = 2;
    EcritCableCalcul(*window, rec, true);
    // The width is doubled before it is rounded: 2 × 26.37 = 52.7 gives 53, where twice the
    // rounded 26 would give 52.
    EXPECT_EQ(rec.CtrlX2.LargLiaison, 53) << "two cables side by side";
}

TEST_F(LinkDimensions, SingleCoreSetsAndLengthZero)
{
    can().CabPol = UNIPOL;
    EcritCableCalcul(*window, rec, true);
    // One core: 8.22 + 5 = 13.2 mm. The phases lie in a trefoil, two cores wide and 1 + √3/2 =
    // 1.866 high, with N and PE beside it. That gives 25 mm by 53 mm.
    const double d = 2.8 * std::sqrt(16 / 3.1416) + 1.9 + 5;
    EXPECT_EQ(rec.CtrlX2.hLiaison, int16_t(std::nearbyint(1.866 * d)));
    EXPECT_EQ(rec.CtrlX2.LargLiaison, int16_t(std::nearbyint(2 * d + d + d))) << "three phases, N and PE";
    rec.DataSais.CabContenu = TContenu::tc3PN;
    can().TPresente = false;
    rec.DataSais.Longueur = 0;
    // A value the calculation wouldn't give, to show that the field isn't written at length 0.
    rec.CtrlX2.hLiaison = 77;
    EcritCableCalcul(*window, rec, true);
    EXPECT_EQ(rec.CtrlX2.hLiaison, 77) << "a circuit of length 0 keeps its dimensions";
    EXPECT_EQ(rec.DataForc.NBCPE, 0) << "but loses the PE its contents do not carry";
    EXPECT_FLOAT_EQ(rec.DataForc.SPE, 0);
}

// Builds route lists by hand, with "O" as the origin of the project.
class LinkRoutes : public SizingFixture {
protected:
    void SetUp() override
    {
        SizingFixture::SetUp();
        can().Origine = QStringLiteral("O");
    }
    // Route O-A 20, A-B 15, B-C 10, B-D 30.
    void Add(const QString& from, const QString& to, int tenant, int length)
    {
        // Appends one section. tenant is the position, counted from 1, of the section that holds
        // this one, or 0 when it starts at the origin.
        TRecChem r{};
        r.DebR.tRec = 33;
        r.ChemData.Tenant.setText(from);
        r.ChemData.Aboutissant.setText(to);
        TListChemins& l = window->Chemins();
        l.MajIdx(l.Count() + 1, 1000 + l.Count(), &r);
        // Count() has grown by one, so this is the section just added. Its holder and its length
        // are then set directly in the index, whatever the names say, which lets a test build a
        // broken chain.
        TIdx* idx = l.GetIdx(l.Count());
        idx->Chem.NumTenant = int16_t(tenant);
        idx->Chem.LSegment = int16_t(length);
    }
    // The order matters, since the holders are positions: O-A is 1, A-B is 2, and B-C and B-D both
    // hang from 2.
    void Tree()
    {
        Add("O", "A", 0, 20);
        Add("A", "B", 1, 15);
        Add("B", "C", 2, 10);
        Add("B", "D", 2, 30);
    }
    // A dialog shows the text's first line as its instruction line.
    QString Shown(int i) const { return QString(shown.value(i)).replace("\r\n", "\r"); }
    // The names are taken by value because the measure may swap them. A length still at -1
    // afterwards means nothing was written.
    float Measure(QString from, QString to, bool& found)
    {
        float length = -1;
        found = false;
        VerifLiaisonsTenant(*window, "C1", from, to, length, found);
        return length;
    }
};

TEST_F(LinkRoutes, LengthsAlongTheRouteTree)
{
    Tree();
    bool found = false;
    EXPECT_FLOAT_EQ(Measure("O", "C", found), 45);
    EXPECT_TRUE(found);
    // C is 45 from the origin and D is 65; the common 35 drops out on both sides, leaving 10 + 30.
    EXPECT_FLOAT_EQ(Measure("C", "D", found), 40) << "the shared trunk O-B cancels out";
    EXPECT_TRUE(found);
    EXPECT_FLOAT_EQ(Measure("A", "c", found), 25) << "names without regard to case";
    // Named variables instead of the helper, so that the swap can be seen.
    QString from = "D", to = "O";
    float length = 0;
    VerifLiaisonsTenant(*window, "C1", from, to, length, found);
    EXPECT_FLOAT_EQ(length, 65);
    EXPECT_EQ(from, "O") << "the ends are swapped in the caller's texts";
    EXPECT_EQ(to, "D");
    EXPECT_TRUE(shown.isEmpty());
    Measure("O", "Z", found);
    EXPECT_FALSE(found);
    EXPECT_EQ(Shown(0), "Circuit C1\r   Aboutissant non trouvé (C74)");
}

TEST_F(LinkRoutes, BrokenChainsEndTheWalk)
{
    const struct {
        // The tenant given to A-B, the second of three sections: 2 is itself, 9 doesn't exist, and
        // 3 is B-C, which is in turn held by 2. The walk up must stop in each case.
        int tenant;
        const char* what;
    } rows[] = {{2, "an item holding itself"}, {9, "a holder outside the list"}, {3, "a cycle"}};
    for (const auto& r : rows) {
        window->Chemins().Clear();
        shown.clear();
        Add("O", "A", 0, 20);
        Add("A", "B", r.tenant, 15);
        Add("B", "C", 2, 10);
        bool found = false;
        Measure("O", "C", found);
        // The end point C does exist, so it counts as found; the one warning is about the origin
        // that can't be reached.
        EXPECT_TRUE(found) << r.what;
        ASSERT_EQ(shown.size(), 1) << r.what;
        EXPECT_EQ(Shown(0), "Circuit C1\r   Tenant 'O' non trouvé") << r.what;
    }
    // Values set beforehand, to show that an empty list leaves both untouched.
    bool found = true;
    window->Chemins().Clear();
    float length = 5;
    QString a = "O", b = "C";
    VerifLiaisonsTenant(*window, "C1", a, b, length, found);
    EXPECT_TRUE(found) << "no route: nothing written";
    EXPECT_FLOAT_EQ(length, 5);
}

TEST_F(LinkRoutes, EndPointsAreFoundByTheirWholeNameWithoutRegardToCase)
{
    Add("O", "Poste", 0, 20);
    Add("Poste", "Poste 2", 1, 15);
    Add("Poste 2", "Réserve", 2, 10);
    Add("Réserve", "Local électrique n°1 bâtB", 3, 7); // 25 characters: the longest end point
    // Neither the beginning of a name nor a longer name matches, and accents count: "Reserve"
    // isn't "Réserve". The last key has one character more than the longest end point and must not
    // match by being cut.
    const struct {
        const char* to;
        bool found;
        float length;
    } rows[] = {{"poste", true, 20},        {"POSTE 2", true, 35},   {"Post", false, 0},
                {"Poste 22", false, 0},     {"RÉSERVE", true, 45},   {"réserve", true, 45},
                {"Reserve", false, 0},      {"local ÉLECTRIQUE N°1 BÂTb", true, 52},
                {"Local électrique n°1 bâtB2", false, 0}};
    for (const auto& r : rows) {
        bool found = false;
        shown.clear();
        const float length = Measure("O", QString::fromUtf8(r.to), found);
        EXPECT_EQ(found, r.found) << r.to;
        if (r.found) {
            EXPECT_FLOAT_EQ(length, r.length) << r.to;
        }
    }
}

TEST_F(LinkRoutes, MeasuresOfARunGiveWhatEachMeasureAloneGives)
{
    // Route O-A 20, A-B 15, B-C 10, B-D 30, A-Réserve 5, Réserve-𐐀x 7, O-c 3
    // (the last section ending at C), O-K 4 (the Kelvin sign, which Qt folds
    // to k), X-Y 1 holding itself.
    Tree();
    Add("A", "Réserve", 1, 5);
    // This letter lies outside the 16-bit range and takes two QChars, so its case folding must
    // work on the pair.
    Add("Réserve", "\U00010400x", 5, 7);
    Add("O", "c", 0, 3);
    Add("O", "\u212A", 0, 4);
    Add("X", "Y", 9, 1);
    // The last section ending at a name wins: O to C is 3, not 45, and C to D is 3 + 65 = 68. A
    // start that isn't found still leaves a length, as for Z to D.
    const struct {
        const char *from, *to;
        bool found;
        float length;
        int warnings;
    } rows[] = {
        {"O", "C", true, 3, 0},         {"O", "d", true, 65, 0},           {"O", "RÉSERVE", true, 25, 0},
        {"O", "\U00010428X", true, 32, 0}, {"O", "k", true, 4, 0},        {"D", "O", true, 65, 0},
        {"C", "D", true, 68, 0},        {"D", "C", true, 68, 0},           {"B", "D", true, 30, 0},
        {"Réserve", "\U00010428X", true, 7, 0},           {"O", "Z", false, 0, 1},
        {"O", "Y", true, 1, 1},         {"Z", "D", false, 65, 1},          {"O", "Local électrique n°1 bâtB", false, 0, 1},
    };
    // One object for all rows and both passes: the second pass repeats each question, and the
    // answers and warnings must not change.
    TRouteLengths run(*window);
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& r : rows) {
            for (const bool kept : {false, true}) {
                // Fresh texts for each call, since a measure may have swapped the previous ones.
                QString from = QString::fromUtf8(r.from), to = QString::fromUtf8(r.to);
                float length = -1;
                bool found = false;
                shown.clear();
                if (kept)
                    run.Measure("C1", from, to, length, found);
                else
                    VerifLiaisonsTenant(*window, "C1", from, to, length, found);
                const std::string what = std::string(r.from) + " -> " + r.to + (kept ? " (run)" : "");
                EXPECT_EQ(found, r.found) << what;
                EXPECT_FLOAT_EQ(length, r.length) << what;
                EXPECT_EQ(shown.size(), r.warnings) << what;
            }
        }
    {
        QString from = "D", to = "O";
        float length = 0;
        bool found = false;
        run.Measure("C1", from, to, length, found);
        EXPECT_EQ(from, "O") << "the ends are swapped in the caller's texts";
        EXPECT_EQ(to, "D");
    }
    // A section appended meanwhile is seen by the next measure.
    Add("B", "C", 2, 11);
    QString from = "O", to = "C", nul = QStringLiteral("C") + QChar(0);
    float length = 0;
    bool found = false;
    run.Measure("C1", from, to, length, found);
    EXPECT_TRUE(found);
    // 20 + 15 + 11: the new section is now the last one ending at C, so it replaces O-c. The run
    // object was created before it was added.
    EXPECT_FLOAT_EQ(length, 46);
    run.Measure("C1", from, nul, length, found);
    EXPECT_FALSE(found) << "a terminator inside the name matches no end point";
}

} // namespace
} // namespace fer::calctest
