// Version 5.4 to 5.5: options and local options, the phases of a board,
// cable temperatures, damaged files and their duplicates, circuits under
// busbars, the settings file; and a 5.4 file carried to the layout of 5.7.
#include "ansi_file_builder.h"
#include "catalogues/catalogue_databases.h"
#include "converters/v54/conv54to55.h"
#include "converters/v54/layout54.h"
#include "converters/v55/conv55to56.h"
#include "converters/v55/layout55.h"
#include "converters/v56/conv56to57.h"
#include "converters/v56/layout56.h"
#include "records/shared_enums.h"

#include <gtest/gtest.h>

using namespace fer;
using namespace fer::ansi;
using namespace fer::testing;

TEST(Step54, TheCurveIndexAndProtectionTemperaturesAreRenumbered)
{
    // 0 and 254 are treated alike: the options get 4, but the board gets 0 and so stays open for
    // the project's value in TabConverted. The other values are renumbered the same way in both,
    // such as 3 to 5 and 253 to 249.
    const struct {
        std::uint8_t old, options, board;
    } cases[] = {{0, 4, 0}, {254, 4, 0}, {3, 5, 5}, {1, 1, 1}, {253, 249, 249}};
    TStep54To55 step;
    for (const auto& k : cases) {
        QByteArray o(509, '\0');
        SetU8(o, 56, k.old);
        EXPECT_EQ(U8(step.OptCalc(o, true), 53), k.options) << int(k.old);
        QByteArray t = AnsiRecord(2492, 26);
        SetU8(t, 2381, k.old);
        EXPECT_EQ(U8(step.Tab(t), 2231), k.board) << int(k.old);
    }
    // The fields move four bytes towards the front, 42 to 38 and 74 to 70, and the two protection
    // codes change as well: 0 becomes 255 and 2 becomes 3.
    QByteArray o(509, '\0');
    SetU8(o, 42, 0); // TetaProtDis
    SetU8(o, 43, 2); // TetaProtPdj
    Set(o, 74, 240.0f); // OptCalcCab.SMaxMulti
    const QByteArray n = step.OptCalc(o, true);
    EXPECT_EQ(U8(n, 38), 255);
    EXPECT_EQ(U8(n, 39), 3);
    EXPECT_EQ(F32(n, 70), 240.0f);
    // The old record is zero at everything not set above, so the eight values of 31 come from the
    // step itself.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(U8(n, 44 + i), 31);
}

TEST(Step54, ABoardsLocalOptionsComeFromTheProjectsWhenUnset)
{
    TStep54To55 step;
    // A board's 0 takes the project's 3 as it is; when both are 0 it ends at 4. An own 3 has
    // already become 5 in Tab and is not replaced.
    const struct {
        std::uint8_t own, project, expected;
    } cases[] = {{0, 3, 3}, {0, 0, 4}, {3, 0, 5}};
    for (const auto& k : cases) {
        QByteArray options(509, '\0');
        SetU8(options, 56, k.project);
        Set(options, 30, 0.9f); // kDeclasstTh
        QByteArray t = AnsiRecord(2492, 26);
        SetU8(t, 2381, k.own);
        Set(t, 1758, 0.7f); // LocDeclasstFus
        QByteArray n = step.Tab(t);
        // Second half of the work: Tab converts a board by itself, then TabConverted fills in
        // place what needs the project's options. It takes the converted board, but the options in
        // their old form of 509 bytes. The project's 0.9 arrives at 1840, the board's own 0.7 at
        // 1844.
        step.TabConverted(n, options);
        EXPECT_EQ(U8(n, 2231), k.expected) << int(k.own) << " " << int(k.project);
        EXPECT_EQ(F32(n, 1840), 0.9f);
        EXPECT_EQ(F32(n, 1844), 0.7f);
    }
}

