#pragma once
// Windows code-page conversions and version questions of the helpers.
#include <QByteArray>
#include <QString>

namespace fer {

inline constexpr int CP_ACP = 0; // the system's single-byte code page: 1252 here
inline constexpr int CP_UTF8 = 65001;

// Code pages 0/1252, 28591 (Latin-1), 20127 (ASCII) and 65001 (UTF-8); an
// unknown code page gives an empty text (the conversion fails).
QByteArray WideToAnsiCP(const QString& text, int codePage);
QString AnsiToWideCP(const QByteArray& text, int codePage);

// The program runs on a system with the task-style dialogs.
inline bool IsVistaOrLater() { return true; }
// The Windows major version the program behaves as (6: Vista and later).
inline int GetWindowsMajorVersion() { return 6; }

} // namespace fer
