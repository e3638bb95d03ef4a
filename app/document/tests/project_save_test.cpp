// Opening a project file into its working copy and saving it back: fast and
// compacting saves, backups, failed chunks, read-only files, the lock, and a
// save killed at any moment.
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "circuits/list_indices.h"
#include "document/backup_names.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/mdi_child.h"
#include "services/main_window_services.h"
#include "document/project_window_routines.h"
#include "document/save_history.h"
#include "document/working_copy_ahead.h"
#include "document/working_copy_fill.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/files/durable_file.h"
#include "platform/testing/test_application.h"
#include "platform/zip/zip_archive.h"
#include "project_file_fixture.h"
#include "project_save_fixture.h"
#include "sample_project_fixture.h"
#include "working_copy_ahead_steps.h"
#include "document/record_store.h"
#include "records/fixed_part.h"
#include "records/preferences_afr.h"
#include "records/rec_source.h"
#include "services/standards_lists.h"
#include "studies/routes/list_chemins.h"
#include "circuits/style_service.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <future>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

using namespace fer;
using namespace fer::test;

namespace {

// Holds the working copy's fill back before it copies the record area, until
// someone waits for the copy: all that an opening does before it needs the
// copy's records (reading the project file's records, say) then comes before
// they are copied. For one opening; the cap only keeps a fill that nobody
// waits for from hanging the test.
class THeldBackFill {
public:
    THeldBackFill()
    {
        SetWorkingCopyFillHook([this](const char* step) {
            if (std::strcmp(step, "waiting") == 0) {
                try {
                    m_waiting.set_value();
                } catch (const std::future_error&) {
                }
            } else if (std::strcmp(step, "filling") == 0) {
                m_heldUntilWaited = m_waited.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
            }
        });
    }
    ~THeldBackFill() { SetWorkingCopyFillHook(nullptr); }
    THeldBackFill(const THeldBackFill&) = delete;
    THeldBackFill& operator=(const THeldBackFill&) = delete;

    // Whether the record area was copied only once the copy was waited for
    // (read once the fill is over).
    bool HeldUntilWaited() const { return m_heldUntilWaited; }

private:
    std::promise<void> m_waiting;
    std::shared_future<void> m_waited = m_waiting.get_future().share();
    bool m_heldUntilWaited = false; // set by the copying thread
};

} // namespace

TEST_F(ProjectSave, OpeningFillsTheListsAndSideFilesAndLeavesTheFileAsItWas)
{
    auto c = Open();
    ASSERT_TRUE(c);
    ExpectProjectLists(*c);
    EXPECT_EQ(c->ListeLibre().libre1, project.freeSlot);
    EXPECT_EQ(c->FGridCoupes, project.coupes);
    EXPECT_EQ(c->FGridItineraires, project.itineraires);
    EXPECT_FALSE(c->FRecalcCoupes);
    EXPECT_EQ(ReadAll(c->FWork.bib), project.bib);
    EXPECT_EQ(ReadAll(c->FWork.sty), project.sty);
    EXPECT_TRUE(HasSaveHistoryTable(c->FWork.cfg));
    EXPECT_TRUE(c->FBibInclus && c->FStyInclus && c->FCfgInclus);
    // The working copy has lost its chunks; the user's file has not changed.
    EXPECT_EQ(QFileInfo(c->TmpFileName()).size(), ScanChunks(original).recordAreaEnd);
    EXPECT_EQ(ReadAll(c->TmpFileName()), original.left(ScanChunks(original).recordAreaEnd));
    EXPECT_EQ(ReadAll(project.file), original);
    // A private working folder under the working root.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(c->FWork.folder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(IsInsideFolder(c->FWork.folder, QDir::fromNativeSeparators(GetTempPathForAfr())));
    EXPECT_TRUE(platform::FileIsLockedByOther(project.file, platform::TFileLock::TMode::Shared));
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

// A configuration chunk that is no database: the unreadable copy is kept beside
// the project, the project opens with a new configuration, and says so.
TEST_F(ProjectSave, AnUnreadableConfigurationChunkIsKeptBesideAndReplaced)
{
    const QByteArray garbage(8192, 'x');
    const QString name = dir.filePath("Abime.afr");
    auto c = OpenWithDamagedChunk(TChunkTag::Cfg, garbage);
    ASSERT_TRUE(c);
    const QString kept = dir.filePath("Abime.afrcfg.bad");
    const QString said = messages.join("\n");
    EXPECT_TRUE(said.contains("Erreur de lecture du fichier de configuration de l'affaire.")) << said.toStdString();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(kept))) << said.toStdString();
    EXPECT_EQ(ReadAll(kept), garbage);
    EXPECT_TRUE(HasSaveHistoryTable(c->FWork.cfg));
    EXPECT_EQ(ReadAll(name), damaged);
    // Saved, the project carries a readable configuration again.
    ASSERT_TRUE(Save(*c, true));
    c.reset();
    messages.clear();
    auto again = Open(name);
    ASSERT_TRUE(again);
    EXPECT_FALSE(messages.join("\n").contains("illisible")) << messages.join("\n").toStdString();
}

TEST_F(ProjectSave, ClosingReleasesTheLockAndRemovesOnlyTheWorkingFolder)
{
    QString folder;
    {
        auto c = Open();
        ASSERT_TRUE(c);
        folder = c->FWork.folder;
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(platform::FileIsLockedByOther(project.file, platform::TFileLock::TMode::Exclusive));
    EXPECT_EQ(ReadAll(project.file), original);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("cfg/Pravelo.bib")));
}

// A save in place replaces the file by a new one: the window's lock must be on
// that new file afterwards, or another window could take it for writing.
TEST_F(ProjectSave, TheLockFollowsTheFileThroughSavesInPlace)
{
    auto c = Open();
    ASSERT_TRUE(c);
    for (bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast" : "compacting");
        ASSERT_TRUE(Save(*c, fast));
        EXPECT_TRUE(platform::FileIsLockedByOther(project.file, platform::TFileLock::TMode::Shared));
        auto other = Open();
        ASSERT_TRUE(other);
        EXPECT_TRUE(other->FOnlyRead);
    }
    c.reset();
    EXPECT_FALSE(platform::FileIsLockedByOther(project.file, platform::TFileLock::TMode::Exclusive));
}

// The opening mode of a current file: a file that recommends read-only asks,
// and a file whose standard the standards file lacks opens read-only.
TEST_F(ProjectSave, TheOpeningModeFollowsTheReadOnlyAdviceAndTheStandard)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Normes.nrm"),
                            dir.filePath("cfg/Normes.nrm")));
    struct Case {
        const char* name;
        bool advisesReadOnly;
        int answer;
        const char* norme;
        bool opens, onlyRead, forbidden;
        const char* said; // a text of the messages ("" nothing)
    };
    const Case cases[] = {
        {"advice taken", true, mrYes, "C1510002", true, true, false, "ouverte en lecture seule"},
        {"advice declined", true, mrNo, "C1510002", true, false, false, ""},
        {"advice cancelled", true, mrCancel, "C1510002", false, false, false, ""},
        {"known standard", false, mrYes, "c1510002", true, false, false, ""},
        {"unknown standard", false, mrYes, "INCONNUE", true, true, true,
         "La norme de l'affaire INCONNUE n'est pas présente dans le fichier de norme"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        QByteArray bytes = original;
        TPreferencesAfr prefs{};
        std::memcpy(&prefs, bytes.constData() + fixedpart::kPreferencesOffset, sizeof prefs);
        prefs.OptEnregAfr.ReadOnly = k.advisesReadOnly;
        std::memcpy(bytes.data() + fixedpart::kPreferencesOffset, &prefs, sizeof prefs);
        TRecSource source{};
        std::memcpy(&source, bytes.constData() + fixedpart::kSourceNormaleOffset, sizeof source);
        source.NatSource = 1;
        source.NameNorme.setText(QString::fromLatin1(k.norme));
        std::memcpy(bytes.data() + fixedpart::kSourceNormaleOffset, &source, sizeof source);
        const QString file = dir.filePath("Mode.afr");
        WriteAll(file, bytes);
        messages.clear();
        answer = k.answer;
        TMDIChild c;
        const bool opened = OpenUnlessAbandoned(c, file);
        answer = mrYes;
        const QString said = messages.join("\n");
        EXPECT_EQ(opened, k.opens) << said.toStdString();
        EXPECT_EQ(ReadAll(file), bytes);
        if (*k.said) {
            EXPECT_TRUE(said.contains(QString::fromUtf8(k.said))) << said.toStdString();
        }
        if (k.advisesReadOnly) {
            EXPECT_TRUE(said.contains("devrait être ouvert en lecture seule")) << said.toStdString();
        }
        if (!opened)
            continue;
        EXPECT_EQ(c.FOnlyRead, k.onlyRead);
        EXPECT_EQ(c.ModifInterdite(), k.forbidden);
        if (!*k.said && !k.advisesReadOnly) {
            EXPECT_TRUE(said.isEmpty()) << said.toStdString();
        }
    }
}

