/*
 * Searches the catalogue for cables that suit one circuit and copies a chosen row back into it.
 * PremiereRecherche comes first, since it builds the tabs; each later change of tab, poles or
 * family runs the same search again and replaces the rows. The searches work on a copy of the
 * circuit, but share the polarity held by the project and the catalogue, which the destructor puts
 * back.
 */
#include "circuitsheet/cable_list.h"

#include "catalogues/fer_cables.h"
#include "document/project_document.h"

namespace fer {

// The same contents give different tabs by polarity: tc3PNT gives phases, neutral and PE under
// UNIPOL, but cable and PE under TSEPAREE, and the single cable tab under MULTIPOL.
QStringList OngletsListeCables(TypPol polarite, TContenu contenu)
{
    const QString cable = QStringLiteral("Câble"), phases = QStringLiteral("Phases"),
                  neutre = QStringLiteral("Neutre"), pe = QStringLiteral("PE");
    using C = TContenu;
    auto in = [contenu](std::initializer_list<C> set) {
        for (C c : set)
            if (c == contenu)
                return true;
        return false;
    };
    switch (polarite) {
    case UNIPOL:
        if (in({C::tc3PT, C::tc3PPEN, C::tc2PT, C::tc1PT}))
            return {phases, pe};
        if (in({C::tc3PNT, C::tcPNT}))
            return {phases, neutre, pe};
        if (in({C::tc3PN, C::tcPN}))
            return {phases, neutre};
        return {phases};
    case TSEPAREE:
        if (in({C::tc3PT, C::tc2PT, C::tc1PT}))
            return {phases, pe};
        if (in({C::tc3PNT, C::tcPNT}))
            return {cable, pe};
        if (in({C::tc3PN, C::tcPN, C::tc3PPEN}))
            return {cable};
        return {phases};
    case MULTIPOL:
        break;
    }
    return {cable};
}

// Matches the tab's caption, so a caption changed in OngletsListeCables must change here too. Any
// other text, the empty one included, means 0.
uint8_t ConducteurDeLOnglet(const QString& onglet)
{
    if (onglet == QLatin1String("Neutre"))
        return 1;
    if (onglet == QLatin1String("PE"))
        return 2;
    return 0;
}

// Both polarities are saved before any search can alter them. The project and catalogue are held
// by reference and must outlive the model.
TCableListModel::TCableListModel(TProjectDocument& doc, TFerCables& cables, const TRecCir& rec)
    : Rec(rec)
    , FDoc(doc)
    , FCables(cables)
    , FPolariteProjet(doc.FRecCan.CabPol)
    , FPolariteCables(cables.CabPol())
{
}

TCableListModel::~TCableListModel()
{
    FDoc.FRecCan.CabPol = FPolariteProjet;
    FCables.SetCabPol(FPolariteCables);
}

void TCableListModel::Recherche(bool premApp)
{
    // Before the tabs exist, value() gives an empty string, hence the phase conductor for the
    // first search.
    const uint8_t conducteur = ConducteurDeLOnglet(FOnglets.value(FOnglet));
    FCables.FindAllCablesDispo(Rec, Query, uint8_t(FPoles), conducteur, premApp);
    FLigne = Query.eof() ? 0 : Query.recNo();
}

bool TCableListModel::PremiereRecherche()
{
    FPoles = plTous;
    FOnglet = 0;
    FOnglets.clear();
    Recherche(true);
    if (Query.rowCount() == 0)
        return false;
    // The tabs follow the polarity the search worked with; they are built once.
    FOnglets = OngletsListeCables(FDoc.FRecCan.CabPol, Rec.DataSais.CabContenu);
    return true;
}

void TCableListModel::SetOnglet(int index)
{
    // Covers the -1 a tab bar gives when it has no tab. The index already current is not refused,
    // so calling with it simply repeats the search.
    if (index < 0 || index >= FOnglets.size())
        return;
    FOnglet = index;
    Recherche(false);
}

void TCableListModel::SetPoles(TPoles poles)
{
    FPoles = poles;
    Recherche(false);
}

void TCableListModel::SetFamille(const QString& famille)
{
    Rec.DataSais.TypCable.setText(famille.left(30));
    Recherche(false);
}

QStringList TCableListModel::Familles() const
{
    return FCables.GetFamilles(Rec.DataSais.CabMode).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

bool TCableListModel::PolesVisible() const
{
    return Rec.DataSais.CabMode != TModePol::Cond_Isole;
}

QString TCableListModel::Caption() const
{
    return Rec.DataForc.NBCPH > 1 ? QStringLiteral("Liste des câbles") : QStringLiteral("Liste câbles");
}

bool TCableListModel::Prendre(int row, TRecCir& target)
{
    if (!OkEnabled() || row < 0 || row >= Query.rowCount())
        return false;
    // The cursor may stand anywhere after the grid was filled, so it is rewound and moved: row 3
    // takes three steps from the first. SetDatasSelect is handed the query standing on that row.
    Query.first();
    for (int i = 0; i < row; ++i)
        Query.next();
    target.IDCablePh.setText(Query.asString(QStringLiteral("IDFabricant")).left(50));
    FCables.SetDatasSelect(target, Query);
    return true;
}

} // namespace fer
