// A board's incoming breaker chosen by the user in the catalogue list from
// the board form, on the shipped sample calculated once.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "boardforms/board_edit.h"
#include "projectwindow/distribution_info.h"
#include "boards/board_list.h"
#include "boardforms/board_form.h"
#include "controls/record_dataset.h"
#include "globalcalc/calc_global.h"
#include "platform/dataset/field.h"
#include "protection/breaker_auto_choice.h"

#include <QPushButton>

namespace fer::test {
namespace {

// Prepares board TD1 with a calculated breaker and replaces the catalogue list with a scripted
// answer, so no list window needs a user. A test calls List to set the answer, then Edit to act on
// the form, and compares the form or the stored record with td1, the state after the calculation.
struct BoardBreakerChoice : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
        // tested here before the document is used.
        if (HasFatalFailure())
            return;
        saved = BreakerChoiceListService();
        Open("Exemple");
        // TD1's normal incoming device: a modular breaker of the shipped range,
        // chosen by the calculation first.
        td1 = Stored();
        td1.TabData.ProtTabN = 2;
        td1.TabData.ProtUCN = 1;
        td1.NSData.FicConstTN.setText(QStringLiteral("DiziModulaires.dmi"));
        td1.NSData.ModeChoixProtecN = 0;
        doc->EcritTab(doc->Tableaux().NoItem(QStringLiteral("TD1")), td1);
        // The calculation works on the document, so the edited record is written first and read
        // again afterwards; the local copy does not follow the result.
        CalculGlobalAffaire(*doc, false, false);
        td1 = Stored();
        ASSERT_TRUE(IsBreaker(td1.TabData.ProtTabN)) << int(td1.TabData.ProtTabN);
        ASSERT_FALSE(td1.NSData.RefInterneN.text().isEmpty());
        automat = doc->FOptCalc.OptCalcProt.AutomatProt;
    }
    void TearDown() override
    {
        // The list service outlives the fixture and the scripted one captures this, so it must be
        // replaced before the fixture is destroyed.
        BreakerChoiceListService() = saved;
        SampleSizing::TearDown();
    }
    static bool IsBreaker(int k) { return (k >= 1 && k <= 6) || k == 10 || k == 17; }
    TRecTab Stored()
    {
        TRecTab rec{};
        doc->LitTab(doc->Tableaux().NoItem(QStringLiteral("TD1")), rec);
        return rec;
    }
    // The list answers by taking the candidate next to the proposed one (the
    // proposed one when alone), or by leaving without a choice.
    void List(bool take)
    {
        BreakerChoiceListService() = [this, take](TProjectDocument& d, TBreakerListRequest& r, bool& selected) {
            ++shown;
            automatDuringList = d.FOptCalc.OptCalcProt.AutomatProt;
            firstPage = r.FirstPage;
            const int rows = int(d.FRecCan.NumDisPossible.size());
            candidates = rows;
            if (take && rows >= 1) {
                // NumChoisDis counts from 1. With three candidates, a proposed 1 becomes 2 and a
                // proposed 3 becomes 2; the array is then read at NumChoisDis - 1.
                if (rows > 1)
                    r.Params.NumChoisDis = r.Params.NumChoisDis < rows ? r.Params.NumChoisDis + 1
                                                                       : r.Params.NumChoisDis - 1;
                taken = d.FRecCan.RefIntDisPossible[size_t(r.Params.NumChoisDis - 1)];
                selected = true;
                return true;
            }
            selected = false;
            return false;
        };
    }
    bool Edit(const std::function<bool(TTabForm&)>& act)
    {
        // The cast to a reference throws if the form opened is not a TTabForm, so act cannot run
        // on the wrong form.
        TBoardEditContext ctx = BoardEditContext(*doc, [&act](TDistributionFormBase& form) { return act(dynamic_cast<TTabForm&>(form)); });
        return ShowBoard(ctx, QStringLiteral("TD1"), QString());
    }
    TBreakerListService saved;
    TRecTab td1{};
    // automatDuringList starts as true and firstPage as -1, values the tests do not expect, so a
    // list that was never called cannot pass their checks.
    bool automat = false, automatDuringList = true;
    int shown = 0, candidates = 0, firstPage = -1;
    QString taken, chosen;
};

