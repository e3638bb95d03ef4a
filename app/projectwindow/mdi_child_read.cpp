// Project window: reading the working copy of a project file. The trailing
// chunks become side files of the working folder or window data, the fixed
// part goes into memory and the record area fills the record lists.
#include "projectwindow/mdi_child.h"
#include "document/backup_names.h"
#include "document/project_archives.h"
#include "document/working_folder.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "circuits/list_indices.h"
#include "document/project_file_container.h"
#include "document/record_area_repair.h"
#include "document/project_file_layout.h"
#include "document/record_keys.h"
#include "document/record_types.h"
#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/rec_cir.h"
#include "records/rec_indice.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "document/side_files.h"
#include "document/working_copy_fill.h"
#include "document/print_settings_chunk.h"
#include "document/project_window_routines.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "platform/files/durable_file.h"
#include "platform/dialogs/unattended.h"
#include "platform/files/open_file.h"
#include "platform/zip/zip_archive.h"
#include "projectwindow/log_dial.h"
#include "studies/routes/list_chemins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QHash>
#include <QSet>

#include <cstddef>
#include <cstring>
#include <set>
#include <utility>

namespace fer {

namespace {

const QString kAbortOpen = QStringLiteral("Abandon de l'ouverture d'une affaire");

// One field of the record at `e`, copied out of the file's bytes (zeros past
// the slot): the walk looks at a few fields, not at the whole record.
template <typename F>
F FieldAt(const QByteArray& file, const TAreaEntry& e, size_t offset)
{
    F f{};
    if (offset < size_t(e.size))
        std::memcpy(&f, file.constData() + e.offset + offset, std::min(sizeof f, size_t(e.size) - offset));
    return f;
}
#define RECORD_FIELD(R, member) FieldAt<decltype(std::declval<R&>().member)>(file, e, offsetof(R, member))

// One field of the record in `bytes` (a whole slot).
template <typename F>
F FieldIn(const QByteArray& bytes, size_t offset)
{
    F f{};
    if (offset + sizeof f <= size_t(bytes.size()))
        std::memcpy(&f, bytes.constData() + offset, sizeof f);
    return f;
}
#define RECORD_FIELD_OF(bytes, R, member) FieldIn<decltype(std::declval<R&>().member)>(bytes, offsetof(R, member))

QString RepCirOf(const QByteArray& bytes) { return RECORD_FIELD_OF(bytes, TRecCir, DataSais.RepCir).text(); }

// The mark as toCaseFolded gives it: a plain ASCII mark (what nearly every
// project holds) lowered by hand, without the folding's table walk.
QString FoldedMark(const QString& mark)
{
    const char16_t* in = reinterpret_cast<const char16_t*>(mark.constData());
    for (qsizetype i = 0; i < mark.size(); ++i)
        if (in[i] >= 0x80)
            return mark.toCaseFolded();
    QString folded(mark.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    for (qsizetype i = 0; i < mark.size(); ++i)
        out[i] = in[i] >= u'A' && in[i] <= u'Z' ? char16_t(in[i] + 32) : in[i];
    return folded;
}

// `base` followed by "-2", "-3" ... : the first that `taken` (marks in
// folded case) does not hold, cut to the 25 characters of a mark.
QString UniqueMark(const QString& base, const QSet<QString>& taken)
{
    for (int n = 2;; ++n) {
        const QString suffix = QStringLiteral("-%1").arg(n);
        const QString mark = base.left(25 - suffix.size()) + suffix;
        if (!taken.contains(FoldedMark(mark)))
            return mark;
    }
}

// Rows of a grid chunk: UTF-16 text, each row ended by a carriage return.
QStringList GridRows(const QByteArray& payload)
{
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(payload.constData()), payload.size() / 2);
    QStringList rows = text.split(QLatin1Char('\r'));
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    for (QString& r : rows)
        if (r.startsWith(QLatin1Char('\n')))
            r.remove(0, 1);
    return rows;
}

} // namespace

void TMDIChild::ClearProjectLists()
{
    FIndices->Clear();
    FRecLibre->Clear();
    FCircuits->Clear();
    FCircuitsAsso->Clear();
    FTableaux->Clear();
    FAsiList->Clear();
    FKanaPrefs->Clear();
    FChemins->Clear();
    TabSet1.clear();
}

void TMDIChild::ReadProjectStream(const QString& projectFile, std::unique_ptr<TWorkingCopyFill>* keepFill)
{
    ClearProjectLists();
    FRecordRepairs.clear();
    FRecordLosses.clear();
    FStyInclus = FCfgInclus = FBibInclus = FDevInclus = FCSFInclus = false;
    FCsfNonLu.clear();
    FOpenAborted = false;
    FGridCoupes.clear();
    FGridItineraires.clear();
    FRecalcCoupes = FRecalcItine = true;
    FClose();

    // A project file read as it is fills its working copy meanwhile; else the working copy is read.
    const bool filling = !projectFile.isEmpty();
    QFile in(filling ? projectFile : FTmpFileName);
    if (!platform::OpenFile(in, QIODevice::ReadOnly))
        throw EFerFile(QStringLiteral("%1: %2").arg(in.fileName(), in.errorString()));
    // The file is read through a map of it (kept while `in` is open). Once the
    // chunks are cut off, only the record area is touched.
    const qint64 size = in.size();
    const uchar* mapped = size > 0 ? in.map(0, size) : nullptr;
    const QByteArray file =
        mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(size)) : in.readAll();
    CheckProjectSignature(file);
    const TChunkScan scan = ScanChunks(file);
    // A file cut short says what it lost before any question about it.
    if (const QString cut = CutFileText(file, scan); !cut.isEmpty()) {
        MessageDlgEx(cut, mtWarning, btn(mbOK), 0, HostWidget());
        RecordLoss(QLatin1Char('\t') + QString(cut).replace(QLatin1Char('\r'), QLatin1Char(' ')));
    }
    // The working copy gets the fixed part and the record area, not the chunks.
    std::unique_ptr<TWorkingCopyFill> fill;
    if (filling) {
        fill = std::make_unique<TWorkingCopyFill>(projectFile, FTmpFileName, kFixedPartSize, scan.recordAreaEnd);
        if (!fill->Started())
            throw EFerFile(WorkingCopyFailureText(projectFile, FTmpFileName, fill->Error()));
    }
    // Cleared before the fill ends (and waits) on every way out.
    struct TFillScope {
        TWorkingCopyFill*& slot;
        bool handedOver = false;
        ~TFillScope()
        {
            if (!handedOver)
                slot = nullptr;
        }
    } fillScope{FWorkingCopyFill};
    FWorkingCopyFill = fill.get();

