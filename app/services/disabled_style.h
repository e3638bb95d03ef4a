#pragma once
// The style of disabled rows that the record forms share when they give none
// of their own: one instance for the whole program.
namespace platform {
class TcxStyle;
}

namespace fer {

platform::TcxStyle& SharedDisabledStyle();

} // namespace fer
