// The main window's project windows: opening and creating them (six at most),
// finding an open one, the files dropped on the frame, the recent files and
// the pending files.
#include "mainwindow/main_window.h"

#include "projectwindow/mdi_child.h"
#include "helpers/busy_cursor.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "helpers/timing_log.h"
#include "mainwindow/document_opening.h"
#include "services/folders.h"
#include "projectwindow/project_window.h"
#include "projectwindow/child_window_state.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/files/path_kind.h"
#include "catalogues/field_labels.h"
#include "catalogues/print_module.h"
#include "settings/new_doc_form.h"
#include "sources/multi_source.h"
#include "sources/multi_source_form.h"
#include "projectwindow/source_bim_mapping.h"
#include "document/idx.h"
#include "mainwindow/bim_new_project.h"
#include "mainwindow/project_info_command.h"
#include "mainwindow/recovery_panel.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace fer {

namespace {

// The supply fields' pick lists of the program's field labels, for the
// models' summaries.
TSupplyPickList SupplyPickList()
{
    return [](const QString& field) { return OrvoPickList(QStringLiteral("GEN"), field); };
}

// Looks one level down, so a document nested deeper inside the project window is not found. A
// subwindow without a project document gives null, which the callers use to filter it out.
TMDIChild* childOf(const QMdiSubWindow* sub)
{
    // A project window frame holds its document.
    if (!sub || !sub->widget())
        return nullptr;
    return sub->widget()->findChild<TMDIChild*>(QString(), Qt::FindDirectChildrenOnly);
}

// Links that are not local files are left out, and each path is cut to 260 characters. The drag
// handlers take an empty result, which null data also gives, as "nothing here to open".
QStringList localFiles(const QMimeData* data)
{
    QStringList files;
    if (!data)
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile().left(260);
    return files;
}

constexpr int kMaxRecentFiles = 10;
// Both the key of the list in the settings and the object name of its menu; changing it would
// leave a list saved under the old key unread.
const QString kRecentList = QStringLiteral("dxBarMRUListItem1");

} // namespace

// The list is built afresh at each call and in creation order, so its last entry is the newest
// project. OpenOrCreateDocument also uses it to check that a pointer it kept still stands for an
// open window.
QList<TMDIChild*> TMainFerlan5::ProjectWindows() const
{
    QList<TMDIChild*> out;
    if (!m_mdi)
        return out;
    for (QMdiSubWindow* sub : m_mdi->subWindowList(QMdiArea::CreationOrder))
        if (TMDIChild* child = childOf(sub))
            out << child;
    return out;
}

// The child is compared by address and not dereferenced, so a pointer to a project that has since
// closed gives null.
QMdiSubWindow* TMainFerlan5::SubWindowOf(const TMDIChild* child) const
{
    if (!m_mdi || !child)
        return nullptr;
    for (QMdiSubWindow* sub : m_mdi->subWindowList(QMdiArea::CreationOrder))
        if (childOf(sub) == child)
            return sub;
    return nullptr;
}

void TMainFerlan5::BringToFront(TMDIChild* child)
{
    if (QMdiSubWindow* sub = SubWindowOf(child)) {
        // The flag is up just for the activation, the raise and the focus change; the order
        // matters, since a minimized window is restored before it is made active.
        m_activatingForm = true;
        if (sub->isMinimized())
            sub->showNormal();
        m_mdi->setActiveSubWindow(sub);
        sub->raise();
        // The focus goes with it, so that a closing dialog gives it back there.
        if (sub->widget())
            sub->widget()->setFocus();
        m_activatingForm = false;
    }
}

// More than a query: on a match the window is also brought to the front. OpenOrCreateDocument
// relies on this before it reports the file as already open.
bool TMainFerlan5::FindOpenDocument(const QString& fileName)
{
    for (TMDIChild* child : ProjectWindows())
        if (SameFileName(child->FileName(), fileName)) {
            BringToFront(child);
            return true;
        }
    return false;
}

