// A value typed or chosen in a row of the circuit sheet's complementary grid:
// the texts each row reads, and what an edit does to the circuit.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/complementary_row_edits.h"
#include "circuitsheet/second_device_texts.h"
#include "projectwindow/tests/shipped_data_module.h"

#include <cmath>
#include <functional>

namespace fer::circuittest {
namespace {

// NombreSaisi gets the text, the units it may end with, the value a blank text stands for and
// whether blanks inside the number are dropped. A text that is a number just at its start is
// refused whole: "3e" gives no value, not 3.
TEST(ComplementaryRowTexts, NumbersAreReadWithTheirUnitAndEitherDecimalSeparator)
{
    struct Case {
        const char* text;
        QStringList units;
        // Returned for an empty text or one made of blanks; std::nullopt here makes such a text no
        // value at all.
        std::optional<double> empty;
        bool blanksInside;
        std::optional<double> expected;
    };
    const QStringList i2t{QStringLiteral("A²s")};
    const QStringList ka{QStringLiteral("kA"), QStringLiteral("A")};
    const Case cases[] = {
        {"1 500 A²s", i2t, 0.0, true, 1500},
        {"12,5", i2t, 0.0, true, 12.5},
        {"", i2t, 0.0, true, 0.0},
        {"  ", i2t, 0.0, true, 0.0},
        {"abc", i2t, 0.0, true, std::nullopt},
        {"25 kA", ka, 0.0, false, 25},
        {"16A", ka, 0.0, false, 16},
        {"1 500", ka, 0.0, false, std::nullopt}, // blanks inside only where the row drops them
        {"", {}, std::nullopt, false, std::nullopt},
        {"0,35", {}, std::nullopt, false, 0.35},
        {"3e", {}, std::nullopt, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The table's texts are UTF-8 bytes and are decoded as such; read as Latin-1, the "²" of
        // "A²s" would become two characters and the unit would not match.
        EXPECT_EQ(NombreSaisi(QString::fromUtf8(c.text), c.units, c.empty, c.blanksInside), c.expected);
    }
}

TEST(ComplementaryRowTexts, WholeNumbersCodesAndTheFuseDerating)
{
    EXPECT_EQ(EntierSaisi(QStringLiteral(" 40 ms"), QStringLiteral("ms")), 40);
    EXPECT_EQ(EntierSaisi(QStringLiteral("40"), QStringLiteral("ms")), 40);
    EXPECT_EQ(EntierSaisi(QStringLiteral("4,5")), std::nullopt);
    EXPECT_EQ(EntierSaisi(QString()), std::nullopt);

    // A name's place in this list is its code, so "AC-3" gives 2. A text that matches no name
    // exactly, case included, is read as a number, of which 255 is still taken while 256 and -1
    // are refused.
    const QStringList choices{QStringLiteral("Aucune"), QStringLiteral("AC-1"), QStringLiteral("AC-3")};
    const std::pair<const char*, std::optional<int>> codes[] = {
        {"AC-3", 2}, {"Aucune", 0}, {"7", 7}, {"255", 255}, {"256", std::nullopt}, {"-1", std::nullopt},
        {"ac-3", std::nullopt}, {"", std::nullopt}};
    for (const auto& [text, code] : codes)
        EXPECT_EQ(CodeChoisi(QString::fromUtf8(text), choices), code) << text;

    struct Derating {
        const char* text;
        std::optional<float> factor;
        // Set by the call when the text is blank once the "(forcé)" mark is taken off. A refused
        // text such as "1.21" leaves it false, so the two cases that give no factor stay distinct.
        bool nonForce;
    };
    // A factor must be above 0 and at most 1.2: 0.00001 and 1.2 pass, 0 and 1.21 do not.
    const Derating deratings[] = {
        {"0,8", 0.8f, false},    {"0.8 (forcé)", 0.8f, false}, {"1.2", 1.2f, false}, {"0.00001", 0.00001f, false},
        {"1.21", std::nullopt, false}, {"0", std::nullopt, false}, {"-0.5", std::nullopt, false},
        {"abc", std::nullopt, false},  {"", std::nullopt, true},   {" (forcé) ", std::nullopt, true}};
    for (const Derating& d : deratings) {
        SCOPED_TRACE(d.text);
        // Starts as the opposite of the expected answer, so a call that does not write the flag
        // fails the check below.
        bool nonForce = !d.nonForce;
        EXPECT_EQ(DeclassementSaisi(QString::fromUtf8(d.text), nonForce), d.factor);
        EXPECT_EQ(nonForce, d.nonForce);
    }
}

class ComplementaryRowEdits : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        // Edits reach the outside through these callbacks; here they just record what they get, so
        // a test can check what was sent and also that nothing was.
        host.Message = [this](TMsgDlgType, const QString& text) { messages << text; };
        host.Reglage = [this](const QString& field, double value) { settings << qMakePair(field, value); };
    }
    // Builds a new model and drops the last one, so a reference from an earlier call dangles once
    // this runs again.
    TCirFormModel& Model()
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.ProtBase = 7;
        c.DataResult.EtatCir = 0;
        // Non-zero starting values: a refused edit must leave exactly these, which a reset to 0
        // would not.
        c.KDeclFus = 0.5f;
        c.TailleFus = 2;
        c.CirAttr3 = 1;
        model = std::make_unique<TCirFormModel>(*window);
        model->FirstInit(c, 3, false);
        // Cleared after FirstInit, so a true flag later on comes from the edit under test.
        model->FModified = false;
        return *model;
    }
    TComplementaryHost host;
    QStringList messages;
    QList<QPair<QString, double>> settings;
    std::unique_ptr<TCirFormModel> model;
};

