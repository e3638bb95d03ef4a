// Pole arrangement lists by circuit, supply and device, and a breaker's
// arrangements against them.
#include "protection/pole_arrangements.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Checks which pole arrangements a circuit may ask for, in which order, and whether a given
// breaker can meet them. The table-driven cases start from one base input, change a few fields,
// and compare the list from ChoixPolesProtection as text, so order and repeats both count. The
// other tests pass such lists to VerifPolesDisjCandidat, which answers with a result code and also
// fills the caller's collection with the arrangements that remain. That function takes the wanted
// arrangements as a list or as a set of codes, and fills either a std::set or a bit set; the later
// tests hold these forms to the same answers. The last area covered is the warning text for a
// neutral pole without a trip unit.
QString Labels(const TPoleList& list)
{
    QStringList out;
    // Code 0 marks an empty place and is skipped wherever it stands, so a gap in the list does not
    // show in the text.
    for (std::uint8_t c : list)
        if (c != 0)
            out << PoleLabel(c);
    return out.join(',');
}

// One row of the table: set changes the base input in place, and expected is the complete list in
// order of preference.
struct PoleCase {
    const char* name;
    std::function<void(TPolesInput&)> set;
    const char* expected;
};

// GoogleTest finds this overload by the argument's namespace and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const PoleCase& c, std::ostream* os) { *os << c.name; }

class PoleLists : public ::testing::TestWithParam<PoleCase> {};

// The common starting point. Left untouched it gives 4P3D, 4P4D, 3P3D, so a change to these values
// moves the expected text of many cases.
TPolesInput ThreePhaseNeutral()
{
    TPolesInput in;
    in.SchemaN = 3; // TN
    in.Contents = 4;
    in.Harmonic = 1;
    in.Kind = 1;
    return in;
}

} // namespace

