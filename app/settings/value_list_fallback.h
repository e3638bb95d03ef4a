#pragma once
// The entries a dialog offers for a coded field: those of the program's
// lists when they hold every entry the dialog knows, else the dialog's own
// French texts.
#include <QString>
#include <QStringList>
#include <functional>

namespace fer {

// `source` gives the field's entries one a line (empty, or unset, when the
// program's lists have none); blank trailing lines are dropped.
QStringList ValueListOr(const std::function<QStringList(const QString& field)>& source, const QString& field,
                        const QStringList& fallback);

} // namespace fer
