// Versions 5.7 to 5.7.1 (the UPS of a board becomes a record of its own) and
// 5.7.1 to 5.8 (cables get their fire class, manufacturer codes change).
#include "calculation/small_routines.h"
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "converters/converter_context.h"
#include "catalogues/cpr_classes.h"
#include "converters/side_file_steps.h"
#include "converters/v57/conv57to571.h"
#include "converters/v57/layout57.h"
#include "converters/v571/conv571to58.h"
#include "converters/v571/cpr_classes571.h"
#include "converters/v571/layout571.h"
#include "converters/v58/layout58.h"
#include "records/fixed_part.h"
#include "old_file_builder.h"

#include "platform/rtl/short_string.h"
#include "platform/sql/sql_error.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>

using namespace fer;
using namespace fer::testing;

namespace {

// A project image of 5.7 (`indice` 0) or 5.7.1 (1) from records of today.
struct TShortFile {
    // The layout is held by reference and must outlive the file object; the image is packed when
    // Bytes is called, so fields may be changed until then.
    TShortFile(const TVersionLayout& l, std::uint8_t i) : layout(l), indice(i) {}
    const TVersionLayout& layout;
    std::uint8_t indice;
    TInfoAfr infos{};
    TPreferencesAfr prefs{};
    TOptCalcul options{};
    TRecSource normal{}, backup{};
    // Records are appended as they are, already packed by the test with the layout of the same
    // version.
    QByteArray records;

    // The order here is the order of the file: header, information, preferences, options, then the
    // two supplies. The tests cut the converted image at sums of these sizes, so an exchanged part
    // would shift them all.
    QByteArray Bytes() const
    {
        TCertify h{};
        h.Signature = fixedpart::kSignatureKW5;
        h.Version = 5;
        h.Revision = 7;
        h.Indice = indice;
        QByteArray out(reinterpret_cast<const char*>(&h), int(sizeof h));
        out += layout.infos.Pack(&infos) + layout.prefs.Pack(&prefs) + layout.optCalc.Pack(&options) +
               layout.source.Pack(&normal) + layout.source.Pack(&backup);
        return out + records;
    }
};

// The records of a converted image whose fixed part is `fixed` bytes long, as (type, bytes).
std::vector<std::pair<int, QByteArray>> Records(const QByteArray& image, int fixed, const TVersionLayout& layout)
{
    std::vector<std::pair<int, QByteArray>> out;
    // Nine bytes are the least needed: four for the mark and the type byte at offset 8.
    for (int pos = fixed; pos + 9 <= image.size();) {
        // The first bytes without the mark end the list, so whatever follows the records is not
        // taken for one.
        if (image.mid(pos, 4) != "$DR$")
            break;
        // The top bit of the type byte is masked off, so a record with that bit set is still sized
        // by its type.
        const int code = std::uint8_t(image.at(pos + 8)) & 0x7F;
        const int n = layout.SizeRec(std::uint8_t(code));
        // A size of zero means the layout does not know the type. Without this stop the position
        // would never advance and the loop would not end.
        if (n == 0)
            break;
        out.push_back({code, image.mid(pos, n)});
        pos += n;
    }
    return out;
}

TCprQueries Catalogue(std::vector<int> classesOfXyz)
{
    TCprQueries q;
    // The place of a label in this list is the class code, so Cca, at index 4, is code 4.
    q.classes = CprClassLabels();
    // The codes are captured by value because the function outlives this call. The maker is
    // ignored, and families other than XYZ have no class at all.
    q.classExists = [classesOfXyz](const QString&, const QString& family, int code) {
        return family == QStringLiteral("XYZ") &&
               std::find(classesOfXyz.begin(), classesOfXyz.end(), code) != classesOfXyz.end();
    };
    return q;
}

} // namespace