TEST_P(PoleLists, Order)
{
    TPolesInput in = ThreePhaseNeutral();
    // Applied after the base values, so a case states only what differs from them.
    GetParam().set(in);
    EXPECT_EQ(Labels(ChoixPolesProtection(in)), GetParam().expected);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoleLists,
    ::testing::Values(
        PoleCase{"out_of_catalogue", [](TPolesInput& in) { in.Mode = 3; },
                 "2P1D,2P2D,3P3D,4P4D,4P3D,4P3D+N/2,1P1D,4P3D+N>"},
        PoleCase{"out_of_catalogue_without_trip",
                 [](TPolesInput& in) {
                     // The same eight places as in the case above, each without its trip units.
                     // 2P1D and 2P2D both turn into 2P, and three arrangements turn into 4P; the
                     // repeats are kept, not merged.
                     in.Mode = 3;
                     in.Kind = 11;
                 },
                 "2P,2P,3P,4P,4P,4P,1P,3P+N>"},
        PoleCase{"three_phase_neutral_not_loaded", [](TPolesInput&) {}, "4P3D,4P4D,3P3D"},
        PoleCase{"four_poles_first", [](TPolesInput& in) { in.FourPolesFirst = true; }, "4P4D,4P3D,3P3D"},
        PoleCase{"loaded_neutral", [](TPolesInput& in) { in.LoadedNeutral = true; }, "4P4D,4P3D,3P3D"},
        PoleCase{"reduced_neutral",
                 [](TPolesInput& in) {
                     // With both flags set the half-neutral arrangement joins the base list in
                     // first place.
                     in.ReducedNeutral = true;
                     in.IsOptGenNeRed = true;
                 },
                 "4P3D+N/2,4P3D,4P4D,3P3D"},
        PoleCase{"reduced_neutral_on_modular_breaker",
                 [](TPolesInput& in) {
                     // The same request with another Kind: the half neutral is not offered and the
                     // base order returns.
                     in.ReducedNeutral = true;
                     in.IsOptGenNeRed = true;
                     in.Kind = 3;
                 },
                 "4P3D,4P4D,3P3D"},
        PoleCase{"half_neutral_moved_last",
                 [](TPolesInput& in) {
                     // The third flag does not remove the half neutral, it moves it from first
                     // place to last.
                     in.ReducedNeutral = true;
                     in.IsOptGenNeRed = true;
                     in.IsDemiNeAutorSansDecl = true;
                 },
                 "4P3D,4P4D,3P3D,4P3D+N/2"},
        PoleCase{"it_distributed_neutral", [](TPolesInput& in) { in.SchemaN = 4; }, "4P4D,4P3D"},
        PoleCase{"harmonics_above_class_2", [](TPolesInput& in) { in.Harmonic = 3; }, "3P3D,4P3D,4P4D,4P3D+N>"},
        PoleCase{"single_phase_neutral", [](TPolesInput& in) { in.Contents = 6; }, "1P1D,2P1D,2P2D,3P3D"},
        PoleCase{"single_phase_modular",
                 [](TPolesInput& in) {
                     // Compared with the case above, this Kind loses only the 3P3D at the end of
                     // the list.
                     in.Contents = 6;
                     in.Kind = 2;
                 },
                 "1P1D,2P1D,2P2D"},
        PoleCase{"single_phase_without_single_pole_trip",
                 [](TPolesInput& in) {
                     // Only 1P1D drops out; the others move up in the same order.
                     in.Contents = 6;
                     in.Is1P1DAuto = false;
                 },
                 "2P1D,2P2D,3P3D"},
        PoleCase{"three_phases", [](TPolesInput& in) { in.Contents = 3; }, "3P3D"},
        PoleCase{"one_phase", [](TPolesInput& in) { in.Contents = 10; }, "4P4D"},
        PoleCase{"one_phase_switch",
                 [](TPolesInput& in) {
                     // Unlike the out-of-catalogue list for the same Kind, only the first place is
                     // an arrangement without trip units here; the others keep theirs.
                     in.Contents = 11;
                     in.Kind = 11;
                 },
                 "4P,4P4D,4P3D,4P3D+N/2,4P3D+N>"},
        PoleCase{"two_phases_with_rcd",
                 [](TPolesInput& in) {
                     // The residual-current flag inserts 2P1D between the two arrangements of the
                     // case without it.
                     in.Contents = 8;
                     in.ResidualCurrent = true;
                 },
                 "2P2D,2P1D,3P3D"},
        PoleCase{"two_phases_without_rcd", [](TPolesInput& in) { in.Contents = 8; }, "2P2D,3P3D"},
        PoleCase{"battery_tn", [](TPolesInput& in) { in.SourceBatterie = true; }, "2P2D,1P1D,2P1D,3P3D,4P3D,4P4D"},
        PoleCase{"battery_it",
                 [](TPolesInput& in) {
                     // In IT the battery list loses 1P1D and 2P1D, the two arrangements that the
                     // TN battery case has and this one has not.
                     in.SourceBatterie = true;
                     in.SchemaN = 4;
                 },
                 "2P2D,3P3D,4P3D,4P4D"},
        PoleCase{"backup_side_decides_the_system",
                 [](TPolesInput& in) {
                     // SchemaN is still 3 from the base, yet the result is the list of the IT
                     // case: with these two flags set, SchemaS decides.
                     in.HasBackup = true;
                     in.BackupAsiTrouve = true;
                     in.SchemaS = 4;
                 },
                 "4P4D,4P3D"},
        PoleCase{"filter_keeps_what_it_allows",
                 [](TPolesInput& in) { in.FiltreAutorise = [](std::uint8_t, std::uint8_t c) { return c != pc4P3D; }; },
                 "4P4D,3P3D"}),
    [](const ::testing::TestParamInfo<PoleCase>& info) { return std::string(info.param.name); });

TEST(PoleArrangements, ContradictoryFilterLeavesTheList)
{
    TPolesInput in = ThreePhaseNeutral();
    // A filter that refuses every code would leave nothing to choose from. The list then comes
    // back as if unfiltered, and the flag is how the caller learns of it.
    in.FiltreAutorise = [](std::uint8_t, std::uint8_t) { return false; };
    bool contradiction = false;
    EXPECT_EQ(Labels(ChoixPolesProtection(in, &contradiction)), "4P3D,4P4D,3P3D");
    EXPECT_TRUE(contradiction);
}

