// The main window's printing commands (preview, print, page setup) over the
// composite printer of dossiers, and the archive and transfer of a project.
#include "mainwindow/main_window.h"
#include "mainwindow/run_progress_end.h"

#include "projectwindow/mdi_child.h"
#include "helpers/fer_exceptions.h"
#include "helpers/frozen_painting.h"
#include "helpers/message_dialogs.h"
#include "services/folders.h"
#include "platform/print/printer.h"
#include "folios/fer_composite_printer.h"
#include "mainwindow/languages.h"
#include "mainwindow/thread_locale.h"
#include "catalogues/print_languages.h"
#include "folios/folio_filters.h"
#include "folios/folio_printer_shared.h"
#include "folios/print_selection_form.h"
#include "mainwindow/startup_configuration.h"
#include "print/documents/document_model.h"
#include "print/documents/model_documents.h"
#include "print/documents/model_kind_images.h"
#include "print/documents/models_window.h"
#include "print/documents/page_file_options_form.h"
#include "print/documents/page_setup_form.h"
#include "print/documents/print_dialog_rules.h"
#include "services/app_language.h"
#include "print/framework/pdf_replacement.h"
#include "print/framework/print_dialogs.h"
#include "projectwindow/project_window.h"
#include "mainwindow/transfer_sources.h"
#include "settings/transfert_form.h"
#include "sources/source_print.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <optional>

namespace fer {

namespace {

// A project's window is its QObject parent. The result is null for a null child or when the parent
// is something else, so callers test it before use.
TProjectWindow* frameOf(TMDIChild* child)
{
    return child ? qobject_cast<TProjectWindow*>(child->parent()) : nullptr;
}

// The window exists, is not closing and its configuration database is still there.
bool affaireActive(const TMDIChild* child)
{
    return child && !child->FFermetureEnCours && !child->FDBNameCFG.isEmpty() && QFileInfo(child->FDBNameCFG).isFile();
}

// Sets a project's warnings aside while its phases are balanced for a print.
void balanceForPrint(TMDIChild& child)
{
    // The rollback object puts the former value back when the function is left, also when
    // EquilAffaire throws.
    const QScopedValueRollback ignore(child.FIgnorerAlerte, true);
    child.EquilAffaire();
}

// Walks the whole tree and returns the first item whose first column equals the caption; with
// duplicate captions a later one is not reached. Searching by text rather than keeping an item
// pointer still works if the tree was rebuilt in between.
QTreeWidgetItem* findNode(QTreeWidget* tree, const QString& caption)
{
    if (!tree || caption.isEmpty())
        return nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == caption)
            return *it;
    return nullptr;
}

} // namespace

bool TMainFerlan5::FiltreEtiquette(TProjectDocument* doc, TJvKprFerDataset& table, platform::TField& field,
                                   TJvKprFerDataset* table2, QString& value) const
{
    return Filtrage(doc, table, &field, table2, value, false);
}

