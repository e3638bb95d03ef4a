// Project window: saving. The new file is built beside its target (fixed
// part and records, from the working copy as it is or rebuilt without free
// slots, then the chunks), read back as the opening reads it while it is
// flushed, the previous target kept as its backup by link or copy, and
// renamed over the target: at every moment the target is the old file or the
// new one, whole, and never one that the opening would refuse.
#include "projectwindow/mdi_child.h"
#include "document/record_write_batch.h"
#include "document/save_output.h"
#include "document/saved_file_check.h"
#include "document/working_copy_ahead.h"
#include "projectwindow/project_log_write.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "circuits/list_indices.h"
#include "document/backup_names.h"
#include "document/project_file_container.h"
#include "document/project_file_layout.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/record_index.h"
#include "document/record_types.h"
#include "records/rec_asi.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "document/save_history.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "services/main_window_services.h"
#include "platform/dialogs/unattended.h"
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sqlite_compaction.h"
#include "platform/zip/zip_archive.h"
#include "platform/version_info.h"
#include "studies/routes/list_chemins.h"
#include "document/recovered_documents.h"
#include "editing/diagram_order.h"
#include "projectwindow/log_dial.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <future>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>
#include <unistd.h>

namespace fer {

namespace {

const QString kWriteError = QStringLiteral("Erreur d'écriture du fichier d'affaire");

QString Code(int n) { return QStringLiteral(" (E%1)").arg(n, 3, 10, QLatin1Char('0')); }

bool WriteAll(QFile& f, const QByteArray& bytes) { return f.write(bytes) == bytes.size(); }

QString LogNotWritten(const QString& side, const QString& why)
{
    return QStringLiteral("le rapport de calcul %1 n'a pas pu être écrit (%2)").arg(QDir::toNativeSeparators(side), why);
}

// What the save of this thread writes into its new file, noted as it goes
// for the file to be read back (none outside a save's writing).
thread_local TSavedFile* tWritten = nullptr;

class TNoteWrites {
public:
    explicit TNoteWrites(TSavedFile& written) : m_before(std::exchange(tWritten, &written)) {}
    ~TNoteWrites() { tWritten = m_before; }
    TNoteWrites(const TNoteWrites&) = delete;
    TNoteWrites& operator=(const TNoteWrites&) = delete;

private:
    TSavedFile* m_before;
};

void AppendChunk(QFile& f, TChunkTag tag, const QByteArray& payload)
{
    if (!f.seek(f.size()))
        throw EFerFile(f.errorString());
    const auto start = static_cast<int32_t>(f.pos());
    TChunkTrailer t{};
    const auto bytes = ChunkTagBytes(tag);
    std::memcpy(t.Tag, bytes.data(), 4);
    t.Value = IsLengthChunk(tag) ? static_cast<int32_t>(payload.size() + sizeof t) : start;
    if (!WriteAll(f, payload) || f.write(reinterpret_cast<const char*>(&t), sizeof t) != qint64(sizeof t))
        throw EFerFile(f.errorString());
    if (tWritten)
        tWritten->chunks.push_back({tag, payload});
}

bool SameName(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

// Why the new file `out` would not open as the save wrote it (empty: it
// would), read back through a map of it by the opening's reader. `flush`,
// when given, runs on a thread meanwhile (a flush waits for the disk, the
// reading for the processor), and has ended when this returns; the reading
// may refuse a file that is then never made the target.
QString ReadBackRefusal(platform::TAtomicFile& out, const TSavedFile& written,
                        const std::function<void()>& flush = {})
{
    if (!out.File().flush())
        return out.WriteErrorText();
    SavedFileWritten(out.TempName(), written);
    std::future<void> flushing;
    if (flush) {
        try {
            flushing = std::async(std::launch::async, flush);
        } catch (const std::system_error&) {
            flushing = std::async(std::launch::deferred, flush); // no thread to be had
        }
    }
    QString why;
    {
        QFile in;
        if (platform::OpenRegularFile(out.TempName(), in, &why)) {
            const qint64 size = in.size();
            const uchar* mapped = size > 0 ? in.map(0, size) : nullptr;
            const QByteArray file =
                mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(size)) : in.readAll();
            if (const QString refused = SavedFileRefusal(file, written); !refused.isEmpty())
                why = QStringLiteral("le fichier écrit ne se relit pas tel qu'il a été écrit (%1)").arg(refused);
        }
    }
    if (flushing.valid())
        flushing.get();
    return why;
}

// The database compacted into a private copy (the project's database stays
// as it is), its bytes; empty when the compaction fails.
QByteArray CompactedCopy(const QString& cfg, const QString& compact)
{
    QByteArray bytes;
    QFile::remove(compact);
    try {
        platform::CompactSqliteDatabase(cfg, compact);
        QFile c(compact);
        if (platform::OpenFile(c, QIODevice::ReadOnly))
            bytes = c.readAll();
    } catch (...) {
        bytes.clear();
    }
    QFile::remove(compact);
    return bytes;
}

} // namespace

bool TMDIChild::IsModified() const { return (IsNewFile() || FAffModified) && !FOnlyRead; }

void TMDIChild::EcritParamImp(QFile& f)
{
    TOptPrintAfr p = FParamImp;
    reinterpret_cast<uint8_t*>(&p)[0] = 1; // every distribution
    AppendChunk(f, TChunkTag::ParamImp, QByteArray(reinterpret_cast<const char*>(&p), sizeof p));
}

void TMDIChild::EcritResultsChem(QFile& f, int fileType)
{
    const QStringList* rows = fileType == 2 ? &FGridCoupes : fileType == 3 ? &FGridItineraires : nullptr;
    if (!rows || rows->isEmpty())
        return;
    QString text;
    for (const QString& row : *rows)
        text += row + QLatin1Char('\r');
    const QByteArray payload(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    AppendChunk(f, fileType == 2 ? TChunkTag::Coupes : TChunkTag::Itineraires, payload);
}

void TMDIChild::EcritSideFile(QFile& f, const QString& fileName, int tag, const QString& missing)
{
    QFile side(fileName);
    if (!platform::OpenFile(side, QIODevice::ReadOnly) || side.size() == 0)
        throw EFerFile(missing);
    AppendChunk(f, static_cast<TChunkTag>(tag), side.readAll());
}

void TMDIChild::StartCfgCompaction()
{
    const QString cfg = FWork.cfg, compact = FWork.folder + QStringLiteral("afrcfg.compact");
    const auto work = [cfg, compact] { return CompactedCopy(cfg, compact); };
    try {
        FCompactedCfg = std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        FCompactedCfg = std::async(std::launch::deferred, work); // no thread to be had: at EcritCfg
    }
}

void TMDIChild::EcritCfg(QFile& f, bool fast)
{
    if (!QFileInfo(FWork.cfg).isFile())
        throw EFerFile(QStringLiteral("Erreur d'écriture du fichier configuration."));
    QByteArray bytes;
    if (!fast) {
        if (!FCompactedCfg.valid())
            StartCfgCompaction();
        bytes = FCompactedCfg.get();
    }
    if (bytes.isEmpty()) {
        QFile c(FWork.cfg);
        if (platform::OpenFile(c, QIODevice::ReadOnly))
            bytes = c.readAll();
    }
    if (bytes.isEmpty())
        throw EFerFile(QStringLiteral("Erreur de lecture du fichier de configuration de l'affaire."));
    AppendChunk(f, TChunkTag::Cfg, bytes);
}

void TMDIChild::EcritCsF(QFile& f)
{
    const QStringList files = QFileInfo(FWork.csf).isDir() ? platform::FolderFiles(FWork.csf) : QStringList();
    if (files.isEmpty()) {
        // A side-file chunk that could not be unpacked at opening goes back as
        // it was, as long as the side-file folder holds nothing new.
        if (!FCsfNonLu.isEmpty())
            AppendChunk(f, TChunkTag::Csf, FCsfNonLu);
        return;
    }
    // The archive is built in memory: a side file that cannot be read, or an
    // archive that cannot be made, fails the chunk.
    QByteArray archive;
    QString error;
    if (!platform::ZipFilesToMemory(FWork.csf, files, archive, &error) || archive.isEmpty())
        throw EFerFile(QStringLiteral("Erreur d'écriture des fichiers joints de l'affaire.") +
                       (error.isEmpty() ? QString() : QLatin1Char('\r') + error));
    AppendChunk(f, TChunkTag::Csf, archive);
}

void TMDIChild::EcritIndexAff(QFile& f)
{
    // The tabs as the window holds them (its strip shows them once events run).
    const QStringList captions = DistribTabCaptions ? DistribTabCaptions() : TabSet1;
    const std::vector<TIndexEntry> entries = BuildRecordIndexEntries(*this, captions);
    AppendChunk(f, TChunkTag::Index, BuildIndexPayload(entries));
    // The opening reads the live records in the index's order.
    if (tWritten) {
        tWritten->records.clear();
        std::ranges::copy_if(entries, std::back_inserter(tWritten->records), [](const TIndexEntry& e) { return !e.free; });
    }
}

bool TMDIChild::CopyWorkingFile(QFile& target, bool fast, QString& error, bool* unchanged, TWorkingCopyAhead* ahead,
                                TSavedFile* written)
{
    if (unchanged)
        *unchanged = false;
    FCopyErrno = 0;
    FIndiceOuverture = FInfos.IndiceG.text().left(5);
    if (FhTmpFileAfr)
        FhTmpFileAfr->flush();
    // The records still kept in memory go to the working copy first: a copy
    // without them is never made.
    if (QString reason; !FlushKeptRecordWrites(FTmpFileName, &reason)) {
        error = QStringLiteral("la copie de travail %1 ne peut pas être écrite : %2")
                    .arg(QDir::toNativeSeparators(FTmpFileName), reason);
        return false;
    }
    // A copy started ahead: once its thread is done and what was written
    // meanwhile copied again, the target holds the working copy whole.
    int64_t prefilled = 0;
    if (ahead) {
        if (ahead->Finish())
            prefilled = ahead->Length();
        else if (target.size() != 0) {
            FCopyErrno = errno;
            error = platform::FileErrorText(FCopyErrno);
            return false;
        }
    }
    QFile source(FTmpFileName);
    if (!platform::OpenFile(source, QIODevice::ReadOnly)) {
        error = QStringLiteral("la copie de travail %1 ne peut pas être lue : %2")
                    .arg(QDir::toNativeSeparators(FTmpFileName), source.errorString());
        return false;
    }
    // The fixed part that goes out, for the new file to be read back against.
    if (written && fast) {
        written->fixedPart.resize(kFixedPartSize);
        if (::pread(source.handle(), written->fixedPart.data(), size_t(kFixedPartSize), 0) != kFixedPartSize)
            written->fixedPart.clear();
    }
    if (fast && prefilled > 0)
        return target.seek(target.size());
    if (fast) {
        // The working copy as it is, copied by the kernel into the target at its
        // current end; the target's own position follows the bytes written under it.
        if (!target.flush() || !target.seek(target.size()) || ::lseek(target.handle(), target.pos(), SEEK_SET) < 0 ||
            !CopyFileContents(source.handle(), target.handle(), true)) {
            FCopyErrno = errno;
            error = platform::FileErrorText(FCopyErrno);
            return false;
        }
        return target.seek(target.size());
    }
    // Compacting: the fixed part as the working copy stores it, then the live
    // records in the lists' order, each with LibreS 0. The working copy is read
    // through a mapping (else whole). Records that follow one another in the
    // working copy as they go out, LibreS already 0 (a file compacted before),
    // are copied by the kernel in runs; the others go out in large blocks.
    const qint64 total = source.size();
    QByteArray whole;
    const char* data = reinterpret_cast<const char*>(total > 0 ? source.map(0, total) : nullptr);
    const bool mapped = data != nullptr;
    if (!mapped) {
        whole = source.readAll();
        data = whole.constData();
    }
    const qint64 length = mapped ? total : whole.size();
    auto writeError = [&] {
        FCopyErrno = errno;
        error = FCopyErrno != 0 ? platform::FileErrorText(FCopyErrno) : target.errorString();
        return false;
    };
    if (length < kFixedPartSize) {
        error = QStringLiteral("la copie de travail %1 est plus courte que l'en-tête d'une affaire")
                    .arg(QDir::toNativeSeparators(FTmpFileName));
        return false;
    }
    if (written) {
        written->fixedPart = QByteArray(data, kFixedPartSize);
        written->records.clear();
    }
    // Where the next record goes in the new file: each follows the one before.
    qint64 outAt = kFixedPartSize;
    auto noteRecord = [&](const char* rec, int32_t size) {
        if (written)
            written->records.push_back({int32_t(outAt), uint8_t(rec[offsetof(TDebRec, tRec)] & 0x7F), false});
        outAt += size;
    };
    errno = 0;
    constexpr qsizetype kBlock = 1 << 20;
    QByteArray block;
    block.reserve(kBlock + 64 * 1024);
    // Each block goes to the disk while the next one is built (the file is flushed at the end).
    auto writeBlock = [&] {
        if (block.isEmpty())
            return true;
        const qint64 start = target.pos();
        if (!WriteAll(target, block) || !target.flush())
            return false;
        platform::StartWriteBack(target.handle(), start, block.size());
        block.clear();
        return true;
    };
    qint64 runStart = 0, runEnd = kFixedPartSize; // the fixed part opens the first run
    auto writeRun = [&] {
        if (runEnd == runStart)
            return true;
        const qint64 at = target.pos();
        // Bytes that go out where the copy made ahead put them are there
        // already: everything written before them lies before them.
        if (at == runStart && runEnd <= prefilled) {
            if (!target.seek(runEnd))
                return false;
            runStart = runEnd;
            return true;
        }
        if (!target.flush() || !CopyFileRange(source.handle(), target.handle(), runStart, at, runEnd - runStart, true) ||
            !target.seek(at + (runEnd - runStart)))
            return false;
        runStart = runEnd;
        return true;
    };
    // The working copy goes out as it stands while every record follows the
    // one before it from the fixed part on, none dropped or freed.
    bool sameLayout = mapped && ListeLibre().Count() == 0;
    for (const TIndexEntry& e : CompactingRecordOrder(*this)) {
        const int32_t size = SizeRec(e.type);
        if (size <= 0 || e.offset < 0 || qint64(e.offset) + size > length) {
            sameLayout = false;
            continue;
        }
        const char* rec = data + e.offset;
        if (!RecordReferenceSet(rec, size, e.type)) {
            sameLayout = false;
            continue;
        }
        int32_t libre = 0;
        std::memcpy(&libre, rec + offsetof(TDebRec, LibreS), sizeof libre);
        if (mapped && libre == 0) {
            if (e.offset != runEnd) {
                sameLayout = false;
                if (!writeBlock() || !writeRun())
                    return writeError();
                runStart = e.offset;
            } else if (!writeBlock()) {
                return writeError();
            }
            runEnd = e.offset + qint64(size);
            noteRecord(rec, size);
            continue;
        }
        sameLayout = false;
        if (!writeRun())
            return writeError();
        runStart = runEnd = -1;
        noteRecord(rec, size);
        const qsizetype at = block.size();
        block.append(rec, size);
        const int32_t zero = 0;
        std::memcpy(block.data() + at + offsetof(TDebRec, LibreS), &zero, sizeof zero);
        if (block.size() >= kBlock && !writeBlock())
            return writeError();
    }
    const bool asItStands = sameLayout && runStart == 0 && runEnd == length;
    if (!writeBlock() || !writeRun())
        return writeError();
    // What the copy made ahead holds after the records that went out goes.
    if (const qint64 end = target.pos(); prefilled > end && (!target.flush() || ::ftruncate(target.handle(), end) != 0))
        return writeError();
    if (unchanged)
        *unchanged = asItStands;
    return true;
}

bool TMDIChild::BackupTargetFile(const QString& target)
{
    if (!QFileInfo::exists(target))
        return true;
    QString error;
    bool ok = true;
    // The window's own file, also when it was opened through a symbolic link
    // and `target` is the file the link leads to: its backup goes beside that.
    const bool ownFile = SameName(target, FFileName) || SameName(target, SavedFileName(FFileName));
    if (ownFile && (FOrigineVersion.Version != FAutentic.Version || FOrigineVersion.Revision != FAutentic.Revision)) {
        const QString name = VersionBackupName(SameName(target, FFileName) ? FFileName : target,
                                               FOrigineVersion.Version, FOrigineVersion.Revision);
        ok = platform::LinkOrCopyFile(target, name, &error);
        if (ok) {
            FOrigineVersion.Version = FAutentic.Version;
            FOrigineVersion.Revision = FAutentic.Revision;
            for (const char* ext : {".sty", ".rap", ".cfg", ".dev"}) {
                const QString side = ProjectSideFile(target, QLatin1String(ext));
                if (QFileInfo(side).isFile() && platform::LinkOrCopyFile(side, ProjectSideFile(name, QLatin1String(ext))))
                    QFile::remove(side);
            }
        }
    } else if (FSaveSettings.incrementalSave) {
        const QString name =
            FSaveSettings.backupOnNewIndice ? IndexBackupName(target, FIndiceOuverture) : NumberedBackupName(target);
        ok = platform::ZipFiles(name, QFileInfo(target).absolutePath(), {target}, &error);
    } else {
        // Beside the target: the commit's flush of the folder, after its
        // rename, takes the backup's name to the disk with it.
        ok = platform::LinkOrCopyFile(target, SimpleBackupName(target, FTypDoc == Doc_Mdl), &error,
                                      platform::TFolderSync::ByCaller);
    }
    if (!ok)
        ShowMessageEx(
            QStringLiteral("Le fichier de sauvegarde de l'affaire %1 ne peut être créé\r(%2)").arg(target, error));
    return ok;
}

void TMDIChild::SaveHistory(int saveType)
{
    if (!FOptGen.OptEnregAfr.SaveHistoryActive || FTypDoc == Doc_Mdl)
        return;
    TSaveHistoryEvent e;
    e.saveType = static_cast<TSaveType>(saveType);
    e.newDocument = FVersInitiale == tv_NewDoc;
    e.origin = FOrigineVersion;
    e.dateCreation = FInfos.DateCreation;
    e.fileName = FFileName;
    e.indiceG = FInfos.IndiceG.text().left(5);
    e.status = FInfos.Status;
    e.exeVersion = QStringLiteral(FERLAN_FILE_VERSION).section(QLatin1Char('.'), 0, 3);
    if (const TMainWindowServices* main = MainWindowServices()) {
        e.userName = main->UserName();
        e.userInitials = main->UserInitials();
    }
    QString error;
    // A database without the table gets no row. The window's own connection to
    // the working copy writes it when open (outside a transaction of its own);
    // else a private one.
    TSaveHistoryWrite how;
    how.workingCopy = true;
    how.tableOptional = true;
    platform::SqlConnection* open = FCfgDb && FCfgDb->isOpen() && !FCfgDb->inTransaction() &&
                                            SameName(FCfgDb->databaseName(), FWork.cfg)
                                        ? FCfgDb.get()
                                        : nullptr;
    if (!(open ? AppendSaveHistory(*open, e, &error, how) : AppendSaveHistory(FWork.cfg, e, &error, how)))
        ShowMessageEx(error);
}

void TMDIChild::SaveChangesInNode()
{
    if (Views.CommitInformationNode)
        Views.CommitInformationNode();
}

void TMDIChild::StoreColumnWidths()
{
    TPreferencesAfr prefs = FOptGen;
    // Widths are whole pixels in a byte, rounded half to even.
    auto store = [](auto& widths, const QList<double>& from, int count) {
        for (int i = 1; i <= count && i <= from.size(); ++i)
            widths.set(i, static_cast<uint8_t>(std::clamp(std::nearbyint(from[i - 1]), 0.0, 255.0)));
    };
    if (Views.CircuitGridColumnWidths)
        store(prefs.OptGrids.LargeursCols, Views.CircuitGridColumnWidths(), 27);
    if (Views.RouteListColumnWidths)
        store(prefs.OptGrids.LargeursColsCh, Views.RouteListColumnWidths(), 18);
    SetOptGen(prefs);
}

bool TMDIChild::WriteFile(QString& newName)
{
    // What the sheet holds of the user's typing goes into the project first.
    CommitPendingEdits();
    TMainWindowServices* main = MainWindowServices();
    bool refreshDiagram = false;
    bool ok = false;
    {
        if (main)
            main->SetBusy(true);
        FSavingFile = true;
        struct TEnd {
            TMDIChild& w;
            TMainWindowServices* main;
            ~TEnd()
            {
                w.FSavingFile = false;
                if (main)
                    main->SetBusy(false);
            }
        } end{*this, main};
        ok = WriteFileSteps(newName, refreshDiagram);
    }
    // Saved under another name, the working copy now belongs to that file.
    if (ok && FWork.IsSet() && QFileInfo(FFileName).isFile())
        RecordWorkingFolderProject(FWork.folder, QFileInfo(FFileName).absoluteFilePath());
    // After the main window stops being busy.
    if (refreshDiagram && Views.UpdateGeneralDiagram)
        Views.UpdateGeneralDiagram();
    return ok;
}

bool TMDIChild::WriteFileSteps(QString& newName, bool& refreshDiagram)
{
    // As the save found it: the reopening after a compacting save reads it anew.
    const bool rewriting = FFlag_REWRITEFILE;
    // The calculation log goes to its file, which is copied beside the target.
    if (TLogDial* log = LogDial()) {
        if (log->FLogName.isEmpty())
            log->FLogName = FWork.rap;
        log->SaveToFile();
    }
    if (Views.InformationsGroupShown && Views.InformationsGroupShown())
        SaveChangesInNode();
    if (Views.FlushDiagramImages) {
        try {
            Views.FlushDiagramImages();
        } catch (const std::exception&) {
        }
    }
    // The working copy starts going into the new file now, on a thread, beside
    // the balancing and the header records written below: their writes are
    // noted and copied again once it is done (CopyWorkingFile). The new file
    // is opened here for it; a save refused below removes it again, its
    // thread ended first (TSaveOutput).
    const QString named = newName.isEmpty() ? FFileName : newName;
    const bool inPlaceTarget = newName.isEmpty() || FFileName.isEmpty() || SameName(newName, FFileName);
    // Why the save may not write `named`: a project opened read-only saved
    // in place, or a file this user may not write (made read-only since it
    // was opened), which is not replaced behind its back.
    const auto refusal = [&]() -> std::optional<QString> {
        if (FOnlyRead && inPlaceTarget)
            return QStringLiteral("l'affaire est ouverte en lecture seule");
        if (!named.isEmpty() && QFileInfo(named).isFile() && !QFileInfo(named).isWritable())
            return QStringLiteral("le fichier est en lecture seule");
        return std::nullopt;
    };
    // Through a symbolic link the save writes the file the link leads to: the
    // link stays, the new file is made and the backup kept beside that file.
    // The link is read once, here: the copy made ahead and the new file are
    // for that file, however the link changes meanwhile.
    const QString savedName = named.isEmpty() ? QString() : SavedFileName(named);
    TSaveOutput output(FWorkingCopyAhead, savedName);
    // Records kept in memory go to the working copy at the save's copy,
    // unnoted: no copy is made ahead of them.
    if (!named.isEmpty() && !FTmpFileName.isEmpty() && !RecordWriteBatchOpen() && !KeptRecordWrites(FTmpFileName) &&
        !refusal()) {
        AwaitWorkingCopy(-1, 0);
        output.StartAhead(FTmpFileName);
    }
    {
        const QScopedValueRollback ignore(FIgnorerAlerte, true);
        EquilAffaire();
    }
    // The balancing reports its unbalanced boards to the log: they go with it.
    if (TLogDial* log = LogDial(); log && log->Changed())
        log->SaveToFile();

    bool fast = FSaveSettings.fastSave;
    FLastSaveFailure = TSaveFailure::None;
    if (const std::optional<QString> refused = refusal()) {
        ReportSaveFailure(named, *refused, TSaveFailure::ReadOnly, true);
        return false;
    }
    // What the window knew of its file's name, given back when the save fails.
    const QString keptAfrName = FInfos.AfrName.text();
    bool saved = false;
    const auto restoreName = qScopeGuard([&] {
        if (saved || FInfos.AfrName.text() == keptAfrName)
            return;
        FInfos.AfrName.setText(keptAfrName);
        EcritInfosAfrProp();
    });
    // Header, information, preferences and options into the working copy.
    EcritVersion();
    QString prev;
    if (!newName.isEmpty()) {
        prev = QFileInfo(FInfos.AfrName.text()).completeBaseName();
        FInfos.AfrName.setText(QFileInfo(newName).absoluteFilePath().left(260));
    }
    if (IsNewFile() || !newName.isEmpty()) {
        const QString name = QFileInfo(named).completeBaseName();
        if (FInfos.Affaire.isEmpty() || FInfos.Affaire.text().compare(prev, Qt::CaseInsensitive) == 0)
            FInfos.Affaire.setText(name.left(40));
    }
    EcritInfosAfrProp();
    StoreColumnWidths();
    FOnlyRead = false;
    EcritConfig();
    if (Views.UpdateAllOptions)
        Views.UpdateAllOptions();
    EcritPref();
    // Saved again under its own name, the project keeps its file's reading.
    const bool sameFile = !IsNewFile() && newName.isEmpty();
    if (IsNewFile() || !newName.isEmpty()) {
        SaveHistory(newName.isEmpty() || IsNewFile() ? sMaj : sNew);
        if (FSaveSettings.askInfos && Views.ShowInfos)
            Views.ShowInfos();
        fast = false;
    } else {
        SaveHistory(sMaj);
    }
    QString target = named;
    if (target.isEmpty())
        return false;
    // From here on the window's views follow the outcome, unless it closes after a success.
    refreshDiagram = true;
    const bool compacting = !fast;
    auto selectLastTab = [&] {
        if (!compacting || SaveBeforeClose)
            return;
        const bool modified = FAffModified;
        SetCurrentDistribution(*this, FOptGen.OptLastUse.LastTabName.text().toUpper());
        FAffModified = modified;
    };
    target = QFileInfo(target).absoluteFilePath();
    QString written = savedName;

    // A compacting save compacts the configuration database while it copies the
    // records; however the save ends, the compaction has ended before it.
    if (!fast && QFileInfo(FWork.cfg).isFile())
        StartCfgCompaction();
    const auto endCompaction = qScopeGuard([this] {
        if (FCompactedCfg.valid())
            FCompactedCfg.get();
    });
    const bool existed = QFileInfo::exists(target);
    // A failed write leaves no file under the target's name (the temporary
    // one goes with `output`) and the existing file as it was.
    const auto writeFailed = [&](const QString& reason, int code) {
        const QString folder = QFileInfo(written).absolutePath();
        const bool folderGone = code == ENOENT && !QFileInfo(folder).isDir();
        ReportSaveFailure(target,
                          folderGone ? QStringLiteral("le dossier %1 n'existe plus").arg(QDir::toNativeSeparators(folder))
                                     : reason,
                          folderGone ? TSaveFailure::FolderGone : TSaveFailure::WriteFailed, existed);
        return false;
    };
    if (!output.Open())
        return writeFailed(output.File().ErrorText(), output.File().ErrorCode());
    platform::TAtomicFile& out = output.File();
    QString error;
    bool sameLayout = false;
    // What goes into the new file, for it to be read back before it replaces anything.
    TSavedFile content;
    if (!CopyWorkingFile(out.File(), fast, error, &sameLayout, output.TakeAhead(), &content) || !out.File().flush())
        return writeFailed(error.isEmpty() ? kWriteError + Code(1) : error, FCopyErrno);
    content.areaEnd = out.File().size();
    // Chunks: each failure is reported and the next chunk still written.
    bool chunksOk = true;
    const TDocState state = FDocState;
    FDocState = tsStoring;
    SetFileAfr(&out.File());
    // A chunk that the disk refused fails the whole save (told once, below);
    // a side file that cannot be read is told and the save goes on.
    bool writeRefused = false;
    auto chunk = [&](int code, const std::function<void()>& write) {
        if (writeRefused)
            return;
        try {
            write();
        } catch (const EFerFile& e) {
            chunksOk = false;
            if (out.WriteFailed() || out.File().error() == QFileDevice::WriteError) {
                writeRefused = true;
                return;
            }
            ShowMessageEx(code >= 3 && code <= 6
                              ? QStringLiteral("%1: %2").arg(QFileInfo(target).fileName(), QString::fromUtf8(e.what()))
                              : QString::fromUtf8(e.what()) + QLatin1Char('\r') + kWriteError + Code(code));
        } catch (const std::exception& e) {
            chunksOk = false;
            ShowMessageEx(QString::fromUtf8(e.what()) + QLatin1Char('\r') + kWriteError + Code(10));
        }
    };
    {
        const TNoteWrites noteChunks(content);
        WriteChunks(out.File(), fast, {2, 10, 3, 4, 5, 7, 8}, chunk, [&] {
            if (FVersInitiale != tv_FileRecup)
                CopieExternalFile(newName);
        });
    }
    SetFileAfr(nullptr);
    FDocState = state;
    if (writeRefused)
        return writeFailed(out.WriteErrorText(), out.ErrorCode() != 0 ? out.ErrorCode() : FCopyErrno);

    if (!chunksOk && QFileInfo::exists(target)) {
        // An existing good file is not replaced by an incomplete one: the new
        // one takes the next free name beside the file it was to replace.
        written = NextFreeTargetName(written);
        out.SetTarget(written);
        target = newName = written;
    }
    // The calculation log's new content is made ready beside the file (its
    // folder's lock held until it is renamed), to go to the disk with it.
    TLogBesideWrite log;
    if (const QString why = PrepareProjectLogBeside(written, log); !why.isEmpty())
        return writeFailed(why, 0);
    // The new file reads back as the opening will read it, while it and the
    // log go to the disk, before anything else is done: a file that would not
    // is never made the target, and the project stays open as it was,
    // modified. Both are on disk before the backup is made; the folder is
    // then flushed once, after the project's rename, for the backup's name,
    // the log's and the project's.
    bool fileFlushed = false;
    QString logUnflushed;
    if (const QString why = ReadBackRefusal(out, content, [&] {
            fileFlushed = out.Sync();
            if (fileFlushed && log.Ready())
                logUnflushed = log.Sync();
        });
        !why.isEmpty())
        return writeFailed(why, 0);
    if (!fileFlushed)
        return writeFailed(out.ErrorText(), out.ErrorCode());
    if (!logUnflushed.isEmpty())
        return writeFailed(LogNotWritten(ProjectSideFile(written, QStringLiteral(".rap")), logUnflushed), 0);
    if (!BackupTargetFile(written))
        return false;
    // The calculation log replaces the old one before the file does (after
    // the backup, which keeps an older version's log under its name): a
    // project saved without the lines of its calculation would pass for one
    // whose log tells it. Its name goes to the disk with the project's, by
    // the commit's flush of the folder they share.
    if (const QString why = CommitProjectLogBeside(written, log, platform::TFolderSync::ByCaller); !why.isEmpty())
        return writeFailed(why, 0);
    // The lock of the open file is released for the rename and taken again on the new file.
    const bool inPlace = SameName(target, FFileName);
    if (inPlace)
        FFileLock.Unlock();
    if (!out.Commit()) {
        if (inPlace)
            LockProjectFile();
        return writeFailed(out.ErrorText(), out.ErrorCode());
    }
    saved = true;

    if (!newName.isEmpty())
        FFileName = target;
    FFileLock.Unlock();
    LockProjectFile();
    if (FProjectUndo)
        FProjectUndo->Journal().ClearUndo();
    FAffModified = false;
    FVersInitiale = tv_Ferlan5;
    FTypDoc = FFileName.endsWith(QStringLiteral(".mdl"), Qt::CaseInsensitive) ? Doc_Mdl : Doc_Afr;
    if (!fast)
        FAffaireInstallee = false;
    bool reopened = true;
    // A compacted file that holds the records where the working copy holds them
    // reads back into what the window has: it is not read again.
    const bool readBack = !sameFile || !sameLayout || FOrigineVersion.Version != FAutentic.Version ||
                          FOrigineVersion.Revision != FAutentic.Revision || FOrigineVersion.Indice != FAutentic.Indice;
    if (!fast && !SaveBeforeClose && readBack) {
        FReopen = FNePasExecuterImport = true;
        try {
            reopened = ReopenFrom(FFileName);
        } catch (...) {
            FReopen = FNePasExecuterImport = false;
            throw;
        }
        FReopen = FNePasExecuterImport = false;
    } else {
        FDocState = tsOperational;
        OpenAff();
    }
    if (!rewriting) {
        if (TMainWindowServices* main = MainWindowServices())
            main->ExportAuto(*this);
    }
    FDocState = tsOperational;
    selectLastTab();
    refreshDiagram = !SaveBeforeClose;
    return reopened;
}

void TMDIChild::WriteChunks(QFile& f, bool fast, const TChunkCodes& codes, const TChunkStep& chunk,
                            const std::function<void()>& beforeCfg)
{
    chunk(codes.params, [&] { EcritParamImp(f); });
    chunk(codes.routes, [&] { EcritResultsChem(f, 2); });
    chunk(codes.routes, [&] { EcritResultsChem(f, 3); });
    chunk(codes.bib, [&] {
        EcritSideFile(f, FWork.bib, int(TChunkTag::Bib),
                      QStringLiteral("La bibliothèque de symboles de l'affaire n'a pas été trouvée."));
    });
    chunk(codes.sty, [&] {
        EcritSideFile(f, FWork.sty, int(TChunkTag::Sty),
                      QStringLiteral("La bibliothèque de styles de l'affaire n'a pas été trouvée."));
    });
    chunk(codes.cfg, [&] {
        if (beforeCfg)
            beforeCfg();
        EcritCfg(f, fast);
    });
    chunk(codes.csf, [&] { EcritCsF(f); });
    if (fast)
        chunk(codes.index, [&] { EcritIndexAff(f); });
}

QString TMDIChild::WriteProjectLogBeside(const QString& projectFile, platform::TFolderSync folderSync)
{
    TLogBesideWrite write;
    if (QString why = PrepareProjectLogBeside(projectFile, write); !why.isEmpty() || !write.Pending())
        return why;
    return CommitProjectLogBeside(projectFile, write, folderSync);
}

QString TMDIChild::PrepareProjectLogBeside(const QString& projectFile, TLogBesideWrite& write)
{
    const QString side = ProjectSideFile(projectFile, QStringLiteral(".rap"));
    // Left as it was at the opening, and told then.
    if (!FLogKeptAside.isEmpty() && SameName(side, FLogKeptAside))
        return QString();
    // Lines the working folder's file could not take would be missing beside the project.
    if (const TLogDial* log = LogDial(); log && log->Changed() && log->FLogName == FWork.rap)
        return LogNotWritten(side, QStringLiteral("le dossier de travail %1 a refusé ses lignes")
                                       .arg(QDir::toNativeSeparators(FWork.folder)));
    if (!QFileInfo(FWork.rap).isFile())
        return QString();
    // Another run's lines written there since the opening are kept, this run's after them.
    if (const QString error = write.Prepare(FWork.rap, side, FLogTaken, nullptr); !error.isEmpty())
        return LogNotWritten(side, error);
    return QString();
}

QString TMDIChild::CommitProjectLogBeside(const QString& projectFile, TLogBesideWrite& write,
                                          platform::TFolderSync folderSync)
{
    if (!write.Pending())
        return QString();
    if (const QString error = write.Commit(folderSync); !error.isEmpty())
        return LogNotWritten(ProjectSideFile(projectFile, QStringLiteral(".rap")), error);
    if (TLogDial* log = LogDial(); write.Joined() && log && log->FLogName == FWork.rap)
        log->RefreshLog();
    return QString();
}

void TMDIChild::ReportSaveFailure(const QString& target, const QString& reason, TSaveFailure failure, bool existed)
{
    FLastSaveFailure = failure;
    const QString name = target.isEmpty() ? FFileName : target;
    QString text = QStringLiteral("L'affaire ne peut pas être enregistrée sous %1 : %2.")
                       .arg(QDir::toNativeSeparators(QFileInfo(name).absoluteFilePath()), reason);
    if (failure == TSaveFailure::WriteFailed || failure == TSaveFailure::FolderGone)
        text += existed ? QStringLiteral("\rLe fichier existant est conservé tel qu'il était.")
                        : QStringLiteral("\rAucun fichier n'a été créé sous ce nom.");
    text += QStringLiteral("\rL'affaire reste ouverte telle quelle.");
    // A run without a user says why its save failed; nobody would choose another name.
    if (platform::Unattended::active()) {
        FSaveAsWanted = false;
        MessageDlgEx(text, mtWarning, btn(mbOK), 0, HostWidget());
        return;
    }
    FSaveAsWanted = MessageDlgEx(text + QStringLiteral("\rVoulez-vous l'enregistrer sous un autre nom ou à un autre "
                                                       "endroit (Enregistrer sous) ?"),
                                 mtWarning, mbYes | mbNo, 0, HostWidget()) == mrYes;
}

bool TMDIChild::WriteProjectCopy(const QString& target)
{
    EcritInfosAfrProp();
    EcritConfig();
    if (Views.UpdateAllOptions)
        Views.UpdateAllOptions();
    EcritPref();
    const bool fast = FSaveSettings.fastSave;
    const QString keepIndice = FIndiceOuverture;
    platform::TAtomicFile out(target);
    QString error;
    bool ok = out.Open();
    if (!ok)
        error = QStringLiteral("%1: %2").arg(target, out.ErrorText());
    TSavedFile content;
    if (ok && (!CopyWorkingFile(out.File(), fast, error, nullptr, nullptr, &content) || !out.File().flush()))
        ok = false;
    content.areaEnd = ok ? out.File().size() : 0;
    FIndiceOuverture = keepIndice;
    if (!ok) {
        ShowMessageEx(error.isEmpty() ? kWriteError + Code(19) : error);
        return false;
    }
    const TDocState state = FDocState;
    FDocState = tsStoring;
    SetFileAfr(&out.File());
    // Each failure is reported; a copy with a failed chunk is not made.
    bool chunksOk = true;
    auto chunk = [&](int code, const std::function<void()>& write) {
        try {
            write();
        } catch (const EFerFile& e) {
            chunksOk = false;
            ShowMessageEx(QStringLiteral("%1: %2").arg(target, QString::fromUtf8(e.what())));
        } catch (const std::exception&) {
            chunksOk = false;
            ShowMessageEx(kWriteError + Code(code));
        }
    };
    {
        const TNoteWrites noteChunks(content);
        WriteChunks(out.File(), fast, {12, 12, 13, 14, 15, 17, 18}, chunk);
    }
    SetFileAfr(nullptr);
    FDocState = state;
    if (!chunksOk)
        return false;
    if (const QString why = ReadBackRefusal(out, content); !why.isEmpty()) {
        ShowMessageEx(QStringLiteral("%1: %2").arg(target, why));
        return false;
    }
    if (!out.Commit()) {
        ShowMessageEx(QStringLiteral("%1: %2").arg(target, out.ErrorText()));
        return false;
    }
    return true;
}

} // namespace fer
