#pragma once
// The calculation references and kind of a project's standard.
#include <QString>

namespace fer {

struct TStandardRefs {
    QString refCalculIz, refCalculIk;
    bool isTypeMarine = false;
};

} // namespace fer