// The comparison ignores case for es and ES; a code that is not in the table, like DIZI, and an
// empty one come back unchanged.
TEST(Step571, ManufacturerCodesOfThisVersion)
{
    const std::pair<const char*, const char*> cases[] = {
        {"es", "ESP"}, {"ES", "ESP"}, {"NEN10", "NEN"}, {"BELG", "BELGI"}, {"it", "ITA"}, {"DIZI", "DIZI"}, {"", ""}};
    for (auto [from, to] : cases)
        EXPECT_EQ(ChangeCodeConstructeur(QString::fromLatin1(from)), QString::fromLatin1(to)) << from;
}

TEST(Step571, AFireClassInBracketsOfTheFamily)
{
    // The table below uses bare codes, so this stops the test early if the order of the labels has
    // changed.
    ASSERT_EQ(CprClassLabels().indexOf(QStringLiteral("Cca")), 4);
    const struct {
        const char* family;
        bool found;
        const char* after;
        int code;
        bool forced;
    } cases[] = {{"XYZ (Cca)", true, "XYZ", 4, false},
                 {"XYZ (Eca)", true, "XYZ", 6, true},
                 {"XYZ (abc) (Cca)", true, "XYZ (abc)", 4, true},
                 {"XYZ (abc) W (Cca)", false, "XYZ (abc) W (Cca)", 0, false},
                 {"XYZ ( Cca )", true, "XYZ ( Cca )", 4, true},
                 {"XYZ (90°C)", false, "XYZ (90°C)", 0, false},
                 {"XYZ", false, "XYZ", 0, false}};
    // Only XYZ with class 4 exists here. Eca is a known label but not in the catalogue, so code 6
    // is forced. XYZ (abc) and the unshortened XYZ ( Cca ) are families the catalogue lacks, so
    // their code 4 is forced too. A bracket after W or holding 90°C yields no class.
    const TCprQueries q = Catalogue({4});
    for (const auto& k : cases) {
        QString family = QString::fromUtf8(k.family);
        bool forced = false;
        // Starting at 9, which no row expects, shows that the routine writes 0 when it finds no
        // class and does not leave the old value.
        std::uint8_t code = 9;
        EXPECT_EQ(TraitementFamilleCPR(QStringLiteral("DIZI"), family, forced, code, 30, q), k.found) << k.family;
        EXPECT_EQ(family, QString::fromUtf8(k.after)) << k.family;
        EXPECT_EQ(code, k.code) << k.family;
        EXPECT_EQ(forced, k.forced) << k.family;
    }
    // No class list: no class is ever found.
    QString family = QStringLiteral("XYZ (Cca)");
    bool forced = false;
    std::uint8_t code = 0;
    EXPECT_FALSE(TraitementFamilleCPR(QStringLiteral("DIZI"), family, forced, code, 30, TCprQueries{}));
    // Without a class, class 0, forced when the catalogue lacks it; the temperature is not part of the family.
    InitialiseCableCPR(1, QStringLiteral("DIZI"), QStringLiteral("XYZ (90°C)"), code, forced, Catalogue({0}));
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(forced);
    InitialiseCableCPR(1, QStringLiteral("DIZI"), QStringLiteral("XYZ (90°C)"), code, forced, Catalogue({4}));
    EXPECT_TRUE(forced);
}

