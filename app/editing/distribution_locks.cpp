/*
 * Writes the lock flag into stored records inside one undo step, then applies the current
 * distribution again. VerrouTab goes through the document's circuit write calls for one
 * distribution, whereas VerrouAfr sets the supplies and stores circuits straight into their lists,
 * after a cheap one-byte test that spares full reads.
 */
#include "editing/distribution_locks.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/current_distrib_ops.h"
#include "records/rec_cir.h"

#include <cstddef>
#include <cstdint>

namespace fer {

namespace {
// Where a circuit's lock byte lies in its record.
constexpr int32_t kLockOffset = int32_t(offsetof(TRecCir, DataSais.Verrou));
// VerrouAfr compares exactly one stored byte, so a wider lock field must stop the build.
static_assert(sizeof(TRecCir{}.DataSais.Verrou) == 1);
} // namespace

void VerrouTab(TProjectDocument& doc, const QString& tabRepere, bool value)
{
    if (doc.GetModifInterdite())
        return;
    {
        // The inner block closes the step before the current distribution is applied again below.
        TEditStep step(doc, QStringLiteral("Verrou"));
        TListCircuits& circuits = doc.Circuits();
        if (!tabRepere.isEmpty() && circuits.Count() > 0) {
            // The associated circuits of the board whose linked circuit exists.
            TListCircuits& asso = doc.CircuitsAsso();
            for (int i = 1; i <= asso.Count(); ++i) {
                const TIdx* item = asso.GetIdx(i);
                if (!item || !SameRef(item->Cir.TabAmont.text(), tabRepere) ||
                    circuits.NoItem(item->Cir.RepAval.text()) <= 0)
                    continue;
                TRecCir rec{};
                if (!doc.LitCirAss(i, rec))
                    continue;
                rec.DataSais.Verrou = value;
                doc.EcritCirAss(i, rec);
            }
            for (int i = 1; i <= circuits.Count(); ++i) {
                const TIdx* item = circuits.GetIdx(i);
                if (!item || !SameRef(item->Cir.TabAmont.text(), tabRepere))
                    continue;
                TRecCir rec{};
                if (!doc.LitCir(i, rec))
                    continue;
                // Copied before the lock changes, so that EcritCir receives both the former and
                // the new state.
                const TRecCir old = rec;
                rec.DataSais.Verrou = value;
                doc.EcritCir(i, rec, true, &old);
            }
        }
    }
    SetCurTabIdxPrim(doc, doc.CurTabIdx());
}

void VerrouAfr(TProjectDocument& doc, bool value)
{
    if (doc.GetModifInterdite())
        return;
    {
        TEditStep step(doc, QStringLiteral("Verrou"));
        if (TSourceData* normal = doc.SourceNormale()) {
            normal->FData.Verrou = value;
            doc.EcritSource(true);
        }
        // The backup supply takes the lock only when the project has one, even if its object is
        // there.
        if (doc.SecoursExiste())
            if (TSourceData* backup = doc.SourceSecours()) {
                backup->FData.Verrou = value;
                doc.EcritSource(false);
            }
        // A record whose lock byte already holds the value is left as it is:
        // writing it again would change no byte of the project. The byte is
        // read alone first; a record is read whole only to be changed.
        const std::uint8_t raw = value ? 1 : 0;
        // A failed partial read gives false, so the record goes on to the full read instead of
        // being taken as done. With `value` true, raw is 1: a stored 1 is skipped, a stored 0 is
        // read whole and rewritten.
        const auto holds = [raw](const TListCircuits& list, int i) {
            std::uint8_t stored = 0;
            return list.ReadStoredPart(i, kLockOffset, 1, &stored) && stored == raw;
        };
        TListCircuits& asso = doc.CircuitsAsso();
        for (int i = 1; i <= asso.Count(); ++i) {
            if (holds(asso, i))
                continue;
            TRecCir rec{};
            // The second test matters when the one-byte read failed: the whole record may still
            // show that nothing has to change.
            if (!doc.LitCirAss(i, rec) || rec.DataSais.Verrou.raw == raw)
                continue;
            rec.DataSais.Verrou = value;
            asso.SetItems(i, rec);
        }
        TListCircuits& circuits = doc.Circuits();
        for (int i = 1; i <= circuits.Count(); ++i) {
            if (holds(circuits, i))
                continue;
            TRecCir rec{};
            if (!doc.LitCir(i, rec) || rec.DataSais.Verrou.raw == raw)
                continue;
            // Only the lock differs from what was just read, so the other fields go back with the
            // values they had.
            rec.DataSais.Verrou = value;
            circuits.SetItems(i, rec);
        }
    }
    SetCurTabIdxPrim(doc, doc.CurTabIdx());
}

} // namespace fer
