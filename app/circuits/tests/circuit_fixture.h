/*
 * Builds a small project in memory and on disk so that tests can compare the index of a list with
 * the records in the file. The static makers return plain records, Add stores them through
 * TRecordStore in the list that fits their kind, and Read fetches them back. Dialogs raised
 * meanwhile are answered at once and their texts gathered for the test. A derived fixture must run
 * this SetUp before it adds records, because the window and its lists do not exist earlier.
 */
#pragma once
// A project window over a working copy in a temporary folder, with helpers to
// place circuits, boards and trunkings, and a check that every index entry
// equals its record.
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "circuits/list_circuits.h"
#include "projectwindow/mdi_child.h"
#include "document/project_file_layout.h"
#include "projectwindow/project_lists.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "document/undo_recorder.h"
#include "sources/source.h"

#include "platform/testing/test_application.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace fer::circuittest {

// Counts the record writes by offset (an always-active journal that keeps nothing).
class TWriteCounter : public TUndoRecorder {
public:
    // Keyed by file offset, so a test can look up one record by its entry's IdxSeek. An offset
    // that is absent was not reported as written.
    std::map<int32_t, int> writes;
    bool UndoActif(uint16_t typUndo) const override { return typUndo == kUndoCir || typUndo == kUndoCirAss; }
    TItemToDel ItemToDel() const override { return pending; }
    void SetItemToDel(const TItemToDel& item) override { pending = item; }
    // Reads the bytes and drops them, which still moves the file position on and returns the count
    // really read, less than size at the end of the file.
    int32_t ChargeBufUndo(QFile& file, int32_t size) override { return int32_t(file.read(size).size()); }
    int32_t ComputeNewRec(uint16_t&, bool, const void*) override { return 1; }
    bool WriteUndoEntry(int32_t, uint16_t, int32_t offset) override
    {
        // A first write at an offset creates its counter at zero before adding one.
        ++writes[offset];
        return true;
    }
    void EscapeUndo() override {}
    TItemToDel pending;
};