TEST(Step571, CablesGetTheirClassAndTheProjectCountsItsUps)
{
    TShortFile f(v571::Layout(), 1);
    // A wrong number on purpose: the result must be 2, counted from the UPS records in the file
    // and not taken from this field.
    f.infos.nbASIs = 7;
    f.normal.Repere.setText(QStringLiteral("TR1"));
    // The link is a busbar but its type text ends in a fire class, so the test sees whether the
    // step looks at the kind of link before it reads the text.
    f.normal.LiaisonTrTGBT = TLiaison::tlCEP;
    f.normal.TypKanTr.setText(QStringLiteral("XYZ (Cca)"));
    f.backup.Repere.setText(QStringLiteral("GE1"));
    f.backup.LiaisonTrTGBT = TLiaison::tlCable;
    f.backup.TypKanTr.setText(QStringLiteral("XYZ (Cca)"));
    // The maker's code is translated first, from es to ESP. The catalogue below knows DIZI alone,
    // so the class read from the text stays but is marked as forced.
    f.backup.CableCodeConstTKR.setText(QStringLiteral("es"));
    TRecCir c = Circuit(QStringLiteral("C1"));
    c.DataSais.TypCable.setText(QStringLiteral("XYZ (Cca)"));
    c.CableCodeConstTKR.setText(QStringLiteral("DIZI"));
    c.DataResult.Critere.setText(QStringLiteral("Chute"));
    c.DebR.LibreS = 0;
    TRecASI ups{};
    ups.DebR = Head(76);
    // The circuit is written before the two UPS records; the converted file must have them the
    // other way round.
    f.records = v571::Layout().cir.Pack(&c) + v571::Layout().asi.Pack(&ups) + v571::Layout().asi.Pack(&ups);
    // The names of the criteria come from a hook shared by the whole program. Chute is the second
    // name, so the text in the circuit becomes #2, counting from 1.
    SizingCriteriaNames() = [] {
        return QStringList{QStringLiteral("Echauffement"), QStringLiteral("Chute"), QStringLiteral("Contraintes"),
                           QStringLiteral("Longueur"), QStringLiteral("Sélectivité"), QStringLiteral("Forcé")};
    };
    TConverterContext ctx;
    ctx.cprClassExists = [](const QString& maker, const QString& family, int code) {
        return maker == QStringLiteral("DIZI") && family == QStringLiteral("XYZ") && code == 4;
    };
    auto file = MakeFerFile571(ctx);
    ASSERT_TRUE(file->LoadFromBytes(f.Bytes()));
    const QByteArray out = file->ConvertedBytes(false, false);
    // The hook is global, so it is cleared before the checks; a failing check that leaves the test
    // early cannot pass it on to the next one.
    SizingCriteriaNames() = nullptr;
    const TVersionLayout& n = v58::Layout();
    TInfoAfr infos;
    n.infos.Expand(out.mid(41, n.infos.size()), &infos);
    // The 7 given above is replaced by the count of records of type 76.
    EXPECT_EQ(infos.nbASIs, 2);
    // From 5.8 a high-voltage record follows each supply, so the order is supply, record, supply,
    // record, and the backup supply starts one supply and one such record further on.
    const int sourceN = 41 + n.infos.size() + n.prefs.size() + n.optCalc.size();
    TRecSource a, b;
    n.source.Expand(out.mid(sourceN, n.source.size()), &a);
    n.source.Expand(out.mid(sourceN + n.source.size() + n.hv.size(), n.source.size()), &b);
    EXPECT_EQ(a.CodeCPRCable, 0); // a busbar link: no class, whatever its type
    EXPECT_FALSE(a.CodeCPRCableForce);
    EXPECT_EQ(b.CodeCPRCable, 4);
    EXPECT_TRUE(b.CodeCPRCableForce); // "ESP" has no such class in the catalogue
    EXPECT_EQ(b.CableCodeConstTKR.text(), QStringLiteral("ESP"));
    EXPECT_EQ(b.TypKanTr.text(), QStringLiteral("XYZ"));
    TRecSelectiviteHT hv;
    n.hv.Expand(out.mid(sourceN + n.source.size(), n.hv.size()), &hv);
    // The new record differs between the two supplies: 1 behind the normal one, 2 behind the
    // backup.
    EXPECT_EQ(hv.TypeGen, 1);
    n.hv.Expand(out.mid(sourceN + 2 * n.source.size() + n.hv.size(), n.hv.size()), &hv);
    EXPECT_EQ(hv.TypeGen, 2);
    const auto recs = Records(out, sourceN + 2 * (n.source.size() + n.hv.size()), n);
    // Two UPS records and one circuit; the check must stop the test, since the lines below index
    // the list.
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[0].first, 76); // UPS records before circuits
    EXPECT_EQ(recs[1].first, 76);
    TRecCir x;
    n.cir.Expand(recs[2].second, &x);
    EXPECT_EQ(x.CodeCPRCable, 4);
    EXPECT_FALSE(x.CodeCPRCableForce);
    EXPECT_EQ(x.DataSais.TypCable.text(), QStringLiteral("XYZ"));
    EXPECT_EQ(x.DataResult.Critere.text(), QStringLiteral("#2"));
    EXPECT_EQ(int(x.ReseauTerre.TypeResTerre), 1); // "no earth network" in the 5.8 form
}

