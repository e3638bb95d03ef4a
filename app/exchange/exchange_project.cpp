/*
 * Keeps one shared factory slot, returned by reference so that callers can assign it.
 */
#include "exchange/exchange_project.h"

namespace fer {

std::function<std::unique_ptr<TExchangeProject>(TProjectDocument&)>& ExchangeProjectFactory()
{
    static std::function<std::unique_ptr<TExchangeProject>(TProjectDocument&)> factory;
    return factory;
}

} // namespace fer
