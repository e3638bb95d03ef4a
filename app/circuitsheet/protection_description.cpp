// The one-line description of a circuit's protective device.
#include "circuitsheet/protection_description.h"

#include "protection/manufacturer_file.h"
#include "records/rec_cir.h"

#include "platform/rtl/format.h"

namespace fer {

namespace {

// Kinds rated by the device's rating; the others (fuses, switch-fuses) by
// their fuse rating.
bool CalibreDeProtection(int kind) { return (kind >= 1 && kind <= 6) || (kind >= 10 && kind <= 15) || kind == 17; }

} // namespace

QString ProtectionDescription(const TRecCir& rec, TProtFiles& pf, const QString& language, const TPickList& lists)
{
    // 1. No protection, no text.
    const int kind = rec.DataSais.ProtBase;
    if (kind == 15)
        return QString();
    // 2. The catalogue file's format for the kind and choice mode.
    const std::int32_t format =
        GetFormatFicConst(pf, rec.CtrlX1.FicConst.text().trimmed(), kind, rec.CtrlX1.ModeChoixProtec);
    // 3. The rating, else the overload setting.
    double calibre = CalibreDeProtection(kind) ? rec.DataForc.ProtCalibre : double(rec.DataForc.INCC);
    if (calibre == 0)
        calibre = rec.DataForc.INSUR;
    // A device released (the kind changed, none of the new kind chosen yet)
    // is described by nothing: neither a rating of 0 A nor the pole
    // arrangement the former device left.
    const bool sansFamille = rec.DataForc.ProtFamille1.text().trimmed().isEmpty() &&
                             rec.DataForc.ProtFamille2.text().trimmed().isEmpty() &&
                             rec.DataForc.ProtFamille3.text().trimmed().isEmpty();
    if (sansFamille && calibre == 0 && rec.DataForc.RefInterne.text().trimmed().isEmpty())
        return QString();
    // 4. Families, rating and neutral protection.
    QString text = platform::Format(
        QStringLiteral("%s %s %s %.5gA %s"),
        {rec.DataForc.ProtFamille1.text(), rec.DataForc.ProtFamille2.text(), rec.DataForc.ProtFamille3.text(), calibre,
         GetTexteValeurChamp(rec.CtrlX1.ProtNeutre, kind, format > 0, language, lists)});
    // 5. The marks of the protection and of its second device.
    const QString prot = rec.ReperesApp.RepereProt.text();
    const QString contact = rec.ReperesApp.RepereContact.text();
    if (!prot.isEmpty() && !contact.isEmpty())
        text += QStringLiteral(" [") + prot + QStringLiteral(" / ") + contact + QLatin1Char(']');
    else if (!prot.isEmpty())
        text += QStringLiteral(" [") + prot + QLatin1Char(']');
    else if (!contact.isEmpty())
        text += QStringLiteral(" [") + contact + QLatin1Char(']');
    return text;
}

} // namespace fer
