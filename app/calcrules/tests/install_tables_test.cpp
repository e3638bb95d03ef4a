/*
 * Checks the fit of currents to a power law, the loading of a standard's two tables (methods in
 * .pse, coefficients in .cof) and the search for a method by its code. The loading tests take a
 * folder holding both tables and Normes.nrm, call ChargeTablesModesPose and read the outcome from
 * can(). A search leaves the row it found in can().NumPoseCol and returns a column number, which
 * leads to coefficient rows. can().NormeLoad names the standard in memory and decides whether a
 * call loads again, so tests that need a second load clear it first. Messages to the user are read
 * from shown.
 */
#include "calc_fixture.h"

#include "calcrules/capacity_fit.h"
#include "calcrules/install_tables.h"
#include "calcrules/install_method.h"
#include "helpers/data_file_faults.h"
#include "platform/dataset/real48.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace fer::calctest {
namespace {

// Ends with a slash because file names are appended to it directly.
const QString kConfig = QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Config/");

// Current for a section of s mm² by the power law A × s^n, with the copper coefficients of one
// row. They are stored as six-byte reals and must be converted before any arithmetic.
double Iz(const TTypCoef& c, double s)
{
    // 16 mm² itself belongs to the lower set; 25 mm² and above use the second one.
    const bool low = s <= 16;
    const double a = platform::real48ToDouble(low ? c.A16Cu.bytes : c.A25Cu.bytes);
    const double n = platform::real48ToDouble(low ? c.n16Cu.bytes : c.n25Cu.bytes);
    return a * std::pow(s, n);
}

TEST(CapacityFit, NeverAboveTheTable)
{
    // Method C, copper, PVC, three loaded conductors, up to 16 mm².
    const std::vector<std::pair<double, double>> c = {{1.5, 17.5}, {2.5, 24}, {4, 32}, {6, 41}, {10, 57}, {16, 76}};
    // Fits I = A × s^n through the six points. One curve can't pass through all of them, and a
    // value above the table would allow too much current, so the curve must stay on or below each
    // point.
    const TCoefIz f = AjusteCoefIz(c);
    for (const auto& [s, i] : c)
        EXPECT_LE(f.A * std::pow(s, f.n), i + 1e-9) << s;
    // At 16 mm² the table has 76 A and the curve 75.4 A: the margin lies on the low side.
    EXPECT_NEAR(f.A * std::pow(16.0, f.n), 75.4, 0.05);
    EXPECT_EQ(AjusteCoefIz({{16, 76}}).A, 0) << "one point gives no fit";
    // Two points, so their number isn't what rules them out: sections of 0 and -1 can't enter a
    // power law. A = 0 stands for "no fit".
    EXPECT_EQ(AjusteCoefIz({{0, 76}, {-1, 3}}).A, 0);
}

class InstallTables : public CalcFixture {};

TEST_F(InstallTables, ShippedTablesLoadWithTheStandardAndListTheMethods)
{
    QString name = "C1510002";
    ASSERT_TRUE(ChargeTablesModesPose(*window, name, kConfig));
    const TDtaCons2& t = can().DtaCons2;
    EXPECT_EQ(can().NormeLoad, "C1510002");
    EXPECT_EQ(can().DefVar.CODE_NORME, 13) << "the standard is loaded with its tables";
    EXPECT_EQ(t.nbTypPose, 10);
    // Each code is preceded by a tab, the first one included.
    EXPECT_EQ(t.ListeModePose, "\tA1\tA2\tB1\tB2\tC\tD1\tD2\tE\tF\tG");
    EXPECT_GT(t.nbTypCoef, 30);
    // A method record takes 93 bytes and a coefficient record 49. Ten methods make 930 bytes, and
    // the coefficient file must hold a whole number of records.
    EXPECT_EQ(QFileInfo(kConfig + "C1510002.pse").size(), 10 * 93);
    EXPECT_EQ(QFileInfo(kConfig + "C1510002.cof").size() % 49, 0);

    // Method C for a multi-core cable (PR without a catalogue) of three loaded conductors.
    std::bitset<256> reported;
    can().CabPol = MULTIPOL;
    const int col = ChercheModePose(*window, "c", reported, "C1", TContenu::tc3PNT);
    // NumPoseCol counts from 1 while PoseCol is indexed from 0, so C is row 5 here and PoseCol[4]
    // below.
    EXPECT_EQ(can().NumPoseCol, 5);
    EXPECT_EQ(col, 4 * 4 + 3) << "PR, three loaded";
    const TTypPos& c = t.PoseCol[4];
    // A method holds column numbers, not coefficients: the row wanted is the one whose Col equals
    // the method's MPVC3. For C, at index 4, that is 4 × 4 + 1 = 17.
    const TTypCoef* pvc3 = nullptr;
    for (int i = 0; i < t.nbTypCoef; ++i)
        if (t.CoefPose[std::size_t(i)].Col == c.MPVC3)
            pvc3 = &t.CoefPose[std::size_t(i)];
    ASSERT_NE(pvc3, nullptr);
    // The shipped row gives the same 75.4 A at 16 mm² as the fit of the first test. 95 mm² goes
    // through the second set of coefficients.
    EXPECT_NEAR(Iz(*pvc3, 16), 75.4, 0.05);
    EXPECT_LE(Iz(*pvc3, 95), 223);
    EXPECT_GT(Iz(*pvc3, 95), 200);
    EXPECT_EQ(ChercheModePose(*window, "C", reported, "C1", TContenu::tcPN), 4 * 4 + 4);
    EXPECT_EQ(ChercheModePose(*window, "C", reported, "C1", TContenu::tcNeant), 0);

    // A code absent from the table gives 0 both as column and as row, with one message.
    EXPECT_EQ(ChercheModePose(*window, "13", reported, "C1", TContenu::tc3PNT), 0);
    EXPECT_EQ(can().NumPoseCol, 0);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("(C80)"));
    // The same bitset is passed again, and it remembers what was reported: another circuit with
    // the same unknown code adds no message.
    ChercheModePose(*window, "13", reported, "C2", TContenu::tc3PNT);
    EXPECT_EQ(shown.size(), 1) << "reported once";

