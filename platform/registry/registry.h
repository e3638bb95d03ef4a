#pragma once
// The registry stand-in: each hive is one INI file. A key path is a section
// (names ignore letter case, "\" separates the levels), a value is an entry
// "name=type:data" (sz, expand_sz, dword, qword, binary; an entry without a
// type reads as a string; "@" names the default value).
//   HKCU: $XDG_CONFIG_HOME/Lumet/pravelo/registry.ini (~/.config when unset)
//   HKLM: <installation>/etc/registry.ini
// FERLAN_REGISTRY_DIR, when set, holds both (HKCU.ini, HKLM.ini).
#include "platform/rtl/rtl_errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

enum class HKEY { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

enum class TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdInt64, rdBinary };

class ERegistryException : public ERtlError {
public:
    using ERtlError::ERtlError;
};

// The file that holds a hive.
QString registryHiveFile(HKEY root);

// A hive file larger than this, or one holding NUL characters (not a text),
// or one that cannot be read as a regular file (a folder, a named pipe, a
// socket, a device, a link that leads to one of them or nowhere, a file this
// user may not read) is neither read nor written over: its values read as
// absent (the callers' defaults serve) and every write fails. A link to a
// regular file is read and written through (the link stays).
inline constexpr qint64 kMaxHiveSize = 1024 * 1024;
// Where the registry tells what went wrong with a hive file, in a text naming
// the file: a refused file (too large, not text) once per run, a lock held by
// another program each time; by default the program's warning output. An
// empty handler restores it.
void SetRegistryMessageHandler(std::function<void(const QString&)> handler);
// The texts of the hive files refused since the start (each once, in the
// order they were told): the defaults served in their place.
QStringList RegistryRefusals();
// Why the last write of a hive file failed, in words that name the file (or
// its lock) and the cause, to follow "... n'ont pas pu être enregistrés
// dans <file> (": "le verrou des réglages <lock> ne peut pas être pris
// (fichier spécial (tube nommé))"; empty when none failed in this run.
QString RegistryWriteFailure();
// With the stand-in on (off by default), a refused hive file is stood in for,
// for the rest of the run, by a copy in memory that starts empty: the
// program runs on the defaults, every change is made in that copy and read
// back from it, and nothing is ever written to the file (a batch's Commit and
// a run scope's Flush, which promise the file, answer false once something
// changed). Off, every write to a refused hive fails.
void SetRefusedHivesStandIn(bool on);
// How long a change waits for another program's lock on a hive before it
// gives up without writing: 5000 ms unless set.
void SetRegistryLockWait(int milliseconds);
// How many times a hive file has been read and parsed since the start (what
// the tests and the benchmark count).
int RegistryHiveReads();
// How many times a hive file has been written since the start.
int RegistryHiveWrites();

// One value of a key with its type: a text (string, expandable string), a
// number (qint64 for integers and 64-bit integers) or bytes (binary).
struct TRegValue {
    QString name;
    TRegDataType type = TRegDataType::rdUnknown;
    QVariant data;
};

class TRegistry {
public:
    explicit TRegistry(HKEY root = HKEY::HKEY_CURRENT_USER);

    HKEY RootKey() const { return m_root; }
    void SetRootKey(HKEY root);
    // A leading "\" is ignored; relative paths below an open key are not used
    // by the program, so every path is taken from the root.
    bool OpenKey(const QString& key, bool canCreate);
    bool OpenKeyReadOnly(const QString& key);
    void CloseKey();
    const QString& CurrentPath() const { return m_path; }
    bool KeyExists(const QString& key) const;
    bool DeleteKey(const QString& key);
    QStringList GetKeyNames() const;
    QStringList GetValueNames() const;

    bool ValueExists(const QString& name) const;
    TRegDataType GetDataType(const QString& name) const;
    bool DeleteValue(const QString& name);

    // An absent string reads as an empty text; other absent or mistyped values,
    // and an integer that does not fit in 32 bits, raise ERegistryException
    // "Invalid data type for 'name'".
    QString ReadString(const QString& name) const;
    int32_t ReadInteger(const QString& name) const;
    bool ReadBool(const QString& name) const;
    double ReadFloat(const QString& name) const;
    double ReadDateTime(const QString& name) const;
    int64_t ReadCurrency(const QString& name) const; // units of 1/10000
    QByteArray ReadBinaryData(const QString& name) const;

