#pragma once
// The pictures that older files kept inside their records (one per source
// incoming device, per side of a board, per busbar trunking and per circuit)
// copied into the ImagesDoc table of the project's configuration database,
// where the board diagrams read them. The rows go after those the table holds.
namespace fer {

class TMDIChild;

// The number of rows added.
int ImagesRec2ImagesDoc(TMDIChild& doc);

} // namespace fer
