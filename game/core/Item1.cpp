/*
 * Hands the common fields to ItemFields; the two unnamed parameters are never stored, so a record
 * cannot give them back.
 */
#include "game/core/Item1.h"

#include <utility>

Item1::Item1(std::string name, std::int32_t id, std::string description,
             std::shared_ptr<const engine::Sprite> /*icon*/, std::string /*model*/,
             std::int32_t maxStack, ItemType type, SharedItemAttributes attributes)
    : ItemFields(std::move(name), id, std::move(description), maxStack, type,
                 std::move(attributes)) {}
