/*
 * Looks a node's name up among the boards, then among the busbar trunkings, reads the stored
 * record and formats its currents as CR-separated text closed by "|". A second function turns that
 * stored form into tool tip text.
 */
#include "projectwindow/tree_node_hint.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "document/project_document.h"
#include "platform/rtl/format.h"
#include "records/tt_rec.h"

namespace fer {

QString DistributionNodeHint(TProjectDocument& doc, const QString& name, bool normalTree, bool stateImage)
{
    if (name.isEmpty())
        return {};
    const bool board = doc.Tableaux().NoItem(name) > 0;
    if (!board && doc.KanaPrefs().NoItem(name) <= 0)
        return {};
    TTRec rec{};
    if (!doc.LitTabKan(name, rec))
        return {};
    QString hint;
    if (board) {
        const TRecTab& t = rec.Tab;
        // The backup balance is kept apart from the normal one, so all three currents must switch
        // together with the tree's supply.
        const float autorise = normalTree ? t.BilanData.IAutoriseTab : t.BilanSecours.IAutoriseTabS;
        const float conso = normalTree ? t.BilanData.SigmaITab : t.BilanSecours.SigmaITabS;
        const float dispo = normalTree ? t.BilanData.IDispoTab : t.BilanSecours.IDispoTabS;
        hint = platform::Format(QStringLiteral("Amont Normal : %s\rAmont Secours : %s\rAutorisé : %.2f A\r"
                                               "Consommation : %.2f A\rDisponible : %.2f A|"),
                                {t.TabData.CircAmontN.text(), t.TabData.CircAmontS.text(), autorise, conso, dispo});
    } else {
        const TRecKan& k = rec.Kan;
        hint = platform::Format(
            QStringLiteral("Amont : %s\rAutorisé : %.2f\rConsommation : %.2f A\rDisponible : %.2f A|"),
            {k.KanData.CircAmontKan.text(), k.ResultKan.IAutoriseKan, k.ResultKan.SigmaIKan, k.ResultKan.IDispoKan});
    }
    if (stateImage) {
        // The closing "|" comes off first so that the note lands before it: "5.00 A|" becomes
        // "5.00 A", then the note with its own "|".
        hint.chop(1);
        hint += QStringLiteral("\r\rLa distribution n'est pas calculée ou comporte des circuits non calculés|");
    }
    return hint;
}

QString HintAsToolTip(const QString& hint)
{
    QString text = hint;
    if (text.endsWith(QLatin1Char('|')))
        text.chop(1);
    // CR alone is the separator of the stored form; a tool tip breaks its lines at LF.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace fer
