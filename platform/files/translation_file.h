#pragma once
// A translation module (a Qt .qm catalogue) read from a file by its name:
// its bytes read through the one opening (open_file.h) and kept by the
// translator that reads them, so that Qt never opens the file itself.
#include <QString>
#include <QTranslator>

#include <memory>

namespace platform {

// The largest translation module read.
inline constexpr qint64 kMaxTranslationFile = 64LL * 1024 * 1024;

// The translator of the module at `path`, or none (with the reason in
// `why`) when it cannot be read or is no translation module.
std::unique_ptr<QTranslator> LoadTranslationFile(const QString& path, QString* why = nullptr);

} // namespace platform