void TMainFerlan5::ensurePendingFiles()
{
    if (m_pendingFiles)
        return;
    // Created at the first need, so the other methods test for null. Sorted and ignoring
    // duplicates, the list holds a file once even if it is asked for twice while the program is
    // busy, and files are retried in sort order, not in order of arrival.
    m_pendingFiles = std::make_unique<platform::TStringList>();
    m_pendingFiles->SetSorted(true);
    m_pendingFiles->SetDuplicates(platform::TDuplicates::dupIgnore);
    m_pendingFiles->SetCaseSensitive(true);
}

void TMainFerlan5::queuePendingFile(const QString& fileName)
{
    ensurePendingFiles();
    // The normalised key is stored, not the name as given, so two spellings with the same key take
    // one place. The timer then brings retryPendingFiles back to it.
    m_pendingFiles->Add(FileNameKey(fileName));
    m_pendingTimer.start();
}

void TMainFerlan5::removePendingFile(const QString& fileName)
{
    if (!m_pendingFiles || fileName.isEmpty())
        return;
    const QString key = FileNameKey(fileName);
    // Runs backwards because a deletion shifts the entries after it: with three entries, deleting
    // index 1 moves index 2 down to 1, a place a forward loop would already have passed.
    for (int i = m_pendingFiles->Count() - 1; i >= 0; --i)
        if (m_pendingFiles->Strings(i) == key || m_pendingFiles->Strings(i) == fileName)
            m_pendingFiles->Delete(i);
}

void TMainFerlan5::AskOpenFailure(const QString& fileName)
{
    const QString msg =
        QStringLiteral("Impossible d'ouvrir le fichier:\r%1\r\rVérifiez que le document existe.").arg(fileName);
    // The message belongs to the active project's host widget when there is one, otherwise to the
    // main window.
    QWidget* owner = ActiveChild() && ActiveChild()->HostWidget() ? ActiveChild()->HostWidget() : this;
    // The offer to drop the name from the list makes sense just for a file picked there;
    // OpenRecentFile raises this flag around its call.
    if (!m_openByMRU) {
        MessageDlgEx(msg, mtWarning, btn(mbOK), 0, owner);
        return;
    }
    bool verified = false;
    const int answer = MessageDlgCustom(msg, QString(), verified, mtWarning, btn(mbOK),
                                        {QStringLiteral("Retirer le fichier de cette liste")}, owner);
    // 100 is the answer for the extra button, the one that takes the file off the list; any other
    // answer leaves the list as it is.
    if (answer == 100)
        RemoveRecentFile(fileName);
}