TEST(Step54, ABoardDistributesThePhasesOfItsContents)
{
    // Each board starts with the phase text 1, so 123 and 12 can only be derived from its
    // contents: three phases, two or one.
    const struct {
        TContenu contenu;
        const char* phases;
    } cases[] = {{TContenu::tc3PN, "123"}, {TContenu::tc1PT, "1"}, {TContenu::tc2P, "12"}, {TContenu::tcPN, "1"}};
    TStep54To55 step;
    for (const auto& k : cases) {
        QByteArray t = AnsiRecord(2492, 26);
        SetU8(t, 576, std::uint8_t(k.contenu));
        SetText(t, 609, 4, QStringLiteral("1"));
        Set(t, 550, 40.0f); // ASI_Pkva
        const QByteArray n = step.Tab(t);
        ASSERT_EQ(n.size(), 2495);
        EXPECT_EQ(Text(n, 607, 4), QString::fromUtf8(k.phases));
        EXPECT_EQ(U8(n, 554), 1);   // ASI_Nbre
        EXPECT_TRUE(Flag(n, 555));  // ASI_Oui
        EXPECT_EQ(U8(n, 2464), 1);  // ASI_NbreMin
    }
}

TEST(Step54, ACablesTemperatureIsReadFromItsDesignation)
{
    // 60 is the answer for a text without a temperature, the empty one included. The 1000 of U1000
    // must not be taken for one.
    const struct {
        const char* text;
        int t;
    } cases[] = {{"(105°C)", 105}, {"PR", 60}, {"U1000 R2V (90°C)", 90}, {"70°C", 70}, {"", 60}};
    for (const auto& k : cases)
        EXPECT_EQ(TempCableDeTexte(QString::fromUtf8(k.text)), k.t) << k.text;
    EXPECT_EQ(DesignationAvecTemperature(QStringLiteral("PR"), 70), QStringLiteral("PR  (70°C)"));
    EXPECT_EQ(SectionNorme(2.5f), QStringLiteral("2.5 mm²"));
    EXPECT_EQ(SectionNorme(240.0f), QStringLiteral("240 mm²"));
}

namespace {

QByteArray Board54(const QString& rep)
{
    QByteArray t = AnsiRecord(2492, 26);
    SetText(t, 14, 16, rep);
    return t;
}

QByteArray Circuit54(const QString& rep, const QString& jdb = QString())
{
    QByteArray c = AnsiRecord(2064, 1);
    SetText(c, 25, 16, rep);
    SetText(c, 77, 16, jdb);
    return c;
}

// Reads the name at 25, which also serves later versions as long as it stays there; the test of
// the whole chain uses it on a 5.6 file.
QStringList CircuitNames(const TAnsiProjectFile& f)
{
    QStringList names;
    for (const QByteArray& c : f.Circuits())
        names << Text(c, 25, 16);
    return names;
}

} // namespace

// The 37 stray bytes break the plain walk from record to record, and reading goes on at the next
// record found by a search, which SearchedSignature reports. Duplicates are a matter of
// conversion: three boards are loaded, two are written.
TEST(Step54, ADamagedStretchIsSteppedOverAndDuplicatesGo)
{
    TAnsiFile f(4, v54::Sizes54());
    f.Add(Board54(QStringLiteral("TD1")));
    f.Add(QByteArray(37, '\x7f')); // bytes of no record
    // Equal to TD1 but for case, so this later board is dropped and the first keeps its spelling.
    // The message names the dropped one as written.
    f.Add(Board54(QStringLiteral("td1")));
    f.Add(Board54(QStringLiteral("TD2")));
    QStringList log;
    TConverterContext ctx;
    ctx.warn = [&](const QString& m) { log << m; };
    auto file = MakeFerFile54(ctx);
    ASSERT_TRUE(file->LoadFromBytes(f.Bytes()));
    EXPECT_TRUE(file->SearchedSignature());
    ASSERT_EQ(file->Boards().size(), 3u);
    const QByteArray out = file->ConvertedBytes(false, false);
    const int first = v55::Sizes55().FixedPart();
    ASSERT_EQ(out.size(), first + 2 * 2495 + 380 + 8) << "td1 is dropped";
    EXPECT_EQ(Text(out.mid(first, 2495), 14, 16), QStringLiteral("TD1"));
    EXPECT_EQ(Text(out.mid(first + 2495, 2495), 14, 16), QStringLiteral("TD2"));
    EXPECT_TRUE(log.contains(QStringLiteral("Tableau td1 en double : supprimé"))) << log.join('\n').toStdString();
}