// The opening and modification passwords: asked masked, compared exactly,
// never repeated in a message, and kept in the file by a save.
TEST_F(ProjectSave, PasswordsAreAskedBeforeReadingAndStayInTheFile)
{
    struct Case {
        const char* name;
        const char* readPW;
        const char* writePW;
        std::optional<QString> typed; // the opening password typed (nullopt: Cancel)
        int writeChoice;              // 0 Cancel, 1 right password, 2 read-only
        bool opens, readOnly, refusedWithMessage;
    };
    const Case cases[] = {
        {"right opening password", "Secret-1", "", QString("Secret-1"), 0, true, false, false},
        {"wrong opening password", "Secret-1", "", QString("secret-1"), 0, false, false, true},
        {"opening cancelled", "Secret-1", "", std::nullopt, 0, false, false, false},
        {"right modification password", "", "Modif-2", std::nullopt, 1, true, false, false},
        {"read-only instead", "", "Modif-2", std::nullopt, 2, true, true, false},
        {"modification cancelled", "", "Modif-2", std::nullopt, 0, false, false, false},
        {"both, read-only", "Secret-1", "Modif-2", QString("Secret-1"), 2, true, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        QByteArray bytes = original;
        TPreferencesAfr prefs{};
        std::memcpy(&prefs, bytes.constData() + fixedpart::kPreferencesOffset, sizeof prefs);
        prefs.OptEnregAfr.ReadPW.setText(QString::fromLatin1(k.readPW));
        prefs.OptEnregAfr.WritePW.setText(QString::fromLatin1(k.writePW));
        std::memcpy(bytes.data() + fixedpart::kPreferencesOffset, &prefs, sizeof prefs);
        const QString file = dir.filePath("Protege.afr");
        WriteAll(file, bytes);
        messages.clear();
        QStringList prompts;
        auto c = std::make_unique<TMDIChild>();
        c->AskPassword = [&](const QString& prompt, QString& typed) {
            prompts << prompt;
            if (!k.typed)
                return false;
            typed = *k.typed;
            return true;
        };
        c->AskWritePassword = [&](const QString& name, const QString& writePassword) {
            prompts << name;
            EXPECT_EQ(writePassword, QString::fromLatin1(k.writePW));
            return k.writeChoice;
        };
        bool opened = false;
        QString refusal;
        try {
            opened = OpenUnlessAbandoned(*c, file);
        } catch (const EFerError& e) {
            refusal = e.message();
        }
        EXPECT_EQ(opened, k.opens);
        EXPECT_EQ(!refusal.isEmpty(), k.refusedWithMessage) << refusal.toStdString();
        if (k.refusedWithMessage) {
            EXPECT_TRUE(refusal.startsWith("Mot de passe incorrect")) << refusal.toStdString();
        }
        const QString said = messages.join("\n") + refusal + prompts.join("\n");
        for (const char* pw : {k.readPW, k.writePW})
            if (*pw) {
                EXPECT_FALSE(said.contains(QString::fromLatin1(pw), Qt::CaseInsensitive)) << said.toStdString();
            }
        EXPECT_EQ(ReadAll(file), bytes);
        if (!opened)
            continue;
        c->SetDocState(tsOperational);
        EXPECT_EQ(c->FOnlyRead, k.readOnly);
        EXPECT_EQ(messages.join("\n").contains("ouverte en lecture seule"), k.readOnly) << said.toStdString();
        // Saved (under a new name when read-only): the passwords are still there.
        QString saved = k.readOnly ? dir.filePath("Copie.afr") : QString();
        QFile::remove(dir.filePath("Copie.afr"));
        ASSERT_TRUE(Save(*c, true, saved));
        const QByteArray out = ReadAll(saved.isEmpty() ? file : saved);
        TPreferencesAfr back{};
        std::memcpy(&back, out.constData() + fixedpart::kPreferencesOffset, sizeof back);
        EXPECT_EQ(back.OptEnregAfr.ReadPW.text(), QString::fromLatin1(k.readPW));
        EXPECT_EQ(back.OptEnregAfr.WritePW.text(), QString::fromLatin1(k.writePW));
    }
}

// The opening reads the project file while the working copy is filled; what
// it writes meanwhile (here it frees the slot of a UPS whose board is gone)
// waits for the copy, and stays in the working copy. The UPS record comes
// after the board and its circuit, or first: its slot then starts exactly at
// the fixed part's end.
TEST_F(ProjectSave, WhatTheOpeningWritesWhileTheWorkingCopyIsFilledStaysInIt)
{
    for (const bool upsFirst : {false, true}) {
        SCOPED_TRACE(upsFirst ? "UPS record first" : "UPS record last");
        TProjectFileWriter w;
        w.SetFixedPart(FixedPartWithHistory({1, 0, 1, 0, 0, 0, 1}));
        TRecASI asi{};
        asi.AsiData.GUIDTab.setText("{G-GONE}");
        asi.AsiData.RepTab.setText("GONE");
        asi.AsiData.ASI_Repere.setText("ASI9");
        int32_t asiSlot = 0;
        if (upsFirst)
            asiSlot = w.AppendRecord(RecordBytes(asi, kRecASI));
        w.AppendRecord(BoardRecord("TGBT", ""));
        w.AppendRecord(CircuitRecord("C1", "TGBT", 1));
        if (!upsFirst)
            asiSlot = w.AppendRecord(RecordBytes(asi, kRecASI));
        if (upsFirst) {
            ASSERT_EQ(asiSlot, kFixedPartSize);
        }
        w.AppendChunk(TChunkTag::Bib, project.bib);
        w.AppendChunk(TChunkTag::Sty, project.sty);
        const QString file = dir.filePath(upsFirst ? "UpsFirst.afr" : "Ups.afr");
        WriteAll(file, w.Data());
        // The record area is copied only once the opening waits for it: at its
        // first write, once the reading has got to the UPS.
        const THeldBackFill held;
        auto c = Open(file);
        ASSERT_TRUE(c);
        EXPECT_TRUE(held.HeldUntilWaited());
        EXPECT_EQ(c->AsiList().Count(), 0);
        const QByteArray work = ReadAll(c->TmpFileName());
        ASSERT_GE(work.size(), asiSlot + int(sizeof(TDebRec)));
        TDebRec slot{};
        std::memcpy(&slot, work.constData() + asiSlot, sizeof slot);
        EXPECT_NE(slot.LibreS, 0) << "the UPS's slot was not freed in the working copy";
        // Everything else is the file's.
        EXPECT_EQ(work.left(asiSlot), ReadAll(file).left(asiSlot));
        EXPECT_EQ(work.size(), ScanChunks(ReadAll(file)).recordAreaEnd);
    }
}

// The opening's updates and its style check read every record while the
// working copy may still be filled: what they read is the file's, and what
// they write (a cable mark put in capitals, an unknown style replaced) goes
// into the whole copy and stays there. A project with nothing to change
// leaves the copy as the file.
TEST_F(ProjectSave, TheUpdatesOfAnOpeningReadTheFilesRecordsAndWriteIntoTheWholeCopy)
{
    struct TCase {
        const char* name;
        const char* cableMark; // of C2 as stored
        const char* style;     // of C2 as stored
        const char* expectedMark;
        bool styleReplaced;
    } cases[] = {{"a mark to put in capitals", "k2", "Divers", "K2", false},
                 {"an unknown style", "K2", "Disparu", "K2", true},
                 {"both", "k2", "Disparu", "K2", true},
                 {"nothing to change", "K2", "Divers", "K2", false}};
    for (const TCase& t : cases) {
        SCOPED_TRACE(t.name);
        TProjectFileWriter w;
        w.SetFixedPart(FixedPartWithHistory({2, 0, 1, 0, 0, 0, 0}));
        w.AppendRecord(BoardRecord("TGBT", ""));
        w.AppendRecord(CircuitRecord("C1", "TGBT", 1));
        TRecCir c2{};
        {
            const QByteArray bytes = CircuitRecord("C2", "TGBT", 1);
            std::memcpy(&c2, bytes.constData(), sizeof c2);
        }
        c2.DataSais.RepereCable.setText(QString::fromLatin1(t.cableMark));
        c2.DataSais.Style.setText(QString::fromLatin1(t.style));
        const int32_t c2Slot = w.AppendRecord(RecordBytes(c2, 1));
        w.AppendChunk(TChunkTag::Bib, project.bib);
        w.AppendChunk(TChunkTag::Sty, project.sty);
        const QString file = dir.filePath(QStringLiteral("Updates.afr"));
        QFile::remove(file);
        WriteAll(file, w.Data());
        // The record area is copied only once the opening waits for it: at the
        // first write of the updates or of the style check, else at the end.
        const THeldBackFill held;
        auto c = Open(file);
        ASSERT_TRUE(c);
        EXPECT_TRUE(held.HeldUntilWaited());
        ASSERT_EQ(c->Circuits().Count(), 2);
        EXPECT_FALSE(c->RecordView().IsOpen());
        const QString style = t.styleReplaced ? TStyleDef(c.get()).TypRecepteur2StyleStd(1) : QString::fromLatin1(t.style);
        EXPECT_EQ(c->AffModified(), t.styleReplaced);
        TRecCir read{};
        c->Circuits().GetItems(c->Circuits().NoItem("C2"), read);
        EXPECT_EQ(read.DataSais.RepereCable.text(), QString::fromLatin1(t.expectedMark));
        EXPECT_EQ(read.DataSais.Style.text(), style);
        const QByteArray work = ReadAll(c->TmpFileName());
        const QByteArray original = ReadAll(file);
        ASSERT_EQ(work.size(), ScanChunks(original).recordAreaEnd);
        TRecCir stored{};
        std::memcpy(&stored, work.constData() + c2Slot, sizeof stored);
        EXPECT_EQ(stored.DataSais.RepereCable.text(), QString::fromLatin1(t.expectedMark));
        EXPECT_EQ(stored.DataSais.Style.text(), style);
        // The records before C2 are the file's.
        EXPECT_EQ(work.mid(kFixedPartSize, c2Slot - kFixedPartSize),
                  original.mid(kFixedPartSize, c2Slot - kFixedPartSize));
        if (std::strcmp(t.cableMark, t.expectedMark) == 0 && !t.styleReplaced) {
            EXPECT_EQ(work.mid(kFixedPartSize), original.mid(kFixedPartSize, work.size() - kFixedPartSize));
        }
        c.reset();
    }
}

// A damaged print-settings chunk of 16 bytes: the opening takes those bytes
// and leaves the rest of the print settings zero.
TEST_F(ProjectSave, AShortPrintSettingsChunkOpensWithTheRestZero)
{
    TProjectFileWriter w;
    w.SetFixedPart(FixedPartWithHistory({1, 0, 1, 0, 0, 0, 0}));
    w.AppendRecord(BoardRecord("TGBT", ""));
    w.AppendRecord(CircuitRecord("C1", "TGBT", 1));
    w.AppendChunk(TChunkTag::ParamImp, QByteArray(16, '\1'));
    w.AppendChunk(TChunkTag::Bib, project.bib);
    w.AppendChunk(TChunkTag::Sty, project.sty);
    const QString file = dir.filePath("ShortPrint.afr");
    WriteAll(file, w.Data());
    auto c = Open(file);
    ASSERT_TRUE(c);
    const TOptPrintAfr settings = c->FParamImp;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&settings);
    for (size_t i = 0; i < sizeof settings; ++i)
        ASSERT_EQ(bytes[i], i < 16 ? 1 : 0) << "byte " << i;
}

