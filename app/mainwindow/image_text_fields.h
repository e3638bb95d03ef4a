#pragma once
// The texts of symbols, diagram images and folio templates expanded when no
// project window does it: the references to the field dictionary ("@DIC12")
// become the labels they name in the interface language, references to any
// other table empty the text, and what is no reference stays as written.
#include <QString>
#include <QStringList>
#include <functional>

namespace fer {

// Where the expansion takes its answers (the print data module's by default).
struct TImageTextSources {
    // Whether a signature names a table of the data module ("DIC" always does).
    std::function<bool(const QString& signature)> IsTable;
    // The label of dictionary entry n in the interface language.
    std::function<QString(int n)> DicLabel;
    // The lines of the pick list of dictionary entry n in the interface language.
    std::function<QStringList(int n)> DicPickList;
    // The function and genre of the symbol being drawn (-1: none).
    int SymbolFunction = -1;
    int SymbolGenre = 0;
};

// The program's sources: the print data module's tables and labels.
TImageTextSources DefaultImageTextSources();

// The display type of an ordinary drawing, and the one that leaves the text alone.
inline constexpr int kDisplayDrawing = int(0x80000001u);
inline constexpr int kDisplayUntouched = -3;

// Expands `oldValue` into `newValue`; with display type -3 neither `newValue`
// nor `handled` is touched. `handled` is set when the text names a table
// other than the dictionary (the text is then empty).
void ImageGetText(const QString& oldValue, int displayType, bool& handled, QString& newValue,
                  const TImageTextSources& sources);

// The expansion of an ordinary drawing over `sources`, the symbol being drawn
// (when one is) choosing the text of entry 27.
std::function<QString(const QString& text, bool& handled)> ImageTextExpander(TImageTextSources sources);

} // namespace fer
