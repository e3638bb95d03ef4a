// The breaker choice list met in the calculation of the first sample with the
// automatic choice off: the pump circuit C3 is offered its candidates, their
// selectivity is shown, the user takes DZCX16; the list leaves the working
// records as it found them, and the choice holds through a second
// calculation, a save and a reopening.
#include "sample_sizing_fixture.h"

#include "globalcalc/calc_global.h"
#include "protection/breaker_auto_choice.h"
#include "protection/breaker_list.h"
#include "protection/breaker_list_state.h"
#include "sizing/candidate_simulation_install.h"

#include <QDataStream>
#include <cmath>
#include <cstring>

using namespace fer;
using namespace fer::test;

namespace {

// Plays the user of the breaker choice list during a global calculation, then checks what the
// calculation stored. The test puts a function in BreakerChoiceListService; the calculation calls
// it with a request, and the function drives a TBreakerChoiceList without a window and returns
// whether a device was taken. WorkingState, taken before the list exists and again after it is
// destroyed, shows whether the shared working records came back unchanged. The choice itself
// travels through the request's Params. The candidate simulation has to be installed before the
// calculation starts.
template <class T>
QByteArray Bytes(const T& v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), int(sizeof v));
}

// What a simulation changes of the working records, as bytes.
QByteArray WorkingState(TProjectDocument& doc)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    const TRecCan& c = doc.FRecCan;
    s << c.ChoixDis << QStringList(c.RefIntDisPossible.begin(), c.RefIntDisPossible.end());
    for (int32_t n : c.NumDisPossible)
        s << n;
    for (const TIcuSelection& i : c.IcuDisSelection)
        s << i.IsCoordDisPossible << i.IcuAssDis << i.LimFilSelRenforcee << i.IsCoordSelRenf << i.IcuAssSqrt3Dis;
    s << c.IcuNotVerif << c.NumPRCC << c.NumPRSur << c.NumPRCCNe << c.IErrDon << c.KHarmo << c.TolCCDisj
      << c.LimFilSelRenfCir << c.WithCoordSelRenf << c.SPHX << c.SNX << c.SPEX << c.NBCPHX << c.NumCab << c.ProtXRefInterne
      << c.INSURX << c.INCCX << c.DUamontN << c.IfMaxAmont << c.NoInter << c.ProtFictiveCir << c.UnProtCir;
    // These structures are compared as raw memory, so a change in any of their fields shows
    // without naming it.
    s << Bytes(c.DonCrbeTCMax) << Bytes(c.DonCrbeI2t) << Bytes(c.GIkIcuIcmN) << Bytes(c.GIkIcuIcmS);
    const TRecFer& f = doc.FRecFer;
    s << f.MemMode << Bytes(f.Amont) << Bytes(f.Aval) << Bytes(f.DonEcranCir) << f.CalAval;
    s << Bytes(doc.FOptCalc) << doc.FIgnorerAlerte;
    // Without an upstream object nothing is written here, so one appearing or vanishing also makes
    // two states differ.
    if (TCAmont* a = doc.Amont())
        s << a->FData.ProtA << a->FData.INCCA << a->FData.IrDiffA << a->FData.IfMaxA << a->FSchemaA << a->FCurDist;
    // The list's own open and selectivity flags are part of the state, so the second snapshot must
    // wait until the list is gone.
    s << EtatListeDisjoncteur().Ouverte << EtatListeDisjoncteur().SelectiviteAffichee;
    return out;
}

struct BreakerListWalk : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        InstallCandidateSimulation();
    }
    void TearDown() override
    {
        // The service goes first: the function left in it refers to local variables of a test body
        // that has already ended.
        BreakerChoiceListService() = nullptr;
        RetireCandidateSimulation();
        SampleSizing::TearDown();
    }
};

