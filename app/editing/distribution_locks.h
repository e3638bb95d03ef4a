#pragma once
// Locking and unlocking: the circuits of one distribution, or the whole
// project (its supplies and every circuit), each as one undo step "Verrou".
#include <QString>

namespace fer {

class TProjectDocument;

// The circuits fed by board `tabRepere` take the lock `value`, their
// associated circuits first (those whose linked circuit exists); each circuit
// is written with its consequences. The current distribution is applied
// again. Nothing in a project that may not be modified.
void VerrouTab(TProjectDocument& doc, const QString& tabRepere, bool value);

// The supplies, every associated circuit and every circuit take the lock
// `value`; the circuits are stored back as they are (a lock changes no
// result). Nothing in a project that may not be modified.
void VerrouAfr(TProjectDocument& doc, bool value);

} // namespace fer