// Connects the printing modules to the main window, mostly through global hooks, and creates the
// composite printer before the page setup dialog that refers to it. The hooks that hold the window
// in a QPointer can be called after it is gone and then answer false or an empty value.
void TMainFerlan5::createPrinting()
{
    // The document models are read in the print language's code.
    DocModelLanguageExt = [](int languageId) { return LanguageExtFromID(languageId); };
    // The terminal-block templates of a page's presentation, from the drawing editor's data.
    PageFileOptionsEditorFolder = [this] { return RepDwgEditorCFG(); };
    // A print language's locale from the program's table; the user's own by his settings.
    PrintLocaleOfLanguageID = [](int lcid) { return LocaleOfLanguageID(lcid, QLocale()); };
    UserDefaultLanguageID = [] { return LanguageIDOfLocale(QLocale::system()); };
    // The folio printers' label logo follows the installation's edition.
    FolioEditionCode = [] { return EditionCode; };
    // The arc-flash models are offered to the circuits while the study is active.
    ArcFlashStudyActive = [window = QPointer<TMainFerlan5>(this)] { return window && window->Settings().ArcFlashActif; };
    // The supply dialog prints with the supplies' models chosen at start.
    SourceFolioModelsOf = [](bool normal) {
        // The flag picks one complete set of four models, the N ones or the S ones; the two are
        // not mixed.
        const TSourcePrintModels& m = SourcePrintModels();
        return normal ? TSourceFolioModels{m.SourceN, m.Source_DCN, m.SelectiviteHTN, m.ConformiteHTN}
                      : TSourceFolioModels{m.SourceS, m.Source_DCS, m.SelectiviteHTS, m.ConformiteHTS};
    };
    m_compositePrinter = new TFerCompositePrinterOutExt(this);
    m_compositePrinter->Title = QStringLiteral("Dossier");
    // A supply's folio prints under the window's print state, with the
    // dossier's margins.
    SourcePrintHost() = TSourcePrintHost{
        [window = QPointer<TMainFerlan5>(this)] { return window && window->InPrinting(); },
        [window = QPointer<TMainFerlan5>(this)](bool printing) {
            if (window)
                window->SetInPrinting(printing);
        },
        [window = QPointer<TMainFerlan5>(this)] {
            return window && window->m_compositePrinter ? window->m_compositePrinter->Margins() : TPageRect{};
        }};
    // The folios printed from the dialogs (a supply's, a circuit's sheet)
    // follow the dossier's rule over the PDF of another document.
    WindowPrintConfirmation() = [window = QPointer<TMainFerlan5>(this)](const QString& title) {
        return ConfirmPdfOutput(title, window.data());
    };
    // The three callbacks frame a run: one prepares it, one asks before an existing PDF is
    // replaced, and one cleans up. The failure paths below also call DonePrinting themselves when
    // no job is running.
    m_compositePrinter->PreparePrinting = [this](TFerCompositePrinterOutExt* run) { PreparePrinting(*run); };
    // The PDF of another document (the project's dossier, a model printed
    // alone) is written over only when the user says so.
    m_compositePrinter->ConfirmOutput = [this] { return ConfirmPdfOutput(m_compositePrinter->Title, this); };
    m_compositePrinter->DonePrinting = [this](TFerCompositePrinterOutExt*) { DonePrinting(); };
    m_pageSetup = std::make_unique<TPageSetupDialogEx>();
    m_pageSetup->SetTemplateDialogEx(QStringLiteral("PGSETUPFERLAN4"));
    m_pageSetup->SetPrinterOut(m_compositePrinter);
    m_pageSetup->OnPreview = [this](TCustomPrintCommonDialog*) {
        // The page setup command resets the printer to -1 as soon as its dialog returns. The
        // printer chosen there is saved here so that ActFilePreviewExecute can select it again.
        FActivePrinterIndex = platform::Printer().PrinterIndex();
        // The preview starts from the event loop and not inside the dialog's own callback, so the
        // page setup command can finish first. With the window as context, the call is dropped if
        // the window is destroyed meanwhile.
        QTimer::singleShot(0, this, [this] { PreviewAfterPageSetup(); });
    };
    // The program's options of the dialog, for the project of the print job.
    m_pageSetupForm = new TPageSetupForm(this);
    m_pageSetupForm->Attach(*m_pageSetup);
    // The dialog finds its project through the composite printer, so SetDocAff must precede
    // Execute. False tells the form that there is none.
    m_pageSetupForm->Project = [this](TPageSetupProject& project) {
        auto* child = qobject_cast<TMDIChild*>(m_compositePrinter->DocAff());
        if (!child)
            return false;
        FillPageSetupProject(*child, project);
        return true;
    };
    m_pageSetupForm->Store = [this](const TPageSetupResult& result) {
        // Every store is counted, with or without a project. The count is saved with the kept
        // choices, which lets a later restore see whether something was stored in between.
        ++m_pageSetupStores;
        if (auto* child = qobject_cast<TMDIChild*>(m_compositePrinter->DocAff()))
            StorePageSetupChoices(*child, result);
    };
    m_pageSetupForm->ShowMessage = [this](const QString& message) { ShowMessageEx(message, this); };
}

