#pragma once
// While a scope is open, the program's criterion names (SizingCriteriaNames)
// are read once, at their first question, and that list answers every later
// one: a calculation run asks for them (their count, for the codes) at circuit
// after circuit, and the program reads them from its pick lists. Without names
// set, nothing changes. As the scope ends the names are read afresh again; a
// scope inside another keeps the outer one's list. Names set anew while the
// scope is open stay set as it ends.
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace fer {

class TCriteriaNamesScope {
public:
    TCriteriaNamesScope();
    ~TCriteriaNamesScope();
    TCriteriaNamesScope(const TCriteriaNamesScope&) = delete;
    TCriteriaNamesScope& operator=(const TCriteriaNamesScope&) = delete;

private:
    std::function<QStringList()> FOuter;
    std::shared_ptr<std::optional<QStringList>> FNames;
};

} // namespace fer
