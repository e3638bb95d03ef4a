// Settings typed on the circuit sheet and the board form, on the shipped
// moulded-case breakers: hints with the device's ranges, values kept within them.
#include "verification_fixture.h"

#include "services/folders.h"
#include "sizing/protection_setting_entry.h"

#include <cstring>

namespace fer::veriftest {
namespace {

// The tests name their catalogue files without a path, so each runs with the base folder set to
// the staged share tree. The folder lives in the shared Folders() object and would outlast the
// test, which is why SetUp keeps the old one and TearDown puts it back.
class SettingEntry : public VerificationFixture {
protected:
    void SetUp() override
    {
        VerificationFixture::SetUp();
        saved = Folders().RepBase();
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
    }
    void TearDown() override
    {
        Folders().SetRepBase(saved);
        VerificationFixture::TearDown();
    }
    // Builds a circuit of protection kind 1 whose settings are the same for any reference: rating
    // 250, thermal setting 200, short-circuit setting 1000, delay 100. They are within the ranges
    // of DZE250; for another reference they are merely what the circuit happens to hold.
    // ProtecForce starts false so that a test can see an accepted change turn it on.
    TRecCir Breaker(const char* ref) const
    {
        TRecCir rec = Motor(95);
        rec.DataSais.ProtBase = 1;
        rec.CtrlX1.FicConst.setText("DiziBoitiers.dug");
        rec.DataForc.RefInterne.setText(QString::fromLatin1(ref));
        rec.DataForc.ProtCalibre = 250;
        rec.DataForc.INSUR = 200;
        rec.DataForc.INCC = 1000;
        rec.CtrlX1.Tempo = 100;
        rec.DataForc.ProtecForce = false;
        return rec;
    }
    QString saved;
};

TEST_F(SettingEntry, HintsGiveTheRangesOfTheDevice)
{
    struct Case {
        const char* ref;
        const char* field;
        const char* hint;
    };
    // Field names are matched without regard to case: "insur" and "INSUR" both reach the thermal
    // setting. A range whose two ends meet is written as one value (250 A, 100 A) and a wider one
    // as "x à y". The long delay has a hint without a range, and a field that is no protection
    // setting gets an empty hint.
    const Case cases[] = {
        {"DZE250", "ProtCalibre", "Entrer le calibre déclencheur: 250 A"},
        {"DZE250", "insur", "Entrer le réglage thermique: 100 à 250 A"},
        {"DZE250", "INCC", "Entrer le réglage seuil CC: 300 à 2000 A"}, // 1.5 to 10 × Ir 200 A, on its steps
        {"DZE250", "Tempo", "Entrer le temps de retard: 0 à 400 ms"},
        {"DZE250", "zzIrDiff", "Entrer la sensibilité: 0 mA"},
        {"DZE250", "TLongRetard", "Entrer le temps long retard (s)"},
        {"DZM100", "INSUR", "Entrer le réglage thermique: 100 A"},
        {"DZM100", "INCC", "Entrer le réglage seuil CC: 500 à 1000 A"},
        {"DZM100", "Longueur", ""},
    };
    for (const Case& c : cases) {
        TRecCir rec = Breaker(c.ref);
        // The control comes in with an old hint, so the empty text expected for Longueur shows
        // that the call clears it rather than leaving it alone.
        TSettingControl control{QString::fromLatin1(c.field), QStringLiteral("old"), true};
        TexteReglagesProtCir(*window, rec, control, true, {});
        EXPECT_EQ(control.Hint, QString::fromUtf8(c.hint)) << c.ref << " " << c.field;
    }
    TRecCir rec = Breaker("DZE250");
    TSettingControl control{QStringLiteral("INSUR"), QStringLiteral("old"), true};
    TexteReglagesProtCir(*window, rec, control, false, {});
    EXPECT_TRUE(control.Hint.isEmpty()) << "hints off: cleared";
    // The control still has the empty hint of the call before, so this checks that no text is
    // written for kind 7, although the circuit keeps its breaker file and reference.
    rec.DataSais.ProtBase = 7;
    TexteReglagesProtCir(*window, rec, control, true, {});
    EXPECT_TRUE(control.Hint.isEmpty()) << "a fuse has no ranges of its own";

    // On a board the last letter of the field name picks the side: InSurchProtS is read with the
    // kind, file and reference that end in S. The range is the one the circuit sheet gives for the
    // same device.
    TRecTab board = Board("TD1", "TGBT");
    board.TabData.ProtTabS = 1;
    board.NSData.FicConstTS.setText("DiziBoitiers.dug");
    board.NSData.RefInterneS.setText("DZE250");
    TSettingControl side{QStringLiteral("InSurchProtS"), {}, true};
    TexteReglagesProtTab(*window, board, side, true, {});
    EXPECT_EQ(side.Hint, QString::fromUtf8("Entrer le réglage thermique: 100 à 250 A"));
}

TEST_F(SettingEntry, TypedValuesStayWithinTheDevice)
{
    struct Case {
        const char* field;
        const char* previous;
        double typed;
        double kept;
        bool modified;
        const char* box; // part of the message shown, "" none
    };
    // The record already holds the typed value when the call is made, and the previous text is
    // what a refusal puts back. A thermal setting of 300 is above 250, so 200 returns with one
    // message and modified stays false; 160 lies within 100 to 250 and stays. The rating has a
    // single permitted value, hence its different wording. The short-circuit limit follows the
    // thermal setting of 200: 5000 exceeds 10 × 200, while 1200 is 6 × 200.
    const Case cases[] = {
        {"INSUR", "200", 300, 200, false, "La valeur doit être comprise entre"},
        {"INSUR", "200", 160, 160, true, ""},
        {"ProtCalibre", "250", 200, 250, false, "La valeur permise est"},
        {"Tempo", "100", 500, 100, false, "comprise entre"},
        {"Tempo", "100", 200, 200, true, ""},
        {"INCC", "1000", 5000, 1000, false, "comprise entre"},
        {"INCC", "1000", 1200, 1200, true, ""},
    };
    for (const Case& c : cases) {
        TRecCir rec = Breaker("DZE250");
        const QString field = QString::fromLatin1(c.field);
        // Reads the field under test back from the record. It captures by reference, so calling it
        // after the change gives the value kept, not the one typed.
        const auto value = [&]() -> double {
            if (field == "INSUR")
                return rec.DataForc.INSUR;
            if (field == "ProtCalibre")
                return rec.DataForc.ProtCalibre;
            if (field == "Tempo")
                return rec.CtrlX1.Tempo;
            return rec.DataForc.INCC;
        };
        if (field == "INSUR")
            rec.DataForc.INSUR = float(c.typed);
        else if (field == "ProtCalibre")
            rec.DataForc.ProtCalibre = c.typed;
        else if (field == "Tempo")
            rec.CtrlX1.Tempo = int16_t(c.typed);
        else
            rec.DataForc.INCC = float(c.typed);
        QStringList boxes;
        TSettingChange change;
        change.Name = field;
        change.PreviousText = QString::fromLatin1(c.previous);
        bool modified = false;
        // True means that the field was handled, which holds for a refused value too; modified is
        // what tells the two outcomes apart. The callback collects the messages instead of showing
        // them.
        EXPECT_TRUE(ChangeProtectionCir(*window, rec, change, modified,
                                        [&](const QString& t) { boxes << t; }))
            << c.field;
        EXPECT_DOUBLE_EQ(value(), c.kept) << c.field << " " << c.typed;
        EXPECT_EQ(modified, c.modified) << c.field << " " << c.typed;
        // Breaker leaves the flag false, so a refused value must not force the protection and an
        // accepted one must.
        EXPECT_EQ(bool(rec.DataForc.ProtecForce), c.modified) << "a changed setting forces the protection";
        if (*c.box) {
            // Fatal on a wrong count, because the next lines read boxes[0].
            ASSERT_EQ(boxes.size(), 1) << c.field << " " << c.typed;
            EXPECT_TRUE(boxes[0].startsWith("La protection choisie ne permet pas ce choix")) << boxes[0].toStdString();
            EXPECT_TRUE(boxes[0].contains(QString::fromUtf8(c.box))) << boxes[0].toStdString();
        } else {
            EXPECT_TRUE(boxes.isEmpty()) << c.field << " " << c.typed;
        }
    }
}

TEST_F(SettingEntry, NoResidualCurrentKindClearsItsSettings)
{
    TRecCir rec = Breaker("DZE250");
    // With kind 1 the sensitivity, its delay, the delayed flag and the separate device have no
    // meaning left. Each is given a value first so that the clearing can be seen.
    rec.DataSais.ProtUC = 1;
    rec.CtrlX1.zzIrDiff = 300;
    rec.CtrlX1.zzTempoDiff = 60;
    rec.CtrlX1.IsDDRRetarde = true;
    rec.ConfHarmoV5.DDRSepare = true;
    TSettingChange change;
    change.Name = "ProtUC";
    // Starts true so that the false expected below has to come from the call.
    bool modified = true;
    EXPECT_TRUE(ChangeProtectionCir(*window, rec, change, modified, [](const QString&) {}));
    EXPECT_EQ(rec.CtrlX1.zzIrDiff, 0);
    EXPECT_EQ(rec.CtrlX1.zzTempoDiff, 0);
    EXPECT_FALSE(rec.CtrlX1.IsDDRRetarde);
    EXPECT_FALSE(rec.ConfHarmoV5.DDRSepare);
    EXPECT_FALSE(modified);

    // A file of the older format cannot be checked: told in the log.
    rec.DataSais.ProtUC = 3;
    // The same change object serves both calls that follow, so both are made with the older
    // format. The notice is counted once after the first and twice after the second: it is logged
    // at each change, not once per file.
    change.TypeFichier = 2;
    ChangeProtectionCir(*window, rec, change, modified, [](const QString&) {});
    EXPECT_EQ(Messages("Le fichier DiziBoitiers.dug est au format Pravelo V4"), 1);
    // The delay goes from 100 to 200 and counts as modified even though the file cannot be
    // checked.
    rec.CtrlX1.Tempo = 200;
    change.Name = "Tempo";
    change.PreviousText = "100";
    ChangeProtectionCir(*window, rec, change, modified, [](const QString&) {});
    EXPECT_TRUE(modified);
    EXPECT_EQ(Messages("Le fichier DiziBoitiers.dug est au format Pravelo V4"), 2);
}

TEST_F(SettingEntry, AChangeThatMovesASettingAsksToBeAppliedAgain)
{
    struct Case {
        const char* what;
        const char* field;
        const char* previous;
        double typed;
        float instant; // the instantaneous threshold held
        bool instantOff;
        bool again;
    };
    // The answer is true when the call itself moves something: 300 is put back to 200, 500 back to
    // 100, or the threshold is switched off. An accepted 160 or 1200 moves nothing more, and a
    // threshold of 3000 that is merely held asks for nothing either.
    const Case cases[] = {
        {"a value within the range", "INSUR", "200", 160, 0, false, false},
        {"a value put back", "INSUR", "200", 300, 0, false, true},
        {"a delay put back", "Tempo", "100", 500, 0, false, true},
        {"a short-circuit setting on its steps", "INCC", "1000", 1200, 0, false, false},
        {"an instantaneous threshold held", "Tempo", "100", 200, 3000, false, false},
        {"an instantaneous threshold switched off", "Tempo", "100", 200, 3000, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRecCir rec = Breaker("DZE250");
        rec.CirEx.IInstant = c.instant;
        const QString field = QString::fromLatin1(c.field);
        if (field == "INSUR")
            rec.DataForc.INSUR = float(c.typed);
        else if (field == "Tempo")
            rec.CtrlX1.Tempo = int16_t(c.typed);
        else
            rec.DataForc.INCC = float(c.typed);
        TSettingChange change;
        change.Name = field;
        change.PreviousText = QString::fromLatin1(c.previous);
        change.InstantOff = c.instantOff;
        // Starts as the opposite of the expected answer, so a call that did not write it would
        // fail the check.
        bool modified = false, again = !c.again;
        EXPECT_TRUE(ChangeProtectionCir(*window, rec, change, modified, again, [](const QString&) {}));
        EXPECT_EQ(again, c.again);
        // Applied once more on what the first left, nothing moves again.
        const TRecCir after = rec;
        // The change is passed unaltered, with its old previous text and its InstantOff. After 300
        // was put back to 200, the second pass finds 200 within the range and has nothing to do.
        // Comparing the whole record also catches a move in a setting other than the typed one.
        EXPECT_TRUE(ChangeProtectionCir(*window, rec, change, modified, again, [](const QString&) {}));
        EXPECT_FALSE(again);
        EXPECT_EQ(std::memcmp(&after, &rec, sizeof rec), 0);
    }
    // A field that is not handled asks for nothing.
    TRecCir rec = Breaker("DZE250");
    TSettingChange change;
    change.Name = "Longueur";
    // Starts true: a call that returns false must still clear it, or the caller would go on
    // applying the change.
    bool modified = false, again = true;
    EXPECT_FALSE(ChangeProtectionCir(*window, rec, change, modified, again));
    EXPECT_FALSE(again);
}

TEST_F(SettingEntry, FieldsThatAreNotHandled)
{
    TRecCir rec = Breaker("DZE250");
    bool modified = false;
    TSettingChange change;
    change.Name = "Longueur";
    EXPECT_FALSE(ChangeProtectionCir(*window, rec, change, modified));
    change.Name = "INSUR";
    change.EditControl = false;
    EXPECT_FALSE(ChangeProtectionCir(*window, rec, change, modified)) << "a combo on the sheet";
    change.EditControl = true;
    // A file name made of blanks counts as no file.
    rec.CtrlX1.FicConst.setText("  ");
    EXPECT_FALSE(ChangeProtectionCir(*window, rec, change, modified)) << "no manufacturer file";
    // A fresh circuit brings the file name back, and the change is again a handled field in an
    // edit control, so the unknown reference is what makes the call return false.
    rec = Breaker("NONE");
    EXPECT_FALSE(ChangeProtectionCir(*window, rec, change, modified)) << "device not in its file";
}

TEST_F(SettingEntry, BoardSideReadsThePreviousTextWithItsUnit)
{
    TRecTab board = Board("TD1", "TGBT");
    board.TabData.ProtTabN = 1;
    board.NSData.FicConstTN.setText("DiziBoitiers.dug");
    board.NSData.RefInterneN.setText("DZE250");
    // DZE250 permits a rating of 250 alone, so the typed 100 is refused and the number is taken
    // from "250 A". The threshold is cleared all the same: switching it off does not depend on the
    // typed value being accepted.
    board.NSData.CalProtN = 100;
    board.NSData.InSurchProtN = 200;
    board.TabEx.IInstantN = 3000;
    TSettingChange change;
    change.Name = "CalProtN";
    change.PreviousText = "250 A";
    change.InstantOff = true;
    bool modified = true;
    EXPECT_TRUE(ChangeProtectionTab(*window, board, change, modified, [](const QString&) {}));
    EXPECT_DOUBLE_EQ(board.NSData.CalProtN, 250);
    EXPECT_FALSE(modified);
    EXPECT_EQ(board.TabEx.IInstantN, 0) << "instantaneous switched off";
}

TEST_F(SettingEntry, ResidualCurrentKindsTheDeviceOffers)
{
    // The flags count from 0 and the kinds from 1, so flag 1 is kind 2. The texts are indexed by
    // kind, and a set bit in the mask removes the kind of that number. Kinds 2, 4 and 5 are
    // offered, bit 4 takes out kind 4, and the texts at 2 and 5 remain under the heading.
    TTypDIS dis{};
    dis.DDR.set(1, Bool8{1}); // kind 2
    dis.DDR.set(3, Bool8{1}); // kind 4
    dis.DDR.set(4, Bool8{1}); // kind 5
    TSettingHintContext ctx;
    ctx.ProtUCTexts = {"", "Sans", "DDR 30 mA", "DDR 30 mA S", "DDR 300 mA", "DDR réglable"};
    ctx.ProtUCMask = 1u << 4; // the field does not offer kind 4
    EXPECT_EQ(TexteProtUC(dis, ctx), QString::fromUtf8("Protection aux contacts indirects\rDDR 30 mA\rDDR réglable"));
    // Only a forced protection without separate device gets the hint.
    TRecCir rec = Breaker("DZE250");
    // Breaker leaves the protection unforced, so the first call gives no hint. Once it is forced
    // the heading appears, alone, since this device offers no kind to list.
    TSettingControl control{QStringLiteral("ProtUC"), {}, true};
    TexteReglagesProtCir(*window, rec, control, true, ctx);
    EXPECT_TRUE(control.Hint.isEmpty());
    rec.DataForc.ProtecForce = true;
    TexteReglagesProtCir(*window, rec, control, true, ctx);
    EXPECT_EQ(control.Hint, QStringLiteral("Protection aux contacts indirects")) << "the device offers none";
}

} // namespace
} // namespace fer::veriftest