// ApplyComplementaryEdit returns true for a refused text as well: the result tells that the row is
// one it handles, and FModified tells whether a value was taken.
TEST_F(ComplementaryRowEdits, EachRowTakesItsValueAndATextThatIsNoValueChangesNothing)
{
    using Probe = std::function<double(const TRecCir&)>;
    // The probes widen fields of different types to double so that one table can hold them; a
    // float result is then compared with double(0.8f), since 0.8 itself would differ.
    const Probe i2t = [](const TRecCir& r) { return double(r.I2tAdm); };
    const Probe derating = [](const TRecCir& r) { return double(r.KDeclFus); };
    const Probe size = [](const TRecCir& r) { return double(r.TailleFus); };
    const Probe attr3 = [](const TRecCir& r) { return double(r.CirAttr3); };
    const Probe icu = [](const TRecCir& r) { return double(r.DCData.IcuDC); };
    const Probe minProt = [](const TRecCir& r) { return double(r.DataHors.MinProt); };
    const Probe bloc = [](const TRecCir& r) { return double(r.DataComplement.ProtBlocLimiteur); };
    struct Case {
        const char* row;
        const char* text;
        Probe probe;
        // Means that the edit was taken, not that the number moved: "Deux" sets CirAttr3 to 1,
        // which it already held, and the model still counts as modified.
        bool changed;
        double value;
        bool checked = false; // a box row's state
    };
    const Case cases[] = {
        {"dxI2tAdm", "1 500 A²s", i2t, true, 1500},
        {"dxI2tAdm", "abc", i2t, false, 0},
        {"dxDeclassmentFus", "0,8", derating, true, double(0.8f)},
        {"dxDeclassmentFus", "1.3", derating, false, 0.5},
        {"dxDeclassmentFus", "0", derating, false, 0.5},
        {"dxTailleFus", "3", size, true, 3},
        {"dxTailleFus", "300", size, false, 2},
        {"dxTailleFus", "trois", size, false, 2},
        {"dxCirCompl3", "Deux", attr3, true, 1}, // chosen by name: the second entry
        {"dxCirCompl3", "9", attr3, true, 9},
        {"dxCirCompl3", "999", attr3, false, 1},
        {"dxInspIcuDC", "25 kA", icu, true, 25},
        {"dxInspIcuDC", "25 mA", icu, false, 0},
        {"dxInspMinProt", "-5 A", minProt, true, 0}, // a minimum is never below 0
        {"dxInspMinProt", "40 A", minProt, true, 40},
        {"dxProtBlocLimiteur", "", bloc, true, 1, true},
        {"dxProtBlocLimiteur", "", bloc, false, 0, false}, // unchecked as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.text);
        TCirFormModel& m = Model();
        const double before = c.probe(m.RecCir);
        TComplementaryEdit edit;
        edit.Row = QLatin1String(c.row);
        edit.Text = QString::fromUtf8(c.text);
        edit.Choices = {QStringLiteral("Un"), QStringLiteral("Deux")};
        edit.Checked = c.checked;
        EXPECT_TRUE(ApplyComplementaryEdit(m, edit, host));
        if (c.changed) {
            EXPECT_DOUBLE_EQ(c.probe(m.RecCir), c.value);
            EXPECT_TRUE(m.FModified);
        } else {
            EXPECT_DOUBLE_EQ(c.probe(m.RecCir), before);
            EXPECT_FALSE(m.FModified);
        }
    }
}