    // Chunks, from the end of the file: a start chunk counts once (the one
    // nearest to the end), each length chunk is handled in turn.
    QByteArray index;
    bool bibMet = false, cfgMet = false, styMet = false, csfMet = false, devMet = false;
    auto saveSide = [&](const TChunkInfo& c, const QString& name) {
        QString error;
        if (!WriteWorkingFile(name, ChunkPayload(file, c), &error))
            throw EFerFile(WorkingCopyFailureText(projectFile, name, error));
    };
    for (const TChunkInfo& c : scan.met) {
        switch (c.tag) {
        case TChunkTag::Coupes:
            FGridCoupes = GridRows(ChunkPayload(file, c));
            FRecalcCoupes = FGridCoupes.isEmpty();
            break;
        case TChunkTag::Itineraires:
            FGridItineraires = GridRows(ChunkPayload(file, c));
            FRecalcItine = FGridItineraires.isEmpty();
            break;
        case TChunkTag::ParamImp: {
            FParamImp = PrintSettingsFromChunk(ChunkPayload(file, c));
            break;
        }
        case TChunkTag::Index: index = ChunkPayload(file, c); break;
        case TChunkTag::VuesChemins: break;
        case TChunkTag::Bib:
            if (!bibMet)
                saveSide(c, FWork.bib);
            bibMet = FBibInclus = true;
            break;
        case TChunkTag::Cfg:
            if (!cfgMet)
                saveSide(c, FWork.cfg);
            cfgMet = FCfgInclus = true;
            break;
        case TChunkTag::Sty:
            if (!styMet)
                saveSide(c, FWork.sty);
            styMet = FStyInclus = true;
            break;
        case TChunkTag::Dev:
            if (!devMet)
                saveSide(c, FWork.dev);
            devMet = FDevInclus = true;
            break;
        case TChunkTag::Csf:
            if (!csfMet) {
                const auto r = ExtractSideFilesChunk(file, scan, FWork.csf);
                if (!r.ok) {
                    Warning(QStringLiteral(" "), r.error, 0, mtWarning);
                    // Its bytes are kept as they were for the saves (a copy:
                    // the file's map goes when the reading ends).
                    const QByteArray payload = ChunkPayload(file, c);
                    FCsfNonLu = QByteArray(payload.constData(), payload.size());
                }
                FCSFInclus = r.ok;
            }
            csfMet = true;
            break;
        }
    }
    // The working copy loses its chunks.
    if (!filling && !QFile::resize(FTmpFileName, scan.recordAreaEnd))
        throw EFerFile(WorkingCopyFailureText(projectFile, FTmpFileName, platform::SystemErrorText(errno)));

