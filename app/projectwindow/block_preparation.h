#pragma once
// A typical block's records brought into line with the project before they are
// inserted: catalogue files and costing codes of the protections and busbar
// trunkings, the EV charging-point catalogue, the revision index and the
// maximum voltage drop.
namespace fer {

class TProjectDocument;
class TCirArray;

// Adjusts every record of `block` in place; records of other kinds are left as they are.
void PrepareBlockForPaste(TProjectDocument& doc, TCirArray& block);

} // namespace fer
