/*
 * Fills a workbook template with the records of a project and its circuits, and saves the result
 * as a new workbook. Construit sets the order: class names, template and its measured size,
 * records into the datasets, then the pages. Each page starts as a fresh reading of a template
 * sheet; its "#" and "@" cells are replaced by texts or numbers, repeated texts are merged, row
 * heights are fitted and totals are computed. The datasets come from a global lookup and
 * EvalueExpression moves their current record, so they are state shared with the rest of the
 * program. Enregistre writes the finished pages through a temporary file.
 */
#include "studies/loadschedule/load_schedule_sheet.h"

#include "catalogues/classe_conso.h"
#include "catalogues/field_numbers.h"
#include "catalogues/field_references.h"
#include "catalogues/print_module.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "document/project_document.h"
#include "exchange/exchange_dataset_fields.h"
#include "records/tt_rec.h"

#include "platform/dataset/field.h"
#include "platform/spread/spread_sheet.h"
#include "platform/spread/ss_api.h"
#include "platform/spread/spread_xlsx.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace fer {

namespace {

using platform::spread::SpreadSheet;

TJvKprFerDataset* Reopen(const char* signature)
{
    TJvKprFerDataset* t = GetTableFromSignature(QString::fromLatin1(signature));
    if (t) {
        t->Close();
        t->Open();
    }
    return t;
}

// Tells the expressions that use up a circuit from those about the project or the board. The
// signature may stand anywhere in the text, so an expression that mixes a board field and a
// circuit field counts as a circuit one.
bool IsCircuitExpression(const QString& e)
{
    return e.contains(QLatin1String("@CI"), Qt::CaseInsensitive) || e.contains(QLatin1String("@CONF"), Qt::CaseInsensitive);
}

// "@CI{RepCir}" written with the field's number, as the template references read.
QString NumberedFields(const QString& expression)
{
    static const QRegularExpression named(QStringLiteral("(@@?)([A-Za-z]+)\\{([A-Za-z0-9_]+)\\}"));
    QString out = expression;
    QRegularExpressionMatch m;
    qsizetype from = 0;
    // The search resumes after the inserted text, whose length differs from the match, so a
    // replacement is not scanned again. An unknown table gives field number 0.
    while ((m = named.match(out, from)).hasMatch()) {
        const TJvKprFerDataset* table = GetTableFromSignature(m.captured(2));
        const int number = table ? FieldNameToChpNum(m.captured(3), *table) : 0;
        const QString replacement = m.captured(1) + m.captured(2) + QLatin1Char(' ') + QString::number(number);
        out.replace(m.capturedStart(), m.capturedLength(), replacement);
        from = m.capturedStart() + replacement.size();
    }
    return out;
}

QString Dequoted(QString s)
{
    s = s.trimmed();
    // Inside the quotes a doubled quote stands for a single one: "a ""b""" in the cell becomes a
    // "b".
    if (s.size() >= 2 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"')))
        s = s.mid(1, s.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return s;
}

// The integer after the expression's first "|", when it is one.
bool ClassOf(const QString& expression, int& n)
{
    const qsizetype bar = expression.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return false;
    bool ok = false;
    // "|3" gives 3, while "|FL" does not convert and returns false, which keeps the merge mark
    // apart from a class number.
    n = expression.mid(bar + 1).trimmed().toInt(&ok);
    return ok;
}

// A coded value through its pick list.
QString Translated(const QString& value, const QString& pickList, bool baseZero, bool boolean)
{
    if (pickList.isEmpty() || value.isEmpty())
        return value;
    // A value with anything but digits, a minus sign included, is no code and is shown as it is.
    for (const QChar c : value)
        if (!c.isDigit())
            return value;
    const int code = value.toInt();
    const QStringList lines = QString(pickList).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    // One "=" per line makes it a list of code=text pairs, looked up by code: with "0=Autres" and
    // "3=Four", the value 3 gives "Four" and the value 2 gives an empty text. Otherwise the
    // position of the line is the code.
    if (pickList.contains(QLatin1Char('=')) && pickList.count(QLatin1Char('=')) == lines.size()) {
        for (const QString& l : lines)
            if (l.section(QLatin1Char('='), 0, 0).trimmed() == value)
                return l.section(QLatin1Char('='), 1);
        return QString();
    }
    // A plain list counts from 1 unless the field is a flag or starts at zero: code 1 gives the
    // first line, and with a zero base code 0 does. A code outside the list gives an empty text.
    const int index = boolean || baseZero ? code : code - 1;
    if (!boolean && !baseZero && code == 0)
        return QString();
    return index >= 0 && index < lines.size() ? lines[index] : QString();
}

} // namespace

// Returns the first row of the range that a formula names, or 0 when there is none. For
// "=SUM(D5:D19)" the inner text "D5:D19" is cut at the colon to "D5", and its trailing digits give
// 5.
int LigneDeFormule(const QString& formula)
{
    const qsizetype open = formula.indexOf(QLatin1Char('('));
    const qsizetype close = formula.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close <= open)
        return 0;
    QString inner = formula.mid(open + 1, close - open - 1);
    const qsizetype colon = inner.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return 0;
    inner.truncate(colon);
    qsizetype start = inner.size();
    while (start > 0 && inner[start - 1].isDigit())
        --start;
    bool ok = false;
    const int row = inner.mid(start).toInt(&ok);
    return ok && row > 0 ? row : 0;
}

bool EnregistreClasseur(const std::vector<const SpreadSheet*>& sheets, const QStringList& names,
                        const QString& fileName, QString* error)
{
    // The book is first written beside its target under another name, so a failed write leaves an
    // existing file as it was. Using the same folder lets the rename stay on one volume.
    const QFileInfo target(fileName);
    const QString temporary = target.absolutePath() + QStringLiteral("/.~") + target.fileName() + QStringLiteral(".tmp");
    bool ok = platform::spread::SpreadXlsx::writeBook(sheets, names, temporary, error);
    if (ok) {
        // QFile::rename does not overwrite, so the old file has to go first.
        QFile::remove(fileName);
        ok = QFile::rename(temporary, fileName);
        if (!ok && error)
            *error = QStringLiteral("Impossible de modifier le fichier ") + fileName;
    }
    // Whichever step failed, no temporary file is meant to stay behind.
    if (!ok)
        QFile::remove(temporary);
    return ok;
}

TFeuilleBilan::TFeuilleBilan(TProjectDocument& doc, QString fileName, QStringList circuits)
    : FDoc(doc), FFileName(std::move(fileName)), FCircuits(std::move(circuits))
{
}

TFeuilleBilan::~TFeuilleBilan() = default;

// Builds all the pages; a second call starts over, since the lists are cleared first. chargeModele
// has to come before remplitFeuille, which needs the template and its size, and so does
// chargeDonneesProjet, which sets the circuit count. When the template cannot be read, the
// function returns false and leaves no page.
bool TFeuilleBilan::Construit(QString* error)
{
    Pages.clear();
    PageNames.clear();
    FMarques.clear();
    // The entry for 0 comes first because the number after "|" is used as a position in this list.
    ShortNamesList = {QStringLiteral("0=Autres")};
    const QString classes = TClasseConso().ListeOfClassesConso(&FDoc, QString(), 255, true, QStringLiteral("\n"), true);
    for (const QString& l : classes.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        ShortNamesList << l.trimmed();
    if (!chargeModele(error))
        return false;
    chargeDonneesProjet();
    remplitFeuille();
    return true;
}

bool TFeuilleBilan::chargeModele(QString* error)
{
    using platform::spread::SpreadXlsx;
    // The old binary format is refused by its content or by its extension, so a renamed file is
    // caught as well.
    if (SpreadXlsx::isBinaryWorkbook(FFileName) ||
        QFileInfo(FFileName).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0) {
        if (error)
            *error = QStringLiteral("Classeur .xls non lu : enregistrez-le au format .xlsx");
        return false;
    }
    QStringList names;
    if (!SpreadXlsx::sheetNames(FFileName, names, error) || names.isEmpty()) {
        // The reader's own message is kept when it gave one.
        if (error && error->isEmpty())
            *error = QStringLiteral("Classeur illisible : ") + FFileName;
        return false;
    }
    FTemplates.clear();
    FTemplateNames = names;
    for (int i = 0; i < names.size(); ++i) {
        auto sheet = std::make_unique<SpreadSheet>();
        if (!SpreadXlsx::readSheet(*sheet, FFileName, i, error))
            return false;
        // After this loop there is at least one template, which the front() below and the index in
        // nouvellePage rely on.
        FTemplates.push_back(std::move(sheet));
    }
    // The used size of the first sheet: up to two empty rows (columns) in a row.
    const SpreadSheet& first = *FTemplates.front();
    // A formula counts as content even when its cell has no value.
    const auto used = [&](int c, int r) { return first.hasData(c, r) || !first.formula(c, r).isEmpty(); };
    const auto rowEmpty = [&](int r) {
        for (int c = 1; c <= first.maxCols(); ++c)
            if (used(c, r))
                return false;
        return true;
    };
    const auto colEmpty = [&](int c) {
        for (int r = 1; r <= first.maxRows(); ++r)
            if (used(c, r))
                return false;
        return true;
    };
    MaxRows = 0;
    // The size ends at the first pair of empty rows: with rows 1 to 8 filled, 9 empty, 10 to 12
    // filled and then nothing, MaxRows is 12. Anything below such a pair is ignored. The loop runs
    // one row past the sheet so that a sheet filled to its last row also finds its end.
    for (int r = 1; r <= first.maxRows() + 1; ++r)
        if (rowEmpty(r) && rowEmpty(r + 1)) {
            MaxRows = r - 1;
            break;
        }
    MaxCols = 0;
    for (int c = 1; c <= first.maxCols() + 1; ++c)
        if (colEmpty(c) && colEmpty(c + 1)) {
            MaxCols = c - 1;
            break;
        }
    chercheFormule(first);
    return true;
}

// Looks for the first formula, column by column, and remembers its column, the first row it sums
// and a numeric cell type made from its own. remplitFeuille uses them to write numbers into the
// summed column. One formula is retained, so a second summed column gets no such treatment.
void TFeuilleBilan::chercheFormule(const SpreadSheet& sheet)
{
    FColFormule = FLigFormule = 0;
    for (int c = 1; c <= MaxCols; ++c)
        for (int r = 1; r <= MaxRows; ++r) {
            const QString f = sheet.formula(c, r);
            if (f.isEmpty())
                continue;
            // The formula cell's type, as numbers of two decimals.
            FTypeFlottant = sheet.cellType(c, r);
            platform::spread::SSSetTypeFloat(nullptr, &FTypeFlottant, FTypeFlottant.Style, 10, 2, 0, 100000);
            FColFormule = c;
            // This is 0 for a formula without a range, which turns the number column off in
            // remplitFeuille.
            FLigFormule = LigneDeFormule(f);
            return;
        }
}

// Fits each row to the text of the first merge column. It must run after fusionneCellules: a row
// crossed by a merged block is left alone, since the text of the block spreads over several rows
// and would make a single one too high. Without a "|FL" column the template's heights stay.
void TFeuilleBilan::ajusteHauteurs(SpreadSheet& sheet)
{
    if (FMarques.empty())
        return;
    const int col = FMarques.front().Col;
    for (int r = 1; r <= MaxRows; ++r) {
        bool inSpan = false;
        for (const TMarque& m : FMarques) {
            platform::spread::CellSpan span;
            if (sheet.spanAt(m.Col, r, span) && span.numRows > 1) {
                inSpan = true;
                break;
            }
        }
        if (inSpan)
            continue;
        double width = 0, height = 0;
        if (platform::spread::SSGetMaxTextCellSize(&sheet, col, r, width, height) && height > 0)
            sheet.setRowHeight(r, height);
    }
}

void TFeuilleBilan::chargeDonneesProjet()
{
    // The study record is loaded just when its table is empty, unlike the tables below, which are
    // reopened and filled on each call.
    if (TJvKprFerDataset* etude = GetTableFromSignature(QStringLiteral("ETD")); etude && etude->RecordCount() == 0) {
        etude->Close();
        etude->Open();
        etude->SetRec(-1, &FDoc.FInfos, sizeof FDoc.FInfos);
    }
    if (TJvKprFerDataset* par = Reopen("PAR"))
        par->SetRec(-1, &FDoc.FOptCalc, sizeof FDoc.FOptCalc);
    if (TJvKprFerDataset* tab = Reopen("TAB")) {
        auto rec = std::make_unique<TTRec>();
        if (FDoc.LitTabKan(FDoc.FCurDistrib.FName, *rec) && rec->recordType() != 27)
            tab->SetRec(-1, &rec->Tab, sizeof rec->Tab);
    }
    // EvalueExpression reads circuit n of the list as record n + 1, so both tables must be without
    // earlier records before the loop.
    TJvKprFerDataset* cirs = Reopen("CI");
    TJvKprFerDataset* conf = Reopen("CONF");
    FCircuitCount = 0;
    auto cir = std::make_unique<TRecCir>();
    // The record is cleared for each circuit so that nothing is carried over from the one before.
    for (const QString& ref : FCircuits) {
        *cir = TRecCir{};
        // A circuit that cannot be read takes no place in the numbering: FCircuitCount counts the
        // loaded ones, not the size of FCircuits.
        if (ref.isEmpty() || !FDoc.LitCir(ref, *cir))
            continue;
        // Figures supplied for a circuit replace its stored current and power before the record is
        // copied into the tables. The lookup uses the name in upper case, so the keys of Chiffres
        // must be in upper case too.
        if (const auto c = Chiffres.constFind(ref.toUpper()); c != Chiffres.cend()) {
            cir->DataResult.IBC = c->Ib;
            cir->PuisCir = c->P;
        }
        // Both tables receive the circuit in the same turn, so one record number points to the
        // same circuit in each.
        if (cirs)
            SetCirRec(*cirs, -1, *cir);
        if (conf)
            SetCirConfRec(*conf, -1, *cir);
        ++FCircuitCount;
    }
}

// Replaces the class headings and the legend, and has to run before remplitFeuille looks for "@"
// cells, which would otherwise take "@DIC1000" for a field expression.
void TFeuilleBilan::remplaceMarqueurs(SpreadSheet& sheet)
{
    for (int r = 1; r <= MaxRows; ++r)
        for (int c = 1; c <= MaxCols; ++c) {
            const QString t = sheet.data(c, r);
            if (!t.startsWith(QLatin1Char('#')))
                continue;
            QString out;
            int n = 0;
            // A cell ending in "|2" takes the short name at position 2, the part after "=". A "#"
            // cell without a usable number is emptied, so that no marker shows on the page.
            if (ClassOf(t, n) && n >= 0 && n < ShortNamesList.size())
                out = ShortNamesList[n].section(QLatin1Char('='), 1);
            sheet.setValue(c, r, out);
        }
    for (int c = 1; c <= MaxCols; ++c)
        for (int r = 1; r <= MaxRows; ++r)
            if (sheet.data(c, r).startsWith(QLatin1String("@DIC1000"), Qt::CaseInsensitive)) {
                QStringList longNames{QStringLiteral("0=Autres")};
                const QString classes =
                    TClasseConso().ListeOfClassesConso(&FDoc, QString(), 255, true, QStringLiteral("\n"), false);
                for (const QString& l : classes.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                    longNames << l.trimmed();
                QString out;
                // The legend, written "short=long,short=long", has a use only when the two lists
                // differ; otherwise the cell is emptied.
                if (longNames.join(QLatin1Char('\n')).compare(ShortNamesList.join(QLatin1Char('\n')),
                                                              Qt::CaseInsensitive) != 0) {
                    QStringList pairs;
                    for (int i = 0; i < ShortNamesList.size() && i < longNames.size(); ++i)
                        pairs << ShortNamesList[i].section(QLatin1Char('='), 1) + QLatin1Char('=') +
                                     longNames[i].section(QLatin1Char('='), 1);
                    out = pairs.join(QLatin1Char(','));
                }
                sheet.setValue(c, r, out);
                // Just the first "@DIC1000" cell is handled.
                return;
            }
}

// Adds a page and returns it. The reference stays valid when Pages grows, because the vector holds
// pointers and not the sheets themselves.
SpreadSheet& TFeuilleBilan::nouvellePage()
{
    // The last template sheet serves again for the pages beyond it: with two templates, pages 1, 2
    // and 3 use sheets 0, 1 and 1.
    const int index = std::min(int(Pages.size()), int(FTemplates.size()) - 1);
    auto page = std::make_unique<SpreadSheet>();
    QString ignored;
    platform::spread::SpreadXlsx::readSheet(*page, FFileName, index, &ignored);
    // The page is cut to the size measured on the first template sheet, and to one cell at least
    // when nothing was found there.
    page->setMaxCols(std::max(MaxCols, 1));
    page->setMaxRows(std::max(MaxRows, 1));
    Pages.push_back(std::move(page));
    QString name = FTemplateNames.value(index);
    // Sheet names must differ within a workbook, so a template used again gets a numbered name.
    // The page is already in the list, so the third page is "Page 3".
    if (name.isEmpty() || PageNames.contains(name))
        name = QStringLiteral("Page %1").arg(Pages.size());
    PageNames << name;
    // The marks describe one page and are gathered anew while it is filled.
    FMarques.clear();
    remplaceMarqueurs(*Pages.back());
    return *Pages.back();
}

// Goes through the cells row by row and gives each circuit row of the template the next circuit.
// `record` is the index of the current circuit and runs on from page to page, while `started` and
// `previousRow` decide when it advances.
void TFeuilleBilan::remplitFeuille()
{
    int record = 0;
    bool started = false;
    while (true) {
        SpreadSheet& sheet = nouvellePage();
        int previousRow = 0;
        bool usedCircuit = false;
        for (int r = 1; r <= MaxRows; ++r)
            for (int c = 1; c <= MaxCols; ++c) {
                const QString text = sheet.data(c, r);
                if (!text.startsWith(QLatin1Char('@')))
                    continue;
                const QString expression = Dequoted(text);
                const bool circuit = IsCircuitExpression(expression);
                // The first circuit cell of a page uses the current record; afterwards the record
                // advances when a circuit cell lies below the last "@" cell seen, of whatever
                // kind. Several circuit cells in one row thus share a circuit.
                if (circuit && r > previousRow && started)
                    ++record;
                if (circuit) {
                    started = true;
                    usedCircuit = true;
                }
                previousRow = r;
                if (expression.contains(QLatin1String("|FL"), Qt::CaseInsensitive)) {
                    // Count is the number of marked cells in the column; fusionneCellules takes
                    // them as consecutive rows from FirstRow.
                    auto it = std::find_if(FMarques.begin(), FMarques.end(), [c](const TMarque& m) { return m.Col == c; });
                    if (it == FMarques.end())
                        FMarques.push_back({c, r, 1});
                    else
                        ++it->Count;
                }
                std::optional<TNombreCellule> nombre;
                // Circuit rows left over after the last circuit get an empty result, which clears
                // their expression, whereas project and board cells are still evaluated.
                const QString result =
                    !circuit || record < FCircuitCount ? EvalueExpression(expression, record, &nombre) : QString();
                // The type is saved before any change, so that it can be put back if the cell ends
                // up holding text.
                const platform::spread::TSS_CellType before = sheet.cellType(c, r);
                // Below the first row the formula sums, its column takes numbers.
                if (FColFormule > 0 && FLigFormule > 0 && c == FColFormule && r >= FLigFormule) {
                    sheet.clearData(c, r, c, r);
                    sheet.setCellType(c, r, c, r, FTypeFlottant);
                    if (!nombre && !result.isEmpty()) {
                        // The number the text starts with ("11,2 A" gives 11.2).
                        static const QRegularExpression leading(QStringLiteral("^\\s*([-+]?\\d+(?:[.,]\\d+)?)"));
                        const QRegularExpressionMatch m = leading.match(result);
                        bool ok = false;
                        const double v =
                            m.hasMatch() ? m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok) : 0;
                        if (ok)
                            nombre = TNombreCellule{v, 2};
                    }
                    // A text that is no number keeps the cell's own type.
                    if (!result.isEmpty() &&
                        !(nombre && sheet.setNumber(c, r, nombre->Valeur, std::max(nombre->Decimales, 2)))) {
                        sheet.setCellType(c, r, c, r, before);
                        sheet.setValue(c, r, result);
                    }
                    continue;
                }
                // A number field's value is a number of the workbook, with its decimals.
                if (nombre) {
                    platform::spread::TSS_CellType t = before;
                    platform::spread::SSSetTypeFloat(nullptr, &t, t.Style, 10, int16_t(nombre->Decimales), 0, 0);
                    sheet.clearData(c, r, c, r);
                    sheet.setCellType(c, r, c, r, t);
                    if (sheet.setNumber(c, r, nombre->Valeur, nombre->Decimales))
                        continue;
                    // The number was not accepted, so the value goes in as text under the cell's
                    // former type.
                    sheet.setCellType(c, r, c, r, before);
                }
                sheet.setValue(c, r, result);
            }
        // Merging compares the texts just written, the heights depend on the merged blocks, and
        // the totals need the numbers of the page in place.
        fusionneCellules(sheet);
        ajusteHauteurs(sheet);
        calculeTotaux(sheet);
        // The next circuits on a new page, while some are left.
        if (!usedCircuit || record + 1 >= FCircuitCount)
            break;
        // The record advances here, and `started` is reset, so that the next page's first circuit
        // row does not advance it again. With 25 circuits and 10 circuit rows per page, the pages
        // begin at records 0, 10 and 20; the third ends at 29 and the loop stops.
        ++record;
        started = false;
    }
}

void TFeuilleBilan::calculeTotaux(SpreadSheet& sheet)
{
    // The sheet computes no formula: the totals of the page take their value
    // here, as the number of the formula's cell, and keep their formula.
    for (int r = 1; r <= MaxRows; ++r)
        for (int c = 1; c <= MaxCols; ++c) {
            const QString f = sheet.formula(c, r);
            const std::optional<double> total = f.isEmpty() ? std::nullopt : SommeDeFormule(sheet, f);
            if (!total)
                continue;
            platform::spread::TSS_CellType t = sheet.cellType(c, r);
            if (t.Typ != platform::spread::SS_TYPE_FLOAT)
                platform::spread::SSSetTypeFloat(nullptr, &t, t.Style, 10, 2, 0, 0);
            sheet.setCellType(c, r, c, r, t);
            // The formula is written again after the number, so that the cell holds both. At least
            // two decimals are shown.
            if (sheet.setNumber(c, r, *total, std::max<int>(t.Float.Right, 2)))
                sheet.setFormula(c, r, c, r, f);
        }
}

void TFeuilleBilan::fusionneCellules(SpreadSheet& sheet)
{
    // Merges the runs of equal, non-empty text in each marked column. With "A", "A", "B" in rows 5
    // to 7, rows 5 and 6 become one block and row 7 stays single.
    for (const TMarque& m : FMarques) {
        const int last = m.FirstRow + m.Count - 1;
        for (int r = m.FirstRow; r <= last;) {
            const QString t = sheet.data(m.Col, r);
            int run = 1;
            while (!t.isEmpty() && r + run <= last && sheet.data(m.Col, r + run) == t)
                ++run;
            if (run >= 2) {
                // The lower cells are emptied, so the text remains in the top cell of the block
                // alone.
                for (int k = 1; k < run; ++k)
                    sheet.setValue(m.Col, r + k, QString());
                sheet.addSpan(m.Col, r, 1, run);
            }
            r += run;
        }
    }
}

// Returns the text of an expression for one circuit, with each field reference replaced by its
// value. `nombre` receives a number when the expression is a single numeric field, which lets the
// caller store a number instead of a text.
QString TFeuilleBilan::EvalueExpression(const QString& expressionIn, int record, std::optional<TNombreCellule>* nombre)
{
    // Cleared at once, so that the early returns below leave no number from a former call.
    if (nombre)
        nombre->reset();
    const QString expression = NumberedFields(expressionIn);
    std::vector<TChampsDef> items;
    if (!ExpandChamps(expression, items))
        return QString();
    TPrintModule1* module = PrintModule1();
    const QString language = module ? module->FCurrentLanguage : QStringLiteral("FRA");
    bool anyField = false, anyRecord = false;
    for (TChampsDef& item : items) {
        item.Field = item.Table ? ChpNumToField(item.ChpNum, *item.Table) : nullptr;
        anyField = anyField || item.Field;
        // A label (teName) needs no record, so it can be shown when the tables are empty.
        anyRecord = anyRecord || (item.Table && item.Table->RecordCount() > 0) || item.Entitie == teName;
    }
    // Without a known field, or without a record or label to show, the whole cell is emptied,
    // fixed words such as units included.
    if (!anyField || !anyRecord)
        return QString();
    int classe = 0;
    const bool parClasse = ClassOf(expression, classe);
    // The expression is one field and nothing else (a "|…" suffix aside).
    const bool seul = items.size() == 1 && items.front().Entitie != teName &&
                      expression.section(QLatin1Char('|'), 0, 0).trimmed() == items.front().Texte;
    for (TChampsDef& item : items) {
        if (!item.Field)
            continue;
        const QString table = FormatSignatureTable(*item.Table);
        if (item.Entitie == teName) {
            item.Value = module ? module->LabelOfField(true, table, false, language, item.Field->FieldName)
                                : item.Field->FieldName;
            continue;
        }
        // Record numbers start at 1 in the dataset. A table with fewer records, such as the single
        // project record, stays where it is.
        if (record < item.Table->RecordCount())
            item.Table->SetRecNo(record + 1);
        if (item.Table->RecordCount() == 0) {
            item.Value.clear();
            continue;
        }
        item.Value = item.Field->AsString();
        // With "|3" the field is compared with the code at position 3 of the class list, and the
        // cell shows the circuit's NbRecept if they match, otherwise nothing. A row of such cells,
        // one per class, thus shows the count under the circuit's own class.
        if (parClasse) {
            const bool match = classe >= 0 && classe < ShortNamesList.size() &&
                               item.Value == ShortNamesList[classe].section(QLatin1Char('='), 0, 0);
            platform::TField* count = item.Table->FindField(QStringLiteral("NbRecept"));
            item.Value = match && count ? count->AsString() : QString();
            if (seul && nombre && match && count)
                *nombre = NombreDuChamp(*count);
            continue;
        }
        const QString pickList =
            module ? module->ListOfField(true, table, false, language, item.Field->FieldName) : QString();
        const TExchField f = ExchFieldOf(*item.Field, table);
        const QString stored = item.Value;
        item.Value = Translated(item.Value, pickList, f.BaseZero, f.Type == TExchFieldType::Boolean);
        // A coded value shown through its list is a text.
        if (seul && nombre && item.Value == stored && (pickList.isEmpty() || stored.isEmpty())) {
            *nombre = NombreDuChamp(*item.Field);
            // The window's figures with the window's decimals.
            const QString name = item.Field->FieldName;
            const bool ib = name == QLatin1String("IBC"), p = name == QLatin1String("PuisCir");
            // The rounding starts again from the field's value, not from the number NombreDuChamp
            // has already rounded, so the value is not rounded twice. The text is rebuilt from the
            // same figure, so that number and text agree.
            if (*nombre && !Chiffres.isEmpty() && (ib || p)) {
                const int d = ib ? kDecimalesCourantLigne : kDecimalesPuissanceLigne;
                const double scale = std::pow(10.0, d);
                (*nombre)->Valeur = std::round(item.Field->AsFloat() * scale) / scale;
                (*nombre)->Decimales = d;
                item.Value = QString::number((*nombre)->Valeur, 'f', d);
            }
        }
    }
    QString text = expression;
    for (const TChampsDef& item : items) {
        const qsizetype at = text.indexOf(item.Texte);
        if (at >= 0)
            text.replace(at, item.Texte.size(), item.Value);
    }
    // The suffix is an instruction for the filling, a class or a merge mark, and does not belong
    // to the text shown.
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    if (bar >= 0)
        text.truncate(bar);
    return text;
}

// Needs the pages made by Construit. Pages and PageNames grow together in nouvellePage, so a sheet
// and its name share an index; the pointers are lent for the call and the pages stay owned here.
bool TFeuilleBilan::Enregistre(const QString& fileName, QString* error) const
{
    std::vector<const SpreadSheet*> sheets;
    for (const auto& p : Pages)
        sheets.push_back(p.get());
    return EnregistreClasseur(sheets, PageNames, fileName, error);
}

} // namespace fer