TEST(Step54, AFileWhoseRecordsCannotBeFoundIsReadAgainOnceInSequence)
{
    TAnsiFile f(4, v54::Sizes54());
    f.Add(Circuit54(QStringLiteral("C1")));
    f.Add(QByteArray(20, '\x7f'));
    // The index gives the circuit, then an entry of no known kind; no record
    // begins behind the circuit.
    QByteArray index(18, '\0');
    // Two entries of 9 bytes: the first has the circuit's address at 4 and its record code 1 at 8;
    // the second stays all zero and is the entry of no known kind.
    const std::int32_t at = v54::kFirstRecordAt;
    std::memcpy(index.data() + 4, &at, 4);
    index[8] = 1;
    f.LengthChunk(index, chunk::xdI);
    int questions = 0;
    TConverterContext ctx;
    // False lets the reading go on. Each of the two readings asks once, hence 2; a higher count
    // would mean that the retry repeats itself.
    ctx.ask = [&](const QString&) {
        ++questions;
        return false;
    };
    auto file = MakeFerFile54(ctx);
    ASSERT_TRUE(file->LoadFromBytes(f.Bytes()));
    EXPECT_EQ(questions, 2) << "asked once by each reading, never a third time";
    EXPECT_EQ(CircuitNames(*file), QStringList{QStringLiteral("C1")});
    // Answering Yes refuses the file.
    ctx.ask = [](const QString&) { return true; };
    EXPECT_FALSE(MakeFerFile54(ctx)->LoadFromBytes(f.Bytes()));
}

TEST(Step54, CircuitsUnderBusbarsComeAfterTheOthers)
{
    TAnsiFile f(4, v54::Sizes54());
    f.Add(Circuit54(QStringLiteral("C1"), QStringLiteral("JDB1")));
    f.Add(Circuit54(QStringLiteral("C2")));
    f.Add(Circuit54(QStringLiteral("C3"), QStringLiteral("JDB1")));
    f.Add(Circuit54(QStringLiteral("C4")));
    auto file = MakeFerFile54({});
    ASSERT_TRUE(file->LoadFromBytes(f.Bytes()));
    // Within each group the order of the file is kept: C2 before C4, then C1 before C3.
    EXPECT_EQ(CircuitNames(*file), (QStringList{"C2", "C4", "C1", "C3"}));
}

TEST(Step54, ACircuitTakesItsModeFromItsUpstreamBoardAndItsSectionTexts)
{
    TAnsiFile f(4, v54::Sizes54());
    QByteArray t = Board54(QStringLiteral("TGBT"));
    // The mode is found by name: the circuit's TabAmont must match the board's name, and the 3
    // then arrives at byte 95 of the circuit.
    SetU8(t, 556, 3); // HorsData.ModeTab
    f.Add(t);
    QByteArray c = Circuit54(QStringLiteral("C1"));
    SetText(c, 9, 16, QStringLiteral("TGBT")); // TabAmont
    Set(c, 222, 2.5f);                         // DataForc.SPH
    Set<std::int16_t>(c, 73, 0);               // Longueur
    SetText(c, 343, 13, QStringLiteral("3G2.5"));
    SetText(c, 369, 13, QStringLiteral("PE"));
    // Factors that are zero or nearly so become 1: this 0.0005, read back at 2148, and the use
    // factor never set, read at 718.
    Set(c, 2014, 0.0005f); // KDeclFus
    SetFlag(c, 229, true); // SNForce
    f.Add(c);
    const QByteArray out = ConvertAnsi(MakeFerFile54({}), f.Bytes(), true);
    // The board is written first and takes 2495 bytes behind the fixed part, so the circuit begins
    // after it, now 2530 long instead of 2064.
    const QByteArray n = out.mid(v55::Sizes55().FixedPart() + 2495, 2530);
    EXPECT_EQ(U8(n, 95), 3);
    EXPECT_EQ(Text(n, 2382, 11), QStringLiteral("2.5 mm²"));
    EXPECT_EQ(Text(n, 363, 31), QString()) << "a circuit of no length keeps no cable";
    EXPECT_EQ(Text(n, 425, 31), QStringLiteral("PE"));
    EXPECT_EQ(F32(n, 2148), 1.0f);
    EXPECT_EQ(F32(n, 718), 1.0f) << "a use factor of 0";
    for (int at : {238, 241, 246, 249, 254, 257})
        EXPECT_TRUE(Flag(n, at)) << at;
}

