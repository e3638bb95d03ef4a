#pragma once
// The earth network removed from a project: every circuit loses its own
// earth-network setting, so that none keeps a network the project no longer has.
namespace fer {

class TProjectDocument;

// Clears the earth network of every circuit of the project; the number of
// circuits changed.
int SuppressionResTerre(TProjectDocument& doc);

} // namespace fer
