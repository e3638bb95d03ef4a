/*
 * Reads, writes and upgrades a file of circuit blocks and keeps an index of where each block
 * starts. Loading closes the shared read handle, converts an old layout step by step, then scans
 * the file to fill the index. Later calls turn a 1-based position into a byte offset through that
 * index. Blocks lie end to end without a directory, so the record count in a header is what leads
 * to the next block. Methods that change the file first drop the handle ReadSchmTyp may have left
 * open. Deleting and renaming rescan the file, while appending adds its own index entry.
 */
#include "mainwindow/block_schema.h"

#include "document/typical_block_list.h"
#include "helpers/busy_cursor.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"
#include "settings/typical_block_forms.h"

#include <QFile>
#include <QFileInfo>
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "platform/files/save_file.h"
#include <cstring>

namespace fer {

namespace {

constexpr qint64 kHeadSize = 18;
// Slot and header sizes on disk follow the structures in memory, so changing TTRec or TItemSType
// changes the file layout and calls for a new version with its conversion step.
constexpr qint64 kSlot = qint64(sizeof(TTRec));
constexpr qint64 kHeader = qint64(sizeof(TItemSType));
const char kIdent[] = "ORVO-TYP\r\n\x1A";
// The terminating zero is left out, which gives 11 bytes.
constexpr qint64 kIdentSize = qint64(sizeof kIdent - 1);

// The identification fills bytes 0 to 10, bytes 11 to 15 stay zero and the version takes bytes 16
// and 17 in the machine's byte order, which makes the 18 bytes.
QByteArray FileHead(std::uint16_t version)
{
    QByteArray head(kHeadSize, '\0');
    std::memcpy(head.data(), kIdent, size_t(kIdentSize));
    std::memcpy(head.data() + 16, &version, 2);
    return head;
}

bool IdentMatches(const QByteArray& head)
{
    return head.size() >= kHeadSize && head.left(kIdentSize).compare(QByteArray(kIdent), Qt::CaseInsensitive) == 0;
}

// A head that is too short gives 0, a version no conversion step starts from.
std::uint16_t VersionOf(const QByteArray& head)
{
    std::uint16_t version = 0;
    if (head.size() >= kHeadSize)
        std::memcpy(&version, head.constData() + 16, 2);
    return version;
}

bool CurrentHead(const QByteArray& head) { return IdentMatches(head) && VersionOf(head) == TBlockSchema::kVersion; }

bool IsCircuit(std::uint8_t type) { return type >= 1 && type <= 12; }

// Motors, circuits feeding a busbar trunking, capacitor banks and circuits
// feeding a transformer have no place in a DC installation.
bool TypeRefusedInDC(std::uint8_t type) { return type == 1 || type == 7 || type == 8 || type == 9; }

// The index's values of a block appended: from the record types alone.
void KindsFromTypes(const TCirArray& records, std::uint8_t& typeRecept1, bool& dcAutorise)
{
    typeRecept1 = 0;
    dcAutorise = true;
    bool found = false;
    for (int i = 0; i < records.Count(); ++i) {
        const std::uint8_t t = records.Items(i).DebR.tRec;
        if (!found && t <= 10) {
            typeRecept1 = t;
            found = true;
        } else if (!found) {
            typeRecept1 = t;
        }
        if (TypeRefusedInDC(t))
            dcAutorise = false;
    }
}

} // namespace

TBlockSchema::TBlockSchema(const QString& fileName, TBlockStepConverter converters)
    : m_fileName(fileName), m_converters(std::move(converters)), m_index(std::make_unique<TListSchmType>())
{
}

TBlockSchema::~TBlockSchema() { CloseBlockFile(); }

int TBlockSchema::Count() const { return m_index->Count(); }

QStringList TBlockSchema::Names() const
{
    QStringList names;
    for (int i = 1; i <= m_index->Count(); ++i)
        names << m_index->GetIdx(i)->Repere.text();
    return names;
}

// Returns the byte offset of the block's header, or -1 for a position outside the index. Callers
// test for a negative value before any seek.
qint64 TBlockSchema::SeekOf(int index) const
{
    const TIdx* item = index >= 1 ? m_index->GetIdx(index) : nullptr;
    return item ? qint64(item->IdxSeek) : -1;
}

// Starts from the verdict of the types, then looks inside the records for what a type alone can't
// tell, stopping at the first refusal. A record of type 3 passes the type test, yet it refuses DC
// when its TypRecepteur is 5 and its CirAttr1 is 9.
void TBlockSchema::DeriveBlockKinds(const TCirArray& records, std::uint8_t& typeRecept1, bool& dcAutorise)
{
    KindsFromTypes(records, typeRecept1, dcAutorise);
    for (int i = 0; dcAutorise && i < records.Count(); ++i) {
        const TTRec rec = records.Items(i);
        const std::uint8_t t = rec.DebR.tRec;
        // The type decides which structure the slot holds, so it is tested before the slot is read
        // as TRecCir or TRecTab.
        if (IsCircuit(t)) {
            const TRecCir cir = rec.as<TRecCir>();
            if (cir.DataSais.TypRecepteur == 5 && (cir.CirAttr1 == 9 || cir.CirAttr1 == 10))
                dcAutorise = false;
            if (t == 11 && cir.CirAttr1 == 1)
                dcAutorise = false;
        } else if (t == 26 && rec.as<TRecTab>().HorsData.ASI_Oui) {
            // A board fed by a UPS.
            dcAutorise = false;
        }
    }
}

// ------------------------------------------------------------ layout

void TBlockSchema::ConversionError() const
{
    ShowMessageEx(QStringLiteral("Erreur à la conversion du fichier de blocs de circuits %1").arg(m_fileName));
}

// Rewrites the whole file in the layout toVersion. The order protects the blocks: convert into the
// temporary, copy the old file aside, and only then commit. Any failure before the commit returns
// with the file under its own name untouched.
bool TBlockSchema::ConvertStep(std::uint16_t toVersion)
{
    QFile old(m_fileName);
    if (!platform::OpenFile(old, QIODevice::ReadOnly)) {
        ShowMessageEx(old.errorString());
        return false;
    }
    // The converted blocks go to a temporary beside the file, which takes the
    // file's name in one rename: a failure leaves the old file as it was.
    platform::TSaveFile converted(m_fileName);
    converted.setDirectWriteFallback(false);
    if (!converted.open(QIODevice::WriteOnly) || converted.write(FileHead(toVersion)) != kHeadSize) {
        ShowMessageEx(converted.errorString());
        return false;
    }
    // The converter must start at the first block. A file going to 256 has no head yet, so its
    // blocks begin at byte 0; later layouts have 18 bytes to skip.
    if (toVersion != 256 && !old.seek(kHeadSize)) {
        ShowMessageEx(old.errorString());
        return false;
    }
    bool ok = false;
    try {
        ok = m_converters && m_converters(old, converted, toVersion, BlockKindNames());
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()));
        return false;
    }
    // Closed before the commit, because Windows can refuse to replace a file that is still open.
    old.close();
    if (!ok)
        return false;
    // The old file is kept under the step's name ("Pravelo~512.blk"), never replacing one.
    const QFileInfo info(m_fileName);
    // The number is the version being made, not the one kept: the copy "~512" holds the blocks in
    // layout 256.
    const QString kept =
        info.absoluteDir().filePath(info.completeBaseName() + QLatin1Char('~') + QString::number(toVersion) + ".blk");
    // Must succeed before the commit, after which the old layout would exist nowhere else. A copy
    // already there from an earlier run is left alone.
    if (!QFile::exists(kept) && !platform::CopyFileAtomically(m_fileName, kept)) {
        ShowMessageEx(QStringLiteral("Impossible de copier %1 vers %2").arg(m_fileName, kept));
        return false;
    }
    if (!converted.commit()) {
        ShowMessageEx(converted.errorString());
        return false;
    }
    return true;
}

