// The style service without a project: the library, name lists, numbers,
// receiver kinds and the start-up stop without the library.
#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "helpers/fer_exceptions.h"
#include "services/creation_stages.h"
#include "style_fixture.h"
#include "symbols/protection_tables.h"
#include "platform/files/disk_lookups.h"
#include "platform/paths/stored_path.h"

#include <QFile>
#include <cstring>
#include <memory>
#include <vector>

using namespace fer;
using namespace fer::styletest;

namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class StyleService : public StyleFixture {};

// The order is the numbering: Moteur is 1 and Src BT is 15, so the first user style after them is
// 16.
const char* kBuiltInShort =
    "Moteur\tPC\tEclairage\tChauffage\tDivers\tTableau\tCana.Préf.\tCondensateur\tTransf.BT/"
    "BT\tJeu Barres\tAssocié\tAssocié Jdb\tSrc Transfo\tSrc Groupe\tSrc BT";

TEST_F(StyleService, WithoutTheLibraryStartUpStopsWithCode1017)
{
    QFile::remove(Library());
    // StartupCode is global. It is cleared first so that the 1017 found below comes from this run,
    // and again at the end so that no later test sees it.
    StartupCode = 0;
    try {
        TStyleDef def(nullptr);
        FAIL() << "no stop";
    } catch (const EFerAbortLaunch& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Pravelo n'a pas été installé correctement\rVeuillez réinstaller le "
                                              "produit.\r\rLa bibliothèque de styles \"Pravelo.sty\" n'a pas été "
                                              "trouvée."));
    }
    // Checked after the catch: the code must be set by the time the exception leaves the
    // constructor.
    EXPECT_EQ(StartupCode, 1017);
    StartupCode = 0;
}

TEST_F(StyleService, AllStylesListsTheBuiltInOnesThenTheUserStyles)
{
    auto mine = UserStyle(1, "Mon moteur");
    WriteStyles(Library(), {mine.get()});
    TStyleDef def(nullptr);
    EXPECT_EQ(def.AllStyles(), QString::fromUtf8(kBuiltInShort) + "\tMon moteur");
    // The search ignores letter case, and the first user style has number 16.
    EXPECT_EQ(StName2NoAbs("MON MOTEUR", def.AllStyles(), true), 16);
    EXPECT_EQ(def.StylesFerlan(), QString::fromUtf8(kBuiltInShort));
    // A user style answers with the kind it is based on, here 1, and not with its number 16. A
    // built-in style's kind is its own number, and an unknown name gives 0.
    EXPECT_EQ(def.Style2TypRecepteur("mon moteur"), 1);
    EXPECT_EQ(def.Style2TypRecepteur("Src BT"), 15);
    EXPECT_EQ(def.Style2TypRecepteur("inconnu"), 0);
}

struct TNumbering {
    const char* name;
    const char* search;
    const char* list;
    bool asso;
    int expected;
};

// Needs no style file: the search works on the text of the list alone.
class StyleNumbering : public ::testing::TestWithParam<TNumbering> {};

TEST_P(StyleNumbering, FindsWholeItemsOnly)
{
    const TNumbering& c = GetParam();
    EXPECT_EQ(StName2NoAbs(QString::fromUtf8(c.search), QString::fromUtf8(c.list), c.asso), c.expected);
}

// The fifteen built-in names, followed by one user style as item 16. Its name begins with that of
// item 2, which tells a match of the whole item from a match of its start.
const char* kAll =
    "Moteur\tPC\tEclairage\tChauffage\tDivers\tTableau\tCana.Préf.\tCondensateur\tTransf.BT/BT\tJeu "
    "Barres\tAssocié\tAssocié Jdb\tSrc Transfo\tSrc Groupe\tSrc BT\tPC cuisine";

