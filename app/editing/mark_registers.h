#pragma once
// The cable-mark and receiver-mark registers of a project rebuilt from its
// circuits, and two queries on the current distribution's conductors.
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;

// The register prefix of marks that begin with a distribution's name: the
// name shortened from its end until name + prefix fits in 25 - digits
// characters (digits at least 2); the prefix itself is never shortened.
QString DistribMarkPrefix(const QString& distribName, const QString& prefix, uint8_t prefixFormat);

// Rebuilds the cable-mark register: every circuit and associated circuit of
// the project (global), else those of the current distribution under the
// prefix of its name.
void MajRepereCable(TProjectDocument& doc, bool global);
// The same for receiver marks (associated circuits are not registered).
void MajRepereRecept(TProjectDocument& doc, bool global);

// The conductors that go with the current distribution's neutral arrangement.
TContenu GetGenSrcCtn(const TProjectDocument& doc);
// The cable content of the circuit feeding the current distribution
// (TContenu::tcNeant when none or backup only).
TContenu GetTabCtn(TProjectDocument& doc);

} // namespace fer
