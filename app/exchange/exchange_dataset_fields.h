#pragma once
// A record dataset's field as the exchange by model sees it: its kind of
// value, base-zero coding and display format, its texts on the current row
// and its pick list in the exchange language.
#include "exchange/export_field_text.h"
#include "exchange/impexp_models.h"

namespace platform {
class TField;
}

namespace fer {

class TJvKprFerDataset;

TExchField ExchFieldOf(platform::TField& field, const QString& kind);
// The field's texts on the current row; `language` empty: no pick list.
TExchFieldTexts ExchFieldTextsOf(platform::TField& field, const QString& table, const QString& language);
// The field's pick lists alone (PickList and NoYes), the same for every row; none without a language.
TExchFieldTexts ExchFieldListsOf(const platform::TField& field, const QString& table, const QString& language);
// The model's options of the cell texts, with the program's separators.
TExchOptions ExchOptionsOf(const TImpExpModel& model);
// The three-letter language of a locale id (1036 "FRA"); empty when unknown.
QString ExchangeLanguageOf(int localeId);

} // namespace fer
