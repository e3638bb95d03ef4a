// The settings of a shipped breaker fitted to its trip unit's steps before a
// typed value is checked, on the circuit sheet and on either side of a board.
#include "verification_fixture.h"

#include <cstring>
#include <memory>

#include "services/folders.h"
#include "sizing/device_record.h"
#include "sizing/protection_setting_steps.h"
#include "records/device_records.h"
#include "catalogues/dta_cons.h"

namespace fer::veriftest {
namespace {

class SettingSteps : public VerificationFixture {
protected:
    void SetUp() override
    {
        VerificationFixture::SetUp();
        saved = Folders().RepBase();
        // Both catalogues used below, the moulded-case and the modular one, are looked up by bare
        // name under this folder.
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
    }
    void TearDown() override
    {
        Folders().SetRepBase(saved);
        VerificationFixture::TearDown();
    }
    QString saved;
};

TEST_F(SettingSteps, TheOverloadSettingGoesToAStepOfTheTripUnit)
{
    struct Case {
        uint8_t kind;
        const char* file;
        const char* ref;
        float typed, fitted;
    };
    // The rating is 250 in each case. 190 goes to 200, which is 0.8 × 250, and 90 goes up to the
    // lowest step, 100, which is 0.4 × 250. Where no steps are found, because of the kind of unit
    // or an unknown reference, the typed value has to come through unchanged rather than be
    // zeroed.
    const Case cases[] = {
        {1, "DiziBoitiers.dug", "DZE250", 190, 200},   // electronic unit: 0.8 × In
        {1, "DiziBoitiers.dug", "DZE250", 90, 100},    // below the lowest step
        {1, "DiziBoitiers.dug", "DZM100", 90, 90},     // thermal-magnetic: no steps
        {2, "DiziModulaires.dmi", "DZC16", 12, 12},    // modular: no settings of its own
        {1, "DiziBoitiers.dug", "NOSUCH", 190, 190},   // not in the file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ref) + " " + std::to_string(c.typed));
        TRecCir rec = Motor(95);
        rec.DataSais.ProtBase = c.kind;
        rec.CtrlX1.FicConst.setText(QLatin1String(c.file));
        rec.DataForc.RefInterne.setText(QLatin1String(c.ref));
        rec.DataForc.ProtCalibre = 250;
        rec.DataForc.INSUR = c.typed;
        rec.DataForc.INCC = 1000;
        AjusteReglagesCransCir(*window, rec);
        EXPECT_FLOAT_EQ(rec.DataForc.INSUR, c.fitted);
        // The same device and typed value are put on one side of a new board at a time, true for
        // the fields ending in N and false for those ending in S. Each conditional yields the
        // field itself, so it can be assigned to. The fitted value must equal the circuit's.
        for (const bool normal : {true, false}) {
            TRecTab board = Board("TD1", "TGBT");
            (normal ? board.TabData.ProtTabN : board.TabData.ProtTabS) = c.kind;
            (normal ? board.NSData.FicConstTN : board.NSData.FicConstTS).setText(QLatin1String(c.file));
            (normal ? board.NSData.RefInterneN : board.NSData.RefInterneS).setText(QLatin1String(c.ref));
            (normal ? board.NSData.CalProtN : board.NSData.CalProtS) = 250;
            (normal ? board.NSData.InSurchProtN : board.NSData.InSurchProtS) = c.typed;
            (normal ? board.NSData.INCCProtN : board.NSData.INCCProtS) = 1000;
            AjusteReglagesCransTab(*window, board, normal);
            EXPECT_FLOAT_EQ(normal ? board.NSData.InSurchProtN : board.NSData.InSurchProtS, c.fitted) << normal;
            // The other side is left as it was.
            EXPECT_FLOAT_EQ(normal ? board.NSData.InSurchProtS : board.NSData.InSurchProtN, 0) << normal;
        }
    }
}

TEST_F(SettingSteps, SettingsMadeOnTheConsoleAreNotFittedNorOffered)
{
    TRecCir rec = Motor(95);
    rec.DataSais.ProtBase = 1;
    rec.CtrlX1.FicConst.setText(QStringLiteral("DiziBoitiers.dug"));
    rec.DataForc.RefInterne.setText(QStringLiteral("DZE250"));
    rec.DataForc.ProtCalibre = 250;
    rec.DataForc.INSUR = 190;
    // The electronic unit offers eight steps for its thermal setting. This is checked first so
    // that the empty list below can be put down to the console flag.
    EXPECT_EQ(CransOffertsCir(*window, rec, QStringLiteral("INSUR")).size(), 8u);
    EXPECT_TRUE(CransOffertsCir(*window, rec, QStringLiteral("ProtCalibre")).empty()) << "not a step setting";
    rec.RegleParConsole = true;
    EXPECT_TRUE(CransOffertsCir(*window, rec, QStringLiteral("INSUR")).empty());
    // The same device and typed 190 are fitted to 200 in the test above; with the flag set the
    // value stays.
    AjusteReglagesCransCir(*window, rec);
    EXPECT_FLOAT_EQ(rec.DataForc.INSUR, 190);
}

// The catalogue record of a circuit's device: found by its file and
// reference as the circuit holds them; none without either (a blank
// reference included).
TEST_F(SettingSteps, TheDeviceRecordOfACircuit)
{
    // The lookup ignores blanks around the file name and the reference, and the case of the
    // reference: "dzc16 " finds DZC16. A reference of spaces, a tab or a no-break space counts as
    // blank and finds nothing, as does a blank file name.
    const struct {
        uint8_t kind;
        QString file, ref;
        const char* found; // the reference of the record found, none when empty
    } cases[] = {
        {2, QStringLiteral("DiziModulaires.dmi"), QStringLiteral("DZC16"), "DZC16"},
        {2, QStringLiteral(" DiziModulaires.dmi "), QStringLiteral("dzc16 "), "DZC16"},
        {1, QStringLiteral("DiziBoitiers.dug"), QStringLiteral("DZE250"), "DZE250"},
        {2, QStringLiteral("DiziModulaires.dmi"), QStringLiteral(" \t "), ""},
        {2, QStringLiteral("DiziModulaires.dmi"), QStringLiteral("\u00a0"), ""},
        {2, QStringLiteral("DiziModulaires.dmi"), QString(), ""},
        {2, QStringLiteral("  "), QStringLiteral("DZC16"), ""},
        {2, QStringLiteral("DiziModulaires.dmi"), QStringLiteral("NOSUCH"), ""},
    };
    // An existing catalogue object is kept; one is made when the calculation record has none.
    if (!window->FRecCan.DtaCons)
        window->FRecCan.DtaCons = std::make_shared<TDtaCons>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ref.toStdString());
        TRecCir rec = Motor(20);
        rec.DataSais.ProtBase = c.kind;
        rec.CtrlX1.FicConst.setText(c.file);
        rec.DataForc.RefInterne.setText(c.ref);
        // Kept for the byte comparison at the end of the pass: the lookup may trim for its own
        // search, but the circuit must keep its file and reference exactly as typed.
        const TRecCir before = rec;
        TTypDIS dis{};
        // An empty expected reference stands for a lookup that returns false, and the record is
        // then not examined.
        EXPECT_EQ(LitAppareilCir(*window, rec, dis), *c.found != 0);
        if (*c.found) {
            EXPECT_EQ(dis.RefInterne.text().trimmed(), QString::fromLatin1(c.found));
        }
        EXPECT_EQ(std::memcmp(&before, &rec, sizeof rec), 0);
    }
}

} // namespace
} // namespace fer::veriftest
