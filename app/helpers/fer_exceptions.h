#pragma once
// The program's exception classes. They are raised where a failure occurs and
// caught at the command level, where the message is shown (unless silent).
#include <QString>
#include <stdexcept>

namespace fer {

// Base of the program's own exceptions; carries the text shown to the user.
class EFerError : public std::runtime_error {
public:
    explicit EFerError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const noexcept { return m_message; }

private:
    QString m_message;
};

// Project-file errors.
class EFerFile : public EFerError {
public:
    using EFerError::EFerError;
};
// Abort without a message.
class EFerFileSilence : public EFerFile {
public:
    using EFerFile::EFerFile;
    EFerFileSilence() : EFerFile(QString()) {}
};
// The file is not a project file, or it is damaged beyond reading.
class EFerBadFile : public EFerFile {
public:
    using EFerFile::EFerFile;
};
// A folder is missing or unusable.
class EFerBadDir : public EFerFile {
public:
    using EFerFile::EFerFile;
};
// The operation was abandoned by the user; nothing is shown.
class EFerFileExit : public EFerFile {
public:
    using EFerFile::EFerFile;
};

// Run-time list errors: a position outside the list ("List index out of
// bounds (%d)"), and beyond a list's capacity ("List capacity out of bounds (%d)").
class EListError : public EFerError {
public:
    using EFerError::EFerError;
};
class EListErrorFerlan : public EListError {
public:
    using EListError::EListError;
};

// A long operation's project window was closed while events ran.
class ECloseMIChild : public EFerError {
public:
    ECloseMIChild() : EFerError(QStringLiteral("MDIChild Closed")) {}
};

// Cancel the start-up, the opening of a project, a print preview.
class EFerAbortLaunch : public EFerError {
public:
    using EFerError::EFerError;
};
class EFerAbortOpen : public EFerError {
public:
    using EFerError::EFerError;
};
class EFerAbortPreview : public EFerError {
public:
    using EFerError::EFerError;
};

} // namespace fer
