/*
 * Holds the single shared hook, created empty on first use.
 */
#include "circuits/style_reprise_hook.h"

namespace fer {

TRepriseStyleFn& RepriseStyleHook()
{
    static TRepriseStyleFn hook;
    return hook;
}

} // namespace fer
