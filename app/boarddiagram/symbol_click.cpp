/*
 * Applies one symbol to one cell of a board diagram and reports whether it was accepted, which
 * circuit it touched and where the active cell goes next. The stored circuit is read, given the
 * symbol line as drawn, and passed to the symbol library's click rule. Only an accepted click is
 * written back, after its effects on the fed board and the distribution. Every refusal returns
 * early, before anything is written here, with the active cell where it was.
 */
#include "boarddiagram/symbol_click.h"

#include "boarddiagram/board_model.h"
#include "circuits/list_circuits.h"
#include "circuits/quick_entry_rules.h"
#include "document/project_document.h"
#include "editing/current_distrib_ops.h"
#include "helpers/message_dialogs.h"
#include "records/tt_rec.h"
#include "symbols/base_dao.h"
#include "symbols/symbols.h"

namespace fer {

namespace {

// The transformer kind of a board from its feeder's transformer symbol.
uint8_t TransfoKind(int complement) { return complement >= 5 ? 2 : complement >= 3 ? 1 : 0; }

} // namespace

TSymbolClick ApplySymbolToCell(TBoardDiagram& model, uint8_t id, int col, int row)
{
    TSymbolClick out;
    out.next = {col, row};
    TProjectDocument& doc = model.Doc;
    const int n = model.SymbScr.Count();
    if (id == 0 || col < 1 || col > n || row < 1 || row > 10)
        return out;
    // Among the first FNbIdxArr columns, only those of associated circuits take a click.
    if (col <= model.FNbIdxArr && !model.SymbScr.At(col - 1).IsAssociated())
        return out;
    model.LoadCir(col);
    // A copy, taken after LoadCir so that it holds the loaded line.
    const TUserData column = model.SymbScr.At(col - 1);
    const bool associated = column.IsAssociated();
    TRecCir rec{};
    // Associated circuits are numbered from kAssocCirBase: base + 3 is read, and later written, as
    // associated circuit 3. A locked circuit is refused like an unreadable one.
    const bool read = associated ? doc.LitCirAss(int(column.wNoCir) - kAssocCirBase, rec)
                                 : doc.LitCir(int(column.wNoCir), rec);
    if (!read || rec.DataSais.Verrou)
        return out;
    // Taken before the drawn line replaces the symbols, so EcritCir receives the circuit as it was
    // stored.
    const TRecCir old = rec;
    // The click works on the line as drawn (the stored one may wait for the builder).
    column.ColLine.To(rec.DataUnif.Symboles);
    TTRec item = TTRec::from(rec);
    bool changed = false;
    const bool isTab = doc.CurTabIdx().TypeDist != 27;
    if (!model.Dao().DoClickSymb(id, column.wNoCir, col, row, item, isTab, true, changed))
        return out;
    rec = item.Cir;
    out.accepted = true;
    const TSymbole& symbol = model.Bib().GetSymb(id);
    {
        // The edit step lasts until the closing brace, so the board and circuit writes both fall
        // inside it.
        TEditStep step(doc, QStringLiteral("Saisie circuit ") + old.DataSais.RepCir.text());
        // A transformer's symbol gives the board it feeds its kind of transformer.
        if (rec.DataSais.TypRecepteur == 9 && symbol.FsFnc == 3 && symbol.FGenre == 9) {
            TTRec board{};
            if (doc.LitTabKan(rec.CtrlX2.RepAval.text(), board) && board.recordType() == 28) {
                // A complement of 3 or 4 gives kind 1, 5 or more gives 2, less gives 0. The board
                // is written only if its kind differs.
                const uint8_t kind = TransfoKind(symbol.FCompl);
                if (board.Tab.TypeTransfo != kind) {
                    board.Tab.TypeTransfo = kind;
                    board.Tab.DataUnifN.WfStPage |= 0x08;
                    board.Tab.DataUnifS.WfStPage |= 0x08;
                    doc.EcritTabKan(rec.CtrlX2.RepAval.text(), board);
                }
            }
        }
        // Associated circuits skip the PEN adjustment, the state change and the distribution
        // update, but their line is still written below.
        if (changed && !associated) {
            if (symbol.FsFnc == 2)
                AjusteForcagePENCir(doc, rec);
            // State 2 is set in the record as well as in the list, because the record is what
            // EcritCir stores further down.
            rec.DataResult.EtatCir = 2;
            doc.Circuits().SetEtatCir(rec, 2, int(column.wNoCir));
            if (doc.EditServices.DistribARecalc) {
                // The downstream trunking is passed for receiver kind 10 only; other kinds pass a
                // blank text.
                const QString warning = doc.EditServices.DistribARecalc(
                    rec.DataSais.TabAmont.text(), rec.DataSais.TypRecepteur == 10 ? rec.CtrlX2.JdBAval.text() : QString(),
                    false, rec.DataSais.ModeCir);
                if (!warning.isEmpty())
                    MessageDlgEx(warning, mtWarning, mbOK, 0);
            }
        }
        // The line as the click left it: the builder keeps it.
        rec.DataUnif.WfStPage &= uint8_t(~0x08u);
        if (associated)
            doc.EcritCirAss(int(column.wNoCir) - kAssocCirBase, rec);
        else
            doc.EcritCir(int(column.wNoCir), rec, true, &old);
    }
    // 0 tells the caller that no ordinary circuit was touched.
    out.circuit = associated ? 0 : int(column.wNoCir);
    // Drops the loaded mark, as the column's copy of the line no longer matches the stored
    // circuit.
    model.SymbScr.At(col - 1).IsLoaded = false;
    // The active cell moves on.
    if (symbol.FCont == 2 || symbol.FCont == 8)
        out.next = {col + 1, row};
    else if (row < 10)
        out.next = {col, row + 1};
    else
        out.next = {col + 1, 1};
    // From column 3, row 10, an ordinary symbol leads to column 4, row 1. After the last column,
    // `next` lies one past the end, where the range check at the top refuses a click.
    return out;
}

} // namespace fer
