#pragma once
// The outside symbol editor: found once through the maker's installation
// values, else the machine's "App Paths" keys; the database editor edits a
// symbol library directly, the older one its ".HLB" export. Nothing
// registered (as on a fresh Linux machine) leaves the editing commands idle.
#include <QString>
#include <functional>

namespace fer {

struct TSymbolEditor {
    QString path;            // empty when none was found
    bool devuDora32 = false; // the database editor
};

// `makerValue(name, key)`: the maker's value (the user's, then the machine's
// places); `appPath(program)`: the default value of the machine's "App Paths"
// key of a program; `exists(file)`.
TSymbolEditor FindSymbolEditor(bool useDevuDora32,
                               const std::function<QString(const QString& name, const QString& key)>& makerValue,
                               const std::function<QString(const QString& program)>& appPath,
                               const std::function<bool(const QString& file)>& exists);
// The same through the program's registry.
TSymbolEditor FindSymbolEditor(bool useDevuDora32);

} // namespace fer
