#include "calcrules/tensions_vide.h"

namespace fer {

namespace {
TTensionsVideRule& Rule()
{
    static TTensionsVideRule rule;
    return rule;
}
} // namespace

void SetTensionsVideRule(TTensionsVideRule rule) { Rule() = std::move(rule); }

void SetTensionsVide(TMDIChild& window, int16_t uNominale, int16_t& uaVide)
{
    if (Rule())
        Rule()(window, uNominale, uaVide);
    else
        uaVide = uNominale;
}

} // namespace fer
