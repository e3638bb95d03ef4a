// The circuit's texts typed on the sheet: which field each editor writes,
// how long a text stays, and when the sheet takes the edit.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/circuit_texts.h"

#include <cstring>
#include <memory>

namespace fer::circuittest {
namespace {

// The tests share one model and one snapshot: Sheet() refills both, each test edits the model, and
// Unchanged() compares its whole record with the snapshot byte by byte, so a change to a field
// that is no text is noticed too.
class CircuitTexts : public CircuitFixture {
protected:
    // Builds a new model over the fixture's window and returns it by reference. A second call
    // destroys the previous model, so a reference from an earlier call must not be used
    // afterwards.
    TCirFormModel& Sheet(bool locked = false)
    {
        TRecCir rec = Circuit("C3", "TGBT", 1);
        // Starts from a known state, so that a later check for 0 shows the edit left the circuit's
        // results alone.
        rec.DataResult.EtatCir = 0;
        rec.DataSais.Verrou = locked;
        model = std::make_unique<TCirFormModel>(*window);
        model->FirstInit(rec, 3, false);
        // Taken after FirstInit, so whatever the loading itself writes into the record does not
        // count as an edit.
        loaded = model->RecCir;
        return *model;
    }
    // Whether the working copy is still the record as the sheet loaded it.
    bool Unchanged() const { return std::memcmp(&model->RecCir, &loaded, sizeof(TRecCir)) == 0; }
    std::unique_ptr<TCirFormModel> model;
    TRecCir loaded{};
};

// 62 different characters: longer than the longest field (50), so each cut shows, and with no
// repeats, so a text cut at the wrong end could not pass for the right one.
const QString kLong = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz");

TEST_F(CircuitTexts, EachEditorWritesItsFieldCutToItsLength)
{
    struct Case {
        const char* editor;
        const char* field;
        int length;
    };
    // Two of the names are spelled in another case, "DXTEXTE36" and "dxtexte2", and must still
    // find their field. The lengths differ by field: 36, 20 or 50 characters.
    const Case cases[] = {
        {"dxTexte36", "Texte36", 36},   {"DXTEXTE36", "Texte36", 36}, {"dxTexte1", "Texte1", 20},
        {"dxtexte2", "Texte2", 20},     {"dxTexte5", "Texte5", 20},   {"dxTexte8", "Texte8", 20},
        {"dxzDesiCir", "zDesiCir", 50},
    };
    for (const Case& c : cases) {
        TCirFormModel& m = Sheet();
        const auto champ = ChampTexteDeEditeur(QLatin1String(c.editor));
        ASSERT_TRUE(champ) << c.editor;
        EXPECT_EQ(champ->Champ, QLatin1String(c.field)) << c.editor;
        EXPECT_EQ(champ->Longueur, c.length) << c.editor;
        EXPECT_TRUE(dxTextExit(m, QLatin1String(c.editor), kLong)) << c.editor;
        EXPECT_EQ(TexteDuChamp(m.RecCir, QLatin1String(c.field)), kLong.left(c.length)) << c.editor;
        // No other text of the circuit moved.
        for (const char* other : {"Texte36", "Texte1", "Texte2", "Texte5", "Texte8"}) {
            // The field just written is left out. For dxzDesiCir none is, as zDesiCir is not in
            // the list, so all five texts are compared with the loaded ones.
            if (QLatin1String(other) != QLatin1String(c.field)) {
                EXPECT_EQ(TexteDuChamp(m.RecCir, QLatin1String(other)), TexteDuChamp(loaded, QLatin1String(other)))
                    << c.editor << " " << other;
            }
        }
        // The circuit's results stay: a text needs no recalculation.
        EXPECT_EQ(m.RecCir.DataResult.EtatCir, 0) << c.editor;
    }
}

TEST_F(CircuitTexts, AnEditorOfAnotherFieldWritesNothing)
{
    // Near misses of the real names: a number with no field, a missing number, an editor of
    // something else and an empty name. The lookup finds no field and the exit handler reports
    // that nothing was taken.
    for (const char* editor : {"dxTexte0", "dxTexte9", "dxTexte", "dxRepCir", ""}) {
        TCirFormModel& m = Sheet();
        EXPECT_FALSE(ChampTexteDeEditeur(QLatin1String(editor))) << editor;
        EXPECT_FALSE(dxTextExit(m, QLatin1String(editor), kLong)) << editor;
        EXPECT_TRUE(Unchanged()) << editor;
    }
}

TEST_F(CircuitTexts, TypingAnyTextMarksTheSheetModified)
{
    TCirFormModel& m = Sheet();
    // Loading must leave the flag down, otherwise the check after the change would prove nothing.
    ASSERT_FALSE(m.FModified);
    dxTexte36Change(m);
    EXPECT_TRUE(m.FModified);
}

TEST_F(CircuitTexts, TheJustificationIsStoredCutAndShownAsStored)
{
    TCirFormModel& m = Sheet();
    // The handler hands back the text as stored, so the editor can show the cut version instead of
    // what was typed.
    const QString shown = cxJustificationSansPEExit(m, kLong);
    EXPECT_EQ(m.RecCir.TextesComp.TexteDesiComp.text(), kLong.left(36));
    EXPECT_EQ(shown, kLong.left(36));
    EXPECT_TRUE(m.FModified);
}

TEST_F(CircuitTexts, EachComplementaryTextGoesToItsOwnField)
{
    // A new sheet for each number, so the two texts not written are still empty when they are
    // checked.
    for (int n = 1; n <= 3; ++n) {
        TCirFormModel& m = Sheet();
        cxTextesCompExit(m, n, kLong);
        const auto& t = m.RecCir.TextesComp;
        const QString texts[] = {t.TexteComp1.text(), t.TexteComp2.text(), t.TexteComp3.text()};
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(texts[i - 1], i == n ? kLong.left(20) : QString()) << n << " " << i;
        EXPECT_TRUE(t.TexteDesiComp.isEmpty()) << n;
        EXPECT_TRUE(m.FModified) << n;
    }
    TCirFormModel& m = Sheet();
    // 4 is past the last of the three texts: the call must leave the whole record alone, not fall
    // back on a neighbour.
    cxTextesCompExit(m, 4, kLong);
    EXPECT_TRUE(Unchanged());
}

TEST_F(CircuitTexts, NoTextIsTakenBeforeTheSheetIsReadyNorOnALockedOrReadOnlyCircuit)
{
    struct Case {
        const char* name;
        bool locked, readOnly, initialised;
    };
    // Each case breaks one condition and leaves the other two in order, so a refusal can be put
    // down to that condition.
    for (const Case& c : {Case{"locked", true, false, true}, Case{"read-only", false, true, true},
                          Case{"loading", false, false, false}}) {
        TCirFormModel& m = Sheet(c.locked);
        window->FLectureSeule = c.readOnly;
        // Set after Sheet() has run FirstInit, which puts the model back into the state of a sheet
        // still loading.
        m.FInitialized = c.initialised;
        EXPECT_FALSE(dxTextExit(m, QStringLiteral("dxTexte1"), kLong)) << c.name;
        cxJustificationSansPEExit(m, kLong);
        cxTextesCompExit(m, 2, kLong);
        // One comparison covers the three handlers called above, since any write by one of them
        // would still be in the record.
        EXPECT_TRUE(Unchanged()) << c.name;
        // The window outlives the model, so the flag is lowered before the next Sheet() loads its
        // record on it.
        window->FLectureSeule = false;
    }
}

} // namespace
} // namespace fer::circuittest
