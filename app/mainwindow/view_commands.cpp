// The ribbon's view commands of the diagrams and grids.
#include "mainwindow/view_commands.h"

#include "mainwindow/desktop_save.h"
#include "mainwindow/main_window.h"
#include "mainwindow/command_captions.h"
#include "mainwindow/command_images.h"
#include "mainwindow/popup_combo.h"

#include "boarddiagram/unif_tab.h"
#include "circuits/srapide.h"
#include "controls/fspread8.h"
#include "document/project_document.h"
#include "document/settings_file.h"
#include "editing/current_distrib_ops.h"
#include "platform/rtl/float_text.h"
#include "platform/window_messages.h"
#include "circuits/list_circuits.h"
#include "helpers/message_dialogs.h"
#include "generaldiagram/unif_gen.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/terminal_types.h"
#include "folios/print_gchem.h"
#include "projectwindow/work_views.h"
#include "studies/routes/forms/cheminements.h"
#include "studies/routes/forms/route_diagram_view.h"
#include "studies/common/grid_printer.h"
#include "studies/routes/forms/route_view_services.h"
#include "mainwindow/calc_options_page.h"
#include "projectwindow/editing_bar.h"
#include "print/framework/grid_print.h"
#include "services/route_colours.h"

#include <QAction>
#include <QPointer>
#include <QProgressBar>
#include <QComboBox>
#include <QHBoxLayout>
#include <QToolBox>
#include <QToolButton>

