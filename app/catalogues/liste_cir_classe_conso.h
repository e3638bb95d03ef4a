#pragma once
// The circuits of a board that share a consumption class, as the project
// document uses them when a circuit is deleted or becomes the edited one: the
// working list of the circuits that share the class of the circuit being edited.
#include "records/preferences_afr.h"
#include "helpers/rec_array.h"

namespace fer {

struct TRecCir;
class TProjectDocument;

class TListeCirClasseConso : public TCirArray {
public:
    explicit TListeCirClasseConso(TProjectDocument* owner = nullptr) : FCurDoc(owner) {}
    ~TListeCirClasseConso() override = default;
    // Rebuilds the list for `rec`: the circuits on its busbar (of the current
    // distribution with `currentDistrib`, else of the project) that share its class.
    virtual void PrepareListe(const TRecCir& rec, bool currentDistrib);
    // The treatment after `rec` was edited (`classeChanged`: its class changed);
    // true when simultaneity factors are to be applied. The factor of the edited
    // circuit is then KSimultOfEdited().
    virtual bool GestionClasseConso(TShowVision view, const TRecCir& rec, bool classeChanged);
    // Writes every circuit of the list back into the project.
    virtual void ApplyCoeffSimultaneite();
    void DelCirListe(const TRecCir& rec);
    void AddReplaceCirListe(const TRecCir& rec, bool addIfNotExists);
    float KSimultOfEdited() const { return FKSimult; }

private:
    TProjectDocument* FCurDoc;
    float FKSimult = 0;
};

} // namespace fer
