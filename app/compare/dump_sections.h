#pragma once
// The value lines of the dump's record sections, each after its section line,
// in the fixed order that lets two dumps of one project pair line by line.
// The lines written depend only on the project's version as opened (and, for
// a circuit, on its receiver type, protection base and earth network), never
// on the other values.
#include "compare/dump_section_lines.h"

#include <functional>

namespace fer {

struct TRecSource;
struct TRecTab;
struct TRecKan;
struct TRecCir;
struct TPertesJoule;

void WriteGenLines(TSectionLines& w, const TRecSource& s);
void WriteTabLines(TSectionLines& w, const TRecTab& r);
void WriteKanLines(TSectionLines& w, const TRecKan& r);
// `jouleLosses` gives the circuit's Joule-loss study (not asked in keys-only mode).
void WriteCirLines(TSectionLines& w, const TRecCir& r,
                   const std::function<void(const TRecCir&, TPertesJoule&)>& jouleLosses);

} // namespace fer
