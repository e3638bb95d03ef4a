// A save reads its new file back as the opening reads it before the file
// replaces anything: whatever part of what it wrote is damaged (a record's
// header or mark, a chunk's length, place or bytes, the index, the file cut
// short), the file on disk opens, either the new one holding what the window
// held or the previous one as it was, the save refused and the project
// still open and modified.
#include "document/saved_file_check.h"
#include "platform/testing/test_files.h"
#include "project_save_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>

using namespace fer;
using namespace fer::test;

namespace {

// The saves' fixture, every question answered No (a refused save offers
// another name), and no damage once a test is over.
struct SavedFileReadBack : ProjectSave {
    void SetUp() override
    {
        ProjectSave::SetUp();
        answer = mrNo;
    }
    void TearDown() override
    {
        SetSavedFileHook({});
        ProjectSave::TearDown();
    }
};

// What the opening gives of a project: each list's marks in order, a line each.
std::string Lists(TMDIChild& c)
{
    QStringList out;
    const std::pair<const char*, TAfrListItems*> lists[] = {
        {"circuit", &c.Circuits()}, {"associé", &c.CircuitsAsso()}, {"tableau", &c.Tableaux()},
        {"canalisation", &c.KanaPrefs()}, {"cheminement", &c.Chemins()}, {"indice", &c.Indices()},
        {"ASI", &c.AsiList()}};
    for (const auto& [kind, list] : lists)
        for (int i = 1; i <= list->Count(); ++i)
            out << QString::fromUtf8(kind) + QLatin1Char(' ') + list->GetIdx(i)->Repere.text();
    return out.join(QLatin1Char('\n')).toStdString();
}

// Where each chunk's payload starts in the new file, in the order written.
std::vector<int64_t> ChunkStarts(const TSavedFile& written)
{
    std::vector<int64_t> starts;
    int64_t at = written.areaEnd;
    for (const TSavedFile::TChunk& c : written.chunks) {
        starts.push_back(at);
        at += c.payload.size() + qsizetype(sizeof(TChunkTrailer));
    }
    return starts;
}

// One kind of damage to a written file, at a place drawn by `rng` among
// what the save says it wrote; its name for the failure's text.
struct TDamage {
    const char* name;
    std::function<bool(QByteArray& file, const TSavedFile& written, std::mt19937& rng)> apply;
};

int Draw(std::mt19937& rng, int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }

const TIndexEntry& SomeRecord(const TSavedFile& written, std::mt19937& rng)
{
    return written.records[size_t(Draw(rng, int(written.records.size())))];
}

// The byte at `at` changed to another value.
void Change(QByteArray& file, int64_t at, std::mt19937& rng)
{
    file[qsizetype(at)] = char(uint8_t(file[qsizetype(at)]) ^ uint8_t(1 + Draw(rng, 255)));
}

const std::vector<TDamage>& Damages()
{
    static const std::vector<TDamage> damages = {
        {"a record's signature",
         [](QByteArray& f, const TSavedFile& w, std::mt19937& rng) {
             Change(f, SomeRecord(w, rng).offset + Draw(rng, 4), rng);
             return true;
         }},
        {"a record's type, which gives its length",
         [](QByteArray& f, const TSavedFile& w, std::mt19937& rng) {
             Change(f, SomeRecord(w, rng).offset + int64_t(offsetof(TDebRec, tRec)), rng);
             return true;
         }},
        {"a record's free link (read where no index lists the records)",
         [](QByteArray& f, const TSavedFile& w, std::mt19937& rng) {
             if (std::ranges::any_of(w.chunks, [](const TSavedFile::TChunk& c) { return c.tag == TChunkTag::Index; }))
                 return false;
             Change(f, SomeRecord(w, rng).offset + int64_t(offsetof(TDebRec, LibreS)) + Draw(rng, 4), rng);
             return true;
         }},
        {"the mark a record is kept by",
         [](QByteArray& f, const TSavedFile& w, std::mt19937& rng) {
             std::vector<TIndexEntry> named;
             for (const TIndexEntry& e : w.records)
                 if (e.type <= kRecCirAssJdb || e.type == kRecTab || e.type == kRecKan)
                     named.push_back(e);
             const TIndexEntry& e = named[size_t(Draw(rng, int(named.size())))];
             const size_t at = e.type <= kRecCirAssJdb ? offsetof(TRecCir, DataSais.RepCir)
                               : e.type == kRecTab    ? offsetof(TRecTab, TabData.RepTab)
                                                      : offsetof(TRecKan, KanData.RepKan);
             std::memset(f.data() + e.offset + at, 0, 2);
             return true;
         }},
        {"a chunk's length or place",
         [](QByteArray& f, const TSavedFile& w, std::mt19937& rng) {
             const int i = Draw(rng, int(w.chunks.size()));
             const int64_t trailer = ChunkStarts(w)[size_t(i)] + w.chunks[size_t(i)].payload.size();
             int32_t value = 0;
             std::memcpy(&value, f.constData() + trailer + 4, sizeof value);
             value += Draw(rng, 2) == 0 ? -(1 + Draw(rng, 64)) : 1 + Draw(rng, 64);
             std::memcpy(f.data() + trailer + 4, &value, sizeof value);
             return true;
         }},
        {"a chunk's tag",
         [](QByteArray& f, const TSavedFile& w, std::mt19937& rng) {
             const int i = Draw(rng, int(w.chunks.size()));
             Change(f, ChunkStarts(w)[size_t(i)] + w.chunks[size_t(i)].payload.size() + Draw(rng, 4), rng);
             return true;
         }},
        {"a chunk's bytes",
         [](QByteArray& f, const TSavedFile& w, std::mt19937& rng) {
             std::vector<int> filled;
             for (size_t i = 0; i < w.chunks.size(); ++i)
                 if (!w.chunks[i].payload.isEmpty())
                     filled.push_back(int(i));
             const int i = filled[size_t(Draw(rng, int(filled.size())))];
             Change(f, ChunkStarts(w)[size_t(i)] + Draw(rng, int(w.chunks[size_t(i)].payload.size())), rng);
             return true;
         }},
        {"an entry of the index",
         [](QByteArray& f, const TSavedFile& w, std::mt19937& rng) {
             for (size_t i = 0; i < w.chunks.size(); ++i) {
                 if (w.chunks[i].tag != TChunkTag::Index)
                     continue;
                 const int entries = int(w.chunks[i].payload.size()) / kSizeDebRec;
                 const int64_t entry = ChunkStarts(w)[i] + int64_t(Draw(rng, entries)) * kSizeDebRec;
                 if (Draw(rng, 3) == 0) {
                     // As a record the working copy never received leaves it.
                     std::memset(f.data() + entry + offsetof(TDebRec, LibreS), 0, 4);
                 } else {
                     Change(f, entry + 4 + Draw(rng, 5), rng);
                 }
                 return true;
             }
             return false; // a compacting save writes none
         }},
        {"the file cut short",
         [](QByteArray& f, const TSavedFile&, std::mt19937& rng) {
             f.truncate(Draw(rng, int(f.size())));
             return true;
         }},
    };
    return damages;
}

} // namespace

