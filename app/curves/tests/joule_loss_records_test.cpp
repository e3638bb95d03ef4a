/*
 * Checks how a circuit's Joule-loss study is read, saved and copied, each test working on its own
 * copy of a project database. A read takes the study from the project's open form when that form
 * is initialised. Otherwise it takes the circuit's row, and GetPertesJouleRec makes that row from
 * the project defaults when there is none. Because such a read can write, the tests count the rows
 * after nearly every call. The last tests cover the cost arithmetic on its own and the object that
 * reads the studies all at once.
 */
#include "calcrules/joule_loss_cost.h"
#include "curves/joule_loss_records.h"
#include "curves/pertes_joule_form.h"
#include "helpers/tests/cfg_test_support.h"
#include "platform/testing/test_application.h"

#include <QFile>
#include <cstring>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::testing;
using platform::SqlConnection;

namespace {

// Stands for the open form: it holds one record and knows no circuit GUID, so whatever it returns
// is the same for any circuit asked.
class FormStub : public TPertesJouleForm {
public:
    TPertesJoule current{};
    void GetRecPertesJouleCourant(TPertesJoule& rec) const override { rec = current; }
    void SetRecPertesJouleCourant(const TPertesJoule& rec) override { current = rec; }
};

// Gives each test a fresh database copy and a document connected to it. The project switch is on
// but no receiver type's flag is set.
class JouleLossRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        cfg = dir.filePath(QStringLiteral("afrcfg.cfg"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/bin/ModelAfr.cfg"), cfg));
        // QFile::copy carries the source's permissions over, so a read-only model would give a
        // database that refuses the writes below.
        QFile::setPermissions(cfg, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        doc.name = cfg;
        doc.connection = std::make_unique<SqlConnection>(cfg);
        doc.options.IsPJActiver = true;
        doc.options.AugmenterSph = 2;
        doc.options.FacteurPerte = 40;
        doc.options.PrixElectricite = 150;
        doc.options.PrixElectriciteTauxAugmAnnuel = 3;
        doc.options.AnneeMax = 20;
    }
    // The forms are locals of the test bodies and are gone by now, while doc still holds the
    // pointer it was given.
    void TearDown() override { SetPertesJouleForm(doc, nullptr); }
    int rows() { return rowCount(cfg, QStringLiteral("PertesJoule")); }
    // Members are destroyed in reverse order: doc, with its connection, goes before dir removes
    // the folder holding the database.
    QTemporaryDir dir;
    QString cfg;
    FakeCfgDocument doc;
};

// A new study is active only when both the project switch and the flag of the circuit's type are
// on. Types 6, 7 and 9 share one flag. Nine types times four switch settings make 36 circuits,
// each leaving exactly one row.
TEST_F(JouleLossRecords, ReadingAStudylessCircuitCreatesOneRowFromTheProjectDefaults)
{
    const struct {
        uint8_t type;
        Bool8 TOptPertesJoule::*flag;
    } cases[] = {
        {1, &TOptPertesJoule::IsCalculerCirMot},  {2, &TOptPertesJoule::IsCalculerCirPC},
        {3, &TOptPertesJoule::IsCalculerCirEcl},  {4, &TOptPertesJoule::IsCalculerCirChauf},
        {5, &TOptPertesJoule::IsCalculerCirDiv},  {6, &TOptPertesJoule::IsCalculerCirDist},
        {7, &TOptPertesJoule::IsCalculerCirDist}, {9, &TOptPertesJoule::IsCalculerCirDist},
        {8, &TOptPertesJoule::IsCalculerCirCond},
    };
    int n = 0;
    for (const auto& c : cases) {
        for (bool projectOn : {false, true}) {
            for (bool flagOn : {false, true}) {
                // Starting from blank options keeps the flag of the previous case from making this
                // one pass.
                doc.options = TOptPertesJoule{};
                doc.options.IsPJActiver = projectOn;
                doc.options.IsCalculerCirTerm = true; // never consulted
                doc.options.*c.flag = flagOn;
                doc.options.AnneeMax = 20;
                const QString guid = QStringLiteral("{G%1}").arg(++n);
                TPertesJoule rec{};
                GetPertesJouleRec(doc, guid, c.type, rec);
                EXPECT_EQ(bool(rec.IsPJActiver), projectOn && flagOn) << int(c.type) << projectOn << flagOn;
                EXPECT_EQ(rec.CirGUID.text(), guid);
                EXPECT_EQ(rec.AnneeMax, 20);
                EXPECT_GT(rec.Num, 0);
                EXPECT_EQ(rows(), n);
                GetPertesJouleRec(doc, guid, c.type, rec); // read again: no second row
                EXPECT_EQ(rows(), n);
            }
        }
    }
    TPertesJoule rec{};
    doc.options.IsPJActiver = true;
    doc.options.IsCalculerCirTerm = true;
    // Type 10 has no entry in the table: even with the project switch and the terminal flag on,
    // its study starts inactive.
    GetPertesJouleRec(doc, QStringLiteral("{other}"), 10, rec);
    EXPECT_FALSE(rec.IsPJActiver);
}

TEST_F(JouleLossRecords, SavedStudyComesBackWithItsCostCurves)
{
    TPertesJoule rec{};
    rec.IsPJActiver = true;
    rec.AugmenterSph = 1;
    rec.FacteurPerte = 0.25f;
    // Both texts would change if they passed through a number: 007 would lose its zeros and 2,5
    // its comma.
    rec.CodeCableOptimise.setText(QStringLiteral("007"));
    rec.SectionNormaliseBaseEnNonCableForcer.setText(QStringLiteral("2,5"));
    rec.PrixElectricite = 200;
    rec.PrixElectriciteTauxAugmAnnuel = 10;
    rec.AnneeMax = 3;
    for (int j = 1; j <= 3; ++j) {
        // Losses are cumulated, so 1000, 2000, 3000 means 1000 more each year. The Prix arrays
        // stay at zero here: the costs checked below must be worked out from these losses, the
        // price and the yearly rise.
        rec.CumulPJSectionBase.set(j, 1000.0f * float(j));
        rec.CumulPJSectionOptimisee.set(j, 500.0f * float(j));
    }
    SavePertesJoule(doc, QStringLiteral("{A}"), rec);
    EXPECT_EQ(rows(), 1);
    // Saving the same GUID again rewrites its row instead of adding one.
    SavePertesJoule(doc, QStringLiteral("{A}"), rec);
    EXPECT_EQ(rows(), 1);
    TPertesJoule back{};
    GetPertesJouleRec(doc, QStringLiteral("{A}"), 1, back);
    EXPECT_EQ(back.CodeCableOptimise.text(), QStringLiteral("007"));
    EXPECT_EQ(back.SectionNormaliseBaseEnNonCableForcer.text(), QStringLiteral("2,5"));
    EXPECT_FLOAT_EQ(back.FacteurPerte, 0.25f);
    EXPECT_FLOAT_EQ(back.CumulPJSectionBase.at(3), 3000.0f);
    // 1000 MWh a year at 200 per MWh: 200, then 220, then 242, cumulated.
    EXPECT_FLOAT_EQ(back.CumulPJSectionBasePrix.at(1), 200.0f);
    EXPECT_FLOAT_EQ(back.CumulPJSectionBasePrix.at(2), 420.0f);
    EXPECT_FLOAT_EQ(back.CumulPJSectionBasePrix.at(3), 662.0f);
    // Half the losses cost half as much: 100 + 110 + 121 = 331.
    EXPECT_FLOAT_EQ(back.CumulPJSectionOptimiseePrix.at(3), 331.0f);
}

// An initialised form takes precedence over the database for reading, whatever GUID is asked. The
// last argument of SetPertesJouleRec decides whether the study is also stored: false changes the
// form alone, true adds or updates the row as well.
TEST_F(JouleLossRecords, OpenFormHoldsTheStudy)
{
    FormStub form;
    form.current.AnneeMax = 33;
    SetPertesJouleForm(doc, &form);
    TPertesJoule rec{};
    GetPertesJouleRec(doc, QStringLiteral("{any}"), 1, rec); // form not initialised: the database
    EXPECT_EQ(rows(), 1);
    form.Initialized = true;
    GetPertesJouleRec(doc, QStringLiteral("{other}"), 1, rec);
    EXPECT_EQ(rec.AnneeMax, 33);
    EXPECT_EQ(rows(), 1);
    rec.AnneeMax = 12;
    SetPertesJouleRec(doc, QStringLiteral("{other}"), rec, false);
    EXPECT_EQ(form.current.AnneeMax, 12);
    EXPECT_EQ(rows(), 1);
    SetPertesJouleRec(doc, QStringLiteral("{other}"), rec, true);
    EXPECT_EQ(rows(), 2);
    form.Initialized = false;
    SetPertesJouleRec(doc, QStringLiteral("{third}"), rec, false); // form not ready: nothing stored
    EXPECT_EQ(rows(), 2);
}

// The form open on another project holds that project's study, not this one's.
TEST_F(JouleLossRecords, AnotherProjectsOpenFormIsNotRead)
{
    FakeCfgDocument other;
    FormStub form;
    form.Initialized = true;
    form.current.AnneeMax = 33;
    SetPertesJouleForm(other, &form);
    TPertesJoule rec{};
    GetPertesJouleRec(doc, QStringLiteral("{mine}"), 1, rec);
    EXPECT_EQ(rec.AnneeMax, 20); // this project's default, its row made
    EXPECT_EQ(rows(), 1);
    rec.AnneeMax = 7;
    // No form is registered on doc, so even with false the study goes to the database, and the
    // next read returns 7. This differs from a form that is registered but not initialised, where
    // nothing is stored.
    SetPertesJouleRec(doc, QStringLiteral("{mine}"), rec, false);
    EXPECT_EQ(form.current.AnneeMax, 33);
    GetPertesJouleRec(doc, QStringLiteral("{mine}"), 1, rec);
    EXPECT_EQ(rec.AnneeMax, 7);
    EXPECT_EQ(PertesJouleForm(doc), nullptr);
    EXPECT_EQ(PertesJouleForm(other), &form);
}

// Copying from a GUID without a row adds nothing, not even a default study.
TEST_F(JouleLossRecords, CopyNeedsASourceRow)
{
    CopyPertesJoule(doc, QStringLiteral("{none}"), QStringLiteral("{new}"));
    EXPECT_EQ(rows(), 0);
    TPertesJoule rec{};
    rec.R1PhCir = 0.5f;
    SavePertesJoule(doc, QStringLiteral("{src}"), rec);
    CopyPertesJoule(doc, QStringLiteral("{src}"), QStringLiteral("{new}"));
    EXPECT_EQ(rows(), 2);
    TPertesJoule copy{};
    GetPertesJouleRec(doc, QStringLiteral("{new}"), 1, copy);
    EXPECT_FLOAT_EQ(copy.R1PhCir, 0.5f);
    // Still two rows: the read found the copy, since a missing one would have been created and
    // counted.
    EXPECT_EQ(rows(), 2);
}

// Quotes, SQL text, wildcards and non-Latin letters must act as plain key values. Each of the
// eight GUIDs adds its own row and a copy, so the count goes from 1 to 17.
TEST_F(JouleLossRecords, HostileGuidsAddressOnlyTheirRow)
{
    TPertesJoule rec{};
    rec.AnneeMax = 1;
    SavePertesJoule(doc, QStringLiteral("{plain}"), rec);
    const QStringList hostile = {
        QStringLiteral("'"),         QStringLiteral("\""),         QStringLiteral("';DROP TABLE PertesJoule;--"),
        QStringLiteral("%"),         QStringLiteral("_"),          QString(1000, QLatin1Char('g')),
        QStringLiteral("回路 цепь"), QStringLiteral("' OR '1'='1")};
    int n = 1;
    for (const QString& guid : hostile) {
        TPertesJoule r{};
        r.AnneeMax = 7;
        SavePertesJoule(doc, guid, r);
        EXPECT_EQ(rows(), ++n) << guid.toStdString();
        TPertesJoule back{};
        GetPertesJouleRec(doc, guid, 1, back);
        EXPECT_EQ(back.AnneeMax, 7);
        // The record's text field keeps 40 characters, yet the 1000-letter GUID and its "-copy"
        // still get separate rows.
        EXPECT_EQ(back.CirGUID.text(), guid.left(40));
        CopyPertesJoule(doc, guid, guid + QStringLiteral("-copy"));
        EXPECT_EQ(rows(), ++n);
    }
    TPertesJoule plain{};
    // A GUID such as % taken as a pattern would have overwritten this row with 7.
    GetPertesJouleRec(doc, QStringLiteral("{plain}"), 1, plain);
    EXPECT_EQ(plain.AnneeMax, 1);
}

TEST(JouleLossCost, YearlyAndCumulatedCosts)
{
    TDataCourbeEfficaciteEnergetique in{}, out{};
    for (int j = 0; j <= 40; ++j)
        in.set(j, 0);
    // 2.5 MWh a year: costs of 0.5 round half to even.
    in.set(1, 2.5f);
    in.set(2, 5.0f);
    in.set(3, 7.5f);
    // Each year adds 2.5, which costs 2.5 × 1000 / 1000 = 2.5. With true the result is per year,
    // with false it is cumulated.
    CalculPertesJoule(in, true, out, 0, 1000);
    EXPECT_EQ(NbAnneesPertes(in), 3);
    EXPECT_FLOAT_EQ(out.at(1), 2.0f); // 2.5 rounds to 2
    EXPECT_FLOAT_EQ(out.at(3), 2.0f);
    CalculPertesJoule(in, false, out, 0, 1000);
    // Each year is rounded before it is added: 2 + 2 + 2 = 6, where rounding the total of 7.5
    // would give 8. Year 4 has no loss, so its cost is 0 rather than a carried-over total.
    EXPECT_FLOAT_EQ(out.at(3), 6.0f);
    EXPECT_FLOAT_EQ(out.at(4), 0.0f);
}

} // namespace

// Read all at once, the studies are those ReadPertesJouleRec reads one by
// one: stored rows (whatever their GUID), circuits without a row (each
// receiver type), nothing stored; the open form's study while it is initialised.
TEST_F(JouleLossRecords, TheStudiesReadAtOnceAreTheStudiesReadOneByOne)
{
    const QStringList stored = {QStringLiteral("{A}"), QStringLiteral("' OR '1'='1"), QString(60, QLatin1Char('g')),
                                QStringLiteral("回路 цепь")};
    int year = 0;
    for (const QString& guid : stored) {
        TPertesJoule rec{};
        rec.IsPJActiver = true;
        rec.AnneeMax = int16_t(++year);
        rec.PrixElectricite = 100.0f + float(year);
        rec.CodeCableOptimise.setText(QStringLiteral("C%1").arg(year));
        for (int j = 1; j <= 3; ++j)
            rec.CumulPJSectionBase.set(j, 10.0f * float(j + year));
        SavePertesJoule(doc, guid, rec);
    }
    const int before = rows();
    const TJouleLossStudies studies(doc);
    QStringList asked = stored;
    // Near misses of stored GUIDs: {a} differs from {A} by case only, and the 40 letters are the
    // start of the stored 60. Both readers must treat them alike.
    asked << QStringLiteral("{none}") << QStringLiteral("{a}") << QString(40, QLatin1Char('g'));
    for (const QString& guid : asked) {
        for (const uint8_t type : {uint8_t(1), uint8_t(4), uint8_t(7), uint8_t(10)}) {
            TPertesJoule once{}, alone{};
            studies.Read(guid, type, once);
            ReadPertesJouleRec(doc, guid, type, alone);
            // Comparing raw bytes covers the whole record, including fields added later, and is
            // why both records start from {}.
            EXPECT_EQ(std::memcmp(&once, &alone, sizeof once), 0) << guid.toStdString() << " " << int(type);
        }
    }
    TPertesJoule first{};
    studies.Read(QStringLiteral("{A}"), 1, first);
    EXPECT_EQ(first.AnneeMax, 1);
    // The cost curves computed from the stored losses.
    EXPECT_GT(first.CumulPJSectionBasePrix.at(1), 0.0f);
    // Neither reader creates rows for the circuits that have none, unlike GetPertesJouleRec.
    EXPECT_EQ(rows(), before);

    FormStub form;
    form.current.AnneeMax = 33;
    form.Initialized = true;
    SetPertesJouleForm(doc, &form);
    TPertesJoule fromForm{};
    // The studies were gathered before the form was registered, so the form is looked up at each
    // Read and not when the object is built.
    studies.Read(QStringLiteral("{A}"), 1, fromForm);
    EXPECT_EQ(fromForm.AnneeMax, 33);
}
