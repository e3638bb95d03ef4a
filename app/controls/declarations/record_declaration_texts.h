#pragma once
// The declaration texts of the packed records that the record datasets show, written
// from the record structs by gen_record_declarations.py.
#include <cstddef>
#include <vector>

namespace fer {

struct TRecordDeclarationText {
    const char* id;     // name of the declaration (record name, or record name and use)
    const char* record; // the C++ struct it mirrors
    // Bytes of the records given to its datasets when the declaration leaves out the end of
    // the record (reserves, memory-only members); 0: the bytes the declaration describes.
    std::size_t recordSize;
    const char* text;   // "Name = Packed Record" ... "end;"
};

const std::vector<TRecordDeclarationText>& RecordDeclarationTexts();

} // namespace fer
