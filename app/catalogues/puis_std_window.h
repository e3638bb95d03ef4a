#pragma once
// What a project's catalogues give its circuits: the design current through
// the standard powers, the smallest section of the cables.
namespace fer {

class TProjectDocument;
struct TRecCir;

// The design current of a circuit from its consumption through the project's
// standard receivers; false without them.
bool SetIBPuisStd(TProjectDocument& doc, TRecCir& rec);
// The smallest standard section of the project's cables (mm²; 1.5 until they are read).
float SMinNormeReel(const TProjectDocument& doc);

} // namespace fer
