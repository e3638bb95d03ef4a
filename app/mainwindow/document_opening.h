#pragma once
// The rules of opening project windows that need no window: the exceptions
// of a refused opening, the completion and check of a project file name, the
// comparison of file names, and the messages of the six-window limit.
#include "helpers/fer_exceptions.h"
#include <QHash>

#include <QString>
#include <QStringList>

namespace fer {

// At most this many project windows are open at once.
inline constexpr int kMaxProjectWindows = 6;

// The file is already open in a project window (now in front).
class EAlreadyOpen : public EFerError {
public:
    using EFerError::EFerError;
};
// The named file does not exist.
class EOpenFileFer : public EFerError {
public:
    using EFerError::EFerError;
};
// The file's extension is not one of a project.
class EExtError : public EFerError {
public:
    using EFerError::EFerError;
};

// True when every character code of `s` is 255 or less (an empty text is true).
bool IsAnsiText(const QString& s);

// The name a project is opened under: a name without extension gets ".afr";
// an extension must occur in the open dialog's filter text or be ".tmp",
// ".~afr" or ".afrbk" (both ignoring case), else EExtError. Empty stays empty.
QString CompleteProjectFileName(const QString& fileName, const QString& openFilter);

// Two names of one file: the canonical paths when both exist, else the
// cleaned absolute paths, compared with exact case (as the file system does).
bool SameFileName(const QString& a, const QString& b);
// The form of a name kept in the lists of files (pending, recent).
QString FileNameKey(const QString& fileName);

// The message of the six-window limit for a file (empty: a new project).
QString MaxWindowsMessage(const QString& fileName);

// The default extension and filter of the Open command.
inline const QString kOpenCommandFilter =
    QStringLiteral("Fichiers Pravelo (*.afr);;Modèles Pravelo (*.mdl);;Archive Pravelo (*.afrbk)");
// The kinds those files show in the choosers' lists, by suffix.
inline QHash<QString, QString> ProgramFileKinds()
{
    return {{QStringLiteral("afr"), QStringLiteral("Fichier Pravelo")},
            {QStringLiteral("mdl"), QStringLiteral("Modèle Pravelo")},
            {QStringLiteral("afrbk"), QStringLiteral("Archive Pravelo")}};
}

} // namespace fer