TEST_F(ProjectSave, ASecondWindowIsAskedAndOpensReadOnly)
{
    auto first = Open();
    ASSERT_TRUE(first);
    auto second = Open();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->FOnlyRead);
    EXPECT_TRUE(messages.join("\n").contains("est modifié par un autre utilisateur"));
}

TEST_F(ProjectSave, FastAndCompactingSavesComeBackWithRecordsGridsAndHistory)
{
    {
        auto c = Open();
        ASSERT_TRUE(c);
        ASSERT_TRUE(Save(*c, true));
        EXPECT_FALSE(c->AffModified());
    }
    const QByteArray fast = ReadAll(project.file);
    EXPECT_TRUE(ScanChunks(fast).Selected(TChunkTag::Index).has_value());
    {
        auto c = Open();
        ASSERT_TRUE(c);
        ExpectProjectLists(*c);
        EXPECT_TRUE(c->StreamIdxPresent);
        EXPECT_EQ(c->ListeLibre().libre1, project.freeSlot);
        EXPECT_EQ(c->FGridCoupes, project.coupes);
        EXPECT_EQ(c->FGridItineraires, project.itineraires);
        // First history of an existing project: its creation, its last save, this save.
        const auto rows = ReadSaveHistory(c->FWork.cfg);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].saveType, sNew);
        EXPECT_EQ(rows[0].exeVersion, "5.12.0");
        EXPECT_EQ(rows[1].exeVersion, "5.16.0");
        EXPECT_EQ(rows[2].saveType, sMaj);
        // The records' bytes after their headers, in the lists' order.
        const auto records = [](TMDIChild& w) {
            std::vector<QByteArray> out;
            for (TListCircuits* list : {&w.Circuits(), &w.CircuitsAsso()})
                for (int i = 1; i <= list->Count(); ++i) {
                    TRecCir r{};
                    list->GetItems(i, r);
                    out.push_back(QByteArray(reinterpret_cast<const char*>(&r), sizeof r).mid(sizeof(TDebRec)));
                }
            return out;
        };
        const std::vector<QByteArray> before = records(*c);
        ASSERT_TRUE(Save(*c, false));
        // The window goes on with a working copy of the saved file.
        ExpectProjectLists(*c);
        EXPECT_EQ(c->ListeLibre().Count(), 0);
        EXPECT_EQ(records(*c), before) << "every record whole after the compaction";
    }
    const QByteArray compact = ReadAll(project.file);
    EXPECT_FALSE(ScanChunks(compact).Selected(TChunkTag::Index).has_value());
    EXPECT_LT(ScanChunks(compact).recordAreaEnd, ScanChunks(fast).recordAreaEnd);
    auto c = Open();
    ASSERT_TRUE(c);
    ExpectProjectLists(*c);
    EXPECT_EQ(c->ListeLibre().Count(), 0);
    EXPECT_EQ(c->FGridCoupes, project.coupes);
    EXPECT_EQ(ReadAll(c->FWork.bib), project.bib);
    EXPECT_EQ(ReadSaveHistory(c->FWork.cfg).size(), 4u);
    // The header of a save: current version, origin kept, product label.
    TCertify h{};
    std::memcpy(&h, compact.constData(), sizeof h);
    EXPECT_EQ(h.Revision, 16);
    EXPECT_EQ(h.OrgRevision, 12);
    EXPECT_FALSE(h.Produit.text().isEmpty());
    // Every chunk a save writes.
    for (TChunkTag t : {TChunkTag::ParamImp, TChunkTag::Coupes, TChunkTag::Itineraires, TChunkTag::Bib, TChunkTag::Sty,
                        TChunkTag::Cfg})
        EXPECT_TRUE(ScanChunks(compact).Selected(t).has_value()) << ChunkTagText(t).toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

TEST_F(ProjectSave, ThreeIncrementalSavesKeepEachPreviousFileInItsArchive)
{
    auto c = Open();
    ASSERT_TRUE(c);
    c->FSaveSettings.incrementalSave = true;
    QByteArray before = ReadAll(project.file);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Save(*c, true));
        const QString archive = dir.filePath(QStringLiteral("Proj-%1.afrbk").arg(i, 3, 10, QLatin1Char('0')));
        std::vector<platform::TZipEntry> entries;
        ASSERT_TRUE(platform::ReadZipEntries(ReadAll(archive), entries).ok) << i;
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].name, "Proj.afr");
        EXPECT_EQ(entries[0].data, before) << i;
        before = ReadAll(project.file);
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Proj.~afr")));
}

TEST_F(ProjectSave, ABackupPerRevisionIndexIsReplacedAtEachSave)
{
    auto c = Open();
    ASSERT_TRUE(c);
    c->FSaveSettings.incrementalSave = true;
    c->FSaveSettings.backupOnNewIndice = true;
    c->FInfos.IndiceG.setText("B/..");
    ASSERT_TRUE(Save(*c, true));
    const QByteArray first = ReadAll(project.file);
    ASSERT_TRUE(Save(*c, true));
    const QString archive = dir.filePath("Proj-B_...afrbk");
    std::vector<platform::TZipEntry> entries;
    ASSERT_TRUE(platform::ReadZipEntries(ReadAll(archive), entries).ok);
    EXPECT_EQ(entries.at(0).data, first);
}

TEST_F(ProjectSave, ASaveInPlaceKeepsThePreviousFileAsItsBackup)
{
    auto c = Open();
    ASSERT_TRUE(c);
    ASSERT_TRUE(Save(*c, true));
    EXPECT_EQ(ReadAll(dir.filePath("Proj.~afr")), original);
    // A file opened from another version is kept under its version name instead.
    c->FOrigineVersion.Revision = 15;
    const QByteArray second = ReadAll(project.file);
    ASSERT_TRUE(Save(*c, true));
    EXPECT_EQ(ReadAll(dir.filePath("Proj_V515.afr")), second);
    EXPECT_EQ(ReadAll(dir.filePath("Proj.~afr")), original);
    EXPECT_EQ(c->FOrigineVersion.Revision, 16);
}

// A project opened through a symbolic link is saved into the file the link
// leads to: the link stays as it was, the new file is made beside that file
// and renamed over it, and the backup and the log's file go beside it too.
// Links from another folder, absolute, to a link, and in a folder that is
// itself reached through a link (its "../" read from the folder on disk).
TEST_F(ProjectSave, ASaveThroughASymbolicLinkWritesTheFileItLeadsTo)
{
    const auto link = [](const QString& to, const QString& at) {
        QDir().mkpath(QFileInfo(at).absolutePath());
        return ::symlink(QFile::encodeName(to).constData(), QFile::encodeName(at).constData()) == 0;
    };
    ASSERT_TRUE(link("../Proj.afr", dir.filePath("p/Proj.afr")));
    ASSERT_TRUE(link(project.file, dir.filePath("abs/Proj.afr")));
    ASSERT_TRUE(link("../p/Proj.afr", dir.filePath("q/Lien.afr")));
    ASSERT_TRUE(link("../../Proj.afr", dir.filePath("deep/sub/Proj.afr")));
    ASSERT_TRUE(link("deep/sub", dir.filePath("via")));
    const QString backup = dir.filePath("Proj.~afr");
    const struct {
        const char* opened;
        bool fast;
    } cases[] = {
        {"p/Proj.afr", true}, {"p/Proj.afr", false}, {"abs/Proj.afr", true},
        {"q/Lien.afr", false}, {"via/Proj.afr", true}, {"via/Proj.afr", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.opened) + (k.fast ? ", fast" : ", compacting"));
        WriteAll(project.file, original);
        QFile::remove(backup);
        const QString opened = dir.filePath(k.opened);
        const QString pointsTo = QFileInfo(opened).symLinkTarget();
        auto c = Open(opened);
        ASSERT_TRUE(c);
        SetC4Use(*c, 0.25f);
        ASSERT_TRUE(Save(*c, k.fast)) << messages.join("\n").toStdString();
        EXPECT_EQ(c->FileName(), opened);
        EXPECT_TRUE(QFileInfo(opened).isSymLink());
        EXPECT_EQ(QFileInfo(opened).symLinkTarget(), pointsTo);
        EXPECT_FALSE(QFileInfo(project.file).isSymLink());
        EXPECT_EQ(ReadAll(backup), original);
        const QString linkFolder = QFileInfo(opened).absolutePath();
        EXPECT_EQ(QDir(linkFolder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QFileInfo(opened).fileName()});
        for (const QString& n : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            EXPECT_FALSE(n.startsWith('.')) << n.toStdString();
        c.reset();
        // The change is in the file, read through the link or not.
        for (const QString& name : {opened, project.file}) {
            auto again = Open(name);
            ASSERT_TRUE(again);
            ExpectProjectLists(*again);
            EXPECT_FLOAT_EQ(C4Use(*again), 0.25f);
        }
    }
    // Saved under a new name that is a link, the project goes into the file
    // the link leads to, made there when it is not there yet.
    auto c = Open();
    ASSERT_TRUE(c);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("autre")));
    ASSERT_TRUE(link("../autre/Copie.afr", dir.filePath("p/Copie.afr")));
    const QString copy = dir.filePath("p/Copie.afr");
    ASSERT_TRUE(Save(*c, false, copy)) << messages.join("\n").toStdString();
    EXPECT_TRUE(QFileInfo(copy).isSymLink());
    EXPECT_TRUE(ScanChunks(ReadAll(dir.filePath("autre/Copie.afr"))).met.size() >= 6);
    EXPECT_EQ(c->FileName(), copy);
}