// An empty name creates a project. The result is the new document, or null when the request was
// queued, refused, already open or failed with one of the errors handled below. Other standard
// exceptions are shown, the window's state is restored, and then they are thrown again, so callers
// need their own catch.
TMDIChild* TMainFerlan5::OpenOrCreateDocument(const QString& fileName, bool readOnly, bool asNew)
{
    // The windows of the files opened before this one wait for the last, before anything can reach them.
    applyOpenedWindowsHold();
    // Waiting events run before the busy tests, so those tests see the state the events leave. A
    // command triggered from here is stopped by m_inCreate, which the command methods raise before
    // calling.
    QCoreApplication::processEvents();
    if (TimingLog) {
        if (fileName.isEmpty())
            TimingLog->TempsDebut(QStringLiteral("Création affaire"));
        else {
            TimingLog->TempsDebut(QStringLiteral("Ouverture affaire"));
            TimingLog->Ajouter_ligne(QStringLiteral("      ") + fileName);
        }
    }
    // Not now: a named request waits among the pending files.
    if (!FerlanInitialized || InPrinting() || GetBusy()) {
        // A new project has no name to wait under, so its request is simply dropped.
        if (!fileName.isEmpty())
            queuePendingFile(fileName);
        return nullptr;
    }
    // From here the request is being served, so it leaves the queue whatever the outcome;
    // retryPendingFiles counts on that to avoid trying a failing file for ever.
    removePendingFile(fileName);
    if (ProjectWindows().size() >= kMaxProjectWindows) {
        ShowMessageEx(MaxWindowsMessage(fileName), this);
        return nullptr;
    }

    BeginBusyCursor();
    SetBusy(true);
    // Kept to be compared with the active project at the end, which decides whether a change of
    // project has to be announced.
    TMDIChild* const lastActive = m_lastActiveChild;
    TMDIChild* previous = ActiveChild();
    TMDIChild* front = nullptr; // the already open window of the name
    const TDocState previousState = previous ? previous->DocState() : tsNone;
    bool previousHeld = false;
    TProjectWindow* window = nullptr;
    TMDIChild* opened = nullptr;
    std::exception_ptr rethrow;
    // Works on the window as it stands when called: it does nothing before the window is created
    // or once the MDI frame has taken it over, and clearing the pointer makes a second call
    // harmless.
    const auto closeWindow = [&window] {
        if (!window)
            return;
        window->Document().SetDocState(tsOperational);
        delete window;
        window = nullptr;
    };
    const auto shown = [&fileName](const QString& message) {
        MessageDlgEx(QStringLiteral("%1: %2").arg(fileName, message), mtWarning, btn(mbOK), 0);
    };
    QString name = fileName;
    try {
        // The name as it is opened: a name without extension is a project file.
        name = CompleteProjectFileName(fileName, OpenDialogFilter());
        // The throw leaves the opening before the previous project is put on hold or a new window
        // is made.
        if (!name.isEmpty() && FindOpenDocument(name))
            throw EAlreadyOpen(QStringLiteral("Le fichier %1 est déjà ouvert").arg(name));
        if (!name.isEmpty()) {
            // What stands there is looked at, not opened: a named pipe never
            // makes the opening wait, and what is no readable file says why.
            const platform::TPathLook look = platform::LookAtPath(name);
            // A missing file goes to AskOpenFailure, which can offer to remove it from the recent
            // files. A link whose target is missing passes this test and is left to the next one,
            // which reports a reason.
            if (look.kind == platform::TPathKind::Missing && !look.IsLink())
                throw EOpenFileFer(
                    QStringLiteral("Impossible d'ouvrir le fichier %1 \rVérifiez que le document existe").arg(name));
            if (const QString why = platform::NotAReadableFile(look); !why.isEmpty())
                throw EFerError(QStringLiteral("l'affaire ne peut pas être ouverte : %1").arg(why));
        }
        // The project in front is held in tsInitialize while the other loads; previousHeld records
        // that its state really was changed and must be put back below.
        if (previous) {
            previous->SetDocState(tsInitialize);
            previousHeld = true;
        }
        // Tests the folder alone, without the file name, because absolutePath leaves the last part
        // out.
        if (!name.isEmpty() && !IsAnsiText(QFileInfo(name).absolutePath()))
            throw EFerBadDir(QStringLiteral("Le nom de dossier n'est pas valide"));
        // Until the pointer is cleared further down, this method owns the window, and the error
        // handlers that call closeWindow delete it.
        window = new TProjectWindow;
        TMDIChild& doc = window->Document();
        // A project made from another's distributions takes its supplies from them.
        if (const std::shared_ptr<TSourcesNouvelleAffaire> entrees = m_newProjectEntries)
            doc.FillSourceFromTemplate = [entrees](TSource& source, bool normale) {
                // The function holds its own share of the entries, so they outlive the reset of
                // m_newProjectEntries that follows the opening.
                return CreateSourceApartirDe(source, normale, *entrees);
            };
        if (const std::shared_ptr<TSourcesBim> bim = PendingBimSources())
            doc.FillSourceFromBim = [bim, d = &doc](TSource& source, bool normale) {
                // Here too the sources are shared, because PendingBimSources is emptied as soon as
                // the opening returns.
                return CreateSourceImportBIM(*d, source, normale, *bim);
            };
        if (asNew)
            doc.FVersInitiale = tv_NewDoc;
        // A new project saved from the close question goes through the save dialog.
        doc.SaveAsName = [this, d = &doc] {
            QString chosen;
            const QString proposed = QDir(Folders().RepAFR()).filePath(ProposedSaveName(*d));
            // When the ChooseSaveName hook is set it replaces the system dialog; if it reports a
            // refusal, the empty name returned means that no file was chosen.
            if (ChooseSaveName) {
                if (!ChooseSaveName(chosen, proposed, true))
                    return QString();
            } else {
                chosen = platform::GetSaveFileName(this, QString(), proposed, kOpenCommandFilter);
            }
            // The suffix is compared in lower case, so "Plan.MDL" is kept, while "Plan" becomes
            // "Plan.afr" and "Plan.v2" becomes "Plan.v2.afr". A cancelled dialog's empty name
            // stays empty.
            const QString ext = QFileInfo(chosen).suffix().toLower();
            if (!chosen.isEmpty() && ext != QLatin1String("afr") && ext != QLatin1String("mdl"))
                chosen += QStringLiteral(".afr");
            return chosen;
        };
        // The project's information asked before a first save, when the preferences say so.
        doc.Views.ShowInfos = [d = &doc] { ShowInfos(*d); };
        {
            // The inner braces end this object as soon as the name has been set, before
            // DocumentOpened runs.
            const TProjectWindow::TOpening opening(*window);
            doc.SetFileName(name);
        }
        // Combined with the value the document already has, so a project found read-only during
        // loading stays so even when the caller asked for a writable one.
        doc.FOnlyRead = doc.FOnlyRead || readOnly;
        window->DocumentOpened();
        QMdiSubWindow* sub = m_mdi->addSubWindow(window);
        sub->setWindowTitle(window->windowTitle());
        // Closing the frame destroys it along with the project window inside, which is what sets
        // off the destroyed handler below.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        connect(sub, &QMdiSubWindow::windowStateChanged, this, [this] { updateFrameTitle(); });
        // By the time this runs the document may be gone, so the last active project is looked up
        // by address in the open windows and forgotten if absent; otherwise a dangling pointer
        // would remain.
        connect(sub, &QObject::destroyed, this, [this] {
            if (m_lastActiveChild && !ProjectWindows().contains(m_lastActiveChild))
                m_lastActiveChild = nullptr;
            ScheduleCommandUpdate();
        });
        // Its size as a window of its own, given before it shows: shown while
        // another project is maximised, it comes maximised over the whole area.
        sub->resize(760, 480);
        // The frame is shown and takes its state while the project window is
        // hidden in it: maximising hides and shows the frame again, and the
        // project window with its grids is then laid out and shown once, at
        // its final size, instead of at the normal size and again maximised.
        window->hide();
        sub->show();
        // The only project window takes the state the last one closed in.
        RestoreChildWindowState(*sub);
        window->show();
        // The opening has succeeded and the frame now owns the window. Clearing the pointer keeps
        // closeWindow from deleting a window already on screen if a later step fails.
        opened = &doc;
        window = nullptr;
        m_mdi->setActiveSubWindow(sub);
        startRecoveryTimer();
        // Models stay out of the recent files, whether known by their document type or by their
        // extension, and so does a new project without a name.
        if (!name.isEmpty() && doc.FTypDoc != Doc_Mdl && !name.endsWith(QLatin1String(".mdl"), Qt::CaseInsensitive))
            AddRecentFile(name);
    } catch (const EAlreadyOpen& e) {
        ShowMessageEx(e.message(), this);
        // The open window stays the one in front.
        for (TMDIChild* child : ProjectWindows())
            if (SameFileName(child->FileName(), name))
                front = child;
    } catch (const EOpenFileFer&) {
        AskOpenFailure(name);
    } catch (const EExtError& e) {
        shown(e.message());
    } catch (const EFerFileExit&) {
        // Closes without a word: this exception ends the opening and shows no message, unlike its
        // neighbours.
        closeWindow();
    } catch (const EFerBadDir& e) {
        MessageDlgEx(QStringLiteral("%1\r%2").arg(e.message(), fileName), mtWarning, btn(mbOK),
                     QStringLiteral("Le nom de dossier de l'affaire comporte des caractères interdits\rCorrigez le "
                                    "nom afin de d'ouvrir l'affaire"));
        closeWindow();
    } catch (const EFerError& e) {
        shown(e.message());
        closeWindow();
    } catch (const std::exception& e) {
        shown(QString::fromUtf8(e.what()));
        closeWindow();
        // Stored rather than thrown at once, so that the busy state, the cursor, the previous
        // project and the menus are restored first.
        rethrow = std::current_exception();
    }

    // The previous project may have been closed in the meantime, so it is looked up among the open
    // windows before it is touched.
    if (previousHeld && previous && ProjectWindows().contains(previous))
        previous->SetDocState(previousState);
    // Lowers the busy state until it is really off, not just once for the call made above.
    while (GetBusy())
        SetBusy(false);
    EndBusyCursor();
    // Repeated after the message has been closed, so that the window already holding the file is
    // the one the next lines find active.
    if (front)
        BringToFront(front);
    TMDIChild* active = ActiveChild();
    const QList<TMDIChild*> all = ProjectWindows();
    if (!active && !all.isEmpty()) {
        // With no active project, the one that was in front before comes back if it is still open;
        // failing that, the newest takes its place.
        BringToFront(previous && all.contains(previous) ? previous : all.last());
        active = ActiveChild();
    }
    // The activations during the opening waited for it.
    if (active != lastActive || !active)
        activeChildChanged(active);
    FCurUnifGenBaseUGenItemIndex = -1;
    UpdateMenuItems();
    if (m_openMultiples)
        holdOpenedWindows();
    if (TimingLog && !fileName.isEmpty()) {
        if (opened)
            TimingLog->Ajouter_ligne(QStringLiteral("      Nb cirs: %1; Nb tabs: %2; Nb canas: %3")
                                         .arg(opened->FInfos.nbCirs)
                                         .arg(opened->FInfos.nbTabs)
                                         .arg(opened->FInfos.nbKans));
        TimingLog->TempsFin(QStringLiteral("Ouverture affaire"));
    }
    if (rethrow)
        std::rethrow_exception(rethrow);
    return opened;
}

