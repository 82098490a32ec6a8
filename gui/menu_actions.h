// The menu bar built from the command table: one QAction per item, addressed by command id,
// with the table's labels (mnemonics kept, the text after the tab shown as the key). The
// items of each exclusive choice share an exclusive action group, so they show as radio
// items. The status of every paint sets check marks, enabled states and the two replaced
// labels; choosing an item changes no mark, not even in its group: the marks are only what
// the status last said.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QObject>
#include <functional>
#include <map>

#include "app/status_line.h"

namespace wayscout {

class MenuActions : public QObject {
public:
    MenuActions(QMenuBar& menuBar, std::function<void(CommandId)> onCommand);

    // The action of a command id, or null for ids no menu item shows.
    QAction* action(CommandId id) const;
    const std::map<CommandId, QAction*>& actions() const { return actions_; }

    void applyStatus(const std::vector<MenuItemState>& items);

private:
    void groupExclusiveChoices();
    // Puts back the marks the last status set, on the chosen action and on its group.
    void restoreStatusMarks(QAction& chosen);

    std::function<void(CommandId)> onCommand_;
    std::map<CommandId, QAction*> actions_;
    std::map<const QAction*, bool> statusChecked_;
};

} // namespace wayscout
