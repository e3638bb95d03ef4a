// The supply dialog's rules that need no window: the pages of a nature,
// the opening defaults, the closing check, powers, voltages, HV currents and
// fuse ratings, the link's factors and the substation's conductor.
#include "sources/source.h"
#include "sources/source_form_rules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

namespace fer::genform {
namespace {

// Keeps the order of NomsPages, so the expected lists below check the sequence of the pages as
// well as which ones appear. The result holds the captions from LibellePage, not the internal page
// names that PageVisible is asked about.
QStringList PagesListees(uint8_t nature, int code, bool actifs = true)
{
    QStringList l;
    for (const QString& nom : NomsPages())
        if (PageVisible(nom, nature, code, actifs))
            l << LibellePage(nom);
    return l;
}

// Visibility depends on nature, code and the actifs flag together. Nature 2 gains
// "Critique/Sécurité" under 104 but not under 13, nature 1 does not gain it under 104, and nature
// 1 under 13 loses "Réseau HT" once actifs is false.
TEST(SourceFormRules, ThePagesOfANatureUnderAStandard)
{
    struct Case {
        uint8_t nature;
        int code;
        bool actifs;
        QStringList pages;
    } cases[] = {
        {1, 13, true, {"Réseau HT", "Source", "Complément"}},
        {2, 104, true, {"Source", "Complément", "Critique/Sécurité"}},
        {2, 13, true, {"Source", "Complément"}},
        {8, 230, true, {"Source", "Complément", "Critique/Sécurité"}},
        {1, 104, true, {"Réseau HT", "Source", "Complément"}},
        {6, 13, false, {"Source", "Complément"}},
        {1, 13, false, {"Source", "Complément"}},
    };
    // The nature is cast to int in the failure text because a uint8_t would be streamed as a
    // character.
    for (const Case& c : cases)
        EXPECT_EQ(PagesListees(c.nature, c.code, c.actifs), c.pages) << int(c.nature) << " " << c.code;
}

// The codes sit on both sides of each edge for nature 1: 80 is refused and 81 applies, 199 applies
// and 200 is refused, 220 is refused and 221 applies. Moving a bound by one fails a case here.
// Natures 2 and 6 are refused under 122, which is outside those refused codes.
TEST(SourceFormRules, HVDataApplyToATransformerOutsideGroupA)
{
    struct Case {
        uint8_t nature;
        int code;
        bool applies;
    } cases[] = {{1, 81, true}, {1, 80, false}, {1, 1, false}, {1, 200, false}, {1, 220, false},
                 {1, 221, true}, {1, 199, true}, {2, 122, false}, {6, 122, false}};
    for (const Case& c : cases)
        EXPECT_EQ(HTApplicable(c.nature, c.code), c.applies) << int(c.nature) << " " << c.code;
}

TEST(SourceFormRules, AnIncompleteRecordTakesItsOpeningDefaults)
{
    // Each value set here counts as unset or out of range, except Trans and PSource, which must
    // survive. KDesequil 0 with CoefDes 2 becomes 0.8, the same pair AppliqueFs sets; a power
    // factor of 1.5 becomes 0.8 and a motor contribution of 1 becomes 0.
    TRecSource s{};
    s.KCompl = 0;
    s.KDesequil = 0;
    s.CoefDes = 2;
    s.RatioIn = 0;
    s.CosPhi = 1.5f;
    s.ContribMot = 1;
    s.Trans = 120;
    s.PSource = 630;
    EXPECT_TRUE(DefautsEnregistrementIncomplet(s, false, "C15 500 (2020)"));
    EXPECT_EQ(s.KCompl, 1.0f);
    // The comparisons are exact, so each literal has to match the type of its field: 0.8 here for
    // a double and 0.8f for CosPhi, since the two are different numbers.
    EXPECT_EQ(s.KDesequil, 0.8);
    EXPECT_EQ(s.RatioIn, 100.0f);
    EXPECT_EQ(s.CosPhi, 0.8f);
    EXPECT_EQ(s.ContribMot, 0.0f);
    EXPECT_EQ(s.Trans, 120) << "the guide's edition keeps the generator's transient time";
    EXPECT_EQ(s.PSource, 630);

    // A complete record keeps its values and the call returns false, even though Trans goes from
    // 120 to 0. The return value therefore does not tell a caller that the transient time was
    // reset.
    TRecSource t{};
    t.KCompl = 0.9f;
    t.KDesequil = 1.0;
    t.CoefDes = 1;
    t.RatioIn = 80;
    t.CosPhi = 0.85f;
    t.ContribMot = 150;
    t.Trans = 120;
    EXPECT_FALSE(DefautsEnregistrementIncomplet(t, false, "IEC 60909"));
    EXPECT_EQ(t.KCompl, 0.9f);
    EXPECT_EQ(t.RatioIn, 80.0f);
    EXPECT_EQ(t.CosPhi, 0.85f);
    EXPECT_EQ(t.ContribMot, 150.0f);
    EXPECT_EQ(t.Trans, 0) << "another reference resets it";

    // The copy is taken after the call above, so its Trans is already 0 on entry. With the second
    // argument true, values that were acceptable are replaced too: the power 400 becomes 0 and the
    // power factor 0.85 becomes 0.8.
    TRecSource n = t;
    n.PSource = 400;
    DefautsEnregistrementIncomplet(n, true, "C15 500 (2020)");
    EXPECT_EQ(n.PSource, 0);
    EXPECT_EQ(n.Trans, 0);
    EXPECT_EQ(n.CosPhi, 0.8f);
}

// OK without a power never stays open without a word.
TEST(SourceFormRules, OkNeedsAPowerOrTheImpedances)
{
    // Which message appears depends on the nature. Natures 3 and 8 close without a power, while
    // nature 4 needs either a power or its impedances and is refused with the R/X text rather than
    // this one. The " 0 " case shows that blanks around a zero do not make it a power.
    const QString puissance = "La puissance de la source n'est pas définie";
    const QString rx = "Les caractéristiques R et/ou X sont incomplètes dans le volet Complément.";
    struct Case {
        uint8_t nature;
        const char* texte;
        bool impedances;
        bool permise;
        QString message;
    } cases[] = {
        {1, "0", false, false, puissance},  {1, "", false, false, puissance},   {1, "630", false, true, {}},
        {2, " 0 ", false, false, puissance}, {3, "", false, true, {}},          {8, "0", false, true, {}},
        {4, "", true, true, {}},            {4, "", false, false, rx},          {4, "100", false, true, {}},
        {5, "0", false, false, puissance},  {6, "", false, false, puissance},   {7, "", false, false, puissance},
        {9, "0", false, false, puissance},  {10, "", false, false, puissance},  {10, "36", false, true, {}},
    };
    // The message is compared for permitted closings as well, so an accepted OK must come back
    // with an empty text and a refused one with its exact reason.
    for (const Case& c : cases) {
        const TFermeture f = ControleFermeture(c.nature, c.texte, c.impedances);
        EXPECT_EQ(f.permise, c.permise) << int(c.nature) << " '" << c.texte << "'";
        EXPECT_EQ(f.message, c.message) << int(c.nature) << " '" << c.texte << "'";
    }
}

// PUisN is the smallest listed power not below the requested one, wherever it stands: 700 in
// {1000, 800} gives 800. When a catalogue has none large enough the answer is its last entry, so
// 3000 in {630, 1000, 800} gives 800 and not 1000.
TEST(SourceFormRules, ThePowerListAndTheProposedPower)
{
    // Expected when the catalogue is empty or when mode 4 ignores it. With this list a request too
    // large gives 0 for the empty generator table, while mode 4 gives -1, so callers must tell
    // these two results from a real power.
    const std::vector<int> fixe{25, 50, 100, 160, 200, 250, 315, 400, 500, 630, 800, 1000, 1250, 1600, 2000};
    struct Case {
        const char* name;
        uint8_t nature, caract;
        int16_t p;
        std::vector<int> catalogue;
        std::vector<int> liste;
        int puisN;
    } cases[] = {
        {"transformers without duplicates", 1, 1, 700, {630, 630, 1000}, {630, 1000}, 1000},
        {"above every catalogue power", 1, 1, 3000, {630, 1000, 800}, {630, 1000, 800}, 800},
        {"the smallest not below, not the first", 1, 1, 700, {1000, 800}, {1000, 800}, 800},
        {"mode 4 takes the fixed list", 1, 4, 3000, {630}, fixe, -1},
        {"an empty generator table", 2, 1, 3000, {}, fixe, 0},
        {"an empty generator table, 700 kVA", 2, 1, 700, {}, fixe, 800},
        {"generators keep their duplicates", 2, 1, 100, {250, 250, 100}, {250, 250, 100}, 100},
    };
    for (const Case& c : cases) {
        const TListePuissances r = BuildListePTransfo(c.nature, c.caract, c.p, c.catalogue);
        EXPECT_EQ(r.puissances, c.liste) << c.name;
        EXPECT_EQ(r.PUisN, c.puisN) << c.name;
    }
    // The separator stands between the entries only; a trailing line break would add an empty last
    // line to the list.
    EXPECT_EQ(TexteListe({630, 1000}), "630\r\n1000");
}

// The floor is 24 V, or 12 V for nature 8, and text without a number falls to it as well. Nature 8
// keeps a typed 24 because that is above its own floor, and a unit after the number is ignored, so
// "400 V" reads as 400.
TEST(SourceFormRules, TheTypedLowVoltageHasItsFloor)
{
    struct Case {
        const char* texte;
        uint8_t nature;
        int16_t volts;
    } cases[] = {{"5", 1, 24}, {"5", 8, 12}, {"", 1, 24}, {"", 8, 12}, {"400 V", 1, 400}, {"23", 1, 24},
                 {"24", 8, 24}, {"abc", 2, 24}};
    for (const Case& c : cases)
        EXPECT_EQ(TensionBTSaisie(c.texte, c.nature), c.volts) << c.texte << " " << int(c.nature);
}

TEST(SourceFormRules, TheHVCurrentsOfTheNetwork)
{
    // Both currents divide by √3 times the network voltage: 1000 / (√3 × 20) = 28.87 from the
    // supply's power, and 500 / (√3 × 20) = 14.43 from PccHTMax.
    TRecSource s{};
    s.UnQ = 20000;
    s.PSource = 1000;
    s.PccHTMax = 500;
    EXPECT_NEAR(TSource::CalculIbTrHT(s), 28.87, 0.005);
    EXPECT_NEAR(TSource::CalculIkTrHT(s), 14.43, 0.005);
    s.PSource = 630;
    s.PccHTMax = 250;
    EXPECT_NEAR(TSource::CalculIbTrHT(s), 18.19, 0.005);
    // A zero network voltage would be a division by zero in both formulas, so each has to answer 0
    // instead.
    s.UnQ = 0;
    EXPECT_EQ(TSource::CalculIbTrHT(s), 0);
    EXPECT_EQ(TSource::CalculIkTrHT(s), 0);
}

// A fuse file of 265-byte records, the rating a length-prefixed text at byte 4.
QByteArray FichierFusibles(const QList<QByteArray>& calibres)
{
    QByteArray data;
    for (const QByteArray& c : calibres) {
        // The zero fill gives every record its full 265 bytes whatever the length of its rating,
        // and records are found by that fixed size.
        QByteArray rec(265, '\0');
        rec[4] = char(c.size());
        // As many bytes are replaced as are inserted, so the record keeps its length and the next
        // one starts at the right offset. The rating must fit in the bytes after position 5, or
        // the record would grow.
        rec.replace(5, c.size(), c);
        data += rec;
    }
    return data;
}

TEST(SourceFormRules, FuseRatingsAreReadWithinTheirRecords)
{
    QTemporaryDir base;
    // Opening a QFile for writing does not create missing directories, so Crb has to exist first.
    ASSERT_TRUE(QDir(base.path()).mkpath("Crb"));
    const QString chemin = CheminFichierFusHT(base.path(), "IEC 60282-1.fsh");
    EXPECT_EQ(chemin, base.path() + "/Crb/IEC 60282-1.fsh");
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file ends up with four good records, one damaged and 100 bytes of a sixth, hence the
    // five ratings expected below. "63,5" is written with a comma to check that it is read back
    // with a point.
    QByteArray data = FichierFusibles({"16", "25", "40", "63,5"});
    // A damaged length byte is read within the field, and a partial record is left out.
    QByteArray abime(265, 'x');
    // The length byte claims 250 characters, but the text read back must stop at 30.
    abime[4] = char(250);
    data += abime;
    data += QByteArray(100, '\0');
    f.write(data);
    // Closing writes out the buffered bytes; the reader opens the file by its path and could
    // otherwise find it short.
    f.close();

    const QStringList calibres = LitCalibresFusHT(chemin);
    ASSERT_EQ(calibres.size(), 5);
    EXPECT_EQ(calibres.mid(0, 4), (QStringList{"16", "25", "40", "63.5"}));
    EXPECT_EQ(calibres.at(4).size(), 30) << "a damaged length is read within the name's field";
    // The choice is the first rating that reaches the current: 16 and 25 are below 28.87, so 40 is
    // taken. At 100 A no rating is large enough, and 0 reports that.
    EXPECT_EQ(PremierCalibreFusHT(calibres, 28.87f), 40.0f);
    EXPECT_EQ(PremierCalibreFusHT(calibres, 100), 0.0f);
    // A rating below the current is replaced by the first sufficient one, so 20 becomes 40. A
    // rating of 50 is kept although the file does not list it, because it already exceeds 28.87,
    // and 0 stays 0 as no rating chosen. Starting at index 3 skips the 40 and gives 63.5.
    EXPECT_EQ(ValideCalibreFusHT(20, calibres, -1, 28.87f), 40.0f);
    EXPECT_EQ(ValideCalibreFusHT(50, calibres, -1, 28.87f), 50.0f);
    EXPECT_EQ(ValideCalibreFusHT(0, calibres, -1, 28.87f), 0.0f);
    EXPECT_EQ(ValideCalibreFusHT(20, calibres, 3, 28.87f), 63.5f) << "searched from the current item";
    EXPECT_TRUE(LitCalibresFusHT(base.path() + "/Crb/absent.fsh").isEmpty());
}

// Directories are dropped whether written with slashes or backslashes, and the extension is
// replaced by .fsh or added when absent. A name with nothing left, such as "..", gives an empty
// path rather than the Crb directory itself.
TEST(SourceFormRules, TheFuseFileIsABaseNameUnderCrb)
{
    const QString base = "/opt/ferlan/Base";
    struct Case {
        const char* stored;
        QString path;
    } cases[] = {
        {"HT-A.fsh", base + "/Crb/HT-A.fsh"},
        {"HT-A", base + "/Crb/HT-A.fsh"},
        {"HT-A.crb", base + "/Crb/HT-A.fsh"},
        {"..\\..\\etc\\passwd", base + "/Crb/passwd.fsh"},
        {"../../x.fsh", base + "/Crb/x.fsh"},
        {"/tmp/y.fsh", base + "/Crb/y.fsh"},
        {"..", QString()},
        {"", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheminFichierFusHT(base, c.stored), c.path) << c.stored;
}

TEST(SourceFormRules, TheSymmetryAndOversizingBoxes)
{
    // The record is reused through the whole test, so each call starts from what the previous one
    // left. Without the last argument, ticking sets CoefDes 2 with KDesequil 0.8, and unticking
    // must restore 1 with 1.0.
    TRecSource s{};
    s.CoefDes = 1;
    s.KDesequil = 1.0;
    AppliqueFs(s, true, false);
    EXPECT_EQ(s.CoefDes, 2);
    EXPECT_EQ(s.KDesequil, 0.8);
    AppliqueFs(s, false, false);
    EXPECT_EQ(s.CoefDes, 1);
    EXPECT_EQ(s.KDesequil, 1.0);
    // The oversizing box sets its own flag, never a foreign value in CoefDes.
    for (uint8_t coef : {uint8_t(1), uint8_t(2)}) {
        // Both values are tried because CoefDes has to come out as it went in; a single value
        // could match by chance if the function wrote a constant.
        s.CoefDes = coef;
        AppliqueFs(s, true, true);
        EXPECT_TRUE(s.IBForce);
        EXPECT_EQ(s.KDesequil, 0.8);
        EXPECT_EQ(s.CoefDes, coef);
        AppliqueFs(s, false, true);
        EXPECT_FALSE(s.IBForce);
        EXPECT_EQ(s.KDesequil, 1.0);
        EXPECT_EQ(s.CoefDes, coef);
    }
}

// Natures 3 and 4 take the limit from the current: √3 × 400 × 100 / 1000 = 69 for three phases,
// and 230 × 100 / 1000 = 23 for tcPN, without the √3. Natures 1 and 2 take it from the power times
// the largest number of supplies, so 630 × 2 = 1260.
TEST(SourceFormRules, TheLargestMotorContribution)
{
    struct Case {
        uint8_t nature;
        TContenu contenu;
        float in;
        int16_t u, p;
        uint8_t nbMax;
        int max;
    } cases[] = {
        {4, TContenu::tc3PNT, 100, 400, 0, 1, 69},
        {3, TContenu::tc3PPEN, 100, 400, 0, 1, 69},
        {4, TContenu::tcPN, 100, 230, 0, 1, 23},
        {1, TContenu::tc3PNT, 100, 400, 630, 2, 1260},
        {2, TContenu::tc3PNT, 0, 400, 250, 1, 250},
    };
    for (const Case& c : cases) {
        TRecSource s{};
        s.NatSource = c.nature;
        s.NatureAlim = c.contenu;
        s.INTransfo = c.in;
        s.UTransfo = c.u;
        s.PSource = c.p;
        s.NbSourceMax = c.nbMax;
        EXPECT_EQ(ContributionMoteursMax(s), c.max) << int(c.nature);
    }
}

// With the row visible, unset times become 200 and the minimum is brought down to the maximum: 150
// and 300 give 150 and 150. With it hidden the stored times are discarded, leaving 200 and 0 for
// nature 2 and zeros for natures 5 and 7.
TEST(SourceFormRules, TheHVProtectionTimesFollowTheConductorRow)
{
    struct Case {
        uint8_t nature;
        bool visible;
        int16_t max, min, maxApres, minApres;
    } cases[] = {
        {1, true, 0, 0, 200, 200},   {1, true, 150, 300, 150, 150}, {1, true, 300, 150, 300, 150},
        {2, false, 500, 100, 200, 0}, {5, false, 500, 100, 0, 0},   {7, false, 200, 200, 0, 0},
    };
    for (const Case& c : cases) {
        TRecSource s{};
        s.NatSource = c.nature;
        s.TFoncHTMax = c.max;
        s.TFoncHTMin = c.min;
        TempsProtectionHT(s, c.visible);
        EXPECT_EQ(s.TFoncHTMax, c.maxApres) << int(c.nature) << " " << c.max;
        EXPECT_EQ(s.TFoncHTMin, c.minApres) << int(c.nature) << " " << c.max;
    }
}

// The listed sections of the tests: 1.5 ... 630 mm².
double Listee(double s)
{
    // The sizes must stay in ascending order because the first one large enough is returned. The
    // small tolerance keeps a computed 150 with a rounding error from being pushed up to 185.
    static const double k[] = {1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300, 400, 500, 630};
    for (double v : k)
        if (v >= s - 1e-9)
            return v;
    // Zero means that no listed section is large enough.
    return 0;
}

TEST(SourceFormRules, TheSubstationConductorByItsThermalStress)
{
    // S = ik √(t) / k: with k 143, t 1 s, ik = S × 143.
    const double L = 300; // the standard's largest single-core section
    // In the automatic cases the needed section is shared once it exceeds L: 450 becomes two of
    // 225, listed as 240. Forced three share 270 as 90 each, listed as 95, but 700 is refused
    // although a third of it would fit in 240, since the whole exceeds limiteForce. A need of 2 is
    // raised to the minimum of 16.
    struct Case {
        const char* name;
        bool force;
        uint8_t nombre;
        double s;
        double k;
        float section;
        uint8_t nombreApres;
        bool accepte;
    } cases[] = {
        {"one conductor", false, 1, 100, 143, 120, 1, true},
        {"1.5 L: two conductors", false, 1, 1.5 * L, 143, 240, 2, true},
        {"9 L: out of calculation", false, 1, 9 * L, 143, 0, 9, false},
        {"the metal's least section", false, 1, 2, 143, 16, 1, true},
        {"forced three", true, 3, 270, 143, 95, 3, true},
        {"forced beyond the catalogue", true, 3, 700, 143, 0, 3, false},
        {"no material factor", false, 1, 100, 0, 0, 1, false},
        {"a negative factor", true, 2, 100, -143, 0, 2, false},
    };
    for (const Case& c : cases) {
        TSpoDonnees d;
        d.force = c.force;
        d.nombre = c.nombre;
        // The current is built with 143 even where the case gives another factor, so the zero and
        // negative cases differ from a valid one by k alone. Those must be refused with section 0
        // and the number of conductors unchanged, as dividing by them gives no usable section.
        d.ik = c.s * 143;
        d.tMs = 1000;
        d.k = c.k;
        d.limiteAuto = L;
        d.limiteForce = 630;
        d.minimum = 16;
        // The section lookup is passed in as a function, so the rule runs here on the short table
        // above instead of a cable catalogue.
        d.getSection = Listee;
        const TSpoContrainte r = SectionSpoContrainte(d);
        EXPECT_FLOAT_EQ(r.section, c.section) << c.name;
        EXPECT_EQ(r.nombre, c.nombreApres) << c.name;
        EXPECT_EQ(r.accepte, c.accepte) << c.name;
    }
}

// Slashes, backslashes and a drive's colon all end the directory part, and outer blanks are
// trimmed while the one inside "a b.kan" stays. Unlike the fuse path, the extension is kept as
// stored.
TEST(SourceFormRules, CatalogueFilesAreBaseNames)
{
    struct Case {
        const char* stored;
        const char* kept;
    } cases[] = {{"DiziCanalis.kan", "DiziCanalis.kan"}, {"..\\..\\x.kan", "x.kan"}, {"/etc/Transfos.ztr", "Transfos.ztr"},
                 {"C:Groupes.zge", "Groupes.zge"},     {"..", ""},                   {" sub/a b.kan ", "a b.kan"}};
    for (const Case& c : cases)
        EXPECT_EQ(NomFichierSimple(c.stored), c.kept) << c.stored;
}

// A copied record needs at least 2341 bytes: 2340 is refused, 2341 is accepted, and so is a longer
// file. An absent file and an empty path are refused in the same way as a short one.
TEST(SourceFormRules, APasteNeedsAWholeCopiedRecord)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("CRCE_IKT");
    for (int taille : {0, 2340, 2341, 4000}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(taille, '\0'));
        f.close();
        EXPECT_EQ(DonneesCollables(file), taille >= 2341) << taille;
    }
    EXPECT_FALSE(DonneesCollables(dir.filePath("absent")));
    EXPECT_FALSE(DonneesCollables(QString()));
}

TEST(SourceFormRules, ANewBoardEntryNamesTheBoardAlone)
{
    bool nouveau = false;
    EXPECT_EQ(NomTableauRaccord("TGBTS_ (Nouveau tableau)", &nouveau), "TGBTS_");
    EXPECT_TRUE(nouveau);
    // The flag is still true from the previous call, so this also checks that an existing board
    // sets it back to false rather than leaving it alone.
    EXPECT_EQ(NomTableauRaccord("TD1", &nouveau), "TD1");
    EXPECT_FALSE(nouveau);
}

// A voltage well below the list's lowest asks to check the devices' Icu and Icm.
TEST(SourceFormRules, AVoltageBelowTheListWarnsOfTheBreakingCapacities)
{
    struct Case {
        int16_t tension;
        QStringList liste;
        bool avertit;
    } cases[] = {
        {40, {"48", "110", "230"}, true},   // 40 < 48 / 1.1
        {44, {"48", "110", "230"}, false},  // 44 >= 43.6
        {230, {"230", "400", "690"}, false},
        {24, {"230", "400", "690"}, true},
        {24, {}, false},                    // no list
    };
    for (const Case& c : cases) {
        // An empty text is the answer for no warning, so callers test for that. Without a list
        // there is no lowest voltage to compare with, and even 24 V passes silently.
        const QString m = AvertissementIcuIcm(c.tension, c.liste);
        EXPECT_EQ(!m.isEmpty(), c.avertit) << c.tension;
        if (c.avertit) {
            EXPECT_EQ(m, QStringLiteral("Vérifiez les incidences de la tension %1 V sur les Icu et Icm des organes de "
                                        "coupure et de protection.")
                             .arg(c.tension));
        }
    }
}

// Up to ten line breaks the standards drop down as a plain list; from
// eleven, in the grid chooser.
TEST(SourceFormRules, ALongListOfStandardsIsOfferedInTheGrid)
{
    // Builds one more name than there are breaks, with no break at the end, so 10 breaks mean 11
    // standards. The limit is counted in breaks, and a list ending with one would reach the grid
    // one name earlier.
    const auto liste = [](int sauts) {
        QString l;
        for (int i = 0; i <= sauts; ++i)
            l += QStringLiteral("N%1").arg(i) + (i < sauts ? QStringLiteral("\r\n") : QString());
        return l;
    };
    for (const auto& [sauts, grille] : {std::pair{0, false}, std::pair{10, false}, std::pair{11, true},
                                        std::pair{25, true}})
        EXPECT_EQ(ChoixNormeEnGrille(liste(sauts)), grille) << sauts;
}

// The harmonic class after a change of standard.
TEST(SourceFormRules, TheHarmonicClassFollowsTheNewStandard)
{
    // Under 122 and 235 class 3 becomes class 5 and its rate is set to 46 whatever it was, 0 or
    // 10. Under 13 and 1 classes 4 and 5 fall back to 1 but the rate stays at 40 or 46, so the two
    // values no longer move together.
    struct Case {
        int code;
        uint8_t type, taux, typeAttendu, tauxAttendu;
    } cases[] = {
        {122, 3, 0, 5, 46}, {235, 3, 10, 5, 46}, // "TH > 33 %" split under the current codes
        {122, 4, 40, 4, 40}, {234, 2, 0, 2, 0},
        {13, 4, 40, 1, 40}, {1, 5, 46, 1, 46},   // the upper classes do not exist elsewhere
        {13, 3, 0, 3, 0},    {102, 2, 0, 2, 0},
    };
    for (const Case& c : cases) {
        // The function changes both arguments in place, so it works on copies; the table stays
        // intact and the failure text can still show the class it started from.
        uint8_t type = c.type, taux = c.taux;
        HarmoniquesDeLaNorme(c.code, type, taux);
        EXPECT_EQ(type, c.typeAttendu) << c.code << " " << int(c.type);
        EXPECT_EQ(taux, c.tauxAttendu) << c.code << " " << int(c.type);
    }
}

} // namespace
} // namespace fer::genform

namespace fer::genform {
namespace {

// The touch-voltage limit a supply shows is one its list offers: an unset
// one, or one of the other current, is the list's first; its own stays.
TEST(SourceFormRules, TheTouchVoltageLimitOfASupplyIsOneItsListOffers)
{
    // Nature 8 accepts 3 and 4 and falls back to 3, while natures 1 and 2 fall back to 1. The same
    // stored value can therefore be kept or replaced: 4 stays for nature 8 but becomes 1 for
    // nature 2, and an unknown 9 is treated like an unset limit.
    struct Case {
        uint8_t ul, nature, expected;
    };
    const Case cases[] = {
        {0, 2, 1}, // a generator set added as the backup: 50 V
        {0, 1, 1}, {2, 1, 2}, {1, 2, 1}, {4, 2, 1}, {9, 1, 1}, {0, 8, 3}, {1, 8, 3}, {4, 8, 4}, {3, 8, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ULMaxiDeLaSource(c.ul, c.nature), c.expected) << int(c.ul) << " nature " << int(c.nature);
}

} // namespace
} // namespace fer::genform
