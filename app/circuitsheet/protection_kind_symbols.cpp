#include "circuitsheet/protection_kind_symbols.h"

#include "document/project_document.h"
#include "records/rec_cir.h"
#include "symbols/base_dao.h"
#include "symbols/protection_tables.h"
#include "symbols/symbols.h"

namespace fer {

bool SymbolLineBuilt(const TRecCir& rec) { return TSymbolLine::From(rec.DataUnif.Symboles) != TSymbolLine{}; }

void SymbolesApresProtBase(TProjectDocument& doc, TRecCir& rec, uint8_t oldProtBase, uint8_t oldProtUC)
{
    TBaseDAO* dao = doc.Dao();
    if (!dao)
        return;
    const uint8_t kind = rec.DataSais.ProtBase;
    const bool built = SymbolLineBuilt(rec);
    dao->ReplaceSymbolProt(oldProtBase, oldProtUC, rec);
    // The second device follows the new kind's block, on a line never built
    // as on any other; the line itself is left to its builder.
    const TSymbolLine line = TSymbolLine::From(rec.DataUnif.Symboles);
    if (!built)
        TSymbolLine{}.To(rec.DataUnif.Symboles);
    TProt3 prot3;
    dao->GetProt3LineApp2(prot3, line, kind, rec.DataSais.ProtUC);
    TAppareil2Data a2 = rec.Appareil2Data;
    if (kind == 13) {
        // A contactor: a second device when two of its three entries are one.
        a2.Appareil2Present = CountProt3Code19(prot3) == 2;
        if (!a2.Appareil2Present)
            a2.TypeAppareil2 = 22;
    } else {
        a2.Appareil2Present = dao->Appareil2ExisteManu(kind, line) > 0;
        if (!a2.Appareil2Present || kind == 6 || kind == 8 || kind == 9)
            a2.TypeAppareil2 = 19;
    }
    rec.Appareil2Data = a2;
}

void SymbolesApresProtUC(TProjectDocument& doc, TRecCir& rec, uint8_t oldProtUC)
{
    if (TBaseDAO* dao = doc.Dao(); dao && SymbolLineBuilt(rec))
        dao->ReplaceSymbolProt(rec.DataSais.ProtBase, oldProtUC, rec);
}

} // namespace fer
