// The costing tool link: absent on this system, every entry answers its
// "tool absent" value; the criteria, the exchange record and the reading of
// an answer are checked on their own.
#include "catalogues/tkr_link.h"
#include "catalogues/tkr_query.h"
#include "catalogues/tkr_tool.h"
#include "platform/rtl/format_settings.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

namespace fer {
namespace {

// Characteristic `i` of a record, read and written unit by unit (the record is packed).
QString wide(const TDataDWIEchange& r, int i)
{
    // Each characteristic takes 52 units of 2 bytes, so entry i starts i * 104 bytes into the
    // array: entry 2 is at 88 + 208 = 296 in the record.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&r) + offsetof(TDataDWIEchange, Caracts) + i * 104;
    QString s;
    for (int k = 0; k < 52; ++k) {
        // Copying through a local avoids reading a char16_t at an address that the packed record
        // does not promise to align.
        char16_t u = 0;
        std::memcpy(&u, bytes + 2 * k, 2);
        // The text ends at the first zero; an entry with none would give its 52 units and stop at
        // the bound of the loop.
        if (!u)
            break;
        s += QChar(u);
    }
    return s;
}

// Clears the whole entry before writing, so a shorter text leaves nothing of the earlier one. At
// most 51 units are copied, which keeps the last one zero as the terminator; a longer text is cut.
void setWide(TDataDWIEchange& r, int i, const QString& text)
{
    auto* bytes = reinterpret_cast<unsigned char*>(&r) + offsetof(TDataDWIEchange, Caracts) + i * 104;
    std::memset(bytes, 0, 104);
    for (int k = 0; k < text.size() && k < 51; ++k) {
        const char16_t u = text.at(k).unicode();
        std::memcpy(bytes + 2 * k, &u, 2);
    }
}

// Every entry answers its absent value and writes nothing.
TEST(CostingToolLink, EveryEntryAnswersTheToolIsAbsent)
{
    // Starts at 7 so that the reset to 0 shows: unlike the answer buffers below, the version is
    // written. This holds only while OtherInstanceRunning is false, since GetTKRVersion otherwise
    // returns true and leaves its argument as it was.
    uint8_t version = 7;
    EXPECT_FALSE(GetTKRVersion(version));
    EXPECT_EQ(version, 0);
    EXPECT_EQ(TkrVersionCode(), 0);
    EXPECT_TRUE(TkrProgramName().isEmpty());
    EXPECT_FALSE(TkrEngineBound());
    EXPECT_EQ(BindTKRGuiLibrary(), kTkrFail);
    EXPECT_FALSE(TkrGuiLaunchBound());

    // The buffers start with a marker letter, so a write by an entry would change the first unit
    // checked afterwards.
    char16_t session[41] = {u'x', 0};
    // The result is signed, so the expected bit pattern is cast: as an int32_t it is -2147467259,
    // and a test for a negative result catches it.
    EXPECT_EQ(ConnexionTKR(0, 1, u"a", u"p", u"", u"FR", 41, session), int32_t(0x80004005u));
    EXPECT_EQ(session[0], u'x');
    char16_t answer[2049] = {u'y', 0};
    // The absent values differ between entries: -1 here, 0 for the family question just after. A
    // caller cannot use one test for both.
    EXPECT_EQ(TKR_DonneInfosFabricant_Pchar(u"", u"DIZ", 1002, answer), -1);
    EXPECT_EQ(TKR_DonneInfosFab_Famille_Pchar(u"", 1002, answer), 0);
    EXPECT_EQ(answer[0], u'y');
    EXPECT_EQ(TKRFabricantFamilleEditable(u"", u"DIZ", 1002, 2), 0);
    // Only the output record gets the marker 99; the refusal, 2, must come back with that record
    // unchanged.
    TDataDWIEchange in{}, out{};
    out.Version = 99;
    int32_t count = 1;
    EXPECT_EQ(LaunchTKR(0, 0, u"", u"", u"", 9, 0, 1, &in, &count, &out), 2);
    EXPECT_EQ(out.Version, 99);
    EXPECT_EQ(DetermineMaterielTKR0(u"", &in, nullptr), 0);

    // Code 0 has no case of its own and takes the default name, whose extension is in capitals;
    // the comparison is case sensitive.
    EXPECT_EQ(TkrEngineLibraryName(0), QStringLiteral("ZAVavi.DLL"));
    EXPECT_EQ(TkrGuiLibraryNameFor(5), QStringLiteral("V5_DWIgui_1.dll"));
}

TEST(CostingToolSession, NoSessionOpensAndEveryQuestionAnswersItsNoSessionValue)
{
    // The status is already -2 before Connect is called, and a failed Connect does not throw: the
    // later questions can still be asked.
    TTKRtool tool;
    EXPECT_EQ(tool.Status(), -2);
    tool.Connect();
    EXPECT_FALSE(tool.Connected());
    EXPECT_FALSE(tool.Execute());
    // The text and the family list are filled beforehand to show that a question without a session
    // neither clears nor replaces what the caller holds.
    QString lib = QStringLiteral("kept");
    EXPECT_EQ(tool.DonneInfosFabricant(QStringLiteral("DIZ"), 1002, lib), -1);
    EXPECT_EQ(tool.DonneInfosFab_Famille(1002, lib), 0);
    EXPECT_EQ(lib, QStringLiteral("kept"));
    std::vector<std::pair<QString, int>> families{{QStringLiteral("x"), 1}};
    EXPECT_FALSE(tool.GetFamillesMaterielFabricant(QStringLiteral("DIZ"), &families));
    EXPECT_EQ(families.size(), 1u);
    EXPECT_FALSE(tool.isFamilleMaterielDispo(QStringLiteral("DIZ"), 1002));

    // A query never reaches the tool: the status is not 0.
    TTKRQuery query;
    EXPECT_EQ(query.TKRFerQuery(QStringLiteral("Pravelo"), QStringLiteral("Exemple")), 7);
    EXPECT_EQ(query.StatusMess(), QStringLiteral("TKR: Erreur interne"));
    EXPECT_FALSE(query.IsFamilleMaterielTKRDispo(QStringLiteral("DIZ"), 2));
}

TEST(CostingToolSession, ProductVersions)
{
    // The parts are compared as numbers: 1.10 is accepted because 10 is above 3, though it would
    // sort before 1.3 as text. A third part does not help 1.2.9, and a version without a minor
    // part, such as 3, is refused even though 2.0 passes.
    const struct {
        const char* version;
        int status;
    } cases[] = {{"1.2", -4}, {"1.3", 0}, {"2.0", 0}, {"1.2.9", -4}, {"3", -4}, {"a.b", -4}, {"1.10", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TkrStatusOfVersion(QLatin1String(c.version)), c.status) << c.version;
}

TEST(CostingToolSession, ConstraintTexts)
{
    // The operator comes out in capitals and without the spaces after it. Only a list has its
    // commas turned into bars, so the decimal comma of 16,5 stays. A bare value means equality,
    // and an empty text is refused with both results empty.
    const struct {
        const char* text;
        bool parsed;
        const char* op;
        const char* operand;
    } cases[] = {
        {">= 16,5", true, ">=", "16,5"}, {"in (22, 44)", true, "IN", "(22|44)"}, {"<>3", true, "<>", "3"},
        {"> 2", true, ">", "2"},         {"25", true, "=", "25"},                 {"", false, "", ""},
    };
    for (const auto& c : cases) {
        QString op, operand;
        EXPECT_EQ(ParseTkrConstraint(QLatin1String(c.text), op, operand), c.parsed) << c.text;
        EXPECT_EQ(op, QLatin1String(c.op)) << c.text;
        EXPECT_EQ(operand, QLatin1String(c.operand)) << c.text;
    }
}

TEST(CostingToolSession, CodeMapsBothWays)
{
    // The pole code sent depends on the family: 44 becomes 40 in family 1001, while 22 becomes 1
    // in 1008. A code without a match, such as 99, gives 0.
    EXPECT_EQ(TkrPoleToTool(1001, 43050), 0);
    EXPECT_EQ(TkrPoleToTool(1001, 44), 40);
    EXPECT_EQ(TkrPoleToTool(1008, 22), 1);
    EXPECT_EQ(TkrPoleToTool(1009, 21), 21);
    EXPECT_EQ(TkrPoleToTool(1002, 99), 0);
    // The way back also needs the family: 10 is read as 11 in family 1002 but is unknown, hence 0,
    // in 1009.
    EXPECT_EQ(TkrPoleFromTool(1001, 14), 21);
    EXPECT_EQ(TkrPoleFromTool(1002, 41), 44);
    EXPECT_EQ(TkrPoleFromTool(1009, 41), 0);
    EXPECT_EQ(TkrPoleFromTool(1009, 10), 0);
    EXPECT_EQ(TkrPoleFromTool(1002, 10), 11);
    // Curve 6 and tool code 7 answer each other in family 1001, so a change to one direction has
    // to be made in the other.
    EXPECT_EQ(TkrCurveToTool(1001, 6), 7);
    EXPECT_EQ(TkrCurveFromTool(1001, 7), 6);
    EXPECT_EQ(TkrCurveToTool(1002, 3), 0);
    EXPECT_EQ(TkrClassMap(21), 21);
    EXPECT_EQ(TkrClassMap(22), 0);
}

// The decimal separator is shared by the whole process. It is saved and put back around each test,
// otherwise the comma set by one would change how later tests read and write numbers.
class ExchangeRecord : public ::testing::Test {
protected:
    void SetUp() override { saved = platform::FormatSettings().DecimalSeparator; }
    void TearDown() override { platform::FormatSettings().DecimalSeparator = saved; }
    QChar saved;
};

TEST_F(ExchangeRecord, ABreakerQueryOfFamily1002)
{
    // With a comma as separator, the constraint typed as 16,5 has to be understood as a number and
    // still leave with a point, as 16.5.
    platform::FormatSettings().DecimalSeparator = QLatin1Char(',');
    TTKRtool tool;
    tool.SetCodeFabricant(QStringLiteral("DIZCX"));
    tool.SetCodeFamilleMateriel(1002);
    tool.SetModeLancement(7);
    // The spaces around the value are there to be trimmed: entry 1 must hold 25.00 alone.
    tool.SetCritere(QStringLiteral("CALIBRE"), QStringLiteral(" 25.00 "));
    tool.SetCritere(QStringLiteral("POLARITE"), QStringLiteral("44"));
    tool.SetCritere(QStringLiteral("PDC"), QStringLiteral("10.00"));
    tool.SetCritere(QStringLiteral("DIFFERENTIEL"), QStringLiteral("1"));
    tool.SetCritere(QStringLiteral("DIFF_RELAIS_TORES"), QStringLiteral("1"));
    tool.SetCritere(QStringLiteral("SEUIL_DIFF"), QStringLiteral("30"));
    tool.SetCritere(QStringLiteral("CLASSE_DIFF"), QStringLiteral("20"));
    tool.SetCritere(QStringLiteral("MODELE_DISJ"), QStringLiteral("NSX"));
    tool.SetCritere(QStringLiteral("TENSION"), QStringLiteral("0"));
    tool.SetCritere(QStringLiteral("DIFF_RETARDE"), QStringLiteral("0"));
    tool.SetContrainteCritere(QStringLiteral("CALIBRE"), QStringLiteral(">=16,5"));
    // The list goes through the same pole codes as the single value: 22 gives 1 and 44 gives 4,
    // hence (1|4) in the constraints.
    tool.SetContrainteCritere(QStringLiteral("POLARITE"), QStringLiteral("in (22,44)"));
    tool.PrepareInitDatas();
    const TDataDWIEchange& r = tool.DatasInitTKR();
    EXPECT_EQ(r.Version, 8);
    EXPECT_EQ(r.TypeEchange, 7);
    EXPECT_EQ(r.VersionTKR, 12);
    // The code DIZCX is sent as DIZ. The field has room for all five letters, so the shortening is
    // not an effect of its size.
    EXPECT_STREQ(r.CatalogueFabricant, "DIZ");
    EXPECT_EQ(wide(r, 1), QStringLiteral("25.00"));
    EXPECT_EQ(wide(r, 2), QStringLiteral("4"));
    // DIFFERENTIEL and DIFF_RELAIS_TORES, both 1, share this entry as the single value 2;
    // LitSelection splits it again in the read-back test.
    EXPECT_EQ(wide(r, 11), QStringLiteral("2"));
    EXPECT_EQ(wide(r, 12), QStringLiteral("20"));
    // The threshold is divided by 1000 here, 30 giving 0.03, but goes unscaled into the
    // constraints as CS,25,30.
    EXPECT_EQ(wide(r, 14), QStringLiteral("0.03"));
    // The whole text is compared, so order counts: the CS items come before the CO ones. The
    // number after CO is the entry constrained, 1 for the rating and 2 for the poles. TENSION and
    // DIFF_RETARDE, both 0, add no item.
    EXPECT_STREQ(r.Contraintes, "CS,21,NSX;CS,25,30;CO,1,>=,16.5;CO,2,IN,(1|4)");
    EXPECT_EQ(r.Qmat, 1.0);
    EXPECT_EQ(r.CodeUnite, 1);
}

TEST_F(ExchangeRecord, AModularBreakerOfFamily1001)
{
    TTKRtool tool;
    tool.SetCodeFamilleMateriel(1001);
    tool.SetCritere(QStringLiteral("POLARITE"), QStringLiteral("43050"));
    tool.SetCritere(QStringLiteral("COURBE_MOD"), QStringLiteral("6"));
    tool.SetCritere(QStringLiteral("SEUIL_DIFF"), QStringLiteral("0"));
    tool.SetCritere(QStringLiteral("NORME_APP"), QStringLiteral("2"));
    tool.SetContrainteCritere(QStringLiteral("POLARITE"), QStringLiteral("in (a,b)"));
    tool.PrepareInitDatas();
    const TDataDWIEchange& r = tool.DatasInitTKR();
    // The version sent follows the family: 6 for 1001, against 12 for 1002.
    EXPECT_EQ(r.VersionTKR, 6);
    EXPECT_EQ(wide(r, 2), QStringLiteral("0"));
    EXPECT_EQ(wide(r, 4), QStringLiteral("7"));
    EXPECT_EQ(wide(r, 9), QString());
    // A threshold of 0 is still a value sent; a list of no numbers gives an empty operand.
    EXPECT_STREQ(r.Contraintes, "CS,26,0;CO,2,IN,");
    EXPECT_STREQ(r.Parametres, "PA,1001,1,2");
}

TEST_F(ExchangeRecord, AChosenDeviceIsReadBackIntoTheCriteria)
{
    // Family 1002 keeps the part before the slash, so 63/40 gives 63, while 1009 keeps the text
    // whole; 1008 also drops the unit, 40 A/25 giving 40. Thresholds are multiplied by 1000 at
    // both ends of a range, 0.03-0.3 giving 30-300, and -1 reads as 0. Family 1008 has its
    // threshold in entry 12 instead of 14.
    const struct {
        int family;
        const char* entry3;
        const char* threshold;
        int thresholdEntry;
        const char* inassigne;
        const char* seuil;
    } cases[] = {
        {1002, "63/40", "0.03-0.3", 14, "63", "30-300"},
        {1002, "63", "0.3", 14, "63", "300"},
        {1009, "63/40", "0.03", 14, "63/40", "30"},
        {1008, "40 A/25", "-1", 12, "40", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        TTKRtool tool;
        // Zeroing the record makes each entry not set below an empty text.
        TDataDWIEchange r{};
        r.Version = 8;
        r.FamilleMat = c.family;
        setWide(r, 1, QStringLiteral("63"));
        setWide(r, 2, QStringLiteral("4"));
        setWide(r, 3, QLatin1String(c.entry3));
        setWide(r, 4, QStringLiteral("36"));
        setWide(r, 11, QStringLiteral("2"));
        setWide(r, c.thresholdEntry, QLatin1String(c.threshold));
        std::strcpy(r.Resultats, "R03=NSX100;R04=TM63D;R05=VIGI");
        tool.LitSelection(r);
        EXPECT_EQ(tool.GetCritere(QStringLiteral("MODELE_DISJ")), QStringLiteral("NSX100"));
        EXPECT_EQ(tool.GetCritere(QStringLiteral("MODELE_DECL")), QStringLiteral("TM63D"));
        EXPECT_EQ(tool.GetCritere(QStringLiteral("POLARITE")), QStringLiteral("44"));
        EXPECT_EQ(tool.GetCritere(QStringLiteral("INASSIGNE")), QLatin1String(c.inassigne));
        EXPECT_EQ(tool.GetCritere(QStringLiteral("PDC")), QStringLiteral("36"));
        EXPECT_EQ(tool.GetCritere(QStringLiteral("DIFFERENTIEL")), QStringLiteral("1"));
        EXPECT_EQ(tool.GetCritere(QStringLiteral("DIFF_RELAIS_TORES")), QStringLiteral("1"));
        EXPECT_EQ(tool.GetCritere(QStringLiteral("SEUIL_DIFF")), QLatin1String(c.seuil));
    }
    // A record of another version is not read.
    TTKRtool tool;
    TDataDWIEchange r{};
    r.Version = 9;
    r.FamilleMat = 1002;
    setWide(r, 1, QStringLiteral("63"));
    // Set before the reading, so that taking the 63 of the record would show in the criterion.
    tool.SetCritere(QStringLiteral("CALIBRE"), QStringLiteral("25"));
    tool.LitSelection(r);
    EXPECT_EQ(tool.GetCritere(QStringLiteral("CALIBRE")), QStringLiteral("25"));
}

TEST(CostingToolQuery, TheCircuitsProtectionBecomesItsCriteria)
{
    TTkrCatalogueAccess catalogue;
    // The catalogue is a set of replaceable functions; this one gives the same manufacturer code
    // whatever number it is asked for.
    catalogue.manufacturerCode = [](int) { return QStringLiteral("DIZ"); };
    TTKRQuery query(nullptr, catalogue);
    TTkrProtectionInputs in;
    in.KSurC = 0;
    in.IBC = 20;
    in.InSur = 32;
    in.ProtCalibre = 32;
    in.MinProt = 25;
    in.ProtBase = 1;
    in.ProtNeutre = 4;
    in.LstPolesPossible.set(1, 2);
    in.LstPolesPossible.set(2, 4);
    in.PCProtection = 10;
    in.ProtUC = 5;
    in.FicConst = QStringLiteral("x.DMD");
    // SetData also corrects its argument: a KSurC of 0 comes back in the caller's structure as 1.
    query.SetData(in);
    EXPECT_EQ(in.KSurC, 1.0f);
    EXPECT_DOUBLE_EQ(query.Data().IB, 20);
    EXPECT_DOUBLE_EQ(query.Data().Calibre, 32);
    EXPECT_EQ(query.Data().CodeNormeMod, QStringLiteral("2"));
    EXPECT_TRUE(query.BuildCriteria());
    // The smallest rating, 25, is above the current, 20, so 25 is the rating asked, with 32 as the
    // floor of the constraint. Further down the smallest is 16, below 20: the rating becomes 32
    // and the floor 20.
    EXPECT_EQ(query.GetContrainteCritere(QStringLiteral("CALIBRE")), QStringLiteral(">=32.00"));
    EXPECT_EQ(query.GetCritere(QStringLiteral("CALIBRE")), QStringLiteral("25.00"));
    EXPECT_EQ(query.GetCritere(QStringLiteral("POLARITE")), QStringLiteral("44"));
    // The pole counts 2 and 4 set as possible become the codes 22 and 44 of the list.
    EXPECT_EQ(query.GetContrainteCritere(QStringLiteral("POLARITE")), QStringLiteral("in (22,44)"));
    EXPECT_EQ(query.GetCritere(QStringLiteral("SEUIL_DIFF")), QStringLiteral("-1"));
    EXPECT_EQ(query.GetCritere(QStringLiteral("DIFFERENTIEL")), QStringLiteral("1"));

    // The rating asked is the present one unless the smallest is above the current.
    in.MinProt = 16;
    in.ProtUC = 1;
    in.IrDiff = 0;
    query.SetData(in);
    query.BuildCriteria();
    EXPECT_EQ(query.GetContrainteCritere(QStringLiteral("CALIBRE")), QStringLiteral(">=20.00"));
    EXPECT_EQ(query.GetCritere(QStringLiteral("CALIBRE")), QStringLiteral("32.00"));
    EXPECT_EQ(query.GetCritere(QStringLiteral("DIFFERENTIEL")), QStringLiteral("0"));

    // A protection in fault, or its setting under the current, asks the current itself.
    in.ProtFamille1 = QStringLiteral("NSX");
    // Either state value alone is enough to replace the setting of 32 by the current of 20 and to
    // empty the breaking family, although ProtFamille1 is filled.
    for (uint8_t etat : {uint8_t(2), uint8_t(16)}) {
        in.Etat = etat;
        query.SetData(in);
        EXPECT_DOUBLE_EQ(query.Data().Calibre, 20);
        EXPECT_TRUE(query.Data().FamCoupure.isEmpty());
    }
    // The state is cleared first, so that the setting of 16, under the current of 20, is the only
    // reason left for the answer 20.
    in.Etat = 0;
    in.InSur = 16;
    query.SetData(in);
    EXPECT_DOUBLE_EQ(query.Data().Calibre, 20);
}

TEST(CostingToolQuery, TheResidualCurrentAnswer)
{
    // A range gives its upper end as the sensitivity, 30-300 becoming 300, and has its own type,
    // 5. The threshold 25 gives type 1 and a sensitivity of 0, not 25.
    const struct {
        const char* seuil;
        double sensibIn;
        int typeOut;
        double sensibOut;
    } cases[] = {{"30-300", 500, 5, 300}, {"30", 500, 3, 30}, {"25", 500, 1, 0}, {"300", 0, 2, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seuil);
        TTKRQuery query;
        TTkrProtectionInputs in;
        in.ProtBase = 1;
        in.ProtUC = 5;
        in.IrDiff = c.sensibIn;
        in.PCProtection = 10;
        query.SetData(in);
        query.SetCritere(QStringLiteral("PDC"), QStringLiteral("10"));
        query.SetCritere(QStringLiteral("SEUIL_DIFF"), QLatin1String(c.seuil));
        // The result is 1 for 25 as well, so it does not tell whether the threshold was kept; the
        // type and the sensitivity do.
        EXPECT_EQ(query.ReadBack(), 1);
        EXPECT_EQ(query.Data().TypeDDR, c.typeOut);
        EXPECT_DOUBLE_EQ(query.Data().SensibDDR, c.sensibOut);
    }
}

TEST(CostingToolQuery, TheChosenDeviceIsBroughtWithinItsCatalogueBounds)
{
    TTkrCatalogueAccess catalogue;
    // Stands in for the catalogue search: it ignores what is asked and always reports a device
    // found with these bounds.
    catalogue.findDevice = [](const TDataTKR&, const QString&, TTkrDeviceBounds& d) {
        d.RefInterne = QStringLiteral("REF");
        d.InSurMin = 20;
        d.Calibre = 32;
        d.TempoDiffMin = 500; // bounds given in the wrong order are swapped
        d.TempoDiffMax = 0;
        d.IrDiffMin = 30;
        d.IrDiffMax = 300;
        return true;
    };
    TTKRQuery query(nullptr, catalogue);
    TTkrProtectionInputs in;
    in.IsDDRRetarde = true;
    in.IsCCRetarde = true;
    query.SetData(in);
    TTkrProtectionOutputs out;
    // Outside the bounds on purpose: once 500 and 0 are swapped the range is 0 to 500, so 1000 is
    // brought down to 500.
    out.TempoDiff = 1000;
    out.Tempo = 0;
    query.GetData(1.0f, 40, QString(), out);
    EXPECT_EQ(out.RefInterne, QStringLiteral("REF"));
    EXPECT_FLOAT_EQ(out.InSur, 32);
    EXPECT_EQ(out.TempoDiff, 500);
    // The delayed flags follow the final delays, not the input, where both were true: 500 keeps
    // the first one, and a Tempo of 0 clears the second.
    EXPECT_TRUE(out.IsDDRRetarde);
    EXPECT_FALSE(out.IsCCRetarde);
}

} // namespace
} // namespace fer
