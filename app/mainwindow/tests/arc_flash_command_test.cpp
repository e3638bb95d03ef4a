// "Risque arc flash" of the main window on a calculated copy of the sample,
// as a user runs it: the study window shows the boards' rows; "Annuler"
// takes back every row the run wrote, OK keeps them.
#include "arcflash/arc_flash_form.h"
#include "arcflash/arc_flash_study.h"
#include "calculated_sample_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using namespace fer;
using fer::test_support::StudyMainBoard;

namespace {

class ArcFlashCommand : public fer::test_support::CalculatedSampleFixture {
protected:
    // What the study window showed: each row's board and texts.
    struct Shown {
        bool opened = false;
        QList<QStringList> rows;
        QStringList Row(const QString& board) const
        {
            for (const QStringList& r : rows)
                if (r.contains(board))
                    return r;
            return {};
        }
    };
    // Runs the command; the window answers OK or "Annuler".
    Shown Run(bool ok)
    {
        Shown s;
        QTimer::singleShot(0, [&s, ok] {
            auto* form = qobject_cast<TArcFlashFrm*>(QApplication::activeModalWidget());
            if (!form)
                return;
            s.opened = true;
            for (int row = 0; row < form->cxGrid1->rowCount(); ++row) {
                QStringList cells;
                for (int c = 0; c < form->cxGrid1->columnCount(); ++c)
                    cells << (form->cxGrid1->item(row, c) ? form->cxGrid1->item(row, c)->text() : QString());
                s.rows << cells;
            }
            (ok ? form->BtnOK : form->BtnCancel)->click();
        });
        win->RunCommand(QStringLiteral("ActDistArcFlash"), nullptr);
        return s;
    }
};

// The sample's TGBT has no device of its own that clears an arc: the study
// names it and gives TD1 its row (its feeder C5). Once TGBT's row is studied
// (its upstream device clearing in 0.1 s at 21.16 kA: 8.88 J/cm², that is
// 2,12 cal/cm²), the window shows it beside TD1's. "Annuler" leaves the rows
// as they were before the run (none, or TGBT's alone); OK keeps the run's.
TEST_F(ArcFlashCommand, AnnulerTakesBackTheRowsOfTheRunAndOkKeepsThem)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(win->Settings().ArcFlashActif);
    const struct {
        const char* name;
        bool mainBoardStudied;
        int before, afterOk;
    } cases[] = {{"a new study", false, 0, 1}, {"TGBT studied before", true, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // No study stored yet.
            TArcFlashStudy study(*child);
            for (const TRecArcFlash& r : study.Rows())
                study.DelTabData(r.TabGUID.text());
        }
        if (c.mainBoardStudied)
            StudyMainBoard(*child, 0);
        ASSERT_EQ(TArcFlashStudy(*child).RowCount(), c.before);
        dialogs.clear();
        const Shown cancelled = Run(false);
        ASSERT_TRUE(cancelled.opened);
        ASSERT_EQ(cancelled.rows.size(), c.afterOk);
        EXPECT_FALSE(cancelled.Row(QStringLiteral("TD1")).isEmpty());
        EXPECT_TRUE(dialogs.join(QLatin1Char('|')).contains(
            QStringLiteral("Tableau non étudié : aucune protection définie (protection HT, circuit amont ou tête de "
                           "tableau) (TGBT/SOURCE)")))
            << dialogs.join(QLatin1Char('|')).toStdString();
        if (c.mainBoardStudied) {
            const QStringList tgbt = cancelled.Row(QStringLiteral("TGBT"));
            EXPECT_TRUE(tgbt.contains(QStringLiteral("2,12 cal/cm²"))) << tgbt.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(tgbt.contains(QStringLiteral("21,16 kA")));
            EXPECT_TRUE(tgbt.contains(QStringLiteral("100,00 ms")));
        }
        EXPECT_EQ(TArcFlashStudy(*child).RowCount(), c.before) << "Annuler";

        const Shown kept = Run(true);
        ASSERT_TRUE(kept.opened);
        EXPECT_EQ(kept.rows.size(), c.afterOk);
        EXPECT_EQ(TArcFlashStudy(*child).RowCount(), c.afterOk) << "OK";
        // The units of the window are the project's: cal/cm² and mm.
        EXPECT_EQ(child->FOptCalc.OptArcFlash.EnergyUnit, 0);
        EXPECT_EQ(child->FOptCalc.OptArcFlash.DistanceUnit, 0);
    }
}

} // namespace