// Each test gets its own folder, file and window, so records and index positions start afresh.
class CircuitFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        // Clears what an earlier test may have left in the shared hook before the new handler goes
        // in.
        platform::DialogTestHook::reset();
        // The handler captures this fixture, so it must not stay installed after the fixture ends;
        // TearDown removes it. Answering mrOk keeps a test from waiting on a dialog.
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            shown << (s.instruction.isEmpty() ? s.content : s.instruction + QStringLiteral("\r\n") + s.content);
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
        window = std::make_unique<TMDIChild>();
        window->SetTmpFileName(dir.filePath("afr.tmp"));
        QFile f(window->TmpFileName());
        f.open(QIODevice::WriteOnly);
        // The file starts as a fixed part filled with zeros and holds no record yet. Closing it
        // writes the bytes out before the window works on it.
        f.write(QByteArray(kFixedPartSize, '\0'));
        f.close();
        window->FNormale = TSource::CreateNormale();
        window->FSecours = TSource::CreateSecours();
        // Associated items can give this name as their owner, which ties them to the supply
        // instead of a circuit.
        window->FNormale->FData.Repere.setText("SRC");
        window->SetDocState(tsOperational);
        // Prefixes of the automatic names.
        circuits().UsedCirNumbers()->DefaultNames().SetNamePrefix("C");
        asso().UsedNumbers()->SetNamePrefix("A");
        circuits().UsedNumbersJdb()->SetNamePrefix("JDB");
        window->Tableaux().UsedNumbers()->SetNamePrefix("TD");
        window->KanaPrefs().UsedNumbers()->SetNamePrefix("KA");
        window->FConserverRepere = true;
    }
    void TearDown() override
    {
        // The window goes first while the handler is still in place, so a dialog raised during its
        // destruction would still be answered.
        window.reset();
        platform::DialogTestHook::reset();
    }

    TListCircuits& circuits() { return window->Circuits(); }
    TListCircuits& asso() { return window->CircuitsAsso(); }
    TRecordStore Store() { return TRecordStore(*window); }

    // The GUID is derived from the name, "C1" giving "{G-C1}", so two circuits of the same name
    // also share a GUID. The tag DebR.tRec is left at zero here, yet ExpectEntriesMatchRecords
    // requires it to equal the kind once stored.
    static TRecCir Circuit(const QString& rep, const QString& tab, uint8_t kind = 2, const QString& jdb = {})
    {
        TRecCir c{};
        c.DataSais.RepCir.setText(rep);
        c.DataSais.TabAmont.setText(tab);
        c.DataSais.TypRecepteur = kind;
        c.DataSais.ModeCir = 1;
        c.DataSais.JdbAmont.setText(jdb);
        c.CirEx.GUID.setText(QStringLiteral("{G-") + rep + QStringLiteral("}"));
        return c;
    }
    // The circuit's own name and the busbar name differ: other circuits refer to name, not to rep.
    // The last argument is the busbar this one hangs from, empty when it sits directly on the
    // board.
    static TRecCir Busbar(const QString& rep, const QString& tab, const QString& name, const QString& on = {})
    {
        TRecCir c = Circuit(rep, tab, 10, on);
        c.CtrlX2.JdBAval.setText(name);
        return c;
    }
    static TRecCir Feeder(const QString& rep, const QString& tab, const QString& aval, uint8_t kind = 6)
    {
        TRecCir c = Circuit(rep, tab, kind);
        c.CtrlX2.RepAval.setText(aval);
        return c;
    }
    // RepAval holds the owner here, whereas in a feeder the same field names the distribution fed.
    // A kind below 11 would make Add put the item among the ordinary circuits.
    static TRecCir Associated(const QString& rep, const QString& tab, const QString& owner, int8_t rank = 1,
                              uint8_t kind = 11)
    {
        TRecCir c = Circuit(rep, tab, kind);
        c.CtrlX2.RepAval.setText(owner);
        c.DataUnif.PosCirAss = rank;
        return c;
    }
    static TRecTab Board(const QString& rep, const QString& amont)
    {
        TRecTab t{};
        t.TabData.RepTab.setText(rep);
        t.TabData.CircAmontN.setText(amont);
        t.HorsData.ModeTab = 1;
        return t;
    }

    // Kinds from 11 up go to the associated list, so a busbar of kind 10 stays with the circuits.
    // The record is taken by value, and what the store changes in it does not reach the caller.
    int Add(TRecCir c) { return Store().AddRecord(c.DataSais.TypRecepteur >= 11 ? asso() : circuits(), &c); }
    int Add(TRecTab t) { return Store().AddRecord(window->Tableaux(), &t); }
    int AddKan(const QString& rep, const QString& amont)
    {
        TRecKan k{};
        k.KanData.RepKan.setText(rep);
        k.KanData.CircAmontKan.setText(amont);
        return Store().AddRecord(window->KanaPrefs(), &k);
    }
    // Returns a separate copy, so a change to it reaches the list only when the test writes it
    // back.
    TRecCir Read(TListCircuits& list, int i)
    {
        TRecCir r{};
        list.GetItems(i, r);
        return r;
    }
    // Every entry of both lists equals its record's fields.
    void ExpectEntriesMatchRecords()
    {
        // Positions in these lists run from 1 to Count inclusive.
        for (TListCircuits* list : {&circuits(), &asso()})
            for (int i = 1; i <= list->Count(); ++i) {
                const TIdx* e = list->GetIdx(i);
                const TRecCir r = Read(*list, i);
                SCOPED_TRACE(e->Repere.text().toStdString());
                EXPECT_EQ(e->Repere.text(), r.DataSais.RepCir.text());
                EXPECT_EQ(e->Recept, r.DataSais.TypRecepteur);
                EXPECT_EQ(e->GUID.text(), r.CirEx.GUID.text());
                EXPECT_EQ(e->Cir.TabAmont.text(), r.DataSais.TabAmont.text());
                EXPECT_EQ(e->Cir.JdbAmont.text(), r.DataSais.JdbAmont.text());
                EXPECT_EQ(e->Cir.RepAval.text(), r.CtrlX2.RepAval.text());
                // The associated list is checked on its rank instead; its state, busbar name, mode
                // and index text are not compared here.
                if (!list->Associated()) {
                    EXPECT_EQ(e->Cir.JdBAval.text(), r.CtrlX2.JdBAval.text());
                    EXPECT_EQ(e->Etat, r.DataResult.EtatCir);
                    EXPECT_EQ(e->Cir.ModeCir, r.DataSais.ModeCir);
                    EXPECT_EQ(e->Cir.Indice.text(), r.CtrlX2.Indice.text());
                } else {
                    EXPECT_EQ(e->Cir.PosCirAss, r.DataUnif.PosCirAss);
                }
                EXPECT_EQ(r.DebR.tRec, r.DataSais.TypRecepteur);
            }
    }

    // Declared before the window, so it is destroyed after it and the folder outlives the window
    // using the file.
    QTemporaryDir dir;
    std::unique_ptr<TMDIChild> window;
    QStringList shown;
};

} // namespace fer::circuittest
