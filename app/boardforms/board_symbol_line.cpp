// The board form's symbol lines: the ten symbols of each supply's arrival
// column, read at opening from where the diagram keeps them (the source's
// record for a main board fed by a source, the board's own arrival data
// otherwise), rebuilt when the incoming device or its indirect-contact
// protection changes, and written back at OK when they changed.
#include "boardforms/board_form.h"

#include "boardforms/board_protection_rows.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/pseudo_circuits.h"
#include "symbols/base_dao.h"

namespace fer {

int TTabForm::ColonneArrivee(uint8_t type) const
{
    for (int c = 1; c <= 12; ++c)
        if ((DataTab.TypColArr.at(c) & 3) == type)
            return c;
    return 1;
}

bool TTabForm::LigneArrivee(bool backup, TRecCir& pseudo)
{
    pseudo = TRecCir{};
    const int col = ColonneArrivee(backup ? 3 : 1);
    return Tab2Cir(CurDoc, DataTab, pseudo, col, !backup);
}

void TTabForm::LitSymbolesTab()
{
    for (const bool backup : {false, true}) {
        TRecCir pseudo{};
        TSymbolLine& line = backup ? FSymbolesTabS : FSymbolesTabN;
        if (LigneArrivee(backup, pseudo))
            line = TSymbolLine::From(pseudo.DataUnif.Symboles);
        else
            line = TSymbolLine::From((backup ? DataTab.DataUnifS : DataTab.DataUnifN).Symboles);
        if (TBaseDAO* dao = CurDoc.Dao()) {
            const TProtSide s = GetProtSide(DataTab, backup);
            (backup ? FProt3S : FProt3N) = TProt3{};
            dao->GetProt3LineApp2(backup ? FProt3S : FProt3N, line, s.ProtTab, s.ProtUC);
        }
    }
    FSymbolesModifies = {false, false};
}

void TTabForm::RemplaceSymboleProtTab(bool backup)
{
    TBaseDAO* dao = CurDoc.Dao();
    if (!dao)
        return;
    TRecCir pseudo{};
    if (!LigneArrivee(backup, pseudo))
        return;
    // The column's device as the form now holds it, on the line kept here.
    const TProtSide s = GetProtSide(DataTab, backup);
    TSymbolLine& line = backup ? FSymbolesTabS : FSymbolesTabN;
    line.To(pseudo.DataUnif.Symboles);
    pseudo.DataSais.ProtBase = s.ProtTab;
    pseudo.DataSais.ProtUC = s.ProtUC;
    dao->ReplaceSymbolProt(FOldProtBase, FOldProtUC, pseudo);
    const TSymbolLine rebuilt = TSymbolLine::From(pseudo.DataUnif.Symboles);
    if (rebuilt != line) {
        line = rebuilt;
        FSymbolesModifies[backup ? 1 : 0] = true;
    }
    TProt3& prot3 = backup ? FProt3S : FProt3N;
    prot3 = TProt3{};
    dao->GetProt3LineApp2(prot3, line, s.ProtTab, s.ProtUC);
    InitImagesSymboles();
}

void TTabForm::EcritSymbolesTab()
{
    const QString mark = FInitalRepereTab.trimmed();
    for (const bool backup : {false, true}) {
        // Only a side whose device changed here.
        if (!FSymbolesModifies[backup ? 1 : 0])
            continue;
        const TSymbolLine& line = backup ? FSymbolesTabS : FSymbolesTabN;
        const bool mainBoard = backup ? CurDoc.TabIsTGBTS(mark) : CurDoc.TabIsTGBTN(mark);
        TSourceData* source = backup ? CurDoc.SourceSecours() : CurDoc.SourceNormale();
        if (mainBoard && source) {
            // The main board's arrival is the source's column: its place
            // among the columns of its side.
            const int col = ColonneArrivee(backup ? 3 : 1);
            const auto side = [&](int c) {
                const uint8_t t = DataTab.TypColArr.at(c);
                return (t & 8) ? 0 : (t & 3);
            };
            int k = col;
            for (int c = 1; c < col; ++c)
                if (side(c) != side(col))
                    --k;
            if (k < 1 || k > 6)
                continue;
            TCirDataUnif& unif = source->FData.DataUnif[k - 1];
            if (TSymbolLine::From(unif.Symboles) == line)
                continue;
            line.To(unif.Symboles);
            CurDoc.EcritSource(!backup);
        } else {
            line.To((backup ? DataTab.DataUnifS : DataTab.DataUnifN).Symboles);
        }
    }
}

} // namespace fer
