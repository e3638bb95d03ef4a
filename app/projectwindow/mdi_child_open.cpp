// Project window: opening a project file into a private working copy.
#include "compare/forms/read_pw_form.h"
#include "document/record_write_batch.h"
#include "editing/mark_registers.h"
#include "editing/yellow_tariff.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/open_failure.h"
#include "projectwindow/project_updates.h"
#include "document/project_archives.h"
#include "document/project_log_file.h"
#include "document/working_folder.h"
#include "projectwindow/project_repairs.h"
#include "symbols/symbols.h"
#include "catalogues/catalogue_connection.h"
#include "catalogues/family_list_scope.h"
#include "circuits/list_circuits.h"
#include "circuits/style_service.h"

#include "boards/list_distributions.h"
#include "converters/conversion_chain.h"
#include "converters/forms/convert4to5_form.h"
#include "converters/converter_context.h"
#include "converters/side_file_steps.h"
#include "records/file_version.h"
#include "document/project_file_layout.h"
#include "document/folder_removals.h"
#include "document/working_copy_fill.h"
#include "projectwindow/project_undo.h"
#include "document/project_window_routines.h"
#include "records/fixed_part.h"
#include "document/save_history.h"
#include "document/side_files.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "services/main_window_services.h"
#include "services/standards_lists.h"
#include "document/backup_names.h"
#include "document/file_output_settings.h"
#include "platform/dialogs/task_dialog.h"
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "platform/zip/zip_archive.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QInputDialog>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTemporaryFile>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace fer {

namespace {

// What the header probe reads of a current file.
struct THeaderInfo {
    int result = 255; // 2 error, 3 cannot open, 6 current, 7 older or empty name, 255 not a project
    TCertify header{};
    QString readPW, writePW;
    bool readOnly = false;
    uint8_t natSource = 0; // of the normal supply
    QString nameNorme;     // the standard the normal supply names
};

THeaderInfo ReadHeaderInfo(const QString& fileName)
{
    THeaderInfo h;
    if (fileName.isEmpty()) {
        h.result = 7;
        return h;
    }
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly)) {
        h.result = 3;
        return h;
    }
    if (f.read(reinterpret_cast<char*>(&h.header), sizeof h.header) != qint64(sizeof h.header)) {
        h.result = 255;
        return h;
    }
    if (h.header.Signature == fixedpart::kSignaturePAC) {
        h.result = 7;
        return h;
    }
    if (h.header.Signature != fixedpart::kSignatureKW5) {
        h.result = 255;
        return h;
    }
    h.result = 6;
    if (h.header.Version == 5 && HasNormeInfos(h.header.Revision)) {
        // The access data and the standard at the older layout's offsets.
        TNormeInfos n;
        ReadNormeInfosOf(h.header.Revision, h.header.Indice, f, n);
        h.readPW = n.readPW;
        h.writePW = n.writePW;
        h.readOnly = n.readOnly;
        h.natSource = n.natSource;
        h.nameNorme = n.nameNorme;
        return h;
    }
    if (h.header.Revision >= 15 && h.header.Revision <= 16) {
        TPreferencesAfr prefs{};
        if (f.seek(fixedpart::kPreferencesOffset) &&
            f.read(reinterpret_cast<char*>(&prefs), sizeof prefs) == qint64(sizeof prefs)) {
            h.readPW = prefs.OptEnregAfr.ReadPW.text();
            h.writePW = prefs.OptEnregAfr.WritePW.text();
            h.readOnly = prefs.OptEnregAfr.ReadOnly;
        }
    }
    TRecSource source{};
    if (f.seek(fixedpart::kSourceNormaleOffset) &&
        f.read(reinterpret_cast<char*>(&source), sizeof source) == qint64(sizeof source)) {
        h.natSource = source.NatSource;
        h.nameNorme = source.NameNorme.text();
    }
    return h;
}

bool AskMasked(const TMDIChild& w, const QString& prompt, QString& password)
{
    if (w.AskPassword)
        return w.AskPassword(prompt, password);
    bool ok = false;
    password =
        platform::GetText(nullptr, QStringLiteral("Mot de passe"), prompt, QLineEdit::Password, QString(), &ok);
    return ok;
}

} // namespace

