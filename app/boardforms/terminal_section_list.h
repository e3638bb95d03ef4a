#pragma once
// The terminal section list of the distribution forms' "Schématique" page:
// "Toutes sections", then the standard sections of the project's cable
// family; the item a stored maximum section selects, and the section an
// item stands for. No widget.
#include <QStringList>
#include <optional>

namespace fer {

class TProjectDocument;

// "Toutes sections" then the project's standard section labels; the first
// entry alone without a cable catalogue.
QStringList ListeSectionsBornes(const TProjectDocument& doc);

// The first item whose text begins with `section` written as a number and a
// blank ("16 mm²" for 16); 0 ("Toutes sections") when none.
int IndexSectionBornes(const QStringList& items, float section);

// The real cross-section of item `index`: 0 for the first ("Toutes
// sections"), else the section of the standard's label for the reference
// cable maker; none when the catalogue cannot tell.
std::optional<float> SectionBornesChoisie(const TProjectDocument& doc, const QStringList& items, int index);

} // namespace fer
