/*
 * Hands out automatic item names made of a prefix and the lowest free number, and keeps track of
 * which numbers are taken. A register is a bit vector indexed by number: existing names are parsed
 * back to their number and marked, and a new name takes the first unmarked one. Changing the
 * prefix empties the register, so the existing names have to be registered again, through the
 * prefix handler if one is set. The circuit and protection classes group several registers and
 * pick one by kind, or pass a name to several at once when the kind isn't given.
 */
#include "document/auto_names.h"

#include "helpers/fer_exceptions.h"
#include "document/record_types.h"

#include <atomic>

namespace fer {

namespace {

// One switch for the whole process: it affects both how names are built and how they are read
// back, in every register.
std::atomic<bool> gAllowCutPrefixName{false};

// Accepts ASCII digits only, whereas QChar::isDigit also takes digits of other scripts.
bool IsDecimalDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool EndsWithDigit(const QString& s) { return !s.isEmpty() && IsDecimalDigit(s.back()); }

// True for an empty string, so callers test for emptiness themselves.
bool AllDigits(const QString& s)
{
    for (QChar c : s)
        if (!IsDecimalDigit(c))
            return false;
    return true;
}

} // namespace

bool AllowCutPrefixName() { return gAllowCutPrefixName.load(); }
void SetAllowCutPrefixName(bool allow) { gAllowCutPrefixName.store(allow); }

// ---------------------------------------------------------------- TAutoName

TAutoName::TAutoName(uint8_t typeRec) : FBits(1, true), FMaxLength(MaxLengthOfType(typeRec)), FKindRecord(typeRec) {}

uint8_t TAutoName::MaxLengthOfType(uint8_t typeRec)
{
    if (typeRec == kRecIndice)
        return 4;
    // With a length of 0 no name fits, as the number alone takes one character, so FormName
    // raises.
    if (typeRec == kRecLibre)
        return 0;
    return 25;
}

void TAutoName::SetNamePrefix(const QString& value)
{
    if (value == FNamePrefix)
        return;
    // The marks belong to the old prefix and mean nothing under the new one.
    if (HasUsedNumbers())
        Clear();
    // Number 0 is only free under a prefix that ends with a digit (Q1 gives Q10);
    // under any other prefix it stays reserved.
    SetUsed(0, !EndsWithDigit(value));
    FNamePrefix = value;
    // Must come after FNamePrefix is set: names registered by the handler are parsed against the
    // new prefix.
    if (FOnActualizePrefix)
        FOnActualizePrefix(CurDistrib);
}

// Builds the name for number n without marking it. The number is padded with zeros to
// FPrefixFormat digits, except for kRecJdb: with format 2, Q and 3 give Q03.
QString TAutoName::FormName(int n) const
{
    QString number = QString::number(n);
    if (FKindRecord != kRecJdb && number.size() < FPrefixFormat)
        number = number.rightJustified(FPrefixFormat, QLatin1Char('0'));
    const QString& p = FNamePrefix;
    qsizetype k = p.size();
    while (true) {
        const QString name = p.left(k) + number;
        if (name.size() <= FMaxLength)
            return name;
        // Drops the prefix's last character until the name fits, but never a digit. With a maximum
        // of 4 and number 12, CABL shrinks to CA12, while AB1C stops at AB1 and raises.
        if (AllowCutPrefixName() && k > 0 && !IsDecimalDigit(p.at(k - 1))) {
            --k;
            continue;
        }
        throw EFerFileSilence(QStringLiteral("Impossible de nommer un nouvel élément avec le préfixe \"%1\".\r\n"
                                             "Définir un nouveau préfixe dans les préférences.")
                                  .arg(p));
    }
}

// The name returned is already reserved, so a second call gives another one. With 0, 1 and 3 taken
// under Q, the result is Q2; with no gap, n ends at the vector's size and SetUsed extends it.
QString TAutoName::GetUniqueName()
{
    int n = 0;
    while (n < static_cast<int>(FBits.size()) && FBits[n])
        ++n;
    const QString name = FormName(n); // raises before the number is taken
    SetUsed(n, true);
    return name;
}

// Returns the number a name carries under the current prefix, or -1 when it has none; it doesn't
// tell whether that number is free. Case is ignored: under Q, q12 gives 12.
int TAutoName::IsUniqueName(const QString& name) const
{
    const QString n = name.toUpper();
    const QString& p = FNamePrefix;
    if (p.isEmpty() && !AllDigits(n))
        return -1;
    qsizetype k = p.size();
    QString rest;
    bool matched = false;
    while (true) {
        const QString head = p.left(k).trimmed();
        if (n.startsWith(head, Qt::CaseInsensitive)) {
            rest = n.mid(head.size());
            matched = true;
            break;
        }
        // Tries the shortened prefixes FormName may have used: under CAB, CA12 gives 12. At least
        // one character is kept, because an empty head would match any name.
        if (AllowCutPrefixName() && k > 0 && !IsDecimalDigit(p.at(k - 1)) && k != 1) {
            --k;
            continue;
        }
        break;
    }
    if (!matched)
        return -1;
    // Only the part after the last dot counts: under Q, QA.7 gives 7. A trailing dot is left in
    // place and fails the digit test.
    const qsizetype dot = rest.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0 && dot + 1 < rest.size())
        rest = rest.mid(dot + 1);
    rest = rest.trimmed();
    if (rest.isEmpty() || !AllDigits(rest))
        return -1;
    bool ok = false;
    // A number too large for int makes ok false and gives -1.
    const int v = rest.toInt(&ok);
    return ok ? v : -1;
}

