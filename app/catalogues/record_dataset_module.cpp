#include "catalogues/record_dataset_module.h"
#include "catalogues/field_text_handlers.h"

#include "controls/record_dataset_definitions.h"
#include "controls/record_declarations.h"

#include <QString>
#include <memory>

namespace fer {

const std::vector<TJvKprFerDataset*>& PrintModuleRecordDatasets()
{
    // They live as long as the process: the system takes their memory back at
    // exit, faster than freeing every field and record one by one.
    static auto& owned = *new std::vector<std::unique_ptr<TJvKprFerDataset>>;
    static std::vector<TJvKprFerDataset*> datasets;
    if (datasets.empty()) {
        // Several datasets share one declaration: each is parsed once.
        const TDeclarationParseScope parses;
        for (const auto& def : RecordDatasetDefinitions()) {
            auto ds = CreateRecordDataset(QLatin1String(def.name));
            if (!ds)
                continue;
            datasets.push_back(ds.get());
            owned.push_back(std::move(ds));
        }
        // The fields whose stored value does not print as it is.
        InstallFieldTextHandlers();
    }
    return datasets;
}

} // namespace fer
