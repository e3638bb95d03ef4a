/*
 * Keeps the record behind the preferences dialog and its rules, with no widget involved. The
 * dialog edits the record in place, and the mark methods note what kind of change was made once
 * MarkInitialized has run. FirstInit takes sizes from 96 dpi to the screen and Accept takes them
 * back, so one call of each belongs to a run of the dialog. A sub-dialog works on the same record
 * between a snapshot and its end call, which keeps or undoes the edits. The free functions at the
 * top decide which pages, choices and colour rows are offered.
 */
#include "settings/prefs_form_model.h"

#include "helpers/project_caption.h"

#include "settings/preferences_rules.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace fer {

const QStringList& PrefsPageCaptions()
{
    // The position in this list is the page index that the kPrefsPage constants and AddPage use,
    // so a caption inserted in the middle shifts the pages after it.
    static const QStringList captions{
        QStringLiteral("Utilisateur"),
        QStringLiteral("Enregistrement"),
        QStringLiteral("Affichage"),
        QStringLiteral("Tableur des circuits"),
        QStringLiteral("Unifilaire tableau"),
        QStringLiteral("Unifilaire général"),
        QStringLiteral("Cheminements"),
        QStringLiteral("Repères automatiques"),
        QStringLiteral("Impression"),
        QStringLiteral("Couleurs"),
        QStringLiteral("Couleurs des circuits"),
        QStringLiteral("Choix appareillage"),
        QStringLiteral("Valeurs par défaut"),
        QStringLiteral("Répertoires"),
        QStringLiteral("Alertes et Remarques"),
    };
    return captions;
}

QList<int> PrefsVisiblePages(bool foldersOnly)
{
    if (foldersOnly)
        return {kPrefsPageFolders};
    QList<int> pages;
    // Gives the indices 0 to 14 without 11. The values stay page indices, so a row of the page
    // list is not the same number as its page from 11 on.
    for (int i = 0; i < PrefsPageCaptions().size(); ++i)
        if (i != kPrefsPageChxApps)
            pages << i;
    return pages;
}

QStringList InstallationMethodItems(const QStringList& methods, const QStringList& descriptions, uint64_t hidden)
{
    QStringList items;
    for (int i = 0; i < methods.size(); ++i) {
        // The test i < 64 comes first because shifting a 64-bit value by 64 or more is undefined
        // in C++.
        const bool masked = i < 64 && (hidden & (uint64_t(1) << i));
        const QString description = i < descriptions.size() ? descriptions.at(i).trimmed() : QString();
        // A two-letter code "B1" with the description "Conduit" becomes "B1  Conduit". When it is
        // masked or its description is blank, it stays "B1".
        if (masked || description.isEmpty())
            items << methods.at(i);
        else
            items << methods.at(i).leftJustified(4, QLatin1Char(' ')) + description;
    }
    return items;
}

bool CriticalColoursShown(int32_t codeNorme)
{
    switch (codeNorme) {
    case 104:
    case 107:
    case 110:
    case 119:
    case 120:
    case 121:
        return true;
    default:
        return codeNorme >= 228 && codeNorme <= 233;
    }
}

uint32_t HiddenTerminalPositions(uint8_t positionBornier)
{
    // The results are bit masks: position 0 gives 6 (values 1 and 2), position 1 gives 8 (value 3)
    // and position 2 gives 24 (values 3 and 4).
    switch (positionBornier) {
    case 0:
        return (1u << 1) | (1u << 2);
    case 1:
        return 1u << 3;
    case 2:
        return (1u << 3) | (1u << 4);
    default:
        return 0;
    }
}

uint8_t TerminalPositionUnder(uint8_t positionBornier, uint8_t positionBorne)
{
    // Moves exactly the values that HiddenTerminalPositions hides, and to one that stays offered.
    // Under 0, a 2 becomes 4; under 2, a 4 becomes 1. Change both switches together, or a hidden
    // value could remain stored.
    switch (positionBornier) {
    case 0:
        return positionBorne == 1 || positionBorne == 2 ? 4 : positionBorne;
    case 1:
        return positionBorne == 3 ? 1 : positionBorne;
    case 2:
        return positionBorne == 3 || positionBorne == 4 ? 1 : positionBorne;
    default:
        return positionBorne;
    }
}

