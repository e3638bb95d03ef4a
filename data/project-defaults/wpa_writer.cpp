// Writes the settings file Pravelo.wpa from the defaults' INI file, through
// the program's own settings-file writer.
#include "records/fixed_part.h"
#include "records/opt_calcul.h"
#include "document/settings_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <cstdio>
#include <cstring>

// Fills three settings records from the INI file, with defaults for absent keys, then stores each
// at its own offset in a work file that is renamed to the output name. The values that can stop
// the run, the pole sums and the device file names, are checked before that work file is created,
// so a refusal leaves an existing output as it was.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: wpa_writer <defaults.ini> <Pravelo.wpa>\n");
        return 2;
    }
    QSettings ini(QString::fromLocal8Bit(argv[1]), QSettings::IniFormat);
    // QSettings treats a file that does not exist as an empty one, not as an error; the defaults
    // below then apply.
    if (ini.status() != QSettings::NoError) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // Nothing from the INI goes into infos: it is stored below exactly as initialised here. Fields
    // of the other two records that are not assigned also keep their initial values in the file.
    fer::TInfoAfr infos{};
    fer::TPreferencesAfr prefs{};
    // The second argument of value() serves only when the key is absent. A key that is present but
    // holds no number converts to 0, not to the default.
    prefs.OptEnregAfr.SaveHistoryActive = ini.value("Preferences/SaveHistoryActive", 1).toInt() != 0;
    prefs.OptLastUse.LastCurSel = static_cast<fer::TShowVision>(ini.value("Preferences/LastCurSel", 1).toInt());
    // The installation method, cable maker and cable family a new link or circuit takes.
    fer::TOptDefValues& def = prefs.OptDefValues;
    // These three texts are cut to length without a message, unlike the device file names further
    // down, where an overlong name stops the run.
    def.DefaultMdp.setText(ini.value("Cables/DefaultMdp").toString().trimmed().left(3));
    def.DefaultConstructeurCable.setText(ini.value("Cables/DefaultConstructeurCable").toString().trimmed().left(5));
    def.DefaultCable.setText(ini.value("Cables/DefaultCable").toString().trimmed().left(30));
    // The diagrams: images and symbol texts shown with every kind of text,
    // the whole tree of the general diagram with its terminal circuits.
    fer::TOptGrids& grids = prefs.OptGrids;
    // Any non-zero whole number counts as true; "0" and words such as "true" count as false,
    // because toInt() gives 0 for them. The parameter def is the fallback and hides the outer def.
    const auto flag = [&ini](const char* key, bool def) { return ini.value(QLatin1String(key), def ? 1 : 0).toInt() != 0; };
    grids.DisplayImg = flag("Diagrams/DisplayImg", true);
    grids.UnifShowSymbText = flag("Diagrams/UnifShowSymbText", true);
    grids.DisplayRefMarks = flag("Diagrams/DisplayRefMarks", true);
    grids.DisplayPhases = flag("Diagrams/DisplayPhases", true);
    grids.DisplayNbPoles = flag("Diagrams/DisplayNbPoles", true);
    grids.DisplayOtherInfo = flag("Diagrams/DisplayOtherInfo", true);
    // Stored as a number, not through flag(), which would reduce the default 3 to a plain true.
    grids.DisplayAuxiliaries = uint8_t(ini.value("Diagrams/DisplayAuxiliaries", 3).toInt());
    grids.UGArboComplete = flag("Diagrams/UGArboComplete", true);
    grids.UGCircTerminaux = flag("Diagrams/UGCircTerminaux", true);
    grids.UnifShowGrid = flag("Diagrams/UnifShowGrid", true);
    grids.UnifShowRowsHeader = flag("Diagrams/UnifShowRowsHeader", true);
    grids.ShowRowsHeader = flag("Grids/ShowRowsHeader", true);
    grids.ShowRowsHeaderCh = flag("Grids/ShowRowsHeaderCh", true);
    // In the Windows LOGFONT convention a negative height is the character height and a positive
    // one the cell height, so 9 in the INI file is stored as -9.
    grids.UnifTextFont.lfHeight = -ini.value("Diagrams/TextHeight", 9).toInt();
    // Weight 400 is the normal, not bold, weight.
    grids.UnifTextFont.lfWeight = 400;
    grids.UnifTextFont.lfFaceName.setText(QStringLiteral("Arial"));
    fer::TOptCalcul calc{};
    calc.OptCalc.MonnaieAffaire.setText(ini.value("Calcul/MonnaieAffaire", "EUR").toString());
    calc.OptCalc.MonnaieTauxConv = ini.value("Calcul/MonnaieTauxConv", 1.0).toFloat();
    const bool criteria = ini.value("Calcul/Criteria", 1).toInt() != 0;
    // One key switches the four criteria together; they cannot be set apart from the INI file.
    calc.OptCalc.IsCalcSI = calc.OptCalc.IsCalcDU = calc.OptCalc.IsCalcCI = calc.OptCalc.IsCalcCC = criteria;
    calc.OptCalc.IsVerifIcu = ini.value("Calcul/VerifIcu", 1).toInt() != 0;
    calc.OptCalcProt.AutomatProt = ini.value("Calcul/AutomatProt", 1).toInt() != 0;
    {
        // Each number is a sum of the five bits 1, 2, 4, 8 and 16, so 31 has all of them set and 5
        // would be 4 + 1.
        const QStringList sums = ini.value("Calcul/PolesAutorises", "31 31 31 31 31 31 31 31")
                                     .toString()
                                     .split(u' ', Qt::SkipEmptyParts);
        std::uint8_t bytes[8];
        for (int i = 0; i < 8; ++i) {
            bool ok = false;
            // With fewer than eight numbers, value() returns empty text, the conversion fails and
            // the run stops. Numbers after the eighth are not looked at.
            const int sum = sums.value(i).toInt(&ok);
            if (!ok || sum < 0 || sum > 31) {
                std::fprintf(stderr, "Calcul/PolesAutorises: eight sums of 0 to 31 expected\n");
                return 1;
            }
            bytes[i] = std::uint8_t(sum);
        }
        // The bytes are copied over the field as they are, so the build must fail if its size ever
        // differs from eight.
        static_assert(sizeof bytes == sizeof calc.OptCalcProt.PolesAutorises);
        std::memcpy(&calc.OptCalcProt.PolesAutorises, bytes, sizeof bytes);
    }
    calc.OptCalcProt.AvecLim = ini.value("Calcul/AvecLim", 0).toInt() != 0;
    calc.OptCalc.ReglageTh = static_cast<uint8_t>(ini.value("Calcul/ReglageTh", 1).toInt());
    calc.OptCalcProt.kDeclasstTh = ini.value("Calcul/DeclassementTh", 1.0).toFloat();
    calc.OptCalcProt.kDeclasstFus = ini.value("Calcul/DeclassementFus", 1.0).toFloat();
    calc.OptBilanPuis.DefaultkFoist = ini.value("Bilan/DefaultkFoist", 1.0).toFloat();
    calc.OptBilanPuis.UniteBilan = static_cast<uint8_t>(ini.value("Bilan/UniteBilan", 0).toInt());
    // Device files: plain names of the catalogue folder, 25 characters at most.
    struct DeviceFile {
        const char* key;
        // A pointer to member lets the loop below check and fill each name field the same way; a
        // new device file needs only another row in the table.
        fer::WideText<26> fer::TNameCons::* field;
    };
    const DeviceFile deviceFiles[] = {{"Catalogues/DisFichier", &fer::TNameCons::DisFichier},
                                      {"Catalogues/PdjFichier", &fer::TNameCons::PdjFichier},
                                      {"Catalogues/PdmFichier", &fer::TNameCons::PdmFichier},
                                      {"Catalogues/FusFichier", &fer::TNameCons::FusFichier},
                                      {"Catalogues/IntFichier", &fer::TNameCons::IntFichier},
                                      {"Catalogues/KanFichier", &fer::TNameCons::KanFichier},
                                      {"Catalogues/TblFichier", &fer::TNameCons::TblFichier}};
    for (const DeviceFile& f : deviceFiles) {
        const QString name = ini.value(f.key).toString().trimmed();
        // An empty name passes: an absent key leaves its field with empty text.
        if (name.size() > 25 || name.contains(u'/') || name.contains(u'\\')) {
            std::fprintf(stderr, "%s: not a plain file name of at most 25 characters\n", f.key);
            return 1;
        }
        (calc.NameCons.*f.field).setText(name);
    }
    calc.OptChemin.DiamMax = static_cast<int16_t>(ini.value("Cheminements/DiamMax", 15).toInt());
    calc.OptChemin.CoeffReserve = static_cast<int16_t>(ini.value("Cheminements/CoeffReserve", 20).toInt());
    calc.OptChemin.DispoLarg1 = static_cast<uint8_t>(ini.value("Cheminements/DispoLarg1", 1).toInt());
    calc.OptChemin.VueComplete = ini.value("Cheminements/VueComplete", 1).toInt() != 0;
    calc.OptChemin.AvecLieux = ini.value("Cheminements/AvecLieux", 1).toInt() != 0;
    // Built whole under a private name, then put in place in one step: a
    // reader of the file never sees it without its blocks.
    const QString out = QString::fromLocal8Bit(argv[2]);
    // The work file stands beside the output, so the rename stays within one folder and need not
    // copy between volumes.
    const QString work = out + QStringLiteral(".new");
    // A work file left by an interrupted or failed run must go first, or its old content could end
    // up in the new file.
    QFile::remove(work);
    fer::TSettingsFile wpa(work);
    const bool ok = wpa.StoreWPA(fer::fixedpart::kInfoAfrOffset, sizeof infos, &infos) &&
                    wpa.StoreWPA(fer::fixedpart::kPreferencesOffset, sizeof prefs, &prefs) &&
                    wpa.StoreWPA(fer::fixedpart::kOptCalculOffset, sizeof calc, &calc);
    // The order matters: the rename is reached only when the three blocks were stored and the file
    // has exactly the expected size. On a failure the work file stays behind until the next run
    // removes it.
    if (!ok || QFile(work).size() != fer::kWpaFileSize || std::rename(qPrintable(work), qPrintable(out)) != 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
