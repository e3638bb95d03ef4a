#pragma once
// The log category of the symbol library and the diagrams: what they refuse
// or repair without stopping (an unreadable drawing, a loop of boards, a
// renumbered associated circuit) is written there.
#include <QLoggingCategory>

namespace fer {
Q_DECLARE_LOGGING_CATEGORY(lcDiagrams)
}