// Brackets a series of openings and must be called with false at its end, or the menus stay
// disabled. Ending the series also cancels a hold not yet applied, so a queued call cannot disable
// the menus again afterwards.
void TMainFerlan5::SetOpenMultiples(bool value)
{
    m_openMultiples = value;
    if (!value)
        m_openedWindowsHold = false;
    EnableMenus(!value);
}

void TMainFerlan5::holdOpenedWindows()
{
    if (m_openedWindowsHold)
        return;
    // The flag makes the hold apply once per request. If the next opening starts before the queued
    // call runs, it applies the hold and lowers the flag, and the queued call then finds nothing
    // to do.
    m_openedWindowsHold = true;
    // Events that run before the next opening find the windows disabled too.
    QMetaObject::invokeMethod(this, [this] { applyOpenedWindowsHold(); }, Qt::QueuedConnection);
}

void TMainFerlan5::applyOpenedWindowsHold()
{
    if (!m_openedWindowsHold)
        return;
    m_openedWindowsHold = false;
    if (m_openMultiples)
        EnableMenus(false);
}

// m_inCreate is shared by the commands that open or create, so one of them cannot start inside
// another. The exception is swallowed here so that the flag is lowered again.
void TMainFerlan5::ActFileNew1Execute()
{
    if (m_inCreate)
        return;
    m_inCreate = true;
    try {
        OpenOrCreateDocument(QString(), false, true);
    } catch (const std::exception&) {
        // shown by the opening
    }
    m_inCreate = false;
}

