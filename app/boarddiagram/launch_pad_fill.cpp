/*
 * Turns project styles and typical blocks into pad entries, makes user styles from dropped
 * circuits, and paints the symbols of a button. The two entry builders filter their source,
 * prepare the circuit records and pass each result at once to the caller's `add`, so nothing is
 * stored here between calls. The records go by reference and are either reused or destroyed
 * afterwards, so `add` must draw or copy them before it returns. The drawing reads the same
 * records back as columns of ten symbol numbers, where 0 stands for an empty cell.
 */
#include "boarddiagram/launch_pad_fill.h"

#include "circuits/style_service.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/typical_block_list.h"
#include "helpers/rec_array.h"
#include "records/style_record.h"
#include "records/tt_rec.h"
#include "symbols/base_dao.h"
#include "symbols/symbols.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

namespace fer {

namespace {

// Tells circuit records from the others an array may hold; the default symbols and the glyph
// columns both depend on this range.
bool IsCircuitRecord(const TTRec& rec) { return rec.DebR.tRec >= 1 && rec.DebR.tRec <= 12; }

} // namespace

QString PadHint(const QString& name, const QString& info)
{
    return info.isEmpty() ? name : name + QStringLiteral("\r\n") + info;
}

// A project without a normal source counts as not DC.
bool NormalSupplyIsDC(const TProjectDocument& doc)
{
    const TSourceData* source = doc.SourceNormale();
    return source && source->FData.NatSource == 8;
}

void StylePadEntries(TStyleDef& styles, bool dcSupply,
                     const std::function<void(const TPadEntry&, const TCirArray&)>& add)
{
    const std::set<uint8_t> mask = styles.GetStyleMasque(false);
    const int builtIn = slReceivers | slAssociated | slSupplies;
    QString list;
    int n = 0;
    try {
        // User styles are asked for on a non-DC supply only. If that listing throws, the built-in
        // styles are listed alone, so the pad still fills; a second exception goes to the caller.
        n = styles.ListeStyles(list, true, dcSupply ? builtIn : builtIn | slUser);
    } catch (const std::exception&) {
        n = styles.ListeStyles(list, true, builtIn);
    }
    if (n <= 0)
        return;
    TCirArray working;
    for (int no = 1; no <= n; ++no) {
        // The associated and supply styles make no circuit of their own here.
        if (no >= 11 && no <= 15)
            continue;
        auto style = std::make_unique<TStyle>();
        styles.GetStyle(no, *style, false);
        if (style->BaseStd == 0 || mask.count(style->BaseStd))
            continue;
        // One array serves all the styles: it is emptied and given a blank record 0, and `at`
        // starts again at 0, so no circuit of the previous style stays in it.
        working.Clear();
        working.SetItems(0, TTRec{});
        int at = 0;
        styles.InitCirWithStyle(TStyleValueSet(), *style, working, at, false, false);
        // A style without a drawing of its own shows the default symbols of its kind.
        for (int i = 0; i < working.Count(); ++i) {
            // `rec` is a copy, so the symbols built below reach the glyph only through the
            // SetItems that follows.
            TTRec rec = working.Items(i);
            if (IsCircuitRecord(rec) && std::all_of(std::begin(rec.Cir.DataUnif.Symboles),
                                                    std::end(rec.Cir.DataUnif.Symboles),
                                                    [](uint8_t id) { return id == 0; })) {
                // The project's library builds it (the program's may lack its symbols).
                TBaseDAO* dao = styles.CurDoc() ? styles.CurDoc()->Dao() : nullptr;
                QString removed;
                if (dao)
                    dao->BuildCir(rec.Cir, true, removed, true);
                else
                    styles.CreateSymbDef(rec.Cir.DataUnif.Symboles, *style);
                working.SetItems(i, rec);
            }
        }
        TPadEntry entry;
        entry.hint = PadHint(style->StyleName.text(), style->Info.text());
        entry.name = style->StyleIdent.text();
        add(entry, working);
    }
}

void BlockPadEntries(const TListSchmType& blocks, const std::set<uint8_t>& mask, bool dcSupply,
                     const std::function<bool(int number, TCirArray& records)>& read,
                     const std::function<void(const TPadEntry&, const TCirArray&)>& add)
{
    // With a mask of {4, 11} the set becomes {4, 13, 14, 15}: kind 11 stays on offer even when
    // masked.
    std::set<uint8_t> excluded = {13, 14, 15};
    for (const uint8_t k : mask)
        if (k != 11)
            excluded.insert(k);
    for (int no = 1; no <= blocks.Count(); ++no) {
        const TIdx* item = blocks.GetIdx(no);
        if (!item || excluded.count(item->Sch.TypeRecept1) || (dcSupply && !bool(item->Sch.DCAutorise)))
            continue;
        TCirArray records;
        // A read that throws, returns false or has no function set drops this block alone, and the
        // loop goes on.
        try {
            if (!read || !read(no, records))
                continue;
        } catch (const std::exception&) {
            continue;
        }
        TPadEntry entry;
        entry.hint = PadHint(item->Sch.Designation.text(), item->Sch.Info.text());
        // The number is the block's place in the file, not the button's on the pad: if block 2 of
        // 3 is left out, the entries carry 1 and 3.
        entry.index = no;
        entry.caption = item->Sch.Designation.text();
        entry.info = item->Sch.Info.text();
        add(entry, records);
    }
}

int StylesFromCircuits(TStyleDef& styles, const TCirArray& circuits,
                       const std::function<bool(TStyle& style, bool& defaultOptions)>& name)
{
    int made = 0;
    for (int i = 0; i < circuits.Count(); ++i) {
        // Works on a copy, so the names the user types do not alter the dropped circuits. Both the
        // record type and the receiver kind must lie in 1 to 10.
        TTRec rec = circuits.Items(i);
        const uint8_t kind = rec.Cir.DataSais.TypRecepteur;
        if (rec.DebR.tRec < 1 || rec.DebR.tRec > 10 || kind < 1 || kind > 10)
            continue;
        auto proposed = std::make_unique<TStyle>();
        // Zeroes the whole record, so fields not set below are 0 in the proposal; this needs
        // TStyle to remain a plain data record.
        std::memset(static_cast<void*>(proposed.get()), 0, sizeof(TStyle));
        proposed->BaseStd = kind;
        proposed->StyleName.setText(rec.Cir.DataSais.zDesiCir.text().left(36));
        proposed->StyleIdent.setText(rec.Cir.DataSais.Style.text());
        bool defaultOptions = false;
        if (!name || !name(*proposed, defaultOptions))
            continue;
        rec.Cir.DataSais.zDesiCir.setText(proposed->StyleName.text());
        rec.Cir.DataSais.Style.setText(proposed->StyleIdent.text());
        // The following record is passed whatever its type; the last circuit gets a blank one.
        const TTRec next = i + 1 < circuits.Count() ? circuits.Items(i + 1) : TTRec{};
        try {
            if (styles.CreateStyle(rec.Cir, next.Bytes, defaultOptions))
                ++made;
        } catch (const std::exception&) {
            // A style that cannot be written is not made; the others go on.
        }
    }
    return made;
}

void DrawPadGlyph(QImage& image, const QSize& glyph, const TCirArray* circuits, const TSymboles* library)
{
    if (!circuits || !library || library->Count() == 0)
        return;
    // A 48 by 160 glyph for three circuits gives cells 16 wide and 16 high. The max keeps the
    // division valid when no circuit is counted.
    const int h = glyph.height() / 10;
    const int w = glyph.width() / std::max(1, circuits->nbCirs());
    QPainter painter(&image);
    int left = 0;
    for (int i = 0; i < circuits->Count(); ++i) {
        const TTRec rec = circuits->Items(i);
        if (!IsCircuitRecord(rec))
            continue;
        for (int row = 0; row < 10; ++row) {
            const uint8_t id = rec.Cir.DataUnif.Symboles[row];
            if (id == 0)
                continue;
            // Each cell is widened by a pixel on every side, so neighbours overlap and lines join
            // without gaps. With 16-pixel cells, row 2 of the first column starts at (-1, 31) and
            // measures 18 by 18.
            const QRect cell(left - 1, row * h - 1, w + 2, h + 2);
            library->GetSymb(id).Draw(painter, cell, true, Qt::black);
        }
        // Advances for circuit records only, so other records leave no blank column.
        left += w;
    }
}

} // namespace fer
