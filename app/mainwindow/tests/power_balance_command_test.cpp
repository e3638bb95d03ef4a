// The power balance through its command (Ctrl+B) on a copy of the shipped
// sample: Ajuster sizes TD1's feeder for the availability asked, OK writes it
// as one undo step and a new balance shows it, Annuler leaves the file as it was.
#include "projectwindow/mdi_child.h"
#include "circuits/list_circuits.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "projectwindow/project_undo.h"
#include "records/rec_cir.h"
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "document/idx.h"
#include "document/source_data.h"
#include "records/rec_source.h"
#include "records/tt_rec.h"
#include "catalogues/puis_std.h"
#include "studies/phasebalance/network_balancing.h"
#include "studies/powerbalance/forms/power_balance.h"
#include "studies/powerbalance/forms/power_balance_dialog.h"
#include "calculation_driver.h"
#include "sample_projects_fixture.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QRadioButton>
#include <QTest>

#include "platform/spread/spread_view.h"
#include "platform/spread/ss_api.h"

using namespace fer;

namespace {

// Drives the power-balance window from a key press to the project's records and back. Each test
// works on a copy of bilan.afr, prepared so that C5 feeds TD1 and both boards have a voltage. It
// passes CtrlB a callback that edits the balance and returns the window's answer, true for OK and
// false for cancel. What OK wrote is checked on records read again through `child`. The two
// display hooks are shared state: SetUp keeps their former values and TearDown puts them back,
// inside the base fixture's own set-up and tear-down.
class PowerBalanceCommand : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        // Each message box is answered Yes without waiting for a user, and its text is kept so
        // that a test can check which question was put.
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            asked << s.instruction + QLatin1Char('\n') + s.content;
            return platform::DialogAnswer{mrYes, std::nullopt, QString()};
        });
        saved = BilanShowHook();
        savedReport = RapportDesequilibresHook();
        // The imbalance report is replaced by a hook that does nothing, as these tests do not look
        // at it.
        RapportDesequilibresHook() = [](const QString&, const QStringList&) {};
        TMainFerlan5& w = shown();
        child = w.OpenOrCreateDocument(sampleCopy(QStringLiteral("bilan.afr")), false, false);
        QCoreApplication::processEvents();
        ASSERT_NE(child, nullptr);
        // C5 feeds TD1.
        TRecCir c5 = Cir("C5");
        // The link is written only when C5 names no downstream board. The first test needs it,
        // since it reads the adjusted current of TD1 in C5's record.
        if (c5.CtrlX2.RepAval.isEmpty()) {
            c5.CtrlX2.RepAval.setText(QStringLiteral("TD1"));
            ASSERT_TRUE(child->EcritCir(child->Circuits().IndexOf(QStringLiteral("C5")), c5, false, nullptr));
        }
        // The consumptions read as the calculation reads them.
        if (!child->PuisStd)
            child->PuisStd = std::make_shared<TPuisStd>(child, 0, 0);
        // The boards' voltage, as the calculation leaves it.
        for (const char* ref : {"TGBT", "TD1"}) {
            TTRec board{};
            ASSERT_TRUE(child->LitTabKan(QString::fromLatin1(ref), board));
            // Only a zero voltage is replaced, so a board that already has one keeps it.
            if (board.Tab.TabData.UsTab == 0) {
                board.Tab.TabData.UsTab = 400;
                child->EcritTabKan(QString::fromLatin1(ref), board);
            }
        }
        // Saved last, so the preparation belongs to the file and is not a pending edit when a test
        // starts.
        Save();
    }
    void TearDown() override
    {
        BilanShowHook() = saved;
        RapportDesequilibresHook() = savedReport;
        SampleProjectsFixture::TearDown();
    }
    TRecCir Cir(const QString& ref)
    {
        // A function that returns a value cannot use ASSERT, so a failed read is reported and the
        // test goes on with whatever the record holds.
        TRecCir rec{};
        EXPECT_TRUE(child->LitCir(child->Circuits().IndexOf(ref), rec)) << qPrintable(ref);
        return rec;
    }
    void Save()
    {
        child->SetAffModified(true);
        ASSERT_TRUE(window->ActFileSaveExecute(*child));
    }
    // Every circuit, distribution and supply record of the project, byte for byte.
    QByteArray Records()
    {
        // The order is fixed (circuits, the two distribution lists, then the supplies), so two
        // snapshots are equal only if the same records hold the same bytes.
        QByteArray all;
        for (int i = 1; i <= child->Circuits().Count(); ++i) {
            // A new record on each pass keeps bytes of the previous circuit out of the snapshot.
            TRecCir rec{};
            if (child->LitCir(i, rec))
                all.append(reinterpret_cast<const char*>(&rec), sizeof rec);
        }
        for (TAfrListItems* list : {static_cast<TAfrListItems*>(&child->Tableaux()),
                                    static_cast<TAfrListItems*>(&child->KanaPrefs())})
            for (int i = 1; i <= list->Count(); ++i) {
                TTRec rec{};
                if (const TIdx* e = list->GetIdx(i); e && child->LitTabKan(e->Repere.text(), rec))
                    all.append(reinterpret_cast<const char*>(&rec), sizeof rec);
            }
        // Either supply can be null, and then adds nothing.
        for (const TSourceData* src : {child->SourceNormale(), child->SourceSecours()})
            if (src)
                all.append(reinterpret_cast<const char*>(&src->FData), sizeof src->FData);
        return all;
    }
    // A project without an undo object counts as zero steps, so a before-and-after difference
    // still works.
    int UndoCount() const { return child->FProjectUndo ? child->FProjectUndo->Journal().Count() : 0; }
    // Ctrl+B on the main window, the balance window answered by `answer`.
    void CtrlB(std::function<bool(TFBilan&)> answer)
    {
        bool ran = false;
        // Notes that the window was reached before handing over. Without it, a shortcut that opens
        // nothing would skip the checks inside `answer` and still pass.
        BilanShowHook() = [&ran, answer](TFBilan& w) {
            ran = true;
            return answer(w);
        };
        window->activateWindow();
        // Qt gives a window's shortcut only to the active window. Setting it directly does not
        // depend on a window manager granting the activation.
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), Qt::Key_B, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_TRUE(ran) << "Ctrl+B showed no power balance";
    }
    static void Select(TFBilan& w, const QString& ref)
    {
        const int row = w.IndexOfSpread(ref);
        // Rows found are numbered from 1. A fatal failure here leaves only this helper, not the
        // callback that called it.
        ASSERT_GT(row, 0) << qPrintable(ref);
        platform::spread::SSSetActiveCell(w.FSpreadBilan->sheet(), 1, row);
    }
    TMDIChild* child = nullptr;
    QStringList asked;
    std::function<bool(TFBilan&)> saved;
    std::function<void(const QString&, const QStringList&)> savedReport;
};