// Rounds of saves in place, fast and compacting in turn, each with C4's use
// factor changed and most with one part of the new file damaged before it is
// read back: the file on disk always opens without a repair, holding the
// window's records and the new factor when the save said it saved, else the
// file as it was before the save, the save refused with its reason and the
// window still modified.
TEST_F(SavedFileReadBack, AFileDamagedAtRandomBeforeItIsReadBackNeverReplacesAnOpeningOne)
{
    std::mt19937 rng(166);
    const std::vector<TDamage>& damages = Damages();
    std::vector<int> refused(damages.size(), 0), met(damages.size(), 0);
    int undamaged = 0;
    for (int round = 0; round < 80; ++round) {
        SCOPED_TRACE(round);
        const bool fast = round % 2 == 0;
        const QByteArray before = ReadAll(project.file);
        std::string lists;
        float use = 0;
        bool saved = false;
        int damaged = -1;
        {
            auto c = Open();
            ASSERT_TRUE(c) << messages.join("\n").toStdString();
            lists = Lists(*c);
            use = 0.5f + 0.01f * float(round);
            SetC4Use(*c, use);
            c->SetAffModified(true);
            const int drawn = Draw(rng, int(damages.size()) + 2); // now and then no damage at all
            SetSavedFileHook([&](const QString& name, const TSavedFile& written) {
                if (drawn >= int(damages.size()))
                    return;
                QByteArray bytes = ReadAll(name);
                if (!damages[size_t(drawn)].apply(bytes, written, rng))
                    return;
                damaged = drawn;
                platform::test_support::WriteTestFile(name, bytes);
            });
            messages.clear();
            saved = Save(*c, fast);
            SetSavedFileHook({});
            const QString what = damaged >= 0 ? QString::fromUtf8(damages[size_t(damaged)].name) : "nothing";
            if (damaged < 0) {
                ++undamaged;
                ASSERT_TRUE(saved) << what.toStdString() << ": " << messages.join("\n").toStdString();
            } else {
                ++met[size_t(damaged)];
            }
            if (!saved) {
                ++refused[size_t(damaged)];
                EXPECT_EQ(c->LastSaveFailure(), TMDIChild::TSaveFailure::WriteFailed) << what.toStdString();
                EXPECT_TRUE(c->IsModified()) << what.toStdString();
                ASSERT_FALSE(messages.isEmpty()) << what.toStdString();
                EXPECT_TRUE(messages.last().contains("ne se relit pas")) << messages.last().toStdString();
                EXPECT_TRUE(messages.last().contains("Le fichier existant est conservé tel qu'il était"))
                    << messages.last().toStdString();
                EXPECT_EQ(ReadAll(project.file), before) << what.toStdString();
            }
        }
        // The file on disk, opened as the program opens it: nothing asked, nothing repaired.
        messages.clear();
        auto reopened = Open();
        ASSERT_TRUE(reopened) << messages.join("\n").toStdString();
        EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
        EXPECT_TRUE(reopened->RecordRepairs().isEmpty()) << reopened->RecordRepairs().join("\n").toStdString();
        EXPECT_EQ(Lists(*reopened), lists);
        if (saved) {
            EXPECT_FLOAT_EQ(C4Use(*reopened), use);
        }
    }
    // Every kind of damage was met and refused (the index's entries in the
    // fast saves only, the records' free links in the compacting ones).
    for (size_t i = 0; i < damages.size(); ++i) {
        EXPECT_GT(met[i], 0) << damages[i].name;
        EXPECT_EQ(refused[i], met[i]) << damages[i].name;
    }
    EXPECT_GT(undamaged, 0);
}