// Marks or frees the number of an existing name. The result says whether the name has a number
// under this prefix, even one above kAutoNameMaxNumber, which isn't recorded.
bool TAutoName::SetUniqueName(const QString& name, bool value)
{
    if (name.isEmpty())
        return false;
    const int n = IsUniqueName(name);
    if (n >= 0 && n <= kAutoNameMaxNumber) {
        SetUsed(n, value);
        // Freeing Q0 must not make number 0 available under a prefix without a final digit, so it
        // is reserved again.
        if (n == 0 && !value && !FNamePrefix.isEmpty() && !EndsWithDigit(FNamePrefix))
            SetUsed(0, true);
    }
    return n >= 0;
}

bool TAutoName::GetUsed(int index) const
{
    return index >= 0 && index < static_cast<int>(FBits.size()) && FBits[index];
}

void TAutoName::SetUsed(int index, bool value)
{
    if (index < 0 || index > kAutoNameMaxNumber)
        return;
    if (index >= static_cast<int>(FBits.size())) {
        // Numbers beyond the vector already read as free, so freeing one needs no growth.
        if (!value)
            return;
        FBits.resize(index + 1, false);
    }
    FBits[index] = value;
}

bool TAutoName::HasUsedNumbers() const
{
    // Starts at 1 because number 0 may be marked merely as reserved.
    for (size_t i = 1; i < FBits.size(); ++i)
        if (FBits[i])
            return true;
    return false;
}

void TAutoName::Clear()
{
    // The state of number 0 depends on the prefix, which stays, so it survives the clearing.
    const bool zero = GetUsed(0);
    FBits.assign(1, zero);
}

// ------------------------------------------------------------- TAutoNameCir

TAutoNameCir::TAutoNameCir(uint8_t typeRec)
    : FDefaultNames(typeRec), FKindNames{TAutoName(typeRec), TAutoName(typeRec), TAutoName(typeRec), TAutoName(typeRec),
                                         TAutoName(typeRec), TAutoName(typeRec), TAutoName(typeRec), TAutoName(typeRec),
                                         TAutoName(typeRec), TAutoName(typeRec)}
{
    FMaxLength = FDefaultNames.MaxLength();
}

template <typename F>
void TAutoNameCir::ForEach(F f)
{
    f(FDefaultNames);
    for (auto& r : FKindNames)
        f(r);
}

TAutoName& TAutoNameCir::CirType2NamesListPrim(uint8_t cirType)
{
    if (cirType >= 1 && cirType <= 10)
        return FKindNames[cirType - 1];
    return FDefaultNames;
}

TAutoName& TAutoNameCir::CirType2NamesList(uint8_t cirType)
{
    if (!FUsePrefixEx)
        return FDefaultNames;
    TAutoName& kind = CirType2NamesListPrim(cirType);
    // A kind without a prefix of its own shares the default register and its numbering.
    return kind.NamePrefix().isEmpty() ? FDefaultNames : kind;
}

bool TAutoNameCir::SetUniqueName(const QString& name, bool value)
{
    // The circuit type isn't known here, so the name goes to each register in use; those whose
    // prefix doesn't match ignore it.
    FDefaultNames.SetUniqueName(name, value);
    if (FUsePrefixEx)
        for (auto& r : FKindNames)
            r.SetUniqueName(name, value);
    return true;
}

void TAutoNameCir::ClearAll()
{
    ForEach([](TAutoName& r) { r.Clear(); });
}

