#pragma once
// The project's calculation log (the tool window comes with the project
// window's views): warnings and trace lines written against a reference.
#include "helpers/doc_types.h"

#include <QString>
#include <QStringList>

namespace fer {

class TLogDial {
public:
    virtual ~TLogDial() = default;

    // Appends the message for that reference (padded to 28 characters).
    virtual bool Warning(const QString& ref, const QString& msg, int helpNumber, TMsgDlgType type);

    const QStringList& Lines() const { return FLines; }
    void Clear() { FLines.clear(); }

    // The log's text file; SaveToFile writes the lines there (false on failure
    // or when the log has no file).
    QString FLogName;
    bool SaveToFile() const;

private:
    QStringList FLines;
};

} // namespace fer