void TMainFerlan5::ActSrcNouvelleAffaireAPartirExecute(TMDIChild& child)
{
    if (m_inCreate)
        return;
    std::shared_ptr<TSourcesNouvelleAffaire> entrees = ChoisitSourcesNouvelleAffaire(child, this);
    if (!entrees)
        return;
    m_inCreate = true;
    // OpenOrCreateDocument reads the entries from this member, so they are set before the call and
    // reset after it; left in place, they would also supply the next blank project.
    m_newProjectEntries = entrees;
    try {
        OpenOrCreateDocument(QString(), false, true);
    } catch (const std::exception&) {
        // shown by the creation
    }
    m_newProjectEntries.reset();
    m_inCreate = false;
}

// Returns a reference to the single shared slot, so callers fill and empty it by assignment.
// OpenOrCreateDocument reads it while a project is being created.
std::shared_ptr<TSourcesBim>& PendingBimSources()
{
    static std::shared_ptr<TSourcesBim> sources;
    return sources;
}

TMDIChild* NouvelleAffaireFromBim(TMainFerlan5& window, const TSourcesBim& sources)
{
    // Sources still in the slot mean that another import is creating its project; starting a
    // second one would replace them.
    if (PendingBimSources())
        return nullptr;
    // A copy, so the functions kept by the new document do not depend on the caller's object.
    PendingBimSources() = std::make_shared<TSourcesBim>(sources);
    TMDIChild* created = nullptr;
    try {
        created = window.OpenOrCreateDocument(QString(), false, true);
    } catch (const std::exception&) {
        // shown by the creation
    }
    PendingBimSources().reset();
    // Started with "/AFR": the new project takes that name, saved after the import.
    const QString& afr = window.PendingTemplate();
    // When a file already exists at that path, the project does not take its name.
    if (created && !afr.isEmpty() && !QFileInfo::exists(afr)) {
        // Replaces the tv_NewDoc mark given by the opening, since the project now has a name of
        // its own.
        created->FVersInitiale = tv_Ferlan5;
        created->ForceFileName(afr);
        created->FInfos.AfrName.setText(afr.left(260));
    }
    if (created)
        for (TAfrListItems* list : {&created->TableauxItems(), &created->KanaPrefsItems()})
            for (int i = 1; i <= list->Count(); ++i)
                if (TIdx* item = list->GetIdx(i))
                    item->Nouveau = false;
    return created;
}