TEST(PoleArrangements, ListHelpers)
{
    const TPoleList list{pc4P3D, pc4P4D, 0, 0, 0, 0, 0, 0};
    // Positions count from 1, which leaves 0 free to mean absent, as on the next line.
    EXPECT_EQ(PosCodeTab8(pc4P4D, list), 2);
    EXPECT_EQ(PosCodeTab8(pc1P, list), 0);
    // The list has six empty places, but 0 is not reported as a code it contains.
    EXPECT_FALSE(IsInTab8(list, 0));
    EXPECT_TRUE(IsPoleCompatible(0, true, list, 0));
    // pc1P is not in the list; it is accepted here with the same code given as the last argument.
    EXPECT_TRUE(IsPoleCompatible(pc1P, false, list, pc1P));
    TPoleFlags flags{};
    // Flags are indexed from 0, unlike list positions: index 6 is the half neutral, and index 0 is
    // 1P1D as checked below.
    flags[6] = true; // 4P3D+N/2
    EXPECT_TRUE(IsPoleDisponible(flags, pc4P3DN2));
    EXPECT_FALSE(IsPoleDisponible(flags, pc4P));
    EXPECT_EQ(PoleSansDeclencheur(pc4P3DNsup), pc3PNsup);
    EXPECT_EQ(PoleCodeOfFlag(0), pc1P1D);
    // An unknown code gives an empty label.
    EXPECT_EQ(PoleLabel(99), "");
}