// Opens the list of document models on the given page, for a project or, with a null child, for
// none. A missing database is reported and nothing is opened; an exception from the window is
// shown as a message.
void TMainFerlan5::ShowPrintManagement(TMDIChild* child, int page)
{
    const QString database = DocumentModelDatabase();
    if (database.isEmpty() || !QFileInfo(database).isFile()) {
        ShowMessageEx(QStringLiteral("Fichier %1 non trouvé").arg(database.isEmpty() ? QStringLiteral("Pravelo.fbt")
                                                                                        : database),
                      this);
        return;
    }
    TModelListSettings settings;
    settings.SelectiviteVisible = m_settings.SelectiviteVisible;
    settings.CoordinationVisible = m_settings.CoordinationVisible;
    // Without a project the option counts as active.
    settings.PertesJouleActif = child ? bool(child->FOptCalc.OptPertesJoule.IsPJActiver) : true;
    try {
        TPrintManagementWindow window(database, AppLanguage, GetModelTypesList(settings), GetDocModelTypes(child), page,
                                      this);
        platform::ExecDialog(window);
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()), this);
    }
    // The models may have changed: those of the circuits and the sources are chosen again.
    if (page == 0) {
        // The choice is renewed even if the window ended with an exception, since that was handled
        // above. Each of the two steps goes through its Load hook when one is set and through the
        // Init function otherwise.
        QStringList errors;
        (LoadModelDocsForCir ? LoadModelDocsForCir : InitModelDocsForCir)(errors);
        (LoadModelDocsForSource ? LoadModelDocsForSource : InitModelDocsForSource)(errors);
    }
}

// Balances the project and opens the preview of its dossier. On success the project stays attached
// to the composite printer for the preview; on failure ExitPreview detaches it. Either way the
// progress display is ended.
void TMainFerlan5::ActFilePreviewExecute(TMDIChild& child)
{
    // A negative index means that no printer was remembered and leaves the current one selected.
    if (FActivePrinterIndex >= 0)
        platform::Printer().SetPrinterIndex(FActivePrinterIndex);
    // The hook is optional. When it answers true the command stops before any progress is shown,
    // so there is nothing to end.
    if (GeneralDiagramUpdating && GeneralDiagramUpdating(child))
        return;
    try {
        Progress(&child, 0, QStringLiteral("Prépare aperçu"), 0, 0);
        // No printing objects are kept between runs, and the board diagram
        // keeps no image list to flush.
        platform::Printer().CheckPrinterSelected();
        // Clears the request a print run may have left, so that the next print can ask for a
        // preview again. The preview button of the page setup dialog is hidden too;
        // ActFilePageSetupExecute shows it again.
        DoPreview = false;
        m_pageSetup->ShowBtnPreview = false;
        // The printing state is raised only for the balancing and returns to its former value on
        // both paths. The run itself raises it through its own callbacks, and a state left on
        // would make ExitPreview believe a run is still to be ended.
        const bool wasPrinting = InPrinting();
        SetInPrinting(true);
        try {
            balanceForPrint(child);
        } catch (...) {
            SetInPrinting(wasPrinting);
            throw;
        }
        SetInPrinting(wasPrinting);
        Progress(&child, 0, QStringLiteral("Prépare aperçu"), 0, 0);
        m_compositePrinter->PageCount = 0;
        // The project must be attached before Preview, because the page setup callbacks look it up
        // there.
        m_compositePrinter->SetDocAff(&child);
        m_compositePrinter->Preview(true);
    } catch (const platform::EPrinter& e) {
        ExitPreview(e);
    } catch (const std::exception& e) {
        ExitPreview(e);
    }
    EndRunProgress(*this, child);
}

