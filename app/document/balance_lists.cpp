#include "document/balance_lists.h"

#include <cstring>

namespace fer {

int TLstEquilDistrib::Add()
{
    auto item = std::make_unique<TPhasesDistrib>();
    std::memset(static_cast<void*>(item.get()), 0, sizeof(TPhasesDistrib));
    FItems.push_back(std::move(item));
    return Count() - 1;
}

int TLstEquilDistrib::NoItem(const QString& value) const
{
    // Compared in place: a run looks up its distributions by name again and
    // again, and a text made of each name at each look-up was most of it.
    const QStringView name(value);
    for (int i = 0; i < Count(); ++i)
        if (FItems[size_t(i)]->Nom.equals(name, Qt::CaseInsensitive))
            return i + 1;
    return 0;
}

int TLstCirBilan::Add()
{
    FItems.push_back(std::make_unique<TDonCirBil>());
    return Count() - 1;
}

int TLstDistBilan::Add()
{
    FItems.push_back(std::make_unique<TDonDistBil>());
    return Count() - 1;
}

int TLstDistBilan::IndexOf(const QString& value) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[size_t(i)]->Repere.compare(value, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

} // namespace fer
