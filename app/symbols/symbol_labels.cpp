/*
 * Holds the French words for a symbol's function, kind and complement as "|"-separated literals,
 * and looks one up by its number. A word's place in its literal is its value, so new words belong
 * at the end of a list: one put in the middle would relabel the values after it. The list
 * functions choose a literal with a switch, and the single-label functions index into that list
 * and answer an empty text when the number is outside it.
 */
#include "symbols/symbol_labels.h"

namespace fer {

namespace {

// Empty parts are kept, and the lists that open with "|" rely on it: their first line is blank, so
// value 1 has no word and the first word belongs to value 2.
QStringList Split(const char* text) { return QString::fromUtf8(text).split(QLatin1Char('|')); }

// The range is tested before at(), which requires a valid index. 0, a negative number and an empty
// list all end in an empty text.
QString Line(const QStringList& list, int oneBased)
{
    return oneBased > 0 && oneBased <= list.size() ? list.at(oneBased - 1) : QString();
}

} // namespace

const QStringList& SymbolFunctionLabels()
{
    // Split once, at the first call; the reference handed out stays valid until the program ends.
    // The kind and complement lists are built anew at each call.
    static const QStringList labels =
        Split("Connexion|Protection|Contenu|Récepteur|Divers|Accessoire protection/commande|Source|Commande");
    return labels;
}

// Kind 3 of function 1 is the third word, "Disjoncteur Courbe C". Functions 2 and 7 have no case
// here and give an empty list.
QStringList SymbolKindLabels(int function)
{
    switch (function) {
    case 0: return Split("Non Supprimable|Supprimable");
    case 1:
        return Split("Disjoncteur|Disjoncteur Différentiel|Disjoncteur Courbe C|Disjoncteur Courbe C Différentiel|"
                     "Disjoncteur Courbe B|Disjoncteur Courbe B Différentiel|Disjoncteur Courbe D|"
                     "Disjoncteur Courbe D Différentiel|Disjoncteur Moteur|Disjoncteur Moteur Différentiel|Fusible g1|"
                     "Sectionneur Fusible gG/gR|Interrupteur Fusible gG/gR|Sectionneur Fusible aM/aR|"
                     "Interrupteur Fusible aM/aR|Interrupteur|Interrupteur Différentiel|Sectionneur|"
                     "Contacteur de puissance|Interrupteur Sectionneur|Interrupteur Sectionneur Différentiel|"
                     "Contacteur Heures Creuses|Contacteur Arret d'Urgence|Contacteur-Délesteur|"
                     "Contacteur Gestion de chauffage|Inter horaire|Inter crépusculaire|Minuterie|Télérupteur|"
                     "Télévariateur|Variateur de lumière|Démarreur progressif|Démarreur|Contacteur statique|Variateur");
    case 3:
        return Split("Moteur|PC|Eclairage|Chauffage|Divers|Tableau|Cana.Pref.|Condensateur|Transformateur|Tout");
    // The blank first line makes kind 2 "Convertisseur" and kind 3 "Mesure"; the kind cases for
    // function 4 in SymbolComplementLabels count the same way.
    case 4: return Split("|Convertisseur|Mesure|Gestion chauffage|Auxiliaire de cde et signalisation|Démarreur");
    case 5:
        return Split("Relais de surcharge|Magnétique|Magnétothermique|Différentiel|Magnétothermique + Diff.|"
                     "Magnétique + Diff.|Electronique LR + CR|Electronique sans thermique|Electronique + Diff|"
                     "Relais surveillance de courant|Limiteur|Bobine de protection-cde|Bobine de relais|"
                     "Contacts de relais|Contacteur statique|Démarreur progressif");
    case 6:
        return Split("Transfo|Groupe|Tableau par Ik|Tableau par R et X|Tarif Vert|Branchement à puissance surveillée|"
                     "Tarif Bleu|Batterie-Accus|Arrivée|Arrivée Onduleur");
    default: return {};
    }
}

// The cases on `kind` are positions in the list SymbolKindLabels gives for the same function, so
// the two must change together: for function 3, kind 5 is "Divers", 6 "Tableau" and 9
// "Transformateur".
QStringList SymbolComplementLabels(int function, int kind)
{
    switch (function) {
    case 0: return Split("Continuité Simple|Continuité Double");
    case 1: return Split("Normal|Débrochable|Motorisé|Débrochable Motorisé|Contacteur");
    case 3:
        switch (kind) {
        case 5:
            return Split("Aboutissant|Tenant|Parafoudre|Parasurtenseur|Transfo de sonnerie|Transfo de sécurité|"
                         "Télécommande BAES|Alimentation|Auxiliaires|Redresseur|ASI Réseau 1|Borne IRVE");
        case 6: return Split("Aboutissant|Tenant|Grille|ASI|Boîte de raccordement");
        case 9:
            return Split("Aboutissant Transfo|Tenant Transfo|Aboutissant Auto transfo|Tenant Auto transfo|"
                         "Aboutissant Changement SLT|Tenant Changement SLT");
        // Other kinds of function 3, 0 included, share this pair, whereas an unlisted kind of
        // function 4 has no complements.
        default: return Split("Aboutissant|Tenant");
        }
    case 4:
        switch (kind) {
        case 2: return Split("|Redresseur|Onduleur|Batterie|Contacteur statique|Variateur");
        case 3:
            return Split("|Ampèremètre|Voltmètre|Fréquencemètre|Wattmètre|Centrale de mesure|Compteur d'énergie|"
                         "Compteur d'implulsions|Compteur horaire|CPI|Tore|Transformateurs d'Intensite (TC)|"
                         "Compteur d'énergie + TC");
        case 4:
            return Split("|Thermostat|Thermostat programmable|Régulateur|Gestionnaire d'énergie|Temporisateur|"
                         "Délesteur|Contacteur-délesteur|Indicateur de consommation");
        case 5: return Split("|Voyant|Bouton-poussoir|Sonnerie|Ronfleur|Avertisseur sonore|Commutateur|BAES");
        case 6: return Split("|Electronique");
        default: return {};
        }
    case 5:
        return Split("|Déclencheur de protection-cde|Auxiliaire de protection-cde|Accessoire de protection-cde|"
                     "Relais indépendant");
    case 6: return kind == 1 ? Split("Transfo|Auto Transfo") : QStringList();
    default: return {};
    }
}

QString SymbolFunctionLabel(int function)
{
    // Functions count from 0, unlike kinds and complements, so 0 is a real value here
    // ("Connexion") and Line() would be off by one.
    const QStringList& labels = SymbolFunctionLabels();
    return function >= 0 && function < labels.size() ? labels.at(function) : QString();
}

QString SymbolKindLabel(int function, int kind) { return Line(SymbolKindLabels(function), kind); }

QString SymbolComplementLabel(int function, int kind, int complement)
{
    // For function 4, kind 2, complement 2 the list is "|Redresseur|..." and its second line gives
    // "Redresseur".
    return Line(SymbolComplementLabels(function, kind), complement);
}

} // namespace fer
