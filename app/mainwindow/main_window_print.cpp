// The main window's printing commands (preview, print, page setup) over the
// composite printer of dossiers, and the archive and transfer of a project.
#include "mainwindow/main_window.h"

#include "projectwindow/mdi_child.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "services/folders.h"
#include "platform/print/printer.h"
#include "print/composite_printer.h"
#include "print/dossier_cover.h"
#include "print/page_setup_dialog.h"
#include "print/std_preview_form.h"
#include "projectwindow/project_window.h"
#include "settings/transfert_form.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace fer {

namespace {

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
    const QScopedValueRollback ignore(child.FIgnorerAlerte, true);
    child.EquilAffaire();
}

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

void TMainFerlan5::createPrinting()
{
    m_compositePrinter = new TFerCompositePrinterOutExt(this);
    // After a printing run the printed models would be recorded for usage
    // tracking, which the program does not keep.
    m_compositePrinter->AfterPrinting = [] {};
    // The dossier's pages: its cover while no folio is drawn.
    m_compositePrinter->DrawDossier = DrawDossierCover;
    m_pageSetup = std::make_unique<TPageSetupDialogEx>();
    m_pageSetup->OnPreviewClose = [this](int printerIndex) {
        FActivePrinterIndex = printerIndex;
        QTimer::singleShot(0, this, [this] { PreviewAfterPageSetup(); });
    };
}

void TMainFerlan5::ActFilePreviewExecute(TMDIChild& child)
{
    if (FActivePrinterIndex >= 0)
        platform::Printer().SetPrinterIndex(FActivePrinterIndex);
    if (GeneralDiagramUpdating && GeneralDiagramUpdating(child))
        return;
    try {
        Progress(&child, 0, QStringLiteral("Prépare aperçu"), 0, 0);
        // No printing objects are kept between runs, and the board diagram
        // keeps no image list to flush.
        platform::Printer().CheckPrinterSelected();
        DoPreview = false;
        m_pageSetup->SetShowBtnPreview(false);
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
        m_compositePrinter->FPageCount = 0;
        m_compositePrinter->SetDocAff(&child);
        m_compositePrinter->Preview(true, this);
    } catch (const platform::EPrinter& e) {
        ShowMessageEx(QString::fromUtf8(e.what()), this);
    } catch (const std::exception& e) {
        ExitPreview(e);
    }
}

void TMainFerlan5::ExitPreview(const std::exception& error)
{
    if (TFrmStdPreview* form = m_compositePrinter->GetFrmStdPreview()) {
        form->Printing = true;
        form->close();
    }
    m_compositePrinter->SetState(psNone);
    m_compositePrinter->SetDocAff(nullptr);
    if (dynamic_cast<const EFerAbortPreview*>(&error))
        return;
    const auto* fer = dynamic_cast<const EFerError*>(&error);
    FStrInformeErreur = fer ? fer->message() : QString::fromUtf8(error.what());
    QTimer::singleShot(0, this, [this] { ShowMessageEx(FStrInformeErreur, this); });
}

void TMainFerlan5::PreviewAfterPageSetup()
{
    TMDIChild* child = ActiveChild();
    if (affaireActive(child))
        ActFilePreviewExecute(*child);
}

void TMainFerlan5::ActFilePrintExecute(TMDIChild& child)
{
    if (FActivePrinterIndex >= 0)
        platform::Printer().SetPrinterIndex(FActivePrinterIndex);
    TProjectWindow* frame = frameOf(&child);
    QTreeWidget* tree = frame ? frame->DistributionTree() : nullptr;
    bool locked = false;
    try {
        Progress(&child, 0, QStringLiteral("Prépare impression"), 0, 0);
        platform::Printer().CheckPrinterSelected();
        NodeBeforePrinting = tree && tree->currentItem() ? tree->currentItem()->text(0) : QString();
        if (frame) {
            frame->setUpdatesEnabled(false);
            locked = true;
        }
        balanceForPrint(child);
        Progress(&child, 0, QStringLiteral("Prépare impression"), 0, 0);
        m_compositePrinter->FPageCount = 0;
        m_compositePrinter->SetDocAff(&child);
        try {
            m_compositePrinter->Print(true, true, this);
        } catch (const std::exception& e) {
            // The printer's failure ends the run; nothing else reports it.
            m_compositePrinter->SetState(psNone);
            ShowMessageEx(QString::fromUtf8(e.what()), this);
        }
        DoPreview = m_compositePrinter->PreviewChosen();
    } catch (const EFerError& e) {
        ShowMessageEx(e.message(), this);
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()), this);
    }
    if (locked && frame)
        frame->setUpdatesEnabled(true);
    if (QTreeWidgetItem* node = findNode(tree, NodeBeforePrinting))
        tree->setCurrentItem(node);
    m_compositePrinter->SetDocAff(nullptr);
}

void TMainFerlan5::ActFilePageSetupExecute(TMDIChild* child)
{
    if (FActivePrinterIndex >= 0)
        platform::Printer().SetPrinterIndex(FActivePrinterIndex);
    try {
        if (child) {
            platform::Printer().CheckPrinterSelected();
            m_pageSetup->SetShowBtnPreview(true);
            m_compositePrinter->FPageCount = 0;
            m_compositePrinter->SetDocAff(child);
            FPertesJouleActif = child->FOptCalc.OptPertesJoule.IsPJActiver;
            m_pageSetup->Execute(this);
        }
    } catch (const std::exception& e) {
        platform::Printer().SetPrinterIndex(-1);
        const auto* fer = dynamic_cast<const EFerError*>(&e);
        ShowMessageEx(fer ? fer->message() : QString::fromUtf8(e.what()), this);
        return;
    }
    platform::Printer().SetPrinterIndex(-1);
    if (!m_pageSetup->FActivePreview)
        m_compositePrinter->SetDocAff(nullptr);
}

void TMainFerlan5::ActFileArchiverExecute(TMDIChild& child)
{
    const QString proposed =
        QDir(Folders().RepAFR()).filePath(QFileInfo(child.FileName()).completeBaseName() + QStringLiteral(".afrbk"));
    QString chosen;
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
        connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, zipFilter](const QString& filter) {
            dialog.setDefaultSuffix(filter == zipFilter ? QStringLiteral("zip") : QStringLiteral("afrbk"));
        });
        if (platform::ExecDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        chosen = dialog.selectedFiles().constFirst();
    }
    if (chosen.isEmpty())
        return;
    if (child.ZipAFR(chosen).isEmpty())
        ShowMessageEx(QStringLiteral("Impossible d'archiver l'affaire dans \r%1").arg(chosen), this);
}

void TMainFerlan5::ActFileeTransmitExecute(TMDIChild& child)
{
    const QStringList files = ProjectTransferFiles(child.FileName());
    if (ShowTransfer) {
        ShowTransfer(child, files);
        return;
    }
    TTransfertForm form(child.HostWidget());
    form.ListeFichiers(child.FileName());
    platform::ExecDialog(form);
}

} // namespace fer
