#include "boarddiagram/unif_tab.h"

#include "controls/fspread8.h"
#include "controls/grid_rows.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "records/rec_cir.h"

namespace fer {

TBoardDiagramColumns BoardDiagramColumns(TProjectDocument& doc)
{
    TBoardDiagramColumns out;
    QStringList designations, kinds;
    const std::vector<int32_t>& numbers = doc.CirDistrib();
    for (size_t i = 1; i < numbers.size(); ++i) {
        TRecCir c{};
        if (!doc.LitCir(numbers[i], c))
            continue;
        QString kind;
        if (!TypeRecName(c.DataSais.TypRecepteur, kind))
            kind = QString::number(c.DataSais.TypRecepteur);
        out.references << c.DataSais.RepCir.text();
        designations << c.DataSais.zDesiCir.text();
        kinds << kind;
    }
    if (!out.references.isEmpty())
        out.rows = {designations, kinds};
    return out;
}

TUnifTab::TUnifTab(TProjectDocument* owner) : TWorks(owner), UnifTabGrid(MakePanelGrid(QStringLiteral("UnifTabGrid")))
{}

void TUnifTab::FirstInit()
{
    MarkInitialised();
    m_uptoDate = false;
    ShowGridRows(*UnifTabGrid, {}, {});
}

void TUnifTab::SetModeFolio(bool value)
{
    if (FModeFolio == value)
        return;
    FModeFolio = value;
    m_uptoDate = false;
}

void TUnifTab::ActiveWork(bool actif)
{
    if (actif && FCurAffaire)
        AfterChangeCurTab(FCurAffaire->CurTabIdx());
}

void TUnifTab::FocusWork() { FocusGrid(UnifTabGrid); }

void TUnifTab::AfterChangeCurTab(const TCurDist& value)
{
    FOldCurTab = value;
    if (!FCurAffaire || !m_initialised)
        return;
    const TBoardDiagramColumns columns = BoardDiagramColumns(*FCurAffaire);
    ShowGridRows(*UnifTabGrid, columns.references, columns.rows);
    m_uptoDate = true;
}

int32_t TUnifTab::GetCurrentCir(int32_t num, TRecCir& recCir)
{
    if (!FCurAffaire)
        return 1;
    const int32_t col = num == 0 ? UnifTabGrid->ActiveCell().Col : num;
    const int32_t global = FCurAffaire->NoCirLoc2Gbl(col);
    return global > 0 && FCurAffaire->LitCir(global, recCir) ? 0 : 1;
}

} // namespace fer
