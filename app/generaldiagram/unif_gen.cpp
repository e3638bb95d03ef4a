#include "generaldiagram/unif_gen.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "controls/fspread8.h"
#include "controls/grid_rows.h"
#include "document/project_document.h"

namespace fer {

namespace {

void AddRows(const TAfrListItems& list, const QString& kind, std::vector<QStringList>& rows)
{
    for (int i = 1; i <= list.Count(); ++i)
        if (const TIdx* item = list.GetIdx(i))
            rows.push_back({item->Repere.text(), kind, item->Distrib.AmontN.text(), item->Distrib.AmontS.text()});
}

} // namespace

QStringList GeneralDiagramTitles()
{
    return {QStringLiteral("Repère"), QStringLiteral("Type"), QStringLiteral("Amont Normal"),
            QStringLiteral("Amont Secours")};
}

std::vector<QStringList> GeneralDiagramRows(TProjectDocument& doc)
{
    std::vector<QStringList> rows;
    AddRows(doc.Tableaux(), QStringLiteral("Tableau"), rows);
    AddRows(doc.KanaPrefs(), QStringLiteral("Canalisation"), rows);
    return rows;
}

TUnifGen::TUnifGen(TProjectDocument* owner) : TWorks(owner), UnifGenGrid(MakePanelGrid(QStringLiteral("UnifGenGrid")))
{}

void TUnifGen::FirstInit()
{
    MarkInitialised();
    UptoDate = false;
    ShowGridRows(*UnifGenGrid, GeneralDiagramTitles(), {});
}

void TUnifGen::UpdateUnifGen()
{
    if (!FCurAffaire || !m_initialised)
        return;
    Updating = true;
    try {
        ShowGridRows(*UnifGenGrid, GeneralDiagramTitles(), GeneralDiagramRows(*FCurAffaire));
    } catch (...) {
        Updating = false;
        throw;
    }
    Updating = false;
    UptoDate = true;
}

void TUnifGen::ActiveWork(bool actif)
{
    if (actif && !UptoDate)
        UpdateUnifGen();
}

void TUnifGen::FocusWork() { FocusGrid(UnifGenGrid); }

void TUnifGen::AfterChangeCurTab(const TCurDist& value) { FOldCurTab = value; }

} // namespace fer
