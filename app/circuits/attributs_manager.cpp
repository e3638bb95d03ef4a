/*
 * Keeps the names, value lists and captions of a circuit's three attributes in step with its
 * receiver kind and with the values chosen. The kind gives a family, family and number give a
 * field name, and that name is looked up through the labels; the result goes out through the two
 * events. Construction reads no labels and sends nothing, so the manager's events are to be set
 * first and SetEvents called next to fill the attributes. The Traitement methods then replace the
 * plain names by variants that depend on earlier values.
 */
#include "circuits/attributs_manager.h"

#include "catalogues/print_module.h"

#include <exception>

namespace fer {

// The lambdas hold their own copy of the table name, as they outlive this call.
TAttributLabels ProgramAttributLabels()
{
    const QString table = QStringLiteral("WRK");
    TAttributLabels labels;
    labels.List = [table](const QString& field) { return OrvoPickList(table, field); };
    labels.Caption = [table](const QString& field) { return OrvoFieldLabel(table, field); };
    return labels;
}

// ---- one attribute

TUnAttribut::TUnAttribut(TAttributsManager& owner, int id) : Owner(owner), AttrID(id) {}

// A label function that is not set gives an empty list or caption, since calling an empty
// std::function would throw.
void TUnAttribut::Reload()
{
    if (NameAttr.isEmpty())
        return;
    const TAttributLabels& labels = Owner.Labels();
    ListAttr = labels.List ? labels.List(NameAttr) : QStringList();
    Caption = labels.Caption ? labels.Caption(NameAttr) : QString();
}

// Family "MotorAttr" and number 2 give "MotorAttr2". Unlike SetAttrName, this reads and sends
// again even when the name is unchanged.
void TUnAttribut::UpdateAttribut()
{
    if (Owner.Famille().isEmpty())
        return;
    NameAttr = Owner.Famille() + QString::number(AttrID);
    Reload();
    RefreshAttribut();
}

void TUnAttribut::RefreshAttribut()
{
    DoAttributVisible();
    DoAttributListe();
}

void TUnAttribut::SetAttrName(const QString& name)
{
    // An unchanged name sends no event, so a form that needs them again must call RefreshAttribut.
    if (name.compare(NameAttr, Qt::CaseInsensitive) == 0)
        return;
    NameAttr = name;
    Reload();
    RefreshAttribut();
}

void TUnAttribut::DoAttributVisible()
{
    if (FOnAttributVisible)
        FOnAttributVisible(*this, ListAttr.size() > 1);
}

void TUnAttribut::DoAttributListe()
{
    if (FOnAttributListe)
        FOnAttributListe(*this, Caption, ListAttr.join(QLatin1Char('\n')));
}

// ---- the manager

TAttributsManager::TAttributsManager(int typeRecepteur, TAttributLabels labels) : FLabels(std::move(labels))
{
    FTypeRecepteur = typeRecepteur;
    // A kind outside 1-11 leaves the family empty here, and UpdateAttribut then does nothing until
    // a known kind is set.
    SetFamille(typeRecepteur);
    for (int id = 1; id <= 3; ++id)
        FAttributs[size_t(id - 1)] = std::make_unique<TUnAttribut>(*this, id);
}

QString TAttributsManager::FamilleOf(int typeRecepteur)
{
    static const char* const kFamilles[] = {"MotorAttr", "SocketAttr", "LightAttr", "HeatAttr",
                                            "MiscAttr",  "BoardAttr",  "BusTSysAttr", "CapaAttr",
                                            "TransfoAttr", "SBusAttr", "InternAttr"};
    if (typeRecepteur < 1 || typeRecepteur > 11)
        return {};
    // Kinds count from 1 and the table from 0: kind 3 gives "LightAttr".
    return QLatin1String(kFamilles[typeRecepteur - 1]);
}

void TAttributsManager::SetFamille(int typeRecepteur)
{
    // Another kind keeps the family it had.
    if (const QString famille = FamilleOf(typeRecepteur); !famille.isEmpty())
        FName = famille;
}

void TAttributsManager::SetEvents()
{
    // The attributes receive copies of the events, so a handler assigned to the manager later
    // reaches them only through another call.
    for (auto& a : FAttributs) {
        a->FOnAttributVisible = FOnAttributVisible;
        a->FOnAttributListe = FOnAttributListe;
        a->UpdateAttribut();
    }
}

// Any variant names are dropped for the plain ones. With an unknown kind such as 12 the kind is
// stored but the names still come from the previous family.
void TAttributsManager::ChangeTypeRecepteur(int value)
{
    if (value == FTypeRecepteur)
        return;
    FTypeRecepteur = value;
    SetFamille(value);
    for (auto& a : FAttributs)
        a->UpdateAttribut();
}

// Naming comes first because it may send the attribute's own visibility event, based on its list
// size; `visible` is called last so that the rule's answer prevails.
void TAttributsManager::Regle(int id, const QString& name, bool shown, const TAttributVisibleEvent& visible)
{
    TUnAttribut& a = Attribut(id);
    if (name.isEmpty())
        a.UpdateAttribut();
    else
        a.SetAttrName(name);
    if (visible)
        visible(a, shown);
}

// Values 3 and 2 give "MotorAttr2a" and "MotorAttr3a", both shown. With value1 at 6, attribute 2
// becomes "MotorAttr2b" and attribute 3 is hidden. Above 6, attribute 2 takes its plain name but
// still shows; only 0 hides it.
void TAttributsManager::TraitementCircuitsMoteursAttr1(int value1, int value2, const TAttributVisibleEvent& visible)
{
    const QString name = value1 >= 1 && value1 <= 5 ? QStringLiteral("MotorAttr2a")
                         : value1 == 6               ? QStringLiteral("MotorAttr2b")
                                                     : QString();
    Regle(2, name, value1 != 0, visible);
    TraitementCircuitsMoteursAttr2(value1, value2, visible);
}

void TAttributsManager::TraitementCircuitsMoteursAttr2(int value1, int value2, const TAttributVisibleEvent& visible)
{
    const bool shown = value1 >= 1 && value1 <= 5 && value2 != 0;
    Regle(3, shown ? QStringLiteral("MotorAttr3a") : QString(), shown, visible);
}

// A value outside 1-7 gives the plain name, which still shows unless the value is 0.
void TAttributsManager::TraitementCircuitsEclairage(int value, const TAttributVisibleEvent& visible)
{
    const QString name = value >= 1 && value <= 4 ? QStringLiteral("LightAttr2a")
                         : value >= 5 && value <= 7 ? QStringLiteral("LightAttr2b")
                                                    : QString();
    Regle(2, name, value != 0, visible);
}

void TAttributsManager::TraitementCircuitsDivers(int value, const TAttributVisibleEvent& visible)
{
    const QString name = value == 1 ? QStringLiteral("MiscAttr2a") : value == 6 ? QStringLiteral("MiscAttr2b") : QString();
    Regle(2, name, value == 1 || value == 6, visible);
}

// Only visibility changes here; the name, list and caption stay as they were.
void TAttributsManager::TraitementVariateur(int value, const TAttributVisibleEvent& visible)
{
    TUnAttribut& a = Attribut(2);
    if (visible)
        visible(a, value == 1);
}

// Attribute 3 is hidden but keeps its name. Attribute 2 has no forced visibility: its own event
// decides by list size, and is sent only if the name changes.
void TAttributsManager::TraitementConvertisseur(const TAttributVisibleEvent& visible)
{
    if (visible)
        visible(Attribut(3), false);
    Attribut(2).SetAttrName(QStringLiteral("InternAttr2a"));
}

void TAttributsManager::TraitementMesure(const TAttributVisibleEvent& visible)
{
    if (visible)
        visible(Attribut(3), false);
    Attribut(2).SetAttrName(QStringLiteral("InternAttr2b"));
}

void TAttributsManager::TraitementGestChauffage(const TAttributVisibleEvent& visible)
{
    if (visible)
        visible(Attribut(3), false);
    Attribut(2).SetAttrName(QStringLiteral("InternAttr2c"));
}

// Attribute 3 follows value2: 2 gives "InternAuxCdeAttr3b", while 0 or 4 gives the plain name,
// hidden. The table is indexed only when `shown` has confirmed the range.
void TAttributsManager::TraitementAuxCde(int value2, const TAttributVisibleEvent& visible)
{
    Attribut(2).SetAttrName(QStringLiteral("InternAttr2d"));
    static const char* const kNames[] = {"InternAuxCdeAttr3a", "InternAuxCdeAttr3b", "InternAuxCdeAttr3c"};
    const bool shown = value2 >= 1 && value2 <= 3;
    Regle(3, shown ? QString::fromLatin1(kNames[value2 - 1]) : QString(), shown, visible);
}

} // namespace fer
