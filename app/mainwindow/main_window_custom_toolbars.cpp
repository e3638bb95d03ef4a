// The user's own tool bars: made, renamed, deleted and filled from the
// toolbar list of the display menu, stored with the bar layout.
#include "mainwindow/main_window.h"

#include "helpers/message_dialogs.h"
#include "mainwindow/command_captions.h"
#include "mainwindow/ribbon_layout.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QToolBar>

namespace fer {

namespace {

QStringList ProgramBarCaptions()
{
    QStringList captions;
    for (const TToolbarDef& def : ToolbarDefs())
        captions << def.caption;
    return captions;
}

} // namespace

// The result depends on the actions that exist at the moment of the call: a name from
// AllCommandNames without an action in m_surfaces is left out. Callers may therefore dereference
// m_surfaces.action() for each name returned here.
QStringList TMainFerlan5::customBarCommands() const
{
    QStringList known;
    for (const QString& name : AllCommandNames())
        if (m_surfaces.action(name))
            known << name;
    return known;
}

// Null for a name that has no widget.
QToolBar* TMainFerlan5::CustomToolbar(const QString& name) const { return m_customBarWidgets.value(name); }

// Serves both for the first build and for every later change: a bar already known by its name
// keeps its widget and only has its caption and buttons redone. The name is the lasting key, the
// caption may change.
void TMainFerlan5::buildCustomToolbar(const TCustomToolbar& bar)
{
    QToolBar* tb = m_customBarWidgets.value(bar.name);
    if (!tb) {
        tb = new QToolBar(bar.caption, this);
        // QMainWindow recognises a bar by its object name when it saves and restores its layout,
        // so this takes the unchanging name and not the caption.
        tb->setObjectName(bar.name);
        addToolBar(Qt::TopToolBarArea, tb);
        m_customBarWidgets.insert(bar.name, tb);
        // The entry goes above the separator that createCustomToolbarCommands adds; with a null
        // separator Qt would append it at the end. The action belongs to the bar, so deleting the
        // bar also takes it out of the menu.
        if (QMenu* list = m_surfaces.menus.value(QStringLiteral("dxBarToolbarsListItem1")))
            list->insertAction(m_customBarMenuSeparator, tb->toggleViewAction());
    }
    tb->setWindowTitle(bar.caption);
    // clear() only detaches the actions, which are shared with the program's other surfaces and
    // live on. Refilling from nothing keeps the buttons in the order of bar.commands.
    tb->clear();
    for (const QString& command : bar.commands)
        if (QAction* a = m_surfaces.action(command))
            tb->addAction(a);
}

void TMainFerlan5::RestoreCustomToolbars(const QByteArray& stored)
{
    for (QToolBar* tb : std::as_const(m_customBarWidgets))
        delete tb;
    // Must come before the rebuild: buildCustomToolbar would otherwise find a deleted widget under
    // a name that is stored again.
    m_customBarWidgets.clear();
    // Replaces the whole set of bars. The commands passed are those with an action now, so the
    // actions must be made before this runs.
    m_customBars = TCustomToolbars::Decode(stored, customBarCommands());
    for (const TCustomToolbar& bar : m_customBars.Bars())
        buildCustomToolbar(bar);
}

QString TMainFerlan5::CreateCustomToolbar()
{
    const TCustomToolbar& bar = m_customBars.Create(ProgramBarCaptions());
    const QString name = bar.name;
    buildCustomToolbar(bar);
    m_customBarWidgets.value(name)->show();
    return name;
}

// The stored bars decide first; a refusal returns false with the widget untouched. The name
// survives the renaming, which is why Find(name) can be dereferenced afterwards.
bool TMainFerlan5::RenameCustomToolbar(const QString& name, const QString& caption)
{
    if (!m_customBars.Rename(name, caption, ProgramBarCaptions()))
        return false;
    buildCustomToolbar(*m_customBars.Find(name));
    return true;
}

bool TMainFerlan5::DeleteCustomToolbar(const QString& name)
{
    if (!m_customBars.Remove(name))
        return false;
    // take() removes the map entry along with handing over the pointer, so no dangling widget
    // stays behind; deleting null would be harmless.
    delete m_customBarWidgets.take(name);
    return true;
}

bool TMainFerlan5::AddCommandToCustomToolbar(const QString& name, const QString& command)
{
    if (!m_customBars.AddCommand(name, command, customBarCommands()))
        return false;
    buildCustomToolbar(*m_customBars.Find(name));
    return true;
}

bool TMainFerlan5::RemoveCommandFromCustomToolbar(const QString& name, const QString& command)
{
    if (!m_customBars.RemoveCommand(name, command))
        return false;
    buildCustomToolbar(*m_customBars.Find(name));
    return true;
}

void TMainFerlan5::createCustomToolbarCommands()
{
    QMenu* list = m_surfaces.menus.value(QStringLiteral("dxBarToolbarsListItem1"));
    if (!list)
        return;
    // Made before any bar is built, as the bars' entries are inserted in front of it and the four
    // commands below follow it.
    m_customBarMenuSeparator = list->addSeparator();
    // The choice of one of the user's bars; empty when there is none or the user cancels.
    const auto chooseBar = [this](const QString& title) {
        // Filled in the order of Bars(), so that a position in this list is also a position there.
        QStringList captions;
        for (const TCustomToolbar& bar : m_customBars.Bars())
            captions << bar.caption;
        if (captions.isEmpty()) {
            ShowMessageEx(QStringLiteral("Aucune barre d'outils personnalisée"), this);
            return QString();
        }
        bool ok = false;
        const QString caption = platform::GetItem(this, title, QStringLiteral("Barre d'outils :"), captions, 0,
                                                      false, &ok);
        if (!ok)
            return QString();
        // Turns the chosen caption back into a name: with captions A and B, choosing B gives 1 and
        // returns the name of Bars()[1]. The first match wins, so this relies on the captions
        // being distinct.
        const int i = int(captions.indexOf(caption));
        return i < 0 ? QString() : m_customBars.Bars()[size_t(i)].name;
    };
    list->addAction(QStringLiteral("Nouvelle barre d'outils"), this, [this] { CreateCustomToolbar(); });
    list->addAction(QStringLiteral("Renommer une barre d'outils..."), this, [this, chooseBar] {
        const QString name = chooseBar(QStringLiteral("Renommer une barre d'outils"));
        if (name.isEmpty())
            return;
        bool ok = false;
        const QString caption =
            platform::GetText(this, QStringLiteral("Renommer une barre d'outils"), QStringLiteral("Nom :"),
                                  QLineEdit::Normal, m_customBars.Find(name)->caption, &ok);
        // Cancelling stays silent; the message appears only when a confirmed caption was refused.
        if (ok && !RenameCustomToolbar(name, caption))
            ShowMessageEx(QStringLiteral("Ce nom est vide ou déjà donné à une autre barre d'outils"), this);
    });
    list->addAction(QStringLiteral("Supprimer une barre d'outils..."), this, [this, chooseBar] {
        const QString name = chooseBar(QStringLiteral("Supprimer une barre d'outils"));
        // The empty name has to be ruled out first, because the question dereferences Find(name).
        if (!name.isEmpty() &&
            MessageDlgEx(QStringLiteral("Supprimer la barre d'outils \"%1\" ?").arg(m_customBars.Find(name)->caption),
                         mtConfirmation, mbYes | mbNo, 0, this) == mrYes)
            DeleteCustomToolbar(name);
    });
    list->addAction(QStringLiteral("Ajouter une commande..."), this, [this, chooseBar] {
        const QString name = chooseBar(QStringLiteral("Ajouter une commande"));
        if (name.isEmpty())
            return;
        // The two lists grow together, so the index of the chosen caption gives its command name.
        // Commands without a caption or already on the bar are not offered.
        QStringList names;
        QStringList captions;
        for (const QString& command : customBarCommands()) {
            const QString caption = PlainCaption(m_surfaces.action(command)->text());
            if (!caption.isEmpty() && !m_customBars.Find(name)->commands.contains(command)) {
                names << command;
                captions << caption;
            }
        }
        bool ok = false;
        const QString caption = platform::GetItem(this, QStringLiteral("Ajouter une commande"),
                                                      QStringLiteral("Commande :"), captions, 0, false, &ok);
        const int i = int(captions.indexOf(caption));
        if (ok && i >= 0)
            AddCommandToCustomToolbar(name, names[i]);
    });
}

} // namespace fer
