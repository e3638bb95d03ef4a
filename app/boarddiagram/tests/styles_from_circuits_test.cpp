// Circuits dropped on the styles pad of the library window become user styles
// named as the user chooses; circuits that are no receivers are left out.
#include "boarddiagram/launch_pad_fill.h"
#include "circuit_fixture.h"
#include "circuits/style_list.h"
#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "helpers/rec_array.h"
#include "records/tt_rec.h"
#include "style_fixture.h"

using namespace fer;
using namespace fer::styletest;

namespace {

// Turns dropped circuits into user styles through a callback that plays the user's dialog, then
// looks the results up in the reloaded lists. The styles folder is a shared setting, so SetUp
// points it at a temporary folder holding a fresh style file, and TearDown restores it before the
// base fixture is taken down.
class DroppedCircuitStyles : public circuittest::CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        savedCfg = Folders().Folder(QStringLiteral("CFG"));
        Folders().SetFolder(QStringLiteral("CFG"), cfg.path() + QLatin1Char('/'));
        WriteAll(cfg.filePath("Pravelo.sty"), StyleFileHeader());
        window->FOptGen.OptPrefix.PrefixBase.PrefixStyles.setText("ST");
    }
    void TearDown() override
    {
        Folders().SetFolder(QStringLiteral("CFG"), savedCfg);
        CircuitFixture::TearDown();
    }
    QTemporaryDir cfg;
    QString savedCfg;
};

TEST_F(DroppedCircuitStyles, EachReceiverProposedUnderItsDesignationBecomesTheStyleTheUserNamed)
{
    TRecCir pump = Circuit("C1", "TD1", 1);
    pump.DataSais.zDesiCir.setText("Pompe");
    pump.DataSais.Style.setText("Moteur");
    TRecCir heater = Circuit("C2", "TD1", 4);
    heater.DataSais.zDesiCir.setText("Radiateur");
    TRecCir associated = Associated("A1", "TD1", "C1");
    // As records come from a view: their record types set.
    pump.DebR.tRec = 1, heater.DebR.tRec = 4, associated.DebR.tRec = 11;
    TCirArray dropped;
    // The associated circuit stands between the two receivers, so leaving it out must not end the
    // run before the heater.
    for (const TRecCir& c : {pump, associated, heater})
        dropped.Add(TTRec::from(c));
    TStyleDef def(window.get());
    QStringList proposed;
    // The style arrives already named after the circuit's designation; the callback may rename it,
    // and its return value decides whether it is kept.
    const int made = StylesFromCircuits(def, dropped, [&](TStyle& style, bool& defaults) {
        proposed << style.StyleName.text();
        defaults = false;
        if (style.StyleName.text() == QLatin1String("Radiateur"))
            return false; // cancelled: no style
        style.StyleName.setText(QStringLiteral("Pompe de relevage"));
        style.StyleIdent.setText(QStringLiteral("POMPE"));
        return true;
    });
    EXPECT_EQ(proposed, (QStringList{"Pompe", "Radiateur"}));
    // Of three circuits dropped, one is never proposed and one is cancelled, which leaves one
    // style made.
    EXPECT_EQ(made, 1);
    // The lists are reset so that the lookups below see the style just added.
    def.ResetStyleLists();
    EXPECT_GT(StName2NoAbs(QStringLiteral("POMPE"), def.AllStyles(), true), 15);
    EXPECT_LT(StName2NoAbs(QStringLiteral("Radiateur"), def.AllStyles(), true), 1);
}

} // namespace