// Common end of a failed preview, also given to the print selection form. It closes the preview
// window if there is one, ends the run, detaches the project and then reports the error.
void TMainFerlan5::ExitPreview(const std::exception& error)
{
    if (auto* form = qobject_cast<QDialog*>(m_compositePrinter->FrmStdPreview.data()))
        form->close();
    // A failed preview ends its run too.
    m_compositePrinter->State = psNone;
    // A running job is ended through the printer. A failure before the job started leaves nothing
    // to end there, but the printing state or the list of outputs may remain, and DonePrinting is
    // called for those.
    if (m_compositePrinter->Running())
        m_compositePrinter->EndPrintJob();
    else if (InPrinting() || !PrinterOutArray.isEmpty())
        DonePrinting();
    m_compositePrinter->SetDocAff(nullptr);
    // An abort of this type gets the same cleanup but no message.
    if (dynamic_cast<const EFerAbortPreview*>(&error))
        return;
    const auto* fer = dynamic_cast<const EFerError*>(&error);
    // The text is kept in a member because the message is shown later from the event loop, when
    // the exception object no longer exists.
    FStrInformeErreur = fer ? fer->message() : QString::fromUtf8(error.what());
    QTimer::singleShot(0, this, [this] { ShowMessageEx(FStrInformeErreur, this); });
}

// Runs after the page setup dialog has returned, so the active project may have changed or be
// closing; it is checked again before the preview.
void TMainFerlan5::PreviewAfterPageSetup()
{
    TMDIChild* child = ActiveChild();
    if (affaireActive(child))
        ActFilePreviewExecute(*child);
    // The preview showed the dialog's choices; the project keeps its own.
    if (m_choicesBeforePreview) {
        // The kept choices are copied and cleared before the restore, so they are used once and a
        // later preview does not find them again.
        const TPrintChoicesKept kept = *m_choicesBeforePreview;
        m_choicesBeforePreview.reset();
        RestorePrintChoices(kept, m_pageSetupStores);
    }
}

// Prints the dossier of one project. The inner handler deals with a failure of the print run and
// the outer ones with a failure of the preparation; all of them fall through to the common end,
// which unfreezes the window, selects the former tree node again and detaches the project.
void TMainFerlan5::ActFilePrintExecute(TMDIChild& child)
{
    if (FActivePrinterIndex >= 0)
        platform::Printer().SetPrinterIndex(FActivePrinterIndex);
    TProjectWindow* frame = frameOf(&child);
    QTreeWidget* tree = frame ? frame->DistributionTree() : nullptr;
    // The project window does not flicker while the print walks its boards;
    // it still reads under the print dialog and the messages of the run.
    std::optional<TFrozenPainting> frozen;
    QString outcome;
    try {
        Progress(&child, 0, QStringLiteral("Prépare impression"), 0, 0);
        platform::Printer().CheckPrinterSelected();
        // The caption of the current node is noted because the print may move the selection; it is
        // blank when nothing is selected, and then no node is searched for at the end.
        NodeBeforePrinting = tree && tree->currentItem() ? tree->currentItem()->text(0) : QString();
        if (frame)
            frozen.emplace(*frame);
        balanceForPrint(child);
        Progress(&child, 0, QStringLiteral("Prépare impression"), 0, 0);
        m_compositePrinter->PageCount = 0;
        m_compositePrinter->SetDocAff(&child);
        DoPreview = false;
        // The outcome stays blank unless Print succeeds and the job status is jsOk, so a cancelled
        // or failed run announces no destination.
        try {
            // The status line then says where the dossier went.
            if (m_compositePrinter->Print(true, true, this) && m_compositePrinter->JobStatus == jsOk)
                outcome = PrintedOutcome(platform::Printer().IsPdfOutput(), platform::Printer().PdfFile,
                                         platform::Printer().PrinterName());
        } catch (const std::exception& e) {
            // The printer's failure ends the run; nothing else reports it.
            m_compositePrinter->State = psNone;
            // Same ending as in ExitPreview: a started job is ended by the printer, and what a run
            // leaves behind without one is cleared by DonePrinting.
            if (m_compositePrinter->Running())
                m_compositePrinter->EndPrintJob();
            else if (InPrinting() || !PrinterOutArray.isEmpty())
                DonePrinting();
            const auto* fer = dynamic_cast<const EFerError*>(&e);
            ShowMessageEx(fer ? fer->message() : QString::fromUtf8(e.what()), this);
        }
        // The user asked for a preview from the print dialog. It is queued so that this run
        // finishes first, including the detaching of the project below, and the flag prevents a
        // second request until ActFilePreviewExecute clears it. The project may close before the
        // call, hence the QPointer and the new check.
        if (m_compositePrinter->PreviewChosen() && !DoPreview) {
            DoPreview = true;
            QPointer<TMDIChild> target(&child);
            QTimer::singleShot(0, this, [this, target] {
                if (affaireActive(target))
                    ActFilePreviewExecute(*target);
            });
        }
    } catch (const EFerError& e) {
        ShowMessageEx(e.message(), this);
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()), this);
    }
    // Painting resumes before the node is selected, so that the window can show the restored
    // selection.
    frozen.reset();
    if (QTreeWidgetItem* node = findNode(tree, NodeBeforePrinting))
        tree->setCurrentItem(node);
    m_compositePrinter->SetDocAff(nullptr);
    EndRunProgress(*this, child, outcome);
}

