// The main window's "Préférences..." command: the preferences of the active
// project (or the defaults of new projects), the user's preferences and the
// main window's own settings in their dialog, carried over to the project and
// the program, and kept as defaults when asked.
#include "mainwindow/main_window.h"

#include "boarddiagram/contact_drawings.h"
#include "projectwindow/grid_appearance.h"

#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "catalogues/field_labels.h"
#include "catalogues/print_module.h"
#include "circuits/style_service.h"
#include "document/cfg_side_files.h"
#include "document/settings_file.h"
#include "print/documents/field_chooser_frame.h"
#include "services/app_language.h"
#include "platform/sql/sql_connection.h"
#include "mainwindow/data_folders.h"
#include "helpers/busy_cursor.h"
#include "helpers/message_dialogs.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/rename_objects_dialog.h"
#include "projectwindow/work_views.h"
#include "records/fixed_part.h"
#include "services/folders.h"
#include "services/standards_lists.h"
#include "settings/prefs_form.h"
#include "studies/routes/forms/cheminements.h"

#include <QGuiApplication>
#include <QScreen>
#include <QFileInfo>
#include <QVBoxLayout>
#include <cstring>
#include <exception>

namespace fer {

namespace {

// The field-selection frame of the labels, on a connection of its own to the
// program database that lives as long as the frame.
class TLabelFieldsHost : public QWidget {
public:
    TLabelFieldsHost(std::unique_ptr<platform::SqlConnection> db, TOptEtiqUnif& labels, QWidget* parent)
        : QWidget(parent), m_db(std::move(db))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // The frame works directly on the caller's label options, through the pointer passed here.
        // A blank AppLanguage falls back to "FRA", so the frame is not given an empty language
        // code.
        m_frame = new TFrame1(*m_db, AppLanguage.isEmpty() ? QStringLiteral("FRA") : AppLanguage, &labels, true, this);
        layout->addWidget(m_frame);
        m_frame->InitRecords();
    }
    bool Modified() const { return m_frame->Modified(); }

private:
    std::unique_ptr<platform::SqlConnection> m_db;
    TFrame1* m_frame = nullptr;
};

// Returns the field chooser as a child of the parent, or null when the program database has no
// name, is not a file on disk, or throws while being opened. The modified callback is assigned on
// success alone, so on null the caller finds it as it was. It holds the host by plain pointer and
// may be called only while that widget exists.
QWidget* LabelFieldsFrame(TOptEtiqUnif& labels, QWidget* parent, std::function<bool()>& modified)
{
    const QString file = ProgramDatabaseFileName();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return nullptr;
    try {
        auto db = std::make_unique<platform::SqlConnection>(file);
        db->open();
        auto* host = new TLabelFieldsHost(std::move(db), labels, parent);
        modified = [host] { return host->Modified(); };
        return host;
    } catch (const std::exception&) {
        // Without the field dictionary the labels keep their fields.
        return nullptr;
    }
}


// Splits a text on CR LF, LF or a lone CR and drops the blank lines. CR LF is folded first so that
// it counts as one break: "A\r\nB\r\rC" turns into "A\nB\n\nC" and gives A, B and C.
QStringList Lines(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A coded field's list of values in the program's field lists (table "PRE").
QStringList PreferencesList(const QString& field) { return OrvoPickList(QStringLiteral("PRE"), field); }
QStringList CalcOptionsList(const QString& field) { return OrvoPickList(QStringLiteral("PAR"), field); }

QString PreferencesLabel(const QString& field) { return OrvoFieldLabel(QStringLiteral("PRE"), field); }

// The folders in the dialog's tag order and their setters.
QString FolderOf(const TFolders& f, TPrefsFolder tag)
{
    // PrefsInputs calls this with each index below kPrefsFolderCount cast to a tag. A folder added
    // to the dialog therefore needs a case here and a setter call in ActOutilPrefsExecute; a tag
    // without a case reads as a blank folder.
    switch (tag) {
    case TPrefsFolder::Base: return f.RepBase();
    case TPrefsFolder::Cfg: return f.RepCFG();
    case TPrefsFolder::Folios: return f.RepFolios();
    case TPrefsFolder::Labels: return f.RepTampons();
    case TPrefsFolder::Afr: return f.RepAFR();
    case TPrefsFolder::SchFerlan: return f.RepSchFer();
    case TPrefsFolder::SchUser: return f.RepSchUser();
    case TPrefsFolder::UserDocs: return f.RepUserDocs();
    case TPrefsFolder::UserBO: return f.RepUserBO();
    }
    return {};
}

// Compares two folders as the user sees them: trailing slashes and backslashes are cut and case is
// ignored, so "C:\Cfg\" equals "c:\cfg". The last character is kept, which leaves "/" as the root.
// Separators inside the path are not unified, so "C:/Cfg" and "C:\Cfg" count as different.
bool SameFolder(const QString& a, const QString& b)
{
    auto trimmed = [](QString s) {
        while (s.size() > 1 && (s.endsWith(QLatin1Char('/')) || s.endsWith(QLatin1Char('\\'))))
            s.chop(1);
        return s;
    };
    return trimmed(a).compare(trimmed(b), Qt::CaseInsensitive) == 0;
}

// The parts of the project preferences that the defaults take from the dialog.
void TakeDefaultParts(TPreferencesAfr& stored, const TPreferencesAfr& chosen)
{
    // Whatever is not listed here keeps the value read from the settings file. A part added to the
    // project preferences reaches the defaults of new projects through this list, so it needs its
    // own line if the dialog can change it.
    stored.OptEnregAfr = chosen.OptEnregAfr;
    stored.OptAffiche = chosen.OptAffiche;
    stored.OptGrids = chosen.OptGrids;
    stored.OptPrintAfr = chosen.OptPrintAfr;
    stored.OptDefValues = chosen.OptDefValues;
    stored.OptPrefix = chosen.OptPrefix;
    stored.OptEtiqUnif = chosen.OptEtiqUnif;
    stored.OptTampon = chosen.OptTampon;
    stored.AlternateSymbAfr = chosen.AlternateSymbAfr;
    stored.ReplaceSymbEditionAfr = chosen.ReplaceSymbEditionAfr;
    stored.OptChoixAppareils = chosen.OptChoixAppareils;
}

// The IZ determination the default standard asks for: 1 for the codes 122,
// 123, 234 and 235, else 0.
uint8_t DeterminationIZFor(int32_t codeNorme)
{
    return codeNorme == 122 || codeNorme == 123 || codeNorme == 234 || codeNorme == 235 ? 1 : 0;
}

} // namespace

// Everything a TPrefsForm is built from. Both callers declare the inputs before the dialog, so
// they are destroyed after it and stay valid while it runs.
struct TMainFerlan5::TPrefsInputs {
    TPreferencesGlobal rec;
    TPrefsMainValues main;
    TPrefsContext context;
    TPrefsSources sources;
};

void TMainFerlan5::setUpPrefsCommands()
{
    // The project handed to the handler is ignored: ActOutilPrefsExecute asks for the active one
    // itself and also runs without a project.
    m_commandHandlers.insert(QStringLiteral("ActOutilPrefs"), [this](TMDIChild*) { ActOutilPrefsExecute(); });
    SetRenamePrefixEditor([this](TMDIChild& child, QWidget* owner) { return EditProjectPrefixes(child, owner); });
}

// Lets the rename dialog change the prefixes of one project. True means the preferences were
// accepted with a change and written to the project; cancelling, or accepting without a change,
// returns false and leaves the project's preferences alone. Of all the dialog edits, only the
// PreferencesAfr record is carried back here.
bool TMainFerlan5::EditProjectPrefixes(TMDIChild& child, QWidget* owner)
{
    const std::unique_ptr<TPrefsInputs> inputs = PrefsInputs(&child);
    // The dialog opens on its prefixes page, the last page shown from now on.
    m_settings.PrefActivePage = uint8_t(kPrefsPagePrefixes);
    TPrefsForm dialog(inputs->context, inputs->rec, inputs->main, inputs->sources, owner ? owner : this);
    dialog.FirstInit(kPrefsPagePrefixes);
    dialog.ShowSinglePage();
    if (!dialog.Execute() || !dialog.Model().Modified())
        return false;
    // The options are set on the project before EcritPref writes its preferences, and the project
    // is marked modified last.
    child.SetOptGen(dialog.Model().Rec().PreferencesAfr);
    child.EcritPref();
    child.SetAffModified(true);
    return true;
}

// Collects the dialog's starting values and the callbacks it uses to fill its lists. With a null
// child the defaults of new projects are edited. Several callbacks keep the child as a plain
// pointer, so the result must not be used once that project window is gone.
std::unique_ptr<TMainFerlan5::TPrefsInputs> TMainFerlan5::PrefsInputs(TMDIChild* child)
{
    auto inputs = std::make_unique<TPrefsInputs>();
    TPreferencesGlobal& rec = inputs->rec;
    TPrefsMainValues& main = inputs->main;
    TPrefsContext& context = inputs->context;
    TPrefsSources& sources = inputs->sources;
    TFolders& folders = Folders();
    // The records: the project's, else the defaults (a failure to read them is ignored).
    TSettingsFile settings(TSettingsFile::DefaultFileName());
    if (child) {
        rec.PreferencesAfr = child->FOptGen;
        rec.PreferencesCalc = child->FOptCalc;
    } else {
        // Each block is read from the settings file by its offset in the fixed part and its size,
        // so the offset, the size and the target must name the same record. ActOutilPrefsExecute
        // stores the blocks back with the same offsets.
        settings.LoadWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof rec.PreferencesAfr),
                         &rec.PreferencesAfr);
        settings.LoadWPA(int32_t(fixedpart::kOptCalculOffset), int32_t(sizeof rec.PreferencesCalc),
                         &rec.PreferencesCalc);
    }
    rec.PreferencesU = m_settings.OptGenU;

    main.UserName = m_settings.UserName;
    main.UserInitials = m_settings.UserInitials;
    main.UseRepAfr = m_settings.UseRepAff;
    main.IncrementialSave = m_settings.IncrementialSave;
    main.BackupOnNewIndice = m_settings.BackupOnNewIndice;
    main.TipOfDay = m_settings.ShowTips;
    main.HideInactiveTools = m_settings.HideInactiveTools;
    main.ColorCirSpread = m_settings.ColorCirSpread;
    main.ColorCirUnifTab = m_settings.ColorCirUnifTab;
    main.AutoCalcAvecRapport = m_settings.CalcAuto.AvecRapport;
    main.AutoCalcValiderAlertes = m_settings.CalcAuto.ValiderAlertes;
    main.ShrinkUnifGen = m_settings.ShrinkUnifGen;
    main.Colours = m_settings.PGlobal;
    // The position in Folders is the numeric value of the TPrefsFolder tag; ActOutilPrefsExecute
    // reads the edited folders back with the same index.
    for (int i = 0; i < kPrefsFolderCount; ++i)
        main.Folders[i] = FolderOf(folders, TPrefsFolder(i));
    main.DefaultNorme = child && child->SourceNormale() ? child->SourceNormale()->FData.NameNorme.text()
                                                        : DefaultNorme();
    main.DefaultIndice = m_settings.DefaultIndice;
    main.SystemStyle = m_settings.FSystemStyle;
    main.SystemStyleNames = WindowStyleNames();

    context.hasProject = child != nullptr;
    context.readOnly = child && child->GetModifInterdite();
    context.codeNorme = child ? child->FRecCan.DefVar.CODE_NORME : DefaultCodeNorme();
    // Without a primary screen the context keeps the resolution it was constructed with.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        context.dpi = int(screen->logicalDotsPerInch());
    context.projectFileName = child ? child->FileName() : QString();
    // The auxiliary contacts are drawn only with the outside catalogue tool's
    // configurators and the contact controller's database.
    context.costingToolAvailable = ConfigurateursDisponibles();
    context.contactsDatabaseAvailable = TControleur_Contacts::Instance().ControleurOk;

    sources.valueList = PreferencesList;
    sources.calcValueList = CalcOptionsList;
    sources.labelFields = LabelFieldsFrame;
    // The captions are looked up in the order of the four logos, so the position in logoCaptions
    // identifies the logo.
    for (const char* field : {"DefaultLogo", "DefaultLogo2", "DefaultLogo3", "DefaultLogo4"})
        sources.logoCaptions << PreferencesLabel(QLatin1String(field));
    if (TGestionNormes* normes = GestNormes()) {
        // The nature of the project's normal source narrows the list of standards; 0 stands in
        // when there is no project or no such source. The last argument of ChargeNormeList picks
        // the names (1) or the descriptions (0).
        const uint8_t nature = child && child->SourceNormale() ? child->SourceNormale()->FData.NatSource : 0;
        sources.standardNames = Lines(normes->ChargeNormeList(nature, 1));
        sources.standardDescriptions = Lines(normes->ChargeNormeList(nature, 0));
    }
    if (!sources.standardNames.contains(main.DefaultNorme, Qt::CaseInsensitive) && !main.DefaultNorme.isEmpty()) {
        // The current standard goes to the front of both lists, so that a name and its description
        // keep the same position. With names A and B listed and C current, the dialog gets C, A,
        // B, and C serves as its own description.
        sources.standardNames.prepend(main.DefaultNorme);
        sources.standardDescriptions.prepend(main.DefaultNorme);
    }
    // Each line keeps what precedes its first "="; a line without one is kept whole. If the
    // catalogue cannot be read the list of makers stays empty and the dialog still opens.
    try {
        for (const QString& line : Lines(TFerCables::GetConstructeurs(child)))
            sources.cableMakers << line.section(QLatin1Char('='), 0, 0);
    } catch (const std::exception&) {
    }
    // This callback and the two cable class ones below run while the dialog is open. They turn a
    // catalogue failure into an empty answer (no families, class 0, false) so that no exception
    // passes through the dialog.
    sources.cableFamilies = [child](const QString& maker) {
        try {
            return TFerCables::GetDefaultListeFamille(child, maker).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        } catch (const std::exception&) {
            return QStringList();
        }
    };
    sources.cpr.firstClass = [child](const QString& maker, const QString& family) -> uint8_t {
        try {
            return TFerCables::FindFirstClasseOf(child, maker, family);
        } catch (const std::exception&) {
            return 0;
        }
    };
    sources.cpr.holds = [child](const QString& maker, const QString& family, int code) {
        try {
            return TFerCables::ClasseExisteDansDB(child, maker, family, code);
        } catch (const std::exception&) {
            return false;
        }
    };
    // Returns the methods of a standard and their descriptions, both parsed from tab-separated
    // text. Empty parts are dropped from the first list but kept in the second, where an empty
    // description holds its place. Without the global styles both lists are empty.
    sources.installationMethods = [](const QString& norme) -> std::pair<QStringList, QStringList> {
        TStyleDef* styles = TStyleDef::Global();
        if (!styles)
            return {};
        return {styles->MkLstPose(norme).split(QLatin1Char('\t'), Qt::SkipEmptyParts),
                styles->MkLstDesiPose(norme).split(QLatin1Char('\t'))};
    };
    // The check runs on a copy, so the folder text the dialog passes stays as it was. The
    // configuration folder has its own test; every other tag goes through the base folder's.
    sources.folderValid = [](TPrefsFolder tag, const QString& folder) {
        QString checked = folder;
        return tag == TPrefsFolder::Cfg ? fer::CheckConfigFolder(checked) : fer::CheckBaseFolder(checked);
    };
    // Reads the two records of another configuration folder into the dialog's set. It fails only
    // when the project preferences cannot be read: the result of the calculation block is ignored.
    // The user's preferences in the record are left as they are, since they do not come from that
    // folder.
    sources.configPreferences = [](const QString& folder, TPreferencesGlobal& into) {
        TSettingsFile file(TSettingsFile::DefaultFileName());
        if (!file.LoadWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof into.PreferencesAfr),
                          &into.PreferencesAfr, folder))
            return false;
        file.LoadWPA(int32_t(fixedpart::kOptCalculOffset), int32_t(sizeof into.PreferencesCalc), &into.PreferencesCalc,
                     folder);
        return true;
    };
    sources.currentSettingsFile = TSettingsFile::DefaultFileName();
    sources.picture = [](const QString& name) -> std::optional<QByteArray> {
        TPrintModule1* module = PrintModule1();
        return module ? module->LoadMetafile(name) : std::nullopt;
    };
    // A project's own symbol library is preferred; the program's serves when there is no project
    // or it has none.
    sources.symbols = child && child->Bibliot() ? child->Bibliot() : Symboles();
    // The current cable maker is the defaults'.
    rec.PreferencesAfr.OptDefValues.DefaultConstructeurCable.setText(
        child ? child->FOptGen.OptDefValues.DefaultConstructeurCable.text() : CodeFabricantCableDefaut());
    // A project that names no cable maker opens on the program's. The field is thus blank only
    // when the program has none either.
    if (rec.PreferencesAfr.OptDefValues.DefaultConstructeurCable.text().isEmpty())
        rec.PreferencesAfr.OptDefValues.DefaultConstructeurCable.setText(CodeFabricantCableDefaut());

    return inputs;
}

