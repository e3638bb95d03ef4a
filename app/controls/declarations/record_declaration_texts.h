#pragma once
// The declaration texts of the packed records that the record datasets show, written
// from the record structs by gen_record_declarations.py.
#include <vector>

namespace fer {

struct TRecordDeclarationText {
    const char* id;     // name of the declaration (record name, or record name and use)
    const char* record; // the C++ struct it mirrors
    const char* text;   // "Name = Packed Record" ... "end;"
};

const std::vector<TRecordDeclarationText>& RecordDeclarationTexts();

} // namespace fer
