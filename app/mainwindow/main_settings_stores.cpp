/*
 * Binds the main window's settings to registry stores, one per key, through pairs of setter and
 * getter lambdas. The constructor creates the stores in a fixed order and the build methods
 * register each value with its name, default and rules; nothing is read or written at that stage.
 * RestoreAll later runs the setters, which fill TMainSettings and TFolders, and SaveAll hands the
 * fields back through the getters. Stores are addressed by index, so creation order, the build
 * methods and the restore loop must agree. Several setters depend on values restored earlier,
 * which makes registration order significant.
 */
#include "mainwindow/main_settings_stores.h"

#include "catalogues/catalogue_databases.h"
#include "services/folders.h"
#include "platform/paths/install_layout.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace fer {

namespace {

using platform::HKEY;
using platform::TSettingsStore;

QString name(const char* n) { return QString::fromLatin1(n); }

// The lambdas outlive this call, which works because field is a reference to the caller's object
// and the capture refers to that object. The settings object must therefore live as long as the
// store.
void boolField(TSettingsStore& st, const char* n, bool def, bool& field)
{
    st.AddBool(
        name(n), def, [&field](bool& v) { field = v; }, [&field] { return field; });
}

// Gives the store a setter but no getter, so a change made to the field while the program runs has
// no path back to the registry from here.
void boolRestored(TSettingsStore& st, const char* n, bool def, bool& field)
{
    st.AddBool(name(n), def, [&field](bool& v) { field = v; });
}

// The store's setter receives a bool&, which cannot bind to a Bool8, so the value is converted in
// each direction.
void bool8Field(TSettingsStore& st, const char* n, bool def, Bool8& field)
{
    st.AddBool(
        name(n), def, [&field](bool& v) { field = v; }, [&field] { return bool(field); });
}

void colourField(TSettingsStore& st, const char* n, int def, int32_t& field)
{
    st.AddInteger(
        name(n), def, [&field](int& v) { field = v; }, [&field] { return int(field); });
}

// Rule of the selectivity colours: a stored 0 means "not chosen" and gives the built-in colour.
void selectivityColour(TSettingsStore& st, const char* n, int32_t builtIn, int32_t& field)
{
    // With a built-in 0x008000, a stored 0 puts 0x008000 in the field, and the getter then returns
    // that colour instead of 0. A 0 can thus not represent a colour the user picked.
    st.AddInteger(
        name(n), 0, [&field, builtIn](int& v) { field = v == 0 ? builtIn : v; }, [&field] { return int(field); });
}

// The cast keeps the low eight bits with no range check: 300 would become 44. It suits small
// indexes such as a page number.
void byteField(TSettingsStore& st, const char* n, int def, uint8_t& field)
{
    st.AddInteger(
        name(n), def, [&field](int& v) { field = static_cast<uint8_t>(v); }, [&field] { return int(field); });
}

// A negative maxLength leaves the text whole. With 25, a text of 30 characters keeps its first 25;
// the cut is made on restore, not in the getter.
void textField(TSettingsStore& st, const char* n, const QString& def, QString& field, int maxLength = -1)
{
    st.AddText(
        name(n), def,
        [&field, maxLength](QString& v) {
            // Shortened in v itself, so the store's variable and the field hold the same text.
            if (maxLength >= 0)
                v = v.left(maxLength);
            field = v;
        },
        [&field] { return field; });
}

// An empty folder stays empty: adding a separator would turn "not set" into the root "/".
QString withSeparator(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

// Turns stored text into an absolute, cleaned path ending in "/", or into an empty string when it
// is blank or names no existing folder. Callers use the empty result as the signal to look for a
// replacement.
QString ExistingFolder(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    QString local = text;
    // Stored paths may use backslashes, which Qt does not treat as separators on every platform.
    // Where "/" is the root, "\data\afr" becomes "/data/afr/" if that folder exists.
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo info(local);
    if (!info.isDir())
        return {};
    return withSeparator(QDir::cleanPath(info.absoluteFilePath()));
}

// These strings are both registry value names and keys of RecentLists, so renaming one loses the
// list saved under it. The static local is built once, which makes the returned reference valid
// for the whole run.
const QStringList& RecentCatalogueListNames()
{
    static const QStringList names = {
        QStringLiteral("MRUAmt"), QStringLiteral("MRUCab"),     QStringLiteral("MRUCbl"),
        QStringLiteral("MRUCep"), QStringLiteral("MRUCepKas"),  QStringLiteral("MRUDis"),
        QStringLiteral("MRUDjm"), QStringLiteral("MRUDma"),     QStringLiteral("MRUDth"),
        QStringLiteral("MRUFus"), QStringLiteral("MRUG1T"),     QStringLiteral("MRUInt"),
        QStringLiteral("MRUPri"), QStringLiteral("MRUStd"),     QStringLiteral("MRUTbl"),
        QStringLiteral("MRUPdj"), QStringLiteral("MRUTR"),      QStringLiteral("MRUCatTr"),
        QStringLiteral("MRUGE"),  QStringLiteral("MRUFaR"),     QStringLiteral("MRUFgR"),
        QStringLiteral("MRUFgS"), QStringLiteral("MRUFaM"),     QStringLiteral("MRUNormes"),
        QStringLiteral("MRUBO"),  QStringLiteral("MRUClConso"), QStringLiteral("MRUUPS"),
        QStringLiteral("MRUIRVE")};
    return names;
}

// Creates nine stores: options, language and user, then six for the themes. The build methods run
// last because they look the stores up. Their lambdas capture this, so the object must stay at the
// same address once it is built.
TMainSettingsStores::TMainSettingsStores(TMainSettings& settings, TFolders& folders, const QString& versionKey,
                                         const QString& programKey, const QString& language, TSettingsHooks hooks)
    : m_s(settings), m_folders(folders), m_versionKey(versionKey), m_hooks(std::move(hooks))
{
    m_stores.push_back(
        std::make_unique<TSettingsStore>(HKEY::HKEY_CURRENT_USER, versionKey + QStringLiteral("\\Options")));
    // The language is upper-cased here exactly as in SetLanguage, so "fra" and "FRA" lead to the
    // same key.
    m_stores.push_back(
        std::make_unique<TSettingsStore>(HKEY::HKEY_CURRENT_USER, versionKey + QLatin1Char('\\') + language.toUpper()));
    m_stores.push_back(
        std::make_unique<TSettingsStore>(HKEY::HKEY_CURRENT_USER, programKey + QStringLiteral("\\User")));
    // These become stores 3 to 8 in this order, and buildThemes uses those numbers directly. The
    // empty suffix gives the Themes key itself, which holds the current theme's index.
    for (const char* theme : {"", "\\EC", "\\NC", "\\OP", "\\IKTH", "\\Differential"})
        m_stores.push_back(std::make_unique<TSettingsStore>(
            HKEY::HKEY_CURRENT_USER, versionKey + QStringLiteral("\\Options\\Themes") + QLatin1String(theme)));
    buildOptions();
    buildLangue();
    buildUser(programKey);
    buildThemes(versionKey);
}

// Keeps the stored folder if it exists; otherwise the key selects the fallback. "AFR" asks the
// locateProjects hook, the two user folders take the projects folder, and other keys ask
// changeRep. An unset hook counts as finding nothing.
QString TMainSettingsStores::restoreFolder(const QString& key, const QString& stored)
{
    QString folder = ExistingFolder(stored);
    if (folder.isEmpty()) {
        if (key == QLatin1String("AFR"))
            folder = m_hooks.locateProjects ? m_hooks.locateProjects(stored) : QString();
        else if (key == QLatin1String("USERSCHEMA") || key == QLatin1String("USERDOCS"))
            folder = m_folders.RepAFR();
        else
            folder = m_hooks.changeRep ? m_hooks.changeRep(key, stored) : QString();
    }
    // With no folder found, the entry in m_folders keeps its earlier value instead of being
    // overwritten with an empty one.
    if (!folder.isEmpty())
        m_folders.SetFolder(key, withSeparator(folder));
    return withSeparator(folder);
}

// Registers the Options values and, at the end, the handlers for data kept beside them. s and g
// are references to members reached through m_s, so the lambdas capturing them stay valid after
// this method returns.
void TMainSettingsStores::buildOptions()
{
    TSettingsStore& st = Options();
    TMainSettings& s = m_s;
    TPreferencesU& g = s.OptGenU;
    boolField(st, "LocalFormatSetting", false, s.RespectCurOptRegionales);
    boolField(st, "FastSave", true, g.OptEnregU.FastSave);
    boolField(st, "AskInfos", true, g.OptEnregU.AskInfos);
    boolField(st, "IndiceRev", true, g.OptEnregU.IndiceRev);
    boolField(st, "ChpsEtude", true, g.OptEnregU.ChpsEtude);
    boolField(st, "AskConst", true, g.OptEnregU.AskConst);
    boolField(st, "PrintColorSchema", true, g.OptPrintU.PrintColorSchema);
    boolField(st, "TrackCirs", false, g.OptAfficheU.TrackCirs);
    boolField(st, "AtteindreOpenDlg", true, g.OptAfficheU.AtteindreOpenDlg);
    boolField(st, "AideContexte", true, g.OptAfficheU.AideContexte);
    colourField(st, "ClrChemin", 0, s.PGlobal.ColorChem);
    colourField(st, "ClrItineraire", 0x800000, s.PGlobal.ColorItin);
    colourField(st, "ClrSelAmont", 0x800000, s.PGlobal.ColorSelAmont);
    colourField(st, "ClrSelAval", 0xFF0000, s.PGlobal.ColorSelAval);
    colourField(st, "ClrSelColler", 0x008000, s.PGlobal.ColorSelColler);
    colourField(st, "ClrFaibProb", 0x00FF00, s.PGlobal.ColorFaibProb);
    colourField(st, "ClrFortProb", 0x808000, s.PGlobal.ColorFortProb);
    colourField(st, "ClrCoordProt", 0xFF0000, s.PGlobal.ColorCoordProt);
    colourField(st, "ClrLimitation", 0xFF0000, s.PGlobal.ColorLimitation);
    bool8Field(st, "AutoCalc_Limite", false, s.CalcAuto.Limite);
    // The number is checked before it becomes an enumerator: 0, 1 and 2 pass, while 7 or -1 gives
    // 1, which is also the default.
    st.AddInteger(
        name("AutoCalc_ArretCirc"), 1,
        [&s](int& v) { s.CalcAuto.ArretCirc = static_cast<TCalcAutoArret>(v >= 0 && v <= 2 ? v : 1); },
        [&s] { return int(static_cast<uint8_t>(s.CalcAuto.ArretCirc)); });
    bool8Field(st, "AutoCalc_ToutOptCalcAv", true, s.CalcAuto.ToutOptCalcAv);
    bool8Field(st, "AutoCalc_ValiderAlertes", false, s.CalcAuto.ValiderAlertes);
    bool8Field(st, "AutoCalc_AvecRapport", true, s.CalcAuto.AvecRapport);
    bool8Field(st, "AutoCalc_AvecBilanPuissance", true, s.CalcAuto.AvecBilanPuissance);
    bool8Field(st, "AutoCalc_AvecEquilibrage", true, s.CalcAuto.AvecEquilibrage);
    boolField(st, "SelSymbMode", true, g.OptAfficheU.SymbSelectType);
    boolField(st, "TailleSymbBib", false, g.OptAfficheU.TailleSymbBib);
    // A 0 means no colour was stored and keeps the field's present value, initially 0xF7ECE4. The
    // same rule serves EvenColor, whose field starts at 0xFFFFFF.
    st.AddInteger(
        name("OddColor"), 0, [&s](int& v) { s.OddRowColor = v != 0 ? v : s.OddRowColor; },
        [&s] { return int(s.OddRowColor); });
    st.AddInteger(
        name("EvenColor"), 0, [&s](int& v) { s.EvenRowColor = v != 0 ? v : s.EvenRowColor; },
        [&s] { return int(s.EvenRowColor); });
    st.AddText(
        name("PrintMargins"), QString(),
        [&s](QString& v) {
            // Exactly three commas and four integers; anything else leaves the margins as they are.
            const QStringList f = v.split(QLatin1Char(','));
            if (f.size() != 4)
                return;
            // The numbers are gathered in a local array first, so "10,20,x,40" fails at its third
            // part without having altered the margins.
            int n[4];
            for (int i = 0; i < 4; ++i) {
                bool ok = false;
                n[i] = f[i].toInt(&ok);
                if (!ok)
                    return;
            }
            // Built from two corner points, not from a width and height, so that right() and
            // bottom() return the numbers read: "10,20,30,40" is saved again as "10,20,30,40".
            s.PrintMargins = QRect(QPoint(n[0], n[1]), QPoint(n[2], n[3]));
            s.PrintMarginsSet = true;
        },
        [&s] {
            const QRect& r = s.PrintMargins;
            return QStringLiteral("%1,%2,%3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
        });
    // Registered with a name and a default alone; neither this value nor FooterSize has a field
    // behind it.
    st.AddInteger(name("HearderSize"), 0, {});
    st.AddInteger(name("FooterSize"), 0, {});
    boolField(st, "TipOfDay", false, s.ShowTips);
    st.AddText(
        name("CurrentDir"), QString(),
        [](QString& v) {
            // Restoring this value changes the working directory of the whole process, which
            // affects every relative path used afterwards. A folder that has disappeared is
            // replaced by "CurrentDir" under the program's folder. Saving records the directory in
            // force at that moment.
            QString dir = ExistingFolder(v);
            if (dir.isEmpty())
                dir = withSeparator(platform::programDir()) + QStringLiteral("CurrentDir");
            QDir::setCurrent(dir); // a failure is ignored
        },
        [] { return withSeparator(QDir::currentPath()); });
    // The value lives in m_folders and not in TMainSettings; restoreFolder puts it there, and its
    // return value is not needed.
    st.AddText(
        name("AFR"), QString(), [this](QString& v) { restoreFolder(QStringLiteral("AFR"), v); },
        [this] { return m_folders.RepAFR(); });
    byteField(st, "PrefActivePage", 0, s.PrefActivePage);
    byteField(st, "CalcActivePage", 0, s.CalcActivePage);
    boolField(st, "UseRepAfr", false, s.UseRepAff);
    st.AddInteger(
        name("Image_XDef"), 0, [&s](int& v) { s.XImage = static_cast<int16_t>(v); }, [&s] { return int(s.XImage); });
    st.AddInteger(
        name("Image_YDef"), 0, [&s](int& v) { s.YImage = static_cast<int16_t>(v); }, [&s] { return int(s.YImage); });
    // The registry holds an integer while the field is a float, so a fraction is lost on saving.
    // In the default rounding mode, halves go to the even neighbour: 24.5 is saved as 24 and 25.5
    // as 26.
    st.AddInteger(
        name("Image_xCoefDef"), 25, [&s](int& v) { s.CoefImageX = static_cast<float>(v); },
        [&s] { return static_cast<int>(std::nearbyint(s.CoefImageX)); });
    st.AddInteger(
        name("Image_yCoefDef"), 25, [&s](int& v) { s.CoefImageY = static_cast<float>(v); },
        [&s] { return static_cast<int>(std::nearbyint(s.CoefImageY)); });
    boolField(st, "Image_Proportional", false, s.Proportional);
    boolRestored(st, "InDebug", false, s.InDebug);
    boolRestored(st, "AllowCutPrefixName", false, s.AllowCutPrefixName);
    boolRestored(st, "CalculAuto_StopCirTermErrone", true, s.CalculAuto_StopCirTermErrone);
    boolRestored(st, "CalculAuto_StopCirErrone", true, s.CalculAuto_StopCirErrone);
    // One flag drives three settings. A true value also switches off CalculAuto_StopCirErrone, so
    // this entry must be restored after that one; placed earlier, its effect would be overwritten.
    st.AddBool(name("CompareVersion"), false, [&s](bool& v) {
        s.CompareVersion = v;
        if (v)
            s.CalculAuto_StopCirErrone = false;
        s.CompareVisible = v;
    });
    boolRestored(st, "FiltrerCourbes", false, s.FiltreCourbes);
    boolField(st, "OngletsDistribVisibles", false, s.OngletsDistributionVisible);
    boolRestored(st, "BiblioModifiable", false, s.CanModifBiblio);
    boolField(st, "HintGraphAfr", true, s.HintGraphAfr);
    boolField(st, "IncrementialSave", false, s.IncrementialSave);
    boolField(st, "BackupOnNewIndice", true, s.BackupOnNewIndice);
    // The export shows when a model name is set and ExportLumet is true. Its two inputs belong to
    // different stores, so the ExportLumet setter in buildLangue repeats the calculation and the
    // result holds whichever is restored last.
    const auto exportVisibility = [&s] { s.ExportLumetVisible = !s.ModelExportAuto.isEmpty() && s.ExportLumet; };
    st.AddText(
        name("ModelExportAuto"), QString(),
        [&s, exportVisibility](QString& v) {
            s.ModelExportAuto = v;
            exportVisibility();
        },
        [&s] { return s.ModelExportAuto; });
    textField(st, "ModelImportAuto", QString(), s.ModelImportAuto);
    // An empty text selects "AutoCAD Files". The file dialog's filter follows from the format,
    // compared without regard to case: that name gives dwg and dxf, and any other text gives the
    // emf and wmf metafiles.
    st.AddText(
        name("FormatImage"), QString(),
        [&s](QString& v) {
            s.FormatImage = v.isEmpty() ? QStringLiteral("AutoCAD Files") : v;
            s.ImageFilter = QString::compare(s.FormatImage, QLatin1String("AutoCAD Files"), Qt::CaseInsensitive) == 0
                                ? QStringLiteral("Autocad dwg (*.dwg)|*.dwg|Autocad dxf (*.dxf)|*.dxf|")
                                : QStringLiteral("Métafichiers évolués (*.emf)|*.emf|Métafichiers (*.wmf)|*.wmf|");
        },
        [&s] { return s.FormatImage; });
    st.AddInteger(name("NbMaxCabParal"), 8, [&s](int& v) { s.PGlobal.NbMaxCabParalAuto = static_cast<uint8_t>(v); });
    boolRestored(st, "WatchDog", false, s.WatchDog);
    // 40 is the lower limit as well as the default: a stored 10 becomes 40, in v as well as in the
    // field, while 90 is kept.
    st.AddInteger(name("WatchDogTimeout"), 40, [&s](int& v) {
        v = std::max(v, 40);
        s.WatchDogTimeout = v;
    });
    boolField(st, "UseDevuDora32", true, s.UseDevuDora32);
    // The circuit sheet's cable list button follows the option read.
    st.AddBool(name("AffChoixCables"), false, [&s](bool& v) {
        s.AffChoixCables = v;
        SetAffChoixCables(v);
    });
    boolField(st, "TrackingZoomFolio", false, s.FTrackingZoomFolio);
    boolRestored(st, "ExportUnifTabForCmdEditor", true, s.ExportUnifTabForCmdEditorRestore);
    boolField(st, "UGHighlightBoardOtherStandard", true, s.UnifGenHighlightOtherRepositoryBoard);
    byteField(st, "UnifTabDisplayAux", 0, s.UnifTabDisplayAux);
    boolField(st, "ExportUniftabCart", true, s.ExportUnifTabCart);
    boolField(st, "TVStateIcon", true, s.TVStateIcon);
    boolField(st, "PreviewDrawPhysicalPagePrinter", false, s.PreviewDrawPhysicalPage);
    // The stored value is ignored and each restore switches the option off. The getter still
    // reports what the field holds, so a true set during a session does not return in the next.
    st.AddBool(
        name("ShrinkUnifGen"), false, [&s](bool&) { s.ShrinkUnifGen = false; }, [&s] { return s.ShrinkUnifGen; });
    boolRestored(st, "UseGDIPlus", true, s.UseGDIPlusDrawing);
    boolField(st, "FichierAttacheAfficherCheminComplet", false, s.FichierAttacheAfficherCheminComplet);
    boolField(st, "ControlUGenLabels", true, s.ControlUGenLabels);
    st.AddText(name("URLWebBrowser"), QString(), [&s](QString& v) { s.UrlWebBrowser = v; });
    // Allowed only with an address, so URLWebBrowser has to be restored before this entry. With an
    // empty address, a stored true becomes false.
    st.AddBool(name("ShowWebBrowser"), false, [&s](bool& v) {
        v = v && !s.UrlWebBrowser.isEmpty();
        s.ShowWebBrowser = v;
    });
    // A partner edition forces this off whatever is stored, so PartnerEdition must be set before
    // the options are restored.
    st.AddBool(
        name("WorkspaceBkGnd"), false, [&s](bool& v) { s.WorkspaceBkGnd = s.PartnerEdition ? false : v; },
        [&s] { return s.WorkspaceBkGnd; });
    boolField(st, "WorkspaceTutos", true, s.WorkspaceTutos);
    boolField(st, "ColorCirSpread", true, s.ColorCirSpread);
    boolField(st, "ColorCirUnifTab", true, s.ColorCirUnifTab);
    boolRestored(st, "DrawSelHTBT", true, s.DrawSelectiviteHTBT);
    boolField(st, "ImportFerlanHT", true, s.ImportFerlanHT);
    boolRestored(st, "BoxCableHT", false, s.BoxCableHT);
    // Both the store's variable and the field are forced to true, so the false default given here
    // has no effect on the setting.
    st.AddBool(name("EarthingNetwork"), false, [&s](bool& v) {
        v = true;
        s.EarthingNetwork = true;
    });
    boolField(st, "ViewCategorizedDocument", true, s.ViewCategorizedDocument);
    boolField(st, "HideInactiveTools", true, s.HideInactiveTools);
    boolRestored(st, "ArcFlash", true, s.ArcFlashActif);
    textField(st, "SystemStyle", QStringLiteral("Windows"), s.FSystemStyle);
    boolRestored(st, "GALogging", false, s.GALogging);
    boolRestored(st, "TimesLogging", false, s.FTimesLogging);
    boolRestored(st, "SpreadSoftColors", false, s.SpreadSoftColors);
    // Registered without setter or getter, so its value reaches no field.
    st.AddBool(name("MatomoLogging"), false, {});
    boolField(st, "BoutonReduire", true, s.BoutonReduire);
    boolRestored(st, "LoadScheduleSiteProd", true, s.LoadScheduleSiteProd);
    boolRestored(st, "MatomoLoggingSiteProd", true, s.MatomoLoggingSiteProd);
    boolRestored(st, "PasserelleVXL", false, s.PasserelleVXL);

    // Component properties and the window placement beside the values.
    st.SetKeyHandlers(
        [this](platform::TRegistry& reg) {
            // A list missing from the registry is skipped, which leaves its present entry in
            // RecentLists alone. Each list is stored as one comma text and split by TStringList.
            for (const QString& list : RecentCatalogueListNames()) {
                if (!reg.ValueExists(list))
                    continue;
                platform::TStringList items;
                items.SetCommaText(reg.ReadString(list));
                m_s.RecentLists.insert(list, items.items());
            }
            // The recent project files of the file menu.
            if (reg.ValueExists(QStringLiteral("dxBarMRUListItem1.Items"))) {
                platform::TStringList items;
                items.SetCommaText(reg.ReadString(QStringLiteral("dxBarMRUListItem1.Items")));
                m_s.RecentLists.insert(QStringLiteral("dxBarMRUListItem1"), items.items());
            }
            // The comparison is exact: "TRUE" ticks the bar, while "True" or "1" unticks it. If
            // the value is missing, the field's present state is kept.
            if (reg.ValueExists(QStringLiteral("ActDispStateBar.Checked")))
                m_s.StatusBarChecked =
                    reg.ReadString(QStringLiteral("ActDispStateBar.Checked")) == QLatin1String("TRUE");
            // The preference mirrors the tick even when nothing was stored. Saving reads
            // StatusBarChecked, so a change made to BarreEtat alone would not be written.
            m_s.OptGenU.BarreEtat = m_s.StatusBarChecked;
            if (reg.ValueExists(QStringLiteral("JvNavPaneToolPanel1.Width")))
                m_s.RecoveryPanelWidth = reg.ReadInteger(QStringLiteral("JvNavPaneToolPanel1.Width"));
            if (m_hooks.restorePlacement)
                m_hooks.restorePlacement(reg);
        },
        [this](platform::TRegistry& reg) {
            // Every name is written, also one without an entry in RecentLists: value() then
            // returns an empty list without inserting it.
            for (const QString& list : RecentCatalogueListNames())
                reg.WriteString(list, platform::TStringList(m_s.RecentLists.value(list)).CommaText());
            reg.WriteString(
                QStringLiteral("dxBarMRUListItem1.Items"),
                platform::TStringList(m_s.RecentLists.value(QStringLiteral("dxBarMRUListItem1"))).CommaText());
            reg.WriteString(QStringLiteral("ActDispStateBar.Checked"),
                            m_s.StatusBarChecked ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
            reg.WriteInteger(QStringLiteral("JvNavPaneToolPanel1.Width"), m_s.RecoveryPanelWidth);
            if (m_hooks.savePlacement)
                m_hooks.savePlacement(reg);
        });
}

// Registers the values that differ from one interface language to another. They are restored
// before the Options store, so a setter here cannot count on an option restored in the same pass.
void TMainSettingsStores::buildLangue()
{
    TSettingsStore& st = Langue();
    TMainSettings& s = m_s;
    for (const char* key : {"CFG", "BASE", "FOLIOS", "ORVOSCHEMA", "USERSCHEMA", "LABELS", "USERDOCS"}) {
        const QString k = name(key);
        // k is captured by value because the loop's variable is gone by the time the store calls
        // these lambdas. The key serves as registry name, as folder name in m_folders and as the
        // choice of fallback in restoreFolder.
        st.AddText(
            k, QString(), [this, k](QString& v) { restoreFolder(k, v); }, [this, k] { return m_folders.Folder(k); });
    }
    textField(st, "DefaultLogo", QString(), s.OptGenU.OptPrintU.DefaultLogo, 25);
    // An empty stored text counts as no choice and gives "C1510002", so DefaultNorme is not empty
    // after this setter.
    st.AddText(
        name("DefaultNorme"), QString(),
        [&s](QString& v) { s.DefaultNorme = v.isEmpty() ? QStringLiteral("C1510002") : v; },
        [&s] { return s.DefaultNorme; });
    st.AddText(
        name("Documentation"), QString(),
        [this](QString& v) {
            // A stored folder is made absolute but not checked for existence. Without one, the
            // folder is taken beside the configuration folder: "/app/CFG/" leads to
            // "/app/CFG/../Documents", cleaned to "/app/Documents/". CFG must therefore be
            // restored first.
            QString doc;
            if (!v.isEmpty()) {
                doc = v;
                doc.replace(QLatin1Char('\\'), QLatin1Char('/'));
                doc = withSeparator(QDir::cleanPath(QFileInfo(doc).absoluteFilePath()));
            } else {
                doc = withSeparator(QDir::cleanPath(m_folders.RepCFG() + QStringLiteral("../Documents")));
            }
            m_folders.SetRepDoc(doc);
        },
        [this] { return m_folders.RepDoc(); });
    boolRestored(st, "CourbesSelVisible", true, s.SelectiviteVisible);
    boolRestored(st, "CourbesCoordVisible", true, s.CoordinationVisible);
    textField(st, "DefaultIndice", QStringLiteral("A"), s.DefaultIndice);
    // A stored false is not honoured: the setter puts true in the field in every case.
    st.AddBool(
        name("MDBShared"), true, [&s](bool&) { s.MDBShared = true; }, [&s] { return s.MDBShared; });
    boolRestored(st, "InfoArmoireVisible", true, s.InfoArmoireVisible);
    textField(st, "DefaultLogo2", QString(), s.OptGenU.OptPrintU.DefaultLogo2, 25);
    textField(st, "DefaultLogo3", QString(), s.OptGenU.OptPrintU.DefaultLogo3, 25);
    textField(st, "DefaultLogo4", QString(), s.OptGenU.OptPrintU.DefaultLogo4, 255);
    st.AddText(
        name("BaseOuvrage"), QString(),
        [this](QString& v) {
            // Empty text leaves the folder already known to m_folders in place.
            if (!v.isEmpty())
                m_folders.SetRepUserBO(withSeparator(v));
        },
        [this] { return m_folders.RepUserBO(); });
    boolRestored(st, "ExportNEM", false, s.ExportNEM);
    st.AddBool(name("ExportLumet"), false, [&s](bool& v) {
        s.ExportLumet = v;
        s.ExportLumetVisible = !s.ModelExportAuto.isEmpty() && s.ExportLumet;
    });
    // The visibility can only be lowered here: a false hides the commands, and a later true does
    // not show them again in the same settings object.
    st.AddBool(name("ExportLegrand"), false, [&s](bool& v) {
        s.ExportLegrand = v;
        s.ExportLegrandVisible = s.ExportLegrandVisible && v;
    });
    boolRestored(st, "ExportKoraline", false, s.ExportKoraline);
}

// Registers the user's name and initials, kept under the program key so that they do not depend on
// the version.
void TMainSettingsStores::buildUser(const QString& programKey)
{
    (void)programKey;
    TSettingsStore& st = Store(2);
    TMainSettings& s = m_s;
    // A local copy, so that the setter can capture the key by value.
    const QString versionKey = m_versionKey;
    st.AddText(
        name("UserName"), QString(),
        [&s, versionKey](QString& v) {
            // An empty name falls back to the same version key under the local machine. The result
            // goes into v and the field together.
            if (v.isEmpty()) {
                // Written at installation under the local machine's version key.
                platform::TRegistry lm(HKEY::HKEY_LOCAL_MACHINE);
                // Opened read-only, since an ordinary account may lack write access to the local
                // machine's keys.
                if (lm.OpenKeyReadOnly(versionKey) && lm.ValueExists(QStringLiteral("UserName"))) {
                    try {
                        v = lm.ReadString(QStringLiteral("UserName"));
                    } catch (const platform::ERegistryException&) {
                        // A value of another type or an unreadable one must not stop the restore;
                        // the name is simply left empty.
                        v.clear();
                    }
                }
            }
            s.UserName = v;
        },
        [&s] { return s.UserName; });
    textField(st, "UserInitials", QString(), s.UserInitials);
}

// Spreads the display colours over stores 3 to 8, in the order in which the constructor created
// them. The unnamed parameter is unused because the stores already carry their full keys.
void TMainSettingsStores::buildThemes(const QString&)
{
    TMainSettings& s = m_s;
    TGlobalData& p = s.PGlobal;
    // An index outside 0 to 4 falls back to 0, so a stored 9 selects the first theme.
    Store(3).AddInteger(
        name("CurrentTheme"), 0, [&s](int& v) { s.CurrentThemeIndex = v >= 0 && v <= 4 ? v : 0; },
        [&s] { return s.CurrentThemeIndex; });
    TSettingsStore& ec = Store(4);
    colourField(ec, "ClrConforme", 0x000000, p.ColorEtat);
    colourField(ec, "ClrNoConforme", 0xFF00FF, p.ColorNCFEtat);
    colourField(ec, "ClrNoCalcule", 0x0000FF, p.ColorFEtat);
    colourField(ec, "ClrConformeCritical", 0x000000, p.ColorEtatCritique);
    colourField(ec, "ClrConformeSecurity", 0x000000, p.ColorEtatSecurite);
    TSettingsStore& nc = Store(5);
    colourField(nc, "ClrForc", 0x808080, p.ColorForc);
    colourField(nc, "ClrIN", 0x4080FF, p.ColorIN);
    colourField(nc, "ClrCC", 0x00FFFF, p.ColorCC);
    colourField(nc, "ClrCI", 0x00FF00, p.ColorCI);
    colourField(nc, "ClrDU", 0x49B662, p.ColorDU);
    colourField(nc, "ClrProtNC", 0xFAAA05, p.ColorProtNC);
    colourField(nc, "Clr1NC", 0xFFFF00, p.Color1NC);
    colourField(nc, "ClrNcalc", 0xFFA6FF, p.ColorNcalc);
    colourField(nc, "ClrConfNC", 0x000000, p.ColorConfNC);
    TSettingsStore& op = Store(6);
    colourField(op, "ClrForcOp", 0x808080, p.ColorForcOp);
    colourField(op, "ClrInOp", 0x4080FF, p.ColorInOp);
    colourField(op, "ClrCcOp", 0x00FFFF, p.ColorCcOp);
    colourField(op, "ClrCiOp", 0x00FF00, p.ColorCiOp);
    colourField(op, "ClrDuOp", 0x49B662, p.ColorDuOp);
    colourField(op, "ClrMiniOp", 0xFF0000, p.ColorMiniOp);
    colourField(op, "Clr1Op", 0xFFFF00, p.Color1Op);
    colourField(op, "ClrNcalcOp", 0xFFA6FF, p.ColorNcalcOp);
    colourField(op, "ClrNconfOp", 0xFF00FF, p.ColorNconfOp);
    TSettingsStore& ik = Store(7);
    // These stores use the rule in which 0 means the built-in colour, unlike the plain colour
    // fields above, where 0 is stored and restored as a real colour.
    selectivityColour(ik, "ClrIKTHTotalOp", 0x008000, p.ColorIKTHTotalOp);
    selectivityColour(ik, "ClrIKTHPartialOp", 0x4B9EE3, p.ColorIKTHPartialOp);
    selectivityColour(ik, "ClrIKTHNullOp", 0x0000FF, p.ColorIKTHNullOp);
    TSettingsStore& df = Store(8);
    selectivityColour(df, "ClrDifferentialTotalOp", 0x008000, p.ColorDifferentialTotalOp);
    selectivityColour(df, "ClrDifferentialPartialOp", 0x4B9EE3, p.ColorDifferentialPartialOp);
    selectivityColour(df, "ClrDifferentialNullOp", 0x0000FF, p.ColorDifferentialNullOp);
    selectivityColour(df, "ClrDifferentialNotCalculatedOp", 0xFF0000, p.ColorDifferentialNotCalculatedOp);
    // The built-in colour is itself 0, so for this entry a stored 0 is returned unchanged.
    selectivityColour(df, "ClrDifferentialNotApplicableOp", 0, p.ColorDifferentialNotapplicableOp);
}

// Restores from the last store down to the first, so the themes and the user come before the
// language, and the language before the options. The options can then use language values such as
// ExportLumet.
void TMainSettingsStores::RestoreAll()
{
    platform::TRegistryBatch batch(HKEY::HKEY_CURRENT_USER);
    for (int i = Count() - 1; i >= 0; --i) {
        Store(i).RestoreValues();
        // Store 1 is the language store. The hook runs between it and the options, the point where
        // language values are known and no option setter has run yet.
        if (i == 1 && m_hooks.afterLanguageRestore)
            m_hooks.afterLanguageRestore();
    }
    batch.Commit();
}

// Saves each store within one registry batch and returns true only if all of them and the commit
// succeeded.
bool TMainSettingsStores::SaveAll()
{
    platform::TRegistryBatch batch(HKEY::HKEY_CURRENT_USER);
    bool ok = true;
    // AutoSave stands to the left of &&, so it is still called once ok is false. If store 2 fails,
    // stores 3 to 8 are saved all the same and the result stays false.
    for (int i = 0; i < Count(); ++i)
        ok = Store(i).AutoSave() && ok;
    // Commit comes first for the same reason: a failed store must not prevent the others' writes
    // from being committed.
    return batch.Commit() && ok;
}

void TMainSettingsStores::SetSettingsStoresActive(bool active)
{
    for (int i = 0; i < 7; ++i)
        Store(i).SetActive(active);
}

// Points the language store at another language's key, formed as in the constructor. The entries
// registered by buildLangue belong to the store and are not registered again here.
void TMainSettingsStores::SetLanguage(const QString& language)
{
    Langue().SetKey(m_versionKey + QLatin1Char('\\') + language.toUpper());
}

} // namespace fer
