#pragma once
// A record dataset's field as the exchange by model sees it: its kind of
// value, base-zero coding and display format, its texts on the current row
// and its pick list in the exchange language.
#include "exchange/export_field_text.h"

namespace platform {
class TField;
}

namespace fer {

class TJvKprFerDataset;

TExchField ExchFieldOf(platform::TField& field, const QString& kind);
// The field's texts on the current row; `language` empty: no pick list.
TExchFieldTexts ExchFieldTextsOf(platform::TField& field, const QString& table, const QString& language);
// The three-letter language of a locale id (1036 "FRA"); empty when unknown.
QString ExchangeLanguageOf(int localeId);

} // namespace fer
