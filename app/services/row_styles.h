#pragma once
// The program's named styles of grid values, one instance each for every form:
// a catalogue file that may not be used, an item the device lacks.
namespace platform {
class TcxStyle;
}

namespace fer {

// Dark red, bold.
platform::TcxStyle& cxStyleConstructeurNotOk();
// Red, struck out.
platform::TcxStyle& cxStyleRedStrikeOut();

} // namespace fer
