#pragma once
// Where the texts of an unattended run go besides stderr: the dialogs that did
// not open and the run's own lines are written into the active project's
// calculation log. Lines reported while no project is active (the opening of
// the project itself) wait and go into the log of the next one.
#include <QString>
#include <QStringList>
#include <functional>

namespace fer {

class TProjectDocument;

class TUnattendedLog {
public:
    using Target = std::function<TProjectDocument*()>;
    explicit TUnattendedLog(Target target) : m_target(std::move(target)) {}

    void Add(const QString& line);
    // The waiting lines into the target's log; false while there is none.
    bool Flush();
    const QStringList& Waiting() const { return m_waiting; }

    // Makes this the unattended reports' sink (until Uninstall).
    void Install();
    void Uninstall();

private:
    Target m_target;
    QStringList m_waiting;
};

} // namespace fer