TEST(Step571, ACatalogueThatCannotBeReadStopsTheStep)
{
    TShortFile f(v571::Layout(), 1);
    f.normal.Repere.setText(QStringLiteral("TR1"));
    f.backup.Repere.setText(QStringLiteral("GE1"));
    TConverterContext ctx;
    QStringList log;
    ctx.warn = [&log](const QString& m) { log << m; };
    // The return type has to be written out: the body only throws, so it would be deduced as void
    // and would not fit a function returning bool.
    ctx.cprClassExists = [](const QString&, const QString&, int) -> bool {
        throw platform::ESqlError(QStringLiteral("unable to open database file (/base/Pravelo.cdb)"), 14);
    };
    QTemporaryDir dir;
    const QString work = dir.filePath(QStringLiteral("p.afr"));
    // This copy is compared with the file after the failure, byte for byte.
    const QByteArray image = f.Bytes();
    QFile w(work);
    ASSERT_TRUE(w.open(QIODevice::WriteOnly));
    w.write(image);
    // Closing flushes the bytes to disk before the converter opens the same path, and lets the
    // object be opened again for reading.
    w.close();
    auto file = MakeFerFile571(ctx);
    ASSERT_TRUE(file->LoadFromFile(work));
    // Loading succeeds because it needs no catalogue. The exception appears during the conversion,
    // where it becomes a warning and a false result instead of reaching the caller.
    EXPECT_FALSE(file->Convert(work, false, false));
    ASSERT_TRUE(w.open(QIODevice::ReadOnly));
    EXPECT_EQ(w.readAll(), image); // the working copy stays at 5.7.1
    EXPECT_TRUE(log.join('\n').contains(QStringLiteral("Pravelo.cdb")));
}

namespace {

// A 5.7 board holding a UPS: its UPS fields written at their 5.7 places.
QByteArray UpsBoard57(const QString& rep, float kva, std::uint8_t count, std::uint8_t countMin, std::int16_t tcc,
                      float kfoist = 0.0f)
{
    TRecTab t = Board(rep);
    t.TabData.kFoistT = kfoist;
    // This flag is what makes the step add a UPS record; the plain board TD2 in the test below
    // gets none.
    t.HorsData.ASI_Oui = true;
    t.TabData.UsTab = 400;
    t.HorsData.ContenuTab = TContenu::tc3PNT;
    // The board is packed first and the UPS fields are written into the packed bytes afterwards,
    // because the offsets used below are places in the 5.7 record.
    QByteArray b = v57::Layout().tab.Pack(&t);
    std::memcpy(b.data() + v57::tab::ASI_Pkva, &kva, 4);
    b[v57::tab::ASI_Nbre] = char(count);
    b[v57::tab::ASI_NbreMin] = char(countMin);
    std::memcpy(b.data() + v57::tab::ASI_Tcc, &tcc, 2);
    // Three different values, so that an exchange of the three-, two- and one-phase currents would
    // be seen in the result.
    const std::int16_t ik[] = {2, 3, 4};
    std::memcpy(b.data() + v57::tab::ASI_Ik3, &ik[0], 2);
    std::memcpy(b.data() + v57::tab::ASI_Ik2, &ik[1], 2);
    std::memcpy(b.data() + v57::tab::ASI_Ik1, &ik[2], 2);
    platform::writeShortString(b.data() + v57::tab::ASI_Nom, 8, QStringLiteral("OND-40"));
    return b;
}

} // namespace

