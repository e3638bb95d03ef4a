// The layouts of the circuit sheet's data grids, chosen in the sheet's
// pop-up menu "Tableaux de données": the complementary data, its results and
// the compliance grids on one column or two, their row headers sized for the
// screen's resolution.
#include "circuitsheet/circuit_form.h"

#include <QAction>
#include <QActionGroup>
#include <QTreeWidget>

namespace fer {

void TCirForm::BuildTableauxDonnees()
{
    auto* groupe = new QActionGroup(this);
    Table1Col = new QAction(QStringLiteral("Sur une colonne"), groupe);
    Table1Col->setObjectName(QStringLiteral("Table1Col"));
    Table2Col = new QAction(QStringLiteral("Sur deux colonnes"), groupe);
    Table2Col->setObjectName(QStringLiteral("Table2Col"));
    for (QAction* a : {Table1Col, Table2Col})
        a->setCheckable(true);
    connect(Table1Col, &QAction::triggered, this, &TCirForm::ActTableau1ColExecute);
    connect(Table2Col, &QAction::triggered, this, &TCirForm::ActTableau2ColExecute);
}

void TCirForm::ActTableau1ColExecute() { AppliqueDispositionTableaux(TDispositionTableaux::UneColonne); }

void TCirForm::ActTableau2ColExecute() { AppliqueDispositionTableaux(TDispositionTableaux::DeuxColonnes); }

void TCirForm::AppliqueDispositionTableaux(TDispositionTableaux disposition)
{
    (disposition == TDispositionTableaux::UneColonne ? Table1Col : Table2Col)->setChecked(true);
    const int dpi = logicalDpiX();
    const std::pair<QTreeWidget*, TGrilleDonnees> grilles[] = {{dxInspCompEdit, TGrilleDonnees::Complementaires},
                                                                {dxInspCompl, TGrilleDonnees::Resultats}};
    for (const auto& [grille, quelle] : grilles) {
        if (!grille)
            continue;
        grille->setColumnWidth(0, LargeurEntetes(disposition, quelle, dpi));
        if (QTreeWidgetItem* courant = grille->currentItem())
            grille->scrollToItem(courant);
    }
}

} // namespace fer