TEST_F(PowerBalanceCommand, AjusterSizesTheFeederAndOkWritesItAsOneUndoStep)
{
    float kSomme = 0, autorise = 0, dispo = 0;
    const float ibAvant = Cir("C5").DataResult.IBC;
    const int undoAvant = UndoCount();
    CtrlB([&](TFBilan& w) {
        Select(w, QStringLiteral("TD1"));
        // Read before Ajuster, so the expected current is worked out from the load and not from
        // the result under test.
        kSomme = w.LitLigne(w.IndexOfSpread(QStringLiteral("TD1"))).KSommeIB;
        // Restricts Ajuster to the selected distribution, which is why the question checked below
        // names TD1 alone.
        w.rbLaDist->setChecked(true);
        w.edDispo->setValue(20);
        w.acAjusterExecute();
        const TBilan td1 = w.LitLigne(w.IndexOfSpread(QStringLiteral("TD1")));
        autorise = td1.IAutorise;
        dispo = td1.Dispo;
        w.acOkExecute();
        // Answers with the window's own result, so an OK that did not accept is not passed on as
        // one.
        return w.result() == QDialog::Accepted;
    });
    // With a zero sum the expected current would be 0 / 0.8 = 0, and the comparisons could pass on
    // a feeder never sized.
    ASSERT_GT(kSomme, 0.0f);
    // 20 % available: the feeder carries K·Σ / (1 − 0.2).
    EXPECT_NEAR(autorise, kSomme / 0.8f, 0.05f);
    // The same figure seen from the other side: for a K·Σ of 80 A the feeder gets 100 A, and the
    // 20 A left over are 20 % of it.
    EXPECT_NEAR(dispo, 20.0f, 0.1f);
    EXPECT_TRUE(asked.join('|').contains(QStringLiteral("Ajuster la distribution TD1")));
    EXPECT_NEAR(Cir("C5").DataResult.IBC, kSomme / 0.8f, 0.05f);
    EXPECT_EQ(UndoCount(), undoAvant + 1);

    // A new balance shows what OK wrote.
    float relu = 0;
    CtrlB([&](TFBilan& w) {
        relu = w.LitLigne(w.IndexOfSpread(QStringLiteral("TD1"))).IAutorise;
        // Cancelled, so this second balance only reads and adds no undo step before the Ctrl+Z
        // below.
        return false;
    });
    EXPECT_NEAR(relu, kSomme / 0.8f, 0.05f);

    // Ctrl+Z gives C5's current back.
    child->FProjectUndo->HandleUndoMessage(0);
    EXPECT_NEAR(Cir("C5").DataResult.IBC, ibAvant, 0.01f);
}