TEST(Step57, ABoardWithAUpsIsFollowedByItsUpsRecord)
{
    TShortFile f(v57::Layout(), 0);
    f.normal.Repere.setText(QStringLiteral("TR1"));
    f.backup.Repere.setText(QStringLiteral("TR1")); // both read, whatever their marks
    f.backup.SPHG = 95.0f;
    TRecCir underBusbar = Circuit(QStringLiteral("C1"));
    underBusbar.DataSais.JdbAmont.setText(QStringLiteral("JDB1"));
    TRecCir plain = Circuit(QStringLiteral("C2"));
    plain.DataSais.TabAmont.setText(QStringLiteral("TD1"));
    plain.DataSais.TypRecepteur = 10;
    // This factor is meant to be lost: C2 hangs on TD1, whose own factor of 0.8 replaces it.
    plain.DataSais.KSimult = 0.5f;
    TRecCir zero = Circuit(QStringLiteral("C3"));
    TRecTab noUps = Board(QStringLiteral("TD2"));
    // The order going in is C1, TD1, TD2, C2, C3. It must come out as TD1, its UPS, TD2, C2, C3,
    // C1, the circuit under a busbar being moved to the end.
    f.records = v57::Layout().cir.Pack(&underBusbar) + UpsBoard57(QStringLiteral("TD1"), 40.0f, 2, 1, 100, 0.8f) +
                v57::Layout().tab.Pack(&noUps) + v57::Layout().cir.Pack(&plain) + v57::Layout().cir.Pack(&zero);
    auto file = MakeFerFile57(TConverterContext{});
    ASSERT_TRUE(file->LoadFromBytes(f.Bytes()));
    const QByteArray out = file->ConvertedBytes(false, false);
    TCertify h{};
    std::memcpy(&h, out.constData(), sizeof h);
    // The revision stays at 7; 5.7 and 5.7.1 are told apart by the index in the header.
    EXPECT_EQ(h.Revision, 7);
    EXPECT_EQ(h.Indice, 1);
    // The slices below would silently come out short or empty on an image without records, so the
    // test stops here.
    ASSERT_GT(out.size(), v571::kRecordsAt);
    TRecSource backup;
    // At 5.7.1 the backup supply still follows the normal one directly, with nothing in between.
    v571::Layout().source.Expand(out.mid(v571::kSourceNAt + v571::kSourceSize, v571::kSourceSize), &backup);
    EXPECT_EQ(backup.SPHG, 95.0f);
    const auto recs = Records(out, v571::kRecordsAt, v571::Layout());
    ASSERT_EQ(recs.size(), 6u);
    EXPECT_EQ(recs[0].first, 26);
    ASSERT_EQ(recs[1].first, 76); // right after its board
    EXPECT_EQ(recs[2].first, 26); // a board without UPS: none
    TRecASI u;
    v571::Layout().asi.Expand(recs[1].second, &u);
    const TDataAsi& a = u.AsiData;
    EXPECT_EQ(a.RepTab.text(), QStringLiteral("TD1"));
    EXPECT_EQ(a.ASI_Puissance, 40.0f);
    EXPECT_EQ(a.ASI_Nbre, 2);
    // The board has one count and one minimum; the count of 2 is used for the maximum as well.
    EXPECT_EQ(a.ASI_NbreMax, 2);
    EXPECT_EQ(a.ASI_NbreMin, 1);
    // One old short-circuit value per number of phases fills both the maximum and the minimum,
    // turned from a whole number into a real one.
    EXPECT_EQ(a.nI3Max, 2.0f);
    EXPECT_EQ(a.nI3Min, 2.0f);
    EXPECT_EQ(a.nI2Max, 3.0f);
    EXPECT_EQ(a.nI1Min, 4.0f);
    // The single duration of the board, 100, is spread over all six new ones.
    for (std::int16_t t : {a.t3Max, a.t2Max, a.t1Max, a.t3Min, a.t2Min, a.t1Min})
        EXPECT_EQ(t, 100);
    // The board has nothing for these fields; the step fills them in, here and in the two flags
    // that follow.
    EXPECT_EQ(a.PosTransfo, 3);
    EXPECT_TRUE(a.HorsCataLogue);
    EXPECT_TRUE(a.WithIsoGalva);
    // Voltage and conductors of the UPS come from the board itself: 400 from UsTab and tc3PNT from
    // ContenuTab.
    EXPECT_EQ(a.ASI_Un, 400);
    EXPECT_EQ(a.ASI_Reference.text(), QStringLiteral("OND-40"));
    EXPECT_EQ(a.ContenuSortie, TContenu::tc3PNT);
    // Circuits fed from a busbar come last; the simultaneity of the upstream board, or 1.
    TRecCir c;
    v571::Layout().cir.Expand(recs[3].second, &c);
    EXPECT_EQ(c.DataSais.RepCir.text(), QStringLiteral("C2"));
    EXPECT_FLOAT_EQ(c.DataSais.KSimult, 0.8f);
    v571::Layout().cir.Expand(recs[4].second, &c);
    // C3 names no board upstream, so there is no factor to take over and it gets 1, although its
    // record was created without one.
    EXPECT_EQ(c.DataSais.KSimult, 1.0f);
    v571::Layout().cir.Expand(recs[5].second, &c);
    EXPECT_EQ(c.DataSais.RepCir.text(), QStringLiteral("C1"));
    // The project does not count them yet.
    TInfoAfr infos;
    v571::Layout().infos.Expand(out.mid(41, 5691), &infos);
    // One UPS record was just created, yet the count stays 0; counting is done by the step from
    // 5.7.1 to 5.8.
    EXPECT_EQ(infos.nbASIs, 0);
}

