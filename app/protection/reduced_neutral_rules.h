#pragma once
// The conductor rules the reduced-neutral decision of the protection choice
// asks, answered by the calculation's section rules for a project.
#include "protection/reduced_neutral.h"

namespace fer {

class TProjectDocument;

// The rules read the project's standard, tables and options when called;
// `doc` must outlive them.
TReducedNeutralRules ReducedNeutralRules(TProjectDocument& doc);

} // namespace fer
