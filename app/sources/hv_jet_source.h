#pragma once
// The HV design projects (Access-format databases) read through the
// program's read-only Jet reader: the reader the HV gateway opens them with.
#include "sources/hv_gateway.h"

namespace fer {

// Opens `fichier` read-only; null with the reason in `erreur` when it cannot be read.
std::unique_ptr<THVTableSource> OpenHVJetProject(const QString& fichier, QString& erreur);

} // namespace fer
