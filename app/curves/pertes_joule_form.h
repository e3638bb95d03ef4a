#pragma once
// The Joule-loss form as the study records see it: while it is open and
// initialised, the study being edited lives in the form instead of the
// database. The form registers itself with its project; none is registered
// while it is closed, and another project's form is not this one's.
#include "records/joule_losses.h"

namespace fer {

class TCfgDocument;

class TPertesJouleForm {
public:
    virtual ~TPertesJouleForm() = default;
    // A study is loaded in the form.
    bool Initialized = false;
    virtual void GetRecPertesJouleCourant(TPertesJoule& rec) const = 0;
    virtual void SetRecPertesJouleCourant(const TPertesJoule& rec) = 0;
};

// The Joule-loss form open on a project, or none.
TPertesJouleForm* PertesJouleForm(const TCfgDocument& document);
void SetPertesJouleForm(TCfgDocument& document, TPertesJouleForm* form);

} // namespace fer
