/*
 * Expands the field references in a drawing's text. ImageGetText rewrites the text one reference
 * at a time until none is left, asking the callbacks of TImageTextSources for tables, labels and
 * pick lists. DefaultImageTextSources binds those callbacks to the print module, and
 * ImageTextExpander adds the function and genre of the symbol being drawn at each call.
 */
#include "mainwindow/image_text_fields.h"

#include "catalogues/field_numbers.h"
#include "catalogues/field_references.h"
#include "catalogues/print_module.h"
#include "controls/record_dataset.h"
#include "helpers/project_utils.h"
#include "platform/dataset/field.h"
#include "symbols/symbol_drawing.h"
#include "symbols/symbols.h"

#include <QRegularExpression>

namespace fer {

namespace {

// Stands in for the "@" of a passed-over tag while the loop runs, and is turned back into "@" at
// the end.
const QChar kMarker(0x00A4);

// The field name of dictionary entry n; empty when there is none.
QString DicFieldName(int n)
{
    TJvKprFerDataset* dic = GetTableFromSignature(QStringLiteral("DIC"));
    if (!dic)
        return {};
    const platform::TField* field = ChpNumToField(n, *dic);
    return field ? field->FieldName : QString();
}

} // namespace

TImageTextSources DefaultImageTextSources()
{
    TImageTextSources s;
    s.IsTable = [](const QString& signature) { return GetTableFromSignature(signature) != nullptr; };
    s.DicLabel = [](int n) {
        const QString name = DicFieldName(n);
        return name.isEmpty() ? QString() : LabelOfDicField(name);
    };
    s.DicPickList = [](int n) {
        TPrintModule1* module = PrintModule1();
        const QString name = DicFieldName(n);
        if (!module || name.isEmpty())
            return QStringList();
        // The pair "\r\n" comes first in the pattern so that it counts as one break; as two, it
        // would add empty lines and shift the positions ImageGetText reads.
        return module->ListOfFieldUSER(QStringLiteral("DIC"), name, false, module->CurrentLangue())
            .split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    };
    return s;
}

void ImageGetText(const QString& oldValue, int displayType, bool& handled, QString& newValue,
                  const TImageTextSources& sources)
{
    // 1.
    if (displayType == kDisplayUntouched)
        return;
    // 2.
    newValue = oldValue;
    // 3. Reference after reference; one that is none is passed over.
    while (true) {
        // Reset on each turn, so the normal way out of the loop leaves it false; only a reference
        // to another table sets it.
        handled = false;
        const QString tag = ExtractAtTag(newValue);
        if (tag.isEmpty())
            break;
        const TFieldCode code = ExpandChamp(tag);
        const bool dic = code.signature.compare(QLatin1String("DIC"), Qt::CaseInsensitive) == 0;
        const bool valid = code.number > 0 && !code.signature.isEmpty() &&
                           (dic || (sources.IsTable && sources.IsTable(code.signature)));
        if (!valid) {
            QString passed = tag;
            // Without the changed character ExtractAtTag would find the same tag again and the
            // loop would not end.
            passed[passed.indexOf(QLatin1Char('@'))] = kMarker;
            newValue.replace(newValue.indexOf(tag), tag.size(), passed);
            continue;
        }
        if (!dic) {
            // One such reference empties the whole text, labels already put in included, and the
            // references after it are not looked at.
            newValue.clear();
            handled = true;
            return;
        }
        // Entry 27 replaces the whole text, not just its tag. For function 1, genre 12 takes
        // position 7, the eighth line, and genre 14 position 6; another genre, another function or
        // too short a list leaves the text empty. The chosen line goes round the loop again, so
        // references inside it are expanded too.
        if (code.number == 27) {
            newValue.clear();
            const QStringList lines = sources.DicPickList ? sources.DicPickList(27) : QStringList();
            if (sources.SymbolFunction == 1) {
                const int line = sources.SymbolGenre >= 11 && sources.SymbolGenre <= 13   ? 7
                                 : sources.SymbolGenre >= 14 && sources.SymbolGenre <= 15 ? 6
                                                                                          : 0;
                // Lines are counted from 0, as the list's own positions.
                if (line > 0 && line < lines.size())
                    newValue = lines.at(line);
            }
            continue;
        }
        const QString label = sources.DicLabel ? sources.DicLabel(code.number) : QString();
        newValue.replace(newValue.indexOf(tag), tag.size(), label);
    }
    // 4.
    newValue.replace(kMarker, QLatin1Char('@'));
}

std::function<QString(const QString& text, bool& handled)> ImageTextExpander(TImageTextSources sources)
{
    return [sources = std::move(sources)](const QString& text, bool& handled) {
        // Works on a copy, so one symbol's function and genre do not stay for the next text; with
        // no active symbol the values given in `sources` hold.
        TImageTextSources now = sources;
        if (const TSymbole* symbol = ActiveSymboleToDraw()) {
            now.SymbolFunction = symbol->FsFnc;
            now.SymbolGenre = symbol->FGenre;
        }
        QString out;
        ImageGetText(text, kDisplayDrawing, handled, out, now);
        return out;
    };
}

} // namespace fer