// The relative part is appended as it is, so the configuration folder must end with a separator:
// "C:/App/Cfg/" gives "C:/App/Template". Any entry counts, hidden ones and subfolders included, so
// a folder holding no model still counts as available.
bool TMainFerlan5::TemplatesAvailable() const
{
    const QDir dir(QDir::cleanPath(Folders().GetRepCFG() + QStringLiteral("../Template")));
    return dir.exists() && !dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty();
}

void TMainFerlan5::ActFileNewExecute()
{
    repaint();
    // This test comes before m_inCreate is raised, because ActFileNew1Execute checks the same flag
    // and would return at once.
    if (!TemplatesAvailable()) {
        ActFileNew1Execute();
        return;
    }
    if (m_inCreate)
        return;
    QString folder, model;
    const bool chosen = ChooseTemplate ? ChooseTemplate(folder, model)
                                       : ChooseNewDocTemplate(this, Folders().GetRepCFG(), SupplyPickList(), folder, model);
    if (!chosen)
        return;
    m_inCreate = true;
    QString name = QDir(folder).filePath(model + QStringLiteral(".mdl"));
    // An empty or unreadable template makes a blank project.
    if (QFileInfo(name).size() <= 0)
        name.clear();
    try {
        // Opened as new, the template fills the project, and the document is marked tv_NewDoc.
        OpenOrCreateDocument(name, false, true);
    } catch (const std::exception&) {}
    m_inCreate = false;
}

void TMainFerlan5::ActFileOpenExecute()
{
    if (m_inCreate)
        return;
    m_inCreate = true;
    BeginBusyCursor();
    SetOpenMultiples(true);
    // Changed by the ChooseFilesToOpen hook alone; files picked in the Qt dialog are opened for
    // writing.
    bool readOnly = false;
    QStringList files;
    if (ChooseFilesToOpen) {
        files = ChooseFilesToOpen(readOnly);
    } else {
        QFileDialog dialog(this, QString(), m_settings.UseRepAff ? Folders().RepAFR() : QDir::currentPath(), kOpenCommandFilter);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setDefaultSuffix(QStringLiteral("afr"));
        dialog.setOption(QFileDialog::DontUseNativeDialog, false);
        if (platform::ExecDialog(dialog) == QDialog::Accepted)
            files = dialog.selectedFiles();
    }
    // A file whose error was handled by the opening returns null and the next one follows; an
    // exception thrown again ends the series. Either way the menus, the cursor and the flag are
    // restored below.
    try {
        for (const QString& f : files)
            OpenOrCreateDocument(f, readOnly, false);
    } catch (const std::exception&) {}
    SetOpenMultiples(false);
    EndBusyCursor();
    m_inCreate = false;
}