TEST(Step57, ATypicalBlockGainsTheUpsOfItsBoard)
{
    QByteArray file(219, '\0');
    platform::writeShortString(file.data(), 15, QStringLiteral("Bloc ASI"));
    // The head announces two slots, the circuit and the board with the UPS; the step has to raise
    // this number itself.
    file[16] = 2;
    TRecCir c = Circuit(QStringLiteral("C1"));
    QByteArray slot1 = v57::Layout().cir.Pack(&c);
    // The old slot has a fixed size, so the packed record is filled up with zeros; otherwise the
    // second block would not start where it is looked for.
    slot1.append(QByteArray(v57::kBlockSlot - slot1.size(), '\0'));
    QByteArray slot2 = UpsBoard57(QStringLiteral("TD1"), 20.0f, 1, 1, 50);
    slot2.append(QByteArray(v57::kBlockSlot - slot2.size(), '\0'));
    file += slot1 + slot2;
    QBuffer in(&file);
    in.open(QIODevice::ReadOnly);
    QByteArray out;
    QBuffer dest(&out);
    dest.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ConvertSchmTypV8(in, dest));
    // Slots grow to 4426 bytes and there is one more of them, so the file has room for the UPS as
    // a third block.
    ASSERT_EQ(out.size(), 219 + 3 * 4426);
    EXPECT_EQ(std::uint8_t(out.at(16)), 3);
    // The UPS is in the last slot. Its type byte is 8 bytes into the record, as in a project file.
    EXPECT_EQ(std::uint8_t(out.at(219 + 2 * 4426 + 8)), 76);
    EXPECT_EQ(platform::readShortString(out.constData(), 15), QStringLiteral("Bloc ASI"));
}