// An opening: the reading and the style check after it read the records
// through one view of the working copy, opened once the copy is whole; the
// copy of a file read as it is may be filled until the check ends, its
// records read from the file meanwhile (see ReadAff). The scope's end waits
// for the copy and closes the views.
class TMDIChild::TOpeningView {
public:
    explicit TOpeningView(TMDIChild& w) : m_w(w) { m_w.FOpening = this; }
    ~TOpeningView()
    {
        m_w.FOpening = nullptr;
        EndFill(m_w, fill);
        m_w.FRecordView.Close();
    }
    TOpeningView(const TOpeningView&) = delete;
    TOpeningView& operator=(const TOpeningView&) = delete;

    std::unique_ptr<TWorkingCopyFill> fill;

    // Waits for the copy: false, after the message, when it could not be made.
    bool FinishFill(const QString& name) { return FinishFill(m_w, fill, name); }

    // The same for a copy filled outside an opening's scope (none: true).
    static bool FinishFill(TMDIChild& w, std::unique_ptr<TWorkingCopyFill>& fill, const QString& name)
    {
        if (!fill)
            return true;
        const bool filled = fill->Wait();
        const QString error = fill->Error();
        EndFill(w, fill);
        if (!filled)
            MessageDlgEx(QStringLiteral("%1: %2").arg(name, error), mtWarning, btn(mbOK), 0, w.HostWidget());
        return filled;
    }

    // The fill forgotten (waited for by its own end) and the file's view closed.
    static void EndFill(TMDIChild& w, std::unique_ptr<TWorkingCopyFill>& fill)
    {
        w.FWorkingCopyFill = nullptr;
        fill.reset();
        w.FSourceView.Close();
    }

private:
    TMDIChild& m_w;
};

bool TMDIChild::InitAfr()
{
    ReleaseTmpFiles();
    // Without its working folder no project is opened: the folder that
    // cannot hold it is named with the cause.
    QString why;
    if (!CreateWorkingFolder(FFileName, FWork, &why))
        throw EFerBadFile(QStringLiteral("Le dossier de travail des affaires ne peut pas être créé (%1)").arg(why));
    FTmpFileName = FWork.tmpFileName;
    QFile work(FTmpFileName);
    if (!platform::OpenFile(work, QIODevice::ReadWrite))
        return false;
    work.close();
    QTemporaryFile undo(FWork.folder + QStringLiteral("~AFXXXXXX.tmp"));
    undo.setAutoRemove(false);
    if (!platform::OpenNewTempFile(undo))
        return false;
    const QString undoName = undo.fileName();
    undo.close();
    FOwnedUndo.reset();
    FOwnedUndo = std::make_unique<TProjectUndo>(*this, undoName);
    return OpenAff();
}

void TMDIChild::ReleaseTmpFiles()
{
    FClose();
    DropKeptRecordWrites(FTmpFileName);
    // In version-comparison mode the record dumps beside the project are temporary.
    const TMainWindowServices* main = MainWindowServices();
    if (main && main->CompareVersion() && !main->AppClosing() && QFileInfo(FFileName).isAbsolute()) {
        const QString base = NameWithoutExtension(FFileName);
        QFile::remove(base + QStringLiteral(".Ref"));
        if (QFileInfo::exists(base + QStringLiteral(".Tst"))) {
            QFile::remove(base + QStringLiteral(".Tst"));
            QFile::remove(base + QStringLiteral(".Dif"));
        }
    }
    if (DB_CFG == FCatalogueCfg.get())
        DB_CFG = nullptr;
    FCatalogueCfg.reset();
    FCfgDb.reset();
    // The cable catalogue read through the configuration database closed here
    // goes with it: the next opening (a repaired project read again from the
    // file it was written to) makes its own on its own database, as a
    // project opened afresh.
    FerCables.reset();
    if (FSymboles)
        FSymboles->SetDataBase(nullptr);
    FSymbolesLib.reset();
    FFileLock.Unlock();
    FOwnedUndo.reset();
    // The calculation log no longer goes to the report of the working copy
    // discarded here: the next save names the new copy's.
    if (TLogDial* log = LogDial(); log && FWork.IsSet() && log->FLogName == FWork.rap)
        log->FLogName.clear();
    if (FWork.IsSet())
        DiscardWorkingFolder(std::move(FWork));
    FWork = TWorkingFolder{};
}

void TMDIChild::ReleaseArchiveFolder()
{
    if (!FArchiveFolder.isEmpty()) {
        TWorkingFolder a;
        a.folder = FArchiveFolder;
        RemoveWorkingFolder(a);
        FArchiveFolder.clear();
    }
}