    // Styles.
    if (!QFileInfo(FWork.sty).isFile()) {
        const QString oldSide = ProjectSideFile(FFileName, QStringLiteral(".sty"));
        if (!FFileName.isEmpty() && QFileInfo(oldSide).isFile()) {
            platform::CopyFileAtomically(oldSide, FWork.sty);
        } else {
            FVersInitiale = tv_CorruptFile;
            const QString missing = QStringLiteral("La bibliothèque de styles de l'affaire n'a pas été trouvée.");
            const int answer =
                MessageDlgEx(missing + QStringLiteral("\r\nVoulez-vous utiliser la bibliothèque par défaut ?"),
                             mtConfirmation, mbYes | mbNo, 0, HostWidget());
            if (answer == mrYes) {
                // Into the log: the question has just been asked, not a second time.
                const QScopedValueRollback<bool> calAval(FRecFer.CalAval, true);
                Warning(QStringLiteral(" "),
                        missing + QStringLiteral("\rVoulez-vous utiliser la bibliothèque par défaut ?"), 0, mtWarning);
                if (!CopyConfigFile(QStringLiteral("Pravelo.sty"), FWork.sty))
                    platform::WriteFileAtomically(FWork.sty, EmptyStyleFile());
            } else {
                platform::WriteFileAtomically(FWork.sty, EmptyStyleFile());
            }
        }
    }
    // Configuration database.
    if (!QFileInfo(FWork.cfg).isFile()) {
        const QString oldSide = ProjectSideFile(FFileName, QStringLiteral(".cfg"));
        if (!FFileName.isEmpty() && QFileInfo(oldSide).isFile())
            platform::CopyFileAtomically(oldSide, FWork.cfg);
        else
            CopyModelCfg(FWork.cfg);
    }
    if (!FGridItineraires.isEmpty() || !FGridCoupes.isEmpty()) {
        // stored grids are up to date
    }
    // Symbol library.
    if (!QFileInfo(FWork.bib).isFile() || QFileInfo(FWork.bib).size() == 0) {
        Warning(QStringLiteral(" "),
                QStringLiteral("La bibliothèque de symboles de l'affaire n'a pas été trouvée.\r"
                               "La bibliothèque par défaut sera utilisée."),
                0, mtWarning);
        FVersInitiale = tv_CorruptFile;
        CopyConfigFile(QStringLiteral("Pravelo.bib"), FWork.bib);
    }

    // Fixed part.
    LitVersion();
    LitInfosAfr();
    FIndiceOuverture = FInfos.IndiceG.text().left(5);
    LitPref();
    AjusteOptAffiche();
    LitConfig();
    if (ChargeFichiersConstructeur)
        ChargeFichiersConstructeur(*this);
    LitSource(true);
    LitSource(false);
    if (FSecours && FNormale &&
        FSecours->FData.Repere.text().left(26).compare(FNormale->FData.Repere.text().left(26), Qt::CaseInsensitive) ==
            0) {
        FSecours->FData = TRecSource{};
    }
    if (FSecours && FSecours->FData.Repere.isEmpty())
        FSecours->FData = TRecSource{};
    // Also makes the save-history table when missing (SaveHistoryCreate).
    OpenCfgDatabase();

