/*
 * Keeps the single hook set, built on first use, that all callers share.
 */
#include "circuits/style_chooser_project.h"

namespace fer {

TStyleChooserProject& StyleChooserProject()
{
    static TStyleChooserProject hooks;
    return hooks;
}

} // namespace fer
