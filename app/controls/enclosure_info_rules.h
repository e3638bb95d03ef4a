#pragma once
// The dependency rules of the enclosure manufacturing sheet: which editors
// are locked by the values of others, the locked fields emptied while the
// row is being edited, and the "Indifférent" boxes that exclude the other
// choices of their group.
#include <QString>

namespace platform {
class TDataSet;
}

namespace fer {

struct TArmoireLocks {
    bool MarqueAppAutre = false;
    bool Dimensions = false;       // H, L, P
    bool BorniersPosition = false;
    bool Reperages = false;        // Fils, Matériel, Départs
    bool Charniere = false;        // the hinge and the lock combos
    bool SerrureAutre = false;
    bool Socle = false;
    bool CouleurDepart = false;
    bool IndiceAutre = false;
};

class TInfosArmoireRules {
public:
    // `serviceItems`: the number of entries of the service-index list (its
    // last one unlocks the free text); `makeItems` likewise for the makes.
    TInfosArmoireRules(int serviceItems, int makeItems) : FServiceItems(serviceItems), FMakeItems(makeItems) {}

    // The locks the current row's values give.
    TArmoireLocks Locks(const platform::TDataSet& ds) const;
    // The locked fields emptied (Socle set to false) when the row is being
    // edited; a row only shown keeps its values.
    void ClearLocked(platform::TDataSet& ds, const TArmoireLocks& locks) const;
    // A user change of one of the exclusive boxes (`field`, now `checked`):
    // a choice unchecks its group's "Indifférent", "Indifférent" unchecks the
    // choices. Returns whether a field was changed.
    static bool Exclusive(platform::TDataSet& ds, const QString& field, bool checked);
    // The IP and IK indices as shown: left-aligned on two characters.
    static QString IndexText(int value);

private:
    int FServiceItems;
    int FMakeItems;
};

} // namespace fer
