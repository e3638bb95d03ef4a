/*
 * Turns a style record into the lines of text shown for it, and rewrites a style file without
 * chosen records. DecritStyle picks lines and values by the style's BaseStd and turns stored
 * numbers into labels through the PickList function it is given. SupprimeStylesFichier works on
 * raw bytes: it checks the file size and the positions first, builds the new content in memory and
 * writes as its last step. The two share no state.
 */
#include "circuits/style_description.h"

#include "catalogues/print_module.h"
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/format_settings.h"

#include <QFile>
#include <memory>

namespace fer {

namespace {

QString Fixed(double v, int decimals)
{
    return platform::FloatToStrFixed(v, decimals, platform::FormatSettings().DecimalSeparator);
}

// A value followed by "; "; an empty text is a single space.
QString Item(const QString& caption, const QString& value)
{
    return caption + (value.isEmpty() ? QStringLiteral(" ") : value) + QStringLiteral("; ");
}

} // namespace

TStyleDescriptionLabels ProgramStyleDescriptionLabels()
{
    TStyleDescriptionLabels labels;
    labels.PickList = [](const QString& table, const QString& field) { return OrvoPickList(table, field); };
    return labels;
}

QStringList DecritStyle(const TStyle& source, const TStyleDescriptionLabels& labels)
{
    // The lines are built from a heap copy, so they describe one state of the record even if a
    // label lookup were to touch the source.
    const auto style = std::make_unique<TStyle>(source);
    const TStyle& s = *style;
    // Stored values count from 1 and the list from 0, so value 1 reads entry 0. Value 0, a value
    // past the end, an empty label or a missing PickList gives "?", because QStringList::value
    // returns an empty string when the index is out of range.
    const auto label = [&labels](const char* field, int value, const char* table = "CI") {
        const QStringList list =
            labels.PickList ? labels.PickList(QString::fromLatin1(table), QString::fromLatin1(field)) : QStringList();
        const QString text = list.value(value - 1);
        return text.isEmpty() ? QStringLiteral("?") : text;
    };
    const int kind = s.BaseStd;
    QStringList lines{s.StyleBase.text()};
    // Kinds 1 to 10 get a circuit and a receiver line, and 1 to 9 a cable line too. Another kind
    // ends up with two lines, the base style and a shorter protection line.
    if (kind >= 1 && kind <= 10) {
        QString l = Item(QStringLiteral("Contenu: "), label("CabContenu", s.Circuit.Contenu)) +
                    Item(QStringLiteral("Alim: "), label("ModeCir", s.Circuit.Alim));
        if (kind != 10)
            l += Item(QStringLiteral("UL: "), label("ULMaxi", s.Circuit.UL));
        l += Item(QStringLiteral("Des: "), s.Circuit.Des.text());
        lines << l;
    }
    QString prot = Item(QStringLiteral("Type: "), label("ProtBase", s.Protection.TypProt)) +
                   Item(QStringLiteral("UC: "), label("ProtUC", s.Protection.ProtUC));
    if (kind >= 1 && kind <= 10)
        prot += Item(QStringLiteral("Calibre: "), Fixed(s.Protection.CalMin, 1)) +
                Item(QStringLiteral("K sur C: "), Fixed(s.Protection.KSurCal, 2));
    lines << prot;
    if (kind >= 1 && kind <= 9) {
        const TCabStyle& c = s.Cable;
        lines << QStringLiteral("L: %1 m; ").arg(Fixed(c.Long, 0)) +
                     QStringLiteral("ΔU Max: %1 %; ").arg(Fixed(c.DUmax, 2)) + Item(QStringLiteral("Type: "), c.TypCab.text()) +
                     Item(QStringLiteral("Ame: "), label("AmeCable", c.AmeCab)) +
                     Item(QStringLiteral("Pôle: "), label("CabModeCENELEC", c.Pole, "WRK")) +
                     Item(QStringLiteral("Pose: "), c.Pose.text()) + Item(QStringLiteral("KT: "), Fixed(c.KT, 2)) +
                     Item(QStringLiteral("KN: "), Fixed(c.KN, 2)) + Item(QStringLiteral("K': "), Fixed(c.Kprim, 2)) +
                     QStringLiteral("Section: %1 mm²; ").arg(Fixed(c.SMin, 1));
    }
    if (kind >= 1 && kind <= 10) {
        const TRecepStyle& r = s.Recepteur;
        QString l;
        // The fields depend on the kind. Kind 6, for example, shows only consumption, Cos φ and K
        // Util., while kind 1 shows the whole line.
        if (kind != 6 && kind != 7 && kind != 9 && kind != 10)
            l += Item(QStringLiteral("Nombre: "), QString::number(r.NbRecep));
        l += Item(QStringLiteral("Consommation: "), r.Consom.text());
        if (kind != 8 && kind != 10)
            l += Item(QStringLiteral("Cos φ: "), Fixed(r.CosPhi, 3));
        l += Item(QStringLiteral("K Util.: "), Fixed(r.kUtil, 3));
        if (kind == 1 || kind == 3 || kind == 5 || kind == 8 || kind == 9)
            l += Item(QStringLiteral("ID/IN: "), Fixed(r.IDIN, 3));
        if (kind == 1 || kind == 3 || kind == 5)
            l += Item(QStringLiteral("Cos φ D: "), Fixed(r.CosPhiD, 3));
        lines << l;
    }
    return lines;
}

bool SupprimeStylesFichier(const std::set<int>& positions, const QString& fileName, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QFile f(fileName);
    if (!f.exists())
        return fail(QStringLiteral("Le fichier %1 n'existe pas").arg(fileName));
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return fail(f.errorString());
    const QByteArray all = f.readAll();
    // Closed before the replacement below, since Windows does not rename over a file that is still
    // open.
    f.close();
    if (all.size() < kStyleHeaderSize)
        return fail(QStringLiteral("Le fichier %1 n'est pas un fichier de styles").arg(fileName));
    // Whole records only: a header followed by two and a half records counts 2, and the half is
    // not copied to the new file. A bare header is a valid file with 0 records.
    const int count = int((all.size() - kStyleHeaderSize) / kStyleRecordSize);
    // One bad position refuses the whole request before a byte is written.
    for (int p : positions)
        if (p < 1 || p > count)
            return fail(QStringLiteral("Le style %1 n'est pas dans le fichier %2").arg(p).arg(fileName));
    QByteArray out = all.left(kStyleHeaderSize);
    // Removing {2} from three records copies 1 and 3, which then stand at positions 1 and 2.
    // Positions a caller kept from before the call no longer match.
    for (int p = 1; p <= count; ++p)
        if (!positions.count(p))
            out += all.mid(kStyleHeaderSize + qsizetype(p - 1) * kStyleRecordSize, kStyleRecordSize);
    QString why;
    if (!platform::WriteFileAtomically(fileName, out, &why))
        return fail(why);
    return true;
}

} // namespace fer
