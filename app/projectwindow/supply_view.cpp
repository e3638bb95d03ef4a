// The supply view of a project window.
#include "projectwindow/supply_view.h"

#include "controls/works.h"
#include "document/source_data.h"
#include "helpers/busy_cursor.h"
#include "platform/window_messages.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/work_views.h"
#include "records/rec_source.h"

#include <QScopedValueRollback>
#include <cmath>

namespace fer {

namespace {

TStudyRow RowOf(const TSourceData& source, const QString& board, const QStringList& natures,
                const QStringList& schemas)
{
    const TRecSource& d = source.FData;
    TStudyRow row;
    row.repere = d.Repere.text();
    row.image = int(d.NatSource) - 1;
    const int16_t power = d.PSource;
    const int16_t voltage = d.UTransfo;
    row.cells << board << natures.value(int(d.NatSource) - 1) << QStringLiteral("%1 kVA").arg(power)
              << QStringLiteral("%1 V").arg(voltage) << schemas.value(int(d.Schema) - 1)
              << QStringLiteral("%1").arg(d.NbSources);
    return row;
}

} // namespace

std::vector<TStudyRow> StudyRows(TMDIChild& child, const QStringList& natures, const QStringList& schemas)
{
    std::vector<TStudyRow> rows;
    const TSourceData* normal = child.SourceNormale();
    if (normal)
        rows.push_back(RowOf(*normal, child.RepereTGBTN(), natures, schemas));
    const TSourceData* backup = child.SourceSecours();
    // The references are compared only when there is a normal supply; without one, an existing
    // backup is listed alone.
    if (backup && child.SecoursExiste() &&
        !(normal && SameRef(backup->FData.Repere.text(), normal->FData.Repere.text())))
        rows.push_back(RowOf(*backup, child.RepereTGBTS(), natures, schemas));
    return rows;
}

int MainZoomFromSynoptic(int position)
{
    // 250 gives 150 / 3 + 100 = 150, and 101 gives 100.33, rounded to 100.
    return position <= 100 ? position : int(std::nearbyint((position - 100) / 3.0 + 100));
}

void ChangeCurrentSource(TMDIChild& child, int selectorIndex)
{
    // With no view shown nothing happens at all: even the preference stays as it was.
    if (child.ShowGrid() == TShowVision::tvNone)
        return;
    const BusyCursorScope busy;
    TPreferencesAfr prefs = child.FOptGen;
    // Index 1 stores 3 and any other index stores 1. The change is made on a copy and handed back
    // through SetOptGen, before the tree is rebuilt.
    prefs.OptAffiche.TypeArbo = selectorIndex == 1 ? 3 : 1;
    child.SetOptGen(prefs);
    if (child.RebuildTreeView)
        child.RebuildTreeView();
    if (child.FInChangeCurrentSource)
        return;
    // Stops a switch made by the refreshes below from starting them again, and is restored even
    // when one of them throws.
    const QScopedValueRollback running(child.FInChangeCurrentSource, true);
    // The callback serves the diagram while it is the view shown. Otherwise its view, if there is
    // one, gets a refresh message; the active view and the synoptic follow.
    if (child.ShowGrid() == TShowVision::tvUnifGen && child.Views.UpdateGeneralDiagram)
        child.Views.UpdateGeneralDiagram();
    else if (TWorks* general = WorkView(child, TShowVision::tvUnifGen))
        general->Message(platform::WM_REFRESH_VIEW, 1, -1);
    child.RafraichitVueActive();
    if (child.Views.SynopticFollowSelector)
        child.Views.SynopticFollowSelector(selectorIndex);
}

} // namespace fer
