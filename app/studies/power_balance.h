#pragma once
// The power balance of a project (its window of results).
namespace fer {

class TProjectDocument;

// Runs the power balance of the project and shows its window. The study is
// not built yet: nothing is computed and the balance counts as done.
bool BilanPuissances(TProjectDocument& doc, int mode);

} // namespace fer