    // Records.
    StreamIdxPresent = !index.isEmpty();
    const QString shownName = QFileInfo(projectFile.isEmpty() ? FFileName : projectFile).fileName();
    const TStreamErrorPolicy policy = [this, &shownName](int64_t position) {
        return MessageDlgEx(StreamErrorText(position, QStringLiteral("la suite de l'affaire \"%1\" ne peut pas être "
                                                                     "lue"))
                                    .arg(shownName) +
                                QStringLiteral("\r\nContinuer avec les enregistrements lus jusque-là ?"),
                            mtConfirmation, mbYes | mbNo, 0, HostWidget()) == mrYes;
    };
    // Without an index the whole area is walked: a counter written too low
    // loses no record, and a live circuit whose header says free is taken
    // back when the counters show it missing.
    const TRecordCounters counted = ReadInfoCounters(file);
    TAreaWalk walk;
    // What the repairs change in the working copy, written once it is whole.
    std::vector<TSlotPatch> patches;
    if (StreamIdxPresent) {
        walk = WalkIndexedArea(file, scan.recordAreaEnd, index, policy);
    } else {
        walk = WalkWholeRecordArea(file, scan.recordAreaEnd, counted, policy);
        const std::vector<TAreaEntry> before = walk.entries;
        const QStringList circuits = ReclaimFreeCircuits(file, walk, counted);
        const QStringList boards = ReclaimFreeBoards(file, walk);
        for (size_t i = 0; i < walk.entries.size(); ++i)
            if (before[i].free && !walk.entries[i].free)
                patches.push_back(FreeMarkCleared(walk.entries[i].offset));
        for (const QString& ref : circuits)
            FRecordRepairs << ref + QStringLiteral("\tmarqué libre dans son en-tête : circuit repris");
        for (const QString& ref : boards)
            FRecordRepairs << ref + QStringLiteral("\tmarqué libre dans son en-tête : tableau repris");
        if (walk.streamError)
            RecordLoss(QStringLiteral("\tzone des enregistrements illisible après l'octet %1 : la lecture s'y arrête, "
                                      "ce qui suit est perdu")
                           .arg(walk.errorPos));
    }