namespace fer {

namespace {
// The preferences pages "Unifilaire général" and "Cheminements".
constexpr int kPrefsPageGeneralDiagram = 5;
constexpr int kPrefsPageRoutes = 6;
} // namespace

// Sets one flag in the schematic of the record's Tab part, or of its Kan part when `isBoard` is
// false. Only the record in memory changes: the caller has to write it back, as the terminal
// handlers do through WriteCurrentDistribution.
void SetTerminalOption(TTRec& distribution, bool isBoard, TTerminalOption option, bool on)
{
    TSchematique& s = isBoard ? distribution.Tab.Schematique : distribution.Kan.Schematique;
    switch (option) {
    case TTerminalOption::BarreTerre: s.BarreTerre = on; break;
    case TTerminalOption::BornierPuissance: s.BornierPuissance = on; break;
    case TTerminalOption::BornierAsso: s.BornierAsso = on; break;
    case TTerminalOption::BornierPE: s.BornierPE = on; break;
    }
}

// Reads the number in front of the first blank: "16 mm²" gives 16. An item without a blank, one
// that starts with a blank and one whose number cannot be read all give 0.
float SectionMaxOfItem(const QString& item)
{
    const qsizetype blank = item.indexOf(QLatin1Char(' '));
    if (blank <= 0)
        return 0;
    double value = 0;
    if (!platform::TryStrToFloat(item.left(blank), value))
        return 0;
    return float(value);
}

// Works as a toggle. With 3 columns frozen the result is 0, whatever the active column; with none
// frozen, active column 4 gives 4, and a negative column is raised to 0.
int FrozenColumnsAfterToggle(int frozen, int activeColumn) { return frozen > 0 ? 0 : std::max(0, activeColumn); }

// Stores the record under the name of the current distribution, so `distribution` must be that
// one's data. The step object lives to the end of the function, which puts the write inside the
// step.
void WriteCurrentDistribution(TProjectDocument& doc, const TTRec& distribution)
{
    TEditStep step(doc, QStringLiteral("Saisie distribution"));
    doc.EcritTabKan(doc.FCurDistrib.FName, distribution);
}

// Registers the handlers by command name, then sets up what they work with: the missing actions,
// the ribbon boxes, the panel buttons and the functions other windows call. The boxes and panels
// must exist beforehand, since a null one is skipped and not wired afterwards here. The mode
// actions are made before the panel buttons, because a button whose command has no action is left
// out. Handlers can be called without a project window, which is why they test for it.
void TMainFerlan5::wireViewCommands()
{
    const auto on = [this](const char* name, std::function<void(TMDIChild*)> handler) {
        m_commandHandlers.insert(QString::fromLatin1(name), std::move(handler));
    };
    // The state is read when the handler runs, not when it is wired; a command without an action
    // counts as not pressed.
    const auto pressed = [this](const char* name) {
        const QAction* a = Command(QString::fromLatin1(name));
        return a && a->isChecked();
    };
    // The board diagram redraws when it is the view shown.
    const auto redrawBoard = [](TMDIChild& c) {
        if (c.ShowGrid() == TShowVision::tvUnifTab)
            c.SendToActiveView(platform::WM_REFRESH_VIEW, 1, -1);
    };
    // Makes the handler of one terminal button. The flag is changed in the loaded record, the
    // record is written, and only then is the diagram redrawn, so that it shows the new state. The
    // captures are copies because the handler outlives this method; `name` is kept as a pointer,
    // so it must be a string literal, as in the calls below.
    const auto terminal = [=, this](const char* name, TTerminalOption option) {
        on(name, [=, this](TMDIChild* c) {
            if (!c || c->FCurDistrib.FName.isEmpty())
                return;
            // A reference, not a copy: the project window's loaded record changes along with what
            // is written to the project.
            TTRec& dist = c->FRecFer.Amont;
            SetTerminalOption(dist, c->CurTabIdxIsTab(), option, pressed(name));
            WriteCurrentDistribution(*c, dist);
            redrawBoard(*c);
        });
    };
    // "Enregistrer le bureau": the active project's display options, with the
    // places of its tool windows as they stand, become the program's.
    on("ActDispSaveBureau", [](TMDIChild* c) {
        if (c)
            SaveBureau(c->FOptGen, TSettingsFile::DefaultFileName(), c->Views.UpdateAllOptions);
    });
    terminal("ActSchemaBarreTerre", TTerminalOption::BarreTerre);
    terminal("ActSchemaBornesCirs", TTerminalOption::BornierPuissance);
    terminal("ActSchemaBornesAsso", TTerminalOption::BornierAsso);
    terminal("ActSchemaSurPE", TTerminalOption::BornierPE);
    on("ActSchemaBorneSectionMax", [this, redrawBoard](TMDIChild* c) {
        // While the window updates its own controls, m_inUpdateMenu stops a value merely displayed
        // in the box from being written to the project as a choice.
        if (!c || m_inUpdateMenu || !m_surfaces.sectionMax || c->FCurDistrib.FName.isEmpty())
            return;
        TTRec& dist = c->FRecFer.Amont;
        // An item without a readable number stores 0.
        const float section = SectionMaxOfItem(m_surfaces.sectionMax->currentText());
        if (c->CurTabIdxIsTab())
            dist.Tab.BornesSectionMax = section;
        else
            dist.Kan.BornesSectionMax = section;
        WriteCurrentDistribution(*c, dist);
        redrawBoard(*c);
    });
    // Qt sends activated for a choice made by the user and not for an index set in code, so
    // filling the box does not run the command.
    if (m_surfaces.sectionMax)
        connect(m_surfaces.sectionMax, &QComboBox::activated, this, [this](int) {
            if (!m_inUpdateMenu)
                RunCommand(QStringLiteral("ActSchemaBorneSectionMax"), nullptr);
        });
    on("ActSchemaTypeBornes", [this, redrawBoard](TMDIChild* c) {
        if (!c || m_inUpdateMenu || !m_surfaces.typeBornes || c->FCurDistrib.FName.isEmpty())
            return;
        // The item's position is itself the stored type number, so the order of the box's items
        // must follow that numbering. It is -1 when nothing is selected.
        const int chosen = m_surfaces.typeBornes->currentIndex();
        if (chosen < 0)
            return;
        TTRec& dist = c->FRecFer.Amont;
        TSchematique& s = c->CurTabIdxIsTab() ? dist.Tab.Schematique : dist.Kan.Schematique;
        s.TypeBorneDefaut = uint8_t(chosen);
        // The new default is stored before the question is asked: answering no keeps it and leaves
        // the existing circuits as they are.
        WriteCurrentDistribution(*c, dist);
        int notCalculated = 0;
        // The question needs at least two circuits. `notCalculated` is there because the call
        // requires it; its value is not used.
        if (c->Circuits().GetNbCirs(c->FCurDistrib.FName, notCalculated) > 1 &&
            MessageDlgEx(QStringLiteral("Type de bornes par défaut\r\nAppliquer le nouveau type bornes à tous les "
                                        "circuits de la distribution."),
                         mtConfirmation, mbYes | mbNo, 0) == mrYes) {
            // The step opened by WriteCurrentDistribution ended when that function returned, so
            // the change to the circuits forms a second step.
            TEditStep step(*c, QStringLiteral("Saisie distribution"));
            ChangeTypeBorneDistrib(*c, c->FCurDistrib.FName, uint8_t(chosen));
        }
        redrawBoard(*c);
    });
    if (m_surfaces.typeBornes)
        connect(m_surfaces.typeBornes, &QComboBox::activated, this, [this](int) {
            if (!m_inUpdateMenu)
                RunCommand(QStringLiteral("ActSchemaTypeBornes"), nullptr);
        });
    on("ActSchemaTextSymboles", [=](TMDIChild* c) {
        if (!c)
            return;
        // The change is made on a copy and passed whole to SetOptGen, which thus still finds the
        // former values in FOptGen when it is called.
        TPreferencesAfr prefs = c->FOptGen;
        prefs.OptGrids.UnifShowSymbText = pressed("ActSchemaTextSymboles");
        c->SetOptGen(prefs);
        redrawBoard(*c);
    });
    on("ActSchemaNormeEN61082", [=](TMDIChild* c) {
        if (!c)
            return;
        TPreferencesAfr prefs = c->FOptGen;
        prefs.OptGrids.UseEN61082 = pressed("ActSchemaNormeEN61082");
        c->SetOptGen(prefs);
        // This preference refreshes either diagram, whichever is shown, where the symbol texts
        // above refresh the board diagram alone.
        if (c->ShowGrid() == TShowVision::tvUnifTab || c->ShowGrid() == TShowVision::tvUnifGen)
            c->SendToActiveView(platform::WM_REFRESH_VIEW, 1, -1);
    });
    on("ActSchemaReplaceSymbEditeur", [](TMDIChild* c) {
        if (!c)
            return;
        TPreferencesAfr prefs = c->FOptGen;
        // Inverts the stored value instead of reading the button, so the action's check mark plays
        // no part in the result.
        prefs.ReplaceSymbEditionAfr = !prefs.ReplaceSymbEditionAfr;
        c->SetOptGen(prefs);
        // An alternate symbol stays only when it is a receiver's symbol.
        c->CheckAlternateSymbol();
        if (c->ShowGrid() == TShowVision::tvUnifTab || c->ShowGrid() == TShowVision::tvUnifGen)
            c->SendToActiveView(platform::WM_REFRESH_VIEW, 1, -1);
    });
    // ---- the diagram modes
    // The mode commands that no menu or ribbon group carries are made here
    // (the tool panels of the status line show them).
    for (const char* name : {"ActSchemaSimple", "ActSchemaComplet", "ActSchemaFolios", "ActUGenSimple", "ActUGenEtiq",
                             "ActUGenInZoomCentre", "ActUGenCfg", "ActChemZoom", "ActChemVue", "ActChemNVue",
                             "ActChemRotX", "ActChemRotY", "ActChemProj"}) {
        // Indexing adds an empty entry for an unknown name, and the reference lets the new action
        // fill it. An action that a menu or the ribbon has already made is kept untouched.
        QAction*& a = m_surfaces.actions[QString::fromLatin1(name)];
        if (!a) {
            a = new QAction(CommandCaption(QString::fromLatin1(name)), this);
            a->setObjectName(QString::fromLatin1(name));
            a->setIcon(CommandIcon(QString::fromLatin1(name)));
        }
    }
    // The study group shows the view first when another group is open.
    const auto showInStudy = [this](TMDIChild& c, const char* viewCommand) {
        // When the study group is already the active one, the view on screen stays, even if it is
        // not the one named. Nothing happens either when the project has no TProjectWindow as its
        // parent.
        auto* frame = qobject_cast<TProjectWindow*>(c.parent());
        if (frame && frame->ActiveGroup() != NBGroupEtude)
            ActDispActiveWorkExecute(QString::fromLatin1(viewCommand), &c);
    };
    // The board diagram simplified or continuous: the preference changed when
    // it differs, the folios closed, the cells sized again.
    const auto boardMode = [this, showInStudy](TMDIChild* c, bool continuous) {
        if (!c)
            return;
        showInStudy(*c, "ActDispUnifTab");
        // Choosing the mode already in force does not store the preferences again, but the folio
        // mode is still left and the cells are sized again below.
        if (c->FOptGen.OptGrids.DisplayImg != continuous) {
            TPreferencesAfr prefs = c->FOptGen;
            prefs.OptGrids.DisplayImg = continuous;
            c->SetOptGen(prefs);
        }
        if (auto* board = dynamic_cast<TUnifTab*>(WorkView(*c, TShowVision::tvUnifTab))) {
            board->SetModeFolio(false);
            // The geometry carries its own copy of the flag. It has to be set before TailleCells,
            // or the cells would be sized for the former mode.
            board->FGeometry.displayImg = continuous;
            // Without a grid there is nothing to size; the flag set above remains in the geometry.
            if (board->UnifTabGrid) {
                board->TailleCells();
                board->RefreshAll();
            }
        }
        UpdateUnifTabButtons();
    };
    on("ActSchemaSimple", [boardMode](TMDIChild* c) { boardMode(c, false); });
    on("ActSchemaComplet", [boardMode](TMDIChild* c) { boardMode(c, true); });
    // The board diagram in folio mode (no usage tracking is built, so no page
    // view is sent): the view shown, the diagram marked in folio mode (the
    // project window has no folio display of its own to open), the
    // navigation buttons set again.
    on("ActSchemaFolios", [this, showInStudy](TMDIChild* c) {
        if (!c)
            return;
        showInStudy(*c, "ActDispUnifTab");
        if (auto* board = dynamic_cast<TUnifTab*>(WorkView(*c, TShowVision::tvUnifTab)))
            board->SetModeFolio(true);
        UpdateUnifTabButtons();
        if (auto* frame = qobject_cast<TProjectWindow*>(c->parent()))
            frame->CheckNavBarDisp();
    });
    // The general diagram with or without label columns: the preference
    // changed when it differs and the diagram built again.
    const auto generalMode = [this, showInStudy](TMDIChild* c, bool labels) {
        if (!c)
            return;
        c->FAucunClic = true;
        // The diagram is looked up before any view is switched, so a command arriving while it is
        // updating is dropped with neither the view nor the preference changed.
        auto* general = dynamic_cast<TUnifGen*>(WorkView(*c, TShowVision::tvUnifGen));
        if (general && general->Updating)
            return;
        showInStudy(*c, "ActDispUnifGen");
        if (c->FOptGen.OptGrids.UGEtiquettes != labels) {
            TPreferencesAfr prefs = c->FOptGen;
            prefs.OptGrids.UGEtiquettes = labels;
            c->SetOptGen(prefs);
            // The diagram on screen is refreshed at once; one that exists but is not shown is only
            // marked out of date, which spares a redraw nobody sees.
            if (c->ShowGrid() == TShowVision::tvUnifGen)
                c->SendToActiveView(platform::WM_REFRESH_VIEW, 1, -1);
            else if (general)
                general->UptoDate = false;
        }
        UpdateUnifGenButtons();
    };
    on("ActUGenSimple", [generalMode](TMDIChild* c) { generalMode(c, false); });
    on("ActUGenEtiq", [generalMode](TMDIChild* c) { generalMode(c, true); });
    // The preferences opened on one page alone, without the list of pages, for this call.
    const auto prefsPage = [this](int page) {
        // The page to open travels through the settings and the hidden list through a member, so
        // both must be set before the preferences are run.
        m_settings.PrefActivePage = uint8_t(page);
        FHidePrefExplorer = true;
        // The destructor clears the flag on any way out, an exception included. It sets false
        // rather than the former value, so the flag is down after this call even if it was up
        // before.
        struct TShowAgain {
            bool& hide;
            ~TShowAgain() { hide = false; }
        } showAgain{FHidePrefExplorer};
        ActOutilPrefsExecute();
    };
    on("ActUGenCfg", [prefsPage](TMDIChild* c) {
        if (c)
            prefsPage(kPrefsPageGeneralDiagram);
    });
    // The cable routes: their preferences page, after which the route view
    // is shown again; the calculation of what waits to be computed; the
    // other route commands have nothing to do.
    const auto routesOf = [](TMDIChild* c) -> TCheminements* {
        return c ? dynamic_cast<TCheminements*>(WorkView(*c, TShowVision::tvChemins)) : nullptr;
    };
    on("ActChemCgf", [prefsPage, routesOf](TMDIChild* c) {
        if (!c)
            return;
        // The route view is looked up once the preferences have returned, so no pointer to it is
        // held while they are open.
        prefsPage(kPrefsPageRoutes);
        if (TCheminements* routes = routesOf(c); routes && c->ShowGrid() == TShowVision::tvChemins)
            routes->EnableCurseurs();
    });
    on("ActChemCalcul", [routesOf](TMDIChild* c) {
        // The routes' own "Calculer": the grid's row saved, everything computed
        // again and said in the calculation log, the pages refreshed.
        if (TCheminements* routes = routesOf(c); routes && c->ShowGrid() == TShowVision::tvChemins)
            routes->ChemCalculExecute();
    });
    // What the route view asks of this window when it is shown or left.
    TRouteViewServices& routeServices = RouteViewServices();
    // These functions are stored outside the window and may be called after it has gone. The
    // QPointer is then null and the call gets an empty or neutral answer, where a captured `this`
    // would dangle.
    routeServices.ActiveRibbonTab = [w = QPointer<TMainFerlan5>(this)] { return w ? w->ActiveRibbonTab() : QString(); };
    routeServices.RibbonTabIndex = [w = QPointer<TMainFerlan5>(this)](const QString& tab) {
        // -1 stands for a tab the ribbon does not know as well as for a missing ribbon or window.
        return w && w->Surfaces().ribbon ? w->Surfaces().tabIndex.value(tab, -1) : -1;
    };
    routeServices.ProgressBarShown = [w = QPointer<TMainFerlan5>(this)] {
        return w && w->ProgressBar() && w->ProgressBar()->isVisible();
    };
    routeServices.ExecuteCalcOptionsAt = [w = QPointer<TMainFerlan5>(this)](int page, TProjectDocument& doc) {
        if (!w)
            return;
        // The page is set first because ActOutilOptionsExecute receives only the project. The cast
        // passes null when the document is not a project window.
        CalcActivePage() = page;
        w->ActOutilOptionsExecute(qobject_cast<TMDIChild*>(&doc));
    };
    routeServices.SetEditingBarVisible = [](TProjectDocument& doc, bool visible) {
        auto* frame = qobject_cast<TProjectWindow*>(doc.parent());
        if (frame && frame->EditingBar())
            frame->EditingBar()->setVisible(visible);
    };
    // The route network diagram of the project in a window of its own, in
    // the colours of the user's settings.
    RouteColoursSource() = [w = QPointer<TMainFerlan5>(this)] {
        // Once the window has gone, the colours keep the defaults of TRouteColours.
        TRouteColours colours;
        if (w) {
            colours.ColorChem = uint32_t(w->m_settings.PGlobal.ColorChem);
            colours.ColorItin = uint32_t(w->m_settings.PGlobal.ColorItin);
            colours.PrintColorSchema = w->m_settings.OptGenU.OptPrintU.PrintColorSchema;
        }
        return colours;
    };
    // The route folio prints the diagram of the project's routes window as it
    // stands (its view, zoom and origin), else a diagram of its own.
    RouteViewDiagram() = [](TProjectDocument& doc) -> TTraceChem* {
        auto* child = dynamic_cast<TMDIChild*>(&doc);
        auto* routes = child ? dynamic_cast<TCheminements*>(WorkView(*child, TShowVision::tvChemins)) : nullptr;
        return routes ? routes->Diagram() : nullptr;
    };
    // The grids the studies' windows print go through the grid printer, under
    // the window's title (the PDF's title and its pages' header).
    GridPrinter() = [](TCustomFSpread8& grid, const QString& title) {
        // The title and the flag are passed through members, so they must be set before PrintDatas
        // runs. The printer object lasts for this one call.
        TResults results(&grid);
        results.FNomFic = title;
        results.FIsFichierDB = false;
        results.PrintDatas(&grid, true);
    };
    on("ActChemGraphe", [this](TMDIChild* c) {
        if (c)
            ShowRouteDiagram(*c, this);
    });
    for (const char* name : {"ActChemZoom", "ActChemVue", "ActChemNVue", "ActChemRotX", "ActChemRotY", "ActChemProj"})
        on(name, [](TMDIChild*) {});
    // The zoom modes of the general diagram, each leaving the other.
    const auto zoomMode = [this](TMDIChild* c, const char* name, const char* other, TUnifGen::TZoomMode mode) {
        QAction* a = Command(QString::fromLatin1(name));
        // Unchecking in code sends toggled but not triggered, so releasing the other button does
        // not run that button's command.
        if (QAction* o = Command(QString::fromLatin1(other)))
            o->setChecked(false);
        auto* general = c ? dynamic_cast<TUnifGen*>(WorkView(*c, TShowVision::tvUnifGen)) : nullptr;
        if (!general) {
            // With no general diagram to zoom, the button just pressed is released so that it does
            // not show a mode that is not on.
            if (a)
                a->setChecked(false);
            return;
        }
        // Replaces the callback left by the other zoom mode, so that the end of a zoom releases
        // the button that started it.
        general->OnZoomModeEnded = [a] {
            if (a)
                a->setChecked(false);
        };
        // A second click on the same button leaves it unchecked, which gives None and ends the
        // mode.
        general->SetZoomMode(a && a->isChecked() ? mode : TUnifGen::TZoomMode::None);
    };
    on("ActUGenInZoom", [zoomMode](TMDIChild* c) {
        zoomMode(c, "ActUGenInZoom", "ActUGenInZoomCentre", TUnifGen::TZoomMode::Window);
    });
    on("ActUGenInZoomCentre", [zoomMode](TMDIChild* c) {
        zoomMode(c, "ActUGenInZoomCentre", "ActUGenInZoom", TUnifGen::TZoomMode::Centre);
    });
    // zoomMode decides on isChecked(), and an action that is not checkable reports false whatever
    // happens: without this, the zoom would not start.
    for (const char* name : {"ActUGenInZoom", "ActUGenInZoomCentre"})
        if (QAction* a = Command(QString::fromLatin1(name)))
            a->setCheckable(true);
    // The ribbon's base distribution and zoom boxes mirror the diagram's own:
    // opening one copies the diagram's list, choosing in it drives the diagram.
    const auto shownGeneral = [](TMDIChild* c) -> TUnifGen* {
        // Limits the two boxes to the moment when the general diagram is the view on screen; in
        // another view their commands and popups do nothing.
        if (!c || c->ShowGrid() != TShowVision::tvUnifGen)
            return nullptr;
        return dynamic_cast<TUnifGen*>(WorkView(*c, TShowVision::tvUnifGen));
    };
    on("ActUGenBase", [this, shownGeneral](TMDIChild* c) {
        TUnifGen* general = shownGeneral(c);
        TPopupCombo* box = m_surfaces.ugenBase;
        if (!general || !box || c->DocState() == tsInitialize || box->currentIndex() < 0)
            return;
        // A non-negative FCurUnifGenBaseUGenItemIndex takes precedence over the box's own
        // selection. Whichever is used, an index beyond the diagram's list is ignored: with 4
        // entries, 3 is the last one accepted.
        const int index = FCurUnifGenBaseUGenItemIndex >= 0 ? FCurUnifGenBaseUGenItemIndex : box->currentIndex();
        if (index >= general->BaseUGen->count())
            return;
        general->BaseUGen->setCurrentIndex(index);
        general->CirBaseChanged();
    });
    on("ActUGenZoom", [this, shownGeneral](TMDIChild* c) {
        TUnifGen* general = shownGeneral(c);
        TPopupCombo* box = m_surfaces.ugenZoom;
        // Choosing the zoom already in force stops here, so the diagram is not zoomed again for
        // nothing. An index the diagram's list does not have stops here too.
        if (!general || !box || box->currentIndex() < 0 || box->currentIndex() == general->ZoomUGen->currentIndex() ||
            box->currentIndex() >= general->ZoomUGen->count())
            return;
        general->ZoomUGen->setCurrentIndex(box->currentIndex());
        general->ZoomUGenChange();
    });
    if (TPopupCombo* box = m_surfaces.ugenBase) {
        box->OnPopup = [this, box, shownGeneral] {
            TUnifGen* general = shownGeneral(ActiveChild());
            if (!general)
                return;
            // The list is copied afresh at each opening, entry for entry, which is what allows
            // ActUGenBase to pass a position from one box to the other. Clearing loses the
            // selection, so it is set again after the fill.
            box->clear();
            for (int i = 0; i < general->BaseUGen->count(); ++i)
                box->addItem(general->BaseUGen->itemText(i));
            box->setCurrentIndex(general->BaseUGen->currentIndex());
        };
        connect(box, &QComboBox::activated, this, [this](int) {
            if (!m_inUpdateMenu)
                RunCommand(QStringLiteral("ActUGenBase"), nullptr);
        });
    }
    if (TPopupCombo* box = m_surfaces.ugenZoom) {
        box->OnPopup = [this, box, shownGeneral] {
            TUnifGen* general = shownGeneral(ActiveChild());
            // Equal counts are taken to mean that the list is already there, so the box is
            // refilled only when the numbers of entries differ.
            if (!general || box->count() == general->ZoomUGen->count())
                return;
            const int kept = box->currentIndex();
            box->clear();
            for (int i = 0; i < general->ZoomUGen->count(); ++i)
                box->addItem(general->ZoomUGen->itemText(i));
            // The box's own selection is kept if it still fits: 3 stays 3 in a list of 5, whereas
            // 7, or -1 for none, falls back to the diagram's current zoom.
            box->setCurrentIndex(kept >= 0 && kept < box->count() ? kept : general->ZoomUGen->currentIndex());
        };
        connect(box, &QComboBox::activated, this, [this](int) {
            if (!m_inUpdateMenu)
                RunCommand(QStringLiteral("ActUGenZoom"), nullptr);
        });
    }
    on("ActUGenVue", [](TMDIChild*) {});
    on("ActUGenNVue", [](TMDIChild*) {});
    // The mode buttons of the status line's tool panels.
    const auto modeButtons = [this](QWidget* panel, std::initializer_list<std::pair<const char*, const char*>> buttons) {
        // A panel that already has a layout has been filled, and going on would add a second set
        // of buttons.
        if (!panel || panel->layout())
            return;
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        for (const auto& [object, command] : buttons) {
            QAction* a = Command(QString::fromLatin1(command));
            if (!a)
                continue;
            auto* b = new QToolButton(panel);
            b->setObjectName(QString::fromLatin1(object));
            b->setAutoRaise(true);
            // The button takes its icon, text and check mark from the action and triggers it when
            // clicked, so it needs no handler of its own.
            b->setDefaultAction(a);
            row->addWidget(b);
            // A hidden command hides its button (the folio mode without a printer).
            b->setVisible(a->isVisible());
            // The changed signal covers the action's other properties too; setting the same
            // visibility again then has no effect. With `b` as the context, the connection ends
            // when the button is destroyed.
            connect(a, &QAction::changed, b, [a, b] { b->setVisible(a->isVisible()); });
        }
    };
    modeButtons(m_toolsUnifTab, {{"AdvToolButtonS", "ActSchemaSimple"},
                                 {"AdvToolButtonC", "ActSchemaComplet"},
                                 {"AdvToolButtonF", "ActSchemaFolios"}});
    modeButtons(m_toolsUnifGen, {{"AdvToolBtnUG", "ActUGenSimple"},
                                 {"AdvToolBtnUGEtiq", "ActUGenEtiq"},
                                 {"BtnZoomFenetre", "ActUGenInZoom"},
                                 {"BtnZoomCentre", "ActUGenInZoomCentre"}});

    on("ActDispZoom", [this](TMDIChild* c) { ActDispZoomExecute(c); });
    on("ActWindowFige", [](TMDIChild* c) {
        if (!c)
            return;
        TCustomFSpread8* grid = nullptr;
        TPreferencesAfr prefs = c->FOptGen;
        bool sheetGrid = false;
        // The view must both exist and be the one on screen. Of two open grids, only the one the
        // user is looking at is changed.
        if (auto* sheet = dynamic_cast<TSRapide*>(WorkView(*c, TShowVision::tvTableur));
            sheet && c->ShowGrid() == TShowVision::tvTableur) {
            grid = sheet->SpreadCircuits;
            sheetGrid = true;
        } else if (auto* board = dynamic_cast<TUnifTab*>(WorkView(*c, TShowVision::tvUnifTab));
                   board && c->ShowGrid() == TShowVision::tvUnifTab) {
            grid = board->UnifTabGrid;
        }
        // A view other than these two, or one whose grid is missing, has no columns to freeze.
        if (!grid)
            return;
        int32_t col = 0, row = 0;
        grid->GetCellActive(col, row);
        // The active column is the limit, so the user places the cursor first: with the cursor in
        // column 2 the count becomes 2, and the next use of the command releases them.
        const int frozen = FrozenColumnsAfterToggle(grid->ColsFrozen(), col);
        grid->SetColsFrozen(frozen);
        // The sheet and the board diagram each remember their own number of frozen columns, so
        // toggling one leaves the other's preference alone.
        if (sheetGrid)
            prefs.OptGrids.ColFigee = frozen;
        else
            prefs.OptGrids.UnifColFigee = frozen;
        c->SetOptGen(prefs);
    });
}

} // namespace fer