TEST(PoleArrangements, BreakerAgainstTheWantedList)
{
    TPolesCandidat dis;
    dis.Poles[2] = true; // 2P2D
    dis.Icu2P2DSqrt3 = 6;
    TPolesVerif v;
    v.Contents = 6;
    // Ik is in amperes and the breaking capacity in kA: 99 % of 6 kA is 5940 A, so 6000 A is
    // refused and the 5000 A tried below passes.
    v.Ik = 6000; // above 99 % of 6 kA
    const TPoleList wanted{pc1P1D, pc2P1D, pc2P2D, 0, 0, 0, 0, 0};
    std::set<std::uint8_t> codes;
    // Result 3 with nothing left in codes: 2P2D is both wanted and offered, but the current rules
    // it out.
    EXPECT_EQ(VerifPolesDisjCandidat(pc2P2D, wanted, v, dis, codes), 3);
    EXPECT_TRUE(codes.empty());
    v.Ik = 5000;
    EXPECT_EQ(VerifPolesDisjCandidat(pc2P2D, wanted, v, dis, codes), 1);
    // At 6000 A the 2P2D is ruled out again, but 1P1D remains, and the result is 2 instead of 3.
    dis.Poles[0] = true; // 1P1D too, 2P2D excluded
    v.Ik = 6000;
    EXPECT_EQ(VerifPolesDisjCandidat(pc1P1D, wanted, v, dis, codes), 2);
    // With this flag set and 2P2D asked for, the remaining 1P1D no longer helps and the result is
    // back to 3.
    v.SingleRequired = true;
    EXPECT_EQ(VerifPolesDisjCandidat(pc2P2D, wanted, v, dis, codes), 3);
    // Half-neutral wanted with a loaded neutral.
    TPolesCandidat four;
    four.Poles[6] = true;
    four.Poles[5] = true;
    four.Calibre = 100;
    four.CaliBlocCoupure = 100;
    TPolesVerif loaded;
    loaded.LoadedNeutral = true;
    // 4P4D comes first in the list, while the call below asks for the half neutral in second
    // place; being first is not required for a result of 1.
    const TPoleList fours{pc4P4D, pc4P3DN2, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(VerifPolesDisjCandidat(pc4P3DN2, fours, loaded, four, codes), 1);
    // The harmonic neutral current is too high for 4P4D: only the half neutral, alone.
    loaded.HarmonicTest = true;
    loaded.NeutralFactor = 1.5;
    loaded.KHarmo = 100;
    // The result is 1 although the arrangement asked for, 4P4D, is dropped. A caller must read
    // codes to know what may be used: it holds only the half neutral, with nothing left from the
    // calls before.
    EXPECT_EQ(VerifPolesDisjCandidat(pc4P4D, fours, loaded, four, codes), 1);
    EXPECT_EQ(codes, std::set<std::uint8_t>({pc4P3DN2}));
}

TEST(PoleArrangements, TheBitFormKeepsWhatTheSetFormKeeps)
{
    // One list serves all the cases, so it covers both the two-pole and the four-pole ones.
    const TPoleList wanted{pc1P1D, pc2P1D, pc2P2D, pc4P4D, pc4P3DN2, 0, 0, 0};
    struct Case {
        std::uint8_t Wanted;
        std::array<bool, 8> Poles;
        double Ik;
        bool Harmonic, Single, Loaded, HalfFirst;
    };
    // Poles follows the flag order: index 0 is 1P1D, 2 is 2P2D, 5 is 4P4D and 6 is 4P3D+N/2. The
    // last row offers no arrangement at all.
    const Case cases[] = {
        {pc2P2D, {false, false, true, false, false, false, false, false}, 6000, false, false, false, false},
        {pc1P1D, {true, false, true, false, false, false, false, false}, 6000, false, false, false, false},
        {pc2P2D, {true, false, true, false, false, false, false, false}, 6000, false, true, false, false},
        {pc4P4D, {false, false, false, false, false, true, true, false}, 0, true, false, true, false},
        {pc4P3DN2, {false, false, false, false, false, false, true, false}, 0, false, false, false, true},
        {pc4P4D, {false, false, false, false, false, false, false, false}, 0, false, false, false, false},
    };
    // The candidate and the conditions are built anew for each case, so nothing carries over from
    // one row to the next.
    for (const Case& c : cases) {
        TPolesCandidat dis;
        for (std::size_t i = 0; i < 8; ++i)
            dis.Poles[i] = c.Poles[i];
        dis.Icu2P2DSqrt3 = 6;
        dis.Calibre = dis.CaliBlocCoupure = 100;
        TPolesVerif v;
        v.Contents = 6;
        v.Ik = c.Ik;
        v.HarmonicTest = c.Harmonic;
        v.SingleRequired = c.Single;
        v.LoadedNeutral = c.Loaded;
        v.HalfNeutralFirst = c.HalfFirst;
        v.NeutralFactor = 1.5;
        v.KHarmo = 100;
        // The two collections start with different leftovers, pc4P being in this one only. They
        // can end equal only if the call replaces the contents instead of adding to them.
        std::set<std::uint8_t> set{pc3P, pc4P}; // left from an earlier test
        TPoleCodes bits;
        bits.set(pc3P);
        const int bySet = VerifPolesDisjCandidat(c.Wanted, wanted, v, dis, set);
        EXPECT_EQ(VerifPolesDisjCandidat(c.Wanted, wanted, v, dis, bits), bySet);
        std::set<std::uint8_t> fromBits;
        // The bits are turned back into a set of codes, the bit index being the code, so a
        // mismatch prints the codes themselves.
        for (std::size_t i = 0; i < bits.size(); ++i)
            if (bits.test(i))
                fromBits.insert(std::uint8_t(i));
        EXPECT_EQ(fromBits, set) << "wanted " << int(c.Wanted);
    }
}

TEST(PoleArrangements, NeutralWithoutTripUnitInIt)
{
    TPoleNeutreInput in;
    in.SchemaN = 4;
    in.NameNorme = "NF C 15-100";
    in.IsC15100France = true;
    EXPECT_TRUE(WarningPoleNeutreText(in, true, true, 2, 3, 0).startsWith("En IT"));
    // The text is compared in full, double space included, and must be decoded as UTF-8 for its
    // accented letters. Other pole arguments than on the line above give this message instead of
    // the one that starts with "En IT".
    EXPECT_EQ(WarningPoleNeutreText(in, true, true, 5, 1, 0),
              QString::fromUtf8("Le pôle neutre ne comporte pas de déclencheur. Vérifier que les conditions  des "
                                "articles 431.2.2 et 531.2.4.3.4 spécifiées par la norme NF C 15-100 sont assurées."));
    // The same call as just above falls silent once these two upstream fields are set.
    in.ProtA = 1;
    in.PolProtA = 3; // a real upstream protection with a protected neutral
    EXPECT_EQ(WarningPoleNeutreText(in, true, true, 5, 1, 0), "");
    EXPECT_EQ(WarningPoleNeutreText(in, true, false, 2, 3, 0), "");
    EXPECT_EQ(WarningPoleNeutreText(in, false, true, 2, 3, 0), "");
    // Back in TN the arguments that gave the first warning give an empty text.
    in.SchemaN = 3;
    EXPECT_EQ(WarningPoleNeutreText(in, true, true, 2, 3, 0), "");
}

// A wanted list taken once as its set of codes (its empty places, its
// repeats) answers for every candidate as the list itself: a device offering
// one arrangement fits exactly when the list holds that arrangement.
TEST(PoleArrangements, TheWantedListAsASetOfCodes)
{
    // The first list has a repeat and empty places, the second fills all eight places, and the
    // third is empty. Code 0 belongs to the set exactly when the list has an empty place, so the
    // second set goes without it.
    const struct {
        TPoleList List;
        std::vector<std::uint8_t> Codes; // the set, by hand
    } lists[] = {
        {{pc2P1D, 0, pc4P4D, pc2P1D, 0, 0, 0, 0}, {0, pc2P1D, pc4P4D}},
        {{pc1P1D, pc2P2D, pc3P3D, pc4P3D, pc4P4D, pc4P3DN2, pc4P3DNsup, pc2P1D},
         {pc1P1D, pc2P1D, pc2P2D, pc3P3D, pc4P3D, pc4P4D, pc4P3DN2, pc4P3DNsup}},
        {{0, 0, 0, 0, 0, 0, 0, 0}, {0}},
    };
    // The arrangement behind each index of Poles, written out here rather than asked of
    // PoleCodeOfFlag, so the test does not lean on that function.
    const std::uint8_t byFlag[8] = {pc1P1D, pc2P1D, pc2P2D, pc3P3D, pc4P3D, pc4P4D, pc4P3DN2, pc4P3DNsup};
    for (const auto& l : lists) {
        const TPoleCodes listed = PoleCodesOfList(l.List);
        TPoleCodes expected;
        for (const std::uint8_t c : l.Codes)
            expected.set(c);
        EXPECT_EQ(listed, expected);
        for (int flag = 0; flag < 8; ++flag) {
            // The pointer difference gives the row number. It works only because l is a reference
            // into lists; a copy would make it meaningless.
            SCOPED_TRACE(::testing::Message() << "flag " << flag << " of list " << &l - lists);
            TPolesCandidat dis;
            dis.Poles[std::size_t(flag)] = true;
            dis.Calibre = dis.CaliBlocCoupure = 100;
            const TPolesVerif v;
            // For flag 2, which is 2P2D, only the second list holds the code: the expected result
            // is 1 there and 0 for the other two.
            const bool held = std::find(l.Codes.begin(), l.Codes.end(), byFlag[flag]) != l.Codes.end();
            TPoleCodes fromSet, fromList;
            fromSet.set(pc3P); // left from an earlier test
            // Result 0 means that the list does not hold what the breaker offers, which differs
            // from the 3 given for a wanted arrangement that the current rules out.
            EXPECT_EQ(VerifPolesDisjCandidat(byFlag[flag], listed, v, dis, fromSet), held ? 1 : 0);
            EXPECT_EQ(VerifPolesDisjCandidat(byFlag[flag], l.List, v, dis, fromList), held ? 1 : 0);
            // The count is 0 after a refusal as well, so the leftover pc3P has to go even when
            // nothing fits.
            EXPECT_EQ(fromSet.count(), held ? 1u : 0u);
            EXPECT_EQ(fromSet, fromList);
        }
    }
}
