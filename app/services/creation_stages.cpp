#include "services/creation_stages.h"

namespace fer {

int32_t StartupCode = 0;

bool RunCreationStages(const std::vector<TCreationStage>& stages,
                       const std::function<void(const QString&)>& splashStatus)
{
    for (const TCreationStage& stage : stages) {
        if (!stage.status.isEmpty() && splashStatus)
            splashStatus(stage.status);
        try {
            if (stage.run)
                stage.run();
        } catch (...) {
            if (stage.overwrite || StartupCode == 0)
                StartupCode = stage.code;
            return false;
        }
    }
    return true;
}

} // namespace fer