bool TMDIChild::LockProjectFile()
{
    if (FFileName.isEmpty() || !QFileInfo::exists(FFileName))
        return false;
    using M = platform::TFileLock::TMode;
    return FFileLock.Lock(FFileName, FOnlyRead ? M::Shared : M::Exclusive) ||
           (FOnlyRead ? false : FFileLock.Lock(FFileName, M::Shared));
}

bool TMDIChild::ReadFilePrim(const QString& name, bool fileReadOnly)
{
    FileUpdated = false;
    FVerInitiale52 = false;
    FFileLock.Unlock(); // this window's own lock (a reopening) is no other holder
    if (FTypDoc != Doc_Archive)
        FTypDoc = name.endsWith(QStringLiteral(".mdl"), Qt::CaseInsensitive) ? Doc_Mdl : Doc_Afr;
    FOnlyRead = fileReadOnly;
    {
        QFile probe(name);
        if (!platform::OpenFile(probe, fileReadOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite)) {
            if (!fileReadOnly && platform::OpenFile(probe, QIODevice::ReadOnly)) {
                const int answer = MessageDlgEx(QStringLiteral("'%1'\rest protégé en écriture.\rVoulez-vous ouvrir le "
                                                               "fichier en lecture seule ?")
                                                    .arg(QFileInfo(name).fileName()),
                                                mtConfirmation, mbYes | mbNo, 0, HostWidget());
                if (answer != mrYes)
                    return false;
                FOnlyRead = true;
            } else {
                ShowMessageEx(QStringLiteral("Erreur à l'ouverture de l'affaire\r%1 n'est pas accessible\r%2")
                                  .arg(name, probe.errorString()));
                return false;
            }
        }
    }
    // What a save of this file that was cut short left beside the file it
    // writes (the one a link leads to): the temporary files of the file, of
    // its backup and of its side files.
    {
        const QString saved = SavedFileName(name);
        QStringList written{saved, SimpleBackupName(saved, name.endsWith(QStringLiteral(".mdl"), Qt::CaseInsensitive))};
        for (const char* ext : {".rap", ".sty", ".cfg", ".dev"})
            written.append(ProjectSideFile(name, QLatin1String(ext)));
        platform::RemoveStaleTempFiles(written);
    }
    // Another window or instance holds the file: the sharing question.
    if (!FOnlyRead && platform::FileIsLockedByOther(name, platform::TFileLock::TMode::Exclusive)) {
        const bool newDoc = FVersInitiale == tv_NewDoc;
        const int answer = newDoc ? mrYes
                                  : MessageDlgEx(QStringLiteral("'%1'\rest modifié par un autre utilisateur.\r"
                                                                "Voulez-vous ouvrir le fichier en lecture seule ?")
                                                     .arg(QFileInfo(name).fileName()),
                                                 mtConfirmation, mbYes | mbNo, 0, HostWidget());
        if (answer != mrYes)
            return false;
        FOnlyRead = true;
    }
    const QString keepName = FFileName;
    FFileName = name;
    if (!InitAfr()) {
        FFileName = keepName;
        return false;
    }
    // The working copy: a copy of the file; the user's file is only read.
    FClose();
    const bool gen = name.endsWith(QStringLiteral(".GEN"), Qt::CaseInsensitive);
    if (!gen) {
        LitVersionEx(name, FAutentic);
        FOrigineVersion = FAutentic;
        FVerInitiale52 = FOrigineVersion.Version == 5 && FOrigineVersion.Revision == 2;
    }
    // A file of the current version is read as it is, its working copy filled
    // meanwhile; any other is copied first (its conversion works on the copy).
    const bool asItIs =
        !gen && GenerationOf(FAutentic) == TFileGeneration::Current && CompareWithCurrentVersion(FAutentic) == 0;
    QString error;
    if (!asItIs && !CopyToWorkingCopy(name, FTmpFileName, &error)) {
        ShowMessageEx(WorkingCopyFailureText(name, FTmpFileName, error));
        return false;
    }
    if (!gen) {
        try {
            // A file of the 16-bit era is first rewritten as a 5.1 project,
            // which the chain then takes to the current version.
            if (GenerationOf(FAutentic) == TFileGeneration::Older && !LectureAffairev4(name))
                return false;
            if (!LectureAffaireV5(name))
                return false;
        } catch (const EFerFileSilence&) {
            // Already shown where it arose.
            return false;
        } catch (const EFerFile& e) {
            MessageDlgEx(QString::fromUtf8(e.what()), mtWarning, btn(mbOK), 0, HostWidget());
            return false;
        }
    }
    // The working copy of a file read as it is may still be filled while the
    // opening's updates read its records (from the file: see ReadAff); the
    // copy ends before the first write into it, and before the updates end.
    // Within an opening, the opening's scope holds the copy.
    std::unique_ptr<TWorkingCopyFill> ownFill;
    std::unique_ptr<TWorkingCopyFill>& fill = FOpening ? FOpening->fill : ownFill;
    const auto endFill = qScopeGuard([this, &ownFill] {
        if (ownFill)
            TOpeningView::EndFill(*this, ownFill);
    });
    try {
        const TDocState state = FDocState;
        FDocState = tsInitialize;
        try {
            ReadProjectStream(asItIs ? name : QString(), &fill);
            if (fill)
                FSourceView.Open(name);
        } catch (...) {
            FDocState = state;
            throw;
        }
        FDocState = state;
        if (FTableaux->Count() == 0)
            throw EFerBadFile(QStringLiteral("Erreur de lecture de l'affaire %1").arg(name));
        ReportRecordRepairs(name);
    } catch (const EFerFileSilence&) {
        return false;
    } catch (const EFerFile& e) {
        MessageDlgEx(QString::fromUtf8(e.what()), mtWarning, btn(mbOK), 0, HostWidget());
        return false;
    } catch (const EFerAbortOpen& e) {
        MessageDlgEx(QString::fromUtf8(e.what()), mtWarning, btn(mbOK), 0, HostWidget());
        return false;
    }
    if (!OpenBiblioAfr())
        RecoverSymbolLibrary();
    // The updates read and write every record: the working copy stays open for them.
    OpenAff();
    const TStandardRefs refs = StandardRefs ? StandardRefs() : StandardRefsOf(*this);
    {
        // Record updates on the lists, while the document is still being read.
        // They read every record, through one view of the working copy (the
        // file only grows meanwhile: records are freed into the free chain).
        // An opening keeps the view for its style check, which closes it. While
        // the copy is being filled, the records are read from the file.
        if (!fill)
            FRecordView.Open(FTmpFileName);
        const auto closeView = qScopeGuard([this] {
            if (!FOpening)
                FRecordView.Close();
        });
        const QScopedValueRollback<TDocState> state(FDocState, tsInitialize);
        // Values brought into their allowed ranges, references in upper case.
        ClampDiversityFactors(*this);
        UpperCaseReferences(*this);
        if (FileUpdated) {
            if (FVerInitiale52)
                MajFichier52(*this);
            FBilanBilanCompletAFaire = true;
        }
        if (VersionCode(FOrigineVersion) < 581 && MajCriteresCodes(*this))
            FileUpdated = true;
        if (FileUpdated) {
            // A monitored-power project's circuits take the network type and
            // calculation kind of their place, the boards they feed their checks.
            TProjectUpdateServices services;
            services.MajOptCalculTarifJaune = [this](TRecCir& rec) { return MajOptCalculTarifJaune(*this, rec, true); };
            services.MajOptCalculTableau = [this](TRecCir& rec) { MajOptCalculTableau(*this, rec, nullptr); };
            MajFichierConverti(*this, refs, services);
        }
        LoadParamFichier(*this, DB_CFG);
        AskTreeRepair(name);
        VerifValeursCircuits(*this);
        // The cable and receiver marks the circuits hold are taken in their
        // registers, so that a new cable or receiver is never given one of
        // them; no stored mark changes.
        MajRepereCable(*this, true);
        MajRepereRecept(*this, true);
    }
    // Outside an opening the working copy is whole from here on.
    if (!TOpeningView::FinishFill(*this, ownFill, name))
        return false;
    // Files of 5.0, and of 5.1 before its index 3, are written again under
    // their own name; never a project opened read-only.
    const bool configDefault =
        QFileInfo(name).fileName().compare(QStringLiteral("InitVenthor.dat"), Qt::CaseInsensitive) == 0;
    if (!configDefault && FNewNameForRecup.isEmpty() && RewrittenAtOpening(FOrigineVersion) && !FOnlyRead &&
        !FLectureSeule) {
        FNewNameForRecup = name;
        FFlag_REWRITEFILE = true;
    }
    // Records repaired at the reading: the file still holds the damage.
    if (FileUpdated || !FRecordRepairs.isEmpty())
        FAffModified = true;
    if (FVersInitiale == tv_NewDoc) {
        FTypDoc = Doc_Afr;
        FOnlyRead = false;
    }
    OpenAff();
    if (FVersInitiale != tv_NewDoc)
        LockProjectFile();
    if (FTypDoc != Doc_Mdl && FVersInitiale != tv_NewDoc) {
        if (FileUpdated) {
            SaveHistory(sConvert);
        } else if (SaveHistoryCreate) {
            // A history that starts now: the project differs from its file.
            FAffModified = true;
            SaveHistory(sMaj);
        }
    }
    return true;
}

