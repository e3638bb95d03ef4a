/*
 * Checks how a project gets its electrical standard from a file of fixed-size binary records, and
 * what happens when that fails. Tests write, copy or damage a Normes.nrm in the test folder, load
 * a standard by name, then compare the values in the calculation state, the name handed back and
 * the messages. A missing, empty or damaged file, or a name without a match, leads to the built-in
 * default standard, never to a partly read record. Other tests cover the setting of single fields,
 * the range check on a record and the staged file itself.
 */
#include "calc_fixture.h"

#include "records/def_var_si.h"
#include "calcrules/standards_fields.h"
#include "calcrules/standards_record_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <limits>

namespace fer::calctest {
namespace {

// A sound record (the default standard's values) under another name and code.
TDefVarSi Record(const QString& name, uint8_t code, float cuivre = 18.51f)
{
    // Starting from the built-in defaults keeps the remaining fields within range, so a test
    // record is refused only for what the test itself changes.
    TRecCan defaults;
    InitNormeDefaut(defaults);
    TDefVarSi r = defaults.DefVar;
    r.NORME.setText(name);
    r.CODE_NORME = code;
    r.R0_20_CU = cuivre;
    r.NrmFrequence = 50;
    return r;
}

class StandardsFile : public CalcFixture {
protected:
    QString folder() const { return dir.path() + QStringLiteral("/"); }
    // Writes the records as raw memory, back to back, which is the file's own layout. `extraBytes`
    // adds the start of one more record and must stay below the record size, both to leave a short
    // tail and to avoid reading past `shortOne`.
    void Write(const std::vector<TDefVarSi>& records, int extraBytes = 0)
    {
        QFile f(folder() + QStringLiteral("Normes.nrm"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const TDefVarSi& r : records)
            f.write(reinterpret_cast<const char*>(&r), sizeof r);
        if (extraBytes > 0) {
            TDefVarSi shortOne = Record(QStringLiteral("COURT"), 99);
            f.write(reinterpret_cast<const char*>(&shortOne), extraBytes);
        }
    }
    // `name` goes both ways: it is the standard wanted and, after a fallback, the one actually
    // loaded.
    bool Load(QString& name) { return ChargeFichierNorme(*window, can(), name, folder()); }
};

TEST_F(StandardsFile, FindsTheFirstRecordOfThatNameAndDerivesItsValues)
{
    // The marine flag changes the derived defaults, and 17.5 and 1.34 are unlike the default
    // values, so the checks below can tell that they come from this record.
    TDefVarSi marine = Record("MARINE", 40, 17.5f);
    marine.IsTypeMarine = true;
    marine.R2_PVC300 = 1.34f;
    Write({Record("A", 1), marine, Record("MARINE", 41)});
    QString name = "MARINE";
    EXPECT_TRUE(Load(name));
    EXPECT_EQ(name, "MARINE");
    EXPECT_EQ(can().DefVar.CODE_NORME, 40) << "the first of two records of the same name";
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(can().MaxCondParalManu, 20);
    EXPECT_EQ(can().MaxCondParalAuto, 20);
    EXPECT_FLOAT_EQ(can().KnParDef, 1.0f);
    // A marine standard gives 7 and a SCoeffIz of 2.5, where other standards give 1 and 16.
    EXPECT_EQ(can().ProtUCParDef, 7);
    EXPECT_FLOAT_EQ(can().SCoeffIz, 2.5f);
    // The copper resistivity of the record fills both index 0 and index 2, and R2_PVC300 ends up
    // in KRHOX[3][0].
    EXPECT_FLOAT_EQ(can().RHO20[0], 17.5f);
    EXPECT_FLOAT_EQ(can().RHO20[2], 17.5f);
    EXPECT_FLOAT_EQ(can().KRHOX[3][0], 1.34f);
}

// One way of not finding the standard, with what the load should return, report and leave in the
// name.
struct MissCase {
    const char* label;
    bool fileExists;
    bool readOnly;
    bool expectResult;
    int expectedWarnings;
    const char* expectedName;
    const char* warning;
};

class StandardsMiss : public StandardsFile, public ::testing::WithParamInterface<MissCase> {};

TEST_P(StandardsMiss, FallsBackOnTheDefaultStandard)
{
    const MissCase& c = GetParam();
    // The first record differs from the wanted name only by letter case and must not match. The
    // second carries a copper value of 99, which would show if the last record read were kept.
    if (c.fileExists)
        Write({Record("c1510002", 7), Record("AUTRE", 8, 99.0f)});
    window->FLectureSeule = c.readOnly;
    // Values left in the state from before, so the checks below prove that the defaults overwrite
    // them.
    can().DefVar.IsTypeMarine = false;
    can().DefVar.CODE_NORME = 77; // left by a previous load
    QString name = "C1510002";
    if (c.readOnly)
        name = "PROJET";
    // A read-only project is treated differently: the load returns false, stays silent and keeps
    // the project's own name, although the default values are still put in place. Otherwise the
    // load returns true, renames the standard and gives one warning.
    EXPECT_EQ(Load(name), c.expectResult);
    EXPECT_EQ(name, c.expectedName);
    ASSERT_EQ(shown.size(), c.expectedWarnings);
    if (c.expectedWarnings > 0) {
        EXPECT_TRUE(shown[0].contains(c.warning)) << shown[0].toStdString();
    }
    // Never the last record scanned: the default standard's values.
    EXPECT_EQ(can().DefVar.NORME.text(), "C1510002");
    EXPECT_FLOAT_EQ(can().DefVar.R0_20_CU, 18.51f);
    EXPECT_FLOAT_EQ(can().DefVar.C_MAX, 1.05f);
    EXPECT_EQ(can().DefVar.CODE_NORME, 0);
    EXPECT_FLOAT_EQ(can().COEF_C_MAX, 1.05f);
    EXPECT_FLOAT_EQ(can().KRHOX[1][1], 1.28f);
}

// The label becomes part of the test's name, so it must be unique in the list and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, StandardsMiss,
                         ::testing::Values(MissCase{"NoFile", false, false, true, 1, "C1510002", "(S11)"},
                                           MissCase{"CaseDiffers", true, false, true, 1, "C1510002",
                                                    "ne correspond pas au pays"},
                                           MissCase{"ReadOnly", true, true, false, 0, "PROJET", ""},
                                           MissCase{"ReadOnlyNoFile", false, true, false, 0, "PROJET", ""}),
                         [](const ::testing::TestParamInfo<MissCase>& i) { return std::string(i.param.label); });

TEST_F(StandardsFile, EmptyFileAndShortLastRecordAreNotMatches)
{
    // No record at all: the file exists with zero bytes, and the message says so instead of
    // reporting a name not found.
    Write({}, 0);
    QString name = "X";
    EXPECT_TRUE(Load(name));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("est vide")) << shown[0].toStdString();
    EXPECT_EQ(name, "C1510002");