// Through a symbolic link, a project's side files stand beside the file the
// link leads to, as its save writes it: the calculation log is read from
// there at each opening and goes on there at each save, its earlier lines
// kept; a save cut short left its temporary files there, and the opening
// removes them. Nothing goes beside the link.
TEST_F(ProjectSave, ThroughALinkTheSideFilesAreReadAndWrittenBesideTheFileItLeadsTo)
{
    const QString linked = dir.filePath("p/Proj.afr");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("p")));
    ASSERT_EQ(::symlink("../Proj.afr", QFile::encodeName(linked).constData()), 0);
    const QString rap = dir.filePath("Proj.rap");
    WriteAll(rap, LogLinesToRtf({TLogLine(QStringLiteral("EARLIER LINES"), 0)}));
    const QStringList cutShort{".Proj.afr.a1B2c3", ".Proj.~afr.d4E5f6", ".Proj.rap.g7H8i9", ".Proj.sty.j1K2l3"};
    for (const QString& t : cutShort)
        WriteAll(dir.filePath(t), "cut short");
    const auto lines = [](const QString& file) {
        QStringList out;
        for (const TLogLine& l : LogLinesFromRtf(ReadAll(file)))
            out << l.text;
        return out;
    };
    // Two sessions through the link, a compacting save then a fast one, each
    // adding its line; then the project opened by its own name.
    const QStringList runs{QStringLiteral("RUN 1"), QStringLiteral("RUN 2")};
    QStringList expected{QStringLiteral("EARLIER LINES")};
    for (const QString& name : {linked, linked, project.file}) {
        SCOPED_TRACE(name.toStdString() + " after " + expected.join(", ").toStdString());
        TLogDial log; // outlives the window that writes into it
        auto c = std::make_unique<TMDIChild>();
        log.CurDoc = c.get();
        c->SetLogDial(&log);
        QString opened = name;
        bool readOnly = false;
        ASSERT_TRUE(c->OpenDocument(opened, readOnly, false)) << messages.join("\n").toStdString();
        c->SetDocState(tsOperational);
        EXPECT_EQ(log.Lines().join(" | ").toStdString(), expected.join(" | ").toStdString());
        for (const QString& t : cutShort)
            EXPECT_FALSE(QFileInfo::exists(dir.filePath(t))) << t.toStdString();
        if (expected.size() <= runs.size()) {
            const QString run = runs.at(expected.size() - 1);
            log.AddLogLine(run, 2);
            c->SetAffModified(true);
            ASSERT_TRUE(Save(*c, expected.size() == 2)) << messages.join("\n").toStdString();
            expected << run;
            EXPECT_EQ(lines(rap).join(" | ").toStdString(), expected.join(" | ").toStdString());
        }
        c->SetLogDial(nullptr);
        EXPECT_EQ(QDir(dir.filePath("p")).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{"Proj.afr"});
        EXPECT_TRUE(QFileInfo(linked).isSymLink());
    }
}

// A project of another version saved in place keeps its original under its
// version's name, its side files with it, beside the file it was read from:
// opened through a link, beside the file the link leads to, the link left as
// it was and nothing beside it.
TEST_F(ProjectSave, AnOlderVersionSavedInPlaceKeepsItsOriginalUnderItsVersionsName)
{
    ASSERT_TRUE(QDir().mkpath(dir.filePath("p")));
    ASSERT_EQ(::symlink("../Proj.afr", QFile::encodeName(dir.filePath("p/Proj.afr")).constData()), 0);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("abs")));
    ASSERT_EQ(::symlink(QFile::encodeName(project.file).constData(),
                        QFile::encodeName(dir.filePath("abs/Proj.afr")).constData()),
              0);
    const QByteArray log = LogLinesToRtf({TLogLine(QStringLiteral("EARLIER LINES"), 0)});
    const struct {
        const char* opened;
        bool fast;
    } cases[] = {{"Proj.afr", true}, {"p/Proj.afr", true}, {"p/Proj.afr", false}, {"abs/Proj.afr", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.opened) + (k.fast ? ", fast" : ", compacting"));
        WriteAll(project.file, original);
        WriteAll(dir.filePath("Proj.rap"), log);
        for (const char* gone : {"Proj_V515.afr", "Proj_V515.rap", "Proj.~afr"})
            QFile::remove(dir.filePath(gone));
        const QString opened = dir.filePath(k.opened);
        auto c = Open(opened);
        ASSERT_TRUE(c);
        c->FOrigineVersion.Revision = 15;
        SetC4Use(*c, 0.25f);
        ASSERT_TRUE(Save(*c, k.fast)) << messages.join("\n").toStdString();
        EXPECT_EQ(ReadAll(dir.filePath("Proj_V515.afr")), original);
        EXPECT_EQ(ReadAll(dir.filePath("Proj_V515.rap")), log);
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("Proj.~afr")));
        EXPECT_EQ(c->FOrigineVersion.Revision, 16);
        EXPECT_EQ(c->FileName(), opened);
        const QDir linkFolder = QFileInfo(opened).absoluteDir();
        if (linkFolder != QDir(dir.path())) {
            EXPECT_TRUE(QFileInfo(opened).isSymLink());
            EXPECT_EQ(linkFolder.entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"Proj.afr"});
        }
        c.reset();
        auto again = Open(project.file);
        ASSERT_TRUE(again);
        EXPECT_FLOAT_EQ(C4Use(*again), 0.25f);
    }
}

TEST_F(ProjectSave, AFailedChunkSavesUnderTheNextFreeNameAndLeavesTheTarget)
{
    auto c = Open();
    ASSERT_TRUE(c);
    WriteAll(c->FWork.bib, QByteArray());
    QString name;
    EXPECT_TRUE(c->WriteFile(name));
    EXPECT_EQ(QFileInfo(name).fileName(), "Proj(1).afr");
    EXPECT_EQ(ReadAll(project.file), original);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("La bibliothèque de symboles de l'affaire n'a pas été trouvée."));
    // The same failure on the new name goes on counting.
    messages.clear();
    name.clear();
    WriteAll(c->FWork.bib, QByteArray());
    EXPECT_TRUE(c->WriteFile(name));
    EXPECT_EQ(QFileInfo(name).fileName(), "Proj(2).afr");
}

TEST_F(ProjectSave, AReadOnlyProjectIsNotSavedInPlace)
{
    auto c = Open({}, true);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->FOnlyRead);
    EXPECT_FALSE(c->IsModified());
    messages.clear();
    QString none;
    EXPECT_FALSE(c->WriteFile(none));
    EXPECT_TRUE(messages.join("\n").contains("est ouverte en lecture seule.")) << messages.join("\n").toStdString();
    EXPECT_TRUE(messages.join("\n").contains("(Enregistrer sous)"));
    EXPECT_EQ(c->LastSaveFailure(), TMDIChild::TSaveFailure::ReadOnly);
    EXPECT_EQ(ReadAll(project.file), original);
    // Under another name it is saved (always compacting).
    QString other = dir.filePath("Copie.afr");
    EXPECT_TRUE(c->WriteFile(other));
    EXPECT_TRUE(ScanChunks(ReadAll(other)).met.size() >= 6);
    EXPECT_EQ(c->FileName(), QFileInfo(other).absoluteFilePath());
    EXPECT_EQ(c->FInfos.Affaire.text(), "Copie");
}