// Reads the head again on each pass, so the file itself says how far the chain has come. A file
// without identification takes 15 passes: the first makes both 256 and 512, thirteen more reach
// 3840 and one makes 3841. The next pass finds the current head and returns true, within the limit
// of 20.
bool TBlockSchema::ConvertToCurrentLayout()
{
    // Every step raises the version, so the chain ends: 256 .. 3840, then 3841.
    for (int steps = 0; steps < 20; ++steps) {
        QFile f(m_fileName);
        if (!platform::OpenFile(f, QIODevice::ReadOnly)) {
            ConversionError();
            return false;
        }
        QByteArray head = f.read(kHeadSize);
        f.close();
        if (CurrentHead(head))
            return true;
        if (!IdentMatches(head)) {
            // The oldest layout, without identification.
            if (!ConvertStep(256)) {
                ConversionError();
                return false;
            }
            if (!platform::OpenFile(f, QIODevice::ReadOnly)) {
                ShowMessageEx(f.errorString());
                continue;
            }
            head = f.read(kHeadSize);
            f.close();
            if (!IdentMatches(head)) {
                ConversionError();
                return false;
            }
        }
        // Only multiples of 256 up to 3584, and 3840, have a next step: 512 leads to 768, and 3840
        // to 3841. Any other version, such as 300 or one above 3841, leaves next at 0 and ends in
        // the conversion error.
        const std::uint16_t v = VersionOf(head);
        std::uint16_t next = 0;
        if (v >= 256 && v <= 3584 && v % 256 == 0)
            next = std::uint16_t(v + 256);
        else if (v == 3840)
            next = kVersion;
        if (next == 0 || !ConvertStep(next)) {
            ConversionError();
            return false;
        }
    }
    ConversionError();
    return false;
}