    EXPECT_TRUE(IsPoseEnterree(*window, "D2"));
    EXPECT_TRUE(IsPoseEnterree(*window, "d1")) << "buried ducts count as buried for the temperature";
    EXPECT_FALSE(IsPoseEnterree(*window, "C"));
    EXPECT_TRUE(IsPoseEnterree(*window, " d2\t")) << "the code is found without its blanks";
    // The predicate also moves NumPoseCol as a side effect: 7 for D2, then 0 once a code isn't
    // found. Code that still needs the earlier row must read it before asking.
    EXPECT_EQ(can().NumPoseCol, 7);
    EXPECT_FALSE(IsPoseEnterree(*window, "D2x"));
    EXPECT_EQ(can().NumPoseCol, 0);
    EXPECT_EQ(c.TypePose, 0);
    EXPECT_EQ(t.PoseCol[5].TypePose, 2) << "D1 stays an ordinary method for the cable filter";
    EXPECT_EQ(t.PoseCol[7].MPVC3, 4 * 7 + 1) << "E with three loaded conductors";
    EXPECT_EQ(t.PoseCol[9].MPVC3, 4 * 9 + 1) << "G with three loaded conductors";
    // 0 in a column field means the method has no such column.
    EXPECT_EQ(t.PoseCol[9].MPVC2, 0) << "G has no published two-loaded column";
}

TEST_F(InstallTables, AMethodIsFoundByItsCodeButForTheLetterCaseOnly)
{
    QString name = "C1510002";
    ASSERT_TRUE(ChargeTablesModesPose(*window, name, kConfig));
    TDtaCons2& t = can().DtaCons2;
    // Replaces B1, so the plain "b" and the unaccented "Eb" below have nothing to match.
    t.PoseCol[2].Pose.setText(QString::fromUtf8("Éb")); // a code outside ASCII, third row
    can().CabPol = MULTIPOL;
    const struct {
        const char* key;
        int row; // 0: not found
    } cases[] = {
        {"a1", 1}, {" A2 ", 2}, {"éB", 3}, {"ÉB", 3}, {"Eb", 0}, {"B2", 4}, {"b", 0},
        {"D", 0},  {"D1x", 0},  {"d2", 7}, {"G", 10}, {"", 0},   {"A", 0},
    };
    std::bitset<256> reported;
    for (const auto& c : cases) {
        // Found and missing keys alternate, so a row left over from the previous search would
        // show: "Eb" must bring NumPoseCol back to 0 after "ÉB" set it to 3.
        ChercheModePose(*window, QString::fromUtf8(c.key), reported, "C1", TContenu::tc3PNT);
        EXPECT_EQ(can().NumPoseCol, c.row) << c.key;
    }
}

