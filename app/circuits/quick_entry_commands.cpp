/*
 * Applies the sheet's commands directly to the project's circuits: locking, giving the revision
 * index and working out references for filled or pasted rows. The commands that write first check
 * that the document may be modified, then open one undo step for the whole selection and write
 * circuit by circuit, skipping those that cannot be read. The reference functions only compute a
 * text and leave the writing to their caller.
 */
#include "circuits/quick_entry_commands.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

// Ties the undo step to a scope, so that EndUndo runs on each way out, an exception included.
struct TUndoStep {
    TProjectDocument& doc;
    TUndoStep(TProjectDocument& d, const QString& name) : doc(d) { doc.BeginUndo(name); }
    ~TUndoStep() { doc.EndUndo(); }
};

} // namespace

bool IsSupplyReference(const TProjectDocument& doc, const QString& reference)
{
    // Either supply may be absent, and one without a reference is passed over, so it cannot match
    // an empty text.
    for (const TSourceData* s : {doc.SourceNormale(), doc.SourceSecours()})
        if (s && !s->FData.Repere.isEmpty() && SameRef(s->FData.Repere.text(), reference))
            return true;
    return false;
}

// A mixed selection sets both flags, so both commands are then offered.
TLockCommands LockCommandsFor(TProjectDocument& doc, const std::vector<int>& globals)
{
    TLockCommands out;
    for (const int no : globals) {
        TRecCir rec{};
        if (!doc.LitCir(no, rec))
            continue;
        (rec.DataSais.Verrou ? out.unlock : out.lock) = true;
    }
    return out;
}

std::vector<int> LockCircuits(TProjectDocument& doc, const std::vector<int>& globals, bool lock)
{
    std::vector<int> changed;
    if (doc.GetModifInterdite())
        return changed;
    TUndoStep step(doc, QStringLiteral("Verrou"));
    TListCircuits& asso = doc.CircuitsAsso();
    for (const int no : globals) {
        TRecCir rec{};
        if (!doc.LitCir(no, rec) || bool(rec.DataSais.Verrou) == lock)
            continue;
        const TRecCir old = rec;
        rec.DataSais.Verrou = lock;
        // When the circuit itself is not written, its associated circuits keep their lock too and
        // its number is left out of the result.
        if (!doc.EcritCir(no, rec, false, &old))
            continue;
        changed.push_back(no);
        const QString mark = rec.DataSais.RepCir.text();
        // Associated circuits are numbered from 1 and found by the mark of the circuit they belong
        // to; those already in the wanted state are not written again.
        for (int i = 1; i <= asso.Count(); ++i) {
            if (!SameRef(asso.GetIdx(i)->Cir.RepAval, mark))
                continue;
            TRecCir a{};
            if (doc.LitCirAss(i, a) && bool(a.DataSais.Verrou) != lock) {
                a.DataSais.Verrou = lock;
                doc.EcritCirAss(i, a);
            }
        }
    }
    return changed;
}

void GiveRevisionIndex(TProjectDocument& doc, const std::vector<int>& globals)
{
    if (doc.GetModifInterdite())
        return;
    const QString index = doc.FInfos.IndiceG.text();
    TUndoStep step(doc, QStringLiteral("Indice"));
    for (const int no : globals) {
        TRecCir rec{};
        if (!doc.LitCir(no, rec))
            continue;
        const TRecCir old = rec;
        rec.CtrlX2.Indice.setText(index);
        doc.EcritCir(no, rec, false, &old);
        // The index is also held in the circuit list and in the circuit sheet's record, so both
        // copies are updated along with the stored circuit.
        if (TIdx* item = doc.Circuits().GetIdx(no))
            item->Cir.Indice.setText(index);
        if (SameRef(doc.FRecFer.DonEcranCir.DataSais.RepCir.text(), rec.DataSais.RepCir.text()))
            doc.FRecFer.DonEcranCir.CtrlX2.Indice.setText(index);
    }
}

// For "TD-009" and k = 2 the digits "009" read as 9, the sum 11 is padded back to three digits and
// gives "TD-011". "TD-99" with k = 1 grows to "TD-100". A negative k counts as 0.
QString FilledReference(const QString& first, int k)
{
    qsizetype start = first.size();
    while (start > 0 && first[start - 1].isDigit())
        --start;
    const QString digits = first.mid(start);
    const qulonglong number = digits.isEmpty() ? 0 : digits.toULongLong();
    return first.left(start) + QString::number(number + qulonglong(std::max(k, 0)))
                                   .rightJustified(digits.size(), QLatin1Char('0'));
}

QString PastedReference(TProjectDocument& doc, const QString& reference, const QString& rowMark)
{
    TListCircuits& circuits = doc.Circuits();
    const int other = circuits.NoItem(reference);
    // Pasting a row's own mark back onto it is no clash, so the reference is kept.
    const bool own = other > 0 && !rowMark.isEmpty() && SameRef(rowMark, reference);
    if ((other > 0 && !own) || IsSupplyReference(doc, reference)) {
        const uint8_t kind = other > 0 ? circuits.GetIdx(other)->Recept : uint8_t(5);
        return circuits.UsedCirNumbers()->GetUniqueName(kind).trimmed().left(25);
    }
    return reference;
}

} // namespace fer
