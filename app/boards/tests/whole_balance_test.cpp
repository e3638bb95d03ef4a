#include "circuits/tests/circuit_fixture.h"

#include "boards/list_distributions.h"
#include "projectwindow/project_updates.h"
#include "records/rec_kan.h"

#include <QByteArray>
#include <cstring>
#include <vector>

namespace fer::circuittest {
namespace {

// A project of three levels of boards: TD2 is listed before the board TD1
// that holds its feeder, TD2 takes both supplies, TD1 has a busbar with
// circuits on it, TDé has a name of other units, and a trunking hangs under
// TD2. The whole balance of it, done by the walk of each board's circuits
// through the whole list, is the reference.
class WholeBalance : public CircuitFixture {
protected:
    void Build()
    {
        window->FRecCan.DefVar.NrmFrequence = 50;
        window->FOptCalc.OptBilanPuis.UniteBilan = 3; // the option's "kVA"
        TRecTab td2 = Board("TD2", "F2");
        td2.TabData.CircAmontS.setText("F5");
        td2.HorsData.ModeTab = 2;
        Add(Voltage(td2, 160));
        Add(Voltage(Board("TGBT", "SRC"), 630));
        Add(Voltage(Board("TD1", "F1"), 250));
        Add(Voltage(Board("TDé", "F3"), 100));
        Add(Load(Feeder("F1", "TGBT", "TD1"), 120, 1, 1));
        Add(Load(Feeder("F3", "TGBT", "TDé"), 40, 1, 1));
        Add(Load(Feeder("F5", "TGBT", "TD2"), 60, 1, 3));
        Add(Load(Feeder("F2", "TD1", "TD2"), 70, 0.9f, 1));
        Add(Load(Circuit("L1", "TD1", 5), 30, 0.8f, 1));
        Add(Load(Busbar("B1", "TD1", "JDB1"), 50, 1, 1));
        Add(Load(Circuit("L2", "TD1", 5, "JDB1"), 20, 0.85f, 1));
        Add(Load(Circuit("L3", "TD1", 5, "JDB1"), 15, 0.7f, 1));
        Add(Load(Circuit("L4", "TD2", 5), 25, 0.8f, 2));
        Add(Load(Circuit("L5", "TD2", 5), 35, 0.9f, 3));
        Add(Load(Circuit("L6", "TD2", 5), 10, 1, 1));
        TRecCir comp = Load(Circuit("Q1", "TD2", 8), 12, 0, 1);
        comp.PuisCir = 7.5f;
        Add(comp);
        Add(Load(Circuit("L7", "tdé", 5), 18, 0.95f, 1));
        Add(Load(Circuit("L8", "TGBT", 5), 45, 0.8f, 1));
        Add(Load(Feeder("F4", "TD2", "KA1", 7), 30, 1, 2));
        TRecKan k{};
        k.KanData.RepKan.setText("KA1");
        k.KanData.CircAmontKan.setText("F4");
        k.KanData.UsKan = 400;
        k.KanData.ContenuKan = TContenu::tc3PNT;
        k.KanData.KFoistK = 1;
        k.ResultKan.IAutoriseKan = 63;
        k.HorsData.ModeKan = 2;
        Store().AddRecord(window->KanaPrefs(), &k);
        Add(Load(Circuit("L9", "KA1", 5), 22, 0.8f, 2));
    }
    static TRecTab Voltage(TRecTab t, float allowed)
    {
        t.TabData.UsTab = 400;
        t.HorsData.ContenuTab = TContenu::tc3PNT;
        t.TabData.kFoistT = 0.9f;
        t.BilanData.IAutoriseTab = allowed;
        t.BilanSecours.IAutoriseTabS = allowed;
        return t;
    }
    static TRecCir Load(TRecCir c, float ib, float cosPhi, uint8_t mode)
    {
        c.DataSais.CabContenu = TContenu::tc3PNT;
        c.DataResult.IBC = ib;
        c.DataResult.IrthMax = ib * 1.25f;
        c.DataSais.CosPhi = cosPhi;
        c.DataSais.kUtil = 0.8f;
        c.DataSais.KSimult = 0.9f;
        c.DataSais.ModeCir = mode;
        return c;
    }
    // The balance of each board then each trunking, each distribution's
    // circuits found by a walk of the whole list (no index scope open).
    void BalanceByWalks()
    {
        TListTableaux& boards = window->Tableaux();
        for (int i = 1; i <= boards.Count(); ++i) {
            TRecTab rec{};
            boards.GetItems(i, rec);
            boards.SigmaIT(rec);
            boards.NettoyerBilanNormal(rec, false);
            boards.NettoyerBilanSecours(rec, false);
            boards.SetItems(i, rec);
        }
        TListKanaPrefs& kans = window->KanaPrefs();
        for (int i = 1; i <= kans.Count(); ++i) {
            TRecKan rec{};
            const TIdx* item = kans.GetIdx(i);
            ASSERT_TRUE(kans.ReadItem(&rec, item->IdxSeek));
            kans.SigmaIK(rec);
            kans.NettoyerBilanNormal(rec, false);
            kans.NettoyerBilanSecours(rec, false);
            kans.WriteItem(&rec, item->IdxSeek, false);
        }
    }
    std::vector<TAfrListItems*> Lists()
    {
        return {&window->Tableaux(), &window->KanaPrefs(), &circuits(), &asso()};
    }
    // Every record of the project, in list order.
    QList<QByteArray> Records()
    {
        QList<QByteArray> out;
        for (TAfrListItems* list : Lists()) {
            for (int i = 1; i <= list->Count(); ++i) {
                QByteArray bytes(list->Size(), '\0');
                EXPECT_TRUE(list->ReadItem(bytes.data(), list->GetIdx(i)->IdxSeek));
                if (list == &circuits() || list == &asso()) {
                    // The time of a circuit's last change is the clock's.
                    TRecCir c{};
                    std::memcpy(static_cast<void*>(&c), bytes.constData(), sizeof c);
                    c.DataHors.CirModif = {};
                    std::memcpy(bytes.data(), static_cast<const void*>(&c), sizeof c);
                }
                out.append(bytes);
            }
        }
        return out;
    }
    // Puts the records back as `records` holds them: the boards through their
    // list (their entries follow), the others as they are stored.
    void Restore(const QList<QByteArray>& records)
    {
        qsizetype k = 0;
        for (TAfrListItems* list : Lists()) {
            for (int i = 1; i <= list->Count(); ++i, ++k) {
                if (list == &window->Tableaux()) {
                    TRecTab t{};
                    std::memcpy(static_cast<void*>(&t), records[k].constData(), sizeof t);
                    window->Tableaux().SetItems(i, t);
                } else {
                    ASSERT_TRUE(list->WriteItem(records[k].constData(), list->GetIdx(i)->IdxSeek, false));
                }
            }
        }
        ASSERT_EQ(Records(), records);
    }
    TRecTab ReadBoard(const QString& rep)
    {
        TRecTab t{};
        window->Tableaux().GetItems(window->Tableaux().NoItem(rep), t);
        return t;
    }
};

TEST_F(WholeBalance, EqualsTheBalanceByWalksOfTheWholeListByteForByte)
{
    Build();
    const QList<QByteArray> before = Records();
    BalanceByWalks();
    const QList<QByteArray> byWalks = Records();
    const TRecTab td1 = ReadBoard("TD1"), td2 = ReadBoard("TD2"), tde = ReadBoard("TDé");
    // The project makes every path count.
    EXPECT_GT(td1.BilanData.SigmaITab, 0.0f);
    EXPECT_GT(td2.BilanData.SigmaITab, 0.0f);
    EXPECT_GT(td2.BilanSecours.SigmaITabS, 0.0f) << "the backup side of a board on both supplies";
    EXPECT_GT(tde.BilanData.SigmaITab, 0.0f) << "a board of another name's units finds its circuit";
    EXPECT_NE(td2.BilanPuissancePN.CompensationPReactive, 0.0f);
    TRecCir b1 = Read(circuits(), circuits().NoItem("B1"));
    EXPECT_NE(b1.CirConformite.IDispoSousJdB, 0.0f) << "the busbar's availability is written";
    ASSERT_NE(before, byWalks);

    // The same records again, balanced as the opening does it.
    Restore(before);
    CalculBilanTous(*window);
    const QList<QByteArray> whole = Records();
    ASSERT_EQ(whole.size(), byWalks.size());
    for (qsizetype i = 0; i < whole.size(); ++i)
        EXPECT_EQ(whole[i], byWalks[i]) << "record " << i;
}

} // namespace
} // namespace fer::circuittest