// A stored code matches a key exactly when comparing its text with the key
// ignoring case says so, letters outside ASCII and case folding included.
TEST(MethodCodes, MatchAsTheirTextsComparedIgnoringCase)
{
    // The keys include characters whose case folding leaves their own block: the Kelvin sign folds
    // to k and the long s to s. Each of the 13 codes meets each of the 18 keys, and Qt's own
    // comparison gives the expected answer.
    const char* codes[] = {"", "C", "c", "A1", "54B", "D2", "É", "é1", "Ÿ", "k", "s", "ss", "1"};
    const char16_t* keys[] = {u"",  u"C",  u"c",  u"a1", u"A1 ", u"54b", u"d2",    u"é",    u"É",
                              u"É1", u"ÿ", u"\u212A", u"\u017F", u"SS", u"ß", u"1", u"\u0131", u"C\u0000"};
    for (const char* c : codes)
        for (const char16_t* k : keys) {
            ShortString<3> code;
            code.setText(QString::fromUtf8(c));
            // fromUtf16 without a length stops at the first zero, which would turn the last key
            // into a plain "C". It is therefore built from an explicit length of 2.
            const QString key = k == keys[17] ? QStringView(u"C\u0000", 2).toString() : QString::fromUtf16(k);
            SCOPED_TRACE(std::string(c) + " / " + key.toStdString());
            EXPECT_EQ(MemeCodePose(code, key), code.text().compare(key, Qt::CaseInsensitive) == 0);
        }
}

TEST_F(InstallTables, ReloadsOnlyForAnotherStandard)
{
    QString name = "C1510002";
    ASSERT_TRUE(ChargeTablesModesPose(*window, name, kConfig));
    // A count the file doesn't have serves as a marker: 3 surviving means no load took place, 10
    // means the table was read again.
    can().DtaCons2.nbTypPose = 3; // what a reload would put back
    name = "c1510002";
    EXPECT_TRUE(ChargeTablesModesPose(*window, name, kConfig));
    EXPECT_EQ(can().DtaCons2.nbTypPose, 3) << "the same standard but for the letter case";
    name = "CEI60364";
    EXPECT_TRUE(ChargeTablesModesPose(*window, name, kConfig));
    EXPECT_EQ(can().DtaCons2.nbTypPose, 10);
    EXPECT_EQ(can().NormeLoad, "CEI60364");
}

TEST_F(InstallTables, MissingTablesRaiseInAModifiableProject)
{
    QTemporaryDir empty;
    const QString folder = empty.path() + "/";
    // With the list of standards present, the two tables are all that is missing.
    QFile::copy(kConfig + "Normes.nrm", folder + "Normes.nrm");
    QString name = "C1510002";
    EXPECT_THROW(ChargeTablesModesPose(*window, name, folder), EErrFichiersNormes);
    // The same folder no longer raises once modifications are forbidden. The marker 4 shows that
    // the tables in memory aren't touched.
    window->FLectureSeule = true;
    can().NormeLoad.clear();
    can().DtaCons2.nbTypPose = 4;
    EXPECT_NO_THROW(ChargeTablesModesPose(*window, name, folder));
    EXPECT_EQ(can().DtaCons2.nbTypPose, 4) << "a project whose modifications are forbidden keeps its count";
    EXPECT_TRUE(can().NormeLoad.isEmpty());
}

// Random bytes of one record's size loaded as a method or a coefficient row:
// the table is refused whole, with its file named.
TEST_F(InstallTables, DamagedTablesAreRefusedNamingTheFile)
{
    // Unlike a missing table, a damaged one raises in a read-only project too.
    for (const bool readOnly : {false, true}) {
        for (const char* damaged : {"S2_pse_random93.pse", "S3a_cof_random49.cof"}) {
            QTemporaryDir dir2;
            const QString folder = dir2.path() + "/";
            for (const char* ext : {".pse", ".cof"})
                ASSERT_TRUE(QFile::copy(kConfig + "C1510002" + ext, folder + "C1510002" + ext));
            ASSERT_TRUE(QFile::copy(kConfig + "Normes.nrm", folder + "Normes.nrm"));
            const QString ext = QString::fromLatin1(damaged).right(4);
            const QString target = folder + "C1510002" + ext;
            // QFile::copy doesn't overwrite an existing file, so the good table has to go first.
            QFile::remove(target);
            ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_TEST_DATA_DIR "/") + damaged, target));
            window->FLectureSeule = readOnly;
            can().NormeLoad.clear();
            QString name = "C1510002";
            // A try block rather than EXPECT_THROW, because the message must be read for the path
            // of the damaged file.
            try {
                ChargeTablesModesPose(*window, name, folder);
                ADD_FAILURE() << damaged << " was taken";
            } catch (const EErrFichiersNormes& e) {
                EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(target))) << e.message().toStdString();
            }
            // Both counts are 0 although one of the two files was good: a pair is taken whole or
            // not at all. The empty NormeLoad lets the next call try again.
            EXPECT_EQ(can().DtaCons2.nbTypPose, 0) << damaged;
            EXPECT_EQ(can().DtaCons2.nbTypCoef, 0) << damaged;
            EXPECT_TRUE(can().NormeLoad.isEmpty());
        }
    }
}

