#pragma once
// The nested busy cursor: always paired in a protected block.
namespace fer {

void BeginBusyCursor();
void EndBusyCursor();
int BusyCursorDepth();

// Begin on construction, End on destruction.
class BusyCursorScope {
public:
    BusyCursorScope() { BeginBusyCursor(); }
    ~BusyCursorScope() { EndBusyCursor(); }
    BusyCursorScope(const BusyCursorScope&) = delete;
    BusyCursorScope& operator=(const BusyCursorScope&) = delete;
};

} // namespace fer
