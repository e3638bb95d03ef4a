/*
 * Works out what the terminal items, the zoom panel, the tool captions and the undo text should
 * show, without touching a widget. Each function turns its arguments into a text or a small state,
 * which the caller then applies.
 */
#include "mainwindow/diagram_items.h"

#include "projectwindow/tool_window_placement.h"

#include "platform/rtl/float_text.h"

#include <QFileInfo>

namespace fer {

QString SectionMaxText(float sectionMax)
{
    // The negated comparison also catches NaN, which, like zero and negative values, gives an
    // empty text.
    if (!(sectionMax > 0))
        return {};
    // Seven significant digits hide the noise of widening a float: 0.1f is about 0.100000001 as a
    // double.
    return platform::FloatToStrGeneral(static_cast<double>(sectionMax), 7) + QStringLiteral(" mm²");
}

TTerminalItems TerminalItemsOf(const TTRec& distribution, bool isBoard)
{
    const float section = isBoard ? distribution.Tab.BornesSectionMax : distribution.Kan.BornesSectionMax;
    const TSchematique& s = isBoard ? distribution.Tab.Schematique : distribution.Kan.Schematique;
    TTerminalItems items;
    items.sectionText = SectionMaxText(section);
    items.barreTerre = s.BarreTerre;
    items.bornesCirs = s.BornierPuissance;
    items.bornesAsso = s.BornierAsso;
    items.surPE = s.BornierPE;
    items.typeBorne = s.TypeBorneDefaut;
    return items;
}

TAdvPanelState AdvPanelStateOf(bool hasProject, bool study, bool synoptic, TShowVision projectView,
                               TShowVision showGrid, bool zoomWasEnabled)
{
    TAdvPanelState st;
    st.zoomEnabled = zoomWasEnabled;
    if (hasProject) {
        st.zoomEnabledSet = true;
        st.zoomEnabled =
            (study && (projectView == TShowVision::tvUnifTab || projectView == TShowVision::tvUnifGen)) || synoptic;
        // Without a view only the zoom flag is decided; the return comes before layoutSet is
        // raised.
        if (projectView == TShowVision::tvNone)
            return st;
    } else {
        // With both flags off, zoomVisible and the two tool flags come out false, while
        // zoomEnabled keeps the value passed in.
        study = synoptic = false;
    }
    st.layoutSet = true;
    st.zoomVisible = st.zoomEnabled && (study || synoptic);
    st.unifTabTools = showGrid == TShowVision::tvUnifTab && study;
    st.unifGenTools = showGrid == TShowVision::tvUnifGen && study;
    return st;
}

QString MarkedToolCaption(const QString& caption, bool floating, bool hideInactiveTools,
                          const QString& projectFileName)
{
    if (!floating)
        return caption;
    if (!hideInactiveTools)
        return FloatingToolCaption(caption, projectFileName);
    // The caption is cut at its first bracket: "Tools [plan]" gives "Tools".
    const qsizetype bracket = caption.indexOf(QLatin1Char('['));
    return bracket >= 0 ? caption.left(bracket).trimmed() : caption;
}

QString UndoSelectionText(int count)
{
    // Zero or less gives the bare verb, 1 gives "Annuler 1 Action" and 3 gives "Annuler 3
    // Actions".
    if (count <= 0)
        return QStringLiteral("Annuler");
    return QStringLiteral("Annuler %1 %2").arg(count).arg(count == 1 ? QStringLiteral("Action")
                                                                      : QStringLiteral("Actions"));
}

} // namespace fer