int TMDIChild::RepairQuestion(const QString& name)
{
    platform::TTaskDialog dialog;
    dialog.Instruction = QStringLiteral("L'affaire \"%1\" comporte des erreurs.").arg(QFileInfo(name).fileName());
    dialog.Content = QStringLiteral("Des circuits sont probablement endommagés.\rVoulez-vous corriger l'affaire ?");
    dialog.Icon = platform::TTaskDialogIcon::tiWarning;
    dialog.CustomButtons = {QStringLiteral("Réparer les éléments endommagés"),
                            QStringLiteral("Supprimer les éléments endommagés")};
    dialog.CommonButtons = platform::cbCancel;
    dialog.Options = platform::doCommandLinks;
    dialog.ModalParent = HostWidget();
    const int answer = dialog.Execute();
    if (answer != platform::kTaskDialogFirstCustomResult && answer != platform::kTaskDialogFirstCustomResult + 1)
        return 2;
    return answer;
}

void TMDIChild::AskTreeRepair(const QString& name)
{
    // The opening changes nothing itself: it reports the circuits that lost
    // their distribution, and the user's answer repairs or deletes.
    if (!OpeningTreeDamaged())
        return;
    const int answer = RepairQuestion(name);
    if (answer == 2)
        return;
    if (VerifArbo(static_cast<uint8_t>(answer - 99), false)) {
        // Repaired: the project is saved under a recovery name, never over its file.
        FNewNameForRecup = RecoveryName(name);
        FFlag_REWRITEFILE = true;
        FAffModified = true;
    }
}