QString RefusedFolderMessage(TPrefsFolder tag, const QString& folder)
{
    return QStringLiteral("Le répertoire '%1' n'est pas valide.\rChoisissez un autre répertoire pour %2")
        .arg(folder, tag == TPrefsFolder::Cfg ? QStringLiteral("les fichiers de configuration")
                                              : QStringLiteral("les fichiers de constructeurs"));
}

TPrefsFormModel::TPrefsFormModel(const TPrefsContext& context, const TPreferencesGlobal& rec,
                                 const TPrefsMainValues& main)
    : FContext(context), FRec(rec), FMain(main), FSnapshot(rec)
{
    // The two boxes are held apart from FMain until Accept, which needs the old and the new value
    // to tell whether they changed.
    FSpreadBox = main.ColorCirSpread;
    FUnifTabBox = main.ColorCirUnifTab;
}

namespace {

// The six fonts the dialog edits, as the record keeps them.
template <class F>
void ForEachFont(TPreferencesAfr& p, F f)
{
    // FirstInit and Accept both go through this list, so a font added here is scaled in both
    // directions.
    f(p.OptGrids.GridHeaderFont);
    f(p.OptGrids.GridCirFont);
    f(p.OptGrids.GridHeaderFontCh);
    f(p.OptGrids.GridCirFontCh);
    f(p.OptEtiqUnif.FontEtiq);
    f(p.OptGrids.UnifTextFont);
}

} // namespace

// Brings the record to what the editors show. A second call would scale the sizes again, because
// nothing records that they were already scaled.
void TPrefsFormModel::FirstInit()
{
    TPreferencesAfr& p = FRec.PreferencesAfr;
    // The label width: a value out of range is taken as 100, then everything
    // is shown at the screen's density.
    p.OptEtiqUnif.LargeurEtiq = int16_t(StoredLabelWidth(p.OptEtiqUnif.LargeurEtiq));
    // At 96 dpi there is nothing to scale, and a density of zero or less is treated the same way.
    if (FContext.dpi != 96 && FContext.dpi > 0) {
        ForEachFont(p, [&](tagLOGFONTW& font) { font.lfHeight = ScaleSizeToScreen(font.lfHeight, FContext.dpi); });
        p.OptEtiqUnif.LargeurEtiq = int16_t(ScaleSizeToScreen(p.OptEtiqUnif.LargeurEtiq, FContext.dpi));
    }
    // Without the costing tool the contacts can only be written as text.
    FResetDrawContacts =
        !FContext.costingToolAvailable && p.OptGrids.DrawContacts != TDrawContacts::tdc_dontDisplay;
    // The reset is remembered in a flag because the change marks are cleared just below and again
    // in MarkInitialized, which then reports it.
    if (FResetDrawContacts)
        p.OptGrids.DrawContacts = TDrawContacts::tdc_dontDisplay;
    FModified = false;
    // Taken after the scaling, so restoring the snapshot brings back screen sizes and not those of
    // 96 dpi.
    FSnapshot = FRec;
}

void TPrefsFormModel::MarkInitialized()
{
    FInitialized = true;
    FModified = false;
    FParamsUnifGenModified = false;
    FParamsClacModified = false;
    // The reset of a stored contact drawing counts as a change.
    if (FResetDrawContacts)
        FModified = true;
}

void TPrefsFormModel::MarkModified()
{
    // Editors being filled before the dialog is shown may signal changes; these are ignored until
    // MarkInitialized.
    if (FInitialized)
        FModified = true;
}

void TPrefsFormModel::MarkColoursChanged()
{
    if (!FInitialized)
        return;
    FModified = true;
    FCirColorsChanged = true;
}

void TPrefsFormModel::MarkUnifGenChanged()
{
    if (!FInitialized)
        return;
    FModified = true;
    FParamsUnifGenModified = true;
}

void TPrefsFormModel::MarkRouteViewChanged()
{
    if (!FInitialized)
        return;
    FModified = true;
    FParamsClacModified = true;
}