    const TDocState before = FDocState;
    FDocState = tsInitialize;
    auto trace = [this](const QString& ref, const QString& msg) {
        if (FInDebug)
            Warning(ref, msg, 0, mtTrace);
    };
    // The references met so far, as the lists compare them (letter case
    // ignored): the duplicate tests stay one look-up each on large projects.
    // Each remembers the offset of its record, for a second copy to be
    // compared with it.
    QHash<QString, int32_t> circuitRefs, assocRefs, distribRefs;
    circuitRefs.reserve(int(walk.entries.size()));
    auto key = [](const QString& ref) { return FoldedMark(ref); };
    auto assocKey = [&key](const QString& ref, const QString& tab) { return key(ref) + QChar(0) + key(tab); };
    auto added = [](TAfrListItems& list, int before, QHash<QString, int32_t>& refs, const QString& k, int32_t at) {
        if (list.Count() > before)
            refs.insert(k, at);
    };
    // Every mark the area holds: a mark given to a second copy is none of them.
    QSet<QString> marksInFile;
    for (const TAreaEntry& e : walk.entries) {
        if (e.free)
            continue;
        if (e.type <= kRecCirAssJdb)
            marksInFile.insert(key(RECORD_FIELD(TRecCir, DataSais.RepCir).text()));
        else if (e.type == kRecTab || e.type == kRecTransfo)
            marksInFile.insert(key(RECORD_FIELD(TRecTab, TabData.RepTab).text()));
        else if (e.type == kRecKan)
            marksInFile.insert(key(RECORD_FIELD(TRecKan, KanData.RepKan).text()));
    }
    auto sameRecord = [&file](int32_t first, const TAreaEntry& e) {
        return std::memcmp(file.constData() + first + kSizeDebRec, file.constData() + e.offset + kSizeDebRec,
                           size_t(e.size - kSizeDebRec)) == 0;
    };
    QByteArray scratch;
    // A second record of a mark already read: an identical copy is left out
    // (nothing is lost), another record keeps its content under a new mark.
    // True when the record is to be read (its mark, in `scratch`, changed).
    auto secondCopy = [&](const QString& rep, int32_t first, const TAreaEntry& e, size_t markAt,
                          const QString& what) {
        if (sameRecord(first, e)) {
            FRecordRepairs << rep + QStringLiteral("\t%1 en double à l'octet %2 : seconde copie, identique, écartée")
                                        .arg(what)
                                        .arg(e.offset);
            return false;
        }
        const QString mark = UniqueMark(rep, marksInFile);
        marksInFile.insert(key(mark));
        WideText<26> text{};
        text.setText(mark);
        std::memcpy(scratch.data() + markAt, &text, sizeof text);
        patches.push_back({e.offset + int32_t(markAt), QByteArray(reinterpret_cast<const char*>(&text), sizeof text)});
        FRecordRepairs << rep + QStringLiteral("\t%1 en double à l'octet %2 : second enregistrement gardé sous le "
                                               "repère %3")
                                    .arg(what)
                                    .arg(e.offset)
                                    .arg(mark);
        return true;
    };
    // More circuits (or associated circuits) than the program's lists hold:
    // the opening stops, and says so with the program's limit.
    auto tooManyCircuits = [&](bool associated) {
        int held = 0;
        for (const TAreaEntry& c : walk.entries) {
            if (c.free || c.type > kRecCirAssJdb)
                continue;
            const auto kind =
                FieldAt<uint8_t>(file, c, offsetof(TRecCir, DataSais) + offsetof(TCirDataSais, TypRecepteur));
            const bool assoc = kind >= kRecCirFirst && kind <= kRecCirAssJdb ? kind > 10 : c.type > 10;
            held += assoc == associated ? 1 : 0;
        }
        FDocState = before;
        FOpenAborted = true;
        const TListCircuits& list = associated ? *FCircuitsAsso : *FCircuits;
        throw EFerBadFile(QStringLiteral("L'affaire %1 contient %2 %3, plus que la limite du programme (%4 %3) : elle "
                                         "ne peut être ouverte.")
                              .arg(shownName)
                              .arg(held)
                              .arg(associated ? QStringLiteral("circuits associés") : QStringLiteral("circuits"))
                              .arg(list.MaxItems()));
    };
    constexpr size_t kCirMark = offsetof(TRecCir, DataSais) + offsetof(TCirDataSais, RepCir);
    constexpr size_t kTabMark = offsetof(TRecTab, TabData) + offsetof(TTabData, RepTab);
    constexpr size_t kKanMark = offsetof(TRecKan, KanData) + offsetof(TKanData, RepKan);
    for (const TAreaEntry& e : walk.entries) {
        if (e.free) {
            TDebRec h = e.header;
            h.tRec = e.type;
            FRecLibre->MajIdx(h, e.offset, tcl_Add);
            continue;
        }
        // The record's bytes in a buffer kept from one record to the next.
        scratch.resize(e.size);
        std::memcpy(scratch.data(), file.constData() + e.offset, size_t(e.size));
        void* p = scratch.data();
        // Trace texts are made only in trace mode.
        auto label = [&e] {
            QString l;
            TypeRecName(e.type, l);
            return l;
        };
        auto traceRef = [&] {
            return TraceRef(QStringLiteral("Index : "), label() + QLatin1Char(' ') + RecordTraceRef(p, e.type));
        };
        // A record whose own header is damaged (its signature, or a type
        // byte the index contradicts): its type and signature written back, and said.
        if (e.damagedHeader) {
            TDebRec h{};
            std::memcpy(&h, scratch.constData(), sizeof h);
            const bool signature = std::memcmp(&h.Signature, kRecordSignature, 4) == 0;
            const uint8_t stored = h.tRec;
            std::memcpy(&h.Signature, kRecordSignature, 4);
            h.tRec = e.type;
            std::memcpy(scratch.data(), &h, sizeof h);
            patches.push_back({e.offset, QByteArray(reinterpret_cast<const char*>(&h.Signature), 4)});
            patches.push_back({e.offset + int32_t(offsetof(TDebRec, tRec)), QByteArray(1, char(e.type))});
            QString rep;
            if (e.type <= kRecCirAssJdb)
                rep = RECORD_FIELD(TRecCir, DataSais.RepCir).text();
            else if (e.type == kRecTab || e.type == kRecTransfo)
                rep = RECORD_FIELD(TRecTab, TabData.RepTab).text();
            else if (e.type == kRecKan)
                rep = RECORD_FIELD(TRecKan, KanData.RepKan).text();
            FRecordRepairs << rep + QStringLiteral("\ten-tête d'enregistrement endommagé (%1) à l'octet %2 : relu et "
                                                   "réécrit")
                                        .arg(signature ? QStringLiteral("type %1").arg(stored)
                                                       : QStringLiteral("signature"))
                                        .arg(e.offset);
        }
        // A header's type byte read again from the record's content.
        if (e.typeByContent) {
            scratch[qsizetype(offsetof(TDebRec, tRec))] = char(e.type);
            patches.push_back({e.offset + int32_t(offsetof(TDebRec, tRec)), QByteArray(1, char(e.type))});
            const QString rep = e.type <= kRecCirAssJdb ? RECORD_FIELD(TRecCir, DataSais.RepCir).text()
                                                        : RECORD_FIELD(TRecTab, TabData.RepTab).text();
            FRecordRepairs << rep + QStringLiteral("\ttype d'enregistrement endommagé (%1) à l'octet %2 : relu comme %3")
                                        .arg(e.damagedType)
                                        .arg(e.offset)
                                        .arg(e.type <= kRecCirAssJdb ? QStringLiteral("circuit")
                                                                     : QStringLiteral("tableau"));
        }
        if (e.type <= kRecCirAssJdb) {
            const QString rep = RECORD_FIELD(TRecCir, DataSais.RepCir).text();
            if (rep.isEmpty()) {
                trace(rep, QStringLiteral("Circuit sans repère"));
                RecordLoss(QStringLiteral("\tcircuit sans repère à l'octet %1 : écarté").arg(e.offset));
                continue;
            }
            uint8_t kind = RECORD_FIELD(TRecCir, DataSais.TypRecepteur);
            // A receiver kind out of its list: the header's type says which it is.
            if (kind < kRecCirFirst || kind > kRecCirAssJdb) {
                constexpr size_t at = offsetof(TRecCir, DataSais) + offsetof(TCirDataSais, TypRecepteur);
                scratch[qsizetype(at)] = char(e.type);
                patches.push_back({e.offset + int32_t(at), QByteArray(1, char(e.type))});
                FRecordRepairs << rep + QStringLiteral("\ttype de récepteur endommagé (%1) à l'octet %2 : repris de "
                                                       "l'en-tête de l'enregistrement (%3)")
                                            .arg(kind)
                                            .arg(e.offset)
                                            .arg(e.type);
                kind = e.type;
            } else if (kind != e.type) {
                // A header whose type names another kind of circuit than the
                // record's own: the record is read by its content, its header
                // written back to that kind, and said.
                constexpr size_t at = offsetof(TDebRec, tRec);
                scratch[qsizetype(at)] = char(kind);
                patches.push_back({e.offset + int32_t(at), QByteArray(1, char(kind))});
                FRecordRepairs << rep + QStringLiteral("\ttype d'enregistrement endommagé (%1) à l'octet %2 : autre que "
                                                       "le type de récepteur de son contenu (%3), relu comme ce "
                                                       "dernier")
                                            .arg(e.type)
                                            .arg(e.offset)
                                            .arg(kind);
            }
            if (kind >= 1 && kind <= 10) {
                const QString k = key(rep);
                if (const auto first = circuitRefs.constFind(k); first != circuitRefs.constEnd()) {
                    trace(rep, QStringLiteral("Doublon de Circuit"));
                    if (!secondCopy(rep, *first, e, kCirMark, QStringLiteral("circuit")))
                        continue;
                }
                const QString kept = RepCirOf(scratch);
                const int before = FCircuits->Count();
                if (before >= FCircuits->MaxItems())
                    tooManyCircuits(false);
                FCircuits->MajIdx(before + 1, e.offset, p);
                added(*FCircuits, before, circuitRefs, key(kept), e.offset);
            } else {
                const QString tab = RECORD_FIELD(TRecCir, DataSais.TabAmont).text();
                const QString k = assocKey(rep, tab);
                if (const auto first = assocRefs.constFind(k); first != assocRefs.constEnd()) {
                    trace(rep, QStringLiteral("Doublon de Circuit"));
                    if (!secondCopy(rep, *first, e, kCirMark, QStringLiteral("circuit associé")))
                        continue;
                }
                const QString kept = RepCirOf(scratch);
                const int before = FCircuitsAsso->Count();
                if (before >= FCircuitsAsso->MaxItems())
                    tooManyCircuits(true);
                FCircuitsAsso->MajIdx(before + 1, e.offset, p);
                added(*FCircuitsAsso, before, assocRefs, assocKey(kept, tab), e.offset);
            }
            if (e.type != kind && FInDebug)
                trace(TraceRef(QStringLiteral("Erreur : "), label()), QString::number(e.offset));
        } else if (e.type == kRecTab || e.type == kRecTransfo) {
            const QString rep = RECORD_FIELD(TRecTab, TabData.RepTab).text();
            const QString k = key(rep);
            if (rep.isEmpty()) {
                trace(rep, QStringLiteral("Tableau sans repère"));
                RecordLoss(QStringLiteral("\ttableau sans repère à l'octet %1 : écarté").arg(e.offset));
                continue;
            }
            if (const auto first = distribRefs.constFind(k); first != distribRefs.constEnd()) {
                trace(rep, e.type == kRecTab ? QStringLiteral("Doublon de Tableau")
                                             : QStringLiteral("Doublon de Transformateur"));
                if (!secondCopy(rep, *first, e, kTabMark, QStringLiteral("tableau")))
                    continue;
            }
            const QString kept = RECORD_FIELD_OF(scratch, TRecTab, TabData.RepTab).text();
            const int before = FTableaux->Count();
            FTableaux->MajIdx(before + 1, e.offset, p);
            added(*FTableaux, before, distribRefs, key(kept), e.offset);
        } else if (e.type == kRecKan) {
            const QString rep = RECORD_FIELD(TRecKan, KanData.RepKan).text();
            const QString k = key(rep);
            if (rep.isEmpty()) {
                trace(rep, QStringLiteral("CanaPref sans repère"));
                RecordLoss(QStringLiteral("\tcanalisation sans repère à l'octet %1 : écartée").arg(e.offset));
                continue;
            }
            if (const auto first = distribRefs.constFind(k); first != distribRefs.constEnd()) {
                trace(rep, QStringLiteral("Doublon de CanaPref"));
                if (!secondCopy(rep, *first, e, kKanMark, QStringLiteral("canalisation")))
                    continue;
            }
            const QString kept = RECORD_FIELD_OF(scratch, TRecKan, KanData.RepKan).text();
            const int before = FKanaPrefs->Count();
            FKanaPrefs->MajIdx(before + 1, e.offset, p);
            added(*FKanaPrefs, before, distribRefs, key(kept), e.offset);
        } else if (e.type == kRecChem) {
            if (RECORD_FIELD(TRecChem, ChemData.Tenant).isEmpty() ||
                RECORD_FIELD(TRecChem, ChemData.Aboutissant).isEmpty())
                continue;
            FChemins->MajIdx(FChemins->Count() + 1, e.offset, p);
        } else if (e.type == kRecIndice) {
            bool atOffset = false;
            for (int i = 1; i <= FIndices->Count() && !atOffset; ++i)
                atOffset = FIndices->GetIdx(i)->IdxSeek == e.offset;
            if (RECORD_FIELD(TRecIndice, Data.Indice).isEmpty() || atOffset)
                continue;
            FIndices->MajIdx(FIndices->Count() + 1, e.offset, p);
        } else if (e.type == kRecASI) {
            if (RECORD_FIELD(TRecASI, AsiData.GUIDTab).isEmpty()) {
                trace(QString(), QStringLiteral("Doublon de ASI"));
                continue;
            }
            FAsiList->MajIdx(FAsiList->Count() + 1, e.offset, p);
        } else if (e.type == kRecJdb) {
            continue;
        } else {
            FDocState = before;
            FOpenAborted = true;
            const QString why = StreamErrorText(
                e.offset, QStringLiteral("un enregistrement de type %1 qu'aucune liste de l'affaire ne reçoit").arg(e.type));
            ShowMessageEx(why);
            throw EFerAbortOpen(kAbortOpen + QStringLiteral(" \"%1\" : %2").arg(shownName, why));
        }
        if (FInDebug)
            trace(traceRef(), QString::number(e.offset));
    }
    FDocState = before;
    // The counts that differ from the file's counters.
    const struct {
        int read, counted;
        const char* kind;
    } counts[] = {{FCircuits->Count(), counted.nbCirs, "circuits"},
                  {FCircuitsAsso->Count(), counted.nbCirsAss, "circuits associés"},
                  // a project has one board at least, whatever its counter says
                  {FTableaux->Count(), std::max(counted.nbTabs, std::min(FTableaux->Count(), 1)), "tableaux"},
                  {FKanaPrefs->Count(), counted.nbKans, "canalisations"}};
    for (const auto& c : counts) {
        if (c.read == c.counted)
            continue;
        const QString line = QStringLiteral("\t%1 %2 lus, %3 dans l'en-tête de l'affaire")
                                 .arg(c.read)
                                 .arg(QString::fromUtf8(c.kind))
                                 .arg(c.counted);
        // Fewer read than counted: records the reading did not find.
        if (c.read < c.counted)
            RecordLoss(line);
        else
            FRecordRepairs << line;
    }
    MajInfosAfr();
    CheckAsiBoards();
    // The copy is waited for here unless the caller takes it (and nothing is
    // to be written into it now).
    if (fill && (!keepFill || !patches.empty()) && !fill->Wait())
        throw EFerFile(WorkingCopyFailureText(projectFile, FTmpFileName, fill->Error()));
    // The records repaired are so in the working copy too.
    if (QString error; !PatchSlots(FTmpFileName, patches, &error))
        throw EFerFile(WorkingCopyFailureText(projectFile, FTmpFileName, error));
    if (fill && keepFill) {
        fillScope.handedOver = true;
        *keepFill = std::move(fill);
    }
}

