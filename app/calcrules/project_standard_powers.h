#pragma once
// The project's table of standard receivers, opened for the frequencies of
// its supplies.
namespace fer {

class TProjectDocument;

// The project's standard-power table opened again for the frequencies of the
// normal and the backup supplies (a project without the table keeps none;
// a table that cannot be read leaves the one it had).
void InitPuisStdAffaire(TProjectDocument& doc);

} // namespace fer