// Refills the index from the file alone. It stops at kMaxBlocks, at the first incomplete header,
// or at once when the head isn't current, which leaves the index empty.
void TBlockSchema::RebuildIndex()
{
    BeginBusyCursor();
    m_index->Clear();
    QFile f(m_fileName);
    if (platform::OpenFile(f, QIODevice::ReadOnly) && CurrentHead(f.read(kHeadSize))) {
        while (m_index->Count() < kMaxBlocks) {
            const qint64 at = f.pos();
            TItemSType head{};
            if (f.read(reinterpret_cast<char*>(&head), kHeader) != kHeader)
                break;
            // A block without a name gets no index entry, but the seek below still steps over its
            // records.
            if (!head.Name.isEmpty()) {
                TCirArray records;
                for (int i = 0; i < head.Nbre; ++i) {
                    TTRec rec{};
                    if (f.read(reinterpret_cast<char*>(&rec), kSlot) != kSlot)
                        break;
                    records.Add(rec);
                }
                std::uint8_t typeRecept1 = 0;
                bool dc = true;
                DeriveBlockKinds(records, typeRecept1, dc);
                // Positions are stored in 32 bits: 500 blocks of 255 records take about 998
                // million bytes, which fits.
                m_index->Add(m_index->Count() + 1, int32_t(at), head, dc, typeRecept1);
            }
            // The next header is found from this block's start and count, wherever the record
            // reads ended. A block at 18 with 2 records leads to 18 + 457 + 2 * 7828 = 16131.
            if (!f.seek(at + kHeader + qint64(head.Nbre) * kSlot))
                break;
        }
    }
    EndBusyCursor();
}

void TBlockSchema::LoadSchmTypList()
{
    CloseBlockFile();
    // Set before the file is looked at, so Loaded() tells that loading was attempted, not that
    // there are blocks.
    m_loaded = true;
    m_index->Clear();
    if (!QFile::exists(m_fileName))
        return;
    if (!ConvertToCurrentLayout())
        return;
    RebuildIndex();
}

