#pragma once
// The structure check's pass over the consumption classes: the circuits of a
// board and busbar that share a class take the simultaneity factors of their
// rank again.
namespace fer {

class TMDIChild;

// Only when the project's simultaneity follows the consumption classes; each
// group whose factors changed is written back and logged.
void CheckClasseConso(TMDIChild& doc);

} // namespace fer
