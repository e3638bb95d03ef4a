#pragma once
// Resolution of the catalogue file of a protection kind from the project's
// calculation options, and the TKR manufacturer codes of the chosen files.
#include "records/opt_calcul.h"

#include <QString>
#include <functional>

namespace fer {

class TFicConst;

// Shows a catalogue-file message: its text, OK (with Help when `withHelp`) and
// the help number.
using TCatalogueMessage = std::function<void(const QString& text, bool withHelp, int helpNumber)>;

class TCatalogueFiles {
public:
    TCatalogueFiles(QString baseFolder, const TFicConst* ficConst, TCatalogueMessage message);
    // The base folder is the main window's (key BASE), taken at each look-up so
    // that a change of data folder is followed.
    TCatalogueFiles(const TFicConst* ficConst, TCatalogueMessage message);
    QString BaseFolder() const;
    // The manufacturers' files the names are checked against; none when not given.
    const TFicConst* FicConst() const { return FFicConst; }

    // A catalogue file name taken from a record is a plain file name: no folder
    // part, no "..", no drive. Any other name never reaches the disk.
    static bool IsPlainFileName(const QString& name);
    // The file exists in the base folder (letter case ignored) and is not empty.
    bool IsPresent(const QString& fileName) const;

    // Fills the catalogue file of protection kind `protLoc` (and, for some kinds,
    // its companion) from `nameCons`; names that are not present are emptied
    // after a message.
    void MajFicConst(const TNameCons& nameCons, uint8_t protLoc, QString& ficConstLoc, bool choixInter,
                     QString* companion) const;
    // Refreshes the protection and control-device TKR codes of a device; true when
    // the protection code changed or a companion set the control code.
    bool MajProtCodeConstTKR(uint8_t protLoc, const QString& ficConst, QString& cdeCode, QString& protCode,
                             const QString* companion) const;
    // The TKR code of a busbar-trunking catalogue file; left unchanged when the
    // file is not known.
    void MajCanaCodeConstTKR(const QString& ficConstKan, QString& canaCode) const;

    // "Fichier %s vide ou inexistant.\rChoisissez un autre fichier (S16)"
    static QString MissingFileMessage(const QString& fileName);

private:
    QString CodeOf(const QString& fileName) const;

    QString FBaseFolder;
    const TFicConst* FFicConst;
    TCatalogueMessage FMessage;
};

} // namespace fer