TEST_F(BreakerListWalk, ThePumpCircuitTakesDZCX16FromTheList)
{
    Open("Exemple");
    doc->FOptCalc.OptCalcProt.AutomatProt = false;
    int offered = 0;
    QStringList firstRows;
    QString icuOfFirst, caption;
    int filledBefore = 0, filledAfter = 0, visible = 0;
    bool sameAfterList = false, callerUnchanged = false;
    // The function only records what it sees and the checks come after the calculation, because
    // gtest's ASSERT macros cannot be used in a function returning a value. An early return leaves
    // sameAfterList false, so a list that fails to open or lacks the device still fails the test.
    BreakerChoiceListService() = [&](TProjectDocument& d, TBreakerListRequest& r, bool& selected) {
        if (r.Params.RepereOrigine != QLatin1String("C3"))
            return false;
        ++offered;
        const QByteArray before = WorkingState(d);
        const QByteArray callerBefore = Bytes(*r.Cir);
        // Declared outside the block so that the answer outlives the list, which is destroyed at
        // the block's end.
        bool taken = false;
        {
            TBreakerChoiceList list(d, r.Poles, r.IsTab, r.IsSecours, *r.Cir, r.Params);
            // Every row simulated at the opening.
            list.VisibleRows = 1000;
            if (!list.Open())
                return false;
            list.OpeningSimulation();
            caption = list.Caption();
            // Rows count from 1 and the references from 0, hence row - 1. Each entry is the first
            // word of the name, a bar and the reference, copied now because the working records
            // are restored afterwards.
            for (int row = 1; row <= list.RowCount(); ++row)
                firstRows << list.Cell(row, kColNom).trimmed().section(QLatin1Char(' '), 0, 0) + QLatin1Char('|') +
                                 d.FRecCan.RefIntDisPossible[size_t(row - 1)];
            icuOfFirst = list.Cell(1, kColIcu);
            // The display off, then "Afficher la sélectivité": the visible rows get their texts.
            if (list.SelectivityChecked())
                list.ExecuteSelectivite();
            // Counts over all rows, so a single text left anywhere after switching the display off
            // is caught.
            for (int row = 1; row <= list.RowCount(); ++row)
                filledBefore += list.Cell(row, kColSelIk).isEmpty() ? 0 : 1;
            list.VisibleRows = 20;
            list.TopRow = 1;
            list.ExecuteSelectivite();
            // With 20 visible rows from row 1, up to 21 rows are expected to be filled: 21 of a
            // list of 30, all 8 of a list of 8.
            visible = std::min(21, list.RowCount());
            for (int row = 1; row <= visible; ++row)
                filledAfter += !list.Cell(row, kColSelIk).isEmpty() ? 1 : 0;
            // DZCX16 taken.
            int row16 = 0;
            // Zero stands for not found, which is unambiguous since rows start at 1.
            for (int row = 1; row <= list.RowCount(); ++row)
                if (d.FRecCan.RefIntDisPossible[size_t(row - 1)] == QLatin1String("DZCX16"))
                    row16 = row;
            if (row16 == 0)
                return false;
            // The same order as a user's move: leave the current row, enter the new one, press OK,
            // and only then pass the choice on to Params.
            list.RowLeft();
            list.RowEntered(row16);
            if (!list.OkPressed(row16))
                return false;
            taken = list.AcceptInto(r.Params, selected);
        }
        // Compared only after the block, once the list's destructor has run.
        sameAfterList = WorkingState(d) == before;
        callerUnchanged = Bytes(*r.Cir) == callerBefore;
        return taken;
    };
    CalculGlobalAffaire(*doc, false, false);
    ASSERT_EQ(offered, 1);
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Choix disjoncteur dans catalogue")));
    // An assertion, since front() below needs at least one row.
    ASSERT_FALSE(firstRows.isEmpty());
    // Ib = 7 500 / (√3 × 400 × 0.85) = 12.7 A: the modular range from its 13 A rating.
    EXPECT_EQ(firstRows.front().section(QLatin1Char('|'), 1), QStringLiteral("DZCX13"));
    for (const QString& r : firstRows)
        EXPECT_TRUE(r.section(QLatin1Char('|'), 1).startsWith(QStringLiteral("DZCX"))) << qPrintable(r);
    EXPECT_EQ(icuOfFirst, QStringLiteral("25.0"));
    EXPECT_EQ(filledBefore, 0);
    EXPECT_EQ(filledAfter, visible);
    EXPECT_TRUE(sameAfterList) << "the list gives back the working records it found";
    EXPECT_TRUE(callerUnchanged) << "simulations never touch the caller's circuit";
    TRecCir c3 = Read("C3");
    EXPECT_EQ(c3.DataForc.RefInterne.text(), QStringLiteral("DZCX16"));
    EXPECT_EQ(c3.CtrlX1.ModeChoixProtec, 1);

    // A second calculation, the list cancelled: the device chosen by model stays.
    offered = 0;
    // Replaces the first function and refuses every request. C3 is still expected to be offered
    // once, so it is the cancelling that must leave the device alone.
    BreakerChoiceListService() = [&](TProjectDocument&, TBreakerListRequest& r, bool&) {
        offered += r.Params.RepereOrigine == QLatin1String("C3") ? 1 : 0;
        return false;
    };
    CalculGlobalAffaire(*doc, false, false);
    EXPECT_EQ(offered, 1);
    c3 = Read("C3");
    EXPECT_EQ(c3.DataForc.RefInterne.text(), QStringLiteral("DZCX16"));
    EXPECT_EQ(c3.CtrlX1.ModeChoixProtec, 1);

    QString inPlace;
    ASSERT_TRUE(doc->WriteFile(inPlace));
    OpenFile(project);
    // Read again because c3 is a copy taken before the save and would not show what the file
    // holds.
    c3 = Read("C3");
    EXPECT_EQ(c3.DataForc.RefInterne.text(), QStringLiteral("DZCX16"));
    EXPECT_EQ(c3.CtrlX1.ModeChoixProtec, 1);
    // The automatic choice switched off at the start is saved with the project too.
    EXPECT_FALSE(doc->FOptCalc.OptCalcProt.AutomatProt);
}

} // namespace