TEST(Step54, ASettingsFileOf7447BytesBecomesOneOf7966)
{
    TAnsiFile f(4, v54::Sizes54());
    SetText(f.prefs, 901, 13, QStringLiteral("Logo.bmp"));
    // Single bytes become 16-bit values: entry 16 goes from 2033 + 16 to 2445 + 2 * 16 = 2477.
    // Distinct values from 1 to 17 make a shifted entry visible.
    for (int i = 0; i < 17; ++i)
        SetU8(f.prefs, 2033 + i, std::uint8_t(i + 1));
    QByteArray image = f.Bytes().left(7447);
    TCertify h{};
    QStringList log;
    TConverterContext ctx;
    ctx.warn = [&](const QString& m) { log << m; };
    ASSERT_TRUE(ConvertCfg54(image, h, ctx));
    EXPECT_EQ(image.size(), 7966);
    const QByteArray p = image.mid(4677, 2780);
    EXPECT_EQ(Text(p, 966, 26), QStringLiteral("Logo.bmp"));
    EXPECT_EQ(Get<std::uint16_t>(p, 2445 + 2 * 16), 17);
    EXPECT_EQ(Text(p, 1300, 6), QStringLiteral("INT")) << "no default cable in the catalogue";
    EXPECT_EQ(Text(p, 1306, 31), QStringLiteral("PR"));
    EXPECT_EQ(U8(p, 2723), 2);
    EXPECT_EQ(Get<std::int32_t>(p, 2724), 230);
    EXPECT_EQ(Text(p, 2387, 9), QStringLiteral("F"));
    EXPECT_EQ(log.size(), 1);
}

TEST(Step54, AFileOf54IsCarriedStepByStepToTheLayoutOf57)
{
    TAnsiFile f(4, v54::Sizes54());
    f.Add(Board54(QStringLiteral("TGBT")));
    f.Add(Circuit54(QStringLiteral("C1")));
    f.Add(Circuit54(QStringLiteral("C2"), QStringLiteral("JDB")));
    QByteArray bytes = f.Bytes();
    bytes = ConvertAnsi(MakeFerFile54({}), bytes);
    ASSERT_FALSE(bytes.isEmpty());
    bytes = ConvertAnsi(MakeFerFile55({}), bytes);
    ASSERT_FALSE(bytes.isEmpty());
    auto f56 = MakeFerFile56({});
    ASSERT_TRUE(f56->LoadFromBytes(bytes));
    EXPECT_EQ(CircuitNames(*f56), (QStringList{"C1", "C2"}));
    bytes = f56->ConvertedBytes(false, false);
    const TAnsiSizes& W = v56::Sizes57();
    ASSERT_EQ(bytes.size(), W.FixedPart() + W.tab + 2 * W.cir + W.printParams + 8);
    TCertify h{};
    std::memcpy(&h, bytes.constData(), sizeof h);
    EXPECT_EQ(h.Revision, 7);
    // The revision the file started with has to survive all three steps, while Revision moves on
    // to 7.
    EXPECT_EQ(h.OrgRevision, 4);
    EXPECT_EQ(Text(bytes.mid(W.FixedPart(), W.tab), 14, 16), QStringLiteral("TGBT"));
    EXPECT_EQ(Text(bytes.mid(W.FixedPart() + W.tab + W.cir, W.cir), 77, 16), QStringLiteral("JDB"));
}