    shown.clear();
    // 200 bytes are less than one 367-byte record, so the file ends in the middle of COURT. That
    // name must not be matched, and the default comes back with a single message.
    Write({Record("A", 1)}, 200); // the short record is named COURT
    name = "COURT";
    EXPECT_TRUE(Load(name));
    EXPECT_EQ(name, "C1510002") << "a short last record is ignored";
    EXPECT_EQ(shown.size(), 1);
}

// Supply nature and frequency code, with the frequency in hertz that the default standard should
// then take.
struct FrequencyCase {
    const char* label;
    uint8_t natSource;
    uint8_t frequence;
    int16_t expected;
};

class DefaultFrequency : public StandardsFile, public ::testing::WithParamInterface<FrequencyCase> {};

TEST_P(DefaultFrequency, TakesTheNormalSupplysFrequency)
{
    // Codes 1, 2 and 3 stand for 50 Hz, 60 Hz and direct current, the last held as 0. Source
    // nature 8 gives 0 even with code 1, and an unset code 0 falls back on 50.
    window->FNormale->FData.NatSource = GetParam().natSource;
    window->FNormale->FData.Frequence = GetParam().frequence;
    can().DefVar.NrmFrequence = 0;
    // No file is written in this test, so the load takes the default standard, the path on which
    // the frequency is drawn from the normal supply.
    QString name = "ABSENT";
    Load(name);
    EXPECT_EQ(can().DefVar.NrmFrequence, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultFrequency,
                         ::testing::Values(FrequencyCase{"Code50", 1, 1, 50}, FrequencyCase{"Code60", 1, 2, 60},
                                           FrequencyCase{"CodeDC", 1, 3, 0}, FrequencyCase{"Battery", 8, 1, 0},
                                           FrequencyCase{"Unset", 1, 0, 50}),
                         [](const ::testing::TestParamInfo<FrequencyCase>& i) { return std::string(i.param.label); });

TEST_F(StandardsFile, DefaultsFollowTheStandardCodeAndThePreference)
{
    // The marine flag would select other defaults, so it is cleared before the codes are compared.
    can().DefVar.IsTypeMarine = false;
    // The manual limit is the larger of 20 and the preference, while the automatic one is the
    // preference itself, or 20 when that is 0. A preference of 8 thus gives 20 and 8, and 30 gives
    // 30 for both.
    const struct {
        int code, pref, manu, autoN;
        float kn;
    } rows[] = {{13, 0, 20, 20, 0.72f}, {122, 8, 20, 8, 0.73f}, {235, 30, 30, 30, 0.73f}, {1, 255, 255, 255, 0.72f}};
    for (const auto& r : rows) {
        can().DefVar.CODE_NORME = uint8_t(r.code);
        InitParamNorme(can(), r.pref);
        EXPECT_EQ(can().MaxCondParalManu, r.manu) << r.code;
        EXPECT_EQ(can().MaxCondParalAuto, r.autoN) << r.code;
        EXPECT_FLOAT_EQ(can().KnParDef, r.kn) << r.code;
        EXPECT_EQ(can().ProtUCParDef, 1);
        EXPECT_FLOAT_EQ(can().SCoeffIz, 16.0f);
    }
}

TEST(StandardsFields, RefusesUnknownFieldsBadNumbersAndLongTexts)
{
    TDefVarSi r{};
    QString error;
    EXPECT_TRUE(SetDefVarField(r, "C_MAX", "1.05", &error));
    EXPECT_FLOAT_EQ(r.C_MAX, 1.05f);
    EXPECT_TRUE(SetDefVarField(r, "NrmFrequence", "-1", &error));
    EXPECT_EQ(r.NrmFrequence, -1);
    // Text limits belong to the field: these 14 characters fit RefCalculIk, while a text of the
    // same length is refused for NORME below.
    EXPECT_TRUE(SetDefVarField(r, "RefCalculIk", "C15 500 (2026)", &error));
    EXPECT_EQ(r.RefCalculIk.text(), "C15 500 (2026)");
    EXPECT_FALSE(SetDefVarField(r, "NORME", "THIRTEEN_CHARS", &error));
    // A decimal comma, an infinite value, a flag other than 0 or 1 and a number too large for one
    // byte are refused, not rounded or cut.
    EXPECT_FALSE(SetDefVarField(r, "C_MAX", "1,05", &error));
    EXPECT_FALSE(SetDefVarField(r, "C_MAX", "inf", &error));
    EXPECT_FALSE(SetDefVarField(r, "BCENELEC", "2", &error));
    EXPECT_FALSE(SetDefVarField(r, "DU_DEMARRAGE", "256", &error));
    EXPECT_FALSE(SetDefVarField(r, "NoSuchField", "1", &error));
    EXPECT_TRUE(error.contains("NoSuchField"));
    // Adding or removing a field of the record changes this count, which must then be updated
    // here.
    EXPECT_EQ(DefVarFieldNames().size(), 61);
}

// A record out of range is never copied into the calculation: the default
// standard serves and the message names the file.
TEST_F(StandardsFile, ADamagedRecordIsRefusedAndTheDefaultStandardServes)
{
    // QFile::copy does not overwrite an existing file, so the target is removed first.
    QFile::remove(folder() + QStringLiteral("Normes.nrm"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_TEST_DATA_DIR "/S1_nrm_nan_resistivity.nrm"),
                            folder() + QStringLiteral("Normes.nrm")));
    QString name = "C1510002";
    EXPECT_TRUE(Load(name));
    EXPECT_EQ(name, "C1510002");
    EXPECT_FLOAT_EQ(can().DefVar.R0_20_CU, 18.51f);
    EXPECT_FLOAT_EQ(can().DefVar.C_MIN, 0.95f);
    EXPECT_EQ(can().DefVar.CODE_NORME, 0) << "the default standard's values, not the damaged record's";
    // One message carries both the file's path and the field at fault, so the user can tell what
    // to replace.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QDir::toNativeSeparators(folder() + QStringLiteral("Normes.nrm"))))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains("R0_20_CU")) << shown[0].toStdString();
}

TEST(StandardsRecordCheck, EachFieldOutOfRangeIsNamed)
{
    TRecCan defaults;
    InitNormeDefaut(defaults);
    const TDefVarSi sound = defaults.DefVar;
    // An empty text means the record is sound. Without this check the cases below could pass on a
    // fault already present in the defaults.
    EXPECT_EQ(ControleEnregistrementNorme(sound), QString());
    // Each case gives the text expected in the refusal and the damage that causes it. They cover
    // NaN, infinity, zero and negative values, flags and text lengths outside their range, and
    // numbers that are positive but absurdly small or large. A C_MIN of 1.1 is plausible alone but
    // lies above the default C_MAX of 1.05.
    const struct {
        const char* field;
        std::function<void(TDefVarSi&)> damage;
    } cases[] = {
        {"R0_20_CU", [](TDefVarSi& r) { r.R0_20_CU = std::numeric_limits<float>::quiet_NaN(); }},
        {"R0_20_ALU", [](TDefVarSi& r) { r.R0_20_ALU = 0; }},
        {"R2_PR300", [](TDefVarSi& r) { r.R2_PR300 = std::numeric_limits<float>::infinity(); }},
        {"REACT_SEPA", [](TDefVarSi& r) { r.REACT_SEPA = -0.0001f; }},
        {"C_MIN", [](TDefVarSi& r) { r.C_MIN = -1; }},
        {"C_MIN = 1.1", [](TDefVarSi& r) { r.C_MIN = 1.1f; }},
        {"NrmFrequence", [](TDefVarSi& r) { r.NrmFrequence = -32768; }},
        {"T_AIR", [](TDefVarSi& r) { r.T_AIR = 1000; }},
        {"DU_ECLAI_PRIVE", [](TDefVarSi& r) { r.DU_ECLAI_PRIVE = 150; }},
        {"BCENELEC", [](TDefVarSi& r) { r.BCENELEC.raw = 7; }},
        {"NORME", [](TDefVarSi& r) { r.NORME.len = 0; }},
        {"NrmPays", [](TDefVarSi& r) { r.NrmPays.len = 200; }},
        {"KNeutre", [](TDefVarSi& r) { r.KNeutre = 2; }},
        // One byte of a factor's exponent damaged: a tiny value still above 0.
        {"KIMAGPDJ", [](TDefVarSi& r) { r.KIMAGPDJ = 5.551115e-17f; }},
        {"R0_20_CU", [](TDefVarSi& r) { r.R0_20_CU = 1e-17f; }},
        {"REACT_MULT", [](TDefVarSi& r) { r.REACT_MULT = 8e4f; }},
        {"COEF_U_VIDE", [](TDefVarSi& r) { r.COEF_U_VIDE = 3e-20f; }},
        {"SECMAXUNI", [](TDefVarSi& r) { r.SECMAXUNI = 1e-30f; }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so one damage does not add to the next.
        TDefVarSi r = sound;
        c.damage(r);
        EXPECT_TRUE(ControleEnregistrementNorme(r).contains(QLatin1String(c.field)))
            << c.field << ": " << ControleEnregistrementNorme(r).toStdString();
    }
}

// One byte of the shipped file damaged (the exponent of the modular breakers'
// magnetic tolerance, 1.0 becoming 5.6e-17), an emptied file and a file cut
// inside a record: each refused with a message naming the file and why.
TEST_F(StandardsFile, TheShippedFileDamagedIsRefusedNamingTheFileAndTheField)
{
    const QString shipped = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Normes.nrm");
    QFile in(shipped);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    // Guards the offset: in a little-endian file the highest byte of the float 1.0 (0x3F800000) is
    // 0x3f. If the record layout moves, this stops the test before it damages some other field.
    ASSERT_EQ(uint8_t(bytes.at(109)), 0x3f);
    QByteArray flipped = bytes;
    // 0x3F800000 becomes 0x24800000: the exponent drops from 127 to 73, so the value is 2 to the
    // power -54, about 5.55e-17. It is still positive, so a plain test against zero would let it
    // through.
    flipped[109] = char(0x24);
    const QString path = folder() + QStringLiteral("Normes.nrm");
    const struct {
        const char* name;
        QByteArray content;
        const char* why;
    } cases[] = {
        {"one byte", flipped, "la norme C1510002 (enregistrement 1) est refusée, KIMAGPDJ = 5.55"},
        {"emptied", QByteArray(), "est vide : il ne contient aucune norme"},
        {"cut", bytes.left(bytes.size() - 100), "n'est pas un nombre entier d'enregistrements de 367 octets"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile out(path);
        // Truncate matters because the same path is reused: the emptied and shortened contents
        // would otherwise leave bytes of the previous case behind.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.content);
        out.close();
        // The reader is called alone first, to check the reason it gives, then through Load, to
        // check that the same reason reaches the user and the defaults are used.
        const TNormeLue lue = LitNormeFichier(path, QStringLiteral("C1510002"));
        EXPECT_FALSE(lue.Trouve);
        EXPECT_TRUE(lue.Defaut.contains(QDir::toNativeSeparators(path))) << lue.Defaut.toStdString();
        EXPECT_TRUE(lue.Defaut.contains(QString::fromUtf8(c.why))) << lue.Defaut.toStdString();
        // The project takes the default standard, never the damaged record.
        shown.clear();
        QString name = "C1510002";
        EXPECT_TRUE(Load(name));
        EXPECT_FLOAT_EQ(can().DefVar.KIMAGPDJ, 1.0f);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.why))) << shown[0].toStdString();
    }
}