// "Associé Jdb" is item 12 of the list, and is reported as 12 with asso set but as 17 without it.
// "cuisine" is only a part of item 16 and gives 0, while "pc" stops at item 2. An empty search
// gives 0 even though the list "\tA" begins with an empty item.
INSTANTIATE_TEST_SUITE_P(Cases, StyleNumbering,
                         ::testing::Values(TNumbering{"Eleventh", "Associé", kAll, false, 11},
                                           TNumbering{"TwelfthShifted", "Associé Jdb", kAll, false, 17},
                                           TNumbering{"TwelfthAsso", "Associé Jdb", kAll, true, 12},
                                           TNumbering{"InsideAnotherItem", "cuisine", kAll, true, 0},
                                           TNumbering{"PcAlone", "pc", kAll, true, 2},
                                           TNumbering{"PcCuisine", "PC CUISINE", kAll, true, 16},
                                           TNumbering{"Empty", "", "\tA", true, 0},
                                           TNumbering{"Absent", "X", kAll, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StyleService, UserStylesAloneBeginWithATab)
{
    TStyleDef def(nullptr);
    QString list;
    // The result is one more than the number of user styles: 1 for none here, 3 for two below.
    EXPECT_EQ(def.ListeStylesPrim(list, false, false, 39), 1);
    EXPECT_TRUE(list.isEmpty());
    auto a = UserStyle(2, "Prises\tbureau");
    auto b = UserStyle(3, "Spots");
    WriteStyles(Library(), {a.get(), b.get()});
    // The library was rewritten after def had been built, so def is told to start again from the
    // file.
    def.InitFileStyle();
    EXPECT_EQ(def.ListeStylesPrim(list, false, false, 39), 3);
    // The tab inside the stored name becomes a blank, since a tab would split it into two items.
    // The leading tab lets the list be put straight after the built-in names, as AllStyles shows
    // it.
    EXPECT_EQ(list, "\tPrises bureau\tSpots");
    EXPECT_EQ(def.StylesPerso(), "\tPrises bureau\tSpots");
    // The reduced list (value 8) takes every offered kind; value 1 the receivers.
    EXPECT_EQ(def.ListeStyles(list, false, 8 | 32), 9);
    EXPECT_TRUE(list.startsWith("Moteur\tPC\tEclairage\tChauffage\tDivers\tTableau\tS.Jeu Barres\t"));
}

TEST_F(StyleService, BuiltInNamesByKind)
{
    TStyleDef def(nullptr);
    // Kinds count from 1, so 10 is the tenth name, and 0 stands for no kind and gives an empty
    // text.
    EXPECT_EQ(def.TypRecepteur2StyleStd(10), "Jeu Barres");
    EXPECT_EQ(def.TypRecepteur2StyleStd(0), "");
    // With true the long name is returned; the lists show this kind as "Cana.Préf.".
    EXPECT_EQ(TStyleDef::BuiltInStyleName(7, true), "Canalisation préfabriquée");
    EXPECT_EQ(TStyleDef::BuiltInStyleName(0, true), "");
    // Here 0 gives the first name and not an empty text, while 13 is the thirteenth name.
    EXPECT_EQ(def.GetStyleName(0), "Moteur");
    EXPECT_EQ(def.GetStyleName(13), "Src Transfo");
}

TEST_F(StyleService, DistributionStylesOnlyWhenAskedAsDistribution)
{
    TStyleDef def(nullptr);
    auto s = std::make_unique<TStyle>();
    // The same number 26 is refused or served depending on the last argument. On refusal the
    // record is cleared completely, so a caller does not go on with old content.
    EXPECT_FALSE(def.GetStylePrim(26, *s, false, false));
    EXPECT_EQ(Bytes(*s), QByteArray(kStyleRecordSize, '\0'));
    EXPECT_TRUE(def.GetStylePrim(26, *s, false, true));
    EXPECT_EQ(s->BaseStd, 0);
    EXPECT_EQ(s->Protection.TypProt, 15);
    EXPECT_EQ(s->ExSchema.m_CirPrinc, 1);
    EXPECT_TRUE(def.GetStylePrim(27, *s, false, true));
    EXPECT_EQ(s->BaseStd, 7);
    EXPECT_EQ(s->StyleIdent.text(), "Cana.Préf.");
    // 28 is served as well, but its style has no name, so success does not promise a name.
    EXPECT_TRUE(def.GetStylePrim(28, *s, false, true));
    EXPECT_EQ(s->StyleName.text(), "");
}

TEST_F(StyleService, WithoutAMethodFileTheBuiltInMethodCodesEndWithSlash)
{
    TStyleDef def(nullptr);
    const QStringList codes = def.MkLstPose("ABSENTE").split('\t');
    EXPECT_EQ(codes.first(), "1");
    EXPECT_EQ(codes.last(), "/");
    // Only the codes have a built-in list to fall back on; the descriptions stay empty without the
    // file.
    EXPECT_EQ(def.MkLstDesiPose("ABSENTE"), "");
}

TEST_F(StyleService, MethodsComeFromTheStandardsMethodFile)
{
    QByteArray data;
    // A record has 93 bytes: a length byte at 0 with the code from 1, then a length byte at 4 with
    // the description from 5. That leaves 3 bytes for a code and 88 for a description. For "A1"
    // byte 0 is 2, and byte 4 is 7 for "Pose A1".
    for (const char* code : {"A1", "B2", "E"}) {
        QByteArray rec(93, '\0');
        rec[0] = char(strlen(code));
        memcpy(rec.data() + 1, code, strlen(code));
        const QByteArray desi = QByteArray("Pose ") + code;
        rec[4] = char(desi.size());
        memcpy(rec.data() + 5, desi.constData(), size_t(desi.size()));
        data += rec;
    }
    // The 10 bytes at the end are less than a record and must not show up as a fourth method.
    WriteAll(File("NORMEX.pse"), data + QByteArray(10, 'x'));
    TStyleDef def(nullptr);
    EXPECT_EQ(def.MkLstPose("NORMEX"), "A1\tB2\tE");
    EXPECT_EQ(def.MkLstDesiPose("NORMEX"), "Pose A1\tPose B2\tPose E");
}

TEST_F(StyleService, AStoredStyleUnknownMethodTakesTheDefaultMethod)
{
    auto a = UserStyle(1, "Moteur spécial");
    // ZZ is not in LstPos below, so the default method takes its place when the style is read.
    a->Cable.Pose.setText("ZZ");
    WriteStyles(Library(), {a.get()});
    TStyleDef def(nullptr);
    def.LstPos = "1\r\n2";
    def.DefaultMdP = "2";
    auto s = std::make_unique<TStyle>();
    ASSERT_TRUE(def.GetStylePrim(16, *s, true, false));
    EXPECT_EQ(s->Cable.Pose.text(), "2");
    // Only the method is replaced; the rest of the stored style comes through.
    EXPECT_EQ(s->StyleIdent.text(), "Moteur spécial");
}

// Whatever the record held before, it gets the style as a cleared record
// does: the built-in ones, a stored one, one of no style and a distribution's.
TEST_F(StyleService, AStyleIsTheSameWhateverTheRecordHeldBefore)
{
    auto mine = UserStyle(1, "Mon moteur");
    WriteStyles(Library(), {mine.get()});
    TStyleDef def(nullptr);
    // The library holds one user style, so 16 is found and 17 is not. 26 is asked without distrib
    // and 27 with it, and 99 is past every list.
    struct Case {
        int number;
        bool withSchem, distrib;
    } cases[] = {{1, true, false}, {5, false, false}, {10, true, false}, {15, false, true}, {16, false, false},
                 {17, false, false}, {26, false, false}, {27, false, true}, {99, true, false}};
    for (const Case& c : cases) {
        auto cleared = std::make_unique<TStyle>();
        auto filled = std::make_unique<TStyle>();
        // The filler is not zero, so a field that GetStylePrim leaves unwritten differs between
        // the two records.
        std::memset(filled.get(), 0xA5, sizeof *filled);
        const bool found = def.GetStylePrim(c.number, *cleared, c.withSchem, c.distrib);
        EXPECT_EQ(def.GetStylePrim(c.number, *filled, c.withSchem, c.distrib), found) << c.number;
        // The bytes are compared for numbers that are not found as well: a failed read must not
        // leave the filler behind.
        EXPECT_EQ(Bytes(*filled), Bytes(*cleared)) << c.number;
    }
}

TEST_F(StyleService, AnUnreadableLibraryForbidsStyleCreationAndWarnsOnce)
{
    // The length 8 is given explicitly because the text holds zero bytes, at which a plain
    // conversion would stop.
    WriteAll(Library(), QByteArray("XXXX\x10\0\0\0", 8) + QByteArray(10, 'x'));
    TStyleDef def(nullptr);
    // The built-in styles do not come from the library, so they are still listed when it cannot be
    // read.
    EXPECT_EQ(def.AllStyles(), QString::fromUtf8(kBuiltInShort));
    EXPECT_TRUE(def.CreationStyleInterdite());
    EXPECT_TRUE(Shown("Erreur de lecture du fichier de styles."));
    const int count = int(shown.size());
    // Dropping the lists makes the next call build them again, so the message is held back by more
    // than the lists being there already.
    def.ResetStyleLists();
    def.AllStyles();
    EXPECT_EQ(int(shown.size()), count);
}

TEST_F(StyleService, ADamagedRecordIsCutOnlyAfterTheBackupIsComplete)
{
    auto a = UserStyle(1, "A");
    // The record in the middle is the damaged one, based on kind 14, which the load does not
    // accept for a user style. The good one after it shows how far the cut goes.
    auto bad = UserStyle(14, "Groupe");
    auto c = UserStyle(2, "C");
    WriteStyles(Library(), {a.get(), bad.get(), c.get()});
    const QByteArray before = ReadAll(Library());
    QString list;
    bool forbidden = false;
    EXPECT_TRUE(TStyleDef::ChargeStylesPerso(Library(), list, forbidden, false, -39));
    // Loading stops at the damaged record, so C is missing from the list too.
    EXPECT_EQ(list, "\tA");
    EXPECT_TRUE(Shown("Erreur de lecture du fichier de styles de l'affaire."));
    // The backup holds the whole file as it was, including C, which the cut below removes from the
    // library.
    EXPECT_EQ(ReadAll(File("Pravelo_bak.sty")), before);
    EXPECT_EQ(ReadAll(Library()), StyleFileHeader() + Bytes(*a));
}

TEST_F(StyleService, StyleMaskWithoutProject)
{
    TStyleDef def(nullptr);
    // Without a project the mask holds the numbers from Associé, 11, to Src BT, 15.
    EXPECT_EQ(def.GetStyleMasque(false), (std::set<uint8_t>{11, 12, 13, 14, 15}));
    EXPECT_TRUE(def.StylesAffaire().isEmpty());
}

} // namespace

// The list of styles reads the built-in ones with their symbols, which look
// the protection table up ignoring letter case: each record is the one read
// alone, and the answers of the list's lookups are not kept past it (a table
// put in place afterwards is found).
TEST_F(StyleService, TheListHoldsEachStyleAsReadAloneAndItsTableLookUpsEndWithIt)
{
    auto mine = UserStyle(1, "Mon moteur");
    WriteStyles(Library(), {mine.get()});
    // Collects the bytes of the list's built-in records and leaves out the user style, whose
    // number lies behind them.
    const auto builtIns = [](TStyleDef& def) {
        std::vector<QByteArray> records;
        const TStylesLst& list = def.StylesListe();
        for (int i = 0; i < list.Count(); ++i)
            if (list.GetItem(i).FStyleStd)
                records.push_back(Bytes(list.GetItem(i).FRec));
        return records;
    };
    // Reads the styles 1 to count one at a time, outside the list, as the reference for it. Each
    // record is cleared first so that the bytes can be compared.
    const auto alone = [](TStyleDef& def, size_t count) {
        std::vector<QByteArray> records;
        for (size_t n = 1; n <= count; ++n) {
            auto rec = std::make_unique<TStyle>();
            std::memset(rec.get(), 0, sizeof *rec);
            def.GetStylePrim(int(n), *rec, true, false);
            records.push_back(Bytes(*rec));
        }
        return records;
    };
    // Spelled in other letter case than the file written below, so it is found only by a search
    // that ignores case.
    const QString stored = Folders().RepCFG() + QStringLiteral("PROTECT.ptc");

    TStyleDef before(nullptr);
    const std::vector<QByteArray> withoutTable = builtIns(before);
    ASSERT_EQ(withoutTable.size(), 15u);
    EXPECT_EQ(withoutTable, alone(before, withoutTable.size()));
    // The scope must be closed once the list is built. If it stayed open, its answer that there is
    // no table could still be given after the table has been written.
    EXPECT_FALSE(platform::DiskLookupScope::active());

    // Every protection base gets a breaker over two empty places.
    std::vector<TRProt> table;
    for (uint8_t base = 0; base <= kNbProtBasic; ++base)
        for (uint8_t uc = 0; uc <= 10; ++uc)
            table.push_back({base, uc, {2, 1, 1}, uint8_t(TSens::tsp_BiSens)});
    ASSERT_TRUE(WriteProtectionTable(File("Protect.Ptc"), table));
    EXPECT_EQ(platform::findPathIgnoringCase(stored), File("Protect.Ptc"));
    // A new TStyleDef builds its list from scratch, now with the table in place.
    TStyleDef after(nullptr);
    const std::vector<QByteArray> withTable = builtIns(after);
    // The list must match the single reads in this state too, where the lookups do find a table.
    EXPECT_EQ(withTable, alone(after, withTable.size()));
}
