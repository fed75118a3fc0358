/*
 * Checks what the engine will load or open when handed a path or an address, and how loaded assets
 * are shared and ordered. A path is judged first by its text and then by where it leads on disk,
 * so the tests build small asset folders under the system's temporary directory. Assets registered
 * in code are looked up by the same kind of path. The address test puts a recording opener in
 * place, so that what gets through can be counted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"

using namespace engine;

TEST(ResourcesTest, RefusesPathsThatCouldLeaveTheAssetRoot) {
    struct Case {
        const char* path;
        bool safe;
    };
    // A colon is accepted in a later part of a path ("a/b:c") but refused in the first, where it
    // would read as a drive or a scheme ("C:/Windows", "file:x"). Dots are refused only as a whole
    // ".." part, so "Icons/Axe (1).png" passes.
    const Case cases[] = {
        {"Loading/1", true},
        {"Hints/Wood", true},
        {"Prefabs/Slot - Inventory", true},
        {"Icons/Axe (1).png", true},
        {"a/b:c", true},
        {"../secret", false},
        {"Loading/../../etc", false},
        {"/etc/passwd", false},
        {"C:/Windows", false},
        {"file:x", false},
        {"Loading/\n1", false},
        {"Loading/1;rm", false},
        {"", false},
        {"Loading\\..\\x", false},
        {"..", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Resources::isSafePath(c.path), c.safe) << c.path;

    // The loaders must apply the same rule themselves: a caller gets an empty result, and the log
    // tells why.
    Engine engine;
    EXPECT_EQ(engine.resources().loadText("../secret"), std::nullopt);
    EXPECT_EQ(engine.resources().loadSprite("/etc/x"), nullptr);
    EXPECT_TRUE(engine.log().contains(LogLevel::Error, "refused"));
}

// A symbolic link is judged by where it leads: inside the asset folder it is followed, out of it
// refused.
TEST(ResourcesTest, LinksThatLeadOutOfTheAssetRootAreRefused) {
    const auto base = std::filesystem::temp_directory_path() / "tidewild-resources-links";
    // Leftovers of a run that stopped early must go first, since create_symlink throws when the
    // link already exists.
    std::filesystem::remove_all(base);
    const auto root = base / "assets";
    std::filesystem::create_directories(root / "Lang");
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it.
    std::ofstream(base / "secret.json") << "secret";
    std::ofstream(root / "Lang" / "English.json") << "english";
    std::filesystem::create_symlink(base / "secret.json", root / "Lang" / "Out.json");
    std::filesystem::create_directory_symlink(base, root / "Up");
    std::filesystem::create_symlink(root / "Lang" / "English.json", root / "Lang" / "In.json");
    // The root is itself a link. "Lang/In" resolves to a file below base/assets, so it counts as
    // inside only if the root is resolved as well before the two are compared.
    std::filesystem::create_directory_symlink(base / "assets", base / "linked-root");
    Engine engine;
    engine.log().setEcho(false);
    engine.resources().setAssetRoot(base / "linked-root");
    EXPECT_EQ(engine.resources().loadText("Lang/Out"), std::nullopt);
    EXPECT_EQ(engine.resources().loadText("Up/secret"), std::nullopt);
    EXPECT_TRUE(engine.log().contains(LogLevel::Error, "leads out of the asset folder"));
    EXPECT_EQ(engine.resources().loadText("Lang/In"), "english");
    EXPECT_EQ(engine.resources().loadText("Lang/English"), "english");
    std::filesystem::remove_all(base);
}

TEST(ResourcesTest, TextFromTheAssetRootAndDataAssetsSharedPerPath) {
    const auto root = std::filesystem::temp_directory_path() / "tidewild-resources-test";
    std::filesystem::create_directories(root / "Lang");
    std::ofstream(root / "Lang" / "English.json") << "{\"a\":1}";
    Engine engine;
    engine.resources().setAssetRoot(root);
    EXPECT_EQ(engine.resources().loadText("Lang/English"), "{\"a\":1}");
    EXPECT_EQ(engine.resources().loadText("Lang/Klingon"), std::nullopt);

    int made = 0;
    // The factory counts its runs: two loads of one path must share one object. The EXPECT_EQ on
    // the shared pointers compares addresses, not contents.
    engine.resources().addData<std::vector<int>>("Numbers", [&] {
        ++made;
        return std::make_shared<std::vector<int>>(3, 7);
    });
    auto first = engine.resources().loadData<std::vector<int>>("Numbers");
    auto second = engine.resources().loadData<std::vector<int>>("Numbers");
    EXPECT_EQ(first, second);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(engine.resources().loadData<std::string>("Numbers"), nullptr);  // wrong type
    std::filesystem::remove_all(root);
}

TEST(ResourcesTest, SpritesOfAFolderComeInNumberOrder) {
    Engine engine;
    // Added out of order on purpose. Sorted as text, "Loading/10" would come before "Loading/2";
    // the subfolder's sprite and the other folder's must both stay out.
    for (const char* p : {"Loading/10", "Loading/2", "Loading/1", "Loading/Sub/3", "Other/1"}) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = p;
        engine.resources().addSprite(p, sprite);
    }
    std::vector<std::string> names;
    for (const auto& s : engine.resources().loadAllSprites("Loading"))
        names.push_back(s->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Loading/1", "Loading/2", "Loading/10"}));
}

TEST(ResourcesTest, OpenAddressTakesOnlyHttpAndHttps) {
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {{"https://example.org/app?id=1", true},
                          {"http://a.b", true},
                          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false},
                          {"https://a.b/x y", false},
                          {"https://a.b/$(reboot)\n", false},
                          {"https:///nohost", false},
                          {"market://details?id=x", false}};
    Engine engine;
    std::vector<std::string> handed;
    // The opener accepts whatever reaches it, so a false result can only come from the check
    // before it.
    engine.app().setAddressOpener([&](const std::string& a) {
        handed.push_back(a);
        return true;
    });
    for (const auto& c : cases)
        EXPECT_EQ(engine.app().openAddress(c.address), c.opened) << c.address;
    // Two of the eight addresses are allowed; a higher count would mean a refused one had still
    // reached the opener.
    EXPECT_EQ(handed.size(), 2u);
}