TEST_F(PowerBalanceCommand, AnnulerAfterEditsAndAjusterLeavesEveryRecordAsItWas)
{
    const QByteArray avant = Records();
    // Two empty snapshots would be equal and prove nothing.
    ASSERT_FALSE(avant.isEmpty());
    CtrlB([&](TFBilan& w) {
        const int row = w.IndexOfSpread(QStringLiteral("TD1"));
        w.CelluleModifiee(2, row, QStringLiteral("Autre désignation"));
        w.CelluleModifiee(5, row, QStringLiteral("0,5"));
        // Column 3 is changed and changed back, so its handler runs both ways before the cancel.
        w.CelluleModifiee(3, row, QStringLiteral("1"));
        w.CelluleModifiee(3, row, QStringLiteral("0"));
        Select(w, QStringLiteral("TD1"));
        w.edDispo->setValue(30);
        w.acAjusterExecute();
        return false;
    });
    // Compared inside EXPECT_TRUE so that a failure does not print the raw bytes of all the
    // records.
    EXPECT_TRUE(Records() == avant);
}

// Edits of the grid reach the project with OK; a board's diversity factor
// never goes below the 0.1 its field holds.
TEST_F(PowerBalanceCommand, OkWritesTheGridsEdits)
{
    CtrlB([&](TFBilan& w) {
        const int row = w.IndexOfSpread(QStringLiteral("TD1"));
        // Columns 2, 5 and 11 of the grid end in DesiTab, kFoistT and NumeroPlan of the board's
        // record.
        w.CelluleModifiee(2, row, QStringLiteral("Atelier"));
        w.CelluleModifiee(5, row, QStringLiteral("0.05"));
        w.CelluleModifiee(11, row, QStringLiteral("P-12"));
        // The window's line keeps 0.05 as typed. The limit shows only in the record written by OK,
        // where the same factor reads 0.1.
        EXPECT_FLOAT_EQ(w.LitLigne(row).KFoison, 0.05f);
        EXPECT_EQ(w.LitLigne(row).Designation.text(), QStringLiteral("Atelier"));
        w.acOkExecute();
        return true;
    });
    TTRec rec{};
    ASSERT_TRUE(child->LitTabKan(QStringLiteral("TD1"), rec));
    EXPECT_EQ(rec.Tab.TabData.DesiTab.text(), QStringLiteral("Atelier"));
    EXPECT_FLOAT_EQ(rec.Tab.TabData.kFoistT, 0.1f);
    EXPECT_EQ(rec.Tab.TabOptions.NumeroPlan.text(), QStringLiteral("P-12"));
}

} // namespace

// F8 with "Bilan de puissance" among the calculation's options shows the
// balance once, before the first circuit is calculated; without it, never.
TEST_F(PowerBalanceCommand, TheCalculationShowsThePowerBalanceFirstWhenItsOptionIsSet)
{
    for (const bool option : {true, false}) {
        TOptCalcAuto o = window->GetCalcAuto();
        o.AvecBilanPuissance = option;
        // Phase balancing is switched off so that the power balance is the only study this run is
        // asked for.
        o.AvecEquilibrage = false;
        window->SetCalcAuto(o);
        int shown = 0;
        bool stillToCalculate = false;
        BilanShowHook() = [&](TFBilan&) {
            ++shown;
            // Nothing of this run is calculated yet: the balance comes first.
            stillToCalculate = Cir("C3").DataResult.EtatCir == 2;
            return false;
        };
        // C3 is marked on each pass, just before F8, because the previous pass's calculation may
        // have changed its state. The hook looks for this same value 2.
        TRecCir c3 = Cir("C3");
        c3.DataResult.EtatCir = 2;
        ASSERT_TRUE(child->EcritCir(child->Circuits().IndexOf(QStringLiteral("C3")), c3, false, nullptr));
        fer::test_support::CalculateWithF8(*window);
        EXPECT_EQ(shown, option ? 1 : 0) << option;
        // Without the option the hook is not called and the flag keeps its initial false, so it
        // means something only on the first pass.
        if (option) {
            EXPECT_TRUE(stillToCalculate) << "the balance ran after the calculation";
        }
    }
}