TEST(Step54, ASuppliesLinkCableIsNamedWithItsTemperatureWhenTheCatalogueLacksIt)
{
    // Nature 6 turns exactly PRC into PR with INT; prc in small letters is left. With nature 1,
    // links 1 and 3 add the temperature and warn, link 2 does neither. It is added even behind a
    // text that already ends in one, and PR gets 70 here although TempCableDeTexte gives 60.
    const struct {
        std::uint8_t nature;
        std::uint8_t link;
        const char* type;
        const char* expected;
        const char* country;
    } cases[] = {
        {6, 0, "PRC", "PR", "INT"},
        {6, 0, "prc", "prc", ""},
        {1, 1, "PR", "PR  (70°C)", ""},
        {1, 3, "U1000 (90°C)", "U1000 (90°C)  (90°C)", ""},
        {1, 2, "PR", "PR", ""},
    };
    for (const auto& k : cases) {
        QStringList log;
        TConverterContext ctx;
        ctx.warn = [&](const QString& m) { log << m; };
        TStep54To55 step;
        // A lookup that finds nothing keeps the test independent of any catalogue and forces the
        // path for unknown cables.
        step.SetCableLookup([](QString&, QString&, QString&) { return false; });
        step.Begin(true, false, ctx);
        QByteArray old(3195, '\0');
        SetText(old, 0, 16, QStringLiteral("TR1"));
        SetU8(old, 42, k.nature); // NatSource
        SetU8(old, 70, k.link);   // LiaisonTrTGBT
        SetText(old, 90, 13, QString::fromUtf8(k.type));
        const QByteArray s = step.Source(old);
        ASSERT_EQ(s.size(), 4100);
        EXPECT_EQ(Text(s, 89, 31), QString::fromUtf8(k.expected)) << k.type;
        EXPECT_EQ(Text(s, 4064, 6), QString::fromUtf8(k.country)) << k.type;
        EXPECT_EQ(log.size(), k.link == 1 || k.link == 3 ? 1 : 0) << k.type;
        EXPECT_EQ(U8(s, 4085), 1); // CouplageTr
    }
}

TEST(Step54, KeptCablesForceTheSuppliesSectionsWhereTheyAreSized)
{
    TConverterContext ctx;
    // This answer counts only where Begin asks, as it does with false for its first argument. The
    // second object below gets the same callback but true, and so does not keep the cables.
    ctx.ask = [](const QString&) { return true; }; // keep the cables
    TStep54To55 step;
    step.SetCableLookup([](QString&, QString&, QString&) { return false; });
    step.Begin(false, false, ctx);
    ASSERT_TRUE(step.KeepsCables());
    QByteArray old(3195, '\0');
    SetU8(old, 209, std::uint8_t(TContenu::tc3PNT)); // NatureAlim
    SetU8(old, 123, 1);        // NbNEG
    Set(old, 125, 50.0f);      // SNEG
    Set(old, 118, 95.0f);      // SPHG
    Set(old, 130, 50.0f);      // STG
    Set(old, 3102, 0.0f);      // Spo
    const QByteArray s = step.Source(old);
    for (int at : {132, 134, 139, 141, 146})
        EXPECT_TRUE(Flag(s, at)) << at;
    EXPECT_FALSE(Flag(s, 3381)) << "no PEN conductor of some section";
    EXPECT_EQ(Text(s, 4016, 11), QStringLiteral("95 mm²"));
    // Not kept, nor asked, in an installed project: the flags stay as they were.
    TStep54To55 installed;
    installed.SetCableLookup([](QString&, QString&, QString&) { return false; });
    installed.Begin(true, false, ctx);
    EXPECT_FALSE(installed.KeepsCables());
    const QByteArray n = installed.Source(old);
    for (int at : {132, 134, 139, 141, 146})
        EXPECT_FALSE(Flag(n, at)) << at;
}

