#include "projectwindow/mdi_child.h"
#include "arcflash/arc_flash_study.h"
#include "sizing/clearing_time.h"
#include "projectwindow/terminal_block_list.h"
#include "projectwindow/circuit_sheet_install.h"
#include "projectwindow/working_copy_scope.h"
#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>
#include "compare/export_rec.h"
#include "symbols/base_dao.h"
#include "symbols/symbol_line_host.h"
#include "symbols/symbols.h"
#include "platform/files/open_file.h"
#include "platform/sql/sql_connection.h"
#include "catalogues/catalogue_connection.h"

#include "calculation/c_amont.h"
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "circuits/list_indices.h"
#include "helpers/message_dialogs.h"
#include "projectwindow/log_dial.h"
#include "studies/routes/list_chemins.h"
#include "records/file_version.h"
#include "document/project_file_layout.h"
#include "document/project_window_routines.h"
#include "document/record_keys.h"
#include "document/record_write_batch.h"
#include "document/record_types.h"
#include "document/undo_journal.h"
#include "document/upstream_circuits.h"
#include "document/working_copy_ahead.h"
#include "document/working_copy_fill.h"
#include "projectwindow/project_undo.h"
#include "editing/new_circuit_polarity.h"
#include "projectwindow/edit_install.h"
#include "projectwindow/studies_install.h"
#include "projectwindow/launch_pad_drop.h"
#include "editing/recalc_marks.h"
#include "sources/source.h"
#include "records/rec_cir.h"
#include "helpers/language_module.h"
#include "services/app_language.h"
#include "platform/rtl/date_time.h"

#include <QDir>
#include <QMenu>
#include <cstddef>
#include <cstring>

