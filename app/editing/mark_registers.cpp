// Cable and receiver mark registers rebuilt from the project's circuits.
#include "editing/mark_registers.h"

#include "circuits/list_circuits.h"
#include "document/auto_names.h"
#include "document/project_document.h"
#include "document/project_file_layout.h"
#include "document/record_types.h"

#include <cstddef>

namespace fer {

QString DistribMarkPrefix(const QString& distribName, const QString& prefix, uint8_t prefixFormat)
{
    // The digits take at least 2 of the 25 characters. With prefixFormat 3 and a prefix of 2
    // characters, room is 22, so a name of 30 is cut to 20, while a name of 5 stays whole and
    // gives 7 characters.
    const int room = 25 - std::max<int>(2, prefixFormat);
    QString name = distribName;
    while (!name.isEmpty() && name.size() + prefix.size() > room)
        name.chop(1);
    return (name + prefix).left(room);
}

namespace {

enum class TMark { Cable, Recept };

QString MarkOf(const TRecCir& rec, TMark kind)
{
    return kind == TMark::Cable ? rec.DataSais.RepereCable.text() : rec.CtrlX2.RepRecept.text();
}

// The mark of the list's item `index`, read alone from the working copy (an
// item the list cannot read is read whole, which says why).
template <typename F>
QString StoredMark(TProjectDocument& doc, TListCircuits& list, int index, TMark kind, size_t offset)
{
    const TIdx* item = list.GetIdx(index);
    // A position inside the fixed part of the file cannot be that of a circuit record, so such an
    // item goes through GetItems instead of a direct read.
    if (!item || item->IdxSeek < kFixedPartSize) {
        TRecCir rec{};
        list.GetItems(index, rec);
        return MarkOf(rec, kind);
    }
    // F must be the exact type of the field at `offset`, since its size is the number of bytes
    // read; the stored record is taken to have the layout TRecCir has in memory.
    F mark{};
    doc.ReadAff(&mark, int32_t(sizeof mark), item->IdxSeek + int32_t(offset));
    return mark.text();
}

QString StoredMark(TProjectDocument& doc, TListCircuits& list, int index, TMark kind)
{
    // The type and the offset passed here have to name the same field; change them together.
    if (kind == TMark::Cable)
        return StoredMark<decltype(TRecCir{}.DataSais.RepereCable)>(doc, list, index, kind,
                                                                   offsetof(TRecCir, DataSais.RepereCable));
    return StoredMark<decltype(TRecCir{}.CtrlX2.RepRecept)>(doc, list, index, kind, offsetof(TRecCir, CtrlX2.RepRecept));
}

void MajRepere(TProjectDocument& doc, bool global, TMark kind)
{
    TListCircuits& circuits = doc.Circuits();
    TAutoName* reg = kind == TMark::Cable ? circuits.UsedNumbersRepCable() : circuits.UsedNumbersRepRecept();
    if (!reg)
        return;
    // Emptied before refilling, so marks that no circuit bears any more do not stay reserved.
    reg->Clear();
    const bool withAsso = kind == TMark::Cable;
    TRecCir rec{};
    // The global rebuild leaves the register's name prefix as it was; the local one further down
    // sets it.
    if (global) {
        // Every circuit's mark, without the rest of its record.
        for (int i = 1; i <= circuits.Count(); ++i)
            reg->SetUniqueName(StoredMark(doc, circuits, i, kind), true);
        if (withAsso)
            for (int i = 1; i <= doc.CircuitsAsso().Count(); ++i)
                reg->SetUniqueName(StoredMark(doc, doc.CircuitsAsso(), i, kind), true);
        return;
    }
    const QString distrib = doc.FCurDistrib.FName;
    const TOptPrefixEquip opt = doc.FOptGen.OptPrefix.PrefixEquip;
    const QString prefix = kind == TMark::Cable ? opt.PrefixCable.text() : opt.PrefixRecept.text();
    reg->SetNamePrefix(DistribMarkPrefix(distrib, prefix, doc.FOptGen.OptPrefix.PrefixBase.PrefixFormat));
    const std::vector<int32_t>& rows = doc.FCurDistrib.FPCirDist;
    // Slot 0 of the row table is skipped; the other slots hold numbers in the circuit list, not
    // positions on the board.
    for (size_t i = 1; i < rows.size(); ++i) {
        const TIdx* item = circuits.GetIdx(rows[i]);
        if (!item || item->Repere.text().isEmpty())
            continue;
        circuits.GetItems(rows[i], rec);
        reg->SetUniqueName(MarkOf(rec, kind), true);
    }
    if (!withAsso)
        return;
    TListCircuits& asso = doc.CircuitsAsso();
    for (int i = 1; i <= asso.Count(); ++i) {
        const TIdx* item = asso.GetIdx(i);
        // Associated circuits are not in the row table, so their whole list is scanned and matched
        // on the name of the board.
        if (!item || !SameRef(item->Cir.TabAmont, distrib))
            continue;
        asso.GetItems(i, rec);
        reg->SetUniqueName(MarkOf(rec, kind), true);
    }
}

} // namespace

void MajRepereCable(TProjectDocument& doc, bool global) { MajRepere(doc, global, TMark::Cable); }

void MajRepereRecept(TProjectDocument& doc, bool global) { MajRepere(doc, global, TMark::Recept); }

TContenu GetGenSrcCtn(const TProjectDocument& doc)
{
    // TypeDist tells which of the two records in DonDist is to be read. A neutral of 2 gives
    // tc3PNT; 0 and 3 fall to the default, so an unset neutral still yields tc3PPEN.
    const uint8_t neutre = doc.CurTabIdx().TypeDist == kRecKan ? doc.DonDist.Kan.KanData.KanNeutre
                                                                : doc.DonDist.Tab.TabData.TabNeutre;
    switch (neutre) {
    case 1:
        return TContenu::tc3P;
    case 2:
        return TContenu::tc3PNT;
    case 4:
        return TContenu::tc3PN;
    default:
        return TContenu::tc3PPEN;
    }
}

TContenu GetTabCtn(TProjectDocument& doc)
{
    const bool kan = doc.CurTabIdx().TypeDist == kRecKan;
    const uint8_t mode = kan ? doc.DonDist.Kan.HorsData.ModeKan : doc.DonDist.Tab.HorsData.ModeTab;
    if (mode == 3)
        return TContenu::tcNeant;
    TRecCir feeder{};
    const QString n = kan ? doc.DonDist.Kan.KanData.CircAmontKan.text() : doc.DonDist.Tab.TabData.CircAmontN.text();
    // For trunking the backup name stays empty, so the second test below fails without a read.
    const QString s = kan ? QString() : doc.DonDist.Tab.TabData.CircAmontS.text();
    if ((!n.isEmpty() && doc.LitCir(n, feeder)) || (!s.isEmpty() && doc.LitCir(s, feeder)))
        return feeder.DataSais.CabContenu;
    return TContenu::tcNeant;
}

} // namespace fer