bool TPrefsFormModel::DefaultOptsVisible() const
{
    return FContext.hasProject && !FContext.foldersOnly && OkEnabled();
}

QString TPrefsFormModel::Caption() const
{
    const QString caption = QStringLiteral("Préférences");
    if (FContext.foldersOnly)
        return caption;
    return CaptionForProject(caption, FContext.hasProject ? FContext.projectFileName : QString());
}

int TPrefsFormModel::DrawContactsChoices() const
{
    return FContext.costingToolAvailable && FContext.contactsDatabaseAvailable ? 3 : 1;
}

void TPrefsFormModel::SetRouteHeightRange(int16_t low, int16_t high)
{
    // Ordered here because std::clamp, used when a height field is left, requires its low bound
    // not to exceed its high one.
    FRouteLow = std::min(low, high);
    FRouteHigh = std::max(low, high);
}

void TPrefsFormModel::FullRouteHeights()
{
    TOptChem& c = FRec.PreferencesCalc.OptChemin;
    c.VueNivInf = FRouteLow;
    c.VueNivSup = FRouteHigh;
    MarkRouteViewChanged();
}

void TPrefsFormModel::LeaveVueNivInf(int16_t value)
{
    TOptChem& c = FRec.PreferencesCalc.OptChemin;
    // With a range of 0 to 10 and heights 2 and 5, leaving the lower field with 8 gives 8 and 8; a
    // typed 12 is first cut to 10.
    c.VueNivInf = std::clamp(value, FRouteLow, FRouteHigh);
    if (c.VueNivInf > c.VueNivSup)
        c.VueNivSup = c.VueNivInf;
    MarkRouteViewChanged();
}

void TPrefsFormModel::LeaveVueNivSup(int16_t value)
{
    TOptChem& c = FRec.PreferencesCalc.OptChemin;
    c.VueNivSup = std::clamp(value, FRouteLow, FRouteHigh);
    if (c.VueNivSup < c.VueNivInf)
        c.VueNivInf = c.VueNivSup;
    MarkRouteViewChanged();
}

void TPrefsFormModel::SetPositionBornier(uint8_t value)
{
    TOptGrids& g = FRec.PreferencesAfr.OptGrids;
    g.PositionBornier = value;
    // Choosing block position 0 while the terminal position is 1 stores 0 and 4, so the pair stays
    // one the page can show.
    g.PositionBorne = TerminalPositionUnder(value, g.PositionBorne);
    MarkModified();
}

// There is a single snapshot, so sub-dialogs cannot be nested: a second call would replace the
// state the first has to restore.
void TPrefsFormModel::BeginSubDialog() { FSnapshot = FRec; }

void TPrefsFormModel::EndSubDialog(bool okWithChange)
{
    if (okWithChange) {
        MarkModified();
        return;
    }
    // What the sub-dialog changed is thrown away; the page's own edits made
    // before it was opened stay.
    FRec = FSnapshot;
}

void TPrefsFormModel::BeginMarkingMethod() { FMethode = FRec.PreferencesAfr.OptPrefix.PrefixMateriel.MethodeNommage; }

void TPrefsFormModel::EndMarkingMethod(bool ok)
{
    if (ok)
        MarkModified();
    else
        FRec.PreferencesAfr.OptPrefix.PrefixMateriel.MethodeNommage = FMethode;
}

QString TPrefsFormModel::MarkingMethodCaption(const QStringList& methods) const
{
    QString caption = QStringLiteral("Méthode actuellement utilisée :");
    // A method code beyond the list leaves the heading alone, without a second line.
    const int m = int(FRec.PreferencesAfr.OptPrefix.PrefixMateriel.MethodeNommage);
    if (m >= 0 && m < methods.size())
        caption += QLatin1Char('\n') + methods.at(m);
    return caption;
}

void TPrefsFormModel::EditReadPW(const QString& value)
{
    FRec.PreferencesAfr.OptEnregAfr.ReadPW.setText(value);
    FPWLectChange = true;
    MarkModified();
}

void TPrefsFormModel::EditWritePW(const QString& value)
{
    FRec.PreferencesAfr.OptEnregAfr.WritePW.setText(value);
    FPWEcritChange = true;
    MarkModified();
}

