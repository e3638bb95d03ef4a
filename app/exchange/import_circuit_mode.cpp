/*
 * Loads the distribution from the project, has AffecteModeAlimCir mark the modes excluded for the
 * circuit given the distribution's own mode, and turns an excluded request into a message listing
 * the modes left.
 */
#include "exchange/import_circuit_mode.h"

#include "calcrules/earthing_systems.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "records/tt_rec.h"

#include <QStringList>

namespace fer {

QString ImportCircuitModeRefusal(TProjectDocument& doc, const QString& board, const QString& mark, uint8_t receiver,
                                 int mode)
{
    TTRec distribution{};
    // An empty answer means no refusal, so out-of-range input and an unknown distribution produce
    // no message here.
    if (mode < 1 || mode > 3 || receiver < 1 || receiver > 10 || board.trimmed().isEmpty() ||
        !doc.LitTabKan(board.trimmed(), distribution))
        return {};
    const uint8_t own =
        distribution.recordType() == 27 ? distribution.Kan.HorsData.ModeKan : distribution.Tab.HorsData.ModeTab;
    if (own < 1 || own > 3)
        return {};
    TValeursExclues excluded;
    AffecteModeAlimCir(doc, receiver, doc.Circuits().NoItem(mark.trimmed(), board.trimmed()), excluded, own);
    if (!excluded.test(size_t(mode)))
        return {};
    QStringList allowed;
    // If 2 and 3 are excluded the list is "1"; if all three are, it stays empty and the message
    // says "aucun".
    for (int m = 1; m <= 3; ++m)
        if (!excluded.test(size_t(m)))
            allowed << QString::number(m);
    return QStringLiteral(
               "n'est pas un mode permis pour ce circuit : sa distribution %1 (mode %2) n'en admet pas d'autre "
               "que %3")
        .arg(board.trimmed())
        .arg(own)
        .arg(allowed.isEmpty() ? QStringLiteral("aucun") : allowed.join(QStringLiteral(" ou ")));
}

} // namespace fer
