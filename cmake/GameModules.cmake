# The game's libraries, the same on the desktop and in the browser. Each folder is one library;
# later folders may use only the ones listed before them. TIDEWILD_PREFS_LIBRARY is what the
# settings store is kept with (SQLite on the desktop, nothing extra in the browser).
# The engine core owns the settings store, so both folders make one library.
tidewild_module(engine_core "engine/core;engine/prefs" ${TIDEWILD_PREFS_LIBRARY})
tidewild_module(engine_ui engine/ui engine_core)
tidewild_module(engine_physics engine/physics engine_core)
tidewild_module(engine_audio engine/audio engine_core)
tidewild_module(engine_notifications engine/notifications engine_core)
tidewild_module(game_core game/core engine_core nlohmann_json::nlohmann_json)
tidewild_module(game_sound game/services/sound game_core engine_audio)
tidewild_module(game_localization game/services/localization game_core engine_ui)
tidewild_module(game_ads game/services/ads game_localization engine_ui engine_core)
# The player kit knows nothing of the game: the game hears of deaths and kills through its hooks.
tidewild_module(game_playerkit game/services/playerkit game_core game_sound engine_ui
    engine_physics engine_audio)
# The inventory knows the gameplay controller only through InventoryHost, which the controller
# implements: the inventory comes first and may not include the gameplay folder.
tidewild_module(game_inventory game/inventory game_core game_sound game_localization engine_ui
    engine_physics)
tidewild_module(game_gameplay game/gameplay game_inventory game_ads game_playerkit)
tidewild_module(game_world game/world game_gameplay game_playerkit engine_physics)
tidewild_module(game_dialogs game/dialogs game_gameplay game_ads)
# Everything the gameplay scene runs, for the content and the tests.
add_library(game INTERFACE)
target_link_libraries(game INTERFACE game_world game_dialogs engine_audio engine_notifications)
# The main menu and the first-run screen only share saved keys with the gameplay scene.
tidewild_module(game_frontend game/frontend game_core game_sound game_localization game_ads
    engine_ui engine_audio engine_notifications)
tidewild_module(content content game game_frontend)
# The seam every platform implements: one header in platform/ itself, no library of its own.
tidewild_layer(platform_seam platform)
tidewild_module(platform_headless platform/headless engine_core)
# What the desktop and the browser share: screen mapping, reminders, settings kept as text.
tidewild_module(platform_shared platform/shared engine_ui engine_notifications engine_core
    nlohmann_json::nlohmann_json)
