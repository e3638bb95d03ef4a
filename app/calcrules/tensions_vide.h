#pragma once
// No-load voltages of a supply or transformer from its nominal voltage. The
// rule of the installation standards (a factor for some standards) is set by
// the calculation rules; until then the no-load voltage is the nominal one.
#include <cstdint>
#include <functional>

namespace fer {

class TMDIChild;

using TTensionsVideRule = std::function<void(TMDIChild& window, int16_t uNominale, int16_t& uaVide)>;
void SetTensionsVideRule(TTensionsVideRule rule);

void SetTensionsVide(TMDIChild& window, int16_t uNominale, int16_t& uaVide);

} // namespace fer
