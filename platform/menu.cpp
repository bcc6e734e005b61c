// Menus: the item tree made from a menu table, and the Qt menu bar showing it.
#include "platform/menu.h"
#include "platform/translate.h"
#include "platform/private/native.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QVariant>

#include <string>
#include <unordered_set>
#include <vector>

namespace {
struct MenuNode {
    std::string text;
    UINT id = 0;
    UINT flags = 0;
    std::vector<MenuNode> popup;
    QAction* action = nullptr; // while the menu is in a window's bar
};
} // namespace

class Menu {
public:
    std::vector<MenuNode> items;
    HWND shownIn = nullptr;
    std::vector<QMenu*> qtMenus; // made for the bar, deleted when it is refilled
    bool popupsMade = false;     // qtMenus holds the popups of the bar it is in
};

static std::unordered_set<Menu*> liveMenus;

static void CopyItems(std::span<const MenuItem> from, std::vector<MenuNode>& to) {
    for (const MenuItem& item : from) {
        MenuNode node;
        node.text = item.Text ? item.Text : "";
        node.id = item.Id;
        node.flags = item.Flags;
        if (item.Flags & MF_POPUP) CopyItems(item.Popup, node.popup);
        to.push_back(std::move(node));
    }
}

HMENU LoadMenu(std::span<const MenuItem> items) {
    auto* menu = new Menu;
    CopyItems(items, menu->items);
    liveMenus.insert(menu);
    return menu;
}

static bool IsMenu(HMENU menu) {
    return menu && liveMenus.count(menu) != 0;
}

BOOL DestroyMenu(HMENU menu) {
    if (!IsMenu(menu)) return FALSE; // destroying twice is harmless
    if (menu->shownIn) SetMenu(menu->shownIn, nullptr);
    liveMenus.erase(menu);
    delete menu;
    return TRUE;
}

static void ClearActions(std::vector<MenuNode>& nodes) {
    for (MenuNode& n : nodes) {
        n.action = nullptr;
        ClearActions(n.popup);
    }
}

void DetachMenu(HMENU menu) {
    if (!IsMenu(menu) || !menu->shownIn) return;
    HWND hwnd = menu->shownIn;
    menu->shownIn = nullptr;
    ClearActions(menu->items);
    if (IsWindow(hwnd)) {
        Window::Native* n = hwnd->NativeSide();
        if (n->bar) n->bar->clear();
        if (n->helpBar) n->helpBar->clear();
        n->menu = nullptr;
    }
    for (QMenu* m : menu->qtMenus) delete m;
    menu->qtMenus.clear();
    menu->popupsMade = false;
}

static void ApplyState(const MenuNode& node) {
    if (!node.action) return;
    node.action->setEnabled(!(node.flags & (MF_GRAYED | MF_DISABLED)));
    bool checked = node.flags & MF_CHECKED;
    node.action->setCheckable(checked);
    node.action->setChecked(checked);
}

// An item's action posts its command; Qt's own toggling of the check mark is undone,
// as only CheckMenuItem sets it.
static void BindCommand(HWND hwnd, MenuNode& node) {
    node.action->setProperty("quendalId", QString::number(node.id));
    QObject::connect(node.action, &QAction::triggered, node.action, [hwnd, &node](bool) {
        ApplyState(node);
        PostMessage(hwnd, WM_COMMAND, node.id, 0);
    });
    ApplyState(node);
}

static void FillPopup(HWND hwnd, Menu* menu, QMenu* qmenu, std::vector<MenuNode>& nodes) {
    for (MenuNode& node : nodes) {
        QString text = QString::fromUtf8(tr(node.text.c_str()));
        if (node.flags & MF_SEPARATOR) {
            node.action = qmenu->addSeparator();
        } else if (node.flags & MF_POPUP) {
            QMenu* sub = qmenu->addMenu(text);
            node.action = sub->menuAction();
            FillPopup(hwnd, menu, sub, node.popup);
            ApplyState(node);
        } else {
            node.action = qmenu->addAction(text);
            BindCommand(hwnd, node);
        }
    }
}

void MakeMenuPopups(HWND hwnd) {
    Menu* menu = IsWindow(hwnd) ? hwnd->NativeSide()->menu : nullptr;
    if (!menu || menu->popupsMade) return;
    menu->popupsMade = true;
    for (MenuNode& node : menu->items) {
        if (!(node.flags & MF_POPUP) || !node.action) continue;
        auto* bar = static_cast<QWidget*>(node.action->parent());
        auto* popup = new QMenu(node.action->text(), bar);
        menu->qtMenus.push_back(popup);
        FillPopup(hwnd, menu, popup, node.popup);
        node.action->setMenu(popup);
    }
}

// The popups are made when the user first reaches for the bar, before it acts: at a key
// pressed in the window (the shortcut map matches an Alt+letter only after the focus
// widget has seen it, and must find the bar's shortcuts as the popups leave them), or the
// mouse or a key at the bar.
class PopupMaker : public QObject {
public:
    PopupMaker(QWidget* watched, bool keysOnly) : QObject(watched), keysOnly_(keysOnly) {
        setObjectName(Name);
    }
    static inline const QString Name = QStringLiteral("quendal-popup-maker");
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ShortcutOverride:
            case QEvent::KeyPress: break;
            case QEvent::Enter:
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
                if (!keysOnly_) break;
                return false;
            default: return false;
        }
        MakeMenuPopups(WindowFromWidget(static_cast<QWidget*>(watched)));
        return false;
    }

private:
    bool keysOnly_;
};