namespace {

// The cable question of the conversion from 5.4: a task dialog whose two
// command links each carry their explanation under them.
int ChooseCommand(const QString& question, const QStringList& choices, QWidget* parent)
{
    platform::TTaskDialog dialog;
    QString instruction, content;
    SplitMessage(question, instruction, content);
    dialog.Instruction = instruction;
    dialog.Content = content;
    dialog.Icon = platform::TTaskDialogIcon::tiQuestion;
    dialog.CustomButtons = choices;
    dialog.Options = platform::doCommandLinks;
    dialog.ModalParent = parent;
    const int answer = dialog.Execute() - platform::kTaskDialogFirstCustomResult;
    return answer >= 0 && answer < choices.size() ? answer : -1;
}

// The converters' context of an opening: their lines go to the project's log
// when it has one, and into `log`; their questions to boxes.
TConverterContext OpeningConverters(TMDIChild& w, QStringList& log)
{
    TConverterContext ctx = ProgramConverterContext([&w, &log](const QString& msg) {
        log << msg;
        if (w.LogDial())
            w.Warning(QStringLiteral(" "), msg, 0, mtInformation);
    });
    ctx.ask = [&w](const QString& q) {
        return MessageDlgEx(q, mtConfirmation, mbYes | mbNo, 0, w.HostWidget()) == mrYes;
    };
    ctx.choose = [&w](const QString& q, const QStringList& choices) {
        return ChooseCommand(q, choices, w.HostWidget());
    };
    return ctx;
}

// A conversion that stopped: its lines, with the step's reason, shown once.
bool ConversionRefused(const TMDIChild& w, const QStringList& log)
{
    if (!log.isEmpty())
        MessageDlgEx(log.join(QLatin1Char('\r')), mtWarning, btn(mbOK), 0, w.HostWidget());
    return false;
}

} // namespace

bool TMDIChild::AskHowToConvert(const QString& name, bool& installee)
{
    const bool model = name.endsWith(QStringLiteral(".mdl"), Qt::CaseInsensitive);
    // A working copy converted already (a project of the 16-bit era) is an
    // as-built installation; the batch comparison asks nothing and converts
    // as a study (never as built).
    installee = FileUpdated && !model && !GetIsModeCompare();
    if (model || FileUpdated || GetIsModeCompare())
        return true;
    const QString question = QStringLiteral(
                                 "Pravelo a détecté un changement de format (%1.%2.%3->%4.%5.%6).\r"
                                 "Convertir l'affaire :\r%7 ?")
                                 .arg(FAutentic.Version)
                                 .arg(FAutentic.Revision)
                                 .arg(FAutentic.Indice)
                                 .arg(kFileVersion)
                                 .arg(kFileRevision)
                                 .arg(kFileIndice)
                                 .arg(name);
    // 0 cancel, 1 convert a study, 2 convert an as-built project, 3 read-only,
    // 4 read-only as built.
    int choice = 0;
    if (AskConversion)
        choice = AskConversion(question);
    else
        choice = MessageDlgEx(question, mtConfirmation, mbYes | mbNo, 0, HostWidget()) == mrYes ? 1 : 0;
    if (choice == 0)
        return false;
    installee = choice == 2 || choice == 4;
    FLectureSeule = FLectureSeule || choice == 3 || choice == 4;
    return true;
}

