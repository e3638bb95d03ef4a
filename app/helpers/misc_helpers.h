#pragma once
// Small project-wide helpers: the key of a language in the user field lists, safe file
// names, the coding of the network frequency, line breaks turned into tabs, a text cut
// back to its last digit, the search of a record signature in an old project stream,
// and the initial content of a UPS record.
#include "records/rec_asi.h"

#include <QString>
#include <cstdint>
#include <functional>

class QIODevice;
namespace platform {
class SqlConnection;
}

namespace fer {

// The language name under which the user field list holds its rows (the data module's
// TransposeLanguage); the identity when not given.
using TTransposeLanguage = std::function<QString(const QString& language)>;

// KeyLanguage of the first row of FieldList_Users whose Language is the transposed name,
// -1 when none. The name is bound as a value; database errors propagate (std::runtime_error).
int GetLanguageKey(const QString& language, platform::SqlConnection& translateDataBase,
                   const TTransposeLanguage& transpose = {});

// Replaces \ / : * ? " < > | by the replacement character, and points too unless kept.
QString ValidFileName(const QString& text, QChar replacement, bool keepDots);

// Network frequency codes: 1 = 50 Hz, 2 = 60 Hz, 3 = direct current (0 Hz).
std::uint8_t FreqToCode(std::int32_t frequency);
std::int32_t CodeToFreq(std::uint8_t code);

// CR LF, then lone CR, then lone LF become one tab each.
QString LineBreaksToTabs(const QString& text);

// Removes trailing characters until the text ends with a digit or '#'.
QString TrimToDigit(const QString& text);

// Looks for the next "$DR$" record signature from the current position: found, the
// position is put on it and the result is true; otherwise the position is left unchanged.
bool StreamHasRecSignature(QIODevice& stream);

// A UPS record for a board: zeros, the record header, the given values; texts cut to their room.
void InitRecASI(const QString& boardGuid, const QString& boardMark, std::int16_t voltage, TContenu content,
                std::uint8_t neutralRegime, bool galvanicIsolation, const QString& catalogue,
                TTypeAlimSecuriteVital safetySupply, std::uint8_t operatingDuration, TRecASI& rec);

} // namespace fer
