#pragma once
// The program's run from its arguments to its exit status: what main does,
// and what the tests call. Every line it has to say goes to `say` (main
// writes it on the error output, after "Dosmaru : ").
#include <QString>
#include <QStringList>

#include <functional>

namespace dosmaru {

// Started without a switch it only says how it is started (0); otherwise
// the switches are read and the operation run: 0 when it did its work
// (what it passed over said), 1 with what was refused or could not be
// copied said.
int RunDosmaru(const QStringList& arguments, const std::function<void(const QString& line)>& say);

} // namespace dosmaru