// Opens the preferences on a given page. ActOutilPrefsExecute reads its first page from the
// settings and stores the last one shown there, so the value has to be put back afterwards: with 2
// remembered and 5 asked for, a user who ends on 7 still finds 2 next time.
void TMainFerlan5::ExecutePreferencesAt(int page)
{
    // The page is forced for this opening only: the one remembered stays.
    const uint8_t remembered = m_settings.PrefActivePage;
    m_settings.PrefActivePage = uint8_t(page);
    // The destructor puts the page back on a normal return and when the dialog or the storing of
    // its values throws.
    struct TRestore {
        TMainFerlan5& w;
        uint8_t page;
        ~TRestore() { w.m_settings.PrefActivePage = page; }
    } restore{*this, remembered};
    ActOutilPrefsExecute();
}

// Runs the dialog and spreads its result in three layers. The main window's settings and the
// folders are taken at every OK; the project, the user's preferences and the window style follow
// only if the model says something changed; the defaults are stored last, when asked for or when
// no project is open. The order matters, because the later layers read what the earlier ones have
// set.
void TMainFerlan5::ActOutilPrefsExecute()
{
    TMDIChild* child = ActiveChild();
    // 1. What the dialog may change and the main window follows.
    const bool hideInactiveBefore = m_settings.HideInactiveTools;
    const bool shrinkBefore = m_settings.ShrinkUnifGen;
    TFolders& folders = Folders();
    // Read before the dialog runs, as is the tool window setting above, because both are
    // overwritten below and the old values decide what has to be refreshed.
    const QString cfgBefore = folders.RepCFG();

    // 2. The records, the main window's values and what the dialog lists.
    const std::unique_ptr<TPrefsInputs> inputs = PrefsInputs(child);
    TSettingsFile settings(TSettingsFile::DefaultFileName());
    QWidget* owner = child ? qobject_cast<QWidget*>(child->parent()) : this;
    TPrefsForm dialog(inputs->context, inputs->rec, inputs->main, inputs->sources, owner ? owner : this);
    dialog.FirstInit(m_settings.PrefActivePage);
    if (FHidePrefExplorer)
        dialog.HideExplorer();
    const bool ok = dialog.Execute();
    // The page is remembered on Cancel too, hence before the test of the result.
    m_settings.PrefActivePage = uint8_t(dialog.ActivePage());
    if (!ok) {
        InitThemeAffichage();
        return;
    }

    const TPrefsFormModel& model = dialog.Model();
    // A copy, which the code below corrects before it is stored. The model's own record can still
    // change after this point, which is why the calculation preferences are copied again after
    // AcceptDefaultStandard.
    TPreferencesGlobal chosen = model.Rec();
    const TPrefsMainValues& edited = model.Main();
    bool defaultOpts = dialog.DefaultOptsChecked();
    bool pathCfgModified = false;

    // The main window's own settings the dialog wrote at OK.
    {
        TPrefsMainValues values = edited;
        m_settings.PGlobal = values.Colours;
        // The default standard and revision index.
        QString defaultNorme = DefaultNorme(), defaultIndice = m_settings.DefaultIndice;
        const uint8_t nature = child && child->SourceNormale() ? child->SourceNormale()->FData.NatSource : 0;
        TPrefsFormModel& m = dialog.EditModel();
        // With a project open and the defaults box unchecked, the default standard and index stay
        // untouched.
        if (defaultOpts || !child) {
            if (!child || nature != 8) {
                // A blank choice keeps the current default standard.
                if (!values.DefaultNorme.isEmpty())
                    SetDefaultNorme(values.DefaultNorme);
            }
            // The revision index comes back through the last argument, and the model's calculation
            // preferences may have been adapted to the standard; both are taken over on the next
            // two lines.
            m.AcceptDefaultStandard(defaultOpts, nature, IsNormeUseTabSPEC15100(), defaultNorme, defaultIndice);
            m_settings.DefaultIndice = defaultIndice;
            chosen.PreferencesCalc = m.Rec().PreferencesCalc;
        }
        m_settings.CalcAuto.AvecRapport = values.AutoCalcAvecRapport;
        m_settings.CalcAuto.ValiderAlertes = values.AutoCalcValiderAlertes;
        m_settings.ShowTips = values.TipOfDay;
        m_settings.ShrinkUnifGen = values.ShrinkUnifGen;
        m_settings.HideInactiveTools = values.HideInactiveTools;
        m_settings.ColorCirSpread = values.ColorCirSpread;
        m_settings.ColorCirUnifTab = values.ColorCirUnifTab;
        // The folders.
        folders.SetRepAFR(values.Folders[int(TPrefsFolder::Afr)]);
        // Switching the configuration folder overrides the other edits. Once the modified flag is
        // cleared, step 3 is skipped, and a successful switch also blocks the storing of the
        // defaults at the end, so the values read from the old folder are not written over those
        // of the new one.
        if (!SameFolder(values.Folders[int(TPrefsFolder::Cfg)], cfgBefore)) {
            pathCfgModified = CfgChanged(values.Folders[int(TPrefsFolder::Cfg)]);
            m.SetPathCfgModified(pathCfgModified);
            // The other preferences belong to the configuration left.
            m.SetModified(false);
        }
        // BaseChanged is called only for a folder that really differs, and the message appears
        // only when it refuses the new one.
        if (!SameFolder(values.Folders[int(TPrefsFolder::Base)], folders.RepBase()) &&
            !BaseChanged(values.Folders[int(TPrefsFolder::Base)]))
            MessageDlgEx(QStringLiteral("Le répertoire '%1' n'est pas valide.\rChoisissez un autre répertoire pour %2")
                             .arg(values.Folders[int(TPrefsFolder::Base)], QStringLiteral("les fichiers de constructeurs")),
                         mtInformation, mbOK, 0, this);
        folders.SetRepFolios(values.Folders[int(TPrefsFolder::Folios)]);
        folders.SetRepTampons(values.Folders[int(TPrefsFolder::Labels)]);
        if (!SameFolder(values.Folders[int(TPrefsFolder::SchFerlan)], folders.RepSchFer()))
            folders.SetRepSchFer(values.Folders[int(TPrefsFolder::SchFerlan)]);
        folders.SetRepSchUser(values.Folders[int(TPrefsFolder::SchUser)]);
        folders.SetRepUserDocs(values.Folders[int(TPrefsFolder::UserDocs)]);
        // Longer entries are cut to 50 and 5 characters: initials typed as "ABCDEFG" are kept as
        // "ABCDE".
        m_settings.UserName = values.UserName.left(50);
        m_settings.UserInitials = values.UserInitials.left(5);
    }

    // 3. The dialog changed something: the program and the project take it.
    if (model.Modified()) {
        BusyCursorScope busy;
        m_settings.UseRepAff = edited.UseRepAfr;
        m_settings.IncrementialSave = edited.IncrementialSave;
        m_settings.BackupOnNewIndice = edited.BackupOnNewIndice;
        if (child) {
            // The project's changes form one undo step. It has to be closed on both paths, so the
            // handler below ends it before passing the exception on.
            child->BeginUndo(QStringLiteral("Préférences utilisateur"));
            try {
                // The options must be in the project before anything else here: EcritPref writes
                // them and the grid style further down is read back from FOptGen. The calculation
                // options are replaced only if the dialog changed them.
                child->SetOptGen(chosen.PreferencesAfr);
                if (model.ParamsClacModified())
                    child->SetOptCalc(chosen.PreferencesCalc);
                child->EcritPref();
                child->MajPrefixes();
                // The sheet and the diagrams take the stored look.
                ActGridSRapideGrilleExecute(child, false);
                ActGridSRapideRowHeaderExecute(child, false);
                SpreadStyleChange(*child, TShowVision::tvTableur, child->FOptGen.OptGrids.GridAppearence);
                // The routes grid and the network diagram take the new options.
                if (auto* routes = dynamic_cast<TCheminements*>(WorkView(*child, TShowVision::tvChemins))) {
                    routes->ApplyGridOptions();
                    routes->InitSchema();
                }
                UpdateUnifTabButtons();
                UpdateUnifGenButtons();
                // A new default cable maker becomes the program's.
                const QString maker = chosen.PreferencesAfr.OptDefValues.DefaultConstructeurCable.text();
                // Maker codes are compared without regard to case, so "abc" does not replace
                // "ABC", and a blank choice leaves the program's maker in place.
                if (!maker.isEmpty() && maker.compare(CodeFabricantCableDefaut(), Qt::CaseInsensitive) != 0)
                    SetCodeFabricantCableDefaut(maker);
            } catch (...) {
                child->EndUndo();
                throw;
            }
            child->EndUndo();
        }
        // 4. The floating windows of the inactive projects.
        if (m_settings.HideInactiveTools != hideInactiveBefore) {
            // The setting already holds the new value here; the outer test compared it with the
            // one saved before the dialog.
            if (m_settings.HideInactiveTools)
                HideNoActiveTools();
            else
                ShowNoActiveTools();
        }
        // 5. Without a project the defaults are what the dialog edits.
        if (!child)
            defaultOpts = true;
        // 6. The styles take the new default values when they next give a circuit.
        if (TStyleDef* styles = TStyleDef::Global())
            styles->DefaultValuesInitialized = false;
        // 8. The user's preferences.
        m_settings.OptGenU = chosen.PreferencesU;
        // 9. The window style chosen, the program switched to it at once.
        if (!edited.SystemStyle.isEmpty() && edited.SystemStyle != m_settings.FSystemStyle) {
            m_settings.FSystemStyle = edited.SystemStyle;
            ChangeActiveSystemStyle(m_settings.FSystemStyle);
            ApplyStyleToPanes();
        }
        Q_UNUSED(shrinkBefore);
    } else if (!child) {
        // Accepting without a project stores the defaults even when nothing was edited, so that a
        // change of the standard or of the IZ determination still reaches the settings file.
        defaultOpts = true;
    }

    // 4. The defaults, unless the configuration folder was switched.
    if (defaultOpts && !pathCfgModified) {
        // The stored record is read again and only the dialog's parts are replaced, so the
        // remaining parts keep their values in the file. The copy taken before lets the write be
        // skipped when the record is byte for byte the same.
        TPreferencesAfr stored{};
        if (settings.LoadWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof stored), &stored)) {
            const TPreferencesAfr before = stored;
            TakeDefaultParts(stored, chosen.PreferencesAfr);
            if (std::memcmp(&before, &stored, sizeof stored) != 0)
                settings.StoreWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof stored), &stored);
        } else {
            // With no readable record to merge into, the dialog's whole record becomes the
            // default.
            settings.StoreWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof chosen.PreferencesAfr),
                              &chosen.PreferencesAfr);
        }
        // The project logos also become the user's default logos. This has to follow step 3, whose
        // assignment of OptGenU would otherwise overwrite them.
        TOptPrintU& logos = m_settings.OptGenU.OptPrintU;
        logos.DefaultLogo = chosen.PreferencesAfr.OptPrintAfr.LogoAffaire.text();
        logos.DefaultLogo2 = chosen.PreferencesAfr.OptPrintAfr.LogoAffaire2.text();
        logos.DefaultLogo3 = chosen.PreferencesAfr.OptPrintAfr.LogoAffaire3.text();
        logos.DefaultLogo4 = chosen.PreferencesAfr.OptPrintAfr.LogoAffaire4.text();
        // Uses the default standard as it is now, after a possible SetDefaultNorme above. With
        // code 123 and a record holding 0, the value becomes 1 and the calculation block is stored
        // even though the dialog changed no calculation parameter.
        const uint8_t iz = DeterminationIZFor(DefaultCodeNorme());
        bool storeCalc = model.ParamsClacModified();
        if (chosen.PreferencesCalc.OptCalc.DeterminationIZ != iz) {
            chosen.PreferencesCalc.OptCalc.DeterminationIZ = iz;
            storeCalc = true;
        }
        if (storeCalc)
            settings.StoreWPA(int32_t(fixedpart::kOptCalculOffset), int32_t(sizeof chosen.PreferencesCalc),
                              &chosen.PreferencesCalc);
    }
}

} // namespace fer
