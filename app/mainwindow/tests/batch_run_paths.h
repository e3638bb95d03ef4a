#pragma once
// The paths a batch run of a project reads or writes, in a test's run folder
// laid out as the path tests lay it out: the project and its side files in
// p/, the run's environment (its XDG folders) in env/.
#include <QString>

namespace fer::test {

enum class TRole { Project, Log, Backup, RefDump, TestDump, Differences, Import, Settings };
constexpr int kRoleCount = 8;

inline const char* RoleName(TRole r)
{
    static const char* const names[] = {"Project", "Log", "Backup", "RefDump", "TestDump", "Differences", "Import",
                                        "Settings"};
    return names[int(r)];
}

// Where `role` stands for the project `project` of the run folder `run`.
inline QString BatchRunPath(TRole role, const QString& run, const QString& project)
{
    const QString stem = run + QStringLiteral("/p/Exemple");
    switch (role) {
    case TRole::Project: return project;
    case TRole::Log: return stem + QStringLiteral(".rap");
    case TRole::Backup: return stem + QStringLiteral(".~afr");
    case TRole::RefDump: return stem + QStringLiteral(".Ref");
    case TRole::TestDump: return stem + QStringLiteral(".Tst");
    case TRole::Differences: return stem + QStringLiteral("~2.Dif");
    case TRole::Import: return run + QStringLiteral("/p/Circuits.CSV");
    case TRole::Settings: return run + QStringLiteral("/env/XDG_CONFIG_HOME/Lumet/pravelo/registry.ini");
    }
    return {};
}

} // namespace fer::test
