#include "mainwindow/document_model_loading.h"

namespace fer {

namespace {

void run(const std::function<void()>& f)
{
    if (f)
        f();
}

} // namespace

void LoadDocumentModels(const TDocumentModelLoading& steps, std::unique_ptr<QStringList>& log)
{
    log = std::make_unique<QStringList>();
    // Shows what was gathered and frees the list however the loads end.
    struct Finish {
        const TDocumentModelLoading& steps;
        std::unique_ptr<QStringList>& log;
        ~Finish()
        {
            std::unique_ptr<QStringList> gathered = std::move(log);
            if (!gathered->isEmpty() && steps.showErrors) {
                try {
                    steps.showErrors(gathered->join(QLatin1Char('\n')));
                } catch (...) {
                    // the load's own failure goes on
                }
            }
        }
    } finish{steps, log};
    run(steps.runPendingEvents);
    if (steps.loadCircuits)
        steps.loadCircuits(*log);
    run(steps.runPendingEvents);
    if (steps.loadSources)
        steps.loadSources(*log);
    run(steps.runPendingEvents);
}

} // namespace fer