TEST_F(BoardBreakerChoice, TheBreakerTakenInTheListIsTheBoardsByModel)
{
    List(true);
    const bool confirmed = Edit([&](TTabForm& form) {
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
        // Selects the normal supply, whose fields end in N and are the ones checked below.
        form.isSecoursSelected = false;
        form.ChoixUtilisateurClick();
        EXPECT_EQ(shown, 1) << "the list is offered whatever the project's automatic choice";
        EXPECT_FALSE(automatDuringList);
        EXPECT_EQ(firstPage, 0) << "from the menu the list opens on its choice page";
        EXPECT_EQ(doc->FOptCalc.OptCalcProt.AutomatProt, automat) << "the option is put back";
        EXPECT_GE(candidates, 1);
        chosen = form.DataTab.NSData.RefInterneN.text();
        EXPECT_EQ(chosen, taken) << "the device taken, not the one the calculation had chosen";
        // With a single candidate the list returns the proposed device, which may be the one
        // already calculated, so a difference is required only when there was a choice.
        if (candidates > 1) {
            EXPECT_NE(chosen, td1.NSData.RefInterneN.text());
        }
        EXPECT_EQ(form.DataTab.NSData.ModeChoixProtecN, 1);
        // The choice must reach the dataset behind the grid as well as the form's record; the
        // stored record is checked after OK.
        EXPECT_EQ(form.Dataset().FieldByName(QStringLiteral("RefInterneN")).AsString(), chosen);
        EXPECT_EQ(form.Dataset().FieldByName(QStringLiteral("ModeChoixProtecN")).Value().toInt(), 1);
        EXPECT_TRUE(form.Modified());
        form.BtnOK->click();
        return form.result() == QDialog::Accepted;
    });
    ASSERT_TRUE(confirmed);
    const TRecTab after = Stored();
    EXPECT_EQ(after.NSData.RefInterneN.text(), chosen);
    EXPECT_EQ(after.NSData.ModeChoixProtecN, 1);
}

TEST_F(BoardBreakerChoice, ALeftListOrALockedBoardChangesNothing)
{
    struct Case {
        const char* what;
        bool take;
        bool locked;
    };
    // The locked case scripts a list that would take a device: if the lock were ignored, the
    // reference would change and the checks would show it. The other case leaves the list without
    // a choice on an unlocked board.
    for (const Case c : {Case{"list left", false, false}, Case{"locked board", true, true}}) {
        SCOPED_TRACE(c.what);
        List(c.take);
        shown = 0;
        Edit([&](TTabForm& form) {
            EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
            form.State().Verrouille = c.locked;
            // Copied before the click, so the checks compare the form with its own earlier state
            // and not with the document.
            const TRecTab before = form.DataTab;
            form.isSecoursSelected = false;
            form.FModeChoix = before.NSData.ModeChoixProtecN;
            form.dxProtFamilleButtonClick(false);
            if (!c.locked) {
                EXPECT_EQ(firstPage, 2) << "from the row's button the list opens on the device's page";
            }
            EXPECT_EQ(form.DataTab.NSData.RefInterneN.text(), before.NSData.RefInterneN.text());
            EXPECT_EQ(form.DataTab.NSData.FamProtN1.text(), before.NSData.FamProtN1.text());
            EXPECT_EQ(form.DataTab.NSData.CalProtN, before.NSData.CalProtN);
            EXPECT_EQ(form.DataTab.NSData.PolProtN, before.NSData.PolProtN);
            EXPECT_EQ(form.DataTab.NSData.ModeChoixProtecN, before.NSData.ModeChoixProtecN);
            EXPECT_EQ(doc->FOptCalc.OptCalcProt.AutomatProt, automat);
            // The edit is not confirmed, so the stored record still has to match td1, which also
            // keeps the second case independent of the first.
            return false;
        });
        const TRecTab after = Stored();
        EXPECT_EQ(after.NSData.RefInterneN.text(), td1.NSData.RefInterneN.text());
        EXPECT_EQ(after.NSData.ModeChoixProtecN, td1.NSData.ModeChoixProtecN);
    }
}

} // namespace
} // namespace fer::test
