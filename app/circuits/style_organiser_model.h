#pragma once
// The style file organiser's rules, without widgets: two sides, each closed
// or showing a style file (or the styles of a project file, extracted into a
// temporary style file that is only read), the copy of styles from one side
// to the other, and the deletion and renaming of styles on a side. A file of
// an older version is read through a converted copy beside it; copying into
// such a copy, or into a project's extracted styles, is not offered.
#include "records/style_record.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fer {

enum class TTypeFicStyle { tfs_HorsAfr, tfs_DansAfr };

struct TOrganiserSide {
    bool open = false;
    QString chosen;   // the file the user chose
    QString shown;    // the file read (a converted copy, extracted styles)
    TTypeFicStyle type = TTypeFicStyle::tfs_HorsAfr;
    bool compatible = false; // the file was of the current version as it stood
    QStringList names;       // the full names of its styles, in file order
};

// The styles of a project file (signature checked) saved as a style file
// `target`; false when the file's chunks hold none (an unknown chunk ends
// the walk) or it cannot be read.
bool ExtractProjectStyles(const QString& projectFile, const QString& target);

class TOrganizeModel {
public:
    // The organiser's temporary folder (created when missing).
    explicit TOrganizeModel(QString tempPath);
    ~TOrganizeModel();

    TOrganiserSide& Side(int side) { return m_sides[side == 1 ? 1 : 0]; }
    const TOrganiserSide& Side(int side) const { return m_sides[side == 1 ? 1 : 0]; }
    const QString& TempPath() const { return m_tempPath; }

    // Messages (information and warning); the program's by default.
    std::function<void(const QString&)> Information;
    std::function<void(const QString&)> Warning;
    // Renames a style record for a position of a file (the naming dialog); true when confirmed.
    std::function<bool(TStyle& style, const QString& file, int position)> Rename;

    // Opens `file` on `side` (0 left, 1 right); false when refused or unreadable
    // (the side then stays closed). The other side's file is refused (S17).
    bool Open(int side, const QString& file);
    // Closes a side (its extracted styles deleted).
    void Close(int side);
    // Reads the side's list again.
    bool Reread(int side);

    // Copying from the active side into the other one is offered.
    bool CanCopy(int from) const;
    // Appends the styles at `positions` (1-based) of side `from` to the
    // other side; a style whose name or identifier the destination already
    // has is refused (C101) and not appended. Answers the count appended.
    int Copy(int from, const std::vector<int>& positions);
    // Deletes the styles at `positions` of a side (one rewrite of the file).
    bool Delete(int side, const std::vector<int>& positions);
    // Renames the style at `position` of a side; true when written.
    bool RenameStyle(int side, int position);
    // The record of a style of a side.
    bool Record(int side, int position, TStyle& style) const;

private:
    bool Prepare(int side, const QString& file, TOrganiserSide& out);
    bool ReadList(TOrganiserSide& s);
    void Written(const TOrganiserSide& s);

    QString m_tempPath;
    TOrganiserSide m_sides[2];
};

} // namespace fer