void TMDIChild::RecordLoss(const QString& line)
{
    FRecordRepairs << line;
    FRecordLosses << line;
}

void TMDIChild::ReportRecordRepairs(const QString& name)
{
    if (FRecordRepairs.isEmpty())
        return;
    // "sans perte" only when every record could be kept.
    const QString file = QFileInfo(name).fileName();
    const QString head =
        FRecordLosses.isEmpty()
            ? QStringLiteral("L'affaire \"%1\" était endommagée : elle a été réparée à la lecture, sans perte.").arg(file)
            : QStringLiteral("L'affaire \"%1\" était endommagée : elle a été réparée à la lecture, avec des pertes "
                             "(%2).")
                  .arg(file)
                  .arg(FRecordLosses.size() == 1 ? QStringLiteral("1 élément perdu")
                                                 : QStringLiteral("%1 éléments perdus").arg(FRecordLosses.size()));
    // Unattended, the message itself goes into the log.
    if (FLogDial && !platform::Unattended::active()) {
        FLogDial->AddLogLine(TLogDial::WarningLine(QString(), head), mtWarning);
        for (const QString& line : FRecordRepairs)
            FLogDial->AddLogLine(line.startsWith(QLatin1Char('\t')) ? line.mid(1) : line, mtWarning);
    }
    QStringList shown;
    for (const QString& line : FRecordRepairs)
        shown << (line.startsWith(QLatin1Char('\t')) ? line.mid(1) : QString(line).replace(QLatin1Char('\t'), QStringLiteral(" : ")));
    MessageDlgEx(head + QStringLiteral("\r") + shown.join(QStringLiteral("\r")) +
                     QStringLiteral("\rEnregistrez l'affaire pour garder la réparation."),
                 FRecordLosses.isEmpty() ? mtWarning : mtError, btn(mbOK), 0, HostWidget());
}

void TMDIChild::CheckAsiBoards()
{
    std::set<QString> boardsSeen;
    for (int i = FAsiList->Count(); i >= 1; --i) {
        const TIdx* item = FAsiList->GetIdx(i);
        if (!item)
            continue;
        const QString guid = item->GUID.text().toUpper();
        if (FTableaux->NoItemByGUID(guid) > 0) {
            if (boardsSeen.insert(guid).second)
                continue;
            const QString name = item->Repere.text();
            FAsiList->Efface(i, true);
            FAsiList->SetUniqueName(name, false);
        } else {
            EffaceASI(guid);
        }
    }
}

} // namespace fer