// Runs the page setup for a project; without one, only the printer selection is reset. If the user
// starts a preview from the dialog, the preview is queued and the project stays attached for it.
void TMainFerlan5::ActFilePageSetupExecute(TMDIChild* child)
{
    if (FActivePrinterIndex >= 0)
        platform::Printer().SetPrinterIndex(FActivePrinterIndex);
    bool previewing = false;
    try {
        if (child) {
            platform::Printer().CheckPrinterSelected();
            m_pageSetup->ShowBtnPreview = true;
            m_compositePrinter->PageCount = 0;
            m_compositePrinter->SetDocAff(child);
            // What the project prints now: its preview from the dialog only shows the dialog's choices.
            m_choicesBeforePreview.reset();
            TPrintChoicesKept kept = KeepPrintChoices(*child, m_pageSetupStores);
            FPertesJouleActif = child->FOptCalc.OptPertesJoule.IsPJActiver;
            // The handler is wrapped for this one run. The wrapper refers to local variables, so
            // the original must be back in place before the function is left, by return or by
            // exception.
            const auto preview = m_pageSetup->OnPreview;
            m_pageSetup->OnPreview = [&](TCustomPrintCommonDialog* d) {
                previewing = true;
                // The choices the dialog's close stored are the preview's.
                kept.stores = m_pageSetupStores;
                m_choicesBeforePreview = kept;
                preview(d);
            };
            try {
                m_pageSetup->Execute(this);
            } catch (...) {
                m_pageSetup->OnPreview = preview;
                throw;
            }
            m_pageSetup->OnPreview = preview;
        }
    } catch (const std::exception& e) {
        platform::Printer().SetPrinterIndex(-1);
        const auto* fer = dynamic_cast<const EFerError*>(&e);
        ShowMessageEx(fer ? fer->message() : QString::fromUtf8(e.what()), this);
        return;
    }
    platform::Printer().SetPrinterIndex(-1);
    // A queued preview still needs the project, so it is detached only when none was asked for.
    if (!previewing)
        m_compositePrinter->SetDocAff(nullptr);
}

