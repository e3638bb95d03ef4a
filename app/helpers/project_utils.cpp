#include "helpers/project_utils.h"

#include "helpers/help_topics.h"
#include "helpers/program_identity.h"
#include "platform/dialogs/task_dialog.h"
#include "platform/registry/registry.h"

#include <QFileInfo>
#include <utility>

namespace fer {

void QuickSortPtr(void** items, int l, int r, const std::function<int(void*, void*)>& compare)
{
    int i;
    do {
        i = l;
        int j = r;
        void* p = items[static_cast<unsigned>(l + r) >> 1];
        do {
            while (compare(items[i], p) < 0)
                ++i;
            while (compare(items[j], p) > 0)
                --j;
            if (i <= j) {
                std::swap(items[i], items[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j)
            QuickSortPtr(items, l, j, compare);
        l = i;
    } while (i < r);
}

QString ExtractAtTag(const QString& text)
{
    const qsizetype p = text.indexOf(QLatin1Char('@'));
    if (p < 0)
        return {};
    qsizetype i = p;
    const qsizetype n = text.size();
    while (i < n && text.at(i) != QLatin1Char(' ') && !text.at(i).isDigit())
        ++i;
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    while (i < n && text.at(i).isDigit())
        ++i;
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    if (i < n && text.at(i) == QLatin1Char('|'))
        i = n;
    return text.mid(p, i - p).trimmed();
}

int64_t GetFileSize64(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists() || info.isDir())
        return -1;
    return info.size();
}

int AskCalcOptionsAction(QWidget* parent, const QString& button1, int helpTopic, const QString& button3,
                         const QString& button2)
{
    platform::TTaskDialog dlg;
    dlg.Instruction = QStringLiteral("Des options de calcul ont changé");
    dlg.Content = QStringLiteral("Veuillez choisir l'opération à effectuer");
    dlg.Icon = platform::TTaskDialogIcon::tiQuestion;
    dlg.Options = platform::doCommandLinks;
    for (const QString& caption : {button1, button2, button3})
        if (!caption.isEmpty())
            dlg.CustomButtons << caption;
    if (helpTopic > 0) {
        dlg.ExpandedText = GetHelpTopicText(helpTopic);
        dlg.CollapsControlText = QStringLiteral("Afficher l'aide");
        dlg.ExpandControlText = QStringLiteral("Masquer l'aide");
    }
    dlg.ModalParent = parent;
    int result = dlg.Execute();
    if (result < platform::kTaskDialogFirstCustomResult)
        return result;
    if (button1.isEmpty())
        ++result;
    if (result > 100 && button2.isEmpty())
        ++result;
    return result;
}

void GetRegisteredUserName(QString& name)
{
    platform::TRegistry reg;
    reg.SetRootKey(platform::HKEY::HKEY_LOCAL_MACHINE);
    if (reg.OpenKeyReadOnly(ProductRegKey + QStringLiteral("\\") + VersionKey))
        name = reg.ReadString(QStringLiteral("UserName"));
}

} // namespace fer
