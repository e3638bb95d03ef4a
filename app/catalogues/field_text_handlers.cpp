#include "catalogues/field_text_handlers.h"

#include "catalogues/record_dataset_module.h"
#include "controls/record_dataset.h"
#include "platform/dataset/field.h"
#include "platform/rtl/float_text.h"

#include <QStringList>
#include <QtEndian>
#include <cmath>

namespace fer {

namespace {

// The digits of a value's integer part (at least one).
int integerDigits(double value)
{
    double v = std::floor(std::fabs(value));
    int n = 1;
    while (v >= 10) {
        v = std::floor(v / 10);
        ++n;
    }
    return n;
}

TJvKprFerDataset* dataset(const char* name)
{
    for (TJvKprFerDataset* ds : PrintModuleRecordDatasets())
        if (ds->Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return ds;
    return nullptr;
}

QString formatOf(const platform::TField& f)
{
    const auto* n = dynamic_cast<const platform::TNumericField*>(&f);
    return n ? n->DisplayFormat : QString();
}

QString formatted(const platform::TField& f, double v)
{
    const QString format = formatOf(f);
    return format.isEmpty() ? platform::FormatFloat(QStringLiteral("0.##"), v) : platform::FormatFloat(format, v);
}

void bind(const char* table, const char* field,
          const std::function<void(platform::TField&, QString&, bool)>& handler)
{
    if (TJvKprFerDataset* ds = dataset(table))
        if (platform::TField* f = ds->FindField(QString::fromLatin1(field)))
            f->OnGetText = handler;
}

} // namespace

QString EnergyFormat(double value)
{
    if (!(value > 0))
        return QString();
    const int n = integerDigits(value);
    if (n <= 3)
        return QStringLiteral("###.### A²s");
    if (n > 15)
        return QString();
    switch ((n - 4) % 3) {
    case 0: return QStringLiteral("#.###e- A²s");
    case 1: return QStringLiteral("##.###e- A²s");
    default: return QStringLiteral("###.###e- A²s");
    }
}

QString EnergyText(double value)
{
    const QString format = EnergyFormat(value);
    return format.isEmpty() ? QString() : platform::FormatFloat(format, value);
}

QString ArticleListText(const QByteArray& bytes)
{
    QStringList numbers;
    for (int i = 0; i < 10; ++i)
        numbers << QString::number(bytes.size() >= 4 * (i + 1) ? qFromLittleEndian<qint32>(bytes.constData() + 4 * i)
                                                               : 0);
    return numbers.join(QLatin1Char(';'));
}

void InstallFieldTextHandlers()
{
    static bool installed = false;
    if (installed || PrintModuleRecordDatasets().empty())
        return;
    installed = true;
    // The energies of the compliance part, by magnitude.
    for (const char* field : {"I2LimNE", "I2LimPE", "I2LimPH", "I2miTfuNE", "I2miTfuPE", "I2miTfuPH", "I2mxTdifPE",
                              "I2mxTpmNE", "I2mxTpmPE", "I2mxTpmPH", "KS2NE", "KS2PE", "KS2PH"})
        bind("CirConf", field, [](platform::TField& f, QString& text, bool) { text = EnergyText(f.AsFloat()); });
    // A residual current only when there is one; a single-pole breaking capacity where it applies.
    bind("FerCirs", "zzIrDiff", [](platform::TField& f, QString& text, bool) {
        const double v = f.AsFloat();
        text = v > 0 ? formatted(f, v) : QString();
    });
    bind("CirConf", "PdCMonoDJ", [](platform::TField& f, QString& text, bool) {
        const double v = f.AsFloat();
        text = v < 0 || v == 255 ? QString() : formatted(f, v);
    });
    // A circuit's state by its bit: 0 compliant, 2 to recalculate, 4 not
    // compliant, 8 protection not compliant, 16 in error, 32 not verified.
    bind("FerCirs", "EtatCir", [](platform::TField& f, QString& text, bool) {
        const int v = int(f.AsLargeInt());
        int line = 0;
        for (int bit = v; bit > 1; bit >>= 1)
            ++line;
        // The field's list in the print language, else the program's names.
        static const QStringList names{QStringLiteral("Conforme"), QStringLiteral("A recalculer"),
                                       QStringLiteral("Non conforme"), QStringLiteral("Protection non conforme"),
                                       QStringLiteral("En erreur"), QStringLiteral("Non vérifié")};
        const auto* pick = dynamic_cast<const IPickListField*>(&f);
        const QStringList& list = pick && pick->PickList().size() >= names.size() ? pick->PickList() : names;
        if (v < 0 || line >= list.size() || (v & (v - 1)) != 0) {
            text = QString::number(v);
            return;
        }
        text = list.at(line);
        if (const qsizetype at = text.indexOf(QLatin1String(" : %s")); at >= 0)
            text.truncate(at);
    });
    // The article lists.
    for (const auto& [table, field] : {std::pair{"FerCirs", "IdArticles"}, std::pair{"CirConf", "IdArticlesAppareils"}})
        bind(table, field, [](platform::TField& f, QString& text, bool) { text = ArticleListText(f.AsBytes()); });
    // A folio without a date.
    bind("FerLstFolios", "Date", [](platform::TField& f, QString& text, bool) {
        text = f.AsFloat() == -1 ? QString() : f.AsString();
    });
}

} // namespace fer
