#pragma once

#include "game/core/AuthoringHolder.h"
#include "game/core/InputManager.h"

// The content tools' handle on the key bindings being authored.
struct CreateInputManager : AuthoringHolder<InputManager> {};
