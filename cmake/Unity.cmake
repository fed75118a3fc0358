# Unity builds, for the test command's trees and the browser build: each library's and test
# binary's files are compiled in batches, one translation unit a batch, so the headers they share
# are read once a batch instead of once a file. Off for day-to-day builds, where a changed file
# would recompile its whole batch.
option(TIDEWILD_UNITY "Compile each library and test binary in batches of files" OFF)
if(TIDEWILD_UNITY)
    set(CMAKE_UNITY_BUILD ON)
    if(NOT CMAKE_UNITY_BUILD_BATCH_SIZE)
        set(CMAKE_UNITY_BUILD_BATCH_SIZE 32)
    endif()
endif()

# Kept out of the batches: each file has a name in its anonymous namespace that another file of
# its library or test binary has too, which one batch would see twice.
set_source_files_properties(
    content/pictures/ThemePictures.cpp
    content/scenes/MainMenuDialogs.cpp
    content/scenes/MainMenuScreen.cpp
    content/scenes/OptionsPage.cpp
    content/scenes/SaveFileDialogs.cpp
    content/scenes/SpinWheelLook.cpp
    content/scenes/gameplay/CraftDialog.cpp
    content/scenes/gameplay/HintCallout.cpp
    content/scenes/gameplay/HudLooks.cpp
    content/scenes/gameplay/HudOptionsView.cpp
    content/scenes/gameplay/LoadingScreen.cpp
    content/scenes/gameplay/PauseDialog.cpp
    content/scenes/gameplay/RecipeCheck.cpp
    content/scenes/gameplay/ResultDialogs.cpp
    content/scenes/gameplay/TouchControls.cpp
    content/scenes/gameplay/Vitals.cpp
    engine/prefs/SqlitePrefBackend.cpp
    game/frontend/MainMenuController_spin.cpp
    game/frontend/MainMenuController_start.cpp
    game/frontend/SaveFileDialog.cpp
    game/gameplay/GameController_creation.cpp
    game/gameplay/GameController_missions.cpp
    game/inventory/Inventory_help.cpp
    game/inventory/aaaaa.cpp
    game/services/ads/HouseVideoNetwork.cpp
    game/services/localization/LocalizationManager.cpp
    game/services/localization/LocalizedText.cpp
    game/services/localization/RunTimeKeys.cpp
    game/services/playerkit/CameraController.cpp
    game/services/playerkit/WeaponsHolder.cpp
    game/world/TreeCut.cpp
    render/PictureAtlas.cpp
    render/Poses.cpp
    runner/ScriptInput.cpp
    tests/engine/core/SchedulingTest.cpp
    tests/engine/core/SingletonTest.cpp
    tests/game/ads/WatchVideoButtonTest.cpp
    tests/game/interaction/HotbarTwinsTest.cpp
    tests/game/sound/SoundManagerTest.cpp
    tests/game/world/RespawnerTest.cpp
    tests/layout/ScreenSizesTest.cpp
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# GCC's warning on a class with a base from an anonymous namespace is meant for headers; in a
# batch every file is an included one, and the tests' fixtures live in anonymous namespaces.
function(tidewild_unity_quiet target)
    get_target_property(unity ${target} UNITY_BUILD)
    if(unity)
        target_compile_options(${target} PRIVATE
            "$<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>")
    endif()
endfunction()
