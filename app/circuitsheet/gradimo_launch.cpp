/*
 * Prepares and starts the selectivity program for a circuit and the protection upstream of it.
 * BoxSelectiviteUnavailable decides beforehand whether the pair can be studied. LaunchGradimo then
 * gathers both devices, turns them into named values, writes these to the registry and hands over
 * to StartGradimo. The values must be written before the start, because the program takes the
 * devices from the registry and only the base folder and the caller's file name from its
 * arguments.
 */
#include "circuitsheet/gradimo_launch.h"

#include "calculation/c_amont.h"
#include "catalogues/fic_const.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "helpers/program_launch.h"
#include "records/rec_cir.h"
#include "services/catalogue_file_service.h"
#include "services/folders.h"
#include "services/main_window_services.h"

#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace fer {

QString TextePoles(int code)
{
    // The position is the code less one: code 6 gives texts[5], "4P3D+N/2". The order is therefore
    // fixed, and the upper bound below must follow the table's length.
    static const char* const texts[] = {"2P1D", "2P2D", "3P3D", "4P4D", "4P3D", "4P3D+N/2", "1P",
                                        "2P",   "3P",   "4P",   "1P1D", "4P3D+N>", "3P+N>"};
    return code >= 1 && code <= 13 ? QString::fromLatin1(texts[code - 1]) : QString();
}

int TypeAppareilBox(int kind)
{
    switch (kind) {
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    case 5: return 5;
    // Kinds 6 and 10 share one index. Kinds not listed, 1 among them, give 0.
    case 6:
    case 10: return 6;
    case 17: return 1;
    default: return 0;
    }
}

QString ExtraitNormeConstructeur(const QString& name, int& index)
{
    QString s = name;
    index = 0;
    const int a = s.indexOf(QLatin1String("/EN 60947-2"));
    if (a >= 0) {
        // 11 is the length of "/EN 60947-2", as 9 below is that of "/EN 60898". Only the suffix is
        // cut, so "Maker/EN 60898" gives "Maker" and index 1. The search is case-sensitive.
        s.remove(a, 11);
        return s;
    }
    const int b = s.indexOf(QLatin1String("/EN 60898"));
    if (b >= 0) {
        s.remove(b, 9);
        index = 1;
    }
    return s;
}

// QString::number ignores the user's locale, so 12.5 is "12.5" even where a comma is the decimal
// sign; 63 is written "63" without trailing zeros.
QString GradimoNumber(double value) { return QString::number(value, 'g', 15); }

std::vector<TGradimoValue> GradimoLaunchValues(const QString& repBase, const TDonAmont& up, const TRecCir& rec,
                                               const QString& makerUp, const QString& makerDown)
{
    int normeUp = 0, normeDown = 0;
    const QString nameUp = ExtraitNormeConstructeur(makerUp, normeUp);
    const QString nameDown = ExtraitNormeConstructeur(makerDown, normeDown);
    // The two helpers set the value's type: text leaves IsInteger false, integer sets it, and
    // WriteGradimoValues chooses the registry type from that flag.
    const auto text = [](const char* n, const QString& v) { return TGradimoValue{QString::fromLatin1(n), v}; };
    const auto integer = [](const char* n, int v) { return TGradimoValue{QString::fromLatin1(n), QString(), true, v}; };
    const QString sep = QStringLiteral("  ");
    return {
        text("DataBase", repBase),
        text("CmbxCalibreAmont_Value", GradimoNumber(up.CalibreA)),
        text("CmbxConstructeur_Name", nameUp),
        integer("CmbxNormeAmont_ItemIndex", normeUp),
        integer("CmbxRefAmont_ItemIndex", -1),
        text("CmbxRefAmont_Value",
             up.FamCoupA + sep + up.FamDeclA + sep + up.FamDDRA + QLatin1Char(';') + TextePoles(up.PolProtA)),
        integer("CmbxTypeAmont_ItemIndex", TypeAppareilBox(up.ProtA)),
        text("CmbxCalibreAval_Value", GradimoNumber(rec.DataForc.ProtCalibre)),
        text("CmbxConstructeurAval_Name", nameDown),
        integer("CmbxNormeAval_ItemIndex", normeDown),
        integer("CmbxRefAval_ItemIndex", -1),
        text("CmbxRefAval_Value", rec.DataForc.ProtFamille1.text() + sep + rec.DataForc.ProtFamille2.text() + sep +
                                      rec.DataForc.ProtFamille3.text() + QLatin1Char(';') +
                                      TextePoles(rec.CtrlX1.ProtNeutre)),
        integer("CmbxTypeAval_ItemIndex", TypeAppareilBox(rec.DataSais.ProtBase)),
    };
}

bool WriteGradimoValues(const std::vector<TGradimoValue>& values)
{
    platform::TRegistry reg(platform::HKEY::HKEY_CURRENT_USER);
    if (!reg.OpenKey(QStringLiteral("Software\\Orvo\\Gradimo"), true))
        return false;
    try {
        for (const TGradimoValue& v : values) {
            if (v.IsInteger)
                reg.WriteInteger(v.Name, v.Integer);
            else
                reg.WriteString(v.Name, v.Text);
        }
    } catch (const std::exception&) {
        reg.CloseKey();
        return false;
    }
    reg.CloseKey();
    return true;
}