void TAutoNameCir::ClearPrefixName()
{
    for (uint8_t code = 0; code <= 10; ++code)
        CirType2NamesList(code).ClearPrefixName();
}

void TAutoNameCir::SetMaxLength(uint8_t value)
{
    FMaxLength = value;
    ForEach([value](TAutoName& r) { r.SetMaxLength(value); });
}

void TAutoNameCir::SetPrefixFormat(uint8_t value)
{
    FPrefixFormat = value == 0 ? 1 : value;
    ForEach([this](TAutoName& r) { r.SetPrefixFormat(FPrefixFormat); });
}

void TAutoNameCir::SetActualizePrefix(const TActualizePrefixEvent& handler)
{
    ForEach([&handler](TAutoName& r) { r.SetOnActualizePrefix(handler); });
}

// ------------------------------------------------------------ TAutoNameProt

TAutoNameProt::TAutoNameProt()
    : FRegisters{TAutoName(kApp1Disj), TAutoName(kApp1Fus), TAutoName(kApp1Autre), TAutoName(kApp2), TAutoName(kApp3)}
{}

// Maps a protection type to the register code that the methods taking protType expect; they don't
// convert a raw type themselves.
uint8_t TAutoNameProt::TypeProt2Index(uint8_t typeProt)
{
    switch (typeProt) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 10:
    case 17: return kApp1Disj;
    case 11:
    case 12:
    case 14: return kApp1Autre;
    case 13: return kApp2;
    case 7:
    case 8:
    case 9:
    case 16:
    case 18:
    case 19:
    case 20: return kApp1Fus;
    default: return 0;
    }
}

TAutoName* TAutoNameProt::ProtType2NamesList(uint8_t protType)
{
    // FRegisters is indexed by code, so the constructor's order must follow the values of the kApp
    // constants. For other codes callers get null and answer with an empty string, false or -1.
    if (protType >= kApp1Disj && protType <= kApp3)
        return &FRegisters[protType - kApp1Disj];
    return nullptr;
}

QString TAutoNameProt::GetUniqueName(uint8_t protType)
{
    auto* r = ProtType2NamesList(protType);
    return r ? r->GetUniqueName() : QString();
}

bool TAutoNameProt::GetUsed(uint8_t protType, int index)
{
    auto* r = ProtType2NamesList(protType);
    return r && r->GetUsed(index);
}

void TAutoNameProt::SetUsed(uint8_t protType, int index, bool value)
{
    if (auto* r = ProtType2NamesList(protType))
        r->SetUsed(index, value);
}

int TAutoNameProt::IsUniqueName(uint8_t protType, const QString& name)
{
    auto* r = ProtType2NamesList(protType);
    return r ? r->IsUniqueName(name) : -1;
}

bool TAutoNameProt::SetUniqueName(uint8_t protType, const QString& name, bool value)
{
    auto* r = ProtType2NamesList(protType);
    return r && r->SetUniqueName(name, value);
}

void TAutoNameProt::SetNamePrefix(uint8_t protType, const QString& value)
{
    if (auto* r = ProtType2NamesList(protType))
        r->SetNamePrefix(value);
}

QString TAutoNameProt::GetNamePrefix(uint8_t protType)
{
    auto* r = ProtType2NamesList(protType);
    return r ? r->NamePrefix() : QString();
}

void TAutoNameProt::Clear(uint8_t protType)
{
    if (auto* r = ProtType2NamesList(protType))
        r->Clear();
}

bool TAutoNameProt::SetUniqueName(const QString& name, bool value)
{
    for (auto& r : FRegisters)
        r.SetUniqueName(name, value);
    return true;
}

void TAutoNameProt::ClearAll()
{
    for (auto& r : FRegisters)
        r.Clear();
}

void TAutoNameProt::ClearPrefixName()
{
    for (auto& r : FRegisters)
        r.ClearPrefixName();
}

void TAutoNameProt::SetMaxLength(uint8_t value)
{
    FMaxLength = value;
    for (auto& r : FRegisters)
        r.SetMaxLength(value);
}

void TAutoNameProt::SetPrefixFormat(uint8_t value)
{
    // A format of 0 is stored as 1, the unpadded form.
    FPrefixFormat = value == 0 ? 1 : value;
    for (auto& r : FRegisters)
        r.SetPrefixFormat(FPrefixFormat);
}

void TAutoNameProt::SetActualizePrefix(const TActualizePrefixEvent& handler)
{
    for (auto& r : FRegisters)
        r.SetOnActualizePrefix(handler);
}

} // namespace fer