namespace fer {

namespace {

// The records kept in memory went to the working copy: its counters follow;
// or they could not: the user is told that they are kept and why.
void keptWritesFlushed(TMDIChild& w, bool written, const QString& error)
{
    if (written) {
        w.EcritInfosAfr();
        return;
    }
    MessageDlgEx(QStringLiteral("Ecriture impossible dans la copie de travail %1 : %2\rLes enregistrements non écrits "
                                "sont gardés ; ils seront écrits à la prochaine écriture ou à l'enregistrement.")
                     .arg(QDir::toNativeSeparators(w.TmpFileName()), error),
                 mtError, btn(mbOK), 0, w.HostWidget());
}

// Gives the journal `size` bytes of a record as they stand, read over the
// file with the writes kept in memory (through the window's view of the
// working copy when it has one), without writing them to the file; a
// journal that takes bytes from a file only is given them through an
// anonymous file in memory when `throughFile`. Returns the count loaded, -1
// when the bytes could not be given that way.
int32_t LoadRecordAsItStands(TMDIChild& doc, TUndoRecorder& undo, int32_t position, int32_t size, bool throughFile)
{
    thread_local QByteArray bytes;
    if (bytes.size() < size)
        bytes.resize(size);
    if (!doc.ReadAff(bytes.data(), size, position))
        return -1;
    const int32_t loaded = undo.LoadBufUndo(bytes.constData(), size);
    if (loaded == size || !throughFile)
        return loaded == size ? loaded : -1;
    QFile memory;
    if (!platform::OpenMemoryFile(memory, "record-as-it-stands"))
        return -1;
    if (memory.write(bytes.constData(), size) != size || !memory.seek(0))
        return -1;
    return undo.ChargeBufUndo(memory, size);
}

// Whether the project's journal holds the record at `position` as it was
// before the open action already (see TFerUndo::RewriteJournaled).
bool RewriteJournaled(const TUndoRecorder& undo, int32_t position, int32_t size, uint16_t typUndo)
{
    const auto* journal = dynamic_cast<const TFerUndo*>(&undo);
    return journal && journal->RewriteJournaled(position, size, typUndo);
}

} // namespace

TMDIChild::TMDIChild(QObject* parent) : TProjectDocument(parent)
{
    FCircuits = std::make_unique<TListCircuits>(this, false);
    FCircuitsAsso = std::make_unique<TListCircuits>(this, true);
    FTableaux = std::make_unique<TListTableaux>(this);
    FKanaPrefs = std::make_unique<TListKanaPrefs>(this);
    FChemins = std::make_unique<TListChemins>(this);
    FIndices = std::make_unique<TListIndices>(this);
    FAsiList = std::make_unique<TListASI>(this);
    FRecLibre = std::make_unique<TListLibre>(this);
    FRecLibre->OnGetFileSize = [this] { return AfrFileSize(); };
    // The arc-flash study reads the clearing times of the sizing.
    ArcFlashServices().GetTempsCoupureArc = [](TProjectDocument& doc, const TRecCir& rec, double current,
                                               double& seconds) {
        return GetTempsCoupureArc(doc, rec, kTempsProtCircuit, false, current, seconds);
    };
    // A new window's print parameters (a project file's own replace them):
    // every distribution, document kind 2, no folder per board, the interface
    // language, today's date.
    FParamImp.bDistri_Toutes = true;
    FParamImp.TypeDoc = 2;
    FParamImp.DossierParTableau = false;
    FParamImp.LangueImp = LanguageExtToLocale(AppLanguage);
    FParamImp.DateDoc = platform::Now();
    // The phases are to be balanced.
    SetaEquilibrer(true);
    // A new circuit's conductors follow its upstream distribution.
    EditServices.AffectPolNwCir = [this](TRecCir& polCir, TPhase phAm, uint8_t regNe, bool trBTBTAm, bool penAm) {
        TNormalSupplyKind normale;
        if (FNormale) {
            normale.NatSource = FNormale->FData.NatSource;
            normale.WithPtMilieuDC = FNormale->FData.WithPtMilieuDC;
            normale.Schema = FNormale->FData.Schema;
        }
        fer::AffectPolNwCir(polCir, phAm, regNe, trBTBTAm, penAm, normale);
    };
    EditServices.AffectPolCirAvalJdB = [this](int jdbAm, TPhase& phAm, bool& penAm) {
        TRecCir feeder{};
        if (LitCir(jdbAm, feeder))
            PolariteJdbAval(feeder.DataSais.CabContenu, phAm, penAm);
    };
    EditServices.ComposeNouveauCircuit = [this](QMenu& menuItem, const std::function<void(int)>& click) {
        ComposeNouveauCircuit(menuItem, click);
    };
    EditServices.UpdateBlocCirBeforePaste = [this](TCirArray& block) { UpdateBlocCirBeforePaste(block); };
    InsertSchType = [this](int blocIndex) { DoInsertSchType(*this, blocIndex); };
    InstallEditing(*this);
    InstallCircuitSheet(*this);
    InstallStudies(*this);
}

TSourceData* TMDIChild::SourceNormale() const { return FNormale.get(); }

TSourceData* TMDIChild::SourceSecours() const { return FSecours.get(); }

TMDIChild::~TMDIChild()
{
    ReleaseTmpFiles();
    ReleaseArchiveFolder();
    // The program-wide record dump goes with any project window that closes.
    ReleaseExportRec(this);
}

TAfrListItems* TMDIChild::CircuitList() { return FCircuits.get(); }

bool TMDIChild::OpenAff()
{
    if (AffIsOpen())
        return true;
    if (FTmpFileName.isEmpty() || !QFile::exists(FTmpFileName))
        return false;
    auto file = std::make_unique<QFile>(FTmpFileName);
    // Records are read and written whole at their offsets: no buffer in between.
    if (!platform::OpenFile(*file, QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    FhTmpFileAfr = std::move(file);
    return true;
}

void TMDIChild::FClose()
{
    if (FhTmpFileAfr)
        FhTmpFileAfr->close();
    FhTmpFileAfr.reset();
}

void TMDIChild::AwaitWorkingCopy(int64_t offset, int64_t size)
{
    if (FWorkingCopyFill && (offset < 0 || offset + size > kFixedPartSize)) {
        FWorkingCopyFill->Wait();
        // An opening reads on through a view of the now whole copy.
        if (FOpening && !FRecordView.IsOpen())
            FRecordView.Open(FTmpFileName);
    }
}

void TMDIChild::BeginRecordReads()
{
    if (FRecordReads++ > 0 || FRecordView.IsOpen() || FTmpFileName.isEmpty())
        return;
    AwaitWorkingCopy(-1, 0);
    // Written records show in the view at once (a shared mapping of the same
    // file); those appended after it was made are read from the file.
    FRecordReadsView = FRecordView.Open(FTmpFileName);
}

void TMDIChild::EndRecordReads()
{
    if (FRecordReads == 0 || --FRecordReads > 0)
        return;
    if (FRecordReadsView)
        FRecordView.Close();
    FRecordReadsView = false;
}

bool TMDIChild::ReadAff(void* rec, int32_t size, int32_t fSeek)
{
    if (!rec || size <= 0)
        return false;
    // Records of a working copy still being filled read as the file holds them.
    if (FWorkingCopyFill && FWorkingCopyFill->CopiesFromSource(fSeek, size) && FSourceView.Read(rec, size, fSeek))
        return true;
    AwaitWorkingCopy(fSeek, size);
    // Records written and still kept in memory read as written.
    const TKeptRecordWrites* kept = KeptRecordWrites(FTmpFileName);
    // A record written since: the kept bytes are all of it.
    if (kept && fSeek >= 0 && kept->Buffer.CopyCovered(rec, fSeek, size))
        return true;
    if (fSeek >= 0 && FRecordView.Read(rec, size, fSeek)) {
        if (kept)
            kept->Buffer.Overlay(rec, fSeek, size);
        return true;
    }
    const bool wasOpen = AffIsOpen();
    if (!wasOpen && !OpenAff())
        return false;
    // One positioned read (the working copy is opened without a buffer).
    ssize_t n = -1;
    if (fSeek >= 0) {
        do
            n = ::pread(FhTmpFileAfr->handle(), rec, size_t(size), fSeek);
        while (n < 0 && errno == EINTR);
    }
    bool ok = n == size;
    // What was not read reads as zeros.
    const size_t done = n > 0 ? size_t(n) : 0;
    std::memset(static_cast<char*>(rec) + done, 0, size_t(size) - done);
    if (kept && fSeek >= 0) {
        kept->Buffer.Overlay(rec, fSeek, size);
        ok = ok || fSeek + size <= kept->Size;
    }
    if (!wasOpen)
        FClose();
    return ok;
}

int32_t TMDIChild::AfrFileSize()
{
    AwaitWorkingCopy(-1, 0);
    if (const TKeptRecordWrites* kept = KeptRecordWrites(FTmpFileName))
        return static_cast<int32_t>(kept->Size);
    if (AffIsOpen())
        return static_cast<int32_t>(FhTmpFileAfr->size());
    const QFileInfo info(FTmpFileName);
    return info.exists() ? static_cast<int32_t>(info.size()) : 0;
}

bool TMDIChild::IsOlderFileVersion() const
{
    const auto v = std::make_tuple(FAutentic.Version, FAutentic.Revision, FAutentic.Indice);
    return v < std::make_tuple(kFileVersion, kFileRevision, kFileIndice);
}

void TMDIChild::TraceWrite(const void* rec, int32_t size, int32_t fSeek)
{
    const auto tRec = size > 8 ? static_cast<const uint8_t*>(rec)[8] : uint8_t{0};
    QString label;
    TypeRecName(tRec, label);
    const QString ref = size >= SizeRec(tRec) ? RecordTraceRef(rec, tRec) : QString();
    const QString body = label + QLatin1Char(' ') + ref;
    const QString head = QStringLiteral("Ecriture : ");
    const QString line = tRec == kRecChem ? TraceRef(head, body, 30, QLatin1Char(' ')) : TraceRef(head, body);
    Warning(line, QString::number(fSeek), 0, mtTrace);
}

void TMDIChild::NoteUpstreamWrite(const void* rec, int32_t size, int32_t fSeek, uint16_t typUndo)
{
    // An end circuit written over an end circuit changes nothing upstream of
    // another circuit; a feeder, a busbar circuit, a circuit that was one, or
    // any distribution, UPS or supply record does.
    const bool circuit = typUndo == kUndoCir || typUndo == kUndoNewCir || typUndo == kUndoCirAss || typUndo == kUndoNewCirAss;
    if (circuit && size == int32_t(sizeof(TRecCir))) {
        const TUpstreamKeys written = UpstreamKeysOfBytes(rec);
        // The record it replaces, read as it stands (only the span of its three
        // fields) when the written one alone does not already decide; one that
        // cannot be read (a new record's slot among them) counts as upstream.
        constexpr int32_t first = int32_t(offsetof(TRecCir, DataSais) + offsetof(TCirDataSais, TypRecepteur));
        constexpr int32_t last = int32_t(offsetof(TRecCir, CtrlX2) + offsetof(TCirCtrlX2, JdBAval) + sizeof(char16_t));
        static_assert(offsetof(TRecCir, CtrlX2) + offsetof(TCirCtrlX2, RepAval) + sizeof(char16_t) <= size_t(last));
        char replaced[sizeof(TRecCir)] = {};
        if (!IsUpstreamCircuit(written) && fSeek >= kFixedPartSize && FDocState != tsStoring &&
            ReadAff(replaced + first, last - first, fSeek + first)) {
            const TUpstreamKeys was = UpstreamKeysOfBytes(replaced);
            if (!CircuitWriteIsUpstream(written, &was))
                return;
        }
    }
    UpstreamChanged();
}

int32_t TMDIChild::WriteAff(const void* rec, int32_t size, int32_t fSeek, uint16_t typUndo)
{
    if (!rec || size <= 0)
        return 0;
    NoteUpstreamWrite(rec, size, fSeek, typUndo);
    AwaitWorkingCopy(-1, 0);
    // 1. Target: the file being saved during a save, else the working copy.
    const bool storing = FDocState == tsStoring;
    QFile* file = storing ? FhFileAfr : nullptr;
    bool openedHere = false;
    if (!storing) {
        openedHere = !AffIsOpen();
        if (!OpenAff())
            return 0;
        file = FhTmpFileAfr.get();
    }
    auto closeTarget = [&] {
        if (openedHere)
            FClose();
    };
    if (!file || !file->isOpen()) {
        closeTarget();
        return 0;
    }
    // While a batch is open (and after a flush of its records failed, until
    // one succeeds) the records are kept in memory, the file's size as they
    // make it; the first write after a failed flush tries it again, and so
    // does the first once a batch that bounds what it keeps holds more.
    TKeptRecordWrites* kept = storing ? nullptr : KeptRecordWrites(FTmpFileName);
    if (kept && (!RecordWriteBatchOpen() || RecordWriteBatchFull(*kept)) && FlushKeptRecordWrites(FTmpFileName))
        kept = nullptr;
    if (!storing && !kept && RecordWriteBatchOpen()) {
        kept = &KeepRecordWrites(FTmpFileName, file->size());
        kept->Flushed = [this](bool written, const QString& error) { keptWritesFlushed(*this, written, error); };
    }
    // 2-5. Position.
    const auto fileSize = static_cast<int32_t>(kept ? kept->Size : file->size());
    int32_t position = fSeek;
    if (IsItemWriteUndoType(typUndo)) {
        if (FInDebug)
            TraceWrite(rec, size, fSeek);
        const auto tRec = size > 8 ? static_cast<const uint8_t*>(rec)[8] : uint8_t{0};
        // A record must fill its slot exactly: a longer write would run into
        // the next record, a shorter one would leave the old tail behind.
        if (!IsItemRecordType(tRec) || size != SizeRec(tRec)) {
            MessageDlgEx(QStringLiteral("Erreur sur le type d'enregistrement"), mtWarning, btn(mbOK), 0, HostWidget());
            closeTarget();
            return 0;
        }
        if (fSeek < kFixedPartSize || fSeek > fileSize) {
            MessageDlgEx(QStringLiteral("Erreur de flux"), mtError, btn(mbOK), 0, HostWidget());
            position = fileSize;
        }
    } else if (fSeek < 0 || fSeek > fileSize) {
        position = fileSize;
    }
    position = std::min(position, fileSize);
    // 6. Journal (a record the open action journaled already is not again).
    if (FFerUndo && FFerUndo->UndoActif(typUndo) && !RewriteJournaled(*FFerUndo, position, size, typUndo)) {
        uint16_t entryType = typUndo;
        int32_t expected = size;
        if (typUndo == kUndoLibre && FFerUndo->ItemToDel().Item != 0 && size > 8)
            expected = SizeRec(static_cast<const uint8_t*>(rec)[8]);
        // The record's bytes as they stand are journaled: those kept are read
        // over the file's and stay kept; when they cannot be read so, they go
        // to the file first and are read from there.
        const bool holdsKept = kept && position != fileSize && kept->Buffer.Holds(position, expected);
        // A record that is only in the file is read as the reads go (through
        // the view of the working copy when open), not by a read of its own.
        int32_t loaded = position != fileSize ? LoadRecordAsItStands(*this, *FFerUndo, position, expected, holdsKept) : -1;
        if (!holdsKept && loaded != expected)
            loaded = -1;
        if (holdsKept && loaded != expected) {
            loaded = -1;
            if (FlushKeptRecordWrites(FTmpFileName)) {
                kept = &KeepRecordWrites(FTmpFileName, file->size());
                kept->Flushed = [this](bool written, const QString& error) { keptWritesFlushed(*this, written, error); };
            } else {
                kept = KeptRecordWrites(FTmpFileName);
            }
        }
        bool agree = false;
        if (loaded < 0 && position == fileSize) {
            expected = FFerUndo->ComputeNewRec(entryType, true, rec);
            agree = expected > 0;
        } else {
            if (loaded < 0 && file->seek(position))
                loaded = FFerUndo->ChargeBufUndo(*file, expected);
            agree = loaded == expected;
            if (agree && IsItemWriteUndoType(typUndo) && GetAndClearNouveau(rec, typUndo))
                expected = FFerUndo->ComputeNewRec(entryType, false, rec);
        }
        if (agree)
            FFerUndo->WriteUndoEntry(expected, entryType, position);
        else
            FFerUndo->EscapeUndo();
    }
    // The "new" mark of a record serves its first write only, journaled or not:
    // a record made outside an undo action is no creation of a later action
    // (undoing that action would delete a record that it did not make). Only an
    // item write is known to hold a whole record to read keys from.
    if (IsItemWriteUndoType(typUndo))
        GetAndClearNouveau(rec, typUndo);
    // 7-9. Write.
    int32_t written = 0;
    if (FWorkingCopyAhead && !storing)
        FWorkingCopyAhead->NoteWrite(position, size);
    if (kept) {
        kept->Buffer.Keep(position, rec, size);
        kept->Size = std::max<int64_t>(kept->Size, int64_t(position) + size);
        written = size;
    } else if (file->seek(position)) {
        const qint64 n = file->write(static_cast<const char*>(rec), size);
        written = n < 0 ? -1 : static_cast<int32_t>(n);
        if (!file->flush() && written > 0)
            written = 0;
    }
    // A document being built or read carries no modified mark.
    if (written > 0 && FDocState != tsInitialize)
        FAffModified = true;
    closeTarget();
    // 10. Counters of the information record (written once after the kept records).
    if (FDocState != tsInitialize && FDocState != tsCreateNew && !(typUndo >= kUndoCertify && typUndo <= kUndoOptCalc)) {
        if (kept)
            kept->InfosAfter = true;
        else
            EcritInfosAfr();
    }
    return written;
}

TAfrListItems* TMDIChild::ListOfUndoType(uint16_t typUndo) const
{
    switch (typUndo) {
    case kUndoCir:
    case kUndoNewCir: return FCircuits.get();
    case kUndoCirAss:
    case kUndoNewCirAss: return FCircuitsAsso.get();
    case kUndoTab:
    case kUndoNewTab: return FTableaux.get();
    case kUndoKan:
    case kUndoNewKan: return FKanaPrefs.get();
    case kUndoChem:
    case kUndoNewChem: return FChemins.get();
    case kUndoIndice:
    case kUndoNewIndice: return FIndices.get();
    case kUndoASI:
    case kUndoNewASI: return FAsiList.get();
    default: return nullptr;
    }
}

// 1-based position of the index item of `rec` in the list of its undo type, 0 when none.
int TMDIChild::FindIndexItem(const void* rec, uint16_t typUndo, TAfrListItems*& list) const
{
    list = ListOfUndoType(typUndo);
    if (!list)
        return 0;
    const uint8_t tRec = static_cast<const uint8_t*>(rec)[8];
    switch (typUndo) {
    case kUndoCirAss:
    case kUndoNewCirAss: {
        const TRecordKeys k = RecordKeys(rec, kRecCirAss);
        const int p = FCircuitsAsso->NoItem(k.first, k.second);
        return p > kAssocCirBase ? p - kAssocCirBase : p;
    }
    case kUndoChem:
    case kUndoNewChem: {
        const TRecordKeys k = RecordKeys(rec, kRecChem);
        return std::max(0, FChemins->NoItem(k.first, k.second));
    }
    case kUndoASI:
    case kUndoNewASI: return list->NoItemByGUID(RecordKeys(rec, kRecASI).first);
    case kUndoCir:
    case kUndoNewCir: return list->NoItem(RecordKeys(rec, kRecCirFirst).first);
    default: return list->NoItem(RecordKeys(rec, IsItemRecordType(tRec) ? tRec : list->TypeRec()).first);
    }
}

bool TMDIChild::GetAndClearNouveau(const void* rec, uint16_t typUndo)
{
    if (!rec || !IsItemUndoType(typUndo))
        return false;
    TAfrListItems* list = nullptr;
    TIdx* item = nullptr;
    if (typUndo == kUndoCir || typUndo == kUndoNewCir) {
        // A circuit's reference is unique in its list: its item comes from the
        // list's dictionary instead of a walk of the list at every write.
        // The reference is looked at in a copy of its units, not made a text.
        list = ListOfUndoType(typUndo);
        char16_t units[26];
        std::memcpy(units, static_cast<const char*>(rec) + offsetof(TRecCir, DataSais) + offsetof(TCirDataSais, RepCir),
                    sizeof units);
        const QStringView key(units, qsizetype(textfield::wideLength(units, 26)));
        if (list && (!list->Dic().TryGetIdx(key, item) || !item->Repere.equals(key, Qt::CaseInsensitive)))
            item = nullptr;
    }
    if (!item) {
        const int p = FindIndexItem(rec, typUndo, list);
        item = list ? list->GetIdx(p) : nullptr;
    }
    if (!item)
        return true;
    const bool nouveau = item->Nouveau;
    item->Nouveau = false;
    return nouveau;
}

int TMDIChild::MajTabCirMaj(int posCir, TRecCir& aRec)
{
    int pos = static_cast<uint16_t>(posCir);
    if (pos == 0)
        pos = FCircuits->NoItem(aRec.DataSais.RepCir.text());
    TListCircuits* list = FCircuits.get();
    if (pos > kMaxCirNumber) {
        list = FCircuitsAsso.get();
        pos -= kAssocCirBase;
    }
    const TIdx* item = list->GetIdx(pos);
    if (!item)
        return FCircuits->Count();
    return list->MajIdx(pos, item->IdxSeek, &aRec);
}

TItemToDel TMDIChild::ItemToDel() const { return FFerUndo ? FFerUndo->ItemToDel() : TItemToDel{}; }

void TMDIChild::SetItemToDel(const TItemToDel& item)
{
    if (FFerUndo)
        FFerUndo->SetItemToDel(item);
}

bool TMDIChild::Warning(const QString& ref, const QString& msg, int helpNumber, TMsgDlgType type)
{
    NoteRaisonErreur(ref, msg, type);
    if (FIgnorerAlerte)
        return true;
    if (FLogDial) {
        if (!FLogDial->CurDoc)
            FLogDial->CurDoc = this;
        return FLogDial->Warning(ref, msg, helpNumber, type);
    }
    if (ref.trimmed().isEmpty() && msg.isEmpty())
        return true; // an empty line belongs to the log only
    MessageDlgEx(msg, type, mbOK | mbHelp, helpNumber, HostWidget());
    return true;
}

void TMDIChild::ShowMessageEx(const QString& msg) { fer::ShowMessageEx(msg, HostWidget()); }

void TMDIChild::RecalcDistribs(const QString& repere, bool isNorm, bool aRecalcCirAlim)
{
    const TWorkingCopyOpen open(*this, true);
    MarkFedDistributions(*this, repere, isNorm, aRecalcCirAlim);
}

} // namespace fer