// ------------------------------------------------------------ questions

int TBlockSchema::ChooseSchmTyp(const TSymboles* symbols, QWidget* owner)
{
    if (Count() == 0) {
        MessageDlgEx(QStringLiteral("Schéma type inexistant. (C92)"), mtWarning, mbOK | mbHelp, 292);
        return -1;
    }
    // Each read closes the file again, so the form leaves no handle open. The null target means
    // the records come without any project's PE settings or installation method.
    const TBlockReader reader = [this](int position, TCirArray& records) {
        return ReadSchmTyp(position, records, true, nullptr);
    };
    return ChooseTypicalBlockForm(*m_index, reader, symbols, owner);
}

// The name is trimmed and must not be blank; a blank designation takes the name. Texts are cut to
// 25, 50 and 150 characters. Nbre stays 0 in the result, so the caller has to set it before the
// header is written.
TItemSType TBlockSchema::GetNewSchmTyp(const QString& rep, const QString& design, const QString& infos) const
{
    TItemSType head{};
    if (Count() >= kMaxBlocks) {
        MessageDlgEx(QStringLiteral("Nombre maximum de schéma type atteint (C95)"), mtWarning, mbOK | mbHelp, 295);
        return head;
    }
    QString name = rep, designation = design, info = infos;
    if (!AskTypicalBlockName(*m_index, name, designation, info))
        return head;
    name = name.trimmed();
    if (name.isEmpty())
        return head;
    head.Name.setText(name.left(25));
    head.Designat.setText((designation.trimmed().isEmpty() ? name : designation).left(50));
    head.Info.setText(info.left(150));
    return head;
}

// ------------------------------------------------------------ writing

bool TBlockSchema::AddSchmTyp(const TCirArray& records)
{
    // Tested before the user is asked for a name that could not be used. The limit of 255 comes
    // from Nbre, which holds one byte.
    if (records.Count() == 0 || records.Count() > 255)
        return false;
    const TItemSType head = GetNewSchmTyp(QString(), QString(), QString());
    if (head.Name.isEmpty())
        return false;
    return AppendBlock(records, head);
}

bool TBlockSchema::AppendBlock(const TCirArray& records, TItemSType head)
{
    if (records.Count() == 0 || records.Count() > 255 || head.Name.isEmpty())
        return false;
    CloseBlockFile();
    QFile f(m_fileName);
    // Taken before the opening, since opening for reading and writing creates a missing file.
    const bool exists = f.exists();
    if (!platform::OpenFile(f, QIODevice::ReadWrite))
        return false;
    // A file too short to hold a head contains no block, so it is emptied and started again.
    if (!exists || f.size() < kHeadSize) {
        f.resize(0);
        if (f.write(FileHead(kVersion)) != kHeadSize)
            return false;
    } else if (!CurrentHead(f.read(kHeadSize))) {
        // A file of another layout is not written into.
        return false;
    }
    // New blocks go at the very end. In a file just created this is 18, right after the head.
    const qint64 at = f.size();
    // The count comes from the records, whatever the caller's header says, because it determines
    // where the next block is looked for.
    head.Nbre = std::uint8_t(records.Count());
    bool ok = f.seek(at) && f.write(reinterpret_cast<const char*>(&head), kHeader) == kHeader;
    for (int i = 0; ok && i < records.Count(); ++i) {
        // Verrou is cleared in a copy, so the caller's records keep theirs.
        TTRec rec = records.Items(i);
        if (IsCircuit(rec.DebR.tRec)) {
            TRecCir cir = rec.as<TRecCir>();
            cir.DataSais.Verrou = false;
            rec.assign(cir);
        }
        ok = f.write(reinterpret_cast<const char*>(&rec), kSlot) == kSlot;
    }
    if (!ok || !f.flush()) {
        // No half-written block stays behind.
        f.resize(at);
        return false;
    }
    f.close();
    std::uint8_t typeRecept1 = 0;
    bool dc = true;
    KindsFromTypes(records, typeRecept1, dc);
    // The entry is added only once the whole block is written, so the index never points at a
    // block that failed here.
    m_index->Add(m_index->Count() + 1, int32_t(at), head, dc, typeRecept1);
    return true;
}

