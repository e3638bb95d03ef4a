#pragma once
// Automatic names: a prefix and a number (C1, C2 ...). A register remembers the
// numbers taken under its prefix, gives the first free one to a new item and
// recognises the number carried by an existing name.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace fer {

// Called after a prefix change so that the owner registers its names again.
using TActualizePrefixEvent = std::function<void(const QString& curDistr)>;

// The main window's option "AllowCutPrefixName": a prefix too long for a name
// loses its trailing non-digit characters instead of failing.
bool AllowCutPrefixName();
void SetAllowCutPrefixName(bool allow);

// Highest number a register keeps; higher numbers are recognised, not kept.
inline constexpr int kAutoNameMaxNumber = 32767;

class TAutoName {
public:
    explicit TAutoName(uint8_t typeRec);

    const QString& NamePrefix() const { return FNamePrefix; }
    void SetNamePrefix(const QString& value);
    uint8_t MaxLength() const { return FMaxLength; }
    void SetMaxLength(uint8_t value) { FMaxLength = value; }
    uint8_t PrefixFormat() const { return FPrefixFormat; }
    void SetPrefixFormat(uint8_t value) { FPrefixFormat = value; }
    uint8_t KindRecord() const { return FKindRecord; }
    void SetKindRecord(uint8_t value) { FKindRecord = value; }
    void SetOnActualizePrefix(TActualizePrefixEvent handler) { FOnActualizePrefix = std::move(handler); }

    // Takes the first free number and returns its name. Raises EFerFileSilence
    // (and keeps the number free) when no name of that number fits.
    QString GetUniqueName();
    // The number that `name` carries under this prefix, -1 when none.
    int IsUniqueName(const QString& name) const;
    // Marks (value true) or frees the number of `name`; true when it carries one.
    bool SetUniqueName(const QString& name, bool value);
    bool GetUsed(int index) const;
    void SetUsed(int index, bool value);
    // Whether a number above 0 is taken.
    bool HasUsedNumbers() const;
    void Clear();
    void ClearPrefixName() { FNamePrefix.clear(); }

    // The name of number n under the current prefix (no register change).
    QString FormName(int n) const;

    // Maximum name length of a register of that record type.
    static uint8_t MaxLengthOfType(uint8_t typeRec);

    QString CurDistrib;

private:
    std::vector<bool> FBits;
    QString FNamePrefix;
    TActualizePrefixEvent FOnActualizePrefix;
    uint8_t FMaxLength = 25;
    uint8_t FPrefixFormat = 1;
    uint8_t FKindRecord = 0;
};

// The circuit registers: one per circuit kind (1..10) and a default one.
class TAutoNameCir {
public:
    explicit TAutoNameCir(uint8_t typeRec);

    TAutoName& CirType2NamesList(uint8_t cirType);
    TAutoName& CirType2NamesListPrim(uint8_t cirType);

    QString GetUniqueName(uint8_t cirType) { return CirType2NamesList(cirType).GetUniqueName(); }
    bool GetUsed(uint8_t cirType, int index) { return CirType2NamesList(cirType).GetUsed(index); }
    void SetUsed(uint8_t cirType, int index, bool value) { CirType2NamesList(cirType).SetUsed(index, value); }
    int IsUniqueName(uint8_t cirType, const QString& name) { return CirType2NamesList(cirType).IsUniqueName(name); }
    bool SetUniqueName(uint8_t cirType, const QString& name, bool value)
    {
        return CirType2NamesList(cirType).SetUniqueName(name, value);
    }
    QString GetNamePrefix(uint8_t cirType) { return CirType2NamesList(cirType).NamePrefix(); }
    void SetNamePrefix(uint8_t cirType, const QString& value) { CirType2NamesListPrim(cirType).SetNamePrefix(value); }
    void Clear(uint8_t cirType) { CirType2NamesListPrim(cirType).Clear(); }

    // Marks or frees a name in the default register and, with per-kind
    // prefixes, in every kind register.
    bool SetUniqueName(const QString& name, bool value);
    void ClearAll();
    void ClearPrefixName();

    bool UsePrefixEx() const { return FUsePrefixEx; }
    void SetUsePrefixEx(bool value) { FUsePrefixEx = value; }
    uint8_t MaxLength() const { return FMaxLength; }
    void SetMaxLength(uint8_t value);
    uint8_t PrefixFormat() const { return FPrefixFormat; }
    void SetPrefixFormat(uint8_t value);
    void SetActualizePrefix(const TActualizePrefixEvent& handler);

    TAutoName& DefaultNames() { return FDefaultNames; }

private:
    template <typename F>
    void ForEach(F f);

    uint8_t FPrefixFormat = 1;
    uint8_t FMaxLength = 25;
    TAutoName FDefaultNames;
    bool FUsePrefixEx = false;
    // Kinds 1..10: motors, sockets, lighting, heating, miscellaneous, boards,
    // busbar trunkings, capacitors, transformers, busbars.
    std::array<TAutoName, 10> FKindNames;
};

// The protective-device registers 129..133.
class TAutoNameProt {
public:
    TAutoNameProt();

    enum : uint8_t { kApp1Disj = 129, kApp1Fus = 130, kApp1Autre = 131, kApp2 = 132, kApp3 = 133 };

    // Register number of a device kind byte; 0 when such devices are not named.
    static uint8_t TypeProt2Index(uint8_t typeProt);
    // The register of number 129..133, none otherwise.
    TAutoName* ProtType2NamesList(uint8_t protType);

    QString GetUniqueName(uint8_t protType);
    bool GetUsed(uint8_t protType, int index);
    void SetUsed(uint8_t protType, int index, bool value);
    int IsUniqueName(uint8_t protType, const QString& name);
    bool SetUniqueName(uint8_t protType, const QString& name, bool value);
    void SetNamePrefix(uint8_t protType, const QString& value);
    QString GetNamePrefix(uint8_t protType);
    void Clear(uint8_t protType);

    bool SetUniqueName(const QString& name, bool value);
    void ClearAll();
    void ClearPrefixName();
    uint8_t MaxLength() const { return FMaxLength; }
    void SetMaxLength(uint8_t value);
    uint8_t PrefixFormat() const { return FPrefixFormat; }
    void SetPrefixFormat(uint8_t value);
    void SetActualizePrefix(const TActualizePrefixEvent& handler);

private:
    uint8_t FPrefixFormat = 1;
    uint8_t FMaxLength = 25;
    std::array<TAutoName, 5> FRegisters;
};

} // namespace fer
