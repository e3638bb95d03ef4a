/*
 * Keeps the one rule table that all callers share, created on first use.
 */
#include "editing/edit_rules.h"

namespace fer {

TEditRules& EditRules()
{
    static TEditRules rules;
    return rules;
}

} // namespace fer
