// Project window: reading the working copy of a project file. The trailing
// chunks become side files of the working folder or window data, the fixed
// part goes into memory and the record area fills the record lists.
#include "projectwindow/mdi_child.h"
#include "document/project_archives.h"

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
#include "platform/zip/zip_archive.h"
#include "projectwindow/log_dial.h"
#include "studies/list_chemins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    if (!in.open(QIODevice::ReadOnly))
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
    if (const QString cut = CutFileText(file, scan); !cut.isEmpty())
        MessageDlgEx(cut, mtWarning, btn(mbOK), 0, HostWidget());
    // The working copy gets the fixed part and the record area, not the chunks.
    std::unique_ptr<TWorkingCopyFill> fill;
    if (filling) {
        fill = std::make_unique<TWorkingCopyFill>(projectFile, FTmpFileName, kFixedPartSize, scan.recordAreaEnd);
        if (!fill->Started())
            throw EFerFile(QStringLiteral("%1: %2").arg(projectFile, fill->Error()));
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
            throw EFerFile(QStringLiteral("%1: %2").arg(name, error));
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
        throw EFerFile(QStringLiteral("%1: %2").arg(FTmpFileName, platform::SystemErrorText(errno)));

    // Styles.
    if (!QFileInfo(FWork.sty).isFile()) {
        const QString oldSide = QFileInfo(FFileName).path() + QLatin1Char('/') +
                                QFileInfo(FFileName).completeBaseName() + QStringLiteral(".sty");
        if (!FFileName.isEmpty() && QFileInfo(oldSide).isFile()) {
            platform::CopyFileAtomically(oldSide, FWork.sty);
        } else {
            FVersInitiale = tv_CorruptFile;
            const QString missing = QStringLiteral("La bibliothèque de styles de l'affaire n'a pas été trouvée.");
            const int answer =
                MessageDlgEx(missing + QStringLiteral("\r\nVoulez-vous utiliser la bibliothèque par défaut ?"),
                             mtConfirmation, mbYes | mbNo, 0, HostWidget());
            if (answer == mrYes) {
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
        const QString oldSide = QFileInfo(FFileName).path() + QLatin1Char('/') +
                                QFileInfo(FFileName).completeBaseName() + QStringLiteral(".cfg");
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
    const TStreamErrorPolicy policy = [this](int64_t) {
        return MessageDlgEx(QStringLiteral("Erreur de flux\r\nContinuer ?"), mtConfirmation, mbYes | mbNo, 0, HostWidget()) ==
               mrYes;
    };
    // Without an index the whole area is walked: a counter written too low
    // loses no record, and a live circuit whose header says free is taken
    // back when the counters show it missing.
    const TRecordCounters counted = ReadInfoCounters(file);
    TAreaWalk walk;
    std::vector<int32_t> reclaimedOffsets;
    if (StreamIdxPresent) {
        walk = WalkIndexedArea(file, scan.recordAreaEnd, index, policy);
    } else {
        walk = WalkWholeRecordArea(file, scan.recordAreaEnd, counted, policy);
        const std::vector<TAreaEntry> before = walk.entries;
        const QStringList reclaimed = ReclaimFreeCircuits(file, walk, counted);
        for (size_t i = 0; i < walk.entries.size(); ++i)
            if (before[i].free && !walk.entries[i].free)
                reclaimedOffsets.push_back(walk.entries[i].offset);
        for (const QString& ref : reclaimed)
            FRecordRepairs << ref + QStringLiteral("\tmarqué libre dans son en-tête : circuit repris");
        if (walk.streamError)
            FRecordRepairs << QStringLiteral("\tzone des enregistrements illisible après l'octet %1 : la lecture "
                                             "s'y arrête")
                                  .arg(walk.errorPos);
    }

    const TDocState before = FDocState;
    FDocState = tsInitialize;
    auto trace = [this](const QString& ref, const QString& msg) {
        if (FInDebug)
            Warning(ref, msg, 0, mtTrace);
    };
    // The references met so far, as the lists compare them (letter case
    // ignored): the duplicate tests stay one look-up each on large projects.
    QSet<QString> circuitRefs, assocRefs, distribRefs;
    circuitRefs.reserve(int(walk.entries.size()));
    auto key = [](const QString& ref) { return ref.toCaseFolded(); };
    auto assocKey = [&key](const QString& ref, const QString& tab) { return key(ref) + QChar(0) + key(tab); };
    auto added = [](TAfrListItems& list, int before, QSet<QString>& refs, const QString& k) {
        if (list.Count() > before)
            refs.insert(k);
    };
    auto refused = [this](const QString& ref, const QString& what) {
        FRecordRepairs << ref + QLatin1Char('\t') + what;
    };
    QByteArray scratch;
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
        if (e.type <= kRecCirAssJdb) {
            const QString rep = RECORD_FIELD(TRecCir, DataSais.RepCir).text();
            if (rep.isEmpty()) {
                trace(rep, QStringLiteral("Circuit sans repère"));
                refused(QString(), QStringLiteral("circuit sans repère à l'octet %1 : écarté").arg(e.offset));
                continue;
            }
            const uint8_t kind = RECORD_FIELD(TRecCir, DataSais.TypRecepteur);
            if (kind >= 1 && kind <= 10) {
                const QString k = key(rep);
                if (circuitRefs.contains(k)) {
                    trace(rep, QStringLiteral("Doublon de Circuit"));
                    refused(rep, QStringLiteral("circuit en double à l'octet %1 : seconde copie écartée").arg(e.offset));
                    continue;
                }
                const int before = FCircuits->Count();
                FCircuits->MajIdx(before + 1, e.offset, p);
                added(*FCircuits, before, circuitRefs, k);
            } else if (kind == kRecCirAss || kind == kRecCirAssJdb) {
                const QString k = assocKey(rep, RECORD_FIELD(TRecCir, DataSais.TabAmont).text());
                if (assocRefs.contains(k)) {
                    trace(rep, QStringLiteral("Doublon de Circuit"));
                    refused(rep, QStringLiteral("circuit associé en double à l'octet %1 : seconde copie écartée")
                                     .arg(e.offset));
                    continue;
                }
                const int before = FCircuitsAsso->Count();
                FCircuitsAsso->MajIdx(before + 1, e.offset, p);
                added(*FCircuitsAsso, before, assocRefs, k);
            } else {
                continue;
            }
            if (e.type != kind && FInDebug)
                trace(TraceRef(QStringLiteral("Erreur : "), label()), QString::number(e.offset));
        } else if (e.type == kRecTab || e.type == kRecTransfo) {
            const QString rep = RECORD_FIELD(TRecTab, TabData.RepTab).text();
            const QString k = key(rep);
            if (rep.isEmpty() || distribRefs.contains(k)) {
                trace(rep, e.type == kRecTab ? QStringLiteral("Doublon de Tableau")
                                             : QStringLiteral("Doublon de Transformateur"));
                refused(rep, rep.isEmpty()
                                 ? QStringLiteral("tableau sans repère à l'octet %1 : écarté").arg(e.offset)
                                 : QStringLiteral("tableau en double à l'octet %1 : seconde copie écartée").arg(e.offset));
                continue;
            }
            const int before = FTableaux->Count();
            FTableaux->MajIdx(before + 1, e.offset, p);
            added(*FTableaux, before, distribRefs, k);
        } else if (e.type == kRecKan) {
            const QString rep = RECORD_FIELD(TRecKan, KanData.RepKan).text();
            const QString k = key(rep);
            if (rep.isEmpty() || distribRefs.contains(k)) {
                trace(rep, QStringLiteral("Doublon de CanaPref"));
                refused(rep, rep.isEmpty()
                                 ? QStringLiteral("canalisation sans repère à l'octet %1 : écartée").arg(e.offset)
                                 : QStringLiteral("canalisation en double à l'octet %1 : seconde copie écartée")
                                       .arg(e.offset));
                continue;
            }
            const int before = FKanaPrefs->Count();
            FKanaPrefs->MajIdx(before + 1, e.offset, p);
            added(*FKanaPrefs, before, distribRefs, k);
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
            ShowMessageEx(QStringLiteral("Erreur de flux"));
            throw EFerAbortOpen(kAbortOpen);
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
    for (const auto& c : counts)
        if (c.read != c.counted)
            FRecordRepairs << QStringLiteral("\t%1 %2 lus, %3 dans l'en-tête de l'affaire")
                                  .arg(c.read)
                                  .arg(QString::fromUtf8(c.kind))
                                  .arg(c.counted);
    MajInfosAfr();
    CheckAsiBoards();
    // The copy is waited for here unless the caller takes it (and nothing is
    // to be written into it now).
    if (fill && (!keepFill || !reclaimedOffsets.empty()) && !fill->Wait())
        throw EFerFile(QStringLiteral("%1: %2").arg(projectFile, fill->Error()));
    // The records taken back are live in the working copy too.
    if (QString error; !ClearFreeMarks(FTmpFileName, reclaimedOffsets, &error))
        throw EFerFile(QStringLiteral("%1: %2").arg(FTmpFileName, error));
    if (fill && keepFill) {
        fillScope.handedOver = true;
        *keepFill = std::move(fill);
    }
}

void TMDIChild::ReportRecordRepairs(const QString& name)
{
    if (FRecordRepairs.isEmpty())
        return;
    const QString head =
        QStringLiteral("L'affaire \"%1\" était endommagée : elle a été réparée à la lecture, sans perte.")
            .arg(QFileInfo(name).fileName());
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
                 mtWarning, btn(mbOK), 0, HostWidget());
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