// An emptied table, or one cut inside a record, is refused like a damaged one.
TEST_F(InstallTables, EmptyAndCutTablesAreRefusedNamingTheFile)
{
    // The last cut leaves 9 × 93 + 40 = 877 bytes, nine whole records and part of the tenth, hence
    // the record number 10 in its message. Taking 10 bytes off the coefficients leaves 39 of the
    // last 49.
    const struct {
        const char* ext;
        const char* why;
        std::function<QByteArray(const QByteArray&)> cut;
    } cases[] = {
        {".cof", "aucun enregistrement", [](const QByteArray&) { return QByteArray(); }},
        {".pse", "aucun enregistrement", [](const QByteArray&) { return QByteArray(); }},
        {".cof", "au milieu de l'enregistrement", [](const QByteArray& b) { return b.left(b.size() - 10); }},
        {".pse", "au milieu de l'enregistrement 10", [](const QByteArray& b) { return b.left(9 * 93 + 40); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ext) + " " + c.why);
        QTemporaryDir dir2;
        const QString folder = dir2.path() + "/";
        for (const char* ext : {".pse", ".cof"})
            ASSERT_TRUE(QFile::copy(kConfig + "C1510002" + ext, folder + "C1510002" + ext));
        ASSERT_TRUE(QFile::copy(kConfig + "Normes.nrm", folder + "Normes.nrm"));
        const QString target = folder + "C1510002" + c.ext;
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray cut = c.cut(f.readAll());
        f.close();
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(cut);
        f.close();
        window->FLectureSeule = false;
        can().NormeLoad.clear();
        // The list of faults outlives a case; emptied here, it must afterwards hold exactly this
        // case's message.
        ClearDataFileFaults();
        QString name = "C1510002";
        try {
            ChargeTablesModesPose(*window, name, folder);
            ADD_FAILURE() << "taken";
        } catch (const EErrFichiersNormes& e) {
            EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(target))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.why))) << e.message().toStdString();
            // Refused as the program's damaged data: a batch run ends saying so.
            EXPECT_EQ(DataFileFaults(), QStringList{e.message()});
        }
        EXPECT_TRUE(can().NormeLoad.isEmpty());
    }
}

TEST_F(InstallTables, MoreThan120MethodsAreDroppedWithOneWarning)
{
    QTemporaryDir dir2;
    const QString folder = dir2.path() + "/";
    QFile::copy(kConfig + "Normes.nrm", folder + "Normes.nrm");
    // The shipped coefficients beside them (a table without any record is refused).
    ASSERT_TRUE(QFile::copy(kConfig + "C1510002.cof", folder + "C1510002.cof"));
    QFile pse(folder + "C1510002.pse");
    ASSERT_TRUE(pse.open(QIODevice::WriteOnly));
    // Codes 100 to 224, five more than the table holds. With its tab each kept code takes 4
    // characters in the list, so 120 × 4 = 480.
    for (int i = 0; i < 125; ++i) {
        TTypPos p{};
        p.Pose.setText(QString::number(100 + i));
        pse.write(reinterpret_cast<const char*>(&p), sizeof p);
    }
    pse.close();
    QString name = "C1510002";
    ChargeTablesModesPose(*window, name, folder);
    EXPECT_EQ(can().DtaCons2.nbTypPose, 120);
    EXPECT_EQ(can().DtaCons2.ListeModePose.size(), 480) << "120 methods of 3 characters";
    ASSERT_EQ(shown.size(), 1);
    // Dropping methods doesn't shorten the coefficients: every record of that file is still
    // counted.
    EXPECT_EQ(can().DtaCons2.nbTypCoef, QFileInfo(kConfig + "C1510002.cof").size() / 49);
}

TEST(InstallPredicates, VdeAndFamilyMethods)
{
    // Without a window there is no standard to ask, so both predicates answer false even for codes
    // that belong to their families.
    EXPECT_FALSE(IsPose72AB73AB(nullptr, "72A"));
    EXPECT_FALSE(IsPose3135Norme(nullptr, "72", 0));
}

} // namespace
} // namespace fer::calctest
