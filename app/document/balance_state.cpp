#include "document/balance_state.h"

#include "document/project_document.h"

#include <QObject>

namespace fer {

namespace {

// Holds the state as a child of the project, so that it goes with it.
class TBalanceStateHolder : public QObject {
public:
    explicit TBalanceStateHolder(QObject* parent) : QObject(parent)
    {
        setObjectName(QStringLiteral("BalanceState"));
    }
    TBalanceState State;
};

} // namespace

TBalanceState& BalanceState(const TProjectDocument& doc)
{
    auto& owner = const_cast<TProjectDocument&>(doc);
    for (QObject* child : owner.children())
        if (auto* holder = dynamic_cast<TBalanceStateHolder*>(child))
            return holder->State;
    return (new TBalanceStateHolder(&owner))->State;
}

} // namespace fer
