// Project window: the display set-up at the end of opening or creating a
// document: the menus, the navigation pane, the view, the current
// distribution, the tree and the tabs, from the project's preferences (a Save
// As keeps the window's and rebinds it to the new configuration database);
// the set-up itself never marks the project modified.
#include "projectwindow/mdi_child.h"

#include "boarddiagram/unif_tab.h"
#include "calcrules/displayed_powers.h"
#include "circuits/style_service.h"
#include "document/auto_names.h"
#include "editing/diagram_order.h"
#include "catalogues/fer_cables.h"
#include "generaldiagram/unif_gen.h"
#include "projectwindow/display_setup_rules.h"
#include "projectwindow/tool_windows.h"
#include "projectwindow/tree_sort.h"
#include "projectwindow/work_views.h"
#include "helpers/fer_exceptions.h"
#include "services/main_window_services.h"

#include <QAction>
#include <QScopedValueRollback>

namespace fer {

void TMDIChild::InitAffichageDoc()
{
    const TMainWindowServices* services = MainWindowServices();
    // A Save As reopens the project it wrote: its window keeps its panes,
    // tool windows, view and current distribution.
    const bool saveAs = services && services->OpenAfterFromSaveAs();
    FAucunClic = true;
    // The block menu is the window's: a document without one makes none.
    if (HostWidget())
        CreateMenuBlocs();
    if (!saveAs) {
        if (Views.SetSynopticCaptions)
            Views.SetSynopticCaptions(SynopticCaptions());
        if (Views.ScaleNavigationToScreen)
            Views.ScaleNavigationToScreen();
    }
    const bool modified = FAffModified;
    try {
        if (Views.SetExternalFoliosTabVisible)
            Views.SetExternalFoliosTabVisible(false);
        if (saveAs) {
            // The new configuration database serves the cable catalogue and
            // the general diagram's system symbols.
            if (FerCables)
                FerCables->ReInitDAOQuery(this);
            if (auto* general = dynamic_cast<TUnifGen*>(WorkView(*this, TShowVision::tvUnifGen)))
                general->InitSystemBib();
        } else {
            InitToolWindowsAfterLoading(*this);
            FirstInitWorkViews(*this);
            // The view last used when it is one the window offers, else the quick-entry sheet.
            const TShowVision last = FOptGen.OptLastUse.LastCurSel;
            FShowGrid = IsVueDisponible(last) ? last : TShowVision::tvTableur;
            if (UnifTab)
                UnifTab->SetModeFolio(FOptGen.OptLastUse.ModeFolio);
            // The distribution last used, else the main board of the normal supply.
            if (FOptGen.OptLastUse.LastTabName.isEmpty())
                FOptGen.OptLastUse.LastTabName.setText(RepereTGBTN());
            SetCurrentDistribution(*this, FOptGen.OptLastUse.LastTabName.text().toUpper());
            // The register of style names is filled again from the style library.
            if (services) {
                TStyleDef* styles = TStyleDef::Global();
                if (TAutoName* styleSet = services->StyleSet(); styles && styleSet)
                    styles->MajUniqueNames(*styleSet);
            }
            try {
                RafraichitVueActive();
            } catch (const std::exception& e) {
                ShowMessageEx(QString::fromUtf8(e.what()));
            }
        }
        const TTreeSort sort = StoredTreeSort(FOptGen.OptLastUse);
        FOldModeTri = sort.mode;
        FOldSensTri = sort.sens;
        if (Views.CheckTreeSortItems)
            Views.CheckTreeSortItems(sort.mode, sort.sens);
        if (RebuildTreeView) {
            const QScopedValueRollback state(FDocState, tsOperational);
            FForceTVChange = true;
            RebuildTreeView();
        }
        // A file read as damaged stays modified, so that it is saved under a new name.
        if (FVersInitiale != tv_CorruptFile)
            FAffModified = modified;
        CellToDraw = -1;
        // A repaired or very old file is saved under its new name and read again from there.
        if (FFlag_REWRITEFILE)
            RewriteRecupFile();
        if (FLoadAborted)
            throw EFerBadFile(QStringLiteral("Erreur de lecture de l'affaire %1").arg(FFileName));
        // The distribution tabs go with the sheet and the diagrams, when the main window wants them.
        const TMainWindowServices* main = MainWindowServices();
        const bool tabsShown = main && DistribTabsShown(main->OngletsDistributionVisible(), FShowGrid);
        if (Views.SetDistribTabsVisible)
            Views.SetDistribTabsVisible(tabsShown);
        if (QAction* tabsCommand = main ? main->Command(QStringLiteral("ActDispOnglets")) : nullptr)
            tabsCommand->setChecked(tabsShown);
        if (Views.SetConsumptionAndLengthBoxesEnabled)
            Views.SetConsumptionAndLengthBoxesEnabled(false);
    } catch (const std::exception& e) {
        FDocState = tsOperational;
        ShowMessageEx(QString::fromUtf8(e.what()));
        throw;
    }
    MirrorMainWindowMenuItems();
    DisplayFormatPuissanceChange(false);
}

void TMDIChild::DisplayFormatPuissanceChange(bool conversionUnites)
{
    if (conversionUnites)
        RecalculAffichagePuissance(*this);
    if (Views.DisplayFormatPuissanceChange)
        Views.DisplayFormatPuissanceChange();
}

void TMDIChild::MirrorMainWindowMenuItems()
{
    const TMainWindowServices* main = MainWindowServices();
    if (!main)
        return;
    if (Views.SetHelpBubblesItem)
        Views.SetHelpBubblesItem(main->BullesAide());
    if (Views.SetLibraryMenuActions)
        Views.SetLibraryMenuActions(main->Command(QStringLiteral("ActMaintenanceConvBib32to16")),
                                    main->Command(QStringLiteral("ActMaintenanceExporterBib")));
    // The folio item goes with the main window's folio diagram command; it is never shown here.
    const QAction* folios = main->Command(QStringLiteral("ActSchemaFolios"));
    if (Views.SetFoliosItemVisible && (!folios || !folios->isVisible()))
        Views.SetFoliosItemVisible(false);
}

} // namespace fer
