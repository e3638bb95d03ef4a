#pragma once
// The three attributes of a circuit (CirAttr1 to CirAttr3): for each one the
// list of values a form offers, its caption and whether it shows, by receiver
// kind and by the values of the attributes before it. The lists and captions
// are those of the fields of table "WRK" named after the attribute ("MotorAttr1",
// "MotorAttr2a" ...). No widget: the form is told through two events.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace fer {

class TAttributsManager;
class TUnAttribut;

// The form shows (or hides) the attribute.
using TAttributVisibleEvent = std::function<void(TUnAttribut& attribut, bool visible)>;
// The form takes the attribute's caption and values (one a line).
using TAttributListeEvent = std::function<void(TUnAttribut& attribut, const QString& caption, const QString& list)>;

// Where the lists and captions are read: the pick list and the label of a
// field of table "WRK" in the interface language.
struct TAttributLabels {
    std::function<QStringList(const QString& field)> List;
    std::function<QString(const QString& field)> Caption;
};
// The labels of the program's data module (none without it: empty lists).
TAttributLabels ProgramAttributLabels();

class TUnAttribut {
public:
    TUnAttribut(TAttributsManager& owner, int id);

    TAttributsManager& Owner;
    const int AttrID;
    QStringList ListAttr;
    QString NameAttr;
    QString Caption;
    TAttributVisibleEvent FOnAttributVisible;
    TAttributListeEvent FOnAttributListe;

    // The plain name (the family and the number) back, its list and caption
    // read again, both events sent; nothing without a family.
    void UpdateAttribut();
    // Both events sent again, nothing read.
    void RefreshAttribut();
    // Another name (letter case ignored): its list and caption read, both events sent.
    void SetAttrName(const QString& name);
    // Visible exactly when the list offers more than one value.
    void DoAttributVisible();
    void DoAttributListe();

private:
    void Reload();
};

class TAttributsManager {
public:
    TAttributsManager(int typeRecepteur, TAttributLabels labels = ProgramAttributLabels());

    // The family of a receiver kind ("MotorAttr" for 1 ...); empty outside 1-11.
    static QString FamilleOf(int typeRecepteur);

    TAttributVisibleEvent FOnAttributVisible;
    TAttributListeEvent FOnAttributListe;
    // The manager's events given to the three attributes, each then updated.
    void SetEvents();
    // Another receiver kind: its family, the three attributes updated.
    void ChangeTypeRecepteur(int value);
    int TypeRecepteur() const { return FTypeRecepteur; }
    const QString& Famille() const { return FName; }
    TUnAttribut& Attribut(int id) { return *FAttributs.at(size_t(id - 1)); }
    const TAttributLabels& Labels() const { return FLabels; }

    // The rules run when an attribute changes; `visible` is told which
    // attribute shows (none set: only the names change).
    void TraitementCircuitsMoteursAttr1(int value1, int value2, const TAttributVisibleEvent& visible);
    void TraitementCircuitsMoteursAttr2(int value1, int value2, const TAttributVisibleEvent& visible);
    void TraitementCircuitsEclairage(int value, const TAttributVisibleEvent& visible);
    void TraitementCircuitsDivers(int value, const TAttributVisibleEvent& visible);
    void TraitementVariateur(int value, const TAttributVisibleEvent& visible);
    void TraitementConvertisseur(const TAttributVisibleEvent& visible);
    void TraitementMesure(const TAttributVisibleEvent& visible);
    void TraitementGestChauffage(const TAttributVisibleEvent& visible);
    void TraitementAuxCde(int value2, const TAttributVisibleEvent& visible);

private:
    void SetFamille(int typeRecepteur);
    // Attribute `id` named `name` (empty: only updated), then shown or not.
    void Regle(int id, const QString& name, bool shown, const TAttributVisibleEvent& visible);

    TAttributLabels FLabels;
    QString FName;
    int FTypeRecepteur = 0;
    std::array<std::unique_ptr<TUnAttribut>, 3> FAttributs;
};

} // namespace fer
