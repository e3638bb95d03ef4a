#include "calculation/criteria_names_scope.h"

#include "calculation/small_routines.h"

namespace fer {

namespace {

// The names as the run reads them: read at the first question.
struct TKept {
    std::function<QStringList()> Source;
    std::shared_ptr<std::optional<QStringList>> Names;

    QStringList operator()() const
    {
        if (!*Names)
            *Names = Source();
        return **Names;
    }
};

} // namespace

TCriteriaNamesScope::TCriteriaNamesScope() : FOuter(SizingCriteriaNames())
{
    // No names set, or an outer scope's list already kept: nothing to keep.
    if (!FOuter || FOuter.target<TKept>())
        return;
    FNames = std::make_shared<std::optional<QStringList>>();
    SizingCriteriaNames() = TKept{FOuter, FNames};
}

TCriteriaNamesScope::~TCriteriaNamesScope()
{
    if (!FNames)
        return;
    // Names set anew meanwhile stand; only this scope's own list goes.
    const TKept* now = SizingCriteriaNames().target<TKept>();
    if (now && now->Names == FNames)
        SizingCriteriaNames() = FOuter;
}

} // namespace fer
