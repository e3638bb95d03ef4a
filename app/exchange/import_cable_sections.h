#pragma once
// The conductor sections of an imported circuit made consistent: a section
// text the import changed (or a conductor count without a section) gives the
// section value from the project's cable catalogue, an empty text is written
// from the value, and the forced flags follow.
namespace fer {

class TProjectDocument;
struct TRecCir;

// `previous` is the project's circuit before the import (an empty record for
// a new circuit); `rec` is the imported one, completed in place.
void UpdateCableSections(const TProjectDocument* doc, const TRecCir& previous, TRecCir& rec);

} // namespace fer
