/*
 * Answers what the symbol-line host interface asks, mostly from the project document held by
 * reference, which must therefore outlive this object. Circuit and board lookups by name report
 * failure as false, while a missing supply reads as 0 or null, so callers need no document checks
 * of their own. Nothing is cached between calls. The style reprise and the distribution form are
 * refused with false.
 */
#include "projectwindow/symbol_line_services.h"

#include "calcrules/overload_position.h"
#include "calculation/c_amont.h"
#include "circuits/list_circuits.h"
#include "circuits/style_names.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "records/tt_rec.h"

#include <QApplication>

namespace fer {

int TProjectSymbolLineServices::NbNiveauJdb(const QString& jdbAmont) { return m_doc.Circuits().NbNiveauJdb(jdbAmont); }

bool TProjectSymbolLineServices::LitCirByMark(const QString& mark, TRecCir& rec)
{
    return !mark.isEmpty() && m_doc.LitCir(mark, rec);
}

bool TProjectSymbolLineServices::LitBoard(const QString& name, TTRec& rec)
{
    // Cleared first, so an empty name hands back a blank record and not the caller's old one. The
    // type test follows the read: a record of type 27 is refused although it has been looked up.
    rec = TTRec{};
    return !name.isEmpty() && m_doc.LitTabKan(name, rec) && rec.DebR.tRec != 27;
}

uint8_t TProjectSymbolLineServices::SchemaAmont() { return m_doc.Amont() ? m_doc.Amont()->FSchemaA : 0; }

uint8_t TProjectSymbolLineServices::NatSourceNormale()
{
    return m_doc.SourceNormale() ? m_doc.SourceNormale()->FData.NatSource : 0;
}

uint8_t TProjectSymbolLineServices::NeutreDistribution(const QString& name)
{
    TTRec rec{};
    if (name.isEmpty() || !m_doc.LitTabKan(name, rec))
        return 0;
    // Type 27 keeps its neutral in the Kan part of the record, other types in the Tab part.
    return rec.DebR.tRec == 27 ? rec.Kan.KanData.KanNeutre : rec.Tab.TabData.TabNeutre;
}

void TProjectSymbolLineServices::PositionsThermiquesExclues(TRecCir& rec, std::set<uint8_t>& excluded)
{
    std::bitset<256> bits;
    PositionsThermiquesPossibles(m_doc, rec, bits);
    excluded.clear();
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int p = 0; p < 256; ++p)
        if (bits.test(size_t(p)))
            excluded.insert(uint8_t(p));
}

QString TProjectSymbolLineServices::StyleStdOfKind(uint8_t kind) { return BuiltInStyleName(kind, false); }

bool TProjectSymbolLineServices::RepriseStyle(const QString&, TRecCir&, bool& keepsNothing)
{
    keepsNothing = false;
    return false;
}

bool TProjectSymbolLineServices::AskYesNo(const QString& question)
{
    return MessageDlgEx(question, mtConfirmation, mbYes | mbNo, 0) == mrYes;
}

void TProjectSymbolLineServices::EditCircuit(TRecCir& rec)
{
    const int no = m_doc.Circuits().IndexOf(rec.DataSais.RepCir.text());
    // The record is read again only after SaisCir is set and returns true; otherwise rec keeps the
    // caller's values.
    if (no > 0 && m_doc.SaisCir && m_doc.SaisCir(no))
        m_doc.LitCir(no, rec);
}

void TProjectSymbolLineServices::EcritCircuit(const TRecCir& rec)
{
    m_doc.EcritCir(rec.DataSais.RepCir.text(), rec, nullptr);
}

bool TProjectSymbolLineServices::EditDistribution(TTRec&) { return false; }

void TProjectSymbolLineServices::Beep() { QApplication::beep(); }

bool TProjectSymbolLineServices::TabIsTGBTN(const QString& board) { return m_doc.TabIsTGBTN(board); }

bool TProjectSymbolLineServices::TabIsTGBTS(const QString& board) { return m_doc.TabIsTGBTS(board); }

TRecSource* TProjectSymbolLineServices::SourceRecord(bool normale)
{
    TSourceData* s = normale ? m_doc.SourceNormale() : m_doc.SourceSecours();
    return s ? &s->FData : nullptr;
}

} // namespace fer