TEST(Step54, ACircuitsCableTemperatureComesFromItsConductorsOrItsType)
{
    // First row: sqrt(143² * 100) = 1430, divided by 1 * 10 gives 143 and so 90 degrees. Third
    // row: sqrt(94² * 400) = 1880, divided by 2 * 10 gives 94, also 90. With ks2 at 0 there is no
    // k to go by and the text decides: 90 where it says so, 70 for PVC.
    const struct {
        float ks2;
        float sph;
        std::int16_t nbcph;
        int code;
        const char* type;
        int t;
    } cases[] = {
        // k = sqrt(ks2) / (n S): 143 (copper, PR), 115 (copper, PVC), 94.
        {143.0f * 143.0f * 100.0f, 10.0f, 1, 1, "", 90},  {115.0f * 115.0f * 100.0f, 10.0f, 1, 1, "", 70},
        {94.0f * 94.0f * 400.0f, 10.0f, 2, 1, "", 90},    {115.0f * 115.0f * 100.0f, 10.0f, 1, 9, "", 70},
        {143.0f * 143.0f * 100.0f, 10.0f, 1, 9, "", 90},  {0.0f, 10.0f, 1, 1, "PR (90°C)", 90},
        {0.0f, 10.0f, 1, 1, "PVC", 70},
    };
    for (const auto& k : cases) {
        QByteArray c = AnsiRecord(2064, 1);
        Set(c, 1156, k.ks2);
        Set(c, 222, k.sph);
        Set<std::int16_t>(c, 219, k.nbcph);
        SetText(c, 163, 11, QString::fromUtf8(k.type));
        EXPECT_EQ(TempMaxCable(c, k.code), k.t) << k.ks2 << " " << k.code << " " << k.type;
    }
    // With a project window, a type the catalogue lacks is named with it.
    TConverterContext ctx;
    ctx.activeOptions = [](TOptCalcul&) { return true; };
    TStep54To55 step;
    step.SetCableLookup([](QString&, QString&, QString&) { return false; });
    step.Begin(true, false, ctx);
    QByteArray c = AnsiRecord(2064, 1);
    SetText(c, 163, 11, QStringLiteral("PR"));
    EXPECT_EQ(Text(step.Cir(c, {}), 163, 31), QStringLiteral("PR  (70°C)"));
    // Same step, same record: a new Begin with an empty context is enough to leave the name as it
    // was.
    step.Begin(true, false, {});
    EXPECT_EQ(Text(step.Cir(c, {}), 163, 31), QStringLiteral("PR"));
}

TEST(Step54, TheDefaultCableTheCatalogueKnowsGivesTheProjectsMaker)
{
    TStep54To55 step;
    // The three references carry the answer back. Of these the project keeps the maker: the test
    // finds NEX at 1300, not the country FRA.
    step.SetCableLookup([](QString& designation, QString& country, QString& maker) {
        designation = QStringLiteral("PR (90°C)");
        country = QStringLiteral("FRA");
        maker = QStringLiteral("NEX");
        return true;
    });
    step.Begin(true, true, {});
    QByteArray old(2261, '\0');
    SetText(old, 914, 11, QStringLiteral("PRC"));
    // The default maker is global and Config changes it. It is saved here and restored on the last
    // line; the checks in between are EXPECTs, so a failing one does not skip that.
    const QString before = CodeFabricantCableDefaut();
    const QByteArray p = step.Config(old, false);
    EXPECT_EQ(Text(p, 1306, 31), QStringLiteral("PR (90°C)"));
    EXPECT_EQ(Text(p, 1300, 6), QStringLiteral("NEX"));
    EXPECT_EQ(CodeFabricantCableDefaut(), QStringLiteral("NEX"));
    EXPECT_EQ(step.CableMaker(), QStringLiteral("NEX")) << "the maker reported in the conversion's log";
    SetCodeFabricantCableDefaut(before);
}
