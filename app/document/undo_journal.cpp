/*
 * Saves the bytes that records had before a change to a journal file and plays them back, newest
 * first. An action is a two-byte marker followed by entries of offset, type, data, pending
 * deletion and length; as the length comes last, Undo can walk from the end back to the marker.
 * BeginUndo and EndUndo bracket an action and may nest. Entries pass through the shared FUndoBuf
 * and gather in FPending, so the journal's end is the file plus that buffer. FUndoListe and
 * FActionStarts describe the same finished actions and must change together.
 */
#include "document/undo_journal.h"

#include "document/record_types.h"
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/rec_cir.h"
#include "records/rec_indice.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstddef>
#include <cstring>
#include <iterator>

namespace fer {

namespace {

constexpr int32_t kKeySize = 52;     // one reference: 26 UTF-16 units
constexpr int32_t kGuidKeySize = 82; // a UPS's board GUID: 41 UTF-16 units
constexpr int32_t kEntryHead = 6;    // offset + type
constexpr int32_t kEntryTail = 6;    // pending deletion + length
// The most bytes one entry saves: a whole entry fits the buffer it is replayed from.
constexpr int32_t kMaxEntryData = kUndoBufSize - kEntryHead - kEntryTail;
// What gathers in memory before it is written to the file.
constexpr int64_t kPendingBytes = 1 << 20;

// Byte offsets from the start of the whole record, because ComputeNewRec receives it as untyped
// memory and copies the identifying field from there.
constexpr std::size_t kCirRepCir = offsetof(TRecCir, DataSais) + offsetof(TCirDataSais, RepCir);
constexpr std::size_t kCirTabAmont = offsetof(TRecCir, DataSais) + offsetof(TCirDataSais, TabAmont);
constexpr std::size_t kTabRepTab = offsetof(TRecTab, TabData) + offsetof(TTabData, RepTab);
constexpr std::size_t kKanRepKan = offsetof(TRecKan, KanData) + offsetof(TKanData, RepKan);
constexpr std::size_t kChemTenant = offsetof(TRecChem, ChemData) + offsetof(TChemData, Tenant);
constexpr std::size_t kChemAbout = offsetof(TRecChem, ChemData) + offsetof(TChemData, Aboutissant);
constexpr std::size_t kIndIndice = offsetof(TRecIndice, Data) + offsetof(TIndData, Indice);
constexpr std::size_t kAsiGuid = offsetof(TRecASI, AsiData) + offsetof(TDataAsi, GUIDTab);

// Maps a rewrite type to the type that marks a creation; a type with no such counterpart comes
// back unchanged.
uint16_t CreationType(uint16_t typUndo)
{
    switch (typUndo) {
    case kUndoCir: return kUndoNewCir;
    case kUndoCirAss: return kUndoNewCirAss;
    case kUndoTab: return kUndoNewTab;
    case kUndoKan: return kUndoNewKan;
    case kUndoChem: return kUndoNewChem;
    case kUndoIndice: return kUndoNewIndice;
    case kUndoASI: return kUndoNewASI;
    default: return typUndo;
    }
}

// The argument's type sets how many bytes go out, so a length must be cast to uint16_t before the
// call. Copying by memcpy also allows odd addresses in the entry buffers.
template <typename T>
void PutLE(uint8_t* p, T v)
{
    std::memcpy(p, &v, sizeof v); // little-endian hosts only, as the records themselves
}

} // namespace

// Each journal starts empty: whatever the file held is cut away. If it cannot be opened, FUndo
// stays null and BeginUndo and UndoActif then refuse, so the project works on without undo.
TFerUndo::TFerUndo(TUndoOwner* owner, const QString& fileName)
    : FOwner(owner), FUndoFileName(fileName), FUndoBuf(new uint8_t[kUndoBufSize]())
{
    if (!ReopenUndoFile()) {
        if (FOwner)
            FOwner->ShowMessageEx(QStringLiteral("%1: %2").arg(fileName, FUndo ? FUndo->errorString() : QString()));
        FUndo.reset();
    } else {
        FUndo->resize(0);
    }
}

TFerUndo::~TFerUndo() { DeleteUndoFile(); }

// After a failed open the QFile is left in FUndo so that the caller can report its error; the
// caller then has to reset it. With an empty name no QFile is made.
bool TFerUndo::ReopenUndoFile()
{
    if (FUndoFileName.isEmpty())
        return false;
    FUndo = std::make_unique<QFile>(FUndoFileName);
    if (!platform::OpenFile(*FUndo, QIODevice::ReadWrite))
        return false;
    return true;
}

// Gathered bytes count as if already written: with 100 bytes in the file and 8 pending, the end is
// 108.
int64_t TFerUndo::EndPos() const
{
    if (!FPending.isEmpty())
        return FPendingAt + FPending.size();
    return FUndo ? FUndo->size() : 0;
}

bool TFerUndo::Append(const char* data, int64_t size)
{
    if (FPending.isEmpty()) {
        FPendingAt = FUndo->size();
        // Room for the threshold plus one full buffer, so that the append which crosses the
        // threshold does not have to reallocate.
        if (FPending.capacity() < kPendingBytes + kUndoBufSize)
            FPending.reserve(kPendingBytes + kUndoBufSize);
    }
    FPending.append(data, size);
    // False means that a flush was due and failed. The gathered bytes are then gone, so the caller
    // has to abandon the action.
    return FPending.size() < kPendingBytes || FlushPending();
}

bool TFerUndo::FlushPending()
{
    if (FPending.isEmpty())
        return true;
    const bool ok = FUndo && FUndo->seek(FPendingAt) && FUndo->write(FPending) == FPending.size() && FUndo->flush();
    // Removes a partly written block, so the file ends again where the gathered bytes were to
    // begin.
    if (!ok && FUndo)
        FUndo->resize(FPendingAt);
    FPending.resize(0); // the buffer stays for the action's next bytes
    return ok;
}

void TFerUndo::DeleteUndoFile()
{
    FPending = QByteArray();
    if (FUndo) {
        // By its name: a file opened on a descriptor of platform/files has no
        // name of its own left to be removed by.
        FUndo->close();
        FUndo.reset();
        if (!FUndoFileName.isEmpty())
            QFile::remove(FUndoFileName);
    }
    // BeginUndo, EndUndo, ClearUndo and UndoActif all test this name, so once it is empty the
    // object accepts no further action.
    FUndoFileName.clear();
    FUndoListe.clear();
    FActionStarts.clear();
}

void TFerUndo::EndDisableUndo()
{
    // Stops at zero: a surplus call must not make the counter negative, since any value other than
    // 0 counts as disabled.
    if (FUndoDisabled > 0)
        --FUndoDisabled;
}

int64_t TFerUndo::FileSize() const { return EndPos(); }

bool TFerUndo::AsUndo() const { return FUndoBuf && !FUndoFileName.isEmpty() && !FUndoListe.isEmpty(); }

// An entry is accepted only inside an open action, whose marker is already in the journal. Type 0
// means that nothing is to be saved.
bool TFerUndo::UndoActif(uint16_t typUndo) const
{
    return FUndoBuf && FUndo && !FUndoCurrentAction.isEmpty() && !FUndoFileName.isEmpty() && typUndo != 0 &&
           FUndoDisabled == 0;
}

// Only the outermost call writes a marker; inner ones just raise the depth. While disabled the
// depth is left alone, here and in EndUndo, so both ends of a pair must see the same disabled
// state.
void TFerUndo::BeginUndo(const QString& name)
{
    if (!FUndo || FUndoFileName.isEmpty() || FUndoDisabled != 0)
        return;
    if (FUndoActivate == 0) {
        FRewritten.clear();
        // The cut position if the action is abandoned: it lies before the marker, so that goes
        // too.
        FUndoLastPos = EndPos();
        const uint16_t marker = kUndoMarker;
        uint8_t bytes[2];
        PutLE(bytes, marker);
        if (Append(reinterpret_cast<const char*>(bytes), 2)) {
            // The name doubles as the sign that an action is open, so an empty one has to be
            // replaced.
            FUndoCurrentAction = name.isEmpty() ? QStringLiteral("Last Action") : name;
        } else {
            // The action is abandoned, without leaving a partly written marker.
            Truncate(FUndoLastPos);
            FUndoCurrentAction.clear();
        }
    }
    ++FUndoActivate;
}

void TFerUndo::EndUndo()
{
    if (FUndoFileName.isEmpty() || FUndoDisabled != 0)
        return;
    if (FUndoActivate > 0)
        --FUndoActivate;
    if (!FUndoCurrentAction.isEmpty() && FUndoActivate == 0) {
        FRewritten.clear();
        // The action is complete only once its entries are in the file.
        const bool flushed = FlushPending();
        FPending = QByteArray();
        if (!flushed) {
            EscapeUndo();
            return;
        }
        // Two bytes past the start are the marker alone. With a start of 100, a size of 102 means
        // that nothing was saved, and the action is dropped rather than listed as an undo without
        // effect.
        if (FUndo && FUndo->size() > FUndoLastPos + 2) {
            FUndoListe.append(FUndoCurrentAction);
            FActionStarts.push_back(FUndoLastPos);
            FUndoCurrentAction.clear();
            KeepLastActions();
        } else {
            EscapeUndo();
        }
        FUndoCurrentAction.clear();
    }
}

void TFerUndo::EscapeUndo()
{
    if (FUndoFileName.isEmpty() || FUndoDisabled != 0 || FUndoCurrentAction.isEmpty())
        return;
    Truncate(FUndoLastPos);
    // Cleared before EndUndo is called: with the name still set, EndUndo would find an empty
    // action at depth zero and call back here without end.
    FUndoCurrentAction.clear();
    EndUndo();
}

// Reads from the file's current position, so the caller seeks first. The result may be smaller
// than size near the end of the file, and is 0 for a size the buffer cannot hold.
int32_t TFerUndo::ChargeBufUndo(QFile& file, int32_t size)
{
    if (size <= 0 || size > kUndoBufSize)
        return 0;
    const qint64 got = file.read(reinterpret_cast<char*>(FUndoBuf.get()), size);
    return got < 0 ? 0 : int32_t(got);
}

int32_t TFerUndo::LoadBufUndo(const void* bytes, int32_t size)
{
    if (!bytes || size <= 0 || size > kUndoBufSize)
        return 0;
    std::memcpy(FUndoBuf.get(), bytes, size_t(size));
    return size;
}

// A new record has no earlier contents to restore, so its entry saves the reference that
// identifies it and, unless addFile is set, the former header of the slot it takes. The buffer
// must hold that header on entry; typUndo is changed to the creation type for the caller to write.
int32_t TFerUndo::ComputeNewRec(uint16_t& typUndo, bool addFile, const void* rec)
{
    uint8_t oldHeader[kSizeDebRec];
    // Taken out first, because the key is built over the same bytes of the buffer.
    std::memcpy(oldHeader, FUndoBuf.get(), kSizeDebRec);
    const auto* r = static_cast<const uint8_t*>(rec);
    uint8_t* buf = FUndoBuf.get();
    std::memset(buf, 0, kKeySize * 2);

    int32_t size = kKeySize;
    switch (typUndo) {
    case kUndoCir: std::memcpy(buf, r + kCirRepCir, kKeySize); break;
    case kUndoCirAss:
        std::memcpy(buf, r + kCirRepCir, kKeySize);
        std::memcpy(buf + kKeySize, r + kCirTabAmont, kKeySize);
        size = 2 * kKeySize;
        break;
    case kUndoTab: std::memcpy(buf, r + kTabRepTab, kKeySize); break;
    case kUndoKan: std::memcpy(buf, r + kKanRepKan, kKeySize); break;
    case kUndoChem:
        std::memcpy(buf, r + kChemTenant, kKeySize);
        std::memcpy(buf + kKeySize, r + kChemAbout, kKeySize);
        size = 2 * kKeySize;
        break;
    // Copies the field's own length while the entry keeps 52 bytes; the rest stays zero from the
    // clearing above.
    case kUndoIndice: std::memcpy(buf, r + kIndIndice, sizeof(TIndData::Indice)); break;
    case kUndoASI:
        std::memcpy(buf, r + kAsiGuid, kGuidKeySize);
        size = kGuidKeySize;
        break;
    default: break;
    }
    typUndo = CreationType(typUndo);
    if (!addFile) {
        std::memcpy(buf + size, oldHeader, kSizeDebRec);
        size += kSizeDebRec;
    }
    return size;
}

bool TFerUndo::WriteUndoEntry(int32_t size, uint16_t typUndo, int32_t offset)
{
    if (!FUndo || size <= 0)
        return false;
    if (size > kMaxEntryData) {
        // The whole action goes, not just this entry: undoing it with one entry missing would
        // restore only part of the change.
        EscapeUndo();
        return false;
    }
    uint8_t head[kEntryHead];
    PutLE(head, offset);
    PutLE(head + 4, typUndo);
    uint8_t tail[kEntryTail];
    PutLE(tail, FItemToDel.Item);
    PutLE(tail + 2, FItemToDel.Mother);
    // Counts the data and the two item numbers, not itself or the head. 52 bytes of data give 56,
    // and Undo takes 4 off again to get 52.
    PutLE(tail + 4, uint16_t(size + 4));
    if (!Append(reinterpret_cast<const char*>(head), kEntryHead) ||
        !Append(reinterpret_cast<const char*>(FUndoBuf.get()), size) ||
        !Append(reinterpret_cast<const char*>(tail), kEntryTail)) {
        EscapeUndo();
        return false;
    }
    NoteEntry(offset, size, typUndo);
    return true;
}

// Keeps FRewritten free of overlaps: slots touched by the new entry are removed before it is
// noted. With a slot of 50 bytes at 100 and an entry at 120, the step back finds the slot, as 150
// is past 120, and it is erased. One step is enough because noted slots never overlap each other.
void TFerUndo::NoteEntry(int32_t offset, int32_t size, uint16_t typUndo)
{
    if (FUndoCurrentAction.isEmpty())
        return;
    const int64_t end = int64_t(offset) + size;
    auto it = FRewritten.upper_bound(offset);
    if (it != FRewritten.begin() && int64_t(std::prev(it)->first) + std::prev(it)->second.Size > offset)
        --it;
    while (it != FRewritten.end() && it->first < end)
        it = FRewritten.erase(it);
    if (StandsForRewrites(typUndo))
        FRewritten.emplace(offset, TJournaledSlot{size, typUndo});
}

bool TFerUndo::StandsForRewrites(uint16_t typUndo) const
{
    // Only a whole record's bytes, with no pending deletion to give back.
    return IsItemWriteUndoType(typUndo) && FItemToDel.Item == 0 && FItemToDel.Mother == 0;
}

// True when the open action already holds this very slot, with the same offset, size and type.
// That entry has the older bytes, which are the ones undo must end on, so another would add
// nothing.
bool TFerUndo::RewriteJournaled(int32_t offset, int32_t size, uint16_t typUndo) const
{
    if (!UndoActif(typUndo) || !StandsForRewrites(typUndo))
        return false;
    const auto it = FRewritten.find(offset);
    return it != FRewritten.end() && it->second.Size == size && it->second.Type == typUndo;
}

int32_t TFerUndo::MaxEntryData() { return kMaxEntryData; }

bool TFerUndo::JournalData(const void* data, int32_t size, uint16_t typUndo, int32_t offset)
{
    // An oversized block is only refused here and the open action goes on, whereas WriteUndoEntry
    // would abandon it.
    if (!UndoActif(typUndo) || !data || size <= 0 || size > kMaxEntryData)
        return false;
    std::memcpy(FUndoBuf.get(), data, size_t(size));
    const TItemToDel pending = FItemToDel;
    // The entry must not carry a pending deletion that belongs to another write, so it is set
    // aside and put back whether or not the write succeeds.
    FItemToDel = {};
    const bool written = WriteUndoEntry(size, typUndo, offset);
    FItemToDel = pending;
    return written;
}

void TFerUndo::ClearUndo()
{
    if (FUndoFileName.isEmpty() || !FUndoCurrentAction.isEmpty())
        return;
    Truncate(0);
    FUndoListe.clear();
    FActionStarts.clear();
}

void TFerUndo::Truncate(int64_t size)
{
    // Whatever was cut, the open action's slots are told again from here.
    FRewritten.clear();
    // What gathered past the cut is dropped; what gathered before it is kept.
    if (!FPending.isEmpty()) {
        const int64_t at = FPendingAt;
        // A cut inside the gathered bytes needs them in the file first. With 50 bytes pending from
        // 1000 and a cut at 1020, they are flushed and the file is cut at 1020; if the flush
        // fails, it ends at 1000.
        if (size <= at || !FlushPending())
            size = std::min(size, at);
        FPending.clear();
    }
    if (FUndo) {
        FUndo->flush();
        FUndo->resize(size);
    }
}

void TFerUndo::DropAll()
{
    Truncate(0);
    FUndoListe.clear();
    FActionStarts.clear();
}

bool TFerUndo::ReadAt(int64_t pos, void* data, int64_t size)
{
    // Gathered bytes are not in the file yet, so they are written out before any read. A short
    // read counts as a failure.
    if (!FlushPending())
        return false;
    return FUndo && pos >= 0 && FUndo->seek(pos) && FUndo->read(static_cast<char*>(data), size) == size;
}

void TFerUndo::KeepLastActions()
{
    if (FUndoListe.size() <= kUndoMaxActions)
        return;
    const std::size_t firstKept = FActionStarts.size() - kUndoMaxActions;
    // Everything before the first kept action goes. With one action over the limit, firstKept is 1
    // and the cut falls on the second action's marker.
    const int64_t cut = FActionStarts[firstKept];
    bool rewritten = false;
    bool lost = false;
    try {
        QString tempDir = FOwner ? FOwner->TempPathForAfr() : QString();
        if (tempDir.isEmpty())
            tempDir = QFileInfo(FUndoFileName).absolutePath();
        QTemporaryFile temp(QDir(tempDir).filePath(QStringLiteral("AF~XXXXXX")));
        temp.setAutoRemove(true);
        QString why;
        if (!platform::OpenNewTempFile(temp, &why))
            throw std::runtime_error(QStringLiteral("%1: %2").arg(FUndoFileName, why).toStdString());
        // FUndoBuf serves as the copy buffer, which is possible because the finished action's
        // entries are already in the file.
        bool ok = FUndo->seek(cut);
        while (ok && !FUndo->atEnd()) {
            const qint64 got = FUndo->read(reinterpret_cast<char*>(FUndoBuf.get()), kUndoBufSize);
            ok = got >= 0 && temp.write(reinterpret_cast<const char*>(FUndoBuf.get()), got) == got;
            if (got <= 0)
                break;
        }
        if (!ok || !temp.flush())
            throw std::runtime_error(QStringLiteral("%1: %2").arg(FUndoFileName, temp.errorString()).toStdString());
        temp.close();
        FUndo->close();
        // The old journal gives way only once its shortened copy is complete.
        const QString tempName = temp.fileName();
        if (QFile::exists(FUndoFileName) && !QFile::remove(FUndoFileName))
            throw std::runtime_error(QStringLiteral("%1: %2").arg(FUndoFileName, FUndo->errorString()).toStdString());
        // From here until the copy succeeds no journal exists under its name, so a failure in
        // between must end in an empty one.
        lost = true;
        if (!platform::CopyFileAtomically(tempName, FUndoFileName, &why))
            throw std::runtime_error(QStringLiteral("%1: copie impossible (%2)").arg(FUndoFileName, why).toStdString());
        rewritten = true;
        lost = false;
    } catch (const std::exception& e) {
        if (FOwner)
            FOwner->ShowMessageEx(QString::fromStdString(e.what()));
    }

    // The lists are shortened even if the rewrite failed, so the limit holds for what can be
    // undone.
    while (FUndoListe.size() > kUndoMaxActions) {
        FUndoListe.removeFirst();
        FActionStarts.erase(FActionStarts.begin());
    }
    // The starts were measured in the old file: with a cut at 300, an action at 700 now begins at
    // 400.
    if (rewritten)
        for (auto& start : FActionStarts)
            start -= cut;
    if (!FUndo || !FUndo->isOpen())
        if (!ReopenUndoFile()) {
            if (FOwner)
                FOwner->ShowMessageEx(QStringLiteral("%1: %2").arg(FUndoFileName, FUndo->errorString()));
            FUndo.reset();
            FUndoListe.clear();
            FActionStarts.clear();
            return;
        }
    // Without a rewrite the older actions stay in the file, unreachable, until
    // the next save empties it; a journal lost half-way starts again empty.
    if (lost)
        DropAll();
}

// Undoes up to count actions, the latest first, handing each entry to the owner. FActionStarts is
// not used to find an action: the walk follows the lengths back until it meets a marker.
void TFerUndo::Undo(int count)
{
    // An open action's entries sit at the end of the file: undoing now would
    // take them for those of the last recorded action.
    if (!FUndo || FUndoListe.isEmpty() || count <= 0 || !FUndoCurrentAction.isEmpty() || FUndoActivate > 0 ||
        FUndoDisabled != 0)
        return;
    if (!FlushPending()) {
        DropAll();
        return;
    }
    if (FOwner)
        FOwner->BeginUndoReplay();

    int processed = 0;
    bool replayedAny = false;
    bool refresh = false;
    bool corrupt = false;
    try {
        while (processed < count && !FUndoListe.isEmpty()) {
            const QString name = FUndoListe.last();
            if (FOwner)
                FOwner->BeginActionReplay(name);
            int64_t p = FUndo->size();
            // p >= 2: the marker of the first action goes too, leaving an empty file.
            while (p >= 2) {
                // These two bytes are either an entry's length or an action's marker; zero is
                // neither and means a damaged journal.
                uint16_t v = 0;
                if (!ReadAt(p - 2, &v, 2) || v == 0) {
                    corrupt = true;
                    break;
                }
                if (v == kUndoMarker) {
                    Truncate(p - 2);
                    break;
                }
                // Start of the entry. With 52 data bytes ending at 166, the length is 56 and the
                // start is 166 - 2 - 56 - 6 = 102.
                const int64_t s = p - 2 - int64_t(v) - kEntryHead;
                const int32_t n = int32_t(v) - 4;
                int32_t offset = 0;
                uint16_t typUndo = 0;
                TItemToDel saved;
                // The bounds are tested before any read, so a damaged length can neither overrun
                // FUndoBuf nor point before the file's start.
                if (s < 0 || n <= 0 || n > kMaxEntryData || !ReadAt(s, &offset, 4) || !ReadAt(s + 4, &typUndo, 2) ||
                    !ReadAt(s + kEntryHead, FUndoBuf.get(), n) || !ReadAt(s + kEntryHead + n, &saved.Item, 2) ||
                    !ReadAt(s + kEntryHead + n + 2, &saved.Mother, 2) || offset < 0) {
                    corrupt = true;
                    break;
                }
                // The owner's replay finds the pending deletion as it stood when the entry was
                // written; it is cleared again afterwards.
                FItemToDel = saved;
                // Writes made by the replay must not be journaled as new entries.
                BeginDisableUndo();
                try {
                    if (FOwner && FOwner->UndoEntry(FUndoBuf.get(), n, offset, typUndo))
                        refresh = true;
                } catch (...) {
                    EndDisableUndo();
                    FItemToDel = {};
                    // Cuts off this entry and those already replayed after it. The older ones
                    // stay, and the action keeps its place in the list.
                    Truncate(s);
                    throw;
                }
                EndDisableUndo();
                FItemToDel = {};
                // The file is cut once the action is replayed (below, or at its
                // marker): one cut per action, not one per entry.
                replayedAny = true;
                p = s;
            }
            // The walk ran out of bytes without meeting a marker, so the rest is cut here instead.
            if (!corrupt && p < 2)
                Truncate(std::max<int64_t>(p, 0));
            if (FOwner)
                FOwner->EndActionReplay(name);
            FUndoListe.removeLast();
            if (!FActionStarts.empty())
                FActionStarts.pop_back();
            ++processed;
            if (corrupt) {
                // What is left in the file can no longer be told apart: replaying it
                // would write foreign bytes into the project.
                DropAll();
                break;
            }
            if (!replayedAny)
                break;
        }
    } catch (...) {
        // The project window gets its state back whatever happened.
        if (FOwner)
            FOwner->EndUndoReplay(replayedAny, true);
        throw;
    }
    // Closes the BeginUndoReplay above. Refresh is true once any entry's replay has asked for it;
    // on the exception path it is always true.
    if (FOwner)
        FOwner->EndUndoReplay(replayedAny, refresh);
}

} // namespace fer
