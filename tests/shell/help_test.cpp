// The help file describes what the window shows: the route's steps are the panel's own.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "field/items.h"
#include "review/route.h"
#include "session/menu_tree.h"
#include "session/run_control.h"

namespace pelvoro {
namespace {

std::string helpText() {
  std::ifstream in(PELVORO_HELP_FILE);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Help, ListsEveryStepOfEveryRouteAsThePanelShowsIt) {
  const std::string help = helpText();
  ASSERT_FALSE(help.empty());
  for (const Item item : allItems()) {
    for (const std::string& step : routeSteps(item, false)) {
      SCOPED_TRACE(step);
      // Each step must appear exactly as its own <li> item, with the same text the panel shows.
      EXPECT_NE(help.find("<li>" + step + "</li>"), std::string::npos);
    }
  }
}

TEST(Help, NamesTheReplayAndTheTwoPracticeOptionsAsTheWindowDoes) {
  const std::string help = helpText();
  for (const MenuId id : {MenuId::mnu示范对照, MenuId::mnu路线提示}) {
    const std::string caption(menuEntry(id).caption);
    // Cuts the caption at '(' to drop its shortcut suffix; with no '(' the whole caption is kept.
    // The help must then show 设置 →, the plain caption, a closing quote, and the shortcut in
    // parentheses.
    const std::string plain = caption.substr(0, caption.find('('));
    EXPECT_NE(help.find("设置 → " + plain + "”(" + std::string(menuEntry(id).shortcut) + ")"), std::string::npos)
        << plain;
  }
  EXPECT_NE(help.find("“" + std::string(kReplayOffer) + "”"), std::string::npos);
}

}  // namespace
}  // namespace pelvoro