static void WatchForPopups(QWidget* widget, bool keysOnly) {
    if (!widget->findChild<QObject*>(PopupMaker::Name, Qt::FindDirectChildrenOnly))
        widget->installEventFilter(new PopupMaker(widget, keysOnly));
}

static void SendKey(QWidget* to, QEvent::Type type, Qt::Key key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &event);
}

static bool HasOpenablePopup(const QMenuBar* bar) {
    for (const QAction* a : bar->actions())
        if (a->menu() && a->isEnabled() && a->isVisible()) return true;
    return false;
}

// Qt offers no call that puts a bar into its keyboard mode, only its keys: so F10 is
// given to the bar as the lone Alt press and release that highlight its first item, the
// Right arrow past any commands before the first popup, and the Down arrow that opens
// that popup at its first item. A bar of commands only is left alone: its highlighted
// item would not show, yet take the keys.
void EnterMenuBar(HWND hwnd) {
    Window::Native* n = IsWindow(hwnd) ? hwnd->NativeSide() : nullptr;
    if (!n || !n->menu || !n->bar || !n->bar->isVisible()) return;
    if (QApplication::activePopupWidget() || n->bar->hasFocus()) return; // entered already
    MakeMenuPopups(hwnd);
    QMenuBar* bar = n->bar;
    if (!HasOpenablePopup(bar)) return;
    // The press goes up from the window's keys, as the bar sees Alt there (not yet held);
    // the release straight to the bar, so the program's window does not see it.
    SendKey(n->client, QEvent::ShortcutOverride, Qt::Key_Alt);
    SendKey(bar, QEvent::KeyRelease, Qt::Key_Alt);
    if (!bar->hasFocus()) return; // a style without keyboard entry into the bar
    for (qsizetype i = 0; i < bar->actions().size(); ++i) {
        if (!bar->activeAction() || bar->activeAction()->menu()) break;
        SendKey(bar, QEvent::KeyPress, Qt::Key_Right);
    }
    SendKey(bar, QEvent::KeyPress, Qt::Key_Down);
}

static void ApplyMenuToBar(HWND hwnd) {
    Window::Native* n = hwnd->NativeSide();
    Menu* menu = n->menu;
    if (!menu || !n->bar) return;
    WatchForPopups(n->bar, false);
    WatchForPopups(n->helpBar, false);
    WatchForPopups(n->client, true);
    QMenuBar* bar = n->bar;
    for (MenuNode& node : menu->items) {
        if (node.flags & MF_HELP) bar = n->helpBar; // this one and the rest at the right end
        QString text = QString::fromUtf8(tr(node.text.c_str()));
        if (node.flags & MF_POPUP) {
            // Its QMenu waits for MakeMenuPopups: making the popups is much of a window's
            // start, and nothing shows them before the user reaches for the bar.
            node.action = bar->addAction(text);
            ApplyState(node);
        } else if (node.flags & MF_SEPARATOR) {
            node.action = bar->addSeparator();
        } else {
            node.action = bar->addAction(text);
            BindCommand(hwnd, node);
        }
    }
    n->helpBar->setVisible(!n->helpBar->actions().isEmpty());
    // A window lays its bar out when it is first shown; one shown before takes the new
    // items' size now.
    if (n->frame->testAttribute(Qt::WA_WState_Created)) n->bar->adjustSize();
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
    if (!IsWindow(hwnd) || !hwnd->NativeSide()->bar) return FALSE;
    if (menu && !IsMenu(menu)) return FALSE;
    Window::Native* n = hwnd->NativeSide();
    if (n->menu == menu) return TRUE;
    if (n->menu) DetachMenu(n->menu);
    if (menu && menu->shownIn) DetachMenu(menu); // a menu is in one bar at a time
    n->menu = menu;
    if (menu) {
        menu->shownIn = hwnd;
        ApplyMenuToBar(hwnd);
    }
    return TRUE;
}

HMENU GetMenu(HWND hwnd) {
    return IsWindow(hwnd) ? hwnd->NativeSide()->menu : nullptr;
}

static MenuNode* FindById(std::vector<MenuNode>& nodes, UINT id) {
    for (MenuNode& n : nodes) {
        if (!(n.flags & (MF_POPUP | MF_SEPARATOR)) && n.id == id) return &n;
        if (MenuNode* found = FindById(n.popup, id)) return found;
    }
    return nullptr;
}

static MenuNode* FindItem(HMENU menu, UINT idOrPosition, UINT flags) {
    if (!IsMenu(menu)) return nullptr;
    if (flags & MF_BYPOSITION)
        return idOrPosition < menu->items.size() ? &menu->items[idOrPosition] : nullptr;
    return FindById(menu->items, idOrPosition);
}

int EnableMenuItem(HMENU menu, UINT idOrPosition, UINT flags) {
    MenuNode* node = FindItem(menu, idOrPosition, flags);
    if (!node) return -1;
    int previous = int(node->flags & (MF_GRAYED | MF_DISABLED));
    node->flags = (node->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    ApplyState(*node);
    return previous;
}

int CheckMenuItem(HMENU menu, UINT idOrPosition, UINT flags) {
    MenuNode* node = FindItem(menu, idOrPosition, flags);
    if (!node) return -1;
    int previous = int(node->flags & MF_CHECKED);
    node->flags = (node->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    ApplyState(*node);
    return previous;
}

int GetMenuState(HMENU menu, UINT id, UINT flags) {
    MenuNode* node = FindItem(menu, id, flags);
    if (!node) return -1;
    return int(node->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED));
}
