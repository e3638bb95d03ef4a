// The program-wide objects that the main window's first showing makes once
// the databases are open: the register of style names, the symbol library and
// its line builder, the style library, the manufacturers' catalogue files,
// the typical-block file and the consumption classes; the tip of the day and
// the list of interface languages.
#include "mainwindow/main_window.h"

#include "boardforms/terminal_types.h"
#include "symbols/base_dao.h"
#include "symbols/symbols.h"
#include "catalogues/classe_conso.h"
#include "catalogues/fer_cables.h"
#include "catalogues/fic_const.h"
#include "catalogues/print_module.h"
#include "circuits/style_service.h"
#include "document/auto_names.h"
#include "helpers/fer_exceptions.h"
#include "helpers/language_module.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/block_schema.h"
#include "mainwindow/display_scaling.h"
#include "mainwindow/document_model_loading.h"
#include "mainwindow/data_folders.h"
#include "mainwindow/program_modules.h"
#include "services/aux_controller.h"
#include "document/settings_file.h"
#include "mainwindow/splash_box.h"
#include "mainwindow/startup_configuration.h"
#include "mainwindow/tips_dialog.h"
#include "platform/paths/install_layout.h"
#include "print/documents/model_documents.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "records/fixed_part.h"
#include "services/app_language.h"
#include <QListWidget>
#include "platform/dialogs/modal_dialogs.h"
#include "settings/language_choice.h"
#include "services/creation_stages.h"
#include "services/fatal_quit.h"
#include "services/folders.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>

