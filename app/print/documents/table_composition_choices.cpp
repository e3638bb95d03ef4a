/*
 * Translates between the seven check boxes of a bill and the single number stored for them, and
 * switches the option bits of a circuit table. BillBoxesOf and BillKindOfBoxes are inverses for
 * the values 0 to 7, and ToggleBillBox keeps the boxes within the combinations they can express.
 */
#include "print/documents/table_composition_choices.h"

namespace fer {

namespace {

// The code of each box in the order shown.
constexpr int kCodes[7] = {1, 6, 2, 7, 3, 4, 5};

} // namespace

int BillKindOfBoxes(const TBillBoxes& boxes)
{
    int sum = 0;
    // The first two boxes give 1, then 6 + 1 more, so 8 and a result of 7. No box at all gives -1,
    // which ToggleBillBox avoids by restoring a box first.
    for (int i = 0; i < 7; ++i)
        if (boxes[size_t(i)])
            sum += kCodes[i] + (sum > 0 ? 1 : 0);
    return sum - 1;
}

TBillBoxes BillBoxesOf(int typeNomenclature)
{
    TBillBoxes boxes{};
    // The pair needs its own case, as no single box has code 8.
    if (typeNomenclature == 7) {
        boxes[0] = boxes[1] = true;
        return boxes;
    }
    for (int i = 0; i < 7; ++i)
        if (kCodes[i] == typeNomenclature + 1)
            boxes[size_t(i)] = true;
    return boxes;
}

int ToggleBillBox(TBillBoxes& boxes, int index, bool checked, int current)
{
    if (index < 0 || index >= 7)
        return current;
    boxes[size_t(index)] = checked;
    if (checked) {
        const bool cables = index == 0 || index == 1;
        for (int i = 0; i < 7; ++i)
            if (i != index && !(cables && (i == 0 || i == 1)))
                boxes[size_t(i)] = false;
    }
    bool any = false;
    for (bool b : boxes)
        any = any || b;
    if (!any) {
        boxes = BillBoxesOf(current);
        return current;
    }
    return BillKindOfBoxes(boxes);
}

int CircuitTableOptions(int value, int bit, bool checked)
{
    const int amount = 1 << bit;
    // Plain arithmetic, so the bit must really change state: 1 with bit 2 checked gives 5.
    const int v = checked ? value + amount : value - amount;
    return v < 0 || v > 7 ? 0 : v;
}

} // namespace fer
