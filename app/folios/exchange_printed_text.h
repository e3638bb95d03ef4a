#pragma once
// The exports and imports by model take the printed form of a field from the
// folio filters: the main window installs it at start (tests and benchmarks
// that run the exchanges as the program does install it too).
namespace fer {

void InstallExchangePrintedText();

} // namespace fer