namespace fer {

namespace {

// FirstInitTick adds one dot per finished step to this text, so it carries no ending of its own.
const QString kFirstInitStatus = QStringLiteral("Initialisation des objets de Pravelo");
const QString kReinstall =
    QStringLiteral("Pravelo n'a pas été installé correctement\rVeuillez réinstaller le produit.");

// The rows of the translation database that name the languages, read on a
// connection of their own: the data module's stays as it is.
QList<TLanguageRow> translationLanguageRows()
{
    // Failures are not reported from here. Without a data module or a database name the list is
    // empty, and after a database error it holds what was read before the error.
    QList<TLanguageRow> rows;
    TPrintModule1* module = PrintModule1();
    if (!module || module->TranslateDataBase.databaseName().isEmpty())
        return rows;
    try {
        platform::SqlConnection db(module->TranslateDataBase.databaseName(), platform::TConnectMode::cmRead);
        // A missing translation file must fail to open rather than be created empty by a mere
        // read.
        db.setCreateIfMissing(false);
        db.open();
        // Both queries give the language key in column 0 and its name in column 1, which the loop
        // below relies on. Only the table and the sort order differ: by key in LanguagesTable, by
        // name in FieldList_Users.
        const QString sql =
            module->LanguagesTable()
                ? QStringLiteral("SELECT DISTINCT KeyLanguage,[Language] FROM LanguagesTable ORDER BY KeyLanguage")
                : QStringLiteral("SELECT DISTINCT KeyLanguage,[Language] FROM FieldList_Users ORDER BY [Language]");
        platform::SqlRecordset rs = db.select(sql);
        for (rs.first(); !rs.eof(); rs.next())
            rows.append({rs.value(0).toInt(), rs.value(1).toString().trimmed()});
    } catch (const std::exception&) {
        // the rows gathered so far
    }
    return rows;
}

// The languages whose code the translation database names and whose
// settings are complete; a failing row is told and the next one read.
QStringList programConfiguredLanguages()
{
    // The rows supply the candidates, the first callback checks a language code under the
    // version's registry key, and the second shows the message for a row that failed.
    return ConfiguredLanguageNames(
        translationLanguageRows(),
        [](const QString& code) {
            return IsLanguageConfigured(VersionRegKey(), code,
                                        [](const QString& fbt) { return TPrintModule1::IsFBTValide(fbt); });
        },
        [](const QString& message) { ShowMessageEx(message); });
}

} // namespace

// Moves the splash box one step on. FirstInit calls it after each long step, and the third call,
// for example, ends the status text with three dots.
void TMainFerlan5::FirstInitTick()
{
    // With no splash box the count stands still too, and no events are run in the middle of the
    // initialisation.
    if (!TSplashBox::Exists())
        return;
    ++m_firstInitTicks;
    TSplashBox::SetStatus(kFirstInitStatus + QString(m_firstInitTicks, QLatin1Char('.')));
    // The start-up keeps the event loop busy, so the new text would not be painted without this.
    QCoreApplication::processEvents();
}

// Gives the style register its name prefix and format from the settings file, so m_styleSet must
// exist first. False means the block could not be loaded and the register is unchanged. Read and
// conversion exceptions pass through to FirstInit, which answers them by looking for another
// configuration folder.
bool TMainFerlan5::readStyleSetPreferences()
{
    auto prefs = std::make_unique<TPreferencesAfr>();
    TSettingsFile file(TSettingsFile::DefaultFileName());
    // The record is filled directly from a fixed place in the file, so the layout of
    // TPreferencesAfr and kPreferencesOffset must stay in step with what the file holds.
    if (!file.LoadWPA(static_cast<int32_t>(fixedpart::kPreferencesOffset), sizeof *prefs, prefs.get()))
        return false;
    const TOptPrefixBase& prefix = prefs->OptPrefix.PrefixBase;
    m_styleSet->SetNamePrefix(prefix.PrefixStyles.text());
    m_styleSet->SetPrefixFormat(prefix.PrefixFormat);
    return true;
}

// Converts the two stored grid fonts for the given resolution in dots per inch. If the block does
// not load, the present fonts and the ribbon's boxes stay as they are.
void TMainFerlan5::readGridFonts(int ppi)
{
    auto prefs = std::make_unique<TPreferencesAfr>();
    TSettingsFile file(TSettingsFile::DefaultFileName());
    if (!file.LoadWPA(static_cast<int32_t>(fixedpart::kPreferencesOffset), sizeof *prefs, prefs.get()))
        return;
    FontEntetesGrilleConf = GridFontFromLogFont(prefs->OptGrids.GridHeaderFont, ppi, CorrectionHiDPI);
    FontCircuitsGrilleConf = GridFontFromLogFont(prefs->OptGrids.GridCirFont, ppi, CorrectionHiDPI);
    // The ribbon's font boxes show the two faces.
    showFontBoxNames();
}

// Lets the user point to the configuration folder. The result says whether a folder is known at
// the end, while "changed" says whether it is a new one. "changed" is only ever set to true here,
// so the caller must start it at false.
bool TMainFerlan5::findConfigFolder(bool& changed)
{
    const QString before = Folders().RepCFG();
    QString folder = before;
    try {
        BrowseDataFolder(QStringLiteral("CFG"), folder, [this] { SetSettingsStoresActive(false); });
    } catch (const EOpenFerReinstall&) {
        // The choice has told the user why the start ends.
        ErreurSignalee = true;
        // The exception still ends the start. The flag set above keeps endFailedShowing from
        // opening a second error box.
        throw;
    }
    // An empty or identical choice leaves the folders alone. FirstInit then goes on without
    // reading the preferences a second time.
    if (!folder.isEmpty() && folder != before) {
        Folders().SetRepCFG(folder);
        // The data module has to follow the new folder before anything else is read from it.
        SyncDataModuleFolders(MDBExclusive());
        changed = true;
    }
    return !Folders().RepCFG().isEmpty();
}

// Binds the symbol library to its database file. It needs m_symboles and m_styleSet already made,
// and the style library too if its names are to be registered.
void TMainFerlan5::openSymbolLibrary()
{
    FDefDBNameBib = GetRepCFG() + QStringLiteral("Pravelo.bib");
    m_defSymbolesLib = std::make_unique<platform::SqlConnection>(FDefDBNameBib, platform::TConnectMode::cmShareDenyNone);
    m_defSymbolesLib->setCreateIfMissing(false);
    // A library that cannot be shared for writing is read only.
    try {
        // This opening is only a trial to find the mode that works. The connection is closed again
        // below, and the library does the real opening with the mode kept here.
        m_defSymbolesLib->open();
    } catch (const std::exception&) {
        m_defSymbolesLib->setMode(platform::TConnectMode::cmRead);
    }
    m_defSymbolesLib->close();
    m_symboles->FDataBaseName = FDefDBNameBib;
    // The library receives a bare pointer to a connection the window owns, so the connection must
    // outlive it. DestroyFirstInitObjects therefore frees m_symboles first.
    m_symboles->SetDataBase(m_defSymbolesLib.get());
    m_symboles->Open();
    // The names of the style library are entered in the register of style names, which is why
    // FirstInit builds the styles before it comes here.
    if (FStyleGbl)
        FStyleGbl->MajUniqueNames(*m_styleSet);
}

void TMainFerlan5::loadDocumentModels()
{
    TDocumentModelLoading steps;
    // A loader set in LoadModelDocsForCir or LoadModelDocsForSource takes the place of the usual
    // one.
    steps.loadCircuits = LoadModelDocsForCir ? LoadModelDocsForCir : InitModelDocsForCir;
    steps.loadSources = LoadModelDocsForSource ? LoadModelDocsForSource : InitModelDocsForSource;
    steps.runPendingEvents = [] { QCoreApplication::processEvents(); };
    steps.showErrors = [this](const QString& text) { ShowMessageEx(text, this); };
    // Both loads read the program database through one connection.
    const TDocumentModelReadScope reads;
    LoadDocumentModels(steps, FLogPrinterError);
}

// The steps run in order of need: the name register, the symbol and style libraries, the catalogue
// files, the fonts, then the symbol database, the blocks and the document models. With
// "reinitialize" true, an existing style library is kept and the consumption classes are not
// created.
void TMainFerlan5::FirstInit(bool reinitialize)
{
    // The dots of the status text start again from none at each initialisation.
    m_firstInitTicks = 0;
    ensurePendingFiles();
    // The folio diagram mode is not offered.
    m_surfaces.setVisible(QStringLiteral("ActSchemaFolios"), false);
    m_surfaces.setVisible(QStringLiteral("dxbarBtnSchemaFolios"), false);

    // The register of style names, named after the settings file's preferences.
    m_styleSet = std::make_unique<TAutoName>(0);
    bool changed = false;
    // Only a read or conversion error leads to the folder choice. If that gives no folder, the
    // bare "throw" passes the first error on unchanged.
    try {
        readStyleSetPreferences();
    } catch (const EReadCfg&) {
        if (!findConfigFolder(changed))
            throw;
    } catch (const EConvertCfg&) {
        if (!findConfigFolder(changed))
            throw;
    }
    if (changed) {
        // The settings of the new configuration folder.
        try {
            // The first attempt failed in the old folder, so the register has no prefix from the
            // settings yet. A second failure is final and ends the start with code 1015.
            readStyleSetPreferences();
        } catch (const std::exception&) {
            StartupCode = 1015;
            throw EOpenFer(kReinstall);
        }
    }
    FirstInitTick();

    // The symbol library, its line builder and the style library.
    m_symboles = std::make_unique<TSymboles>();
    // The window borrows this shared object and does not own it. DestroyFirstInitObjects detaches
    // the libraries from it and merely clears the pointer.
    m_gblDAO = &TBaseDAO::Main();
    // Without a project, diagram lines are built with the program's library.
    m_gblDAO->SetBibliot(m_symboles.get());
    if (!FStyleGbl || !reinitialize) {
        // Both shared pointers are cleared before the old library is freed, so that neither refers
        // to a deleted object while the new one is being built. They are set again once it exists.
        TStyleDef::SetGlobal(nullptr);
        m_gblDAO->FStyleGbl = nullptr;
        FStyleGbl.reset();
        // Without the library the start-up stops (1017).
        try {
            FStyleGbl = std::make_unique<TStyleDef>(nullptr);
        } catch (const EFerAbortLaunch& e) {
            // FatalQuit must not come back here, since the lines below install FStyleGbl as the
            // library in use.
            FatalQuit(QStringLiteral("%1 (Code: %2)\n%3")
                          .arg(QStringLiteral("Erreur au chargement de Pravelo"))
                          .arg(StartupCode)
                          .arg(e.message()));
        }
    }
    TStyleDef::SetGlobal(FStyleGbl.get());
    m_gblDAO->FStyleGbl = FStyleGbl.get();
    FirstInitTick();

    TSplashBox::SetStatus(QStringLiteral("Initialisation des fichiers constructeurs"));
    try {
        CreateFichiersConstructeurs();
    } catch (const std::exception& e) {
        // The code is set before the throw so that whoever reports the failure can show it.
        StartupCode = 1013;
        // The program's own exceptions carry their text as a QString. The others give bytes, which
        // are read as UTF-8.
        const auto* fer = dynamic_cast<const EFerError*>(&e);
        throw EFerAbortLaunch(QStringLiteral("%1\r(%2)")
                                  .arg(QStringLiteral("Initialisation des fichiers constructeurs"),
                                       fer ? fer->message() : QString::fromUtf8(e.what())));
    }
    FirstInitTick();

    // Without a screen the fonts are converted for 96 dots per inch.
    readGridFonts(screen() ? qRound(screen()->logicalDotsPerInch()) : 96);
    FirstInitTick();

    // This comes after the style library, because opening the symbols also registers the names of
    // its styles.
    openSymbolLibrary();
    FirstInitTick();

    m_blocksSchema = std::make_unique<TBlockSchema>(GetRepCFG() + QStringLiteral("Pravelo.blk"));
    m_blocksSchema->Load();
    FirstInitTick();

    setUpRecoveryPanel();
    // The terminal types, by name.
    if (m_surfaces.typeBornes && m_surfaces.typeBornes->count() == 0)
        m_surfaces.typeBornes->addItems(TerminalTypeNames());

    loadDocumentModels();

    // The classes are made once and survive a partial clean-up. Only DestroyFirstInitObjects with
    // "completement" true frees them.
    if (!reinitialize && !m_classeConso)
        m_classeConso = std::make_unique<TClasseConso>();

    // The auxiliaries controller reads its labels from the dictionary's "DIC" fields.
    if (!m_controleurAux) {
        // Both callbacks ask for the data module at each call instead of keeping a pointer to it,
        // so they still work, with empty results, when there is none.
        m_controleurAux = std::make_unique<TControleurAuxiliaires>(
            [](const QString& language) {
                QStringList lines;
                TPrintModule1* pm = PrintModule1();
                if (!pm)
                    return lines;
                for (const char* field : {"CommandeMoteur", "Bobines", "Auxiliaires", "SymbAuxiliaires"}) {
                    QString list = pm->ListOfFieldUSER(QStringLiteral("DIC"), QString::fromLatin1(field), false, language);
                    // Line ends are made uniform before the split, otherwise each label would keep
                    // a trailing carriage return. "A\r\nB\r\n" gives the two labels "A" and "B",
                    // the empty last part being skipped.
                    list.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                    lines << list.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                }
                return lines;
            },
            [] { return PrintModule1() ? PrintModule1()->FCurrentLanguageShort : QString(); });
        SetControleurAuxiliaires(m_controleurAux.get());
    }

    // The progress bar takes half the status line's height.
    if (m_progressBar)
        m_progressBar->setMaximumHeight(qMax(1, statusBar()->contentsRect().height() / 2));
    // The ribbon opens on its home tab; the folio, enclosure and route tabs show with their views.
    if (m_surfaces.ribbon)
        m_surfaces.ribbon->setCurrentIndex(m_surfaces.tabIndex.value(QStringLiteral("dxRibbonAccueil")));
    for (const char* tab : {"dxRibbonFolios", "dxRibbonMeArmoire", "dxRibbonChemins"})
        m_surfaces.setVisible(QString::fromLatin1(tab), false);
}

// Confirms that FirstInit left its main objects in place. It gives true or quits the program and
// never false, so FatalQuit must not return to it.
bool TMainFerlan5::CheckFirstInitObjects()
{
    if (m_styleSet && m_symboles && m_gblDAO && FStyleGbl && m_blocksSchema && m_fichiersConstructeurs)
        return true;
    FatalQuit(QStringLiteral("Erreur au chargement de Pravelo"));
}

// Frees what FirstInit made, users before what they use. Shared objects are detached first so that
// they keep no pointer to a freed library.
void TMainFerlan5::DestroyFirstInitObjects(bool completement)
{
    m_styleSet.reset();
    if (m_gblDAO)
        m_gblDAO->SetBibliot(nullptr);
    m_symboles.reset();
    m_defSymbolesLib.reset();
    // The shared pointers are cleared only if they still refer to this window's library. One
    // installed by someone else in the meantime is left alone.
    if (m_gblDAO && m_gblDAO->FStyleGbl == FStyleGbl.get())
        m_gblDAO->FStyleGbl = nullptr;
    m_gblDAO = nullptr;
    if (TStyleDef::Global() == FStyleGbl.get())
        TStyleDef::SetGlobal(nullptr);
    FStyleGbl.reset();
    m_blocksSchema.reset();
    m_fichiersConstructeurs.reset();
    if (completement)
        m_classeConso.reset();
    m_gblFerCables.reset();
}

void TMainFerlan5::ShowTips()
{
    const QStringList tips = ReadTips(GetRepCFG() + QStringLiteral("FerTips.txt"));
    // The dialog gets the present choice and returns the new one, which decides whether the tips
    // show again.
    m_settings.ShowTips = ShowTipsDialog(this, tips, m_settings.ShowTips);
}

// Builds the language menu from the available languages, the program's table and the configured
// ones. An empty list leaves the present menu untouched.
void TMainFerlan5::FillLanguageList(const QStringList& available)
{
    if (available.isEmpty())
        return;
    // The ConfiguredLanguages hook, when set, replaces the reading of the translation database.
    const QStringList known = ConfiguredLanguages ? ConfiguredLanguages() : programConfiguredLanguages();
    // The rows of the language table; its first row is never offered.
    SetLanguageMenu(BuildLanguageMenu(available, ProgramLanguages(), known, AppLanguage));
    FLCIDErrone = m_languageMenu.lcidErrone;
    if (QAction* command = Command(QStringLiteral("ActOutilChangeLangue")))
        command->setEnabled(true);
    // A submenu with nothing to offer is hidden rather than shown empty.
    if (m_languageMenu.entries.isEmpty())
        m_surfaces.setVisible(QStringLiteral("dxBarSubItem2"), false);
}

// Rebuilds the submenu from the list. The list is stored even when the window has no such menu,
// because ChangeLanguage works from the stored copy.
void TMainFerlan5::SetLanguageMenu(const TLanguageMenu& languages)
{
    m_languageMenu = languages;
    QMenu* menu = m_surfaces.menus.value(QStringLiteral("dxBarSubItem2"));
    if (!menu)
        return;
    menu->clear();
    // Clearing the menu does not delete the groups, which are its children. Without this, each
    // rebuild would leave one more behind.
    qDeleteAll(menu->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (int i = 0; i < m_languageMenu.entries.size(); ++i) {
        QAction* entry = menu->addAction(m_languageMenu.entries.at(i).name);
        entry->setCheckable(true);
        entry->setChecked(i == m_languageMenu.selected);
        group->addAction(entry);
        // Each entry carries its position in m_languageMenu.entries, so the list and the menu must
        // be replaced together.
        connect(entry, &QAction::triggered, this, [this, i] { ChangeLanguage(i); });
    }
}

// Stores the interface language for the next start, and the running program keeps its texts. An
// unknown position, a language without a three-letter code, a cancelled country choice or the
// language already current changes nothing.
void TMainFerlan5::ChangeLanguage(int index)
{
    if (index < 0 || index >= m_languageMenu.entries.size())
        return;
    const TLanguageMenuEntry& entry = m_languageMenu.entries.at(index);
    int locale = entry.lcid;
    if (LanguageExtFromID(locale).size() != 3)
        return;
    // A language of several countries asks for the country when its entry says so.
    const TLanguageList variants = CountryVariants(ProgramLanguages(), LanguageExtFromID(locale));
    if (variants.isEmpty())
        return;
    // With a single variant, or an entry that names its country, the entry's own locale is taken
    // without asking.
    if (variants.size() > 1 && entry.chooseCountry) {
        TFormChoixLangue chooser(entry.name, this);
        int selected = 0;
        for (const TLanguageItem& v : variants) {
            auto* item = new QListWidgetItem(v.name, chooser.ListBox1());
            // The locale identifier travels with the row, and the row of the present locale is
            // preselected below.
            item->setData(Qt::UserRole, v.lcid);
            if (v.lcid == locale)
                selected = chooser.ListBox1()->count() - 1;
        }
        chooser.ListBox1()->setCurrentRow(selected);
        const int result = RunCountryChooser ? RunCountryChooser(chooser) : platform::ExecDialog(chooser);
        // A key of 0 means that no country was chosen, which counts as a cancel.
        if (result != QDialog::Accepted || chooser.ChosenKey() == 0)
            return;
        locale = chooser.ChosenKey();
    }
    // The code is worked out again because the country choice may have replaced the locale.
    const QString ext = LanguageExtFromID(locale);
    if (ext.size() != 3 || locale == FCurrentLCID)
        return;
    FCurrentLCID = locale;
    MessageDlgEx(QStringLiteral("Le changement de langue sera pris en compte lors du prochain démarrage de Pravelo"),
                 mtInformation, btn(mbOK), 0);
    SaveLocaleOverride(ext);
    // Gradimo reads the value stored under its own path, as it runs.
    if (!FUtilitaireSelectivite.isEmpty()) {
        // The canonical path is empty when the file does not exist. The path as configured then
        // serves as the key.
        const QString canonical = QFileInfo(FUtilitaireSelectivite).canonicalFilePath();
        SaveLocaleOverride(ext, canonical.isEmpty() ? FUtilitaireSelectivite : canonical);
    }
}

} // namespace fer
