/*
 * Answers the exchanges' requests for a field's printed text through Filtrage, and returns an
 * empty optional when Filtrage refuses, so a caller can tell a refusal from an empty text.
 */
#include "folios/exchange_printed_text.h"

#include "folios/folio_filters.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_exchange.h"

namespace fer {

void InstallExchangePrintedText()
{
    ExchangePrintedText = [](TMDIChild& doc, TJvKprFerDataset& ds, platform::TField& field,
                             TJvKprFerDataset* other) -> std::optional<QString> {
        QString value;
        if (Filtrage(&doc, ds, &field, other, value, true))
            return value;
        return std::nullopt;
    };
}

} // namespace fer