TEST(Step57, SettingsFilesOf57And571)
{
    TShortFile f(v57::Layout(), 0);
    // The settings part is cut from a full project image, without supplies or records.
    QByteArray image = f.Bytes().left(v57::kSettingsSize);
    TCertify out{};
    // This image has the same revision 7 but index 1, which is enough for the 5.7 step to refuse
    // it.
    QByteArray of571 = TShortFile(v571::Layout(), 1).Bytes().left(9431);
    EXPECT_FALSE(ConvertCfg57(of571, out, TConverterContext{})); // left alone
    ASSERT_TRUE(ConvertCfgStep(7, image, out, TConverterContext{}));
    EXPECT_EQ(image.size(), 9431);
    EXPECT_EQ(out.Revision, 7);
    EXPECT_EQ(out.Indice, 1);
    // The call is the same as before, with 7 again, but the image is now at 5.7.1, so the other
    // step is chosen. The image goes from 9431 to 9446 bytes and the header to revision 8.
    ASSERT_TRUE(ConvertCfgStep(7, image, out, TConverterContext{}));
    EXPECT_EQ(image.size(), 9446);
    EXPECT_EQ(out.Revision, 8);
    TPreferencesAfr p;
    v58::Layout().prefs.Expand(image.mid(v58::kPreferencesAt, v58::kPrefsSize), &p);
    // The preferences going in were empty, so the prefix for UPS marks is supplied on the way.
    EXPECT_EQ(p.OptPrefix.PrefixBase.PrefixASI.text(), QStringLiteral("ASI"));
}