// A save onto a full disk leaves no file under the chosen name (and no
// temporary one), the file it would replace as it was, and says "disque
// plein" naming the file; the window keeps the document it had, and saves it
// once the disk has room. A folder gone and a file made read-only are told
// the same way, each offering another name.
TEST_F(ProjectSave, AFailedWriteLeavesNoFileAndTheWindowKeepsItsDocument)
{
    auto c = Open();
    ASSERT_TRUE(c);
    const QString plein = dir.filePath("plein.afr");
    const QString name = c->FileName(), afrName = c->FInfos.AfrName.text();
    const auto leftovers = [this] {
        QStringList temps;
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            if (f.startsWith('.'))
                temps << f;
        return temps;
    };
    platform::SetWriteFailureHook([](const QString&) { return ENOSPC; });
    const struct {
        const char* name;
        QString target; // empty: in place
        bool fast;
        const char* told;
    } cases[] = {
        {"save as, compacting", plein, false, "Aucun fichier n'a été créé sous ce nom."},
        {"in place, fast", QString(), true, "Le fichier existant est conservé tel qu'il était."},
        {"in place, compacting", QString(), false, "Le fichier existant est conservé tel qu'il était."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        messages.clear();
        EXPECT_FALSE(Save(*c, k.fast, k.target));
        const QString told = messages.join("\n");
        EXPECT_TRUE(told.contains("disque plein")) << told.toStdString();
        EXPECT_TRUE(told.contains(k.target.isEmpty() ? project.file : k.target)) << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromUtf8(k.told))) << told.toStdString();
        EXPECT_EQ(c->LastSaveFailure(), TMDIChild::TSaveFailure::WriteFailed);
        EXPECT_FALSE(QFileInfo::exists(plein));
        EXPECT_EQ(ReadAll(project.file), original);
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
        EXPECT_EQ(c->FileName(), name);
        EXPECT_EQ(c->FInfos.AfrName.text(), afrName);
    }
    platform::SetWriteFailureHook({});
    // The disk has room again: the same window saves.
    EXPECT_TRUE(Save(*c, false, plein));
    EXPECT_TRUE(ScanChunks(ReadAll(plein)).met.size() >= 6);

    // A folder gone, a file made read-only on the disk.
    messages.clear();
    EXPECT_FALSE(Save(*c, false, dir.filePath("parti/x.afr")));
    EXPECT_EQ(c->LastSaveFailure(), TMDIChild::TSaveFailure::FolderGone);
    EXPECT_TRUE(messages.join("\n").contains("n'existe plus")) << messages.join("\n").toStdString();
    EXPECT_TRUE(messages.join("\n").contains("(Enregistrer sous)"));
    EXPECT_TRUE(c->TakeSaveAsWanted()) << "the answer Yes asks for another name";
    // A file made read-only since it was opened (the super-user writes any file).
    if (::geteuid() == 0)
        return;
    ASSERT_EQ(::chmod(QFile::encodeName(plein).constData(), 0444), 0);
    const QByteArray kept = ReadAll(plein);
    messages.clear();
    EXPECT_FALSE(Save(*c, true));
    EXPECT_EQ(c->LastSaveFailure(), TMDIChild::TSaveFailure::ReadOnly);
    EXPECT_TRUE(messages.join("\n").contains("le fichier est en lecture seule")) << messages.join("\n").toStdString();
    EXPECT_EQ(ReadAll(plein), kept);
    ::chmod(QFile::encodeName(plein).constData(), 0644);
}

// Saved under a new name, the project keeps that file's full name, and takes
// its base name as title when the title was empty or the previous file's name.
TEST_F(ProjectSave, ASaveUnderANewNameRenamesOnlyATitleThatWasTheFilesName)
{
    const struct {
        const char *title, *previous, *expected;
    } cases[] = {
        {"", "", "Nouveau"},
        {"PROJ", "/p/Proj.afr", "Nouveau"},
        {"Usine", "/p/Proj.afr", "Usine"},
        {"Proj", "", "Proj"},
    };
    const QString target = dir.filePath("Nouveau.afr");
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.title) + " / " + k.previous);
        QFile::remove(target);
        auto c = Open();
        ASSERT_TRUE(c);
        c->FInfos.Affaire.setText(QString::fromLatin1(k.title));
        c->FInfos.AfrName.setText(QString::fromLatin1(k.previous));
        ASSERT_TRUE(Save(*c, true, target));
        EXPECT_EQ(c->FInfos.Affaire.text(), QString::fromLatin1(k.expected));
        EXPECT_EQ(c->FInfos.AfrName.text(), QFileInfo(target).absoluteFilePath());
    }
    EXPECT_EQ(ReadAll(project.file), original);
}

TEST_F(ProjectSave, AFileThatIsNotAProjectIsRefusedAndLeftAlone)
{
    const QString bogus = dir.filePath("bogus.afr");
    WriteAll(bogus, QByteArray(50000, 'x'));
    TMDIChild c;
    QString name = bogus;
    bool ro = false;
    EXPECT_THROW(c.OpenDocument(name, ro, false), EFerBadFile);
    EXPECT_EQ(ReadAll(bogus), QByteArray(50000, 'x'));
}

TEST_F(ProjectSave, AnArchiveOpensFromAPrivateFolderAndAnEmptyOneIsAbandoned)
{
    const QString archive = dir.filePath("Proj-000.afrbk");
    ASSERT_TRUE(platform::ZipFiles(archive, dir.path(), {project.file}));
    {
        auto c = Open(archive);
        ASSERT_TRUE(c);
        ExpectProjectLists(*c);
        EXPECT_TRUE(IsInsideFolder(c->FileName(), QDir::fromNativeSeparators(GetTempPathForAfr())));
    }
    const QString empty = dir.filePath("Vide.afrbk");
    WriteAll(dir.filePath("note.txt"), "x");
    ASSERT_TRUE(platform::ZipFiles(empty, dir.path(), {dir.filePath("note.txt")}));
    messages.clear();
    EXPECT_FALSE(Open(empty, false, false));
    EXPECT_TRUE(messages.join("\n").contains("ne contient aucune affaire"));
}

TEST_F(ProjectSave, AnOlderVersionIsRefusedWithAMessage)
{
    QByteArray older = original;
    older[5] = 3;
    const QString name = dir.filePath("Old.afr");
    WriteAll(name, older);
    messages.clear();
    EXPECT_FALSE(Open(name, false, false));
    const QString said = messages.join("\n");
    EXPECT_TRUE(said.contains("(5.3.0->5.16.0)")) << said.toStdString();
    // Its records are not those of 5.3: the conversion's log says where it stopped.
    EXPECT_TRUE(said.contains("Conversion affaire")) << said.toStdString();
    EXPECT_EQ(ReadAll(name), older);
    // A newer file is refused before any question.
    QByteArray newer = original;
    newer[5] = 17;
    WriteAll(name, newer);
    messages.clear();
    EXPECT_FALSE(Open(name, false, false));
    EXPECT_TRUE(messages.join("\n").contains("ne peut être lu par cette version de Pravelo (5.16.0->5.17.0)"))
        << messages.join("\n").toStdString();
    EXPECT_EQ(ReadAll(name), newer);
}

// The conversion question: asked for an older project, never for a model or a
// current file; a cancelled question converts nothing and the file stays.
TEST_F(ProjectSave, TheConversionQuestionIsAskedOnlyForAnOlderProject)
{
    struct Case {
        const char* file;
        int revision;
        int choice;      // the answer to the question
        bool asked;      // the question was asked
        const char* said; // a text of the messages ("" none at all)
        bool opens;
    };
    const Case cases[] = {
        {"Ancien.afr", 3, 0, true, "", false},
        {"Ancien.afr", 3, 1, true, "Conversion affaire", false},
        {"Ancien.mdl", 3, 0, false, "Conversion affaire", false},
        {"Actuel.mdl", 16, 0, false, "", true},
        {"Actuel.afr", 16, 0, false, "", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.file) + " " + std::to_string(k.choice));
        QByteArray bytes = original;
        bytes[5] = char(k.revision);
        const QString name = dir.filePath(k.file);
        WriteAll(name, bytes);
        messages.clear();
        int asked = 0;
        TMDIChild c;
        c.AskConversion = [&](const QString& question) {
            ++asked;
            EXPECT_TRUE(question.contains("(5.3.0->5.16.0)")) << question.toStdString();
            return k.choice;
        };
        const bool opened = OpenUnlessAbandoned(c, name);
        EXPECT_EQ(opened, k.opens);
        EXPECT_EQ(asked, k.asked ? 1 : 0);
        const QString said = messages.join("\n");
        if (*k.said)
            EXPECT_TRUE(said.contains(QString::fromLatin1(k.said))) << said.toStdString();
        else
            EXPECT_TRUE(said.isEmpty()) << said.toStdString();
        if (opened) {
            EXPECT_FALSE(c.FileUpdated);
        }
        EXPECT_EQ(ReadAll(name), bytes);
        QFile::remove(name);
    }
}

// Files of the older generation: before 4.4 the converter library this system
// does not have is needed, from 4.4 on the converter says it is not available;
// either way the opening is refused with a message and the file left as it was.
TEST_F(ProjectSave, AnOlderGenerationFileIsRefusedWithAMessageAndLeftAlone)
{
    const std::pair<int, const char*> cases[] = {
        {3, "ne peut convertir les affaires d'une version antérieure à 4.4"},
        // Read as a project of that era: its records are none, the reading is given up (Yes).
        {4, "Erreur de lecture de l'affaire Ancienne.afr"},
    };
    for (const auto& [revision, text] : cases) {
        SCOPED_TRACE(revision);
        QByteArray older = original;
        TCertify h{};
        h.Signature = fixedpart::kSignaturePAC;
        h.Version = 4;
        h.Revision = uint8_t(revision);
        std::memcpy(older.data(), &h, sizeof h);
        const QString name = dir.filePath("Ancienne.afr");
        WriteAll(name, older);
        messages.clear();
        EXPECT_FALSE(Open(name, false, false));
        const QString said = messages.join("\n");
        EXPECT_TRUE(said.contains(QString::fromUtf8(text))) << said.toStdString();
        EXPECT_EQ(ReadAll(name), older);
        EXPECT_EQ(QDir(dir.path()).entryList({"Ancienne*"}, QDir::Files), QStringList{"Ancienne.afr"});
    }
}

