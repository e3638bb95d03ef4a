// Project window: the tab strip of distributions.
#include "projectwindow/mdi_child.h"

namespace fer {

bool TMDIChild::MajFSection(const QString& item, const QString& newItem, int typMaj)
{
    const auto find = [this](const QString& caption) {
        for (int i = 0; i < TabSet1.size(); ++i)
            if (TabSet1[i].compare(caption, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    switch (typMaj) {
    case 1:
        if (!newItem.isEmpty() && find(newItem) < 0)
            TabSet1.append(newItem);
        return true;
    case 2:
        if (const int i = find(item); i >= 0)
            TabSet1.removeAt(i);
        return true;
    case 3:
        if (const int i = find(item); i >= 0)
            TabSet1[i] = newItem;
        return true;
    default: return false;
    }
}

} // namespace fer