void TMainFerlan5::OpenRecentFile(const QString& fileName)
{
    if (m_inCreate)
        return;
    m_inCreate = true;
    // Raised for this one opening, so that a failure offers to take the file off the list.
    m_openByMRU = true;
    try {
        OpenOrCreateDocument(fileName, false, false);
    } catch (const std::exception&) {}
    m_openByMRU = false;
    m_inCreate = false;
}

// With a target the files are inserted, without one they are opened as projects. The result tells
// whether at least one insertion was accepted or, without a target, whether there were files to
// open.
bool TMainFerlan5::OpenDroppedFiles(const QStringList& files, TMDIChild* target)
{
    if (m_inCreate)
        return false;
    m_inCreate = true;
    bool dropped = false;
    // InsertFile stands first in the expression below so that it runs for each file; after the
    // "or", it would be skipped once one file had been accepted.
    if (target) {
        // Inserting a file into a project accepts it and does nothing more.
        for (const QString& f : files)
            dropped = InsertFile(f, false) || dropped;
    } else if (!files.isEmpty()) {
        BeginBusyCursor();
        SetOpenMultiples(true);
        try {
            for (const QString& f : files)
                OpenOrCreateDocument(f, false, false);
        } catch (const std::exception&) {}
        SetOpenMultiples(false);
        EndBusyCursor();
        dropped = true;
    }
    m_inCreate = false;
    return dropped;
}

bool TMainFerlan5::recoveryDragOverFrame(const QDropEvent* event) const
{
    const bool overPanel = m_recoveryPanel && m_recoveryPanel->isVisible() &&
                           m_recoveryPanel->geometry().contains(event->position().toPoint());
    return AcceptsRecoveryDrag(event->source(), overPanel);
}