// Overwrites the header in place. Its Nbre must match the records already stored, or the scan
// would look for the following blocks at wrong offsets. The index isn't refreshed here; RenSchmTyp
// does that after the call.
bool TBlockSchema::WriteHeadSchmTyp(int index, const TItemSType& head)
{
    const qint64 at = SeekOf(index);
    if (at < 0)
        return false;
    CloseBlockFile();
    QFile f(m_fileName);
    if (!platform::OpenFile(f, QIODevice::ReadWrite) || !f.seek(at))
        return false;
    return f.write(reinterpret_cast<const char*>(&head), kHeader) == kHeader && f.flush();
}

bool TBlockSchema::WriteSchmTyp(int index, const TCirArray& records)
{
    const TItemSType head = ReadHeadSchmTyp(index);
    // The block is overwritten in place with another right behind it, so a different number of
    // records can't be accepted: one more slot would run over the next header.
    if (head.Name.isEmpty() || records.Count() != head.Nbre)
        return false;
    CloseBlockFile();
    QFile f(m_fileName);
    if (!platform::OpenFile(f, QIODevice::ReadWrite) || !f.seek(SeekOf(index) + kHeader))
        return false;
    for (int i = 0; i < records.Count(); ++i) {
        TTRec rec = records.Items(i);
        if (rec.DebR.tRec >= 1 && rec.DebR.tRec <= 10) {
            TRecCir cir = rec.as<TRecCir>();
            cir.DataSais.Verrou = false;
            rec.assign(cir);
        }
        if (f.write(reinterpret_cast<const char*>(&rec), kSlot) != kSlot)
            return false;
    }
    return f.flush();
}

bool TBlockSchema::RenSchmTyp(int index)
{
    const TItemSType old = ReadHeadSchmTyp(index);
    if (old.Name.isEmpty())
        return false;
    TItemSType head = GetNewSchmTyp(old.Name.text(), old.Designat.text(), old.Info.text());
    if (head.Name.isEmpty())
        return false;
    // The header from the dialog has a count of 0; the block keeps its records and therefore its
    // count.
    head.Nbre = old.Nbre;
    const bool written = WriteHeadSchmTyp(index, head);
    // Runs even when the write failed, so that the index shows what the file really holds.
    RebuildIndex();
    return written;
}

bool TBlockSchema::DelSchmTyp(int index)
{
    const TIdx* item = index >= 1 ? m_index->GetIdx(index) : nullptr;
    if (!item)
        return false;
    // Copied out because item belongs to the index, which RebuildIndex clears.
    const QString reference = item->Repere.text();
    CloseBlockFile();
    BeginBusyCursor();
    // Ends the busy cursor on every return below.
    struct EndBusy {
        ~EndBusy() { EndBusyCursor(); }
    } endBusy;
    QFile f(m_fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly)) {
        ShowMessageEx(f.errorString());
        return false;
    }
    // The kept blocks go to a temporary beside the file, which replaces it in
    // one rename: a failed copy keeps every block.
    platform::TSaveFile out(m_fileName);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray head = f.read(kHeadSize);
    bool ok = head.size() == kHeadSize && out.write(head) == kHeadSize;
    while (ok) {
        TItemSType block{};
        const qint64 got = f.read(reinterpret_cast<char*>(&block), kHeader);
        if (got == 0)
            break;
        if (got != kHeader) {
            // A torn header at the end is kept as it is.
            ok = out.write(reinterpret_cast<const char*>(&block), got) == got;
            break;
        }
        // A last block cut short gives fewer bytes than its count asks for; the write below uses
        // the size actually read and keeps it that way.
        const QByteArray body = f.read(qint64(block.Nbre) * kSlot);
        if (block.Name.text().compare(reference, Qt::CaseInsensitive) == 0)
            continue;
        ok = out.write(reinterpret_cast<const char*>(&block), kHeader) == kHeader &&
             out.write(body) == body.size();
    }
    f.close();
    if (!ok) {
        ShowMessageEx(out.errorString().isEmpty() ? f.errorString() : out.errorString());
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        ShowMessageEx(out.errorString());
        return false;
    }
    RebuildIndex();
    return true;
}

