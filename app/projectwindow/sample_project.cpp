#include "projectwindow/sample_project.h"

#include "boards/list_distributions.h"
#include "calcrules/tensions_vide.h"
#include "circuits/list_circuits.h"
#include "projectwindow/mdi_child.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "helpers/fer_exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace fer {

namespace {

void SetError(QString* out, const QString& text)
{
    if (out)
        *out = text;
}

} // namespace

bool WriteSampleProject(const QString& iniFile, const QString& target, const QString& storedName, QString* error)
{
    if (!QFileInfo(iniFile).isFile()) {
        SetError(error, QStringLiteral("%1: fichier absent").arg(iniFile));
        return false;
    }
    QSettings ini(iniFile, QSettings::IniFormat);
    TMDIChild child;
    child.ShowSourceDialog = [&](TSource& source, bool) {
        TRecSource& s = source.FData;
        s = TRecSource{};
        s.Repere.setText(ini.value("Source/Repere", "SOURCE").toString());
        s.PSource = static_cast<int16_t>(ini.value("Source/PSource").toInt());
        s.UTransfo = static_cast<int16_t>(ini.value("Source/UTransfo").toInt());
        s.UnQ = ini.value("Source/UnQ").toInt();
        s.NatureAlim = static_cast<TContenu>(ini.value("Source/NatureAlim").toInt());
        int16_t uaVide = s.UaVide, uVideTransfo = s.UVideTransfo;
        SetTensionsVide(child, s.UTransfo, uaVide, uVideTransfo);
        s.UaVide = uaVide;
        s.UVideTransfo = uVideTransfo;
        s.Schema = static_cast<uint8_t>(ini.value("Source/Schema").toInt());
        s.NameNorme.setText(ini.value("Source/NameNorme").toString());
        // The frequency is stored as its code (1 = 50 Hz, 2 = 60 Hz, 3 = DC).
        s.Frequence = static_cast<uint8_t>(ini.value("Source/Frequence", 1).toInt());
        s.NatSource = 1;
        s.TypeGen = 1;
        // The transformer by its short-circuit voltage and load losses, the HV network.
        s.CaractSource = static_cast<uint8_t>(ini.value("Source/CaractSource", 4).toInt());
        s.UccOuXd = ini.value("Source/Ukr", 4).toFloat();
        s.Pkrt = ini.value("Source/Pkrt", 6.5).toFloat();
        s.PccHTMax = ini.value("Source/PccHTMax", 500).toDouble();
        s.PccHTMin = ini.value("Source/PccHTMin", 125).toDouble();
        s.CouplageTr = 1;
        s.NbSourceMin = s.NbSourceMax = s.NbSources = 1;
        s.TFoncHTMax = s.TFoncHTMin = 200;
        s.RatioIn = 100;
        s.CosPhi = 0.8f;
        s.IsCalcSI = s.IsCalcCC = s.IsCalcDU = true;
        // The link to the main board: single-core copper cables in trefoil.
        s.LiaisonTrTGBT = TLiaison::tlCable;
        s.LTRTGBT = static_cast<uint8_t>(ini.value("Source/Longueur", 10).toInt());
        s.AmeLiaison = 1;
        s.CabMode = TModePol::UNI_Trefle;
        s.NbPHG = s.NbNEG = s.NBTG = static_cast<uint8_t>(ini.value("Source/NbConducteurs", 2).toInt());
        s.SPHG = s.SNEG = s.STG = ini.value("Source/Section", 240).toFloat();
        s.NbPHGForce = s.SPHGForce = s.NbNEGforce = s.SNEGForce = s.STGForce = true;
        s.KNG = s.KTG = s.KCompl = 1;
        s.Npo = 1;
        return true;
    };
    try {
        child.SetFileName(QString()); // a new document
        child.FInfos.Affaire.setText(ini.value("Projet/Affaire").toString());
        child.FInfos.NoAffaire.setText(ini.value("Projet/NoAffaire").toString());
        child.SetDocState(tsOperational);
        TRecordStore store(child);
        const QStringList groups = ini.childGroups();
        for (const QString& g : groups) {
            if (!g.startsWith(QLatin1String("Board.")))
                continue;
            TRecTab board{};
            board.DebR.tRec = kRecTab;
            board.TabData.RepTab.setText(g.mid(6));
            board.TabData.CircAmontN.setText(ini.value(g + "/Feeder").toString());
            // Voltage and conductors are written as the board's feeder gives
            // them, so that opening the sample has nothing to complete.
            board.TabData.UsTab = static_cast<int16_t>(ini.value(g + "/Voltage").toInt());
            int16_t u0 = board.TabData.U0Tab, uVideTransfo = board.UVideTransfo;
            SetTensionsVide(child, board.TabData.UsTab, u0, uVideTransfo);
            board.TabData.U0Tab = u0;
            board.UVideTransfo = uVideTransfo;
            board.HorsData.ContenuTab = static_cast<TContenu>(ini.value(g + "/Contenu").toInt());
            board.HorsData.ModeTab = 1; // on the normal supply only
            if (store.AddRecord(child.Tableaux(), &board) <= 0) {
                SetError(error, QStringLiteral("%1: tableau non écrit").arg(g));
                return false;
            }
        }
        for (const QString& g : groups) {
            if (!g.startsWith(QLatin1String("Circuit.")))
                continue;
            TRecCir cir{};
            const auto type = static_cast<uint8_t>(ini.value(g + "/Type").toInt());
            cir.DebR.tRec = type;
            cir.DataSais.RepCir.setText(g.mid(8));
            cir.DataSais.TabAmont.setText(ini.value(g + "/Board").toString());
            cir.DataSais.TypRecepteur = type;
            cir.DataSais.ModeCir = 1;
            cir.DataSais.NbRecept = 1;
            cir.DataSais.zDesiCir.setText(ini.value(g + "/Designation").toString());
            cir.DataSais.Longueur = static_cast<int16_t>(ini.value(g + "/Length").toInt());
            cir.DataSais.kUtil = cir.DataSais.KFoison = cir.DataSais.KSimult = 1.0f;
            cir.DataSais.CosPhi = 0.85f;
            cir.DataSais.CabContenu = static_cast<TContenu>(ini.value(g + "/Contenu").toInt());
            if (store.AddRecord(child.Circuits(), &cir) <= 0) {
                SetError(error, QStringLiteral("%1: circuit non écrit").arg(g));
                return false;
            }
        }
        child.FSaveSettings.fastSave = false;
        const auto notSaved = [&] {
            SetError(error, QStringLiteral("%1: enregistrement impossible").arg(target));
            return false;
        };
        const QString path = QFileInfo(target).absoluteFilePath();
        if (storedName.isEmpty() || storedName == path) {
            QFile::remove(target);
            QString name = target;
            if (!child.WriteFile(name) || QFileInfo(name) != QFileInfo(target))
                return notSaved();
            return true;
        }
        // The project file's name is the one it will have where it is
        // installed: it is saved in a private folder beside the target, given
        // that name, saved again in place (the backup stays in that folder)
        // and only then renamed to the target.
        QTemporaryDir work(QFileInfo(path).absolutePath() + QStringLiteral("/.sample-XXXXXX"));
        const QString saved = work.filePath(QFileInfo(path).fileName());
        QString name = saved;
        if (!work.isValid() || !child.WriteFile(name) || QFileInfo(name) != QFileInfo(saved))
            return notSaved();
        child.FInfos.AfrName.setText(storedName.left(260));
        QString inPlace;
        if (!child.WriteFile(inPlace) || !inPlace.isEmpty() || child.FInfos.AfrName.text() != storedName.left(260))
            return notSaved();
        QFile::remove(path);
        if (!QFile::rename(saved, path))
            return notSaved();
    } catch (const EFerError& e) {
        SetError(error, e.message());
        return false;
    }
    return true;
}

} // namespace fer
