/*
 * Searches an import's marking list and turns the finished list into a French report. Both
 * searches scan linearly within one record kind and give back an index, which stays usable as long
 * as entries are only appended. The report reads the flags that earlier steps left in the entries
 * and changes none of them. It hands its lines to the caller's log function and asks ImportMotif
 * for the reason beside an entry that was not taken.
 */
#include "exchange/import_marks.h"

#include "exchange/import_file_rows.h"
#include "exchange/record_names.h"

namespace fer {

int FindRepIndex(const TMarkList& list, const QString& ref, int kind)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].TypeEntity == kind && list[i].Text == ref)
            return int(i);
    return -1;
}

// Identifier and reference key are tried together on each entry, so list order decides: an early
// match by key wins over a later match by identifier.
int FindRepByKind(const TMarkList& list, const QString& key, int kind)
{
    const QString keyed = RecordKeyOfText(key);
    // The test on a blank key keeps it from matching entries whose KeyRep was left empty, as those
    // of kinds 0 and 6 are.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].TypeEntity == kind &&
            (SameRecordId(list[i].GUID, key) || (!key.trimmed().isEmpty() && RecordKeyOfText(list[i].KeyRep) == keyed)))
            return int(i);
    return -1;
}

QString ImportMotif(int kind, int result, int detail)
{
    // Only result 2 looks at `kind` and `detail`: kind 4 with detail 3 gives "Distribution amont
    // inexistante", while a pair not listed gives an empty reason.
    switch (result) {
    case 0: return QStringLiteral("Non traité");
    case 1: return QStringLiteral("Repère vide");
    case 2:
        if (kind == 2 && detail == 1)
            return QStringLiteral("Circuit amont Normal inexistant");
        if (kind == 2 && detail == 2)
            return QStringLiteral("Circuit amont Secours inexistant");
        if (kind == 3 && detail == 1)
            return QStringLiteral("Circuit amont inexistant");
        if (kind == 4 && detail == 3)
            return QStringLiteral("Distribution amont inexistante");
        if (kind == 4 && detail == 4)
            return QStringLiteral("Distribution aval inexistante");
        return QString();
    case 3: return QStringLiteral("Repère dupliqué");
    case 4: return QStringLiteral("Type de récepteur erroné");
    case -1: return QStringLiteral("Aucun repère");
    default: return QString();
    }
}

void WriteImportReport(const TMarkList& list, bool deletion,
                       const std::function<void(const QString&, const QString&, int)>& log)
{
    log(QString(), QStringLiteral("\rRapport d'importation\r"), 0);
    const auto yesNo = [](bool b) { return b ? QStringLiteral("Oui") : QStringLiteral("Non"); };
    for (int kind = 0; kind <= 6; ++kind) {
        const QString label = KindDisplayName(kind);
        struct TGroup {
            const char* title;
            int titleKind;
            int lineKind;
            std::function<bool(const TMajRepere&)> takes;
            bool motif;
        };
        // An entry that no row touched still has ATraiter false and ResultImport 0, so it falls in
        // the last group with the reason "Non traité".
        const TGroup groups[] = {
            {"Nouveaux éléments dans les %1", 5, 4,
             [](const TMajRepere& m) { return !m.Existant && m.ATraiter && !m.ToDelete; }, false},
            {"Eléments importés dans les %1", 5, 4,
             [](const TMajRepere& m) { return m.Existant && m.ATraiter && !m.ToDelete && !m.Unchanged; }, false},
            {"Eléments de l'affaire supprimés dans les %1", 1, 1,
             [deletion](const TMajRepere& m) { return deletion && m.Deleted; }, false},
            {"Eléments non importés dans les %1", 1, 4, [](const TMajRepere& m) { return !m.ATraiter; }, true},
        };
        for (const TGroup& g : groups) {
            bool titled = false;
            for (const TMajRepere& m : list) {
                if (m.TypeEntity != kind || !g.takes(m))
                    continue;
                // The title waits for the first entry taken, so an empty group leaves no trace in
                // the report.
                if (!titled) {
                    log(QString(), QString::fromUtf8(g.title).arg(label), g.titleKind);
                    titled = true;
                }
                // The texts go to one arg() call, which fills all places in a single pass; a
                // reference that itself contains "%2" is therefore printed as it is.
                if (g.motif)
                    log(m.Text, QStringLiteral("%1 : repère=%2 - motif=%3")
                                    .arg(label, m.Text, ImportMotif(kind, m.ResultImport, m.ResultImportEx)),
                        g.lineKind);
                else
                    log(m.Text, QStringLiteral("%1 : repère=%2 - à recalculer=%3").arg(label, m.Text, yesNo(m.ARecalculer)),
                        g.lineKind);
            }
        }
    }
}

} // namespace fer
