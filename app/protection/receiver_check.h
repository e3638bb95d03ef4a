#pragma once
// The overload coefficient of a protection checked against its receiver, and
// the utility connection board test of the protection rules.
#include "records/style_record.h"

#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;

// The coefficient of the protection (kind) for the receiver of a style: the
// direct value when `direct`, else the style's own when the style names this
// kind (and, for lighting, this start ratio), else the computed one; lighting
// with another kind or ratio takes the ratio unless `noCheck`. Unless
// `noCheck` or `silent`, a protection that may not suit its receiver gives
// "Vérifier si la protection est adaptée à ce type de récepteur (C56)" for
// `name` to the project window (none: no warning).
double VerifProtRecepteur(TProjectDocument* doc, const TStyle& style, const QString& name, int kind, bool noCheck,
                          bool silent, double directValue, bool direct, double ratio);

// "Vérifier si la protection est adaptée à ce type de récepteur (C56)"
QString ProtRecepteurWarningText();

// A utility connection board of the building-connection standard whose
// upstream short-circuit protection is a gG fuse (kind 7).
bool IsTabC14100(const TProjectDocument& doc, const QString& board, std::uint8_t upstreamProtCCA);

} // namespace fer