void TMDIChild::PrepareOlderStyles(const QString& name)
{
    // The styles of a project of the 16-bit era are its side file; without
    // one, the configuration folder's, and the user is told.
    if (QFileInfo(FWork.sty).isFile())
        return;
    const QString side = ProjectSideFile(name, QStringLiteral(".sty"));
    if (QFileInfo(side).isFile() && platform::CopyFileAtomically(side, FWork.sty))
        return;
    ShowMessageEx(QStringLiteral("La bibliothèque de styles de l'affaire n'a pas été trouvée."));
    if (!CopyConfigFile(QStringLiteral("Pravelo.sty"), FWork.sty))
        platform::WriteFileAtomically(FWork.sty, EmptyStyleFile());
}

void TMDIChild::TakeProjectLog(const QString& name)
{
    // The project's calculation log goes on in the working folder, which the
    // save copies back beside the project: its file there is copied in and
    // the log reads it, the lines it holds already following. A file that
    // cannot be taken whole stays as it is, and no save writes over it.
    const QString side = ProjectSideFile(name, QStringLiteral(".rap"));
    FLogKeptAside.clear();
    FLogKeptAsideWhy.clear();
    QString why = ProjectLogRefusal(side);
    // Its copy in the working folder is a working file, not flushed (as the working copy).
    if (why.isEmpty() && QFileInfo::exists(side) &&
        !platform::CopyFileAtomically(side, FWork.rap, &why, platform::TTargetLinks::Refused,
                                      platform::TFolderSync::Now, platform::TDurability::Replaceable) &&
        why.isEmpty())
        why = platform::FileErrorText(EIO);
    if (!why.isEmpty()) {
        FLogKeptAside = side;
        FLogKeptAsideWhy = why;
        QString text = ProjectLogKeptText(side, why);
        text[0] = text[0].toUpper();
        ShowMessageEx(text + QLatin1Char('.'));
    }
    // What the log held, for a save to see whether another run wrote it since.
    const TTakenLog was = std::exchange(FLogTaken, why.isEmpty() ? TakenLogOf(side, FWork.rap) : TTakenLog{});
    TLogDial* log = LogDial();
    if (!log)
        return;
    // Read again after a save or a rewrite: the log holds that file's lines
    // already, and those written since; another run's, written since that
    // save, are read in.
    if (FReopen || FFlag_LectureForcee) {
        log->FLogName = FWork.rap;
        if (FLogTaken.bytes != was.bytes && !log->Changed())
            log->RefreshLog();
        return;
    }
    log->ContinueLogFile(FWork.rap);
}

bool TMDIChild::LectureAffairev4(const QString& name)
{
    // Before 4.4 the files need a converter this program does not have.
    if (FAutentic.Revision <= 3) {
        MessageDlgEx(QStringLiteral("Pravelo %1.%2 a détecté une affaire de version %3.%4 \rPravelo ne peut "
                                    "convertir les affaires d'une version antérieure à 4.%5")
                         .arg(kFileVersion)
                         .arg(kFileRevision)
                         .arg(FAutentic.Version)
                         .arg(FAutentic.Revision)
                         .arg(4),
                     mtWarning, btn(mbOK), 0, HostWidget());
        return false;
    }
    const QString question = Convert4to5Question(FAutentic, FFileName);
    const bool yes = AskOlderConversion
                         ? AskOlderConversion(question)
                         : MessageDlgEx(question, mtConfirmation, mbYes | mbNo, 0, HostWidget()) == mrYes;
    if (!yes)
        return false;
    // A template opened as a new project stays a new one.
    if (FVersInitiale != tv_NewDoc)
        FVersInitiale = tv_Ferlan4;
    PrepareOlderStyles(name);
    TakeProjectLog(name);
    QStringList conversionLog;
    const TConverterContext ctx = OpeningConverters(*this, conversionLog);
    // A conversion under way: its lines go to the log without a box each.
    const QScopedValueRollback<bool> calAval(FRecFer.CalAval, true);
    const TCertify old = FAutentic;
    try {
        auto converter = ProjectConverters(ctx)(TConversionStep{"TFerFile16", "Convert16To32", 1, 6});
        converter->SetOriginalFileName(name);
        if (!converter->LoadFromFile(FTmpFileName) || !converter->Convert(FTmpFileName, false, FOnlyRead))
            return ConversionRefused(*this, conversionLog);
    } catch (const EFerFile&) {
        throw;
    } catch (const std::exception& e) {
        throw EFerBadFile(
            QStringLiteral("Erreur à la conversion de l'affaire %1\r%2").arg(name, QString::fromUtf8(e.what())));
    }
    // The working copy now holds a 5.1 project, which the chain takes further.
    LitVersionEx(FTmpFileName, FAutentic);
    if (GenerationOf(FAutentic) != TFileGeneration::Current)
        throw EFerBadFile(QStringLiteral("Le fichier '%1' n'est pas une affaire Pravelo").arg(name));
    FAutentic.OrgVersion = old.Version;
    FAutentic.OrgRevision = old.Revision;
    FAutentic.OrgIndice = old.Indice;
    FileUpdated = true;
    return true;
}