namespace {

class Step571Catalogue : public ::testing::Test {
protected:
    // These tests read the real databases from the staged installation, so that folder has to be
    // filled before they run.
    void SetUp() override
    {
        SetCatalogueDatabasesFolder(QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config")));
        SetCodeFabricantCableDefaut(QStringLiteral("DIZI"));
    }
    // The databases are shared by the program; closing them keeps a connection of this test from
    // serving the next one, which may use another folder.
    void TearDown() override { CloseCatalogueDatabases(); }
};

} // namespace

TEST_F(Step571Catalogue, ClassesComeFromTheShippedCatalogueAndAQuoteIsOnlyAValue)
{
    // The same queries the program uses, in place of the hand-made ones of the tests above.
    const TCprQueries q = CprQueriesOf(ProgramConverterContext(nullptr));
    const struct {
        const char* maker;
        const char* family;
        const char* after;
        int code;
        bool forced;
    } cases[] = {{"DIZI", "XLPE-1KV (Cca)", "XLPE-1KV", 4, false},
                 {"DIZI", "XLPE-1KV (Dca)", "XLPE-1KV", 5, false},
                 {"DIZI", "XLPE-1KV (Eca)", "XLPE-1KV", 6, true},
                 {"DIZI", "XLPE-1KV' OR '1'='1 (Cca)", "XLPE-1KV' OR '1'='1", 4, true},
                 {"INT", "PVC (Eca)", "PVC", 6, false},
                 {"INT", "PR (90°C)", "PR (90°C)", 0, true}};
    for (const auto& k : cases) {
        QString family = QString::fromUtf8(k.family);
        std::uint8_t code = 9;
        bool forced = false;
        // This one call covers both outcomes: a class read from the brackets, or class 0 when the
        // brackets hold something else, as for PR (90°C). In the row with quotes the class is
        // forced, so the family was compared as plain text and matched nothing.
        SettleCableCPR(QString::fromLatin1(k.maker), family, code, forced, q);
        EXPECT_EQ(family, QString::fromUtf8(k.after)) << k.family;
        EXPECT_EQ(code, k.code) << k.family;
        EXPECT_EQ(forced, k.forced) << k.family;
    }
}

TEST_F(Step571Catalogue, AMissingCatalogueStopsTheStepNamingItsFile)
{
    QTemporaryDir empty;
    // This replaces the folder chosen in SetUp by an empty one, so the database file cannot be
    // found.
    SetCatalogueDatabasesFolder(empty.path());
    TShortFile f(v571::Layout(), 1);
    f.normal.Repere.setText(QStringLiteral("TR1"));
    f.backup.Repere.setText(QStringLiteral("GE1"));
    TConverterContext ctx = ProgramConverterContext(nullptr);
    QStringList log;
    ctx.warn = [&log](const QString& m) { log << m; };
    const QString work = empty.filePath(QStringLiteral("p.afr"));
    const QByteArray image = f.Bytes();
    QFile w(work);
    ASSERT_TRUE(w.open(QIODevice::WriteOnly));
    w.write(image);
    w.close();
    auto file = MakeFerFile571(ctx);
    ASSERT_TRUE(file->LoadFromFile(work));
    // The outcome must equal that of a database error: no conversion, the working copy untouched
    // and a warning that names the missing file.
    EXPECT_FALSE(file->Convert(work, false, false));
    ASSERT_TRUE(w.open(QIODevice::ReadOnly));
    EXPECT_EQ(w.readAll(), image);
    EXPECT_TRUE(log.join('\n').contains(QStringLiteral("Pravelo.cdb"))) << log.join('\n').toStdString();
}

TEST(Step57, ThePrintParametersKeepTheSingleByteLayoutUpTo58)
{
    TShortFile f(v57::Layout(), 0);
    f.normal.Repere.setText(QStringLiteral("TR1"));
    f.backup.Repere.setText(QStringLiteral("GE1"));
    TOptPrintAfr print{};
    print.NumeroPlan.setText(QStringLiteral("PL-01 é"));
    print.LogoAffaire.setText(QStringLiteral("logo.bmp"));
    print.LogoAffaire2.setText(QStringLiteral("second.bmp"));
    // This flag and the second logo are set so that their loss can be seen; the checks at the end
    // expect both to be empty again.
    print.DossierParTableau = true;
    QByteArray chunk = v58::PrintLayout().Pack(&print);
    // The tag and the length follow the data instead of preceding it, and the length counts these
    // 8 bytes as well: 381 + 8 = 389.
    const std::uint32_t tag = 0x00494D51, length = std::uint32_t(chunk.size() + 8);
    chunk.append(reinterpret_cast<const char*>(&tag), 4).append(reinterpret_cast<const char*>(&length), 4);
    QByteArray image = f.Bytes() + chunk;
    // 5.7 to 5.7.1, then 5.7.1 to 5.8: a chunk of 381 bytes each time; then 5.8 to 5.9: 737.
    const std::unique_ptr<TOldProjectFile> steps[] = {MakeFerFile57(TConverterContext{}),
                                                      MakeFerFile571(TConverterContext{})};
    for (const auto& step : steps) {
        ASSERT_TRUE(step->LoadFromBytes(image));
        // The output of the first step is the input of the second, so a chunk damaged by 5.7 to
        // 5.7.1 would be noticed here too.
        image = step->ConvertedBytes(false, false);
        std::uint32_t v = 0;
        // The length is the last field of the file, so the chunk is found by reading backwards
        // from the end, without walking through the records.
        std::memcpy(&v, image.constData() + image.size() - 4, 4);
        EXPECT_EQ(v, 389u);
    }
    TOptPrintAfr back;
    // The chunk starts 389 bytes before the end; its first 381 bytes are the parameters, and the
    // tag and length are left out.
    v58::PrintLayout().Expand(image.mid(image.size() - 389, 381), &back);
    // The accented letter shows that the single-byte text is decoded properly after two
    // conversions.
    EXPECT_EQ(back.NumeroPlan.text(), QStringLiteral("PL-01 é"));
    EXPECT_EQ(back.LogoAffaire.text(), QStringLiteral("logo.bmp"));
    EXPECT_TRUE(back.LogoAffaire2.text().isEmpty()); // emptied by the 5.7 step
    EXPECT_FALSE(back.DossierParTableau);
}