void TPrefsFormModel::ClearReadPW()
{
    FRec.PreferencesAfr.OptEnregAfr.ReadPW.clear();
    FPWLectChange = false;
}

void TPrefsFormModel::ClearWritePW()
{
    FRec.PreferencesAfr.OptEnregAfr.WritePW.clear();
    FPWEcritChange = false;
}

// Call it once per OK: the sizes are converted in place, so a second call would shrink or enlarge
// them again.
void TPrefsFormModel::Accept(bool floatingShown)
{
    // 1. The floating windows; the configuration folder is switched by the folders' step.
    FMain.HideInactiveTools = !floatingShown;
    FPathCfgModified = false;
    // 7. The fonts and the label width back to 96 dpi.
    TPreferencesAfr& p = FRec.PreferencesAfr;
    if (FContext.dpi != 96 && FContext.dpi > 0) {
        ForEachFont(p, [&](tagLOGFONTW& font) { font.lfHeight = ScaleSizeTo96(font.lfHeight, FContext.dpi); });
        p.OptEtiqUnif.LargeurEtiq = int16_t(ScaleSizeTo96(p.OptEtiqUnif.LargeurEtiq, FContext.dpi));
    }
    // 10. The two boxes that draw circuits in their state's colour.
    FCirColorSpreadChanged = FSpreadBox != FMain.ColorCirSpread;
    FMain.ColorCirSpread = FSpreadBox;
    // Compared before the next line overwrites the old value; the other way round the flag would
    // always be false.
    FCirColorUnifTabChanged = FUnifTabBox != FMain.ColorCirUnifTab;
    FMain.ColorCirUnifTab = FUnifTabBox;
}

void TPrefsFormModel::AcceptDefaultStandard(bool defaultOptsChecked, uint8_t normalSourceNature, bool specialTables,
                                            QString& defaultNorme, QString& defaultIndice)
{
    if (!defaultOptsChecked && FContext.hasProject)
        return;
    // With a project whose source nature is 8, the standard and `TypePEMin` are left alone and
    // only the revision index is handed back.
    if (!FContext.hasProject || normalSourceNature != 8) {
        // An empty default standard leaves the caller's value as it was.
        if (!FMain.DefaultNorme.isEmpty())
            defaultNorme = FMain.DefaultNorme;
        if (!specialTables && FRec.PreferencesCalc.OptCalcCab.TypePEMin != 0) {
            FRec.PreferencesCalc.OptCalcCab.TypePEMin = 0;
            FParamsClacModified = true;
        }
    }
    defaultIndice = FMain.DefaultIndice;
}

bool TPrefsFormModel::BrowseFolder(TPrefsFolder tag, const QString& chosen,
                                   const std::function<bool(TPrefsFolder, const QString&)>& valid, QString& refusal)
{
    // Cleared first, so after a false result an empty text means nothing to do and a filled one
    // means the folder was refused.
    refusal.clear();
    QString& folder = FMain.Folders[int(tag)];
    if (chosen.isEmpty() || chosen.compare(folder, Qt::CaseInsensitive) == 0)
        return false;
    // Only these two folders are checked; without a `valid` function they are accepted as chosen.
    if ((tag == TPrefsFolder::Cfg || tag == TPrefsFolder::Base) && valid && !valid(tag, chosen)) {
        refusal = RefusedFolderMessage(tag, chosen);
        return false;
    }
    folder = chosen;
    // "D:/conf" is kept as "D:/conf/", while a path already ending in either kind of slash is left
    // as it is.
    if (tag == TPrefsFolder::Cfg && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    MarkModified();
    return true;
}

bool TPrefsFormModel::LeaveFolder(TPrefsFolder tag, const QString& typed)
{
    // A shortened display such as "C:/.../affaires" is no real path, so storing it would lose the
    // folder.
    if (typed.contains(QStringLiteral("...")))
        return false;
    QString& folder = FMain.Folders[int(tag)];
    if (typed.compare(folder, Qt::CaseInsensitive) == 0)
        return false;
    folder = typed;
    MarkModified();
    return true;
}

} // namespace fer