bool TMDIChild::LectureAffaireV5(const QString& name)
{
    // A working copy the 16-bit era's reader filled stays a project of that
    // era: it is saved under a new name, never over its original.
    if (FVersInitiale != tv_NewDoc && !FileUpdated)
        FVersInitiale = tv_Ferlan5;
    // The older era's reader has taken the calculation log already.
    if (!FileUpdated)
        TakeProjectLog(name);
    if (GenerationOf(FAutentic) != TFileGeneration::Current)
        throw EFerBadFile(QStringLiteral("Le fichier '%1' n'est pas une affaire Pravelo").arg(name));
    const int cmp = CompareWithCurrentVersion(FAutentic);
    if (cmp > 0) {
        TCertify current{};
        current.Version = kFileVersion;
        current.Revision = kFileRevision;
        current.Indice = kFileIndice;
        throw EFerBadFile(QStringLiteral("Le format de l'affaire ne peut être lu par cette version de Pravelo (%1->%2)")
                              .arg(VersionText(current), VersionText(FAutentic)));
    }
    if (cmp == 0)
        return true;
    // The question comes once, before anything is converted, and names the
    // version the file is in; a working copy converted already asks nothing.
    bool installee = false;
    if (!AskHowToConvert(name, installee))
        return false;
    // An as-built installation is calculated once open and saved under a new name.
    FAffaireInstallee = installee;
    QStringList conversionLog;
    const TConverterContext ctx = OpeningConverters(*this, conversionLog);
    // A conversion under way: its lines go to the log without a box each.
    const QScopedValueRollback<bool> calAval(FRecFer.CalAval, true);
    TCertify header = FAutentic;
    const TChainResult r = ConvertToCurrentVersion(header, name, FTmpFileName, installee, FOnlyRead || FLectureSeule,
                                                   ProjectConverters(ctx));
    if (!r.ok)
        return ConversionRefused(*this, conversionLog);
    FAutentic = header;
    FileUpdated = true;
    return true;
}