    // Raise ERegistryException "Failed to set data for 'name'" when the key is
    // not open for writing or the hive file cannot be written.
    void WriteString(const QString& name, const QString& value);
    void WriteExpandString(const QString& name, const QString& value);
    void WriteInteger(const QString& name, int32_t value);
    void WriteBool(const QString& name, bool value);
    void WriteFloat(const QString& name, double value);
    void WriteDateTime(const QString& name, double value);
    void WriteCurrency(const QString& name, int64_t value);
    void WriteBinaryData(const QString& name, const QByteArray& data);

    // Every value of the open key with its type, in the stored order, read in
    // one pass over the key; an integer that does not fit its type comes as
    // rdUnknown.
    QList<TRegValue> GetValues() const;
    // Writes a value with its type; a value of unknown type is refused
    // (ERegistryException "Failed to set data for 'name'").
    void WriteValue(const TRegValue& value);

private:
    struct Raw {
        bool exists = false;
        TRegDataType type = TRegDataType::rdUnknown;
        QString data;
    };
    Raw raw(const QString& name) const;
    static Raw parseRaw(const QString& typedData);
    void writeRaw(const QString& name, const QString& typedData);
    double readDouble(const QString& name) const;

    HKEY m_root;
    QString m_path;
    bool m_open = false;
    bool m_writable = false;
};

// Copies a key with all its values and sub-keys, creating what is missing in
// the target and replacing values of the same name. False when the source key
// does not exist or a write failed.
bool CopyKeyTree(HKEY fromRoot, const QString& fromKey, HKEY toRoot, const QString& toKey);

// Keeps a hive in memory from construction to Commit: every TRegistry of that
// hive reads and writes the copy, so that many values cost one read and one
// write of the file. The hive's lock is taken at the first change (the file is
// read again under it) and held to the end: a batch that only reads, or only
// writes what is already stored, never waits for it. Commit writes the whole hive at once
// through a temporary file (a failed write leaves the file as it was); a batch
// destroyed without Commit forgets its changes. Batches of one hive nest: only
// the outermost one reads and writes the file (none, inside a TRegistryRunScope).
class TRegistryBatch {
public:
    explicit TRegistryBatch(HKEY root);
    ~TRegistryBatch();
    TRegistryBatch(const TRegistryBatch&) = delete;
    TRegistryBatch& operator=(const TRegistryBatch&) = delete;

    // True when the changes are written (or nothing changed, or the batch is
    // nested in another one, which writes them). False, with nothing written,
    // when the file could not be written, was refused as too large, or its
    // lock was held by another program for the whole wait.
    bool Commit();

private:
    HKEY m_root;
    bool m_outer = false;
    bool m_done = false;
};

// Keeps both hives in memory, in this thread, for a run that no user watches
// (a batch: no dialog waits for an answer); an inactive scope does nothing.
// Each hive file is read once, at construction: a change another program made
// before is seen, one it makes later is not read. The user's hive takes every
// change in memory (the TRegistryBatch objects opened meanwhile nest in it),
// and nothing is locked or written before Flush or the scope's end: the lock
// is then taken as a batch takes it, and the hive written at once, the bytes
// that the changes written one by one would have left. A file another program
// changed meanwhile keeps its change: the run's changes are made again on it.
// A file whose bytes would not change is not written. A write that fails
// leaves the file as it was and forgets the changes held until then.
// The machine hive is only read from the copy: its first change (or batch)
// lets the copy go, and the file is then read and written as without a scope.
class TRegistryRunScope {
public:
    explicit TRegistryRunScope(bool active);
    // Writes what is left unwritten, as Flush does.
    ~TRegistryRunScope();
    TRegistryRunScope(const TRegistryRunScope&) = delete;
    TRegistryRunScope& operator=(const TRegistryRunScope&) = delete;

    // Writes now what the user's hive holds unwritten. True when it is
    // written, or nothing is to be written, or no scope is open; false, with
    // the file left as it was, when it could not be written or its lock was
    // held by another program for the whole wait.
    static bool Flush();

private:
    bool m_active;
};

} // namespace platform
