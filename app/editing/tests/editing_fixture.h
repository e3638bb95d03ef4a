#pragma once
// The sample network of the editing tests: the supply SRC feeds TGBT, whose
// circuits C1 to C4 feed receivers and C5 feeds TD1, with C6 and C7; the
// project window keeps an undo journal, dialogs are answered Yes (or as set).
#include "document/undo/tests/undo_fixture.h"

#include "circuits/list_circuits.h"
#include "editing/current_distrib_ops.h"
#include "sources/source.h"

#include <QSet>

namespace fer::edittest {

class EditFixture : public undotest::ProjectFixture {
protected:
    void SetUp() override
    {
        undotest::ProjectFixture::SetUp();
        answer = mrYes;
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            shown << (s.instruction.isEmpty() ? s.content : s.instruction + QStringLiteral("\r\n") + s.content);
            return platform::DialogAnswer{answer, std::nullopt, QString()};
        });
        window->FNormale = TSource::CreateNormale(window.get());
        window->FSecours = TSource::CreateSecours(window.get());
        window->FNormale->FData.Repere.setText("SRC");
        window->Circuits().UsedCirNumbers()->DefaultNames().SetNamePrefix("C");
        window->CircuitsAsso().UsedNumbers()->SetNamePrefix("A");
        window->Tableaux().UsedNumbers()->SetNamePrefix("TD");
        window->KanaPrefs().UsedNumbers()->SetNamePrefix("KA");
        window->FConserverRepere = true;
    }

    // A circuit of the project list by its mark: its number, its record, the record written back.
    int Number(const QString& mark) { return window->Circuits().NoItem(mark); }
    TRecCir Read(const QString& mark)
    {
        TRecCir rec{};
        window->LitCir(Number(mark), rec);
        return rec;
    }
    void Write(const QString& mark, TRecCir rec) { Store().WriteRecord(window->Circuits(), Number(mark), &rec); }

    static TRecCir Cir(const QString& rep, const QString& tab, uint8_t kind = 2, TContenu c = TContenu::tcPNT)
    {
        TRecCir r = Circuit(rep, tab, kind);
        r.DebR.tRec = kind;
        r.DataSais.CabContenu = c;
        r.CirEx.GUID.setText(QStringLiteral("{G-") + rep + QStringLiteral("}"));
        return r;
    }
    static TRecTab Tab(const QString& rep, const QString& amont, TContenu c = TContenu::tc3PNT, int16_t us = 400)
    {
        TRecTab t = Board(rep, amont);
        t.DebR.tRec = kRecTab;
        t.HorsData.ContenuTab = c;
        t.HorsData.TabPhase = TPhase::TetraPh;
        t.TabData.UsTab = us;
        t.TabData.U0Tab = 410;
        return t;
    }
    // The sample: TGBT (C1-C5) on SRC, TD1 (C6, C7) on C5.
    void Sample()
    {
        Add(Tab("TGBT", "SRC"));
        Add(Tab("TD1", "C5"));
        for (const char* c : {"C1", "C2", "C3", "C4"})
            Add(Cir(c, "TGBT"));
        TRecCir c5 = Cir("C5", "TGBT", 6, TContenu::tc3PNT);
        c5.CtrlX2.RepAval.setText("TD1");
        Add(c5);
        Add(Cir("C6", "TD1"));
        Add(Cir("C7", "TD1"));
        window->FCurDistrib.FName.clear();
        SetTabName(*window, "TGBT");
        window->FConserverRepere = false;
    }
    // The backup supply GE (schema 3) and TS1, the third board, fed by it alone.
    void BackupOnlyBoard()
    {
        window->FSecours->FData.Repere.setText("GE");
        window->FSecours->FData.Schema = 3;
        Add(Tab("TS1", "GE"));
        TRecTab ts1{};
        window->Tableaux().GetItems(3, ts1);
        ts1.HorsData.ModeTab = 3;
        ts1.TabData.CircAmontN.clear();
        ts1.TabData.CircAmontS.setText("GE");
        Store().WriteRecord(window->Tableaux(), 3, &ts1);
    }
    // The references of the circuits of a board, in list order.
    QStringList CircuitsOf(const QString& board)
    {
        QStringList out;
        for (int i = 1; i <= window->Circuits().Count(); ++i)
            if (SameRef(window->Circuits().GetIdx(i)->Cir.TabAmont.text(), board))
                out << window->Circuits().GetIdx(i)->Repere.text();
        return out;
    }
    QStringList Boards()
    {
        QStringList out;
        for (int i = 1; i <= window->Tableaux().Count(); ++i)
            out << window->Tableaux().GetIdx(i)->Repere.text();
        return out;
    }
    // Every reference an index item holds to a distribution, circuit or board
    // names one that exists (a supply for a main board's feeder).
    QStringList DanglingReferences()
    {
        QStringList out;
        TAfrListItems& boards = window->TableauxItems();
        TAfrListItems& kans = window->KanaPrefsItems();
        const auto isDist = [&](const QString& n) { return boards.Dic().ItemExists(n) || kans.Dic().ItemExists(n); };
        const auto isSupply = [&](const QString& n) {
            return (window->FNormale && SameRef(n, window->FNormale->FData.Repere.text())) ||
                   (window->FSecours && !window->FSecours->FData.Repere.text().isEmpty() &&
                    SameRef(n, window->FSecours->FData.Repere.text()));
        };
        TListCircuits& circuits = window->Circuits();
        for (int i = 1; i <= circuits.Count(); ++i) {
            const TIdx* c = circuits.GetIdx(i);
            if (!isDist(c->Cir.TabAmont.text()))
                out << c->Repere.text() + " on " + c->Cir.TabAmont.text();
            const QString aval = c->Cir.RepAval.text();
            if ((c->Recept == 6 || c->Recept == 7 || c->Recept == 9) && !aval.isEmpty() && !isDist(aval))
                out << c->Repere.text() + " feeds " + aval;
        }
        for (TAfrListItems* list : {&boards, &kans})
            for (int i = 1; i <= list->Count(); ++i) {
                const TIdx* d = list->GetIdx(i);
                for (const QString& f : {d->Distrib.AmontN.text(), d->Distrib.AmontS.text()})
                    if (!f.isEmpty() && !isSupply(f) && !circuits.Dic().ItemExists(f))
                        out << d->Repere.text() + " fed by " + f;
            }
        TListCircuits& asso = window->CircuitsAsso();
        for (int i = 1; i <= asso.Count(); ++i) {
            const TIdx* a = asso.GetIdx(i);
            if (!circuits.Dic().ItemExists(a->Cir.RepAval.text()) || !isDist(a->Cir.TabAmont.text()))
                out << a->Repere.text() + " of " + a->Cir.RepAval.text();
        }
        TListASI& ups = window->AsiList();
        for (int i = 1; i <= ups.Count(); ++i) {
            TRecASI u{};
            window->LitAsi(i, u);
            if (window->Tableaux().NoItemByGUID(u.AsiData.GUIDTab.text()) <= 0)
                out << "UPS of " + u.AsiData.RepTab.text();
        }
        return out;
    }

    int answer = mrYes;
};

} // namespace fer::edittest
