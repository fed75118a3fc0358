#pragma once

#include "engine/core/Behaviour.h"

// Marks a hotbar: an inventory panel's kind is told by this behaviour on its object.
class Hotbar : public engine::Behaviour {};
