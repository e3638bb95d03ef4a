#include "mainwindow/project_info_command.h"

#include "catalogues/field_labels.h"
#include "catalogues/print_module.h"
#include "circuits/list_indices.h"
#include "circuits/revision_indices_form.h"
#include "document/settings_file.h"
#include "helpers/country_names.h"
#include "platform/dialogs/modal_dialogs.h"
#include "projectwindow/mdi_child.h"
#include "records/fixed_part.h"
#include "services/folders.h"
#include "settings/project_info_form.h"

#include <QCheckBox>

#include <exception>

namespace fer {

namespace {

QString UserLabel(const QString& table, const QString& field)
{
    if (TPrintModule1* module = PrintModule1()) {
        try {
            return module->LabelOfFieldUSER(table, field, false, module->FCurrentLanguageShort);
        } catch (const std::exception&) {
        }
    }
    return QString();
}

QStringList UserList(const QString& table, const QString& field)
{
    if (TPrintModule1* module = PrintModule1()) {
        try {
            return PickListLines(module->ListOfFieldUSER(table, field, false, module->FCurrentLanguageShort));
        } catch (const std::exception&) {
        }
    }
    return {};
}

} // namespace

TInfoAffContext InfoAffContextOf(TMDIChild& child)
{
    TInfoAffContext c;
    c.StampsFolder = Folders().RepTampons();
    c.Prefs = child.FOptGen;
    c.Indices = child.Indices().ListeIndiceRevision().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    c.IndexObject = [&child](const QString& index) {
        TListIndices& list = child.Indices();
        const int at = list.IndexOf(index);
        const QStringList objects = list.ListeObjetRevision().split(QStringLiteral("\r\n"));
        return at >= 1 && at <= objects.size() ? objects.at(at - 1) : QString();
    };
    c.CreateIndex = [&child](const QString& index) { return ShowRevisionIndices(child, child.Indices(), index); };
    c.SetLogo = [&child](TLogoKind kind, const QString& name) {
        child.BeginUndo(QStringLiteral("Préférences utilisateur"));
        TPreferencesAfr prefs = child.FOptGen;
        StoreLogo(prefs, kind, name);
        child.SetOptGen(prefs);
        child.EcritPref();
        child.EndUndo();
    };
    c.StatusList = UserList(QStringLiteral("ETD"), QStringLiteral("Status"));
    if (const auto countries = GetCountryListByName()) {
        for (int i = 0; i < countries->Count(); ++i) {
            const QString line = countries->Strings(i);
            const int eq = line.indexOf(QLatin1Char('='));
            if (eq > 0)
                c.Countries.emplace_back(line.left(eq), line.mid(eq + 1));
        }
    }
    c.CreatingVersion = CreatingVersionText(child.FAutentic);
    c.ModificationDate = InfoModificationDate(child.FileName(), child.FOriginalFileName);
    c.HistoryVisible = child.FOptGen.OptEnregAfr.SaveHistoryActive;
    c.ModifInterdite = child.GetModifInterdite();
    c.DefaultLogoCaptions = {{TLogoKind::Etude, UserLabel(QStringLiteral("PRE"), QStringLiteral("DefaultLogo"))},
                             {TLogoKind::Client, UserLabel(QStringLiteral("PRE"), QStringLiteral("DefaultLogo2"))},
                             {TLogoKind::Autres, UserLabel(QStringLiteral("PRE"), QStringLiteral("DefaultLogo3"))},
                             {TLogoKind::Plan, UserLabel(QStringLiteral("PRE"), QStringLiteral("DefaultLogo4"))}};
    return c;
}

void StoreInfoAffChanges(TMDIChild& child, const TInfoAff& form)
{
    if (form.FModified) {
        child.BeginUndo(QStringLiteral("Informations sur l'affaire"));
        child.FInfos = form.Infos();
        child.EcritInfosAfrProp();
        child.EndUndo();
        child.SetAffModified(true);
    }
    if (!form.ChkBx_option->isChecked())
        return;
    // The project's study office becomes the default one of new projects.
    TSettingsFile settings(TSettingsFile::DefaultFileName());
    TPreferencesAfr prefs{};
    try {
        if (!settings.LoadWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof prefs), &prefs,
                              Folders().GetRepCFG()))
            return;
        prefs.OptDefValues.DefautEtude = child.FInfos.Etude;
        settings.StoreWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof prefs), &prefs);
    } catch (const std::exception&) {
        // Nothing is written when the block cannot be read.
    }
}

void ShowInfos(TMDIChild& child)
{
    TInfoAff form(child.FInfos, InfoAffContextOf(child), child.HostWidget());
    if (child.GetIsModeCompare() || platform::ExecDialog(form) == QDialog::Accepted)
        StoreInfoAffChanges(child, form);
}

} // namespace fer
