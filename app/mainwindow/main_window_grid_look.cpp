// The main window's grid-look commands: the sheet's grid lines and row
// headers from the project's preferences, the diagram-mode commands in step
// with the project, and the folio commands that have nothing to do.
#include "mainwindow/main_window.h"

#include "boarddiagram/unif_tab.h"
#include "circuits/srapide.h"
#include "projectwindow/grid_appearance.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/work_views.h"

#include <QAction>
#include <QMenu>

#include <utility>

namespace fer {

namespace {

// The images of "Apparence": colour shown, black and white shown.
constexpr int kImageColour = 45;
// ActGridAppearenceExecute reads these two values back from the command's imageIndex property, so
// the image shown is also the record of the current look.
constexpr int kImageBlackAndWhite = 46;

} // namespace

// The map's operator[] inserts an empty entry for an unknown name, and the reference lets the new
// action fill that same entry. An action that already exists is returned as it is, so the caption
// given here counts only when the action is made. The window is the parent and deletes the action.
QAction* TMainFerlan5::commandMadeWhenAbsent(const char* name, const char* caption)
{
    QAction*& a = m_surfaces.actions[QLatin1String(name)];
    if (!a) {
        a = new QAction(QString::fromUtf8(caption), this);
        a->setObjectName(QLatin1String(name));
        // The lambda keeps its own QString, so it doesn't depend on how long the caller's
        // character pointer lives.
        const QString command = QLatin1String(name);
        connect(a, &QAction::triggered, this, [this, command] { RunCommand(command, nullptr); });
    }
    return a;
}

void TMainFerlan5::setUpGridLookCommands()
{
    m_commandHandlers.insert(QStringLiteral("ActGridSRapideGrille"),
                             [this](TMDIChild* target) { ActGridSRapideGrilleExecute(target, true); });
    m_commandHandlers.insert(QStringLiteral("ActGridSRapideRowHeader"),
                             [this](TMDIChild* target) { ActGridSRapideRowHeaderExecute(target, true); });
    // Apparence1 is black and white and Apparence2 is colour, the reverse of their order in the
    // menu below.
    m_commandHandlers.insert(QStringLiteral("Apparence1"), [this](TMDIChild* target) { ApparenceExecute(target, false); });
    m_commandHandlers.insert(QStringLiteral("Apparence2"), [this](TMDIChild* target) { ApparenceExecute(target, true); });
    m_commandHandlers.insert(QStringLiteral("ActGridAppearence"),
                             [this](TMDIChild* target) { ActGridAppearenceExecute(target); });
    // The look's two choices, the drop-down menu of "Apparence".
    auto* looks = new QMenu(this);
    looks->setObjectName(QStringLiteral("PpMenuAppearence"));
    for (const auto& [name, caption] : {std::pair{"Apparence2", "Couleur"}, std::pair{"Apparence1", "Noir et blanc"}}) {
        QAction* a = commandMadeWhenAbsent(name, caption);
        // Set outside commandMadeWhenAbsent so that an action that was already there can carry a
        // check mark too.
        a->setCheckable(true);
        looks->addAction(a);
    }
    if (QAction* look = Command(QStringLiteral("ActGridAppearence"))) {
        look->setMenu(looks);
        // The look starts as colour, so the first run of ActGridAppearence goes to black and
        // white.
        look->setProperty("imageIndex", kImageColour);
    }
    // These two names are registered with empty handlers, so running them changes nothing.
    m_commandHandlers.insert(QStringLiteral("ActSucc"), [](TMDIChild*) {});
    m_commandHandlers.insert(QStringLiteral("ActSupprimerFolio"), [](TMDIChild*) {});
    // The two grid commands are on no menu of their own: they are made here when absent.
    for (const auto& [name, caption] :
         {std::pair{"ActGridSRapideGrille", "Affiche la grille du tableur"},
          std::pair{"ActGridSRapideRowHeader", "Affiche l'entête des lignes dans le tableur"}}) {
        commandMadeWhenAbsent(name, caption);
    }
    for (const char* name : {"ActGridSRapideGrille", "ActGridSRapideRowHeader", "ActSchemaSimple", "ActSchemaComplet",
                             "ActSchemaFolios", "ActUGenSimple", "ActUGenEtiq"})
        if (QAction* a = Command(QLatin1String(name)))
            a->setCheckable(true);
}

// With invert false nothing is stored: the sheet and the check mark are only brought in line with
// the project's option.
void TMainFerlan5::ActGridSRapideGrilleExecute(TMDIChild* target, bool invert)
{
    if (!target)
        return;
    // From the command the project's option is inverted; from elsewhere the stored one applies.
    if (invert) {
        // The preferences are copied, changed in one field and handed back whole, so SetOptGen
        // receives the other options as they were.
        TPreferencesAfr prefs = target->FOptGen;
        prefs.OptGrids.ShowGrid = !prefs.OptGrids.ShowGrid;
        target->SetOptGen(prefs);
    }
    // Read again from the project after SetOptGen, so the sheet and the check mark follow what the
    // project holds and not the local copy.
    const bool shown = target->FOptGen.OptGrids.ShowGrid;
    // The cast gives null when there is no such view or it is of another type; the option and the
    // check mark are still updated.
    if (auto* sheet = qobject_cast<TSRapide*>(WorkView(*target, TShowVision::tvTableur)))
        sheet->SpreadGridChange(shown);
    // A click on a checkable action has already flipped its mark; this sets it to the stored
    // option. setChecked does not emit triggered, so the command isn't run a second time.
    if (QAction* a = Command(QStringLiteral("ActGridSRapideGrille")))
        a->setChecked(shown);
}

// Works as ActGridSRapideGrilleExecute does, on ShowRowsHeader: flip when asked, read back, then
// apply to the sheet and the check mark.
void TMainFerlan5::ActGridSRapideRowHeaderExecute(TMDIChild* target, bool invert)
{
    if (!target)
        return;
    if (invert) {
        TPreferencesAfr prefs = target->FOptGen;
        prefs.OptGrids.ShowRowsHeader = !prefs.OptGrids.ShowRowsHeader;
        target->SetOptGen(prefs);
    }
    const bool shown = target->FOptGen.OptGrids.ShowRowsHeader;
    if (auto* sheet = qobject_cast<TSRapide*>(WorkView(*target, TShowVision::tvTableur)))
        sheet->SpreadShowRowsHeaderChange(shown);
    if (QAction* a = Command(QStringLiteral("ActGridSRapideRowHeader")))
        a->setChecked(shown);
}

// Without a target it returns before touching the image, so the recorded look stays in step with
// what was last applied.
void TMainFerlan5::ApparenceExecute(TMDIChild* target, bool colour)
{
    if (!target)
        return;
    if (QAction* look = Command(QStringLiteral("ActGridAppearence")))
        look->setProperty("imageIndex", colour ? kImageColour : kImageBlackAndWhite);
    if (QAction* a = Command(QStringLiteral("Apparence2")))
        a->setChecked(colour);
    if (QAction* a = Command(QStringLiteral("Apparence1")))
        a->setChecked(!colour);
    // Only these two views are restyled; in another view just the image and the check marks
    // change.
    const TShowVision view = target->ShowGrid();
    if (view == TShowVision::tvTableur || view == TShowVision::tvChemins)
        SpreadStyleChange(*target, view, colour);
}

void TMainFerlan5::ActGridAppearenceExecute(TMDIChild* target)
{
    // Colour shown: black and white next, and the other way round.
    try {
        // With image 45 shown, colourShown is true and black and white is asked for, which sets
        // 46; the next run finds 46 and asks for colour. Without the command, colour counts as
        // shown, so each run asks for black and white.
        const QAction* look = Command(QStringLiteral("ActGridAppearence"));
        const bool colourShown = !look || look->property("imageIndex").toInt() == kImageColour;
        ApparenceExecute(target, !colourShown);
    } catch (...) {
    }
}

void TMainFerlan5::UpdateUnifTabButtons()
{
    TMDIChild* child = ActiveChild();
    if (!child)
        return;
    // Folios, else the detailed diagram when images are shown, else the simplified one.
    const auto* board = dynamic_cast<const TUnifTab*>(WorkView(*child, TShowVision::tvUnifTab));
    // Folio mode wins over DisplayImg: with both set the result is ActSchemaFolios. Without a
    // board view, DisplayImg alone decides.
    const char* mode = board && board->FModeFolio             ? "ActSchemaFolios"
                       : child->FOptGen.OptGrids.DisplayImg ? "ActSchemaComplet"
                                                            : "ActSchemaSimple";
    // The names are compared by content, since equal literals need not share an address. One name
    // matches, so at most one of the three is checked.
    for (const char* name : {"ActSchemaSimple", "ActSchemaComplet", "ActSchemaFolios"})
        if (QAction* a = Command(QLatin1String(name)))
            a->setChecked(qstrcmp(name, mode) == 0);
}

// One flag drives both marks, so they are always set opposite; without an active project they keep
// their last state.
void TMainFerlan5::UpdateUnifGenButtons()
{
    TMDIChild* child = ActiveChild();
    if (!child)
        return;
    const bool labels = child->FOptGen.OptGrids.UGEtiquettes;
    if (QAction* a = Command(QStringLiteral("ActUGenEtiq")))
        a->setChecked(labels);
    if (QAction* a = Command(QStringLiteral("ActUGenSimple")))
        a->setChecked(!labels);
}

} // namespace fer