void TMainFerlan5::ActFileArchiverExecute(TMDIChild& child)
{
    // Only the last extension is replaced: a project file "Usine.v2.afr" is proposed as
    // "Usine.v2.afrbk" in the projects folder.
    const QString proposed =
        QDir(Folders().RepAFR()).filePath(QFileInfo(child.FileName()).completeBaseName() + QStringLiteral(".afrbk"));
    QString chosen;
    // When the hook is set it takes the place of the file dialog; false means the user gave up.
    if (ChooseArchiveName) {
        if (!ChooseArchiveName(chosen, proposed))
            return;
    } else {
        const QString zipFilter = QStringLiteral("Fichiers compressés (*.zip)");
        const QString afrbkFilter = QStringLiteral("Archive d'affaires Pravelo (*.afrbk)");
        QFileDialog dialog(this, QString(), proposed, zipFilter + QStringLiteral(";;") + afrbkFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.selectNameFilter(afrbkFilter);
        dialog.setDefaultSuffix(QStringLiteral("afrbk"));
        // Qt appends the default suffix to a name typed without one, so it has to follow the
        // selected filter. The comparison relies on the filter text being exactly the one given to
        // the dialog.
        connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, zipFilter](const QString& filter) {
            dialog.setDefaultSuffix(filter == zipFilter ? QStringLiteral("zip") : QStringLiteral("afrbk"));
        });
        if (platform::ExecDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        chosen = dialog.selectedFiles().constFirst();
    }
    if (chosen.isEmpty())
        return;
    // An empty result from ZipAFR is taken as failure; success gives no message.
    if (child.ZipAFR(chosen).isEmpty())
        ShowMessageEx(QStringLiteral("Impossible d'archiver l'affaire dans \r%1").arg(chosen), this);
}

void TMainFerlan5::ActFileeTransmitExecute(TMDIChild& child)
{
    TTransfertForm form(child.HostWidget());
    form.ListeFichiers(TransferSourcesOf(child), TransferArchiveName(child));
    // The hooks refer to the project directly, which holds because the form is local to this call.
    // If the log cannot be opened, the created file is not logged and EndLog is not called.
    form.Hooks.modified = [&child] { return child.AffModified(); };
    form.Hooks.logCreated = [&child](const QString& created) {
        if (!child.BeginLog(QStringLiteral("Exportation:"), false))
            return;
        child.Warning(QString(), QStringLiteral(" %1").arg(QStringLiteral("Création du fichier : \"%1\"").arg(created)),
                      0, mtCustom);
        child.EndLog(false);
    };
    // The hook replaces the modal dialog and receives the form fully prepared.
    if (ShowTransfer) {
        ShowTransfer(child, form);
        return;
    }
    platform::ExecDialog(form);
}

} // namespace fer

namespace fer {

void TMainFerlan5::PrintSelection(TProjectDocument& doc, const TCirArray& circuits)
{
    // A document that is not a project window is silently ignored.
    if (auto* child = dynamic_cast<TMDIChild*>(&doc))
        PrintSelection(*child, circuits);
}

void TMainFerlan5::PrintSelection(TMDIChild& child, const TCirArray& circuits)
{
    TPageSetupProject project;
    FillPageSetupProject(child, project);
    TPrintSelectionProject lists;
    lists.languages = project.languages;
    // The loop stops at the first language whose id is the project's print language. The index
    // stays negative when the list does not hold it.
    for (int i = 0; i < lists.languages.size() && lists.languageIndex < 0; ++i)
        if (lists.languages[i].id == child.GetParamImp().LangueImp)
            lists.languageIndex = i;
    lists.folders = project.folders;
    // The dossiers' image follows the images of the model kinds.
    lists.lastKindImage = DossierImageIndex();
    lists.creationDate = project.creationDate;
    lists.lastRevisionDate = project.lastRevisionDate;
    m_compositePrinter->SetDocAff(&child);
    TPrintSelectionForm form(child, *m_compositePrinter, this, m_settings.OptGenU.OptAfficheU.AideContexte);
    // The form hands its preview failures to the same cleanup as the preview command. That cleanup
    // sets the state to psNone, which also ends the wait in the loop below.
    form.ExitPreview = [this](const std::exception& e) { ExitPreview(e); };
    form.FirstInit(circuits, lists);
    // The dialog is shown again as long as its run sets FKeepOpen, for instance around a preview.
    // Events are processed while a preview is open, so the window stays usable during the wait.
    do {
        // A preview still open runs first.
        while (m_compositePrinter->State == psPreview)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // Cleared before each run, so closing the dialog without setting it again ends the loop.
        form.FKeepOpen = false;
        if (RunPrintSelectionDialog)
            RunPrintSelectionDialog(form);
        else
            platform::ExecDialog(form);
    } while (form.FKeepOpen);
    m_compositePrinter->SetDocAff(nullptr);
}

} // namespace fer
