/*
 * Answers from a fixed list of kind codes; any code outside it, negative ones included, gives
 * false.
 */
#include "print/documents/table_document_kinds.h"

namespace fer {

bool IsTableCompositionKind(int kind)
{
    switch (kind) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 13:
    case 14:
    case 15:
    case 17:
    case 25:
    case 31:
    case 34:
        return true;
    default:
        return false;
    }
}

} // namespace fer
