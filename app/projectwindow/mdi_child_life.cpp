// Project window: the document's life: naming, opening or creating, the
// modified and modifications-forbidden states, and the close question.
#include "projectwindow/close_accepted.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_updates.h"
#include "projectwindow/network_check.h"
#include "projectwindow/project_repairs.h"
#include "helpers/program_identity.h"
#include "platform/registry/registry.h"
#include "compare/export_rec.h"

#include "boards/list_distributions.h"
#include "catalogues/liste_cir_classe_conso.h"
#include "circuits/list_circuits.h"
#include "document/save_history.h"
#include "document/side_files.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "services/folders.h"
#include "services/main_window_services.h"
#include "document/settings_file.h"
#include "platform/rtl/date_time.h"
#include "sources/source_least.h"
#include "platform/dialogs/unattended.h"

#include <QFileInfo>
#include <QUuid>

namespace fer {

namespace {

int& NewDocCounter()
{
    static int counter = 1;
    return counter;
}

} // namespace

int TMDIChild::NextNewDocNumber() { return NewDocCounter()++; }

bool TMDIChild::ModifInterdite() const { return FLectureSeule; }

void TMDIChild::ForceFileName(const QString& value)
{
    FFileName = value;
    QString caption = QFileInfo(value).fileName();
    if (ModifInterdite())
        caption += QStringLiteral(" - Modifications non autorisées");
    else if (FOnlyRead)
        caption += QStringLiteral(" - Lecture seule");
    SetCaption(caption);
    if (FileNameForced)
        FileNameForced(value);
}

void TMDIChild::SetFileName(const QString& value)
{
    if (!FListeCirClasseConso) {
        FListeCirClasseConso = std::make_shared<TListeCirClasseConso>(this);
        ListeCirClasseConso = FListeCirClasseConso.get();
    }
    FDocState = tsInitialize;
    // While the name is set the trees' selections count without a user's
    // action; cleared at the end, also after a failure.
    struct TForceTVChangeReset {
        bool& flag;
        ~TForceTVChangeReset() { flag = false; }
    } forceTVChangeReset{FForceTVChange};
    try {
        FForceTVChange = true;
        if (QFileInfo(value).isFile()) {
            QString name = value;
            bool readOnly = FOnlyRead;
            if (!OpenDocument(name, readOnly, FReopen)) {
                FAffModified = false;
                throw EFerBadFile(QStringLiteral("Abandon de l'ouverture d'une affaire"));
            }
            FOriginalFileName = name;
            FOnlyRead = FOnlyRead || readOnly;
            ForceFileName(name);
            // A file read as damaged is named like a new document, so that its
            // save takes a new name; opened read-only it is never written over,
            // and keeps the name of the file it shows.
            const bool readOnlyDamaged = FVersInitiale == tv_CorruptFile && (ModifInterdite() || FOnlyRead);
            if (IsNewFile() && !readOnlyDamaged)
                ForceFileName(QStringLiteral("Document%1").arg(NextNewDocNumber()));
        } else {
            FFileName = QStringLiteral("Document%1").arg(NextNewDocNumber());
            if (!CreateDocument()) {
                FAffModified = false;
                throw EFerFileExit(QStringLiteral("Abandon de la création d'une affaire"));
            }
            ForceFileName(FFileName);
            if (FTypDoc != Doc_Mdl)
                SaveHistory(sNew);
        }
        // Boards without voltage or supply content take them from their feeders.
        VerifTensionsDistrib();
        // Older files, and boards without a network type, have their network
        // checked from the normal supply; the lists change in memory only.
        // The opening itself never marks the project modified.
        if (const TIdx* first = FTableaux->GetIdx(1);
            first && NetworkCheckAtOpening(FOrigineVersion, first->TypeReseau)) {
            const bool modified = FAffModified;
            NetworkCheckOnOpening(*this);
            FAffModified = modified;
        }
        InitAffichageDoc();
        if (!StreamIdxPresent) {
            // Sorted as an operational document (the lists' changes count), then initialising again.
            FDocState = tsOperational;
            TriToutSuivantSchema();
            FDocState = tsInitialize;
        }
        // The record dump of the project as read, for a later comparison.
        const TMainWindowServices* main = MainWindowServices();
        if (main && ((main->CompareVersion() && !IsNewFile()) || main->IsModeCompare()))
            ExportRecords(nullptr, FFileName, true, this, false);
        CheckAlternateSymbol();
    } catch (...) {
        FFileName.clear();
        FAffModified = false;
        FOpenAborted = true;
        FDocState = tsOperational;
        throw;
    }
    if (!FFlag_REWRITEFILE && !FNePasExecuterImport) {
        if (TMainWindowServices* main = MainWindowServices())
            main->ImportAuto(*this);
    }
    FDocState = tsOperational;
    RefreshBoardIndexes(*this);
    if (RebuildTreeView)
        RebuildTreeView();
    if (FAffaireInstallee && CalculGlobalAffaire) {
        // A project from an installation source is calculated now; a failure is shown and the opening goes on.
        try {
            CalculGlobalAffaire(*this, false, true);
        } catch (const std::exception& e) {
            ShowMessageEx(QString::fromUtf8(e.what()));
        }
    }
    if (FBilanBilanCompletAFaire) {
        FBilanBilanCompletAFaire = false;
        try {
            CalculBilanTous(*this);
            // The current distribution read again: the views show its new balance.
            if (CurTabIdx().IdxDist > 0)
                SetCurTabIdx(CurTabIdx());
        } catch (const std::exception& e) {
            ShowMessageEx(QString::fromUtf8(e.what()));
        }
    }
}

bool TMDIChild::InitCreation()
{
    FInfos.nbCirs = FInfos.nbCirsAss = FInfos.nbTabs = FInfos.nbKans = FInfos.nbChems = 0;
    FInfos.PrixAfr = 0;
    FInfos.Status = 0;
    FInfos.DateCreation = platform::Now();
    if (!InitAfr())
        return false;
    // The library and the styles from the configuration folder, as writable copies.
    FBibInclus = CopyConfigFile(QStringLiteral("Pravelo.bib"), FWork.bib);
    OpenBiblioAfr();
    FStyInclus = CopyConfigFile(QStringLiteral("Pravelo.sty"), FWork.sty);
    if (!FStyInclus)
        FStyInclus = platform::WriteFileAtomically(FWork.sty, EmptyStyleFile());
    EcritVersion();
    EcritInfosAfr();
    EcritPref();
    EcritConfig();
    // The study office's company and name from the installation's registry key when empty.
    if (FInfos.Etude.Societe.isEmpty() || FInfos.Etude.Nom.isEmpty()) {
        try {
            platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
            if (reg.OpenKeyReadOnly(ProductRegKey + QLatin1Char('\\') + VersionKey)) {
                if (FInfos.Etude.Societe.isEmpty())
                    FInfos.Etude.Societe.setText(reg.ReadString(QStringLiteral("CompanyName")).left(40));
                if (FInfos.Etude.Nom.isEmpty())
                    FInfos.Etude.Nom.setText(reg.ReadString(QStringLiteral("UserName")).left(40));
            }
        } catch (const std::exception&) {
            // A value of another type leaves the study office as it is.
        }
    }
    EcritInfosAfr();
    EcritPref();
    EcritConfig();
    return true;
}

bool TMDIChild::InitCatalogueData()
{
    if (IsNewFile() || FVersInitiale == tv_NewDoc) {
        FOptCalc.OptCalc.MonnaieTauxConv = 1.0f;
        if (FOptCalc.OptCalc.MonnaieAffaire.isEmpty())
            FOptCalc.OptCalc.MonnaieAffaire.setText(QStringLiteral("EUR"));
    }
    MajPrefixes();
    return true;
}

bool TMDIChild::CreateDocument()
{
    FVersInitiale = tv_NewDoc;
    FNormale = TSource::CreateNormale(this);
    FSecours = TSource::CreateSecours(this);
    // The defaults of the settings file; a missing file leaves zeros.
    TSettingsFile settings(TSettingsFile::DefaultFileName());
    try {
        settings.LoadWPA(-1, 0, nullptr, Folders().GetRepCFG(), this);
    } catch (const EFerError&) {}
    FInfos = TInfoAfr{};
    const TMainWindowServices* main = MainWindowServices();
    if (!main || main->ChpsEtude()) {
        FInfos.Etude = FOptGen.OptDefValues.DefautEtude;
        FInfos.LocAffaire.Pays = FOptGen.OptDefValues.DefautEtude.Pays;
    }
    FInfos.GUID.setText(QUuid::createUuid().toString().left(40));
    FOptGen.OptLastUse.LastTabName.clear();
    if (static_cast<int>(FOptGen.OptLastUse.LastCurSel) <= 0)
        FOptGen.OptLastUse.LastCurSel = TShowVision::tvTableur;
    if (!InitCreation())
        return false;
    CopyModelCfg(FWork.cfg);
    // The configuration database with its cable tables, as an opened project has it.
    OpenCfgDatabase();
    InitCatalogueData();
    EcritVersion();
    EcritConfig();
    EcritSource(true);
    EcritSource(false);
    FDocState = tsCreateNew;
    bool created = false;
    if (FillSourceFromTemplate) {
        // Supplies given by another project's distributions: no dialog; the
        // backup only when it has its own.
        created = CreateSourceApartirDe(true);
        if (created)
            CreateSourceApartirDe(false);
        EcritSource(false);
        FillSourceFromTemplate = nullptr;
    } else if (FillSourceFromBim) {
        // Supplies of a BIM export: the backup when the export has one.
        created = CreateSourceImportBIM(true);
        if (created)
            CreateSourceImportBIM(false);
        EcritSource(false);
        FillSourceFromBim = nullptr;
    } else if (ShowSourceDialog)
        created = CreateSource(true);
    else
        created = ShowSourceLeast(*this, *FNormale);
    if (!created) {
        FVersInitiale = tv_None;
        return false;
    }
    EcritSource(true);
    FOrigineVersion = FAutentic;
    OpenAff();
    return true;
}

TCloseAnswer TMDIChild::FormCloseQuery(bool appClosing)
{
    if (TriCirsEncours || FFermetureEnCours || FSavingFile || FDocState == tsInitialize || FDocState == tsStoring ||
        FDocState == tsCreateNew)
        return TCloseAnswer::Refused;
    FFermetureEnCours = true;
    TMainWindowServices* main = MainWindowServices();
    if (main)
        main->SetBusy(true);
    // The main window's busy state and the closing mark are released on every way out.
    // A window whose close is accepted is going away: the end of the busy
    // state re-enables the other windows, not this one.
    struct TReset {
        TMDIChild& doc;
        TMainWindowServices* main;
        bool accepted = false;
        ~TReset()
        {
            if (accepted)
                SetCloseAccepted(doc, true);
            if (main)
                main->SetBusy(false);
            SetCloseAccepted(doc, false);
            doc.FFermetureEnCours = false;
        }
    } reset{*this, main};
    const auto ask = [&]() -> TCloseAnswer {
        // A print preparation or preview keeps the window open (its preview closes),
        // unless the program is ending.
        if (Printing()) {
            if (main)
                main->ClosePrintPreview();
            if (!appClosing)
                return TCloseAnswer::Refused;
        }
        if (!appClosing && main && main->GetIsDlgEnCours())
            return TCloseAnswer::Refused;
        // A cell being typed or a row not left yet is part of the project asked about.
        CommitPendingEdits();
        if (!IsModified())
            return TCloseAnswer::Close;
        const QString question = QStringLiteral(
                                     "L'affaire a été modifiée\r\nVoulez-vous enregistrer les modifications "
                                     "apportées à :\r\"%1\" ?")
                                     .arg(Caption());
        // Nobody there to answer: the file stays as it is on disk (a batch run
        // saves when it is asked to, before it closes), and the window closes.
        const platform::TUnattendedAnswer keepTheFile(mrNo);
        const int answer = MessageDlgEx(question, mtConfirmation, appClosing ? (mbYes | mbNo) : (mbYes | mbNo | mbCancel),
                                        0, HostWidget());
        if (answer == mrYes) {
            SaveBeforeClose = true;
            QString name = IsNewFile() && SaveAsName ? SaveAsName() : QString();
            const bool saved = (!IsNewFile() || !name.isEmpty()) && WriteFile(name);
            SaveBeforeClose = false;
            return saved || appClosing ? TCloseAnswer::Close : TCloseAnswer::Refused;
        }
        if (answer == mrNo || appClosing)
            return TCloseAnswer::Close;
        return TCloseAnswer::Refused;
    };
    const TCloseAnswer answer = ask();
    reset.accepted = answer == TCloseAnswer::Close;
    return answer;
}

} // namespace fer
