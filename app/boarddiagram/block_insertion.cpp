#include "boarddiagram/block_insertion.h"

#include "boarddiagram/block_clipboard.h"
#include "boarddiagram/board_model.h"
#include "boarddiagram/board_work_view.h"
#include "boarddiagram/image_list.h"
#include "circuits/circuit_clipboard.h"
#include "circuits/list_circuits.h"
#include "circuits/style_service.h"
#include "document/edit_services.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "editing/assoc_positions.h"
#include "editing/circuit_insertion.h"
#include "editing/current_distrib_ops.h"
#include "records/tt_rec.h"

#include <algorithm>
#include <memory>

namespace fer {

namespace {

bool IsAssociatedType(uint8_t t) { return t == 11 || t == 12; }

bool OnlyAssociated(const TCirArray& records)
{
    for (int i = 0; i < records.Count(); ++i)
        if (!IsAssociatedType(records.Items(i).DebR.tRec))
            return false;
    return records.Count() > 0;
}

bool IsIncoming(const TBoardDiagram& model, int col)
{
    return col <= model.FNbIdxArr && !model.SymbScr.At(col - 1).IsAssociated();
}

// The circuit of a column: its own, the one an associated circuit belongs
// to, the one feeding an incoming column; 0 on the empty column.
int BaseCircuitOf(TBoardDiagram& model, int col)
{
    if (col > model.SymbScr.Count())
        return 0;
    const TUserData& c = model.SymbScr.At(col - 1);
    TProjectDocument& doc = model.Doc;
    if (IsIncoming(model, col))
        return c.CirAmont.isEmpty() ? 0 : doc.Circuits().NoItem(c.CirAmont);
    if (!c.IsAssociated())
        return c.wNoCir;
    const TIdx* idx = doc.CircuitsAsso().GetIdx(int(c.wNoCir) - kAssocCirBase);
    return idx ? doc.Circuits().NoItem(idx->Cir.RepAval.text(), doc.FCurDistrib.FName) : 0;
}

// Where the project's insertion puts `records` for column `col`: associated
// circuits on the column's circuit, others before it (the circuit before,
// -1 before the first of the list) or after it; 0 after the distribution's
// last circuit. False when the records cannot go on that column.
bool InsertionPoint(TBoardDiagram& model, int col, const TCirArray& records, bool after, int& posit, QString& message)
{
    message.clear();
    const int n = model.SymbScr.Count();
    if (records.Count() == 0 || col < 1 || col > n + 1)
        return false;
    const bool associated = OnlyAssociated(records);
    if (col <= n && IsIncoming(model, col) && !associated) {
        message = kPasteOnIncoming;
        return false;
    }
    const int base = BaseCircuitOf(model, col);
    // After the last column: after the circuit it shows (0: the distribution's last).
    int last = 0;
    if (col == n + 1)
        last = LastCircuitOfColumns(model.Doc, ColumnOrderOf(model));
    if (associated) {
        // On the empty column they belong to the circuit shown last.
        posit = col == n + 1 ? last : base;
        return posit > 0 || col == n + 1;
    }
    if (col == n + 1)
        posit = last;
    else if (base <= 0)
        posit = 0;
    else
        posit = after ? base : base > 1 ? base - 1 : -1;
    return true;
}

} // namespace

int InsertCirArrayAt(TBoardDiagram& model, int col, TCirArray& records, bool after, QString& message)
{
    int posit = 0;
    if (!InsertionPoint(model, col, records, after, posit, message))
        return 0;
    return InsertCirAt(model.Doc, records, posit);
}

int InsertCir(TBoardDiagram& model, int col, const TRecCir& rec, QString& message)
{
    message.clear();
    TProjectDocument& doc = model.Doc;
    const TEditServices& services = doc.EditServices;
    if (!doc.ProcessingPaste)
        col = std::min(col, model.SymbScr.Count() + 1);
    TCirArray records;
    TRecCir entry = rec;
    entry.DataSais.TabAmont.setText(doc.FCurDistrib.FName.left(25));
    records.Add(TTRec::from(entry));
    int k = 0;
    if (services.PrepSaisCir && !services.PrepSaisCir(0, records, k))
        return 0;
    return InsertCirArrayAt(model, col, records, false, message);
}

int InsCirAss(TBoardDiagram& model, int col, bool after, QString& message)
{
    TProjectDocument& doc = model.Doc;
    // The supply mode of the column's circuit.
    uint8_t mode = 1;
    TRecCir current{};
    if (col >= 1 && col <= model.SymbScr.Count() && model.GetCurrentCir(col, current) == 0)
        mode = current.DataSais.ModeCir;
    if (mode == 0 || mode > 3)
        mode = 1;
    // A circuit of the built-in associated style.
    TRecCir rec{};
    {
        TEditStyles styles(doc);
        auto style = std::make_unique<TStyle>();
        styles.Def().GetStylePrim(11, *style, true, false);
        TStyleDef::InitCirAssocPrim(rec);
        styles.Def().Style2CirAss(*style, 1, rec, false);
        TStyleDef::AfterInitCirAss(rec, doc.FCurDistrib.FName, mode, QString(), QString());
        if (rec.DataSais.Style.text().isEmpty())
            rec.DataSais.Style.setText(styles.Def().TypRecepteur2StyleStd(11).left(25));
    }
    rec.DataSais.TypRecepteur = 11;
    rec.DebR.tRec = 11;
    // At the end of its circuit's group: after it, or before it.
    if (const int base = BaseCircuitOf(model, col); base > 0) {
        TRecCir main{};
        if (doc.LitCir(base, main)) {
            TCirArray group;
            CirAssoOf(doc, main.DataSais.TabAmont.text(), main.DataSais.RepCir.text(), group);
            rec.DataUnif.PosCirAss = int8_t(std::clamp(after ? PosCirAssSuivante(group) : PosCirAssPrecedente(group), -128, 127));
        }
    }
    TCirArray records;
    records.Add(TTRec::from(rec));
    return InsertCirArrayAt(model, col, records, after, message);
}

void TypicalBlockRecords(TBoardDiagram& model, TListImageUnif* images, int c1, int c2, TCirArray& records)
{
    SelectBlock2CirArray(model, c1, c2, records);
    if (!images)
        return;
    for (int i = 0; i < records.Count(); ++i) {
        TTRec item = records.Items(i);
        if (item.DebR.tRec < 1 || item.DebR.tRec > 12)
            continue;
        const QString guid = item.Cir.CirEx.GUID.text();
        const int k = guid.isEmpty() ? -1 : images->IndexOf(guid, 0);
        if (k < 0)
            continue;
        TInsertImgEx image{};
        images->GetItem(k, image);
        ImageEx2Image(image, item.Cir.Img);
        records.SetItems(i, item);
    }
}

bool InsertBlockCopies(TBoardDiagram& model, TCirArray& block, int col, int row, int copies, QString& message)
{
    message.clear();
    if (copies < 1 || row < 1 || row > 10 || block.Count() == 0)
        return false;
    TProjectDocument& doc = model.Doc;
    int posit = 0;
    if (!InsertionPoint(model, col, block, false, posit, message))
        return false;
    if (doc.EditServices.UpdateBlocCirBeforePaste)
        doc.EditServices.UpdateBlocCirBeforePaste(block);
    TEditStep step(doc, QStringLiteral("Insertion de bloc"));
    return DoPasteCirArray(doc, block, posit, copies);
}

} // namespace fer