// A record the window lists but the working copy never received (its offset
// left at 0, as an import that could not write a route leaves it): the save
// is refused whatever its kind, the file as it was, the window modified.
TEST_F(SavedFileReadBack, ARecordTheWorkingCopyNeverReceivedRefusesTheSave)
{
    for (const bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast" : "compacting");
        const QByteArray before = ReadAll(project.file);
        std::string lists;
        {
            auto c = Open();
            ASSERT_TRUE(c);
            lists = Lists(*c);
            TRecChem route{};
            route.ChemData.Tenant.setText("TGBT");
            route.ChemData.Aboutissant.setText("TD1");
            const int count = c->Chemins().Add(c->Chemins().Count() + 1, 0, route);
            ASSERT_EQ(count, c->Chemins().Count());
            c->Chemins().GetIdx(count)->IdxSeek = 0;
            c->SetAffModified(true);
            messages.clear();
            EXPECT_FALSE(Save(*c, fast));
            EXPECT_TRUE(c->IsModified());
            ASSERT_FALSE(messages.isEmpty());
            EXPECT_TRUE(messages.last().contains("ne se relit pas")) << messages.last().toStdString();
            EXPECT_EQ(ReadAll(project.file), before);
        }
        messages.clear();
        auto reopened = Open();
        ASSERT_TRUE(reopened) << messages.join("\n").toStdString();
        EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
        EXPECT_EQ(Lists(*reopened), lists);
    }
}
