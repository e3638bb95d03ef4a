#pragma once
// The known differences of the comparison window: field names whose
// differences are accepted (checked: not counted while they are eliminated),
// with a comment per field, kept in the history file "Historique.dat" of the
// configuration folder (code page 1252, CR LF): one line per field, "<"
// before a checked one, the line "~EndFile~", then the comment lines, each
// field's as a line "name=" followed by its lines (which hold no "=").
#include <QList>
#include <QString>
#include <QStringList>

namespace fer {

struct TKnownDifference {
    QString name;
    bool checked = false;
};

class TKnownDifferences {
public:
    static constexpr const char* kFileName = "Historique.dat";

    QList<TKnownDifference> Items;
    // The comment store, line by line.
    QStringList Comments;

    // The folder of the history file for the configuration folder: the folder
    // itself when its path holds "/cfg" (letter case ignored), else its
    // subfolder "cfg".
    static QString HistoryFolder(const QString& configFolder);
    static QString HistoryFile(const QString& folder);

    // Reads the file; false (and both lists empty) when it does not exist.
    bool Load(const QString& path);
    // Rewrites the file, only when it exists (it is never created here);
    // through a temporary file.
    bool Save(const QString& path) const;

    int IndexOf(const QString& name) const;
    bool IsEliminated(const QString& name) const;
    // The comment lines of a field (those after its line "name=", up to the
    // next line that holds "=").
    QStringList Comment(const QString& name) const;
    // Replaces the comment of a field (its line "name=" appended when absent);
    // nothing for an empty comment or a field that is not a known difference.
    void StoreComment(const QString& name, const QStringList& lines);
};

} // namespace fer
