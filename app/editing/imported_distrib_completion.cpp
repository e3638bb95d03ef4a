/*
 * Walks the given boards, then the given trunking, and fills what each still lacks from the
 * circuit that feeds it. A distribution qualifies when its contents or its neutral is missing; its
 * feeder is then made the current circuit, because the propagation step receives the document
 * alone. Results go straight into the project, so the order of the lists matters: a neutral
 * written for one distribution can be read when a later one is completed.
 */
#include "editing/imported_distrib_completion.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "editing/content_propagation.h"
#include "editing/current_distrib_ops.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

namespace fer {

namespace {

// The distribution's feeder made the current circuit with its upstream data
// gathered; its contents carried down when `contents`; then a zero neutral
// takes the upstream earthing system.
void CompleteFrom(TProjectDocument& doc, const QString& ref, const TRecCir& feeder, bool contents, bool busbar)
{
    SetCurrentCir(doc, feeder);
    TRecCir gathered = feeder;
    doc.MajAmont(&gathered, false);
    if (contents)
        AffectCabContenu(doc);
    // Read after the propagation, so that writing the record back below keeps whatever
    // AffectCabContenu stored in it.
    TTRec rec{};
    if (!doc.LitTabKan(ref, rec))
        return;
    std::uint8_t& neutral = busbar ? rec.Kan.KanData.KanNeutre : rec.Tab.TabData.TabNeutre;
    if (neutral != 0)
        return;
    // The earthing system the upstream walk found, else that of the feeder's own distribution.
    std::uint8_t upstream = doc.Amont() ? doc.Amont()->FSchemaA : 0;
    TTRec board{};
    if (upstream == 0 && doc.LitTabKan(feeder.DataSais.TabAmont.text(), board))
        upstream = board.recordType() == kRecKan ? board.Kan.KanData.KanNeutre : board.Tab.TabData.TabNeutre;
    // Still 0 means no earthing system is known upstream, and the record is left unwritten.
    if (upstream == 0)
        return;
    neutral = upstream;
    doc.EcritTabKanInterne(ref, rec);
}

} // namespace

void CompleteUpstreamData(TProjectDocument& doc, const QStringList& boards, const QStringList& busbars)
{
    for (const QString& ref : boards) {
        TTRec rec{};
        if (ref.isEmpty() || doc.Tableaux().NoItem(ref) <= 0 || !doc.LitTabKan(ref, rec))
            continue;
        const TRecTab& t = rec.Tab;
        const bool contents = t.HorsData.ContenuTab == TContenu::tcNeant || t.TabData.UsTab == 0;
        // Main boards are passed over even when something is missing in them.
        if ((!contents && t.TabData.TabNeutre != 0) || doc.TabIsTGBTN(ref) || doc.TabIsTGBTS(ref))
            continue;
        TRecCir feeder{};
        const QString normal = t.TabData.CircAmontN.text(), backup = t.TabData.CircAmontS.text();
        // The backup circuit serves when the normal one is unnamed or cannot be read.
        bool found = !normal.isEmpty() && doc.LitCir(normal, feeder);
        if (!found && !backup.isEmpty())
            found = doc.LitCir(backup, feeder);
        if (found)
            CompleteFrom(doc, ref, feeder, contents, false);
    }
    for (const QString& ref : busbars) {
        TTRec rec{};
        if (ref.isEmpty() || doc.KanaPrefs().NoItem(ref) <= 0 || !doc.LitTabKan(ref, rec))
            continue;
        const TRecKan& k = rec.Kan;
        const bool contents = k.KanData.ContenuKan == TContenu::tcNeant || k.KanData.UsKan == 0;
        if (!contents && k.KanData.KanNeutre != 0)
            continue;
        TRecCir feeder{};
        const QString up = k.KanData.CircAmontKan.text();
        if (!up.isEmpty() && doc.LitCir(up, feeder))
            CompleteFrom(doc, ref, feeder, contents, true);
    }
}

} // namespace fer