// ------------------------------------------------------------ reading

void TBlockSchema::CloseBlockFile() const { m_file.reset(); }

// Uses its own QFile and leaves the shared handle alone. A partial read gives back a zeroed
// header, so callers can take an empty Name as failure.
TItemSType TBlockSchema::ReadHeadSchmTyp(int index) const
{
    TItemSType head{};
    const qint64 at = SeekOf(index);
    if (at < 0)
        return head;
    QFile f(m_fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly) || !f.seek(at) ||
        f.read(reinterpret_cast<char*>(&head), kHeader) != kHeader)
        return TItemSType{};
    return head;
}

// Adds to records without clearing it first, so the caller passes an empty array to get this block
// alone. Only circuit records are adapted; the others are handed over as stored.
bool TBlockSchema::ReadSchmTyp(int index, TCirArray& records, bool closeFile, const TBlockTarget* target) const
{
    const qint64 at = SeekOf(index);
    if (at < 0)
        return false;
    if (!m_file) {
        m_file = std::make_unique<QFile>(m_fileName);
        if (!platform::OpenFile(*m_file, QIODevice::ReadOnly)) {
            m_file.reset();
            return false;
        }
    }
    QFile& f = *m_file;
    TItemSType head{};
    // Seeks on every call, so the place where an earlier read left the open file doesn't matter.
    bool ok = f.seek(at) && f.read(reinterpret_cast<char*>(&head), kHeader) == kHeader && head.Nbre > 0;
    for (int i = 0; ok && i < head.Nbre; ++i) {
        TTRec rec{};
        if (f.read(reinterpret_cast<char*>(&rec), kSlot) <= 0)
            continue; // nothing read of this slot
        if (IsCircuit(rec.DebR.tRec)) {
            // The catalogue files and makers' codes are the target project's.
            TRecCir cir = rec.as<TRecCir>();
            cir.CtrlX1.FicConst.clear();
            cir.CtrlX1.FicDTH.clear();
            cir.DataComplement.ProtCodeConstTKR.clear();
            cir.DataComplement.CdeCodeConstTKR.clear();
            cir.DataComplement.RlsCodeConstTKR.clear();
            if (target) {
                // The PE conductor as the project's style or calculation options set it.
                std::uint8_t peCond = 0, nbPE = 0;
                // A style the project knows brings its own PE values; otherwise, or without the
                // callback, the calculation options' values apply.
                if (target->StandardStyle && target->StandardStyle(cir.DataSais.Style.text(), peCond, nbPE)) {
                    cir.CirOptions.PECondTC = peCond;
                    cir.CirOptions.NbCabPEC = nbPE;
                } else {
                    cir.CirOptions.PECondTC = target->PECondT;
                    cir.CirOptions.NbCabPEC = target->NbCabPE;
                }
                cir.DataSais.Pose.setText(target->DefaultMdp.left(4));
            }
            // Lower values are raised to 19: 7 becomes 19, while 23 stays.
            if (cir.Appareil2Data.TypeAppareil2 < 19) {
                TAppareil2Data a = cir.Appareil2Data;
                a.TypeAppareil2 = 19;
                cir.Appareil2Data = a;
            }
            rec.assign(cir);
        }
        records.Add(rec);
    }
    if (closeFile)
        CloseBlockFile();
    return ok && records.Count() > 0;
}

} // namespace fer
