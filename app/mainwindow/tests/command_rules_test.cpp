// The enabling rules of the project commands over the active project's state.
#include "mainwindow/command_rules.h"

#include <gtest/gtest.h>
#include <functional>

using namespace fer;
using V = TShowVision;

namespace {

// A project shown in its study group on the sheet view, a node selected,
// editable, circuits allowed, several distributions, an AC supply.
TCommandContext Study(V view = V::tvTableur)
{
    // Fields not set here keep their defaults, and rows rely on that: with modified and isNew
    // untouched ActFileSave is off, and with circuitSelected untouched ActCirEdit is off. Setting
    // one more field here could therefore turn the result of rows that never mention it.
    TCommandContext c;
    // This count separates a project from none: a bare TCommandContext{} is what the rows use for
    // no project. Most commands go off without one, but ActMenuLangue works the other way round,
    // on without a project and off with this context.
    c.projectWindows = 1;
    // Several commands need these flags together, so clearing one is enough to switch them off.
    // Rows do so one at a time: operational false turns off ActSrcNormale, study false turns off
    // ActCirFind, and node false turns off ActDistInfo and ActCirCalcul.
    c.p = c.operational = c.networkGroup = c.study = c.node = true;
    // Each of these is a permission that a row withdraws alone: editable for ActOutilRenommer,
    // newCir for ActCirInsert, dists for ActDistDel and noDC for ActSrcSecours. noDC is a negative
    // flag, so true means that the supply is not a DC battery.
    c.editable = c.newCir = c.dists = c.noDC = true;
    // Clearing curDistFound is a special case: ActCirNew then gives no state at all instead of
    // off. Clearing curDistHasCircuits turns ActDistVerrou off, and swapping curDistIsTab for
    // curDistIsTransfo turns ActDistOnduleur off.
    c.curDistFound = c.curDistIsTab = c.curDistHasCircuits = true;
    // The view alone can decide a command: with everything else equal, ActCirCalcul is on in
    // tvTableur and off in tvChemins, while ActCirInsertAsso is off in tvTableur and on in
    // tvUnifTab.
    c.view = view;
    return c;
}

// Keep is not a weaker Off. It stands for an empty answer, where the rules give the command no new
// state, as for ActCirNew while the project is busy or for ActHelpAbout, which has no rule here.
enum class Want { On, Off, Keep };

// One row: a command, the state of the program it is judged in and the answer expected. The label
// identifies the row in test names and failure messages, so it has to be unique and may hold only
// letters, digits and underscores.
struct RuleCase {
    const char* label;
    const char* command;
    // A function instead of a ready context, so that the context is made when the row's test runs
    // and belongs to that test alone. The lambdas in the table capture nothing, so a row depends
    // on no outside state.
    std::function<TCommandContext()> context;
    Want want;
};

// GoogleTest finds this function through the namespace of RuleCase and uses it whenever it prints
// a parameter. Without it the struct, which has no stream operator, would be shown as a dump of
// its bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.label; }

class CommandRules : public ::testing::TestWithParam<RuleCase> {};

// The single test body behind the whole table. A new rule is covered by adding a row, without
// touching this code, unless it needs an answer that Want cannot express.
TEST_P(CommandRules, StateOfTheCommand)
{
    const RuleCase& c = GetParam();
    // The type is spelled out because the answer has three values: true, false and none.
    // Converting it to a plain bool would lose the difference that the switch below depends on.
    const std::optional<bool> state = CommandEnabled(QString::fromLatin1(c.command), c.context());
    switch (c.want) {
    // The expected value is wrapped in an optional too, so an empty answer equals neither On nor
    // Off. A command that loses its rule therefore fails its On and Off rows instead of passing as
    // switched off.
    case Want::On: EXPECT_EQ(state, std::optional<bool>(true)); break;
    case Want::Off: EXPECT_EQ(state, std::optional<bool>(false)); break;
    // Here either state is a failure, even off: a rule that begins to answer while the program is
    // busy or printing would be caught by these rows.
    case Want::Keep: EXPECT_FALSE(state.has_value()); break;
    }
}

// Gives a variant of a context for one row. The context comes in by value, so the change touches
// this copy only: with(Study(), ...) setting modified gives a context in which ActFileSave is on,
// while the next row's Study() still has it off. The function takes lambdas written with auto& as
// well as those naming TCommandContext&.
TCommandContext with(TCommandContext c, const std::function<void(TCommandContext&)>& change)
{
    change(c);
    return c;
}

// Many rows come in pairs that differ in one field, so a failure points at the rule for that
// field; keep this when adding rows. Some values are packed or coded. neighbours holds two 16-bit
// halves, the upper for ActCirSucc and the lower for ActCirPred: 0x10000 has 1 in its upper half
// and turns ActCirSucc on, 0xFFFF has 0 there and leaves it off, though its lower half is full.
// ActCirPred also needs onScreenRef: with neighbours at 1 it is on with the reference and off
// without it.
const RuleCase kCases[] = {
    // The view commands need a project window, whatever it shows.
    {"NoProjectDispTableur", "ActDispTableur", [] { return TCommandContext{}; }, Want::Off},
    {"NoProjectDispUnifGen", "ActDispUnifGen", [] { return TCommandContext{}; }, Want::Off},
    {"ProjectDispUnifTab", "ActDispUnifTab", [] { return Study(V::tvChemins); }, Want::On},
    {"CellFontSheet", "ActDispCellFont", [] { return Study(V::tvTableur); }, Want::On},
    {"HeaderFontRoutes", "ActDispHeaderFont", [] { return Study(V::tvChemins); }, Want::On},
    {"CellFontGeneralDiagram", "ActDispCellFont", [] { return Study(V::tvUnifGen); }, Want::Off},
    {"HeaderFontNoProject", "ActDispHeaderFont", [] { return TCommandContext{}; }, Want::Off},
    // The sheet's grid lines and row headers need a project; the folio commands are never usable.
    {"GridLinesProject", "ActGridSRapideGrille", [] { return Study(V::tvUnifGen); }, Want::On},
    {"RowHeadersNoProject", "ActGridSRapideRowHeader", [] { return TCommandContext{}; }, Want::Off},
    {"NextFolioProject", "ActSucc", [] { return Study(V::tvUnifTab); }, Want::Off},
    {"DeleteFolioProject", "ActSupprimerFolio", [] { return Study(V::tvUnifTab); }, Want::Off},
    {"ProjectDispChemins", "ActDispChemins", [] { return with(Study(V::tvNone), [](TCommandContext& c) {
         // Both flags are cleared and the view is tvNone, yet the command stays on. It shows that
         // switching views depends on the project window, not on the group or node selected.
         c.study = c.node = false;
     }); }, Want::On},
    // No project window: the project commands are off, the others stay usable.
    {"NoProjectSrcNormale", "ActSrcNormale", [] { return TCommandContext{}; }, Want::Off},
    {"NoProjectCirNew", "ActCirNew", [] { return TCommandContext{}; }, Want::Off},
    {"NoProjectDistDel", "ActDistDel", [] { return TCommandContext{}; }, Want::Off},
    {"NoProjectSaveAs", "ActFileSaveAs", [] { return TCommandContext{}; }, Want::Off},
    {"NoProjectNew", "ActFileNew1", [] { return TCommandContext{}; }, Want::On},
    {"NoProjectLanguage", "ActMenuLangue", [] { return TCommandContext{}; }, Want::On},
    {"ProjectLanguage", "ActMenuLangue", [] { return Study(); }, Want::Off},
    // The exchanges: the models' dialog always; the device database only when
    // the project has its file; the neutral exports off with a DC battery supply.
    {"NoProjectImpExpTexte", "ActImpExpTexte", [] { return TCommandContext{}; }, Want::On},
    // The journals and the terminal-block manager need something to show.
    {"EmptyExchangeJournal", "ActOutilExchangeHistory", [] { return Study(); }, Want::Off},
    {"ExchangeJournalEntry", "ActOutilExchangeHistory",
     [] { return with(Study(), [](TCommandContext& c) { c.exchangeEntries = true; }); }, Want::On},
    {"NoProjectExchangeJournal", "ActOutilExchangeHistory",
     [] { return with(TCommandContext{}, [](TCommandContext& c) { c.exchangeEntries = true; }); }, Want::Off},
    {"SaveHistoryNotKept", "ActOutilSaveHistory", [] { return Study(); }, Want::Off},
    {"SaveHistoryKept", "ActOutilSaveHistory",
     [] { return with(Study(), [](TCommandContext& c) { c.saveHistory = true; }); }, Want::On},
    {"OneTerminalBlock", "ActDistGestionBorniers",
     [] { return with(Study(), [](TCommandContext& c) { c.terminalBlocks = 1; }); }, Want::Off},
    {"TwoTerminalBlocks", "ActDistGestionBorniers",
     [] { return with(Study(), [](TCommandContext& c) { c.terminalBlocks = 2; }); }, Want::On},
    {"NoDeviceDatabase", "ActImpExpDev", [] { return Study(); }, Want::Off},
    {"DeviceDatabase", "ActImpExpDev", [] { return with(Study(), [](TCommandContext& c) { c.deviceDatabase = true; }); },
     Want::On},
    {"NemExport", "ActExpNEM_ECOREALP", [] { return with(Study(), [](TCommandContext& c) { c.nemExport = true; }); },
     Want::On},
    {"NemExportDcSupply", "ActExpXML", [] { return Study(); }, Want::Off},
    {"NoProjectExportAuto", "ActExpLumet", [] { return TCommandContext{}; }, Want::Off},
    {"ExportAutoWithoutModel", "ActExpLumet", [] { return Study(); }, Want::Off},
    {"ExportAuto", "ActExpLumet", [] { return with(Study(), [](TCommandContext& c) { c.exportAuto = true; }); },
     Want::On},
    // P, Study, Node.
    {"StudySrcNormale", "ActSrcNormale", [] { return Study(); }, Want::On},
    {"NotOperationalSrcNormale", "ActSrcNormale", [] { return with(Study(), [](auto& c) { c.operational = false; }); },
     Want::Off},
    {"InfoGroupCirFind", "ActCirFind", [] { return with(Study(), [](auto& c) { c.study = false; }); }, Want::Off},
    {"StudyCirFind", "ActCirFind", [] { return Study(); }, Want::On},
    {"NoNodeDistInfo", "ActDistInfo", [] { return with(Study(), [](auto& c) { c.node = false; }); }, Want::Off},
    {"NoNodeCalcul", "ActCirCalcul", [] { return with(Study(), [](auto& c) { c.node = false; }); }, Want::Off},
    {"SheetCalcul", "ActCirCalcul", [] { return Study(); }, Want::On},
    {"RoutesViewCalcul", "ActCirCalcul", [] { return Study(V::tvChemins); }, Want::Off},
    // Editable.
    {"ReadOnlyRenommer", "ActOutilRenommer", [] { return with(Study(), [](auto& c) { c.editable = false; }); },
     Want::Off},
    {"ReadOnlyRaccordSecours", "ActSrcRaccordSecours",
     [] { return with(Study(), [](auto& c) { c.editable = false, c.hasBackup = true; }); }, Want::Off},
    {"BackupRaccordSecours", "ActSrcRaccordSecours", [] { return with(Study(), [](auto& c) { c.hasBackup = true; }); },
     Want::On},
    {"NoBackupDelSecours", "ActSrcDelSecours", [] { return Study(); }, Want::Off},
    {"ReadOnlySave", "ActFileSave",
     [] { return with(Study(), [](auto& c) { c.editable = false, c.modified = true; }); }, Want::Off},
    {"ModifiedSave", "ActFileSave", [] { return with(Study(), [](auto& c) { c.modified = true; }); }, Want::On},
    {"NewSave", "ActFileSave", [] { return with(Study(), [](auto& c) { c.isNew = true; }); }, Want::On},
    {"UnchangedSave", "ActFileSave", [] { return Study(); }, Want::Off},
    // NewCir.
    {"NewCirAllowed", "ActCirNew", [] { return Study(); }, Want::On},
    {"NewCirRefused", "ActCirInsert", [] { return with(Study(), [](auto& c) { c.newCir = false; }); }, Want::Off},
    {"BlockInsNoNewCir", "ActCirBlockIns", [] { return with(Study(), [](auto& c) { c.newCir = false; }); }, Want::Off},
    {"AssoOnSheet", "ActCirInsertAsso", [] { return Study(); }, Want::Off},
    {"AssoOnBoardDiagram", "ActCirInsertAsso", [] { return Study(V::tvUnifTab); }, Want::On},
    {"EditWithoutSelection", "ActCirEdit", [] { return Study(); }, Want::Off},
    {"EditWithSelection", "ActCirEdit", [] { return with(Study(), [](auto& c) { c.circuitSelected = true; }); },
     Want::On},
    {"NoCurrentDistributionKeeps", "ActCirNew", [] { return with(Study(), [](auto& c) { c.curDistFound = false; }); },
     Want::Keep},
    // The board diagram's page commands: on its view, at a column of the board.
    {"PageBreakOnBoardDiagram", "ActEditPgBreak", [] { return with(Study(V::tvUnifTab), [](auto& c) {
         // Column 3 of 6 lies well inside the board, so this is the plain case that the refusals
         // below are measured against. The comma makes both assignments parts of one expression,
         // and both are carried out.
         c.boardActiveCol = 3, c.boardColumns = 6;
     }); }, Want::On},
    {"PageBreakBeforeTheFirstColumn", "ActEditPgBreak", [] { return with(Study(V::tvUnifTab), [](auto& c) {
         // Only the active column differs from the row above, 1 in place of 3, and that is enough
         // to refuse the break.
         c.boardActiveCol = 1, c.boardColumns = 6;
     }); }, Want::Off},
    {"BlankPagesBeforeTheFirstColumn", "ActEditInsPg", [] { return with(Study(V::tvUnifTab), [](auto& c) {
         // The same column 1 that refuses a page break accepts blank pages, so the two commands
         // have different lower limits and cannot share one range check.
         c.boardActiveCol = 1, c.boardColumns = 6;
     }); }, Want::On},
    {"BlankPagesBeyondTheColumns", "ActEditInsPg", [] { return with(Study(V::tvUnifTab), [](auto& c) {
         // With 6 columns, 7 is the first number past the end. This is the upper limit of the
         // range, as the row above tests its lower end.
         c.boardActiveCol = 7, c.boardColumns = 6;
     }); }, Want::Off},
    {"PageBreakOnTheSheet", "ActEditPgBreak", [] { return with(Study(), [](auto& c) {
         // The column and the count are those of the accepted page break, and only the view is
         // another: Study() without an argument is the sheet. A valid board column is thus not
         // enough when the board diagram is not shown.
         c.boardActiveCol = 3, c.boardColumns = 6;
     }); }, Want::Off},
    {"BlankPagesWithoutNode", "ActEditInsPg", [] { return with(Study(V::tvUnifTab), [](auto& c) {
         // View and column would both allow the command here, so the cleared node is the only
         // thing that can switch it off.
         c.node = false, c.boardActiveCol = 3, c.boardColumns = 6;
     }); }, Want::Off},
    // The symbol lines redrawn: on the board diagram only.
    {"RedrawOnBoardDiagram", "ActMaintenanceRedessCir", [] { return Study(V::tvUnifTab); }, Want::On},
    {"NetworkCheckOnAMonitoredSupply", "ActMaintenanceVerifReseau",
     [] { return with(Study(), [](auto& c) { c.monitoredSupply = true; }); }, Want::On},
    {"NetworkCheckOnAnotherSupply", "ActMaintenanceVerifReseau", [] { return Study(); }, Want::Off},
    {"RedrawOnTheSheet", "ActMaintenanceRedessCir", [] { return Study(); }, Want::Off},
    // Dists.
    {"OneDistributionDel", "ActDistDel", [] { return with(Study(), [](auto& c) { c.dists = false; }); }, Want::Off},
    {"SeveralDistributionsTri", "ActDistTri", [] { return Study(); }, Want::On},
    {"EmptyDistributionLock", "ActDistVerrou",
     [] { return with(Study(), [](auto& c) { c.curDistHasCircuits = false; }); }, Want::Off},
    // NoDC.
    {"BatterySecours", "ActSrcSecours", [] { return with(Study(), [](auto& c) { c.noDC = false; }); }, Want::Off},
    {"BatteryOnduleur", "ActDistOnduleur", [] { return with(Study(), [](auto& c) { c.noDC = false; }); }, Want::Off},
    {"BatteryEquilibrage", "ActDistEquilibrage", [] { return with(Study(), [](auto& c) { c.noDC = false; }); },
     Want::Off},
    {"BatteryEquilGlobale", "ActEquilGlobale", [] { return with(Study(), [](auto& c) { c.noDC = false; }); },
     Want::Off},
    {"AcOnduleur", "ActDistOnduleur", [] { return Study(); }, Want::On},
    {"TransformerOnduleur", "ActDistOnduleur",
     [] { return with(Study(), [](auto& c) { c.curDistIsTab = false, c.curDistIsTransfo = true; }); }, Want::Off},
    // Views.
    {"GeneralDistCellInfo", "ActDistInfo", [] { return with(Study(V::tvUnifGen), [](auto& c) { c.activeCell = 2; }); },
     Want::On},
    {"GeneralCircuitCellInfo", "ActDistInfo",
     [] { return with(Study(V::tvUnifGen), [](auto& c) { c.activeCell = 1; }); }, Want::Off},
    {"GeneralAmontFedBySupply", "ActCirAmont",
     [] { return with(Study(V::tvUnifGen), [](auto& c) { c.activeCell = 2; }); }, Want::Off},
    {"GeneralAmontFedByCircuit", "ActCirAmont",
     [] { return with(Study(V::tvUnifGen), [](auto& c) { c.activeCell = 2, c.fedByCircuit = true; }); }, Want::On},
    {"GeneralAmontCircuitCell", "ActCirAmont",
     [] { return with(Study(V::tvUnifGen), [](auto& c) { c.activeCell = 1, c.fedByCircuit = true; }); }, Want::Off},
    {"AvalOnBoardCircuit", "ActDistAval", [] { return with(Study(), [](auto& c) { c.onScreenKind = 6; }); }, Want::On},
    {"AvalOnMotor", "ActDistAval", [] { return with(Study(), [](auto& c) { c.onScreenKind = 2; }); }, Want::Off},
    {"EnclosureViewDistInfo", "ActDistInfo", [] { return Study(V::tvArmoire); }, Want::Off},
    {"NextWithHighWord", "ActCirSucc",
     [] { return with(Study(), [](auto& c) { c.onScreenRef = true, c.neighbours = 0x10000; }); }, Want::On},
    {"NextWithLowWordOnly", "ActCirSucc",
     [] { return with(Study(), [](auto& c) { c.onScreenRef = true, c.neighbours = 0xFFFF; }); }, Want::Off},
    {"PreviousWithLowWord", "ActCirPred",
     [] { return with(Study(), [](auto& c) { c.onScreenRef = true, c.neighbours = 1; }); }, Want::On},
    {"PreviousWithoutReference", "ActCirPred", [] { return with(Study(), [](auto& c) { c.neighbours = 1; }); },
     Want::Off},
    {"SheetFindInfoLibrary", "ActEditSheetFind",
     [] { return with(Study(), [](auto& c) { c.study = false, c.infoGroup = true, c.infoLibraryNode = true; }); },
     Want::On},
    {"SheetFindInfoLibraryWhileSearching", "ActEditSheetFind",
     [] {
         return with(Study(), [](auto& c) {
             // These are the settings of the row before, where the command is on, plus
             // findChecked. Study is cleared so that the answer comes from the library node of the
             // information group and not from a view of the study group.
             c.study = false, c.infoGroup = true, c.infoLibraryNode = true, c.findChecked = true;
         });
     },
     Want::Off},
    // Busy or printing: sources, distributions and circuits keep their states.
    {"BusyKeepsSources", "ActSrcNormale", [] { return with(Study(), [](auto& c) { c.busy = true; }); }, Want::Keep},
    {"PrintingKeepsDistributions", "ActDistDel", [] { return with(Study(), [](auto& c) { c.printing = true; }); },
     Want::Keep},
    {"BusyKeepsCircuits", "ActCirNew", [] { return with(Study(), [](auto& c) { c.busy = true; }); }, Want::Keep},
    {"PrintingKeepsCalcul", "ActCirCalcul", [] { return with(Study(), [](auto& c) { c.printing = true; }); },
     Want::Keep},
    {"BusyStillRulesSaveAs", "ActFileSaveAs", [] { return with(Study(), [](auto& c) { c.busy = true; }); }, Want::On},
    {"FirstFolioNever", "ActFirst", [] { return Study(); }, Want::Off},
    // The diagram modes follow the diagram shown; the board's not from the synoptic.
    {"BoardModeOnBoard", "ActSchemaComplet", [] { return Study(V::tvUnifTab); }, Want::On},
    {"BoardModeOnSheet", "ActSchemaSimple", [] { return Study(V::tvTableur); }, Want::Off},
    {"BoardModeInSynoptic", "ActSchemaSimple",
     [] { return with(Study(V::tvUnifTab), [](auto& c) { c.synopticGroup = true; }); }, Want::Off},
    {"FolioModeOnBoard", "ActSchemaFolios", [] { return Study(V::tvUnifTab); }, Want::On},
    {"FolioModeInSynoptic", "ActSchemaFolios",
     [] { return with(Study(V::tvUnifTab), [](auto& c) { c.synopticGroup = true; }); }, Want::Off},
    {"GeneralModeOnGeneral", "ActUGenEtiq", [] { return Study(V::tvUnifGen); }, Want::On},
    {"GeneralBaseOnGeneral", "ActUGenBase", [] { return Study(V::tvUnifGen); }, Want::On},
    {"GeneralZoomOnSheet", "ActUGenZoom", [] { return Study(V::tvTableur); }, Want::Off},
    {"GeneralModeOnBoard", "ActUGenSimple", [] { return Study(V::tvUnifTab); }, Want::Off},
    {"GeneralConfigurationWithoutProject", "ActUGenCfg", [] { return TCommandContext{}; }, Want::Off},
    {"NewViewAlways", "ActUGenNVue", [] { return TCommandContext{}; }, Want::On},
    {"RouteConfigurationOnRoutes", "ActChemCgf", [] { return Study(V::tvChemins); }, Want::On},
    {"RouteConfigurationOnSheet", "ActChemCgf", [] { return Study(V::tvTableur); }, Want::Off},
    {"RouteCalculationWithNothingPending", "ActChemCalcul", [] { return Study(V::tvChemins); }, Want::Off},
    {"RouteCalculationWithSomethingPending", "ActChemCalcul",
     [] { return with(Study(V::tvChemins), [](auto& c) { c.routesPending = true; }); }, Want::On},
    {"RouteCalculationPendingOffTheRoutes", "ActChemCalcul",
     [] { return with(Study(V::tvUnifGen), [](auto& c) { c.routesPending = true; }); }, Want::Off},
    {"RouteRotationOnRoutes", "ActChemRotX", [] { return Study(V::tvChemins); }, Want::On},
    {"RouteProjectionWithoutProject", "ActChemProj", [] { return TCommandContext{}; }, Want::Off},
    // The JSON network export is offered by its setting, on a project.
    {"NetworkJsonWithTheSetting", "ActMigrationVXL",
     [] { return with(Study(), [](auto& c) { c.passerelleVXL = true; }); }, Want::On},
    {"NetworkJsonWithoutTheSetting", "ActMigrationVXL", [] { return Study(); }, Want::Off},
    {"NetworkJsonWithoutProject", "ActMigrationVXL",
     [] { return with(TCommandContext{}, [](auto& c) { c.passerelleVXL = true; }); }, Want::Off},
    {"UnknownCommandKeeps", "ActHelpAbout", [] { return Study(); }, Want::Keep},
    // The enclosure tab: its drawing commands on the enclosure view only, its
    // views with an open composition (and a board, or no distribution, current),
    // its price commands never.
    {"EnclosureDrawingOnSheet", "ActCercleMEA", [] { return Study(V::tvTableur); }, Want::Off},
    {"EnclosureDrawingOnEnclosure", "ActCercleMEA", [] { return Study(V::tvArmoire); }, Want::On},
    {"EnclosureLayerOnEnclosure", "ActChoixCoucheMEA", [] { return Study(V::tvArmoire); }, Want::On},
    {"EnclosureWithoutComposition", "ActMiseEnArmoire", [] { return Study(); }, Want::Off},
    {"EnclosureWithComposition", "ActMiseEnArmoire",
     [] { return with(Study(), [](auto& c) { c.sessionMEA = true; }); }, Want::On},
    {"EnclosureOfATrunking", "ActMiseEnArmoire", [] { return with(Study(), [](auto& c) {
         // The open composition is set first because the command is off without one. With it in
         // place, the refusal can only come from the distribution.
         c.sessionMEA = true;
         // curDistFound is still true from Study(), so this is a current distribution that is not
         // a board, which differs from having no current distribution.
         c.curDistIsTab = false;
     }); }, Want::Off},
    {"BillWithComposition", "ActNomenclature", [] { return with(Study(), [](auto& c) { c.sessionMEA = true; }); },
     Want::On},
    {"PriceNever", "ActTarifMEA", [] { return Study(V::tvArmoire); }, Want::Off},
    {"ChangePriceNeverWithoutProject", "ActChangerTarif", [] { return TCommandContext{}; }, Want::Off},
    {"OrderAlways", "ActCommanderRexel", [] { return TCommandContext{}; }, Want::On},
};

// The generator uses the label as the last part of the test name, for example
// Table/CommandRules.StateOfTheCommand/UnchangedSave, so one row can be run alone with a filter.
// GoogleTest stops at registration if two labels are equal or one holds a character it does not
// allow.
INSTANTIATE_TEST_SUITE_P(Table, CommandRules, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RuleCase>& i) { return std::string(i.param.label); });

// These two questions are answered from the command's name alone, without a context, and are
// separate from whether the command is enabled.
TEST(CommandRouting, SenderAwareAndProjectlessCommands)
{
    EXPECT_TRUE(IsSenderAware(QStringLiteral("ActSrcNormale")));
    EXPECT_TRUE(IsSenderAware(QStringLiteral("ActOutilRevision")));
    EXPECT_FALSE(IsSenderAware(QStringLiteral("ActDistInfo")));
    // The prefix is no guide: ActCirBlockDel and ActCirNew both begin with ActCir, yet only the
    // first runs without a project. A new command's answer has to be settled by its full name.
    EXPECT_TRUE(RunsWithoutProject(QStringLiteral("ActCirBlockDel")));
    EXPECT_FALSE(RunsWithoutProject(QStringLiteral("ActDistArcFlash")));
    EXPECT_FALSE(RunsWithoutProject(QStringLiteral("ActCirNew")));
}

} // namespace
