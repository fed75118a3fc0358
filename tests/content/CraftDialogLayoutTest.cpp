#include <string>

#include "game/gameplay/RecipeTable.h"
#include "tests/content/GamePlayFixture.h"

namespace {

using CraftDialogLayout = GamePlayFixture;

// The dialog the scene builds has one button per recipe in the table's order and the detail pages
// where the controller looks for them; each button shows its own recipe's page and no other.
TEST_F(CraftDialogLayout, EveryRecipeButtonShowsItsOwnDetailPage) {
    load();
    tap("SkipButton");
    tap("CraftingButton");
    ASSERT_TRUE(controller().CraftDlg->activeSelf());
    engine::Object* group = named("RecipeAxe").parent();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->childCount(), kRecipes.size() + kRecipeGroupExtras);
    engine::Object& pages = *group->child(kRecipeDetailPages);
    ASSERT_EQ(pages.childCount(), kRecipes.size());
    for (std::size_t i = 0; i < kRecipes.size(); ++i) {
        const std::string name(kRecipes[i].name);
        ASSERT_EQ(group->child(i)->name(), "Recipe" + name);
        tap("Recipe" + name);
        EXPECT_EQ(controller().CraftItemName, name);
        for (std::size_t p = 0; p < kRecipes.size(); ++p) {
            EXPECT_EQ(pages.child(p)->activeSelf(), p == i) << name << ", page " << p;
            EXPECT_EQ(group->child(p)->child(0)->activeSelf(), p == i) << name << ", button " << p;
        }
    }
}

}  // namespace
