#pragma once
// The symbol line services a style's diagram is built with: those of the
// project the styles belong to, else the program's own.
#include "document/project_document.h"
#include "symbols/base_dao.h"

namespace fer {

inline TBaseDAO& StyleDao(const TProjectDocument* doc)
{
    TBaseDAO* own = doc ? doc->Dao() : nullptr;
    return own ? *own : TBaseDAO::Main();
}

} // namespace fer
