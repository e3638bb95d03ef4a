#include "mainwindow/study_commands.h"

#include "mainwindow/main_window.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "studies/phasebalance/balancing_commands.h"
#include "studies/powerbalance/forms/power_balance.h"

namespace fer {

void InstallStudyCommands(TMainFerlan5& main)
{
    // The current distribution in its window, under the busy state; the
    // current distribution is then set again so that the views refresh.
    main.ProjectCommandHooks.insert(QStringLiteral("ActDistEquilibrage"), [&main](TMDIChild& child) {
        main.SetBusy(true);
        struct TFin {
            TMainFerlan5& main;
            ~TFin() { main.SetBusy(false); }
        } fin{main};
        EquilibrageDistrib(&child);
        const TCurDist cur = child.CurTabIdx();
        child.SetCurTabIdx(cur);
    });
    for (const char* name : {"ActEquilGlobale", "ActOutilEquilibre"})
        main.ProjectCommandHooks.insert(QString::fromLatin1(name), [](TMDIChild& child) {
            if (child.SourceNormale())
                EquilibrerPhases(&child, true, false, false);
        });
    main.ProjectCommandHooks.insert(QStringLiteral("ActOutilBilanP"), [](TMDIChild& child) { PowerBalanceStep(child); });
}

bool PowerBalanceStep(TMDIChild& child)
{
    // "Bilan de puissance": one undo step, undone when the window is not kept.
    const auto count = [&child] { return child.FProjectUndo ? child.FProjectUndo->Journal().Count() : 0; };
    bool garde = false;
    int avant = 0;
    {
        child.BeginUndo(QStringLiteral("Bilan de puissance"));
        struct TFin {
            TMDIChild& child;
            ~TFin() { child.EndUndo(); }
        } fin{child};
        avant = count();
        garde = BilanPuissances(child, child.FaEquilibrer);
    }
    if (!garde && count() > avant && child.FProjectUndo)
        child.FProjectUndo->HandleUndoMessage(0);
    return garde;
}

bool TMainFerlan5::PowerBalance(TProjectDocument& doc)
{
    auto* child = dynamic_cast<TMDIChild*>(&doc);
    return child && PowerBalanceStep(*child);
}

} // namespace fer
