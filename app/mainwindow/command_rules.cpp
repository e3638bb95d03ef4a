/*
 * Decides from a command's name and a TCommandContext snapshot whether the command is enabled.
 * CommandEnabled walks a chain of name tests in which the first match returns, and passes
 * supplies, distributions, circuits, balancing and the sheet search to helpers. The answer has
 * three states: on, off, or no value when the rules make no decision, as for a name without a rule
 * or, for some commands, while printing or busy. Apart from two fixed name lists built on first
 * use nothing is stored, so the same name and context give the same answer.
 */
#include "mainwindow/command_rules.h"

#include <QSet>

namespace fer {

namespace {

using V = TShowVision;

// The comparison is exact and case-sensitive, so names must be spelled as in the lists;
// "actDistTri" matches nothing.
bool in(const QString& name, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

// In these two views the helpers ignore the active cell; tvUnifGen has its own branches because
// there activeCell decides.
bool sheetOrBoard(V v) { return v == V::tvTableur || v == V::tvUnifTab; }

// Rule S: the supplies.
std::optional<bool> sources(const QString& name, const TCommandContext& c)
{
    // Every "ActSrc" name that reaches this helper is off unless these three hold together.
    const bool menuSources = c.p && c.operational && c.networkGroup;
    if (!menuSources)
        return false;
    if (name == QLatin1String("ActSrcNormale"))
        return true;
    if (name == QLatin1String("ActSrcSecours"))
        return c.noDC;
    return c.editable && c.hasBackup; // ActSrcRaccordSecours, ActSrcDelSecours
}

// Rule D and the table's own rules: the distributions.
std::optional<bool> distributions(const QString& name, const TCommandContext& c)
{
    if (!c.p || !c.study || !c.node)
        return false;
    // Sorting, deleting and locking are settled before the view is looked at, so they answer alike
    // in every view. Further down, the last return of a view branch would take them for
    // ActDistOnduleur.
    if (in(name, {"ActDistTri", "ActDistDel"}))
        return c.dists;
    if (in(name, {"ActDistVerrou", "ActDistDeverrouille"}))
        return c.curDistHasCircuits;
    if (sheetOrBoard(c.view)) {
        if (name == QLatin1String("ActDistInfo"))
            return true;
        if (name == QLatin1String("ActDistAval"))
            return c.onScreenKind == 6 || c.onScreenKind == 7 || c.onScreenKind == 9;
        return c.curDistIsTab && !c.curDistIsTransfo && c.noDC; // ActDistOnduleur
    }
    // Here the active cell selects the commands: cell 2 turns ActDistInfo on and may allow
    // ActDistOnduleur, cell 1 may allow ActDistAval. With cell 1 and kind 10 ActDistAval is on,
    // while the sheet and the board leave kind 10 off.
    if (c.view == V::tvUnifGen) {
        if (name == QLatin1String("ActDistInfo"))
            return c.activeCell == 2;
        if (name == QLatin1String("ActDistAval"))
            return c.activeCell == 1 &&
                   (c.onScreenKind == 6 || c.onScreenKind == 7 || c.onScreenKind == 9 || c.onScreenKind == 10);
        // Only ActDistOnduleur is left at this point. Unlike the sheet and board case, this one
        // does not ask for curDistIsTab.
        return c.activeCell == 2 && !c.curDistIsTransfo && c.noDC;
    }
    // In the remaining views ActDistInfo, ActDistAval and ActDistOnduleur are off, not undecided.
    return false;
}

// Rule E: phase balancing of the current distribution.
bool balancing(const TCommandContext& c)
{
    if (!c.p || !c.study || !c.node)
        return false;
    // The sheet and the board qualify as they are, the general diagram only on cell 2; noDC must
    // hold in each case.
    bool on = false;
    if (sheetOrBoard(c.view))
        on = true;
    else if (c.view == V::tvUnifGen)
        on = c.activeCell == 2;
    return on && c.noDC;
}

// Rule N: the previous and next circuits.
bool neighbour(const QString& name, const TCommandContext& c)
{
    if (!c.onScreenRef)
        return false;
    // Two values are packed into one number: the upper 16 bits for the next circuit, the lower 16
    // for the previous one. With 131072 (0x20000) only next is on, with 3 only previous, with
    // 131075 both.
    if (name == QLatin1String("ActCirSucc"))
        return c.neighbours > 65535;
    // The mask is needed: a plain non-zero test would turn the previous command on at 131072 too,
    // where only the upper half is filled.
    return (c.neighbours & 0xFFFF) != 0;
}

// Rule C: the circuits.
std::optional<bool> circuits(const QString& name, const TCommandContext& c)
{
    if (!c.p || !c.study || !c.node)
        return false;
    // Without a current distribution there is no decision, whereas a missing p, study or node
    // above gives a definite off.
    if (!c.curDistFound)
        return std::nullopt;
    const bool lockCmd = in(name, {"ActCirVerrouille", "ActCirDeverrouiller"});
    // Worked out once for both view branches. For a name that is not a lock command this holds
    // unlockEnabled, so it may be read only when lockCmd is true.
    const bool lockValue = name == QLatin1String("ActCirVerrouille") ? c.lockEnabled : c.unlockEnabled;
    if (sheetOrBoard(c.view)) {
        if (name == QLatin1String("ActCirEdit"))
            return c.newCir && c.circuitSelected;
        if (in(name, {"ActCirNew", "ActCirInsert"}))
            return c.newCir;
        // newCir is not enough here: the board view is required, so the sheet turns this command
        // off even where ActCirNew is on.
        if (name == QLatin1String("ActCirInsertAsso"))
            return c.newCir && c.view == V::tvUnifTab;
        if (name == QLatin1String("ActCirTri"))
            return true;
        if (name == QLatin1String("ActCirAmont"))
            return c.fedByCircuit;
        if (lockCmd) {
            // A paste suspends the decision in the sheet only, and only for the two lock commands;
            // the board does not look at pasting.
            if (c.view == V::tvTableur && c.pasting)
                return std::nullopt;
            return lockValue;
        }
        // CommandEnabled passes ten names to this helper and the tests above take eight, which
        // leaves ActCirPred and ActCirSucc.
        return neighbour(name, c);
    }
    if (c.view == V::tvUnifGen) {
        // Cells 1 and 3 serve editing, sorting and stepping to a neighbour; creating and inserting
        // below use a different set of cells.
        const bool cirCell = c.activeCell == 1 || c.activeCell == 3;
        if (name == QLatin1String("ActCirEdit"))
            return c.newCir && cirCell;
        // The left cell counts as well as the active one: activeCell 1 with leftCell 2 allows a
        // new circuit, activeCell 1 with leftCell 1 does not.
        if (in(name, {"ActCirNew", "ActCirInsert"}))
            return c.newCir && (c.activeCell == 2 || c.activeCell == 3 || c.leftCell == 2 || c.leftCell == 3);
        if (name == QLatin1String("ActCirInsertAsso"))
            return false;
        if (name == QLatin1String("ActCirTri"))
            return cirCell;
        // In the sheet and the board fedByCircuit is enough; here cell 2 must be active as well.
        if (name == QLatin1String("ActCirAmont"))
            return c.activeCell == 2 && c.fedByCircuit;
        if (lockCmd)
            return lockValue;
        return cirCell && neighbour(name, c);
    }
    // In the remaining views the circuit commands are off, provided a current distribution was
    // found; without one the earlier return already gave no value.
    return false;
}

bool sheetFind(const TCommandContext& c)
{
    if (!c.p)
        return false;
    // findChecked plays no part in this first case and blocks only the search in the information
    // group. routesGroup can stand in for study, but node is required either way.
    const bool inView = (c.study || c.routesGroup) && c.node && (c.view == V::tvTableur || c.view == V::tvChemins);
    const bool inInfo = c.infoGroup && (c.infoLibraryNode || c.infoRevisionNode) && !c.findChecked;
    return inView || inInfo;
}

} // namespace

// This list serves twice: RuledCommands starts with it, and CommandEnabled ties each name in it to
// the tvArmoire view. A name added here gets both at once.
const QStringList& EnclosureDrawingCommands()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and callers share one list.
    static const QStringList names = {
        QStringLiteral("ActRemiseEnArmoire"),  QStringLiteral("ActSyntheseMEA"),       QStringLiteral("ActLayerMEA"),
        QStringLiteral("ActDessinExterneMEA"), QStringLiteral("ActFitToScreenMEA"),    QStringLiteral("ActZoomPlusMEA"),
        QStringLiteral("ActZoomMoinsMEA"),     QStringLiteral("ActZoomPrecedentMEA"),  QStringLiteral("ActTexteLibreMEA"),
        QStringLiteral("ActRectangleMEA"),     QStringLiteral("ActRectangleTexteMEA"), QStringLiteral("ActCercleMEA"),
        QStringLiteral("ActDroiteMEA"),        QStringLiteral("ActCotationMEA"),       QStringLiteral("ActEffaceDessinMEA"),
        QStringLiteral("ActSauveDessinMEA"),   QStringLiteral("ActImprimeDessinMEA"),  QStringLiteral("ActRegenereMEA"),
        QStringLiteral("ActChoixCoucheMEA")};
    return names;
}

// Separate from the tests in CommandEnabled; neither is derived from the other. CommandEnabled
// also answers names that are not listed here, such as ActImpFBim and ActPrintDocument. Adding a
// name here gives it no rule, and adding a rule there does not list the name.
const QStringList& RuledCommands()
{
    // The drawing commands are copied to the front, which leaves their own list unchanged.
    static const QStringList names = QStringList(EnclosureDrawingCommands()) + QStringList{
        QStringLiteral("ActMiseEnArmoire"), QStringLiteral("ActNomenclature"), QStringLiteral("ActTarifMEA"),
        QStringLiteral("ActBaseOuvrageMEA"), QStringLiteral("ActChangerTarif"), QStringLiteral("ActLast"),
        QStringLiteral("ActRedessiner"), QStringLiteral("ActCommanderRexel"), QStringLiteral("ActHelpDocs"),
        QStringLiteral("ActHelpDistributeur"), QStringLiteral("ActDispBibStd"), QStringLiteral("ActDispBibAfr"),
        QStringLiteral("ActSrcNormale"),
        QStringLiteral("ActSrcSecours"),
        QStringLiteral("ActSrcRaccordSecours"),
        QStringLiteral("ActSrcDelSecours"),
        QStringLiteral("ActSrcCur"),
        QStringLiteral("ActDistInfo"),
        QStringLiteral("ActDistOnduleur"),
        QStringLiteral("ActDistAval"),
        QStringLiteral("ActDistTri"),
        QStringLiteral("ActDistDel"),
        QStringLiteral("ActDistVerrou"),
        QStringLiteral("ActDistDeverrouille"),
        QStringLiteral("ActDistFind"),
        QStringLiteral("ActDistCur"),
        QStringLiteral("ActDistColonne"),
        QStringLiteral("ActDistFicheFabArmoire"),
        QStringLiteral("ActDistGestionBorniers"),
        QStringLiteral("ActOutilExchangeHistory"),
        QStringLiteral("ActOutilSaveHistory"),
        QStringLiteral("ActImpExpTexte"),
        QStringLiteral("ActImpExpDev"),
        QStringLiteral("ActExpLumet"),
        QStringLiteral("ActExpXML"),
        QStringLiteral("ActExpNEM_ECOREALP"),
        QStringLiteral("ActExpNEM_ECOREALXS"),
        QStringLiteral("ActExpNEM_IGE"),
        QStringLiteral("ActExpNEM_IGEKoraline"),
        QStringLiteral("ActExpNEM_Rapsody"),
        QStringLiteral("ActDistEquilibrage"),
        QStringLiteral("ActCirEdit"),
        QStringLiteral("ActCirNew"),
        QStringLiteral("ActCirInsert"),
        QStringLiteral("ActCirInsertAsso"),
        QStringLiteral("ActCirTri"),
        QStringLiteral("ActCirAmont"),
        QStringLiteral("ActCirPred"),
        QStringLiteral("ActCirSucc"),
        QStringLiteral("ActCirVerrouille"),
        QStringLiteral("ActCirDeverrouiller"),
        QStringLiteral("ActCirFind"),
        QStringLiteral("ActCirCalcul"),
        QStringLiteral("ActCirBlockNew"),
        QStringLiteral("ActCirBlockIns"),
        QStringLiteral("ActEditSheetFind"),
        QStringLiteral("ActEditSheetFindMore"),
        QStringLiteral("ActOutilVerrouille"),
        QStringLiteral("ActOutilDeverrouille"),
        QStringLiteral("ActOutilRenommer"),
        QStringLiteral("ActOutilSupprimeReperes"),
        QStringLiteral("ActOutilRevision"),
        QStringLiteral("ActOutilBilanP"),
        QStringLiteral("ActEquilGlobale"),
        QStringLiteral("ActOutilEquilibre"),
        QStringLiteral("ActMenuLangue"),
        QStringLiteral("ActEditUndo"),
        QStringLiteral("ActEditCut"),
        QStringLiteral("ActEditCopy"),
        QStringLiteral("ActEditSuppr"),
        QStringLiteral("ActEditPgBreak"),
        QStringLiteral("ActEditInsPg"),
        QStringLiteral("ActMaintenanceRedessCir"),
        QStringLiteral("ActMaintenanceVerifReseau"),
        QStringLiteral("ActFileSave"),
        QStringLiteral("ActFileSaveAs"),
        QStringLiteral("ActFileSaveMdl"),
        QStringLiteral("ActFileDelete"),
        QStringLiteral("ActFilePreview"),
        QStringLiteral("ActFilePrint"),
        QStringLiteral("ActFilePageSetup"),
        QStringLiteral("ActFileProperties"),
        QStringLiteral("ActFileExit"),
        QStringLiteral("ActFileEnvoyer"),
        QStringLiteral("ActFileArchiver"),
        QStringLiteral("ActFileeTransmit"),
        QStringLiteral("ActFirst"),
        QStringLiteral("ActFileNew1"),
        QStringLiteral("ActFileNew"),
        QStringLiteral("ActFileClose"),
        QStringLiteral("ActMigrationVXL"),
        QStringLiteral("ActDispTableur"),
        QStringLiteral("ActDispUnifTab"),
        QStringLiteral("ActDispUnifGen"),
        QStringLiteral("ActDispChemins"),
        QStringLiteral("ActDispCellFont"),
        QStringLiteral("ActDispHeaderFont"),
        QStringLiteral("ActDispRapCalcul"),
        QStringLiteral("ActDispResultat"),
        QStringLiteral("ActDispGraph"),
        QStringLiteral("ActDispLibrary"),
        QStringLiteral("ActDispCirInspector"),
        QStringLiteral("ActDispSelectivite"),
        QStringLiteral("ActGridSRapideGrille"),
        QStringLiteral("ActGridSRapideRowHeader"),
        QStringLiteral("ActGridAppearence"),
        QStringLiteral("Apparence1"),
        QStringLiteral("Apparence2"),
        QStringLiteral("ActSucc"),
        QStringLiteral("ActSupprimerFolio"),
        QStringLiteral("ActSchemaSimple"),
        QStringLiteral("ActSchemaComplet"),
        QStringLiteral("ActSchemaFolios"),
        QStringLiteral("ActUGenSimple"),
        QStringLiteral("ActUGenEtiq"),
        QStringLiteral("ActUGenCfg"),
        QStringLiteral("ActUGenVue"),
        QStringLiteral("ActUGenNVue"),
        QStringLiteral("ActUGenInZoom"),
        QStringLiteral("ActUGenInZoomCentre"),
        QStringLiteral("ActUGenBase"),
        QStringLiteral("ActUGenZoom"),
        QStringLiteral("ActChemCgf"),
        QStringLiteral("ActChemCalcul"),
        QStringLiteral("ActChemGraphe"),
        QStringLiteral("ActChemZoom"),
        QStringLiteral("ActChemVue"),
        QStringLiteral("ActChemNVue"),
        QStringLiteral("ActChemRotX"),
        QStringLiteral("ActChemRotY"),
        QStringLiteral("ActChemProj"),
    };
    return names;
}

// The order of the tests matters because the first match returns. A rule for a name starting with
// "ActSrc" has to go into the first block: that block returns on every path, so a later test would
// never see the name.
std::optional<bool> CommandEnabled(const QString& name, const TCommandContext& c)
{
    // While held, most supply commands and the listed distribution and circuit commands give no
    // value instead of off. Rules that do not read this flag go on answering: ActDistFind, for
    // instance, still gets on or off during printing.
    const bool held = c.printing || c.busy;
    if (name.startsWith(QLatin1String("ActSrc"))) {
        // Answered before the held test, so printing or work in progress does not suspend it.
        if (name == QLatin1String("ActSrcCur"))
            return c.p && c.hasBackup;
        // Held means a definite off here, where the supply commands below get no value.
        if (name == QLatin1String("ActSrcNouvelleAffaireAPartir"))
            return c.p && !held;
        if (held)
            return std::nullopt;
        return sources(name, c);
    }
    // Matched by full name and not by the "ActDist" prefix, since ActDistFind, ActDistCur and
    // others have rules of their own further down that ignore held.
    if (in(name, {"ActDistInfo", "ActDistAval", "ActDistTri", "ActDistOnduleur", "ActDistDel", "ActDistVerrou",
                  "ActDistDeverrouille"})) {
        if (held)
            return std::nullopt;
        return distributions(name, c);
    }
    if (name == QLatin1String("ActDistFind"))
        return c.p && c.study;
    if (in(name, {"ActDistCur", "ActDistColonne"}))
        return c.p;
    // The enclosure sheet: of the current board, or of none yet.
    if (name == QLatin1String("ActDistFicheFabArmoire"))
        return c.p && (!c.curDistFound || c.curDistIsTab || c.curDistIsTransfo);
    if (name == QLatin1String("ActDistGestionBorniers"))
        return c.p && c.terminalBlocks > 1;
    // The journals: the exchanges once one is written, the saves when kept.
    if (name == QLatin1String("ActOutilExchangeHistory"))
        return c.p && c.exchangeEntries;
    if (name == QLatin1String("ActOutilSaveHistory"))
        return c.p && c.saveHistory;
    // balancing looks at neither printing nor busy, so this command gets a definite answer during
    // both.
    if (name == QLatin1String("ActDistEquilibrage"))
        return balancing(c);
    // The exchanges: the models' dialog with or without a project; the device
    // database when the project has one; the neutral exports of a project
    // without a DC battery supply.
    if (name == QLatin1String("ActImpExpTexte"))
        return true;
    if (name == QLatin1String("ActImpExpDev"))
        return c.p && c.deviceDatabase;
    // The partner product's export, offered with its model.
    if (name == QLatin1String("ActExpLumet"))
        return c.p && c.exportAuto;
    if (in(name, {"ActExpXML", "ActExpNEM_ECOREALP", "ActExpNEM_ECOREALXS", "ActExpNEM_IGE", "ActExpNEM_IGEKoraline",
                  "ActExpNEM_Rapsody"}))
        return c.p && c.nemExport;
    // The enclosure composition: its views need an open composition, its
    // drawing commands the enclosure view; the price commands never.
    if (name == QLatin1String("ActMiseEnArmoire"))
        return c.p && c.sessionMEA && (!c.curDistFound || c.curDistIsTab);
    // Needs the open composition like ActMiseEnArmoire, but does not care which distribution is
    // current.
    if (name == QLatin1String("ActNomenclature"))
        return c.p && c.sessionMEA;
    // Membership in the list counts, not the ending "MEA": ActTarifMEA and ActBaseOuvrageMEA share
    // that ending but are not in the list, so they reach the next test, which turns them off.
    if (EnclosureDrawingCommands().contains(name))
        return c.p && c.view == V::tvArmoire;
    if (in(name, {"ActTarifMEA", "ActBaseOuvrageMEA", "ActChangerTarif", "ActLast", "ActRedessiner"}))
        return false;
    if (name == QLatin1String("ActCommanderRexel"))
        return true;
    if (name == QLatin1String("ActHelpDocs"))
        return c.helpDoc;
    // editSymbActive turns off both this command and ActDispBibAfr; only the latter also needs p.
    if (name == QLatin1String("ActDispBibStd"))
        return !c.editSymbActive;
    if (name == QLatin1String("ActDispBibAfr"))
        return c.p && !c.editSymbActive;
    if (name == QLatin1String("ActHelpDistributeur"))
        return c.distributorPage;
    if (in(name, {"ActCirEdit", "ActCirNew", "ActCirInsert", "ActCirInsertAsso", "ActCirTri", "ActCirAmont",
                  "ActCirVerrouille", "ActCirDeverrouiller", "ActCirPred", "ActCirSucc"})) {
        if (held)
            return std::nullopt;
        return circuits(name, c);
    }
    if (name == QLatin1String("ActCirFind"))
        return c.p && c.operational && c.study;
    // Only printing suspends this command. With busy set and printing clear the rule is still
    // evaluated, unlike for the circuit commands above.
    if (name == QLatin1String("ActCirCalcul")) {
        if (c.printing)
            return std::nullopt;
        return c.p && c.study && c.node && (c.view == V::tvTableur || c.view == V::tvUnifTab || c.view == V::tvUnifGen);
    }
    if (name == QLatin1String("ActCirBlockNew"))
        return c.p && c.blockSelected && (c.view == V::tvTableur || c.view == V::tvUnifTab || c.view == V::tvUnifGen);
    // Wider than ActCirNew, which besides newCir also checks study, node, the current distribution
    // and the view, and in tvUnifGen the cells.
    if (name == QLatin1String("ActCirBlockIns"))
        return c.p && c.newCir;
    if (name == QLatin1String("ActEditSheetFind"))
        return sheetFind(c);
    // Asks for neither node nor the information group, but findChecked turns it off in the very
    // views where ActEditSheetFind ignores that flag.
    if (name == QLatin1String("ActEditSheetFindMore"))
        return c.p && (c.view == V::tvTableur || c.view == V::tvChemins) && !c.findChecked;
    if (in(name, {"ActOutilVerrouille", "ActOutilDeverrouille", "ActOutilBilanP"}))
        return c.p;
    // These two also need editable, which the lock, unlock and ActOutilBilanP commands above do
    // not.
    if (in(name, {"ActOutilRenommer", "ActOutilSupprimeReperes"}))
        return c.p && c.editable;
    // Off while the information group stands on its revision node; the same group on another node
    // leaves it on. ActFileProperties below works the same way with the project node.
    if (name == QLatin1String("ActOutilRevision"))
        return c.p && !(c.infoGroup && c.infoRevisionNode);
    if (in(name, {"ActEquilGlobale", "ActOutilEquilibre"}))
        return c.p && c.noDC;
    if (name == QLatin1String("ActMenuLangue"))
        return c.projectWindows == 0;
    // The editing commands (the paste follows the menus' pass).
    if (name == QLatin1String("ActEditUndo"))
        return c.p && c.view != V::tvArmoire && c.view != V::tvNomenclature && c.canUndo;
    if (in(name, {"ActEditCut", "ActEditCopy"}))
        return c.p && !c.synopticGroup;
    // Without p this command is on, while cut and copy are off. With p set, the synoptic group
    // turns all three off.
    if (name == QLatin1String("ActEditSuppr"))
        return !c.p || !c.synopticGroup;
    // The page commands of the board diagram's active column; no page break
    // before its first column.
    if (in(name, {"ActEditPgBreak", "ActEditInsPg"})) {
        // With 5 columns and active column 6 both page commands are off. With column 1 only
        // ActEditInsPg is on, and from column 2 to 5 both are.
        if (!c.p || !c.study || !c.node || c.view != V::tvUnifTab || c.boardActiveCol > c.boardColumns)
            return false;
        return name == QLatin1String("ActEditInsPg") || c.boardActiveCol >= 2;
    }
    // The symbol lines of the board diagram's selected columns built again.
    if (name == QLatin1String("ActMaintenanceVerifReseau"))
        return c.p && c.monitoredSupply;
    if (name == QLatin1String("ActMaintenanceRedessCir"))
        return c.p && c.view == V::tvUnifTab;
    // The file commands.
    if (name == QLatin1String("ActFileSave"))
        return c.p && c.editable && (c.modified || c.isNew);
    // editable is not asked for, so with p set these stay on even when a cleared editable turns
    // ActFileSave off.
    if (in(name, {"ActFileSaveAs", "ActFileSaveMdl", "ActFilePreview", "ActFilePrint", "ActFilePageSetup",
                  "ActFileEnvoyer", "ActFileArchiver", "ActFileeTransmit", "ActFileClose", "ActImpExpGraph"}))
        return c.p;
    if (name == QLatin1String("ActMigrationVXL"))
        return c.p && c.passerelleVXL;
    if (name == QLatin1String("ActFileProperties"))
        return c.p && !(c.infoGroup && c.infoProjectNode);
    if (in(name, {"ActFileDelete", "ActFileExit", "ActFileNew1", "ActFileNew"}))
        return true;
    // The BIM import makes a project from the export's supplies when none is open.
    if (name == QLatin1String("ActImpFBim"))
        return true;
    // The print management window, with or without a project.
    if (in(name, {"ActPrintDocument", "ActPrintDossiers", "ActPrintLangues"}))
        return true;
    if (name == QLatin1String("ActFirst"))
        return false;
    // The view commands.
    if (in(name, {"ActDispTableur", "ActDispUnifTab", "ActDispUnifGen", "ActDispChemins", "ActDispOnglets"}))
        return c.p;
    // The tool windows and the tree panel; no library in the cable-route view.
    if (in(name, {"ActDispRapCalcul", "ActDispResultat", "ActDispGraph", "ActDispCirInspector", "ActDispSelectivite"}))
        return c.p;
    if (name == QLatin1String("ActDispLibrary"))
        return c.p && c.view != V::tvChemins;
    // The grid fonts: the sheet's and the cable routes'.
    if (in(name, {"ActDispCellFont", "ActDispHeaderFont", "ActGridAppearence"}))
        return c.p && (c.view == V::tvTableur || c.view == V::tvChemins);
    // The grid look's two choices.
    if (in(name, {"Apparence1", "Apparence2"}))
        return c.p;
    // The sheet's grid lines and row headers.
    if (in(name, {"ActGridSRapideGrille", "ActGridSRapideRowHeader"}))
        return c.p;
    // Folio commands with nothing to do.
    if (in(name, {"ActSucc", "ActSupprimerFolio"}))
        return false;
    // The diagram modes: the board diagram's while it is shown outside the
    // synoptic, the general diagram's while it is shown.
    if (in(name, {"ActSchemaSimple", "ActSchemaComplet", "ActSchemaFolios"}))
        return c.p && c.view == V::tvUnifTab && !c.synopticGroup;
    if (in(name, {"ActUGenSimple", "ActUGenEtiq", "ActUGenCfg", "ActUGenVue", "ActUGenInZoom", "ActUGenInZoomCentre",
                  "ActUGenBase", "ActUGenZoom"}))
        return c.p && c.view == V::tvUnifGen;
    // Kept out of the tvUnifGen list above, because it is on in every view and even without p.
    if (name == QLatin1String("ActUGenNVue"))
        return true;
    // The cable-route commands while the routes are shown; the calculation
    // when something waits to be computed or the routes' own "Calculer" may
    // run (it computes them all again).
    if (name == QLatin1String("ActChemCalcul"))
        return c.p && c.view == V::tvChemins && (c.routesPending || c.routesCalculable);
    // ActChemCalcul has already returned above, since it needs something to calculate as well as
    // the view; these need the view only.
    if (in(name, {"ActChemCgf", "ActChemGraphe", "ActChemZoom", "ActChemVue", "ActChemNVue", "ActChemRotX",
                  "ActChemRotY", "ActChemProj"}))
        return c.p && c.view == V::tvChemins;
    // A name without a rule ends here. The empty value is the same as for a suspended command, so
    // the result does not tell the two cases apart.
    return std::nullopt;
}

// CommandEnabled does not read this list, and a listed name need not have a rule there:
// ActOutilOptions is true here but gets no value from CommandEnabled.
bool IsSenderAware(const QString& name)
{
    return in(name, {"ActSrcNormale",         "ActSrcSecours",     "ActCirFind",      "ActOutilRevision",
                     "ActDispRapCalcul",      "ActDispGraph",      "ActDispResultat", "ActDispLibrary",
                     "ActDispCirInspector",   "ActDispOnglets",    "ActDispCellFont", "ActDispHeaderFont",
                     "ActOutilConstructeurs", "ActOutilOptions",   "ActDispBibAfr",   "ActFileSave",
                     "ActFileSaveAs",         "ActFileSaveMdl",    "ActFilePreview",  "ActFilePrint",
                     "ActFilePageSetup",      "ActFileProperties", "ActFileEnvoyer",  "ActFileArchiver",
                     "ActFileeTransmit",      "ActFileClose"});
}

// Independent of the enabled state: ActDispBibStd is listed, yet CommandEnabled turns it off while
// editSymbActive is set. A name that is not listed gives false, so a new command counts as needing
// a project until it is added here.
bool RunsWithoutProject(const QString& name)
{
    return in(name, {"ActImpExpTexte", "ActImpCElec", "ActEditCut", "ActEditSuppr", "ActCirBlockDel", "ActOutilGrpChps", "ActOutilOptions", "ActOutilPrefs", "ActOutilStyles", "ActOutilBase", "ActOutilConstructeurs", "ActMenuLangue", "ActFileNew1", "ActFileNew", "ActFileOpen",
                     "ActFileOpenMRU", "ActFileDelete", "ActFileExit", "ActHelpTips", "ActPrintDocument",
                     "ActPrintDossiers", "ActPrintLangues", "TrierNom1", "TrierFabricant1", "TrierMaj1", "TrierAnne1",
                     "ActMaintenanceConvBib16to32", "ActMaintenanceConvBib32to16", "dxBarButton29", "ActDispFerDess",
                     "ActBoiteLiaisonBT", "ActBoiteConversions",
                     "ActBoiteMoteur", "ActBoiteLuminaire", "ActBoiteCondensateur", "ActBoiteSelectivite",
                     "ActBoiteTKR", "ActBoiteLiaisonHT", "ActBoiteEP", "ActBoxHT", "ActHelpAbout", "ActImpFBim",
                     "ActMaintenanceInfoSys", "ActCommanderRexel", "ActHelpDocs", "ActHelpDistributeur",
                     "ActHelpContents", "ActHelpWebPage", "ActHelpSupportContact", "ActHelpTutoriels",
                     "ActDispBibStd", "ActHelpIndex", "ActHelpSearch", "ActHelpHowToUse", "ActHelpMIRVAL"});
}

} // namespace fer
