// The main window's typical-block file, as the project windows ask for it.
#include "mainwindow/block_schema.h"
#include "mainwindow/main_window.h"

#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QInputDialog>

namespace fer {

QStringList TMainFerlan5::TypicalBlockNames() const { return m_blocksSchema ? m_blocksSchema->Names() : QStringList(); }

bool TMainFerlan5::AddTypicalBlock(const TCirArray& records)
{
    return m_blocksSchema && m_blocksSchema->AddSchmTyp(records);
}

bool TMainFerlan5::ReadTypicalBlock(int number, TCirArray& records) const
{
    return m_blocksSchema && m_blocksSchema->ReadSchmTyp(number, records);
}

int TMainFerlan5::ChooseTypicalBlock() const
{
    const QStringList names = TypicalBlockNames();
    if (names.isEmpty()) {
        MessageDlgEx(QStringLiteral("Schéma type inexistant. (C92)"), mtWarning, mbOK | mbHelp, 292);
        return -1;
    }
    QString chosen;
    if (platform::DialogTestHook::active()) {
        platform::DialogSnapshot snap;
        snap.kind = QStringLiteral("input");
        snap.title = QStringLiteral("Blocs de circuits");
        snap.content = names.join(QLatin1Char('\n'));
        snap.value = names.first();
        snap.commonButtons = {QStringLiteral("OK"), QStringLiteral("Cancel")};
        const auto a = platform::DialogTestHook::answer(snap);
        if (!a || a->result != mrOk)
            return -1;
        chosen = a->value.isNull() ? names.first() : a->value;
    } else {
        bool ok = false;
        chosen = platform::GetItem(nullptr, QStringLiteral("Blocs de circuits"), QStringLiteral("Bloc"), names, 0,
                                       false, &ok);
        if (!ok)
            return -1;
    }
    const int i = int(names.indexOf(chosen));
    return i >= 0 ? i + 1 : -1;
}

} // namespace fer