QString GradimoProgram()
{
    // The copy beside the running program wins over a registered one. Either path is returned only
    // if it names an executable file, so a stale registration counts as not installed.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Gradimo"));
    if (QFileInfo(beside).isExecutable())
        return beside;
    platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
    if (reg.OpenKeyReadOnly(QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Gradimo"))) {
        const QString path = reg.ReadString(QString());
        reg.CloseKey();
        if (!path.isEmpty() && QFileInfo(path).isExecutable())
            return path;
    }
    return QString();
}

QStringList GradimoArguments(const QString& programFileName, const QString& repBase)
{
    return {QStringLiteral("/A=") + programFileName, QStringLiteral("/B=") + repBase};
}

QString MakerOfCatalogue(int kind, const QString& file)
{
    const TFicConst* fic = ProgramCatalogueFiles();
    if (!fic)
        return QString();
    // The kind selects the catalogue list and the file is looked up in it. Without loaded
    // catalogues, or without a list for that kind, the name is empty.
    const auto* list = fic->GetFilesOfTypeEx(TFicConst::IndexOfProt(std::uint8_t(kind), false));
    return list ? TFicConst::ConstructOf(list, file) : QString();
}

// The tests run from the general to the particular and the first that fails gives the reason. The
// test of `up` must stay ahead of those that dereference it.
QString BoxSelectiviteUnavailable(const QString& program, const TRecCir& rec, const TDonAmont* up)
{
    const auto kindOk = [](int k) { return (k >= 1 && k <= 6) || k == 17; };
    const int etat = rec.DataResult.EtatCir;
    if (program.isEmpty())
        return QStringLiteral("Gradimo n'est pas installé à côté de Pravelo.");
    if (!up)
        return QStringLiteral("La protection amont du circuit n'est pas connue.");
    // Only these three result states count as calculated; any other asks for a calculation first.
    if (!(etat == 0 || etat == 4 || etat == 8))
        return QStringLiteral("Le circuit doit d'abord être calculé.");
    if (!kindOk(rec.DataSais.ProtBase))
        return QStringLiteral("Gradimo n'étudie pas le type de protection du circuit.");
    if (!kindOk(up->ProtCCA))
        return QStringLiteral("Gradimo n'étudie pas le type de la protection amont.");
    // Folder, last extension and letter case do not count: "x/Abc.dat" and "ABC.txt" are the same
    // catalogue.
    const QString own = QFileInfo(rec.CtrlX1.FicConst.text().trimmed()).completeBaseName();
    const QString theirs = QFileInfo(up->FicProtA.trimmed()).completeBaseName();
    // Must come before the comparison: two devices without a catalogue have equal empty names and
    // would pass as a match.
    if (own.isEmpty())
        return QStringLiteral("La protection du circuit ne vient d'aucun catalogue.");
    if (own.compare(theirs, Qt::CaseInsensitive) != 0)
        return QStringLiteral("Gradimo étudie deux appareils d'un même catalogue : la protection du circuit vient "
                              "de « %1 », la protection amont de « %2 ».")
            .arg(own, theirs.isEmpty() ? QStringLiteral("aucun catalogue") : theirs);
    return QString();
}

bool IsBoxSelectivitePossible(const QString& program, const TRecCir& rec, const TDonAmont* up)
{
    return BoxSelectiviteUnavailable(program, rec, up).isEmpty();
}

bool StartGradimo(const QString& program, const QStringList& arguments, QWidget* parent)
{
    TMainWindowServices* services = MainWindowServices();
    // The earlier copy is ended before the new one is tried, so after a failed start neither runs.
    if (services)
        services->CloseSelectivityProgram();
    QString error;
    // An empty program never reaches StartProgram; `error` is then unset, which is why the message
    // below is chosen by the same test.
    QProcess* process = program.isEmpty() ? nullptr : StartProgram(program, arguments, error);
    if (!process) {
        ShowMessageEx(program.isEmpty() ? QStringLiteral("Gradimo n'est pas installé à côté de Pravelo.") : error,
                      parent);
        return false;
    }
    if (services)
        services->SetSelectivityProgram(process);
    return true;
}

bool LaunchGradimo(TProjectDocument& doc, const TRecCir& rec, QWidget* parent)
{
    const TCAmont* amont = doc.Amont();
    // Without an upstream object a default TDonAmont stands in, so the values can still be built;
    // the sheet's button is refused in that case by BoxSelectiviteUnavailable.
    const TDonAmont up = amont ? amont->FData : TDonAmont{};
    TMainWindowServices* services = MainWindowServices();
    const QString repBase = services ? services->GetRepBase() : QString();
    WriteGradimoValues(GradimoLaunchValues(repBase, up, rec, MakerOfCatalogue(up.ProtCCA, up.FicProtA),
                                           MakerOfCatalogue(rec.DataSais.ProtBase, rec.CtrlX1.FicConst.text())));
    return StartGradimo(GradimoProgram(),
                        GradimoArguments(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), repBase),
                        parent);
}

} // namespace fer