// The shipped file, written by the build from data/standards.
TEST_F(StandardsFile, ShippedFileHoldsTheDefaultStandardAndADirectCurrentTwin)
{
    const QString config = QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Config/");
    const QFileInfo info(config + QStringLiteral("Normes.nrm"));
    ASSERT_TRUE(info.exists());
    EXPECT_GT(info.size(), 0);
    // 367 bytes is the size of one record, so a remainder would mean a cut file or a changed
    // record layout.
    EXPECT_EQ(info.size() % 367, 0);
    QString name = "C1510002";
    ASSERT_TRUE(ChargeFichierNorme(*window, can(), name, config));
    EXPECT_TRUE(shown.isEmpty());
    // `d` refers to the live calculation state, not to a copy. The second load replaces what it
    // shows, so checks on the first standard must stay above it.
    const TDefVarSi& d = can().DefVar;
    EXPECT_EQ(d.CODE_NORME, 13);
    EXPECT_EQ(d.NrmFrequence, 50);
    EXPECT_TRUE(d.BCENELEC);
    EXPECT_TRUE(d.NrmActive);
    EXPECT_TRUE(d.IsHarmoCEI);
    EXPECT_FLOAT_EQ(d.KNeutre, 0.86f);
    EXPECT_EQ(d.RefCalculIz.text(), "IEC 60364-5-52");
    EXPECT_FALSE(d.RefCalculIk.text().startsWith("C15 500"));
    EXPECT_FLOAT_EQ(d.R0_20_CU, 18.51f);
    EXPECT_FLOAT_EQ(d.R1_PR, 1.28f);
    EXPECT_FLOAT_EQ(d.C_MIN, 0.95f);
    EXPECT_EQ(d.DU_DEMARRAGE, 15);
    name = "CEI60364DC";
    ASSERT_TRUE(ChargeFichierNorme(*window, can(), name, config));
    // A frequency of 0 is how a direct current standard is marked.
    EXPECT_EQ(can().DefVar.NrmFrequence, 0);
}

} // namespace
} // namespace fer::calctest