void TMainFerlan5::dragEnterEvent(QDragEnterEvent* event)
{
    if (recoveryDragOverFrame(event) || !localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainFerlan5::dragMoveEvent(QDragMoveEvent* event)
{
    // A recovered row is not dropped back on its own panel.
    if (recoveryDragOverFrame(event) || !localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TMainFerlan5::dropEvent(QDropEvent* event)
{
    // Recovered rows are tested before files and dropped at once, whereas files wait for the
    // queued call.
    if (recoveryDragOverFrame(event)) {
        event->acceptProposedAction();
        DropRecoveredRows();
        return;
    }
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // Handled after the drop so that the source is not kept waiting.
    QMetaObject::invokeMethod(
        this, [this, files] { OpenDroppedFiles(files, nullptr); }, Qt::QueuedConnection);
}

// True means the event has been dealt with here; false lets it go on to its usual handling, as for
// a drag holding neither recovered rows nor local files.
bool TMainFerlan5::viewportDropEvent(QObject* watched, QEvent* event)
{
    if (m_mdi && watched == m_mdi->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // QDragEnterEvent derives from QDragMoveEvent, so the one cast serves both event
            // types.
            auto* e = static_cast<QDragMoveEvent*>(event);
            if (AcceptsRecoveryDrag(e->source()) || !localFiles(e->mimeData()).isEmpty()) {
                e->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(event);
            if (AcceptsRecoveryDrag(e->source())) {
                e->acceptProposedAction();
                DropRecoveredRows();
                return true;
            }
            const QStringList files = localFiles(e->mimeData());
            if (files.isEmpty())
                return false;
            e->acceptProposedAction();
            // A drop on a project window belongs to it.
            TMDIChild* target = nullptr;
            for (QMdiSubWindow* sub : m_mdi->subWindowList())
                if (sub->isVisible() && sub->geometry().contains(e->position().toPoint()))
                    target = childOf(sub);
            // The project can close before the queued call runs, and the guard then turns null.
            // hadTarget tells that case from a drop on the empty area; without it, files meant for
            // a closed project would be opened as projects.
            QPointer<TMDIChild> guard(target);
            QMetaObject::invokeMethod(
                this,
                [this, files, guard, hadTarget = target != nullptr] {
                    if (hadTarget && !guard)
                        return;
                    OpenDroppedFiles(files, guard.data());
                },
                Qt::QueuedConnection);
            return true;
        }
    }
    return false;
}

// ---- recent files ----

QStringList TMainFerlan5::RecentFiles() const { return m_settings.RecentLists.value(kRecentList); }

void TMainFerlan5::AddRecentFile(const QString& fileName)
{
    // Works on the key, so a file reopened under another spelling moves up instead of appearing
    // twice: adding B to A, B, C gives B, A, C. An eleventh file pushes out the oldest.
    const QString key = FileNameKey(fileName);
    QStringList& list = m_settings.RecentLists[kRecentList];
    list.removeAll(key);
    list.prepend(key);
    while (list.size() > kMaxRecentFiles)
        list.removeLast();
    refreshRecentMenu();
}

void TMainFerlan5::RemoveRecentFile(const QString& fileName)
{
    QStringList& list = m_settings.RecentLists[kRecentList];
    // Removes the name both as given and in its key form, since an entry from the settings may be
    // stored either way.
    list.removeAll(fileName);
    list.removeAll(FileNameKey(fileName));
    refreshRecentMenu();
}

void TMainFerlan5::refreshRecentMenu()
{
    QAction* command = Command(QStringLiteral("ActFileOpenMRU"));
    if (!command)
        return;
    QMenu* menu = command->menu();
    // The menu is created once and then refilled at each change of the list; the command is greyed
    // out when the list is empty.
    if (!menu) {
        menu = new QMenu(this);
        menu->setObjectName(kRecentList);
        command->setMenu(menu);
    }
    menu->clear();
    for (const QString& file : RecentFiles()) {
        QAction* entry = menu->addAction(RecentEntryText(file));
        entry->setToolTip(file);
        entry->setStatusTip(file);
        connect(entry, &QAction::triggered, this, [this, file] { OpenRecentFile(file); });
    }
    command->setEnabled(!RecentFiles().isEmpty());
}

QString RecentEntryText(const QString& fileName)
{
    QString text = fileName;
    // In a menu text a single "&" marks the shortcut letter, so "R&D.afr" becomes "R&&D.afr" and
    // is shown as "R&D.afr". The tooltip and the opening keep the real path.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// ---- pending files ----

void TMainFerlan5::retryPendingFiles()
{
    m_pendingTimer.stop();
    // While printing or busy, nothing is opened, and the timer is restarted just when files are
    // waiting. Past this test the list exists and is not empty.
    if (InPrinting() || GetBusy() || !m_pendingFiles || m_pendingFiles->Count() == 0) {
        if (m_pendingFiles && m_pendingFiles->Count() > 0)
            m_pendingTimer.start();
        return;
    }
    SetOpenMultiples(true);
    BeginBusyCursor();
    while (m_pendingFiles->Count() > 0) {
        const QString name = m_pendingFiles->Strings(0);
        TMDIChild* child = nullptr;
        try {
            // The opening takes the name off the list itself and puts it back if it cannot be
            // served yet.
            child = OpenOrCreateDocument(name, false, false);
        } catch (...) {
            // Dropped from the list before going on; the loop reads the first entry each time, so
            // a name left there would be tried without end.
            removePendingFile(name);
            continue;
        }
        // Null ends this round: the program may be busy again, or this file could not be opened.
        // Names still on the list wait for the timer started below.
        if (!child)
            break;
        removePendingFile(name);
    }
    SetOpenMultiples(false);
    EndBusyCursor();
    if (m_pendingFiles->Count() > 0)
        m_pendingTimer.start();
}

} // namespace fer
