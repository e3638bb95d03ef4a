#pragma once
// The Joule-loss form as the study records see it: while it is open and
// initialised, the study being edited lives in the form instead of the
// database. The form registers itself; none is registered while it is closed.
#include "records/joule_losses.h"

namespace fer {

class TPertesJouleForm {
public:
    virtual ~TPertesJouleForm() = default;
    // A study is loaded in the form.
    bool Initialized = false;
    virtual void GetRecPertesJouleCourant(TPertesJoule& rec) const = 0;
    virtual void SetRecPertesJouleCourant(const TPertesJoule& rec) = 0;
};

// The open Joule-loss form, or none.
TPertesJouleForm* PertesJouleForm();
void SetPertesJouleForm(TPertesJouleForm* form);

} // namespace fer
