#pragma once
// The lock of a circuit passed on to the circuits associated with it.
#include <QString>

namespace fer {

class TProjectDocument;

// Every associated circuit whose base circuit is `repCir` takes the lock
// state `verrou`; only the records whose state differs are written.
void VerrouCirAsso(TProjectDocument& doc, const QString& repCir, bool verrou);

} // namespace fer