// A save in place, fast or compacting, has the new file whole on disk before
// the backup is made, and the backup before the rename over the target.
TEST_F(ProjectSave, ASaveInPlaceSyncsTheNewFileThenBacksUpThenRenames)
{
    for (const bool fast : {true, false}) {
        auto c = Open();
        ASSERT_TRUE(c);
        c->SetAffModified(true);
        const QByteArray before = ReadAll(project.file);
        QStringList steps;
        platform::SetDurableStepHook([&](const char* step) { steps << QString::fromLatin1(step); });
        const bool saved = Save(*c, fast);
        platform::SetDurableStepHook({});
        ASSERT_TRUE(saved) << messages.join("\n").toStdString();
        const qsizetype synced = steps.indexOf("synced"), linked = steps.indexOf("linked"),
                        renamed = steps.indexOf("renamed");
        ASSERT_GE(synced, 0) << steps.join(",").toStdString();
        EXPECT_LT(synced, linked) << steps.join(",").toStdString();
        EXPECT_LT(linked, renamed) << steps.join(",").toStdString();
        EXPECT_GT(steps.indexOf("folder-synced", renamed), renamed) << steps.join(",").toStdString();
        // The backup holds the file as it was before this save.
        EXPECT_EQ(ReadAll(SimpleBackupName(project.file, false)), before);
        EXPECT_NO_THROW(ReadProjectContainer(ReadAll(project.file), {}));
    }
}

// A child process opens the project and saves it in place; it is killed at
// each step of the durable writes in turn, then at random moments.
TEST_F(ProjectSave, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFile)
{
    std::mt19937 rng(14);
    QByteArray current = original;
    const QString backup = dir.filePath("Proj.~afr");
    for (int round = 0; round < 100; ++round) {
        const int killAt = round < 12 ? round : -1;
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The working folders of killed children stay inside the test's folder.
            QDir().mkpath(dir.filePath("tmp"));
            qputenv("TMPDIR", QFile::encodeName(dir.filePath("tmp")));
            platform::DialogTestHook::setHandler([](const platform::DialogSnapshot&) {
                return platform::DialogAnswer{mrYes, std::nullopt, QString()};
            });
            int step = 0;
            platform::SetDurableStepHook([&](const char*) {
                if (step++ == killAt)
                    ::raise(SIGKILL);
            });
            auto c = std::make_unique<TMDIChild>();
            QString file = project.file;
            bool ro = false;
            const bool ok = c->OpenDocument(file, ro, false);
            c->FSaveSettings.fastSave = round % 2 == 0;
            QString none;
            const bool saved = ok && c->WriteFile(none);
            ::_exit(saved ? 0 : 3);
        }
        if (killAt < 0) {
            ::usleep(std::uniform_int_distribution<int>(0, 40000)(rng));
            ::kill(pid, SIGKILL);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0) << round;
        }
        const QByteArray now = ReadAll(project.file);
        if (now != current) {
            // A new file, whole: it reads, and the backup holds the file before it.
            ASSERT_NO_THROW(ReadProjectContainer(now, {})) << round;
            ASSERT_EQ(ReadAll(backup), current) << round;
        }
        if (QFileInfo::exists(backup)) {
            ASSERT_NO_THROW(ReadProjectContainer(ReadAll(backup), {})) << round;
        }
        current = now;
        for (const QString& n : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            if (n.startsWith(".Proj"))
                QFile::remove(dir.filePath(n)); // temporary files of killed writers
    }
    auto c = Open();
    ASSERT_TRUE(c);
    ExpectProjectLists(*c);
}

namespace {

void ExecOn(const QString& cfg, const QStringList& statements)
{
    const QString name = QStringLiteral("fixture-cfg");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(cfg);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& s : statements)
            ASSERT_TRUE(q.exec(s)) << s.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

TEST_F(ProjectSave, SavingUnderANewNameCopiesTheOutsideFilesBesideIt)
{
    auto c = Open();
    ASSERT_TRUE(c);
    QDir().mkpath(dir.filePath("Plans"));
    QDir().mkpath(dir.filePath("img"));
    WriteAll(dir.filePath("Plans/Proj-A.pdf"), "attachment");
    WriteAll(dir.filePath("img/Proj-1.png"), "image");
    QTemporaryDir elsewhere;
    WriteAll(elsewhere.filePath("outside.pdf"), "elsewhere");
    ExecOn(c->FWork.cfg, {"CREATE TABLE Folios (FichierAttache TEXT, ModeleID INTEGER)",
                          "INSERT INTO Folios VALUES ('$[CURAFR]\\Plans\\Proj-A.pdf', 1)",
                          "INSERT INTO Folios VALUES ('" + elsewhere.filePath("outside.pdf") + "', 1)",
                          "CREATE TABLE ImagesDoc (FileName TEXT, DistributionGUID TEXT, CircuitGUID TEXT)",
                          "INSERT INTO ImagesDoc VALUES ('$[CURAFR]\\img\\Proj-1.png', 'a', 'b')"});
    QDir().mkpath(dir.filePath("other/Plans"));
    WriteAll(dir.filePath("other/Plans/Proj-A.pdf"), "already there");
    QString target = dir.filePath("other/Other.afr");
    ASSERT_TRUE(c->WriteFile(target));
    EXPECT_EQ(ReadAll(dir.filePath("other/Plans/Proj-A.pdf")), "already there"); // never overwritten
    EXPECT_EQ(ReadAll(dir.filePath("other/img/Other-1.png")), "image");          // follows the project's name
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("other/outside.pdf")));
    EXPECT_EQ(ReadAll(dir.filePath("Plans/Proj-A.pdf")), "attachment");
    EXPECT_EQ(ReadAll(dir.filePath("img/Proj-1.png")), "image");
    // Nothing was written outside the new folder's Plans and img.
    EXPECT_EQ(QDir(dir.filePath("other")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"img", "Other.afr", "Plans"}));
}

TEST_F(ProjectSave, AHistoryThatStartsAtOpeningMarksTheProjectModified)
{
    // A configuration chunk without the history table.
    const QString cfg = dir.filePath("bare.cfg");
    ExecOn(cfg, {"CREATE TABLE Autre (x INTEGER)"});
    TProjectFileWriter w(original.left(ScanChunks(original).recordAreaEnd));
    w.AppendChunk(TChunkTag::Bib, project.bib);
    w.AppendChunk(TChunkTag::Sty, project.sty);
    w.AppendChunk(TChunkTag::Cfg, ReadAll(cfg));
    WriteAll(project.file, w.Data());
    auto c = Open();
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->AffModified());
    const auto rows = ReadSaveHistory(c->FWork.cfg);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].saveType, sMaj);
    // The working copies are written without flushes to the disk: the saved
    // project is their lasting form.
    ASSERT_TRUE(c->FSymbolesLib);
    EXPECT_EQ(c->FSymbolesLib->select(QStringLiteral("PRAGMA synchronous")).value(0).toInt(), 0);
}

// A configuration whose header and table list read but one of whose tables is
// damaged, and which has no history table: the check at opening finds it, and
// the copy kept beside the project is the chunk as the project held it (no
// table was added to it before the check).
TEST_F(ProjectSave, AConfigurationDamagedInsideIsKeptAsTheProjectHeldIt)
{
    const QString cfg = dir.filePath("inside.cfg");
    ExecOn(cfg, {"CREATE TABLE Autre (x TEXT)", "INSERT INTO Autre VALUES ('un'), ('deux')"});
    QByteArray bytes = ReadAll(cfg);
    ASSERT_EQ(bytes.size(), 8192) << "two pages: the schema, the table";
    bytes[4096] = '\x7f'; // the table's page: no page type
    auto c = OpenWithDamagedChunk(TChunkTag::Cfg, bytes);
    ASSERT_TRUE(c);
    const QString said = messages.join("\n");
    EXPECT_TRUE(said.contains("Erreur de lecture du fichier de configuration de l'affaire.")) << said.toStdString();
    EXPECT_EQ(ReadAll(dir.filePath("Abime.afrcfg.bad")), bytes);
    // The model serves instead, with its history table.
    EXPECT_TRUE(HasSaveHistoryTable(c->FWork.cfg));
}

