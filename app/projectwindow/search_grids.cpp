#include "projectwindow/search_grids.h"

#include "controls/fspread8.h"
#include "projectwindow/mdi_child.h"

namespace fer {

QStringList SearchGridTitles(TSearchGrid grid)
{
    switch (grid) {
    case TSearchGrid::Circuits:
        return {QStringLiteral("Repère"),
                QStringLiteral("Distribution amont"),
                QStringLiteral("Jeu de barres amont"),
                QStringLiteral("Type récepteur"),
                QStringLiteral("Etat"),
                QStringLiteral("Mode Normal/Secours"),
                QStringLiteral("Distribution aval"),
                QStringLiteral("Jeu de barres aval"),
                QStringLiteral("Indice de révision"),
                QStringLiteral("Désignation"),
                QStringLiteral("Longueur"),
                QStringLiteral("Cl. Conso."),
                QStringLiteral("Coef. Simult."),
                QStringLiteral("Ib(A)"),
                QStringLiteral("Lieu"),
                QStringLiteral("Harmoniques")};
    case TSearchGrid::Distributions:
        return {QStringLiteral("Repère"),      QStringLiteral("Etat"),
                QStringLiteral("Amont Normal"), QStringLiteral("Amont Secours"),
                QStringLiteral("Mode Normal/Secours"), QStringLiteral("Lieu"),
                QStringLiteral("Désignation"), QStringLiteral("Numéro de plan")};
    case TSearchGrid::Indices:
        return {QStringLiteral("Indice"), QStringLiteral("Date"),     QStringLiteral("Objet"),
                QStringLiteral("Dessiné"), QStringLiteral("Vérifié"), QStringLiteral("Approuvé")};
    case TSearchGrid::Library:
        return {QStringLiteral(" "),     QStringLiteral("ID"),         QStringLiteral("Type"),
                QStringLiteral("Genre"), QStringLiteral("Complément"), QStringLiteral("Commentaire")};
    }
    return {};
}

void SetUpSearchGrid(TCustomFSpread8& grid, const QStringList& titles)
{
    grid.SetMaxCols(int32_t(titles.size()));
    grid.SetMaxRows(0);
    for (int i = 0; i < titles.size(); ++i)
        grid.SetTitle(i + 1, titles[i]);
}

void CreateSearchGrids(TMDIChild& doc)
{
    auto make = [&doc](TCustomFSpread8*& field, TSearchGrid kind) {
        if (field)
            return;
        auto* grid = new TFSpread8(&doc);
        grid->hide();
        SetUpSearchGrid(*grid, SearchGridTitles(kind));
        field = grid;
    };
    make(doc.FSprFindCir, TSearchGrid::Circuits);
    make(doc.FSprFindDist, TSearchGrid::Distributions);
    make(doc.FSprFindIndice, TSearchGrid::Indices);
    make(doc.FSprFindBiblio, TSearchGrid::Library);
    make(doc.FSpreadBiblio, TSearchGrid::Library);
}

} // namespace fer
