#include "gui/menu_actions.h"

#include <QActionGroup>
#include <QMenu>
#include <vector>

#include "app/command_table.h"

namespace wayscout {

MenuActions::MenuActions(QMenuBar& menuBar, std::function<void(CommandId)> onCommand)
    : QObject(&menuBar), onCommand_(std::move(onCommand)) {
    using Kind = CommandEntry::Kind;
    std::vector<QMenu*> open;
    for (const CommandEntry& entry : commandTable()) {
        switch (entry.kind) {
        case Kind::Popup:
            open.push_back(open.empty() ? menuBar.addMenu(QString::fromUtf8(entry.label))
                                        : open.back()->addMenu(QString::fromUtf8(entry.label)));
            break;
        case Kind::EndPopup:
            open.pop_back();
            break;
        case Kind::Separator:
            open.back()->addSeparator();
            break;
        case Kind::Item: {
            QAction* action = open.back()->addAction(QString::fromUtf8(entry.label));
            action->setData(commandNumber(entry.id));
            action->setCheckable(entry.checkable);
            action->setEnabled(!entry.grayed);
            const CommandId id = entry.id;
            connect(action, &QAction::triggered, this, [this, action, id] {
                restoreStatusMarks(*action);
                onCommand_(id);
            });
            actions_[id] = action;
            break;
        }
        case Kind::KeyOnly:
            break;
        }
    }
    groupExclusiveChoices();
}

void MenuActions::groupExclusiveChoices() {
    for (const std::vector<CommandId>& ids : exclusiveChoices()) {
        auto* group = new QActionGroup(this);
        // Exclusive, so the items are radio items, yet the status may leave all unmarked.
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        for (CommandId id : ids) {
            group->addAction(action(id));
        }
    }
}

void MenuActions::restoreStatusMarks(QAction& chosen) {
    if (!chosen.isCheckable()) {
        return;
    }
    // Qt has toggled the chosen item and, in a group, cleared the mark the status set.
    const QList<QAction*> marked =
        chosen.actionGroup() != nullptr ? chosen.actionGroup()->actions() : QList{&chosen};
    for (QAction* item : marked) {
        item->setChecked(statusChecked_[item]);
    }
}

QAction* MenuActions::action(CommandId id) const {
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

void MenuActions::applyStatus(const std::vector<MenuItemState>& items) {
    for (const MenuItemState& item : items) {
        QAction* target = action(item.commandId);
        if (target == nullptr) {
            continue;
        }
        if (item.checked) {
            target->setChecked(*item.checked);
            statusChecked_[target] = *item.checked;
        }
        if (item.enabled) {
            target->setEnabled(*item.enabled);
        }
        if (item.label) {
            target->setText(QString::fromStdString(*item.label));
        }
    }
}

} // namespace wayscout