// The shipped sample, saved fast then compacting and opened again each time:
// its records, the free chain a deletion made (fast save), the route grids and
// the save history come back.
TEST_F(SampleProjectTest, FastAndCompactingSavesOfTheSampleComeBackWhole)
{
    ASSERT_EQ(doc->Circuits().Count(), 7);
    doc->SetDocState(tsOperational);
    ASSERT_TRUE(TRecordStore(*doc).DeleteRecord(doc->Circuits(), doc->Circuits().NoItem("C4")));
    ASSERT_EQ(doc->ListeLibre().Count(), 1);
    const int32_t freeSlot = doc->ListeLibre().libre1;
    const QStringList coupes{"S1\t25", "S2\t35"}, itineraires{"TGBT\tTD1\t12"};
    doc->FGridCoupes = coupes;
    doc->FGridItineraires = itineraires;
    const size_t rowsBefore = ReadSaveHistory(doc->FWork.cfg).size();
    for (bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast" : "compacting");
        doc->FSaveSettings.fastSave = fast;
        QString inPlace;
        ASSERT_TRUE(doc->WriteFile(inPlace));
        ASSERT_TRUE(inPlace.isEmpty());
        // A compacting save reads its file back: its view ends with it too.
        EXPECT_FALSE(doc->RecordView().IsOpen());
        doc.reset();
        doc = std::make_unique<TMDIChild>();
        doc->SetFileName(project);
        doc->SetDocState(tsOperational);
        EXPECT_FALSE(doc->RecordView().IsOpen());
        EXPECT_EQ(doc->Circuits().Count(), 6);
        EXPECT_EQ(doc->Circuits().NoItem("C4"), 0);
        EXPECT_GT(doc->Circuits().NoItem("C6"), 0);
        EXPECT_EQ(doc->Tableaux().Count(), 2);
        ASSERT_TRUE(doc->FNormale);
        EXPECT_EQ(doc->FNormale->FData.Repere.text(), "SOURCE");
        EXPECT_EQ(doc->ListeLibre().Count(), fast ? 1 : 0);
        if (fast) {
            EXPECT_EQ(doc->ListeLibre().libre1, freeSlot);
        }
        EXPECT_EQ(doc->FGridCoupes, coupes);
        EXPECT_EQ(doc->FGridItineraires, itineraires);
        const auto rows = ReadSaveHistory(doc->FWork.cfg);
        EXPECT_EQ(rows.size(), rowsBefore + (fast ? 1 : 2));
        EXPECT_EQ(rows.back().saveType, sMaj);
    }
}

namespace {

// Records what the save asks of the window's views and of the main window.
struct TSaveSteps : TMainWindowServices {
    QStringList calls;
    bool busy = false;
    void SetBusy(bool b) override { busy = b; }
    void ExportAuto(TProjectDocument&) override { calls << "export"; }
};

} // namespace

TEST_F(ProjectSave, ASaveRunsTheWindowsStepsAroundTheFile)
{
    TSaveSteps main;
    const TMainWindowServicesScope installed(&main);
    for (const bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast" : "compacting");
        main.calls.clear();
        auto c = Open();
        ASSERT_TRUE(c);
        TLogDial log;
        log.CurDoc = c.get();
        log.Warning("C1", "Chute de tension", 0, mtWarning);
        c->SetLogDial(&log);
        QStringList& calls = main.calls;
        c->Views.InformationsGroupShown = [&] { return true; };
        c->Views.CommitInformationNode = [&] { calls << "node"; };
        c->Views.FlushDiagramImages = [&] {
            calls << "images";
            throw std::runtime_error("disk full"); // ignored
        };
        c->EquilibrerPhases = [&](TProjectDocument& d) {
            calls << (d.FIgnorerAlerte ? "balance quiet" : "balance loud");
            return false;
        };
        QList<double> circuitWidths, routeWidths;
        for (int i = 0; i < 30; ++i)
            circuitWidths << 40 + i + 0.5; // 40.5 -> 40, 41.5 -> 42 (half to even)
        circuitWidths[3] = 300;             // beyond a byte
        for (int i = 0; i < 20; ++i)
            routeWidths << 60.4 + i;
        c->Views.CircuitGridColumnWidths = [&] { return circuitWidths; };
        c->Views.RouteListColumnWidths = [&] { return routeWidths; };
        c->Views.UpdateGeneralDiagram = [&] { calls << (main.busy ? "diagram busy" : "diagram"); };
        ASSERT_TRUE(Save(*c, fast));
        c->SetLogDial(nullptr);

        EXPECT_FALSE(c->FIgnorerAlerte);
        EXPECT_EQ(calls, (QStringList{"node", "images", "balance quiet", "export", "diagram"}));
        // The log's lines reach the side file beside the target.
        EXPECT_TRUE(ReadAll(dir.filePath("Proj.rap")).contains("Chute de tension"));
        // The widths come back from the file, rounded; the others are left as they were.
        auto again = std::make_unique<TMDIChild>();
        bool readOnly = false;
        QString name = project.file;
        ASSERT_TRUE(again->OpenDocument(name, readOnly, false));
        const TOptGrids& g = again->FOptGen.OptGrids;
        EXPECT_EQ(g.LargeursCols.at(1), 40);
        EXPECT_EQ(g.LargeursCols.at(2), 42);
        EXPECT_EQ(g.LargeursCols.at(4), 255);
        EXPECT_EQ(g.LargeursCols.at(27), 66); // 66.5 -> 66
        EXPECT_EQ(g.LargeursCols.at(28), c->FOptGen.OptGrids.LargeursCols.at(28));
        EXPECT_EQ(g.LargeursColsCh.at(1), 60);
        EXPECT_EQ(g.LargeursColsCh.at(18), 77);
        EXPECT_FALSE(c->AffModified());
    }
}