// The relay's construction chosen by its name, or typed as its code; a code
// beyond the construction's kinds changes nothing.
TEST_F(ComplementaryRowEdits, TheRelaysConstructionIsChosenByItsName)
{
    const QStringList names{QStringLiteral("Accessoire"), QStringLiteral("Intégré"), QStringLiteral("Séparé")};
    const std::pair<const char*, int> cases[] = {{"Séparé", 2}, {"Accessoire", 0}, {"1", 1}, {"3", 1}, {"x", 1}};
    // One model serves the whole table, so the order of the cases counts: "1" leaves code 1, and
    // the refused "3" and "x" must then still read 1.
    TCirFormModel& m = Model();
    for (const auto& [text, code] : cases) {
        SCOPED_TRACE(text);
        TComplementaryEdit edit{QStringLiteral("dxRlsTechnologie"), QString::fromUtf8(text), false, names, {}};
        EXPECT_TRUE(ApplyComplementaryEdit(m, edit, host));
        EXPECT_EQ(int(m.RecCir.DataComplement.RlsTechnologie), code);
    }
}

TEST_F(ComplementaryRowEdits, AnEmptyDeratingGoesBackToTheDistributionsAndIsNoLongerForced)
{
    TCirFormModel& m = Model();
    m.RecCir.KDeclFusForc = true;
    window->FRecFer.Amont.Tab.DebR.tRec = 26;
    // The value to go back to is read from the upstream board, so it is set before the edit; 0.9
    // replaces the 0.5 that Model() gives.
    window->FRecFer.Amont.Tab.TabOptions.LocDeclasstFus = 0.9f;
    TComplementaryEdit edit{QStringLiteral("dxDeclassmentFus"), QStringLiteral("  (forcé)"), false, {}, {}};
    ASSERT_TRUE(ApplyComplementaryEdit(m, edit, host));
    EXPECT_FALSE(m.RecCir.KDeclFusForc);
    EXPECT_FLOAT_EQ(m.RecCir.KDeclFus, 0.9f);
}

TEST_F(ComplementaryRowEdits, SettingTimesGoToTheSettingEditorsAndUnknownRowsAreNotTheRules)
{
    TCirFormModel& m = Model();
    // Two of these four texts reach host.Reglage: the unit may be missing and blanks are trimmed,
    // while a negative time and a word are dropped without a message.
    for (const char* text : {"40 ms", " 60", "-5", "vite"})
        ApplyComplementaryEdit(m, {QStringLiteral("dxT2Logic"), QLatin1String(text), false, {}, {}}, host);
    ApplyComplementaryEdit(m, {QStringLiteral("dxT3Logic"), QStringLiteral("100ms"), false, {}, {}}, host);
    const QList<QPair<QString, double>> expected{
        {QStringLiteral("T2Logic"), 40}, {QStringLiteral("T2Logic"), 60}, {QStringLiteral("T3Logic"), 100}};
    EXPECT_EQ(settings, expected);
    const TRecCir before = m.RecCir;
    EXPECT_FALSE(ApplyComplementaryEdit(m, {QStringLiteral("dxProduitIRVE"), QStringLiteral("x"), false, {}, {}}, host));
    // Comparing the whole record byte by byte catches a change in fields no probe looks at; the
    // false result above says that the row is not handled here.
    EXPECT_EQ(std::memcmp(&m.RecCir, &before, sizeof(TRecCir)), 0);
    EXPECT_TRUE(messages.isEmpty());
}

// The second device's kind and poles chosen by their names, or typed as codes.
TEST_F(ComplementaryRowEdits, TheSecondDevicesKindAndPolesAreChosenByName)
{
    test::TShippedDataModule data{QStringLiteral("FRA")};
    struct Case {
        const char* row;
        const char* text;
        int type, poles;
    };
    // The base is kind 19 with pole code 8, so each line also shows that the other field stays
    // put, and that a word matching no name changes neither.
    const Case cases[] = {
        {"dxInspTypeAppareil2", "Contacteur Heures Creuses", 22, 8},
        {"dxInspTypeAppareil2", "23", 23, 8},
        {"dxInspTypeAppareil2", "rien", 19, 8},
        {"dxInspNbPolesAppareil2", "4P", 19, 10},
        {"dxInspNbPolesAppareil2", "9", 19, 9},
        {"dxInspNbPolesAppareil2", "quatre", 19, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.text);
        TCirFormModel& m = Model();
        m.RecCir.Appareil2Data.Appareil2Present = true;
        m.RecCir.Appareil2Data.TypeAppareil2 = 19;
        m.RecCir.Appareil2Data.NbPolesAppareil2 = 8;
        TComplementaryEdit edit;
        edit.Row = QLatin1String(c.row);
        edit.Text = QString::fromUtf8(c.text);
        edit.Choices = TypesAppareil2();
        EXPECT_TRUE(ApplyComplementaryEdit(m, edit, host));
        EXPECT_EQ(m.RecCir.Appareil2Data.TypeAppareil2, c.type);
        EXPECT_EQ(m.RecCir.Appareil2Data.NbPolesAppareil2, c.poles);
    }
}

} // namespace
} // namespace fer::circuittest
