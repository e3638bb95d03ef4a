/*
 * Builds a replacement table beside the current one and swaps it in once its test passes, so a
 * failed read costs the project nothing.
 */
#include "calcrules/project_standard_powers.h"

#include "catalogues/puis_std.h"
#include "document/project_document.h"
#include "document/source_data.h"

#include <exception>
#include <memory>

namespace fer {

void InitPuisStdAffaire(TProjectDocument& doc)
{
    if (!doc.PuisStd)
        return;
    const TSourceData* normale = doc.SourceNormale();
    // With no backup supply the pointer stays null, and the table is built with 0 as its backup
    // frequency.
    const TSourceData* secours = doc.SecoursExiste() ? doc.SourceSecours() : nullptr;
    auto table = std::make_shared<TPuisStd>(&doc, normale ? normale->FData.Frequence : uint8_t(0),
                                            secours ? secours->FData.Frequence : uint8_t(0));
    // A table that cannot be read leaves the project the one it had.
    try {
        table->TestTable();
    } catch (const std::exception&) {
        return;
    }
    doc.PuisStd = std::move(table);
}

} // namespace fer