// The records go into the new file while the balancing runs: what it writes
// into the working copy meanwhile is in the saved file, fast or compacting.
TEST_F(ProjectSave, WhatTheBalancingWritesIsInTheSavedFile)
{
    for (const auto& [fast, factor] : {std::pair{true, 0.625f}, std::pair{false, 0.375f}}) {
        SCOPED_TRACE(fast ? "fast" : "compacting");
        // The balancing writes once the copy is over: nothing else makes it go in.
        const TAheadSteps steps;
        auto c = Open();
        ASSERT_TRUE(c);
        ASSERT_GT(c->Circuits().NoItem("C4"), 0);
        c->EquilibrerPhases = [&, factor = factor](TProjectDocument&) {
            EXPECT_TRUE(steps.CopiedWithin(std::chrono::seconds(30)));
            SetC4Use(*c, factor);
            return false;
        };
        ASSERT_TRUE(Save(*c, fast));
        c.reset();
        auto again = Open();
        ASSERT_TRUE(again);
        ExpectProjectLists(*again);
        EXPECT_FLOAT_EQ(C4Use(*again), factor);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

// The copy made ahead writes into the new file from its thread until that
// thread ends, however the save ends: refused after the copy started (the
// project or its file made read-only meanwhile), failed, or saved. The
// copying thread, once it has copied, holds on until someone waits for it,
// and then finds its target still open, the new file still there.
TEST_F(ProjectSave, TheNewFileOutlivesTheThreadThatCopiesIntoItHoweverTheSaveEnds)
{
    const struct {
        const char* label;
        bool fast;
        std::function<void(TMDIChild&)> meanwhile; // during the balancing
        bool saved;
    } cases[] = {
        {"refused: opened read-only meanwhile", true, [](TMDIChild& c) { c.FOnlyRead = true; }, false},
        {"refused: the file made read-only meanwhile", false,
         [this](TMDIChild&) { ::chmod(QFile::encodeName(project.file).constData(), 0444); }, false},
        {"failed: a full disk", true,
         [](TMDIChild&) { platform::SetWriteFailureHook([](const QString&) { return ENOSPC; }); }, false},
        {"saved, fast", true, {}, true},
        {"saved, compacting", false, {}, true},
        {"thrown: a balancing that throws", true,
         [](TMDIChild&) { throw EFerError(QStringLiteral("équilibrage impossible")); }, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.label);
        // The super-user writes any file.
        if (::geteuid() == 0 && std::strstr(k.label, "file made read-only"))
            continue;
        auto c = Open();
        ASSERT_TRUE(c);
        const QByteArray before = ReadAll(project.file);
        bool started = false;
        std::promise<void> waiting;
        std::future<void> waited = waiting.get_future();
        std::optional<bool> targetKept; // set by the copying thread
        SetWorkingCopyAheadHook([&](const char* step, int target) {
            if (std::strcmp(step, "started") == 0) {
                started = true;
            } else if (std::strcmp(step, "waiting") == 0) {
                waiting.set_value();
            } else if (std::strcmp(step, "copied") == 0) {
                struct stat was {}, now {};
                const bool open = ::fstat(target, &was) == 0;
                waited.wait();
                targetKept = open && ::fstat(target, &now) == 0 && now.st_ino == was.st_ino && now.st_nlink > 0;
            }
        });
        const auto clearHooks = [this] {
            SetWorkingCopyAheadHook({});
            platform::SetWriteFailureHook({});
            ::chmod(QFile::encodeName(project.file).constData(), 0644);
        };
        const auto noHooks = qScopeGuard(clearHooks);
        c->EquilibrerPhases = [&](TProjectDocument&) {
            if (k.meanwhile)
                k.meanwhile(*c);
            return false;
        };
        messages.clear();
        if (std::strncmp(k.label, "thrown", 6) == 0)
            EXPECT_THROW(Save(*c, k.fast), EFerError);
        else
            EXPECT_EQ(Save(*c, k.fast), k.saved) << messages.join("\n").toStdString();
        EXPECT_TRUE(started);
        EXPECT_EQ(targetKept, std::optional<bool>(true));
        // No temporary file stays, and a refused or failed save leaves the file as it was.
        for (const QString& n : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            EXPECT_FALSE(n.startsWith('.')) << n.toStdString();
        if (!k.saved) {
            EXPECT_EQ(ReadAll(project.file), before);
        }
        // The window notes its writes for no copy any more, and saves again,
        // its copy made ahead again: none is left that it would note them for.
        clearHooks();
        c->EquilibrerPhases = {};
        c->FOnlyRead = false;
        c->SetAffModified(true);
        SetC4Use(*c, 0.5f);
        bool startedAgain = false;
        SetWorkingCopyAheadHook([&](const char* step, int) { startedAgain |= std::strcmp(step, "started") == 0; });
        EXPECT_TRUE(Save(*c, k.fast)) << messages.join("\n").toStdString();
        SetWorkingCopyAheadHook({});
        EXPECT_TRUE(startedAgain);
        c.reset();
        auto again = Open();
        ASSERT_TRUE(again);
        EXPECT_FLOAT_EQ(C4Use(*again), 0.5f);
    }
}

TEST_F(ProjectSave, AProjectRewrittenUnderANewNameIsNotExported)
{
    TSaveSteps main;
    const TMainWindowServicesScope installed(&main);
    auto c = Open();
    ASSERT_TRUE(c);
    c->FFlag_REWRITEFILE = true;
    ASSERT_TRUE(Save(*c, true, dir.filePath("Other.afr")));
    EXPECT_FALSE(main.calls.contains("export"));
}

// A symbol library chunk that is no database: the configuration's library
// takes its place, the log says so, and the project counts as damaged, so
// that it is saved under a new name and the file stays as it was.
TEST_F(ProjectSave, AnUnreadableSymbolLibraryIsReplacedAndTheProjectCountsAsDamaged)
{
    const QString name = dir.filePath("Abime.afr");
    auto c = OpenWithDamagedChunk(TChunkTag::Bib, QByteArray(4096, 'z'));
    ASSERT_TRUE(c);
    const QString said = messages.join("\n");
    EXPECT_TRUE(said.contains("bibliothèque de symboles") && said.contains("La table est recréée.")) << said.toStdString();
    EXPECT_EQ(c->FVersInitiale, tv_CorruptFile);
    EXPECT_TRUE(c->IsNewFile());
    EXPECT_EQ(ReadAll(c->FWork.bib), ReadAll(dir.filePath("cfg/Pravelo.bib")));
    EXPECT_EQ(ReadAll(name), damaged);
    // Saved, the project carries a readable library again.
    const QString saved = dir.filePath("Repare.afr");
    ASSERT_TRUE(Save(*c, false, saved));
    c.reset();
    messages.clear();
    auto again = Open(saved);
    ASSERT_TRUE(again);
    EXPECT_FALSE(messages.join("\n").contains("La table est recréée.")) << messages.join("\n").toStdString();
    EXPECT_NE(again->FVersInitiale, tv_CorruptFile);
}

// A circuit naming a style the project does not know opens with its kind's
// built-in style, and the project counts as modified; the others keep theirs.
TEST_F(SampleProjectTest, ACircuitNamingAnUnknownStyleOpensWithItsKindsStyleAndTheProjectModified)
{
    doc->SetDocState(tsOperational);
    const int c1 = doc->Circuits().NoItem("C1");
    ASSERT_GT(c1, 0);
    TRecCir rec{};
    doc->Circuits().GetItems(c1, rec);
    const uint8_t kind = rec.DataSais.TypRecepteur;
    rec.DataSais.Style.setText(QStringLiteral("Disparu"));
    doc->Circuits().SetItems(c1, rec);
    TRecCir c2{};
    doc->Circuits().GetItems(doc->Circuits().NoItem("C2"), c2);
    QString inPlace;
    ASSERT_TRUE(doc->WriteFile(inPlace));
    doc.reset();

    doc = std::make_unique<TMDIChild>();
    doc->SetFileName(project);
    EXPECT_TRUE(doc->AffModified());
    // The reading and its style check shared one view of the working copy,
    // which ends with the opening: an undo may cut the copy afterwards.
    EXPECT_FALSE(doc->RecordView().IsOpen());
    TStyleDef styles(doc.get());
    doc->Circuits().GetItems(doc->Circuits().NoItem("C1"), rec);
    EXPECT_EQ(rec.DataSais.Style.text(), styles.TypRecepteur2StyleStd(kind));
    TRecCir again{};
    doc->Circuits().GetItems(doc->Circuits().NoItem("C2"), again);
    EXPECT_EQ(again.DataSais.Style.text(), c2.DataSais.Style.text());
}

// The side files of a project (the "_csf" folder of its working folder).
namespace {

void PutSideFile(TMDIChild& c, const QString& relative, const QByteArray& bytes)
{
    const QString name = c.FWork.csf + QLatin1Char('/') + relative;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(name).path()));
    WriteAll(name, bytes);
}

// More side files than an archive may hold when it is read back.
void PutTooManySideFiles(TMDIChild& c)
{
    ASSERT_TRUE(QDir().mkpath(c.FWork.csf + "/beaucoup"));
    for (int i = 0; i <= platform::TZipLimits{}.maxEntries; ++i)
        WriteAll(c.FWork.csf + QStringLiteral("/beaucoup/%1.txt").arg(i), "x");
}

// The payload of the file's side-file chunk; none when it has none.
std::optional<QByteArray> SideFileChunk(const QByteArray& file)
{
    for (const TChunkInfo& c : ScanChunks(file).met)
        if (c.tag == TChunkTag::Csf)
            return ChunkPayload(file, c);
    return std::nullopt;
}

} // namespace

TEST_F(ProjectSave, TheSideFilesGoIntoTheFileAndComeBackAtTheNextOpening)
{
    for (const bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast" : "compacting");
        const QByteArray content = fast ? "rapide" : "compacte";
        {
            auto c = Open();
            ASSERT_TRUE(c);
            PutSideFile(*c, "plans/a.txt", content);
            c->SetAffModified(true);
            ASSERT_TRUE(Save(*c, fast));
        }
        const auto chunk = SideFileChunk(ReadAll(project.file));
        ASSERT_TRUE(chunk.has_value());
        std::vector<platform::TZipEntry> entries;
        EXPECT_TRUE(platform::ReadZipEntries(*chunk, entries).ok);
        auto again = Open();
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->FCSFInclus);
        EXPECT_EQ(ReadAll(again->FWork.csf + "/plans/a.txt"), content);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

TEST_F(ProjectSave, SideFilesThatCannotBeArchivedFailTheSaveWhichGoesUnderTheNextFreeName)
{
    auto c = Open();
    ASSERT_TRUE(c);
    PutSideFile(*c, "a.txt", "gardé");
    c->SetAffModified(true);
    ASSERT_TRUE(Save(*c, true));
    const QByteArray saved = ReadAll(project.file);
    ASSERT_TRUE(SideFileChunk(saved).has_value());

    PutTooManySideFiles(*c);
    messages.clear();
    c->SetAffModified(true);
    c->FSaveSettings.fastSave = true;
    QString newName;
    c->WriteFile(newName);
    const QString said = messages.join("\n");
    EXPECT_TRUE(said.contains("Erreur d'écriture des fichiers joints de l'affaire.")) << said.toStdString();
    // The good file is not replaced by one without its side files.
    EXPECT_EQ(ReadAll(project.file), saved);
    EXPECT_FALSE(newName.isEmpty());
    EXPECT_NE(QFileInfo(newName).absoluteFilePath(), QFileInfo(project.file).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(newName).isFile());
    c.reset();
    auto again = Open();
    ASSERT_TRUE(again);
    EXPECT_EQ(ReadAll(again->FWork.csf + "/a.txt"), QByteArray("gardé"));
}

TEST_F(ProjectSave, ADamagedSideFileChunkIsSavedBackAsItWasUntilTheFolderHoldsFiles)
{
    const QByteArray garbage = QByteArray("PK\x03\x04", 4) + QByteArray(300, 'z');
    auto c = OpenWithDamagedChunk(TChunkTag::Csf, garbage);
    ASSERT_TRUE(c);
    EXPECT_FALSE(messages.isEmpty()) << "the damaged chunk is said at opening";
    EXPECT_FALSE(c->FCSFInclus);
    const QString name = dir.filePath("Abime.afr");
    for (const bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast" : "compacting");
        c->SetAffModified(true);
        ASSERT_TRUE(Save(*c, fast));
        const auto chunk = SideFileChunk(ReadAll(name));
        ASSERT_TRUE(chunk.has_value());
        EXPECT_EQ(*chunk, garbage);
    }
    // A file put in the side folder: the chunk is the folder's archive again.
    PutSideFile(*c, "nouveau.txt", "nouveau");
    c->SetAffModified(true);
    ASSERT_TRUE(Save(*c, true));
    const auto chunk = SideFileChunk(ReadAll(name));
    ASSERT_TRUE(chunk.has_value());
    std::vector<platform::TZipEntry> entries;
    ASSERT_TRUE(platform::ReadZipEntries(*chunk, entries).ok);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "nouveau.txt");
}

TEST_F(ProjectSave, AProjectCopyCarriesTheSideFilesAndIsNotMadeWhenAChunkFails)
{
    auto c = Open();
    ASSERT_TRUE(c);
    PutSideFile(*c, "a.txt", "copie");
    const QString copy = dir.filePath("copie/Proj.afr");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("copie")));
    ASSERT_TRUE(c->WriteProjectCopy(copy));
    EXPECT_TRUE(SideFileChunk(ReadAll(copy)).has_value());
    {
        auto opened = Open(copy);
        ASSERT_TRUE(opened);
        EXPECT_EQ(ReadAll(opened->FWork.csf + "/a.txt"), QByteArray("copie"));
    }
    ASSERT_TRUE(QFile::remove(copy));
    PutTooManySideFiles(*c);
    messages.clear();
    EXPECT_FALSE(c->WriteProjectCopy(copy));
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_FALSE(messages.isEmpty());
    EXPECT_TRUE(c->ZipAFR(dir.filePath("Proj.afrbk")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Proj.afrbk")));
}
