#pragma once
// A folio shown in the preview window or sent to the printer, as the print
// menus of the dialogs offer it.
#include "print/framework/printer_out.h"

namespace fer {

inline void PreviewOrPrint(TPrinterOut& folio, bool preview)
{
    if (preview)
        folio.Preview(false);
    else
        folio.Print(false, false);
}

} // namespace fer
