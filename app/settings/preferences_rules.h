#pragma once
// Rules of the preferences dialog that need no window: the password check at
// OK, sizes and font heights between 96 dpi (as stored) and the screen, the
// stamp's rotation between the record and its trackbar, the settings file a
// new configuration folder receives, and the logo files: where a stored name
// is looked for, which file is accepted, and the reduced copy of a picture too
// large to show.
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

namespace fer {

// ---- passwords
struct TPasswordState {
    QString readPW, writePW;
    bool readEdited = false, writeEdited = false;
};
// Asks the user to type the password again; false when cancelled.
using TConfirmPassword = std::function<bool(QString& typed)>;
// Whether OK may close the dialog. An edited, non-empty password is typed
// again: a mismatch shows "Non concordance du mot de passe de confirmation."
// (through `mismatch`) and keeps the dialog open; a cancelled confirmation
// clears that password and keeps it open. A password already stored and not
// edited needs no confirmation.
bool PasswordsLetClose(TPasswordState& state, const TConfirmPassword& confirm,
                       const std::function<void(const QString&)>& mismatch);

// ---- screen density
// A size stored at 96 dpi as the screen shows it, and back (halves to even).
int ScaleSizeToScreen(int value96, int dpi);
int ScaleSizeTo96(int valueScreen, int dpi);
// The label width as the dialog takes it: above 16383, 100.
int StoredLabelWidth(int value);

// ---- stamp rotation
// Trackbar position p (-90..90) as stored: -p when negative, else 360 - p.
int RotationFromPosition(int position);
// A stored angle as the trackbar shows it: -a below 270, else 360 - a.
int PositionFromRotation(int angle);

// ---- configuration folder
// Gives a newly chosen configuration folder the current settings file, under
// "Pravelo_.wpa", when it holds none; a file already there is never replaced.
// True when the folder now has one.
bool GiveSettingsFileTo(const QString& newConfigFolder, const QString& currentSettingsFile);

// ---- logos
// The file a stored logo name stands for: logos 1 to 3 (and the stamp picture)
// are looked for in the logos folder by their base name, whatever folder a
// stored name carries; logo 4 keeps its full path.
QString LogoFilePath(const QString& logosFolder, const QString& stored, int slot);
// The error that refuses a chosen file for logos 1 to 3 ("Utiliser les logos
// placés dans le dossier :\r%s", "Nom de fichier ou chemin trop long (max %d)"),
// or for logo 4 a path above 255 characters; empty when accepted.
QString CheckLogoFile(const QString& logosFolder, const QString& file, int slot);
// A JPEG or PNG wider or taller than 800 pixels is offered as a reduced copy.
bool LogoNeedsReducedCopy(const QString& file, const QSize& size);
// The size fitted into 800 × 800 with its proportions.
QSize ReducedLogoSize(const QSize& size);
// The copy's file: logo 4 beside the picture, the others in the logos folder;
// the base name (cut to 245 characters), " Copie", ".bmp".
QString ReducedLogoFile(const QString& logosFolder, const QString& file, int slot);
// Writes the reduced copy as a bitmap; the name to store (full path for logo
// 4, file name for the others), empty when the picture cannot be read or written.
QString WriteReducedLogo(const QString& logosFolder, const QString& file, int slot);

// The symbol that replaces receivers in printed diagrams: a library symbol
// of function 3, kind 10 and complement 1 or 3 to 12.
bool IsReceiverSymbol(int function, int kind, int complement);
// The symbol number a stepper's new `value` ends on, from `last` (the last
// accepted one) in a library of `count` symbols: above the last number it
// goes back to `last`; 0 or less is taken as it is; otherwise it walks in the
// direction of the change to the next receiver symbol, -1 when it passes
// below 0, `last` when it runs past the library's end.
int StepReceiverSymbol(int value, int last, int count, const std::function<bool(int number)>& isReceiver);

// Where the stamp is drawn on the page preview `r` (its own rectangle):
// shaped by the text's extent (`textExtent`, when a text is given) or the
// picture's proportions (kind 2, `picture`), scaled by `scale` % and shifted
// by the offsets in % of the room left. Halves round to the even neighbour.
QRect StampPreviewRect(const QRect& r, int kind, const QSize& textExtent, const QSize& picture, int scale,
                       int offsetX, int offsetY);

} // namespace fer
