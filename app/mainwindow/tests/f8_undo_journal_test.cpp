// The project window's undo journal over a calculation run by F8 in the main
// window: one action, in which each record's bytes are journaled once,
// however often the calculation writes the record, and which, undone, gives
// every record back as it was before.
#include "calculation_driver.h"
#include "document/record_types.h"
#include "document/undo_journal.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "document/project_file_layout.h"
#include "sample_projects_fixture.h"


#include <QFile>
#include <QMap>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

QByteArray FileBytes(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An entry of the journal: where in the working copy, its undo type.
struct TJournalEntry {
    int32_t offset = 0;
    uint16_t type = 0;
};

// The entries of the action whose marker stands at `start` in the journal's
// bytes, read backwards from the end as the replay reads them (each ends with
// its data's length + 4); empty, with a failure, when they do not lead back
// to the marker.
std::vector<TJournalEntry> ActionEntries(const QByteArray& journal, int64_t start)
{
    std::vector<TJournalEntry> entries;
    uint16_t marker = 0;
    if (start < 0 || start + 2 > journal.size()) {
        ADD_FAILURE() << "no action at " << start;
        return entries;
    }
    std::memcpy(&marker, journal.constData() + start, 2);
    EXPECT_EQ(marker, kUndoMarker);
    int64_t pos = journal.size();
    while (pos > start + 2) {
        uint16_t tail = 0;
        std::memcpy(&tail, journal.constData() + pos - 2, 2);
        const int64_t at = pos - (int64_t(tail) + 8);
        if (at < start + 2) {
            ADD_FAILURE() << "an entry runs past the action's marker";
            return {};
        }
        TJournalEntry e;
        std::memcpy(&e.offset, journal.constData() + at, 4);
        std::memcpy(&e.type, journal.constData() + at + 4, 2);
        entries.push_back(e);
        pos = at;
    }
    return entries;
}

class F8UndoJournal : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        installShippedDataAnsweringYes();
    }
};

TEST_F(F8UndoJournal, EachRecordTheCalculationWritesIsJournaledOnceAndUndoingGivesItBack)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(sampleCopy(QStringLiteral("Journal.afr")), false, false);
    QCoreApplication::processEvents();
    ASSERT_NE(child, nullptr);
    ASSERT_NE(child->FProjectUndo, nullptr);
    TFerUndo& journal = child->FProjectUndo->Journal();
    const int actions = journal.Count();
    const int64_t start = journal.FileSize();
    const QByteArray before = FileBytes(child->TmpFileName());
    ASSERT_GT(before.size(), kFixedPartSize);

    fer::test_support::CalculateWithF8(w);
    ASSERT_EQ(journal.Count(), actions + 1) << "F8 is one action";
    const std::vector<TJournalEntry> entries = ActionEntries(FileBytes(journal.UndoFileName()), start);
    ASSERT_FALSE(entries.empty());
    // A record written again within the action has no second entry.
    QMap<int32_t, int> writes;
    for (const TJournalEntry& e : entries)
        if (IsItemWriteUndoType(e.type))
            ++writes[e.offset];
    // The sample's two boards, each written several times by the calculation.
    ASSERT_GE(writes.size(), 2);
    for (auto it = writes.cbegin(); it != writes.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << "the record at " << it.key() << " is journaled " << it.value() << " times";
    const QByteArray calculated = FileBytes(child->TmpFileName());
    EXPECT_NE(calculated.mid(kFixedPartSize, before.size() - kFixedPartSize),
              before.mid(kFixedPartSize));

    // Undone, the records are as they were before F8.
    journal.Undo(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(journal.Count(), actions);
    const QByteArray undone = FileBytes(child->TmpFileName());
    ASSERT_GE(undone.size(), before.size());
    EXPECT_TRUE(undone.mid(kFixedPartSize, before.size() - kFixedPartSize) == before.mid(kFixedPartSize))
        << "the records are given back";
}

} // namespace