bool TMDIChild::OpenDocument(QString& fileName, bool& readOnly, bool reopen)
{
    QString name = QFileInfo(fileName).absoluteFilePath();
    if (name.endsWith(QStringLiteral(".afrbk"), Qt::CaseInsensitive)) {
        // Unpacked in a private folder, never in the shared temporary folder.
        TWorkingFolder archive;
        if (!CreateWorkingFolder(name, archive))
            return false;
        QString error;
        const QString extracted = ExtractProjectArchive(name, archive.folder, error);
        if (extracted.isEmpty()) {
            RemoveWorkingFolder(archive);
            ShowMessageEx(error);
            return false;
        }
        FArchiveFolder = archive.folder;
        FTypDoc = Doc_Archive;
        name = extracted;
    }
    const THeaderInfo info = ReadHeaderInfo(name);
    int mode = info.result;
    if (mode == 6 && !readOnly && info.writePW.isEmpty()) {
        if (info.readOnly) {
            mode = MessageDlgEx(QStringLiteral("%1\rdevrait être ouvert en lecture seule sauf si \rdes modifications "
                                               "doivent y être apportées.\rOuvrir en lecture seule ?")
                                    .arg(name),
                                mtConfirmation, mbYes | mbNo | mbCancel, 0, HostWidget());
            mode = mode == mrYes ? 6 : mode == mrNo ? 7 : 2;
        } else if (info.header.Version == kFileVersion && info.header.Revision == kFileRevision &&
                   QFileInfo(TGestionNormes::DefaultFileName()).isFile()) {
            // A standard missing from the standards file: the project opens read-only.
            mode = TGestionNormes(TGestionNormes::DefaultFileName()).ControleNorme(info.natSource, info.nameNorme);
            if (mode == 6)
                FLectureSeule = true;
        } else {
            mode = 7;
        }
    }
    const bool gen = name.endsWith(QStringLiteral(".GEN"), Qt::CaseInsensitive) ||
                     name.endsWith(QStringLiteral(".afr"), Qt::CaseInsensitive);
    switch (mode) {
    case 2:
        if (gen)
            throw EFerFileExit(QStringLiteral("Abandon de l'ouverture d'une affaire"));
        throw EFerBadFile(QStringLiteral("Le fichier '%1' n'est pas une affaire Pravelo").arg(name));
    case 3: {
        const QString why = OpenFailureText(name);
        throw EFerBadFile(why.isEmpty() ? QStringLiteral("Le fichier '%1' ne peut pas être lu.").arg(name) : why);
    }
    case 6: readOnly = true; break;
    case 7: readOnly = readOnly || !QFileInfo(name).isWritable(); break;
    default: throw EFerBadFile(QStringLiteral("Le fichier '%1' n'est pas une affaire Pravelo").arg(name));
    }
    if (!reopen && !info.readPW.isEmpty()) {
        QString typed;
        if (!AskMasked(*this, QStringLiteral("Tapez le mot de passe du fichier à ouvrir \n\r%1").arg(name), typed))
            throw EFerFileExit(QStringLiteral("Abandon de la création d'une affaire"));
        if (typed != info.readPW)
            throw EFerBadFile(
                QStringLiteral("Mot de passe incorrect\n\rImpossible d'ouvrir le document\n\r%1").arg(name));
    }
    if (!reopen && !info.writePW.isEmpty()) {
        // The prompt checks the password itself: 1 proven, 2 read-only, 0 given up.
        const int choice = AskWritePassword ? AskWritePassword(name, info.writePW)
                                            : fer::AskWritePassword(name, info.writePW);
        if (choice == 0)
            throw EFerFileExit(QStringLiteral("Abandon de la création d'une affaire"));
        readOnly = choice == 2;
    }
    if (readOnly && FVersInitiale != tv_NewDoc)
        ShowMessageEx(QStringLiteral("L'affaire %1 est ouverte en lecture seule").arg(name));
    // The catalogue's family list, read while the project opens, serves its style check.
    const TFamilyListScope families;
    TOpeningView opening(*this);
    if (!ReadFilePrim(name, readOnly))
        return false;
    CheckCircuitStyleNames();
    if (!opening.FinishFill(name))
        return false;
    fileName = name;
    return true;
}

void TMDIChild::CheckCircuitStyleNames()
{
    // Every circuit is read: through one view of the working copy (the
    // reading's, when it left one open).
    // A copy still being filled is read from the file (see ReadAff).
    std::optional<platform::TFileViewScope> view;
    if (!FRecordView.IsOpen() && !FWorkingCopyFill)
        view.emplace(FRecordView, FTmpFileName);
    TStyleDef styles(this);
    // The circuits given a style go to the working copy a few megabytes at
    // a time: as few writes as one at the end, without holding every
    // circuit of a large project in memory.
    constexpr int64_t keptAtMost = 4 << 20;
    const TRecordWriteBatch writes(keptAtMost);
    const bool circuits = Circuits().CtrlStyleNames(styles);
    const bool associated = CircuitsAsso().CtrlStyleNames(styles);
    if (circuits || associated)
        FAffModified = true;
}

bool TMDIChild::ReopenFrom(const QString& fileName)
{
    const bool readOnly = FOnlyRead;
    FVersInitiale = tv_Ferlan5;
    {
        const TFamilyListScope families;
        TOpeningView opening(*this);
        if (!ReadFilePrim(fileName, readOnly))
            return false;
        CheckCircuitStyleNames();
        if (!opening.FinishFill(fileName))
            return false;
    }
    // The window is set up again on the file it now works on. The file is
    // written either way: a failure of the set-up has been shown, and the
    // save stays a success.
    try {
        InitAffichageDoc();
    } catch (const std::exception&) {
    }
    return true;
}

} // namespace fer
