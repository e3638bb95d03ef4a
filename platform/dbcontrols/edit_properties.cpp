/*
 * Compares loosely typed values, finds list items by value and builds the settings object for an
 * editor kind. EditValuesEqual sets the matching rules, and FindItemByValue applies them to each
 * item in turn. DescriptionOf turns the index found into the text to show. Nothing here keeps
 * state between calls.
 */
#include "platform/dbcontrols/edit_properties.h"

namespace platform {

namespace {

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool isText(const QVariant& v) { return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QChar; }

} // namespace

bool EditValuesEqual(const QVariant& a, const QVariant& b, bool* comparable)
{
    if (comparable)
        *comparable = true;
    // Nulls are settled first, so the conversions below never turn a null into 0, false or an
    // empty text that would match a real value.
    if (isNull(a) || isNull(b))
        return isNull(a) && isNull(b);
    if (isText(a) && isText(b))
        return a.toString() == b.toString();
    if (isText(a) || isText(b)) {
        // A text against a number: the text must read as a number.
        const QVariant& t = isText(a) ? a : b;
        const QVariant& n = isText(a) ? b : a;
        bool ok = false;
        const double tv = t.toString().trimmed().toDouble(&ok);
        // " 12 " equals 12 after trimming, while "abc" against 5 returns false with `comparable`
        // set to false.
        if (!ok) {
            if (comparable)
                *comparable = false;
            return false;
        }
        return tv == n.toDouble();
    }
    // With one Boolean, both sides are reduced to true or false, so 5 equals true here.
    if (a.typeId() == QMetaType::Bool || b.typeId() == QMetaType::Bool)
        return a.toBool() == b.toBool();
    return a.toDouble() == b.toDouble();
}

int TcxImageComboBoxProperties::FindItemByValue(const QVariant& v) const
{
    for (int i = 0; i < Items.Count(); ++i) {
        bool comparable = true;
        // The first match wins among duplicate values, and a null v finds an item whose Value is
        // null.
        if (EditValuesEqual(Items.Item(i).Value, v, &comparable))
            return i;
    }
    return -1;
}

QString TcxImageComboBoxProperties::DescriptionOf(const QVariant& v) const
{
    const int i = FindItemByValue(v);
    return i < 0 ? QString() : Items.Item(i).Description;
}

std::unique_ptr<TcxCustomEditProperties> CreateEditProperties(TcxEditKind kind)
{
    switch (kind) {
    case TcxEditKind::Text: return std::make_unique<TcxTextEditProperties>();
    case TcxEditKind::Button: return std::make_unique<TcxButtonEditProperties>();
    case TcxEditKind::Combo: return std::make_unique<TcxComboBoxProperties>();
    case TcxEditKind::ImageCombo: return std::make_unique<TcxImageComboBoxProperties>();
    case TcxEditKind::Spin: return std::make_unique<TcxSpinEditProperties>();
    case TcxEditKind::Currency: return std::make_unique<TcxCurrencyEditProperties>();
    case TcxEditKind::Check: return std::make_unique<TcxCheckBoxProperties>();
    case TcxEditKind::Memo: return std::make_unique<TcxMemoProperties>();
    case TcxEditKind::Date: return std::make_unique<TcxDateEditProperties>();
    }
    return std::make_unique<TcxTextEditProperties>();
}

} // namespace platform
