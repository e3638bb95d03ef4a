/*
 * Gives tests a live project window over a zero-filled working copy in a temporary folder, and a
 * way to compare its whole state before and after an undo. SetUp installs the dialog handler,
 * creates the window and its working copy, then attaches the undo journal to that window. Tests
 * add records through Store and Add, and call Take around an action. Two equal snapshots mean the
 * file bytes read, the lists, the free slots and the in-memory infos all came back.
 */
#pragma once
// A project window over a working copy in a temporary folder, with its undo
// journal, and snapshots of everything an undo must give back.
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "document/list_libre.h"
#include "projectwindow/mdi_child.h"
#include "document/project_file_layout.h"
#include "projectwindow/project_lists.h"
#include "projectwindow/project_undo.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/rec_cir.h"
#include "records/rec_indice.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include "platform/testing/test_application.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

namespace fer::undotest {

struct Snapshot {
    QByteArray fixedPart;
    qint64 fileSize = 0;
    // An empty list gets no key at all, so a list emptied by an undo compares equal to one that
    // was never filled.
    std::map<int, std::vector<QByteArray>> items; // per record type: index item + record bytes
    std::vector<QByteArray> freeChain;            // list items and the headers of the slots
    int32_t libre1 = 0;
    QByteArray infos;

    // Memberwise and ordered: the same records in another list order, or the same free slots
    // chained differently, count as a difference.
    bool operator==(const Snapshot&) const = default;
};

class ProjectFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        platform::DialogTestHook::reset();
        // Answers each dialog with mrOk so that no test waits for a user, and keeps its text in
        // shown. The handler captures this, hence the reset in TearDown.
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            shown << (s.instruction.isEmpty() ? s.content : s.instruction + QStringLiteral("\r\n") + s.content);
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
        window = std::make_unique<TMDIChild>();
        window->SetTmpFileName(dir.filePath("afr.tmp"));
        QFile f(window->TmpFileName());
        f.open(QIODevice::WriteOnly);
        // The fixed part has to exist at full length before anything reads it, since Take starts
        // with ReadBytes(0, kFixedPartSize).
        f.write(QByteArray(kFixedPartSize, '\0'));
        f.close();
        undo = std::make_unique<TProjectUndo>(*window, dir.filePath("afr.und"));
        window->SetDocState(tsOperational);
    }
    void TearDown() override
    {
        // The journal was built on a reference to the window, so it goes first.
        undo.reset();
        window.reset();
        platform::DialogTestHook::reset();
    }

    TRecordStore Store() { return TRecordStore(*window); }

    QByteArray ReadBytes(int32_t offset, int32_t size)
    {
        QByteArray b(size, '\0');
        window->ReadAff(b.data(), size, offset);
        return b;
    }

    Snapshot Take()
    {
        Snapshot s;
        s.fixedPart = ReadBytes(0, kFixedPartSize);
        s.fileSize = window->AfrFileSize();
        TAfrListItems* lists[] = {&window->Circuits(),  &window->CircuitsAsso(), &window->Tableaux(),
                                  &window->KanaPrefs(), &window->Chemins(),      &window->Indices(),
                                  &window->AsiList()};
        for (TAfrListItems* list : lists)
            for (int i = 1; i <= list->Count(); ++i) {
                // List positions run from 1 to Count() inclusive, here and in the free list below.
                const TIdx* item = list->GetIdx(i);
                QByteArray bytes(reinterpret_cast<const char*>(item), sizeof(TIdx));
                // Index item and record are joined in one array, so a record moved to another
                // offset differs even when its own bytes are unchanged.
                bytes += ReadBytes(item->IdxSeek, list->Size());
                s.items[list->TypeRec()].push_back(bytes);
            }
        TListLibre& libre = window->ListeLibre();
        for (int i = 1; i <= libre.Count(); ++i) {
            const TIdxLibres l = libre.Items(i);
            // Pairs the in-memory item with the header on disk, which catches an undo that
            // restores one and not the other.
            s.freeChain.push_back(QByteArray(reinterpret_cast<const char*>(&l), sizeof l) +
                                  ReadBytes(l.Position, kSizeDebRec));
        }
        s.libre1 = libre.libre1;
        s.infos = QByteArray(reinterpret_cast<const char*>(&window->FInfos), sizeof window->FInfos);
        return s;
    }

    static TRecCir Circuit(const QString& rep, const QString& tab, uint8_t kind = 2)
    {
        // Value-initialised, so the fields not set below are zero and two records built alike hold
        // the same field values.
        TRecCir c{};
        c.DataSais.RepCir.setText(rep);
        c.DataSais.TabAmont.setText(tab);
        c.DataSais.TypRecepteur = kind;
        c.DataSais.ModeCir = 1;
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

    // Takes the record by value: AddRecord gets the address of this copy, and the caller's record
    // stays as it was.
    int Add(TRecCir c) { return Store().AddRecord(window->Circuits(), &c); }
    int Add(TRecTab t) { return Store().AddRecord(window->Tableaux(), &t); }

    QTemporaryDir dir;
    std::unique_ptr<TMDIChild> window;
    std::unique_ptr<TProjectUndo> undo;
    QStringList shown;
};

inline void PrintTo(const Snapshot& s, std::ostream* os)
{
    *os << "{size " << s.fileSize << ", free " << s.freeChain.size() << ", lists";
    for (const auto& [type, items] : s.items)
        *os << " " << type << ":" << items.size();
    *os << "}";
}

} // namespace fer::undotest
