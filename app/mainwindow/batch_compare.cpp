#include "mainwindow/batch_compare.h"

#include "mainwindow/command_line.h"

namespace fer {

namespace {
template <typename F, typename... A>
void run(const F& f, A&&... a)
{
    if (f)
        f(std::forward<A>(a)...);
}
} // namespace

bool RunBatchCompare(const platform::TStringList& params, const TBatchCommands& c,
                     const std::function<bool()>& overtime)
{
    const auto late = [&] { return overtime && overtime(); };
    const QString project = c.activeProjectFile ? c.activeProjectFile() : QString();
    if (project.isEmpty()) {
        run(c.quit);
        return false;
    }
    bool ok = true;
    try {
        run(c.enableSaveHistory);
        run(c.unlock);
        run(c.calculate);
        run(c.compare);
        const QString tol = SwitchValue(params, QStringLiteral("/TOL"));
        if (!tol.isEmpty()) {
            run(c.setThreshold, ReadTolerance(tol));
            run(c.compare);
        }
        // Every local path begins with "/": only a switch is passed over here.
        if (!late() && !IsProgramSwitch(project)) {
            const QString diff = DifferencesFileName(project);
            if (!diff.isEmpty()) {
                try {
                    run(c.writeDifferences, diff, project);
                } catch (...) {
                    // errors while writing the differences are ignored
                }
            }
        }
        run(c.closeComparison);
        run(c.setReadOnly);
        if (!late() && QString::compare(SwitchValue(params, QStringLiteral("/SAVE")), QLatin1String("Y"),
                                        Qt::CaseInsensitive) == 0)
            run(c.saveLogAndProject);
    } catch (...) {
        ok = false;
    }
    run(c.quit);
    return ok;
}

} // namespace fer
