#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "app/command_table.h"
#include "gui/menu_actions.h"

namespace wayscout {
namespace {

struct MenuFixture {
    QMenuBar bar;
    std::vector<int> commands;
    MenuActions* menu = new MenuActions(bar, [this](int id) { commands.push_back(id); });
};

TEST(MenuActions, CarriesEveryItemWithItsLabelAndId) {
    MenuFixture f;
    int items = 0;
    for (const CommandEntry& entry : commandTable()) {
        if (entry.kind != CommandEntry::Kind::Item) {
            continue;
        }
        ++items;
        QAction* action = f.menu->action(entry.id);
        ASSERT_NE(action, nullptr) << entry.id;
        EXPECT_EQ(action->text(), QString::fromUtf8(entry.label)) << entry.id;
        EXPECT_EQ(action->data().toInt(), entry.id);
        EXPECT_EQ(action->isEnabled(), !entry.grayed) << entry.id;
        EXPECT_EQ(action->isCheckable(), entry.checkable) << entry.id;
        EXPECT_FALSE(action->isChecked());
    }
    EXPECT_EQ(static_cast<int>(f.menu->actions().size()), items);
}

TEST(MenuActions, MenuBarFollowsTheTablesPopups) {
    MenuFixture f;
    QStringList titles;
    for (QAction* action : f.bar.actions()) {
        titles << action->text();
    }
    EXPECT_EQ(titles,
              (QStringList{"App", "&Algorithm", "&Search Directions", "&Distance Methods", "&Cost",
                           "&Maps", "De&velopers", "S&peed", "&Options", "&Help"}));
    // The Cost popup: one item, a sub-popup, separator, sub-popup, separator, sub-popup.
    QMenu* cost = f.bar.actions()[4]->menu();
    ASSERT_NE(cost, nullptr);
    QStringList costItems;
    for (QAction* action : cost->actions()) {
        costItems << (action->isSeparator() ? "-" : action->text());
    }
    EXPECT_EQ(costItems, (QStringList{"Cost by &Terrain\tT", "&Uniform Cost", "-",
                                      "&Median Terrain Cost", "-", "&Diagonal Cost "}));
    // Items sit in the popup of their table row.
    EXPECT_EQ(f.menu->action(32810)->associatedObjects().front()->property("title").toString(),
              "&Uniform Cost");
}

TEST(MenuActions, ChoosingAnItemSendsItsIdWithoutTogglingItsCheckMark) {
    MenuFixture f;
    QAction* pause = f.menu->action(32824);
    pause->trigger();
    EXPECT_FALSE(pause->isChecked());
    f.menu->applyStatus({MenuItemState{32824, true, std::nullopt, std::nullopt}});
    EXPECT_TRUE(pause->isChecked());
    pause->trigger();
    EXPECT_TRUE(pause->isChecked());
    EXPECT_EQ(f.commands, (std::vector<int>{32824, 32824}));
}

TEST(MenuActions, StatusSetsEnabledStatesAndLabels) {
    MenuFixture f;
    f.menu->applyStatus({MenuItemState{32868, std::nullopt, false, std::nullopt},
                         MenuItemState{32874, true, std::nullopt, "Auto (0.233459)"},
                         MenuItemState{99999, true, true, "nothing"}});
    EXPECT_FALSE(f.menu->action(32868)->isEnabled());
    EXPECT_EQ(f.menu->action(32874)->text(), "Auto (0.233459)");
    EXPECT_TRUE(f.menu->action(32874)->isChecked());
    // A grayed action cannot be chosen.
    f.menu->action(32868)->trigger();
    EXPECT_TRUE(f.commands.empty());
}

} // namespace
} // namespace wayscout
