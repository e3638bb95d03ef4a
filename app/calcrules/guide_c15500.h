#pragma once
// The rules that depend on the edition of the short-circuit calculation guide
// the standard names: three flags for a link's conductors.
#include "document/rec_can.h"
#include "records/shared_enums.h"

namespace fer {

class TProjectDocument;

// The standard names an edition of the calculation guide (its short-circuit method).
bool IsGuideC15500(const TProjectDocument& doc);
// Without a guide edition the three flags are cleared. With one: the mixed
// cable mode counts as single-core, separate-PE or multi-core by the
// arrangement; contents with a protective conductor give (1, 1, 0) without an
// arrangement, for 3P+PEN or when `valeur` is not 1, (0, 1, 0) for spaced
// single-core cables, else (0, 1, 1); other contents clear all three.
void ParamGuideC15500(const TProjectDocument& doc, bool& flag1, bool& flag2, bool& flag3, double valeur, TypPol cabPol,
                      TModePol cabMode, TContenu contenu);

} // namespace fer
